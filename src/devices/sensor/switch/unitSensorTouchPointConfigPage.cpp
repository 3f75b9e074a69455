/*
 * Edits the delays and targets of one switch sensor at a time. Choosing a device runs
 * cboDeviceInSetupClick, which has the host take the device, settles the boxes and buttons its
 * type calls for and ends in cboActionTypeClick; that one fills the delays and then has grpObject
 * fetch the targets. CurActionType, CurBlock and CurSensorType in the host's state are set on this
 * path and read later by the save and dialog handlers. A saved delay goes to the device first and
 * then to tmpSensorTypeInfo, from which ShowDelays takes it next time instead of asking the
 * device.
 */
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/switch/unitSensorTouchPointTargets.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "devices/sensor/switch/zanSensorTouchPointDialogs.h"
#include "devices/sensor/switch/zanSwitchSensorDelay.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboFill.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/controls/zanChoiceKind.h"

#include <algorithm>
#include <QComboBox>
#include <QShowEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// The action whose delays, ready mode and block record the page edits.
constexpr quint8 DelayedAction = 1;
// The row of tmpSensorTypeInfo that the delay replies write.
constexpr int DelayRowSensorType = 0;
// Contexts of the delay reads: 245 shows the action delay in this window.
constexpr quint16 DelayContext = 245;
// Passed with the report delay read in ShowDelays, while the action delay read passes
// DelayContext.
constexpr quint16 ReportDelayContext = 0;
// The block record's mode byte: delayed, or at once.
constexpr quint8 DelayedBlockMode = 0xD0;
// Written when the saved delay is 0; any other delay writes DelayedBlockMode.
constexpr quint8 ImmediateBlockMode = 0xC0;
// Sent by btnStatusClick with StatusItem as its one byte of data.
constexpr quint16 StatusRequest = 0xDB00;
constexpr quint8 StatusItem = 3;
// Bounds the hours alone: 18 h is 64800 s and fits a quint16, 19 h would be 68400 s and would not.
// With 59 min and 59 s on top the sum still reaches 68399 s, so DelaySeconds tests the total as
// well.
constexpr int MaxDelayHours = 18;

// The type is half of the condition: cboDeviceInSetupClick also wants MotionSensorMode to be 0
// before it shows the status box.
bool ReportsStatus(quint16 type)
{
    return type == 126 || type == 127 || type == 132 || type == 133;
}

// Covers 120 to 133 without 130. Type 123 is included, so its button can be visible, but
// cboDeviceInSetupClick keeps it disabled.
bool HasReadyMode(quint16 type)
{
    return (type >= 120 && type <= 129) || (type >= 131 && type <= 133);
}

// Gives nullopt when the statement fails, when there is no row, or when the flag column is not 1.
// ShowDelays treats these cases alike and asks the device.
std::optional<int> TableDelay(const QVariant& dIndex, const char* column, const char* flag)
{
    TCachedQuery query;
    // Column and flag names cannot be bound as parameters, so they are put into the text; callers
    // must pass fixed column names here, while the values stay bound.
    if (!RunStatement(query,
                      QStringLiteral("select %1 from tmpSensorTypeInfo where DIndex=? and SensorType=? and"
                                     " ActionType=? and %2=1")
                          .arg(QLatin1String(column), QLatin1String(flag)),
                      {dIndex, DelayRowSensorType, DelayedAction})
        || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

// Writes under the same three key values by which TableDelay selects, and names the flag that
// TableDelay tests. The two must change together, or a saved delay would not be found again.
bool StoreDelayRow(const QVariant& dIndex, const char* column, const char* flag, int seconds)
{
    return UpsertSensorRow("tmpSensorTypeInfo",
                           {{"DIndex", dIndex}, {"SensorType", DelayRowSensorType}, {"ActionType", DelayedAction}},
                           {{column, seconds}}, flag);
}

} // namespace

// Builds the controls, gives them their starting state and connects them last, so that filling the
// lists happens before a handler is attached.
TSensorTouchPointConfigPage::TSensorTouchPointConfigPage(ISensorTouchPointHost& host, QTabWidget* pages)
    : host_(host)
{
    AddSensorsHPage(pages, this, "tabsheetConfig");
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInSetup = NewControl<QComboBox>("cboDeviceInSetup", grpSelDeviceInConfig);
    grpSelActionType = NewControl<QGroupBox>("grpSelActionType", this);
    cboActionType = NewControl<QComboBox>("cboActionType", grpSelActionType);
    MarkChoosesNoSetting(cboActionType);
    grpSetDelay = NewControl<QGroupBox>("grpSetDelay", this);
    editDelay = NewControl<QLineEdit>("editDelay", grpSetDelay);
    lblDelay = NewControl<QLabel>("lblDelay", grpSetDelay);
    spHour = NewControl<QSpinBox>("spHour", grpSetDelay);
    // The three ranges keep each part valid on its own; whether the sum is allowed is decided in
    // DelaySeconds.
    spHour->setRange(0, MaxDelayHours);
    spMinute = NewControl<QSpinBox>("spMinute", grpSetDelay);
    spMinute->setRange(0, 59);
    spSecond = NewControl<QSpinBox>("spSecond", grpSetDelay);
    spSecond->setRange(0, 59);
    btnSaveDelay = NewControl<QPushButton>("btnSaveDelay", grpSetDelay);
    grpSetReportDelay = NewControl<QGroupBox>("grpSetReportDelay", this);
    editReportDelay = NewControl<QLineEdit>("editReportDelay", grpSetReportDelay);
    btnReportDelaySave = NewControl<QPushButton>("btnReportDelaySave", grpSetReportDelay);
    grpStatus = NewControl<QGroupBox>("grpStatus", this);
    lbStatus = NewControl<QLabel>("lbStatus", grpStatus);
    btnStatus = NewControl<QPushButton>("btnStatus", grpStatus);
    btnSensorMainSubTable = NewControl<QPushButton>("btnSensorMainSubTable", this);
    btnSetTime = NewControl<QPushButton>("btnSetTime", this);
    btnSetReadyMode = NewControl<QPushButton>("btnSetReadyMode", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    // Takes the two lists as pointers, so both must have been created before this line.
    grpObject = new TSensorTouchPointTargets(host_, this, cboDeviceInSetup, cboActionType);
    // Four characters limit typed seconds to 9999 at most; the check against MaxSecondsDelay comes
    // on top of that.
    for (QLineEdit* edit : {editDelay, editReportDelay})
        edit->setMaxLength(4);
    for (QPushButton* save : {btnSaveDelay, btnReportDelaySave})
        LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
    // These stay hidden until a device and an action are known to need them. LayOutTargetsBox goes
    // by this hidden state when it decides how much room the targets get.
    for (QWidget* hidden : std::initializer_list<QWidget*>{btnSensorMainSubTable, btnSetTime, btnSetReadyMode,
                                                           grpStatus, grpSetDelay, grpSetReportDelay})
        hidden->hide();
    FillNoteList(cboActionType, "defSwitchSensorActionType", "order by ActionType");
    // Starts with no action chosen. The first device taken then selects entry 0, see
    // cboDeviceInSetupClick.
    cboActionType->setCurrentIndex(-1);

    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // changes a list has to call the handler itself.
    connect(cboDeviceInSetup, &QComboBox::activated, this, [this] { cboDeviceInSetupClick(); });
    connect(cboActionType, &QComboBox::activated, this, [this] { cboActionTypeClick(); });
    // The textEdited signal is not sent for setText, so a delay shown by a reply does not enable
    // the save button, and the correction in editDelayChange does not call itself again.
    connect(editDelay, &QLineEdit::textEdited, this, [this] { editDelayChange(editDelay, btnSaveDelay); });
    connect(editReportDelay, &QLineEdit::textEdited, this,
            [this] { editDelayChange(editReportDelay, btnReportDelaySave); });
    connect(btnSaveDelay, &QPushButton::clicked, this, [this] { btnSaveDelayClick(); });
    connect(btnReportDelaySave, &QPushButton::clicked, this, [this] { btnReportDelaySaveClick(); });
    connect(btnStatus, &QPushButton::clicked, this, [this] { btnStatusClick(); });
    connect(btnSensorMainSubTable, &QPushButton::clicked, this, [this] { btnSensorMainSubTableClick(); });
    connect(btnSetTime, &QPushButton::clicked, this, [this] { btnSetTimeClick(); });
    connect(btnSetReadyMode, &QPushButton::clicked, this, [this] { btnSetReadyModeClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

// Unlike ClearDelays, this empties the status too, because nothing of the device remains on the
// page.
void TSensorTouchPointConfigPage::ClearPage()
{
    ClearDelays();
    lbStatus->clear();
    grpObject->ClearTargets();
}

void TSensorTouchPointConfigPage::SetTexts()
{
    grpObject->SetTexts();
}

bool TSensorTouchPointConfigPage::HasDelay() const
{
    // Empty text, or text that is no number, falls back to 0 and so counts as no delay.
    return StrToIntDef(editDelay->text().trimmed(), 0) != 0;
}

// Touches the contents only. Which of the two delay forms is visible or enabled is settled in
// PrepareDelayControls.
void TSensorTouchPointConfigPage::ClearDelays()
{
    editDelay->clear();
    editReportDelay->clear();
    for (QSpinBox* part : {spHour, spMinute, spSecond})
        part->setValue(0);
}

void TSensorTouchPointConfigPage::ApplyRights()
{
    // Rights are only taken away here. Enabling is left to PrepareDelayControls and
    // editDelayChange, which ask CanModify themselves, so calling this never offers a save for
    // which nothing was typed.
    if (!CanModify())
        for (QPushButton* save : {btnSaveDelay, btnReportDelaySave})
            save->setEnabled(false);
    grpObject->ApplyRights();
}

void TSensorTouchPointConfigPage::ShowDelay(int seconds)
{
    editDelay->setText(QString::number(seconds));
}

// Expects the delay already split up. The spin boxes clamp to their ranges, so an hour above 18
// would be shown as 18.
void TSensorTouchPointConfigPage::ShowDelayParts(int hours, int minutes, int seconds)
{
    spHour->setValue(hours);
    spMinute->setValue(minutes);
    spSecond->setValue(seconds);
}

void TSensorTouchPointConfigPage::ShowReportDelay(int seconds)
{
    editReportDelay->setText(QString::number(seconds));
}

void TSensorTouchPointConfigPage::ShowStatus(const QString& text)
{
    lbStatus->setText(text);
}

QString TSensorTouchPointConfigPage::ErrorTag(const char* handler) const
{
    return QStringLiteral("(T%1.%2)").arg(host_.Window()->objectName(), QLatin1String(handler));
}

// Tells the user when no device is chosen, so callers simply leave on false without a message of
// their own.
bool TSensorTouchPointConfigPage::IsDeviceChosen() const
{
    if (!cboDeviceInSetup->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("public", "99839"), host_.Window()->windowTitle());
    return false;
}

// An index of -1 means no choice; entry 0 is a valid action and must pass.
bool TSensorTouchPointConfigPage::IsActionChosen() const
{
    if (cboActionType->currentIndex() >= 0)
        return true;
    ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03326"), host_.Window()->windowTitle());
    return false;
}

// Finds the key of the host's current device in the working tables. The result can be null, which
// callers test before they read or write rows with it.
QVariant TSensorTouchPointConfigPage::DeviceIndex() const
{
    return SensorDeviceIndex(host_.DevSubNetID(), host_.DevDeviceID());
}

// ---- Device and action ----------------------------------------------------------------------------------------

void TSensorTouchPointConfigPage::cboDeviceInSetupClick()
{
    const TWaitCursor hourglass;
    try {
        // Emptied and hidden before any check, so that leaving early does not keep the previous
        // device's targets and delays on the page.
        grpObject->ClearTargets();
        grpSetDelay->hide();
        grpSetReportDelay->hide();
        // TakeDevice has to succeed before the host is asked for DevType or its addresses, since
        // everything below works with the device it took.
        if (!IsDeviceChosen() || !host_.TakeDevice(cboDeviceInSetup->currentText()))
            return;
        const quint16 type = host_.DevType();
        TSensorTouchPointState& state = host_.State();
        grpObject->LayOutGrid(type);
        grpObject->ShowCopyButton(cboActionType->currentIndex() == 0);
        // Enabled state and visibility are separate here: type 123 keeps these two disabled even
        // when CheckIsHasMainSubTable or the action choice shows them.
        btnSetReadyMode->setEnabled(type != 123);
        btnSetTime->setEnabled(type != 123);
        // Sets a fresh caption before CheckIsHasMainSubTable adds the mode in brackets. Without
        // it, choosing devices in turn would pile up one note after another.
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
        const TSensorsHBusy busy(host_, cboDeviceInSetup);
        // Must run before the status decision below, because it settles MotionSensorMode for this
        // device. If the mode cannot be read, the page stays without delays and targets.
        if (!CheckIsHasMainSubTable(host_.DevSubNetID(), host_.DevDeviceID(), type))
            return;
        TCachedQuery query;
        // Takes the first row found. Without a row CurSensorType keeps its value, which the block
        // record and the master/slave dialog later use.
        if (RunStatement(query, QStringLiteral("select SensorType from tmpSensorTypeInfo where DIndex=?"),
                         {DeviceIndex()})
            && query.next())
            state.CurSensorType = quint8(query.value(0).toUInt());
        const bool status = ReportsStatus(type) && MotionSensorMode == 0;
        // The visibility is set before the layout call, which counts visible boxes only.
        grpStatus->setVisible(status);
        LayOutTargetsBox();
        lbStatus->clear();
        if (status)
            btnStatusClick();
        // An action chosen for the previous device is kept; only when there is none does entry 0
        // become the choice.
        if (cboActionType->currentIndex() < 0 && cboActionType->count() > 0)
            cboActionType->setCurrentIndex(0);
        // Called directly, because setCurrentIndex above does not send activated, and an action
        // kept from before needs its delays and targets read for the new device too.
        cboActionTypeClick();
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}

bool TSensorTouchPointConfigPage::CheckIsHasMainSubTable(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    try {
        // A type without the master/slave feature resets the mode to 0, so that a value left by
        // another device cannot suppress the status box. It counts as success, as there was
        // nothing to read.
        if (!DeviceTypeIsHasMainSubSensor(deviceType)) {
            MotionSensorMode = 0;
            for (QPushButton* button : {btnSensorMainSubTable, btnSetTime, btnSetReadyMode})
                button->hide();
            return true;
        }
        if (!ReadMotionSensorMode(subNetID, deviceID))
            return false;
        // Shows the ready mode button for the moment; cboActionTypeClick decides on it again by
        // action and type.
        for (QPushButton* button : {btnSensorMainSubTable, btnSetTime, btnSetReadyMode})
            button->show();
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defSensorMainSubTable"), MotionSensorMode, note);
        // Extends the caption that is there: "Sensor" with the note "Master" becomes "Sensor
        // (Master)". The caller has to set the plain caption first.
        host_.Window()->setWindowTitle(QStringLiteral("%1 (%2)").arg(host_.Window()->windowTitle(), note));
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSensorTouchPoint.CheckIsHasMainSubTable)"));
        return false;
    }
}

// Works from CurActionType, so the state must be updated before the call. It empties the fields
// first, and ShowDelays fills them afterwards.
void TSensorTouchPointConfigPage::PrepareDelayControls()
{
    const bool delayed = host_.State().CurActionType != 0;
    const bool inHours = ShowsDelayInHours(host_.DevType());
    ClearDelays();
    for (QWidget* control : std::initializer_list<QWidget*>{editDelay, spHour, spMinute, spSecond, editReportDelay})
        control->setEnabled(delayed);
    // The save buttons need the user's rights in addition to the action, while the fields can be
    // enabled without them.
    for (QPushButton* save : {btnSaveDelay, btnReportDelaySave})
        save->setEnabled(delayed && CanModify());
    // Seconds and the hours, minutes and seconds parts exclude each other: the same flag that
    // hides this field shows the parts below.
    editDelay->setVisible(!inHours);
    // The box names the unit of the editor it holds.
    grpSetDelay->setTitle(inHours ? GetLanguageText("frmSensorTouchPoint", "03601")
                                  : GetLanguageText("frmSensorTouchPoint", "03600"));
    for (QWidget* part : std::initializer_list<QWidget*>{spHour, spMinute, spSecond, lblDelay})
        part->setVisible(inHours);
}

void TSensorTouchPointConfigPage::showEvent(QShowEvent* event)
{
    // Visibility may have changed while the page was hidden, so the place of the targets is worked
    // out before it appears.
    LayOutTargetsBox();
    QWidget::showEvent(event);
}

void TSensorTouchPointConfigPage::LayOutTargetsBox()
{
    // The targets take the room of the boxes above them that this device or action does not show; their bottom
    // stays where the layout put it, and their grid grows with them.
    const int gap = grpSetDelay->y() - (grpSelDeviceInConfig->y() + grpSelDeviceInConfig->height());
    int top = std::max(grpSelDeviceInConfig->y() + grpSelDeviceInConfig->height(),
                       grpSelActionType->y() + grpSelActionType->height());
    // Tested against this page with isVisibleTo, since isVisible would be false for every box
    // while the page itself is not shown.
    for (QWidget* box : {grpSetDelay, grpSetReportDelay, grpStatus})
        if (box->isVisibleTo(this))
            top = std::max(top, box->y() + box->height());
    top += gap;
    const QRect targets = grpObject->geometry();
    // Positive when the targets move up, negative when they must give way. For example, with the
    // targets at y 250 and 200 high and a new top of 180, grown is 70: the box becomes 270 high
    // and its bottom stays at 450.
    const int grown = targets.top() - top;
    // Repeated calls end here once the box is in place, so the grid is not enlarged a second time.
    if (grown == 0)
        return;
    grpObject->setGeometry(targets.left(), top, targets.width(), targets.height() + grown);
    QWidget* grid = grpObject->strgrdSwitchSensor;
    grid->resize(grid->width(), grid->height() + grown);
}

// Loads everything that depends on the action, in a fixed order: state, controls, delays, layout,
// targets. It also serves as the last step of choosing a device.
void TSensorTouchPointConfigPage::cboActionTypeClick()
{
    const TWaitCursor hourglass;
    try {
        grpObject->ClearTargets();
        grpSetDelay->hide();
        grpSetReportDelay->hide();
        if (!IsDeviceChosen() || !IsActionChosen())
            return;
        const QVariant dIndex = DeviceIndex();
        if (dIndex.isNull())
            return;
        TSensorTouchPointState& state = host_.State();
        // The type comes from the text shown, not from the list index, as the list is filled from
        // a table and its positions need not equal the types.
        state.CurActionType = quint8(GetSwitchSensorActionTypeFrmNote(cboActionType->currentText()));
        // Action 0 goes with block 0, any other action with block 1; btnSaveDelayClick passes this
        // number on with the block record.
        state.CurBlock = state.CurActionType != 0 ? 1 : 0;
        PrepareDelayControls();
        grpObject->ShowCopyButton(state.CurActionType == 0);
        const bool delayed = state.CurActionType == DelayedAction;
        // Overrides what CheckIsHasMainSubTable showed: with type 125 the button appears for
        // action 1 and goes for the others, with type 130 it stays hidden.
        btnSetReadyMode->setVisible(delayed && HasReadyMode(host_.DevType()));
        if (delayed) {
            // The guard lives in this inner block, so it ends after the delays are read and before
            // the targets are fetched.
            const TSensorsHBusy busy(host_, cboActionType);
            // A failed read leaves both delay boxes hidden and skips the targets.
            if (!ShowDelays(dIndex))
                return;
        }
        grpSetDelay->setVisible(delayed);
        grpSetReportDelay->setVisible(delayed);
        // Needs the visibility set just above; called earlier, it would place the targets as if
        // the delay boxes were still hidden.
        LayOutTargetsBox();
        // The targets come last, when state, delays and layout are settled for the new action.
        grpObject->editFrmObjectChange();
        grpObject->editToObjectChange();
        grpObject->bitbtnEnterClick();
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}

// Handles the action delay first and the report delay second, and stops at the first failed read.
// A value from the table is put in the fields here; after a read from the device, the reply shows
// it through ShowDelay, ShowDelayParts or ShowReportDelay.
bool TSensorTouchPointConfigPage::ShowDelays(const QVariant& dIndex)
{
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    if (const auto delay = TableDelay(dIndex, "DelayTime", "IsHadUpdatedDelayTime")) {
        // Splits the seconds for the hours group: 3725 gives 3725 / 3600 = 1 h, the remaining 125
        // / 60 = 2 min and 3725 % 60 = 5 s.
        if (ShowsDelayInHours(host_.DevType()))
            ShowDelayParts(*delay / 3600, *delay % 3600 / 60, *delay % 60);
        else
            ShowDelay(*delay);
    } else if (!ReadSensorDelayTime(subNetID, deviceID, DelayContext)) {
        return false;
    }
    if (const auto delay = TableDelay(dIndex, "ReportDelay", "IsHadUpdatedReportDelay"))
        ShowReportDelay(*delay);
    else if (!ReadSensorReportDelayTime(subNetID, deviceID, ReportDelayContext))
        return false;
    return true;
}

void TSensorTouchPointConfigPage::Refresh()
{
    const QVariant dIndex = DeviceIndex();
    // Clearing comes before the device is chosen again, because ShowDelays would otherwise take a
    // delay still flagged as read from the table.
    if (!dIndex.isNull())
        ClearSensorTmpTables(false, false, dIndex.toString(), true);
    cboDeviceInSetupClick();
}

// ---- Saving the delays -----------------------------------------------------------------------------------------

void TSensorTouchPointConfigPage::editDelayChange(QLineEdit* edit, QPushButton* save)
{
    save->setEnabled(CanModify());
    // Empty text is let through so that the field can be cleared while typing. Other unfit text
    // becomes 0 and is selected, so the next key replaces it.
    if (!edit->text().isEmpty() && !IsNumeric(edit->text(), true, 0, MaxSecondsDelay, true)) {
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
        edit->selectAll();
    }
}

std::optional<int> TSensorTouchPointConfigPage::DelaySeconds() const
{
    if (ShowsDelayInHours(host_.DevType())) {
        // For example, 1 h, 30 min and 15 s give 3600 + 1800 + 15 = 5415. The sum is tested here,
        // before the caller narrows it to quint16.
        const int seconds = spHour->value() * 3600 + spMinute->value() * 60 + spSecond->value();
        if (seconds > MaxHoursGroupDelay) {
            ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03402"));
            return std::nullopt;
        }
        return seconds;
    }
    // Checked again at saving, because editDelayChange lets an empty field pass.
    if (!IsNumeric(editDelay->text(), true, 0, MaxSecondsDelay, true))
        return std::nullopt;
    return editDelay->text().trimmed().toInt();
}

void TSensorTouchPointConfigPage::btnSaveDelayClick()
{
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnSaveDelay);
    try {
        if (!IsDeviceChosen() || !IsActionChosen())
            return;
        const std::optional<int> seconds = DelaySeconds();
        const QVariant dIndex = DeviceIndex();
        if (!seconds || dIndex.isNull())
            return;
        const quint8 subNetID = host_.DevSubNetID();
        const quint8 deviceID = host_.DevDeviceID();
        // The device has to accept the delay before the table is touched; otherwise the table
        // would later show a delay the device does not hold.
        if (!ModifySensorDelay(subNetID, deviceID, quint16(*seconds)))
            return;
        // Every type keeps its confirmed delay, so that the next display shows what the device holds.
        if (!StoreDelayRow(dIndex, "DelayTime", "IsHadUpdatedDelayTime", *seconds))
            return;
        const TSensorTouchPointState& state = host_.State();
        // The block record follows the delay for action 1 outside the hours group: a delay of 30
        // writes mode 0xD0, a delay of 0 writes 0xC0.
        if (!ShowsDelayInHours(host_.DevType()) && state.CurActionType == DelayedAction)
            ModifySensorBlockInfo(subNetID, deviceID, state.CurSensorType, state.CurBlock,
                                  *seconds != 0 ? DelayedBlockMode : ImmediateBlockMode, 0);
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
}

void TSensorTouchPointConfigPage::btnReportDelaySaveClick()
{
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    // Stays false after a refused check, a failed request or an exception, and then the button is
    // offered again at the end.
    bool saved = false;
    {
        // This guard is bound to the same button and ends with the inner block, so the enabled
        // state set after the block is the one that stays.
        const TSensorsHBusy busy(host_, btnReportDelaySave);
        try {
            const QVariant dIndex = DeviceIndex();
            if (IsDeviceChosen() && IsActionChosen() && !dIndex.isNull()
                && IsNumeric(editReportDelay->text(), true, 0, MaxSecondsDelay, true)) {
                const int seconds = editReportDelay->text().trimmed().toInt();
                // The table is written only if the device took the value, and both must succeed to
                // count as saved.
                saved = ModifySensorReportDelay(host_.DevSubNetID(), host_.DevDeviceID(), quint16(seconds))
                        && StoreDelayRow(dIndex, "ReportDelay", "IsHadUpdatedReportDelay", seconds);
            }
        } catch (const std::exception&) {
            // The request that failed has said why.
        }
    }
    btnReportDelaySave->setEnabled(!saved);
}

// ---- Status and dialogs ----------------------------------------------------------------------------------------

void TSensorTouchPointConfigPage::btnStatusClick()
{
    // Uses the device text kept in the host's state and not the list, and leaves silently when it
    // does not parse.
    const TSensorsHDevice device = ParseSensorsHDevice(host_.State().CurDeviceText);
    if (!device.Valid)
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnStatus);
    try {
        // The data is a byte array of length 1 holding the value 3, not the character '3'.
        SendAndWaitReply(device.SubNetID, device.DeviceID, QByteArray(1, char(StatusItem)), 1, StatusRequest, false,
                         grpStatus->title(), host_.Window()->windowTitle(), 0);
    } catch (const std::exception&) {
        // The request has said why.
    }
}

void TSensorTouchPointConfigPage::btnSensorMainSubTableClick()
{
    if (!IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnSensorMainSubTable);
    // Progress and status text are set before the dialog is opened, and this handler takes them
    // back only if the dialog was not shown.
    host_.ShowProgress(true);
    host_.SetStatusText(GetLanguageText("frmSetMainSubTable", "00000"));
    const TSensorTouchPointState& state = host_.State();
    const bool shown = RunFamilyDialog<ISetMainSubTableEntry>(
        SetMainSubTableFormName, host_.Window(), [&](ISetMainSubTableEntry& dialog) {
            // The dialog is given the host first and then the device with the type and sensor type
            // kept in the state, so a device must have been taken before.
            dialog.SetOpener(&host_);
            dialog.ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model, state.CurDeviceType,
                                          state.CurSensorType);
            return true;
        });
    if (!shown) {
        host_.ShowProgress(false);
        host_.SetStatusText(QString());
    }
}

void TSensorTouchPointConfigPage::btnSetTimeClick()
{
    if (!IsDeviceChosen())
        return;
    // The address and model come from the list's text, so the dialog works on the device that is
    // visibly chosen.
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnSetTime);
    RunFamilyDialog<ISetTimeEntry>(SetTimeFormName, host_.Window(), [&](ISetTimeEntry& dialog) {
        dialog.ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, device.Model);
        return true;
    });
}

void TSensorTouchPointConfigPage::btnSetReadyModeClick()
{
    if (!IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    // The type is looked up from the model and address of the listed device instead of being taken
    // from the host.
    const quint16 type = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, btnSetReadyMode);
    RunFamilyDialog<IReadyModeEntry>(ReadyModeDialogFormName, host_.Window(), [&](IReadyModeEntry& dialog) {
        dialog.ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID, type, device.Model);
        return true;
    });
}
