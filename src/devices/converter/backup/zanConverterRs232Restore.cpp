// The restore of an area-24 converter from its INI backup: the whole file is read and checked before the first
// write, every list whole into a buffer of its own (a list cut short refuses the file), so that a value of one
// object or row never reaches the next.

#include "devices/converter/backup/zanConverterRs232Backup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanIniBackup.h"
#include "devices/converter/cbus/zanConverterRequests.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/program/zanProfileIni.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int Rs232FileObjectValues = 9;

// A serial-to-bus command as the file holds it: remark, the valid byte with the string, the bus objects.
struct TFileSerialToBus {
    QString Remark;
    QByteArray Content;
    std::array<std::array<quint8, Rs232FileObjectValues>, CBusObjectsPerCommand> Objects{};
};

// A bus-to-serial command: trigger, remark, and each string as its write sends it (delay code, then the string).
struct TFileBusToSerial {
    QString Remark;
    quint8 DecKind = 0;
    quint8 Par1 = 0;
    quint8 Par2 = 0;
    std::array<QByteArray, CBusObjectsPerCommand> Strings;
};

struct TFileCommandRow {
    int CommandNo = 0;
    TFileSerialToBus ToBus;
    TFileBusToSerial ToSerial;
    TFileSerialToBus Rs485ToBus;
    TFileBusToSerial ToRs485;
};

struct TRs232File {
    quint16 DeviceType = 0;
    int From = 0;
    int To = 0;
    std::vector<TFileCommandRow> Rows;
};

QByteArray ToByteArray(const std::vector<quint8>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The bytes of a list key: `lead` before them when given (the byte the write sends first), then the string's
// N + 2 bytes, as many as the backup writes.
QByteArray ReadStringBytes(TIniBackupReader& reader, const QString& section, const QString& key, quint16 deviceType,
                           TConverterTable table, std::optional<quint8> lead)
{
    std::vector<quint8> bytes(std::size_t(ConverterStringBytes(deviceType, table) + 3), 0);
    if (lead) {
        bytes[0] = *lead;
        reader.AllBytes(section, key, 1, bytes);
    } else {
        reader.AllBytes(section, key, 0, bytes);
    }
    return ToByteArray(bytes);
}

TFileSerialToBus ReadSerialToBus(TIniBackupReader& reader, const TConverterBackupSections& names, int n,
                                 quint16 deviceType)
{
    TFileSerialToBus command;
    const QString head = names.HeadOf(n);
    command.Remark = reader.Remark(head, QStringLiteral("Remark"));
    command.Content = ReadStringBytes(reader, head, QStringLiteral("StringContent"), deviceType, names.Table, {});
    for (int k = 1; k <= int(CBusObjectsPerCommand); ++k)
        reader.AllBytes(names.ItemsOf(n), QStringLiteral("Command%1").arg(k), 0, command.Objects[std::size_t(k - 1)]);
    return command;
}

TFileBusToSerial ReadBusToSerial(TIniBackupReader& reader, const TConverterBackupSections& names, int n,
                                 quint16 deviceType)
{
    TFileBusToSerial command;
    const QString head = names.HeadOf(n);
    command.DecKind = quint8(reader.Number(head, QStringLiteral("DecKind"), 0, 255));
    command.Par1 = quint8(reader.Number(head, QStringLiteral("Par1"), 0, 255));
    command.Par2 = quint8(reader.Number(head, QStringLiteral("Par2"), 0, 255));
    command.Remark = reader.Remark(head, QStringLiteral("Remark"));
    for (int k = 1; k <= int(CBusObjectsPerCommand); ++k) {
        const quint8 time = quint8(reader.Number(names.ItemsOf(n), QStringLiteral("RsTime%1").arg(k), 0, 255));
        command.Strings[std::size_t(k - 1)] = ReadStringBytes(reader, names.ItemsOf(n),
                                                              QStringLiteral("Rs232ObjStr%1").arg(k), deviceType,
                                                              names.Table, time);
    }
    return command;
}

// The numbers of the file that name places, each declared once: the restore reads them through these, and the
// file's place check takes them both.
struct TRs232Places {
    TIniBackupPlace From;   // the range's command rows
    TIniBackupPlace To;

    std::vector<TIniBackupPlace> All() const { return {From, To}; }
};

// The command rows of the file's range: rows of the target's table (never wrapped into others).
TRs232Places Rs232PlacesOf(quint16 deviceType)
{
    const int last = Rs232BackupCommandLimit(deviceType);
    return {.From = {.Section = Rs232BackupSection, .Key = QStringLiteral("FrmNo"), .First = 1, .Last = last},
            .To = {.Section = Rs232BackupSection, .Key = QStringLiteral("ToNo"), .First = 1, .Last = last}};
}

std::optional<TRs232File> ReadRs232File(const TProfileIni& ini, const TBackupDevice& target, QString& refusal)
{
    TIniBackupReader reader(ini);
    const TRs232Places places = Rs232PlacesOf(target.DeviceType);
    TRs232File file;
    file.DeviceType = target.DeviceType;
    file.From = reader.Place(places.From, {});
    file.To = reader.Place(places.To, {});
    // A converter without these tables (the Samsung 1005) has none of the rows.
    if (!reader.Failed() && file.To >= file.From && !HasConverterTable(target.DeviceType, TConverterTable::Rs232ToBus))
        reader.Reject(Rs232BackupSection, places.From.Key);
    const bool rs485 = HasRs485BackupSide(target.DeviceType);
    for (int n = file.From; n <= file.To && !reader.Failed(); ++n) {
        TFileCommandRow row;
        row.CommandNo = n;
        row.ToBus = ReadSerialToBus(reader, Rs232ToBusSections, n, target.DeviceType);
        row.ToSerial = ReadBusToSerial(reader, BusToRs232Sections, n, target.DeviceType);
        if (rs485) {
            row.Rs485ToBus = ReadSerialToBus(reader, Rs485ToBusSections, n, target.DeviceType);
            row.ToRs485 = ReadBusToSerial(reader, BusToRs485Sections, n, target.DeviceType);
        }
        file.Rows.push_back(std::move(row));
    }
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    return file;
}

quint8 TableKind(TConverterTable table)
{
    return quint8(table);
}

// The remark and string of a serial-to-bus command (kind 1 or 3).
bool WriteSerialToBusHead(const TBackupDevice& t, int n, const TFileSerialToBus& command, TConverterTable table)
{
    return ModifySumSungCMDRemark(t.SubNetID, t.DeviceID, quint8(n), command.Remark, t.DeviceType, TableKind(table)) &&
           ModifySumSungCMDConfigFor1006(t.SubNetID, t.DeviceID, quint8(n), command.Content, t.DeviceType,
                                         TableKind(table));
}

// The remark and trigger of a bus-to-serial command (kind 2 or 4; variant 1 names the RS485 one).
bool WriteBusToSerialHead(const TBackupDevice& t, int n, const TFileBusToSerial& command, TConverterTable table,
                          quint8 variant)
{
    return ModifySumSungCMDRemark(t.SubNetID, t.DeviceID, quint8(n), command.Remark, t.DeviceType, TableKind(table)) &&
           ModifyRs232To485Option(t.SubNetID, t.DeviceID, quint8(n), command.DecKind, command.Par1, command.Par2,
                                  variant);
}

bool WriteBusObject(const TBackupDevice& t, int n, int k, const TFileSerialToBus& command, TConverterTable table)
{
    const auto& v = command.Objects[std::size_t(k - 1)];
    const TConverterObject object{.CommandNo = quint8(n), .ObjectNo = quint8(k), .Kind = v[2], .SubNetID = v[3],
                                  .DeviceID = v[4], .First = v[5], .Second = v[6], .Third = v[7], .Fourth = v[8],
                                  .DeviceType = t.DeviceType, .GridSel = TableKind(table)};
    return ModifySumSungObject(t.SubNetID, t.DeviceID, object);
}

// The remarks the converter now holds, kept in its command tables as a read would keep them.
void KeepRowRemarks(const TFileCommandRow& row, bool rs485)
{
    const std::size_t n = std::size_t(row.CommandNo);
    CBUSTable[n].Remark = row.ToBus.Remark;
    Rs232To485Table[n].Remark = row.ToSerial.Remark;
    if (!rs485)
        return;
    SumSungCommands2[n].Remark = row.Rs485ToBus.Remark;
    Rs232To485Table2[n].Remark = row.ToRs485.Remark;
}

bool WriteCommandRow(const TBackupDevice& t, const TFileCommandRow& row)
{
    const int n = row.CommandNo;
    const bool rs485 = HasRs485BackupSide(t.DeviceType);
    if (!WriteSerialToBusHead(t, n, row.ToBus, TConverterTable::Rs232ToBus) ||
        !WriteBusToSerialHead(t, n, row.ToSerial, TConverterTable::BusToRs232, 0))
        return false;
    if (rs485 && (!WriteSerialToBusHead(t, n, row.Rs485ToBus, TConverterTable::Rs485ToBus) ||
                  !WriteBusToSerialHead(t, n, row.ToRs485, TConverterTable::BusToRs485, 1)))
        return false;
    KeepRowRemarks(row, rs485);
    for (int k = 1; k <= int(CBusObjectsPerCommand); ++k) {
        if (t.Cancelled() || !WriteBusObject(t, n, k, row.ToBus, TConverterTable::Rs232ToBus) ||
            !ModifyRs232ObjectInfo(t.SubNetID, t.DeviceID, quint8(n), quint8(k), row.ToSerial.Strings[std::size_t(k - 1)], 0))
            return false;
        if (rs485 && (!WriteBusObject(t, n, k, row.Rs485ToBus, TConverterTable::Rs485ToBus) ||
                      !ModifyRs232ObjectInfo(t.SubNetID, t.DeviceID, quint8(n), quint8(k),
                                             row.ToRs485.Strings[std::size_t(k - 1)], 1)))
            return false;
    }
    return true;
}

bool WriteRs232File(const TRs232File& file, const TBackupDevice& target)
{
    for (const TFileCommandRow& row : file.Rows) {
        if (target.Cancelled() || !WriteCommandRow(target, row))
            return false;
        StepRestoreProgress(RestoreWindowCaller, 100 / (file.To - file.From + 1));
    }
    return true;
}

std::optional<TIniRestoreWrites> PlanRs232Restore(const TProfileIni& ini, const TBackupDevice& target,
                                                  QString& refusal)
{
    std::optional<TRs232File> file = ReadRs232File(ini, target, refusal);
    if (!file)
        return std::nullopt;
    auto shared = std::make_shared<const TRs232File>(std::move(*file));
    return [shared](const TBackupDevice& device) { return WriteRs232File(*shared, device); };
}

} // namespace

void RegisterConverterRs232Backup()
{
    RegisterIniBackupHandler({24}, {.WriteBackup =
                                        [](const TBackupDevice& device, TProfileIni& ini) {
                                            return ReadRS232ForBackup(device) && !device.Cancelled() &&
                                                   WriteRS232BackupIni(device, ini);
                                        },
                                    .Plan = PlanRs232Restore,
                                    .RangeLimit = Rs232BackupCommandLimit,
                                    .Places = [](quint16 type) { return Rs232PlacesOf(type).All(); }});
}
