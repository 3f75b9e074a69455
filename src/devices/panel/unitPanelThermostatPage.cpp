/*
 * Builds the thermostat page and fills its device list from the area in the host's state;
 * SetCaptions gives the refresh item its text.
 */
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

TPanelThermostatPage::TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabTh")
{
    lblDevInth = NewControl<QLabel>("lblDevInth", this);
    cboDevInth = NewControl<QComboBox>("cboDevInth", this);
    pomnuitemRefreshTh = NewPopupMenuItem(this, pomnuTh, "pomnuTh", "pomnuitemRefreshTh");
}

void TPanelThermostatPage::SetCaptions()
{
    pomnuitemRefreshTh->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelThermostatPage::FillDeviceList()
{
    // Holds back the combo box's signals until the function returns, so refilling the list doesn't
    // look like a choice made by the user.
    const QSignalBlocker quiet(cboDevInth);
    cboDevInth->clear();
    FillDeviceComboByArea(cboDevInth, host_.State().DeviceArea, true, QStringLiteral(" and tmpDevice.DeviceType=?"),
                          {149});
    // Undoes Qt's automatic selection of the first entry added.
    cboDevInth->setCurrentIndex(-1);
}
