#pragma once
// What the restore engine shares with the restore window ("frmDataRestore"): its progress bar and its cancel
// request. Only the caller code 2 (the window)
// moves the bar or sees a cancel.

#include <QString>
#include <QtGlobal>

inline const QString DataRestoreFormName = QStringLiteral("frmDataRestore");
constexpr quint8 RestoreWindowCaller = 2;

// The restore window's cancel request.
class IDataRestoreLink {
public:
    virtual ~IDataRestoreLink() = default;
    virtual bool IsCancelRestore() const = 0;
};

// Adds `step` to the open restore window's probarLoadData (never past its maximum; a position above 99 is set
// to 100 first) and shows the position with "%" in its lblProgressValue. Nothing for another caller or while
// the window is closed.
void StepRestoreProgress(quint8 caller, int step);
// Shows `text` in the open restore window's status line (lblTooltip). Nothing for another caller or while the
// window is closed.
void ShowRestoreStatus(quint8 caller, const QString& text);
// True when the caller is the restore window and its cancel was asked.
bool IsRestoreCancelled(quint8 caller);
