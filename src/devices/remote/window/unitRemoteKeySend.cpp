/*
 * Lets the user send a key's code from the selected IR device or stop the sending, and shows the
 * outcome in a status label. Both handlers first require a chosen device, then take its address
 * and type from the shared CurIR values, not from the list text. The request functions return
 * success or failure directly; the reason for a refused send comes back separately, through the
 * shared SendKeyFailReason.
 */
#include "devices/remote/window/unitRemoteKeySend.h"

#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/window/unitRemoteEditorHost.h"
#include "devices/remote/window/unitRemoteSenderPage.h"
#include "foundation/zanConvert.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanReplyState.h"
#include "ui/zanForm.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

// The reason a sender gives when it has no code under the key.
constexpr quint8 NoCodeUnderKey = 2;

} // namespace

TRemoteKeySendBox::TRemoteKeySendBox(IRemoteEditorHost& host, TRemoteSenderPage& page)
    : QGroupBox(&page), host_(host), page_(page)
{
    setObjectName(QStringLiteral("grpSendCode"));
    rdobtnPressKeyWay1 = NewControl<QRadioButton>("rdobtnPressKeyWay1", this);
    rdobtnPressKeyWay2 = NewControl<QRadioButton>("rdobtnPressKeyWay2", this);
    rdobtnPressKeyWay3 = NewControl<QRadioButton>("rdobtnPressKeyWay3", this);
    // One way is checked from the start, in line with PressWay, which returns 0 when neither of
    // the other two buttons is checked.
    rdobtnPressKeyWay1->setChecked(true);
    bitbtnSend = NewControl<QPushButton>("bitbtnSend", this);
    bitbtnStop = NewControl<QPushButton>("bitbtnStop", this);
    statxtCurStatus = NewControl<QLabel>("statxtCurStatus", this);
    statxtCurStatus->setFrameShape(QFrame::Panel);
    statxtCurStatus->setFrameShadow(QFrame::Sunken);
    connect(bitbtnSend, &QPushButton::clicked, this, [this] { bitbtnSendClick(); });
    connect(bitbtnStop, &QPushButton::clicked, this, [this] { bitbtnStopClick(); });
}

quint8 TRemoteKeySendBox::PressWay() const
{
    if (rdobtnPressKeyWay2->isChecked())
        return 1;
    if (rdobtnPressKeyWay3->isChecked())
        return 2;
    return 0;
}

void TRemoteKeySendBox::bitbtnSendClick()
{
    // The key comes from the page's label, where it counts from 1; text that is no number in
    // 1..255 ends the click without a message.
    const std::optional<int> key = TextToInt(page_.lblCurKeyValue->text().trimmed());
    if (!key || *key < 1 || *key > 255)
        return;
    if (page_.cboDeviceInKey->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return;
    }
    statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00052"));
    const TWaitCursor hourglass;
    bitbtnSend->setEnabled(false);
    // This object lives until the handler returns, so it also spans the message box shown after a
    // refusal.
    const TRemoteHostBusy busy(host_);
    // The bus counts keys from 0: key 1 is sent as 0 and key 255 as 254, so the value fits a byte.
    CurIRItemNo = quint8(*key - 1);
    // Cleared before the request, or a send that fails without giving a reason would be explained
    // with the reason of an earlier one.
    SendKeyFailReason = 0;
    if (PCSendKeyCode(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, CurIRItemNo, PressWay())) {
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00054"));
    } else {
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00053"));
        // Reason 2 has a text of its own; any other value, including the 0 set above, gets the
        // general one.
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
    // Both buttons are disabled before the question is asked and enabled again after either
    // answer; a "no" leaves the status text as it was.
    bitbtnStop->setEnabled(false);
    bitbtnSend->setEnabled(false);
    if (AskYesNo(host_.Window(), GetLanguageText("frmRemoteSender", "00055"), host_.Caption())) {
        // The busy object starts only after a "yes" and ends with this block, before the buttons
        // are enabled again.
        const TRemoteHostBusy busy(host_);
        statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00056"));
        const bool stopped = StopSendKeyCode(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, CurContextCode);
        statxtCurStatus->setText(stopped ? GetLanguageText("frmRemoteSender", "00057")
                                         : GetLanguageText("frmRemoteSender", "00058"));
    }
    bitbtnStop->setEnabled(true);
    bitbtnSend->setEnabled(true);
}
