#pragma once
// The one long job at a time of the backup and restore windows, run on the GUI thread inside a button's
// handler: whether it runs, whether its cancel was asked, and a close of the window while it runs (the window
// stays until the handler has returned, or it would be freed under the job's feet).

#include <QString>
#include <functional>

class QCloseEvent;
class QWidget;

class TWindowRun {
public:
    bool IsRunning() const { return running_; }
    bool IsCancelled() const { return cancelled_; }
    void Cancel() { cancelled_ = true; }
    // The cancel button: without a job `notRunning` is shown; otherwise the job is cancelled when the user says
    // yes to `question`. True when the cancel was asked.
    bool AskCancel(QWidget* window, const QString& notRunning, const QString& question, const QString& caption);
    // The cancel request of the job that ended, cleared for the next one.
    bool TakeCancel();

    // What a job asks between its steps: the window is gone, its cancel was asked or the program closes.
    std::function<bool()> CancelCheck(QWidget* window) const;

    // Runs the job under the wait cursor with the cancel cleared; a cancel ends the request the job waits for at
    // once (TRequestStopScope) and sends nothing more. False when the window is gone or was closed during the job
    // (it is then freed once the handler returns): the caller must not touch it any more.
    bool Run(QWidget* window, const std::function<void()>& job);

    // For the window's close event: while a job runs the user is asked `question` (not when the program
    // closes); No keeps the window, Yes cancels the job and hides the window until the job ends. True when the
    // close may go on now.
    bool MayClose(QWidget* window, QCloseEvent* event, const QString& question, const QString& caption);

private:
    bool running_ = false;
    bool cancelled_ = false;
    bool closeAfterRun_ = false;
};
