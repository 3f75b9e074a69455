#pragma once
// How one key's close delay is edited and written, chosen once by the panel's type and the dialog's mode so that
// the value typed is the value sent, in the unit of the operation that carries it:
// - the panel-wide delay (mode 1) in seconds and tenths, 0xDA47 [t high, t low] with t in tenths;
// - a key of the door and hotel panels (3054, 3056, 3059, 3061) in minutes and seconds, 0xDA75 [key, s high,
//   s low] with s in seconds;
// - a key of every other panel in minutes and seconds, 0xE116 [key index from 0, s high, s low].

#include <QString>
#include <QtGlobal>
#include <optional>

// The close-delay dialog's mode that edits the panel-wide delay.
inline constexpr quint8 PanelWideMode = 1;

enum class TCloseDelayWrite : quint8 {
    PanelTenths,      // 0xDA47
    DoorKeySeconds,   // 0xDA75
    KeySeconds,       // 0xE116
};

TCloseDelayWrite CloseDelayWriteOf(quint16 deviceType, quint8 mode);

// The two parts a delay is edited in: seconds and tenths, or minutes and seconds.
struct TCloseDelayValue {
    int First = 0;
    int Second = 0;
    bool operator==(const TCloseDelayValue&) const = default;
};

struct TCloseDelayLimits {
    int MaxFirst = 60;
    int MaxSecond = 59;
};
TCloseDelayLimits CloseDelayLimitsOf(TCloseDelayWrite write);
// The separator shown between the parts: "." for tenths, ":" otherwise.
QChar CloseDelaySeparator(TCloseDelayWrite write);
QString CloseDelayText(TCloseDelayWrite write, TCloseDelayValue value);
// A delay cell split back into its parts (either separator); nothing for "N/A", an empty or a malformed cell.
std::optional<TCloseDelayValue> ParseCloseDelayText(const QString& text);
// The value a panel reported for the dialog's single key: tenths for the panel-wide delay, else seconds.
TCloseDelayValue CloseDelayFromReported(TCloseDelayWrite write, quint16 reported);

// Writes one key's delay (`key` as the panel numbers it, from 1); false when the value is out of its range (the
// caller says so) or the panel did not confirm it (the request said so).
bool WriteCloseDelay(quint8 subNetID, quint8 deviceID, TCloseDelayWrite write, int key, TCloseDelayValue value);
// Whether the value lies in the range the write carries.
bool IsCloseDelayInRange(TCloseDelayWrite write, TCloseDelayValue value);
