/*
 * Lists the logic functions of an IR device with their status and remark, and writes back a
 * function's remark and status and the motion sensor's sensitivity and delay. Choosing a device
 * runs a chain of requests that ends at the first failure; results are picked up from shared
 * values such as LogicFunctionStatus and LogicRemarkBuf or shown through the Show methods.
 * Selecting a grid row sets CurLogicNo, which the remark write depends on. Row n of the grid holds
 * function n and row 0 the headings, while the requests count functions from 0.
 */
#include "devices/remote/pages/unitRemoteLogicPage.h"

#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanRemoteDeviceTypes.h"
#include "devices/remote/protocol/zanRemoteReceiverRemark.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/zanRemotePageDevice.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Columns of the function grid; column 0 gets no text from this page.
constexpr int FunctionNumberCol = 1;
constexpr int FunctionRemarkCol = 2;
constexpr int StatusCol = 3;
// Also the upper limit for a function number wherever the page checks one, whatever the count of
// the current device type.
constexpr int RemoteSensorFunctions = 32;
constexpr quint8 ValidStatus = 1;
constexpr int SensitivityLow = 1;
constexpr int SensitivityHigh = 100;

// The grid keeps only this note text, not the ID; GetIDFrmNote turns it back into a status when
// the page needs one.
QString StatusNote(int status)
{
    return GetNoteFrmID(PublicQuery1, QStringLiteral("defValid"), status);
}

} // namespace

int RemoteLogicFunctionCount(quint16 deviceType)
{
    // The sensor types have a fixed count; for other types the number is looked up by the type.
    return IsRemoteSensorType(deviceType) ? RemoteSensorFunctions : GetMaxValueFrmDeviceType(deviceType);
}

TRemoteLogicPage::TRemoteLogicPage(IRemoteEditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabLogicInfo"));
    grpSelDeviceInLogic = NewControl<QGroupBox>("grpSelDeviceInLogic", this);
    lblDeviceInLog = NewControl<QLabel>("lblDeviceInLog", grpSelDeviceInLogic);
    cboDeviceNameInLogic = NewControl<QComboBox>("cboDeviceNameInLogic", grpSelDeviceInLogic);
    grpKeyInLogic = NewControl<QGroupBox>("grpKeyInLogic", this);
    StrGridEnviron = NewControl<TZanStringGrid>("StrGridEnviron", grpKeyInLogic);
    grpCurDeviceRemark = NewControl<QGroupBox>("grpCurDeviceRemark", this);
    lbModifyRemark = NewControl<QLabel>("lbModifyRemark", grpCurDeviceRemark);
    EdtRemark = NewControl<QLineEdit>("EdtRemark", grpCurDeviceRemark);
    Label1 = NewControl<QLabel>("Label1", grpCurDeviceRemark);
    cboCurrentStatus = NewControl<QComboBox>("cboCurrentStatus", grpCurDeviceRemark);
    chbStatus = NewControl<QCheckBox>("chbStatus", grpCurDeviceRemark);
    BtnModifyRemark = NewControl<QPushButton>("BtnModifyRemark", grpCurDeviceRemark);
    grpDeTailsSet = NewControl<QGroupBox>("grpDeTailsSet", this);
    lbDetailsSet = NewControl<QLabel>("lbDetailsSet", grpDeTailsSet);
    btnEnterDetails = NewControl<QPushButton>("btnEnterDetails", grpDeTailsSet);
    grpCurLux = NewControl<QGroupBox>("grpCurLux", this);
    edtCurrentLighten = NewControl<QLineEdit>("edtCurrentLighten", grpCurLux);
    Button1 = NewControl<QPushButton>("Button1", grpCurLux);
    grpCurMoveSensor = NewControl<QGroupBox>("grpCurMoveSensor", this);
    lbSetSensitity = NewControl<QLabel>("lbSetSensitity", grpCurMoveSensor);
    edtsensity = NewControl<QLineEdit>("edtsensity", grpCurMoveSensor);
    lbLeaveTime = NewControl<QLabel>("lbLeaveTime", grpCurMoveSensor);
    Edit6 = NewControl<QLineEdit>("Edit6", grpCurMoveSensor);
    btnModifyMoveSensor = NewControl<QPushButton>("btnModifyMoveSensor", grpCurMoveSensor);
    btnExit = NewCloseButton(host.Window(), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    EdtRemark->setMaxLength(RemarkBusBytes);
    edtCurrentLighten->setReadOnly(true);
    for (QLineEdit* edit : {edtsensity, Edit6, edtCurrentLighten})
        AcceptDigitKeysOnly(edit);
    StrGridEnviron->SetEditing(false);
    StrGridEnviron->setSelectionBehavior(QAbstractItemView::SelectRows);
    StrGridEnviron->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGridEnviron->SetColCount(4);
    StrGridEnviron->SetRowCount(2);
    // Lets eventFilter see the grid's resize events, which is where the column widths are set.
    StrGridEnviron->installEventFilter(this);
    N1 = new QAction(this);
    N2 = new QAction(this);
    StrGridEnviron->addAction(N1);
    StrGridEnviron->addAction(N2);
    StrGridEnviron->setContextMenuPolicy(Qt::ActionsContextMenu);
    pages->addTab(this, QString());

    // The signals are connected last, so setting up the grid above does not run the handlers. The
    // activated signal comes from a choice by the user, even of the same entry again, and not from
    // a change made in code; choosing the shown device once more therefore reads it again.
    connect(cboDeviceNameInLogic, &QComboBox::activated, this, [this] { cboDeviceNameInLogicClick(); });
    connect(N1, &QAction::triggered, this, [this] { cboDeviceNameInLogicClick(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    // The signal gives a table row; GridRow turns it into the grid's own numbering, in which the
    // headings are row 0.
    connect(StrGridEnviron, &QTableWidget::currentCellChanged, this,
            [this](int row) { StrGridEnvironSelectCell(StrGridEnviron->GridRow(row)); });
    connect(StrGridEnviron, &QTableWidget::cellDoubleClicked, this, [this] { btnEnterDetailsClick(); });
    connect(btnEnterDetails, &QPushButton::clicked, this, [this] { btnEnterDetailsClick(); });
    connect(BtnModifyRemark, &QPushButton::clicked, this, [this] { BtnModifyRemarkClick(); });
    connect(btnModifyMoveSensor, &QPushButton::clicked, this, [this] { btnModifyMoveSensorClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The textEdited signal comes from typing only, so a value put in by ShowSensitivity does not
    // run the range check.
    connect(edtsensity, &QLineEdit::textEdited, this, [this] { edtsensityChange(); });
}

void TRemoteLogicPage::SetCaptions()
{
    StrGridEnviron->SetCells(1, 0, GetLanguageText("frmRemoteSender", "00072"));
    StrGridEnviron->SetCells(2, 0, GetLanguageText("frmRemoteSender", "00081"));
    StrGridEnviron->SetCells(3, 0, GetLanguageText("frmRemoteSender", "00082"));
    N1->setText(GetLanguageText("public", "99830"));
    N2->setText(GetLanguageText("frmRemoteSender", "03856"));
    FillStatusList();
}

void TRemoteLogicPage::FillStatusList()
{
    // A window built without a project (the layout checks) has no notes to list.
    if (!PublicConnection.isOpen())
        return;
    // Clearing drops the choice and the first item added becomes current by itself, so the old
    // index is put back. If nothing was chosen it is -1, and BtnModifyRemarkClick then writes
    // nothing.
    const int chosen = cboCurrentStatus->currentIndex();
    cboCurrentStatus->clear();
    // The item's index is its defValid ID (0 invalid, 1 valid).
    for (int id = 0; id <= 1; ++id)
        cboCurrentStatus->addItem(StatusNote(id));
    cboCurrentStatus->setCurrentIndex(chosen);
}

bool TRemoteLogicPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StrGridEnviron && event->type() == QEvent::Resize)
        LayOutGridColumns(StrGridEnviron, {0.2, 0.4, 0.3});
    // The resize is only observed; passing it on lets the grid handle it as usual.
    return QWidget::eventFilter(watched, event);
}

void TRemoteLogicPage::Enter(const QString& deviceText)
{
    if (SelectRemotePageDevice(cboDeviceNameInLogic, chosenDevice_, deviceText))
        cboDeviceNameInLogicClick();
}

bool TRemoteLogicPage::ChosenDevice(quint8& subNetID, quint8& deviceID) const
{
    // The text begins with the subnet and device numbers, parted by a dash: "3-15-Hall" gives 3
    // and 15. The two parameters are written only when both numbers parse, so callers must stop on
    // false.
    const QString text = cboDeviceNameInLogic->currentText().trimmed();
    const std::optional<int> subNet = TextToInt(text.section(QLatin1Char('-'), 0, 0));
    const std::optional<int> device = TextToInt(text.section(QLatin1Char('-'), 1, 1));
    if (!subNet || !device) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return false;
    }
    subNetID = quint8(*subNet);
    deviceID = quint8(*device);
    return true;
}

// ---- The read ---------------------------------------------------------------------------------------------------

void TRemoteLogicPage::cboDeviceNameInLogicClick()
{
    const QString text = cboDeviceNameInLogic->currentText().trimmed();
    const std::optional<int> subNetID = TextToInt(text.section(QLatin1Char('-'), 0, 0));
    const std::optional<int> deviceID = TextToInt(text.section(QLatin1Char('-'), 1, 1));
    LogicRemarkBuf.fill(0);
    // The old contents go before the text is checked, so the previous device's functions do not
    // stay in view when the new text names no device or its read fails. Unlike ChosenDevice, this
    // path shows no message for such a text.
    ClearGridCells(StrGridEnviron);
    if (!subNetID || !deviceID)
        return;
    // Set before the read, so it names this device even if a request then fails. Enter hands it to
    // SelectRemotePageDevice, whose answer decides whether to read.
    chosenDevice_ = text;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        // A return from here on leaves only the lambda, which also ends the wait cursor and the
        // busy guard.
        if (!TakeRemotePageDevice(host_, this, text, *subNetID, *deviceID))
            return;
        // Copied from the shared values only once TakeRemotePageDevice has succeeded; the same
        // address then serves all the requests below.
        const quint8 sub = CurIRSubNetID;
        const quint8 dev = CurIRDeviceID;
        if (!ReadRemoteInfoD828(sub, dev) || !ReadRemoteInfoD818(sub, dev, true)
            || !ReadDevicelight_v(sub, dev, true, true))
            return;
        const int count = RemoteLogicFunctionCount(CurIRDeviceType);
        // One row more than there are functions, for the headings: 32 functions need 33 rows.
        StrGridEnviron->SetRowCount(count + 1);
        if (!ReadFunctions(sub, dev, count))
            return;
        // The function the page shows is the grid's chosen row, so that Details acts on it.
        const int row = std::max(StrGridEnviron->Row(), 1);
        StrGridEnviron->SetRow(row);
        // Called directly because SetRow raises no change signal when that row was already
        // current, and the edit fields would then keep their old contents.
        StrGridEnvironSelectCell(row);
    });
}

// Status of each function; the remark halves only of a valid one, shown through the remark display (1810).
bool TRemoteLogicPage::ReadFunctions(quint8 subNetID, quint8 deviceID, int count)
{
    const bool remoteSensor = IsRemoteSensorType(CurIRDeviceType);
    for (int index = 0; index < count; ++index) {
        // Only the sensor types are asked for a status function by function. A failed request ends
        // the whole read, and the rows filled so far stay in the grid.
        if (remoteSensor && !ReadRemoteDB32(subNetID, deviceID, quint8(index)))
            return false;
        StrGridEnviron->SetCells(FunctionNumberCol, index + 1, QString::number(index + 1));
        StrGridEnviron->SetCells(StatusCol, index + 1, StatusNote(LogicFunctionStatus));
        if (LogicFunctionStatus == ValidStatus) {
            // The two requests below each fetch one half of the remark. Emptying the buffer first
            // keeps bytes of the previous function's remark out of this one. A function that is
            // not valid is skipped, so its remark cell stays empty after the clearing at the
            // start.
            LogicRemarkBuf.fill(0);
            if (!ReadRemoteBlockD986(subNetID, deviceID, quint8(index), 0, true)
                || !ReadRemoteBlockD986(subNetID, deviceID, quint8(index), 1, true))
                return false;
            ShowIRReceiverRemark(LogicRemarkBuf);
        }
        // Reset so that this function's status is not carried over to the next row.
        LogicFunctionStatus = 0;
    }
    return true;
}

void TRemoteLogicPage::StrGridEnvironSelectCell(int row)
{
    // Rows without a function have an empty number cell, as after the clearing; selecting one
    // keeps the function chosen before.
    const QString number = StrGridEnviron->Cells(FunctionNumberCol, row);
    if (number.isEmpty())
        return;
    curLogicStatusText_ = StrGridEnviron->Cells(StatusCol, row).trimmed();
    if (!IsNumericOrNA(number, true, 1, RemoteSensorFunctions, true))
        return;
    // From here on the writes go to this function. CurLogicNo counts from 1, so 0 can stand for no
    // function chosen.
    CurLogicNo = quint8(number.toInt());
    const QString caption = GetLanguageText("frmRemoteEditGroup", "00034") + QLatin1Char(' ') + number;
    grpCurDeviceRemark->setTitle(caption);
    lbDetailsSet->setText(caption);
    EdtRemark->setText(StrGridEnviron->Cells(FunctionRemarkCol, row));
    // The ID can serve as the index because FillStatusList adds the notes in the order of their
    // IDs.
    cboCurrentStatus->setCurrentIndex(GetIDFrmNote(PublicQuery1, QStringLiteral("defValid"), curLogicStatusText_));
}

// ---- What the replies show --------------------------------------------------------------------------------------

void TRemoteLogicPage::ShowEnvironRemark(int row, const QString& remark)
{
    // Keeps the headings in row 0 from being overwritten and ignores rows beyond the current
    // device's count.
    if (row < 1 || row >= StrGridEnviron->RowCount())
        return;
    StrGridEnviron->SetCells(FunctionNumberCol, row, QString::number(row));
    StrGridEnviron->SetCells(FunctionRemarkCol, row, remark);
}

void TRemoteLogicPage::ShowSensitivity(int sensitivity)
{
    edtsensity->setText(QString::number(sensitivity));
}

void TRemoteLogicPage::ShowDepartTime(int seconds)
{
    Edit6->setText(QString::number(seconds));
}

void TRemoteLogicPage::ShowCurrentLight(int level)
{
    edtCurrentLighten->setText(QString::number(level));
}

// ---- Writes -----------------------------------------------------------------------------------------------------

void TRemoteLogicPage::BtnModifyRemarkClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (!ChosenDevice(subNetID, deviceID))
        return;
    // A function must be chosen: CurLogicNo counts from 1.
    if (CurLogicNo < 1 || CurLogicNo > RemoteSensorFunctions)
        return;
    // A negative index means no status is chosen; it must be stopped here, since as a byte -1
    // would go out as 255.
    const int status = cboCurrentStatus->currentIndex();
    if (status < 0)
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TDisabledWhile<QPushButton> off(BtnModifyRemark);
        const QString remark = EdtRemark->text().trimmed();
        // Puts the remark into the shared buffer before the requests for its two halves are made.
        DecomposeRemark(remark, LogicRemarkBuf, LogicRemarkTextStart, RemarkBusBytes);
        // Function 5 goes out as index 4. The range check above matters here: with CurLogicNo at 0
        // the index would wrap to 255.
        const quint8 index = quint8(CurLogicNo - 1);
        // Each write only after the one before it was confirmed; the remark halves go out as the logic
        // functions' (the request's type 0), the function taken from CurLogicNo.
        if (!ModifyRemoteRemark(subNetID, deviceID, 0, remark, 0) || !ModifyRemoteRemark(subNetID, deviceID, 1, remark, 0)
            || !ModifyRemoteDB30(subNetID, deviceID, index, quint8(status)))
            return;
        const QString statusText = cboCurrentStatus->currentText();
        const int row = CurLogicNo;
        // Reached only after all three writes were confirmed, so the grid does not show a status
        // the device refused.
        StrGridEnviron->SetCells(StatusCol, row, statusText);
        if (chbStatus->isChecked()) {
            // Every one of the device's functions, whatever the grid shows.
            for (int function = 1; function <= RemoteSensorFunctions; ++function) {
                // The first refusal ends the loop without undoing anything: if function 10 fails,
                // 1 to 9 keep the new status on the device and in the grid. The chosen function is
                // simply written a second time.
                if (!ModifyRemoteDB30(subNetID, deviceID, quint8(function - 1), quint8(status)))
                    return;
                StrGridEnviron->SetCells(StatusCol, function, statusText);
            }
        }
        StrGridEnviron->SetCells(FunctionRemarkCol, row, EdtRemark->text());
    });
}

void TRemoteLogicPage::btnModifyMoveSensorClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (!ChosenDevice(subNetID, deviceID))
        return;
    // An empty field means that value is left as it is on the device; with both empty nothing is
    // sent.
    const QString sensitivity = edtsensity->text().trimmed();
    const QString delay = Edit6->text().trimmed();
    // Both values are checked before either is sent.
    if ((!sensitivity.isEmpty() && !IsNumericOrNA(sensitivity, true, SensitivityLow, SensitivityHigh, true))
        || (!delay.isEmpty() && !IsNumericOrNA(delay, true, 0, 0xFFFF, true)))
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TDisabledWhile<QPushButton> off(btnModifyMoveSensor);
        // A sensitivity that is not confirmed also holds back the delay.
        if (!sensitivity.isEmpty() && !ModifyMoveSensorSensitivity(subNetID, deviceID, sensitivity))
            return;
        if (!delay.isEmpty())
            ModifyMoveSensorDelay(subNetID, deviceID, delay, false);
    });
}

void TRemoteLogicPage::Button1Click()
{
    const QString text = cboDeviceNameInLogic->currentText().trimmed();
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    // An empty list entry ends silently, because it is tested before ChosenDevice, which would
    // show its message.
    if (text.isEmpty() || !ChosenDevice(subNetID, deviceID))
        return;
    CurIRDeviceText = text;
    // This is the last of the requests made before the functions are read, so the light level can
    // be refreshed without going through all the functions again.
    Quietly([&] { ReadDevicelight_v(subNetID, deviceID, true, true); });
}

void TRemoteLogicPage::edtsensityChange()
{
    const QString text = edtsensity->text();
    // Only selects the text, so the next digit typed replaces it: after 101 everything is marked.
    // An empty field passes, as it must while a new value is being typed. The value itself is not
    // corrected, so btnModifyMoveSensorClick checks it again.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, SensitivityLow, SensitivityHigh, true))
        edtsensity->selectAll();
}

// ---- The windows of a function ------------------------------------------------------------------------------------

void TRemoteLogicPage::btnEnterDetailsClick()
{
    // The function is taken from the grid's current row and not from CurLogicNo, so the button and
    // a double click act on the row that is marked. A row without a number or status opens
    // nothing.
    const int row = StrGridEnviron->Row();
    const QString number = StrGridEnviron->Cells(FunctionNumberCol, row);
    const QString status = StrGridEnviron->Cells(StatusCol, row).trimmed();
    if (number.isEmpty() || status.isEmpty())
        return;
    const std::optional<int> logicNo = TextToInt(number);
    if (!logicNo || *logicNo < 1 || *logicNo > RemoteSensorFunctions)
        return;
    // Set before the window opens, because the call below passes CurLogicNo on as the function to
    // show.
    CurLogicNo = quint8(*logicNo);
    curLogicStatusText_ = status;
    const TDisabledWhile<QPushButton> off(btnEnterDetails);
    // The cell holds the note text, so it is turned back into its ID to compare it with the valid
    // status.
    if (GetIDFrmNote(PublicQuery1, QStringLiteral("defValid"), status) != ValidStatus) {
        ShowMessageBox(QStringLiteral("Invalid status can not be modified!"), host_.Caption());
        return;
    }
    const QString device = cboDeviceNameInLogic->currentText();
    Quietly([&] {
        // The window is reached by its name and its entry interface alone, so this page does not
        // depend on the window's class. It receives the function number and the device text as the
        // list shows it.
        RunFamilyDialog<IRemoteSensorEntry>(RemoteSensorWindowName, host_.Window(), [&](IRemoteSensorEntry& window) {
            return window.OpenLogicFunction(CurLogicNo, device);
        });
    });
}

void TRemoteLogicPage::N2Click()
{
    if (cboDeviceNameInLogic->currentText().trimmed().isEmpty())
        return;
    Quietly([&] {
        RunFamilyDialog<ISetRemote305InTotalEntry>(SetRemote305InTotalFormName, host_.Window(),
                                                   [](ISetRemote305InTotalEntry& dialog) {
            // Passes the shared text of the current device, not this page's list entry; the list
            // is only checked for being non-empty.
            return dialog.ReceiveValueFrmSrcForm(CurIRDeviceText);
        });
    });
}
