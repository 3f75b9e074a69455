/*
 * Sends hand-typed commands to one device of the bus and shows log lines in a memo. The target
 * edits write through to the shared ObjSubNetID and ObjDeviceID, and btnSendClick sends to those
 * bytes, not to the texts. One timer, timReSend, serves both the repeated command and the clock
 * broadcast; chbTime decides on each tick which of them goes out. Options hands out the log
 * choices as a snapshot, and AppendLogLine takes the finished lines. OpenTestWindow is the way in:
 * it checks the admin right, loads the stored target into a new window and shows it, while
 * setVisible checks the right again.
 */
#include "mainwindow/tools/unitTest.h"

#include "foundation/text/zanCheck.h"
#include "comm/requests/zanClockBroadcast.h"
#include "comm/transport/zanCommState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/requests/zanDeviceRequests.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "ui/forms/zanCloseButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString SuccessText = QStringLiteral("Success");
// Replaces the resend interval on the same timer once the clock broadcast is switched on.
constexpr int ClockBroadcastIntervalMs = 60000;
// Goes into both editSleep and the timer, so the shown value and the real one agree at the start.
constexpr int InitialResendIntervalMs = 10;
constexpr int LogLineLimit = 20000;   // the oldest lines go: a monitor left running never fills the memory
const QColor DisabledEditColor(0x80, 0x80, 0x80);

// The operation code as typed: hexadecimal, kept as 16 bits.
quint16 OperationCodeOf(const QString& text)
{
    // The "$" marks the text as hexadecimal for TextToInt: "1F" is read as 31. A longer code loses
    // its upper digits below, so "12345" becomes 0x2345.
    const std::optional<int> code = TextToInt(QStringLiteral("$") + text);
    if (!code)
        throw EZanError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return quint16(*code & 0xFFFF);
}

// Decimal values separated by commas, each kept as its low byte. An empty text is no payload; a comma at the
// end adds nothing; any other empty item is an error.
QByteArray PayloadOf(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    QStringList items = text.split(',');
    // The text "1,2," splits into "1", "2" and an empty item; the last is dropped and two bytes
    // remain. In "1,,2" the empty item stays and ends in the error below.
    if (items.size() > 1 && items.last().trimmed().isEmpty())
        items.removeLast();
    QByteArray payload;
    payload.reserve(items.size());
    for (const QString& item : items) {
        const std::optional<int> value = TextToInt(item);
        if (!value)
            throw EZanError(QStringLiteral("'%1' is not a valid integer value").arg(item.trimmed()));
        // A value above 255 wraps instead of failing: 300 becomes 44.
        payload.append(char(*value & 0xFF));
    }
    return payload;
}

// The user may open the command test window; otherwise says so.
bool AdminMayOpen(const QString& caption)
{
    if (CurUserIsAdmin)
        return true;
    ShowMessageBox(GetLanguageText(QStringLiteral("frmTest"), QStringLiteral("00025")), caption);
    return false;
}

// At least two digits, with only the digits in upper case: 10 gives "(0x0A)".
QString HexLabel(int value)
{
    return QStringLiteral("(0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper() + ')';
}

} // namespace

TfrmTest::TfrmTest(QWidget* owner) : TZanFormOf<QDialog>(owner, TestFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    grpAddr = NewControl<QGroupBox>("grpAddr", this);
    lblObjSubNetID = NewControl<QLabel>("lblObjSubNetID", grpAddr);
    editObjSubNetID = NewControl<QLineEdit>("editObjSubNetID", grpAddr);
    lblSubNetIDForHex = NewControl<QLabel>("lblSubNetIDForHex", grpAddr);
    lblObjDeviceID = NewControl<QLabel>("lblObjDeviceID", grpAddr);
    editObjDeviceID = NewControl<QLineEdit>("editObjDeviceID", grpAddr);
    lblDeviceIDForHex = NewControl<QLabel>("lblDeviceIDForHex", grpAddr);
    btnSave = NewControl<QPushButton>("btnSave", grpAddr);
    lblOP = NewControl<QLabel>("lblOP", grpAddr);
    editOperateCode = NewControl<QLineEdit>("editOperateCode", grpAddr);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", grpAddr);
    lblAddData = NewControl<QLabel>("lblAddData", grpAddr);
    editAddData = NewControl<QLineEdit>("editAddData", grpAddr);
    btnSend = NewControl<QPushButton>("btnSend", grpAddr);
    lblTooltipForAddData = NewControl<QLabel>("lblTooltipForAddData", grpAddr);

    grpPackType = NewControl<QGroupBox>("grpPackType", this);
    rdobtnSmallPack = NewControl<QRadioButton>("rdobtnSmallPack", grpPackType);
    rdobtnBigPack = NewControl<QRadioButton>("rdobtnBigPack", grpPackType);

    grpSendDataTime = NewControl<QGroupBox>("grpSendDataTime", this);
    lblInterval = NewControl<QLabel>("lblInterval", grpSendDataTime);
    editSleep = NewControl<QLineEdit>("editSleep", grpSendDataTime);
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", grpSendDataTime);
    bitbtnStart = NewControl<QPushButton>("bitbtnStart", grpSendDataTime);
    bitbtnStop = NewControl<QPushButton>("bitbtnStop", grpSendDataTime);
    chbTime = NewControl<QCheckBox>("chbTime", grpSendDataTime);

    grpPCAddr = NewControl<QGroupBox>("grpPCAddr", this);
    rdobtnDefault = NewControl<QRadioButton>("rdobtnDefault", grpPCAddr);
    rdobtnSet = NewControl<QRadioButton>("rdobtnSet", grpPCAddr);
    lblPCSubNetID = NewControl<QLabel>("lblPCSubNetID", grpPCAddr);
    editMeSubNetID = NewControl<QLineEdit>("editMeSubNetID", grpPCAddr);
    lblPCDeviceID = NewControl<QLabel>("lblPCDeviceID", grpPCAddr);
    editMeDeviceID = NewControl<QLineEdit>("editMeDeviceID", grpPCAddr);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpPCAddr);
    editMeDeviceType = NewControl<QLineEdit>("editMeDeviceType", grpPCAddr);
    bitbtnOKOfPCAddr = NewControl<QPushButton>("bitbtnOKOfPCAddr", grpPCAddr);

    chkIsOutput = NewControl<QCheckBox>("chkIsOutput", this);
    rdobtnCRC = NewControl<QRadioButton>("rdobtnCRC", this);
    rdobtnAll = NewControl<QRadioButton>("rdobtnAll", this);
    chkOutputIPBR = NewControl<QCheckBox>("chkOutputIPBR", this);
    rdoPCAndObjDevice = NewControl<QRadioButton>("rdoPCAndObjDevice", this);
    rdoRelate = NewControl<QRadioButton>("rdoRelate", this);
    rdoNoLimit = NewControl<QRadioButton>("rdoNoLimit", this);
    btnClear = NewControl<QPushButton>("btnClear", this);
    bitbtnClose = NewCloseButton(this);
    memoShow = NewControl<QPlainTextEdit>("memoShow", this);
    timReSend = new QTimer(this);
    timReSend->setObjectName(QStringLiteral("timReSend"));

    // The radio buttons of one choice, whatever their parents.
    const auto group = [this](std::initializer_list<QRadioButton*> buttons) {
        // Qt makes radio buttons exclusive among siblings on its own. The log kind and the log
        // filter both sit directly on the window, so without separate groups choosing a filter
        // would clear the kind.
        auto* buttonGroup = new QButtonGroup(this);
        for (QRadioButton* button : buttons)
            buttonGroup->addButton(button);
        return buttonGroup;
    };
    group({rdobtnSmallPack, rdobtnBigPack});
    // Kept in a member because ClearLogKindChoice has to lift the group's exclusiveness for a
    // moment.
    logKinds_ = group({rdobtnAll, rdobtnCRC});
    group({rdoPCAndObjDevice, rdoRelate, rdoNoLimit});
    group({rdobtnDefault, rdobtnSet});

    // Three digits are enough for an ID. The device type is left out, since it may run up to
    // 65535.
    for (QLineEdit* edit : {editObjSubNetID, editObjDeviceID, editMeSubNetID, editMeDeviceID})
        edit->setMaxLength(3);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);   // Enter in the payload sends; it must not press a button as well
    memoShow->setReadOnly(true);
    memoShow->setMaximumBlockCount(LogLineLimit);
    memoShow->setLineWrapMode(QPlainTextEdit::NoWrap);
    rdobtnSmallPack->setChecked(true);
    chkIsOutput->setChecked(true);
    rdobtnCRC->setChecked(true);
    rdoPCAndObjDevice->setChecked(true);
    rdobtnDefault->setChecked(true);
    editSleep->setText(QString::number(InitialResendIntervalMs));
    timReSend->setInterval(InitialResendIntervalMs);

    LoadFormIcon(this, QStringLiteral("Tool.ico"));
    CreateForm();
    // Matches rdobtnDefault, which was checked above: the own address can be typed only after
    // rdobtnSet is clicked.
    SetPCAddressEditsEnabled(false);
    timReSend->stop();
    bitbtnStart->setEnabled(true);
    bitbtnStop->setEnabled(false);
    // Connected last, so that filling editSleep above does not run its change handler.
    // LoadStoredTarget comes later, and its texts do reach the handlers.
    ConnectHandlers();
}

void TfrmTest::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmTest", "00000"));
    grpAddr->setTitle(GetLanguageText("frmTest", "00001"));
    lblObjSubNetID->setText(GetLanguageText("frmTest", "00002"));
    lblPCSubNetID->setText(GetLanguageText("frmTest", "00002"));
    lblObjDeviceID->setText(GetLanguageText("frmTest", "00003"));
    lblPCDeviceID->setText(GetLanguageText("frmTest", "00003"));
    lblOP->setText(GetLanguageText("frmTest", "00004"));
    lblAddData->setText(GetLanguageText("frmTest", "00006"));
    lblTooltipForAddData->setText(GetLanguageText("frmTest", "00007"));
    chkIsOutput->setText(GetLanguageText("frmTest", "00008"));
    rdobtnCRC->setText(GetLanguageText("frmTest", "00009"));
    rdobtnAll->setText(GetLanguageText("frmTest", "00010"));
    grpSendDataTime->setTitle(GetLanguageText("frmTest", "00011"));
    lblInterval->setText(GetLanguageText("frmTest", "00012"));
    grpPCAddr->setTitle(GetLanguageText("frmTest", "00013"));
    rdobtnDefault->setText(GetLanguageText("frmTest", "00014"));
    rdobtnSet->setText(GetLanguageText("frmTest", "00015"));
    lblDeviceType->setText(GetLanguageText("frmTest", "00016"));
    rdoNoLimit->setText(GetLanguageText("frmTest", "00017"));
    rdoPCAndObjDevice->setText(GetLanguageText("frmTest", "00018"));
    rdoRelate->setText(GetLanguageText("frmTest", "00019"));
    chkOutputIPBR->setText(GetLanguageText("frmTest", "00020"));
    grpPackType->setTitle(GetLanguageText("frmTest", "00021"));
    rdobtnSmallPack->setText(GetLanguageText("frmTest", "00022"));
    rdobtnBigPack->setText(GetLanguageText("frmTest", "00023"));
}

void TfrmTest::ConnectHandlers()
{
    // textChanged, not textEdited: the texts that LoadStoredTarget sets must update the shared
    // target as well.
    connect(editObjSubNetID, &QLineEdit::textChanged, this, [this] { editObjSubNetIDChange(); });
    connect(editObjDeviceID, &QLineEdit::textChanged, this, [this] { editObjDeviceIDChange(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    connect(editAddData, &QLineEdit::returnPressed, this, [this] { btnSendClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(chkIsOutput, &QCheckBox::clicked, this, [this] { chkIsOutputClick(); });
    connect(editSleep, &QLineEdit::textChanged, this, [this] { editSleepChange(); });
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    connect(bitbtnStart, &QPushButton::clicked, this, [this] { bitbtnStartClick(); });
    connect(bitbtnStop, &QPushButton::clicked, this, [this] { bitbtnStopClick(); });
    connect(timReSend, &QTimer::timeout, this, [this] { timReSendTimer(); });
    connect(chbTime, &QCheckBox::clicked, this, [this] { chbTimeClick(); });
    // clicked fires for the user's action only, so a setChecked in the code does not run the
    // handlers of the radio buttons and check boxes.
    connect(rdobtnDefault, &QRadioButton::clicked, this, [this] { rdobtnDefaultClick(); });
    connect(rdobtnSet, &QRadioButton::clicked, this, [this] { rdobtnSetClick(); });
    connect(bitbtnOKOfPCAddr, &QPushButton::clicked, this, [this] { bitbtnOKOfPCAddrClick(); });
}

void TfrmTest::LoadStoredTarget()
{
    QString target;
    GetSearchResultFrmDB(QStringLiteral("select SubNetID, DeviceID from tblTestCMDAddr"), QStringLiteral("SubNetID"),
                         QStringLiteral("DeviceID"), target);
    // Both fields arrive in one string and are split at "-", with parts counted from 1: "1-20"
    // gives sub-net 1 and device 20. Setting the texts also fills ObjSubNetID, ObjDeviceID and the
    // hexadecimal labels.
    editObjSubNetID->setText(GetSubString(target, 1, QStringLiteral("-")));
    editObjDeviceID->setText(GetSubString(target, 2, QStringLiteral("-")));
    QString code;
    GetSearchResultFrmDB(QStringLiteral("select OperateCode from tblTestCMDAddr"), QStringLiteral("OperateCode"),
                         QString(), code);
    // The table holds the code as a number and the edit shows it in hexadecimal without a prefix,
    // at least two digits: 5 appears as "05", 4660 as "1234". A value that is not a number leaves
    // the edit alone.
    if (const std::optional<int> value = TextToInt(code))
        editOperateCode->setText(QStringLiteral("%1").arg(*value & 0xFFFF, 2, 16, QLatin1Char('0')).toUpper());
}

TTestWindowOptions TfrmTest::Options() const
{
    TTestWindowOptions options;
    options.IsOutput = chkIsOutput->isChecked();
    options.LogAll = rdobtnAll->isChecked();
    options.LogCRC = rdobtnCRC->isChecked();
    // NoLimit is the fallback, so it also applies when none of the three is checked.
    options.Filter = rdoPCAndObjDevice->isChecked() ? TTestLogAddressFilter::PCAndObjDevice
                     : rdoRelate->isChecked()       ? TTestLogAddressFilter::Relate
                                                    : TTestLogAddressFilter::NoLimit;
    // These are the texts as typed; they differ from the shared target bytes while an edit holds
    // something that is not a valid ID.
    options.ObjSubNetID = editObjSubNetID->text();
    options.ObjDeviceID = editObjDeviceID->text();
    options.OutputIPBR = chkOutputIPBR->isChecked();
    return options;
}

void TfrmTest::AppendLogLine(const QString& line)
{
    memoShow->appendPlainText(line);
}

void TfrmTest::editObjSubNetIDChange()
{
    TakeTargetEdit(editObjSubNetID, lblSubNetIDForHex, ObjSubNetID);
}

void TfrmTest::editObjDeviceIDChange()
{
    TakeTargetEdit(editObjDeviceID, lblDeviceIDForHex, ObjDeviceID);
}

void TfrmTest::TakeTargetEdit(const QLineEdit* edit, QLabel* hexLabel, quint8& target)
{
    // Cleared first, so a rejected text shows no hexadecimal value while the target keeps its last
    // valid one. Typing 300 digit by digit sets the target to 3, then to 30; the last digit fails
    // the check, and 30 stays in force with an empty label.
    hexLabel->clear();
    if (!IsNumeric(edit->text(), true, 0, 255, false))
        return;
    target = quint8(*TextToInt(edit->text()));
    hexLabel->setText(HexLabel(target));
}

void TfrmTest::btnSaveClick()
{
    const QString subNet = editObjSubNetID->text();
    const QString device = editObjDeviceID->text();
    // Both texts must pass before anything is written, and the device is checked only once the
    // sub-net has passed. That also guarantees the numbers dereferenced below.
    if (!IsNumeric(subNet, true, 0, 255, true) || !IsNumeric(device, true, 0, 255, true))
        return;
    // There is no condition: the table is treated as holding a single target, the way
    // LoadStoredTarget reads it.
    if (ExecSQL(QStringLiteral("update tblTestCMDAddr set SubNetID=?, DeviceID=?"),
                {*TextToInt(subNet), *TextToInt(device)}))
        ShowMessageBox(SuccessText, windowTitle());
}

void TfrmTest::bitbtnSaveClick()
{
    // Same hexadecimal reading as for sending, but stricter: a code above FFFF is refused here,
    // whereas sending keeps its low 16 bits.
    const QString code = QStringLiteral("$") + editOperateCode->text().trimmed();
    if (!IsNumeric(code, true, 0, 0xFFFF, true))
        return;
    if (ExecSQL(QStringLiteral("update tblTestCMDAddr set OperateCode=?"), {*TextToInt(code)}))
        ShowMessageBox(SuccessText, windowTitle());
}

// Reached from the button, from Enter in the payload and from the timer. That is why both failure
// paths stop the timer: a repeated send would otherwise raise its message again on each tick.
void TfrmTest::btnSendClick()
{
    const QString codeText = editOperateCode->text().trimmed();
    if (codeText.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmTest", "00024"), windowTitle());
        timReSend->stop();
        return;
    }
    // OperationCodeOf and PayloadOf report bad input by throwing. Both run before the send, so a
    // command with a bad code or payload does not go out in part.
    try {
        const quint16 op = OperationCodeOf(codeText);
        const QByteArray payload = PayloadOf(editAddData->text());
        SendWithoutReply(ObjSubNetID, ObjDeviceID, op, int(payload.size()), payload, rdobtnBigPack->isChecked());
    } catch (const std::exception& e) {
        timReSend->stop();
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.btnSendClick)"));
    }
}

void TfrmTest::btnClearClick()
{
    // The frame counters are shared state; they restart together with the emptied log.
    TestFrameCount = 0;
    AllFrameCount = 0;
    memoShow->clear();
}

void TfrmTest::ClearLogKindChoice()
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the two calls and then restored.
    logKinds_->setExclusive(false);
    rdobtnAll->setChecked(false);
    rdobtnCRC->setChecked(false);
    logKinds_->setExclusive(true);
}

void TfrmTest::chkIsOutputClick()
{
    // Switching the output on picks CRC, whatever was chosen before. Switching it off leaves
    // neither kind checked, so Options reports LogAll and LogCRC as false.
    if (chkIsOutput->isChecked())
        rdobtnCRC->setChecked(true);
    else
        ClearLogKindChoice();
}

void TfrmTest::editSleepChange()
{
    // Only reports a bad text; the timer keeps its interval until bitbtnOK is pressed. An empty
    // field is passed over, so clearing it to type a new number brings no message.
    if (!editSleep->text().isEmpty())
        IsNumeric(editSleep->text(), false, 0, 0, true);
}

void TfrmTest::bitbtnOKClick()
{
    // Silent, because editSleepChange has already reported the text. A bad text leaves a running
    // timer untouched, while any number stops it first.
    if (!IsNumeric(editSleep->text(), false, 0, 0, false))
        return;
    timReSend->stop();
    const int interval = *TextToInt(editSleep->text());
    // An interval of 0 or less never ticks, rather than sending as fast as the event loop runs.
    if (interval <= 0)
        return;
    timReSend->setInterval(interval);
    timReSend->start();
}

void TfrmTest::bitbtnStartClick()
{
    // Runs with the interval set last: 10 ms at first, later the one from bitbtnOK, or a minute
    // after a clock broadcast.
    timReSend->start();
    bitbtnStart->setEnabled(false);
    bitbtnStop->setEnabled(true);
}

void TfrmTest::bitbtnStopClick()
{
    timReSend->stop();
    bitbtnStop->setEnabled(false);
    bitbtnStart->setEnabled(true);
}

void TfrmTest::timReSendTimer()
{
    // chbTimeClick does not catch anything itself, and Qt does not support exceptions that leave a
    // slot, so they end here.
    try {
        if (chbTime->isChecked())
            chbTimeClick();
        else
            btnSendClick();
    } catch (...) {
        // A tick that failed leaves the next tick to try again.
    }
}

void TfrmTest::BroadcastClock()
{
    BroadcastPCClock(CurrentDateTime());
}

void TfrmTest::chbTimeClick()
{
    if (!chbTime->isChecked())
        return;
    // The first broadcast goes out at once instead of a minute later. Ticks come through here too
    // and restart the timer, so the next one follows a full minute after this one.
    BroadcastClock();
    timReSend->setInterval(ClockBroadcastIntervalMs);
    timReSend->start();
}

void TfrmTest::SetPCAddressEditsEnabled(bool enabled)
{
    for (QLineEdit* edit : {editMeSubNetID, editMeDeviceID, editMeDeviceType}) {
        edit->setEnabled(enabled);
        QPalette palette = edit->palette();
        // `this->` is needed because the local variable hides the method palette(). Enabling takes
        // the colour from the window, since the edit's own palette still holds the grey.
        palette.setColor(QPalette::Base, enabled ? this->palette().color(QPalette::Base) : DisabledEditColor);
        edit->setPalette(palette);
    }
}

// Only locks the edits. The address in use changes when bitbtnOKOfPCAddr is pressed.
void TfrmTest::rdobtnDefaultClick()
{
    SetPCAddressEditsEnabled(false);
}

void TfrmTest::rdobtnSetClick()
{
    SetPCAddressEditsEnabled(true);
}

void TfrmTest::bitbtnOKOfPCAddrClick()
{
    if (rdobtnDefault->isChecked()) {
        QString subNet;
        GetSearchResultFrmDB(QStringLiteral("select SubNetID from tblSystemSubNetID limit 1"),
                             QStringLiteral("SubNetID"), QString(), subNet);
        // When no number comes back, PCSubNetID keeps its value; the device ID and the type are
        // set in either case.
        if (const std::optional<int> value = TextToInt(subNet))
            PCSubNetID = quint8(*value);
        PCDeviceID = 254;
        PCDeviceTypeHi = 0xFF;
        PCDeviceTypeLo = 0xFE;
        return;
    }
    const QString subNet = editMeSubNetID->text();
    const QString device = editMeDeviceID->text();
    const QString type = editMeDeviceType->text();
    // All three texts are checked before the first assignment, so a bad one leaves the whole
    // address as it was.
    if (!IsNumeric(subNet, true, 0, 254, true) || !IsNumeric(device, true, 0, 254, true)
        || !IsNumeric(type, true, 0, 0xFFFF, true))
        return;
    const int deviceType = *TextToInt(type);
    PCSubNetID = quint8(*TextToInt(subNet));
    PCDeviceID = quint8(*TextToInt(device));
    // Splits the type into high and low byte: 1000 becomes 3 and 232. The check up to 0xFFFF
    // ensures that both parts fit.
    PCDeviceTypeHi = quint8(deviceType / 256);
    PCDeviceTypeLo = quint8(deviceType % 256);
    ShowMessageBox(SuccessText, windowTitle());
}

void TfrmTest::closeEvent(QCloseEvent* event)
{
    rdobtnDefaultClick();
    // Qt deletes a window closed with WA_DeleteOnClose only later from the event loop, so a
    // running timer could still send in between.
    timReSend->stop();
    QDialog::closeEvent(event);
}

void TfrmTest::setVisible(bool visible)
{
    // show() and exec() both pass through here, so the right is checked however the window is
    // opened. A window already visible is not asked about again.
    if (visible && !isVisible() && !AdminMayOpen(windowTitle())) {
        // A refused window was never shown and so will not be closed, which would normally free
        // it. deleteLater keeps the pointer valid for the caller, such as OpenTestWindow, which
        // still calls raise and activateWindow after show.
        if (testAttribute(Qt::WA_DeleteOnClose))
            deleteLater();
        return;
    }
    QDialog::setVisible(visible);
}

TfrmTest* OpenTestWindow(QWidget* owner)
{
    // Asked before the window is created, hence the main window's caption for the message.
    if (!AdminMayOpen(MainWindowCaption()))
        return nullptr;
    // Has to be read before OpenOrCreateForm, after which the window exists in either case. The
    // answer keeps a reopened window from losing its typed target to the stored one.
    const bool wasOpen = IsFormOpen(TestFormName);
    auto* window = dynamic_cast<TfrmTest*>(OpenOrCreateForm(TestFormName, owner));
    if (!window) {
        ShowFormNotAvailable(TestFormName);
        return nullptr;
    }
    if (!wasOpen)
        window->LoadStoredTarget();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
