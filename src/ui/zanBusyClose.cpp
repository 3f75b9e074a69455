/*
 * Settles a window's close event: accepted when the window is idle or the program is closing,
 * otherwise refused with a message.
 */
#include "ui/zanBusyClose.h"

#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanProgramState.h"

#include <QCloseEvent>
#include <QWidget>

void CloseUnlessBusy(QWidget* window, QCloseEvent* event, bool busy, const QString& caption)
{
    if (IsAppClosing) {
        // Without the attribute, the accepted close only hides the window and does not delete it
        // under the work still running.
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
