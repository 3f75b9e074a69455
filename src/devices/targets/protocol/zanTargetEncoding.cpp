/*
 * Converts the texts of a target row into protocol bytes, by list index, number or table ID. The
 * panel-control value falls back to 0 where a number does not fit, while the audio target is
 * refused as a whole when its function or a needed number cannot be read.
 */
#include "devices/targets/protocol/zanTargetEncoding.h"

#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"

namespace {

// A number outside a byte becomes 0 instead of wrapping: 300 gives 0, not 44.
quint8 ByteOrZero(std::optional<int> value)
{
    return value && *value >= 0 && *value <= 255 ? quint8(*value) : quint8(0);
}

// The index of the text in a list as a byte (the item count when it is not there).
quint8 IndexByte(const QStringList& list, const QString& text)
{
    return ByteOrZero(IndexInList(list, text));
}

} // namespace

quint8 IdOfNote(const char* table, const QString& note)
{
    return GetIDFrmNote(PublicQuery2, QString::fromLatin1(table), note);
}

quint8 EncodePanelControlValue(int controlType, const QString& text, const TTargetParamLists& lists)
{
    const QString value = CellValue(text);
    switch (controlType) {
    case 0:
        return 0;
    case 4:
    case 7:
    case 8:
    case 19:
        // The last character is the unit, so "25C" is read as 25. An empty text has nothing to
        // cut, and chopped must not be asked for more characters than there are.
        return ByteOrZero(CellNumber(value.chopped(value.isEmpty() ? 0 : 1)));
    case 5:
        return IndexByte(lists.Fans, value);
    case 6:
        return IndexByte(lists.Modes, value);
    case 9:
    case 10:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return ByteOrZero(CellNumber(value));
    case 21:
        // Modes are sent from 1, so the first entry of the list gives 1.
        return ByteOrZero(IndexInList(lists.THModes, value) + 1);
    default:
        return controlType > 0 && controlType < 21 ? IndexByte(lists.OnOff, value) : quint8(0);
    }
}

std::optional<TAudioTarget> EncodeAudioTarget(const QString& functionCell, const QString& optionCell,
                                              const QString& thirdCell, const TTargetParamLists& lists)
{
    // IndexInList gives the item count for a missing text, so an unknown function ends up one
    // above the list size and is refused.
    const int function = IndexInList(lists.AudioFunctions, CellValue(functionCell)) + 1;
    if (function > lists.AudioFunctions.size())
        return std::nullopt;
    // The other three bytes start at 0 and stay so unless the function's case sets them.
    TAudioTarget target{quint8(function)};
    const QString option = CellValue(optionCell);
    const auto optionIndex = [&option](const QStringList& list) { return IndexInList(list, option); };
    switch (function) {
    case 1:
        target.Option = quint8(optionIndex(lists.AudioSources) + 1);
        break;
    case 2:
        target.Option = quint8(optionIndex(lists.PlayModes) + 1);
        break;
    case 3: {
        const int item = optionIndex(lists.PlayLists);
        target.Option = quint8(item + 1);
        // Items 2 and 5 are sent as options 3 and 6; for the other items column 7 is not read and
        // Third stays 0.
        if (item == 2 || item == 5) { // a list or channel number follows in column 7
            const std::optional<quint8> number = CellByte(thirdCell);
            if (!number)
                return std::nullopt;
            target.Third = *number;
        }
        break;
    }
    case 4:
        target.Option = quint8(optionIndex(lists.PlayControls) + 1);
        break;
    case 5: {
        const int sound = optionIndex(lists.Sounds);
        target.Option = quint8(sound + 1);
        if (sound == 0) {
            // Down and up are 1 and 2; a level "Voice: n" is 3 with 79 - n (the list holds it at n + 2).
            const int volume = IndexInList(lists.Volumes, CellValue(thirdCell));
            if (volume == lists.Volumes.size())
                return std::nullopt;
            // Index 0 and 1 give 1 and 2 with Fourth 0. Level 10 sits at index 12 and gives 3 with
            // 81 - 12 = 69. Fourth fits only while the index is at most 81.
            target.Third = quint8(volume + 1 > 2 ? 3 : volume + 1);
            target.Fourth = quint8(volume + 1 > 2 ? 81 - volume : 0);
        } else {
            // Sounds other than the first have no levels, only the entries of the up/down list,
            // sent from 1.
            target.Third = quint8(IndexInList(lists.UpDown, CellValue(thirdCell)) + 1);
        }
        break;
    }
    case 6: {
        const std::optional<quint8> song = CellByte(optionCell);
        // The number may take two bytes and is sent high byte first: 300 gives Third 1 and Fourth
        // 44.
        const std::optional<int> number = CellNumber(thirdCell);
        if (!song || !number || *number < 0 || *number > 0xFFFF)
            return std::nullopt;
        target.Option = *song;
        target.Third = quint8(*number >> 8);
        target.Fourth = quint8(*number & 0xFF);
        break;
    }
    default:
        break;
    }
    return target;
}
