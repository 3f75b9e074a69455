#pragma once
// The frame the backup and restore windows share: a window of pages above the progress panel (the bar, its
// percentage and the Close button), freed when closed; the one job it runs at a time (TWindowRun); the bar laid
// beside its percentage whenever the window shows; the cancel button's question and a close box that asks while
// the job runs. Each window builds its own pages and says what it asks.

#include "backup/zanBackupWindowParts.h"
#include "backup/zanWindowRun.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QShowEvent;

class TBackupWindowFrame : public TZanFormOf<QWidget> {
public:
    bool IsRunning() const { return run_.IsRunning(); }

    QFrame* Panel1 = nullptr;
    QProgressBar* probarLoadData = nullptr;
    QLabel* lblProgressValue = nullptr;
    QPushButton* bitbtnClose = nullptr;

protected:
    TBackupWindowFrame(QWidget* owner, const QString& formName);

    // Once the pages are built: the progress panel under them, no button taking Enter as the default, the
    // window's icon (a file of Icon/32By32), the layout file, and the bar beside its percentage.
    void FinishFrame(const QString& iconFile);
    void showEvent(QShowEvent* event) override;

    // The cancel button: `notRunning` when no job runs, else the job is cancelled after a yes to `question`.
    bool AskCancelRun(const QString& notRunning, const QString& question);
    // The close box: true when the window may close now (while a job runs, after a yes to `question`).
    bool MayCloseDuringRun(QCloseEvent* event, const QString& question);

    QString Caption() const { return windowTitle(); }

    TWindowRun run_;
    TProgressPanel progress_;
};
