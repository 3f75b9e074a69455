#pragma once
// The backup-restore round trip as an installer makes it: a simulated module A configured through the program's
// own writes, backed up from the backup window, the file restored from the restore window into a blank module B
// of the same type, and B backed up in turn; both backups must hold the same rows but for the device's own
// address and key. The bus is the caller's (the simulator in this process or over UDP).

#include "tests/backup/BackupWindowTestSupport.h"
#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "tests/support/TestEnvironment.h"
#include "backup/unitDataBackup.h"
#include "backup/unitDataRestore.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

// One kind of the round trip: module A and blank module B of `Type`, A configured by `Configure`, the scenes
// ticked for both, and a text that A's backup must hold (so that an empty backup cannot pass).
struct TRoundTripKind {
    const char* Name;
    quint16 Type;
    quint8 A;
    quint8 B;
    void (*Configure)(TSimBus& bus, quint8 id);
    std::vector<std::pair<int, std::vector<int>>> Scenes; // zone -> scenes ticked
    const char* Holds;
};

inline void ConfigureDimmer(TSimBus&, quint8 id)
{
    ConfigureTwelveChannels(id);
}

inline void ConfigureRelay(TSimBus&, quint8 id)
{
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    ASSERT_TRUE(ModifyDeviceConfig(1, id, hex("01010202"), 2, 4, false));
    ASSERT_TRUE(ModifyZoneRemark(1, id, 2, QStringLiteral("Pump")));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 3, QStringLiteral("Fan"), false));
    ASSERT_TRUE(ModifyChnsTurnOnDelayTime(1, id, 4, hex("0A141E28"), 429));
    ASSERT_TRUE(ModifyQueRemark(1, id, 2, 1, QStringLiteral("All on"), false));
    ASSERT_TRUE(ModifyQueOfZone(1, id, 4, 2, 1, 0, 3, hex("6464"), false, 0));   // zone 2: channels 3 and 4
    ASSERT_TRUE(AddNewSeries(2, 1, 1, id, false));
    ASSERT_TRUE(ModifySeries(1, id, 2, 1, 1, 1, 2));
    ASSERT_TRUE(ModifyStepOfSeries(1, id, 2, 1, 1, 1, 0, 4, 0, false));
}

inline void ConfigureHotel(TSimBus&, quint8 id)
{
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    ASSERT_TRUE(ModifyDeviceConfig(1, id, hex("010101010101010101"), 1, 9, false));
    ASSERT_TRUE(ModifyZoneRemark(1, id, 1, QStringLiteral("Room 101")));
    for (quint8 item = 0; item < 4; ++item)
        ASSERT_TRUE(ModifyHotelFireInterface(1, id, item, hex("01550e") + char(item) + hex("64000a0300")));
    ASSERT_TRUE(ModifyCurtainStartDelay(1, id, 1, 125));
    ASSERT_TRUE(ModifyCurtainCloseDelay(1, id, 1, 60));
    ASSERT_TRUE(ModifyCurtainRunTime(1, id, 1, 4, 30));   // 270 s: more than its low byte holds
    ASSERT_TRUE(ModifyChnsTurnOnDelayTime(1, id, 9, hex("000014141414000000"), 603));
    ASSERT_TRUE(ModifyChnsPowerOnDelayTime(1, id, 9, hex("00001e1e1e1e000000"), 603));
    ASSERT_TRUE(ModifyQueRemark(1, id, 1, 1, QStringLiteral("Welcome"), false));
}

// The 240-channel show controller: three zones of 40 channels, zone 2 named, scene 300 of zone 2 set.
inline void ConfigureShowController(TSimBus& bus, quint8 id)
{
    QByteArray config = QByteArray::fromHex("03 0128 2950 5178");
    for (int position = 0; position <= 120; ++position)
        config += char(position);
    bus.FindDevice(1, id)->Memory[QByteArrayLiteral("config")] = config;
    ASSERT_TRUE(ModifyZoneRemark(1, id, 2, QStringLiteral("Stage")));
    ASSERT_TRUE(ModifyQueRemark(1, id, 2, 300, QStringLiteral("Finale"), true));
    ASSERT_TRUE(ModifyQueOfZone(1, id, 240, 2, 300, 0, 4, QByteArray(40, char(80)), true, 5));
}

// The 8-key panel: key modes, two remarks and two key targets.
inline void ConfigurePanel(TSimBus&, quint8 id)
{
    ASSERT_TRUE(ModifyPanelKeyMode(1, id, QByteArray::fromHex("0104020202020202")));
    ASSERT_TRUE(ModifyPanelKeyRemark(1, id, 1, 0, false, QStringLiteral("Door")));
    ASSERT_TRUE(ModifyPanelKeyRemark(1, id, 3, 0, false, QStringLiteral("Lights")));
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, id, TKeyTarget{1, 1, 0x58, 1, 10, 2, 100, 0, 5, 0}));
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, id, TKeyTarget{3, 2, 0x55, 1, 10, 1, 1, 0, 0, 0}));
}

inline const std::vector<TRoundTripKind>& RoundTripKinds()
{
    static const std::vector<TRoundTripKind> kinds = {
        {"dimmer 7", 7, 70, 71, ConfigureDimmer, {{1, {0, 1, 2, 3, 4, 5}}, {2, {0, 1, 2, 3}}}, "Remark='Reading'"},
        {"relay 429", 429, 72, 73, ConfigureRelay, {{1, {0, 1}}, {2, {0, 1, 2}}}, "Remark='All on'"},
        {"show controller 20", 20, 74, 75, ConfigureShowController, {{2, {1, 300}}}, "Remark='Finale'"},
        {"hotel 603", 603, 76, 77, ConfigureHotel, {{1, {0, 1, 2}}}, "QtyChnsDistribute=270 IsHadUpdatedChnsDistribute=0 CurtainStartDelay=125"},
        {"panel 172", 172, 78, 79, ConfigurePanel, {}, "Remark='Lights'"},
    };
    return kinds;
}

// Ticks the kind's scenes for the module, as the scene choice dialog would.
inline void TickRoundTripScenes(const TRoundTripKind& kind, quint8 id)
{
    if (kind.Scenes.empty())
        return;
    const int key = FindOrAddBackupDevice(1, id, kind.Type);
    ASSERT_GT(key, 0);
    for (const auto& [zone, scenes] : kind.Scenes)
        for (int scene : scenes)
            ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
}

// A backup's dump without what belongs to the module itself: its key (DIndex), its device ID and its MAC.
inline QString RoundTripDump(const QString& path, const QStringList& tables = BackupTables())
{
    return DeviceNeutralBackupDump(path, tables);
}
