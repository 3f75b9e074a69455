/*
 * Answers a window's close event, testing for the program's end before the busy state so that no
 * message box holds up the exit.
 */
#include "ui/forms/zanBusyClose.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"

#include <QCloseEvent>
#include <QWidget>

void CloseUnlessBusy(QWidget* window, QCloseEvent* event, bool busy, const QString& caption)
{
    if (IsAppClosing) {
        // With WA_DeleteOnClose set, the accepted close would delete the window while its handler
        // is still waiting on the stack.
        if (busy)
            window->setAttribute(Qt::WA_DeleteOnClose, false);
        event->accept();
        return;
    }
    if (busy) {
        ShowMessageBox(GetLanguageText("public", "99908"), caption);
        event->ignore();
        return;
    }
    event->accept();
}
