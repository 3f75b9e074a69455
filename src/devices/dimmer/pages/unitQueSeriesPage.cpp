// The sequence page (see unitQueSeriesPage.h): its controls, the window's rules of them, and its handlers. What
// the working tables hold, the savers, the checks and the replies' results are in unitQueSeriesPageRows.cpp.

#include "devices/dimmer/pages/unitQueSeriesPage.h"

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitSendUDPForTestPanel.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "devices/dimmer/dialogs/unitEditZone.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

// Each context number goes out with one kind of read request. SeriesPageConfigContext and
// SeriesStatusContext are used twice: first for the request, then for the function that shows the
// reply in RecBuf, so both uses must keep the same value.
constexpr quint16 SeriesPageConfigContext = 17;
constexpr quint16 SeriesZoneRemarkContext = 13;
constexpr quint16 SeriesStatusContext = 139;
constexpr quint16 SeriesRemarkContext = 130;
constexpr quint16 SeriesModeContext = 133;
constexpr quint16 StepContext = 134;
constexpr quint16 StepSceneRemarkContext = 91;
constexpr quint16 WhichZoneContext = 0;
// More listed sequences than this read with the gauge; so do this many steps or more.
constexpr int SequencesWithoutProgress = 10;
// The two limits are compared differently: sequences use > and steps use >=. Ten listed sequences
// are therefore read without the gauge and eleven with it, while ten steps already show it and
// nine do not.
constexpr int StepsWithProgress = 10;
// For the types that hold sequences in one zone, the grid gets this many numbered rows whatever
// the module's maximum is.
constexpr int OneZoneSequences = 6;
constexpr int RelaySequences = 2;
constexpr int HighestSequence = 99;

// Types 600, 601 and 602 hold a fixed set of six sequences for one zone. The page therefore hides
// the add, free, resume and delete controls for them, can offer the move to another zone, and
// shows 6 as the usable count.
bool KeepsSixSequences(quint16 deviceType)
{
    return deviceType >= 600 && deviceType <= 602;
}

// A range edit holds a sequence number 1..99; otherwise (after the message) it gets the focus, its text selected.
bool IsSequenceNumber(QLineEdit* edit)
{
    if (IsNumeric(edit->text(), true, 1, HighestSequence, true))
        return true;
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

// The controls are built in dependency order: a group box before its children, and each string
// grid before the data grid that is created with it. The handlers are connected last because they
// need the finished controls.
TQueSeriesPage::TQueSeriesPage(IQueDataPageHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabsheetSeries");
    grpSelWayGetDataInSeries = NewControl<QGroupBox>("grpSelWayGetDataInSeries", this);
    MarkChoosesNoSetting(grpSelWayGetDataInSeries);
    rdobtnReadFrmDeviceInSeries = NewControl<QRadioButton>("rdobtnReadFrmDeviceInSeries", grpSelWayGetDataInSeries);
    rdobtnReadFrmDBInSeries = NewControl<QRadioButton>("rdobtnReadFrmDBInSeries", grpSelWayGetDataInSeries);
    // Reading from the device is the starting way. ClearGrid and SetDevolveOnZoneVisible look at
    // these radio buttons directly, so one of them has to be checked before either method runs.
    rdobtnReadFrmDeviceInSeries->setChecked(true);
    grpSelDeviceInSeries = NewControl<QGroupBox>("grpSelDeviceInSeries", this);
    cboDeviceInSeries = NewControl<QComboBox>("cboDeviceInSeries", grpSelDeviceInSeries);
    grpSelZoneInSeries = NewControl<QGroupBox>("grpSelZoneInSeries", this);
    cboZoneInSeries = NewControl<QComboBox>("cboZoneInSeries", grpSelZoneInSeries);
    MarkChoosesNoSetting(cboZoneInSeries);   // the zone whose series the page reads
    lblCountZoneInSeries = NewControl<QLabel>("lblCountZoneInSeries", grpSelZoneInSeries);
    lblCountZoneValueInSeries = NewControl<QLabel>("lblCountZoneValueInSeries", grpSelZoneInSeries);
    grpRangeInSeries = NewControl<QGroupBox>("grpRangeInSeries", this);
    lblInputSeriesFrm = NewControl<QLabel>("lblInputSeriesFrm", grpRangeInSeries);
    editFrmSeries = NewControl<QLineEdit>("editFrmSeries", grpRangeInSeries);
    lblInputSeriesTo = NewControl<QLabel>("lblInputSeriesTo", grpRangeInSeries);
    editToSeries = NewControl<QLineEdit>("editToSeries", grpRangeInSeries);
    ReadsLeaveAlone({editFrmSeries, editToSeries});   // the range the page reads
    bitbtnOKInSeries = NewControl<QPushButton>("bitbtnOKInSeries", grpRangeInSeries);
    // The start range is 1 to 3. Setting it from code does not run the range check, because the
    // handlers listen to textEdited, which Qt emits for the user's typing but not for setText.
    editFrmSeries->setText(QStringLiteral("1"));
    editToSeries->setText(QStringLiteral("3"));

    grpSeries = NewControl<QGroupBox>("grpSeries", this);
    strgrdSeriesInSeries = NewQueStringGrid("strgrdSeriesInSeries", grpSeries);
    grdSeriesInSeries = host_.NewDataGrid("grdSeriesInSeries", grpSeries, strgrdSeriesInSeries);
    grpStep = NewControl<QGroupBox>("grpStep", this);
    strgrdStepInSeries = NewQueStringGrid("strgrdStepInSeries", grpStep);
    grdStepInSeries = host_.NewDataGrid("grdStepInSeries", grpStep, strgrdStepInSeries);
    grpSeriesInfo = NewControl<QGroupBox>("grpSeriesInfo", this);
    lblSeriesInSeries = NewControl<QLabel>("lblSeriesInSeries", grpSeriesInfo);
    lblSeriesValueInSeries = NewControl<QLabel>("lblSeriesValueInSeries", grpSeriesInfo);
    lblModeInSeries = NewControl<QLabel>("lblModeInSeries", grpSeriesInfo);
    lblModeValueInSeries = NewControl<QLabel>("lblModeValueInSeries", grpSeriesInfo);
    lblCountStep = NewControl<QLabel>("lblCountStep", grpSeriesInfo);
    lblCountStepValue = NewControl<QLabel>("lblCountStepValue", grpSeriesInfo);
    lblStepInSeries = NewControl<QLabel>("lblStepInSeries", grpSeriesInfo);
    lblStepValueInSeries = NewControl<QLabel>("lblStepValueInSeries", grpSeriesInfo);
    lblCanUseedSeries = NewControl<QLabel>("lblCanUseedSeries", grpSeriesInfo);
    lblCanUseedSeriesValue = NewControl<QLabel>("lblCanUseedSeriesValue", grpSeriesInfo);
    lbSeriesValue = NewControl<QLabel>("lbSeriesValue", grpSeriesInfo);
    grpEditInSeries = NewControl<QGroupBox>("grpEditInSeries", this);
    btnEditSeriesModeAndStep = NewControl<QPushButton>("btnEditSeriesModeAndStep", grpEditInSeries);
    btnEditSeriesRemark = NewControl<QPushButton>("btnEditSeriesRemark", grpEditInSeries);
    grpEditStep = NewControl<QGroupBox>("grpEditStep", this);
    btnEditStep = NewControl<QPushButton>("btnEditStep", grpEditStep);
    grpAddSeries = NewControl<QGroupBox>("grpAddSeries", this);
    btnAddSeries = NewControl<QPushButton>("btnAddSeries", grpAddSeries);
    btnFreeRoom = NewControl<QPushButton>("btnFreeRoom", grpAddSeries);
    btnResumeRoom = NewControl<QPushButton>("btnResumeRoom", grpAddSeries);
    btnDeleteSeries = NewControl<QPushButton>("btnDeleteSeries", grpAddSeries);
    grpExitInSeries = NewControl<QGroupBox>("grpExitInSeries", this);
    bitbtnCloseInSeries = NewControl<QPushButton>("bitbtnCloseInSeries", grpExitInSeries);
    btnTestSeries = NewControl<QPushButton>("btnTestSeries", this);

    pomnuSeries = new QMenu(this);
    pomnuSeries->setObjectName(QStringLiteral("pomnuSeries"));
    pomnuitemAddSequence = NewMenuItem(pomnuSeries, "pomnuitemAddSequence");
    pomnuitemFreeSequence = NewMenuItem(pomnuSeries, "pomnuitemFreeSequence");
    pomnuitemResumeSequence = NewMenuItem(pomnuSeries, "pomnuitemResumeSequence");
    pomnuitemDelSequence = NewMenuItem(pomnuSeries, "pomnuitemDelSequence");
    pomnuitemModifySequenceRemark = NewMenuItem(pomnuSeries, "pomnuitemModifySequenceRemark");
    pomnuitemModifySequenceConfig = NewMenuItem(pomnuSeries, "pomnuitemModifySequenceConfig");
    pomnuitemModifyStep = NewMenuItem(pomnuSeries, "pomnuitemModifyStep");
    pomnuitemDevolveOnZone = NewMenuItem(pomnuSeries, "pomnuitemDevolveOnZone");
    pomnuitemRefleshSeries = NewMenuItem(pomnuSeries, "pomnuitemRefleshSeries");
    // Everything connected here must already exist, so a new control has to be created above this
    // call.
    ConnectHandlers();
}

void TQueSeriesPage::ConnectHandlers()
{
    // Both boxes use activated, which Qt emits when the user picks an entry and not when code
    // clears or refills the list. With currentIndexChanged, filling the zones would itself start
    // reads from the module.
    connect(cboDeviceInSeries, &QComboBox::activated, this, [this] { cboDeviceInSeriesClick(); });
    connect(cboZoneInSeries, &QComboBox::activated, this, [this] { cboZoneInSeriesClick(); });
    connect(editFrmSeries, &QLineEdit::textEdited, this, [this] { editFrmSeriesChange(); });
    connect(editToSeries, &QLineEdit::textEdited, this, [this] { editToSeriesChange(); });
    connect(bitbtnOKInSeries, &QPushButton::clicked, this, [this] { bitbtnOKInSeriesClick(); });
    ConnectQueRowChoice(this, host_, strgrdSeriesInSeries, [this](int row) { strgrdSeriesInSeriesSelectCell(row); });
    ConnectQueRowChoice(this, host_, strgrdStepInSeries, [this](int row) { strgrdStepInSeriesSelectCell(row); });
    connect(grdSeriesInSeries, &QAbstractItemView::clicked, this, [this] { grdSeriesInSeriesCellClick(); });
    connect(grdStepInSeries, &QAbstractItemView::clicked, this, [this] { grdStepInSeriesCellClick(); });
    // Each button is paired with the member function that handles it, so a further button of this
    // kind needs one more row here and no connect call of its own.
    const std::pair<QPushButton*, void (TQueSeriesPage::*)()> buttons[] = {
        {btnEditSeriesModeAndStep, &TQueSeriesPage::btnEditSeriesModeAndStepClick},
        {btnEditSeriesRemark, &TQueSeriesPage::btnEditSeriesRemarkClick},
        {btnEditStep, &TQueSeriesPage::btnEditStepClick},
        {btnAddSeries, &TQueSeriesPage::btnAddSeriesClick},
        {btnFreeRoom, &TQueSeriesPage::btnFreeRoomClick},
        {btnResumeRoom, &TQueSeriesPage::btnResumeRoomClick},
        {btnDeleteSeries, &TQueSeriesPage::btnDeleteSeriesClick},
        {btnTestSeries, &TQueSeriesPage::btnTestSeriesClick},
    };
    // The init capture copies the member pointer into the lambda. C++17 does not let a lambda
    // capture a structured binding by its plain name, and a reference to the loop's variable would
    // dangle once the loop ends.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    connect(pomnuitemDevolveOnZone, &QAction::triggered, this, [this] { pomnuitemDevolveOnZoneClick(); });
    connect(pomnuitemRefleshSeries, &QAction::triggered, this, [this] { pomnuitemRefleshSeriesClick(); });
    PopUpOnRightClick(this, pomnuSeries);
    // The popup items and the grids' double clicks press the page's buttons (a disabled button ignores them).
    const std::pair<QAction*, QPushButton*> items[] = {
        {pomnuitemAddSequence, btnAddSeries},
        {pomnuitemFreeSequence, btnFreeRoom},
        {pomnuitemResumeSequence, btnResumeRoom},
        {pomnuitemDelSequence, btnDeleteSeries},
        {pomnuitemModifySequenceRemark, btnEditSeriesRemark},
        {pomnuitemModifySequenceConfig, btnEditSeriesModeAndStep},
        {pomnuitemModifyStep, btnEditStep},
    };
    // Going through click() means that a menu item gets the same disabling, checks and error
    // handling as its button, with no second path to maintain.
    for (const auto& [item, button] : items)
        connect(item, &QAction::triggered, button, &QPushButton::click);
    connect(strgrdSeriesInSeries, &QAbstractItemView::doubleClicked, btnEditSeriesModeAndStep, &QPushButton::click);
    connect(strgrdStepInSeries, &QAbstractItemView::doubleClicked, btnEditStep, &QPushButton::click);
}

// The device is parsed from the shown text on every call and is not cached, so a handler gets what
// the box says at that moment. Handlers that wait for the module take a copy first and keep using
// it.
IQueDataPageHost::TPageDevice TQueSeriesPage::ChosenDevice() const
{
    return ParsePageDevice(cboDeviceInSeries->currentText());
}

// A zone entry reads "number-remark", so "3-Hall" gives "3". The result is text and is empty when
// no zone is chosen; converted with toUInt that becomes zone 0.
QString TQueSeriesPage::ChosenZone() const
{
    return GetSubString(cboZoneInSeries->currentText(), 1, "-");
}

QString TQueSeriesPage::ShownZoneText() const
{
    return cboZoneInSeries->currentText();
}

QString TQueSeriesPage::ShownDeviceText() const
{
    return cboDeviceInSeries->currentText();
}

// Runs a button's work with the button disabled, so that a second click during a dialog or a wait
// for the module does not start the work again. Afterwards the state comes from CanModify(), not
// from what it was before, so a user without the right to modify finds the button disabled.
void TQueSeriesPage::RunButtonHandler(QPushButton* button, const char* tag, const std::function<void()>& body)
{
    button->setEnabled(false);
    RunQueGuarded(tag, body);
    button->setEnabled(CanModify());
}

// ---- Layout and the window's rules of the page ------------------------------------------------------------------

void TQueSeriesPage::Init(quint8 deviceArea)
{
    for (QLabel* label : {lblInputSeriesFrm, lblInputSeriesTo})
        label->setFont(host_.Window()->font());
    // Six columns follow the row header. The code reads column 1 as the sequence number, 2 as the
    // remark, 3 as the mode and 5 as the number of steps. Area 7 hides the sixth column and shares
    // its width among the others, but the column still exists, so the numbering is the same for
    // every area.
    LayOutQueStringGrid(strgrdSeriesInSeries, grpSeries,
                        {GetLanguageText("frmQueControl", "00649"), GetLanguageText("frmQueControl", "00635"),
                         GetLanguageText("frmQueControl", "00650"), GetLanguageText("frmQueControl", "00651"),
                         GetLanguageText("frmQueControl", "00652"), GetLanguageText("frmQueControl", "00653")},
                        deviceArea == 7 ? std::vector<double>{0.2, 0.3, 0.15, 0.15, 0.2, QueHiddenColumn}
                                        : std::vector<double>{0.11, 0.33, 0.15, 0.15, 0.14, 0.1});
    // Column 1 holds the step's number and column 2 its scene as "number-remark".
    // ReadStepsOfSequence takes the scene number from column 2, so the order of these captions
    // must match what the rows hold.
    LayOutQueStringGrid(strgrdStepInSeries, grpStep,
                        {GetLanguageText("frmQueControl", "00654"), GetLanguageText("frmQueControl", "00655"),
                         GetLanguageText("frmQueControl", "00656")},
                        {0.15, 0.55, 0.3});
    // Each data grid lies over its string grid.
    grdSeriesInSeries->setGeometry(strgrdSeriesInSeries->geometry());
    grdStepInSeries->setGeometry(strgrdStepInSeries->geometry());
}

void TQueSeriesPage::SetCaptions()
{
    pomnuitemRefleshSeries->setText(GetLanguageText("public", "99830"));
    pomnuitemDevolveOnZone->setText(GetLanguageText("frmQueControl", "00676"));
    // The captions of the items that open a dialog come from that dialog's own language section,
    // with an ellipsis added. The two items above act without such a dialog and get none.
    pomnuitemAddSequence->setText(WithEllipsis(GetLanguageText("frmAddNewSeries", "01850")));
    pomnuitemFreeSequence->setText(WithEllipsis(GetLanguageText("frmFreeRoomSeries", "01900")));
    pomnuitemResumeSequence->setText(WithEllipsis(GetLanguageText("frmResumeSeries", "01950")));
    pomnuitemDelSequence->setText(WithEllipsis(GetLanguageText("frmDeleteSeries", "02000")));
    pomnuitemModifySequenceRemark->setText(WithEllipsis(GetLanguageText("frmEditSeriesRemark", "02052")));
    pomnuitemModifySequenceConfig->setText(WithEllipsis(GetLanguageText("frmEditSeriesModeAndTotalsteps", "02100")));
    pomnuitemModifyStep->setText(WithEllipsis(GetLanguageText("frmEditStep", "02150")));
}

// The string grid and the data grid of a pair occupy the same place, so exactly one kind is shown:
// string grids for values read from the module, data grids for the stored project.
void TQueSeriesPage::SetGridsVisible(bool showStringGrids)
{
    for (TZanStringGrid* grid : {strgrdSeriesInSeries, strgrdStepInSeries})
        grid->setVisible(showStringGrids);
    for (QTableView* grid : {grdSeriesInSeries, grdStepInSeries})
        grid->setVisible(!showStringGrids);
    // Neither way reads a range here (a zone's choice lists its sequences): the range box goes with its inputs,
    // so that no empty box is left on the page.
    for (QWidget* range : std::initializer_list<QWidget*>{lblInputSeriesFrm, editFrmSeries, lblInputSeriesTo,
                                                          editToSeries, bitbtnOKInSeries, grpRangeInSeries})
        range->hide();
    for (QLabel* label : {lblSeriesInSeries, lblSeriesValueInSeries, lblModeInSeries, lblModeValueInSeries})
        label->show();
}

// The two flags cover different controls: enabled is for choosing and looking, modify for the
// buttons that change something and for the close button. Which of the sequence buttons exist at
// all depends on the host's current device type, so that type must be set before this call.
void TQueSeriesPage::SetControlsEnabled(bool enabled, bool modify)
{
    SetEnabled({grpSelDeviceInSeries, grpSelZoneInSeries, grpSelWayGetDataInSeries, grpSeries, grpStep,
                grpEditInSeries, grpEditStep, grpExitInSeries, strgrdSeriesInSeries, strgrdStepInSeries},
               enabled);
    SetEnabled({btnEditSeriesRemark, btnEditSeriesModeAndStep, btnEditStep, bitbtnCloseInSeries}, modify);
    const quint16 type = host_.CurrentDeviceType();
    const bool oneZoneOfSix = KeepsSixSequences(type);
    // The group is offered only for modules whose number of sequences per zone can change. Types
    // 15 and 25, the relay types and 600 to 602 have a fixed set, so adding or deleting makes no
    // sense there.
    grpAddSeries->setVisible(type != 15 && type != 25 && !IsRelaySeriesType(type) && !oneZoneOfSix);
    for (QPushButton* button : {btnAddSeries, btnFreeRoom, btnResumeRoom, btnDeleteSeries}) {
        // Here the buttons are hidden one by one for types 600 to 602 alone; for the other fixed
        // types it is the hidden group box that takes them off the page.
        button->setVisible(!oneZoneOfSix);
        // isVisibleTo(this) tells whether the group would show if the page did. isVisible() would
        // be false whenever another tab is in front, and the buttons would then miss their enabled
        // state.
        if (grpAddSeries->isVisibleTo(this))
            button->setEnabled(modify);
    }
    // The menu follows the group box and not the buttons, so an item is not offered for a button
    // the user cannot see.
    for (QAction* item : {pomnuitemAddSequence, pomnuitemFreeSequence, pomnuitemResumeSequence, pomnuitemDelSequence})
        item->setVisible(grpAddSeries->isVisibleTo(this));
}

void TQueSeriesPage::SetEditButtonsEnabled(bool enabled)
{
    SetEnabled({btnEditSeriesRemark, btnEditSeriesModeAndStep, btnEditStep}, enabled);
}

// Moving the sequences to another zone is a request to the module, so the item needs the device
// way as well as a type that keeps them in one zone. Types 600 to 602 are looked up in the host's
// current type and not in the argument, so set that type first.
void TQueSeriesPage::SetDevolveOnZoneVisible(quint16 deviceType)
{
    pomnuitemDevolveOnZone->setVisible(rdobtnReadFrmDeviceInSeries->isChecked()
                                       && (deviceType == 15 || deviceType == 25
                                           || KeepsSixSequences(host_.CurrentDeviceType())));
}

// Empties the sequence grid and the labels that describe the chosen sequence. The count of zones
// goes back to 0 only when no device is chosen, because it belongs to the device and stays right
// when just the zone changes.
void TQueSeriesPage::ClearSequences()
{
    for (QLabel* label : {lblSeriesValueInSeries, lblModeValueInSeries, lblCountStepValue, lblCanUseedSeriesValue})
        label->clear();
    if (cboDeviceInSeries->currentText().isEmpty())
        lblCountZoneValueInSeries->setText(QStringLiteral("0"));
    ClearGrid(DBSequences, strgrdSeriesInSeries);
}

void TQueSeriesPage::ClearSteps()
{
    lblStepValueInSeries->clear();
    ClearGrid(DBSteps, strgrdStepInSeries);
}

// A data grid shows the result of a query, so it is emptied by reading with device, zone and
// sequence 0 instead of by clearing cells. The string grid holds its own cells and can be cleared
// directly.
void TQueSeriesPage::ClearGrid(int dbKind, TZanStringGrid* grid)
{
    if (rdobtnReadFrmDBInSeries->isChecked())
        host_.ReadPageFrmDB(dbKind, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    else
        ClearGridCells(grid);
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TQueSeriesPage::cboDeviceInSeriesClick()
{
    {
        const QSignalBlocker quiet(cboZoneInSeries);
        // The old zones go before the device text is checked. If the text is empty or the device
        // cannot be taken, the page then shows nothing that belongs to the previous device.
        cboZoneInSeries->clear();
    }
    ClearSequences();
    ClearSteps();
    const TWaitCursor hourglass;
    // Type 0 stands until the host has taken the new device, so a failure in between does not
    // leave the previous module's type in force.
    host_.SetCurrentDeviceType(0);
    const QString text = cboDeviceInSeries->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    // Held to the end of the handler, because events can run while a module is awaited and the
    // host window has to stay alive until the last use of it below.
    const TQueHostBusy busy(host_, this);
    try {
        // The host's current type is read only after this call, since the visibility of the move
        // item depends on the device taken here.
        const IQueDataPageHost::TPageDevice device = host_.TakeDeviceKeepingArea(text);
        SetDevolveOnZoneVisible(host_.CurrentDeviceType());
        cboZoneInSeries->clear();
        ClearSequences();

        if (host_.WayOfData() == TWayOfData::Database) {
            // The stored project answers by itself: the zones are filled in from the database and
            // no module is contacted.
            FillStoredZones(cboZoneInSeries, lblCountZoneValueInSeries, host_.StoredDIndex(device));
            return;
        }
        // The working tables are tried before the module. If they hold the zones of this device,
        // they are shown from there and no request is sent; an empty index means there is nothing
        // to look up.
        const QString dIndex = host_.WorkingDIndex(device);
        if (!dIndex.isEmpty() && ShowSeriesFrmTmp(19, dIndex, QString(), QString(), QString(), 0))
            return;
        // The order matters: the configuration is requested, then shown from RecBuf, and only then
        // does the label give the number of zones whose remarks are to be read. A label that holds
        // no number skips the remarks without counting as a failure.
        bool read = ReadDeviceConfig(device.SubNetID, device.DeviceID, SeriesPageConfigContext,
                                     host_.IsCurrentShowController(), host_.CurrentMaxValue());
        read = read && ShowQueCtrlConfig(RecBuf, SeriesPageConfigContext);
        if (const std::optional<int> zones = TextToInt(lblCountZoneValueInSeries->text()); read && zones)
            read = ReadAllZoneRemark(quint8(*zones), device.SubNetID, device.DeviceID, SeriesZoneRemarkContext);
        // A failure part of the way leaves an empty list instead of an incomplete one. The empty
        // list is also what makes cboZoneInSeriesDropDown try again.
        if (!read)
            cboZoneInSeries->clear();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInSeriesClick)"));
    }
}

// Opening an empty zone list repeats the choice of the device, so a module that did not answer the
// first time can be asked again without picking the device anew. With no device, or with zones
// already listed, nothing happens.
void TQueSeriesPage::cboZoneInSeriesDropDown()
{
    if (!cboDeviceInSeries->currentText().trimmed().isEmpty() && cboZoneInSeries->count() == 0)
        cboDeviceInSeriesClick();
}

// ---- Choosing the zone --------------------------------------------------------------------------------------------

void TQueSeriesPage::cboZoneInSeriesClick()
{
    const TWaitCursor hourglass;
    // A stop left over from an earlier read would make ReadSequenceRows give up at its first row.
    IsStopChnsRead = false;
    if (!IsSeriesReady(false, false))
        return;
    bool withProgress = false;
    try {
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
        // The pending request of another window keeps its expected source.
        if (!IsRequestPending()) {
            CurSubNetID = device.SubNetID;
            CurDeviceID = device.DeviceID;
        }
        const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID,
                                                         host_.WayOfData() == TWayOfData::Device);
        // SeriesZoneNo receives the low byte of the type's maximum value, not the number of the
        // zone chosen here.
        SeriesZoneNo = quint8(GetMaxValueFrmDeviceType(deviceType) & 0xFF);
        const QString dIndex = host_.WorkingDIndex(device);
        // The sequences belong to the zone's channels as the module reported them; the stored project needs no
        // module on line.
        if (host_.WayOfData() == TWayOfData::Device && !IsExsitedChnsOfZone(dIndex, zone))
            return;
        // Clearing waits until the checks above have passed, so a refused choice leaves the grids
        // as they were.
        const TQueHostBusy busy(host_, this);
        ClearSequences();
        ClearSteps();
        if (host_.WayOfData() == TWayOfData::Database) {
            // Only the sequences are read here; the stored steps follow when a sequence is clicked
            // in the data grid.
            host_.ReadPageFrmDB(DBSequences, host_.StoredDIndex(device), zone);
            return;
        }
        withProgress = ReadSequencesOfZone(device, zone);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboZoneInSeriesClick)"));
    }
    if (withProgress)
        host_.ShowProgress(false);
}

// Lists the zone's sequences by the module's kind; true when the gauge was shown.
bool TQueSeriesPage::ReadSequencesOfZone(const IQueDataPageHost::TPageDevice& device, const QString& zone)
{
    // There are three cases: modules that keep sequences in one zone, modules that report which
    // sequences are in use, and relay modules with a fixed two. The result speaks only of the
    // gauge, so a failed read and a good read without the gauge both return false.
    const quint8 zoneNo = quint8(zone.toUInt());
    const quint16 type = host_.CurrentDeviceType();
    // Makes room for the header and the given number of rows, and writes 1, 2, 3 and so on into
    // column 1. ReadSequenceRows takes the sequence numbers from that column, so this has to run
    // before it.
    const auto sequenceRows = [this](int rows) {
        strgrdSeriesInSeries->SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r)
            strgrdSeriesInSeries->SetCells(1, r, QString::number(r));
    };
    bool withProgress = false;
    if (DeviceTypeIsOnlyOneZoneHasSeries(type)) {
        // Reset first, so that the comparison below does not use the zone reported for an earlier
        // module.
        ZoneWithSeries = 0;
        SetDevolveOnZoneVisible(type);
        if (!ReadWhichZoneHasSeries(device.SubNetID, device.DeviceID, WhichZoneContext))
            return false;
        if (ZoneWithSeries != zoneNo) {
            // There are two reasons why the chosen zone has no sequences. If the module names zone
            // 5 while only 4 zones are listed, the first message gives the type's maximum. If it
            // names zone 2 while zone 1 is chosen, the second message says that zone 2 has them.
            const quint16 maxValue = GetMaxValueFrmDeviceType(type);
            if (maxValue < ZoneWithSeries || cboZoneInSeries->count() < ZoneWithSeries)
                ShowMessageBox(GetLanguageText("frmQueControl", "00677").replace('%', QString::number(maxValue)),
                               host_.Caption());
            else
                ShowMessageBox(GetLanguageText("frmQueControl", "00678") + "\n"
                                   + GetLanguageText("frmQueControl", "00679").replace('%', QString::number(ZoneWithSeries))
                                   + "\n" + GetLanguageText("frmQueControl", "00680"),
                               host_.Caption());
            return false;
        }
        // The chosen zone already holds the sequences, so moving them to it would change nothing.
        pomnuitemDevolveOnZone->setVisible(false);
        sequenceRows(OneZoneSequences);
        if (!ReadSequenceRows(device, zone, OneZoneSequences, false))
            return false;
        // Six rows are read in either case, but the usable count differs: 6 for types 600 to 602,
        // otherwise the type's maximum value.
        lblCanUseedSeriesValue->setText(KeepsSixSequences(type) ? QString::number(OneZoneSequences)
                                                                : QString::number(GetMaxValueFrmDeviceType(type)));
    } else if (!IsRelaySeriesType(type)) {
        // Set to 0 before the request, because the test after ShowSeriesStatus takes a remaining 0
        // to mean that no sequences were listed.
        IsSeriesListed = 0;
        if (!ReadSeriesTotal(zoneNo, device.SubNetID, device.DeviceID, SeriesStatusContext))
            return false;
        ShowSeriesStatus(RecBuf, SeriesStatusContext);
        if (IsSeriesListed == 0) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00626"), host_.Caption());
            return false;
        }
        // The grid keeps one empty row when no sequence is in use: only numbered rows count.
        int listed = 0;
        // Counting ends at the first row without a number. With numbers in rows 1 and 2 and an
        // empty row 3, listed becomes 2; with a single empty row it stays 0 and nothing is
        // requested.
        while (listed + 1 < strgrdSeriesInSeries->RowCount() && TextToInt(strgrdSeriesInSeries->Cells(1, listed + 1)))
            ++listed;
        lblCanUseedSeriesValue->setText(QString::number(listed));
        if (listed > 0) {
            withProgress = listed > SequencesWithoutProgress;
            if (withProgress) {
                host_.ShowProgress(true);
                host_.SetStatusText(GetLanguageText("other", "00004"));
            }
            // A read that breaks off still returns the gauge's state, because the caller relies on
            // it to hide the gauge.
            if (!ReadSequenceRows(device, zone, listed, withProgress))
                return withProgress;
        }
    } else {
        lblCanUseedSeriesValue->setText(QString::number(RelaySequences));
        sequenceRows(RelaySequences);
        if (!ReadSequenceRows(device, zone, RelaySequences, false))
            return false;
    }
    // Selecting the row also loads that sequence's steps, so this comes after its row has been
    // filled. Row 0 is the header, hence at least 1.
    StrgrdOnSelectCell(7, std::max(strgrdSeriesInSeries->Row(), 1));
    return withProgress;
}

// Remark, mode and steps of the sequences in column 1 of rows 1..rows, read from the module.
bool TQueSeriesPage::ReadSequenceRows(const IQueDataPageHost::TPageDevice& device, const QString& zone, int rows, bool withGauge)
{
    const quint8 zoneNo = quint8(zone.toUInt());
    for (int r = 1; r <= rows; ++r) {
        if (IsStopChnsRead)
            return false;
        // The reads below are given no row, so the host has to know it before they are sent.
        // Setting it later would leave it pointing at the previous sequence.
        host_.SetCurGridRow(quint16(r));
        const quint8 sequence = quint8(strgrdSeriesInSeries->Cells(1, r).toUInt());
        // The remark is asked for first and the mode only if that succeeded. The first failure
        // ends the whole list, so a silent module is not waited for once per remaining row; the
        // rows read before it keep their values.
        if (!ReadSeriesRemark(zoneNo, sequence, device.SubNetID, device.DeviceID, SeriesRemarkContext, true)
            || !ReadSeriesOfZone(zoneNo, sequence, device.SubNetID, device.DeviceID, SeriesModeContext))
            return false;
        if (withGauge)
            host_.SetProgress(quint16(r), quint16(rows));
    }
    return true;
}

// ---- The range ----------------------------------------------------------------------------------------------------

void TQueSeriesPage::editFrmSeriesChange()
{
    // An empty edit is let through while typing, so that the old number can be deleted before the
    // new one is entered. The button checks both edits again.
    if (!editFrmSeries->text().isEmpty())
        IsSequenceNumber(editFrmSeries);
}

void TQueSeriesPage::editToSeriesChange()
{
    if (!editToSeries->text().isEmpty())
        IsSequenceNumber(editToSeries);
}

// Lists every number of the range instead of the sequences in use. For each row the working tables
// are asked first, and the module only for the remark or mode they do not hold.
void TQueSeriesPage::bitbtnOKInSeriesClick()
{
    IsStopChnsRead = false;
    // The range is checked for every module: a text that is no sequence number never reaches the reads.
    if (!IsSequenceNumber(editFrmSeries) || !IsSequenceNumber(editToSeries))
        return;
    if (!IsSeriesReady(false, false))
        return;
    const TWaitCursor hourglass;
    bool withProgress = false;
    bool complete = true;
    {
        const TQueHostBusy busy(host_, this);
        try {
            ClearSequences();
            ClearSteps();
            const int first = editFrmSeries->text().toInt();
            const int last = editToSeries->text().toInt();
            const IQueDataPageHost::TPageDevice device = ChosenDevice();
            const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
            if (host_.WayOfData() == TWayOfData::Database) {
                // The range is not passed on for the stored project; the query goes by device and
                // zone.
                host_.ReadPageFrmDB(DBSequences, host_.StoredDIndex(device), zone);
            } else {
                const QString dIndex = host_.WorkingDIndex(device);
                // A reversed range is harmless: from 5 to 3 gives a count of -1, which is taken as
                // 0, so only the header row remains, the usable count shows 0 and the loop does
                // not run.
                const int count = last - first + 1;
                strgrdSeriesInSeries->SetRowCount(std::max(count, 0) + 1);
                lblCanUseedSeriesValue->setText(QString::number(std::max(count, 0)));
                withProgress = count > SequencesWithoutProgress;
                if (withProgress) {
                    host_.ShowProgress(true);
                    host_.SetStatusText(GetLanguageText("other", "00004"));
                }
                const quint8 zoneNo = quint8(zone.toUInt());
                for (int number = first; number <= last && complete; ++number) {
                    if (IsStopChnsRead)
                        break;
                    // Rows start at 1 whatever the range is: for a range from 4, sequence 6 stands
                    // in row 3.
                    const int row = number - first + 1;
                    const QString sequence = QString::number(number);
                    // A number over the limit loses only its remark, which is neither looked up
                    // nor requested. Its mode is still handled like that of the other numbers.
                    const bool over = IsQueNumberOverLimit(host_.DeviceArea(), quint16(number),
                                                           quint8(cboZoneInSeries->count()), false, false);
                    strgrdSeriesInSeries->SetCells(1, row, sequence);
                    host_.SetCurGridRow(quint16(row));
                    const bool known = !dIndex.isEmpty() && !zone.isEmpty();
                    const bool remarkHeld = known && !over && ShowSeriesRemarkFrmTmp(dIndex, zone, sequence, row);
                    const bool modeHeld = known && ShowSeriesModeFrmTmp(dIndex, zone, sequence, row);
                    // The first condition holds only when a needed remark could not be read. After
                    // a successful read, or when the remark was already held, control falls
                    // through to the second condition, which does the same for the mode. Reading
                    // both is therefore the normal case despite the else.
                    if (!over && !remarkHeld
                        && (IsStopChnsRead
                            || !ReadSeriesRemark(zoneNo, quint8(number), device.SubNetID, device.DeviceID,
                                                 SeriesRemarkContext, true)))
                        complete = false;
                    else if (!modeHeld
                             && (IsStopChnsRead
                                 || !ReadSeriesOfZone(zoneNo, quint8(number), device.SubNetID, device.DeviceID,
                                                      SeriesModeContext)))
                        complete = false;
                    if (withProgress)
                        host_.SetProgress(quint16(row), quint16(count));
                }
                // The steps are loaded only after a full list, so that a stopped read does not
                // start another series of requests.
                if (complete && !IsStopChnsRead)
                    StrgrdOnSelectCell(7, std::max(strgrdSeriesInSeries->Row(), 1));
            }
        } catch (const std::exception& e) {
            // An exception counts as an unfinished read, so the status text below does not report
            // success.
            complete = false;
            ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnOKInSeriesClick)"));
        }
    }
    if (withProgress)
        host_.ShowProgress(false);
    // A read that a stop or a silent module cut short does not say it finished.
    host_.SetStatusText(complete && !IsStopChnsRead ? GetLanguageText("frmEIB", "00015")
                                                    : GetLanguageText("frmQueControl", "00790"));
}

// ---- Sequences and their steps --------------------------------------------------------------------------------------

void TQueSeriesPage::strgrdSeriesInSeriesSelectCell(int row)
{
    const TWaitCursor hourglass;
    IsStopChnsRead = false;
    const TQueHostBusy busy(host_, this);
    // This label shows the row of the grid, which need not be the sequence's number; the number
    // itself stands in lblSeriesValueInSeries.
    lbSeriesValue->setText(QString::number(row));
    // Kind 7 fills the step grid and kind 8 then shows the current step, so the second call has to
    // follow the first.
    StrgrdOnSelectCell(7, row);
    StrgrdOnSelectCell(8, std::max(strgrdStepInSeries->Row(), 1));
}

void TQueSeriesPage::strgrdStepInSeriesSelectCell(int row)
{
    StrgrdOnSelectCell(8, row);
}

// Kind 7 is a row of the sequence grid, kind 8 a row of the step grid; other kinds are ignored.
// Kind 7 can start requests to the module, while kind 8 only updates a label or adds a missing
// row.
void TQueSeriesPage::StrgrdOnSelectCell(int kind, int row)
{
    if (kind == 8) {
        // With nothing but the header left, one empty row is added to give the grid something to
        // select, and the label is left alone.
        if (strgrdStepInSeries->RowCount() <= 1)
            strgrdStepInSeries->SetRowCount(2);
        else
            lblStepValueInSeries->setText(strgrdStepInSeries->Cells(1, row));
        return;
    }
    if (kind != 7)
        return;
    IsStopChnsRead = false;
    const QString text = cboDeviceInSeries->currentText().trimmed();
    if (text.isEmpty())
        return;
    if (cboZoneInSeries->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), host_.Caption());
        return;
    }
    // The empty row that stands for "no sequence" has no number, so the labels are cleared and no
    // steps are requested.
    if (!TextToInt(strgrdSeriesInSeries->Cells(1, row))) {
        lblSeriesValueInSeries->clear();
        lblModeValueInSeries->clear();
        return;
    }
    // The form "number-remark" is relied on elsewhere: the dialogs receive this text, and the test
    // and the refresh after a step edit cut the number from it.
    lblSeriesValueInSeries->setText(strgrdSeriesInSeries->Cells(1, row) + "-" + strgrdSeriesInSeries->Cells(2, row));
    lblModeValueInSeries->setText(strgrdSeriesInSeries->Cells(3, row));
    lblCountStepValue->setText(strgrdSeriesInSeries->Cells(5, row));
    // The number of steps comes from column 5 by way of this label. If the mode has not been read
    // yet the cell holds no number, and there is nothing to ask the module for.
    if (!TextToInt(lblCountStepValue->text()))
        return;
    const TQueHostBusy busy(host_, this);
    ReadStepsOfSequence(row);
}

void TQueSeriesPage::ReadStepsOfSequence(int row)
{
    const int steps = lblCountStepValue->text().toInt();
    if (steps <= 0) {
        ClearGridCells(strgrdStepInSeries);
        StrgrdOnSelectCell(8, 1);
        return;
    }
    // Decided before the try block, so that the gauge is also hidden after an exception.
    const bool withProgress = steps >= StepsWithProgress;
    try {
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
        const quint8 zoneNo = quint8(zone.toUInt());
        const QString sequence = strgrdSeriesInSeries->Cells(1, row);
        const QString dIndex = host_.WorkingDIndex(device);
        if (withProgress) {
            host_.ShowProgress(true);
            host_.SetStatusText(GetLanguageText("other", "00092"));
        }
        // Returns true only when each step was read and the grid was saved to the working tables.
        // On a stop or a failed read the scene remarks below are skipped as well.
        const auto readSteps = [&] {
            if (IsStopChnsRead)
                return false;
            // The rows must exist before the first reply comes in, so the grid is sized for all
            // the steps at once.
            SetStrgrdStepNum(steps);
            lblCountStepValue->setText(QString::number(steps));
            for (int s = 1; s <= steps; ++s) {
                if (IsStopChnsRead
                    || !ReadStepOfSeries(zoneNo, quint8(sequence.toUInt()), quint8(s), device.SubNetID,
                                         device.DeviceID, StepContext))
                    return false;
                if (withProgress)
                    host_.SetProgress(quint16(s), quint16(steps));
            }
            // A sequence whose steps were not all read keeps its stored steps.
            return !IsStopChnsRead && SaveSeriesGridToTmp(18, sequence);
        };
        if (readSteps()) {
            bool stopped = false;
            if (host_.DeviceArea() != 7) {
                for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
                    // A step's scene reads "number-remark", so "5-Evening" gives 5. A step whose
                    // text does not start with a number has no remark to fetch.
                    const QString scene = GetSubString(strgrdStepInSeries->Cells(2, r), 1, "-").trimmed();
                    if (!TextToInt(scene))
                        continue;
                    // Remarks already in the working tables are shown from there, so the module is
                    // asked only for the others.
                    if (ShowSeriesFrmTmp(38, dIndex, zone, sequence, scene, r))
                        continue;
                    host_.SetCurGridRow(quint16(r));
                    // A remark that cannot be read ends this loop, but the steps themselves were
                    // saved before it began, so the labels below are still brought up to date.
                    // Only a stop by the user skips them.
                    if (!ReadQueRemark(zoneNo, quint16(scene.toUInt()), device.SubNetID, device.DeviceID,
                                       StepSceneRemarkContext, 0, true, false))
                        break;
                    if (withProgress)
                        ShowProcess(2, 0);
                    if (IsStopChnsRead) {
                        stopped = true;
                        break;
                    }
                }
            }
            if (!stopped) {
                // The header is not a step: a grid of 6 rows shows 5.
                lblCountStepValue->setText(QString::number(strgrdStepInSeries->RowCount() - 1));
                StrgrdOnSelectCell(8, std::max(strgrdStepInSeries->Row(), 1));
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCell)"));
    }
    if (withProgress)
        host_.ShowProgress(false);
}

void TQueSeriesPage::grdSeriesInSeriesCellClick()
{
    try {
        if (!HasQueRecords(grdSeriesInSeries))
            return;
        const TQueHostBusy busy(host_, this);
        // Record fields count from 0 and the string grid's columns from 1, so fields 0, 1, 2 and 4
        // are the same values as columns 1, 2, 3 and 5. The labels get the same form as in the
        // device way, and the dialogs can use either.
        lblSeriesValueInSeries->setText(QueRecordText(grdSeriesInSeries, 0) + "-" + QueRecordText(grdSeriesInSeries, 1));
        lblModeValueInSeries->setText(QueRecordText(grdSeriesInSeries, 2));
        lblCountStepValue->setText(QueRecordText(grdSeriesInSeries, 4));
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        host_.ReadPageFrmDB(DBSteps, host_.StoredDIndex(device), ChosenZone(), QueRecordText(grdSeriesInSeries, 0));
        // The new query changes which step is current, so the step label is renewed at once
        // without waiting for a click.
        grdStepInSeriesCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdSeriesCellClick)"));
    }
}

void TQueSeriesPage::grdStepInSeriesCellClick()
{
    lblStepValueInSeries->setText(QueRecordText(grdStepInSeries, 0));
}

void TQueSeriesPage::RefreshSeriesAfterStepEdit()
{
    const TWaitCursor hourglass;
    // The page's own way decides where the changed steps are shown from.
    if (host_.WayOfData() == TWayOfData::Database) {
        // For the stored project, acting as if the current sequence had been clicked reads its
        // steps again.
        if (HasQueRecords(grdSeriesInSeries))
            grdSeriesInSeriesCellClick();
        return;
    }
    const QString sequence = GetSubString(lblSeriesValueInSeries->text(), 1, "-").trimmed();
    // The row is searched by the sequence's number, since the grid may list only some sequences
    // and a row does not tell the number. If the sequence is no longer listed, nothing is read.
    for (int r = 1; r < strgrdSeriesInSeries->RowCount(); ++r)
        if (!sequence.isEmpty() && strgrdSeriesInSeries->Cells(1, r).trimmed() == sequence) {
            StrgrdOnSelectCell(7, r);
            StrgrdOnSelectCell(8, 1);
            return;
        }
}

// ---- Sequence dialogs -----------------------------------------------------------------------------------------------

bool TQueSeriesPage::IsSequenceEditable()
{
    if (!IsSeriesReady(true, false))
        return false;
    if (lblCanUseedSeriesValue->text() != "0")
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00627"), host_.Caption());
    return false;
}

void TQueSeriesPage::btnEditSeriesModeAndStepClick()
{
    RunButtonHandler(btnEditSeriesModeAndStep, "(TfrmQueControl.btnEditSeriesModeAndStepClick)", [this] {
        if (!IsSequenceEditable())
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        // The flag is shared by the dialogs, so it is cleared before each run. A value left from
        // an earlier dialog would cause a full read of the zone for nothing.
        IsSeriesChanged = false;
        RunFamilyDialog<IEditSeriesModeAndTotalstepsEntry>(
            EditSeriesModeAndTotalstepsFormName, host_.Window(), [&](IEditSeriesModeAndTotalstepsEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                                     device.SubNetID, device.DeviceID, cboZoneInSeries->currentText(),
                                                     lblSeriesValueInSeries->text(), lblModeValueInSeries->text(),
                                                     lblCountStepValue->text().toInt(), host_.DialogDIndex(device));
            });
        if (IsSeriesChanged)
            cboZoneInSeriesClick();
    });
}

// Unlike the mode dialog, this one neither clears nor tests IsSeriesChanged, so closing it starts
// no new read from here.
void TQueSeriesPage::btnEditSeriesRemarkClick()
{
    RunButtonHandler(btnEditSeriesRemark, "(TfrmQueControl.btnEditSeriesRemarkClick)", [this] {
        if (!IsSequenceEditable())
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        RunFamilyDialog<IEditSeriesRemarkEntry>(EditSeriesRemarkFormName, host_.Window(), [&](IEditSeriesRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), cboZoneInSeries->count(),
                                                 device.Model, device.SubNetID, device.DeviceID,
                                                 cboZoneInSeries->currentText(), lblSeriesValueInSeries->text(),
                                                 host_.DialogDIndex(device));
        });
    });
}

void TQueSeriesPage::btnEditStepClick()
{
    RunButtonHandler(btnEditStep, "(TfrmQueControl.btnEditStepClick)", [this] {
        // The cheap tests on the labels come first, and each has its own message: no usable
        // sequence, then a sequence without steps. IsSeriesReady is asked only after both have
        // passed.
        if (lblCanUseedSeriesValue->text() == "0") {
            ShowMessageBox(GetLanguageText("frmQueControl", "00627"), host_.Caption());
            return;
        }
        // Tells a dialog that ran from one that was refused. Without it, a stale IsSeriesChanged
        // could start a refresh although no step was edited.
        bool shown = false;
        {
            // The guard covers the dialog alone; its block ends before the refresh, which takes
            // guards of its own while it reads.
            const TQueHostBusy busy(host_, this);
            if (lblCountStepValue->text() == "0") {
                ShowMessageBox(GetLanguageText("frmQueControl", "00628"), host_.Caption());
            } else if (IsSeriesReady(true, true)) {
                const IQueDataPageHost::TPageDevice device = ChosenDevice();
                IsSeriesChanged = false;
                shown = RunFamilyDialog<IEditStepEntry>(EditStepFormName, host_.Window(), [&](IEditStepEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(
                        DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.SubNetID, device.DeviceID, device.Model,
                        cboZoneInSeries->currentText(), lblSeriesValueInSeries->text(), lblStepValueInSeries->text(),
                        QString(), 0, 0, lblCountStepValue->text().toInt(), host_.DeviceArea() == 7,
                        host_.DialogDIndex(device));
                });
            }
        }
        if (shown) {
            // Queued events are handled before the flag is read, so the closed dialog can
            // disappear from the screen before the refresh occupies the window.
            QCoreApplication::processEvents();
            if (IsSeriesChanged)
                RefreshSeriesAfterStepEdit();
        }
    });
}

// Common to adding, freeing, resuming and deleting: the four dialogs share one entry interface and
// differ in their form name. After a change the whole zone is read again, since the list of
// sequences itself may be different.
bool TQueSeriesPage::RunSeriesPlacesDialog(const char* formName)
{
    if (!IsSeriesReady(false, false))
        return false;
    const IQueDataPageHost::TPageDevice device = ChosenDevice();
    IsSeriesChanged = false;
    RunFamilyDialog<ISeriesPlacesEntry>(formName, host_.Window(), [&](ISeriesPlacesEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                             device.SubNetID, device.DeviceID, cboZoneInSeries->currentText(),
                                             host_.DialogDIndex(device));
    });
    if (IsSeriesChanged)
        cboZoneInSeriesClick();
    return IsSeriesChanged;
}

void TQueSeriesPage::btnAddSeriesClick()
{
    RunButtonHandler(btnAddSeries, "(TfrmQueControl.btnAddSeriesClick)",
                     [this] { RunSeriesPlacesDialog(AddNewSeriesFormName); });
}

void TQueSeriesPage::btnFreeRoomClick()
{
    RunButtonHandler(btnFreeRoom, "(TfrmQueControl.btnFreeRoomClick)", [this] {
        if (!IsSeriesReady(false, false))
            return;
        // An empty count is refused here as well as "0", because without a listed sequence there
        // is no room to free. The check for a ready page comes first, so a missing zone is
        // reported as such and not as missing room.
        const QString usable = lblCanUseedSeriesValue->text().trimmed();
        if (usable.isEmpty() || usable == "0")
            ShowMessageBox(GetLanguageText("frmQueControl", "00632"), host_.Caption());
        else
            RunSeriesPlacesDialog(FreeRoomSeriesFormName);
    });
}

void TQueSeriesPage::btnResumeRoomClick()
{
    RunButtonHandler(btnResumeRoom, "(TfrmQueControl.btnResumeRoomClick)",
                     [this] { RunSeriesPlacesDialog(ResumeSeriesFormName); });
}

void TQueSeriesPage::btnDeleteSeriesClick()
{
    RunButtonHandler(btnDeleteSeries, "(TfrmQueControl.btnDeleteSeriesClick)",
                     [this] { RunSeriesPlacesDialog(DeleteSeriesFormName); });
}

// ---- Moving the sequences and refreshing ------------------------------------------------------------------------------

void TQueSeriesPage::pomnuitemDevolveOnZoneClick()
{
    try {
        if (!IsSeriesReady(false, false))
            return;
        // The menu item is not disabled by the user's rights as the buttons are, so they are
        // checked here, before the question is asked.
        if (!CanModify()) {
            ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00920"), host_.Caption());
            return;
        }
        if (!AskYesNo(host_.Window(), GetLanguageText("frmQueControl", "00681").replace('%', cboZoneInSeries->currentText())))
            return;
        const IQueDataPageHost::TPageDevice device = ChosenDevice();
        const quint8 zone = quint8(GetSubString(cboZoneInSeries->currentText(), 1, "-").toUInt());
        // The window must outlive the wait for the module and the refresh after it.
        const TQueHostBusy busy(host_, this);
        // The module is changed first and the working tables only after it has accepted. If it
        // refuses or does not answer, both still name the old zone.
        if (!ModifyWhichZoneHasSeries(device.SubNetID, device.DeviceID, zone))
            return;
        SetZoneHasSeriesForKorvex(host_.WorkingDIndex(device), zone);
        ShowMessageBox(GetLanguageText("frmQueControl", "00682"), host_.Caption());
        // The refresh drops the sequences held for this device, which still belong to the old
        // zone, and reads them anew.
        pomnuitemRefleshSeriesClick();
    } catch (...) {
        // The module keeps its sequences where they were.
    }
}

// Forgets what the working tables hold for the device and reads the chosen zone again. A failed
// deletion ends the refresh, so old rows are not mixed with a new read.
void TQueSeriesPage::pomnuitemRefleshSeriesClick()
{
    if (!IsSeriesReady(false, false))
        return;
    const TWaitCursor hourglass;
    {
        const TQueHostBusy busy(host_, this);
        try {
            const QString dIndex = host_.WorkingDIndex(ChosenDevice());
            // The deletion applies to the device way only; for the stored project nothing is
            // removed and the page is just queried again. An empty index also skips it. Both
            // tables are cleared in one transaction, so steps are not lost while their sequences
            // stay, and the rows go for the whole device, not just for the chosen zone.
            if (host_.WayOfData() == TWayOfData::Device && !dIndex.isEmpty()
                && !RunInTransaction([&] {
                       return ExecSQL(QStringLiteral("delete from tmpStep where DIndex=?"), {DIndexParam(dIndex)})
                              && ExecSQL(QStringLiteral("delete from tmpSeries where DIndex=?"), {DIndexParam(dIndex)});
                   }))
                return;
        } catch (...) {
            return;
        }
    }
    // Called after the block has released its guard, because the zone's handler takes its own.
    cboZoneInSeriesClick();
}

// ---- Sequence test ------------------------------------------------------------------------------------------------

void TQueSeriesPage::btnTestSeriesClick()
{
    if (!IsSeriesReady(false, false) || cboZoneInSeries->currentIndex() < 0)
        return;
    // The chosen sequence by its number ("number-remark"): the grid lists only some sequences, so the row a
    // sequence stands in is not its number.
    const QString sequence = GetSubString(lblSeriesValueInSeries->text().trimmed(), 1, "-");
    // The label is empty until a sequence with a number has been selected, so there is nothing to
    // test yet.
    if (sequence.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00690"), host_.Caption());
        return;
    }
    IsStopChnsRead = false;
    const TWaitCursor hourglass;
    // Disabled while the request is sent, so that a second click does not start the sequence
    // twice. It is enabled again regardless of CanModify(), unlike in RunButtonHandler, because a
    // test changes no settings.
    btnTestSeries->setEnabled(false);
    const IQueDataPageHost::TPageDevice module = ChosenDevice();
    SendSeries(module.SubNetID, module.DeviceID, quint8(ChosenZone().toInt()), quint8(sequence.toInt()));
    btnTestSeries->setEnabled(true);
}
