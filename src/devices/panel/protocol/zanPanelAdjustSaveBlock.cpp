/*
 * Converts between the adjust-save and key state blocks of a panel and the values of a key row.
 * The model type decides everything: the block lengths, the distance between pages, whether a byte
 * carries an enable nibble and whether a state block exists. AdjustSaveByteIndex places a key in
 * both blocks, ShownAdjustSaveKey unpacks its bytes for display, and BuildAdjustSaveBlocks starts
 * from the blocks as read and replaces only what the rows name. The functions keep no state of
 * their own.
 */
#include "devices/panel/protocol/zanPanelAdjustSaveBlock.h"

#include "devices/panel/protocol/zanPanelStateBlock.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"

#include <algorithm>

namespace {

constexpr quint16 WirelessPanelType = 59;
constexpr quint16 AdjustSaveOnlyType = 286;
constexpr int LongBlockBytes = 16;
constexpr int WirelessBlockBytes = 17;
constexpr int WirelessKeysBetweenPages = 8;

bool HasLongBlocks(quint16 type)
{
    return IsPanelTypeBetween(type, 77, 88) || IsPanelTypeBetween(type, 245, 248) || IsPanelTypeOf(type, {149, 604, 605});
}

bool IsInBlock(int index, int length)
{
    return index >= 0 && index < length;
}

// A nibble as the row shows it: 59 as it is, the others' lists know only 0 and 1.
int Shown(quint16 type, int nibble)
{
    return type == WirelessPanelType ? nibble : int(nibble != 0);
}

} // namespace

bool IsFullAdjustSaveModel(quint16 deviceType)
{
    return IsPanelTypeOf(deviceType, {59, 79, 82, 84, 86, 87, 88, 149, 604, 605}) || IsPanelTypeBetween(deviceType, 245, 249)
           || IsPanelTypeBetween(deviceType, 260, 286);
}

bool HasAdjustSaveStateBlock(quint16 deviceType)
{
    return deviceType != WirelessPanelType && deviceType != AdjustSaveOnlyType;
}

bool ShowsAdjustSaveUse(quint16 deviceType)
{
    // Types 59 and 286 are full-setting models but have no state block, so both are left out here.
    return IsFullAdjustSaveModel(deviceType) && HasAdjustSaveStateBlock(deviceType);
}

TAdjustSaveLengths AdjustSaveBlockLengths(quint16 deviceType, int keysPerPage)
{
    // Tested first because 59 has a fixed length whatever keysPerPage says.
    if (deviceType == WirelessPanelType)
        return {WirelessBlockBytes, 0};
    const int length = HasLongBlocks(deviceType) ? LongBlockBytes : std::max(keysPerPage, 0);
    return {length, HasAdjustSaveStateBlock(deviceType) ? length : 0};
}

int AdjustSaveByteIndex(quint16 deviceType, int page, int key)
{
    const int between = deviceType == WirelessPanelType ? WirelessKeysBetweenPages : KeysBetweenPages;
    // On type 59, page 2 key 1 is byte (2 - 1) * 8 + 1 - 1 = 8.
    return (page - 1) * between + key - 1;
}

bool IsPageInAdjustSaveBlocks(quint16 deviceType, int page, int keysPerPage)
{
    if (page < 1 || keysPerPage < 1)
        return false;
    const TAdjustSaveLengths lengths = AdjustSaveBlockLengths(deviceType, keysPerPage);
    // Indexes rise with the key, so the page fits when its last key does. On type 59 with eight
    // keys, page 2 ends at byte 15 of 17 and fits, while page 3 would end at 23.
    const int last = AdjustSaveByteIndex(deviceType, page, keysPerPage);
    return last < lengths.AdjustSave && (lengths.State == 0 || last < lengths.State);
}

TAdjustSaveKey ShownAdjustSaveKey(quint16 deviceType, quint8 adjustSaveByte, quint8 stateByte)
{
    // A byte of 0x13 shows code 3 and enable 1 on type 59, but code 1 and enable 1 on the other
    // models.
    return {Shown(deviceType, adjustSaveByte & 0x0F), Shown(deviceType, adjustSaveByte >> 4), stateByte};
}

quint8 AdjustSaveByte(quint16 deviceType, int code, int enable)
{
    if (!IsFullAdjustSaveModel(deviceType))
        return quint8(code);
    // Both parts are cut to four bits, so neither can spill into the other: code 3 with enable 1
    // gives 0x13.
    return quint8(((enable << 4) & 0xF0) | (code & 0x0F));
}

std::optional<TAdjustSaveBlocks> BuildAdjustSaveBlocks(quint16 deviceType, int page, const TAdjustSaveBlocks& read,
                                                       const QList<TAdjustSaveRow>& rows)
{
    const bool withState = HasAdjustSaveStateBlock(deviceType);
    // Edits go to a copy; bytes of other pages stay as read, and a failure halfway leaves the
    // caller's blocks untouched.
    TAdjustSaveBlocks blocks = read;
    for (int key = 1; key <= rows.size(); ++key) {
        const int index = AdjustSaveByteIndex(deviceType, page, key);
        const bool outside = !IsInBlock(index, int(blocks.AdjustSave.size()))
                             || (withState && !IsInBlock(index, int(blocks.State.size())));
        if (outside)
            return std::nullopt;
        const TAdjustSaveRow& row = rows.at(key - 1);
        const quint8 was = quint8(blocks.AdjustSave.at(index));
        // Each nibble falls back to the one read: 0x25 with code 1 and no enable becomes 0x21.
        // Models without the enable nibble have the whole byte replaced, and only when the row
        // names a code.
        if (IsFullAdjustSaveModel(deviceType))
            blocks.AdjustSave[index] = char(AdjustSaveByte(deviceType, row.Code.value_or(was & 0x0F),
                                                           row.Enable.value_or(was >> 4)));
        else if (row.Code)
            blocks.AdjustSave[index] = char(AdjustSaveByte(deviceType, *row.Code, 0));
        if (withState && row.Use)
            blocks.State[index] = char(quint8(*row.Use));
    }
    return blocks;
}
