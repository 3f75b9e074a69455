// The dimmer and relay editor: creation, entry, page change, closing, the status bar and the links through which
// the replies reach it.

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"
#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "foundation/text/zanError.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanGauge.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Height of the bar that resizeEvent pins to the bottom edge, and of the cancel button that
// InitStatusBar sizes to sit inside it. Change both through this one value.
constexpr int StatusBarHeight = 22;
constexpr int CancelButtonWidth = 80;

// The working tables the window empties when it closes.
const char* const ClosingTables[] = {
    "tmpChns", "tmpZone", "tmpChannel", "tmpSeries", "tmpstep", "tmp96ChannelDMXGroup", "tmp96ChannelDMXBrightTMP",
    "tmpChnsDistributeTable", "tmp96ChannelDMXBright", "tmpQueBright",
};

} // namespace

// Builds the window without a device: pages and status bar first, then the table of data pages
// that points at their controls, then the state, the captions and the visible tabs, and the
// signals at the very end. The device, its area and the way of getting data come later, through
// ReceiveValueFrmSrcForm.
TfrmQueControl::TfrmQueControl(QWidget* owner) : TZanFormOf<QWidget>(owner, QString::fromLatin1(QueControlFormName))
{
    // Qt deletes the object once a close is accepted, so a caller must not keep using a plain
    // pointer to the window after that. closeEvent lifts this for the one case where a handler is
    // still running.
    setAttribute(Qt::WA_DeleteOnClose);
    CreatePages();
    CreateStatusBar();
    // One row per data page, in the order of the page numbers from DevicePage to SeriesPage,
    // because DataPage finds a row by position alone. A row moved here without its page number
    // would join one page's buttons to another page's grids. The flag at the end is true only for
    // the zone page, whose grids a page change empties in the database way alone.
    dataPages_ = {
        {tabsheetDevice, tabsheetDevice->rdobtnReadFrmDeviceInDevice, tabsheetDevice->rdobtnReadFrmDBInDevice,
         tabsheetDevice->cboDeviceInDevice, {}, {}, false},
        {tabsheetZone, tabsheetZone->rdobtnReadFrmDeviceInZone, tabsheetZone->rdobtnReadFrmDBInZone,
         tabsheetZone->cboDeviceInZone, {ClearZonesOfZonePage, ClearChannelsOfZonePage}, {ClearZonesOfZonePage}, true},
        {tabsheetChns, tabsheetChns->rdobtnReadFrmDeviceInChns, tabsheetChns->rdobtnReadFrmDBInChns, tabsheetChns->cboDeviceInChns,
         {ClearZonesOfChannelPage, ClearChannelsOfChannelPage}, {ClearZonesOfChannelPage, ClearChannelsOfChannelPage},
         false},
        {tabsheetQue, tabsheetQue->rdobtnReadFrmDeviceInQue, tabsheetQue->rdobtnReadFrmDBInQue, tabsheetQue->cboDeviceInQue, {ClearScenes, ClearChannelsOfScene},
         {ClearScenes, ClearChannelsOfScene}, false},
        {tabsheetSeries, tabsheetSeries->rdobtnReadFrmDeviceInSeries, tabsheetSeries->rdobtnReadFrmDBInSeries,
         tabsheetSeries->cboDeviceInSeries,
         {ClearSequences, ClearSteps}, {ClearSequences, ClearSteps}, false},
    };
    // This has to follow CreatePages and CreateStatusBar: findChildren sees only the buttons that
    // exist by now, and one created later keeps its own setting.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    SetTag(0);
    SetHint(QString::fromLatin1(QueControlFormName));
    InitStatusBar();
    HideOptionalCtrls();
    InitCtrlsEnable();
    IsTransferring = false;
    // Stays true until ReceiveValueFrmSrcForm has filled the window for a device, and is cleared
    // there as one of the last steps.
    IsInitializing = true;
    tabsheetChns->InitStrgrdChnsInChns();
    InitShowStyle();
    LoadSaveGlyph();
    SetUserRight();
    LoadHotelChns();
    CreateForm();   // the language's font, the captions of the language file, then the layout file
    // Only the first five tabs start visible; the rest stay hidden until an entry decides by area
    // and device type which of them the module has.
    for (int i = 0; i < pageQueControl->count(); ++i)
        SetPageVisible(pageQueControl->widget(i), i < 5);
    // The starting point for the page-change handler, which learns from currentPage_ which page
    // was left.
    currentPage_ = pageQueControl->currentWidget();
    // Connected last, so that nothing the steps above do to tabs, radio buttons or lists can run a
    // handler on a half-built window.
    ConnectHandlers();
}

TfrmQueControl::~TfrmQueControl() = default;

void TfrmQueControl::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmQueControl", "00500"));
    // The status bar's controls are placed by the bar, not by the layout file: the caption comes from here.
    bitbtnCancel->setText(GetLanguageText("frmQueControl", "00791"));
    SetCtrlsCaption();
    tabFire->SetCaptions();
    tabNetBus->SetCaptions();
    tabGroup->SetCaptions();
}

void TfrmQueControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand, as no layout holds it: at a window height of 600 it starts at 578
    // and takes the last 22 pixels over the full width.
    stabar->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TfrmQueControl::ConnectHandlers()
{
    // Qt sends currentChanged after the switch and names only the new page, so the page left is
    // taken from currentPage_ before that is updated. The update comes before the quiet check: a
    // quiet change still moves the remembered page, it only skips the leaving and entering steps.
    connect(pageQueControl, &QTabWidget::currentChanged, this, [this] {
        QWidget* left = currentPage_;
        currentPage_ = pageQueControl->currentWidget();
        if (pageChangeQuiet_ || left == currentPage_)
            return;
        // Leaving must run before entering: it stores the left page's device in CurDeviceText, and
        // entering chooses that device on the new page.
        pageQueControlChanging(left);
        pageQueControlChange();
    });
    for (int page = DevicePage; page <= SeriesPage; ++page) {
        const TDataPageControls& controls = DataPage(page);
        // clicked comes from the user only, not from setChecked. Code that checks one of these
        // buttons therefore has to start the load itself, as EnterDataPage does with
        // ChooseWayOfData.
        connect(controls.Device, &QRadioButton::clicked, this,
                [this, page] { ChooseWayOfData(page, TWayOfData::Device); });
        connect(controls.Database, &QRadioButton::clicked, this,
                [this, page] { ChooseWayOfData(page, TWayOfData::Database); });
    }
    connect(tabsheetChns->btnEditWiring, &QPushButton::clicked, this, [this] { btnEditWiringClick(); });
    connect(tabsheetQue->btnEditDMX, &QPushButton::clicked, this, [this] { btnEditDMXClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    for (QPushButton* close : {tabsheetDevice->CloseButton, tabsheetZone->bitbtnCloseInZone,
                               tabsheetChns->bitbtnCloseInChns, tabsheetQue->bitbtnCloseInQue,
                               tabsheetSeries->bitbtnCloseInSeries})
        connect(close, &QPushButton::clicked, this, [this] { bitbtnCloseInDeviceClick(); });
    ConnectShortcuts();
}

// ---- Entry ----------------------------------------------------------------------------------------------------

void TfrmQueControl::ReceiveValueFrmSrcForm(quint8 wayFlag, quint8 deviceArea, const QString& model,
                                            const QString& /*remark*/, quint8 subNetID, quint8 deviceID,
                                            const QString& /*extra*/)
{
    // Re-initialising the window while one of its pages waits for a reply would pull the page from under it.
    if (IsTransferring) {
        ShowMessageBox(GetLanguageText("public", "99950"), windowTitle());
        return;
    }
    // A failure while filling is shown to the user, and the steps after the catch still run, so
    // the window does not stay in its initializing state with the controls off.
    try {
        WayOfGetData = WayOfEditorFlag(wayFlag);
        CurDeviceAreaValue = deviceArea;
        SetTag(deviceArea);
        SelSubNetID = subNetID;
        SelDeviceID = deviceID;
        SelModel = model;
        // Stays 0 for an entry without a model. The fire tab, the set of tabs and the title of
        // area 17 go by this value.
        quint16 typeOfEntry = 0;
        if (!model.isEmpty()) {
            SelDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
            typeOfEntry = SelDeviceType;
        }
        const bool monitorsCircuits = MonitorsCircuits(SelDeviceType);
        tabsheetChns->gbModfily->setVisible(monitorsCircuits);
        tabsheetChns->btnModfilyHui->setVisible(monitorsCircuits);
        IsShowController = deviceArea == 7;
        tabsheetZone->gbSetAddress->setVisible(SelDeviceType == 30 || SelDeviceType == 31);
        SetFormIcon(this, deviceArea);
        InitCtrl();
        SetFireTabVisible(typeOfEntry);
        // The device page is off while its list and values are being filled; the last line of this
        // method switches it on again.
        SetCtrlsEnable(DevicePage, false);
        SetCtrlsVisible(DevicePage, WayOfGetData == TWayOfData::Device);
        SetTabsVisible(deviceArea, typeOfEntry);
        SetCaptionFrmDeviceArea();
        // Area 17 uses the group page in place of the zone, channel, scene, sequence and fire
        // pages. This has to come after SetFireTabVisible and SetTabsVisible, so that their choice
        // does not replace it.
        if (deviceArea == 17) {
            setWindowTitle(GetDescribeFrmDeviceType(typeOfEntry));
            for (QWidget* page : std::initializer_list<QWidget*>{tabsheetZone, tabsheetChns, tabsheetQue, tabsheetSeries,
                                                                 tabFire})
                SetPageVisible(page, false);
            SetPageVisible(tabGroup, true);
        }
        if (WayOfGetData == TWayOfData::Device) {
            // The module's replies are stored under the row the window was opened for.
            UseListedTmpDeviceRow(subNetID, deviceID, model);
            tabsheetDevice->ShowEntryDevice(subNetID, deviceID, model);
            // The page's buttons tell which way its handlers take.
            tabsheetDevice->rdobtnReadFrmDeviceInDevice->setChecked(true);
            // The filled list has no device chosen yet; the entry's device is looked up and chosen
            // further down, for both ways together.
            FillDeviceCombo(tabsheetDevice->cboDeviceInDevice, TWayOfData::Device);
            tabNewDALI->ListModules();
            TabSheet2->ListModules();
        } else {
            SetCtrlsEnable(DevicePage, false);
            tabsheetDevice->rdobtnReadFrmDBInDevice->setChecked(true);
            rdobtnReadFrmDBInDeviceClick();
        }
        // The data pages list the devices of this entry's area again when they are entered.
        for (int page = ZonePage; page <= SeriesPage; ++page)
            DataPage(page).Devices->clear();
        // The list is searched for the text "subnet-device-model": subnet 1, device 20 and model
        // ABC give "1-20-ABC".
        const int item = GetItemIndexIncboCtrl(
            tabsheetDevice->cboDeviceInDevice, QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model), true, 0);
        tabsheetDevice->cboDeviceInDevice->setCurrentIndex(item);
        // Called directly, so that the device is loaded even if the index was already the right
        // one and the combo box had no change to report.
        tabsheetDevice->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.ReceiveValueFrmSrcForm)"));
    }
    InitCtrlsEnable();
    // Changed quietly, because the device page has just been filled: the normal page change would
    // read the left page's old device into CurDeviceText and enter the page a second time.
    SetCurrentPageQuietly(tabsheetDevice);
    IsInitializing = false;
    SetCtrlsEnable(DevicePage, true);
}

void TfrmQueControl::RefreshZoneChnsGrid()
{
    try {
        tabsheetChns->RefreshZoneChnsGrid();
    } catch (...) {
        // The refresh is a convenience of the dialogs; the grid stays as it was.
    }
}

// ---- Page change --------------------------------------------------------------------------------------------

const TfrmQueControl::TDataPageControls& TfrmQueControl::DataPage(int page) const
{
    // A number outside the range is drawn to the nearest end: below DevicePage gives the device
    // page's row, above SeriesPage the sequence page's. The lookup thus cannot fail, but it also
    // does not report a page that has no row, so callers test DataPageOf for 0 first.
    return dataPages_.at(std::size_t(std::clamp(page, int(DevicePage), int(SeriesPage)) - DevicePage));
}

int TfrmQueControl::DataPageOf(const QWidget* page) const
{
    for (int p = DevicePage; p <= SeriesPage; ++p)
        if (DataPage(p).Tab == page)
            return p;
    // 0 stands for a page without a row in dataPages_ (group, DALI, fire, network). EnterBusy,
    // LeaveBusy and pageQueControlChange branch on it.
    return 0;
}

void TfrmQueControl::SetCurrentPageQuietly(QWidget* page)
{
    // setCurrentWidget sends currentChanged before it returns, so the flag needs to cover just
    // this call.
    pageChangeQuiet_ = true;
    pageQueControl->setCurrentWidget(page);
    currentPage_ = pageQueControl->currentWidget();
    pageChangeQuiet_ = false;
}

void TfrmQueControl::SetPageVisible(QWidget* page, bool visible)
{
    // Hiding the current tab makes Qt choose another one and send currentChanged. Under the flag
    // that page becomes the current one without being entered. The earlier value is put back at
    // the end, so that a call from within a quiet stretch does not end it.
    const bool wasQuiet = pageChangeQuiet_;
    pageChangeQuiet_ = true;
    pageQueControl->setTabVisible(pageQueControl->indexOf(page), visible);
    currentPage_ = pageQueControl->currentWidget();
    pageChangeQuiet_ = wasQuiet;
}

void TfrmQueControl::pageQueControlChanging(QWidget* leftPage)
{
    try {
        // CurDeviceText carries the chosen device from page to page. The data pages give the text
        // of their combo box, the others answer for themselves below; a page that is in neither
        // group leaves the text as it was.
        const std::pair<QWidget*, QComboBox*> combos[] = {
            {tabsheetDevice, tabsheetDevice->cboDeviceInDevice}, {tabsheetZone, tabsheetZone->cboDeviceInZone},
            {tabsheetChns, tabsheetChns->cboDeviceInChns},     {tabsheetQue, tabsheetQue->cboDeviceInQue},
            {tabsheetSeries, tabsheetSeries->cboDeviceInSeries}};
        for (const auto& [page, combo] : combos)
            if (page == leftPage)
                CurDeviceText = combo->currentText().trimmed();
        if (leftPage == tabFire)
            CurDeviceText = tabFire->DeviceText();
        if (leftPage == tabNetBus)
            CurDeviceText = tabNetBus->DeviceText();
        if (leftPage == tabGroup)
            CurDeviceText = tabGroup->DeviceText();
        if (leftPage == TabSheet2)
            CurDeviceText = TabSheet2->DeviceText();
        if (leftPage == tabNewDALI)
            CurDeviceText = tabNewDALI->ModuleText();
        // A DALI module left in its setting state is told to leave it, once; the window is busy while it waits,
        // so that it is not closed under this handler.
        if (leftPage == tabNewDALI && !CurDeviceText.isEmpty()) {
            const TWaitCursor hourglass;
            const TQueHostBusy busy(*this);
            const TChosenDevice module = ChosenDevice(CurDeviceText);
            DALIExitSetStatus(module.SubNetID, module.DeviceID, false);
        }
    } catch (...) {
        // Changing the page never fails.
    }
}

void TfrmQueControl::SelectDeviceOnPage(QComboBox* combo)
{
    ChooseModuleOnPage(combo, CurDeviceText);
}

void TfrmQueControl::EnterDataPage(int page)
{
    const TDataPageControls& controls = DataPage(page);
    SetCtrlsVisible(page, WayOfGetData == TWayOfData::Device);
    QRadioButton* wayButton = WayOfGetData == TWayOfData::Device ? controls.Device : controls.Database;
    // The way is loaded again only if the page still shows the other way or its list is empty.
    // ReceiveValueFrmSrcForm empties the lists of all data pages but the device page, which is how
    // a new entry reaches them.
    if (!wayButton->isChecked() || controls.Devices->count() == 0) {
        wayButton->setChecked(true);
        ChooseWayOfData(page, WayOfGetData);
    }
    // The page already shows this device, so its grids stay and nothing is read from the module
    // again.
    if (controls.Devices->currentText().trimmed() == CurDeviceText)
        return;
    SetCtrlsEnable(page, false);
    // The zone page keeps its grids here in the device way, and the other data pages are emptied
    // in both ways before the new device is chosen.
    if (!controls.ClearOnlyInDatabaseWay || WayOfGetData == TWayOfData::Database)
        for (int kind : controls.PageChangeClears)
            ClearCtrls(kind, false, false);
    if (page == SeriesPage)
        tabsheetSeries->SetDevolveOnZoneVisible(0);
    SelectDeviceOnPage(controls.Devices);
}

void TfrmQueControl::pageQueControlChange()
{
    QWidget* page = pageQueControl->currentWidget();
    const int dataPage = DataPageOf(page);
    try {
        if (dataPage != 0) {
            EnterDataPage(dataPage);
        } else if (page == tabGroup) {
            tabGroup->Enter(CurDeviceText);
        } else if (page == tabNewDALI) {
            tabNewDALI->Enter(CurDeviceText);
        } else if (page == TabSheet2) {
            TabSheet2->Enter(CurDeviceText);
        } else if (page == tabFire) {
            tabFire->Enter(CurDeviceText);
        } else if (page == tabNetBus) {
            tabNetBus->Enter(CurDeviceText);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.pageQueControlChange)"));
    }
    // Outside the try block, so that the controls come back on after an error and also when
    // EnterDataPage returned early.
    if (dataPage != 0)
        SetCtrlsEnable(dataPage, true);
}

// ---- Closing --------------------------------------------------------------------------------------------------

void TfrmQueControl::closeEvent(QCloseEvent* event)
{
    if (IsAppClosing) {
        // The program ends: every wait returns at once and nothing is written any more. A page still inside its
        // handler keeps the window object until the program has gone.
        if (IsTransferring)
            setAttribute(Qt::WA_DeleteOnClose, false);
        event->accept();
        return;
    }
    // A page waiting for its module keeps the window; nothing is emptied or sent before that is decided.
    if (IsTransferring) {
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        event->ignore();
        return;
    }
    try {
        // The tables are emptied in the listed order, and the first one that fails ends the loop
        // with false, leaving the rest untried. The window closes either way.
        RunInTransaction([] {
            for (const char* table : ClosingTables)
                if (!ClearTable(QString::fromLatin1(table)))
                    return false;
            return true;
        });
        // Only area 23 has a DALI module that may still be in its setting state; it is told to
        // leave it before the window goes, as on a page change.
        if (CurDeviceAreaValue == 23) {
            CurDeviceText = tabNewDALI->ModuleText();
            if (!CurDeviceText.isEmpty()) {
                const TWaitCursor hourglass;
                // Marks the wait for the module, so that a second close arriving during it ends in
                // the busy check above and does not delete the window under this handler.
                IsTransferring = true;
                const TChosenDevice module = ChosenDevice(CurDeviceText);
                DALIExitSetStatus(module.SubNetID, module.DeviceID, false);
                IsTransferring = false;
            }
        }
    } catch (...) {
        IsTransferring = false;   // the close goes on whatever the tables or the module said
    }
    event->accept();
}

void TfrmQueControl::bitbtnCloseInDeviceClick()
{
    // Goes through closeEvent, so the button is refused like any other close while a page waits
    // for its module.
    close();
}

// ---- Status bar and progress --------------------------------------------------------------------------------

void TfrmQueControl::InitStatusBar()
{
    gauge->hide();
    bitbtnCancel->hide();
    bitbtnCancel->resize(CancelButtonWidth, StatusBarHeight);
}

// Places the gauge and the cancel button by hand in panel 1 of the status bar; other panels hold
// text only and are skipped.
void TfrmQueControl::stabarDrawPanel(int panel, const QRect& rect)
{
    if (panel != 1)
        return;
    gauge->setGeometry(rect.left(), rect.top(), rect.width() - bitbtnCancel->width(), rect.height());
    // QRect's right() is the last pixel inside, hence the + 1. With a panel from 200, 400 wide,
    // and a button of 80, the gauge covers 200 to 519 and the button 520 to 599, which fills the
    // panel exactly.
    bitbtnCancel->setGeometry(gauge->geometry().right() + 1, rect.top(), bitbtnCancel->width(), rect.height());
}

void TfrmQueControl::ShowProgress(bool show)
{
    gauge->setVisible(show);
    bitbtnCancel->setVisible(show);
    // Needed at each start, since a confirmed stop leaves the button disabled and nothing else
    // here enables it again.
    bitbtnCancel->setEnabled(show);
    if (show) {
        gauge->SetProgress(0);
        stabarPanel0->setText(GetLanguageText("frmQueControl", "00611"));
    } else {
        stabarPanel0->clear();
    }
}

// Turns a count into whole percent, rounded down: 30 of 120 gives 25, 1 of 3 gives 33. A total of
// 0 gives 0 and avoids the division. The product is taken in int, where even 65535 * 100 fits.
void TfrmQueControl::SetProgress(quint16 done, quint16 total)
{
    // The cancel button gets its turn whenever the bar moves, a read from the working tables (no bus wait that
    // would run the event loop) included.
    if (gauge->SetProgress(total == 0 ? 0 : int(done) * 100 / int(total)))
        QCoreApplication::processEvents();
}

void TfrmQueControl::bitbtnCancelClick()
{
    // The click runs inside the wait of the request on the bus; the stop ends that wait at once (the requests
    // of a stoppable read watch IsStopChnsRead). Asked once: the button is off while the question is open and
    // after Yes.
    if (IsStopChnsRead || !bitbtnCancel->isEnabled())
        return;
    bitbtnCancel->setEnabled(false);
    if (!AskYesNo(this, GetLanguageText("other", "00083"))) {
        // After No the read goes on and can be stopped later; after Yes the button stays off until
        // ShowProgress starts the next read.
        bitbtnCancel->setEnabled(true);
        return;
    }
    // Only a request to stop: the loops and waits that watch the flag end by themselves, and the
    // controls return through their normal way out.
    IsStopChnsRead = true;
    stabarPanel0->setText(GetLanguageText("other", "00011"));
}

// Marks the window busy for a page's handler. Calls may nest, and only the outermost pair changes
// anything, so each EnterBusy needs its LeaveBusy, and the outermost two must name the same page
// for the same branch to undo what was done.
void TfrmQueControl::EnterBusy(QWidget* page)
{
    if (busyDepth_++ > 0)
        return;
    // A data page's rules disable its own controls with the page control and mark the transfer.
    if (const int dataPage = DataPageOf(page); dataPage != 0) {
        SetCtrlsEnable(dataPage, false);
        return;
    }
    // Remembered because the window may already be transferring when a page without data controls
    // enters; LeaveBusy then gives back that state and does not end the outer transfer.
    hostWasBusy_ = IsTransferring;
    IsTransferring = true;
    pageQueControl->setEnabled(false);
}

void TfrmQueControl::LeaveBusy(QWidget* page)
{
    // The depth is counted down in every case, but when the program is ending no control is
    // switched on again.
    if (--busyDepth_ > 0 || IsAppClosing)
        return;
    if (const int dataPage = DataPageOf(page); dataPage != 0) {
        SetCtrlsEnable(dataPage, true);
        return;
    }
    IsTransferring = hostWasBusy_;
    // If the window was busy before, the page control stays disabled until the outer work ends.
    pageQueControl->setEnabled(!hostWasBusy_);
}

// Tells whether the page's tab is available in this window, not whether it is the page in front.
// Results therefore also reach a page that lies behind another one.
bool TfrmQueControl::IsPageShown(const QWidget* page) const
{
    return pageQueControl->isTabVisible(pageQueControl->indexOf(page));
}

void TfrmQueControl::SetGaugeMaximum(int maximum)
{
    gauge->setRange(0, maximum);
}

void TfrmQueControl::SetStatusText(const QString& text)
{
    stabarPanel0->setText(text);
}

void TfrmQueControl::SetPageCaption(QWidget* page, const QString& caption)
{
    pageQueControl->setTabText(pageQueControl->indexOf(page), caption);
}

void TfrmQueControl::AdvanceGauge()
{
    StepGauge(gauge, 1);
}

void TfrmQueControl::SetGaugeFull()
{
    gauge->SetProgress(100);
}

// ---- The pages as the replies' results reach them ------------------------------------------------------------

IQueResultView* TfrmQueControl::ShownPageView(TQuePage page)
{
    if (page == TQuePage::Fire)
        return IsPageShown(tabFire) ? tabFire : nullptr;
    if (page == TQuePage::Zone)
        return IsPageShown(tabsheetZone) ? tabsheetZone : nullptr;
    if (page == TQuePage::Channel)
        return IsPageShown(tabsheetChns) ? tabsheetChns : nullptr;
    if (page == TQuePage::Scene)
        return IsPageShown(tabsheetQue) ? tabsheetQue : nullptr;
    if (page == TQuePage::Series)
        return IsPageShown(tabsheetSeries) ? tabsheetSeries : nullptr;
    return nullptr;
}

// ---- What the decoders ask of the pages -------------------------------------------------------------------------

std::optional<int> TfrmQueControl::ShownZone(TQuePage page) const
{
    // "zone-remark" as the channel page's zone label and the sequence page's zone list show it.
    const QString zoneText = page == TQuePage::Channel  ? tabsheetChns->ShownZoneText()
                           : page == TQuePage::Series ? tabsheetSeries->ShownZoneText()
                                                      : QString();
    // Takes the part before the first "-": a label "3-Hall" gives zone 3. Pages other than the
    // channel and sequence pages have no zone text to offer.
    return TextToInt(GetSubString(zoneText, 1, QStringLiteral("-")));
}

int TfrmQueControl::SceneRowOf(int scene) const
{
    return tabsheetQue->SceneRowOf(scene);
}

// Answers for the channel and sequence pages; any other page gives an empty text, so a caller
// cannot use it to find the device chosen there.
QString TfrmQueControl::ShownDevice(TQuePage page) const
{
    return page == TQuePage::Channel ? tabsheetChns->ShownDeviceText()
         : page == TQuePage::Series  ? tabsheetSeries->ShownDeviceText()
                                     : QString();
}

void TfrmQueControl::SetZoneWithSeries(quint8 zone)
{
    tabsheetSeries->ZoneWithSeries = zone;
}

void TfrmQueControl::SetSeriesListed(quint8 places)
{
    tabsheetSeries->IsSeriesListed = places;
}

bool TfrmQueControl::IsSeriesChanged() const
{
    return tabsheetSeries->IsSeriesChanged;
}

void TfrmQueControl::SetSeriesChanged(bool changed)
{
    tabsheetSeries->IsSeriesChanged = changed;
}

void TfrmQueControl::AddMemoLine(const QString& line)
{
    tabNewDALI->AddMemoLine(line);
}

// ---- Helpers ----------------------------------------------------------------------------------------------------

void TfrmQueControl::FillModuleCombo(QComboBox* combo, const QString& extraClause)
{
    // Lists by the device way whatever WayOfGetData says, for pages that work with modules
    // directly.
    FillDeviceCombo(combo, TWayOfData::Device, extraClause);
}

// Makes the module of the combo text the window's device: SelDeviceType and the title change with
// it. Unlike TakeDevice it sets no DIndex and no MaxValue in the result, so use that one where
// working tables are read.
TQueModule TfrmQueControl::TakeModule(const QString& comboText)
{
    const TChosenDevice module = ChosenDevice(comboText);
    SelDeviceType = GetDeviceTypeFrmModel(module.Model, module.SubNetID, module.DeviceID, true);
    setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
    TQueModule chosen = ParseQueModule(comboText);
    chosen.DeviceType = SelDeviceType;
    return chosen;
}

TQueModule TfrmQueControl::TakeDevice(const QString& comboText)
{
    // Has to run before the lines below, which copy the window's device type and maximum value
    // into the result.
    const TChosenDevice device = TakePageDevice(comboText, false);
    SelDIndex = WorkingDIndex(device);
    TQueModule chosen = ParseQueModule(comboText);
    chosen.DeviceType = SelDeviceType;
    chosen.MaxValue = CurMaxValue;
    chosen.DIndex = SelDIndex;
    return chosen;
}

void TfrmQueControl::FillDeviceCombo(QComboBox* combo, TWayOfData way, const QString& extraClause)
{
    // Blocks the combo box until the method returns, so that clearing, filling and the final -1 do
    // not run the handlers of a chosen device. Callers load the device themselves afterwards.
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (way == TWayOfData::Device) {
        TCachedQuery query;
        // extraClause narrows this list only; the database way below does not use it.
        FillDeviceComboByAreaOnQuery(query, combo, CurDeviceAreaValue, extraClause);
    } else {
        FillDeviceComboFromTblDevice(combo, CurDeviceAreaValue);
    }
    combo->setCurrentIndex(-1);   // a filled list chooses no device yet
}

TfrmQueControl::TChosenDevice TfrmQueControl::ChosenDevice(const QString& comboText)
{
    const TQueModule module = ParseQueModule(comboText);
    return {module.SubNetID, module.DeviceID, module.Model};
}

// Shows a data grid's first row as if the user had clicked it. setCurrentIndex alone does not send
// clicked, so the signal is sent by hand for the grid's click handler. A grid with no model,
// another kind of model or no rows is left alone, and its handler does not run.
void TfrmQueControl::EmitFirstRowClick(QTableView* grid)
{
    auto* model = qobject_cast<QSqlQueryModel*>(grid->model());
    if (!model || model->rowCount() == 0)
        return;
    const QModelIndex first = model->index(0, 0);
    grid->setCurrentIndex(first);
    emit grid->clicked(first);
}
