#include "devices/room/pages/zanRoomDevicePage.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TRoomDevicePage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

std::optional<TRoomDevicePage::TShownDevice> TRoomDevicePage::ShowEntryDevice(const QString& text)
{
    const std::optional<TDeviceAddress> address = EntryAddress(text);
    if (!address)
        return std::nullopt;
    TShownDevice device{*address, EntryModel(text), QString(), 0};
    lblSubNetIDValue->setText(QString::number(address->SubNetID));
    lblDeviceIDValue->setText(QString::number(address->DeviceID));
    ModelValue->setText(device.Model);
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), device.DIndex, {address->SubNetID, address->DeviceID});
    device.Type = GetDeviceTypeFrmModel(device.Model, address->SubNetID, address->DeviceID, true);
    return device;
}

void TRoomDevicePage::AddRefreshShortcut()
{
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pomnuitemRefleshDevice);
}

void TRoomDevicePage::KeepMACShownOnly()
{
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}
