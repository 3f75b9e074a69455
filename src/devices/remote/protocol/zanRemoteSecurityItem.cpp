/*
 * Translates between a nine-byte record and the choices of a settings page. Decoding turns code
 * bytes into list positions through two tables; composing starts from the record read before and
 * overwrites what the view decides, so it needs that earlier record. In both directions the level
 * byte separates the modes: nonzero for security levels, zero for a 24-hour zone.
 */
#include "devices/remote/protocol/zanRemoteSecurityItem.h"

#include <array>

namespace {

constexpr quint8 ConditionNC = 1;
constexpr quint8 ConditionNO = 2;
constexpr quint8 WrittenMark = 18;
constexpr std::array<quint8, 5> ZoneTypeBits = {1, 2, 4, 8, 16};
constexpr std::array<quint8, 3> DelayCodes = {129, 130, 132};

// Gives the position of a code in its table: in ZoneTypeBits 4 gives 2, while 6 has two bits set
// and gives none.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<quint8, N>& codes, quint8 value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == value)
            return int(i);
    return std::nullopt;
}

} // namespace

TSecurityItemView DecodeSecurityItem(const TSecurityItemBuf& r)
{
    TSecurityItemView view;
    view.Enabled = r[1] == ConditionNC || r[1] == ConditionNO;
    if (view.Enabled)
        view.Condition = r[1] == ConditionNC ? 0 : 1;
    view.SubNetID = r[2];
    view.DeviceID = r[3];
    // Area 1 becomes index 0, and a zero byte becomes -1, which ComposeSecurityItem turns back
    // into 0.
    view.AreaIndex = r[4] - 1;
    if (r[6] != 0) {
        view.Mode = 1;
        view.Levels = r[6];
        view.DelayIndex = IndexOf(DelayCodes, r[7]);
        view.Delay = view.DelayIndex.has_value();
    } else {
        view.Mode = 0;
        view.ZoneType = IndexOf(ZoneTypeBits, r[5]);
    }
    return view;
}

TSecurityItemBuf ComposeSecurityItem(int itemNo, const TSecurityItemView& view, const TSecurityItemBuf& read)
{
    TSecurityItemBuf r = read;
    r[0] = quint8(itemNo - 1);
    // Item 3 has no condition to choose, so when enabled it is written as N.O.
    if (!view.Enabled)
        r[1] = 0;
    else if (itemNo == SecurityItems)
        r[1] = ConditionNO;
    else
        r[1] = !view.Condition ? 0 : *view.Condition == 0 ? ConditionNC : ConditionNO;
    r[2] = quint8(view.SubNetID);
    r[3] = quint8(view.DeviceID);
    r[4] = quint8(view.AreaIndex + 1);
    r[8] = WrittenMark;
    // A delay switched on without a valid choice leaves r[7] as it was read.
    if (view.Mode == 1) {
        r[5] = 0;
        r[6] = view.Levels;
        if (!view.Delay)
            r[7] = 0;
        else if (view.DelayIndex && *view.DelayIndex >= 0 && *view.DelayIndex < int(DelayCodes.size()))
            r[7] = DelayCodes[std::size_t(*view.DelayIndex)];
    } else if (view.Mode == 0) {
        if (view.ZoneType && *view.ZoneType >= 0 && *view.ZoneType < int(ZoneTypeBits.size())) {
            r[5] = ZoneTypeBits[std::size_t(*view.ZoneType)];
            r[6] = 0;
        }
        r[7] = 0;
    }
    return r;
}
