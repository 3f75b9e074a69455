// The panel editor: creation, entry, page change, closing, the status bar and the links through which the
// replies reach it.

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/panel/pages/unitPanel.h"

#include "devices/panel/pages/unitPanelAirPage.h"
#include "devices/panel/pages/unitPanelDevicePage.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "devices/panel/pages/unitPanelNetInfoBox.h"
#include "devices/panel/pages/unitPanelBasicPage.h"
#include "devices/panel/pages/unitPanelDoorbellSheet.h"
#include "devices/panel/pages/unitPanelMusicPage.h"
#include "devices/panel/pages/unitPanelPictureSheet.h"
#include "devices/panel/pages/unitPanelRadioPage.h"
#include "devices/panel/pages/unitPanelThermostatPage.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanOwnerDrawPanel.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace {

constexpr int StatusBarHeight = 22;
constexpr int FirstPanelWidth = 100;
constexpr int GaugePanelWidth = 200;
// The advance is fixed for each packet and does not depend on how many there are: four packets
// move the gauge by four steps of 5.
constexpr quint8 PictureGaugeStep = 5;

} // namespace

// Creates every page before anything else, because the overlaps, captions and layout steps that
// follow reach into the pages' controls. Page changes are connected last, so none of the tab
// changes made during construction runs a page's entry code.
TfrmPanel::TfrmPanel(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmPanel"))
{
    // Qt deletes the window once a close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    pagePanel = NewControl<QTabWidget>("pagePanel", this);
    // The device page is created first; ReceiveValueFrmSrcForm relies on it being tab 0.
    tabsheetPanel = new TPanelDevicePage(*this, pagePanel);
    tabsheetKeyFun = new TPanelKeyPage(*this, pagePanel);
    tabAirFun = new TPanelAirPage(*this, pagePanel);
    tabTh = new TPanelThermostatPage(*this, pagePanel);
    TabMusic = new TPanelMusicPage(*this, pagePanel);
    tabBasicSetting = new TPanelBasicPage(*this, pagePanel);
    tabRadio = new TPanelRadioPage(*this, pagePanel);
    CreateStatusBar();
    // The search goes through all nested children, but finds only buttons that exist by now; one
    // created later keeps its own setting.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // The remote-address group of a wireless panel lies where a wired panel's LED levels are.
    DeclareOverlap(tabsheetPanel->grpLEDLevel, tabsheetPanel->grpObjectRemoteAddr);
    // Each pair holds the same kind of rows in one place: EnterKeyPage looks at strgrdKeyInKey the
    // device way and at the query-backed grdKeyInKey the database way.
    DeclareOverlap(tabsheetKeyFun->strgrdKeyInKey, tabsheetKeyFun->grdKeyInKey);
    DeclareOverlap(tabsheetKeyFun->strgrdKeyFunInKey, tabsheetKeyFun->grdKeyFunInKey);

    tabsheetPanel->lblCurRemoteAddr->clear();
    SetTag(0);
    SetHint(QStringLiteral("frmPanel"));
    state_ = {};
    SetUserRight();
    CreateForm();   // the language's font, the captions of the language file, then the layout file
    // These steps come after CreateForm, so that the layout file does not overwrite what they
    // place and size.
    tabBasicSetting->FitSheets();
    tabBasicSetting->picSheet->PlaceImages();
    tabTh->PlaceIcons();
    tabAirFun->LayOutObjectGrid();
    tabRadio->LayOutGrid();
    tabsheetKeyFun->InitKeyGrid();
    tabsheetKeyFun->InitKeyFunGrids();
    // The key page starts in its device-way look; each entry repeats this call with the way it was
    // given.
    SetCtrlsVisible(PanelKeyPage, true);
    connect(pagePanel, &QTabWidget::currentChanged, this, [this] {
        if (!pageChangeQuiet_)
            pagePanelChange();
    });
}

TfrmPanel::~TfrmPanel() = default;

// The window title and tab captions come first, then each page sets the captions of its own
// controls.
void TfrmPanel::SetFormCaptions()
{
    InitCtrl();
    for (IPanelPage* page : Pages())
        page->SetCaptions();
}

// SetFormCaptions walks this list, so a page left out of it would get no captions. The array's
// size is part of the return type and must change with the list.
std::array<IPanelPage*, 7> TfrmPanel::Pages() const
{
    return {tabsheetPanel, tabsheetKeyFun, tabAirFun, tabTh, TabMusic, tabBasicSetting, tabRadio};
}

// The title set here is the general one; an entry replaces it with the note of the panel's device
// area.
void TfrmPanel::InitCtrl()
{
    setWindowTitle(GetLanguageText("frmPanel", "00305"));
    const std::pair<QWidget*, QString> tabs[] = {
        {tabsheetPanel, GetLanguageText("frmPanel", "00230")},
        {tabsheetKeyFun, GetLanguageText("frmPanel", "00231")},
        {tabAirFun, GetLanguageText("frmNewAirSet", "00066")},
        {tabTh, GetLanguageText("frmAirOptionFor75", "00040")},
        {TabMusic, GetLanguageText("frmNewAirSet", "00107")},
        {tabBasicSetting, GetLanguageText("frmAirOptionFor75", "00035")},
        {tabRadio, GetLanguageText("public", "99944")},
    };
    // The tab is found through its page and not by a fixed number, so the order of this table need
    // not match the order of the tabs.
    for (const auto& [page, caption] : tabs)
        pagePanel->setTabText(pagePanel->indexOf(page), caption);
    // The four-argument form of arg fills all the places in one pass, so a language text that
    // itself contains a marker such as %1 is not filled in again.
    tabTh->setToolTip(QStringLiteral("\n\r%1\n\r%2\n\r%3\n\r%4\n\r")
                          .arg(GetLanguageText("frmPanel", "03386"), GetLanguageText("frmPanel", "03387"),
                               GetLanguageText("frmPanel", "03388"), GetLanguageText("frmPanel", "03389")));
}

// The bar has two fixed panels, and the gauge is a child of the second. The gauge gets its place
// from StatusBar1DrawPanel when that panel is drawn, and stays hidden until it is needed.
void TfrmPanel::CreateStatusBar()
{
    StatusBar1 = NewControl<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    StatusBar1Panel0 = new QLabel(StatusBar1);
    StatusBar1Panel0->setFixedWidth(FirstPanelWidth);
    StatusBar1->addWidget(StatusBar1Panel0);
    StatusBar1Panel1 = new TOwnerDrawPanel(StatusBar1, [this](const QRect& rect) { StatusBar1DrawPanel(rect); });
    StatusBar1Panel1->setFixedWidth(GaugePanelWidth);
    StatusBar1->addWidget(StatusBar1Panel1);
    gaNew = NewControl<TGauge>("gaNew", StatusBar1Panel1);
    gaNew->setStyleSheet(QStringLiteral("QProgressBar { background-color: black; border: none; }"
                                        " QProgressBar::chunk { background-color: lime; }"));
    gaNew->setTextVisible(false);
    gaNew->hide();
}

// Position and height come from the drawn rectangle, but the width comes from the panel itself, so
// a narrower rectangle would not shorten the gauge.
void TfrmPanel::StatusBar1DrawPanel(const QRect& rect)
{
    gaNew->setGeometry(rect.left(), rect.top(), StatusBar1Panel1->width(), rect.height());
}

// The bar is placed by hand at each resize, along the bottom edge: in a window 400 high its top
// lies at 378.
void TfrmPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    StatusBar1->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

// ---- Entry --------------------------------------------------------------------------------------------------------

void TfrmPanel::ReceiveValueFrmSrcForm(quint8 fromDevice, quint8 deviceArea, const QString& model,
                                       const QString& /*remark*/, quint8 subNetID, quint8 deviceID,
                                       quint16 deviceType, const QString& /*extra*/)
{
    // A new entry while a page waits for its panel would pull the page's state from under it.
    if (IsBusy()) {
        // A refused entry changes nothing; the window keeps the panel it shows.
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    const TWayOfData way = WayOfEditorFlag(fromDevice);
    try {
        // Everything known of the former panel is dropped here, so whatever the pages read from
        // state_ has to be set again below.
        state_ = {};
        state_.DeviceType = deviceType;
        state_.DeviceArea = deviceArea;
        state_.IsWirelessPanel = deviceArea == DeviceArea::Wireless;
        SetTag(deviceArea);
        tabsheetPanel->lblCurRemoteAddr->clear();
        tabsheetKeyFun->pomnuitemPasteKeyFun->setEnabled(false);
        {
            // A new entry starts without a remote address, as its state does.
            const QSignalBlocker quiet(tabsheetKeyFun->cboRemoteAddr);
            tabsheetKeyFun->cboRemoteAddr->setCurrentIndex(-1);
        }
        tabsheetKeyFun->grpSelRemote->setVisible(deviceArea == DeviceArea::Wireless);
        tabsheetKeyFun->grpSelWayGetDataInKey->hide();
        iconFile_ = deviceArea == DeviceArea::Wireless ? QStringLiteral("Wireless.ico") : QStringLiteral("Panel1.ico");
        LoadFormIconIfExists(this, iconFile_);
        // The entry shows the device page, which every panel has, before the panel's type hides any other.
        pageChangeQuiet_ = true;
        // Without the quiet flag this would run EnterDevicePage while state_ has neither its data
        // way nor its panel text, and the page would be set up from those unset values.
        pagePanel->setCurrentIndex(0);
        pageChangeQuiet_ = false;
        ApplyTypeRules(0);
        // The area and the wireless flag are set once more, so that the entry's values hold
        // whatever ApplyTypeRules did to them.
        state_.DeviceArea = deviceArea;
        state_.IsWirelessPanel = deviceArea == DeviceArea::Wireless;
        tabsheetPanel->ApplyDeviceType(0);
        setWindowTitle(GetDeviceAreaNoteFrmDeviceArea(deviceArea));
        SetCtrlsVisible(PanelKeyPage, way == TWayOfData::Device);
        // EnterDevicePage and EnterKeyPage later compare their radio buttons with this value to
        // decide whether a device list must be filled again.
        state_.PanelWayOfData = way;
        if (way == TWayOfData::Device) {
            // setChecked does not emit clicked, so the handler that goes with the button is called
            // by hand, here and in the database branch.
            tabsheetPanel->rdobtnReadFrmDeviceInDevice->setChecked(true);
            tabsheetPanel->rdobtnReadFrmDeviceInDeviceClick();
            tabTh->FillDeviceList();
            tabsheetKeyFun->FillDeviceList(TWayOfData::Device);
        } else {
            tabsheetPanel->rdobtnReadFrmDBInDevice->setChecked(true);
            tabsheetPanel->rdobtnReadFrmDBInDeviceClick();
            tabsheetKeyFun->rdobtnReadFrmDBInKey->setChecked(true);
            tabsheetKeyFun->FillDeviceList(TWayOfData::Database);
        }
        QComboBox* devices = tabsheetPanel->cboDeviceInDevice;
        // The list is searched by the whole text: sub-net 1, device 25 and model ABC give
        // 1-25-ABC. The lists must be filled before this point, and since selecting by code does
        // not count as a user's choice, the click handler follows explicitly.
        devices->setCurrentIndex(
            GetItemIndexIncboCtrl(devices, QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model), true, 0));
        tabsheetPanel->cboDeviceInDeviceClick();
        tabsheetPanel->ShowPic();
        // The type is read back from state_ and not from the parameter, so a type set while the
        // device was being chosen is the one that counts.
        const quint16 chosenType = state_.DeviceType;
        state_.PanelHasPagination = DeviceTypeIsHasPagination(chosenType);
        tabsheetKeyFun->btnMutexForWireless->setVisible(state_.DeviceArea == DeviceArea::Wireless);
        // The button needs a panel with pages or type 64, and is withheld from wireless panels and
        // from type 75 even when they have pages.
        tabsheetKeyFun->bitbtnEditCloseDelay->setVisible((state_.PanelHasPagination || chosenType == 64)
                                                         && state_.DeviceArea != DeviceArea::Wireless
                                                         && chosenType != 75);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.ReceiveValueFrmSrcForm)"));
    }
    // This stands outside the try block, so the controls get their enabled state even after an
    // entry that failed halfway.
    InitCtrlsEnable();
}

// ---- Page change --------------------------------------------------------------------------------------------------

bool TfrmPanel::IsPageShown(const QWidget* page) const
{
    // Shown means that the tab is not hidden; a page lying behind the current one counts too. A
    // widget that is no page of pagePanel has index -1 and gives false.
    return pagePanel->isTabVisible(pagePanel->indexOf(page));
}

// Brings the page just chosen in line with state_. The device and key pages are entered by this
// class, while the others do it themselves through IPanelPage::Enter.
void TfrmPanel::pagePanelChange()
{
    QWidget* page = pagePanel->currentWidget();
    try {
        if (page == tabsheetPanel)
            EnterDevicePage();
        else if (page == tabsheetKeyFun)
            EnterKeyPage();
        else if (auto* other = dynamic_cast<IPanelPage*>(page))
            other->Enter();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.pagePanelChange)"));
    }
    // Both entry functions disable their page first and may return early or throw, so the controls
    // are enabled again here, in one place, on every path.
    SetCtrlsEnable(PanelDevicePage, true);
    SetCtrlsEnable(PanelKeyPage, true);
}

// Another page may have changed the panel or the data way since this page was last seen, so the
// page is compared with state_ and only what differs is loaded again.
void TfrmPanel::EnterDevicePage()
{
    ForgetAirPageReadMarks();
    SetCtrlsEnable(PanelDevicePage, false);
    if (state_.DeviceType == 75)
        tabsheetKeyFun->bitbtnEditCloseDelay->hide();
    TPanelDevicePage* page = tabsheetPanel;
    const bool deviceWay = state_.PanelWayOfData == TWayOfData::Device;
    QRadioButton* way = deviceWay ? page->rdobtnReadFrmDeviceInDevice : page->rdobtnReadFrmDBInDevice;
    // An unchecked button means the list belongs to the other way, and an empty list was never
    // filled; otherwise the list is kept as it is.
    if (!way->isChecked() || page->cboDeviceInDevice->count() == 0) {
        way->setChecked(true);
        if (deviceWay)
            page->rdobtnReadFrmDeviceInDeviceClick();
        else
            page->rdobtnReadFrmDBInDeviceClick();
    }
    QComboBox* devices = page->cboDeviceInDevice;
    // With no panel chosen the page is emptied. When the list already shows the panel, neither
    // branch runs and the page keeps its contents.
    if (state_.PanelDeviceText.isEmpty()) {
        devices->setCurrentIndex(-1);
        ClearCtrls(PanelDevicePage, false);
    } else if (devices->currentText().trimmed() != state_.PanelDeviceText) {
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, state_.PanelDeviceText, true, 0));
        page->cboDeviceInDeviceClick();
    }
}

// Takes over the panel held in state_, but loads its keys only when needed, so that switching back
// and forth between pages does not read the same panel each time. The early returns leave the page
// disabled, and pagePanelChange enables it afterwards.
void TfrmPanel::EnterKeyPage()
{
    SetCtrlsEnable(PanelKeyPage, false);
    TPanelKeyPage* page = tabsheetKeyFun;
    QComboBox* devices = page->cboDeviceInKey;
    const bool deviceWay = state_.PanelWayOfData == TWayOfData::Device;
    SetCtrlsVisible(PanelKeyPage, deviceWay);
    QRadioButton* way = deviceWay ? page->rdobtnReadFrmDeviceInKey : page->rdobtnReadFrmDBInKey;
    // The list must be filled for the current way before the panel's text is looked up in it
    // below.
    if (!way->isChecked() || devices->count() == 0) {
        way->setChecked(true);
        tabsheetKeyFun->FillDeviceList(state_.PanelWayOfData);
    }
    if (state_.PanelDeviceText.isEmpty()) {
        devices->setCurrentIndex(-1);
        ClearCtrls(PanelKeyPage, false);
        ClearCtrls(PanelKeyFunList, false);
        return;
    }
    // The key list loads its panel when the panel is new to it, or when it shows nothing of it yet.
    const bool samePanel = devices->currentText().trimmed() == state_.PanelDeviceText;
    bool load = !samePanel;
    // Column 1 holds the key number, so an empty cell in row 1 means that no key has been listed
    // yet.
    if (samePanel && deviceWay)
        load = page->strgrdKeyInKey->Cells(1, 1).trimmed().isEmpty();
    if (samePanel && !deviceWay) {
        // The cast gives null when the grid has no query model, and a model that has not run a
        // statement has an empty last query; either way the keys still have to be loaded.
        auto* keys = qobject_cast<QSqlQueryModel*>(page->grdKeyInKey->model());
        load = !keys || keys->query().lastQuery().isEmpty();
    }
    if (!load)
        return;
    devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, state_.PanelDeviceText, true, 0));
    // Setting the index by code does not emit activated, so it is emitted here to start the same
    // loading as a choice made by the user.
    emit devices->activated(devices->currentIndex());
}

// ---- Busy state and closing ----------------------------------------------------------------------------------------

void TfrmPanel::EnterBusy()
{
    // Calls may be nested, so a depth is counted: after two calls the first LeaveBusy brings it to
    // 1 and the window stays busy, and the second one frees it.
    ++busyDepth_;
    state_.IsPanelBusy = true;
}

void TfrmPanel::LeaveBusy()
{
    if (--busyDepth_ > 0)
        return;
    // A LeaveBusy without its EnterBusy would bring the depth to -1; setting it to 0 keeps the
    // next pair balanced.
    busyDepth_ = 0;
    state_.IsPanelBusy = false;
}

bool TfrmPanel::IsBusy() const
{
    // The flag in state_ counts by itself too, so code that sets it without EnterBusy also holds
    // back a new entry and a close.
    return busyDepth_ > 0 || state_.IsPanelBusy;
}

QString TfrmPanel::Caption() const
{
    return windowTitle();
}

void TfrmPanel::closeEvent(QCloseEvent* event)
{
    // The air page is told only after the close has been accepted; a close refused because the
    // window is busy leaves that page as it was.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
    if (event->isAccepted())
        tabAirFun->FormCloseQuery();
}

// ---- Panel pictures -------------------------------------------------------------------------------------------------

bool TfrmPanel::SendPanelPicture(const QString& fileName, quint8 pictureNo)
{
    // This stays empty both when the file cannot be read and when no packets can be made from the
    // picture, so one test below covers the two failures.
    std::optional<std::vector<QByteArray>> packets;
    QString refusal;
    if (const QImage picture = ReadPictureFile(fileName, FileBound::PanelBitmap, nullptr, &refusal); !picture.isNull())
        packets = PanelPicturePackets(picture, pictureNo);
    if (!packets) {
        // A reason given by the file reader goes first; the general text is used when there is
        // none.
        ShowMessageBox(refusal.isEmpty() ? GetLanguageText("frmPanel", "03404") : refusal, Caption());
        return false;
    }
    // The wait cursor and the busy mark are set only after the refusal, so its message box appears
    // without them. Both last until the function returns.
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(*this);
    TGauge* gauge = tabBasicSetting->gaProSendPic;
    ShowGauge(gauge, true);
    bool sent = true;
    for (const QByteArray& packet : *packets) {
        // The first packet that fails ends the transfer: later ones are not sent, those already
        // sent are not taken back, and the caller gets false.
        if (!DownloadPanelPic(state_.PanelSubNetID, state_.PanelDeviceID, packet, state_.DeviceType)) {
            sent = false;
            break;
        }
        StepGauge(gauge, PictureGaugeStep);
    }
    // The gauge is put away after success and failure alike.
    ShowGauge(gauge, false);
    return sent;
}

// ---- Links of the replies -------------------------------------------------------------------------------------------

void TfrmPanel::ShowDeviceRemark(const QString& remark)
{
    // This and the links below pass the call on to the page that owns the control, so a caller
    // needs to know the window alone.
    tabsheetPanel->ShowDeviceRemark(remark);
}

void TfrmPanel::ShowDeviceMAC(const QString& mac)
{
    tabsheetPanel->ShowDeviceMAC(mac);
}

void TfrmPanel::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabsheetPanel->grpNetInfo->ShowNetInfo(info);
}

void TfrmPanel::ShowKeyFunTargetDevice(int row, const QString& text)
{
    tabsheetKeyFun->ShowKeyFunTargetDevice(row, text);
}

void TfrmPanel::ShowKeyFunObjectText(int col, const QString& text)
{
    tabsheetKeyFun->ShowKeyFunObjectText(col, text);
}

QString TfrmPanel::ChosenDeviceText() const
{
    // The text is returned untrimmed, whereas the page entry code trims it before comparing it
    // with state_.PanelDeviceText.
    return tabsheetPanel->cboDeviceInDevice->currentText();
}

QString TfrmPanel::DeviceRemarkText() const
{
    // This is what the edit field holds at the moment, including typing that has not been saved.
    return tabsheetPanel->editDeviceRemark->text();
}

bool TfrmPanel::ReadDoorbellSettings(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    return tabBasicSetting->doorbell->ReadDoorbell(subNetID, deviceID, deviceType);
}

void TfrmPanel::ShowKeyRemark(int keyNo, const QString& remark)
{
    tabsheetKeyFun->ShowKeyRemark(keyNo, remark);
}

QString TfrmPanel::KeyModeText() const
{
    return tabsheetKeyFun->lblKeyModeValue->text();
}

QString TfrmPanel::FirstObjectText() const
{
    return tabsheetKeyFun->editFrmObject->text();
}

int TfrmPanel::KeyFunRowCount() const
{
    return tabsheetKeyFun->strgrdKeyFunInKey->RowCount();
}

QString TfrmPanel::KeyFunCell(int col, int row) const
{
    // The column comes before the row, as in the grid's own Cells. The text is that of
    // strgrdKeyFunInKey; grdKeyFunInKey, which shares its place, is not read.
    return tabsheetKeyFun->strgrdKeyFunInKey->Cells(col, row);
}

void TfrmPanel::SetKeyFunCell(int col, int row, const QString& text)
{
    tabsheetKeyFun->strgrdKeyFunInKey->SetCells(col, row, text);
}

void TfrmPanel::ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                              bool forceZero)
{
    // The target number and the grid row are passed separately, so a target need not stand in the
    // row of its own number.
    tabsheetKeyFun->ShowKeyFunRow(dIndex, key, funIndex, row, keyMode, forceZero);
}

void TfrmPanel::SetKeyFunParamTitles()
{
    tabsheetKeyFun->SetKeyFunParamTitles();
}

TTargetGridRows TfrmPanel::TargetGridRows(TTargetCallerGrid grid) const
{
    // Of the caller grids, this window answers for the key targets alone; for another one it
    // returns default rows.
    return grid == TTargetCallerGrid::KeyTargets ? tabsheetKeyFun->KeyFunGridRows() : TTargetGridRows();
}

void TfrmPanel::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    // Rows meant for another grid are ignored, matching the default rows TargetGridRows gives for
    // it.
    if (grid == TTargetCallerGrid::KeyTargets)
        tabsheetKeyFun->TakeKeyFunGridRows(rows, columns);
}

bool TfrmPanel::IsOpenSideChosen() const
{
    return tabsheetKeyFun->IsOpenSideChosen();
}
