#pragma once
// Values as the dimmer decoders show and store them: run times and intervals, channel labels, levels and the
// texts of codes.

#include <QString>

// A run time or interval split as the working tables keep it; at most 60:00.0.
struct TQueTime {
    int Minute = 0;
    int Second = 0;
    int Tenth = 0;
};
inline constexpr int MaxQueTimeTenths = 36000; // 60:00.0
TQueTime QueTimeOfTenths(int tenths);
TQueTime QueTimeOfSeconds(int seconds);
// "m:ss.t" (1:05.3), or "m:ss" without the tenths.
QString QueTimeText(const TQueTime& time, bool withTenths);

// Column 1 of a channel row: the channel number; on the hotel room module (type 603) channels 1..9 name their
// kind ("3-Relay", "9-Curtain").
QString QueChannelLabel(quint16 deviceType, int channel);

// Shown for a value that a hotel module's channel does not have.
QString NotApplicableText();

// On the hotel module channels 3..6 are relays and 9 is the curtain, whose state (defCurtainStatus) is at most
// MaxCurtainStatus.
bool IsHotelRelayChannel(int channel);
bool IsHotelLevelChannel(int channel); // neither relay nor curtain
inline constexpr int FirstHotelRelayChannel = 3;
inline constexpr int LastHotelRelayChannel = 6;
inline constexpr int HotelCurtainChannel = 9;
inline constexpr int MaxCurtainStatus = 2;

// A level in percent, 0..MaxPercent, as every model but the 512-channel ones keeps it; their levels go up to
// FullLevel.
inline constexpr int MaxPercent = 100;
inline constexpr int FullLevel = 255;

// The highest DALI fade index (X of defFadeTime); a reply's 0 or any larger index is taken as this one.
inline constexpr int MaxFadeIndex = 15;

// A level of a 512-channel model as the channel grids show it: percent (level * 100 div 255) in display style
// 0 (ChnsShowStyle), the raw value 0..255 otherwise.
QString Level512Text(int level, quint8 showStyle);

// A value with one decimal ("0.0"): rounded on its decimal digits, a half away from zero (0.15 gives "0.2"
// although the nearest double lies just below it).
QString OneDecimalText(double value);

// A byte in tenths as a plain decimal number ("25.5", "10").
QString TenthsText(int tenths);

// The text of a load type in the active language; the text of load type 0 when it has none.
QString GetLoadTypeNoteFrmLoadType(int loadType);
