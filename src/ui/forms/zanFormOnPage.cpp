/*
 * Brings up a named window on one page of its page control and returns without waiting for it.
 */
#include "ui/forms/zanFormOnPage.h"

#include "ui/forms/zanFormRegistry.h"

#include <QTabWidget>
#include <QWidget>

void ShowFormOnPage(const QString& formName, const char* pageControl, int page, QWidget* owner)
{
    // Asked first: once OpenOrCreateForm has made the window, it could no longer be told from one
    // that was open before.
    const bool wasOpen = IsFormOpen(formName);
    QWidget* window = OpenOrCreateForm(formName, owner);
    if (!window) {
        ShowFormNotAvailable(formName);
        return;
    }
    // Changing window flags hides a widget in Qt, so this precedes showNormal and spares an open
    // window.
    if (!wasOpen) {
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (auto* pages = window->findChild<QTabWidget*>(QLatin1String(pageControl)))
        pages->setCurrentIndex(page);
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void ShowBackupWindowOnPage(TBackupWindow window, int page, QWidget* owner)
{
    if (window == TBackupWindow::Backup)
        ShowFormOnPage(QStringLiteral("frmDataBackup"), "pageBackup", page, owner);
    else
        ShowFormOnPage(QStringLiteral("frmDataRestore"), "pageResotre", page, owner);
}
