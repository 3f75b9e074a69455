#pragma once
// The device-table lookups and stores of the shared foundation that the dispatcher uses to list devices and
// decode remarks. Installed at start-up (InstallDispatchLookups); an empty slot gives an empty text or
// stores nothing.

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
    // The remark text in `length` bytes at payload offset `offset` of a frame (from its length byte on).
    std::function<QString(const QByteArray& frame, int offset, int length)> Remark;
    std::function<QString(const QString& decimalMac)> MACDecToHex;
    std::function<void(const TSearchedDevice& device)> SaveSearchedDevice;
};

TDispatchLookups& DispatchLookups();
