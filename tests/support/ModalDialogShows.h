#pragma once
// A test's work inside a dialog that a click opens modally: the dialog's own loop runs it.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Focus moves (Tab, an editor's exit) only reach an active window. Under load the dialog may not be active when
// it first shows, and the window opened just before it (an editor) may still take the activation from the queue:
// the dialog is activated until it stays active for a moment.
inline void KeepActive(QWidget* dialog)
{
    for (int tries = 0; tries < 20; ++tries) {
        if (dialog->isActiveWindow()) {
            QTest::qWait(20);
            if (dialog->isActiveWindow())
                return;
        }
        dialog->activateWindow();
        // Whether it became active is tested again at the top of the loop.
        (void)QTest::qWaitForWindowActive(dialog, 500);
    }
}

// Gives `widget` the keyboard focus, activating its window again while another window takes the activation
// (under load the focus can be lost to it): keys that move the focus (Tab) then leave `widget` as a user's would.
// Whether it has the focus.
inline bool GiveFocus(QWidget* widget)
{
    for (int tries = 0; tries < 50 && !widget->hasFocus(); ++tries) {
        widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        if (!widget->hasFocus())
            QTest::qWait(10);
    }
    return widget->hasFocus();
}

// Runs `open`; while a dialog of that kind is shown modally runs `use` on it, then `close` (by default its close
// button). Whether it was shown.
template <typename TDialog>
bool ThroughModalDialog(
    const std::function<void()>& open, const std::function<void(TDialog&)>& use,
    const std::function<void(TDialog&)>& close = [](TDialog& dialog) { dialog.bitbtnClose->click(); })
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        shown = true;
        KeepActive(dialog);
        use(*dialog);
        close(*dialog);
    });
    poll.start();
    open();
    return shown;
}

// The same for the dialog the button opens.
template <typename TDialog>
bool ThroughModalDialog(QPushButton* button, const std::function<void(TDialog&)>& use)
{
    return ThroughModalDialog<TDialog>([button] { button->click(); }, use);
}

// Runs `open`, which asks for a dialog that opens modally at once or once the event being handled has returned
// (a menu item's), then runs `close` on the first modal dialog other than `under` (the window already modal, if
// any) and waits until that dialog has gone. The dialog's name; empty when none showed within the time, and the
// name followed by " stayed open" when `close` did not close it.
inline QString ThroughModalDialogOpenedLater(const std::function<void()>& open,
                                             const std::function<void(QDialog&)>& close, QWidget* under = nullptr)
{
    QString shown;
    QPointer<QDialog> dialog;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == under)
            return;
        poll.stop();
        dialog = modal;
        shown = modal->objectName();
        KeepActive(modal);
        close(*modal);
    });
    poll.start();
    open();
    const bool gone = QTest::qWaitFor([&] { return !shown.isEmpty() && (!dialog || !dialog->isVisible()); }, 10000);
    return gone || shown.isEmpty() ? shown : shown + QStringLiteral(" stayed open");
}
