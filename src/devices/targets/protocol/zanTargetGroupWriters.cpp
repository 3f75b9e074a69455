#include "devices/targets/protocol/zanTargetGroupWriters.h"

#include "familylinks/zanLogicTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/targets/protocol/zanTargetGroupValues.h"
#include "familylinks/zanTimerTargetWriteKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "ui/forms/zanFormRegistry.h"

#include <QSqlQuery>
#include <functional>

namespace {

constexpr quint8 SwitchKind = 2;
constexpr quint8 InvalidKind = 3;
constexpr quint8 SwitchOn = 255;

// The member index a target number is written to (target numbers count from 1).
std::optional<quint8> MemberIndexOf(quint8 number)
{
    return number >= 1 ? std::optional<quint8>(quint8(number - 1)) : std::nullopt;
}

// The texts of a row of the caller's grid (cells from column 0), as the editor reads its own.
TTargetRowTexts CallerRowTexts(const QStringList& cells)
{
    const auto value = [&](int col) { return col < cells.size() ? CellValue(cells[col]) : QString(); };
    return {value(TargetCol::Number), value(TargetCol::SubNet), value(TargetCol::Device), value(TargetCol::Kind),
            value(TargetCol::First),  value(TargetCol::Second), value(TargetCol::Third),  QString()};
}

// What tmpGroupMember keeps of a member that the old values cannot tell: an ON switch's level and the kind of
// a member shown as invalid.
void CompleteOldMember(const TTargetEditorState& s, int row, TTargetBytes& old)
{
    if (old.Kind != InvalidKind && !(old.Kind == SwitchKind && old.Second == SwitchOn))
        return;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select SecondParameter, ObjType from tmpGroupMember where DIndex=? and "
                                     "GroupName=? and GroupMemberIndex=?"),
                      {DIndexParam(s.CurDIndex), s.CurGroupNo, row})
        || !query.next())
        return;
    if (old.Kind == SwitchKind)
        old.Second = quint8(query.value(0).toUInt());
    else
        old.Kind = quint8(query.value(1).toUInt());
}

// A member whose row shows no run time (a scene, a sequence, ...) keeps the one the timer holds for it, as its
// member read stored it: the editor cannot show that value, so it must not go back to the timer as 0.
void KeepHeldRunTime(const TTargetEditorState& s, int memberIndex, TTargetBytes& b)
{
    if (GroupMemberKindHasRunTime(b.Kind))
        return;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select RunTimeMinute, RunTimeSecond from tmpGroupMember where DIndex=? and "
                                     "GroupName=? and GroupMemberIndex=? and IsHadUpdated=1"),
                      {DIndexParam(s.CurDIndex), s.CurGroupNo, memberIndex})
        || !query.next())
        return;
    b.Third = quint8(query.value(0).toUInt());
    b.Fourth = quint8(query.value(1).toUInt());
}

bool UpdateGroupMemberRow(const TTargetEditorState& s, const TTargetBytes& b, int memberIndex)
{
    return ExecSQL(QStringLiteral("update tmpGroupMember set ObjType=?,SubNetID=?,DeviceID=?,FirstParameter=?,"
                                  "SecondParameter=?,IsHadUpdated=1,RunTimeMinute=?,RunTimeSecond=? where DIndex=? "
                                  "and GroupMemberIndex=? and GroupName=?"),
                   {b.Kind, b.SubNetID, b.DeviceID, b.First, b.Second, b.Third, b.Fourth, DIndexParam(s.CurDIndex),
                    memberIndex, s.CurGroupNo});
}

// The kind and first parameter the logic controller takes: a broadcast channel is a single channel of every
// channel, a broadcast scene a scene of every zone.
TTargetBytes LogicSentBytes(TTargetBytes b)
{
    if (b.Kind == 6)
        b.Kind = 4;
    else if (b.Kind == 5)
        b.Kind = 0;
    return b;
}

} // namespace

bool SaveTargetToTimerGroup(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    const bool isShort = s.SourceDeviceType == 101;
    const TGroupValueWriter rules = isShort ? TGroupValueWriter::TimerGroupShort : TGroupValueWriter::TimerGroup;
    // The member grid the rows were loaded from still holds the old values: the record carries both.
    const TTargetGridRows oldRows = ctx.Caller ? ctx.Caller->TargetGridRows(TTargetCallerGrid::GroupMembers)
                                               : TTargetGridRows{};
    return RunTargetRowPass(ctx, [&](int row, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> now = GroupMemberRowOf(rules, texts, ctx.Lists);
        if (!now)
            return TRowWrite::NotConvertible;
        const std::optional<quint8> index = MemberIndexOf(now->Number);
        if (!index)
            return TRowWrite::NotConvertible;
        if (row >= oldRows.size())
            return TRowWrite::Failed;
        const std::optional<TGroupMemberRow> before = GroupMemberRowOf(rules, CallerRowTexts(oldRows[row]), ctx.Lists);
        if (!before)
            return TRowWrite::NotConvertible;
        TTimerMemberChange change{.Group = s.CurGroupNo, .MemberIndex = *index, .Old = before->Bytes,
                                  .New = now->Bytes};
        CompleteOldMember(s, row, change.Old);
        if (!isShort) {
            KeepHeldRunTime(s, row, change.Old);
            KeepHeldRunTime(s, now->Number, change.New);
        }
        const bool sent =
            isShort ? RunTargetWriter(TargetWrite::ModifyTimerGroupMember, s.SourceSubNetID, s.SourceDeviceID, change)
                    : RunTargetWriter(TargetWrite::ModifyTimerGroupMemberNewVersion, s.SourceSubNetID,
                                      s.SourceDeviceID, change);
        if (!sent)
            return TRowWrite::Failed;
        return WrittenOrFailed(UpdateGroupMemberRow(s, change.New, now->Number));
    });
}

bool SaveTargetToGroupMember(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::GroupMember, texts, ctx.Lists);
        const std::optional<quint8> index = row ? MemberIndexOf(row->Number) : std::nullopt;
        if (!index)
            return TRowWrite::NotConvertible;
        TTargetBytes bytes = row->Bytes;
        KeepHeldRunTime(s, *index, bytes);
        if (!RunTargetWriter(TargetWrite::ModifySensorObjectInfo, s.SourceSubNetID, s.SourceDeviceID, s.CurGroupNo,
                             *index, bytes))
            return TRowWrite::Failed;
        return WrittenOrFailed(UpdateGroupMemberRow(s, bytes, *index));
    });
}

bool SaveTargetToLogicGroup(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::Logic, texts, ctx.Lists);
        if (!row)
            return TRowWrite::NotConvertible;
        if (!RunTargetWriter(TargetWrite::ModifyLogicControlledMember, s.SourceSubNetID, s.SourceDeviceID,
                             s.CurGroupNo, row->Number, LogicSentBytes(row->Bytes)))
            return TRowWrite::Failed;
        IsHadSaved = true;
        // The logic window keeps the member as the user edited it.
        if (auto* logic = FindFormAs<ILogicGroupLink>(LogicDeviceFormName)) {
            const TTargetBytes& b = row->Bytes;
            logic->SetControlledGroupMember({.MemberNo = row->Number, .Kind = b.Kind, .SubNetID = b.SubNetID,
                                             .DeviceID = b.DeviceID, .First = b.First, .Second = b.Second,
                                             .Minutes = b.Third, .Seconds = b.Fourth});
        }
        return TRowWrite::Written;
    });
}

namespace {

// The touch-screen designer's rows go to its project tables only: `store` writes one row's values.
bool RunGraphicsPass(TTargetSaveContext& ctx, const std::function<bool(quint8 number, const TTargetBytes&)>& store)
{
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TGroupMemberRow> row = GroupMemberRowOf(TGroupValueWriter::Graphics, texts, ctx.Lists);
        if (!row)
            return TRowWrite::NotConvertible;
        return WrittenOrFailed(store(row->Number, row->Bytes));
    });
}

} // namespace

bool SaveTargetToGraphicsChns(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    return RunGraphicsPass(ctx, [&](quint8 number, const TTargetBytes& b) {
        // Only the scene's outside targets, the rows the editor loaded (the room's own objects keep theirs).
        return ExecSQL(QStringLiteral("update tblGraphicsChnsInfoOfCurQue set Kind=?,SubNetID=?,DeviceID=?,"
                                      "FirstParameter=?,SecondParameter=?,RunTimeMinute=?,RunTimeSecond=? "
                                      "where RoomID=? and QueID=? and ObjectID=? and IsOwnCurRoom=0"),
                       {b.Kind, b.SubNetID, b.DeviceID, b.First, b.Second, b.Third, b.Fourth, qint64(s.TsRoomID),
                        s.TsQueID, number});
    });
}

bool SaveTargetToGraphicsMember(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    return RunGraphicsPass(ctx, [&](quint8 number, const TTargetBytes& b) {
        if (!ExecSQL(QStringLiteral("update tblGraphicsMember set SubNetID=?,DeviceID=?,KindID=?,FirstParameter=?,"
                                    "SecondParameter=?,RunTimeMinute=?,RunTimeSecond=? where GroupID=? and MemberID=?"),
                     {b.SubNetID, b.DeviceID, b.Kind, b.First, b.Second, b.Third, b.Fourth, qint64(s.TsGroupID),
                      number}))
            return false;
        IsHadSaved = true;
        return true;
    });
}

void RegisterGroupMemberCallerWriters()
{
    RegisterTargetWriter(TTargetWriterId::TimerGroup, SaveTargetToTimerGroup);
    RegisterTargetWriter(TTargetWriterId::GroupMember, SaveTargetToGroupMember);
    RegisterTargetWriter(TTargetWriterId::LogicGroup, SaveTargetToLogicGroup);
    RegisterTargetWriter(TTargetWriterId::GraphicsChns, SaveTargetToGraphicsChns);
    RegisterTargetWriter(TTargetWriterId::GraphicsMember, SaveTargetToGraphicsMember);
}
