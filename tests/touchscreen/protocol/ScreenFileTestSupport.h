#pragma once
// The room the touch-screen file tests write and read: one room holding objects of all four kinds, an object on
// an icon the library lacks, Chinese remarks, an empty open and an empty close remark, a panel-control target
// and a run time past 16 bits. Golden files under tests/fixtures/touchscreen-files hold what the screen gets.

#include "foundation/database/zanDBAccess.h"
#include "touchscreen/design/zanRoomStore.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline constexpr int GoldenLampIcon = 1;
inline constexpr int GoldenCurtainIcon = 7;
inline constexpr int GoldenApplianceIcon = 10;
inline constexpr int GoldenAirConditionerIcon = 13;
inline constexpr int IconMissingFromLibrary = 99;

inline void AddGoldenObject(int room, int lampID, int icon, const TSqlParams& values)
{
    TSqlParams params{room, lampID, icon};
    params += values;
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,X,Y,SubNetID,"
                                       "DeviceID,ChnsID,ChnsBright,RunTimeMinuteOn,RunTimeSecondOn,"
                                       "RunTimeMinuteOff,RunTimeSecondOff,SwitchID,SwitchStatus,LampRemark,"
                                       "IsShowChnsRemark) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                        params));
}

inline void AddGoldenTarget(int room, int scene, int objectID, const TSqlParams& values)
{
    TSqlParams params{room, scene, objectID};
    params += values;
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,SubNetID,"
                                       "DeviceID,Kind,FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond,"
                                       "IsOwnCurRoom) values(?,?,?,?,?,?,?,?,?,?,?)"),
                        params));
}

// Fills the room "Hall" (made by the caller) as the golden files show it.
inline void FillGoldenRoom(int room)
{
    //                           X   Y   sub dev ch bright onM onS offM offS switch status remark show
    AddGoldenObject(room, 0, GoldenLampIcon, {10, 20, 1, 2, 3, 80, 1, 5, 0, 30, 0, 0, QStringLiteral("客厅灯"), 1});
    AddGoldenObject(room, 1, GoldenLampIcon, {30, 40, 1, 2, 1, 100, 60, 0, 0, 0, 0, 0, QStringLiteral("Lamp"), 0});
    AddGoldenObject(room, 2, GoldenCurtainIcon, {50, 60, 1, 3, 0, 0, 0, 0, 0, 0, 5, 1, QStringLiteral("Curtain"), 1});
    AddGoldenObject(room, 3, GoldenAirConditionerIcon, {70, 80, 1, 4, 0, 0, 0, 0, 0, 0, 2, 3, QStringLiteral("AC"), 0});
    AddGoldenObject(room, 4, GoldenApplianceIcon, {90, 100, 1, 5, 0, 0, 0, 0, 0, 0, 4, 0, QStringLiteral("TV"), 0});
    AddGoldenObject(room, 5, IconMissingFromLibrary, {5, 5, 2, 1, 7, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("Old"), 0});

    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblGraphicsQueInfo set Remark=?,RemarkOff='',Mode=2 "
                                       "where RoomID=? and QueID=1"),
                        {QStringLiteral("会客"), room}));
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tblGraphicsQueInfo set Remark='',RemarkOff=?,Mode=3 "
                                       "where RoomID=? and QueID=2"),
                        {QStringLiteral("关闭"), room}));
    //                        sub dev kind first second minute second own
    AddGoldenTarget(room, 1, 2, {1, 9, 14, 2, 1, 1092, 16, 0});   // 65536 s: 0 in 16 bits
    AddGoldenTarget(room, 1, 1, {1, 2, 4, 3, 100, 0, 5, 1});
    AddGoldenTarget(room, 2, 1, {1, 3, 2, 5, 1, 0, 0, 1});
}

inline QByteArray GoldenFile(const char* name)
{
    QFile file(QStringLiteral(TOUCHSCREEN_FILES_GOLDEN_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}
