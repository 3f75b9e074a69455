#pragma once
// Every kind of backup as the installer makes it, against simulated devices in this process (fake clock): each
// kind's device type and file, how a device of it is configured through the program's own writes, the range and
// scenes its backup takes, and its backup and restore as the windows run them.

#include "tests/endtoend/backup/IRBackupTestSupport.h"
#include "tests/endtoend/backup/IniBackupTestSupport.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "tests/endtoend/backup/SensorBackupTestSupport.h"
#include "app/families/zanFamilies.h"
#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDeviceRestoreRun.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/dimmer/backup/zanDimmerDownload.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <vector>

namespace every_kind {

enum class TFile { Database, Ini, Memory };

struct TBackupKind {
    const char* Name;
    quint16 Type;
    TFile File;
    void (*Configure)(TSimBus& bus, quint8 id);
    int From = 0;   // the window's range, for the kinds that take one
    int To = 0;
    std::vector<std::pair<int, std::vector<int>>> Scenes = {};   // a module's ticked scenes: zone -> scenes
    // Slots of the device that the kind's backup does not hold (names the slot starts with), each with why.
    std::vector<const char*> NotBackedUp = {};
    // The tables of a database kind that its backup of this type holds no row of, each with why: every other
    // table the kind's restore reads holds rows of the configured device.
    std::vector<const char*> EmptyTables = {};
};

// The 240-channel show controller, its three zones of 40 channels written as its zone editor writes them, a
// sequence of zone 2 whose step calls scene 300, and output positions 65 to 104 wired to channels 81 to 120.
inline void ConfigureShowControllerZones(TSimBus& bus, quint8 id)
{
    ConfigureShowController(bus, id);
    QByteArray zoneOfChannel;
    for (int channel = 0; channel < 120; ++channel)
        zoneOfChannel += char(1 + channel / 40);
    ASSERT_TRUE(ModifyDeviceConfig(1, id, BuildCompactZoneTable(1, id, zoneOfChannel, 3, 240), 3, 240, true));
    ASSERT_TRUE(AddNewSeries(2, 1, 1, id, true));
    ASSERT_TRUE(ModifySeriesRemark(1, id, 2, 1, QStringLiteral("Encore")));
    ASSERT_TRUE(ModifySeries(1, id, 2, 1, 1, 1, 3));
    ASSERT_TRUE(ModifyStepOfSeries(1, id, 2, 1, 1, 300, 0, 2, 5, true));
    QByteArray page(1, char(1));
    for (int position = 1; position <= 64; ++position)
        page += char(position <= 40 ? 80 + position : 0);
    ASSERT_TRUE(ModifyChnsDistributeTable(1, id, page, 7, 0));
}

inline void ConfigureRs232Rows(TSimBus& bus, quint8 id)
{
    PresetSimConverter(*bus.FindDevice(1, id));
    ASSERT_TRUE(ModifySumSungCMDRemark(1, id, 2, QStringLiteral("Row two"), 1013, 1));
    ASSERT_TRUE(ModifySumSungCMDRemark(1, id, 2, QStringLiteral("Trigger two"), 1013, 2));
    ASSERT_TRUE(ModifyRs232ObjectInfo(1, id, 2, 1, QByteArray::fromHex("0300") + QByteArray(24, 'L') + char(24), 0));
}

// Preset entries, and one whose bytes its decoded record cannot hold (a main group above 15, a data type above
// 3 on the 1000; bit 7 of the group byte on the others).
inline void ConfigureEib(TSimBus& bus, quint8 id)
{
    TSimDevice& device = *bus.FindDevice(1, id);
    PresetSimEibConverter(device);
    SetSimEIBEntry(device, 5, device.DeviceType == 1000 ? QByteArray::fromHex("800102148005")
                                                        : QByteArray::fromHex("8a0301020b0502030000"));
}

inline void ConfigureIR(TSimBus&, quint8 id)
{
    ConfigureIRRemoteSensor(id);
}

// Two keys of a sender (not numbered from 0); the sender plus also switches a control object by keys 3 and 4.
inline void ConfigureIRSender(TSimBus& bus, quint8 id)
{
    TSimDevice& device = *bus.FindDevice(1, id);
    UploadIRKey(id, device.DeviceType, 1, IRPowerCode, QStringLiteral("TV_Power"));
    UploadIRKey(id, device.DeviceType, 7, IRMuteCode, QStringLiteral("TV_Mute"));
    if (device.DeviceType == 306)
        device.Memory["irctrlkeys"] = QByteArray::fromHex("0304");
}

inline void ConfigureCabinet(TSimBus&, quint8 id)
{
    ConfigureCabinet851(id);
}

inline void ConfigureGprs(TSimBus&, quint8 id)
{
    ConfigureGprsModule(id);
}

inline void ConfigureLogic(TSimBus& bus, quint8 id)
{
    ConfigureLogicController(id, bus.FindDevice(1, id)->DeviceType);
}

inline void ConfigureSwitch(TSimBus&, quint8 id)
{
    ConfigureSwitchSensor(id);
}

inline void ConfigureDryContact(TSimBus&, quint8 id)
{
    ConfigureDryContactSensor(id);
}

inline void ConfigureLinear(TSimBus&, quint8 id)
{
    ConfigureLinearSensor(id);
}

inline void ConfigureTwelve(TSimBus& bus, quint8 id)
{
    ConfigureTwelveSensor(bus, id);
}

inline void ConfigureMemory(TSimBus& bus, quint8 id)
{
    QByteArray pattern;
    for (int i = 0; i < 1000; ++i)
        pattern += char(i * 7 % 251);
    SetSimMemoryBytes(*bus.FindDevice(1, id), 1, pattern);
    SetSimMemoryBytes(*bus.FindDevice(1, id), 2, pattern.left(128));
}

// An HVAC panel: the 8-key panel's keys, and the HVAC page's IR areas (eight on the 149, six on the 79, the
// rest 0) and sensitivity written as the page writes them. The backup keeps the first entry of the control
// options' mode list as the sensitivity, which its restore sends as the temperature option and after the IR
// areas: the panel is configured with the two alike (the simulated panel's mode list starts with 1).
inline void ConfigureHVACPanel(TSimBus& bus, quint8 id)
{
    ConfigurePanel(bus, id);
    const bool eight = bus.FindDevice(1, id)->DeviceType == 149;
    constexpr char sensitivity = 1;
    ASSERT_TRUE(ModifilyAirTemTypeOption(1, id, sensitivity));
    ASSERT_TRUE(ModifyAirControlOptionIR(
        1, id, QByteArray::fromHex(eight ? "0a141e28323c4650" : "0a141e28323c0000") + sensitivity));
    // Two of the HVAC page's objects: a scene with its fourth parameter and a channel.
    ASSERT_TRUE(SaveAirObjInfoToDevice(1, id, {.Type = 1, .Order = 2, .Kind = 0x59, .SubNetID = 1, .DeviceID = 40,
                                               .Parms = {1, 2, 3, 4}}));
    ASSERT_TRUE(SaveAirObjInfoToDevice(1, id, {.Type = 5, .Order = 7, .Kind = 0x58, .SubNetID = 2, .DeviceID = 41,
                                               .Parms = {9, 80, 5, 0}}));
}

// The voice panel: its lamp's level and change value and two radio stations, through the radio page's writes.
inline void ConfigureVoicePanel(TSimBus&, quint8 id)
{
    ASSERT_TRUE(ModifyVoicePanelLamp(1, id, 3, 80, 9));
    ASSERT_TRUE(ModifyRadioFrequency(1, id, 1, 8750));
    ASSERT_TRUE(ModifyRadioName(1, id, 1, QStringLiteral("Classic")));
    ASSERT_TRUE(ModifyRadioFrequency(1, id, 18, 10800));
    ASSERT_TRUE(ModifyRadioName(1, id, 18, QStringLiteral("News")));
}

// The wireless receiver 2201: the modes, remarks and targets of remote address 0's keys, the only address its
// restore writes (the further ones only on the state-saving types). The backup reads 16 keys an address, and the
// restore writes a mode for each.
inline void ConfigureWirelessReceiver(TSimBus&, quint8 id)
{
    ASSERT_TRUE(ModifyPanelKeyMode(1, id, QByteArray::fromHex("01040202020202020000000000000000"), true, 0));
    ASSERT_TRUE(ModifyPanelKeyRemark(1, id, 1, 0, true, QStringLiteral("Gate")));
    ASSERT_TRUE(ModifyPanelKeyRemark(1, id, 3, 0, true, QStringLiteral("Garage")));
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, id, TKeyTarget{1, 1, 0x58, 1, 10, 2, 100, 0, 5, 0}));
    ASSERT_TRUE(ModifyPanelKeyFunConfig(1, id, TKeyTarget{3, 1, 0x55, 1, 10, 1, 1, 0, 0, 0}));
}

inline const std::vector<TBackupKind>& Kinds()
{
    static const std::vector<TBackupKind> kinds = {
        // The modules' wiring is the show controllers', their fire targets the hotel module's, and the hotel module
        // keeps no sequences.
        {"dimmer 7", 7, TFile::Database, ConfigureDimmer, 0, 0, {{1, {0, 1, 2, 3, 4, 5}}, {2, {0, 1, 2, 3}}}, {},
         {"tmpChnsDistributeTable", "tmpKeyFun"}},
        // The relays 423..437 keep two sequences in every zone: the restore writes them without making one.
        {"relay 429", 429, TFile::Database, ConfigureRelay, 0, 0, {{1, {0, 1}}, {2, {0, 1, 2}}}, {"seqstatus"},
         {"tmpChnsDistributeTable", "tmpKeyFun"}},
        {"show controller 20", 20, TFile::Database, ConfigureShowControllerZones, 0, 0, {{2, {1, 300}}}, {},
         {"tmpKeyFun"}},
        {"hotel module 603", 603, TFile::Database, ConfigureHotel, 0, 0, {{1, {0, 1, 2}}}, {},
         {"tmpChnsDistributeTable", "tmpSeries", "tmpStep"}},
        // Key 3's second target: the key's mode (single) uses one, and the backup reads as many as the mode uses.
        // The HVAC objects are the HVAC panels'.
        {"wall panel 172", 172, TFile::Database, ConfigurePanel, 0, 0, {}, {"keyfun\x03\x02"}, {"tmpAirObjInfo"}},
        {"HVAC panel 149", 149, TFile::Database, ConfigureHVACPanel, 0, 0, {}, {"keyfun\x03\x02"}},
        {"HVAC panel 79", 79, TFile::Database, ConfigureHVACPanel, 0, 0, {}, {"keyfun\x03\x02"}},
        // The voice panel's keys are its radio stations, which have no targets.
        {"voice panel 274", 274, TFile::Database, ConfigureVoicePanel, 0, 0, {}, {}, {"tmpKeyFun", "tmpAirObjInfo"}},
        {"wireless receiver 2201", 2201, TFile::Database, ConfigureWirelessReceiver, 0, 0, {}, {}, {"tmpAirObjInfo"}},
        // The motion sensors from 125 on have no blocks.
        {"motion sensor 125", 125, TFile::Database, ConfigureSwitch, 1, 99, {}, {}, {"tmpSensorBlockInfo"}},
        // The dry contact keeps its targets under a sensor type of its own, not its block's.
        {"dry contact sensor 80", 80, TFile::Database, ConfigureDryContact, 1, 99},
        {"linear sensor 91", 91, TFile::Database, ConfigureLinear, 1, 8},
        // The 12-channel backup keeps the inputs' modes, remarks, limits and targets: no close delays, no kinds
        // of the analog inputs.
        {"12-channel sensor 116", 116, TFile::Database, ConfigureTwelve, 0, 0, {}, {"closedelay", "analogkinds"}},
        // Keeps its keys' enable and re-trigger flags in the device row.
        {"12-channel sensor 115", 115, TFile::Database, ConfigureTwelve, 0, 0, {}, {"closedelay", "analogkinds"}},
        {"IR sender 302", 302, TFile::Ini, ConfigureIRSender},
        // The IR file keeps keys, receivers and logic functions: no control object.
        {"IR sender plus 306", 306, TFile::Ini, ConfigureIRSender, 0, 0, {}, {"irctrl"}},
        {"IR remote sensor 305", 305, TFile::Ini, ConfigureIR},
        {"96-channel module 851", 851, TFile::Ini, ConfigureCabinet},
        // The converters' files hold their tables: not the serial ports' settings, not the EIB address.
        {"C-BUS converter 1013", 1013, TFile::Ini, ConfigureRs232Rows, 1, 2, {}, {"convmode", "convport"}},
        {"EIB converter 1000", 1000, TFile::Ini, ConfigureEib, 0, 0, {}, {"eibaddress"}},
        {"EIB converter 1001", 1001, TFile::Ini, ConfigureEib, 0, 0, {}, {"eibaddress"}},
        {"GPRS module", SimGprsType, TFile::Ini, ConfigureGprs},
        {"logic controller 1106", 1106, TFile::Ini, ConfigureLogic, 2, 3},
        {"memory of dimmer 7", 7, TFile::Memory, ConfigureMemory},
    };
    return kinds;
}

// The places in Kinds() of the kinds whose backup is of the file form.
inline std::vector<std::size_t> KindsOfFile(TFile file)
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (Kinds()[k].File == file)
            kinds.push_back(k);
    return kinds;
}

// The fixture of a test over the kinds (its parameter the kind's place in Kinds()).
class TEveryKindTest : public TIniBackupTest, public testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        TIniBackupTest::SetUp();
        RegisterAllFamilies();
        RegisterEverySimKind();
        StoreIRTestLibrary();
    }

    // The kind under test; a test over other kinds of its own (every model of one kind) gives them here.
    virtual const TBackupKind& Kind() const { return Kinds().at(GetParam()); }

    TSimDevice& AddListed(quint8 id, quint16 type)
    {
        TSimDevice& device = bus.AddDevice(1, id, type);
        SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        return device;
    }

    // A device of the kind configured as Configure does, and a blank one of its type (a memory kind's memory
    // zeroed), both with the kind's scenes ticked; the blank device.
    TSimDevice& AddConfiguredAndBlank(quint8 configured, quint8 blank)
    {
        AddListed(configured, Kind().Type);
        TSimDevice& device = AddListed(blank, Kind().Type);
        if (Kind().File == TFile::Memory) {
            SetSimMemoryBytes(device, 1, QByteArray(1000, char(0)));
            SetSimMemoryBytes(device, 2, QByteArray(128, char(0)));
        }
        EXPECT_NO_FATAL_FAILURE(Kind().Configure(bus, configured));
        EXPECT_NO_FATAL_FAILURE(Tick(configured));
        EXPECT_NO_FATAL_FAILURE(Tick(blank));
        return device;
    }

    // Ticks the kind's scenes for the module, and `more` (zone, scene) besides.
    void Tick(quint8 id, const std::vector<std::pair<int, int>>& more = {})
    {
        if (Kind().Scenes.empty())
            return;
        const int key = FindOrAddBackupDevice(1, id, Kind().Type);
        ASSERT_GT(key, 0);
        for (const auto& [zone, scenes] : Kind().Scenes)
            for (const int scene : scenes)
                ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
        for (const auto& [zone, scene] : more)
            ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
    }

    // The backup as the window runs it: whether it went through, and its reason in *why.
    bool BackUp(quint8 id, const QString& path, QString* why = nullptr)
    {
        TDeviceBackupJob job;
        job.Device = DeviceOf(id);
        job.Device.FirstObject = Kind().From;
        job.Device.LastObject = Kind().To;
        job.Path = path;
        job.Replace = true;
        job.Selective = !Kind().Scenes.empty();
        switch (Kind().File) {
        case TFile::Database:
            return RunDeviceBackup(job, why) == TDeviceBackupResult::Succeeded;
        case TFile::Ini:
            return RunIniBackup(job, why) == TDeviceBackupResult::Succeeded;
        case TFile::Memory:
            return RunMemoryBackup(job.Device, path, why);
        }
        return false;
    }

    // The restore of the file into the device: succeeded or not, and the refusal or failure text.
    bool Restore(quint8 id, const QString& path, QString& why)
    {
        TDeviceRestoreJob job;
        job.Target = DeviceOf(id);
        job.Path = path;
        switch (Kind().File) {
        case TFile::Database:
            return RunDeviceRestore(job, &why) == TDeviceRestoreResult::Succeeded;
        case TFile::Ini:
            return RunIniRestore(job, &why) == TDeviceRestoreResult::Succeeded;
        case TFile::Memory:
            return DownloadCPUMemory(job.Target, TProfileIni(path), why) == TMemoryRestoreResult::Succeeded;
        }
        return false;
    }
};

// The test's name of a kind: its name without blanks and dashes.
inline std::string KindTestName(const testing::TestParamInfo<std::size_t>& info)
{
    QString name = QString::fromLatin1(Kinds().at(info.param).Name);
    return name.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).toStdString();
}

} // namespace every_kind
