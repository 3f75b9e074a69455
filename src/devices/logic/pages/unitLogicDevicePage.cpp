/*
 * Shows one logic controller and writes its changes, adding a network group to the common device
 * page. Choosing an entry clears the old values, has the host take the device, then fills the page
 * from the working table or, where nothing is stored, from the device. Writes take their address
 * from the device the host took, not from the list's text, and hold the host busy while they wait.
 * The IsHadUpdated... flags in tmpDevice record what has been read.
 */
#include "devices/logic/pages/unitLogicDevicePage.h"

#include "comm/requests/zanAddressRequests.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TDeviceInfoShape LogicDeviceShape{
    .MACSave = "bitbtnModifyMAC",
    .RefreshMenu = true,
    .SavesStartDisabled = true,
    .CloseGlyph = "Close.bmp",
    .RemarkContext = TLogicDevicePage::DeviceInfoContext,
    .MACContext = TLogicDevicePage::DeviceInfoContext,
    .FirstAddress = 1,
    .MoveChecksAddressInUse = true,
    .DeleteFollowsPicture = true,
};

// The logic controllers without a network port; their page never shows the network group.
constexpr quint16 FirstTypeWithoutNetwork = 1104;
constexpr quint16 LastTypeWithoutNetwork = 1107;

} // namespace

TLogicDevicePage::TLogicDevicePage(ILogicEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, LogicDeviceShape), host_(host)
{
    // Called from this constructor because a virtual call made during the base constructor would
    // not reach the AddOwnControls override, which adds the network box connected below.
    BuildPage();
    // textEdited fires for typing but not for setText, so showing a MAC that was read does not
    // enable its save button.
    connect(maskeditMAC, &QLineEdit::textEdited, this, [this] { bitbtnModifyMAC->setEnabled(CanModify()); });
    connect(bitbtnModifyMAC, &QPushButton::clicked, this, [this] { bitbtnModifyMACClick(); });
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
}

void TLogicDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after == TDeviceInfoPart::Address)
        AddNetInfoBox();
}

bool TLogicDevicePage::TypeHasIP() const
{
    // The type alone is not enough: ReceiveValueFrmSrcForm sets it before any device has been
    // taken.
    return !CurLogicDeviceText.isEmpty() && DeviceTypeIsHasIP(CurLogicDeviceType);
}

void TLogicDevicePage::ShowNetInfoGroupForType()
{
    // Both bounds are inclusive: 1104 and 1107 hide the group, 1103 and 1108 show it. Visibility
    // is separate from TypeHasIP, which decides whether the controls are enabled.
    grpNetInfo->setVisible(CurLogicDeviceType < FirstTypeWithoutNetwork
                           || CurLogicDeviceType > LastTypeWithoutNetwork);
}

QString TLogicDevicePage::MessageCaption() const
{
    return host_.Window()->windowTitle();
}

TDeviceInfoPage::TBusyHold TLogicDevicePage::HoldBusy(QWidget* control)
{
    // The hold lasts as long as the returned pointer, so a caller has to keep it in a local
    // variable.
    return std::make_shared<TLogicBusy>(host_, control);
}

std::optional<TDeviceAddress> TLogicDevicePage::WrittenAddress() const
{
    if (CurLogicDeviceText.isEmpty())
        return std::nullopt;
    return TDeviceAddress{CurLogicSubNetID, CurLogicDeviceID};
}

void TLogicDevicePage::FillDeviceList(const QString& entry)
{
    // Without an open connection the list keeps its items and only the selection below changes.
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, cboDeviceInDevice, LogicDeviceArea, QString());
    }
    cboDeviceInDevice->setCurrentIndex(entry.trimmed().isEmpty()
                                           ? -1
                                           : GetItemIndexIncbo(cboDeviceInDevice, entry.trimmed(), true, 0));
}

void TLogicDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    // These buttons are only switched off here. Having the right does not switch them on, because
    // that also depends on an edit or on the picture shown.
    if (!mayModify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
        bitbtnDeletePic->setEnabled(false);
    }
    if (!mayModify)
        bitbtnModifyMAC->setEnabled(false);
    bitbtnUpLoadPic->setEnabled(mayModify);
    // Depends on the device type, so this method has to run again after each TakeDevice.
    const bool net = mayModify && TypeHasIP();
    grpNetInfo->SetControlsEnabled(net, net);
    editDeviceRemark->setReadOnly(!mayModify);
    maskeditMAC->setReadOnly(!mayModify);
    NewSubNetEdit->setReadOnly(!mayModify);
    NewDeviceIDEdit->setReadOnly(!mayModify);
}

void TLogicDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        // Nothing of the device shown before may stay: its remark, its MAC (which the move would use) and the
        // remark texts its logic numbers and groups left in the caches.
        ClearDeviceFields();
        grpNetInfo->Clear();
        // The fields were cleared first, so a refused entry leaves an empty page, not the previous
        // device's values.
        if (!host_.TakeDevice(text))
            return;
        ShowNetInfoGroupForType();
        ApplyRights();
        lblSubNetIDValue->setText(QString::number(CurLogicSubNetID));
        lblDeviceIDValue->setText(QString::number(CurLogicDeviceID));
        ModelValue->setText(EntryModel(text));
        // A failure to empty the caches is reported, but the device is still shown.
        if (QString failure; !EmptyLogicRemarkCaches(&failure))
            ShowErrorBox(failure, ErrorTag("cboDeviceInDeviceClick"));
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(CurLogicSubNetID), QString::number(CurLogicDeviceID),
                                           QString(), dIndex);
        // A device the working table does not list shows its address, model and picture only.
        if (!dIndex.isEmpty()) {
            // The list stays disabled during the reads, so no other device can be chosen while
            // this one's replies are awaited.
            const TBusyHold busy = HoldBusy(cboDeviceInDevice);
            if (!ShowRemarkAndMAC({CurLogicSubNetID, CurLogicDeviceID}, dIndex))
                return;
            if (TypeHasIP() && !grpNetInfo->ShowStoredNetInfo(dIndex)) {
                // Asked only when the working table has no stored settings. RecBuf is used only
                // after a successful read, and the leading :: picks the free function over the
                // page's member of the same name.
                if (!ReadDeviceNetInfo(CurLogicSubNetID, CurLogicDeviceID, NetInfoContext))
                    return;
                ::ShowDeviceNetInfo({RecBuf.data(), RecBuf.size()}, NetInfoContext);
            }
        }
        ShowModelPicture(EntryModel(text));
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
}

void TLogicDevicePage::bitbtnModifyMACClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !IsDeviceChosen() || !MayWrite())
        return;
    TMACBytes mac{};
    try {
        // Converted before the busy hold and the request, so badly formed text ends in a message
        // with nothing sent.
        mac = MACBytesFromHexText(maskeditMAC->text());
    } catch (const std::exception&) {
        ShowMessageBox(GetLanguageText("frmLogicDevice", "09116"), MessageCaption());
        return;
    }
    const TBusyHold busy = HoldBusy(bitbtnModifyMAC);
    // The row is updated only after the device write succeeded; the flag set to 1 marks the stored
    // MAC as read.
    if (ModifyDeviceMAC(device->SubNetID, device->DeviceID, mac))
        ExecSQL(QStringLiteral("update tmpDevice set MAC=?, IsHadUpdatedMAC=1 where SubNetID=? and DeviceID=?"),
                {maskeditMAC->text().trimmed(), device->SubNetID, device->DeviceID});
}

void TLogicDevicePage::bitbtnModifyNetInfoClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !TypeHasIP() || !IsDeviceChosen() || !MayWrite())
        return;
    try {
        const TWaitCursor hourglass;
        bool saved = false;
        {
            // The inner block ends the hold before the button is set below. Otherwise the hold's
            // destructor would restore the enabled state and undo the disabling after a save. A
            // failed save leaves the button enabled for another try.
            const TBusyHold busy = HoldBusy(grpNetInfo->bitbtnModifyNetInfo);
            saved = grpNetInfo->Save(device->SubNetID, device->DeviceID, MessageCaption());
        }
        grpNetInfo->bitbtnModifyNetInfo->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyNetInfoClick"));
    }
}

void TLogicDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // ShowMovedInList supplies the new entry text, which the host then selects and takes as its
    // device.
    host_.DeviceMoved(ShowMovedInList(to, model));
}

bool TLogicDevicePage::ForgetReads(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    // An entry without a readable address has nothing to forget and counts as success; false means
    // the update itself failed.
    return !device
           || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedRemark=0, IsHadUpdatedMAC=0, "
                                     "IsHadUpdatedNetInfo=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}
