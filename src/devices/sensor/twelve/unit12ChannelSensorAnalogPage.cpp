/*
 * Runs the analog test page, which lists ten channels and the control targets of the channel
 * chosen. Choosing a device stores its index and type, clears the page and reads each channel's
 * remark, enable text and limits. Choosing a row copies its two numbers into labels, and both the
 * target read and the target editor work from those labels, not from the grid. The targets
 * themselves are drawn by RedrawTarget when the window hands a reply on. Reads run under a busy
 * guard so that the window cannot be closed or refreshed meanwhile, and the editing buttons need
 * the modify right.
 */
#include "devices/sensor/twelve/unit12ChannelSensorAnalogPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorDialogs.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorAnalogChannels.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/twelve/zan12SensorPageKit.h"
#include "devices/sensor/twelve/zan12SensorTargetRows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr int ChannelRowHeight = 23;
constexpr quint8 TargetState = 0;   // a channel keeps one target list, under state 0

// Sets the flag that numbers the target editor's and the remarks dialog's lists by analog channel, for as long
// as the dialog is open.
class TAnalogCaller {
public:
    // The destructor writes 0 and does not restore an earlier value, so two of these objects must
    // not be alive at the same time.
    TAnalogCaller() { Is12SensorAnalogCaller = 1; }
    ~TAnalogCaller() { Is12SensorAnalogCaller = 0; }
    // A copy would clear the flag at its own end, while the dialog could still be open.
    TAnalogCaller(const TAnalogCaller&) = delete;
    TAnalogCaller& operator=(const TAnalogCaller&) = delete;
};

} // namespace

T12ChannelSensorAnalogPage::T12ChannelSensorAnalogPage(I12ChannelSensorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabTestModule");
    grpSelDeviceInTest = NewControl<QGroupBox>("grpSelDeviceInTest", this);
    cboDeviceInTest = NewControl<QComboBox>("cboDeviceInTest", grpSelDeviceInTest);
    grpAnalogInTest = NewControl<QGroupBox>("grpAnalogInTest", this);
    bibtnAnalogRemark = NewControl<QPushButton>("bibtnAnalogRemark", grpAnalogInTest);
    bibtnLimitInTest = NewControl<QPushButton>("bibtnLimitInTest", grpAnalogInTest);
    sgridSwitchInfoInTest = NewControl<TZanStringGrid>("sgridSwitchInfoInTest", this);
    grpObjectInTest = NewControl<QGroupBox>("grpObjectInTest", this);
    lbAnalogNo = NewControl<QLabel>("lbAnalogNo", grpObjectInTest);
    lbAnalogNoValue = NewControl<QLabel>("lbAnalogNoValue", grpObjectInTest);
    lbAnalogSwitch = NewControl<QLabel>("lbAnalogSwitch", grpObjectInTest);
    lbAnalogSwitchNo = NewControl<QLabel>("lbAnalogSwitchNo", grpObjectInTest);
    lbAnalogFrm = NewControl<QLabel>("lbAnalogFrm", grpObjectInTest);
    editAnalogFrm = NewControl<QLineEdit>("editAnalogFrm", grpObjectInTest);
    lbAnalogTo = NewControl<QLabel>("lbAnalogTo", grpObjectInTest);
    editAnalogTo = NewControl<QLineEdit>("editAnalogTo", grpObjectInTest);
    bibtnAnalogEnter = NewControl<QPushButton>("bibtnAnalogEnter", grpObjectInTest);
    sgridObjectTest = NewControl<TZanStringGrid>("sgridObjectTest", grpObjectInTest);
    bibtnEditObject = NewControl<QPushButton>("bibtnEditObject", grpObjectInTest);
    bibtnCloseInTest = NewCloseButton(host_.Window(), grpObjectInTest, "bibtnCloseInTest");
    Prepare12SensorTargetRange(editAnalogFrm, editAnalogTo);
    // The channel grid gets one row more than there are channels, because row 0 holds the titles.
    Prepare12SensorPageGrids(sgridSwitchInfoInTest, AnalogCols, AnalogChannelRows + 1, sgridObjectTest, ObjectCols);
    PopupMenu1 = NewControl<QMenu>("PopupMenu1", this);
    popAnalog = PopupMenu1->addAction(QString());
    popAnalog->setObjectName(QStringLiteral("popAnalog"));
    // The first set names the controls and the second the handlers they run. The remark and limit
    // buttons have no place in either set and are connected separately below.
    Connect12SensorPageControls(this, host_,
                                {.Device = cboDeviceInTest,
                                 .List = sgridSwitchInfoInTest,
                                 .First = editAnalogFrm,
                                 .Last = editAnalogTo,
                                 .Enter = bibtnAnalogEnter,
                                 .Targets = sgridObjectTest,
                                 .EditTargets = bibtnEditObject,
                                 .Popup = PopupMenu1,
                                 .Refresh = popAnalog},
                                {.DeviceChosen = [this] { cboDeviceInTestClick(); },
                                 .RowChosen = [this](int row) { sgridSwitchInfoInTestSelectCell(row); },
                                 .ReadTargets = [this] { bibtnAnalogEnterClick(); },
                                 .FirstEdited = [this] { editAnalogFrmChange(); },
                                 .LastEdited = [this] { editAnalogToChange(); },
                                 .EditTargets = [this] { bibtnEditObjectClick(); },
                                 .Refresh = [this] { popAnalogClick(); }});
    connect(bibtnAnalogRemark, &QPushButton::clicked, this, [this] { bibtnAnalogRemarkClick(); });
    connect(bibtnLimitInTest, &QPushButton::clicked, this, [this] { bibtnLimitInTestClick(); });
}

void T12ChannelSensorAnalogPage::SetTexts()
{
    // The titles stand in column order from AnalogInputCol to HighLimitCol, and the loop picks
    // them by the distance from the first column. A column added between the two needs its title
    // at the same place in this list, or the index runs past its end.
    const QStringList analogTitles{
        GetLanguageText("frm12ChannelSensor", "00037"), GetLanguageText("frm12ChannelSensor", "00038"),
        GetLanguageText("frm12ChannelSensor", "00023"), GetLanguageText("frm12ChannelSensor", "00029"),
        GetLanguageText("frm12ChannelSensor", "00030"), GetLanguageText("frm12ChannelSensor", "00032")};
    for (int col = AnalogInputCol; col <= HighLimitCol; ++col)
        sgridSwitchInfoInTest->SetCells(col, 0, analogTitles[col - AnalogInputCol]);
    Set12SensorTargetTitles(sgridObjectTest);
    popAnalog->setText(GetLanguageText("public", "99830"));
}

void T12ChannelSensorAnalogPage::LayOutGrids()
{
    // The ten channels fit the grid without scrolling.
    for (int row = 1; row <= AnalogChannelRows; ++row)
        sgridSwitchInfoInTest->SetRowHeights(row, ChannelRowHeight);
    LayOutGridColumns(sgridSwitchInfoInTest, {0.11, 0.11, 0.19, 0.18, 0.18, 0.18});
    LayOutGridColumns(sgridObjectTest, {0.11, 0.115, 0.115, 0.17, 0.155, 0.155, 0.155});
}

void T12ChannelSensorAnalogPage::ApplyRights()
{
    // Only the buttons that edit follow the right; devices, channels and targets can still be
    // chosen and read without it.
    const bool mayModify = CanModify();
    for (QPushButton* button : {bibtnEditObject, bibtnAnalogRemark, bibtnLimitInTest})
        button->setEnabled(mayModify);
}

QString T12ChannelSensorAnalogPage::Caption() const
{
    return host_.Window()->windowTitle();
}

QString T12ChannelSensorAnalogPage::Model() const
{
    // Taken from this page's own list and not from the host's device text, so it is the model of
    // the device shown here.
    return ParseSensorsHDevice(cboDeviceInTest->currentText()).Model;
}

void T12ChannelSensorAnalogPage::ClearPage()
{
    ClearGridCells(sgridSwitchInfoInTest);
    ClearGridCells(sgridObjectTest);
    // With this label empty bibtnAnalogEnterClick returns at once, so no targets are read under a
    // channel number left over from the device before.
    lbAnalogNoValue->clear();
    lbAnalogSwitchNo->clear();
}

bool T12ChannelSensorAnalogPage::IsDeviceChosen() const
{
    return Is12SensorDeviceChosen(cboDeviceInTest, dIndex_, Caption());
}

bool T12ChannelSensorAnalogPage::IsChannelRowChosen() const
{
    return Is12SensorListRowChosen(sgridSwitchInfoInTest, AnalogInputCol, Caption());
}

// ---- The channel list -------------------------------------------------------------------------------------------

void T12ChannelSensorAnalogPage::cboDeviceInTestClick()
{
    const QString text = cboDeviceInTest->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        // The page shows the rows of the device chosen here, whichever the device page chose last.
        const QString dIndex = Take12SensorPageDevice(host_, text, deviceType_);
        // An entry that yields no index leaves the rows shown and dIndex_ as they were.
        if (dIndex.isEmpty())
            return;
        dIndex_ = dIndex;
        ClearPage();
        // A module without analog channels has nothing to list (and the page is hidden now).
        if (!Is12SensorPageOfType(T12ChannelSensorPage::AnalogTest, deviceType_))
            return;
        bool listed = false;
        {
            // The guard lasts only for this inner block: the tabs are locked while the channels
            // are read and are released by it before the labels are set.
            const TSensorsHBusy busy(host_, this);
            listed = ListChannels();
            // Row 0 holds the titles, so a selection there, or none at all, moves to the first
            // channel.
            if (listed && sgridSwitchInfoInTest->Row() < 1)
                sgridSwitchInfoInTest->SetRow(1);
        }
        // After a failed listing the labels keep the empty text ClearPage gave them, and no
        // targets can be read until a row is chosen.
        if (listed) {
            const int row = sgridSwitchInfoInTest->Row();
            lbAnalogNoValue->setText(sgridSwitchInfoInTest->Cells(AnalogInputCol, row));
            lbAnalogSwitchNo->setText(sgridSwitchInfoInTest->Cells(ChannelCol, row));
        }
    } catch (const std::exception&) {
        // The rows read so far stay; the request has said what went wrong.
    }
}

bool T12ChannelSensorAnalogPage::ListChannels()
{
    // The address is copied once before the loop, so that the requests for all the channels go to
    // the same device.
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    TZanStringGrid* grid = sgridSwitchInfoInTest;
    grid->SetRowCount(AnalogChannelRows + 1);
    SetTexts();
    // The enable text has one column per language. A column name cannot be bound as a value, so it
    // is put into the statement from these two literals, while the values are bound.
    const QString enableColumn = LanguageType == 0 ? QStringLiteral("EnableChn") : QStringLiteral("EnableEng");
    for (int row = 1; row <= AnalogChannelRows; ++row) {
        // Rows count from 1, so row 1 asks for FirstAnalogChannelInput itself and row 10 for the
        // input nine above it.
        const int input = row + FirstAnalogChannelInput - 1;
        // The limits are not asked for once the remark has failed, and either failure ends the
        // listing: the later channels are not asked, and the rows filled so far stay.
        if (!Read12SensorOnOffRemark(subNetID, deviceID, quint8(input), AnalogChannelState, TwelveSensorRemarkContext)
            || !Read12SensorEnableHighLow(subNetID, deviceID, quint8(input)))
            return false;
        // These are the numbers shown to the user. The requests and the table use the running
        // input number above instead, and bibtnAnalogEnterClick has to turn the shown pair back
        // into it.
        const int analogInput = AnalogInputOfRow(row);
        grid->SetCells(AnalogInputCol, row, QString::number(analogInput));
        grid->SetCells(ChannelCol, row, QString::number(AnalogChannelOfRow(row)));
        TCachedQuery query;
        // A channel without a row in the table keeps its two numbers and stays blank in the other
        // columns; the loop goes on with the next one.
        if (!RunStatement(query,
                          QStringLiteral("select Remark,%1,LowLimite,HighLimite from tmp12SensorOnOffInfo "
                                         "where DIndex=? and OnOffID=? and Status=?")
                              .arg(enableColumn),
                          {dIndex_, input, AnalogChannelState})
            || !query.next())
            continue;
        // The table holds both limits as plain integers. The kind, which depends on the device
        // type and the analog input together, decides how they are written out.
        const T12SensorAnalogKind kind = AnalogKindOfInput(deviceType_, analogInput);
        grid->SetCells(RemarkCol, row, query.value(0).toString());
        grid->SetCells(EnableCol, row, query.value(1).toString());
        grid->SetCells(LowLimitCol, row, AnalogLimitText(query.value(2).toInt(), kind));
        grid->SetCells(HighLimitCol, row, AnalogLimitText(query.value(3).toInt(), kind));
    }
    return true;
}

// ---- Choosing a channel and its targets ---------------------------------------------------------------------------

void T12ChannelSensorAnalogPage::sgridSwitchInfoInTestSelectCell(int row)
{
    try {
        // Both labels must be set before the targets are read, because bibtnAnalogEnterClick takes
        // the channel from them and not from the selected row.
        lbAnalogNoValue->setText(sgridSwitchInfoInTest->Cells(AnalogInputCol, row).trimmed());
        lbAnalogSwitchNo->setText(sgridSwitchInfoInTest->Cells(ChannelCol, row).trimmed());
        bibtnAnalogEnterClick();
    } catch (const std::exception&) {
    }
}

void T12ChannelSensorAnalogPage::editAnalogFrmChange()
{
    // Checks the number while it is being edited; bibtnAnalogEnterClick still tests the range
    // before it reads.
    Check12SensorTargetNumberEdit(editAnalogFrm, LastTargetNumber);
}

void T12ChannelSensorAnalogPage::editAnalogToChange()
{
    Check12SensorTargetNumberEdit(editAnalogTo, LastTargetNumber);
}

void T12ChannelSensorAnalogPage::bibtnAnalogEnterClick()
{
    // A row choice runs this handler too, so a missing number, channel or device ends it without a
    // message.
    const QString analogInput = lbAnalogNoValue->text().trimmed();
    if (editAnalogFrm->text().trimmed().isEmpty() || editAnalogTo->text().trimmed().isEmpty() || analogInput.isEmpty()
        || dIndex_.isEmpty())
        return;
    const std::optional<int> first = TextToInt(editAnalogFrm->text().trimmed());
    const std::optional<int> last = TextToInt(editAnalogTo->text().trimmed());
    // Only the lower end of the first number and the upper end of the last are tested here; a last
    // number below the first is dealt with by the row count and the loop.
    if (!first || !last || *first < 1 || *last > LastTargetNumber)
        return;
    const TWaitCursor hourglass;
    try {
        const TSensorsHBusy busy(host_, bibtnAnalogEnter);
        ClearGridCells(sgridObjectTest);
        const int channel = StrToIntDef(lbAnalogSwitchNo->text().trimmed(), 0);
        // Turns the pair of shown numbers back into the input number of the request. A pair that
        // belongs to no channel gives a negative value, and the first analog channel is read in
        // its place.
        int input = AnalogChannelInput(StrToIntDef(analogInput, 0), channel);
        if (input < 0)
            input = FirstAnalogChannelInput;
        // A range whose last number lies below the first reads nothing and keeps only the titles.
        sgridObjectTest->SetRowCount(std::max(1, *last - *first + 2));
        // Targets are shown from 1 but requested from 0. For 3 to 5 the grid gets 5 - 3 + 2 = 4
        // rows, the titles and three targets, and objects 2, 3 and 4 are requested. The first
        // request that fails ends the loop, so a silent device is not asked for the rest.
        for (int t = *first; t <= *last; ++t)
            if (!Read12SensorObject(host_.DevSubNetID(), host_.DevDeviceID(), quint8(input), TargetState,
                                    quint8(t - 1), TwelveSensorTargetContext))
                break;
    } catch (const std::exception&) {
        // The targets read so far stay shown; the request has said what went wrong.
    }
}

void T12ChannelSensorAnalogPage::RedrawTarget(quint8 input, quint8 state, quint8 object)
{
    // The first number of the range goes along with the target so that it can be placed in the
    // grid. Without a number there, or before a device is chosen, the reply is dropped.
    const std::optional<int> first = TextToInt(editAnalogFrm->text().trimmed());
    if (dIndex_.isEmpty() || !first)
        return;
    try {
        Show12SensorTarget(sgridObjectTest, {dIndex_, input, state, object, *first}, false);
    } catch (const std::exception&) {
    }
}

void T12ChannelSensorAnalogPage::bibtnEditObjectClick()
{
    // The right is checked here as well as on the button, because the state of the button dates
    // from the last ApplyRights.
    if (!CanModify() || !IsDeviceChosen() || !IsChannelRowChosen())
        return;
    if (!Is12SensorTargetChosen(lbAnalogNoValue->text(), sgridObjectTest, Caption()))
        return;
    // Read before the editor opens, so that it can start on the target selected here.
    const int targetRow = sgridObjectTest->Row();
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = Model();
    entry.SubNetID = host_.DevSubNetID();
    entry.DeviceID = host_.DevDeviceID();
    entry.DeviceType = deviceType_;
    // List and key are the analog input and the channel as the labels show them, which is the
    // numbering that TAnalogCaller announces for the editor's lists. A label that is not a number
    // counts as 0.
    entry.ListSelector = quint8(StrToIntDef(lbAnalogNoValue->text().trimmed(), 0));
    entry.KeyMode = quint8(StrToIntDef(lbAnalogSwitchNo->text().trimmed(), 0));
    entry.OnListFlag = TargetState;
    entry.ListVariant = 0;
    entry.RoomOrListNo = 1;   // the test objects
    entry.RowToSelect = quint16(targetRow);
    // Created after the checks, so an early return leaves the flag untouched. It has to be a named
    // object: a temporary would be destroyed at the end of its own statement, before the editor
    // opens.
    const TAnalogCaller analog;
    OpenTargetEditor(host_.Window(), entry);
}

// ---- The dialogs and the refresh ----------------------------------------------------------------------------------

void T12ChannelSensorAnalogPage::bibtnAnalogRemarkClick()
{
    if (!CanModify() || !IsDeviceChosen() || !IsChannelRowChosen())
        return;
    const QString model = Model();
    // The remarks dialog serves the inputs page too, so the flag has to be set before it opens and
    // takes its lists.
    const TAnalogCaller analog;
    RunFamilyDialog<IEdit12SensorOnOffRemarkEntry>(
        Edit12SensorOnOffRemarkFormName, host_.Window(), [&](IEdit12SensorOnOffRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(Cur12SensorWayOfData, model, 1, host_.DevSubNetID(),
                                                 host_.DevDeviceID());
        });
}

void T12ChannelSensorAnalogPage::bibtnLimitInTestClick()
{
    if (!CanModify() || !IsDeviceChosen() || !IsChannelRowChosen())
        return;
    // A type without the analog test page has no analog channels whose limits could be edited.
    if (!Is12SensorPageOfType(T12ChannelSensorPage::AnalogTest, deviceType_))
        return;
    const QString model = Model();
    // Disabled so that a second click cannot open the dialog again while the first is running.
    bibtnLimitInTest->setEnabled(false);
    RunFamilyDialog<IEnableHighLowEntry>(EnableHighLowFormName, host_.Window(), [&](IEnableHighLowEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(Cur12SensorWayOfData, model, host_.DevDeviceID(), host_.DevSubNetID());
    });
    // The modify right decides the state here; a plain true would enable the button for a user
    // without that right.
    bibtnLimitInTest->setEnabled(CanModify());
}

void T12ChannelSensorAnalogPage::popAnalogClick()
{
    if (host_.IsBusy())
        return;
    // Disabled for the length of the read, so that the refresh cannot be chosen again from the
    // menu before this one has ended.
    popAnalog->setEnabled(false);
    ClearGridCells(sgridSwitchInfoInTest);
    // With no device in the list the refresh only empties the channel grid. Otherwise it follows
    // the path of a new device choice, which also clears the targets and the labels.
    if (!cboDeviceInTest->currentText().trimmed().isEmpty())
        cboDeviceInTestClick();
    popAnalog->setEnabled(true);
}

// ---- Grid rows for the dialogs and the target editor --------------------------------------------------------------

QList<QStringList> T12ChannelSensorAnalogPage::ObjectGridRows() const
{
    // The window gives these rows to the target editor when it asks for the TestObjects grid.
    return GridRowTexts(sgridObjectTest);
}

void T12ChannelSensorAnalogPage::TakeObjectGridRows(const QList<QStringList>& rows, const QList<int>& columns)
{
    // The way back from the target editor: its rows go into the grid, with the columns concerned
    // named by the caller.
    TakeGridRowTexts(sgridObjectTest, rows, columns);
}

QList<QStringList> T12ChannelSensorAnalogPage::AnalogGridRows() const
{
    return GridRowTexts(sgridSwitchInfoInTest);
}

void T12ChannelSensorAnalogPage::SetAnalogGridCell(int col, int row, const QString& text)
{
    // Lets the remarks and limits dialogs show a changed value in the channel grid without a new
    // read of the channels.
    sgridSwitchInfoInTest->SetCells(col, row, text);
}
