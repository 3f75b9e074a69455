#pragma once
// Restores in tests: backups of the fixture's working rows (BackupWorkingRows.sql) restored into blank simulated
// modules of the same type, in the restore window's order, and what the modules keep afterwards. The bus is the
// caller's: the simulator in this process (fake clock) or over UDP.

#include "tests/backup/BackupTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "devices/dimmer/backup/zanDimmerBackupState.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanDownload.h"
#include "devices/dimmer/backup/zanDimmerDownload.h"
#include "devices/panel/backup/zanPanelDownload.h"
#include "backup/zanDownloadProgress.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/panel/zanPanelFamily.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "ui/forms/zanForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

// The fixture's devices restored into blank modules, all on sub-net 1.
constexpr quint8 BlankDimmer = 50;   // type 7, 12 channels
constexpr quint8 BlankRelay = 51;    // type 423, 4 channels
constexpr quint8 BlankHotel = 52;    // type 603, 9 channels
constexpr quint8 BlankPanel = 53;    // type 172, 8 keys

inline QByteArray RestoreHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A remark as a module keeps it: 20 bytes, blank-filled.
inline QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// A memory slot of a simulated module: its name and key bytes.
inline QByteArray Slot(const char* name, std::initializer_list<int> key = {})
{
    QByteArray slot(name);
    for (const int byte : key)
        slot.append(char(byte));
    return slot;
}

// The restore window: its progress bar and label, and its cancel request.
class TFakeRestoreWindow final : public TZanFormOf<QWidget>, public IDataRestoreLink {
public:
    TFakeRestoreWindow() : TZanFormOf<QWidget>(nullptr, DataRestoreFormName)
    {
        Bar = NewControl<QProgressBar>("probarLoadData", this);
        Bar->setRange(0, 100);
        Bar->setValue(0);
        Label = NewControl<QLabel>("lblProgressValue", this);
    }
    bool IsCancelRestore() const override { return Cancel; }
    QProgressBar* Bar;
    QLabel* Label;
    bool Cancel = false;
};

// `TBase` is the bus: TCommTest (the caller installs a transport) or TSimLoopbackTest (UDP on loopback).
template <typename TBase>
class TRestoreTestOf : public TBase {
protected:
    void SetUp() override
    {
        TBase::SetUp();
        RegisterDimmerFamily();
        RegisterPanelFamily();
        RegisterSimDimmerKinds();
        RegisterSimPanelKinds();
        RunProjectScript(QStringLiteral("BackupWorkingRows.sql"));
        for (const auto& [deviceID, type] : std::initializer_list<std::pair<quint8, quint16>>{
                 {BlankDimmer, 7}, {BlankRelay, 423}, {BlankHotel, 603}, {BlankPanel, 172}})
            AddBlankModule(deviceID, type);
        RestoreZoneCount = 0;
        TestMessages().Clear();
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TBase::TearDown();
    }

    TSimDevice& AddBlankModule(quint8 deviceID, quint16 type)
    {
        SaveSearchedDevice(1, deviceID, type, 0, 0, false, QString(), true);
        return bus.AddDevice(1, deviceID, type);
    }

    // A backup of a fixture device, as the backup window makes it.
    QString BackupOf(const char* dIndex, int area) 
    {
        const QString path = dir.filePath(QStringLiteral("device%1.db").arg(QString::fromLatin1(dIndex)));
        QString error;
        EXPECT_TRUE(BackUpDevice(QString::fromLatin1(dIndex), area, path, &error)) << error.toStdString();
        return path;
    }

    // A dimmer or relay restore in the restore window's order (caller code 2).
    static bool RestoreModule(QSqlDatabase backup, const QString& key, quint8 deviceID, quint16 type, quint8 area,
                              int channels)
    {
        const bool area7 = area == 7;
        return zanDownloadZone(backup, key, 1, deviceID, channels, RestoreWindowCaller, area7)
               && zanDownloadChns(backup, key, 1, deviceID, area, RestoreWindowCaller, channels, type)
               && zanDownloadQue(backup, key, 1, deviceID, channels, area7, RestoreWindowCaller)
               && (!DeviceTypeIsHasSeries(type)
                   || DownloadSeriesOfZone(backup, key, area, type, 1, deviceID, channels, RestoreZoneCount, area7,
                                           RestoreWindowCaller));
    }

    // The restore of a backup file into a blank module as the restore window runs it: the whole file checked,
    // then the remark and the kind's writes; the refusal or failure in `why`.
    TDeviceRestoreResult RestoreFile(const QString& path, quint8 deviceID, QString& why)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QStringLiteral("1"), QString::number(deviceID), QString(), dIndex);
        const quint16 type = bus.FindDevice(1, deviceID)->DeviceType;
        TDeviceRestoreJob job;
        job.Target = MakeBackupDevice(1, deviceID, type, GetDeviceAreaFrmDeviceType(type), dIndex);
        job.Path = path;
        return RunDeviceRestore(job, &why);
    }

    // What the module keeps in a slot; "<none>" for nothing.
    QByteArray Stored(quint8 deviceID, const QByteArray& slot)
    {
        const auto& memory = bus.FindDevice(1, deviceID)->Memory;
        const auto found = memory.find(slot);
        return found == memory.end() ? QByteArray("<none>") : found->second;
    }

    // Runs a statement on the backup file.
    static void OnBackup(QSqlDatabase backup, const QString& statement)
    {
        QSqlQuery query(backup);
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }

    QTemporaryDir dir;
    TSimBus bus;
};
