#include "zanSimBus.h"

TSimDevice& TSimBus::AddDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& remark,
                               const QByteArray& mac)
{
    TSimDevice& device = devices_.emplace_back(subNetID, deviceID, deviceType);
    device.SetRemark(remark);
    if (!mac.isEmpty())
        device.SetMAC(mac);
    return device;
}

TSimDevice* TSimBus::FindDevice(quint8 subNetID, quint8 deviceID)
{
    for (TSimDevice& device : devices_)
        if (device.SubNetID == subNetID && device.DeviceID == deviceID)
            return &device;
    return nullptr;
}

std::vector<QByteArray> TSimBus::Answer(const QByteArray& frame)
{
    const TFrameView request(frame);
    const bool crcOk = request.IsLong()
                       || (frame.size() >= 2
                           && CheckCRC(reinterpret_cast<const quint8*>(frame.constData()), int(frame.size()) - 2));
    if (!crcOk || FindDevice(request.SourceSubNetID(), request.SourceDeviceID()))
        return {};
    Requests.push_back(frame);
    std::vector<QByteArray> replies;
    for (TSimDevice& device : devices_) {
        if (!device.IsAddressedBy(request.TargetSubNetID(), request.TargetDeviceID()))
            continue;
        const auto answer = device.Answer(request);
        if (!answer)
            continue;
        const QByteArray& payload = answer->second;
        replies.push_back(BuildFrameFrom({device.SubNetID, device.DeviceID, device.DeviceType},
                                         reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()),
                                         answer->first, request.SourceSubNetID(), request.SourceDeviceID(),
                                         false));
    }
    return replies;
}
