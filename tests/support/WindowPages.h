#pragma once
// A window's own page control and the pages of it that a click reaches: shown and enabled.

#include <QList>
#include <QTabWidget>
#include <QWidget>

// The window's own page control (shown, in no other), or nullptr.
inline QTabWidget* PagesOf(QWidget* window)
{
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        bool nested = false;
        for (QWidget* above = pages->parentWidget(); above && above != window; above = above->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(above);
        if (!nested && pages->isVisibleTo(window))
            return pages;
    }
    return nullptr;
}

inline bool IsReachablePage(const QTabWidget& pages, int page)
{
    return page >= 0 && pages.isTabVisible(page) && pages.isTabEnabled(page);
}

// The pages a click reaches, in their order.
inline QList<int> ReachablePages(const QTabWidget& pages)
{
    QList<int> reachable;
    for (int page = 0; page < pages.count(); ++page)
        if (IsReachablePage(pages, page))
            reachable << page;
    return reachable;
}
