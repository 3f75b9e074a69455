/*
 * Backs up a converter in two passes that meet in the global command tables: ReadRS232ForBackup
 * fills the range's rows from the device, then WriteRS232BackupIni copies the same rows into the
 * INI file. The second pass asks the device for nothing, so it must follow a successful read of
 * the same range, or it would store whatever the tables held before. Both passes touch the RS485
 * tables only for the type that has that side. A failed request or file write ends the pass with
 * false.
 */
#include "devices/converter/backup/zanConverterRs232Backup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "backup/zanUpload.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/program/zanProfileIni.h"

#include <array>
#include <vector>

namespace {

constexpr quint16 Rs232BackupCommandContext = 1501;
constexpr quint16 Rs232BackupRemarkContext = 1500;
constexpr quint16 Rs232BackupObjectContext = 1502;
constexpr quint16 Rs485BackupConverterType = 1013;

std::vector<int> BytesOfString(const TConverterString& text)
{
    return std::vector<int>(text.begin(), text.end());
}

// Row g of the tables the type has, emptied, with its strings sized for the reads, so that nothing of another
// converter or an earlier read reaches the file.
void PrepareBackupRow(quint16 deviceType, std::size_t g)
{
    // Emptying comes before sizing: the assignment replaces Command as well and would undo a size
    // set earlier.
    CBUSTable[g] = TCBUS{};
    SizeConverterString(CBUSTable[g].Command, deviceType, TConverterTable::Rs232ToBus);
    Rs232To485Table[g] = TRs232To485{};
    for (TRs232Obj& string : Rs232To485Table[g].Objects)
        SizeConverterString(string.Data, deviceType, TConverterTable::BusToRs232);
    if (!HasRs485BackupSide(deviceType))
        return;
    CBUSTable2[g] = TCBUS{};
    SizeConverterString(CBUSTable2[g].Command, deviceType, TConverterTable::Rs485ToBus);
    // The RS485 command's remark is kept in SumSungCommands2, not in CBUSTable2, so emptying the
    // record above does not clear it.
    SumSungCommands2[g].Remark.clear();
    Rs232To485Table2[g] = TRs232To485{};
    for (TRs232Obj& string : Rs232To485Table2[g].Objects)
        SizeConverterString(string.Data, deviceType, TConverterTable::BusToRs485);
}

// Reads the row's strings, triggers and remarks first, then its numbered objects. The conditions
// short-circuit, so nothing more is requested after the first failure.
bool ReadBackupRow(const TBackupDevice& d, quint8 g)
{
    const bool rs485 = HasRs485BackupSide(d.DeviceType);
    if (!ReadSumSungCommand(d.SubNetID, d.DeviceID, g, Rs232BackupCommandContext, d.DeviceType) ||
        !ReadSumSungCommandRemark(d.SubNetID, d.DeviceID, g, Rs232BackupRemarkContext, d.DeviceType) ||
        !ReadRs232Command(d.SubNetID, d.DeviceID, g) || !ReadRs232CommandRemark(d.SubNetID, d.DeviceID, g))
        return false;
    if (rs485 && (!ReadRs485ToBusRemark(d.SubNetID, d.DeviceID, g) || !ReadRs485ToBusCommand(d.SubNetID, d.DeviceID, g) ||
                  !ReadBusToRs485Remark(d.SubNetID, d.DeviceID, g) || !ReadBusToRs485Trigger(d.SubNetID, d.DeviceID, g)))
        return false;
    // Asking for a cancel before each pair of reads lets it take effect inside a row, not only
    // between rows.
    for (quint8 i = 1; i <= CBusObjectsPerCommand; ++i)
        if (d.Cancelled() || !ReadSumSungObject(d.SubNetID, d.DeviceID, g, i, Rs232BackupObjectContext, d.DeviceType) ||
            !ReadRs232Object(d.SubNetID, d.DeviceID, g, i))
            return false;
    if (rs485)
        for (quint8 j = 1; j <= CBusObjectsPerCommand; ++j)
            if (d.Cancelled() || !ReadRs485ToBusObject(d.SubNetID, d.DeviceID, g, j) ||
                !ReadBusToRs485String(d.SubNetID, d.DeviceID, g, j))
                return false;
    return true;
}

// The remark is a parameter of its own because the two serial sides keep it in different tables.
bool WriteSerialToBusRow(TProfileIni& ini, const TConverterBackupSections& names, int n, const TCBUS& command,
                         const QString& remark)
{
    const QString head = names.HeadOf(n);
    if (!ini.WriteString(head, QStringLiteral("Remark"), remark) ||
        !ini.WriteString(head, QStringLiteral("StringContent"),
                         QString::number(command.Valid) + QLatin1Char(',') + ValueListText(BytesOfString(command.Command))))
        return false;
    for (int k = 1; k <= int(CBusObjectsPerCommand); ++k) {
        // Objects is indexed by the object number itself, from 1, so slot 0 is never written.
        const TSumSungObject& o = command.Objects[std::size_t(k)];
        // The order is fixed, since the restore picks values by position: Kind is at index 2 and
        // RunTimeSecond at index 8. Object 2 of row 3 starts its list with 3, 2.
        const std::array<int, 9> values{n, k, o.Kind, o.SubNetID, o.DeviceID, o.Param1, o.Param2, o.RunTimeMinute,
                                        o.RunTimeSecond};
        if (!ini.WriteString(names.ItemsOf(n), QStringLiteral("Command%1").arg(k), JoinedValuesText(values)))
            return false;
    }
    return true;
}

// The delay code gets a key apart from the string's bytes; the restore joins them again, with the
// code in front.
bool WriteBusToSerialRow(TProfileIni& ini, const TConverterBackupSections& names, int n, const TRs232To485& command)
{
    const QString head = names.HeadOf(n);
    if (!ini.WriteInteger(head, QStringLiteral("DecKind"), command.DecKind) ||
        !ini.WriteInteger(head, QStringLiteral("Par1"), command.Par1) ||
        !ini.WriteInteger(head, QStringLiteral("par2"), command.Par2) ||
        !ini.WriteString(head, QStringLiteral("Remark"), command.Remark))
        return false;
    for (int k = 1; k <= int(CBusObjectsPerCommand); ++k) {
        const TRs232Obj& string = command.Objects[std::size_t(k)];
        if (!ini.WriteInteger(names.ItemsOf(n), QStringLiteral("RsTime%1").arg(k), string.RsTime) ||
            !ini.WriteString(names.ItemsOf(n), QStringLiteral("Rs232ObjStr%1").arg(k),
                             ValueListText(BytesOfString(string.Data))))
            return false;
    }
    return true;
}

} // namespace

// The read, the file writer and the restore all ask this one test, so they agree on which sections
// a file has.
bool HasRs485BackupSide(quint16 deviceType)
{
    return deviceType == Rs485BackupConverterType;
}

int Rs232BackupCommandLimit(quint16 deviceType)
{
    // When no positive last row is given for the type, the short table's length serves as the
    // limit.
    const int last = LastConverterCommand(deviceType, TConverterTable::Rs232ToBus);
    return last > 0 ? last : int(ConverterShortTable);
}

bool ReadRS232ForBackup(const TBackupDevice& device)
{
    const int from = device.FirstObject;
    const int to = device.LastObject;
    // Tested before the bounds, so an empty range such as 5 to 4 succeeds without a request.
    if (to < from)
        return true;
    // Keeps g within the type's rows before it is used as a table index and narrowed to a byte for
    // the requests.
    if (from < 1 || to > Rs232BackupCommandLimit(device.DeviceType))
        return false;
    for (int g = from; g <= to; ++g) {
        if (device.Cancelled())
            return false;
        PrepareBackupRow(device.DeviceType, std::size_t(g));
        if (!ReadBackupRow(device, quint8(g)))
            return false;
        // Dividing by one more than the row count keeps the sum below 100: rows 1 to 9 step by 10
        // and end at 90.
        StepBackupProgress(device.StepsProgress, 100 / (to - from + 2));
    }
    return true;
}

bool WriteRS232BackupIni(const TBackupDevice& device, TProfileIni& ini)
{
    const int from = device.FirstObject;
    const int to = device.LastObject;
    // Rows 3 to 7 give a CmdNo of 5. The restore finds its rows by FrmNo and ToNo.
    if (!ini.WriteInteger(Rs232BackupSection, QStringLiteral("CmdNo"), to - from + 1) ||
        !ini.WriteInteger(Rs232BackupSection, QStringLiteral("FrmNo"), from) ||
        !ini.WriteInteger(Rs232BackupSection, QStringLiteral("ToNo"), to))
        return false;
    for (int n = from; n <= to; ++n) {
        const std::size_t g = std::size_t(n);
        if (!WriteSerialToBusRow(ini, Rs232ToBusSections, n, CBUSTable[g], CBUSTable[g].Remark) ||
            !WriteBusToSerialRow(ini, BusToRs232Sections, n, Rs232To485Table[g]))
            return false;
        if (HasRs485BackupSide(device.DeviceType) &&
            (!WriteSerialToBusRow(ini, Rs485ToBusSections, n, CBUSTable2[g], SumSungCommands2[g].Remark) ||
             !WriteBusToSerialRow(ini, BusToRs485Sections, n, Rs232To485Table2[g])))
            return false;
    }
    return true;
}
