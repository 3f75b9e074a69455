#include "devices/room/audio/pages/unitTuvradioBasicPage.h"

#include "comm/zanNetInfoRequests.h"
#include "devices/room/audio/pages/unitTuvradioLayout.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanFormLayout.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The remark, MAC and network replies of the audio window's reads (the reply display routes them here).
constexpr quint16 AudioDeviceContext = 28;

const TDeviceInfoShape AudioDeviceShape{
    .Page = "tabBasicInfo",
    .ListBox = "grpSelDevice",
    .ListLabel = "lblDeviceInDevice",
    .InfoBox = "grpDeviceInfo",
    .SubNetLabel = "lblSubNetID",
    .DeviceIDLabel = "lblDeviceID",
    .ModelLabel = "lblModel",
    .ModelValue = "lblModelValue",
    .RemarkBox = "grpRemark",
    .RemarkLabel = "lblRemark",
    .MACBox = "grpMAC",
    .MACLabel = "lblMAC",
    .AddressBox = "grpAddress",
    .NewSubNetLabel = "lblObjSubNetID",
    .NewSubNetEdit = "editObjSubNetID",
    .NewDeviceIDLabel = "lblObjDeviceID",
    .NewDeviceIDEdit = "editObjDeviceID",
    .MoveButton = "bitbtnModifyObjSubNetIDAndDevID",
    .ImageBox = "grpPic",
    .TitleBox = "grpPic",
    .PictureButtonsBox = "grpPic",
    .CloseButton = "bitbtnClose",
    .ImageCentred = true,
    .MACDisabled = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = AudioDeviceContext,
    .MACContext = AudioDeviceContext,
    .NoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); },
    .AddressTyping = TAddressTyping::EnableOnEdit,
    .FirstAddress = 1,
    .AddressCheck = CaptionedAddressCheck,
    .MoveTakesModelPicture = true,
    .DeleteFollowsPicture = true,
};

std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

} // namespace

TTuvradioBasicPage::TTuvradioBasicPage(ITuvradioHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, AudioDeviceShape), host_(host)
{
    BuildPage();
    LoadButtonGlyph(grpNetInfo->bitbtnModifyNetInfo, QStringLiteral("SAVE.bmp"));
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
    grpNetInfo->hide();
    KeepMACShownOnly();
}

void TTuvradioBasicPage::AddOwnControls(TDeviceInfoPart after)
{
    if (after == TDeviceInfoPart::Address)
        grpNetInfo = new TDeviceNetInfoBox(this);
}

void TTuvradioBasicPage::KeepMACShownOnly()
{
    maskeditMAC->setEnabled(false);
}

void TTuvradioBasicPage::SetControlsEnabled(bool enabled)
{
    const bool modify = enabled && CanModify();
    const bool net = modify && AudioIsHasIP;
    cboDeviceInDevice->setEnabled(enabled);
    for (QWidget* edit : {static_cast<QWidget*>(editDeviceRemark), static_cast<QWidget*>(NewSubNetEdit),
                          static_cast<QWidget*>(NewDeviceIDEdit), static_cast<QWidget*>(bitbtnUpLoadPic)})
        edit->setEnabled(modify);
    if (!modify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
    }
    grpNetInfo->SetControlsEnabled(net, net);
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
    KeepMACShownOnly();
}

void TTuvradioBasicPage::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    grpNetInfo->ShowNetInfo(info);
}

void TTuvradioBasicPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

bool TTuvradioBasicPage::ForgetReads(const QString& entry)
{
    // A refresh reads the player again: what the working table keeps of it is marked unread first.
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    return device
           && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedNetInfo=0,"
                                     " IsHadUpdatedRemark=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}

// ---- Choosing the player ---------------------------------------------------------------------------------------

void TTuvradioBasicPage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<TDeviceAddress> device = EntryAddress(text);
    if (!device)
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    SetControlsEnabled(false);
    try {
        ClearDeviceFields();
        grpNetInfo->Clear();
        const QString model = EntryModel(text);
        const quint16 type = GetDeviceTypeFrmModel(model, device->SubNetID, device->DeviceID, true);
        host_.TakeDevice(text, device->SubNetID, device->DeviceID, type);
        host_.SetCaption(GetDescribeFrmDeviceType(type));
        AudioIsHasIP = IsHasIPByModel(model) ? 1 : 0;
        grpNetInfo->setVisible(AudioIsHasIP);
        lblSubNetIDValue->setText(QString::number(device->SubNetID));
        lblDeviceIDValue->setText(QString::number(device->DeviceID));
        ModelValue->setText(model);
        QString dIndex;
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("DIndex"), QString(), dIndex, {device->SubNetID, device->DeviceID});
        if (ReadDevice(*device, dIndex)) {
            ShowModelPicture(model);
            host_.ShowAudioLayoutByType(type);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    SetControlsEnabled(true);
}

bool TTuvradioBasicPage::ReadDevice(TDeviceAddress device, const QString& dIndex)
{
    if (!ShowRemarkAndMAC(device, dIndex))
        return false;
    if (!AudioIsHasIP)
        return true;
    if (!ReadDeviceNetInfo(device.SubNetID, device.DeviceID, AudioDeviceContext))
        return false;
    ::ShowDeviceNetInfo(ReceivedFrame(), AudioDeviceContext);
    return true;
}

// ---- Writes ---------------------------------------------------------------------------------------------------

void TTuvradioBasicPage::bitbtnModifyNetInfoClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        const std::optional<TDeviceAddress> device = WrittenAddress();
        if (!device)
            return;
        const TWaitCursor hourglass;
        bool saved = false;
        {
            const TTuvradioBusy busy(host_);
            grpNetInfo->bitbtnModifyNetInfo->setEnabled(false);
            saved = grpNetInfo->Save(device->SubNetID, device->DeviceID, MessageCaption());
        }
        grpNetInfo->bitbtnModifyNetInfo->setEnabled(!saved);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyNetInfoClick"));
        grpNetInfo->bitbtnModifyNetInfo->setEnabled(true);
    }
}

TDeviceInfoPage::TBusyHold TTuvradioBasicPage::HoldBusy(QWidget*)
{
    return std::make_shared<TTuvradioBusy>(host_);
}

std::optional<TDeviceAddress> TTuvradioBasicPage::WrittenAddress() const
{
    return ShownAddress();
}

void TTuvradioBasicPage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    const QString text = ShowMovedInList(to, model);
    host_.TakeDevice(text, to.SubNetID, to.DeviceID, host_.DeviceType());
}
