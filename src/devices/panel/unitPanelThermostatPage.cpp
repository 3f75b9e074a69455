#include "devices/panel/unitPanelThermostatPage.h"

#include "foundation/zanLanguage.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

QAction* NewRefreshItem(QWidget* page, QMenu*& menu, const char* menuName, const char* itemName)
{
    menu = new QMenu(page);
    menu->setObjectName(QLatin1String(menuName));
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(itemName));
    return item;
}

} // namespace

TPanelThermostatPage::TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabTh")
{
    lblDevInth = NewControl<QLabel>("lblDevInth", this);
    cboDevInth = NewControl<QComboBox>("cboDevInth", this);
    pomnuitemRefreshTh = NewRefreshItem(this, pomnuTh, "pomnuTh", "pomnuitemRefreshTh");
}

void TPanelThermostatPage::SetCaptions()
{
    pomnuitemRefreshTh->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelThermostatPage::FillDeviceList()
{
    const QSignalBlocker quiet(cboDevInth);
    cboDevInth->clear();
    FillDeviceComboByArea(cboDevInth, host_.State().DeviceArea, true, QStringLiteral(" and tmpDevice.DeviceType=?"),
                          {149});
    cboDevInth->setCurrentIndex(-1);
}
