// The HAI converter's writer: one object a changed row, sent by the converter family's writer (0x023A).

#include "devices/targets/protocol/zanTargetKeyFunWriters.h"

#include "familylinks/zanConverterTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/grids/zanStringGrid.h"

namespace {

constexpr quint8 CurtainKind = 7;
constexpr quint8 TimedKind = 4;

// The object of a row; nothing when a number of it does not convert.
std::optional<THaiObject> HaiObjectOf(const TTargetEditorState& s, const TTargetRowTexts& texts)
{
    // All three cells are converted before the kind is looked at, so a letter or a number outside
    // 0..255 in one of them gives no object on either page.
    const std::optional<quint8> subNet = CellByte(texts.SubNet);
    const std::optional<quint8> device = CellByte(texts.Device);
    const std::optional<quint8> first = CellByte(texts.First);
    if (!subNet || !device || !first)
        return std::nullopt;
    const int code = GetGroupMemberFrmGroupMemberNote(texts.Kind);
    // A code that does not fit a byte becomes kind 0; a bare cast would turn 300 into kind 44.
    const quint8 kind = code >= 0 && code <= 255 ? quint8(code) : quint8(0);
    const bool rs232Page = s.Entry.Page == HaiRs232Page;
    quint8 second = 0;
    // Only the RS232 page reads the second column as a curtain note; on the other page a row of
    // kind 7 needs a number there like the rest.
    if (rs232Page && kind == CurtainKind) {
        second = GetIDFrmNote(PublicQuery2, QStringLiteral("defCurtainStatus"), texts.Second);
    } else {
        const std::optional<quint8> number = CellByte(texts.Second);
        if (!number)
            return std::nullopt;
        second = *number;
    }
    // The run time travels as one count of seconds, so 2 minutes 5 seconds is sent as 125; the
    // RS232 page sends 0.
    const int seconds = rs232Page ? 0 : ParseRunTime(texts.Third).TotalSeconds();
    // Off the RS232 page the kind shrinks to a flag: 1 for kind 4, 0 for the others.
    return THaiObject{.Page = quint8(rs232Page ? 2 : 1),
                      .KeyNo = s.Entry.KeyNo,
                      .Kind = rs232Page ? kind : quint8(kind == TimedKind ? 1 : 0),
                      .SubNetID = *subNet,
                      .DeviceID = *device,
                      .First = *first,
                      .Second = second,
                      .Seconds = quint16(seconds)};
}

} // namespace

// Loops over the grid itself instead of using RunTargetRowPass, because a failed row must not end
// the pass. The result is false as soon as one marked row failed, even if later ones were sent.
bool SaveTargetToHaiObject(TTargetSaveContext& ctx)
{
    TTargetEditorState& s = ctx.State;
    bool result = true;
    for (int row = 1; row < ctx.Grid.RowCount(); ++row) {
        // Grid rows count from 1 here and the marks from 0, so row 1 goes with mark 0. A row
        // beyond the end of the marks counts as unchanged.
        const size_t mark = size_t(row - 1);
        if (mark >= s.RowModified.size() || s.RowModified[mark] != 1)
            continue;
        // Every changed row is tried; one that failed stays marked, so the next Save writes it again.
        const std::optional<THaiObject> object = HaiObjectOf(s, ReadTargetRow(ctx.Grid, row));
        if (!object
            || !RunTargetWriter(TargetWrite::ModifyHaiObject, s.SourceSubNetID, s.SourceDeviceID, *object,
                                ctx.Caption)) {
            result = false;
            continue;
        }
        // Mark and copy-back follow each successful send, so rows sent before or after a failing
        // one are already settled when the pass returns false.
        s.RowModified[mark] = 0;
        s.IsTargetSaved = true;
        CopyRowsToCallerGrid(ctx);
    }
    return result;
}
