#pragma once
// The curtain window's rules that do not need a window: which pages a device type gets, the channel grid's
// column shares and the check of a minutes/seconds pair.

#include <QString>
#include <vector>

struct TCurtainPages {
    bool Channels = true;
    bool FreshAir = false;
    // The fresh-air page's relay group (GrpSetModeOfPanel).
    bool Relays = true;
    bool ModuleControl = false;
};

// 109/111 fresh air without relays, 703 the device page alone, 112/117 fresh air with relays, every other type
// the channel page; the module-control page only for a 117 whose automatic-run flag is 1.
TCurtainPages CurtainPagesOf(quint16 deviceType, int autoRunFlag);

// The width shares of the grid's columns 1 to 3 (without delays) or 1 to 5 (with them).
std::vector<double> CurtainGridShares(bool withDelays);
// Each share of the width, rounded to the nearest integer, halves to even.
std::vector<int> CurtainGridWidths(int width, bool withDelays);

enum class TCurtainTimeCheck { Good, BadMinutes, BadSeconds, TooLong };

// Minutes 0 to 60, seconds 0 to 59, the two together at most 3600 seconds; an empty text is not checked.
TCurtainTimeCheck CheckCurtainTime(const QString& minutes, const QString& seconds);

// The fresh-air control value: the mode in the high nibble, its state in the low one.
quint8 AirControlValue(int mode, int state);
struct TAirControl {
    int Mode = 0;
    int State = 0;
};
TAirControl AirControlOf(quint8 value);

// The mode time byte: minutes 1 to 10 as they are, seconds 3 to 127 with bit 7 set. `index` is the item of the
// minute list ("1" to "10") or of the second list ("3" to "127").
struct TAirModeTime {
    bool InSeconds = false;
    int Index = 0;
};
quint8 AirModeTimeByte(TAirModeTime time);
TAirModeTime AirModeTimeOf(quint8 byte);
