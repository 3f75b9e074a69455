#pragma once
// Saving the target editor's rows: the writer of each caller kind, the row pass every writer shares and the
// copy-back of the rows into the caller's grid.
//
// A writer works on the editor's grid and state (TTargetSaveContext) and answers true when its pass ended
// without a refused or failed write. Writers are registered by name (TTargetWriterId) at start-up
// (RegisterTargetsFamily); a caller kind whose writer is not registered says "not available yet" and writes
// nothing. The GPRS caller has no bus write: its rows are copied into the GPRS window's control grid.

#include "devices/targets/protocol/zanTargetEditorState.h"
#include "devices/targets/protocol/zanTargetParamLists.h"

#include <QString>
#include <functional>

class TZanStringGrid;

struct TTargetSaveContext {
    TTargetEditorState& State;
    TZanStringGrid& Grid;
    const TTargetParamLists& Lists;
    ITargetCallerLink* Caller;   // the caller window; nullptr when it is not open
    QString Caption;             // the editor's caption, for the writers' messages
};

enum class TTargetWriterId : quint8 {
    None,
    KeyFun,               // SaveTargetToKeyFun: 2, 14, 22
    DivisionObject,       // SaveTargetToDivisionObject: 20, older types
    DivisionObjectNew,    // SaveTargetToDivisionObjectNew: 20, type 200
    ConverterCommand,     // SaveTargetToConverterCommand: 24
    HaiObject,            // SaveTargetToHaiObject: 34
    TimerGroup,           // SaveTargetToTimerGroup: 4, types 100, 101, 108
    GroupMember,          // SaveTargetToGroupMember: 4, other types
    SensorObject,         // SaveTargetToSensorObject: 8, 13, 15, 19
    SensorValidFlags,     // SaveTargetValidFlags: after the sensor writer for 8 with types 120, 122, 123, 125-133
    TwelveSensorObject,   // SaveTargetTo12SensorObject: 9, 16
    GraphicsChns,         // SaveTargetToGraphicsChns: 18
    EibObject,            // SaveTargetToEibObject: 27
    MultiSensor,          // SaveTargetToMultiSensor: 30
    GraphicsMember,       // SaveTargetToGraphicsMember: 50
    LogicGroup,           // SaveTargetToLogicGroup: 51
};

using TTargetWriter = std::function<bool(TTargetSaveContext&)>;

void RegisterTargetWriter(TTargetWriterId id, TTargetWriter writer);
void UnregisterTargetWriter(TTargetWriterId id);
bool IsTargetWriterRegistered(TTargetWriterId id);

// The writer of a caller kind and source type; None for the GPRS caller and for kinds without targets.
TTargetWriterId WriterOf(quint8 callerKind, quint16 sourceType);

// Runs the caller kind's save: the writer (and for touch-point sensors with a valid column the valid flags
// after it), or the GPRS copy. A writer not registered yet: "not available yet", false.
bool RunTargetSave(TTargetSaveContext& ctx);

// ---- The row pass ---------------------------------------------------------------------------------------------

// A row's values: the cells of columns 1..8 up to their first "(", trimmed.
struct TTargetRowTexts {
    QString Number;
    QString SubNet;
    QString Device;
    QString Kind;
    QString First;
    QString Second;
    QString Third;
    QString Valid;
};
TTargetRowTexts ReadTargetRow(const TZanStringGrid& grid, int row);

enum class TRowWrite : quint8 {
    Written,        // sent (where the writer sends) and its table row updated
    Failed,         // the device refused or did not answer, or the table update failed
    NotConvertible, // a text that must be a number (or a note) is not
};
// The result of a row whose write and table update either succeeded or did not.
inline TRowWrite WrittenOrFailed(bool ok)
{
    return ok ? TRowWrite::Written : TRowWrite::Failed;
}

// The pass every writer shares: rows 1.. in grid order, only those marked in RowModified; `write` turns each
// into bytes, sends and updates the table. A written row sets IsTargetSaved. The pass ends at the first row
// that failed or does not convert, with false and every mark kept (the rows before it stay written); after a
// pass without failure the rows are copied back to the caller (when `copyBack`) and the marks cleared.
bool RunTargetRowPass(TTargetSaveContext& ctx, const std::function<TRowWrite(int, const TTargetRowTexts&)>& write,
                      bool copyBack = true);

// ---- Copy-back ------------------------------------------------------------------------------------------------

// Whether the caller kind gets its rows back after a save (panels, DMX input, older timers, sensors, IR, meter,
// security and 12-channel lists, converter, EIB, the ultrasonic key page).
bool HasCopyBack(quint8 callerKind, const TTargetEditorEntry& entry);
// The editor's data rows (columns 1..7) into the grid they were loaded from; nothing unless IsTargetSaved is set,
// the kind has a copy-back and its window is open.
void CopyBackToCaller(TTargetSaveContext& ctx);
// The editor's data rows (columns 1..7) into the caller's grid they were loaded from, whatever was saved (the HAI
// writer after each written row); nothing while the caller window is not open.
void CopyRowsToCallerGrid(TTargetSaveContext& ctx);
