// The replies of the switch, motion and linear sensors that carry a block, a target or a setting: stored in the
// sensor working tables and the sensor columns of tmpDevice, and shown in the open sensor window.

#include "devices/sensor/linear/unitUDPSentconstDeviceAreaLinearity.h"
#include "comm/frames/zanTargetBytes.h"
#include "devices/sensor/switch/zanSwitchSensorDelay.h"
#include "devices/sensor/switch/zanReadyModeTargetRow.h"
#include "devices/sensor/protocol/zanSensorReplyFrame.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanUiLinks.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

constexpr int MaxShortDelay = 3600;
constexpr quint16 UnreportedMaxLevel = 20000;
constexpr quint16 SwitchEditorDelayContext = 245;

bool IsBetween(quint16 value, quint16 low, quint16 high)
{
    return value >= low && value <= high;
}

// The motion sensors whose delays are 16-bit numbers of seconds without the 3600 cap: those whose editor takes
// hours (132 and 133 too, which keep up to 18 hours like the others), so a delay reads back as it was written.
bool HasUncappedDelay(quint16 type)
{
    return ShowsDelayInHours(type);
}

// The text of defEnable for a switch that is on or off.
QString EnableNote(bool on)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("defEnable"), on ? 1 : 0, note);
    return note.trimmed();
}

// ---- Blocks -------------------------------------------------------------------------------------------------

// After a block reply: a device kept under another type takes the replying type and its model name, in the
// table and in the main window's on-line list.
bool CorrectDeviceType(const TSensorReply& r, const QVariant& key)
{
    const qint32 storedType =
        GetIntFrmSQL(QStringLiteral("select DeviceType from tmpDevice where DIndex=?"), QStringLiteral("DeviceType"),
                     {key});
    if (storedType == r.SourceType())
        return true;
    const QString model = GetModelFrmDeviceType(r.SourceType());
    if (model.isEmpty())
        return true;   // a type the catalogue does not name keeps the row's model
    if (!ExecSQL(QStringLiteral("update tmpDevice set DeviceType=?,Model=? where DIndex=?"),
                 {r.SourceType(), model, key}))
        return false;
    if (UiLinks().UpdateDeviceInOnlineList)
        UiLinks().UpdateDeviceInOnlineList(r.SourceSubNetID(), r.SourceDeviceID(), false, QString(), true, model);
    return true;
}

// p0 sensor type, p1 block, p3-p4 the block's start level (not for type 80, whose blocks have none).
void StoreBlock(const TSensorReply& r)
{
    const bool dryContact = r.SourceType() == 80;
    if (!r.Has(dryContact ? 1 : 4))
        return;
    r.Seen();
    const QVariant key = r.KeyByAddress();
    if (key.isNull())
        return;
    const quint8 sensorType = r.P(0);
    const quint8 block = r.P(1);
    const bool hasTypeRow = HasRows(
        QStringLiteral("select DIndex from tmpSensorTypeInfo where DIndex=? and SensorType=? limit 1"),
        {key, sensorType});
    if (dryContact) {
        if (!hasTypeRow
            && !ExecSQL(QStringLiteral("insert into tmpSensorTypeInfo (DIndex,SensorType,ActionType) values (?,?,?)"),
                          {key, sensorType, block == 0 ? 1 : 0}))
            return;
        if (!HasRows(QStringLiteral("select DIndex from tmpSensorBlockInfo where DIndex=? and SensorType=?"
                                    " and BlockID=? limit 1"),
                     {key, sensorType, block})
            && !ExecSQL(QStringLiteral("insert into tmpSensorBlockInfo (DIndex,SensorType,BlockID) values (?,?,?)"),
                          {key, sensorType, block}))
            return;
    } else {
        if (!hasTypeRow
            && !ExecSQL(QStringLiteral("insert into tmpSensorTypeInfo (DIndex,SensorType) values (?,?)"),
                          {key, sensorType}))
            return;
        if (!UpsertSensorRow("tmpSensorBlockInfo", {{"DIndex", key}, {"SensorType", sensorType}, {"BlockID", block}},
                             {{"LevelStart", r.Word(3)}}, "IsHadUpdatedLevel"))
            return;
    }
    if (!CorrectDeviceType(r, key))
        return;
    ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedSensorType=1 where DIndex=?"), {key});
}

// ---- Targets ------------------------------------------------------------------------------------------------

// p0 sensor type, p1 block, p2 object, p3-p4 the target's address, p5-p6 its parameters, p7-p8 its run time,
// p9 its kind; the short records of types 80 and 81 end after p6, with the kind in the top two bits of p5.
TSensorTargetRecord TargetRecord(const TSensorReply& r)
{
    TSensorTargetRecord t{.ObjectID = r.P(2), .SubNetID = r.P(3), .DeviceID = r.P(4)};
    if (HasShortTargetRecord(r.SourceType())) {
        t.Kind = r.P(5) >> 6;
        t.FirstParameter = r.P(5) & 0x3F;
        t.SecondParameter = r.P(6);
    } else {
        t.Kind = r.P(9);
        t.FirstParameter = r.P(5);
        t.SecondParameter = r.P(6);
        t.RunTimeSeconds = r.Word(7);
    }
    return t;
}

// A target being copied: kind, sub-net, device, parameters and run time (high byte first).
void CopyTarget(const TSensorTargetRecord& t)
{
    const quint8 bytes[] = {t.Kind, t.SubNetID, t.DeviceID, t.FirstParameter, t.SecondParameter,
                            quint8(t.RunTimeSeconds >> 8), quint8(t.RunTimeSeconds & 0xFF)};
    for (std::size_t i = 0; i < std::size(bytes); ++i)
        CopiedSensorTarget[i + 1] = bytes[i];
}

bool IsAskedTarget(const TSensorReply& r)
{
    return r.P(1) == CurObjNo && r.P(2) == CurSubObjNo;
}

void SaveIfAsked(const TSensorReply& r)
{
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(r.Frame.constData()),
                                        std::size_t(r.Frame.size()));
    if (IsAskedTarget(r) && SaveSensorObjectInfo(bytes, 9 + r.View.PayloadLength(), r.SourceType()))
        r.Seen();
}

// The motion sensors with a ready mode: their blocks from 2 (122, 123) or 4 (the others) on are the ready-mode
// window's, the blocks below are their own.
bool IsReadyModeType(quint16 type)
{
    return type == 122 || type == 123 || IsBetween(type, 125, 129) || IsBetween(type, 131, 133);
}

bool IsOwnBlock(quint16 type, quint8 block)
{
    return block < ((type == 122 || type == 123) ? 2 : 4);
}

bool IsMasterSlaveBlock(quint16 type, quint8 block)
{
    return (type == 122 || type == 123) && (block == 2 || block == 3);
}

void ShowReadyModeTarget(IReadyModeLink& window, const TSensorTargetRecord& t)
{
    const QStringList cells = ReadyModeTargetCells(t);
    for (int col = 1; col <= cells.size(); ++col)
        window.SetGridCell(col, t.ObjectID + 1, cells[col - 1]);
}

void StoreBlockTarget(const TSensorReply& r)
{
    if (!r.Has(HasShortTargetRecord(r.SourceType()) ? 6 : 9))
        return;
    const TSensorTargetRecord target = TargetRecord(r);
    const quint16 type = r.SourceType();
    if (r.Context == CopySensorTargetContext) {
        CopyTarget(target);
        r.Seen();
        return;
    }
    if (type == 96 || (IsReadyModeType(type) && IsOwnBlock(type, r.P(1)))) {
        SaveIfAsked(r);
        return;
    }
    if (IReadyModeLink* window = ReadyModeLink()) {
        if (IsAskedTarget(r)) {
            ShowReadyModeTarget(*window, target);
            r.Seen();
            return;
        }
    }
    // Every other switch and linear sensor keeps the targets it was asked for, so that their editors can show
    // them; the ready-mode blocks of the motion sensors above are only ever shown. Blocks 2 and 3 of the 122 and
    // 123 are also their master/slave actions, whose targets the target grid reads while no ready-mode window
    // takes them.
    if (!IsReadyModeType(type) || IsMasterSlaveBlock(type, r.P(1)))
        SaveIfAsked(r);
}

// ---- Settings -----------------------------------------------------------------------------------------------

// The delay row of a device: sensor type 0, action type 1.
bool StoreDelayValue(const TSensorReply& r, const char* column, const char* flag, int seconds)
{
    const QVariant key = r.KeyByAddress();
    return !key.isNull()
           && UpsertSensorRow("tmpSensorTypeInfo", {{"DIndex", key}, {"SensorType", 0}, {"ActionType", 1}},
                              {{column, seconds}}, flag);
}

void StoreDelay(const TSensorReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    const quint16 type = r.SourceType();
    const int seconds = HasUncappedDelay(type) ? r.Word(0) : std::min<int>(r.Word(0), MaxShortDelay);
    if (!StoreDelayValue(r, "DelayTime", "IsHadUpdatedDelayTime", seconds) || r.Context != SwitchEditorDelayContext)
        return;
    if (ISensorTouchPointLink* window = SensorTouchPointLink()) {
        if (ShowsDelayInHours(type))
            window->ShowDelayParts(seconds / 3600, seconds % 3600 / 60, seconds % 60);
        else
            window->ShowDelay(seconds);
    }
}

void StoreReportDelay(const TSensorReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    const int seconds = std::min<int>(r.Word(0), MaxShortDelay);
    if (!StoreDelayValue(r, "ReportDelay", "IsHadUpdatedReportDelay", seconds))
        return;
    if (ISensorTouchPointLink* window = SensorTouchPointLink())
        window->ShowReportDelay(seconds);
}

// One sensor column of the device's tmpDevice row, with its update flag (or none).
bool StoreDeviceValue(const TSensorReply& r, const char* column, const QVariant& value, const char* flag)
{
    const QVariant key = r.KeyByAddress();
    return !key.isNull() && UpsertSensorRow("tmpDevice", {{"DIndex", key}}, {{column, value}}, flag);
}

// Only types 81 and 91 report their maximum level; every other one is kept at 20000.
void StoreMaxLevel(const TSensorReply& r)
{
    const bool reports = r.SourceType() == 81 || r.SourceType() == 91;
    if (reports && !r.Has(1))
        return;
    r.Seen();
    StoreDeviceValue(r, "MaxLevel", reports ? r.Word(0) : UnreportedMaxLevel, "IsHadUpdatedMaxLevel");
}

void StoreChangeValue(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    r.Seen();
    StoreDeviceValue(r, "ChangeValue", r.P(0), "IsHadUpdatedChangeValue");
}

void StoreSensitivity(const TSensorReply& r)
{
    if (r.Has(0) && StoreDeviceValue(r, "SensorSensitivity", r.P(0), "IsHadUpdatedSensorSensitivity"))
        r.Seen();
}

void StoreTouchoffAgain(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    r.Seen();
    const bool on = r.P(0) != 0;
    StoreDeviceValue(r, "TouchoffAgain", on ? 1 : 0, nullptr);
    if (ISensorTouchPointLink* window = SensorTouchPointLink())
        window->SelectTouchOffAgain(EnableNote(on));
}

// Stored on the row of the replying address and type, whatever other rows the address has.
void StoreJumpiness(const TSensorReply& r)
{
    if (!r.Has(0))
        return;
    r.Seen();
    ExecSQL(QStringLiteral("update tmpDevice set JumpinessValue=?,IsHadUpdatedJumpinessValue=1"
                           " where SubNetID=? and DeviceID=? and DeviceType=?"),
            {std::min<int>(r.P(0), MaxJumpiness), r.SourceSubNetID(), r.SourceDeviceID(), r.SourceType()});
}

// p0 the universal switch, p1 its status.
void StoreUniversalSwitch(const TSensorReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    const bool on = r.P(1) != 0;
    StoreDeviceValue(r, "SensorLocalControl", on ? 255 : 0, nullptr);
    if (r.Context == SwitchEditorEnableContext) {
        if (ISensorTouchPointLink* window = SensorTouchPointLink())
            window->SelectDeviceEnable(EnableNote(on));
    } else if (r.Context == LinearEditorEnableContext) {
        if (ISensorLinearityLink* window = SensorLinearityLink())
            window->SelectDeviceEnable(EnableNote(on));
    } else if (IsSensorTargetSwitch(r.P(0))) {
        // Switches outside 200..303 have no flag to keep.
        SensorTargetValidBit(r.P(0)) = r.P(1);
    }
}

// ---- Values only shown --------------------------------------------------------------------------------------

void ShowCurLevel(const TSensorReply& r)
{
    if (!r.Has(2))
        return;
    r.Seen();
    if (IEditSensorMaxLevelLink* dialog = EditSensorMaxLevelLink())
        dialog->ShowCurLevel(r.Word(1));
}

// Column 8 of the ready-mode grid, rows 1 to 8; nothing (and the read waits) while the window is closed.
void ShowReadyModeColumn(const TSensorReply& r)
{
    constexpr int Rows = 8;
    if (!r.Has(Rows - 1))
        return;
    IReadyModeLink* window = ReadyModeLink();
    if (!window)
        return;
    for (int row = 1; row <= Rows; ++row)
        window->SetGridCell(8, row, QString::number(r.P(row - 1)));
    r.Seen();
}

void ShowSensorStatus(const TSensorReply& r)
{
    if (!r.Has(3))
        return;
    r.Seen();
    if (ISensorTouchPointLink* window = SensorTouchPointLink())
        window->ShowStatus(r.P(3) != 0 ? GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00044"))
                                       : GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00043")));
}

const std::map<quint16, TSensorReplyHandler>& SettingHandlers()
{
    static const std::map<quint16, TSensorReplyHandler> handlers = {
        {0xD813, StoreBlock},        {0xD815, StoreBlockTarget},     {0xD819, StoreDelay},
        {0xD825, StoreReportDelay},  {0xD81B, StoreMaxLevel},        {0xD821, StoreChangeValue},
        {0xD829, StoreSensitivity},  {0xD82D, StoreTouchoffAgain},   {0xD831, StoreJumpiness},
        {0xE019, StoreUniversalSwitch}, {0xD801, ShowCurLevel},      {0xD953, ShowReadyModeColumn},
        {0xDB01, ShowSensorStatus},
    };
    return handlers;
}

} // namespace

TSensorReplyHandler SensorSettingHandler(quint16 op)
{
    const auto found = SettingHandlers().find(op);
    return found == SettingHandlers().end() ? nullptr : found->second;
}
