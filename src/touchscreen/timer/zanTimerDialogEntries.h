#pragma once
// The entries of the timer window's two remark dialogs, which the window opens by name: the group-remark dialog
// ("frmSetGroupInTimer", sets IsHadSaved when it saved) and the mode-remark dialog ("frmEditModeRemarkTS", sets
// the open timer window's IsModeRemarkSaved when it saved).

#include <QString>

inline const QString GroupRemarkDialogName = QStringLiteral("frmSetGroupInTimer");
inline const QString ModeRemarkDialogName = QStringLiteral("frmEditModeRemarkTS");

class IScreenTimerGroupRemarkEntry {
public:
    virtual ~IScreenTimerGroupRemarkEntry() = default;
    // The group's number and its remark (all of the list text after the number's "-").
    virtual void ReceiveValueFrmSrcForm(const QString& groupID, const QString& remark) = 0;
};

class IScreenTimerModeRemarkEntry {
public:
    virtual ~IScreenTimerModeRemarkEntry() = default;
    // The mode's list text: its number, "-" and its remark.
    virtual void ReceiveValueFrmSrcForm(const QString& modeText) = 0;
};
