#pragma once
// INI backups in tests: simulated 96-channel modules and a dimmer with memory on sub-net 1 in this process (fake
// clock), configured through the program's own writes, and what they keep.

#include "tests/support/SimLoopTransport.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "backup/zanMemoryBackup.h"
#include "comm/zanChannelRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanLookup.h"
#include "foundation/zanProfileIni.h"
#include "foundation/zanWorkTable.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

constexpr quint8 Cabinet851 = 60;   // configured 96-channel module
constexpr quint8 Blank851 = 61;     // blank one of the same type
constexpr quint8 Memory7 = 62;      // dimmer 7 with the simulated memory
constexpr quint8 BlankMemory7 = 63; // another one, its memory zeroed

// A 96-channel module's group record as its level dialog writes it: [0, 103, group, 96 levels, up, down].
inline QByteArray GroupRecord(int group, const QByteArray& levels, int upSeconds, int downSeconds)
{
    QByteArray record = QByteArray(1, char(0)) + char(103) + char(group) + levels.leftJustified(96, char(0), true);
    for (int seconds : {upSeconds, downSeconds})
        record += char(seconds >> 8), record += char(seconds & 0xFF);
    return record;
}

// A 96-channel module configured through the program's own writes: remarks of channels 1, 2 and 48, groups 0, 5
// and 47 with levels and times (group 0 the longest time, 30:00), remarks of groups 0 and 5.
inline void ConfigureCabinet851(quint8 id)
{
    ASSERT_TRUE(ModifyChnsRemark(1, id, 1, QStringLiteral("Stage left"), false));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 2, QStringLiteral("Stage right"), false));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 48, QStringLiteral("Foyer"), false));
    QByteArray ramp;
    for (int i = 0; i < 96; ++i)
        ramp += char(i % 101);
    ASSERT_TRUE(Modify96ChannelGroupRemark(1, id, 0, QStringLiteral("Show")));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(0, ramp, 1800, 75)));
    ASSERT_TRUE(Modify96ChannelGroupRemark(1, id, 5, QStringLiteral("Half")));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(5, QByteArray(96, char(50)), 3, 600)));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(47, QByteArray(10, char(100)), 0, 1)));
}

class TIniBackupTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterDimmerFamily();
        RegisterSimDimmerKinds();
        RegisterSimMemoryKinds();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Cabinet851, 851}, {Blank851, 851}, {Memory7, 7},
                                       {BlankMemory7, 7}}) {
            bus.AddDevice(1, id, type);
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        SetSimMemoryBytes(Device(BlankMemory7), 1, QByteArray(1000, char(0)));
        SetSimMemoryBytes(Device(BlankMemory7), 2, QByteArray(128, char(0)));
        SetBusTransport(&loop);
        ASSERT_TRUE(dir.isValid());
        TestMessages().Clear();
    }
    void TearDown() override
    {
        TestMessages().Clear();
        TCommTest::TearDown();
    }

    TSimDevice& Device(quint8 id) { return *bus.FindDevice(1, id); }

    TBackupDevice DeviceOf(quint8 id)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QStringLiteral("1"), QString::number(id), QString(), dIndex);
        const quint16 type = Device(id).DeviceType;
        return MakeBackupDevice(1, id, type, GetDeviceAreaFrmDeviceType(type), dIndex);
    }

    // What the device keeps under a slot name and one key byte; empty for nothing.
    QByteArray Stored(quint8 id, const char* slot, int key)
    {
        const auto& memory = bus.FindDevice(1, id)->Memory;
        const auto found = memory.find(QByteArray(slot) + char(key));
        return found == memory.end() ? QByteArray() : found->second;
    }

    void ConfigureCabinet()
    {
        ConfigureCabinet851(Cabinet851);
        loop.Frames.clear();
    }

    // The codes sent so far, how many of one, and the payloads of one code in order.
    int Sent(quint16 op) const
    {
        return int(std::count_if(loop.Frames.begin(), loop.Frames.end(),
                                 [op](const QByteArray& frame) { return TFrameView(frame.mid(2)).OperationCode() == op; }));
    }
    QList<QByteArray> PayloadsOf(quint16 op) const
    {
        QList<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TFrameView(frame.mid(2)).OperationCode() == op)
                payloads << PayloadOf(TFrameView(frame.mid(2)));
        return payloads;
    }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QStringList FilesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    QTemporaryDir dir;
};
