#pragma once
// The timer window's way into its two remark dialogs: each is shown modally over `owner` and says whether it
// saved, so that the window refreshes its mode or group lists only then.

class QString;
class QWidget;

// A mode's list text ("3-Office").
bool EditModeRemarkTS(QWidget* owner, const QString& modeText);
// A group's list text ("5-Hall lights").
bool EditGroupRemarkTS(QWidget* owner, const QString& groupText);

// Both dialogs by form name.
void RegisterTimerRemarkDialogs();
