/*
 * Builds the controls of the panel editor's HVAC tab and decides which of them show for a panel
 * type. The constructor creates them once and hides a few; ApplyDeviceType then sets the
 * temperature range and the groups for the type, and SetControlsEnabled adjusts some of the same
 * controls again for the page in use. The page keeps no state besides its widgets, so what shows
 * is the result of the latest calls and their order.
 */
#include "devices/panel/unitPanelAirPage.h"
#include "devices/panel/zanPanelTypeGroups.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {

// The types with an HVAC page whose options show.
bool HasAirOptions(quint16 type)
{
    // IsHVACPanelType adds its own types to the five listed. A true answer also makes
    // ApplyDeviceType empty tmpAirObjInfo.
    return IsPanelTypeOf(type, {75, 77, 78, 82, 83}) || IsHVACPanelType(type);
}

int ScaledX(double x)
{
    return int(std::nearbyint(x * ScreenScaleX));
}

int ScaledY(double y)
{
    // In the default rounding mode nearbyint takes ties to the even number: 90 at a scale of 1.25
    // is 112.5 and becomes 112.
    return int(std::nearbyint(y * ScreenScaleY));
}

} // namespace

TPanelAirPage::TPanelAirPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabAirFun")
{
    btnAirOption = NewControl<QPushButton>("btnAirOption", this);
    gbAirOption = NewControl<QGroupBox>("gbAirOption", this);
    chAirStateInBase = NewControl<QCheckBox>("chAirStateInBase", gbAirOption);
    chbRemoteControl = NewControl<QCheckBox>("chbRemoteControl", gbAirOption);
    chbRunMode = NewControl<QCheckBox>("chbRunMode", gbAirOption);
    btnsaveset = NewControl<QPushButton>("btnsaveset", gbAirOption);
    lbACNo = NewControl<QLabel>("lbACNo", this);
    edtACNo = NewControl<QLineEdit>("edtACNo", this);
    lbcontrolType = NewControl<QLabel>("lbcontrolType", this);
    cbocontrolType = NewControl<QComboBox>("cbocontrolType", this);
    gbMoreInfo = NewControl<QGroupBox>("gbMoreInfo", this);
    btnReadACBmp = NewControl<QPushButton>("btnReadACBmp", this);
    Button1 = NewControl<QPushButton>("Button1", this);
    Button1->hide();
    lblTbTem = NewControl<QLabel>("lblTbTem", this);
    TbTem = NewControl<QSlider>("TbTem", this);
    TbTem->setOrientation(Qt::Horizontal);
    TbTem->setRange(5, 15);
    // A child widget appears together with its parent unless it was hidden explicitly, so these
    // stay out of sight until SetControlsEnabled shows them.
    for (QWidget* control : std::initializer_list<QWidget*>{chbRemoteControl, chbRunMode, btnsaveset})
        control->hide();
    pomnuAir = new QMenu(this);
    pomnuAir->setObjectName(QStringLiteral("pomnuAir"));
    pomnuitemRefreshAir = pomnuAir->addAction(QString());
    pomnuitemRefreshAir->setObjectName(QStringLiteral("pomnuitemRefreshAir"));
}

void TPanelAirPage::SetCaptions()
{
    pomnuitemRefreshAir->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelAirPage::ApplyDeviceType(quint16 deviceType)
{
    // QSlider moves a value outside the new range to the nearest end: a slider left at 18 by type
    // 149 stands at 15 for the next type.
    TbTem->setRange(deviceType == 149 ? 2 : 5, deviceType == 149 ? 18 : 15);
    const bool options = HasAirOptions(deviceType);
    btnAirOption->setVisible(options);
    gbAirOption->setVisible(options);
    const bool voicePanel = deviceType == 78 || deviceType == 83;
    Button1->setVisible(voicePanel);
    chAirStateInBase->setEnabled(!voicePanel && deviceType != 87);
    if (voicePanel) {
        btnReadACBmp->setGeometry(ScaledX(136), ScaledY(90), ScaledX(100), ScaledY(25));
        gbAirOption->setGeometry(ScaledX(384), 7, 353, ScaledY(114));
    }
    gbMoreInfo->setVisible(!IsPanelTypeOf(deviceType, {87, 604, 605}));
    const bool acNumber = IsPanelTypeOf(deviceType, {86, 87, 88, 149});
    lbACNo->setVisible(acNumber);
    edtACNo->setVisible(acNumber);
    // Type 88 has the number without the control type; 86, 87 and 149 have both.
    lbcontrolType->setVisible(acNumber && deviceType != 88);
    cbocontrolType->setVisible(acNumber && deviceType != 88);
    // The HVAC objects of the panel shown before are not this panel's.
    if (options)
        ExecSQL(QStringLiteral("delete from tmpAirObjInfo"));
}

void TPanelAirPage::SetControlsEnabled(int page, quint16 deviceType)
{
    // Undoes what an earlier key-page call showed, before the early return for the other pages.
    chAirStateInBase->show();
    chbRemoteControl->hide();
    btnsaveset->hide();
    if (page != PanelKeyPage)
        return;
    if (deviceType == 78 || deviceType == 83) {
        // ApplyDeviceType shows gbMoreInfo for these two types, so this hiding has to come after
        // it.
        gbMoreInfo->hide();
        btnReadACBmp->hide();
    }
    if (IsPanelTypeOf(deviceType, {78, 79, 82, 83, 84, 85, 86, 87, 88, 149, 604, 605})) {
        chbRemoteControl->show();
        btnsaveset->show();
        chbRunMode->setVisible(IsPanelTypeOf(deviceType, {79, 84, 86, 87, 88, 149}));
    }
}
