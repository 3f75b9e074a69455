/*
 * Calculations for the curtain window that touch no control: which pages a type gets, how the
 * grid's width is split, whether a run time is valid, and how fresh-air values are packed into
 * single bytes and back.
 */
#include "devices/room/curtain/unitCurtainRules.h"

#include "comm/requests/zanCurtainRequests.h"
#include "devices/room/pages/zanRoomTypedNumber.h"

#include <cmath>
#include <optional>

TCurtainPages CurtainPagesOf(quint16 deviceType, int autoRunFlag)
{
    TCurtainPages pages;
    if (deviceType == 109 || deviceType == 111)
        pages = {.Channels = false, .FreshAir = true, .Relays = false};
    if (deviceType == 703)
        pages = {.Channels = false, .FreshAir = false};
    if (deviceType == 112 || deviceType == 117)
        pages = {.Channels = false, .FreshAir = true, .Relays = true};
    // Set last, since each assignment above replaces the whole structure and would reset it.
    pages.ModuleControl = deviceType == 117 && autoRunFlag == 1;
    return pages;
}

std::vector<double> CurtainGridShares(bool withDelays)
{
    if (withDelays)
        return {0.1, 0.2, 0.2, 0.25, 0.25};
    return {0.2, 0.5, 0.3};
}

std::vector<int> CurtainGridWidths(int width, bool withDelays)
{
    // Each column is rounded alone, so the sum can miss the width: 101 without delays gives 20, 50
    // and 30.
    std::vector<int> widths;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    for (double share : CurtainGridShares(withDelays))
        widths.push_back(int(std::nearbyint(width * share)));
    return widths;
}

TCurtainTimeCheck CheckCurtainTime(const QString& minutes, const QString& seconds)
{
    // A blank text keeps 0; a bad one returns before its value is used.
    std::optional<int> m = 0;
    std::optional<int> s = 0;
    if (!minutes.trimmed().isEmpty() && !(m = TypedNumberIn(minutes, 0, 60)))
        return TCurtainTimeCheck::BadMinutes;
    if (!seconds.trimmed().isEmpty() && !(s = TypedNumberIn(seconds, 0, 59)))
        return TCurtainTimeCheck::BadSeconds;
    if (CurtainSeconds(*m, *s) > MaxCurtainSeconds)
        return TCurtainTimeCheck::TooLong;
    return TCurtainTimeCheck::Good;
}

quint8 AirControlValue(int mode, int state)
{
    // Mode 2 with state 3 gives 35; a state of 17 wraps to 1.
    return quint8(mode * 16 + state % 16);
}

TAirControl AirControlOf(quint8 value)
{
    return {.Mode = value / 16, .State = value % 16};
}

namespace {

constexpr int SecondsBit = 0x80;
constexpr int FirstSecond = 3;
constexpr int FirstMinute = 1;

} // namespace

quint8 AirModeTimeByte(TAirModeTime time)
{
    // Second item 0 gives 0x83, minute item 9 gives 10.
    return time.InSeconds ? quint8((time.Index + FirstSecond) | SecondsBit) : quint8(time.Index + FirstMinute);
}

TAirModeTime AirModeTimeOf(quint8 byte)
{
    if (byte & SecondsBit)
        return {.InSeconds = true, .Index = (byte & ~SecondsBit) - FirstSecond};
    // Byte 0 gives -1, which is no list item.
    return {.InSeconds = false, .Index = byte - FirstMinute};
}
