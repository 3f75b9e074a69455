/*
 * Shows messages and questions as modal Qt message boxes through one shared sink. Each call runs a
 * nested event loop until the user answers, so timers and other events can run before it returns.
 */
#include "ui/zanMessageBoxes.h"

#include "foundation/zanMessage.h"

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
        // Enter answers No, and so does closing the box with Escape.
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

} // namespace

IMessageSink& PlatformMessageSink()
{
    // Made at the first call and kept until the program ends, so the pointer handed to
    // SetDefaultMessageSink stays valid.
    static TPlatformMessageSink sink;
    return sink;
}
