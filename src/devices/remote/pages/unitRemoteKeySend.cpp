/*
 * Sends the key chosen in the sender page to the current IR device, as a key press or as a switch
 * command, and shows the outcome in the status label. The key number comes from the page's label
 * and the address from the shared CurIR values; the page's device list is only checked for being
 * non-empty. Two sets of controls share one place: ShowSwitchKeys fills and shows the switch set,
 * and ShowSwitchSendControls(false) brings the press set back. Transfers run under the host's busy
 * guard.
 */
#include "devices/remote/pages/unitRemoteKeySend.h"

#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <vector>

namespace {

// The reason a sender gives when it has no code under the key.
constexpr quint8 NoCodeUnderKey = 2;

// A key number as a label shows it: 1..255, or nothing.
std::optional<int> KeyIn(const QLabel* label)
{
    // Zero and anything above 255 count as no key, because the callers narrow the number to a
    // byte: 256 would turn into 0.
    const std::optional<int> key = TextToInt(label->text().trimmed());
    if (!key || *key < 1 || *key > 255)
        return std::nullopt;
    return key;
}

} // namespace

TRemoteKeySendBox::TRemoteKeySendBox(IRemoteEditorHost& host, TRemoteSenderPage& page)
    : QGroupBox(&page), host_(host), page_(page)
{
    setObjectName(QStringLiteral("grpSendCode"));
    rdobtnPressKeyWay1 = NewControl<QRadioButton>("rdobtnPressKeyWay1", this);
    rdobtnPressKeyWay2 = NewControl<QRadioButton>("rdobtnPressKeyWay2", this);
    rdobtnPressKeyWay3 = NewControl<QRadioButton>("rdobtnPressKeyWay3", this);
    rdobtnPressKeyWay1->setChecked(true);
    MarkChoosesNoSetting(this);   // how a key is tried out, no setting
    bitbtnSend = NewControl<QPushButton>("bitbtnSend", this);
    bitbtnStop = NewControl<QPushButton>("bitbtnStop", this);
    lblPress = NewControl<QLabel>("lblPress", this);
    lblOneValue = NewControl<QLabel>("lblOneValue", this);
    lblTwoValue = NewControl<QLabel>("lblTwoValue", this);
    btnSendTwo = NewControl<QPushButton>("btnSendTwo", this);
    btnSendClose = NewControl<QPushButton>("btnSendClose", this);
    statxtCurStatus = NewControl<QLabel>("statxtCurStatus", this);
    statxtCurStatus->setFrameShape(QFrame::Panel);
    statxtCurStatus->setFrameShadow(QFrame::Sunken);
    connect(bitbtnSend, &QPushButton::clicked, this, [this] { bitbtnSendClick(); });
    connect(bitbtnStop, &QPushButton::clicked, this, [this] { bitbtnStopClick(); });
    connect(btnSendTwo, &QPushButton::clicked, this, [this] { btnSendTwoClick(); });
    connect(btnSendClose, &QPushButton::clicked, this, [this] { btnSendCloseClick(); });
    // Must come after all the controls are created, since both control lists read the member
    // pointers.
    ShowSwitchSendControls(false);
    // The switch controls take the place of the press ways and the send and stop buttons.
    if (auto* form = dynamic_cast<TZanForm*>(host.Window()))
        for (QWidget* switchControl : SwitchControls())
            for (QWidget* pressControl : PressControls())
                form->DeclareOverlap(switchControl, pressControl);
}

std::vector<QWidget*> TRemoteKeySendBox::SwitchControls() const
{
    return {btnSendTwo, btnSendClose, lblPress, lblOneValue, lblTwoValue};
}

std::vector<QWidget*> TRemoteKeySendBox::PressControls() const
{
    return {rdobtnPressKeyWay1, rdobtnPressKeyWay2, rdobtnPressKeyWay3, bitbtnSend, bitbtnStop};
}

void TRemoteKeySendBox::ShowSwitchSendControls(bool shown)
{
    // Each call sets both lists, with opposite values, so one set replaces the other whatever was
    // shown before.
    for (QWidget* control : SwitchControls())
        control->setVisible(shown);
    for (QWidget* control : PressControls())
        control->setVisible(!shown);
}

void TRemoteKeySendBox::ShowSwitchKeys(const QString& caption, int onKey, int offKey)
{
    // The two labels are the only store of the keys: SendSwitch parses the numbers back from them,
    // so they must hold plain digits.
    lblPress->setText(caption);
    lblOneValue->setText(QString::number(onKey));
    lblTwoValue->setText(QString::number(offKey));
    ShowSwitchSendControls(true);
}

bool TRemoteKeySendBox::IsDeviceAndKeyChosen() const
{
    // The key is tested first, so a click without a key ends silently even when no device is
    // chosen either.
    if (!KeyIn(page_.lblCurKeyValue))
        return false;
    if (page_.cboDeviceInKey->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return false;
    }
    return true;
}

quint8 TRemoteKeySendBox::PressWay() const
{
    // Way 1 is checked at construction and is also the fallback, so the result stays within 0 to
    // 2.
    if (rdobtnPressKeyWay2->isChecked())
        return 1;
    if (rdobtnPressKeyWay3->isChecked())
        return 2;
    return 0;
}

void TRemoteKeySendBox::bitbtnSendClick()
{
    if (!IsDeviceAndKeyChosen())
        return;
    // Needs no test of its own, because IsDeviceAndKeyChosen has just parsed the same label.
    const int key = *KeyIn(page_.lblCurKeyValue);
    statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00052"));
    const TWaitCursor hourglass;
    bitbtnSend->setEnabled(false);
    // Held until the method returns, so the window also stays busy while the failure message is
    // open.
    const TRemoteHostBusy busy(host_);
    // Keys count from 1 on the label and from 0 in the request: key 1 goes out as 0, key 255 as
    // 254.
    CurIRItemNo = quint8(key - 1);
    // Cleared before the send, so that a reason left by an earlier refusal is not taken for this
    // one's.
    SendKeyFailReason = 0;
    if (PCSendKeyCode(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, CurIRItemNo, PressWay())) {
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00054"));
    } else {
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00053"));
        const QString reason = SendKeyFailReason == NoCodeUnderKey ? GetLanguageText("frmRemoteSender", "00101")
                                                                   : GetLanguageText("frmRemoteSender", "00102");
        ShowMessageBox(QString(13, QLatin1Char(' ')) + reason + QStringLiteral("\n\r\n\r\n\r")
                           + GetLanguageText("frmRemoteSender", "00102"),
                       host_.Caption());
    }
    bitbtnSend->setEnabled(true);
}

void TRemoteKeySendBox::bitbtnStopClick()
{
    if (page_.cboDeviceInKey->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    // Both buttons are off while the question is open, so neither can be clicked again before it
    // is answered. Stopping needs a device but no key.
    bitbtnStop->setEnabled(false);
    bitbtnSend->setEnabled(false);
    if (AskYesNo(host_.Window(), GetLanguageText("frmRemoteSender", "00055"), host_.Caption())) {
        // Entered only after a yes; a no leaves the status text of the last transfer in place.
        const TRemoteHostBusy busy(host_);
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00056"));
        const bool stopped = StopSendKeyCode(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, CurContextCode);
        statxtCurStatus->setText(stopped ? GetLanguageText("frmRemoteSender", "00057")
                                         : GetLanguageText("frmRemoteSender", "00058"));
    }
    bitbtnStop->setEnabled(true);
    bitbtnSend->setEnabled(true);
}

void TRemoteKeySendBox::btnSendTwoClick()
{
    // With on key 12 and off key 13 this turns switch 12 on, while btnSendCloseClick turns switch
    // 13 off.
    SendSwitch(btnSendTwo, lblOneValue, RemoteSwitchOn);
}

void TRemoteKeySendBox::btnSendCloseClick()
{
    SendSwitch(btnSendClose, lblTwoValue, RemoteSwitchOff);
}

void TRemoteKeySendBox::SendSwitch(QPushButton* button, const QLabel* switchLabel, quint8 status)
{
    statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00052"));
    const std::optional<int> switchNo = KeyIn(switchLabel);
    // No control-object key read: there is no switch to name.
    if (!switchNo || !IsDeviceAndKeyChosen())
        return;
    const TWaitCursor hourglass;
    // The guards end with the method, on success and on failure alike, so neither path has to
    // restore anything.
    const TDisabledWhile<QPushButton> off(button);
    const TRemoteHostBusy busy(host_);
    // The number goes out as it stands on the label: 5 is switch 5, whereas key 5 of a press send
    // goes out as 4.
    const bool switched = PCSendKeyCodeE01C(CurIRSubNetID, CurIRDeviceID, quint8(*switchNo), status);
    statxtCurStatus->setText(switched ? GetLanguageText("frmRemoteSender", "00054")
                                      : GetLanguageText("frmRemoteSender", "00053"));
}
