#pragma once
// The pages' reads of simulated modules, each followed by the decoder the page calls (or decoded on arrival by
// the reply entry), and what the working tables hold afterwards. Runs in this process (fake clock) and over the
// real UDP way.

#include "foundation/state/zanTransportState.h"
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "tests/devices/dimmer/protocol/DimmerRequestCases.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/requests/zanReplyWait.h"

inline int SimModuleDIndex(quint8 deviceID)
{
    return Rows("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
}

inline void ReadModulesIntoWorkingTables()
{
    const int dimmer = SimModuleDIndex(Dimmer12);

    // Zones: channels 1-4 in zone 1, 5-12 in zone 2.
    ASSERT_TRUE(ModifyDeviceConfig(1, Dimmer12, Hex("010101010202020202020202"), 2, 12, false));
    ASSERT_TRUE(ReadDeviceConfig(1, Dimmer12, 0, false, 12));
    ShowQueCtrlConfig(RecBuf, 0);
    EXPECT_EQ(Rows("select ZoneIndex, QtyChns from tmpZone where DIndex=? order by ZoneIndex", {dimmer}),
              (QStringList{"1|4", "2|8"}));

    ASSERT_TRUE(ModifyZoneRemark(1, Dimmer12, 2, QStringLiteral("Hall")));
    ASSERT_TRUE(ReadZoneRemark(2, 1, Dimmer12, 0, true));
    EXPECT_EQ(Rows("select Remark, IsUpdatedRemark from tmpZone where DIndex=? and ZoneIndex=2", {dimmer}),
              QStringList{"Hall|1"});

    ASSERT_TRUE(ModifyChnsLoadType(1, Dimmer12, 12, Hex("0102030405060708090A0B0C"), false));
    ASSERT_TRUE(ReadChnsLoadType(1, Dimmer12, 310, false, 12));
    ShowChnsLoadType(RecBuf, 310);
    EXPECT_EQ(Rows("select group_concat(QtyLoadType) from (select QtyLoadType from tmpChns where DIndex=? "
                   "and IsHadUpdatedLoadType=1 order by ChnsIndex)",
                   {dimmer}),
              QStringList{"1,2,3,4,5,6,7,8,9,10,11,12"});

    // Scene 3 of zone 2: 5 s, channel c at level 10 c, the zone's channels 5..12 in order.
    QByteArray levels;
    for (int c = 5; c <= 12; ++c)
        levels += char(10 * c);
    const QByteArray scene = Hex("02 03 0005") + levels;
    ASSERT_TRUE(SendAndWaitReply(1, Dimmer12, scene, int(scene.size()), 0x0008, false, "scene", QString(), 0));
    ASSERT_TRUE(ReadQueOfZone(2, 3, 1, Dimmer12, 94, false, 12));
    EXPECT_EQ(Rows("select group_concat(QtyBright) from (select QtyBright from tmpQueBright where DIndex=? "
                   "and ZoneIndex=2 and QueIndex=3 order by ChnsIndex)",
                   {dimmer}),
              QStringList{"50,60,70,80,90,100,100,100"});

    // Sequence 2 of zone 1 in use, with its mode.
    ASSERT_TRUE(AddNewSeries(1, 2, 1, Dimmer12, false));
    ASSERT_TRUE(ReadSeriesTotal(1, 1, Dimmer12, 0));
    ShowSeriesStatus(RecBuf, 0);
    ASSERT_TRUE(ModifySeries(1, Dimmer12, 1, 2, 3, 6, 4));
    ASSERT_TRUE(ReadSeriesOfZone(1, 2, 1, Dimmer12, 0));
    const QStringList sequences = Rows("select SeriesIndex, SeriesStatus, Mode, QtyTotalStep, QtyRunTimes from tmpSeries "
                                       "where DIndex=? and ZoneIndex=1 order by SeriesIndex",
                                       {dimmer});
    ASSERT_EQ(sequences.size(), SimSequencePlaces);
    EXPECT_EQ(sequences[0], "1|0|||");
    EXPECT_EQ(sequences[1], "2|1|3|6|4");

    // The 512-channel show controller answers in long frames: all channels in zone 3, scene 300 at 200.
    const int show = SimModuleDIndex(Show512);
    ASSERT_TRUE(ModifyDeviceConfig(1, Show512, QByteArray(512, char(3)), 3, 512, true));
    ASSERT_TRUE(ReadDeviceConfig(1, Show512, 0, true, 512));
    ShowQueCtrlConfig(RecBuf, 0);
    EXPECT_EQ(Rows("select ZoneIndex, QtyChns from tmpZone where DIndex=? order by ZoneIndex", {show}),
              (QStringList{"1|0", "2|0", "3|512"}));
    const QByteArray scene512 = Hex("03 012C 0064") + QByteArray(512, char(200));
    ASSERT_TRUE(SendAndWaitReply(1, Show512, scene512, int(scene512.size()), 0x111A, true, "scene", QString(), 0));
    ASSERT_TRUE(ReadQueOfZone(3, 300, 1, Show512, 94, true, 512));
    EXPECT_EQ(Rows("select count(*), min(QtyBright), max(QtyBright) from tmpQueBright where DIndex=? and QueIndex=300",
                   {show}),
              QStringList{"512|200|200"});

    // Group 5 of the 96-channel module.
    const QByteArray group = Hex("0067 05") + QByteArray(96, char(40)) + Hex("0078 003C");
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, Group96, group));
    ASSERT_TRUE(Read96ChannelLevel(1, Group96, 5));
    EXPECT_EQ(Rows("select UpTimeMinute, UpTimeSecond, DownTimeMinute, DownTimeSecond from tmp96ChannelDMXGroup"),
              QStringList{"2|0|1|0"});
    EXPECT_EQ(Rows("select count(*), min(QtyBright), max(QtyBright) from tmp96ChannelDMXBright"),
              QStringList{"96|40|40"});
}
