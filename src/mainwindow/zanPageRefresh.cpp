#include "mainwindow/zanPageRefresh.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* RefreshHeldProperty = "zanRefreshHeld";

} // namespace

bool IsRefreshHeld(const QWidget* window)
{
    return window && window->property(RefreshHeldProperty).toBool();
}

void HoldRefresh(QWidget* window)
{
    if (window)
        window->setProperty(RefreshHeldProperty, true);
}

void ReleaseRefresh(QWidget* window)
{
    if (window)
        window->setProperty(RefreshHeldProperty, QVariant());
}
