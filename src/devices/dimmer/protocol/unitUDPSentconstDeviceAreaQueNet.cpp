/*
 * Reads and writes the host's bus page, either the first flags of the whole table or one item at a
 * time. ItemRequest notes the item in the shared CurSubItemNo before every try, and NetRequest
 * runs the finished request with this page's own time-out text. The writes also stop on a refusal.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueNet.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanLanguage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace {

bool NetRequest(const QString& label, const TBusRequest& bus)
{
    return RunQueRequest(label, GetLanguageText("frmMainZanVelmora", "00959"), [&] { return bus; });
}

TBusRequest ItemRequest(quint8 subNetID, quint8 deviceID, quint16 op, quint8 item, const QByteArray& payload)
{
    TBusRequest bus = DeviceRequest(subNetID, deviceID, op, payload);
    bus.BeforeEachSend = [item] { CurSubItemNo = item; };
    return bus;
}

} // namespace

bool ReadACNetInfo(quint8 subNetID, quint8 deviceID)
{
    return NetRequest(QString(), DeviceRequest(subNetID, deviceID, 0xE478));
}

bool ModifyACNetInfo(quint8 subNetID, quint8 deviceID)
{
    QByteArray firstFlags;
    // The flags come from the shared ACNetItems, not from arguments, so the caller must bring the
    // table up to date first. They go out in item order: byte 0 belongs to item 1, byte 23 to item
    // 24.
    for (const TACNetItem& item : ACNetItems)
        firstFlags.append(char(item[0]));
    return NetRequest(QString(), StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xE47A, firstFlags)));
}

bool ReadACNetItem(quint8 subNetID, quint8 deviceID, quint8 item)
{
    return NetRequest(QString(), ItemRequest(subNetID, deviceID, 0xE47C, item, BytesOf({item})));
}

bool ModifyACNetItem(quint8 subNetID, quint8 deviceID, quint8 item, quint8 secondValid, quint8 itemSubNetID,
                     quint8 itemDeviceID)
{
    // Unlike ModifyACNetInfo this sends only its arguments and leaves ACNetItems untouched, so the
    // caller keeps the table in step.
    return NetRequest(
        QString(),
        StopOnRefusal(
            ItemRequest(subNetID, deviceID, 0xE47E, item, BytesOf({item, secondValid, itemSubNetID, itemDeviceID}))));
}
