#pragma once
// The program's one way to show a message, ask a yes/no question or report an error. Everything goes through
// a replaceable sink so that tests record the texts and answer questions instead of blocking on a modal box.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// A question about something that can end while the question is open (a transfer that times out). The asker
// keeps one and calls Withdraw() when that thing ends: an open question box closes, and the question counts as
// answered No, whatever the user does with it.
class TQuestionWithdrawal {
public:
    // Nothing happens when no question is open.
    void Withdraw();
    bool IsWithdrawn() const { return withdrawn_; }
    // For the sink that shows the question: how to close it while it is open (empty once it is closed).
    void SetCloser(std::function<void()> close) { close_ = std::move(close); }

private:
    friend bool AskYesNo(QWidget* owner, const QString& text, const QString& caption, TQuestionWithdrawal& withdrawal);
    std::function<void()> close_;
    bool open_ = false;
    bool withdrawn_ = false;
};

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    virtual void ShowMessage(const QString& text, const QString& caption) = 0;
    virtual bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) = 0;
    virtual void ShowError(const QString& text) = 0;
    // A question that can be withdrawn while it is open; a sink that cannot close its question asks it as any
    // other (its answer is then ignored when the question was withdrawn meanwhile).
    virtual bool AskWithdrawableYesNo(QWidget* owner, const QString& text, const QString& caption,
                                      TQuestionWithdrawal& withdrawal)
    {
        (void)withdrawal;
        return AskYesNo(owner, text, caption);
    }
};

// Installs a sink; nullptr restores the default sink. The caller keeps ownership.
void SetMessageSink(IMessageSink* sink);
// The default sink: the platform's message boxes once the window library installed them (InstallUiLinks),
// the log before that. nullptr goes back to the log.
void SetDefaultMessageSink(IMessageSink* sink);

// A message box with one OK button; returns when the user closed it.
void ShowMessageBox(const QString& text, const QString& caption = QString());
// While `isHeld` says so, message boxes show nothing: what the rest of a read says that the user stopped, or that
// ended at a time-out already told (its requests' failures, a step that could not be read), is no news to the user.
// Questions and error boxes are shown all the same. nullptr: nothing is held.
void SetMessageHold(bool (*isHeld)());
// The message boxes shown so far (not those held back), counted as each opens.
quint64 MessageBoxesShown();
// Whether a message or error box is open now: what the user does in it (its OK) only closes it, and the program waiting
// there has not finished what showed it.
bool IsMessageBoxOpen();
// A question with Yes and No (No is the default); true when the user chose Yes.
bool AskYesNo(QWidget* owner, const QString& text, const QString& caption = QString());
// The same question, closed and answered No when `withdrawal` is withdrawn while it is open.
bool AskYesNo(QWidget* owner, const QString& text, const QString& caption, TQuestionWithdrawal& withdrawal);
// The error box of a failed operation: the error's message immediately followed by the operation's tag,
// for example "no such table: tmpZone(TfrmMain.IsExsitData)".
// Every operation that catches an exception reports it so and then goes on with its failure value; the tag is
// the operation's name in parentheses.
void ShowErrorBox(const QString& message, const QString& tag);
// The same with the caught exception's message.
void ShowErrorBox(const std::exception& error, const QString& tag);
