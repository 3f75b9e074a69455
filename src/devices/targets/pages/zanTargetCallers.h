#pragma once
// The caller kinds of the target editor: how the editor titles and labels itself for each, and where its rows
// come from and go back to.
//
// The caller kind is the device area of the entry's device type (TTargetEditorEntry::DeviceType), or 50 for a
// touch-screen group. Each kind names its caller window (by window name, ITargetCallerLink) and the grid of it
// that holds the targets; rows are copied as cell texts.

#include "familylinks/zanTargetEditorLinks.h"

#include <QList>
#include <QString>

// A label of the editor and the value beside it.
struct TTargetCallerLabel {
    bool Shown = false;
    QString Caption;
    QString Value;
};

// Where the rows of a caller kind come from (and, for most, go back to).
struct TTargetRowSource {
    QString WindowName;               // empty: no caller window (the rows come from elsewhere)
    TTargetCallerGrid Grid = TTargetCallerGrid::Objects;
    bool AllRows = true;              // rows 0.. with the header (the editor takes the caller's row count);
                                      // otherwise the data rows from row 1
    QList<int> Columns;               // the caller's column of each editor column from FirstEditorCol on
    int FirstEditorCol = 1;
    bool DeviceDataOnly = false;      // nothing is copied when the entry's way is the database
};

// The device box of the touch-screen scene caller: its own labels in place of the device's.
struct TTargetSceneBox {
    TTargetCallerLabel Room;          // in place of the sub-net
    TTargetCallerLabel Scene;         // in place of the device
    TTargetCallerLabel Remark;        // in place of the device remark
};

struct TTargetCallerView {
    QString Title;                    // window title
    QString BoxTitle;                 // device box title; empty keeps the default
    QString IconFile;                 // Icon/32By32 file; empty: the area's icon (SetFormIcon) when IconArea
    quint8 IconArea = 0;
    TTargetCallerLabel First;
    TTargetCallerLabel Second;
    TTargetCallerLabel Third;         // key page of paged keys
    bool ShowsRemoteAddr = false;     // wireless panels: the remote address label and value
    bool HidesDeviceLabels = false;   // touch-screen groups
    bool HasSceneBox = false;         // touch-screen scenes
    TTargetSceneBox SceneBox;
    bool ShowsGroupControls = false;  // logic groups: group number, load, remark
    bool ShowsValidSync = false;      // the box that copies the valid flag to all rows
    bool HasBatchMenu = false;        // wall panels: the grid's batch-modify popup
    TTargetRowSource Rows;
};

// The caller kind of an entry.
quint8 CallerKindOf(const TTargetEditorEntry& entry);
// The caller window's name for a caller kind and entry; empty when the kind has none.
QString CallerWindowName(quint8 callerKind, const TTargetEditorEntry& entry);
// The view of a caller kind. `texts` gives the caller window's own texts (nullptr: empty); `callerCaption` is
// the caller window's title.
TTargetCallerView CallerView(quint8 callerKind, const TTargetEditorEntry& entry, const ITargetCallerTexts* texts,
                             const QString& callerCaption);

// The key whose targets are edited, after the page adjustment: panels (2, 22) with a paged key or type 285
// count keys per page (the type's MaxValue) x (page - 1) + key; the DMX input's paged keys key + 4 x page - 4.
quint8 TargetKeyNoOf(quint8 callerKind, const TTargetEditorEntry& entry);
