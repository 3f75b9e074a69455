/*
 * Ties a chosen list entry to the page's labels and later takes the address for writes back from
 * those labels. The labels are the shared state, so a write goes to the device on display.
 */
#include "devices/security/pages/unitSecurityInfoPage.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"

#include <QLabel>

std::optional<TListedSecurityDevice> TSecurityInfoPage::ShowListedDevice(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    if (!device)
        return std::nullopt;
    // The entry is parsed before the first label changes, so a rejected entry cannot leave a new
    // address beside an old model.
    const QString model = EntryModel(entry);
    lblSubNetIDValue->setText(QString::number(device->SubNetID));
    lblDeviceIDValue->setText(QString::number(device->DeviceID));
    ModelValue->setText(model);
    return TListedSecurityDevice{*device, model};
}

QString TSecurityInfoPage::WorkingRowOf(TDeviceAddress device)
{
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {device.SubNetID, device.DeviceID});
    return dIndex;
}

std::optional<TDeviceAddress> TSecurityInfoPage::WrittenAddress() const
{
    return ShownAddress();
}
