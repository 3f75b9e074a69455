/*
 * Fills one sheet of the panel editor with the doorbell, room, card, indicator and sensitivity
 * settings of a panel, and sends edited values back over the bus. Enter runs the reads in a fixed
 * order and stops when the doorbell or sensitivity read fails. Replies land in the shared RecBuf,
 * which the next request reuses, so a method takes its bytes out right after its read succeeds.
 * Click handlers that use the bus test IsBusy first and then hold TPanelHostBusy while they wait.
 * The room and card-record buttons address the device in PanelDeviceText; the indicator,
 * sensitivity and send-card handlers use PanelSubNetID and PanelDeviceID.
 */
#include "devices/panel/pages/unitPanelDoorbellSheet.h"

#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/protocol/zanPanelHotelFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Limits typing in both room boxes and is also the length taken from a reply, so the two must
// change together.
constexpr int RoomTextLength = 5;
// Has to cover every id up to MaxIndicatorState: SetIndicatorState looks a button up by its
// clamped id, and QButtonGroup::button gives null for an id that was not added.
constexpr int StateCount = 4;
constexpr int IndicatorStateColumn = 2;   // number and name before it
constexpr int IndicatorRowHeight = 22;

// Gate for the doorbell requests: ReadDoorbell and btnRoomInfoClick return for any other type
// before a request goes out.
bool IsDoorbellType(quint16 type)
{
    return IsPanelTypeOf(type, {3054, 3056, 3059, 3061});
}

// Decides both whether the room group shows and whether the room request is sent, which keeps the
// two in step.
bool HasRoomNumber(quint16 type)
{
    return type == 3056 || type == 3061;
}

} // namespace

TPanelDoorbellSheet::TPanelDoorbellSheet(IPanelEditorHost& host, QWidget* sheet) : QObject(sheet), host_(host)
{
    PanAddnewCard = NewControl<QFrame>("PanAddnewCard", sheet);
    grpdoorbellset = NewControl<QGroupBox>("grpdoorbellset", PanAddnewCard);
    lblDoorbell = NewControl<QLabel>("lblDoorbell", grpdoorbellset);
    editDoorbell = NewControl<QLineEdit>("editDoorbell", grpdoorbellset);
    lblDoorbellTip = NewControl<QLabel>("lblDoorbellTip", grpdoorbellset);
    chbControlAll = NewControl<QCheckBox>("chbControlAll", grpdoorbellset);
    chbRestoreBef = NewControl<QCheckBox>("chbRestoreBef", grpdoorbellset);
    chbWaitLed = NewControl<QCheckBox>("chbWaitLed", grpdoorbellset);
    gpRoomInfo = NewControl<QGroupBox>("gpRoomInfo", PanAddnewCard);
    lblRoomNum = NewControl<QLabel>("lblRoomNum", gpRoomInfo);
    editRoomNum = NewControl<QLineEdit>("editRoomNum", gpRoomInfo);
    btnRoomInfo = NewControl<QPushButton>("btnRoomInfo", PanAddnewCard);
    grpsendCards = NewControl<QGroupBox>("grpsendCards", PanAddnewCard);
    lblCardKind = NewControl<QLabel>("lblCardKind", grpsendCards);
    cboCardKind = NewControl<QComboBox>("cboCardKind", grpsendCards);
    lblRoomNo = NewControl<QLabel>("lblRoomNo", grpsendCards);
    editRoomNo = NewControl<QLineEdit>("editRoomNo", grpsendCards);
    chbsendCard = NewControl<QCheckBox>("chbsendCard", grpsendCards);
    btnReadCardInfo = NewControl<QPushButton>("btnReadCardInfo", grpsendCards);
    bibtnSave = NewControl<QPushButton>("bibtnSave", grpsendCards);
    grpLEDLights = NewControl<QGroupBox>("grpLEDLights", PanAddnewCard);
    lblLEDlight = NewControl<QLabel>("lblLEDlight", grpLEDLights);
    cboLEDlight = NewControl<QComboBox>("cboLEDlight", grpLEDLights);
    rbtnON = NewControl<QRadioButton>("rbtnON", grpLEDLights);
    rbtnOFF = NewControl<QRadioButton>("rbtnOFF", grpLEDLights);
    asdLED = NewControl<TZanStringGrid>("asdLED", grpLEDLights);
    btnRshLED = NewControl<QPushButton>("btnRshLED", grpLEDLights);
    btnSaveLED = NewControl<QPushButton>("btnSaveLED", grpLEDLights);
    grpSensitivity = NewControl<QGroupBox>("grpSensitivity", PanAddnewCard);
    lblSensitivity = NewControl<QLabel>("lblSensitivity", grpSensitivity);
    editSensitivity = NewControl<QSpinBox>("editSensitivity", grpSensitivity);
    lblSensitivityTip = NewControl<QLabel>("lblSensitivityTip", grpSensitivity);
    bitbtnSensitivity = NewControl<QPushButton>("bitbtnSensitivity", grpSensitivity);
    bibtnExit = NewControl<QPushButton>("bibtnExit", PanAddnewCard);

    editRoomNum->setMaxLength(RoomTextLength);
    editRoomNo->setMaxLength(RoomTextLength);
    editSensitivity->setRange(1, 7);
    rbtnON->setProperty("Tag", 1);
    rbtnOFF->setProperty("Tag", 0);
    rbtnON->setChecked(true);
    // Must run before SetCaptions or any indicator method, because they dereference the
    // stateGroups_ pointers that are set here.
    CreateIndicatorGrid();

    connect(btnRoomInfo, &QPushButton::clicked, this, [this] { btnRoomInfoClick(); });
    connect(bibtnSave, &QPushButton::clicked, this, [this] { bibtnSaveClick(); });
    connect(btnReadCardInfo, &QPushButton::clicked, this, [this] { btnReadCardInfoClick(); });
    connect(chbsendCard, &QCheckBox::clicked, this, [this] { chbsendCardClick(); });
    connect(bibtnExit, &QPushButton::clicked, this, [this] { bibtnExitClick(); });
    // textEdited fires for typing but not for setText, so a time filled in by ReadDoorbell does
    // not start the check.
    connect(editDoorbell, &QLineEdit::textEdited, this, [this] { editDoorbellChange(); });
    connect(rbtnON, &QRadioButton::clicked, this, [this] { rbtnONClick(); });
    connect(rbtnOFF, &QRadioButton::clicked, this, [this] { rbtnONClick(); });
    // activated comes from the user's choice, not from setCurrentIndex, so refilling the list in
    // SetCaptions or preselecting in Enter starts no bus read through this connection.
    connect(cboLEDlight, &QComboBox::activated, this, [this] { cboLEDlightChange(); });
    // Refreshing is the same as choosing the current indicator again: its linkage is read anew and
    // unsaved choices in the grid are replaced.
    connect(btnRshLED, &QPushButton::clicked, this, [this] { cboLEDlightChange(); });
    connect(btnSaveLED, &QPushButton::clicked, this, [this] { btnSaveLEDClick(); });
    connect(bitbtnSensitivity, &QPushButton::clicked, this, [this] { bitbtnSensitivityClick(); });
}

// Builds one row per indicator with a radio group in the last column. Each group hangs under its
// cell widget, so stateGroups_ holds plain pointers that live as long as the grid keeps those
// cells.
void TPanelDoorbellSheet::CreateIndicatorGrid()
{
    // Number and name are titles; only the state cells take input.
    asdLED->SetFixedRows(0);
    asdLED->SetFixedCols(0);
    asdLED->SetColCount(3);
    // Rows and columns have to exist before setCellWidget below can place a widget in them.
    asdLED->SetRowCount(IndicatorCount);
    asdLED->SetEditing(false);
    asdLED->horizontalHeader()->hide();
    asdLED->horizontalHeader()->setStretchLastSection(true);
    asdLED->SetColWidths(0, 80);
    asdLED->SetColWidths(1, 110);
    for (int row = 0; row < IndicatorCount; ++row) {
        asdLED->SetRowHeights(row, IndicatorRowHeight);
        // The four states of an indicator as a radio choice in its row's cell.
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(2, 0, 2, 0);
        auto* group = new QButtonGroup(cell);
        for (int state = 0; state < StateCount; ++state) {
            auto* choice = new QRadioButton(cell);
            // The button id is the state value itself, so checkedId can go into the linkage record
            // without a lookup table.
            group->addButton(choice, state);
            layout->addWidget(choice);
        }
        group->button(0)->setChecked(true);
        stateGroups_[std::size_t(row)] = group;
        asdLED->setCellWidget(row, IndicatorStateColumn, cell);
    }
}

// Can run again after a language switch: the lists are rebuilt and their selections put back,
// while the radio buttons only get new texts and keep their checks.
void TPanelDoorbellSheet::SetCaptions()
{
    const QString indicators[IndicatorCount] = {
        GetLanguageText("frmPanel", "03392"), GetLanguageText("frmPanel", "03393"),
        GetLanguageText("frmPanel", "03394"), GetLanguageText("frmPanel", "03395"),
        GetLanguageText("frmPanel", "03396"), GetLanguageText("frmPanel", "03397"),
    };
    const QString states[StateCount] = {
        GetLanguageText("frmPanel", "03398"), GetLanguageText("frmPanel", "03399"),
        GetLanguageText("frmPanel", "03400"), GetLanguageText("frmPanel", "03401"),
    };
    // Kept because clear drops the selection, and the first item added to an empty combo box
    // becomes current. Without the restore, "nothing chosen" (-1) would turn into indicator 0.
    const int chosen = cboLEDlight->currentIndex();
    cboLEDlight->clear();
    for (int row = 0; row < IndicatorCount; ++row) {
        cboLEDlight->addItem(indicators[row]);
        asdLED->SetCells(0, row, GetLanguageText("frmLogicDevice", "00048") + QString::number(row + 1));
        asdLED->SetCells(1, row, indicators[row]);
        for (int state = 0; state < StateCount; ++state)
            stateGroups_[std::size_t(row)]->button(state)->setText(QStringLiteral("   %1   ").arg(states[state]));
    }
    cboLEDlight->setCurrentIndex(chosen);
    const int kind = cboCardKind->currentIndex();
    cboCardKind->clear();
    // Item index and card type differ by 2: index 0 is type 2 and index 4 is type 6.
    // btnReadCardInfoClick and bibtnSaveClick rely on this offset, so a changed range must be
    // carried into both.
    for (int cardType = 2; cardType <= 6; ++cardType)
        cboCardKind->addItem(CardTypeName(cardType, LanguageType == 1));
    cboCardKind->setCurrentIndex(kind);
}

// Only visibility changes here. The three flag boxes hidden on 3061 keep their checks, and
// btnRoomInfoClick still passes them on.
void TPanelDoorbellSheet::ApplyDeviceType(quint16 deviceType)
{
    const bool hotelCard = deviceType == 3061;
    grpSensitivity->setVisible(hotelCard);
    grpLEDLights->setVisible(hotelCard);
    for (QCheckBox* flag : {chbControlAll, chbRestoreBef, chbWaitLed})
        flag->setVisible(!hotelCard);
    gpRoomInfo->setVisible(HasRoomNumber(deviceType));
    grpsendCards->setVisible(deviceType == 3056);
}

// ---- Entering and the doorbell --------------------------------------------------------------------------------

bool TPanelDoorbellSheet::Enter(quint16 deviceType)
{
    ApplyDeviceType(deviceType);
    const quint8 subNetID = host_.State().PanelSubNetID;
    const quint8 deviceID = host_.State().PanelDeviceID;
    if (deviceType == 3061) {
        // A first visit has no indicator chosen, and ReadLinkage returns at once for index -1; a
        // choice from an earlier visit is kept.
        if (cboLEDlight->currentIndex() < 0)
            cboLEDlight->setCurrentIndex(0);
        // The outcome is not looked at: a failed linkage read leaves the grid as it was, and
        // entering goes on with the doorbell.
        ShowChosenIndicator();
    }
    if (!ReadDoorbell(subNetID, deviceID, deviceType))
        return false;
    chbWaitLed->setChecked(PanelWaitLed == 1);
    if (deviceType == 3061) {
        // Clears what the doorbell and room replies left behind, since the sensitivity is taken
        // from byte 1 of the same buffer.
        RecBuf.fill(0);
        return ReadSensitivityBox();
    }
    return true;
}

// Runs flags, time and room number in turn and returns false at the first failure, so boxes filled
// before that point already show the new values while later ones keep the old.
bool TPanelDoorbellSheet::ReadDoorbell(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    if (!IsDoorbellType(deviceType))
        return false;
    // Held across all the requests, so the window does not become free between two of them.
    const TPanelHostBusy busy(host_);
    PanAddnewCard->show();
    if (!ReadDoorbellFlags(subNetID, deviceID))
        return false;
    chbControlAll->setChecked(PanelControlAll != 0);
    chbRestoreBef->setChecked(PanelRestoreBefore != 0);
    RecBuf.fill(0);
    if (!ReadDoorbellTime(subNetID, deviceID))
        return false;
    // The time comes as two bytes, high byte first: 14 and 16 give 14 * 256 + 16 = 3600 seconds.
    editDoorbell->setText(QString::number(RecBuf[9] * 256 + RecBuf[10]));
    gpRoomInfo->setVisible(HasRoomNumber(deviceType));
    grpsendCards->setVisible(deviceType == 3056);
    chbsendCard->setChecked(false);
    if (HasRoomNumber(deviceType)) {
        RecBuf.fill(0);
        if (!ReadModifyRoomNumber(subNetID, deviceID, 0, QString()))
            return false;
        editRoomNum->setText(GetRemark(RecBuf, 0, RoomTextLength));
    }
    // setChecked does not emit clicked, so the handler is called by hand. With the box just
    // unchecked it disables the card type and room boxes and returns before sending anything.
    chbsendCardClick();
    return true;
}

// Leaves both outputs untouched when the text names no device, so callers must test the result
// before using them.
bool TPanelDoorbellSheet::DeviceOfText(quint8& subNetID, quint8& deviceID) const
{
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(host_.State().PanelDeviceText);
    if (!device)
        return false;
    subNetID = device->SubNetID;
    deviceID = device->DeviceID;
    return true;
}

// Returns true for a hidden or empty box, so a half-typed entry is not complained about. Otherwise
// a bad value gets the focus and is selected, ready to be overtyped.
bool TPanelDoorbellSheet::editDoorbellChange()
{
    if (!editDoorbell->isVisible() || editDoorbell->text().isEmpty())
        return true;
    if (IsNumericOrNA(editDoorbell->text(), true, 0, MaxDoorbellSeconds, true))
        return true;
    editDoorbell->setFocus();
    editDoorbell->selectAll();
    return false;
}

// Sends flags, time and, where the type has one, the room number. The chain stops at the first
// failure, so earlier parts may already be stored in the panel; the success message needs all of
// them.
void TPanelDoorbellSheet::btnRoomInfoClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (host_.IsBusy() || !IsDoorbellType(Type()) || !DeviceOfText(subNetID, deviceID))
        return;
    // The time must be a number in range: a typed word or "N/A" would go out as a wrong time.
    if (!IsNumeric(editDoorbell->text(), true, 0, MaxDoorbellSeconds, true)) {
        editDoorbell->setFocus();
        editDoorbell->selectAll();
        return;
    }
    if (!MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(btnRoomInfo);
    const TPanelHostBusy busy(host_);
    // The cast cannot cut anything off, as the range check above has already limited the value to
    // MaxDoorbellSeconds.
    const auto seconds = quint16(editDoorbell->text().trimmed().toInt());
    if (!ModifyDoorbellFlags(subNetID, deviceID, chbControlAll->isChecked(), chbRestoreBef->isChecked(),
                             chbWaitLed->isChecked())
        || !ModifyDoorbellTime(subNetID, deviceID, seconds))
        return;
    if (HasRoomNumber(Type()) && !ReadModifyRoomNumber(subNetID, deviceID, 1, editRoomNum->text()))
        return;
    ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), host_.Caption());
}

// ---- Card record ------------------------------------------------------------------------------------------------

void TPanelDoorbellSheet::btnReadCardInfoClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (host_.IsBusy() || !DeviceOfText(subNetID, deviceID))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(btnReadCardInfo);
    const TPanelHostBusy busy(host_);
    RecBuf.fill(0);
    // The fourth argument picks the direction: 0 reads the record into RecBuf, while
    // bibtnSaveClick passes 1 to write it.
    if (!ReadModifyHotelCardInfo(subNetID, deviceID, 0, 0, QString()))
        return;
    // Turns the card type into a list index and clears the choice for a type outside the list.
    // With five items, 4 gives index 2, while 1 and 7 give -1. The lower bound is tested first so
    // that the subtraction cannot go negative.
    cboCardKind->setCurrentIndex(RecBuf[9] >= 2 && RecBuf[9] - 2 < cboCardKind->count() ? RecBuf[9] - 2 : -1);
    editRoomNo->setText(GetRemark(RecBuf, 1, RoomTextLength));
}

void TPanelDoorbellSheet::bibtnSaveClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    // Without a chosen card type the index is -1, which would go out as type 1, so saving stops
    // here.
    if (host_.IsBusy() || !DeviceOfText(subNetID, deviceID) || cboCardKind->currentIndex() < 0
        || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(bibtnSave);
    const TPanelHostBusy busy(host_);
    if (ReadModifyHotelCardInfo(subNetID, deviceID, 1, quint8(cboCardKind->currentIndex() + 2), editRoomNo->text()))
        ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), host_.Caption());
}

// Opens or locks the two card boxes first, also when no request follows. ReadDoorbell depends on
// this: it calls in while the window is busy, just to lock them.
void TPanelDoorbellSheet::chbsendCardClick()
{
    const bool sending = chbsendCard->isChecked();
    editRoomNo->setEnabled(sending);
    cboCardKind->setEnabled(sending);
    if (!sending || host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    SendHotelCard(host_.State().PanelSubNetID, host_.State().PanelDeviceID);
}

void TPanelDoorbellSheet::bibtnExitClick()
{
    if (auto* pages = host_.Window()->findChild<QTabWidget*>(QStringLiteral("pagePanel")))
        pages->setCurrentIndex(0);
}

// ---- Indicators and sensitivity ------------------------------------------------------------------------------

int TPanelDoorbellSheet::IndicatorState(int row) const
{
    // checkedId is -1 when no button is checked; that counts as state 0 and keeps the later cast
    // to quint8 from giving 255.
    return std::max(stateGroups_[std::size_t(row)]->checkedId(), 0);
}

void TPanelDoorbellSheet::SetIndicatorState(int row, int state)
{
    stateGroups_[std::size_t(row)]->button(std::clamp(state, 0, int(MaxIndicatorState)))->setChecked(true);
}

bool TPanelDoorbellSheet::IsIndicatorRowEditable(int row) const
{
    return row != cboLEDlight->currentIndex();
}

// Serves both the list and the refresh button. The busy test sits here and not in
// ShowChosenIndicator, which Enter calls directly.
void TPanelDoorbellSheet::cboLEDlightChange()
{
    if (!host_.IsBusy())
        ShowChosenIndicator();
}

void TPanelDoorbellSheet::ShowChosenIndicator()
{
    // The chosen indicator's own row is read-only.
    for (int row = 0; row < IndicatorCount; ++row)
        asdLED->cellWidget(row, IndicatorStateColumn)->setEnabled(IsIndicatorRowEditable(row));
    if (rbtnON->isChecked() || rbtnOFF->isChecked())
        ReadLinkage();
}

// One handler for both radio buttons, because ReadLinkage looks up which side is checked by
// itself.
void TPanelDoorbellSheet::rbtnONClick()
{
    if (!host_.IsBusy())
        ReadLinkage();
}

void TPanelDoorbellSheet::ReadLinkage()
{
    const int chosen = cboLEDlight->currentIndex();
    if (chosen < 0)
        return;
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    // Indicators are numbered from 1 on the bus and from 0 in the list, so list index 2 is
    // requested as 3.
    if (!ReadIndicatorLinkage(host_.State().PanelSubNetID, host_.State().PanelDeviceID, quint8(chosen + 1),
                              rbtnON->isChecked()))
        return;
    for (int row = 0; row < IndicatorCount; ++row) {
        // The six states sit at bytes 12 to 17. The reference also writes the limited value back,
        // so RecBuf and the grid agree afterwards.
        quint8& state = RecBuf[std::size_t(12 + row)];
        state = std::min(state, MaxIndicatorState);
        SetIndicatorState(row, state);
    }
}

void TPanelDoorbellSheet::btnSaveLEDClick()
{
    const int chosen = cboLEDlight->currentIndex();
    if (chosen < 0 || host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(btnSaveLED);
    const TPanelHostBusy busy(host_);
    // Takes in all rows, the disabled one of the chosen indicator too, since the record carries a
    // state for each indicator.
    std::array<quint8, IndicatorCount> states{};
    for (int row = 0; row < IndicatorCount; ++row)
        states[std::size_t(row)] = quint8(IndicatorState(row));
    ModifyIndicatorLinkage(host_.State().PanelSubNetID, host_.State().PanelDeviceID,
                           IndicatorLinkageRecord(quint8(chosen + 1), rbtnON->isChecked(), states));
}

bool TPanelDoorbellSheet::ReadSensitivityBox()
{
    if (!ReadSensitivity(host_.State().PanelSubNetID, host_.State().PanelDeviceID))
        return false;
    // The panel's byte is not the displayed number; SensitivityOfByte translates it into the scale
    // of the box, which accepts 1 to 7.
    editSensitivity->setValue(SensitivityOfByte(RecBuf[1]));
    return true;
}

void TPanelDoorbellSheet::bitbtnSensitivityClick()
{
    if (host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(bitbtnSensitivity);
    const TPanelHostBusy busy(host_);
    ModifySensitivity(host_.State().PanelSubNetID, host_.State().PanelDeviceID, editSensitivity->value());
}
