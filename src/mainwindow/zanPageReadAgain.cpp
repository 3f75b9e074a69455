#include "mainwindow/zanPageReadAgain.h"

#include "comm/requests/zanUserJob.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/forms/zanPageHolding.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVariant>

namespace {

constexpr const char* ReadEndedEarlyProperty = "zanReadEndedEarly";
constexpr const char* ReadAgainWatchedProperty = "zanReadAgainWatched";

// The page's own device list, shown and with its device chosen.
QComboBox* DeviceListOf(const QWidget* page)
{
    for (QComboBox* list : page->findChildren<QComboBox*>())
        if (ChoosesDevice(list) && list->isVisible() && list->isEnabled() && list->currentIndex() >= 0
            && PageHolding(list) == page)
            return list;
    return nullptr;
}

// The page was entered (after the window's own handler of the page change ran).
void Entered(QWidget* page)
{
    if (!page || !page->property(ReadEndedEarlyProperty).toBool())
        return;
    page->setProperty(ReadEndedEarlyProperty, QVariant());
    if (IsUserJobRunning())
        return;   // its entry read it again
    if (QComboBox* list = DeviceListOf(page))
        emit list->activated(list->currentIndex());
}

} // namespace

void NoteReadEndedEarly(QWidget* page)
{
    QTabWidget* tabs = PageControlOf(page);
    if (!tabs)
        return;
    page->setProperty(ReadEndedEarlyProperty, true);
    if (tabs->property(ReadAgainWatchedProperty).toBool())
        return;
    tabs->setProperty(ReadAgainWatchedProperty, true);
    // Connected now, after the window's own handler of its pages.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int) { Entered(tabs->currentWidget()); });
}
