/*
 * Lists the inputs of the chosen 12-channel sensor module, reads the targets of the selected input
 * state, and hands them to the target editor. Choosing a device empties its rows in
 * tmp12SensorOnOffInfo, reads switch types, modes, remarks and delays from the module, and fills
 * the input grid from that table. Selecting a grid row then copies its number, status and mode
 * into labels, and the target read and the editor take their parameters from those labels. Cell
 * texts therefore carry state: several methods turn a displayed text back into its id. dIndex_,
 * deviceType_ and inputCount_ belong to the last accepted device.
 */
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/twelve/zan12SensorPageKit.h"
#include "devices/sensor/twelve/zan12SensorTargetRows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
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

namespace {

// Upper limit for the numbers typed into the range edits when the device is type 113;
// LastTypedTargetNumber picks between this and LastTargetNumber.
constexpr int Last113TargetNumber = 50;
constexpr int SingleTargetMode = 1;   // defMultSensorMode: one target only
constexpr int SingleOffKeyMode = 3;   // defKeyMode

// Marks a cell that does not apply to its row. It is also compared against when a mode is read
// back from the grid or label, so writer and readers must share this one text.
const QString NA = QStringLiteral("N/A");

// One field of the module's input state row; empty without a row.
QString InputField(const char* field, const QString& dIndex, int input, int status, bool remarkRead = false)
{
    // The field name is pasted into the SQL text because a column cannot be bound, so callers must
    // pass a fixed column name. The three values are bound.
    TCachedQuery query;
    const QString sql = QStringLiteral("select %1 from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? and Status=?%2")
                            .arg(QLatin1String(field), remarkRead ? QStringLiteral(" and IsHadUpdatedRemark=1")
                                                                  : QString());
    // A failed statement and a missing row both give an empty string; callers cannot tell them
    // apart here.
    if (!RunStatement(query, sql, {dIndex, input, status}) || !query.next())
        return QString();
    return query.value(0).toString();
}

// True once the row's remark is flagged as read. Deleting the module's rows removes the flag too,
// so the next listing requests the ON remarks again.
bool IsRemarkRead(const QString& dIndex, int input, int status)
{
    return IsExsitData(QStringLiteral("select * from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? and Status=? "
                                      "and IsHadUpdatedRemark=1"),
                       {dIndex, input, status});
}

bool HasInputRow(const QString& dIndex, int input, int status)
{
    return IsExsitData(QStringLiteral("select * from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? and Status=?"),
                       {dIndex, input, status});
}

// Joins minute and second as stored, without padding: 1 and 5 give "1:5". Without a row both parts
// are empty and the result is a bare ":", which is why the OFF row checks HasInputRow first.
QString DelayText(const QString& dIndex, int input, int status)
{
    return InputField("CloseDelayMinute", dIndex, input, status) + ":"
           + InputField("CloseDelaySecond", dIndex, input, status);
}

} // namespace

T12ChannelSensorInputsPage::T12ChannelSensorInputsPage(I12ChannelSensorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabsheetConfig");
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    grpEditOnOff = NewControl<QGroupBox>("grpEditOnOff", this);
    bitbtnEditOnOffRemark = NewControl<QPushButton>("bitbtnEditOnOffRemark", grpEditOnOff);
    bitbtnEditSwitchType = NewControl<QPushButton>("bitbtnEditSwitchType", grpEditOnOff);
    bitbtnEditSwitchMode = NewControl<QPushButton>("bitbtnEditSwitchMode", grpEditOnOff);
    bibtnLightLimit = NewControl<QPushButton>("bibtnLightLimit", grpEditOnOff);
    // Stays hidden until a device of type 113 is chosen; cboDeviceInConfigClick sets the
    // visibility again for each accepted device.
    bibtnLightLimit->hide();
    strgrdOnOffInfo = NewControl<TZanStringGrid>("strgrdOnOffInfo", this);
    grpCloseInConfig = NewControl<QGroupBox>("grpCloseInConfig", this);
    bitbtnCloseDelay = NewControl<QPushButton>("bitbtnCloseDelay", grpCloseInConfig);
    grpPoweronResume = NewControl<QGroupBox>("grpPoweronResume", this);
    bitbtnPoweronResume = NewControl<QPushButton>("bitbtnPoweronResume", grpPoweronResume);
    grpEditObject = NewControl<QGroupBox>("grpEditObject", this);
    lblCurOnOffID = NewLabel("lblCurOnOffID", grpEditObject);
    lblCurOnOffIDValue = NewLabel("lblCurOnOffIDValue", grpEditObject);
    lblCurStatus = NewLabel("lblCurStatus", grpEditObject);
    lblCurStatusValue = NewLabel("lblCurStatusValue", grpEditObject);
    lblMode = NewLabel("lblMode", grpEditObject);
    lblModeValue = NewLabel("lblModeValue", grpEditObject);
    lblFrmObject = NewLabel("lblFrmObject", grpEditObject);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpEditObject);
    lblToObject = NewLabel("lblToObject", grpEditObject);
    editToObject = NewControl<QLineEdit>("editToObject", grpEditObject);
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpEditObject);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", grpEditObject);
    bitbtnEditObject = NewControl<QPushButton>("bitbtnEditObject", grpEditObject);
    bitbtnCloseInConfig = NewCloseButton(host_.Window(), grpEditObject, "bitbtnCloseInConfig");
    Prepare12SensorTargetRange(editFrmObject, editToObject);
    Prepare12SensorPageGrids(strgrdOnOffInfo, InputCols, 2, strgrdObject, ObjectCols);
    pomnuConfig = NewControl<QMenu>("pomnuConfig", this);
    pomnuitemRefreshConfig = pomnuConfig->addAction(QString());
    pomnuitemRefreshConfig->setObjectName(QStringLiteral("pomnuitemRefreshConfig"));
    // The shared kit wires the controls that it knows by role and calls back into this page. The
    // controls named here must already exist, so this comes after their creation.
    Connect12SensorPageControls(this, host_,
                                {.Device = cboDeviceInConfig,
                                 .List = strgrdOnOffInfo,
                                 .First = editFrmObject,
                                 .Last = editToObject,
                                 .Enter = bitbtnEnter,
                                 .Targets = strgrdObject,
                                 .EditTargets = bitbtnEditObject,
                                 .Popup = pomnuConfig,
                                 .Refresh = pomnuitemRefreshConfig},
                                {.DeviceChosen = [this] { cboDeviceInConfigClick(); },
                                 .RowChosen = [this](int row) { strgrdOnOffInfoonSelectCell(row); },
                                 .ReadTargets = [this] { bitbtnEnterClick(); },
                                 .FirstEdited = [this] { editFrmObjectChange(); },
                                 .LastEdited = [this] { editToObjectChange(); },
                                 .EditTargets = [this] { bitbtnEditObjectClick(); },
                                 .Refresh = [this] { pomnuitemRefreshConfigClick(); }});
    // The buttons for the input dialogs have no role in the kit's set and are connected directly.
    connect(bitbtnEditOnOffRemark, &QPushButton::clicked, this, [this] { bitbtnEditOnOffRemarkClick(); });
    connect(bitbtnCloseDelay, &QPushButton::clicked, this, [this] { bitbtnCloseDelayClick(); });
    connect(bitbtnEditSwitchType, &QPushButton::clicked, this, [this] { bitbtnEditSwitchTypeClick(); });
    connect(bitbtnEditSwitchMode, &QPushButton::clicked, this, [this] { bitbtnEditSwitchModeClick(); });
    connect(bitbtnPoweronResume, &QPushButton::clicked, this, [this] { bitbtnPoweronResumeClick(); });
    connect(bibtnLightLimit, &QPushButton::clicked, this, [this] { bibtnLightLimitClick(); });
}

void T12ChannelSensorInputsPage::SetTexts()
{
    const QStringList inputTitles{
        GetLanguageText("frm12ChannelSensor", "00019"), GetLanguageText("frm12ChannelSensor", "00020"),
        GetLanguageText("frm12ChannelSensor", "00021"), GetLanguageText("frm12ChannelSensor", "00022"),
        GetLanguageText("frm12ChannelSensor", "00023"), GetLanguageText("frm12ChannelSensor", "00024")};
    // Columns start at 1 and the title list at 0, so CloseDelayCol (6) takes inputTitles[5]. A
    // column added to this range needs a title at the matching place, or the index runs past the
    // list.
    for (int col = InputNumberCol; col <= CloseDelayCol; ++col)
        strgrdOnOffInfo->SetCells(col, 0, inputTitles[col - InputNumberCol]);
    Set12SensorTargetTitles(strgrdObject);
    pomnuitemRefreshConfig->setText(GetLanguageText("public", "99830"));
}

void T12ChannelSensorInputsPage::LayOutGrids()
{
    // Both lists hold one share fewer than the grid has columns (6 for 7, 7 for 8), and the shares
    // of each add up to 0.99.
    LayOutGridColumns(strgrdOnOffInfo, {0.08, 0.2, 0.2, 0.1, 0.28, 0.13});
    LayOutGridColumns(strgrdObject, {0.09, 0.1, 0.1, 0.19, 0.18, 0.18, 0.15});
}

void T12ChannelSensorInputsPage::ApplyRights()
{
    // The Enter button is not in the list below: reading targets stays possible without the modify
    // right.
    const bool mayModify = CanModify();
    for (QPushButton* button : {bitbtnEditObject, bitbtnEditOnOffRemark, bitbtnCloseDelay, bitbtnEditSwitchType,
                                bitbtnEditSwitchMode, bitbtnPoweronResume, bibtnLightLimit})
        button->setEnabled(mayModify);
}

QString T12ChannelSensorInputsPage::Caption() const
{
    return host_.Window()->windowTitle();
}

void T12ChannelSensorInputsPage::ClearPage()
{
    ClearGridCells(strgrdOnOffInfo);
    ClearGridCells(strgrdObject);
    for (QLabel* label : {lblCurOnOffIDValue, lblCurStatusValue, lblModeValue})
        label->clear();
    // Row 0 holds the titles, so 0 stands for "no input chosen"; IsOffShownAsZero relies on that.
    curInputRow_ = 0;
}

bool T12ChannelSensorInputsPage::IsDeviceChosen() const
{
    return Is12SensorDeviceChosen(cboDeviceInConfig, dIndex_, Caption());
}

// ---- The input list ---------------------------------------------------------------------------------------------

void T12ChannelSensorInputsPage::cboDeviceInConfigClick()
{
    const QString text = cboDeviceInConfig->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        // An empty index ends the call before dIndex_, inputCount_ and the grids are touched. The
        // device type has to be settled here, because the input count and the button visibility
        // below depend on it.
        const QString dIndex = Take12SensorPageDevice(host_, text, deviceType_);
        if (dIndex.isEmpty())
            return;
        dIndex_ = dIndex;
        inputCount_ = GetMaxValueFrmDeviceType(deviceType_);
        ClearPage();
        // Only this module's rows: the other modules' inputs stay as read.
        ExecSQL(QStringLiteral("delete from tmp12SensorOnOffInfo where DIndex=?"), {dIndex_});
        bitbtnEditSwitchMode->setVisible(!Is12SensorPageOfType(T12ChannelSensorPage::AnalogTest, deviceType_));
        bibtnLightLimit->setVisible(deviceType_ == 113);
        bool listed = false;
        {
            // The busy state covers the listing and ends with this block, before the row is
            // selected below, since the target read started by that selection opens a
            // TSensorsHBusy of its own.
            const TSensorsHBusy busy(host_, this);
            listed = ListInputs();
            // The grid keeps its current row (the first after a new list); moving there is not a choice.
            if (listed && strgrdOnOffInfo->Row() < 1)
                strgrdOnOffInfo->SetRow(1);
        }
        // After a failed listing no row is selected, so no target read follows; the rows filled so
        // far stay visible.
        if (listed)
            strgrdOnOffInfoonSelectCell(strgrdOnOffInfo->Row());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(Tfrm12ChannelSensor.cboDeviceInConfigClick)"));
    }
}

bool T12ChannelSensorInputsPage::ListInputs()
{
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    // Has to come before the count below, which takes SwitchType from a table the caller has just
    // emptied for this module.
    if (!ReadMultiSensorKeyType(subNetID, deviceID, 0, true))
        return false;
    // Counts the grid rows needed: an input of switch type 0 takes two, one for ON and one for
    // OFF, and other types take one. With 12 inputs, 3 of them type 0, that is 3 * 2 + 9 = 15.
    int rows = 0;
    {
        TCachedQuery query;
        if (RunStatement(query,
                         QStringLiteral("select SwitchType from tmp12SensorOnOffInfo where DIndex=? and Status=1 "
                                        "order by OnOffID"),
                         {dIndex_}))
            while (query.next())
                rows += query.value(0).toInt() == 0 ? 2 : 1;
    }
    // One extra row for the titles, so 15 input rows make 16. When nothing was counted, one empty
    // row is kept below the titles.
    strgrdOnOffInfo->SetRowCount(1 + (rows == 0 ? 1 : rows));
    // The modes are needed before the rows are filled, because FillInputRow takes the Mode field
    // from the working table without requesting it.
    if (!Read12SensorMode(subNetID, deviceID, 0))
        return false;
    int row = 1;
    for (int h = 0; h < inputCount_; ++h) {
        // The number shown to the user (h + 1) and the index used for the table and the device may
        // differ by type, so both are passed on to FillInputRow.
        const int input = ListInputIndex(deviceType_, h + 1);
        // An input without a stored row falls back to type 0 and so takes two rows although the
        // count above did not include it; FillInputRow enlarges the grid in that case.
        const int switchType = StrToIntDef(InputField("SwitchType", dIndex_, input, 1), 0);
        if (!FillInputRow(row, h + 1, input, switchType, true))
            return false;
        // The row advances here only for type 0, since && stops before ++row otherwise. If input 1
        // is type 0 and input 2 is type 1, they fill rows 1 and 2, and row 3.
        if (switchType == 0 && !FillInputRow(++row, h + 1, input, switchType, false))
            return false;
        ++row;
    }
    return true;
}

bool T12ChannelSensorInputsPage::FillInputRow(int row, int shown, int input, int switchType, bool onRow)
{
    // Covers listings that need more rows than were counted beforehand.
    if (row >= strgrdOnOffInfo->RowCount())
        strgrdOnOffInfo->SetRowCount(row + 1);
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    const int status = onRow ? 1 : 0;
    TZanStringGrid* grid = strgrdOnOffInfo;
    grid->SetCells(InputNumberCol, row, QString::number(shown));
    // This text is read back later to find the key mode and the type 113 cases, so it must stay
    // the exact text of the lookup.
    grid->SetCells(SwitchTypeCol, row, SwitchTypeText(deviceType_, switchType));
    // Default for both states; an ON row with a nonzero switch type replaces it below.
    grid->SetCells(ModeCol, row, NA);
    grid->SetCells(StatusCol, row, onRow ? InputStateOnText : InputStateOffText);
    // The ON remark is read only when not read before; the OFF remark always.
    if ((!onRow || !IsRemarkRead(dIndex_, input, status))
        && !Read12SensorOnOffRemark(subNetID, deviceID, quint8(input), quint8(status), TwelveSensorRemarkContext))
        return false;
    // Asks for the remark with its read flag set, so a row whose remark has not been flagged as
    // read shows an empty cell.
    grid->SetCells(RemarkCol, row, InputField("Remark", dIndex_, input, status, true));
    if (onRow) {
        grid->SetCells(CloseDelayCol, row, NA);
        // An input with a nonzero switch type has this single row: it shows the mode, while status
        // and close delay stay "N/A". The target read later treats that "N/A" status as 1.
        if (switchType != 0) {
            const QString mode = InputField("Mode", dIndex_, input, status);
            grid->SetCells(ModeCol, row,
                           GetNoteFrmID(PublicQuery3, QStringLiteral("defMultSensorMode"), StrToIntDef(mode, 0)));
            grid->SetCells(StatusCol, row, NA);
            return true;
        }
        // Types 114 and 115 keep a close delay for each state; the others one, shown in the OFF row.
        if (deviceType_ == 114 || deviceType_ == 115) {
            if (!Read12SensorCloseDelay(subNetID, deviceID, quint8(input), 1, TwelveSensorCloseDelayContext))
                return false;
            grid->SetCells(CloseDelayCol, row, DelayText(dIndex_, input, 1));
        }
        return true;
    }
    if (!Read12SensorCloseDelay(subNetID, deviceID, quint8(input), 0, TwelveSensorCloseDelayContext))
        return false;
    // Without a stored OFF row the cell is left alone instead of showing a bare ":".
    if (HasInputRow(dIndex_, input, 0))
        grid->SetCells(CloseDelayCol, row, DelayText(dIndex_, input, 0));
    return true;
}

// ---- Choosing an input state --------------------------------------------------------------------------------------

void T12ChannelSensorInputsPage::strgrdOnOffInfoonSelectCell(int row)
{
    try {
        const QString shown = strgrdOnOffInfo->Cells(InputNumberCol, row).trimmed();
        // A row without an input number, or with the placeholder text, is ignored and the previous
        // choice remains current.
        if (shown.isEmpty() || shown == GetLanguageText("frm12ChannelSensor", "00037"))
            return;
        // Set before the targets are read, because IsOffShownAsZero looks up this row's switch
        // type while they are being drawn.
        curInputRow_ = row;
        lblCurOnOffIDValue->setText(shown);
        lblCurStatusValue->setText(strgrdOnOffInfo->Cells(StatusCol, row).trimmed());
        const QString mode = strgrdOnOffInfo->Cells(ModeCol, row).trimmed();
        lblModeValue->setText(mode);
        // The previously chosen row may have locked the edits, so they are released before this
        // row's own rules apply.
        editFrmObject->setEnabled(true);
        editToObject->setEnabled(true);
        // Fixes the range to 1..1 for inputs that take a single target, and keeps the user from
        // widening it.
        const auto lockToFirst = [this] {
            editFrmObject->setText(QStringLiteral("1"));
            editToObject->setText(QStringLiteral("1"));
            editFrmObject->setEnabled(false);
            editToObject->setEnabled(false);
        };
        // The grid holds the mode's text, so it is turned back into its id; empty and "N/A" are
        // skipped because they are not modes.
        if (!mode.isEmpty() && mode != NA
            && GetIDFrmNote(PublicQuery3, QStringLiteral("defMultSensorMode"), mode) == SingleTargetMode)
            lockToFirst();
        ClearGridCells(strgrdObject);
        int first = 0;
        int last = 0;
        // Type 113 decides by switch type: a single-target input is locked to 1..1 and read, an
        // unused one gets an empty, disabled range and no read, and others keep a free range.
        if (deviceType_ == 113) {
            const QString switchType = strgrdOnOffInfo->Cells(SwitchTypeCol, row).trimmed();
            if (Is113SingleTargetText(switchType)) {
                lockToFirst();
                bitbtnEnterClick();
            } else if (Is113UnusedText(switchType)) {
                editFrmObject->clear();
                editToObject->clear();
                editFrmObject->setEnabled(false);
                editToObject->setEnabled(false);
            } else {
                // Undoes a lock that the mode check above may have set, as the switch type has the
                // last word for type 113.
                editFrmObject->setEnabled(true);
                editToObject->setEnabled(true);
                if (IsRangeValid(false, first, last))
                    bitbtnEnterClick();
            }
            return;
        }
        // The check is silent, so merely moving through the grid with an unfinished range shows no
        // message and starts no read.
        if (IsRangeValid(false, first, last))
            bitbtnEnterClick();
    } catch (const std::exception&) {
        // What is shown stays; the read has said what went wrong.
    }
}

// With show set, the first faulty edit gets the focus and its text is selected. The two output
// values are written only on success, so callers must not use them after false.
bool T12ChannelSensorInputsPage::IsRangeValid(bool show, int& first, int& last)
{
    for (QLineEdit* edit : {editFrmObject, editToObject}) {
        if (!IsNumericOrNA(edit->text().trimmed(), true, 1, LastTargetNumber, show)) {
            if (show) {
                edit->setFocus();
                edit->selectAll();
            }
            return false;
        }
    }
    const std::optional<int> from = TextToInt(editFrmObject->text().trimmed());
    const std::optional<int> to = TextToInt(editToObject->text().trimmed());
    // Passing the check above is not taken as proof of a number; an edit that yields none still
    // makes the range invalid.
    if (!from || !to)
        return false;
    // Equal ends are allowed: 5..5 is one target, while 7..5 is refused.
    if (*to < *from) {
        if (show)
            ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03342"), Caption());
        return false;
    }
    first = *from;
    last = *to;
    return true;
}

void T12ChannelSensorInputsPage::editFrmObjectChange()
{
    Check12SensorTargetNumberEdit(editFrmObject, LastTypedTargetNumber());
}

void T12ChannelSensorInputsPage::editToObjectChange()
{
    Check12SensorTargetNumberEdit(editToObject, LastTypedTargetNumber());
}

int T12ChannelSensorInputsPage::LastTypedTargetNumber() const
{
    return deviceType_ == 113 ? Last113TargetNumber : LastTargetNumber;
}

// ---- The targets --------------------------------------------------------------------------------------------------

void T12ChannelSensorInputsPage::bitbtnEnterClick()
{
    if (!IsDeviceChosen())
        return;
    int first = 0;
    int last = 0;
    if (!IsRangeValid(true, first, last))
        return;
    const TWaitCursor hourglass;
    try {
        const TSensorsHBusy busy(host_, this);
        ClearGridCells(strgrdObject);
        // Clears the stored targets together with the grid, so that the table does not keep
        // targets of the input state chosen before.
        ExecSQL(QStringLiteral("delete from tmp12SensorObjectInfo where DIndex=?"), {dIndex_});
        const QString shown = lblCurOnOffIDValue->text().trimmed();
        if (shown.isEmpty())
            return;
        const int input = TargetInputIndex(deviceType_, StrToIntDef(shown, 0));
        // Anything but the OFF text counts as 1, including the "N/A" shown for inputs with a
        // nonzero switch type.
        const int status = lblCurStatusValue->text().trimmed() == InputStateOffText ? 0 : 1;
        // The index is sent as one byte; a value outside 0..255 would be cut to a different input
        // by the cast below.
        if (input < 0 || input > 255)
            return;
        // The rows must exist before the replies arrive, as targets are drawn while they are
        // stored. Range 3..7 gives 7 - 3 + 2 = 6 rows: five targets and the titles.
        strgrdObject->SetRowCount(last - first + 2);
        // Target numbers count from 1 on screen and from 0 in the request, so number 3 is asked
        // for as 2. The first failed read ends the loop.
        for (int t = first; t <= last; ++t)
            if (!Read12SensorObject(host_.DevSubNetID(), host_.DevDeviceID(), quint8(input), quint8(status),
                                    quint8(t - 1), TwelveSensorTargetContext))
                break;
    } catch (const std::exception&) {
        // The targets read so far stay shown; the request has said what went wrong.
    }
}

bool T12ChannelSensorInputsPage::ShowOnOffObjects(const QString& dIndex, int input, int targetIndex, int,
                                                  int firstNumber, int status)
{
    // The last number of the range is accepted but unused. An exception while drawing is reported
    // as "not shown" and does not reach the reply handling.
    try {
        return Show12SensorTarget(strgrdObject, {dIndex, input, status, targetIndex, firstNumber},
                                  IsOffShownAsZero());
    } catch (const std::exception&) {
        return false;
    }
}

void T12ChannelSensorInputsPage::RedrawTarget(quint8 input, quint8 state, quint8 object)
{
    int first = 0;
    int last = 0;
    // Runs for incoming replies, so an unusable range is dropped without a message. The user may
    // have changed the edits since the request was sent.
    if (dIndex_.isEmpty() || !IsRangeValid(false, first, last))
        return;
    ShowOnOffObjects(dIndex_, input, object, last, first, state);
}

bool T12ChannelSensorInputsPage::IsOffShownAsZero() const
{
    // The current row is needed for the lookup below; before any input is chosen there is none,
    // and "off" is shown the usual way.
    if (deviceType_ != 113 || curInputRow_ <= 0)
        return false;
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("defKeyMode"),
                        strgrdOnOffInfo->Cells(SwitchTypeCol, curInputRow_).trimmed())
           == SingleOffKeyMode;
}

bool T12ChannelSensorInputsPage::IsInputRowChosen() const
{
    return Is12SensorListRowChosen(strgrdOnOffInfo, InputNumberCol, Caption());
}

void T12ChannelSensorInputsPage::bitbtnEditObjectClick()
{
    // This flag is shared beyond the page; it is reset before the checks and again after the
    // editor call, so the early returns leave it at 0 too.
    Is12SensorAnalogCaller = 0;
    // The checks stop at the first that fails, so a missing device is reported before a missing
    // input row.
    if (!CanModify() || !IsDeviceChosen() || !IsInputRowChosen())
        return;
    if (!Is12SensorTargetChosen(lblCurOnOffIDValue->text(), strgrdObject, Caption()))
        return;
    const int targetRow = strgrdObject->Row();
    const QString mode = lblModeValue->text().trimmed();
    TTargetEditorEntry entry;
    entry.WayOfData = WayOfDialogFlag(Cur12SensorWayOfData);
    entry.ModelText = ParseSensorsHDevice(cboDeviceInConfig->currentText()).Model;
    entry.SubNetID = host_.DevSubNetID();
    entry.DeviceID = host_.DevDeviceID();
    entry.DeviceType = deviceType_;
    // The editor receives the number as shown to the user, not the index from TargetInputIndex
    // that the target read uses.
    entry.ListSelector = quint8(StrToIntDef(lblCurOnOffIDValue->text().trimmed(), 0));
    entry.OnListFlag = lblCurStatusValue->text().trimmed() == InputStateOffText ? 0 : 1;
    // A missing mode is passed as 0, and so is "N/A"; otherwise the label's text is turned back
    // into its id.
    entry.ListVariant =
        mode == NA || mode.isEmpty() ? 0 : GetIDFrmNote(PublicQuery3, QStringLiteral("defMultSensorMode"), mode);
    // The key mode is filled in for type 113 only; for other types the entry keeps its initial
    // value.
    if (deviceType_ == 113) {
        TCachedQuery query;
        entry.KeyMode = GetIDFrmNote(query, QStringLiteral("defKeyMode"),
                                     strgrdOnOffInfo->Cells(SwitchTypeCol, strgrdOnOffInfo->Row()).trimmed());
    }
    entry.RoomOrListNo = 0;
    entry.RowToSelect = quint16(targetRow);
    // The entry must be complete by now, including the target row to select.
    OpenTargetEditor(host_.Window(), entry);
    Is12SensorAnalogCaller = 0;
}

QList<QStringList> T12ChannelSensorInputsPage::ObjectGridRows() const
{
    return GridRowTexts(strgrdObject);
}

void T12ChannelSensorInputsPage::TakeObjectGridRows(const QList<QStringList>& rows, const QList<int>& columns)
{
    TakeGridRowTexts(strgrdObject, rows, columns);
}

QList<QStringList> T12ChannelSensorInputsPage::InputGridRows() const
{
    return GridRowTexts(strgrdOnOffInfo);
}

void T12ChannelSensorInputsPage::SetInputGridCell(int col, int row, const QString& text)
{
    // Changes the displayed cell only; the working table is not updated here.
    strgrdOnOffInfo->SetCells(col, row, text);
}

// ---- Refresh --------------------------------------------------------------------------------------------------------

void T12ChannelSensorInputsPage::pomnuitemRefreshConfigClick()
{
    // A refresh during a running read would delete rows that the read still uses, so it is refused
    // while the host is busy.
    if (host_.IsBusy() || !IsDeviceChosen())
        return;
    pomnuitemRefreshConfig->setEnabled(false);
    // Everything of the module is read from the device again.
    const bool cleared = RunInTransaction([this] {
        return ExecSQL(QStringLiteral("delete from tmp12SensorObjectInfo where DIndex=?"), {dIndex_})
               && ExecSQL(QStringLiteral("delete from tmp12SensorOnOffInfo where DIndex=?"), {dIndex_});
    });
    // Repeats the whole device choice: inputs are listed anew, and the targets of the current row
    // follow if the range is valid.
    if (cleared)
        cboDeviceInConfigClick();
    pomnuitemRefreshConfig->setEnabled(true);
}
