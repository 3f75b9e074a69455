/*
 * Finds the tab pages around a widget by climbing its parents, with PageControlOf deciding at each
 * step whether a widget is a page.
 */
#include "ui/forms/zanPageHolding.h"

#include <QStackedWidget>
#include <QString>
#include <QTabWidget>

QTabWidget* PageControlOf(const QWidget* page)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the page control is the page's
    // grandparent.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return pages && pages->indexOf(const_cast<QWidget*>(page)) >= 0 ? pages : nullptr;
}

QWidget* PageHolding(const QWidget* widget)
{
    // Starts at the parent, so a page never holds itself; OutermostPageHolding relies on this to
    // move outwards and end.
    for (QWidget* page = widget ? widget->parentWidget() : nullptr; page; page = page->parentWidget())
        if (PageControlOf(page))
            return page;
    return nullptr;
}

QWidget* OutermostPageHolding(const QWidget* widget)
{
    QWidget* outermost = widget->window();
    for (QWidget* page = PageHolding(widget); page; page = PageHolding(page))
        outermost = page;
    return outermost;
}

void ShowPagesHolding(QWidget* widget)
{
    // Starts at the widget itself, so a page passed in is shown too.
    for (QWidget* page = widget; page; page = page->parentWidget())
        if (QTabWidget* pages = PageControlOf(page))
            pages->setCurrentWidget(page);
}

QString PageCaption(const QWidget* page)
{
    const QTabWidget* pages = page ? PageControlOf(page) : nullptr;
    // A tab text "&Users" gives "Users".
    return pages ? pages->tabText(pages->indexOf(const_cast<QWidget*>(page))).remove(QLatin1Char('&')).trimmed()
                 : QString();
}
