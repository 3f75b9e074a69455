#include "devices/converter/backup/zanEibBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "foundation/zanProfileIni.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr quint16 EibBackupReadContext = 1503;
constexpr quint16 EibBackupWriteContext = 1504;
constexpr int EibBackupEntryBytes = 9;
constexpr int LongestEibBackupRunTime = 0xFFFF;

// The entry's line from what its read left in the table: the write it would take, so that model 1000's bytes A
// and B are its encoded ones.
std::array<int, EibBackupEntryBytes + 1> EibEntryValues(const TEIBEntry& entry, quint16 deviceType)
{
    const TEIBWrite w = EIBWriteOf(entry, deviceType);
    return {w.EntryNo,  EIBGroupByte(w.MainGroup, w.MiddleGroup), w.SubGroup, w.Direction, w.SubNetID, w.DeviceID,
            w.Kind,     w.ByteA, w.ByteB, IsEIB1000(deviceType) ? 0 : w.RunTimeHi * 256 + w.RunTimeLo};
}

std::optional<TEIBWrite> ReadEibFileEntry(TIniBackupReader& reader, int entryNo)
{
    const QString key = EibBackupKey(entryNo + 1);
    const QString text = reader.Text(EibBackupSection, key);
    if (reader.Failed())
        return std::nullopt;
    // Nine bytes and the run time; the trailing comma leaves an empty last piece.
    QStringList values = text.split(QLatin1Char(','));
    if (!values.isEmpty() && values.constLast().trimmed().isEmpty())
        values.removeLast();
    std::array<quint8, EibBackupEntryBytes> bytes{};
    bool ok = values.size() == EibBackupEntryBytes + 1;
    for (int i = 0; ok && i < EibBackupEntryBytes; ++i) {
        const int value = values[i].trimmed().toInt(&ok, 10);
        ok = ok && value >= 0 && value <= 255;
        bytes[std::size_t(i)] = quint8(value);
    }
    const int runTime = ok ? values[EibBackupEntryBytes].trimmed().toInt(&ok, 10) : 0;
    // The line must be the entry's own: another entry number would write over that entry.
    if (!ok || runTime < 0 || runTime > LongestEibBackupRunTime || bytes[0] != entryNo) {
        reader.Reject(EibBackupSection, key);
        return std::nullopt;
    }
    return TEIBWrite{.EntryNo = bytes[0],
                     .MainGroup = quint8((bytes[1] & 0x78) >> 3),
                     .MiddleGroup = quint8(bytes[1] & 7),
                     .SubGroup = bytes[2],
                     .SubNetID = bytes[4],
                     .DeviceID = bytes[5],
                     .ByteA = bytes[7],
                     .ByteB = bytes[8],
                     .Kind = bytes[6],
                     .Direction = bytes[3],
                     .RunTimeHi = quint8(runTime >> 8),
                     .RunTimeLo = quint8(runTime & 0xFF)};
}

bool WriteEibEntries(const std::vector<TEIBWrite>& entries, const TBackupDevice& target)
{
    // The restore window's bar counts the entries while they are written, and is back at 100 afterwards.
    TCountedWindowProgress progress(DataRestoreFormName, int(entries.size()));
    for (const TEIBWrite& entry : entries) {
        if (target.Cancelled() || !ModifyEIB(target.SubNetID, target.DeviceID, entry, EibBackupWriteContext, target.DeviceType))
            return false;
        progress.Step();
    }
    return true;
}

std::optional<TIniRestoreWrites> PlanEibRestore(const TProfileIni& ini, const TBackupDevice& target,
                                                QString& refusal)
{
    TIniBackupReader reader(ini);
    std::vector<TEIBWrite> entries;
    for (int entryNo = 0; entryNo < EIBEntryCount(target.DeviceType) && !reader.Failed(); ++entryNo)
        if (const std::optional<TEIBWrite> entry = ReadEibFileEntry(reader, entryNo))
            entries.push_back(*entry);
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    auto shared = std::make_shared<const std::vector<TEIBWrite>>(std::move(entries));
    return [shared](const TBackupDevice& device) { return WriteEibEntries(*shared, device); };
}

} // namespace

QString EibBackupKey(int entryNo)
{
    return QStringLiteral("GroupNo%1").arg(entryNo);
}

bool BackupEIBToIni(const TBackupDevice& device, TProfileIni& ini)
{
    const int entries = EIBEntryCount(device.DeviceType);
    ResetEIBTable(device.DeviceType);
    // The backup window's bar counts the entries while they are read, and is back at 100 afterwards.
    std::optional<TCountedWindowProgress> progress;
    if (device.StepsProgress)
        progress.emplace(QStringLiteral("frmDataBackup"), entries);
    for (int entryNo = 0; entryNo < entries; ++entryNo) {
        if (device.Cancelled() ||
            !ReadEIB(device.SubNetID, device.DeviceID, quint8(entryNo), device.DeviceType, EibBackupReadContext))
            return false;
        const TEIBEntry& entry = EIBTable[std::size_t(entryNo)];
        if (!entry.IsLoaded ||
            !ini.WriteString(EibBackupSection, EibBackupKey(entryNo + 1),
                             ValueListText(EibEntryValues(entry, device.DeviceType))))
            return false;
        if (progress)
            progress->Step();
    }
    return true;
}

void RegisterEibBackup()
{
    RegisterIniBackupHandler({25}, {.WriteBackup = BackupEIBToIni, .Plan = PlanEibRestore});
}
