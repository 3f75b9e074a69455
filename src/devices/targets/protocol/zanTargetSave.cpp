/*
 * Routes a save of the target editor to the function that writes for its caller kind, and offers
 * those functions a common pass over the edited rows. RunTargetSave picks a writer id from caller
 * kind and source type and looks it up in a table that must have been filled by
 * RegisterTargetWriter before. The writer then normally hands a per-row function to
 * RunTargetRowPass, which reads the marked rows, stops at the first failure and otherwise copies
 * the grid back and clears the marks. Caller kind 33 skips the writers and gets the rows straight
 * into its window.
 */
#include "devices/targets/protocol/zanTargetSave.h"

#include "devices/targets/pages/zanTargetCallers.h"
#include "foundation/database/zanTargetCells.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <algorithm>
#include <map>

namespace {

std::map<TTargetWriterId, TTargetWriter>& Writers()
{
    // A local static is built on the first call, so a registration finds the map ready even if it
    // runs during static initialisation.
    static std::map<TTargetWriterId, TTargetWriter> writers;
    return writers;
}

// The name the user is told is not available yet: the writer's own.
QString WriterName(TTargetWriterId id)
{
    switch (id) {
    case TTargetWriterId::KeyFun: return QStringLiteral("SaveTargetToKeyFun");
    case TTargetWriterId::DivisionObject: return QStringLiteral("SaveTargetToDivisionObject");
    case TTargetWriterId::DivisionObjectNew: return QStringLiteral("SaveTargetToDivisionObjectNew");
    case TTargetWriterId::ConverterCommand: return QStringLiteral("SaveTargetToConverterCommand");
    case TTargetWriterId::HaiObject: return QStringLiteral("SaveTargetToHaiObject");
    case TTargetWriterId::TimerGroup: return QStringLiteral("SaveTargetToTimerGroup");
    case TTargetWriterId::GroupMember: return QStringLiteral("SaveTargetToGroupMember");
    case TTargetWriterId::SensorObject: return QStringLiteral("SaveTargetToSensorObject");
    case TTargetWriterId::SensorValidFlags: return QStringLiteral("SaveTargetValidFlags");
    case TTargetWriterId::TwelveSensorObject: return QStringLiteral("SaveTargetTo12SensorObject");
    case TTargetWriterId::GraphicsChns: return QStringLiteral("SaveTargetToGraphicsChns");
    case TTargetWriterId::EibObject: return QStringLiteral("SaveTargetToEibObject");
    case TTargetWriterId::MultiSensor: return QStringLiteral("SaveTargetToMultiSensor");
    case TTargetWriterId::GraphicsMember: return QStringLiteral("SaveTargetToGraphicsMember");
    case TTargetWriterId::LogicGroup: return QStringLiteral("SaveTargetToLogicGroup");
    case TTargetWriterId::None: break;
    }
    return QString();
}

bool RunWriter(TTargetWriterId id, TTargetSaveContext& ctx)
{
    // Looked up with find, because operator[] would insert an empty function:
    // IsTargetWriterRegistered would then report the id as present, and calling the entry would
    // throw.
    const auto it = Writers().find(id);
    if (it == Writers().end()) {
        ShowFormNotAvailable(WriterName(id));
        return false;
    }
    return it->second(ctx);
}

// Editor columns 1..7 of every data row, as the caller's grid takes them back.
TTargetGridRows DataRows(const TZanStringGrid& grid)
{
    TTargetGridRows rows;
    // Row 0 is the heading, so grid row 1 becomes the first entry of the result.
    for (int row = 1; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = TargetCol::Number; col <= TargetCol::Third; ++col)
            cells << grid.Cells(col, row);
        rows << cells;
    }
    return rows;
}

// The caller's columns of editor columns 1..7.
QList<int> CallerColumnsOf(const TTargetRowSource& source)
{
    // Columns starts at editor column FirstEditorCol, so the offset skips the entries before
    // Number. With Number at 1 and FirstEditorCol 0, one entry is skipped and the next seven are
    // taken.
    return source.Columns.mid(TargetCol::Number - source.FirstEditorCol, 7);
}

// The rows into the caller's grid; false when the caller window is not open.
bool CopyRowsToCaller(TTargetSaveContext& ctx, const TTargetRowSource& source)
{
    if (!ctx.Caller)
        return false;
    ctx.Caller->TakeTargetGridRows(source.Grid, DataRows(ctx.Grid), CallerColumnsOf(source));
    return true;
}

void ClearMarks(std::vector<quint8>& marks)
{
    // Sets the marks to zero without shrinking the vector, since the row pass treats a row beyond
    // its end as unmarked.
    std::fill(marks.begin(), marks.end(), quint8(0));
}

} // namespace

void RegisterTargetWriter(TTargetWriterId id, TTargetWriter writer)
{
    Writers()[id] = std::move(writer);
}

void UnregisterTargetWriter(TTargetWriterId id)
{
    Writers().erase(id);
}

bool IsTargetWriterRegistered(TTargetWriterId id)
{
    return Writers().count(id) != 0;
}

TTargetWriterId WriterOf(quint8 callerKind, quint16 sourceType)
{
    switch (callerKind) {
    case 2:
    case 14:
    case 22: return TTargetWriterId::KeyFun;
    case 20: return sourceType == 200 ? TTargetWriterId::DivisionObjectNew : TTargetWriterId::DivisionObject;
    case 24: return TTargetWriterId::ConverterCommand;
    case 34: return TTargetWriterId::HaiObject;
    case 4:
        return sourceType == 100 || sourceType == 101 || sourceType == 108 ? TTargetWriterId::TimerGroup
                                                                            : TTargetWriterId::GroupMember;
    case 8:
    case 13:
    case 15:
    case 19: return TTargetWriterId::SensorObject;
    case 9:
    case 16: return TTargetWriterId::TwelveSensorObject;
    case 18: return TTargetWriterId::GraphicsChns;
    case 27: return TTargetWriterId::EibObject;
    case 30: return TTargetWriterId::MultiSensor;
    case 50: return TTargetWriterId::GraphicsMember;
    case 51: return TTargetWriterId::LogicGroup;
    default: return TTargetWriterId::None;
    }
}

bool RunTargetSave(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    if (s.CallerKind == 33) {
        // The GPRS module keeps its controls in its own window: the rows go there, nothing goes on the bus.
        const TTargetCallerView view = CallerView(s.CallerKind, s.Entry, nullptr, QString());
        // With the caller window closed nothing was delivered, so the marks stay and a later save
        // can try again.
        if (!CopyRowsToCaller(ctx, view.Rows))
            return false;
        ClearMarks(ctx.State.RowModified);
        return true;
    }
    const TTargetWriterId writer = WriterOf(s.CallerKind, s.SourceDeviceType);
    if (writer == TTargetWriterId::None)
        return false;
    bool result = RunWriter(writer, ctx);
    // The valid flags go out only after the rows were written; if the first writer fails they are
    // not tried. The save counts as successful only when both succeed.
    if (result && s.CallerKind == 8 && HasValidColumn(s.SourceDeviceType) && s.SourceDeviceType != 33)
        result = RunWriter(TTargetWriterId::SensorValidFlags, ctx);
    return result;
}

TTargetRowTexts ReadTargetRow(const TZanStringGrid& grid, int row)
{
    const auto value = [&](int col) { return CellValue(grid.Cells(col, row)); };
    // The values are matched by position, so their order must stay that of the fields in
    // TTargetRowTexts.
    return {value(TargetCol::Number), value(TargetCol::SubNet), value(TargetCol::Device), value(TargetCol::Kind),
            value(TargetCol::First),  value(TargetCol::Second), value(TargetCol::Third),  value(TargetCol::Valid)};
}

bool RunTargetRowPass(TTargetSaveContext& ctx, const std::function<TRowWrite(int, const TTargetRowTexts&)>& write,
                      bool copyBack)
{
    std::vector<quint8>& marks = ctx.State.RowModified;
    for (int row = 1; row < ctx.Grid.RowCount(); ++row) {
        // Mark 0 belongs to grid row 1. A row without a mark entry is skipped, as is one whose
        // mark is not exactly 1.
        if (size_t(row - 1) >= marks.size() || marks[size_t(row - 1)] != 1)
            continue;
        // A failed row and a row whose texts do not convert both end the pass: every mark stays, so the next
        // Save writes the unwritten rows instead of dropping them.
        if (write(row, ReadTargetRow(ctx.Grid, row)) != TRowWrite::Written)
            return false;
        // Set row by row and not after the loop, so it holds even when a later row ends the pass:
        // if row 3 fails, rows 1 and 2 are already written.
        ctx.State.IsTargetSaved = true;
    }
    // The copy takes the whole grid, not just the marked rows. A pass that found no marked row
    // still gets here, and CopyBackToCaller then depends on IsTargetSaved from an earlier write.
    if (copyBack)
        CopyBackToCaller(ctx);
    ClearMarks(marks);
    return true;
}

bool HasCopyBack(quint8 callerKind, const TTargetEditorEntry& entry)
{
    // For most kinds the caller kind settles it; 4 and 30 also depend on the entry the editor was
    // opened with.
    switch (callerKind) {
    case 2:
    case 22:
    case 14:
    case 8:
    case 13:
    case 15:
    case 19:
    case 9:
    case 16:
    case 24:
    case 27: return true;
    case 4: return entry.DeviceType == 100 || entry.DeviceType == 101 || entry.DeviceType == 108;
    case 30: return entry.DeviceType == 308 && entry.KeyNo == 1;
    default: return false;
    }
}

void CopyBackToCaller(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    if (!s.IsTargetSaved || !HasCopyBack(s.CallerKind, s.Entry))
        return;
    CopyRowsToCallerGrid(ctx);
}

void CopyRowsToCallerGrid(TTargetSaveContext& ctx)
{
    const TTargetEditorState& s = ctx.State;
    const TTargetCallerView view = CallerView(s.CallerKind, s.Entry, nullptr, QString());
    // An empty window name means the view has no grid to take the rows. A closed window is no
    // error here, so the result of the copy is ignored.
    if (!view.Rows.WindowName.isEmpty())
        CopyRowsToCaller(ctx, view.Rows);
}
