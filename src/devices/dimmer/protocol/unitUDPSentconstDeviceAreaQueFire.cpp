/*
 * Reads and writes what channels and numbered hotel items do on a fire alarm. The plain requests
 * go straight to RunModuleRequest; the hotel ones pass through HotelFireRequest, which records the
 * item in the shared CurObjNo so that the reply can be matched to it.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int HotelFireItemBytes = 9;

// A hotel fire item request: the reply must name the item.
bool HotelFireRequest(const QString& label, TBusRequest bus, quint8 item)
{
    // Set before every try, not once, so a retry again expects this item even if CurObjNo changed
    // in between.
    bus.BeforeEachSend = [item] { CurObjNo = item; };
    return RunModuleRequest(label, bus, true);
}

} // namespace

bool ReadFireInterface(quint8 subNetID, quint8 deviceID, quint16 context)
{
    return RunModuleRequest(QStringLiteral("(TfrmMain.ReadFireInterface)"),
                            DeviceRequestWithContext(subNetID, deviceID, 0xEFF8, context), false);
}

bool ModifyFireInterface(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    // The length of `data` is not checked here, unlike in the hotel write, so the caller must
    // supply one byte for each channel.
    return RunModuleRequest(QStringLiteral("(TfrmMain.ModifyFireInterface)"),
                            DeviceRequest(subNetID, deviceID, 0xEFFA, data), true);
}

bool ReadHotelFireInterface(quint8 subNetID, quint8 deviceID, quint8 item, quint16 context)
{
    return HotelFireRequest(QStringLiteral("(ReadHotelFireInterface)"),
                            DeviceRequestWithContext(subNetID, deviceID, 0xEA0A, context, BytesOf({item})), item);
}

bool ModifyHotelFireInterface(quint8 subNetID, quint8 deviceID, quint8 item, const QByteArray& data)
{
    const QString label = QStringLiteral("(ModifyHotelFireInterface)");
    if (data.size() < HotelFireItemBytes) {
        // Sending fewer bytes would leave the module with a half-written control target.
        ShowErrorBox(QStringLiteral("A fire item needs %1 bytes, %2 given").arg(HotelFireItemBytes).arg(data.size()),
                     label);
        return false;
    }
    // Longer data is cut: 12 bytes given for item 2 go out as the byte 2 and the first 9 of them.
    return HotelFireRequest(
        label, DeviceRequest(subNetID, deviceID, 0xEA0C, BytesOf({item}) + data.left(HotelFireItemBytes)), item);
}
