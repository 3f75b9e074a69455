#pragma once
// A test's work inside a dialog that a button opens modally: the dialog's own loop runs it.

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Presses the button; while a dialog of that kind is shown modally runs `use` on it, then closes it with its close
// button. Whether it was shown.
template <typename TDialog>
bool ThroughModalDialog(QPushButton* button, const std::function<void(TDialog&)>& use)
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
        use(*dialog);
        dialog->bitbtnClose->click();
    });
    poll.start();
    button->click();
    return shown;
}
