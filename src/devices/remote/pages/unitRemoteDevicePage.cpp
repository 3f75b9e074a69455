#include "devices/remote/pages/unitRemoteDevicePage.h"

#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The remark and MAC replies of the IR editor's reads.
constexpr quint16 RemoteDeviceContext = 1801;

const TDeviceInfoShape RemoteDeviceShape = MenuRefreshDeviceShape(RemoteDeviceContext, "pomnuitemRefreshDevice");

} // namespace

TRemoteDevicePage::TRemoteDevicePage(IRemoteEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, RemoteDeviceShape), host_(host)
{
    BuildPage();
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefleshDevice);
    KeepMACShownOnly();
}

void TRemoteDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TRemoteDevicePage::Enter(const QString& deviceText)
{
    if (cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

void TRemoteDevicePage::KeepMACShownOnly()
{
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TRemoteDevicePage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInDevice->setEnabled(enabled);
    for (QWidget* edit : {static_cast<QWidget*>(editDeviceRemark), static_cast<QWidget*>(NewSubNetEdit),
                          static_cast<QWidget*>(NewDeviceIDEdit)})
        edit->setEnabled(enabled && modify);
    bitbtnUpLoadPic->setEnabled(enabled && modify);
    bitbtnDeletePic->setEnabled(enabled && modify && !lblPicTitle->text().isEmpty());
    if (!modify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
    }
    KeepMACShownOnly();
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void TRemoteDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TRemoteHostBusy busy(host_);
    IsRemoteFormBusy = 1;
    // What was typed for this very device (a refresh, or the same device chosen again) comes back when a read
    // fails: the user keeps it to save once the device answers.
    const bool sameDevice = text == CurIRDeviceText && lblSubNetIDValue->text() != QString();
    const QStringList typed{editDeviceRemark->text(), NewSubNetEdit->text(), NewDeviceIDEdit->text()};
    try {
        CurIRDeviceText = text;
        SetControlsEnabled(false);
        ClearDeviceFields();
        const std::optional<TDeviceAddress> device = EntryAddress(text);
        const QString model = EntryModel(text);
        if (device) {
            CurIRSubNetID = device->SubNetID;
            CurIRDeviceID = device->DeviceID;
            CurIRModel = model;
            lblSubNetIDValue->setText(QString::number(device->SubNetID));
            lblDeviceIDValue->setText(QString::number(device->DeviceID));
            ModelValue->setText(model);
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex, {device->SubNetID, device->DeviceID});
            CurIRDIndex = dIndex;
            CurIRDeviceType = GetDeviceTypeFrmModel(model, device->SubNetID, device->DeviceID, true);
            host_.SetCaption(GetDescribeFrmDeviceType2(CurIRDeviceType));
            host_.ShowPagesByDeviceType();
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(*device, dIndex)) {
                ShowModelPicture(model);
            } else if (sameDevice) {
                editDeviceRemark->setText(typed[0]);
                NewSubNetEdit->setText(typed[1]);
                NewDeviceIDEdit->setText(typed[2]);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    SetControlsEnabled(true);
    IsRemoteFormBusy = 0;
}

bool TRemoteDevicePage::ForgetReads(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    return device
           && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedRemark=0, IsHadUpdatedMAC=0"
                                     " where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}

// ---- Writes -----------------------------------------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TRemoteDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TRemoteHostBusy>(host_);
}

std::optional<TDeviceAddress> TRemoteDevicePage::WrittenAddress() const
{
    return ShownAddress();
}

void TRemoteDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    CurIRDeviceText = ShowMovedInList(to, model);
    CurIRSubNetID = to.SubNetID;
    CurIRDeviceID = to.DeviceID;
}
