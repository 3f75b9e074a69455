/*
 * Turns the controllers' replies into state that a waiting request and the window can use.
 * ReceiveUDPOfAirCondition drops frames that are not for the pending device and picks a handler by
 * op, which sets LastReplyCommand to mark the answer as seen. A temperature goes straight to the
 * window, while broadcast settings stay in AirBroadcastTempRead for the device page.
 */
#include "devices/room/hvac/unitRecUDPCONST_DEVICE_AREA_AIRCONDITION.h"

#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/room/hvac/zanAirConditionLinks.h"
#include "devices/room/protocol/zanRoomState.h"
#include "devices/room/protocol/zanRoomWriteStatus.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QStringList>

namespace {

// Payload offsets counted from 0, high byte first.
constexpr int TemperatureHigh = 3;
constexpr int TemperatureLow = 4;

// The control page's device text names the replying device when its first two fields are its address.
bool NamesDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID)
{
    // Only the first two fields count, so a model with hyphens of its own does no harm. Empty text
    // gives a single field and names no device.
    const QStringList fields = deviceText.trimmed().split(QLatin1Char('-'));
    return fields.size() >= 2 && fields[0].trimmed() == QString::number(subNetID)
           && fields[1].trimmed() == QString::number(deviceID);
}

void Status(const TFrameView& view, quint16 op)
{
    if (!IsWriteDone(view))
        return;
    // Set before the length check: a confirmed status without temperature bytes still counts as
    // the answer, and the temperature shown stays.
    LastReplyCommand = op;
    if (!view.HasPayload(TemperatureLow))
        return;
    // The list may show another device than the one that answered, so the address is compared
    // first. Bytes 0x00 and 0xE7 make 231, shown as "23.1".
    auto* window = FindFormAs<IAirConditionStatusView>(AirConditionFormName);
    if (window && NamesDevice(window->ControlPageDeviceText(), view.SourceSubNetID(), view.SourceDeviceID()))
        window->ShowRealTemperature(
            AirTemperatureText(quint16(view.Payload(TemperatureHigh) << 8 | view.Payload(TemperatureLow))));
}

void BroadcastSettings(const TFrameView& view, quint16 op)
{
    // The last of the five bytes is checked before the first is stored, so a short frame cannot
    // leave the record half changed.
    if (!view.HasPayload(AirBroadcastReadBytes - 1))
        return;
    TAirBroadcastTempRead& read = AirBroadcastTempRead;
    read.Enable = view.Payload(0);
    read.TargetSubNetID = view.Payload(1);
    read.TargetDeviceID = view.Payload(2);
    read.CompensationCode = view.Payload(3);
    read.CurrentTemperature = view.Payload(4);
    // Set last, so the record is complete once the answer counts as seen.
    LastReplyCommand = op;
}

} // namespace

QString AirTemperatureText(quint16 tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

void ReceiveUDPOfAirCondition(const QByteArray& frame, quint16 op, quint16)
{
    try {
        if (!IsFormOpen(AirConditionFormName))
            return;
        const TFrameView view(frame);
        if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
            return;
        switch (op) {
        case 0xEC51:
            Status(view, op);
            break;
        case 0xEC53:
        case 0xEC55:
        case 0xE0FB:
            ConfirmWrite(frame, op);   // a refused setting ends the write at once
            break;
        case 0xE0F9:
            BroadcastSettings(view, op);
            break;
        case 0xE01D:
            LastReplyCommand = op;
            break;
        default:
            break;
        }
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}
