/*
 * Switches one load channel on and off in turn until stopped, and edits that channel's remark and
 * the stored test address. The fields feed TestSubNetID, TestDeviceID and TestChannel, which the
 * bus requests use. BitBtn1Click starts the cycle; each timTimer step stops the timer, switches,
 * and starts it again only after success. Handlers that wait for the bus raise busy_, which keeps
 * timer ticks and other such handlers out and makes closeEvent wait. An accepted close switches
 * the channel off.
 */
#include "devices/dimmer/load/unitViewLoadPst.h"
#include "comm/requests/zanChannelRemarkRequests.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "comm/requests/zanOnLineCheck.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace {

constexpr int MaxAddress = 254;
constexpr int MaxChannel = 255;   // also: every channel
constexpr int MinInterval = 2;
constexpr int MaxInterval = 60;
constexpr int MsPerSecond = 1000;
constexpr quint8 LevelOn = 100;
constexpr quint8 LevelOff = 0;

// The checked number of a field (the address check has accepted it; "N/A" passes the check but is no address).
std::optional<int> CheckedNumber(const QString& text, int minimum, int maximum)
{
    if (!IsNumericOrNA(text, true, minimum, maximum, true))
        return std::nullopt;
    return TextToInt(text);
}

// Holds the window busy while a handler waits for the bus; a close asked for meanwhile is put off.
class TBusyHold {
public:
    // A count rather than a flag, because holds nest: BitBtn1Click holds the window while the
    // timTimer it calls holds it again. The destructor lowers the count on every way out,
    // exceptions included.
    explicit TBusyHold(int& depth) : depth_(depth) { ++depth_; }
    ~TBusyHold() { --depth_; }
    TBusyHold(const TBusyHold&) = delete;
    TBusyHold& operator=(const TBusyHold&) = delete;

private:
    int& depth_;
};

} // namespace

TfrmViewLoadPst::TfrmViewLoadPst(QWidget* owner) : TZanFormOf<QDialog>(owner, ViewLoadPstFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    grpAddress = NewControl<QGroupBox>("grpAddress", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpAddress);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpAddress);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpAddress);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", grpAddress);
    lblChns = NewControl<QLabel>("lblChns", grpAddress);
    spineditChns = NewControl<QSpinBox>("spineditChns", grpAddress);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", grpAddress);
    lblTooltip = NewControl<QLabel>("lblTooltip", grpAddress);
    grpChnsRemark = NewControl<QGroupBox>("grpChnsRemark", this);
    lblChnsRemark = NewControl<QLabel>("lblChnsRemark", grpChnsRemark);
    editChnsRemark = NewControl<QLineEdit>("editChnsRemark", grpChnsRemark);
    bibtnReadChnsRemark = NewControl<QPushButton>("bibtnReadChnsRemark", grpChnsRemark);
    bitbtnModifyChnsRemark = NewControl<QPushButton>("bitbtnModifyChnsRemark", grpChnsRemark);
    grpLoadOutput = NewControl<QGroupBox>("grpLoadOutput", this);
    lblInterval = NewControl<QLabel>("lblInterval", grpLoadOutput);
    editInterval = NewControl<QLineEdit>("editInterval", grpLoadOutput);
    lblSeconds = NewControl<QLabel>("lblSeconds", grpLoadOutput);
    bitbtnSaveInterval = NewControl<QPushButton>("bitbtnSaveInterval", grpLoadOutput);
    btnStartLoadOutput = NewControl<QPushButton>("btnStartLoadOutput", grpLoadOutput);
    bitbtStop = NewControl<QPushButton>("bitbtStop", grpLoadOutput);
    bitbtnCloseAllLoad = NewControl<QPushButton>("bitbtnCloseAllLoad", grpLoadOutput);
    imgStatus = NewControl<QLabel>("imgStatus", grpLoadOutput);
    lblOnOffStatus = NewControl<QLabel>("lblOnOffStatus", grpLoadOutput);
    stxt = NewControl<QLabel>("stxt", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    tim = new QTimer(this);
    tim->setObjectName(QStringLiteral("tim"));

    editSubNetID->setMaxLength(3);
    editDeviceID->setMaxLength(3);
    editInterval->setMaxLength(2);
    // The ends wrap around: 0 and 256 only pass on the way to 255 and 1.
    spineditChns->setRange(0, MaxChannel + 1);
    spineditChns->setValue(1);
    FitRemarkWhileTyping(editChnsRemark, RemarkBusBytes);
    imgStatus->setAttribute(Qt::WA_TranslucentBackground);
    stxt->setFrameShape(QFrame::Panel);
    stxt->setFrameShadow(QFrame::Sunken);

    CreateForm(false);
    LoadFormIcon(this, QStringLiteral("Light4.ico"));
    ClearSwitchState();
    stxt->setText(GetLanguageText("frmViewLoadPst", "00014"));

    connect(editSubNetID, &QLineEdit::textChanged, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textChanged, this, [this] { editDeviceIDChange(); });
    connect(spineditChns, &QSpinBox::valueChanged, this, [this] { spineditChnsChange(); });
    connect(editInterval, &QLineEdit::textChanged, this, [this] { editIntervalChange(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnSaveInterval, &QPushButton::clicked, this, [this] { bitbtnSaveIntervalClick(); });
    connect(btnStartLoadOutput, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(bitbtStop, &QPushButton::clicked, this, [this] { bitbtStopClick(); });
    connect(bitbtnCloseAllLoad, &QPushButton::clicked, this, [this] { bitbtnCloseAllLoadClick(); });
    connect(bibtnReadChnsRemark, &QPushButton::clicked, this, [this] { bibtnReadChnsRemarkClick(); });
    connect(bitbtnModifyChnsRemark, &QPushButton::clicked, this, [this] { bitbtnModifyChnsRemarkClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    // A tick while another handler waits for the bus is left out: the next one comes an interval later.
    connect(tim, &QTimer::timeout, this, [this] {
        if (!busy_)
            timTimer();
    });
    // After the handlers, which take the values into the tested address.
    Quietly([this] { LoadStoredValues(); });
}

void TfrmViewLoadPst::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmViewLoadPst", "00000"));
}

// The stored address and interval; an interval outside 2..60 s opens as 2 s.
void TfrmViewLoadPst::LoadStoredValues()
{
    TCachedQuery query;
    int seconds = MinInterval;
    // Setting the texts runs the change handlers, which carry the address into the Test values.
    // Without a stored row the fields keep their contents and only the interval gets its default.
    if (RunStatement(query, QStringLiteral("select * from tblTestCMDAddr limit 1"), {}) && query.next()) {
        editSubNetID->setText(query.value(QStringLiteral("SubNetIDLoadout")).toString());
        editDeviceID->setText(query.value(QStringLiteral("DeviceIDLoadout")).toString());
        const QString channel = query.value(QStringLiteral("ChnsIDLoadout")).toString();
        // The range check has to precede the dereference of the optional; a channel it refuses
        // leaves the spin box at its value.
        if (IsNumeric(channel, true, 1, MaxChannel, false))
            spineditChns->setValue(*TextToInt(channel));
        const QString stored = query.value(QStringLiteral("IntervalOfLoadOutput")).toString();
        if (IsNumeric(stored, true, MinInterval, MaxInterval, false))
            seconds = *TextToInt(stored);
    }
    editInterval->setText(QString::number(seconds));
    // Only the interval is set here; the cycle waits for the start button.
    tim->stop();
    tim->setInterval(seconds * MsPerSecond);
    // Called directly, because setValue raises no signal when the stored channel equals the 1
    // already shown, and TestChannel would then not be set.
    spineditChnsChange();
}

// ---- Link -----------------------------------------------------------------------------------------------------

QString TfrmViewLoadPst::ChannelText() const
{
    return spineditChns->cleanText();
}

void TfrmViewLoadPst::ShowChannelRemark(const QString& remark)
{
    editChnsRemark->setText(remark);
}

// Goes through the edits, so their change handlers update the Test values together with the
// display.
void TfrmViewLoadPst::SetTestedDevice(quint8 subNetID, quint8 deviceID)
{
    editSubNetID->setText(QString::number(subNetID));
    editDeviceID->setText(QString::number(deviceID));
}

// Also false while a step waits for its answer, since timTimer stops the timer for that time.
bool TfrmViewLoadPst::IsRunning() const
{
    return tim->isActive();
}

// ---- Address fields -------------------------------------------------------------------------------------------

bool TfrmViewLoadPst::CheckAddress()
{
    // The Test values are written only after all three fields have passed, so a refused address
    // leaves the previous one in force. Subnet and device may be 0 to 254, the channel 1 to 255.
    const std::optional<int> subNet = CheckedNumber(editSubNetID->text(), 0, MaxAddress);
    if (!subNet)
        return false;
    const std::optional<int> device = CheckedNumber(editDeviceID->text(), 0, MaxAddress);
    if (!device)
        return false;
    const std::optional<int> channel = CheckedNumber(spineditChns->cleanText(), 1, MaxChannel);
    if (!channel)
        return false;
    TestSubNetID = quint8(*subNet);
    TestDeviceID = quint8(*device);
    TestChannel = quint8(*channel);
    return true;
}

// Runs on each change of the text. An empty text leaves the target alone, so the field can be
// cleared and typed anew. An invalid text becomes "1"; setText raises textChanged, and the nested
// call stores 1 in the target.
void TfrmViewLoadPst::TakeAddressEdit(QLineEdit* edit, quint8& target)
{
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    if (!IsNumericOrNA(text, true, 0, MaxAddress, true)) {
        edit->setText(QStringLiteral("1"));   // comes back here with a valid text
        edit->setFocus();
        edit->selectAll();
        return;
    }
    // A text that passes the check without being a number leaves the target as it was.
    if (const std::optional<int> value = TextToInt(text))
        target = quint8(*value);
}

void TfrmViewLoadPst::editSubNetIDChange()
{
    TakeAddressEdit(editSubNetID, TestSubNetID);
}

void TfrmViewLoadPst::editDeviceIDChange()
{
    TakeAddressEdit(editDeviceID, TestDeviceID);
}

void TfrmViewLoadPst::spineditChnsChange()
{
    const int value = spineditChns->value();
    if (value == 0) {
        spineditChns->setValue(MaxChannel);   // comes back here
        return;
    }
    // Stepping up from 255 gives 256, which has to be replaced before the cast below: quint8(256)
    // would be 0. The nested call stores the 1.
    if (value == MaxChannel + 1) {
        spineditChns->setValue(1);
        return;
    }
    TestChannel = quint8(value);
}

// Only corrects the text. The timer takes a new interval in bitbtnSaveIntervalClick.
void TfrmViewLoadPst::editIntervalChange()
{
    const QString text = editInterval->text();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, MinInterval, MaxInterval, true)) {
        editInterval->setText(QString::number(MinInterval));
        editInterval->setFocus();
        editInterval->selectAll();
    }
}

// ---- Switching ------------------------------------------------------------------------------------------------

void TfrmViewLoadPst::ShowStatus(const QString& action)
{
    // The address in brackets is built from the Test values, which the requests use, and not from
    // the texts of the fields.
    stxt->setText(action + QStringLiteral("(") + GetLanguageText(QStringLiteral("public"), QStringLiteral("99804"))
                  + QString::number(TestSubNetID) + QStringLiteral(",")
                  + GetLanguageText(QStringLiteral("public"), QStringLiteral("99805")) + QString::number(TestDeviceID)
                  + QStringLiteral(",") + GetLanguageText("frmViewLoadPst", "00007") + QString::number(TestChannel) + QStringLiteral(")"));
}

void TfrmViewLoadPst::ShowSwitched(bool on)
{
    imgStatus->setPixmap(ReadPixmapFile(IconFilePath(on ? QStringLiteral("32By32/ON.bmp") : QStringLiteral("32By32/OFF.bmp"))));
    lblOnOffStatus->setText(on ? QStringLiteral("(ON)") : QStringLiteral("(OFF)"));
}

// Used where the channel's state is not known: before the first step and after a request that
// failed.
void TfrmViewLoadPst::ClearSwitchState()
{
    imgStatus->clear();
    lblOnOffStatus->clear();
}

// Leaves the picture and its text alone, so the last known state stays visible after the stop
// button; the failure paths call ClearSwitchState as well.
void TfrmViewLoadPst::StopStep()
{
    tim->stop();
    ShowStatus(GetLanguageText("frmViewLoadPst", "00018"));
}

// The cycle starts only when the device answers the online check; otherwise a cycle that was
// already running is stopped too.
void TfrmViewLoadPst::BitBtn1Click()
{
    if (busy_ || !CheckAddress())
        return;
    const TBusyHold hold(busy_);
    btnStartLoadOutput->setEnabled(false);
    {
        const TWaitCursor hourglass;
        Quietly([this] {
            if (CheckDeviceOnLine(TestSubNetID, TestDeviceID, true)) {
                tim->start();
                // Called directly, so the first switch comes at once and not an interval later.
                // The busy_ test sits in the timer connection, so the hold of this handler does
                // not block the call.
                timTimer();
            } else {
                StopStep();
                ClearSwitchState();
            }
        });
    }
    btnStartLoadOutput->setEnabled(true);
}

void TfrmViewLoadPst::timTimer()
{
    // Once SwitchOffOnClosing has run, no step may switch the channel on again.
    if (closed_)
        return;
    const TBusyHold hold(busy_);
    // The tag flips before the request, and 1 means on. Stopping does not reset it, so a restarted
    // cycle carries on with the opposite level.
    timTag_ = timTag_ == 0 ? 1 : 0;
    const bool on = timTag_ == 1;
    // Stopped for the length of the request, so the interval counts from the answer: with 2 s set
    // and an answer after 1 s, the steps begin about 3 s apart.
    tim->stop();
    if (SetSingleChannel(TestSubNetID, TestDeviceID, TestChannel, on ? LevelOn : LevelOff, true, true)) {
        // A close asked for during the request has already stopped the timer in closeEvent;
        // starting it here would undo that.
        if (!closePending_)
            tim->start();
        ShowStatus(GetLanguageText("frmViewLoadPst", "00015"));
        ShowSwitched(on);
    } else {
        StopStep();
        ClearSwitchState();
    }
}

void TfrmViewLoadPst::bitbtStopClick()
{
    StopStep();
}

// Switches off the tested channel, which means every channel when TestChannel is 255. The cycle
// ends whether the request succeeds or not; only the status and the picture differ.
void TfrmViewLoadPst::bitbtnCloseAllLoadClick()
{
    if (busy_ || !CheckAddress())
        return;
    const TBusyHold hold(busy_);
    if (SetSingleChannel(TestSubNetID, TestDeviceID, TestChannel, LevelOff, true, true)) {
        tim->stop();
        ShowStatus(GetLanguageText("frmViewLoadPst", "00016"));
        ShowSwitched(false);
    } else {
        StopStep();
        ClearSwitchState();
    }
}

// ---- Saving ---------------------------------------------------------------------------------------------------

void TfrmViewLoadPst::bitbtnSaveClick()
{
    // CheckAddress comes first because it also refreshes the Test values that the statement
    // stores.
    if (!CheckAddress() || !MayModifyDevices(windowTitle()))
        return;
    // The update has no condition and sets every row; LoadStoredValues reads one row back.
    if (ExecSQL(QStringLiteral("update tblTestCMDAddr set SubNetIDLoadout=?, DeviceIDLoadout=?, ChnsIDLoadout=?"),
                {TestSubNetID, TestDeviceID, TestChannel}))
        ShowMessageBox(GetLanguageText("frmViewLoadPst", "00017"));
}

void TfrmViewLoadPst::bitbtnSaveIntervalClick()
{
    const QString text = editInterval->text().trimmed();
    if (!IsNumeric(text, true, MinInterval, MaxInterval, false)) {
        editInterval->setText(QString::number(MinInterval));
        editInterval->setFocus();
        editInterval->selectAll();
        return;
    }
    if (!MayModifyDevices(windowTitle()))
        return;
    const int seconds = *TextToInt(text);
    ExecSQL(QStringLiteral("update tblTestCMDAddr set IntervalOfLoadOutput=?"), {seconds});
    // On a running timer this begins a new period with the new length, so a cycle in progress
    // follows without a restart. 15 seconds become 15000 ms.
    tim->setInterval(seconds * MsPerSecond);
    ShowMessageBox(GetLanguageText("frmViewLoadPst", "00017"));
}

// ---- Channel remark -------------------------------------------------------------------------------------------

void TfrmViewLoadPst::bibtnReadChnsRemarkClick()
{
    if (busy_ || !CheckAddress())
        return;
    const TBusyHold hold(busy_);
    bibtnReadChnsRemark->setEnabled(false);
    {
        const TWaitCursor hourglass;
        // Cleared before the request, so a missing answer leaves the edit empty instead of showing
        // the remark of another channel.
        editChnsRemark->clear();
        // The dispatcher puts the answer into editChnsRemark (ShowChannelRemark).
        Quietly([this] { ReadChnsRemark(TestChannel, TestSubNetID, TestDeviceID, 0, false); });
    }
    bibtnReadChnsRemark->setEnabled(true);
}

void TfrmViewLoadPst::bitbtnModifyChnsRemarkClick()
{
    // The permission is asked for last, so it is consulted only when the window is idle and the
    // address is valid.
    if (busy_ || !CheckAddress() || !MayModifyDevices(windowTitle()))
        return;
    const TBusyHold hold(busy_);
    bitbtnModifyChnsRemark->setEnabled(false);
    {
        const TWaitCursor hourglass;
        Quietly([this] {
            if (ModifyChnsRemark(TestSubNetID, TestDeviceID, TestChannel, editChnsRemark->text(), false))
                ShowMessageBox(GetLanguageText("frmViewLoadPst", "00017"));
        });
    }
    bitbtnModifyChnsRemark->setEnabled(true);
}

// ---- Closing --------------------------------------------------------------------------------------------------

void TfrmViewLoadPst::btnCloseClick()
{
    close();
}

// Sends the switch-off at most once: closed_ is set before the request, so a close or a tick that
// arrives during it finds the flag and does nothing. The result is not looked at, as the window
// goes either way.
void TfrmViewLoadPst::SwitchOffOnClosing()
{
    if (closed_)
        return;
    closed_ = true;
    tim->stop();
    Quietly([this] { SetSingleChannel(TestSubNetID, TestDeviceID, TestChannel, LevelOff, false, false); });
}

void TfrmViewLoadPst::closeEvent(QCloseEvent* event)
{
    // The window deletes itself on closing, so a close accepted now would let the waiting handler
    // return into a destroyed object.
    if (busy_) {
        // A step or read is waiting: the window goes once it has returned.
        closePending_ = true;
        tim->stop();
        event->ignore();
        // Tries again from the event loop, and 10 ms later when a handler is still waiting. That
        // close() arrives here once more, so the attempts repeat until busy_ is back at 0. With
        // the window as context, a pending attempt is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (!busy_)
                close();
            else
                QTimer::singleShot(10, this, [this] { close(); });
        });
        return;
    }
    SwitchOffOnClosing();
    QWidget::closeEvent(event);   // accepted: the window hides, which ends its modal run
}

void RegisterViewLoadPstWindow()
{
    RegisterFormFactory(ViewLoadPstFormName, [](QWidget* owner) -> QWidget* { return new TfrmViewLoadPst(owner); });
}
