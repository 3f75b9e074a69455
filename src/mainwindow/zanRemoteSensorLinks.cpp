/*
 * Keeps one program-wide set of request callbacks and forwards calls to them. Registration must
 * come first: an empty callback makes its call return false without running anything.
 */
#include "mainwindow/zanRemoteSensorLinks.h"

namespace {

TRemoteSensorRequests& Registered()
{
    // Built on first use, so registration works even during static initialisation.
    static TRemoteSensorRequests requests;
    return requests;
}

} // namespace

void RegisterRemoteSensorRequests(TRemoteSensorRequests requests)
{
    // Replaces the whole set; a callback left empty in the new one is unregistered.
    Registered() = std::move(requests);
}

bool ModifyRemoteSensorRemark(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark,
                              quint16 deviceType)
{
    const auto& modify = Registered().ModifyRemark;
    // An empty std::function tests false, which ends the expression before the call.
    return modify && modify(subNetID, deviceID, item, remark, deviceType);
}

bool ModifyRemoteSensorSettings(quint8 subNetID, quint8 deviceID, const QByteArray& record)
{
    const auto& modify = Registered().ModifySettings;
    return modify && modify(subNetID, deviceID, record);
}

bool ReadRemoteSensorTarget(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 sensorType, quint8 block,
                            quint8 target, quint16 contextCode)
{
    const auto& read = Registered().ReadTarget;
    return read && read(subNetID, deviceID, deviceType, sensorType, block, target, contextCode);
}
