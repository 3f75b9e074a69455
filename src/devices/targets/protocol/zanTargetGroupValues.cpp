/*
 * Builds the bytes of one group-member row from its cell texts. The kind, taken from its note,
 * decides how the parameters are read, and for several kinds the writer decides too, since the
 * same cell holds a number for one writer and a note for another. GroupMemberRowOf converts the
 * addresses first, then the parameters, then the run time, and returns nothing as soon as a
 * required part does not convert, so a caller never gets a half-filled row.
 */
#include "devices/targets/protocol/zanTargetGroupValues.h"

#include "devices/targets/protocol/zanTargetEncoding.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"

namespace {

// The type-101 member byte: kind in the two high bits, first parameter in the six low ones.
constexpr quint8 PackedKindMax = 3;
// Six bits hold 0 to 63, and the two bits of the kind 0 to 3.
constexpr quint8 PackedFirstMax = 0x3F;

// These writers read notes instead of plain numbers for kinds 13, 14 and 17; Graphics joins them
// for kind 14 only.
bool IsSensorSideWriter(TGroupValueWriter w)
{
    return w == TGroupValueWriter::SensorObject || w == TGroupValueWriter::TwelveSensor
           || w == TGroupValueWriter::MultiSensor || w == TGroupValueWriter::Eib;
}

} // namespace

bool GroupMemberKindHasRunTime(quint8 kind)
{
    return kind == 4 || kind == 6;
}

quint8 GroupMemberKindOfNote(const QString& note)
{
    const int code = GetGroupMemberFrmGroupMemberNote(note);
    // A code outside a byte becomes kind 3 instead of refusing the row; its parameters are then
    // read as two plain numbers.
    return code >= 0 && code <= 255 ? quint8(code) : quint8(3);
}

std::optional<TGroupMemberRow> GroupMemberRowOf(TGroupValueWriter writer, const TTargetRowTexts& texts,
                                                const TTargetParamLists& lists)
{
    const std::optional<quint8> number = CellByte(texts.Number);
    const std::optional<quint8> subNet = CellByte(texts.SubNet);
    const std::optional<quint8> device = CellByte(texts.Device);
    if (!number || !subNet || !device)
        return std::nullopt;
    const quint8 kind = GroupMemberKindOfNote(texts.Kind);
    TTargetBytes b{.Kind = kind, .SubNetID = *subNet, .DeviceID = *device};
    const bool shortTimer = writer == TGroupValueWriter::TimerGroupShort;
    const bool sensorSide = IsSensorSideWriter(writer);

    // The kind's first parameter as a number; false when it does not convert.
    const auto firstNumber = [&] {
        const std::optional<quint8> first = CellByte(texts.First);
        if (first)
            b.First = *first;
        return first.has_value();
    };
    const auto secondNumber = [&] {
        const std::optional<quint8> second = CellByte(texts.Second);
        if (second)
            b.Second = *second;
        return second.has_value();
    };
    // Stays true for parameters looked up by note, so only a number that does not convert refuses
    // the row at the end of the switch.
    bool converted = true;
    switch (kind) {
    case 2:
        converted = firstNumber();
        b.Second = IdOfNote("defUniversalSwitchStatus", texts.Second);
        break;
    case 5:
    case 6:
        // The first cell is not read for these kinds; the byte for the whole group takes its
        // place.
        b.First = WholeGroup;
        converted = secondNumber();
        break;
    case 7:
        // Only this writer has a number in the second cell for kind 7; the others have a curtain
        // status note.
        if (writer == TGroupValueWriter::GroupMember) {
            converted = firstNumber() && secondNumber();
            break;
        }
        converted = firstNumber();
        b.Second = IdOfNote("defCurtainStatus", texts.Second);
        break;
    case 10:
        // For kind 10 it is the other way round: only SensorObject has a status note, the others a
        // number.
        if (writer != TGroupValueWriter::SensorObject) {
            converted = firstNumber() && secondNumber();
            break;
        }
        converted = firstNumber();
        b.Second = IdOfNote("defUniversalSwitchStatus", texts.Second);
        break;
    case 12:
        converted = firstNumber() && secondNumber();
        // Only these two writers carry a send count; for the others Third is left as it was set
        // up.
        if (writer == TGroupValueWriter::TwelveSensor || writer == TGroupValueWriter::Eib)
            b.Third = IdOfNote("tmpSentCount", texts.Third);
        break;
    case 13:
        if (!sensorSide) {
            converted = firstNumber() && secondNumber();
            break;
        }
        b.First = IdOfNote("tmpAirControlGPRS", texts.First);
        converted = secondNumber();
        break;
    case 14:
        if (!sensorSide && writer != TGroupValueWriter::Graphics) {
            converted = firstNumber() && secondNumber();
            break;
        }
        b.First = IdOfNote("tmpAirControlTypeForPanelControl", texts.First);
        // The control type just stored in First decides how the second text is read, so First has
        // to be set before this line.
        b.Second = EncodePanelControlValue(b.First, texts.Second, lists);
        // Only MultiSensor carries a valid flag in Third, and a cell marked as not applicable
        // counts as 0.
        if (writer == TGroupValueWriter::MultiSensor)
            b.Third = texts.Third == NotApplicable ? 0 : IdOfNote("defValid", texts.Third);
        break;
    case 17:
        converted = firstNumber();
        // Three ways to read the second cell: a plain number, a table ID plus 1 for MultiSensor,
        // or a list index plus 1 for the other sensor writers. The first entry of the list is
        // therefore sent as 1.
        if (!sensorSide)
            converted = converted && secondNumber();
        else if (writer == TGroupValueWriter::MultiSensor)
            b.Second = quint8(IdOfNote("defModeForSecurityModule", texts.Second) + 1);
        else
            b.Second = quint8(IndexInList(lists.SecurityModes, texts.Second) + 1);
        break;
    case 18:
        if (writer == TGroupValueWriter::MultiSensor) {
            // The audio function replaces the number in First, and all four bytes come from the
            // encoder; its refusal refuses the row.
            const std::optional<TAudioTarget> audio = EncodeAudioTarget(texts.First, texts.Second, texts.Third, lists);
            if (!audio)
                return std::nullopt;
            b.First = audio->Function;
            b.Second = audio->Option;
            b.Third = audio->Third;
            b.Fourth = audio->Fourth;
            break;
        }
        converted = firstNumber() && secondNumber();
        break;
    default:
        converted = firstNumber() && secondNumber();
        break;
    }
    if (!converted)
        return std::nullopt;
    // Kinds 4 and 6 put minutes in Third and seconds in Fourth. The short timer skips this, and
    // the check below refuses both kinds for it anyway, as they are above 3.
    if (GroupMemberKindHasRunTime(kind) && !shortTimer) {
        const TRunTime time = ParseRunTime(texts.Third);
        b.Third = time.Minutes;
        b.Fourth = time.Seconds;
    }
    // Type 101 packs kind and first parameter into one byte: a value that does not fit would reach the device
    // as another member, so the row is refused instead.
    if (shortTimer && (b.Kind > PackedKindMax || b.First > PackedFirstMax))
        return std::nullopt;
    return TGroupMemberRow{*number, b};
}
