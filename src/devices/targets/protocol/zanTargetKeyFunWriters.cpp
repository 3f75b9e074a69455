/*
 * Saves the marked target rows of panel keys, the DMX input module, room division and converter
 * commands. Each save runs the shared row pass: a row's texts become bytes, the bytes go to the
 * device through the owning family's writer, and only after a successful send is the matching
 * working-table row updated; converter commands have no table step. Room division reads most kinds
 * as plain numbers and sends back run times it cannot show. The numbering helpers turn the number
 * seen in the editor into the one the device and the tables use, so both must get the same result.
 */
#include "devices/targets/protocol/zanTargetKeyFunWriters.h"

#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanPanelTargetWriteKinds.h"
#include "familylinks/zanRoomTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "devices/targets/protocol/zanTargetBatch.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetKeyFunValues.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "ui/forms/zanFormRegistry.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr int OpenSideOffset = 49;
constexpr quint8 DMXInputCallerKind = 14;

// The bytes of a row that every key-function writer reads: target number, address, kind and values.
struct TKeyFunRow {
    quint8 Number = 0;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Kind = 0;          // the code of the kind note, before the conversion for sending
    TKeyFunValues Values;     // as sent
};

// Gives nothing if the number, the address or a needed value does not convert. The result carries
// two kinds: a whole-group row of note kind 101 has Kind 101 but Values.Kind 89, so choose by Kind
// what the user picked and send Values.Kind.
std::optional<TKeyFunRow> ReadKeyFunRow(const TTargetRowTexts& texts, const TTargetParamLists& lists,
                                        bool sharedConversions = true)
{
    const std::optional<quint8> number = CellByte(texts.Number);
    const std::optional<quint8> subNet = CellByte(texts.SubNet);
    const std::optional<quint8> device = CellByte(texts.Device);
    if (!number || !subNet || !device)
        return std::nullopt;
    const quint8 kind = KeyFunKindOfNote(texts.Kind);
    // Room division reads its own way: only the switch kinds and the whole-group kinds convert a note or a run
    // time, every other kind has two plain numbers.
    const bool converted = sharedConversions || kind == 87 || kind == 88 || kind == 89 || kind == 100 || kind == 101;
    // Passing 0 leads KeyFunValuesOf to its default case, two plain numbers, and the real kind is
    // put back below. In room division a row of kind 92 therefore needs a number, not a curtain
    // note, in its second column, and still goes out as 92.
    std::optional<TKeyFunValues> values = KeyFunValuesOf(converted ? kind : 0, texts, lists);
    if (!values)
        return std::nullopt;
    if (!converted)
        values->Kind = kind;
    return TKeyFunRow{*number, *subNet, *device, kind, *values};
}

// False when no panel window is found. The DMX input caller is excluded by its kind, so a panel
// window open at the same time cannot shift its target numbers.
bool IsOpenSideChosen(const TTargetEditorState& s)
{
    const auto* panel = FindFormAs<ITargetKeySideLink>(QStringLiteral("frmPanel"));
    return s.CallerKind != DMXInputCallerKind && panel && panel->IsOpenSideChosen();
}

} // namespace

int PanelFunctionNumber(int targetNumber, bool openSideChosen, quint16 sourceType)
{
    // These three source types use the same numbers on both sides. For the others the open side
    // starts 49 higher: target 1 becomes function 50, while on type 3057 it stays 1.
    const bool numbersBothSidesAlike = sourceType == 3057 || sourceType == 3060 || sourceType == 3062;
    return openSideChosen && !numbersBothSidesAlike ? targetNumber + OpenSideOffset : targetNumber;
}

// Keys of group 2 are numbered on from 16, so key 3 of group 2 is 19; with another group number
// the key is returned as it is. The result must not be passed in again, or 16 would be added
// twice.
quint8 DivisionKeyOf(quint8 keyNo, quint8 groupNo)
{
    return groupNo == 2 ? quint8(keyNo + 16) : keyNo;
}

bool SaveTargetToKeyFun(TTargetSaveContext& ctx, int mode)
{
    TTargetEditorState& s = ctx.State;
    // Has to come before the row pass, which picks its rows by their marks.
    if (mode == 2)
        JoinBatchMarks(s);
    const bool openSide = IsOpenSideChosen(s);
    const bool isDMX = s.CallerKind == DMXInputCallerKind;
    // The record's last byte: the ON/OFF list on the DMX input module, the remote address on a wireless panel.
    const quint8 lastByte = isDMX ? s.DMXOnOff : s.IsWirelessCaller ? s.RemoteAddrIndex : quint8(0);
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TKeyFunRow> row = ReadKeyFunRow(texts, ctx.Lists);
        if (!row)
            return TRowWrite::NotConvertible;
        const int function = PanelFunctionNumber(row->Number, openSide, s.SourceDeviceType);
        // The check is made on the int, before the cast to a byte. On the open side target 206
        // gives 255 and still fits, but 207 gives 256, which the cast would turn into function 0.
        if (function > 255)
            return TRowWrite::NotConvertible;
        const TKeyFunValues& v = row->Values;
        const TKeyTarget target{.Key = s.TargetKeyNo, .FunIndex = quint8(function), .Type = v.Kind,
                                .SubNetID = row->SubNetID, .DeviceID = row->DeviceID, .FirstParameter = v.First,
                                .SecondParameter = v.Second, .Minutes = v.Third, .Seconds = v.Fourth,
                                .LastByte = lastByte};
        // The send comes first: if it fails, the tmpKeyFun row keeps its old values and is not
        // flagged as updated.
        if (!RunTargetWriter(TargetWrite::ModifyPanelKeyFunConfig, s.SourceSubNetID, s.SourceDeviceID, target))
            return TRowWrite::Failed;
        QString sql = QStringLiteral("update tmpKeyFun set KeyFunType=?,SubNetID=?,DeviceID=?,FirstParameter=?,"
                                     "SecondParameter=?,IsHadUpdated=1,RunTimeMinute=?,RunTimeSecond=? "
                                     "where DIndex=? and KeyIndex=? and KeyFunIndex=?");
        // The values follow the order of the question marks in the statement. KeyFunIndex takes
        // the shifted function number, so target 1 of the open side updates row 50, not row 1.
        TSqlParams params{v.Kind,    row->SubNetID, row->DeviceID,   v.First,    v.Second,
                          v.Third,   v.Fourth,      DIndexParam(s.CurDIndex), s.TargetKeyNo, function};
        // Each extra condition is appended to the end of the where clause and its value to the end
        // of the list, which keeps the two in step. Without it the update would reach the rows of
        // the other ON/OFF states or remote addresses of the same key.
        if (isDMX) {
            sql += QStringLiteral(" and DMXOnOffStatus=?");
            params << s.DMXOnOff;
        } else if (s.IsWirelessCaller) {
            sql += QStringLiteral(" and RemodeAddrIndex=?");
            params << s.RemoteAddrIndex;
        }
        return WrittenOrFailed(ExecSQL(sql, params));
    });
}

namespace {

// Room division shows a run time only for the single-channel kinds (89, and 101 for every channel of a group).
bool DivisionRowShowsRunTime(quint8 noteKind)
{
    return noteKind == 89 || noteKind == 101;
}

// The run time the device answered for the target, as its working row keeps it (none: 0:0). A row that shows no
// run time sends this one back, so that editing any other field leaves the device's run time as it was.
std::pair<quint8, quint8> HeldDivisionRunTime(const TTargetEditorState& s, bool combination, quint8 key, quint8 number)
{
    TCachedQuery query;
    // The combination table is looked up by the object number alone; the other table needs device,
    // key and group as well.
    const bool found =
        combination
            ? RunStatement(query, QStringLiteral("select RunTimeMinute, RunTimeSecond from tmpDivisionObjectNew "
                                                 "where ObjectID=?"),
                           {number})
            : RunStatement(query, QStringLiteral("select RunTimeMinute, RunTimeSecond from tmpDivisionObject where "
                                                 "DIndex=? and KeyIndex=? and GroupIndex=? and ObjectID=?"),
                           {DIndexParam(s.CurDIndex), key, s.DivisionGroupNo, number});
    // A failed query and an absent row are treated alike, so the save goes on with 0:0.
    if (!found || !query.next())
        return {0, 0};
    // Stored values are held within a byte, as a bare cast would wrap: 300 gives 255 here instead
    // of 44.
    const auto byte = [&query](int column) { return quint8(std::clamp(query.value(column).toInt(), 0, 255)); };
    return {byte(0), byte(1)};
}

// Serves both room-division callers. `combination` selects which entry fields give the key, which
// table is read and updated, and the device type and selector that go with the request; these
// choices have to stay together, since the held run time is read from the same table row that is
// updated afterwards.
bool SaveDivisionRows(TTargetSaveContext& ctx, bool combination)
{
    TTargetEditorState& s = ctx.State;
    // The key is computed afresh at every save from what the entry gave, so saving twice addresses one key.
    const quint8 key = combination ? DivisionKeyOf(s.Division.KeyNo, s.Division.GroupIndex)
                                   : DivisionKeyOf(s.DivisionKeyNo, s.DivisionGroupNo);
    return RunTargetRowPass(
        ctx,
        [&](int, const TTargetRowTexts& texts) {
            const std::optional<TKeyFunRow> row = ReadKeyFunRow(texts, ctx.Lists, false);
            if (!row)
                return TRowWrite::NotConvertible;
            TKeyFunValues v = row->Values;
            // For these kinds the converted values hold 0 in both run-time bytes. They are
            // replaced before the request is built, so the device and the table get the same run
            // time. The test uses the note's kind: a row of kind 100 goes out as 85 and keeps its
            // held time.
            if (!DivisionRowShowsRunTime(row->Kind))
                std::tie(v.Third, v.Fourth) = HeldDivisionRunTime(s, combination, key, row->Number);
            const TDivisionKeyMember member{.Key = key, .ObjectNo = row->Number, .Kind = v.Kind,
                                            .SubNetID = row->SubNetID, .DeviceID = row->DeviceID, .First = v.First,
                                            .Second = v.Second, .Minutes = v.Third, .Seconds = v.Fourth,
                                            .DeviceType = quint16(combination ? 200 : 0),
                                            .Selector = combination ? s.Division.Selector : quint8(0)};
            if (!RunTargetWriter(TargetWrite::ModifyDivisionKeyMember, s.SourceSubNetID, s.SourceDeviceID, member))
                return TRowWrite::Failed;
            // Set as soon as the device has taken the row, so it stays set even if the table
            // update below fails.
            IsHadSaved = true;
            // The request carried the folded kind, while the table gets the one the editor shows:
            // a row of kind 100 is sent as 85 with first 255 and stored as 100.
            const quint8 stored = StoredDivisionKind(v);
            // Unlike the update below, this one does not set IsHadUpdated, and it finds its row by
            // the object number only.
            if (combination)
                return WrittenOrFailed(ExecSQL(QStringLiteral("update tmpDivisionObjectNew set Type=?,SubNetID=?,"
                                                              "DeviceID=?,FirstParameter=?,SecondParameter=?,"
                                                              "RunTimeMinute=?,RunTimeSecond=? where ObjectID=?"),
                                               {stored, row->SubNetID, row->DeviceID, v.First, v.Second, v.Third,
                                                v.Fourth, row->Number}));
            return WrittenOrFailed(ExecSQL(QStringLiteral("update tmpDivisionObject set Type=?,SubNetID=?,DeviceID=?,"
                                                          "FirstParameter=?,SecondParameter=?,IsHadUpdated=1,"
                                                          "RunTimeMinute=?,RunTimeSecond=? where DIndex=? and "
                                                          "KeyIndex=? and GroupIndex=? and ObjectID=?"),
                                           {stored, row->SubNetID, row->DeviceID, v.First, v.Second, v.Third, v.Fourth,
                                            DIndexParam(s.CurDIndex), key, s.DivisionGroupNo, row->Number}));
        },
        false);
}

} // namespace

bool SaveTargetToDivisionObject(TTargetSaveContext& ctx)
{
    return SaveDivisionRows(ctx, false);
}

bool SaveTargetToDivisionObjectNew(TTargetSaveContext& ctx)
{
    return SaveDivisionRows(ctx, true);
}

// Uses the shared conversions, so what Third and Fourth hold depends on the kind: minutes and
// seconds for 89, a count ID and 0 for 93. The row number is sent without an offset, and the row
// counts as written once the send succeeds.
bool SaveTargetToConverterCommand(TTargetSaveContext& ctx)
{
    TTargetEditorState& s = ctx.State;
    return RunTargetRowPass(ctx, [&](int, const TTargetRowTexts& texts) {
        const std::optional<TKeyFunRow> row = ReadKeyFunRow(texts, ctx.Lists);
        if (!row)
            return TRowWrite::NotConvertible;
        const TKeyFunValues& v = row->Values;
        const TConverterObject object{.CommandNo = s.TargetKeyNo, .ObjectNo = row->Number, .Kind = v.Kind,
                                      .SubNetID = row->SubNetID, .DeviceID = row->DeviceID, .First = v.First,
                                      .Second = v.Second, .Third = v.Third, .Fourth = v.Fourth,
                                      .DeviceType = s.SourceDeviceType, .GridSel = s.ConverterGridSel};
        if (!RunTargetWriter(TargetWrite::ModifySumSungObject, s.SourceSubNetID, s.SourceDeviceID, object))
            return TRowWrite::Failed;
        return TRowWrite::Written;
    });
}

void RegisterKeyFunctionCallerWriters()
{
    // The lambda fixes the mode at 2, so a save started through the registry joins the batch marks
    // before it runs. The other writers already have the registered signature and are passed
    // directly.
    RegisterTargetWriter(TTargetWriterId::KeyFun, [](TTargetSaveContext& ctx) { return SaveTargetToKeyFun(ctx, 2); });
    RegisterTargetWriter(TTargetWriterId::DivisionObject, SaveTargetToDivisionObject);
    RegisterTargetWriter(TTargetWriterId::DivisionObjectNew, SaveTargetToDivisionObjectNew);
    RegisterTargetWriter(TTargetWriterId::ConverterCommand, SaveTargetToConverterCommand);
    RegisterTargetWriter(TTargetWriterId::HaiObject, SaveTargetToHaiObject);
}
