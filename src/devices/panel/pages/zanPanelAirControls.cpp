/*
 * Builds named HVAC controls with placeholder settings, a tab page without a caption and a bar of
 * 0 to 30, which their owners complete afterwards.
 */
#include "devices/panel/pages/zanPanelAirControls.h"

#include "ui/forms/zanForm.h"

#include <QSlider>
#include <QTabWidget>

QWidget* AddTabPage(QTabWidget* pages, const char* name)
{
    auto* page = NewControl<QWidget>(name, pages);
    pages->addTab(page, QString());
    return page;
}

QSlider* NewTemperatureBar(const char* name, QWidget* parent)
{
    auto* bar = NewControl<QSlider>(name, parent);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 30);
    return bar;
}
