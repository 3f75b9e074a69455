/*
 * Gives the decoders a bounds-aware view of one reply, along with facts about the sender's device
 * type. Those facts are looked up on first use and kept in mutable members, so a const query may
 * still change the object. The free functions at the end sort device types by their sequence and
 * circuit rules.
 */
#include "devices/dimmer/protocol/unitRecQueFrame.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/catalogue/zanLookup.h"

#include <algorithm>

// Borrows the caller's bytes, which must outlive this object.
TQueFrame::TQueFrame(std::span<const quint8> frame)
    : bytes_(frame), view_(frame.data(), int(frame.size()))
{
}

// The span and the view both point into copy_, so copy_ has to stay declared before them: members
// are initialised in declaration order.
TQueFrame::TQueFrame(const QByteArray& frame)
    : copy_(frame),
      bytes_(reinterpret_cast<const quint8*>(copy_.constData()), std::size_t(copy_.size())),
      view_(copy_)
{
}

int TQueFrame::Area() const
{
    if (!area_)
        area_ = DeviceAreaOf(DeviceType());
    return *area_;
}

bool TQueFrame::Is512() const
{
    if (!is512_)
        is512_ = DeviceTypeIs512(DeviceType());
    return *is512_;
}

bool TQueFrame::IsHotel() const
{
    if (!isHotel_)
        isHotel_ = DeviceTypeIsHotel(DeviceType());
    return *isHotel_;
}

int TQueFrame::MaxValue() const
{
    if (!maxValue_)
        maxValue_ = GetMaxValueFrmDeviceType(DeviceType());
    return *maxValue_;
}

QVariant TQueFrame::Device() const
{
    // Not cached, unlike the type facts: each call looks the device up again, so callers keep the
    // result.
    return TmpDeviceIndex(SubNetID(), DeviceID());
}

std::span<const quint8> TQueFrame::Valid() const
{
    // Up to the frame's own length, without its CRC: what Has() allows.
    const int end = std::clamp(view_.FrameLength() - 2, 0, view_.Size());
    // A frame length of 31 in a 40-byte buffer gives the first 29 bytes; a claimed 60 gives 40,
    // and a length below 2 gives none.
    return bytes_.first(std::size_t(end));
}

std::optional<QString> TQueFrame::Remark(int n, int length) const
{
    // A 20-byte remark from byte 2 needs byte 21.
    if (!Has(n + length - 1))
        return std::nullopt;
    return GetRemark(Valid(), n, length);
}

bool IsRelaySeriesType(quint16 deviceType)
{
    return deviceType >= 423 && deviceType <= 437;
}

int SequenceStepLimit(quint8 deviceArea, quint16 deviceType, int maxValue)
{
    constexpr quint8 ShowControllerArea = 7;
    constexpr int ShowControllerSteps = 255;
    // The 4- and 8-channel modules that keep their sequences in one zone.
    constexpr quint16 FourChannelSequenceModule = 15;
    constexpr quint16 EightChannelSequenceModule = 25;
    constexpr int OneZoneModuleSteps = 12;
    constexpr int Steps = 99;
    // The area is tested before the type numbers, so it wins for a type that would match both.
    if (deviceArea == ShowControllerArea)
        return ShowControllerSteps;
    if (deviceType == FourChannelSequenceModule || deviceType == EightChannelSequenceModule)
        return OneZoneModuleSteps;
    return IsRelaySeriesType(deviceType) ? maxValue : Steps;
}

bool MonitorsCircuits(quint16 deviceType)
{
    return deviceType == 423 || deviceType == 427 || deviceType == 433;
}
