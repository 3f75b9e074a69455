#pragma once
// A dimmer or relay configuration kept in the project tables (tblDevice, tblZone, tblChns, tblQue, tblQueBright,
// tblSeries, tblStep) as the zone editor and the dialogs keep it when they work on the project, for the tests of
// the download into a module.

#include "foundation/database/zanDBAccess.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

// The devices of the download tests, all on sub-net 1.
constexpr quint8 DownloadDimmer = 80;     // type 7, 12 channels
constexpr quint8 DownloadRelay = 81;      // type 423, 4 channels
constexpr quint8 DownloadBigDimmer = 82;  // type 16, 48 channels

// A project device with its channels (channel c in zone zoneOf(c)), as the zone editor keeps it in way 1.
inline void ProjectModule(int dIndex, quint8 deviceID, quint16 type, int channels, int zones,
                    const std::function<int(int)>& zoneOf)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) values (?, 1, ?, ?, "
                        "'Project')",
                        {dIndex, deviceID, type}));
    for (int zone = 1; zone <= zones; ++zone)
        ASSERT_TRUE(ExecSQL("insert into tblZone (DIndex, ZoneIndex, Remark) values (?, ?, 'Z')", {dIndex, zone}));
    for (int c = 1; c <= channels; ++c)
        ASSERT_TRUE(ExecSQL("insert into tblChns (DIndex, ChnsIndex, ZoneIndex, LoadType, QtyLowLimit, QtyHighLimit, "
                            "QtyMaxLevel, QtyTurnOnDelayTime, QtyPowerOnDelayTime) values (?, ?, ?, ?, ?, 100, 90, "
                            "1.5, 3)",
                            {dIndex, c, zoneOf(c), c % 4, c}));
}
inline void ProjectScene(int dIndex, int zone, int scene, const QString& remark, int seconds,
                  std::initializer_list<std::pair<int, int>> levels = {})
{
    ASSERT_TRUE(ExecSQL("insert into tblQue (DIndex, ZoneIndex, QueIndex, Remark, QtyRunTimeMinute, QtyRunTimeSecond) "
                        "values (?, ?, ?, ?, 0, ?)",
                        {dIndex, zone, scene, remark, seconds}));
    for (const auto& [channel, level] : levels)
        ASSERT_TRUE(ExecSQL("insert into tblQueBright (DIndex, ZoneIndex, QueIndex, ChnsIndex, QtyBright) values "
                            "(?, ?, ?, ?, ?)",
                            {dIndex, zone, scene, channel, level}));
}
inline void ProjectSequence(int dIndex, int zone, int sequence, const QString& remark, int steps)
{
    ASSERT_TRUE(ExecSQL("insert into tblSeries (DIndex, ZoneIndex, SeriesIndex, Remark, Mode, QtyTotalStep, "
                        "RunTimes, Status) values (?, ?, ?, ?, 2, ?, 3, 1)",
                        {dIndex, zone, sequence, remark, steps}));
    for (int step = 1; step <= steps; ++step)
        ASSERT_TRUE(ExecSQL("insert into tblStep (DIndex, ZoneIndex, SeriesIndex, StepIndex, QueIndex, "
                            "QtyIntervalMinute, QtyIntervalSecond, QtyIntervalTenthSecond) values (?, ?, ?, ?, 1, 0, "
                            "?, 0)",
                            {dIndex, zone, sequence, step, step * 5}));
}

// Dimmer project 1: zone 1 = channels 1-4, zone 2 = channels 5-8, each with scenes; sequences 1, 2 and 5
// in zone 1.
inline void ProjectOfDimmer()
{
    ProjectModule(1, DownloadDimmer, 7, 12, 2, [](int c) { return c <= 4 ? 1 : c <= 8 ? 2 : 0; });
    ProjectScene(1, 1, 0, "Off", 0);
    ProjectScene(1, 1, 1, "Reading", 3, {{1, 50}, {2, 60}, {3, 70}, {4, 80}});
    ProjectScene(1, 2, 1, "Hall", 5, {{5, 11}, {6, 12}, {7, 13}, {8, 14}});
    ProjectSequence(1, 1, 1, "Chase", 2);
    ProjectSequence(1, 1, 2, "Wave", 1);
    ProjectSequence(1, 1, 5, "Night", 1);
}

// Relay project 2: four channels in one zone, one scene.
inline void ProjectOfRelay()
{
    ProjectModule(2, DownloadRelay, 423, 4, 1, [](int) { return 1; });
    ProjectScene(2, 1, 1, "On", 1, {{1, 100}, {2, 0}, {3, 100}, {4, 50}});
}
