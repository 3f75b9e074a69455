// The sensor group's 18-byte record in both layouts: what each kind puts where, and the way back to the row.

#include "devices/timer/protocol/zanTimerSensorGroupRecord.h"

#include <gtest/gtest.h>

namespace test_TimerSensorGroupRecord {

namespace {

struct TRecordCase {
    const char* Name;
    bool NewLayout;
    TTimerSensorGroupRow Row;
    const char* Hex;
};

TTimerSensorGroupRow Row(int type, int subType, int valid, int low, int high, int count, int relation,
                         std::array<int, 5> subNets, std::array<int, 5> devices)
{
    return {type, subType, valid, low, high, count, relation, subNets, devices};
}

const TRecordCase Cases[] = {
    {"numeric sensors with two addresses", true, Row(6, 2, 1, 300, 1000, 2, 42, {1, 1}, {20, 21}),
     "620102011401150000000000002a012c03e8"},
    // One switch sensor: the relation is not shown but travels; no high switch state is 255.
    {"one switch sensor", true, Row(5, 0, 1, 1, 255, 1, 0, {1}, {30}), "500101011e000000000000000000000100ff"},
    {"an older time point", false, Row(1, 0, 1, 450, 0, 0, 0, {}, {}), "1001000000000000000000000000071e0000"},
    // Segments 1 and 2 in the address pairs, segment 3 in the limits.
    {"three newer segments", true, Row(2, 0, 1, 18 * 60, 22 * 60 + 15, 3, 0, {6, 8, 12, 13}, {0, 0, 0, 30}),
     "200103060008000c000d1e0000001200160f"},
    {"two newer time points", true, Row(1, 0, 0, 0, 0, 2, 0, {7, 19}, {5, 45}), "1000020705132d0000000000000000000000"},
    {"an older segment", false, Row(2, 0, 1, 8 * 60, 17 * 60 + 30, 0, 0, {}, {}), "20010000000000000000000000000800111e"},
};

TEST(TimerSensorGroupRecord, EachKindTravelsWhereTheTimerReadsItAndComesBackTheSame)
{
    for (const TRecordCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray record = EncodeSensorGroupRecord(c.Row, c.NewLayout);
        EXPECT_EQ(record.toHex(), QByteArray(c.Hex));
        EXPECT_EQ(DecodeSensorGroupRecord(record, c.NewLayout), c.Row);
    }
}

TEST(TimerSensorGroupRecord, AddressesBeyondTheCountAndAShortRecordCarryNothing)
{
    TTimerSensorGroupRow row = Row(6, 2, 1, 0, 0, 1, 0, {1, 9, 9, 9, 9}, {2, 9, 9, 9, 9});
    EXPECT_EQ(EncodeSensorGroupRecord(row, true).mid(5, 8), QByteArray(8, '\0'));
    EXPECT_EQ(DecodeSensorGroupRecord(QByteArray(17, '\x62'), true), TTimerSensorGroupRow{});
}

} // namespace

} // namespace test_TimerSensorGroupRecord
