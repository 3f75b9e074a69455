#pragma once
// Backups of single devices in tests: simulated devices on sub-net 1 in this process (fake clock), listed as a
// search lists them, a throw-away folder for the files, and what the devices were sent and keep. A test adds its
// devices and registers its family and simulated kinds in its own SetUp.

#include "tests/support/FileTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "backup/zanBackupDevice.h"
#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

// `to` made a copy of `from` with one key changed, or removed for a null value; returns `to`.
inline QString CopyWithKeyChanged(const QString& from, const QString& to, const QString& section, const QString& key,
                                  const QString& value)
{
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    TProfileIni ini(to);
    if (value.isNull())
        ini.DeleteKey(section, key);
    else
        ini.WriteString(section, key, value);
    return to;
}

class TSimBackupTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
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
