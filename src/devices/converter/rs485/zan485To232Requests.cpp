/*
 * Sends the reads and writes of an RS232/RS485 converter and turns each outcome into true or
 * false. The public functions supply an operation code and payload to one of the helpers, which
 * pass RunDeviceRequest a callback that builds the telegram and a report naming the call. Reads
 * bring no value back to the caller: the result only says that the answer came, and the value is
 * then in the working tables. Reads of one switch share the pair ReplySwitchNo and CurSwitchNo, so
 * two of them must not overlap.
 */
#include "devices/converter/rs485/zan485To232Requests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232State.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

// The name passed in appears in the error text, so it has to follow the public function's own
// name.
TDeviceRequestReport Rs485Report(const char* name, bool showTimeout = true)
{
    TDeviceRequestReport report;
    report.Name = QLatin1String(name);
    // Without this text the report keeps its default TimeoutText, which is how Read485ToRS232Type
    // stays quiet when it only probes.
    if (showTimeout)
        report.TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    report.MainCaption = false;
    return report;
}

// A read of one switch's value: answered once the reply entry has stored the value of the switch asked for.
bool ReadSwitchValue(const char* name, quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                     quint8 switchNo)
{
    return RunDeviceRequest(
        [&] {
            // The payload is captured by reference; it lives until RunDeviceRequest returns,
            // because the caller's temporary lasts for the whole call.
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
            // Cleared before waiting, or a leftover value would count as the answer: after a read
            // of switch 3, a second read of switch 3 would find 3 equal to 3 at once.
            ReplySwitchNo = 0;
            CurSwitchNo = switchNo;
            // The test for 0 matters for a switch number of 0, which would otherwise match the
            // cleared ReplySwitchNo without a reply.
            request.IsReplied = [] { return ReplySwitchNo != 0 && ReplySwitchNo == CurSwitchNo; };
            return request;
        },
        Rs485Report(name));
}

bool ReadWholeDevice(const char* name, quint8 subNetID, quint8 deviceID, quint16 op, quint16 context,
                     bool showTimeout = true)
{
    return RunDeviceRequest([&] { return DeviceRequestWithContext(subNetID, deviceID, op, context); },
                            Rs485Report(name, showTimeout));
}

// A write: the converter answers a refusal with the item the write named and 0xF5, which ends it at once.
bool Rs485Write(const char* name, quint8 subNetID, quint8 deviceID, quint16 op,
           const std::function<QByteArray()>& payload, const QByteArray& echo = {})
{
    // The payload is built inside the callback, so an EZanError thrown while building it is
    // handled by RunDeviceRequest like other errors and nothing goes out. The echo holds the
    // leading bytes by which a refusal names its item; it is empty for writes that concern the
    // whole converter.
    return RunDeviceRequest([&] { return RefusableWrite(DeviceRequest(subNetID, deviceID, op, payload()), echo); },
                            Rs485Report(name));
}

} // namespace

bool Read485ToRS232COMVariant(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 isOn, quint16 context)
{
    // DeviceRequest takes no context, so it is put into the shared variable before the request
    // starts.
    CurContextCode = context;
    return ReadSwitchValue("Read485ToRS232COMVariant", subNetID, deviceID, 0xF800, BytesOf({switchNo, isOn}),
                           switchNo);
}

bool Read485ToRS232SwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo)
{
    return ReadSwitchValue("Read485ToRS232SwitchStatus", subNetID, deviceID, 0xF804, BytesOf({switchNo}),
                           switchNo);
}

bool Read485ToRS232SwitchRemark(quint8 subNetID, quint8 deviceID, quint8 switchNo)
{
    return ReadSwitchValue("Read485ToRS232SwitchRemark", subNetID, deviceID, 0xF808, BytesOf({switchNo}),
                           switchNo);
}

bool Read485ToRS232Group(quint8 subNetID, quint8 deviceID, quint16 context)
{
    return ReadWholeDevice("Read485ToRS232Group", subNetID, deviceID, 0xF80C, context);
}

bool Read485ToRS232BoundRate(quint8 subNetID, quint8 deviceID, quint16 context)
{
    return ReadWholeDevice("Read485ToRS232BoundRate", subNetID, deviceID, 0xF810, context);
}

bool Read485ToRS232Type(quint8 subNetID, quint8 deviceID, bool showMessage)
{
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, 0xF816); },
                            Rs485Report("Read485ToRS232Type", showMessage));
}

bool Modify485To232COMVariant(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 isOn, quint8 length,
                              const QString& text, quint8 showStyle)
{
    // The echo names switch and isOn together, since the On and Off commands of one switch are
    // separate items: a refusal of [3, 0] is not one of [3, 1].
    return Rs485Write("Modify485To232COMVariant", subNetID, deviceID, 0xF802, [&] {
        return BytesOf({switchNo, isOn, length}) + Rs485CommandField(text, showStyle) + BytesOf({showStyle});
    }, BytesOf({switchNo, isOn}));
}

bool Modify485To232SwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status)
{
    return Rs485Write("Modify485To232SwitchStatus", subNetID, deviceID, 0xF806,
                 [&] { return BytesOf({switchNo, status}); }, BytesOf({switchNo}));
}

bool Modify485To232SwitchRemark(quint8 subNetID, quint8 deviceID, quint8 switchNo, const QString& remark)
{
    return Rs485Write("Modify485To232SwitchRemark", subNetID, deviceID, 0xF80A, [&] {
        // Measured in bus bytes, not characters, and without surrounding blanks. The throw leaves
        // the payload callback before a telegram exists.
        if (BusByteLength(remark.trimmed()) > Rs485RemarkBytes)
            throw EZanError(GetLanguageText(QStringLiteral("frmRS232To485"), QStringLiteral("00100")));
        return BytesOf({switchNo}) + RemarkField(remark);
    }, BytesOf({switchNo}));
}

bool Modify485To232Group(quint8 subNetID, quint8 deviceID, quint8 groupCount, const QByteArray& groupOfSwitch)
{
    // The count comes first, then one byte per switch: 2 groups with switches 1 and 2 in group 1
    // and switch 3 in group 2 start as 2, 1, 1, 2.
    return Rs485Write("Modify485To232Group", subNetID, deviceID, 0xF80E,
                 [&] { return BytesOf({groupCount}) + groupOfSwitch; });
}

bool Modify485To232BoundRate(quint8 subNetID, quint8 deviceID, const TRs485SerialSettings& settings)
{
    return Rs485Write("Modify485To232BoundRate", subNetID, deviceID, 0xF812,
                 [&] { return BytesOf({Rs485SerialByte(settings)}); });
}

bool Modify485To232Transform(quint8 subNetID, quint8 deviceID, quint8 transformType)
{
    return Rs485Write("Modify485To232Transform", subNetID, deviceID, 0xF818,
                 [&] { return BytesOf({transformType}); });
}
