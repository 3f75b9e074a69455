#include "foundation/text/zanMessage.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanError.h"

#include <QDebug>

namespace {

// Until the window library installs its message boxes (a program without windows, such as the simulator),
// messages go to the log and questions are answered No.
class TLogMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override
    {
        qWarning().noquote() << caption << text;
    }
    bool AskYesNo(QWidget*, const QString& text, const QString& caption) override
    {
        qWarning().noquote() << caption << text;
        return false;
    }
    void ShowError(const QString& text) override { qWarning().noquote() << text; }
};

TLogMessageSink logSink;
IMessageSink* defaultSink = &logSink;
IMessageSink* currentSink = &logSink;
bool (*messageHold)() = nullptr;
quint64 boxesShown = 0;
int boxesOpen = 0;

// A message or error box, open for its life: counted here (a read's time-out is told once a box has shown) and
// announced to the communication layer like every box that waits for the user.
class TOpenBox {
    TUserBoxOpen announced;

public:
    explicit TOpenBox(TUserBoxKind kind) : announced(kind)
    {
        ++boxesShown;
        ++boxesOpen;
    }
    ~TOpenBox() { --boxesOpen; }
    TOpenBox(const TOpenBox&) = delete;
    TOpenBox& operator=(const TOpenBox&) = delete;
};

} // namespace

void SetDefaultMessageSink(IMessageSink* sink)
{
    IMessageSink* newDefault = sink ? sink : &logSink;
    if (currentSink == defaultSink)
        currentSink = newDefault;
    defaultSink = newDefault;
}

void SetMessageSink(IMessageSink* sink)
{
    currentSink = sink ? sink : defaultSink;
}

void SetMessageHold(bool (*isHeld)())
{
    messageHold = isHeld;
}

// The rows a read stored so far are committed before the program waits for the user.
void ShowMessageBox(const QString& text, const QString& caption)
{
    CommitStoreBatch();
    if (messageHold && messageHold())
        return;
    const TOpenBox open(TUserBoxKind::Message);
    currentSink->ShowMessage(text, caption);
}

quint64 MessageBoxesShown()
{
    return boxesShown;
}

bool IsMessageBoxOpen()
{
    return boxesOpen > 0;
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption)
{
    CommitStoreBatch();
    const TUserBoxOpen box(TUserBoxKind::YesNo);
    return currentSink->AskYesNo(owner, text, caption);
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption, TQuestionWithdrawal& withdrawal)
{
    CommitStoreBatch();
    withdrawal.open_ = true;
    withdrawal.withdrawn_ = false;
    const bool yes = [&] {
        const TUserBoxOpen box(TUserBoxKind::WithdrawableYesNo);
        return currentSink->AskWithdrawableYesNo(owner, text, caption, withdrawal);
    }();
    withdrawal.open_ = false;
    withdrawal.close_ = nullptr;
    return yes && !withdrawal.withdrawn_;
}

void TQuestionWithdrawal::Withdraw()
{
    if (!open_ || withdrawn_)
        return;
    withdrawn_ = true;
    if (close_)
        close_();
}

void ShowErrorBox(const QString& message, const QString& tag)
{
    CommitStoreBatch();
    const TOpenBox open(TUserBoxKind::Error);
    currentSink->ShowError(message + tag);
}

void ShowErrorBox(const std::exception& error, const QString& tag)
{
    ShowErrorBox(ExceptionMessage(error), tag);
}
