#pragma once
// How the designer's windows show a control target's values by its kind (defGroupMemberType): the first and
// second parameter with their units, and the run time for the kinds that have one. The scene window's targets
// and the timer's group members read alike.

#include <QString>
#include <optional>

struct TTargetKindCells {
    QString Kind;                     // the kind's text
    QString First;
    QString Second;
    std::optional<QString> RunTime;   // kinds 4 and 6 only: "minutes:seconds" with its unit
};

// Kind 14 (panel control) names its control type (an ID of tmpAirControlTypeForPanelControl) as the first
// parameter; for the control types above 12 the second stays empty, the caller's view decides.
TTargetKindCells TargetKindCells(int kind, int first, int second, int runMinute, int runSecond);

// The text of a level value with its unit (frmQueControl/00647).
QString TargetLevelCell(int value);
