#pragma once
// The analog channels of the 12-channel sensors 94 and 116: two analog inputs of five switching channels each,
// channel c of analog input a being device input c + 3 (a = 1) or c + 8 (a = 2), kept in tmp12SensorOnOffInfo
// under state 2. Their low and high limits are whole tenths, shown as whole "." digit followed by the unit of
// the analog input's kind: current "(mA)", voltage "(V)".

#include <QString>

constexpr int AnalogChannelRows = 10;       // the channel rows of the analog grids, row r being input r + 3
constexpr int AnalogChannelState = 2;       // the state of a channel's row in tmp12SensorOnOffInfo
constexpr int FirstAnalogChannelInput = 4;

enum class T12SensorAnalogKind { Voltage, Current };

// The kind of analog input 1 or 2 of a module: a 116 as it reported or took it (MultiSensorSettingBuf positions 1
// and 2; 1 is current, anything else voltage). Other types keep no kinds: voltage, never what the buffer holds of
// another module.
T12SensorAnalogKind AnalogKindOfInput(quint16 deviceType, int analogInput);
// The analog input (1 or 2) and channel (1 to 5) of a channel row 1..10.
int AnalogInputOfRow(int row);
int AnalogChannelOfRow(int row);

QString AnalogUnit(T12SensorAnalogKind kind);
// Tenths as shown: 45 -> "4.5(mA)".
QString AnalogLimitText(int tenths, T12SensorAnalogKind kind);
// The number of a shown limit: the text before "(" without quote characters, trimmed ("4.5").
QString AnalogLimitNumber(const QString& cell);
// The whole part and the digit of a shown limit ("4.5(mA)" -> 4 and 5); 0 for a part that is none.
void SplitAnalogLimit(const QString& cell, int& whole, int& digit);

// What a limit of a kind may be: its largest value in tenths and the whole parts of the low and high limits.
struct TAnalogLimitRange {
    int LargestTenths;
    int LowWholeMin, LowWholeMax;
    int HighWholeMin, HighWholeMax;
};
TAnalogLimitRange AnalogLimitRange(T12SensorAnalogKind kind);
