#include "ui/forms/zanPageKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// 1 for Ctrl+Tab, -1 for Ctrl+Shift+Tab, 0 for any other key.
int PageKeyStep(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier))
        return 0;
    if (key.key() == Qt::Key_Backtab)
        return -1;
    if (key.key() == Qt::Key_Tab)
        return key.modifiers() & Qt::ShiftModifier ? -1 : 1;
    return 0;
}

// The nearest page control that holds the widget (or is it), within its window.
QTabWidget* PagesAround(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(widget))
            return pages;
    return nullptr;
}

// The window's own page control: the one shown that lies in no other; nullptr when it has none or several.
QTabWidget* PagesOfWindow(QWidget* window)
{
    QTabWidget* found = nullptr;
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        if (!pages->isVisibleTo(window) || pages->window() != window
            || PagesAround(pages->parentWidget()) != nullptr)
            continue;
        if (found)
            return nullptr;
        found = pages;
    }
    return found;
}

// The page control the keys change: the one around the control with the focus, else (the focus on a control
// beside the pages, or on no control at all, as a page's wait leaves it when it disabled the focused control) the
// window's own.
QTabWidget* PagesForKeys(QWidget* receiver)
{
    if (!receiver)
        return nullptr;
    if (QTabWidget* pages = PagesAround(receiver))
        return pages;
    return PagesOfWindow(receiver->window());
}

const char* const pageKeysName = "zanPageKeys";

// The page control's own Ctrl+Tab passes over disabled tabs only and shows a hidden one: it is answered here
// before the page control sees the key.
class TPageKeyFilter final : public QObject {
public:
    explicit TPageKeyFilter(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(pageKeysName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int step = PageKeyStep(*key);
        if (step == 0)
            return false;
        // The key comes to the control with the focus first, which may take it for itself (a list box searches
        // for a tab character): the page control around it answers it instead.
        QTabWidget* pages = PagesForKeys(qobject_cast<QWidget*>(watched));
        if (!pages)
            return false;
        if (pages->tabBar()->isEnabled()) {
            const int next = NextReachablePage(*pages, step);
            if (next >= 0)
                pages->setCurrentIndex(next);
        }
        key->accept();
        return true;
    }
};

} // namespace

int NextReachablePage(const QTabWidget& pages, int step)
{
    const int count = pages.count();
    const int current = pages.currentIndex();
    for (int i = 1; i < count; ++i) {
        const int index = ((current + step * i) % count + count) % count;
        if (pages.isTabVisible(index) && pages.isTabEnabled(index))
            return index;
    }
    return -1;
}

void InstallPageKeys()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(QLatin1String(pageKeysName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new TPageKeyFilter(application));
}
