/*
 * Sends messages, questions and errors through one replaceable sink, which shows modal Qt boxes
 * unless SetMessageSink has put another in its place. The free functions hold no box code
 * themselves, so a replacement sink receives whatever goes through them.
 */
#include "foundation/zanMessage.h"

#include "foundation/zanError.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class TPlatformMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
        // Pressing Enter without choosing answers No, so a yes takes a deliberate choice.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    void ShowError(const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
};

TPlatformMessageSink platformSink;
IMessageSink* currentSink = &platformSink;

} // namespace

void SetMessageSink(IMessageSink* sink)
{
    // Null brings the built-in sink back. The pointer is stored without ownership, so a sink must
    // outlive its use here or be reset first.
    currentSink = sink ? sink : &platformSink;
}

void ShowMessageBox(const QString& text, const QString& caption)
{
    currentSink->ShowMessage(text, caption);
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption)
{
    return currentSink->AskYesNo(owner, text, caption);
}

void ShowErrorBox(const QString& message, const QString& tag)
{
    currentSink->ShowError(message + tag);
}

void ShowErrorBox(const std::exception& error, const QString& tag)
{
    ShowErrorBox(ExceptionMessage(error), tag);
}
