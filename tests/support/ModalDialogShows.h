#pragma once
// A test's work inside a dialog that a click opens modally: the dialog's own loop runs it.

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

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
        // Focus moves (Tab, an editor's exit) only reach an active window; under load the dialog may not be
        // active yet when it first shows.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            QTest::qWaitForWindowActive(dialog, 2000);
        }
        use(*dialog);
        close(*dialog);
    });
    // A window shown just before (an editor) is activated through the event queue: let that happen first, so it
    // cannot take the activation from the dialog once the dialog shows.
    QCoreApplication::processEvents();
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
