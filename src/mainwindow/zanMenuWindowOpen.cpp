/*
 * Finds or builds a window by its registered name, prepares it and shows it. OpenMenuWindow
 * chooses by mode between an open window and a new one; PrepareAndShow then runs the editor entry,
 * the page reset, the extra step and the show, in that order. A modal dialog is freed here after
 * its loop, while other new windows free themselves on close.
 */
#include "mainwindow/zanMenuWindowOpen.h"

#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <memory>

namespace {

void GoToFirstPage(QWidget* window, const QString& pageControl)
{
    if (pageControl.isEmpty())
        return;
    if (auto* pages = window->findChild<QTabWidget*>(pageControl))
        pages->setCurrentIndex(0);
}

void PrepareAndShow(QWidget* window, const TMenuWindow& how, bool modal)
{
    // The result is ignored: a window without a matching entry is still shown. The page reset
    // comes afterwards, so it overrides any page the entry selected.
    if (how.Entry)
        CallEditorEntry(window, *how.Entry);
    GoToFirstPage(window, how.FirstPage);
    if (how.BeforeShow)
        how.BeforeShow(window);
    if (how.ShowNormal && modal) {
        // Left hidden: a dialog that is already visible when exec() runs is not made modal.
        window->setWindowState(window->windowState()
                               & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    } else if (how.ShowNormal) {
        window->showNormal();
    }
    if (modal) {
        ShowWindowModal(window);
        return;
    }
    window->show();
    if (how.BringToFront) {
        window->raise();
        window->activateWindow();
    }
}

// A window of the family, owned by nobody, that frees itself when its user closes it.
QWidget* NewWindow(const QString& formName)
{
    QWidget* window = CreateRegisteredForm(formName);
    if (window)
        window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

bool NotAvailable(const QString& formName)
{
    ShowFormNotAvailable(formName);
    return false;
}

} // namespace

bool CallEditorEntry(QWidget* window, const TDeviceToOpen& device)
{
    const TDeviceEditor* editor = FindDeviceEditor(device.DeviceArea, device.DeviceType);
    // The area and type may belong to another form's editor, whose entry must not be handed this
    // window.
    if (!editor || !editor->Entry || editor->FormName.compare(window->objectName(), Qt::CaseInsensitive) != 0)
        return false;
    const auto entry = editor->Entry;   // the entry may register or clear editors
    entry(window, device);
    return true;
}

void ShowWindowModal(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

bool OpenMenuWindow(const TMenuWindow& how, QWidget* owner)
{
    switch (how.Mode) {
    case TWindowOpenMode::Modal: {
        QWidget* created = CreateRegisteredForm(how.FormName, owner);
        if (!created)
            return NotAvailable(how.FormName);
        if (!qobject_cast<QDialog*>(created)) {
            // Only a dialog waits for its user here; any other window frees itself when it closes.
            created->setAttribute(Qt::WA_DeleteOnClose);
            // The window may already have freed itself when an exception arrives; the guard is
            // then null and the delete does nothing.
            const QPointer<QWidget> guard(created);
            try {
                PrepareAndShow(created, how, true);
            } catch (...) {
                delete guard.data();
                throw;
            }
            return true;
        }
        const std::unique_ptr<QWidget> window(created);
        // The unique_ptr is the one that frees the dialog, so deletion on close must be off or it
        // would be freed twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        PrepareAndShow(window.get(), how, true);
        return true;
    }
    case TWindowOpenMode::Reused:
    case TWindowOpenMode::ReusedModal: {
        QWidget* window = FindForm(how.FormName);
        if (!window)
            window = NewWindow(how.FormName);
        if (!window)
            return NotAvailable(how.FormName);
        PrepareAndShow(window, how, how.Mode == TWindowOpenMode::ReusedModal);
        return true;
    }
    case TWindowOpenMode::ByHintTag: {
        // Without an entry the tag is 0. A window already open for the area is only brought back
        // on screen: no entry, page reset or BeforeShow runs, so its contents stay.
        const int tag = how.Entry ? how.Entry->DeviceArea : 0;
        if (QWidget* open = FindFormByHintTag(how.FormName, tag)) {
            open->showNormal();
            open->show();
            return true;
        }
        QWidget* window = NewWindow(how.FormName);
        if (!window)
            return NotAvailable(how.FormName);
        PrepareAndShow(window, how, false);
        return true;
    }
    case TWindowOpenMode::New: {
        QWidget* window = NewWindow(how.FormName);
        if (!window)
            return NotAvailable(how.FormName);
        PrepareAndShow(window, how, false);
        return true;
    }
    }
    return false;
}
