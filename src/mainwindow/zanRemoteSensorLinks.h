#pragma once
// The remote-sensor requests of item records (remark 0xDB08, settings 0xDB04) as other families reach them
// without linking the remote family: the remote family registers its requests at start; a family whose sensor
// answers the same requests (the switch sensors' security function) calls them here. Until they are registered
// every call fails and sends nothing.

#include <QByteArray>
#include <QString>
#include <functional>

struct TRemoteSensorRequests {
    // An item's remark in the form of `deviceType` (305 and 309: 20 bytes and the item).
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint16 deviceType)>
        ModifyRemark;
    // The nine-byte settings record of an item.
    std::function<bool(quint8 subNetID, quint8 deviceID, const QByteArray& record)> ModifySettings;
};

void RegisterRemoteSensorRequests(TRemoteSensorRequests requests);
bool ModifyRemoteSensorRemark(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark,
                              quint16 deviceType);
bool ModifyRemoteSensorSettings(quint8 subNetID, quint8 deviceID, const QByteArray& record);
