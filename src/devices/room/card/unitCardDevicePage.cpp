#include "devices/room/card/unitCardDevicePage.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The remark and MAC replies of the card reader window's reads (the reply display routes them here).
constexpr quint16 CardDeviceContext = 1812;

const TDeviceInfoShape CardDeviceShape = MenuRefreshDeviceShape(CardDeviceContext, "N1");

} // namespace

TCardDevicePage::TCardDevicePage(ICardHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, CardDeviceShape), host_(host)
{
    BuildPage();
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefleshDevice);
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TCardDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TCardDevicePage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

void TCardDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TCardBusy busy(host_);
    try {
        ClearDeviceFields();
        const std::optional<TDeviceAddress> device = EntryAddress(text);
        const QString model = EntryModel(text);
        if (device) {
            lblSubNetIDValue->setText(QString::number(device->SubNetID));
            lblDeviceIDValue->setText(QString::number(device->DeviceID));
            ModelValue->setText(model);
            host_.TakeDevice(text);
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex, {device->SubNetID, device->DeviceID});
            const quint16 type = GetDeviceTypeFrmModel(model, device->SubNetID, device->DeviceID, true);
            host_.SetCaption(GetDescribeFrmDeviceType(type));
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(*device, dIndex))
                ShowModelPicture(model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCard.cboDeviceInDeviceClick)"));
    }
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

bool TCardDevicePage::ForgetReads(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    return device
           && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedLevel=0,"
                                     " IsHadUpdatedRemark=0 where SubNetID=? and DeviceID=?"),
                      {device->SubNetID, device->DeviceID});
}

TDeviceInfoPage::TBusyHold TCardDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TCardBusy>(host_);
}

std::optional<TDeviceAddress> TCardDevicePage::WrittenAddress() const
{
    if (cboDeviceInDevice->currentText().trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text().trimmed());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text().trimmed());
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

void TCardDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    host_.TakeDevice(ShowMovedInList(to, model));
}
