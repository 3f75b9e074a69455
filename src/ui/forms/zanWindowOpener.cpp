#include "ui/forms/zanWindowOpener.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const char* const openerLinkName = "zanWindowOpener";

class TOpenerLink final : public QObject {
public:
    explicit TOpenerLink(QWidget* window) : QObject(window) { setObjectName(QLatin1String(openerLinkName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        // The show event comes before the window is on the screen, in time for the window system to learn whose
        // window it is; the hide event while it was still the active window.
        if (event->type() == QEvent::Show) {
            TakeOpener(window);
            TakeFocusFromOpener(window);
        }
        else if (event->type() == QEvent::Hide)
            HandFocusBack(window);
        return false;
    }

private:
    void TakeOpener(QWidget* window)
    {
        if (QWidget* owner = window->parentWidget()) {
            opener_ = owner->window();
            return;
        }
        if (!opener_ || !opener_->isVisible())
            opener_ = ActiveOtherWindow(window);
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(opener_ ? opener_->windowHandle() : nullptr);
    }

    // A window opened from the active window takes the focus: without a window manager nobody else gives it,
    // and its keys (Esc, Tab) would go on reaching the window it was opened from. The window system activates it
    // once it is on the screen.
    void TakeFocusFromOpener(QWidget* window) const
    {
        const QWidget* active = QApplication::activeWindow();
        if (active == window || (active && active != opener_))
            return;
        window->activateWindow();
    }

    static QWidget* ActiveOtherWindow(const QWidget* window)
    {
        if (qobject_cast<const QMainWindow*>(window))
            return nullptr;
        QWidget* active = QApplication::activeWindow();
        return active && active != window && active->isVisible() ? active : nullptr;
    }

    // Qt takes the active window away while it hides it; the window system's focus goes later.
    static bool HadTheFocus(const QWidget* window)
    {
        return QApplication::activeWindow() == window
               || (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle());
    }

    // Only a window that had the focus hands it on, and only to an opener that may take it now (no modal window
    // of another blocks it).
    void HandFocusBack(const QWidget* window) const
    {
        if (!opener_ || !opener_->isVisible() || !HadTheFocus(window))
            return;
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != opener_)
            return;
        opener_->activateWindow();
    }

    QPointer<QWidget> opener_;
};

} // namespace

void KeepAboveOpener(QWidget* window)
{
    if (!window || window->findChild<QObject*>(QLatin1String(openerLinkName), Qt::FindDirectChildrenOnly))
        return;
    // The X window system is told whose window a window is only for windows of the dialog kind: a plain window
    // (an editor) is made one; its frame and buttons stay as its layout gives them.
    const Qt::WindowType type = window->windowType();
    if ((type == Qt::Widget || type == Qt::Window) && !qobject_cast<QMainWindow*>(window))
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->installEventFilter(new TOpenerLink(window));
}
