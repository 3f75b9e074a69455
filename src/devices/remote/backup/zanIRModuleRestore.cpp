#include "devices/remote/backup/zanIRModuleRestore.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanDownloadProgress.h"
#include "backup/zanRestoreFields.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/remote/backup/zanIRModuleIni.h"
#include "devices/remote/learner/zanLearnerReports.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/state/zanReplyState.h"

#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int IRPackagePause = 10;     // ms after each code package, remark half, logic target
constexpr int IRReceiverPause = 500;   // ms after a receiver key's remark and mode
constexpr int IRSingleTargetPause = 100;
// The logic functions' targets have the remote sensor's new record layout, which the writer knows by this type.
constexpr quint16 IRNewLayoutType = 305;

struct TIRFileKey {
    quint8 KeyID = 0;
    QString Remark;
    std::vector<TLearnerReport> Packages;
};

struct TIRFileTarget {
    quint8 Object = 0;
    TTargetBytes Target;
};

struct TIRFileReceiver {
    QString Remark;
    quint8 Mode = 0;
    std::vector<TIRFileTarget> Targets;
};

struct TIRFileLogic {
    quint8 Status = 0;
    QString Remark;
    std::array<QByteArray, 2> Parts;
    std::vector<TIRFileTarget> Targets;
};

struct TIRFilePlan {
    std::vector<TIRFileKey> Keys;
    std::vector<TIRFileReceiver> Receivers;
    bool HasLogic = false;
    quint8 Sensitivity = 0;
    quint16 DepartTime = 0;
    std::vector<TIRFileLogic> Logic;
};

// The numbers of the file that name places, each declared once: the restore reads them through these, and the
// file's place check takes them all.
struct TIRModulePlaces {
    TIniBackupPlace KeyID;              // a key's number
    TIniBackupPlace ReceiverKey;        // a receiver key's target line: its receiver key and object
    TIniBackupPlace ReceiverObject;
    TIniBackupPlace Function;           // a logic function's target line: its function and object
    TIniBackupPlace FunctionObject;

    // The places of a module of the type: its keys, the receiver keys of the receivers and remote sensors, the logic
    // functions of the remote sensors.
    std::vector<TIniBackupPlace> All(quint16 deviceType) const
    {
        std::vector<TIniBackupPlace> all{KeyID};
        if (HasIRReceiverKeys(deviceType))
            all.insert(all.end(), {ReceiverKey, ReceiverObject});
        if (HasIRLogicFunctions(deviceType))
            all.insert(all.end(), {Function, FunctionObject});
        return all;
    }
};

// Each key's number, once, among the 255 keys a module's key count holds (0 to 254); a target line's receiver key
// (0 to 7) or logic function (0 to 31) and object (0 to 9), the ones its section and key name.
TIRModulePlaces IRModulePlacesOf()
{
    // The section counts from 1, the key (the object) from 0.
    const auto target = [](const QString& section, int piece, int places) {
        return TIniBackupPlace{.Section = section, .Key = IRTargetKeyName, .Piece = piece, .First = 0,
                               .Last = places - 1, .Own = IniPlaceNamedNumber(std::size_t(piece), piece == 0 ? 1 : 0)};
    };
    return {.KeyID = {.Section = IRKeySectionName, .Key = QStringLiteral("KeyID"), .First = 0, .Last = LastIRKey,
                      .Once = true},
            .ReceiverKey = target(IRReceiveSectionName, 0, IRReceiverKeys),
            .ReceiverObject = target(IRReceiveSectionName, 1, IRTargetsPerItem),
            .Function = target(IRLogicFunctionSectionName, 0, IRLogicFunctions),
            .FunctionObject = target(IRLogicFunctionSectionName, 1, IRTargetsPerItem)};
}

// The packages of a key's code up to its package count and its first empty piece; a piece that is not 16
// hexadecimal values refuses the key.
std::optional<std::vector<TLearnerReport>> IRFilePackages(const QString& code, int packageCount)
{
    std::vector<TLearnerReport> packages;
    const QStringList pieces = code.split(QLatin1Char(';'));
    for (int p = 0; p < packageCount && p < pieces.size(); ++p) {
        if (pieces[p].trimmed().isEmpty())
            break;
        const std::optional<TLearnerReport> package = ParseCodeLine(pieces[p]);
        if (!package)
            return std::nullopt;
        packages.push_back(*package);
    }
    return packages;
}

void ReadIRFileKey(TIniBackupReader& reader, const TIniBackupPlace& keyID, int n, TIRFilePlan& plan)
{
    const QString section = IRKeySection(n);
    TIRFileKey key;
    key.KeyID = quint8(reader.Place(keyID, {n}));
    // The sections hold the keys as the module lists them, in ascending order: a key number below the one before
    // would write one the module never held.
    if (!reader.Failed() && !plan.Keys.empty() && key.KeyID <= plan.Keys.back().KeyID)
        reader.Reject(section, keyID.Key, BackupFieldForm({"KeyID", plan.Keys.back().KeyID + 1, double(keyID.Last)}));
    key.Remark = reader.Remark(section, QStringLiteral("Remark"));
    const int packageCount = reader.Number(section, QStringLiteral("PackNum"), 0, 255);
    const QString code = reader.Text(section, QStringLiteral("Code"));
    if (reader.Failed())
        return;
    if (const auto packages = IRFilePackages(code, packageCount))
        key.Packages = *packages;
    else
        reader.Reject(section, QStringLiteral("Code"));
    plan.Keys.push_back(key);
}

// One target line: nine byte values, the first two (receiver key or function, and object) those the section and
// key name.
std::optional<TIRFileTarget> ReadIRFileTarget(TIniBackupReader& reader, const TIniBackupPlace& item,
                                              const TIniBackupPlace& object, int sectionNo, int objectNo)
{
    const std::vector<int> numbers{sectionNo, objectNo};
    const QString section = item.SectionOf(numbers);
    const QString key = item.KeyOf(numbers);
    const QString line = reader.Text(section, key);
    std::array<quint8, IRTargetValues> values{};
    if (reader.Bytes(section, key, line, 0, values) != IRTargetValues)
        reader.Reject(section, key);
    reader.HoldPlace(item, numbers, section, key, line);
    reader.HoldPlace(object, numbers, section, key, line);
    if (reader.Failed())
        return std::nullopt;
    return TIRFileTarget{quint8(objectNo), {.Kind = values[4], .SubNetID = values[2], .DeviceID = values[3],
                                            .First = values[5], .Second = values[6], .Third = values[7],
                                            .Fourth = values[8]}};
}

void ReadIRFileTargets(TIniBackupReader& reader, const TIniBackupPlace& item, const TIniBackupPlace& object,
                       int sectionNo, int count, std::vector<TIRFileTarget>& to)
{
    for (int objectNo = 0; objectNo < count && !reader.Failed(); ++objectNo)
        if (const auto target = ReadIRFileTarget(reader, item, object, sectionNo, objectNo))
            to.push_back(*target);
}

void ReadIRFileReceivers(TIniBackupReader& reader, const TIRModulePlaces& places, TIRFilePlan& plan)
{
    for (int r = 1; r <= IRReceiverKeys && !reader.Failed(); ++r) {
        const QString section = IRReceiveSection(r);
        TIRFileReceiver receiver;
        receiver.Remark = reader.Remark(section, QStringLiteral("Remark"));
        receiver.Mode = quint8(reader.Number(section, QStringLiteral("Mode"), 0, 255));
        ReadIRFileTargets(reader, places.ReceiverKey, places.ReceiverObject, r,
                          IRReceiverTargetCount(receiver.Mode), receiver.Targets);
        plan.Receivers.push_back(receiver);
    }
}

void ReadIRFileLogic(TIniBackupReader& reader, const TIRModulePlaces& places, TIRFilePlan& plan)
{
    plan.HasLogic = true;
    plan.Sensitivity = quint8(reader.Number(IRLogicSection, QStringLiteral("Sensitivity"), 0, 255));
    plan.DepartTime = quint16(reader.Number(IRLogicSection, QStringLiteral("DepartTime"), 0, 65535));
    for (int b = 1; b <= IRLogicFunctions && !reader.Failed(); ++b) {
        const QString section = IRLogicFunctionSection(b);
        TIRFileLogic logic;
        logic.Status = quint8(reader.Number(section, QStringLiteral("Status"), 0, 255));
        if (logic.Status == IRLogicInUse) {
            logic.Remark = reader.Remark(section, QStringLiteral("Remark"));
            std::array<quint8, 2 * IRSettingPartBytes> settings{};
            if (reader.Bytes(section, QStringLiteral("Settings"), 0, settings) != int(settings.size()))
                reader.Reject(section, QStringLiteral("Settings"));
            for (int part = 0; part < 2; ++part)
                logic.Parts[std::size_t(part)] = QByteArray(reinterpret_cast<const char*>(settings.data()) +
                                                                part * IRSettingPartBytes,
                                                            IRSettingPartBytes);
            ReadIRFileTargets(reader, places.Function, places.FunctionObject, b, IRTargetsPerItem, logic.Targets);
        }
        plan.Logic.push_back(logic);
    }
}

// A section that belongs to another kind of module (a receiver's keys in a sender's restore, say): the file is
// not this module's, other/00408 naming the section and the target's model. An empty section of that name holds
// nothing that could be sent.
QString ForeignIRSection(const TProfileIni& ini, quint16 deviceType)
{
    QStringList sections;
    for (int r = 1; r <= IRReceiverKeys && !HasIRReceiverKeys(deviceType); ++r)
        sections << IRReceiveSection(r);
    if (!HasIRLogicFunctions(deviceType))
        sections << IRLogicSection;
    for (const QString& section : sections)
        if (!ini.ReadSection(section).isEmpty())
            return GetLanguageText(QStringLiteral("other"), QStringLiteral("00408"))
                .replace(QLatin1Char('&'), GetModelFrmDeviceType(deviceType))
                .replace(QLatin1Char('%'), section);
    return {};
}

// ---- The writes -------------------------------------------------------------------------------------------------

bool WriteIRKey(const TBackupDevice& target, const TIRFileKey& key)
{
    ShowRestoreStatus(RestoreWindowCaller, GetLanguageText(QStringLiteral("other"), QStringLiteral("00400"))
                                               .replace(QLatin1Char('%'), QString::number(key.KeyID + 1)));
    const quint8 sub = target.SubNetID;
    const quint8 dev = target.DeviceID;
    const TLearnerReport& first = key.Packages.front();
    bool written = AddNewRemoteKey(sub, dev, target.DeviceType, key.KeyID, quint16((first[2] << 8) | first[3]));
    for (std::size_t p = 0; written && p < key.Packages.size(); ++p) {
        CurCodePackNo = quint8(p + 1);
        const TLearnerReport& package = key.Packages[p];
        written = SendPackToRemote(sub, dev, target.DeviceType,
                                   QByteArray(reinterpret_cast<const char*>(package.data()), int(package.size())));
        PauseOnWaitClock(IRPackagePause);
    }
    if (!written) {
        // The module drops the part of the code it received, after a cancel too.
        const TUnstoppableRequests evenAfterACancel;
        StopSendKeyCode(sub, dev, target.DeviceType, CurContextCode);
        return false;
    }
    if (!ModifyRemoteKeyRemark(sub, dev, target.DeviceType, key.KeyID, 0, key.Remark))
        return false;
    PauseOnWaitClock(IRPackagePause);
    if (!ModifyRemoteKeyRemark(sub, dev, target.DeviceType, key.KeyID, 1, key.Remark))
        return false;
    StepRestoreProgress(RestoreWindowCaller, 1);
    return true;
}

bool WriteIRReceiver(const TBackupDevice& target, quint8 receiver, const TIRFileReceiver& file)
{
    if (!ModifyRemote305KeyRemark(target.SubNetID, target.DeviceID, receiver, file.Remark))
        return false;
    StepRestoreProgress(RestoreWindowCaller, 1);
    PauseOnWaitClock(IRReceiverPause);
    if (!ModifyReceiverKeyMode(target.SubNetID, target.DeviceID, receiver, file.Mode))
        return false;
    StepRestoreProgress(RestoreWindowCaller, 1);
    PauseOnWaitClock(IRReceiverPause);
    const int pause = file.Targets.size() == 1 ? IRSingleTargetPause : IRPackagePause;
    for (const TIRFileTarget& t : file.Targets) {
        if (target.Cancelled() ||
            !RunTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, target.SubNetID, target.DeviceID,
                             target.DeviceType, TSensorObjectTarget{0, receiver, t.Object, t.Target}))
            return false;
        StepRestoreProgress(RestoreWindowCaller, 1);
        PauseOnWaitClock(pause);
    }
    return true;
}

bool WriteIRLogicFunction(const TBackupDevice& target, quint8 logic, const TIRFileLogic& file)
{
    const quint8 sub = target.SubNetID;
    const quint8 dev = target.DeviceID;
    PauseOnWaitClock(IRPackagePause);
    if (!ModifyRemoteDB30(sub, dev, logic, file.Status))
        return false;
    StepRestoreProgress(RestoreWindowCaller, 1);
    if (file.Status != IRLogicInUse)
        return true;
    // The function's remark halves, as the logic page writes them: the function from CurLogicNo (from 1).
    CurLogicNo = quint8(logic + 1);
    DecomposeRemark(file.Remark, LogicRemarkBuf, LogicRemarkTextStart, RemarkBusBytes);
    if (!ModifyRemoteRemark(sub, dev, 0, file.Remark, 0))
        return false;
    PauseOnWaitClock(IRPackagePause);
    if (!ModifyRemoteRemark(sub, dev, 1, file.Remark, 0))
        return false;
    StepRestoreProgress(RestoreWindowCaller, 1);
    for (quint8 part = 0; part < 2; ++part)
        if (!ModifyRemote305Condition(sub, dev, true, part, logic, file.Parts[part]))
            return false;
    for (const TIRFileTarget& t : file.Targets) {
        PauseOnWaitClock(IRPackagePause);
        if (target.Cancelled() ||
            !RunTargetWriter(TargetWrite::ModifySensorObjectInfoNew, sub, dev, IRNewLayoutType,
                             TSensorObjectTarget{0, logic, t.Object, t.Target}))
            return false;
    }
    return true;
}

bool WriteIRModule(const TBackupDevice& target, const TIRFilePlan& plan)
{
    for (const TIRFileKey& key : plan.Keys)
        if (target.Cancelled() || !WriteIRKey(target, key))
            return false;
    for (std::size_t r = 0; r < plan.Receivers.size(); ++r)
        if (target.Cancelled() || !WriteIRReceiver(target, quint8(r), plan.Receivers[r]))
            return false;
    if (plan.HasLogic) {
        if (!ReadRemoteInfoD826(target.SubNetID, target.DeviceID, plan.Sensitivity) ||
            !ModifyMoveSensorDelay(target.SubNetID, target.DeviceID, QString::number(plan.DepartTime), true))
            return false;
        for (std::size_t b = 0; b < plan.Logic.size(); ++b)
            if (target.Cancelled() || !WriteIRLogicFunction(target, quint8(b), plan.Logic[b]))
                return false;
    }
    StepRestoreProgress(RestoreWindowCaller, 100);
    return true;
}

} // namespace

std::vector<TIniBackupPlace> IRModulePlaces(quint16 deviceType)
{
    return IRModulePlacesOf().All(deviceType);
}

std::optional<TIniRestoreWrites> PlanIRModuleRestore(const TProfileIni& ini, const TBackupDevice& target,
                                                     QString& refusal)
{
    if (QString foreign = ForeignIRSection(ini, target.DeviceType); !foreign.isEmpty()) {
        refusal = foreign;
        return std::nullopt;
    }
    TIniBackupReader reader(ini);
    const TIRModulePlaces places = IRModulePlacesOf();
    TIRFilePlan plan;
    const int keyCount = reader.Number(IRModuleSection, QStringLiteral("EnableKeys"), 0, 255);
    for (int n = 0; n < keyCount && !reader.Failed(); ++n)
        ReadIRFileKey(reader, places.KeyID, n, plan);
    if (!reader.Failed() && HasIRReceiverKeys(target.DeviceType))
        ReadIRFileReceivers(reader, places, plan);
    if (!reader.Failed() && HasIRLogicFunctions(target.DeviceType))
        ReadIRFileLogic(reader, places, plan);
    if (reader.Failed()) {
        refusal = reader.Refusal();
        return std::nullopt;
    }
    // A key the backup could name no code for has nothing to be given back.
    std::erase_if(plan.Keys, [](const TIRFileKey& key) { return key.Packages.empty(); });
    return [plan](const TBackupDevice& device) { return WriteIRModule(device, plan); };
}
