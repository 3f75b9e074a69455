#pragma once
// The device-table lookups and stores that the dispatcher uses to list the devices it hears from. They are
// filled at start-up; an empty slot gives an empty text or stores nothing.

#include <QByteArray>
#include <QString>
#include <functional>

struct TSearchedDevice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 SwitchID = 0;
    quint8 SwitchPort = 0;
    bool HasRemark = false;   // take Remark, or keep the stored one
    QString Remark;
    bool IsOnLine = false;
};

struct TDispatchLookups {
    std::function<QString(quint16 deviceType)> ModelFrmDeviceType;
    std::function<QString(quint16 deviceType)> DescribeFrmDeviceType;
    std::function<void(const TSearchedDevice& device)> SaveSearchedDevice;
};

TDispatchLookups& DispatchLookups();
