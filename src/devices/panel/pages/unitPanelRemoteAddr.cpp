// The device page's remote addresses of a wireless receiver: the panel's own remote address read, and the four
// addresses it listens to written with its LED block (the levels 0, the key lock kept).

#include "devices/panel/pages/unitPanelDevicePage.h"

#include "devices/panel/protocol/zanPanelRequests.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// 0 and 65535 lie outside the range, and every address inside it fits the 16 bits it is stored in.
constexpr int LowestRemoteAddr = 1;
constexpr int HighestRemoteAddr = 65534;
constexpr int ReservedRemoteAddr = 170;   // the receivers take it as their own answer code

// With show set, the check itself tells the user what is wrong, so callers just return.
bool IsRemoteAddr(const QLineEdit* box, bool show)
{
    return IsNumeric(box->text().trimmed(), true, LowestRemoteAddr, HighestRemoteAddr, show);
}

} // namespace

void TPanelDevicePage::bitbtnGetRemoteAddrClick()
{
    Quietly([this] {
        if (!IsDeviceChosen() || !MayModifyDevices(host_.Caption()))
            return;
        // The address comes from the page's labels; text that is no number counts as 0.
        const quint8 subNetID = quint8(StrToIntDef(lblSubNetIDValue->text().trimmed(), 0));
        const quint8 deviceID = quint8(StrToIntDef(lblDeviceIDValue->text().trimmed(), 0));
        bitbtnGetRemoteAddr->setEnabled(false);
        // The old address is cleared before the request, so after a failed read the label is empty
        // and does not show a value from an earlier one.
        lblCurRemoteAddr->clear();
        {
            const TWaitCursor hourglass;
            // The busy state and the hourglass end with this block, before the button is enabled
            // again.
            const TPanelHostBusy busy(host_);
            if (ReadRemoteAddr(subNetID, deviceID))
                lblCurRemoteAddr->setText(GetLanguageText("frmPanel", "03349") + " "
                                          + QString::number(PanelRemoteAddr));
        }
        bitbtnGetRemoteAddr->setEnabled(true);
    });
}

// Runs at each keystroke. A box that was just emptied returns before the range check, so clearing
// it to type a new number raises no message. Typing 1705 into the first box passes 170 on the way:
// the message appears and saving is switched off, and the next digit switches it on again.
void TPanelDevicePage::editRemoteAddr1Change(QLineEdit* changed)
{
    if (changed->text().trimmed().isEmpty() || !IsRemoteAddr(editRemoteAddr1, true))
        return;
    if (StrToIntDef(editRemoteAddr1->text().trimmed(), 0) == ReservedRemoteAddr) {
        // Said, and nothing to save: the save would take 170 as it takes any number of the range.
        remoteAddrEdited_ = false;
        bitbtnSaveRemote->setEnabled(false);
        ShowMessageBox(GetLanguageText("2006-09-09", "00003"), host_.Caption());
    } else {
        remoteAddrEdited_ = true;
        bitbtnSaveRemote->setEnabled(true);
    }
}

void TPanelDevicePage::bitbtnSaveRemoteClick()
{
    Quietly([this] {
        if (!IsDeviceChosen() || !MayModifyDevices(host_.Caption()))
            return;
        std::array<quint16, 4> addresses{};
        const QLineEdit* boxes[] = {editRemoteAddr1, editRemoteAddr2, editRemoteAddr3, editRemoteAddr4};
        // All four boxes are checked before anything is sent, because the addresses go out
        // together in one block. One empty or out-of-range box ends the save with nothing written
        // and the edited mark kept.
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (!IsRemoteAddr(boxes[i], true))
                return;
            addresses[i] = quint16(StrToIntDef(boxes[i]->text().trimmed(), 0));
        }
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        bitbtnSaveRemote->setEnabled(false);
        const TPanelWindowState& state = host_.State();
        const quint8 subNetID = quint8(StrToIntDef(lblSubNetIDValue->text().trimmed(), 0));
        const quint8 deviceID = quint8(StrToIntDef(lblDeviceIDValue->text().trimmed(), 0));
        // The key lock travels in the same block as the addresses, so its stored value is looked
        // up and sent along; a plain 0 would overwrite it. The row's DIndex is found by the
        // device's address first, and KeyLock is then read by that index. Types without a key
        // lock, and devices with no row in tmpDevice, send 0.
        quint8 keyLock = 0;
        if (DeviceTypeIsHasKeyLock(state.DeviceType)) {
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
            if (!dIndex.isEmpty())
                keyLock = GetByteFrmSQL(QStringLiteral("select KeyLock from tmpDevice where DIndex=?"),
                                        QStringLiteral("KeyLock"), {dIndex.toInt()});
        }
        // The block's red and green levels are 0: a receiver has no LEDs.
        const bool saved = ModifyPanelLEDLevel(subNetID, deviceID, 0, 0, keyLock, addresses);
        // A failed save keeps the edited mark and enables the button again, so the user can retry
        // without typing anything.
        remoteAddrEdited_ = !saved;
        bitbtnSaveRemote->setEnabled(!saved);
    });
}

// textEdited comes only from typing, not from setText, so addresses filled in by code do not count
// as edits.
void TPanelDevicePage::ConnectRemoteAddr()
{
    for (QLineEdit* box : {editRemoteAddr1, editRemoteAddr2, editRemoteAddr3, editRemoteAddr4})
        connect(box, &QLineEdit::textEdited, this, [this, box] { editRemoteAddr1Change(box); });
    connect(bitbtnGetRemoteAddr, &QPushButton::clicked, this, [this] { bitbtnGetRemoteAddrClick(); });
    connect(bitbtnSaveRemote, &QPushButton::clicked, this, [this] { bitbtnSaveRemoteClick(); });
}
