#pragma once
// How a channel page runs one of its actions: hourglass, its control off meanwhile and on again in every case,
// every exception caught (one escaping a Qt slot would end the program). And how it adds one to a popup.

#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QLatin1String>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <exception>
#include <functional>

// A popup item with its object name and no text yet: the page's captions give it its text.
inline QAction* AddPageMenuItem(QMenu* menu, const char* name)
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}

inline void RunTimerPageAction(QWidget* page, const std::function<void()>& body, QAction* item = nullptr,
                               QPushButton* button = nullptr)
{
    const TWaitCursor hourglass;
    if (item)
        item->setEnabled(false);
    if (button)
        button->setEnabled(false);
    try {
        body();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.%1)").arg(page->objectName()));
    } catch (...) {
    }
    if (item)
        item->setEnabled(true);
    if (button)
        button->setEnabled(true);
}
