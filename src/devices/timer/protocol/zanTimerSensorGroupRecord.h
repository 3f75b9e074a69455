#pragma once
// A day mode's sensor group as the timer takes it in its 18-byte record (written with 0xD046 as item 1-4) and as
// tmpSensorGroup keeps it. The row's limits hold hour * 60 + minute for the time kinds and the codes or numbers
// otherwise; the older models (100, 101, 108) know one time point or one segment in the limits, the newer ones
// up to five points or three segments in the address pairs (segment 3 in the limits).

#include <QByteArray>
#include <array>

constexpr int SensorGroupSensors = 5;
constexpr int SensorGroupRecordSize = 18;

enum TTimerSensorKind : int {
    SensorKindTimePoint = 1,
    SensorKindTimeSegment = 2,
    SensorKindSwitch = 5,
    SensorKindNumeric = 6,
};

struct TTimerSensorGroupRow {
    int Type = 0;
    int SubType = 0;
    int Valid = 0;
    int Low = 0;
    int High = 0;
    int Count = 0;
    int Relation = 0;
    std::array<int, SensorGroupSensors> SubNetIDs{};
    std::array<int, SensorGroupSensors> DeviceIDs{};

    bool operator==(const TTimerSensorGroupRow&) const = default;
};

// The address pairs a row uses: the sensors or points up to its count, for newer segments two pairs a segment of
// the first two.
int SensorGroupPairsInUse(const TTimerSensorGroupRow& row, bool newLayout);
QByteArray EncodeSensorGroupRecord(const TTimerSensorGroupRow& row, bool newLayout);
// The row a record gives (a record shorter than 18 bytes gives an empty row).
TTimerSensorGroupRow DecodeSensorGroupRecord(const QByteArray& record, bool newLayout);
