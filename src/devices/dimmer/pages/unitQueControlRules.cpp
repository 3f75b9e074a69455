// The rules that show, hide, enable and disable the editor's pages and controls by device area, device type,
// capability flags, way of data and the user's rights; clearing pages; choosing a page's way of data.

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"
#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanError.h"
#include "ui/grids/zanGridHelpers.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmQueControl::SetTabsVisible(quint8 deviceArea, quint16 deviceType)
{
    const auto show = [this](QWidget* page, bool visible) { SetPageVisible(page, visible); };
    // The zone, channel and scene pages belong to every module except the group controllers, the network host
    // and the sequence controller; they are shown again when the window is reused for such a module.
    const bool hasZones = deviceArea != 17
                          && !(deviceArea == 1 && (SelDeviceType == NetworkControlHostType || SelDeviceType == 34));
    // SelDeviceType, not the deviceType parameter, decides hasZones, so the chosen type must be
    // stored before this is called. Area 17 hides the three pages whatever the type; in area 1
    // just the network host and type 34 do.
    for (QWidget* page : std::initializer_list<QWidget*>{tabsheetZone, tabsheetChns, tabsheetQue})
        show(page, hasZones);
    show(tabNetBus, SelDeviceType == NetworkControlHostType);
    // The group and DALI pages are hidden first and the switch below shows them again for their
    // areas. Without this reset, a window reused for another module would keep the pages of the
    // one before.
    show(tabGroup, false);
    show(tabsheetSeries, DeviceTypeIsHasSeries(SelDeviceType));
    show(tabNewDALI, false);
    show(TabSheet2, false);
    // This must follow the defaults above, since a case overrides them. An area without a case
    // keeps the sequence page as DeviceTypeIsHasSeries set it.
    switch (deviceArea) {
    case 6:
        // In area 6 the relay check replaces the general answer in both directions: it can show
        // the sequence page or hide it again.
        show(tabsheetSeries, IsRelaySeriesType(deviceType));
        break;
    case 7:
        // Area 7 shows the sequence page without asking about the type.
        show(tabsheetSeries, true);
        break;
    case 17:
        show(tabGroup, true);
        break;
    case 23:
        show(tabNewDALI, true);
        show(TabSheet2, true);
        break;
    default:
        break;
    }
}

void TfrmQueControl::SetFireTabVisible(quint16 deviceType)
{
    // One page serves both fire and hotel modules, and just its title tells them apart. The title
    // is set after the page is shown, because setTabText works on the tab's index and indexOf
    // gives -1 for a page the tab widget does not hold.
    const bool visible = DeviceTypeIsHasFireInterface(deviceType);
    SetPageVisible(tabFire, visible);
    if (visible)
        pageQueControl->setTabText(pageQueControl->indexOf(tabFire),
                                   DeviceTypeIsHotel(deviceType) ? GetLanguageText("Hotel", "00016")
                                                                 : GetLanguageText("frmQueControl", "00700"));
}

void TfrmQueControl::SetPowerOnResumeQueVisible()
{
    tabsheetQue->grpSetPowerOnResumeQue->show();
}

// ---- String grids or data grids ---------------------------------------------------------------------------------

void TfrmQueControl::SetCtrlsVisible(int page, bool showStringGrids)
{
    try {
        // Both lists get opposite visibility from the same flag, so a page shows either its string
        // grids or its data grids. ChooseWayOfData asks for the string grids in the device way and
        // for the data grids in the database way.
        const auto pair = [showStringGrids](std::initializer_list<TZanStringGrid*> strings,
                                            std::initializer_list<QTableView*> data) {
            for (TZanStringGrid* grid : strings)
                grid->setVisible(showStringGrids);
            for (QTableView* grid : data)
                grid->setVisible(!showStringGrids);
        };
        switch (page) {
        case ZonePage:
            pair({tabsheetZone->strgrdZoneInZone, tabsheetZone->strgrdChnsInZone},
                 {tabsheetZone->grdZoneInZone, tabsheetZone->grdChnsInZone});
            break;
        case ChannelPage:
            tabsheetChns->SetGridsVisible(showStringGrids);
            break;
        case ScenePage:
            tabsheetQue->SetGridsVisible(showStringGrids);
            break;
        case SeriesPage:
            tabsheetSeries->SetGridsVisible(showStringGrids);
            break;
        // The device page has no case here, so a call for it changes nothing.
        default:
            break;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.SetCtrlsVisible)"));
    }
}

// ---- Enabling for a transfer and by rights -----------------------------------------------------------------------

void TfrmQueControl::SetCtrlsEnable(int page, bool enable)
{
    try {
        // The right to modify is kept apart from the transfer state: m is true when no transfer
        // runs and the user may modify. Pages get enable as well, for controls that depend on the
        // transfer alone.
        const bool canModify = CanModify();
        const bool m = enable && canModify;
        // Disabling stands for the start of a transfer and enabling for its end.
        // RefreshStoredDevices reads this flag and returns while it is set, so a call with false
        // must be followed by one with true.
        IsTransferring = !enable;
        // The whole tab widget is switched, not just the given page, so the user can't change to
        // another page while one waits for its module.
        pageQueControl->setEnabled(enable);
        switch (page) {
        case DevicePage:
            // The device page takes the transfer state and the right separately and combines them
            // itself; the other pages receive them already joined in m.
            tabsheetDevice->SetControlsEnabled(enable, canModify);
            break;
        case ZonePage:
            tabsheetZone->SetControlsEnabled(enable, m);
            // This button sits on the scene page but is switched together with the zone page, so
            // the ScenePage case is not the place to look for it.
            tabsheetQue->btnSetPowerOnResumeQue->setEnabled(m);
            break;
        case ChannelPage:
            tabsheetChns->SetControlsEnabled(enable, m);
            break;
        case ScenePage:
            tabsheetQue->SetControlsEnabled(enable, m);
            break;
        case SeriesPage:
            tabsheetSeries->SetControlsEnabled(enable, m);
            break;
        default:
            break;
        }
        // Runs after the switch for each page code, so that whatever the enabling did to the MAC
        // field, this call has the last word.
        tabsheetDevice->KeepMACReadOnly();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.SetCtrlsEnable)"));
    }
}

void TfrmQueControl::InitCtrlsEnable()
{
    try {
        // Start state before a module is read: the device page follows the user's right, while the
        // edit buttons of the other pages are off even for a user who may modify. SetCtrlsEnable
        // or SetUserRight turns them on later.
        const bool c = CanModify();
        tabsheetDevice->InitControlsEnabled(c);
        SetEnabled({tabsheetZone->btnEditZone, tabsheetZone->btnEditZoneRemarkInZone, tabsheetChns->btnEditChnsRemark,
                    tabsheetChns->btnEditChnsLoadType, tabsheetChns->btnEditChnsLowLimit, tabsheetChns->btnEditChnsHighLimit, tabsheetChns->btnEditChnsMaxLevel,
                    tabsheetChns->btnEditChnsTurnOnDelayTime, tabsheetChns->btnLoadTest, tabsheetQue->btnEditQueRemark, tabsheetQue->btnEditQueBright},
                   false);
        tabsheetSeries->SetEditButtonsEnabled(false);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.InitCtrlsEnable)"));
    }
}

void TfrmQueControl::SetUserRight()
{
    try {
        // Applies the right as it is now to the device page and the edit buttons. It looks at the
        // right alone and not at IsTransferring, unlike SetCtrlsEnable, which joins the two.
        tabsheetDevice->SetRightsEnabled(CanModify());
        SetEnabled({tabsheetZone->btnEditZoneRemarkInZone, tabsheetZone->btnEditZone, tabsheetChns->btnEditChnsRemark,
                    tabsheetChns->btnEditChnsLoadType, tabsheetChns->btnEditChnsMaxLevel, tabsheetChns->btnEditChnsLowLimit, tabsheetChns->btnEditChnsHighLimit, tabsheetChns->btnLoadTest, tabsheetQue->btnEditQueRemark, tabsheetQue->btnEditQueBright},
                   CanModify());
        tabsheetSeries->SetEditButtonsEnabled(CanModify());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.SetUserRight)"));
    }
}

// ---- Clearing ---------------------------------------------------------------------------------------------------

void TfrmQueControl::ClearCtrls(int kind, bool clearDeviceCombo, bool clearZoneCombo)
{
    try {
        // The work goes in two passes over kind: the first finds the page's combo boxes, the
        // second empties its grids. Zones stays null for the pages that have no zone list of their
        // own.
        QComboBox* devices = nullptr;
        QComboBox* zones = nullptr;
        switch (kind) {
        case ClearDevicePage: devices = tabsheetDevice->cboDeviceInDevice; break;
        case ClearZonesOfZonePage:
        case ClearChannelsOfZonePage: devices = tabsheetZone->cboDeviceInZone; break;
        case ClearZonesOfChannelPage:
        case ClearChannelsOfChannelPage: devices = tabsheetChns->cboDeviceInChns; break;
        case ClearScenes:
        case ClearChannelsOfScene: devices = tabsheetQue->cboDeviceInQue; zones = tabsheetQue->cboZoneInQue; break;
        case ClearSequences:
        case ClearSteps: devices = tabsheetSeries->cboDeviceInSeries; zones = tabsheetSeries->cboZoneInSeries; break;
        // An unknown kind leaves here, which is why devices can be used below without a null
        // check. A new kind therefore needs a case in both switches: without one in the first,
        // nothing is cleared.
        default: return;
        }
        if (clearDeviceCombo)
            devices->clear();
        // The null test lets a caller pass true for pages without a zone list, as ChooseWayOfData
        // does for each kind of the data pages.
        if (clearZoneCombo && zones)
            zones->clear();

        switch (kind) {
        case ClearDevicePage:
            tabsheetDevice->Clear();
            break;
        case ClearZonesOfZonePage:
            tabsheetZone->ClearZones();
            break;
        case ClearZonesOfChannelPage:
            tabsheetChns->ClearZones();
            break;
        case ClearChannelsOfChannelPage:
            tabsheetChns->ClearChannels();
            break;
        case ClearScenes:
            tabsheetQue->ClearScenes();
            break;
        case ClearChannelsOfScene:
            tabsheetQue->ClearChannels();
            break;
        case ClearSequences:
            tabsheetSeries->ClearSequences();
            break;
        case ClearSteps:
            tabsheetSeries->ClearSteps();
            break;
        case ClearChannelsOfZonePage:
            tabsheetZone->ClearChannels();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.ClearCtrls)"));
    }
}

// ---- Ways of data -------------------------------------------------------------------------------------------------

void TfrmQueControl::rdobtnReadFrmDeviceInDeviceClick()
{
    ChooseWayOfData(DevicePage, TWayOfData::Device);
}

void TfrmQueControl::rdobtnReadFrmDBInDeviceClick()
{
    ChooseWayOfData(DevicePage, TWayOfData::Database);
}

QString TfrmQueControl::SelectedStoredDevice() const
{
    return tabsheetDevice->cboDeviceInDevice->currentText();
}

void TfrmQueControl::RefreshStoredDevices(const QString& deviceText)
{
    if (IsTransferring)
        return;   // a page is waiting for its module; the stored list is read again at its next choice
    // Switches the device page to the database way, which fills its list anew. This has to come
    // before the search below, because the old list may lack the stored device or hold it at
    // another index.
    rdobtnReadFrmDBInDeviceClick();
    QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
    // Looks for the device that was asked for and falls back to the first entry when it is no
    // longer stored. With an empty list the index stays negative, and setCurrentIndex then leaves
    // nothing chosen.
    int index = GetItemIndexIncboCtrl(devices, deviceText, true, 0);
    if (index < 0 && devices->count() > 0)
        index = 0;
    devices->setCurrentIndex(index);
    // Setting the index in code does not raise the activated signal that a user's choice raises,
    // so the click handler is called by hand to show the device.
    tabsheetDevice->cboDeviceInDeviceClick();
    // Relies on the page codes from ZonePage to SeriesPage being consecutive. The device page is
    // left out because it was refilled above, and pages in the device way keep what they show.
    for (int page = ZonePage; page <= SeriesPage; ++page)
        if (DataPage(page).Database->isChecked())
            ChooseWayOfData(page, TWayOfData::Database);
}

void TfrmQueControl::ChooseWayOfData(int page, TWayOfData way)
{
    // Switches one page to a way of data: lock, store the way, swap the grids, clear the old
    // content, refill the device list, unlock. The content is cleared before the refill so that no
    // rows of the former way stay beside the new list.
    const TDataPageControls& controls = DataPage(page);
    const TWaitCursor hourglass;
    // Stands outside the try block, as does its counterpart at the end. An exception in between is
    // reported and the page is still unlocked.
    SetCtrlsEnable(page, false);
    try {
        // WayOfGetData is one value for the whole editor, not one per page, so it holds the way
        // chosen last. RefreshStoredDevices can therefore change it several times in a row.
        WayOfGetData = way;
        (way == TWayOfData::Device ? controls.Device : controls.Database)->setChecked(true);
        SetCtrlsVisible(page, way == TWayOfData::Device);
        // The device page needs one clearing and has no zone list. The others name their grids in
        // GridClears, and the combo boxes are emptied again with each kind, which does no harm.
        if (page == DevicePage) {
            ClearCtrls(ClearDevicePage, true, false);
        } else {
            for (int kind : controls.GridClears)
                ClearCtrls(kind, true, true);
        }
        // The sequence page lists in the device way only the modules that keep sequences.
        FillDeviceCombo(controls.Devices, way,
                        page == SeriesPage && way == TWayOfData::Device
                            ? QStringLiteral(" and defDeviceType.IsHasSeries=1")
                            : QString());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.ChooseWayOfData)"));
    }
    // Reached after an error too. Without it IsTransferring would stay set and the tab widget
    // would stay disabled.
    SetCtrlsEnable(page, true);
}
