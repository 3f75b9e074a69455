#include "devices/converter/backup/zanEibBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/text/zanTextBytes.h"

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
// The key of an entry's line, "%1" standing for its number (the entry + 1).
const QString EibBackupKeyName = QStringLiteral("GroupNo%1");

// The entry's line from the bytes its read left in RecBuf, as the converter holds them: the decoded record cannot
// keep every bit of them (model 1000's main group above 15 or data type above 3, bit 7 of the group byte). Model
// 1000 answers [entry, group, sub group, sub-net, device, A, B]: its line has direction 0, the data type of its
// byte A as the kind, and run time 0.
std::array<int, EibBackupEntryBytes + 1> EibEntryValues(const TEIBEntry& entry, quint16 deviceType)
{
    const auto at = [](int i) { return int(RecBuf[std::size_t(i)]); };
    if (IsEIB1000(deviceType))
        return {at(0), at(1), at(2), 0, at(3), at(4), entry.Kind, at(5), at(6), 0};
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), entry.RunTimeHi * 256 + entry.RunTimeLo};
}

// The one number of the file that names a place, declared once: the restore reads it through this, and the file's
// place check takes it. Each line's entry: the one its key names, among the model's entries.
TIniBackupPlace EibEntryPlace(quint16 deviceType)
{
    return {.Section = EibBackupSection, .Key = EibBackupKeyName, .Piece = 0, .First = 0,
            .Last = EIBEntryCount(deviceType) - 1, .Own = IniPlaceNamedNumber(0, 1)};
}

std::optional<TEIBWrite> ReadEibFileEntry(TIniBackupReader& reader, const TIniBackupPlace& entryPlace, int entryNo)
{
    const QString key = EibBackupKey(entryNo + 1);
    const QString text = reader.Text(EibBackupSection, key);
    if (reader.Failed())
        return std::nullopt;
    // Nine bytes and the run time; the trailing comma leaves an empty last piece.
    QList<QStringView> values = QStringView(text).split(QLatin1Char(','));
    if (!values.isEmpty() && values.constLast().trimmed().isEmpty())
        values.removeLast();
    std::array<quint8, EibBackupEntryBytes> bytes{};
    bool ok = values.size() == EibBackupEntryBytes + 1;
    for (int i = 0; ok && i < EibBackupEntryBytes; ++i) {
        const int value = ListInt(values[i], &ok);
        ok = ok && value >= 0 && value <= 255;
        bytes[std::size_t(i)] = quint8(value);
    }
    const int runTime = ok ? ListInt(values[EibBackupEntryBytes], &ok) : 0;
    if (!ok || runTime < 0 || runTime > LongestEibBackupRunTime)
        reader.Reject(EibBackupSection, key);
    // The line must be the entry's own: another entry number would write over that entry.
    reader.HoldPlace(entryPlace, {entryNo + 1}, EibBackupSection, key, text);
    if (reader.Failed())
        return std::nullopt;
    // The group byte goes back whole: main group and its bit 7 above the middle group's three bits.
    return TEIBWrite{.EntryNo = bytes[0],
                     .MainGroup = quint8(bytes[1] >> 3),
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

// A file of the other model's table: its entries mean other things there (model 1000's bytes A and B hold a data
// type and a valid flag, the others' a bus object kind's parameters), so none of them is written.
QString OtherModelsTable(const TProfileIni& ini, quint16 deviceType)
{
    const bool holds254 = ini.ValueExists(EibBackupSection, EibBackupKey(EIB1000Entries + 1));
    if (holds254 == !IsEIB1000(deviceType))
        return {};
    const bool holds60 = ini.ValueExists(EibBackupSection, EibBackupKey(EIB1000Entries));
    if (!holds254 && !holds60)
        return {};   // no table at all: the first missing key names it
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00402"))
        .replace(QLatin1Char('%'), QString::number(holds254 ? EIBEntries : EIB1000Entries))
        .replace(QLatin1Char('&'), QString::number(EIBEntryCount(deviceType)));
}

std::optional<TIniRestoreWrites> PlanEibRestore(const TProfileIni& ini, const TBackupDevice& target,
                                                QString& refusal)
{
    refusal = OtherModelsTable(ini, target.DeviceType);
    if (!refusal.isEmpty())
        return std::nullopt;
    TIniBackupReader reader(ini);
    const TIniBackupPlace entryPlace = EibEntryPlace(target.DeviceType);
    std::vector<TEIBWrite> entries;
    for (int entryNo = 0; entryNo < EIBEntryCount(target.DeviceType) && !reader.Failed(); ++entryNo)
        if (const std::optional<TEIBWrite> entry = ReadEibFileEntry(reader, entryPlace, entryNo))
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
    return EibBackupKeyName.arg(entryNo);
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
    RegisterIniBackupHandler({25},
                             {.WriteBackup = BackupEIBToIni,
                              .Plan = PlanEibRestore,
                              .Places = [](quint16 type) { return std::vector{EibEntryPlace(type)}; }});
}
