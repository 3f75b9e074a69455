// The DMX input editor: creation, entry, page change, the enabling rules, closing and the links through which the
// replies and the target editor reach it.

#include "devices/panel/dmx/unitDMX.h"

#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "devices/panel/dmx/unitDMXDevicePage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanPublicVariant.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/grids/zanStringGrid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>

TDMXEditorState& DMXEditorState()
{
    // The state lives in a function-local static, created on the first call. The reset below
    // assigns into the same object, so references taken from State() stay valid.
    static TDMXEditorState state;
    return state;
}

namespace {

// The editor state goes back to its start with the other shared values (tests).
const bool dmxEditorStateResetRegistered = RegisterStateReset([] { DMXEditorState() = {}; });

} // namespace

TfrmDMX::TfrmDMX(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmDMX"))
{
    // Closing destroys the window, so a pointer to it must not be used after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    pagePanel = NewControl<QTabWidget>("pagePanel", this);
    // The order of construction fixes the tab order: index 0 is the device page and 1 the channel
    // page, which pagePanelChanging and SetFormCaptions rely on.
    tabsheetPanel = new TDMXDevicePage(*this, pagePanel);
    tabsheetKeyFun = new TDMXChannelPage(*this, pagePanel);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // The two channel grids are alternatives; ShowStringGrids shows one and hides the other.
    DeclareOverlap(tabsheetKeyFun->strgrdKeyInKey, tabsheetKeyFun->grdKeyInKey);
    SetHint(QStringLiteral("frmDMX"));
    SetTag(14);
    // A new window only forgets that a load was running; the rest of the editor state is kept.
    State().IsDMXBusy = false;
    SetUserRight();
    CreateForm();   // the language's font, the captions of the language file, then the layout file
    LoadFormIconIfExists(this, QStringLiteral("Panel1.ico"));
    tabsheetKeyFun->FitSheets();
    tabsheetKeyFun->InitKeyGrid();
    tabsheetKeyFun->InitObjectGrids();
    SetCtrlsVisible(DMXChannelList, true);
    // Connected last: adding the first tab already emits currentChanged, and the handler would
    // then reach pages that are not built yet.
    connect(pagePanel, &QTabWidget::currentChanged, this, [this](int index) {
        if (pageChangeQuiet_)
            return;
        // The signal arrives after the change, so shownPage_ still names the page being left. Its
        // module text is saved first, since pagePanelChange selects the module from it.
        pagePanelChanging(shownPage_);
        shownPage_ = index;
        pagePanelChange();
    });
}

TfrmDMX::~TfrmDMX() = default;

void TfrmDMX::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDMX", "00000"));
    pagePanel->setTabText(0, GetLanguageText("frmDMX", "00007"));
    pagePanel->setTabText(1, GetLanguageText("frmDMX", "00008"));
    tabsheetPanel->SetCaptions();
    tabsheetKeyFun->SetCaptions();
}

// ---- Entry --------------------------------------------------------------------------------------------------------

void TfrmDMX::ReceiveValueFrmSrcForm(quint8 fromDevice, quint8 /*deviceArea*/, const QString& model,
                                     const QString& /*remark*/, quint8 subNetID, quint8 deviceID,
                                     quint16 deviceType, const QString& /*extra*/)
{
    // A new entry while a page waits for its module would pull the page's state from under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    const TWayOfData way = WayOfEditorFlag(fromDevice);
    try {
        TDMXEditorState& state = State();
        state.DMXDeviceType = deviceType;
        SetCtrlsVisible(DMXChannelList, way == TWayOfData::Device);
        state.DMXWayOfData = way;
        // The module is searched for in the list by this text; subnet 1, device 5 and model X give
        // "1-5-X".
        const QString text = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        if (way == TWayOfData::Device) {
            // setChecked emits no clicked signal, so the way-of-data handlers do not run and the
            // lists are filled by hand here.
            tabsheetPanel->rdobtnReadFrmDeviceInDevice->setChecked(true);
            tabsheetKeyFun->rdobtnReadFrmDeviceInKey->setChecked(true);
            tabsheetPanel->FillDeviceList(TWayOfData::Device);
            tabsheetKeyFun->FillDeviceList(TWayOfData::Device);
            tabsheetKeyFun->InitObjectGrids();
        } else {
            tabsheetPanel->rdobtnReadFrmDBInDevice->setChecked(true);
            tabsheetPanel->FillDeviceList(TWayOfData::Database);
            tabsheetKeyFun->rdobtnReadFrmDBInKey->setChecked(true);
            tabsheetKeyFun->FillDeviceList(TWayOfData::Database);
        }
        QComboBox* devices = tabsheetPanel->cboDeviceInDevice;
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, text, true, 0));
        // Setting the index in code does not emit activated, so the load is started by hand.
        tabsheetPanel->cboDeviceInDeviceClick();
        // Without the quiet flag, a switch from the channel page would save that page's empty
        // choice (its list was just refilled) as the last module, and EnterDevicePage would then
        // deselect the one chosen above.
        pageChangeQuiet_ = true;
        pagePanel->setCurrentIndex(0);
        // The silenced handler did not update this.
        shownPage_ = 0;
        pageChangeQuiet_ = false;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.ReceiveValueFrmSrcForm)"));
    }
    InitCtrlsEnable();
}

// ---- Page change --------------------------------------------------------------------------------------------------

void TfrmDMX::pagePanelChanging(int leftIndex)
{
    QComboBox* devices = leftIndex == 0 ? tabsheetPanel->cboDeviceInDevice : tabsheetKeyFun->cboDeviceInKey;
    // An empty text is kept as well: it makes the entered page show no module.
    State().DMXLastDeviceText = devices->currentText().trimmed();
}

void TfrmDMX::pagePanelChange()
{
    try {
        if (pagePanel->currentWidget() == tabsheetPanel)
            EnterDevicePage();
        else
            EnterChannelPage();
    } catch (...) {
        // Swallowed: the page shows what it could.
    }
    // Entering a page disables the whole tab widget and may end in an early return or an
    // exception; enabling it here covers each of those exits.
    SetCtrlsEnable(DMXDevicePage, true);
    SetCtrlsEnable(DMXChannelList, true);
}

void TfrmDMX::EnterDevicePage()
{
    SetCtrlsEnable(DMXDevicePage, false);
    TDMXDevicePage* page = tabsheetPanel;
    const TDMXEditorState& state = State();
    const bool deviceWay = state.DMXWayOfData == TWayOfData::Device;
    QRadioButton* way = deviceWay ? page->rdobtnReadFrmDeviceInDevice : page->rdobtnReadFrmDBInDevice;
    // The list is refilled only when the way of data differs or nothing is listed, because
    // refilling drops the selected module.
    if (!way->isChecked() || page->cboDeviceInDevice->count() == 0) {
        way->setChecked(true);
        page->FillDeviceList(state.DMXWayOfData);
    }
    QComboBox* devices = page->cboDeviceInDevice;
    const QString last = state.DMXLastDeviceText;
    // No module was chosen on the page just left, so none is shown here; the list itself stays.
    if (last.isEmpty()) {
        devices->setCurrentIndex(-1);
        ClearCtrls(DMXDevicePage, false);
    } else if (devices->currentText().trimmed() != last) {
        // A different module is loaded; with the same one the page keeps what it shows, without a
        // new read.
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, last, true, 0));
        page->cboDeviceInDeviceClick();
    }
}

void TfrmDMX::EnterChannelPage()
{
    SetCtrlsEnable(DMXChannelList, false);
    TDMXChannelPage* page = tabsheetKeyFun;
    const TDMXEditorState& state = State();
    const bool deviceWay = state.DMXWayOfData == TWayOfData::Device;
    // The way of data is shared between the pages, so the grids are matched to it before anything
    // is filled.
    SetCtrlsVisible(DMXChannelList, deviceWay);
    QRadioButton* way = deviceWay ? page->rdobtnReadFrmDeviceInKey : page->rdobtnReadFrmDBInKey;
    QComboBox* devices = page->cboDeviceInKey;
    if (!way->isChecked() || devices->count() == 0) {
        way->setChecked(true);
        page->FillDeviceList(state.DMXWayOfData);
    }
    const QString last = state.DMXLastDeviceText;
    if (last.isEmpty()) {
        devices->setCurrentIndex(-1);
        ClearCtrls(DMXChannelList, false);
        ClearCtrls(DMXTargetList, false);
        return;
    }
    // The channel list loads its module when the module is new to it, or when it shows nothing of it yet.
    const bool sameModule = devices->currentText().trimmed() == last;
    bool load = !sameModule;
    // Row 1 is the first channel; a blank there means the grid holds no loaded list, for instance
    // after ClearChannels.
    if (sameModule && deviceWay)
        load = page->strgrdKeyInKey->Cells(1, 1).trimmed().isEmpty();
    if (sameModule && !deviceWay) {
        // ClearChannels clears the model and with it the last query. A query that ran but found no
        // rows still has its text, so a module without stored channels is not loaded again on each
        // entry.
        auto* channels = qobject_cast<QSqlQueryModel*>(page->grdKeyInKey->model());
        load = !channels || channels->query().lastQuery().isEmpty();
    }
    if (!load)
        return;
    devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, last, true, 0));
    // Set before the load, whose closing SetCtrlsEnable passes this flag on for the state of
    // bitbtnEditKeyLock.
    isKeyPageLoaded_ = true;
    page->cboDeviceInKeyClick();
}

// ---- The window's rules ---------------------------------------------------------------------------------------------

void TfrmDMX::SetCtrlsEnable(int page, bool enable)
{
    try {
        // Disabling the tab widget also blocks a page change while a page works. A page number
        // other than the two below, such as DMXTargetList, affects only the tab widget.
        pagePanel->setEnabled(enable);
        if (page == DMXDevicePage)
            tabsheetPanel->SetControlsEnabled(enable);
        else if (page == DMXChannelList)
            tabsheetKeyFun->SetControlsEnabled(enable, isKeyPageLoaded_);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.SetCtrlsEnable)"));
    }
}

void TfrmDMX::SetCtrlsVisible(int page, bool deviceWay)
{
    if (page == DMXChannelList)
        tabsheetKeyFun->ShowStringGrids(deviceWay);
}

void TfrmDMX::ClearCtrls(int page, bool withList)
{
    try {
        if (page == DMXDevicePage) {
            tabsheetPanel->Clear(withList);
        } else if (page == DMXChannelList) {
            tabsheetKeyFun->ClearChannels(withList);
        } else if (page == DMXTargetList) {
            // Both sides are cleared; withList has no effect on the targets.
            tabsheetKeyFun->ClearTargets(TDMXChannelPage::OnSide);
            tabsheetKeyFun->ClearTargets(TDMXChannelPage::OffSide);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.ClearCtrls)"));
    }
}

void TfrmDMX::InitCtrlsEnable()
{
    tabsheetPanel->InitControlsEnabled();
}

void TfrmDMX::SetUserRight()
{
    tabsheetPanel->SetUserRight();
    tabsheetKeyFun->SetUserRight();
}

// ---- Busy state and closing ------------------------------------------------------------------------------------------

void TfrmDMX::EnterBusy()
{
    // Busy sections can nest, so they are counted; IsDMXBusy mirrors the count for code that only
    // has the shared state.
    ++busyDepth_;
    State().IsDMXBusy = true;
    // Only the outermost entry marks the channel page as loaded, and only when that page is in
    // front.
    if (tabsheetKeyFun && busyDepth_ == 1 && pagePanel->currentWidget() == tabsheetKeyFun)
        isKeyPageLoaded_ = true;
}

void TfrmDMX::LeaveBusy()
{
    // With depth 2 the first leave returns at 1 and the window stays busy; the second clears the
    // flag. A surplus leave would give -1, which is set back to 0.
    if (--busyDepth_ > 0)
        return;
    busyDepth_ = 0;
    State().IsDMXBusy = false;
}

bool TfrmDMX::IsBusy() const
{
    return busyDepth_ > 0;
}

void TfrmDMX::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, IsBusy(), Caption());
}

// ---- Links ------------------------------------------------------------------------------------------------------------

void TfrmDMX::ShowDeviceRemark(const QString& remark)
{
    tabsheetPanel->ShowDeviceRemark(remark);
}

void TfrmDMX::ShowDeviceMAC(const QString& mac)
{
    tabsheetPanel->ShowDeviceMAC(mac);
}

void TfrmDMX::ShowKeyRemark(int keyNo, const QString& remark)
{
    tabsheetKeyFun->ShowKeyRemark(keyNo, remark);
}

QString TfrmDMX::FirstObjectText() const
{
    return tabsheetKeyFun->FirstObjectText();
}

void TfrmDMX::ShowDMXKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 onOffStatus)
{
    tabsheetKeyFun->ShowDMXKeyFunRow(dIndex, key, funIndex, row, onOffStatus);
}

TTargetGridRows TfrmDMX::TargetGridRows(TTargetCallerGrid grid) const
{
    if (grid == TTargetCallerGrid::DMXOnTargets)
        return tabsheetKeyFun->TargetRows(TDMXChannelPage::OnSide);
    if (grid == TTargetCallerGrid::DMXOffTargets)
        return tabsheetKeyFun->TargetRows(TDMXChannelPage::OffSide);
    // A grid other than the two DMX ones yields no rows.
    return {};
}

void TfrmDMX::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::DMXOnTargets)
        tabsheetKeyFun->TakeTargetRows(TDMXChannelPage::OnSide, rows, columns);
    else if (grid == TTargetCallerGrid::DMXOffTargets)
        tabsheetKeyFun->TakeTargetRows(TDMXChannelPage::OffSide, rows, columns);
}
