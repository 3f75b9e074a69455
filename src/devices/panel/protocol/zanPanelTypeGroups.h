#pragma once
// The groups of panel types whose pages and frames differ, named once: the editor's pages ask these instead of
// repeating the numbers.

#include <QtGlobal>
#include <algorithm>
#include <initializer_list>

// Single types the code tests by number.
inline constexpr quint16 NoKeyRowsType = 76;     // its key-mode dialog shows no key rows and saves nothing
inline constexpr quint16 LcdHVACType = 79;       // its key modes depend on its firmware date
inline constexpr quint16 NetworkPanelType = 285; // 50 keys, numbered across pages as the paged panels do

inline bool IsPanelTypeOf(quint16 type, std::initializer_list<quint16> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

inline bool IsPanelTypeBetween(quint16 type, quint16 first, quint16 last)
{
    return type >= first && type <= last;
}

// The panels with an HVAC page and (all but 605) a music page.
inline bool IsHVACPanelType(quint16 type)
{
    return IsPanelTypeOf(type, {79, 84, 86, 87, 88, 149, 604, 605});
}

// The long HVAC blocks (AC number, dry temperature, wind sweep, five fan-speed objects).
inline bool IsLongHVACPanel(quint16 type)
{
    return IsPanelTypeOf(type, {86, 87, 149});
}

// Music: a switch, a current zone and 24 zone targets (the page's own frames 0x1930..0x1937).
inline bool IsZoneMusicPanel(quint16 type)
{
    return IsPanelTypeOf(type, {86, 87, 149});
}

// Music: one record of switch, target and zone (0x190B/0x190D).
inline bool IsSingleTargetMusicPanel(quint16 type)
{
    return IsPanelTypeOf(type, {79, 84, 88, 604, 605});
}

// The voice panels: a voice option instead of the page jump, and their own lamp frames (0x1919/0x191B).
inline bool IsVoicePanelFamily(quint16 type)
{
    return type == 83 || (type >= 270 && type <= 274) || (type >= 282 && type <= 284) || type == 3059;
}

// The types whose object range boxes follow the two-sided key modes (9-12, 14) while typing.
inline bool IsObjectRangeType(quint16 type)
{
    return IsPanelTypeOf(type, {64, 75, 77, 79, 82, 84, 86, 87, 88, 149, 249, 3056, 3061})
           || (type >= 260 && type <= 281);
}

// The types whose range boxes are checked for 1-49 when left (two-sided modes 9-11).
inline bool IsObjectRangeExitType(quint16 type)
{
    return IsPanelTypeOf(type, {64, 75, 77, 79, 84, 86, 87, 88, 149});
}

// The types whose close/open choice locks the range boxes for key mode 10.
inline bool IsOpenCloseRangeType(quint16 type)
{
    return IsPanelTypeOf(type, {79, 82, 84, 86, 87, 88, 149, 249}) || (type >= 260 && type <= 281);
}
