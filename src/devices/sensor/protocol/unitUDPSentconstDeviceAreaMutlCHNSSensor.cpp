/*
 * Each function builds a payload, pairs it with a form naming the request and its messages, and
 * leaves sending, waiting and reporting to the shared sensor request runner. Nothing read is
 * returned directly: the bool tells only how the exchange ended, and the caller then looks in the
 * shared sensor state. Writes with one byte per input share one payload builder, and reads that
 * must match a particular input share one echo check. Requests whose build can fail, or that need
 * a changed request, pass a lambda so that this happens inside the runner.
 */
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/protocol/zanSensorRequestForm.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"

#include <QRegularExpression>

namespace {

// Target reads are repeated for many targets, so a silent one is given up sooner: four sends take
// about 2 seconds instead of 8.
constexpr int TargetReadTimeoutMs = 500;
// The limit travels in one byte, so 255 tenths (25.5) is the largest that fits.
constexpr int MaxLimitTenths = 255;

// The refusal texts: the older writes name what the device refused, every other request says 99917.
QString Refused()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"));
}

QString SettingsNotTransferred()
{
    return GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849"));
}

// Every request of this unit but the switch-type read watches a refusal.
TSensorRequestForm Form(const char* name, const QString& timeoutText, const QString& refusalText = Refused())
{
    // The default refusal text is fetched at each call, not once at start, so it comes from the
    // language texts loaded at that time.
    return {.Name = name, .TimeoutText = timeoutText, .WatchRefusal = true, .RefusalText = refusalText};
}

// Decides the payload layout of close delays. The read and the write both ask it, which keeps
// their layouts the same.
bool HasStateCloseDelay(quint16 deviceType)
{
    return deviceType == 114 || deviceType == 115;
}

// Decides the operation code, not the payload: the same four flags go out under either code.
bool HasOwnKeyEnableCodes(quint16 deviceType)
{
    return deviceType == 114 || deviceType == 115;
}

// One byte per input of the type: the values given, 0 for inputs without one, nothing beyond the inputs.
QByteArray PerInputPayload(quint16 deviceType, const std::vector<quint8>& values)
{
    // The length comes from the type and never from the vector. With 12 inputs, three values give
    // those three bytes and nine zeros, while 14 values lose the last two.
    const int inputs = GetMaxValueFrmDeviceType(deviceType);
    // Thrown while the runner builds the request, so it ends as a reported error and not as an
    // exception in the caller.
    if (inputs <= 0)
        throw EZanError(QStringLiteral("Device type %1 has no inputs").arg(deviceType));
    QByteArray payload(inputs, '\0');
    for (int i = 0; i < inputs && std::size_t(i) < values.size(); ++i)
        payload[i] = char(values[std::size_t(i)]);
    return payload;
}

QByteArray FlagBytes(const TFourFlags& flags)
{
    return BytesOf({flags[0], flags[1], flags[2], flags[3]});
}

bool SendPerInputWrite(quint8 subNetID, quint8 deviceID, quint16 op, quint16 deviceType,
                       const std::vector<quint8>& values, const TSensorRequestForm& form)
{
    // The payload is built inside the lambda so that a type without inputs fails within the
    // runner.
    return RunSensorRequest([&] { return DeviceRequest(subNetID, deviceID, op, PerInputPayload(deviceType, values)); },
                            form);
}

// A read whose reply echoes the numbers asked for, with the context its reply unit stores under.
TBusRequest EchoedRead(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                       std::initializer_list<quint8> numbers)
{
    TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, op, contextCode, BytesOf(numbers));
    // The numbers sent are also the ones awaited, so a late answer about another input or target
    // does not end this wait.
    WaitForEcho(request, numbers);
    return request;
}

// The message of a limit text that is not one: public/99907 with the text and the range.
void ShowLimitRefused(const QString& text)
{
    QString message = GetLanguageText(QStringLiteral("public"), QStringLiteral("99907"));
    // The text's placeholders: % is the rejected entry, & the lower bound and * the upper bound.
    message.replace('%', text).replace('&', QStringLiteral("0.0")).replace('*', QStringLiteral("25.5"));
    ShowMessageBox(message, MainWindowCaption());
}

} // namespace

bool ReadMultiSensorKeyType(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage)
{
    // The form is written out here because Form() would switch on the refusal watch. Without
    // showMessage it carries no time-out text, which keeps a background read quiet.
    return ReadSensorWithContext(subNetID, deviceID, 0xD205, contextCode,
                                 {"ReadMultiSensorKeyType", showMessage ? SensorNoAnswerText() : QString()});
}

bool Modify12SensorSwitchType(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                              const std::vector<quint8>& switchTypes)
{
    return SendPerInputWrite(subNetID, deviceID, 0xD207, deviceType, switchTypes,
                             Form("Modify12SensorSwitchType", SensorNoAnswerText(),
                                  GetLanguageText("frm12ChannelSensor", "00200")));
}

bool ModifyMultiSensorPowerOnResume(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                    const std::vector<quint8>& states)
{
    // The one per-input write with its own time-out text; a refusal gets the general text.
    return SendPerInputWrite(
        subNetID, deviceID, 0xD203, deviceType, states,
        Form("ModifyMultiSensorPowerOnResume",
             GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00940"))));
}

bool Read12SensorMode(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return ReadSensorWithContext(subNetID, deviceID, 0xD230, contextCode,
                                 Form("Read12SensorMode", SensorNoAnswerText()));
}

bool Modify12SensorMode(quint8 subNetID, quint8 deviceID, quint16 deviceType, const std::vector<quint8>& modes)
{
    return SendPerInputWrite(subNetID, deviceID, 0xD232, deviceType, modes,
                             Form("Modify12SensorMode", SensorNoAnswerText(), GetLanguageText("frm12ChannelSensor", "00201")));
}

bool Read12SensorOnOffRemark(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint16 contextCode)
{
    // Input and state are both echoed because each input has a separate remark for each of its two
    // states.
    return RunSensorRequest([&] { return EchoedRead(subNetID, deviceID, 0xD210, contextCode, {input, state}); },
                            Form("Read12SensorOnOffRemark", SensorNoAnswerText()));
}

bool Modify12SensorOnOffRemark(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, const QString& remark)
{
    // The remark field has a fixed width, so the payload is 22 bytes whatever the length of the
    // remark.
    return SendSensorRequest(subNetID, deviceID, 0xD220, BytesOf({input, state}) + RemarkField(remark),
                             Form("Modify12SensorOnOffRemark", SensorNotConfirmedText(),
                                  GetLanguageText("frm12ChannelSensor", "00202")));
}

bool Read12SensorCloseDelay(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint16 contextCode)
{
    return RunSensorRequest(
        [&] {
            // The type is taken from the editor's global, not from a parameter, so Cur12SensorType
            // must already be that of the addressed device or the payload has the wrong length.
            const QByteArray payload = HasStateCloseDelay(Cur12SensorType) ? BytesOf({input, state}) : BytesOf({input});
            return DeviceRequestWithContext(subNetID, deviceID, 0xD218, contextCode, payload);
        },
        Form("Read12SensorCloseDelay", SensorNoAnswerText()));
}

bool Modify12SensorOffDelay(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint8 minutes,
                            quint8 seconds)
{
    // 2 minutes 5 seconds become 125, sent as 00 7D. Even 255 minutes 255 seconds make 15555, so
    // the word cannot overflow.
    const QByteArray delay = WordBytes(quint16(minutes * 60 + seconds));
    // For input 3, state 1 and that delay, type 114 gets 03 01 00 7D and type 92 gets 03 00 7D;
    // there the state is dropped.
    const QByteArray head = HasStateCloseDelay(Cur12SensorType) ? BytesOf({input, state}) : BytesOf({input});
    return SendSensorRequest(subNetID, deviceID, 0xD20C, head + delay,
                             Form("Modify12SensorOffDelay", SensorNotConfirmedText(),
                                  GetLanguageText("frm12ChannelSensor", "00203")));
}

bool Read12SensorObject(quint8 subNetID, quint8 deviceID, quint8 input, quint8 state, quint8 target,
                        quint16 contextCode)
{
    return RunSensorRequest(
        [&] {
            TBusRequest request = EchoedRead(subNetID, deviceID, 0xD21C, contextCode, {input, state, target});
            // Set after EchoedRead, which returns the request with its usual time-out.
            request.TimeoutMs = TargetReadTimeoutMs;
            return request;
        },
        Form("Read12SensorObject", SensorNoAnswerText()));
}

bool Read12SensorEnableHighLow(quint8 subNetID, quint8 deviceID, quint8 channel)
{
    return SendSensorRequest(subNetID, deviceID, 0xD932, BytesOf({channel}),
                             Form("Read12SensorEnableHighLow", SensorNoAnswerText()));
}

std::optional<quint8> AnalogLimitTenths(const QString& text)
{
    // One or two digits, then optionally a point and exactly one digit. "7" and "12.5" pass; ".5",
    // "5.", "1,5", "-1" and "100" do not.
    static const QRegularExpression limitForm(QStringLiteral("^(\\d{1,2})(?:\\.(\\d))?$"));
    const QRegularExpressionMatch match = limitForm.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Whole-number arithmetic avoids rounding: "12.5" gives 12 x 10 + 5 = 125, and "7" has no
    // second capture and gives 70.
    const int tenths = match.captured(1).toInt() * 10 + (match.hasCaptured(2) ? match.captured(2).toInt() : 0);
    // The pattern admits up to "99.9", so the range needs its own check: "25.5" gives 255 and
    // passes, "25.6" gives 256 and is refused.
    if (tenths > MaxLimitTenths)
        return std::nullopt;
    return quint8(tenths);
}

bool Modify12SensorEnableHighLow(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 enable,
                                 const QString& lowLimit, const QString& highLimit)
{
    const std::optional<quint8> low = AnalogLimitTenths(lowLimit);
    const std::optional<quint8> high = AnalogLimitTenths(highLimit);
    // Both texts are parsed before anything is sent, so one bad limit leaves the device unchanged.
    // If both are bad, the message names the low one.
    if (!low || !high) {
        ShowLimitRefused(!low ? lowLimit : highLimit);
        return false;
    }
    return SendSensorRequest(subNetID, deviceID, 0xD934, BytesOf({channel, enable, *low, *high}),
                             Form("Modify12SensorEnableHighLow", SensorNoAnswerText()));
}

bool Read12SensorSecurity(quint8 subNetID, quint8 deviceID, quint8 button)
{
    return SendSensorRequest(subNetID, deviceID, 0x0124, BytesOf({button}),
                             Form("Read12SensorSecurity", SettingsNotTransferred()));
}

// Takes the whole buffer as a security read leaves it, so fields the caller did not change are
// written back as they were.
bool Modify12SensorSecurity(quint8 subNetID, quint8 deviceID, const TSensorSettingBuf& setting)
{
    // Byte 0 of the buffer is the read's status; the setting is bytes 1..9.
    const QByteArray payload(reinterpret_cast<const char*>(setting.data()) + 1, int(setting.size()) - 1);
    return SendSensorRequest(subNetID, deviceID, 0x0126, payload,
                             Form("Modify12SensorSecurity", SettingsNotTransferred()));
}

bool Read12SensorKeyStatus(quint8 subNetID, quint8 deviceID, quint8 count)
{
    return SendSensorRequest(subNetID, deviceID, 0x012C, BytesOf({count}),
                             Form("Read12SensorKeyStatus", SettingsNotTransferred()));
}

bool Read12SensorKeyEnable(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // Reading and writing choose their codes by the same test, so both calls need the same
    // deviceType.
    return SendSensorRequest(subNetID, deviceID, HasOwnKeyEnableCodes(deviceType) ? 0x0128 : 0x20B0, {},
                             Form("Read12SensorKeyEnable", SettingsNotTransferred()));
}

bool Modify12SensorKeyEnable(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TFourFlags& enables)
{
    return SendSensorRequest(subNetID, deviceID, HasOwnKeyEnableCodes(deviceType) ? 0x012A : 0x20B2,
                             FlagBytes(enables), Form("Modify12SensorKeyEnable", SettingsNotTransferred()));
}

bool Read12SensorRetrigger(quint8 subNetID, quint8 deviceID)
{
    return SendSensorRequest(subNetID, deviceID, 0x0158, {}, Form("Read12SensorRetrigger", SettingsNotTransferred()));
}

bool Modify12SensorRetrigger(quint8 subNetID, quint8 deviceID, const TFourFlags& retriggers)
{
    // The flags keep their array order, key 1 first.
    return SendSensorRequest(subNetID, deviceID, 0x015A, FlagBytes(retriggers),
                             Form("Modify12SensorRetrigger", SettingsNotTransferred()));
}

bool ReadOrModify12SensorAnalog(quint8 subNetID, quint8 deviceID, quint8 mode, const TFourFlags& kinds)
{
    return RunSensorRequest(
        [&] {
            if (mode == AnalogKindsRead)
                return DeviceRequest(subNetID, deviceID, 0x0150);
            if (mode == AnalogKindsWrite)
                return DeviceRequest(subNetID, deviceID, 0x0152, FlagBytes(kinds));
            // Reached before any request exists, so an unknown mode sends nothing.
            throw EZanError(QStringLiteral("The analog kinds have no request of mode %1").arg(mode));
        },
        Form("ReadOrModify12SensorAnalog", SettingsNotTransferred()));
}
