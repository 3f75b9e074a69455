/*
 * Turns one display reply into values and texts for an open sensor window. ShowSensorsHReply is
 * the entry: it measures the payload against SensorsHDisplayLastByte, finds the window link for
 * the sender's type and passes the frame to ShowOnWindow, which picks the decoder by mode. The
 * decoders read payload bytes with no length check of their own, so the measuring has to come
 * first. Nothing is kept here between replies.
 */
#include "devices/sensor/area30/protocol/UnitSenHReShow.h"

#include "devices/sensor/protocol/zanSignMagnitude.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanFormRegistry.h"

#include <span>

namespace {

bool IsUltrasonic(const TFrameView& reply)
{
    return reply.SourceDeviceType() == UltrasonicSensorType;
}

int WordOf(const TFrameView& reply, int first)
{
    // High byte first: 0x01 followed by 0x2C gives 1 * 256 + 44 = 300.
    return reply.Payload(first) * 256 + reply.Payload(first + 1);
}

QString WithUnit(int value, const char* unit)
{
    return QString::number(value) + QLatin1String(unit);
}

QString DryContactText(quint8 state)
{
    // Only 1 selects the second state; every other byte, not just 0, gets the text 00057.
    return state == 1 ? GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00058"))
                      : GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00057"));
}

// The tolerance byte when it lies in the track bar's range, else the range's minimum.
int ToleranceIn(quint8 byte, int minimum, int maximum)
{
    // A byte above the range also falls to the minimum, not the maximum: with 5..100, a 120 gives
    // 5.
    return byte >= minimum && byte <= maximum ? int(byte) : minimum;
}


// The value, or `replacement` when it lies outside minimum..maximum.
int InRangeOr(int value, int minimum, int maximum, int replacement)
{
    // The replacement is independent of the side on which the value falls out, so this is not a
    // clamp.
    return value >= minimum && value <= maximum ? value : replacement;
}

// The items whose remarks each window shows.
constexpr int LastSensorsHRemarkItem = 2;
constexpr int LastUltrasonicRemarkItem = 4;

// What both windows show alike; each decodes its own live status and names its own items (1 to lastItem).
template <typename TLink, typename TLiveStatus>
void ShowOnWindow(TLink& window, const QByteArray& frame, TSensorsHDisplay mode, int lastItem,
                  TLiveStatus (*decodeLiveStatus)(const TFrameView&))
{
    // The link and status types are template parameters because the two live statuses are
    // different structs. The decoder comes in as a function pointer and must return what this
    // window's ShowLiveStatus accepts.
    const TFrameView reply(frame);
    switch (mode) {
    case TSensorsHDisplay::ItemRemark:
        // Item numbers start at 1. An item 0 or one above lastItem is dropped silently, and
        // ShowSensorsHReply still returns true for it.
        if (reply.Payload(1) >= 1 && reply.Payload(1) <= lastItem)
            window.ShowItemRemark(reply.Payload(1), SensorsHRemarkAt(frame, 2));
        break;
    case TSensorsHDisplay::LiveStatus:
        window.ShowLiveStatus(decodeLiveStatus(reply));
        break;
    case TSensorsHDisplay::EnableFlags:
        window.ShowEnableFlags(DecodeSensorsHEnableFlags(reply));
        break;
    case TSensorsHDisplay::Compensation:
        window.ShowCompensation(DecodeSensorsHCompensation(reply));
        break;
    case TSensorsHDisplay::Simulation:
        window.ShowSimulation(DecodeSensorsHSimulation(reply));
        break;
    }
}

} // namespace

QString SensorsHRemarkAt(const QByteArray& frame, int payloadOffset)
{
    constexpr int RemarkBytes = 20;
    // The span covers the whole frame, while the offset counts from the start of the payload.
    return GetRemark(std::span(reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())),
                     payloadOffset, RemarkBytes);
}

// Each number is the highest payload index read for that mode and must move together with its
// decoder. The remark's 21 comes from its 20 bytes starting at offset 2; the multi-function
// simulation's 12 is the gas value.
int SensorsHDisplayLastByte(quint16 deviceType, TSensorsHDisplay mode)
{
    const bool ultrasonic = deviceType == UltrasonicSensorType;
    switch (mode) {
    case TSensorsHDisplay::ItemRemark:
        return 21;
    case TSensorsHDisplay::LiveStatus:
        return ultrasonic ? 7 : 8;
    case TSensorsHDisplay::EnableFlags:
        return ultrasonic ? 8 : 9;
    case TSensorsHDisplay::Compensation:
        return ultrasonic ? 2 : 10;
    case TSensorsHDisplay::Simulation:
        return ultrasonic ? 10 : 12;
    }
    return 0;
}

// Bytes 1..5 (1..2 for the ultrasonic sensor) are the compensations, pushed in wire order, so list
// entry n comes from byte n + 1.
TSensorsHCompensation DecodeSensorsHCompensation(const TFrameView& reply)
{
    TSensorsHCompensation values;
    const int compensations = IsUltrasonic(reply) ? 2 : 5;
    for (int i = 1; i <= compensations; ++i)
        values.Compensations.push_back(DecodeSignMagnitude(reply.Payload(i)));
    // The ultrasonic reply is only guaranteed up to byte 2, so it must leave before the loop over
    // bytes 6..10. No tolerances are added for it.
    if (IsUltrasonic(reply))
        return values;
    // Temperature, humidity, air and gas tolerate 2..10; brightness 5..100.
    for (int i = 6; i <= 10; ++i)
        values.Tolerances.push_back(i == 7 ? ToleranceIn(reply.Payload(i), 5, 100) : ToleranceIn(reply.Payload(i), 2, 10));
    return values;
}

// The readings go out both as numbers and as texts with their unit; the dry contacts go out as
// text only.
TSensorsHLiveStatus DecodeSensorsHLiveStatus(const TFrameView& reply)
{
    constexpr int HighestAirLevel = 3;
    TSensorsHLiveStatus status;
    status.Temperature = reply.Payload(1);
    status.Brightness = WordOf(reply, 2);
    status.Humidity = reply.Payload(4);
    // A level above 3 shows as 0, so a 7 is not taken for the highest level.
    status.AirLevel = InRangeOr(reply.Payload(5), 0, HighestAirLevel, 0);
    status.Gas = reply.Payload(6);
    status.TemperatureText = WithUnit(status.Temperature, " C");
    status.BrightnessText = WithUnit(status.Brightness, " Lux");
    status.HumidityText = WithUnit(status.Humidity, " %");
    status.GasText = WithUnit(status.Gas, " %");
    status.DryContact1Text = DryContactText(reply.Payload(7));
    status.DryContact2Text = DryContactText(reply.Payload(8));
    return status;
}

// The layout matches the multi-function status only up to the brightness word in bytes 2..3; the
// dry contacts, for instance, sit at 6 and 7 instead of 7 and 8.
TUltrasonicLiveStatus DecodeUltrasonicLiveStatus(const TFrameView& reply)
{
    constexpr int TemperatureOffset = 20;   // the sensor sends the temperature + 20 deg C
    TUltrasonicLiveStatus status;
    // The subtraction is done in int, so readings below zero survive: byte 45 gives "25 C", byte
    // 15 gives "-5 C".
    status.TemperatureText = WithUnit(reply.Payload(1) - TemperatureOffset, " C");
    status.BrightnessText = WithUnit(WordOf(reply, 2), " Lux");
    status.IRSensorText = reply.Payload(4) == 1 ? GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00060"))
                                                : GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00059"));
    status.UltrasonicText = reply.Payload(5) == 1
                                ? GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00062"))
                                : GetLanguageText(QStringLiteral("frmDevice305"), QStringLiteral("00061"));
    status.DryContact1Text = DryContactText(reply.Payload(6));
    status.DryContact2Text = DryContactText(reply.Payload(7));
    return status;
}

// Entry n of the result belongs to payload byte n + 1. A byte other than 1 counts as disabled.
std::vector<bool> DecodeSensorsHEnableFlags(const TFrameView& reply)
{
    std::vector<bool> enabled;
    const int flags = IsUltrasonic(reply) ? 8 : 9;
    for (int i = 1; i <= flags; ++i)
        enabled.push_back(reply.Payload(i) == 1);
    return enabled;
}

// Byte 1 is the overall state. Then come the per-value flags and the values themselves, four of
// each for the ultrasonic sensor and five for the other, so both lists end up equally long.
TSensorsHSimulation DecodeSensorsHSimulation(const TFrameView& reply)
{
    TSensorsHSimulation simulation;
    simulation.IsSimulating = reply.Payload(1) == 1;
    simulation.StateText = SensorsHSimulationStateText(simulation.IsSimulating);
    if (IsUltrasonic(reply)) {
        for (int i = 2; i <= 5; ++i)
            simulation.Simulated.push_back(reply.Payload(i) == 1);
        // The first two values pass unchanged; the last two are on/off states, where anything but
        // 0 or 1 becomes 0.
        simulation.Values = {reply.Payload(6), WordOf(reply, 7), InRangeOr(reply.Payload(9), 0, 1, 0),
                             InRangeOr(reply.Payload(10), 0, 1, 0)};
        return simulation;
    }
    // Values too high drop to the low end as well: a brightness of 0x17 0x70 (6000) becomes 0, a
    // humidity of 99 becomes 20.
    for (int i = 2; i <= 6; ++i)
        simulation.Simulated.push_back(reply.Payload(i) == 1);
    // What the track bars cannot show is replaced: temperature 0..60, brightness 0..5000, humidity 20..95,
    // air level 0..3, gas 0..100.
    simulation.Values = {InRangeOr(reply.Payload(7), 0, 60, 0), InRangeOr(WordOf(reply, 8), 0, 5000, 0),
                         InRangeOr(reply.Payload(10), 20, 95, 20), InRangeOr(reply.Payload(11), 0, 3, 0),
                         InRangeOr(reply.Payload(12), 0, 100, 0)};
    return simulation;
}

bool ShowSensorsHReply(const QByteArray& frame, TSensorsHDisplay mode)
{
    const TFrameView reply(frame);
    // This check protects every payload read that follows. The length needed depends on the
    // sender's type as well as on the mode.
    if (!reply.HasPayload(SensorsHDisplayLastByte(reply.SourceDeviceType(), mode)))
        return false;
    if (IsUltrasonic(reply)) {
        if (auto* window = FindFormAs<IUltrasonicWindowLink>(UltrasonicFormName))
            ShowOnWindow(*window, frame, mode, LastUltrasonicRemarkItem, DecodeUltrasonicLiveStatus);
    } else if (auto* window = FindFormAs<ISensorsHWindowLink>(SensorsHFormName)) {
        ShowOnWindow(*window, frame, mode, LastSensorsHRemarkItem, DecodeSensorsHLiveStatus);
    }
    // Also reached when no window was found: the result reports only that the frame was long
    // enough.
    return true;
}

QString SensorsHSimulationStateText(bool simulating)
{
    return simulating ? GetLanguageText("frmsensorH", "00024") : GetLanguageText("frmsensorH", "00025");
}
