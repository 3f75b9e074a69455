#include "ui/forms/zanPageKeys.h"

#include "ui/events/zanApplicationFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <cstdlib>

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

// The tab `step` (1 or -1) away from `from` that a click reaches: shown and enabled; past either end round to the
// other when `wrap`, else none. -1 for none.
int ReachableTab(const QTabBar& bar, int from, int step, bool wrap)
{
    const int count = bar.count();
    for (int i = 1; i < count; ++i) {
        int index = from + step * i;
        if (wrap)
            index = (index % count + count) % count;
        else if (index < 0 || index >= count)
            return -1;
        if (bar.isTabVisible(index) && bar.isTabEnabled(index))
            return index;
    }
    return -1;
}

// The step of the tab bar's own Left and Right keys and of its wheel (as the tab bar takes them): 1 or -1, 0 for
// an event it does not change its tab for. A touch pad's pixel scroll moves the tabs, not the current tab.
int TabBarStep(const QTabBar& bar, const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return 0;
        return key == (bar.isRightToLeft() ? Qt::Key_Right : Qt::Key_Left) ? -1 : 1;
    }
    if (event.type() != QEvent::Wheel)
        return 0;
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (!bar.style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, &bar)
        || wheel.device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll))
        return 0;
    const QPoint angle = wheel.angleDelta();
    const int delta = std::abs(angle.y()) > std::abs(angle.x()) ? angle.y() : angle.x();
    return delta == 0 ? 0 : delta > 0 ? -1 : 1;
}

// The tab bar's own step onto another page. A page that reads its device on entry disables the tab bar while it
// waits, which takes the focus from it: the bar that had the focus gets it back, so that its next key steps on.
void StepTabBar(QTabBar& bar, int index)
{
    const bool hadFocus = bar.hasFocus();
    const QPointer<QTabBar> alive(&bar);
    bar.setCurrentIndex(index);
    if (hadFocus && alive && bar.isEnabled() && bar.isVisible() && bar.window()->focusWidget() != &bar)
        bar.setFocus(Qt::TabFocusReason);
}

const char* const pageKeysName = "zanPageKeys";

// Qt's own Ctrl+Tab of the page control, and Left, Right and the wheel of its tab bar, pass over disabled tabs only
// and so show a hidden one: they are answered here before the page control or its tab bar sees them.
class TPageKeyFilter final : public QObject {
public:
    explicit TPageKeyFilter(QObject* owner) : QObject(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
            return false;
        if (auto* bar = qobject_cast<QTabBar*>(watched); bar && bar->isEnabled()) {
            if (const int step = TabBarStep(*bar, *event)) {
                const int next = ReachableTab(*bar, bar->currentIndex(), step, false);
                if (next >= 0)
                    StepTabBar(*bar, next);
                event->accept();
                return true;
            }
        }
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
    return ReachableTab(*pages.tabBar(), pages.currentIndex(), step, true);
}

void InstallPageKeys()
{
    InstallApplicationFilterOnce<TPageKeyFilter>(pageKeysName);
}
