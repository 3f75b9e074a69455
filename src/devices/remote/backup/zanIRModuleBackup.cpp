/*
 * Reads an IR module over the bus and writes its keys, receivers and logic functions to an ini
 * file. The requests leave their answers in shared globals such as RecBuf and IRCodeText, or as
 * rows of tmpSensorObjectInfo, so each answer is copied out or written before a later request can
 * replace it. BackupIRToIni runs the parts in order and stops at the first failed read, failed
 * write or cancel. Its result is true just for a complete backup.
 */
#include "devices/remote/backup/zanIRModuleBackup.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "backup/zanUpload.h"
#include "devices/remote/backup/zanIRModuleIni.h"
#include "devices/remote/backup/zanIRModuleRestore.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanLearnedCodeLibrary.h"

#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int IRBatchKeysInRecBuf = 9 + 4;     // the key bytes of a key-list reply
constexpr quint16 IRReceiverTargetContext = 1001;
constexpr int IRSettingBytesInRecBuf = 12;     // the six bytes of a logic function's part
constexpr int IRLogicRemarkAt = 4;             // the remark text in LogicRemarkBuf as the reads fill it

// The keys that hold a learned code, as the module lists them.
std::optional<std::vector<quint8>> ReadIRKeyList(const TBackupDevice& device)
{
    // This request has to come first, as IRSenderKeyCount is used right after it. A failure gives
    // nullopt, which differs from the empty list of a module without learned codes.
    if (!ReadRemoteHowManyKeysD914(device.SubNetID, device.DeviceID, device.DeviceType, BackupReadContext))
        return std::nullopt;
    // Copied so that the number of batches and the size of the last one stay fixed while further
    // replies come in.
    const int keyCount = IRSenderKeyCount;
    std::vector<quint8> keys;
    // A count that is a multiple of the batch size ends with a full batch, never with an empty one.
    for (int batch = 0; batch * IRKeyBatchSize < keyCount; ++batch) {
        const quint8 from = batch == 0 ? FirstKeyNo : IRSenderKeyCount2;
        // The last batch takes what is left: if a batch held 10 keys, 25 keys would be read as 10,
        // 10 and 5.
        const int size = std::min(IRKeyBatchSize, keyCount - batch * IRKeyBatchSize);
        if (device.Cancelled() ||
            !ReadRemoteHowManyKeys(device.SubNetID, device.DeviceID, device.DeviceType, from, quint8(size)))
            return std::nullopt;
        // Taken out before the next request reuses RecBuf. The offset is 9 + 4 = 13, so the first
        // key of a batch is RecBuf[13] and the third RecBuf[15].
        for (int n = 0; n < size; ++n)
            keys.push_back(RecBuf[std::size_t(IRBatchKeysInRecBuf + n)]);
        StepBackupProgress(device.StepsProgress, 1);
    }
    return keys;
}

// One key: its remark and, for a key named "appliance_code", that code of the library.
bool BackUpIRKey(const TBackupDevice& device, TProfileIni& ini, int n, quint8 key)
{
    // Emptied so that the text of the key before can't be taken for this one's. Both requests must
    // succeed before the text is used.
    IRCodeText.clear();
    if (!ReadRemoteKeyRemark(device.SubNetID, device.DeviceID, device.DeviceType, key, 0, 0) ||
        !ReadRemoteKeyRemark(device.SubNetID, device.DeviceID, device.DeviceType, key, 1, 0))
        return false;
    const QString remark = IRCodeText.trimmed();
    TIRLibraryCode code;
    if (!remark.isEmpty()) {
        // Cut at the first underscore: "TV_Power_2" looks for code "Power_2" of appliance "TV". A
        // remark without an underscore finds nothing and fails the backup.
        const qsizetype cut = remark.indexOf(QLatin1Char('_'));
        const std::optional<TIRLibraryCode> found =
            cut < 0 ? std::nullopt : IRLibraryCodeNamed(remark.left(cut), remark.mid(cut + 1));
        // The code lives only in the module and in the library: without it the backup cannot be complete.
        if (!found)
            return false;
        code = *found;
    }
    const QString section = IRKeySection(n);
    StepBackupProgress(device.StepsProgress, 1);
    // A key with an empty remark is still written, with the values of a default TIRLibraryCode.
    // PackNum is held within 0 to 255, so 300 would be stored as 255.
    return ini.WriteInteger(section, QStringLiteral("KeyID"), key) &&
           ini.WriteString(section, QStringLiteral("Remark"), remark) &&
           ini.WriteString(section, QStringLiteral("Code"), code.Code) &&
           ini.WriteInteger(section, QStringLiteral("PackNum"), std::clamp(code.QtyPack, 0, 255));
}

// The target lines of one block the reads left in tmpSensorObjectInfo, each under its object number.
bool WriteIRTargetLines(const TBackupDevice& device, TProfileIni& ini, const QString& section, int sensorType,
                        int block, bool receiverTargets)
{
    TCachedQuery query;
    // Receivers ask with sensor type 0 and the receiver flag 1, logic functions with 305 and 0, so
    // receiver 2 and logic function 2 don't pick up each other's rows.
    if (!RunStatement(query,
                      QStringLiteral("select ObjectID, SubNetID, DeviceID, Kind, FirstParameter, SecondParameter, "
                                     "RunTimeMinute, RunTimeSecond from tmpSensorObjectInfo where DIndex=? and "
                                     "SensorType=? and BlockID=? and IsHadUpdated=1 and Is305ReceiveTarget=? "
                                     "order by ObjectID"),
                      {DIndexParam(device.DIndex), sensorType, block, receiverTargets ? 1 : 0}))
        return false;
    // The rows are gathered first and the query is finished before the ini file is written.
    std::vector<std::pair<QString, QString>> lines;
    while (query.next()) {
        // The block goes in front and the columns follow in select order: ObjectID, column 0,
        // lands in values[1] and SubNetID, column 1, in values[2]. Reordering the select would
        // therefore change the format of the lines.
        std::array<int, IRTargetValues> values{block};
        for (int i = 1; i < IRTargetValues; ++i)
            values[std::size_t(i)] = query.value(i - 1).toInt();
        lines.emplace_back(query.value(0).toString(), JoinedValuesText(values));
    }
    query.finish();
    // Stops at the first line that can't be written; a block without rows counts as success.
    return std::all_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return ini.WriteString(section, line.first, line.second); });
}

// Receivers count from 0 in the requests and the table but from 1 in the section names, so
// receiver 0 is written to section 1.
bool BackUpIRReceiver(const TBackupDevice& device, TProfileIni& ini, quint8 receiver)
{
    if (!ReadRemoteD93A(device.SubNetID, device.DeviceID, receiver) ||
        !ReadRemoteD940(device.SubNetID, device.DeviceID, receiver))
        return false;
    const int mode = IRReceiveMode;
    const QString section = IRReceiveSection(receiver + 1);
    if (!ini.WriteString(section, QStringLiteral("Remark"), IRReceiveRemark.trimmed()) ||
        !ini.WriteInteger(section, QStringLiteral("Mode"), mode))
        return false;
    StepBackupProgress(device.StepsProgress, 1);
    // The mode decides how many targets there are to read. Their replies become table rows, which
    // is why the lines are written after the whole loop.
    for (int object = 0; object < IRReceiverTargetCount(mode); ++object)
        if (device.Cancelled() ||
            !ReadSensorBlockObjectInfoD814(device.SubNetID, device.DeviceID, device.DeviceType, 0, receiver,
                                           quint8(object), IRReceiverTargetContext))
            return false;
    StepBackupProgress(device.StepsProgress, 1);
    return WriteIRTargetLines(device, ini, section, 0, receiver, true);
}

// Returns both parts in one array and reports through read whether they arrived. After a failure
// the array may hold zeros for the lacking part, so the caller must check read before using it.
std::array<int, 2 * IRSettingPartBytes> ReadIRLogicSettings(const TBackupDevice& device, quint8 logic, bool& read)
{
    std::array<int, 2 * IRSettingPartBytes> settings{};
    read = true;
    for (quint8 part = 0; part < 2 && read; ++part) {
        // Clears the header and the part's bytes, so that values of the part before can't be
        // mistaken for this one's.
        std::fill_n(RecBuf.begin(), IRSettingBytesInRecBuf + IRSettingPartBytes, quint8(0));
        read = ReadRemoteBlockD982(device.SubNetID, device.DeviceID, part, logic);
        // With six bytes to a part, byte 2 of part 1 comes from RecBuf[14] and goes to
        // settings[8].
        for (int i = 0; i < IRSettingPartBytes; ++i)
            settings[std::size_t(part * IRSettingPartBytes + i)] = RecBuf[std::size_t(IRSettingBytesInRecBuf + i)];
    }
    return settings;
}

bool BackUpIRLogicFunction(const TBackupDevice& device, TProfileIni& ini, quint8 logic)
{
    if (!ReadRemoteDB32(device.SubNetID, device.DeviceID, logic))
        return false;
    const int status = LogicFunctionStatus;
    // Reset as soon as it is copied, so that this status can't be taken for the next function's.
    LogicFunctionStatus = 0;
    const QString section = IRLogicFunctionSection(logic + 1);
    if (!ini.WriteInteger(section, QStringLiteral("Status"), status))
        return false;
    // A function not in use leaves just its status in the file; its remark, settings and targets
    // aren't read.
    if (status != IRLogicInUse)
        return true;
    // The remark is put together from two requests, so the buffer is cleared once before both and
    // not between them.
    LogicRemarkBuf.fill(0);
    if (!ReadRemoteBlockD986(device.SubNetID, device.DeviceID, logic, 0, true) ||
        !ReadRemoteBlockD986(device.SubNetID, device.DeviceID, logic, 1, true))
        return false;
    const QString remark = GetBufferRemark(LogicRemarkBuf, IRLogicRemarkAt, RemarkBusBytes).trimmed();
    bool settingsRead = false;
    const auto settings = ReadIRLogicSettings(device, logic, settingsRead);
    if (!settingsRead || !ini.WriteString(section, QStringLiteral("Remark"), remark) ||
        !ini.WriteString(section, QStringLiteral("Settings"), ValueListText(settings)))
        return false;
    StepBackupProgress(device.StepsProgress, 1);
    // The target replies must echo the function asked.
    CurLogicNo = logic;
    for (int target = 0; target < IRTargetsPerItem; ++target)
        if (device.Cancelled() || !ReadSensorBlockObjectInfo(device.SubNetID, device.DeviceID, logic, quint8(target)))
            return false;
    return WriteIRTargetLines(device, ini, section, 305, logic, false);
}

bool BackUpIRLogic(const TBackupDevice& device, TProfileIni& ini)
{
    if (!ReadRemoteInfoD828(device.SubNetID, device.DeviceID))
        return false;
    StepBackupProgress(device.StepsProgress, 1);
    if (!ReadRemoteInfoD818(device.SubNetID, device.DeviceID, true))
        return false;
    // Both requests must have succeeded by now, since the shared sensitivity and depart time are
    // written next.
    StepBackupProgress(device.StepsProgress, 1);
    // The sensitivity as the module keeps it (not the number the editor shows).
    if (!ini.WriteInteger(IRLogicSection, QStringLiteral("Sensitivity"), IRSensitivity) ||
        !ini.WriteInteger(IRLogicSection, QStringLiteral("DepartTime"), IRDepartTime))
        return false;
    for (int logic = 0; logic < IRLogicFunctions; ++logic)
        if (device.Cancelled() || !BackUpIRLogicFunction(device, ini, quint8(logic)))
            return false;
    return true;
}

} // namespace

bool BackupIRToIni(const TBackupDevice& device, TProfileIni& ini)
{
    // Only this module's rows: another IR module's keys and targets stay as its editor read them.
    if (!ClearBackupWorkingRows(device, {QStringLiteral("tmpRemoteKeyInfo"), QStringLiteral("tmpSensorObjectInfo")}))
        return false;
    // Sections are numbered by position in this list, while KeyID holds the module's own number:
    // keys 5 and 9 go to the sections for 0 and 1. EnableKeys tells how many sections follow.
    const std::optional<std::vector<quint8>> keys = ReadIRKeyList(device);
    if (!keys || !ini.WriteInteger(IRModuleSection, QStringLiteral("EnableKeys"), int(keys->size())))
        return false;
    for (std::size_t n = 0; n < keys->size(); ++n)
        if (device.Cancelled() || !BackUpIRKey(device, ini, int(n), (*keys)[n]))
            return false;
    // Receivers and logic functions depend on the device type; for a type without them, no
    // requests are sent and no sections written.
    if (HasIRReceiverKeys(device.DeviceType))
        for (int receiver = 0; receiver < IRReceiverKeys; ++receiver)
            if (device.Cancelled() || !BackUpIRReceiver(device, ini, quint8(receiver)))
                return false;
    if (HasIRLogicFunctions(device.DeviceType) && !BackUpIRLogic(device, ini))
        return false;
    // Asked once more because a cancel during the last read comes after the checks in the loops.
    return !device.Cancelled();
}

void RegisterIRModuleBackup()
{
    // The writer and the restore plan are registered together because they share one file format:
    // a section or key name changed in BackupIRToIni has to be changed for PlanIRModuleRestore
    // too.
    RegisterIniBackupHandler({13},
                             {.WriteBackup = BackupIRToIni, .Plan = PlanIRModuleRestore, .Places = IRModulePlaces});
}
