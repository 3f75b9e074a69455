/*
 * Writes edited target rows to sensors, security modules and EIB devices, and registers these
 * writers for the save dispatcher. Four of the five writers run through RunTargetRowPass: each
 * row's texts become bytes through GroupMemberRowOf, the record is sent, and for the sensor and
 * 12-channel writers the matching work table row is updated after the device has taken it. The
 * valid flags have a loop and marks of their own. Which block, list and status a row belongs to
 * comes from the editor's state, with some device types numbering them differently. IsHadSaved
 * tells the caller that something was written.
 */
#include "devices/targets/protocol/zanTargetSensorWriters.h"

#include "comm/requests/zanReplyWait.h"
#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanSecurityTargetWriteKinds.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "devices/targets/protocol/zanTargetGroupValues.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

namespace {

constexpr quint16 TouchPointWithBlockRecord = 80;
constexpr quint16 VoltageMeter = 899;
constexpr quint16 SecurityModuleOld = BasicSecurityModuleType;
constexpr quint8 BlockWithDelay = 208;
constexpr quint8 BlockWithoutDelay = 192;
constexpr int ValidObjectOffset = 100;    // action type 1 numbers its objects from 101
constexpr int MultiSensorPauseMs = 100;   // between two records to the multi-function sensors
constexpr quint8 EibSceneMode = 2;

std::optional<quint8> ObjectIndexOf(quint8 number)
{
    // Rows count from 1, the records from 0. Number 0 is refused, since subtracting 1 would wrap
    // it to 255.
    return number >= 1 ? std::optional<quint8>(quint8(number - 1)) : std::nullopt;
}

bool IsRemote305Receiver(quint16 type)
{
    return type == 305 || type == 309;
}

// The two values the editor shows first and second for the list callers (12-channel sensor, security, EIB).
int FirstValueShown(const TTargetEditorState& s)
{
    return s.CallerKind == 16 ? s.Entry.ListSelector : s.Entry.KeyNo;
}

int SecondValueShown(const TTargetEditorState& s)
{
    // Caller kind 16 keeps its second value in one of two fields: OnListFlag while RoomOrListNo is
    // 0, KeyMode otherwise.
    if (s.CallerKind == 16)
        return s.Entry.RoomOrListNo == 0 ? s.Entry.OnListFlag : s.Entry.KeyMode;
    return s.Entry.KeyMode;
}

std::optional<quint8> AsByte(int value)
{
    // Callers compute in int and convert here, so -1 or 256 is refused instead of wrapping to a
    // valid-looking byte.
    return value >= 0 && value <= 255 ? std::optional<quint8>(quint8(value)) : std::nullopt;
}

} // namespace

quint8 SensorWriteBlock(quint16 sourceType, quint8 block)
{
    // Only type 899 renumbers its blocks, and applying the mapping twice gives a different block:
    // 1 becomes 3, and 3 would become 4. Pass the editor's block number, not a result of this
    // function. Numbers outside 1..4 pass unchanged.
    if (sourceType != VoltageMeter)
        return block;
    switch (block) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 4;
    case 4: return 2;
    default: return block;
    }
}

bool SaveSensorBlockDelay(const TTargetEditorState& s)
{
    const auto* touchPoint = FindFormAs<ITouchPointTargetLink>(TouchPointFormName);
    // The delay code needs a block other than 0 and an open touch-point window that reports a
    // delay; a closed window therefore writes the code without delay.
    const bool withDelay = s.BlockNo != 0 && touchPoint && touchPoint->HasDelay();
    return RunTargetWriter(TargetWrite::ModifySensorBlockInfo, s.SourceSubNetID, s.SourceDeviceID, s.SensorListNo,
                           s.BlockNo, withDelay ? BlockWithDelay : BlockWithoutDelay, 0);
}

bool SaveTargetToSensorObject(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    // The block is worked out afresh at every save, so a second save writes the same alarm condition.
    const quint8 block = SensorWriteBlock(s.SourceDeviceType, s.BlockNo);
    if (s.SourceDeviceType == VoltageMeter)
        if (auto* meter = FindFormAs<ITargetBlockLink>(AmmeterFormName))
            meter->SetCurrentBlock(block);
    // Copied once before the pass, so that every row takes the same route and the same table key.
    const bool receiver = Is305ReceiveTargets;
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::SensorObject, texts, ctx.Lists);
        const std::optional<quint8> index = row ? ObjectIndexOf(row->Number) : std::nullopt;
        if (!index)
            return TRowWrite::NotConvertible;
        // For type 80 the block record goes out before each row's target. If it fails, the target
        // is not sent and the pass ends with the marks kept.
        if (s.SourceDeviceType == TouchPointWithBlockRecord && !SaveSensorBlockDelay(s))
            return TRowWrite::Failed;
        const TSensorObjectTarget target{.SensorListNo = s.SensorListNo, .Block = block, .ObjectIndex = *index,
                                         .Target = row->Bytes};
        // Starts as true because one case sends nothing: in receiver mode a source type other than
        // 305 and 309 skips both calls, and the row is only updated in the table.
        bool sent = true;
        if (!receiver)
            sent = RunTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, s.SourceSubNetID, s.SourceDeviceID,
                                   s.SourceDeviceType, target);
        else if (IsRemote305Receiver(s.SourceDeviceType))
            sent = RunTargetWriter(TargetWrite::ModifySensorObjectInfoNew, s.SourceSubNetID, s.SourceDeviceID,
                                   s.SourceDeviceType, target);
        // Past this point the device has the new target, so IsHadSaved is set before the table
        // update, and stays set even if that update fails.
        if (!sent)
            return TRowWrite::Failed;
        // The caller reads its targets again after the editor closes.
        IsHadSaved = true;
        const TTargetBytes& b = row->Bytes;
        // The table's SensorType key has two meanings: the device type for receiver targets, the
        // sensor list number otherwise. It must match the way the rows were stored, or the update
        // finds no row.
        const int sensorType = receiver ? int(s.SourceDeviceType) : int(s.SensorListNo);
        return WrittenOrFailed(ExecSQL(QStringLiteral("update tmpSensorObjectInfo set Kind=?,SubNetID=?,DeviceID=?,"
                                                      "FirstParameter=?,SecondParameter=?,IsHadUpdated=1,"
                                                      "RunTimeMinute=?,RunTimeSecond=? where DIndex=? and "
                                                      "SensorType=? and BlockID=? and ObjectID=?"),
                                       {b.Kind, b.SubNetID, b.DeviceID, b.First, b.Second, b.Third, b.Fourth,
                                        DIndexParam(s.CurDIndex), sensorType, block, *index}));
    });
}

bool SaveTargetValidFlags(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    auto* touchPoint = FindFormAs<ITouchPointTargetLink>(TouchPointFormName);
    // With action type 1, row number 3 addresses object 103. The sum must still fit a byte: 155
    // gives 255, while 156 gives 256 and ends the save. Without the window the offset is 0.
    const int offset = touchPoint && touchPoint->ActionTypeCode() == 1 ? ValidObjectOffset : 0;
    for (int row = 1; row < ctx.Grid.RowCount(); ++row) {
        const size_t mark = size_t(row - 1);
        // These marks are separate from RowModified, so a row whose valid cell alone changed is
        // written here although the row pass skipped it.
        if (mark >= s.ValidModified.size() || s.ValidModified[mark] != 1)
            continue;
        const TTargetRowTexts texts = ReadTargetRow(ctx.Grid, row);
        const std::optional<quint8> number = CellByte(texts.Number);
        const std::optional<quint8> object = number ? AsByte(*number + offset) : std::nullopt;
        if (!object)
            return false;
        const quint8 valid = GetIDFrmNote(PublicQuery2, QStringLiteral("defValid"), texts.Valid);
        // A failed write ends the loop at once; flags already sent for earlier rows remain in the
        // device.
        if (!RunTargetWriter(TargetWrite::ModifyMotionSensorObjectEnable, s.SourceSubNetID, s.SourceDeviceID, *object,
                             valid))
            return false;
        IsHadSaved = true;
        // Keeps the open touch-point window in step with the device, using the object number with
        // its offset. The flag is sent even when that window is closed.
        if (touchPoint)
            touchPoint->SetObjectValid(*object, valid);
    }
    return true;
}

std::optional<TTwelveSensorList> TwelveSensorList(const TTargetEditorState& s, int listMode)
{
    const int first = FirstValueShown(s);
    const int second = SecondValueShown(s);
    int list = first - 1;
    // The status is the editor's list flag unless a security module replaces it with the second
    // value below.
    int status = s.OnListFlag;
    switch (s.SourceDeviceType) {
    // Type 93 counts its lists backwards: first value 1 gives list 3 and 4 gives list 0. A first
    // value of 5 gives -1, which the byte check refuses.
    case 93: list = 4 - first; break;
    case 94:
    // In list mode 1 both values make up the list number: first 1 and second 0 give 3, first 2 and
    // second 0 give 8. Other modes use the first value minus one.
    case 116: list = listMode == 1 ? first * 5 + second - 2 : first - 1; break;
    default:
        if (s.SourceDeviceType == SecurityModuleOld || IsNewerSecurityModule(s.SourceDeviceType)) {
            list = first;
            status = second;
        }
        break;
    }
    // Checked after the arithmetic and before anything is sent, so a list or status outside 0..255
    // yields no address at all.
    const std::optional<quint8> listNo = AsByte(list);
    const std::optional<quint8> statusNo = AsByte(status);
    if (!listNo || !statusNo)
        return std::nullopt;
    return TTwelveSensorList{*listNo, *statusNo};
}

quint16 NewSecurityTargetOp(quint8 list)
{
    // Called with the security sub-kind, despite the parameter's name. The result 0 marks a
    // sub-kind without an operation, and the writer must test for it before sending.
    switch (list) {
    case 1: return 0x024E;
    case 2: return 0x0262;
    case 3: return 0x026A;
    case 4: return 0x026E;
    case 5: return 0x0118;
    case 6: return 0x0272;
    default: return 0;
    }
}

QByteArray NewSecurityTargetRecord(const TTargetEditorState& s, const TTwelveSensorList& list, quint8 number,
                                   const TTargetBytes& t)
{
    // The newer module takes the run time as minutes and seconds, each a byte.
    const QByteArray target = QByteArray(1, char(number)) + char(t.Kind) + char(t.SubNetID) + char(t.DeviceID)
                              + char(t.First) + char(t.Second) + char(t.Third) + char(t.Fourth);
    // The eight target bytes are the same for all sub-kinds; only the prefix differs. Sub-kind 2
    // has the list alone (9 bytes in all), 5 adds status and list flag (11), the others add the
    // status (10). The order of the bytes is part of the record.
    switch (s.SecuritySubKind) {
    case 2: return QByteArray(1, char(list.ListNo)) + target;
    case 5: return QByteArray(1, char(list.ListNo)) + char(list.Status) + char(s.OnListFlag) + target;
    default: return QByteArray(1, char(list.ListNo)) + char(list.Status) + target;
    }
}

bool SaveTargetTo12SensorObject(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    const auto* window = FindFormAs<ITwelveSensorListModeLink>(TwelveSensorFormName);
    // Depends on the editor's state and not on a row, so it is worked out once. With the window
    // closed the list mode counts as 0, and types 94 and 116 then use the first value minus one.
    const std::optional<TTwelveSensorList> list = TwelveSensorList(s, window ? window->ListMode() : 0);
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::TwelveSensor, texts, ctx.Lists);
        const std::optional<quint8> index = row ? ObjectIndexOf(row->Number) : std::nullopt;
        // A missing list is reported at the first marked row, before any send; a pass without
        // marked rows does not notice it.
        if (!index || !list)
            return TRowWrite::NotConvertible;
        const TListTarget target{.ListNo = list->ListNo, .Status = list->Status, .ObjectIndex = *index,
                                 .Target = row->Bytes};
        bool sent = false;
        // The old module must be tested with its sub-kind first: above 3 it takes a different
        // write that also carries the list flag, while up to 3 it shares the 12-channel write and
        // passes its sub-kind, where other sensors pass 0.
        if (s.SourceDeviceType == SecurityModuleOld && s.SecuritySubKind > 3) {
            sent = RunTargetWriter(TargetWrite::ModifySecurity0118, s.SourceSubNetID, s.SourceDeviceID, target,
                                   s.OnListFlag);
        } else if (s.SourceDeviceType == SecurityModuleOld) {
            sent = RunTargetWriter(TargetWrite::Modify12SensorObjectInfo, s.SourceSubNetID, s.SourceDeviceID, target,
                                   s.SourceDeviceType, s.SecuritySubKind);
        } else if (IsNewerSecurityModule(s.SourceDeviceType)) {
            const quint16 op = NewSecurityTargetOp(s.SecuritySubKind);
            if (op == 0)
                return TRowWrite::NotConvertible;
            // This record carries the row number as typed, counting from 1, whereas the other
            // branches send the index counting from 0. The table update below uses the index in
            // both cases.
            sent = RunTargetWriter(TargetWrite::ModifyNewSecurityTarget, s.SourceSubNetID, s.SourceDeviceID, op,
                                   NewSecurityTargetRecord(s, *list, row->Number, row->Bytes), ctx.Caption);
        } else {
            sent = RunTargetWriter(TargetWrite::Modify12SensorObjectInfo, s.SourceSubNetID, s.SourceDeviceID, target,
                                   s.SourceDeviceType, quint8(0));
        }
        if (!sent)
            return TRowWrite::Failed;
        // The caller reads its targets again after the editor closes.
        IsHadSaved = true;
        const TTargetBytes& b = row->Bytes;
        return WrittenOrFailed(ExecSQL(QStringLiteral("update tmp12SensorObjectInfo set ObjType=?,SubNetID=?,"
                                                      "DeviceID=?,FirstParameter=?,SecondParameter=?,"
                                                      "IsHadUpdated=1,RunTimeMinute=?,RunTimeSecond=? where "
                                                      "DIndex=? and OnOffID=? and Status=? and ObjectID=?"),
                                       {b.Kind, b.SubNetID, b.DeviceID, b.First, b.Second, b.Third, b.Fourth,
                                        DIndexParam(s.CurDIndex), list->ListNo, list->Status, *index}));
    });
}

quint16 MultiSensorOp(const TTargetEditorState& s)
{
    // The source type decides first; only for types other than 307 does key number 1 select a
    // different operation.
    if (s.SourceDeviceType == 307)
        return 0x1614;
    return s.Entry.KeyNo == 1 ? 0x1678 : 0x1656;
}

QByteArray MultiSensorRecord(const TTargetEditorState& s, quint8 number, const TTargetBytes& t)
{
    // The ultrasonic sensor's key page numbers its blocks on from page to page, eight a page.
    const bool keyPage = s.SourceDeviceType == 308 && s.Entry.KeyNo == 1;
    // Block 3 on page 2 becomes 3 + 8 = 11. Page 1 adds nothing, and a page below 1 is treated the
    // same way, so the offset cannot become negative.
    const int block = s.BlockNo + (keyPage && s.Entry.Page >= 1 ? 8 * (s.Entry.Page - 1) : 0);
    QByteArray record;
    // Nine bytes in fixed order; each value is cut to its low byte when appended.
    for (int value : {block, int(number), int(t.Kind), int(t.SubNetID), int(t.DeviceID), int(t.First),
                      int(t.Second), int(t.Third), int(t.Fourth)})
        record.append(char(value));
    return record;
}

bool SaveTargetToMultiSensor(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::MultiSensor, texts, ctx.Lists);
        if (!row)
            return TRowWrite::NotConvertible;
        const QByteArray record = MultiSensorRecord(s, row->Number, row->Bytes);
        // A row counts as written once this call succeeds. There is no work table to update for
        // these sensors, and a failure returns before the pause.
        if (!SendAndWaitReply(s.SourceSubNetID, s.SourceDeviceID, record, int(record.size()), MultiSensorOp(s), false,
                              ctx.Caption, ctx.Caption, 0))
            return TRowWrite::Failed;
        // The sensor takes the next record only after a pause; the window stays responsive meanwhile.
        PauseOnWaitClock(MultiSensorPauseMs);
        return TRowWrite::Written;
    });
}

bool SaveTargetToEibObject(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    // Taken once from the state for all rows; if either value does not fit a byte, the first
    // marked row ends the pass with nothing sent.
    const std::optional<quint8> list = AsByte(FirstValueShown(s));
    const std::optional<quint8> status = AsByte(SecondValueShown(s));
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::Eib, texts, ctx.Lists);
        if (!row || !list || !status)
            return TRowWrite::NotConvertible;
        // Here ObjectIndex receives the row number itself, without the subtraction of 1 that the
        // sensor writers make through ObjectIndexOf.
        return WrittenOrFailed(RunTargetWriter(TargetWrite::ModifyEIBObject, s.SourceSubNetID, s.SourceDeviceID,
                                               EibSceneMode,
                                               TListTarget{.ListNo = *list, .Status = *status,
                                                           .ObjectIndex = row->Number, .Target = row->Bytes}));
    });
}

void RegisterSensorCallerWriters()
{
    // Has to run before the first save of these caller kinds, because RunTargetSave otherwise
    // reports the writer as not available. Running it again just replaces the entries with the
    // same functions.
    RegisterTargetWriter(TTargetWriterId::SensorObject, SaveTargetToSensorObject);
    RegisterTargetWriter(TTargetWriterId::SensorValidFlags, SaveTargetValidFlags);
    RegisterTargetWriter(TTargetWriterId::TwelveSensorObject, SaveTargetTo12SensorObject);
    RegisterTargetWriter(TTargetWriterId::MultiSensor, SaveTargetToMultiSensor);
    RegisterTargetWriter(TTargetWriterId::EibObject, SaveTargetToEibObject);
}
