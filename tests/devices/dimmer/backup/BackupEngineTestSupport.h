#pragma once
// The modules' backup read in tests: a simulated 12-channel module configured through the program's own writes
// and the whole read of a module as the backup window runs it.

#include "tests/backup/BackupTestSupport.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"
#include "devices/dimmer/backup/zanDimmerUpload.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"

// A 12-channel module: channels 1-4 in zone 1, 5-12 in zone 2, remarks, levels, limits, two scenes, a sequence
// in use with two steps, power-on scene 3 in zone 2.
inline void ConfigureTwelveChannels(quint8 id)
{
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    ASSERT_TRUE(ModifyDeviceConfig(1, id, hex("010101010202020202020202"), 2, 12, false));
    ASSERT_TRUE(ModifyZoneRemark(1, id, 1, QStringLiteral("Room A")));
    ASSERT_TRUE(ModifyZoneRemark(1, id, 2, QStringLiteral("Hall")));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 1, QStringLiteral("Desk"), false));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 6, QStringLiteral("Hall 2"), false));
    ASSERT_TRUE(ModifyChnsLoadType(1, id, 12, hex("010203040506070809000102"), false));
    ASSERT_TRUE(ModifyChnsLimit(1, id, 7, 12, hex("01") + QByteArray(12, char(95)), false, 0));
    ASSERT_TRUE(ModifyChnsLimit(1, id, 7, 12, hex("00") + QByteArray(12, char(5)), false, 0));
    ASSERT_TRUE(ModifyChnsMaxLevel(1, id, 12, QByteArray(12, char(90)), false));
    ASSERT_TRUE(ModifyQueRemark(1, id, 1, 2, QStringLiteral("Reading"), false));
    // Channel c at 5 c: a scene write carries its zone's channels in order.
    QByteArray levels;
    for (int c = 1; c <= 12; ++c)
        levels += char(5 * c);
    ASSERT_TRUE(ModifyQueOfZone(1, id, 12, 1, 2, 1, 30, levels.left(4), false, 0));
    ASSERT_TRUE(ModifyQueOfZone(1, id, 12, 2, 3, 0, 5, levels.mid(4), false, 0));
    ASSERT_TRUE(AddNewSeries(1, 2, 1, id, false));
    ASSERT_TRUE(ModifySeries(1, id, 1, 2, 3, 2, 4));
    ASSERT_TRUE(ModifySeriesRemark(1, id, 1, 2, QStringLiteral("Chase")));
    ASSERT_TRUE(ModifyStepOfSeries(1, id, 1, 2, 1, 2, 0, 1, 5, false));
    ASSERT_TRUE(ModifyStepOfSeries(1, id, 1, 2, 2, 0, 0, 2, 0, false));
    ASSERT_TRUE(ModifyPowerOnResumeQueFlag(1, id, hex("0001")));
    ASSERT_TRUE(ModifyPowerOnResumeQue(1, id, hex("0003")));
}

// The engine's whole read of a dimmer, relay or show controller as the backup window runs it.
inline bool ReadModuleForBackup(const TBackupDevice& device, bool selective)
{
    if (!BackupZones(device))
        return false;
    const int zones = BackupZoneCount(device.DIndex);
    return BackupChannels(device, zones) && BackupScenes(device, zones, selective) && BackupSequences(device, zones);
}
