#pragma once
// The remote-sensor requests of item records (remark 0xDB08, settings 0xDB04) and the sensor target read (0xD814)
// as other families reach them without linking the remote family: the remote family registers its requests at
// start (RegisterRemoteFamily); a family whose sensor answers the same requests (the switch sensors' security
// function) calls them here. Until they are registered every call fails and sends nothing.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

struct TRemoteSensorRequests {
    // An item's remark in the form of `deviceType` (305 and 309: 20 bytes and the item).
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint16 deviceType)>
        ModifyRemark{};
    // The nine-byte settings record of an item.
    std::function<bool(quint8 subNetID, quint8 deviceID, const QByteArray& record)> ModifySettings{};
    // One target of a sensor's block (0xD814); the sensor reply unit takes the answer, where the context code
    // says.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 sensorType, quint8 block,
                       quint8 target, quint16 contextCode)>
        ReadTarget{};
};

namespace RemoteSensorLinks {

inline TRemoteSensorRequests& Registered()
{
    static TRemoteSensorRequests requests;
    return requests;
}

} // namespace RemoteSensorLinks

inline void RegisterRemoteSensorRequests(TRemoteSensorRequests requests)
{
    RemoteSensorLinks::Registered() = std::move(requests);
}

inline bool ModifyRemoteSensorRemark(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark,
                                     quint16 deviceType)
{
    const auto& modify = RemoteSensorLinks::Registered().ModifyRemark;
    return modify && modify(subNetID, deviceID, item, remark, deviceType);
}

inline bool ModifyRemoteSensorSettings(quint8 subNetID, quint8 deviceID, const QByteArray& record)
{
    const auto& modify = RemoteSensorLinks::Registered().ModifySettings;
    return modify && modify(subNetID, deviceID, record);
}

inline bool ReadRemoteSensorTarget(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 sensorType,
                                   quint8 block, quint8 target, quint16 contextCode)
{
    const auto& read = RemoteSensorLinks::Registered().ReadTarget;
    return read && read(subNetID, deviceID, deviceType, sensorType, block, target, contextCode);
}
