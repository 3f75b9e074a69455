#include "backup/zanWindowRun.h"

#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

bool TWindowRun::AskCancel(QWidget* window, const QString& notRunning, const QString& question,
                           const QString& caption)
{
    if (!running_) {
        ShowMessageBox(notRunning, caption);
        return false;
    }
    if (!AskYesNo(window, question, caption))
        return false;
    cancelled_ = true;
    return true;
}

bool TWindowRun::TakeCancel()
{
    const bool cancelled = cancelled_;
    cancelled_ = false;
    return cancelled;
}

std::function<bool()> TWindowRun::CancelCheck(QWidget* window) const
{
    QPointer<QWidget> guard(window);
    return [guard, this] { return !guard || cancelled_ || IsAppClosing; };
}

bool TWindowRun::Run(QWidget* window, const std::function<void()>& job)
{
    QPointer<QWidget> guard(window);
    cancelled_ = false;
    running_ = true;
    {
        TWaitCursor wait;
        // A cancel ends the request being waited for at once, not after its last try.
        const TRequestStopScope stopOnCancel(CancelCheck(window));
        job();
    }
    if (!guard)
        return false;
    running_ = false;
    if (closeAfterRun_) {
        window->deleteLater();
        return false;
    }
    return true;
}

bool TWindowRun::MayClose(QWidget* window, QCloseEvent* event, const QString& question, const QString& caption)
{
    if (!running_)
        return true;
    event->ignore();
    if (!IsAppClosing && !AskYesNo(window, question, caption))
        return false;
    // The job's handler is still on the stack: the job ends at its next check, and the window goes once the
    // handler has returned.
    cancelled_ = true;
    closeAfterRun_ = true;
    window->hide();
    return false;
}
