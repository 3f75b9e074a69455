/*
 * Turns each module operation into a payload and an operation code and runs it as a request that
 * blocks until it is answered or given up. Most functions go through SecurityRequest; the two
 * reads that must recognise their own answer by three echoed numbers go through EchoWaitingRead.
 * The expected area and the echoes are single globals, so overlapping requests would overwrite
 * each other's values. SecurityBypass and SecurityModeTimes must be filled before
 * ModifySecurity0130 and WriteGPRSSendMessage, which build their payloads from them.
 */
#include "devices/security/protocol/zanSecurityModuleRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

#include <array>
#include <functional>
#include <optional>

namespace {

constexpr int EchoWaitTimeoutMs = 500;
constexpr quint8 NoEcho = 0xFF;

QString NoAnswerText()
{
    return GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959"));
}

// timeoutText empty: the request shows nothing after its last try.
TDeviceRequestReport StandardReport(const QString& errorTag, const QString& timeoutText)
{
    return {.Name = QString(),
            .TimeoutText = timeoutText,
            .MainCaption = false,
            .ResetAfter = false,
            .ErrorTag = errorTag};
}

// One standard request: `payload` may throw (a bad text); `area`, when given, is what the answer must echo.
bool SecurityRequest(quint8 subNetID, quint8 deviceID, quint16 op, const std::function<QByteArray()>& payload,
                     std::optional<quint8> area, const TDeviceRequestReport& report)
{
    // The payload is built inside this callback, so an error thrown for a bad text or entry number
    // arises within RunDeviceRequest, where it is reported, and not in the calling editor.
    return RunDeviceRequest(
        [&] {
            // payload() runs before the area is stored, so a payload that throws leaves
            // SecurityAreaNo as it was.
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload());
            request.StopOnReplyFail = true;
            if (area)
                SecurityAreaNo = *area;
            return request;
        },
        report);
}

// For payloads that are complete before the call and cannot throw later. The name is put in
// brackets as the error tag, and showTimeout false passes an empty text, which silences the
// message after the last try.
bool SecurityRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                     std::optional<quint8> area, const char* name, bool showTimeout = true)
{
    return SecurityRequest(
        subNetID, deviceID, op, [&] { return payload; }, area,
        StandardReport(QStringLiteral("(%1)").arg(QLatin1String(name)), showTimeout ? NoAnswerText() : QString()));
}

// The two reads that wait for their three numbers to come back.
bool EchoWaitingRead(quint8 subNetID, quint8 deviceID, quint16 op, std::array<quint8, 4> bytes, const char* tag)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, op, BytesOf({bytes[0], bytes[1], bytes[2], bytes[3]}));
            request.TimeoutMs = EchoWaitTimeoutMs;
            request.StopOnReplyFail = true;
            // Clears the echoes before each try, so numbers left by an earlier read cannot pass
            // for this answer.
            request.BeforeEachSend = [] { ReplyEchoNo1 = ReplyEchoNo2 = ReplyEchoNo3 = NoEcho; };
            const int replyOp = op + 1;
            // replyOp and bytes are copied because the test is called after this builder has
            // returned. For 0x0116 it waits for 0x0117; the fourth byte is sent but not compared.
            request.IsReplied = [replyOp, bytes] {
                return LastReplyCommand == replyOp && ReplyEchoNo1 == bytes[0] && ReplyEchoNo2 == bytes[1]
                       && ReplyEchoNo3 == bytes[2];
            };
            return request;
        },
        {.Name = QString(),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .MainCaption = false,
         .ErrorTag = QString::fromLatin1(tag)});
}

// Copies the bytes from first to last, both included, so 1 to 6 gives six bytes. No bounds are
// checked here: last must be below N.
template <std::size_t N>
QByteArray RecordBytes(const TBytes<N>& record, std::size_t first, std::size_t last)
{
    QByteArray bytes;
    for (std::size_t i = first; i <= last; ++i)
        bytes.append(char(record[i]));
    return bytes;
}

// Any kind other than 0 selects the second code.
quint16 ByKind(quint8 kind, quint16 kind0, quint16 kind1)
{
    return kind == 0 ? kind0 : kind1;
}

// "7:30" -> 7, 30. The module takes each as one byte.
QByteArray HourMinuteBytes(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    QByteArray bytes;
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        // ok starts false in each round, so a missing minute, as in "7", is rejected just like
        // text that is no number. The limit is what fits in a byte, not the clock: hour 24 passes.
        const int value = i < fields.size() ? fields[i].trimmed().toInt(&ok) : 0;
        if (!ok || value < 0 || value > 255)
            throw EZanError(QStringLiteral("'%1' is not a time of the form hour:minute").arg(text));
        bytes.append(char(value));
    }
    return bytes;
}

} // namespace

QByteArray Security0130Payload(quint8 area, quint8 entry)
{
    // Checked before the index is computed, since a larger entry would read past the bypass
    // records.
    if (entry > SecurityBypassEntries)
        throw EZanError(QStringLiteral("bypass entry %1 is outside 0..%2").arg(entry).arg(SecurityBypassEntries));
    // Entry 0 has no record of its own: its flag is at index 1, and three zeros pad the payload to
    // the same six bytes as an entry.
    if (entry == 0)
        return BytesOf({area, 0, SecurityBypass[1], 0, 0, 0});
    // Records of four bytes start at index 3: entry 1 takes 3 to 6, entry 2 takes 7 to 10 and
    // entry 40 takes 159 to 162.
    const std::size_t first = 3 + 4 * std::size_t(entry - 1);
    return BytesOf({area, entry, SecurityBypass[first], SecurityBypass[first + 1], SecurityBypass[first + 2],
                    SecurityBypass[first + 3]});
}

// Two leading bytes plus six for each slot; four slots make the 26 bytes. One malformed time text
// throws and abandons the whole payload, so no partial table is sent.
QByteArray GPRSSendMessagePayload(quint8 number, quint8 value)
{
    QByteArray payload = BytesOf({number, value});
    for (const TAutoStruct& slot : SecurityModeTimes) {
        payload.append(char(slot.Byte));
        // Only the low byte is sent: a Number of 300 goes out as 44.
        payload.append(char(slot.Number & 0xFF));
        payload.append(HourMinuteBytes(slot.FirstText));
        payload.append(HourMinuteBytes(slot.SecondText));
    }
    return payload;
}

bool ReadSecurityDA04(quint8 subNetID, quint8 deviceID)
{
    // No area is given, so SecurityAreaNo keeps the value of the request before.
    return SecurityRequest(subNetID, deviceID, 0xDA04, QByteArray(), std::nullopt, "ReadSecurityDA04");
}

bool ModifySecurityDA06(quint8 subNetID, quint8 deviceID, quint8 enable, quint8 start1, quint8 start2,
                        quint8 end1, quint8 end2)
{
    return SecurityRequest(subNetID, deviceID, 0xDA06, BytesOf({enable, start1, start2, end1, end2}), std::nullopt,
                           "ModifySecurityDA06");
}

bool ReadSecurityByCmd1(quint8 subNetID, quint8 deviceID, quint8 number, bool showMessage, quint8 kind)
{
    // The number serves twice, as the payload and as the area the answer must echo.
    return SecurityRequest(subNetID, deviceID, ByKind(kind, 0x0106, 0x014C), BytesOf({number}), number,
                           "ReadSecurityByCmd1", showMessage);
}

bool ModifySecurity0108(quint8 subNetID, quint8 deviceID, quint8 area, const TBytes<37>& record, bool showMessage)
{
    // The area argument takes the place of the record's first two bytes, so bytes 2 to 36 follow
    // it and the payload is 36 bytes. What the record holds at 0 and 1 is not sent.
    return SecurityRequest(subNetID, deviceID, 0x0108, BytesOf({area}) + RecordBytes(record, 2, 36), area,
                           "ModifySecurity0108", showMessage);
}

bool ReadAutoSetting(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2, quint8 kind)
{
    return SecurityRequest(subNetID, deviceID, ByKind(kind, 0x010E, 0x0140), BytesOf({value1, value2}), value1,
                           "TfrmsecurityModule.ReadAutoSetting");
}

bool ModifySecurity0110(quint8 subNetID, quint8 deviceID, const TBytes<7>& record)
{
    // The area is not a separate argument: record[1] is both the first byte sent and the expected
    // echo, so the caller must set it.
    return SecurityRequest(subNetID, deviceID, 0x0110, RecordBytes(record, 1, 6), record[1], "ModifySecurity0110");
}

bool ReadSecurity0112(quint8 subNetID, quint8 deviceID, quint8 value1, quint8 value2)
{
    return SecurityRequest(subNetID, deviceID, 0x0112, BytesOf({value1, value2}), std::nullopt, "ReadSecurity0112");
}

bool ModifySecurity0114(quint8 subNetID, quint8 deviceID, const TBytes<8>& record)
{
    // Seven bytes, where the newer modules' form of 0x0114 takes nine, so the two payloads cannot
    // be exchanged.
    return SecurityRequest(subNetID, deviceID, 0x0114, RecordBytes(record, 1, 7), std::nullopt,
                           "ModifySecurity0114");
}

bool ReadVacationSetting(quint8 subNetID, quint8 deviceID, quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    // All four bytes are sent, but two reads differing only in b3 have the same echoes and cannot
    // be told apart by their answers.
    return EchoWaitingRead(subNetID, deviceID, 0x0116, {b0, b1, b2, b3}, "(TfrmMain.ReadVacationSetting)");
}

bool ReadSecurityByCmd1b(quint8 subNetID, quint8 deviceID, quint8 number, quint8 kind)
{
    return SecurityRequest(subNetID, deviceID, ByKind(kind, 0x011A, 0x0120), BytesOf({number}), number,
                           "ReadSecurityByCmd1b");
}

bool ModifySecurity011C(quint8 subNetID, quint8 deviceID, const TBytes<10>& record)
{
    // Nine bytes, with the area taken from record[1] as in ModifySecurity0110.
    return SecurityRequest(subNetID, deviceID, 0x011C, RecordBytes(record, 1, 9), record[1], "ModifySecurity011C");
}

bool ModifySecurity0122(quint8 subNetID, quint8 deviceID, quint8 area, const TBytes<10>& data)
{
    // Here data starts at index 0 and holds no area, so the area is put in front and eleven bytes
    // are sent.
    return SecurityRequest(subNetID, deviceID, 0x0122, BytesOf({area}) + RecordBytes(data, 0, 9), area,
                           "ModifySecurity0122");
}

bool ReadSecurity012E(quint8 subNetID, quint8 deviceID, quint8 area, quint8 entry)
{
    return SecurityRequest(subNetID, deviceID, 0x012E, BytesOf({area, entry}), area, "ReadSecurity012E");
}

bool ModifySecurity0130(quint8 subNetID, quint8 deviceID, quint8 area, quint8 entry, bool showMessage)
{
    // Uses the callback form because Security0130Payload throws for an entry out of range. The
    // bytes come from the global SecurityBypass as it stands when the request is built, so the
    // caller must update it first.
    return SecurityRequest(
        subNetID, deviceID, 0x0130, [&] { return Security0130Payload(area, entry); }, area,
        StandardReport(QStringLiteral("(ModifySecurity0130)"), showMessage ? NoAnswerText() : QString()));
}

bool ReadGPRSSendMessage(quint8 subNetID, quint8 deviceID, quint8 number, quint8 value)
{
    return SecurityRequest(subNetID, deviceID, 0x0132, BytesOf({number, value}), number,
                           "TfrmsecurityModule.ReadGPRSSendMessage");
}

bool WriteGPRSSendMessage(quint8 subNetID, quint8 deviceID, quint8 number, quint8 value)
{
    // The callback form again, since a bad time text in SecurityModeTimes throws while the payload
    // is built.
    return SecurityRequest(
        subNetID, deviceID, 0x0134, [&] { return GPRSSendMessagePayload(number, value); }, number,
        StandardReport(QStringLiteral("(TfrmsecurityModule.WriteGPRSSendMessage)"), NoAnswerText()));
}

bool ReadHistoryCount(quint8 subNetID, quint8 deviceID, quint8 startYear, quint8 startMonth, quint8 startDay,
                      quint8 endYear, quint8 endMonth, quint8 endDay, quint8 kind)
{
    // Each year has to fit in one byte, so the caller passes it less 2000: 2024 is given as 24.
    // The order of the two dates is not checked.
    return SecurityRequest(subNetID, deviceID, ByKind(kind, 0x0138, 0x0174),
                           BytesOf({startYear, startMonth, startDay, endYear, endMonth, endDay}), std::nullopt,
                           "ReadHistoryCount");
}

bool ReadHistoryRecord(quint8 subNetID, quint8 deviceID, quint16 recordNo, quint8 kind)
{
    // The record number is sent as two bytes, high first: record 300 goes out as 1, 44.
    return SecurityRequest(subNetID, deviceID, ByKind(kind, 0x013A, 0x0176), WordBytes(recordNo), std::nullopt,
                           "ReadHistoryRecord");
}

bool ModifySecurity0142(quint8 subNetID, quint8 deviceID, quint8 area, quint8 value1, quint8 value2)
{
    return SecurityRequest(subNetID, deviceID, 0x0142, BytesOf({area, value1, value2}), area, "ModifySecurity0142");
}

bool ModifySecurity014A(quint8 subNetID, quint8 deviceID)
{
    return SecurityRequest(subNetID, deviceID, 0x014A, BytesOf({0xF8}), std::nullopt, "ModifySecurity014A");
}

bool ModifySecurity014E(quint8 subNetID, quint8 deviceID, quint8 area, const QString& remark)
{
    // RemarkField is called inside the callback, so an error while converting the text would be
    // reported like any other request error. This request has its own time-out text, which is why
    // it builds its report itself.
    return SecurityRequest(
        subNetID, deviceID, 0x014E, [&] { return BytesOf({area}) + RemarkField(remark); }, area,
        StandardReport(QStringLiteral("(ModifySecurity014E)"),
                       GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00989"))));
}

bool Read12SensorObjectShortWait(quint8 subNetID, quint8 deviceID, quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    return EchoWaitingRead(subNetID, deviceID, 0xD21C, {b0, b1, b2, b3}, "(Read12SensorObjectShortWait)");
}
