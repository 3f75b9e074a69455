#pragma once
// A caller window of the control-target editor as the editor reads and writes it: which of its target grids is
// meant, the grid's rows as cell texts both ways, and the texts it gives the editor's labels. The editor finds the
// caller window by its window name; how a family opens the editor is familylinks/zanTargetEditorLinks.h.

#include <QList>
#include <QString>
#include <QStringList>

// Which of a caller window's target grids the editor means. A window answers only for the grids it has.
enum class TTargetCallerGrid {
    KeyTargets,       // panel / wireless panel key targets; ultrasonic key targets
    DMXOnTargets,     // DMX input channel: ON list
    DMXOffTargets,    //                    OFF list
    GroupMembers,     // timer group members, touch-screen group members
    Objects,          // sensor, IR, meter, converter, room division, GPRS, HAI page 1 objects
    TestObjects,      // 12-channel sensor test objects
    CommandObjects,   // converter four-byte commands; HAI page 2 RS232 objects
    SceneTargets,     // touch-screen scene editor's channel grid (header only)
    SecurityList1,    // security lists 1..6: SecurityList1 + (list - 1)
    SecurityList2,
    SecurityList3,
    SecurityList4,
    SecurityList5,
    SecurityList6,
    VacationTargets,  // EIB (newer model)
};

// One grid's rows as cell texts: element 0 is the header row (row 0), each row lists its cells from column 0.
using TTargetGridRows = QList<QStringList>;

// Implemented by every window that opens the editor on its targets.
class ITargetCallerLink {
public:
    virtual ~ITargetCallerLink() = default;
    // Rows out: every row of the grid, header included; empty when the window has no such grid.
    virtual TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const = 0;
    // Rows back: rows[0] goes to row 1 and so on (as far as the grid has rows); cell i of a row goes to the
    // grid's column columns[i].
    virtual void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                    const QList<int>& columns) = 0;
    // Refresh: the window shows its targets again after the editor saved (callers without a copy-back).
    virtual void RefreshTargets(TTargetCallerGrid grid) = 0;
};

// Texts a caller window gives the editor for its labels (a caller window implements it beside
// ITargetCallerLink where its kind shows one of them).
enum class TTargetCallerText : quint8 {
    ActionType,        // switch sensor: the chosen action's note
    TargetButton,      // multi-function sensors: the caption of the button that opened the editor
    ControlPage,       // GPRS, HAI: the caption of the page whose targets are edited
};

class ITargetCallerTexts {
public:
    virtual ~ITargetCallerTexts() = default;
    virtual QString TargetCallerText(TTargetCallerText which) const = 0;
};
