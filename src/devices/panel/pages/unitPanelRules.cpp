// The panel editor's rules: the pages and controls a panel type has, the controls enabled around an operation
// and by the user's rights, what a page empties, and the panel a device list chooses.

#include "devices/panel/pages/unitPanel.h"

#include "devices/panel/pages/unitPanelAirPage.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "devices/panel/pages/unitPanelDevicePage.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "devices/panel/pages/unitPanelBasicPage.h"
#include "devices/panel/pages/unitPanelMusicPage.h"
#include "devices/panel/pages/unitPanelRadioPage.h"
#include "devices/panel/pages/unitPanelThermostatPage.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"

#include <QTabWidget>
#include <algorithm>

namespace {

// A type that no rule names keeps these defaults and shows the key page. The device page has no
// flag here because the type does not decide whether it is shown.
struct TPanelPages {
    bool Key = true;
    bool Air = false;
    bool Music = false;
    bool Basic = false;
    bool Thermostat = false;
    bool Radio = false;
};

// The pages of a panel type.
TPanelPages PagesOfType(quint16 type)
{
    // The first matching branch decides, so the single types and small groups stand before the
    // wider HVAC test. The thermostat flag is set outside the chain and does not depend on which
    // branch is taken.
    TPanelPages pages;
    pages.Thermostat = type == 149;
    if (type == 74) {
        pages.Air = pages.Basic = true;
    } else if (type == 75) {
        pages.Air = true;
    } else if (IsPanelTypeOf(type, {77, 82})) {
        pages.Air = pages.Basic = true;
    } else if (IsPanelTypeOf(type, {78, 83})) {
        pages.Air = pages.Basic = true;
        pages.Key = false;
    } else if (IsHVACPanelType(type)) {
        pages.Air = pages.Basic = true;
        // Among the HVAC panels, 605 is the one without the music page.
        pages.Music = type != 605;
    } else if ((type >= 270 && type <= 273) || (type >= 282 && type <= 284)
               || IsPanelTypeOf(type, {3054, 3056, 3059, 3060, 3061, 3064, 3065})) {
        pages.Basic = true;
    } else if (type == 274) {
        pages.Basic = pages.Radio = true;
        pages.Key = false;
    }
    return pages;
}

} // namespace

// A text that cannot be parsed changes nothing. Otherwise the panel's text and address are stored
// before the type rules run, because pages read them from the state while the rules are applied;
// the radio page adds PanelDeviceText to its list.
bool TfrmPanel::ChoosePanel(const QString& deviceText)
{
    const std::optional<TPanelDeviceText> panel = ParsePanelDeviceText(deviceText);
    if (!panel)
        return false;
    state_.PanelDeviceText = deviceText.trimmed();
    state_.PanelSubNetID = panel->SubNetID;
    state_.PanelDeviceID = panel->DeviceID;
    state_.PanelModel = panel->Model;
    ApplyTypeRules(GetDeviceTypeFrmModel(panel->Model, panel->SubNetID, panel->DeviceID,
                                         state_.PanelWayOfData == TWayOfData::Device));
    return true;
}

// Order matters here: the state is filled first, then the tabs are shown or hidden, then each page
// adapts to the type, and only then may a page be entered.
void TfrmPanel::ApplyTypeRules(quint16 deviceType)
{
    state_.DeviceType = deviceType;
    // The limit comes before the cast; without it a value of 300 would wrap to 44 in the byte.
    state_.PanelKeysPerPage = quint8(std::min<quint16>(GetMaxValueFrmDeviceType(deviceType), 255));
    state_.PanelHasPagination = DeviceTypeIsHasPagination(deviceType);
    state_.PanelHas99KeyObject = DeviceTypeIsHas99KeyObject(deviceType);
    state_.PanelHasKeyRelation = DeviceTypeIsHasKeyRelation(deviceType);
    state_.PanelHasDownloadPic = DeviceTypeIsHasDownloadPic(deviceType);
    state_.PanelHasAdjust = DeviceTypeIsHasAdjustOfPanel(deviceType);
    // An area of 0 means the type names none, and the area known so far is kept. The wireless flag
    // is worked out afterwards, so it follows the area that is finally in force.
    if (const quint8 area = GetDeviceAreaFrmDeviceType(deviceType); area != 0)
        state_.DeviceArea = area;
    state_.IsWirelessPanel = state_.DeviceArea == 22;

    const TPanelPages pages = PagesOfType(deviceType);
    const bool pageLeft = ShowModelPages(*pagePanel, {{tabsheetKeyFun, pages.Key},
                                                      {tabAirFun, pages.Air},
                                                      {TabMusic, pages.Music},
                                                      {tabBasicSetting, pages.Basic},
                                                      {tabTh, pages.Thermostat},
                                                      {tabRadio, pages.Radio}});
    for (IPanelPage* page : Pages())
        page->ApplyDeviceType(deviceType);
    // Type 0 has no description to show, so the title stays as it was.
    if (deviceType != 0)
        setWindowTitle(GetDescribeFrmDeviceType(deviceType));
    // A page's own list chose a panel without that page: the page the window shows instead shows that panel.
    if (pageLeft)
        EnterShownPage(*pagePanel);
}

// Disabling the tab widget disables everything in it, whatever the pages set for their own
// controls. The air page is given the page and the type but not the flag, and it is called
// whichever page is meant.
void TfrmPanel::SetCtrlsEnable(int page, bool enable)
{
    tabAirFun->SetControlsEnabled(page, state_.DeviceType);
    pagePanel->setEnabled(enable);
    if (page == PanelDevicePage)
        tabsheetPanel->SetControlsEnabled(enable);
    else if (page == PanelKeyPage)
        tabsheetKeyFun->SetControlsEnabled(enable);
}

// Each part is emptied by the page that owns it; other page numbers do nothing.
void TfrmPanel::ClearCtrls(int page, bool clearList)
{
    if (page == PanelDevicePage)
        tabsheetPanel->Clear(clearList);
    else if (page == PanelKeyPage)
        tabsheetKeyFun->ClearKeys(clearList);
    else if (page == PanelKeyFunList)
        tabsheetKeyFun->ClearKeyFunctions(clearList);
}

void TfrmPanel::SetCtrlsVisible(int page, bool deviceMode)
{
    if (page == PanelKeyPage)
        tabsheetKeyFun->ShowStringGrids(deviceMode);
}

void TfrmPanel::InitCtrlsEnable()
{
    tabsheetPanel->InitControlsEnabled();
}

// Only these two pages adjust their controls to the user's rights here. The radio page, for one,
// asks for the right when something is to be sent.
void TfrmPanel::SetUserRight()
{
    tabsheetPanel->SetUserRight();
    tabsheetKeyFun->SetUserRight();
}
