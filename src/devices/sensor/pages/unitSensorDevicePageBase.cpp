/*
 * Each override passes through to the single host reference and asks it afresh, so a device chosen
 * later in the window applies to the page's next write without any copy to update.
 */
#include "devices/sensor/pages/unitSensorDevicePageBase.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"

#include <QLabel>

TSensorDevicePageBase::TSensorDevicePageBase(ISensorsHEditorHost& host, QTabWidget* pages,
                                             const TDeviceInfoShape& shape)
    : TDeviceInfoPage(pages, shape), pageHost_(host)
{
}

QString TSensorDevicePageBase::MessageCaption() const
{
    return pageHost_.Window()->windowTitle();
}

TDeviceInfoPage::TBusyHold TSensorDevicePageBase::HoldBusy(QWidget* control)
{
    // The hold is shared: it lasts until the last copy of the returned pointer is dropped.
    return std::make_shared<TSensorsHBusy>(pageHost_, control);
}

std::optional<TDeviceAddress> TSensorDevicePageBase::WrittenAddress() const
{
    // Read at the moment of the call.
    return TDeviceAddress{pageHost_.DevSubNetID(), pageHost_.DevDeviceID()};
}

void TSensorDevicePageBase::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    pageHost_.DeviceMoved(SensorsHDeviceEntry(to.SubNetID, to.DeviceID, model));
    lblSubNetIDValue->setText(QString::number(to.SubNetID));
    lblDeviceIDValue->setText(QString::number(to.DeviceID));
}
