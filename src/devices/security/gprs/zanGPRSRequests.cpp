/*
 * Builds the payloads of the GPRS module's requests and sends them, each time waiting for the
 * reply. The request functions choose op code, frame form and payload and go through GPRSRequest,
 * which reports the outcome as a bool. The data read does not come back to the caller directly:
 * ReceiveUDPOfGPRS puts it into shared caches or the editor while the request waits. Fixed-size
 * records pass through Sized, and number texts through CodeField, so that their length does not
 * depend on the caller. The report-part functions also set the shared GPRSReplyByte, so two of
 * them must not be pending at once.
 */
#include "devices/security/gprs/zanGPRSRequests.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/security/gprs/zanGPRSFields.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"

#include <exception>
#include <span>

namespace {

enum class TFrameKind { Short, Long };

// SendAndWaitReply catches its own errors; building a payload is inside the same guard here, so that no
// exception leaves a request (it counts as false).
template <typename Build>
bool GPRSRequest(quint8 subNetID, quint8 deviceID, quint16 op, TFrameKind kind, const QString& text, Build build)
{
    try {
        const QByteArray data = build();
        return SendAndWaitReply(subNetID, deviceID, data, int(data.size()), op, kind == TFrameKind::Long, text,
                                GPRSEditorCaption(), 0);
    } catch (const std::exception&) {
        return false;
    }
}

// For a payload that is ready before the call; without one, the request carries no data bytes. A
// QByteArray argument selects this overload over the template, while the lambda below selects the
// template, so the call does not recurse.
bool GPRSRequest(quint8 subNetID, quint8 deviceID, quint16 op, TFrameKind kind, const QString& text,
                 const QByteArray& data = {})
{
    return GPRSRequest(subNetID, deviceID, op, kind, text, [&] { return data; });
}

// A record of a fixed size: a shorter one is padded with zeros and a longer one cut, so the module always gets
// the layout it expects.
QByteArray Sized(const QByteArray& data, int size)
{
    // left() returns the whole array when it is shorter than size, so the padding length is never
    // negative. For size 871, a record of 870 bytes gains one zero and one of 873 loses its last
    // two bytes.
    QByteArray sized = data.left(size);
    sized.append(QByteArray(size - sized.size(), '\0'));
    return sized;
}

QByteArray CodeField(const QString& text, int length)
{
    // Starts as zeros, so the bytes that WriteGPRSNumber does not write are sent as 0.
    QByteArray field(length, '\0');
    WriteGPRSNumber(text, {reinterpret_cast<quint8*>(field.data()), std::size_t(length)}, 0, length);
    return field;
}

} // namespace

QString GPRSEditorCaption()
{
    return GetLanguageText(QStringLiteral("frmGPRS"), QStringLiteral("00100"));
}

bool ReadGPRSControlGroup(quint8 subNetID, quint8 deviceID, quint8 groupIndex, const QString& timeoutText)
{
    // One byte holding the index. The reply carries an index in its own first byte, and
    // TakeControlGroup files the record under that one.
    return GPRSRequest(subNetID, deviceID, 0xC017, TFrameKind::Long, timeoutText, QByteArray(1, char(groupIndex)));
}

bool ModifyGPRSControlGroup(quint8 subNetID, quint8 deviceID, const QByteArray& record, const QString& timeoutText)
{
    // The group is not a parameter: byte 0 of the record names it, so the record must have been
    // encoded with the right index.
    return GPRSRequest(subNetID, deviceID, 0xC019, TFrameKind::Long, timeoutText,
                       Sized(record, GPRSGroupRecordSize));
}

bool FinishGPRSGroupWrite(quint8 subNetID, quint8 deviceID)
{
    // Sent without data, so it names no group.
    return GPRSRequest(subNetID, deviceID, 0xC01B, TFrameKind::Long, QString());
}

// The reply fills PhoneInfos, which the query, transfer and temporary-number reads fill too. The
// caller must size it before asking and use it before the next of those reads.
bool ReadGPRSSimpleControl(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC01D, TFrameKind::Short, timeoutText);
}

bool ModifyGPRSSimpleControl(quint8 subNetID, quint8 deviceID, const QByteArray& block, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC020, TFrameKind::Long, timeoutText,
                       Sized(block, GPRSSimpleControlSize));
}

bool ReadGPRSSimpleQuery(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC022, TFrameKind::Short, timeoutText);
}

bool ModifyGPRSSimpleQuery(quint8 subNetID, quint8 deviceID, const QByteArray& block, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC024, TFrameKind::Long, timeoutText, Sized(block, GPRSSimpleQuerySize));
}

bool ModifyGPRSMessageCentre(quint8 subNetID, quint8 deviceID, const QString& centre, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC040, TFrameKind::Short, timeoutText, CodeField(centre, 16));
}

quint8 GPRSWeekday(const QDate& date)
{
    // Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7.
    // An invalid date has day 0 and also gives 1.
    return quint8(date.dayOfWeek() % 7 + 1);
}

bool ModifyGPRSDateTime(quint8 subNetID, quint8 deviceID, const QDate& date, quint8 hour, quint8 minute,
                        quint8 second, const QString& timeoutText)
{
    // The year is sent as an offset in one byte, 2024 as 24, so it must lie in 2000 to 2255;
    // TakeCentreAndTime adds the 2000 back. The time is passed on as given, so the caller must
    // hand over valid values.
    const QByteArray data = BytesOf({quint8(date.year() - 2000), quint8(date.month()), quint8(date.day()),
                                     GPRSWeekday(date), hour, minute, second});
    return GPRSRequest(subNetID, deviceID, 0xC04C, TFrameKind::Short, timeoutText, data);
}

bool ReadGPRSCentreAndTime(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    // One read serves both the centre and the clock. The answer is not cached but goes to the
    // editor, so without an open editor a true result leaves nothing to look up.
    return GPRSRequest(subNetID, deviceID, 0xC04E, TFrameKind::Short, timeoutText);
}

// Ask for parts 0, 1 and 2 of one report in that order: the parts gather in RecBuf, and
// PhoneReports changes only when the last one arrives.
bool ReadGPRSReportPart(quint8 subNetID, quint8 deviceID, quint8 reportIndex, quint8 part, const QString& timeoutText)
{
    GPRSReplyByte = part;
    return GPRSRequest(subNetID, deviceID, 0xC060, TFrameKind::Long, timeoutText, BytesOf({reportIndex, part}));
}

bool ModifyGPRSReportPart(quint8 subNetID, quint8 deviceID, quint8 reportIndex, quint8 part,
                          const QByteArray& partBytes, const QString& timeoutText)
{
    // The acknowledgement 0xC063 ends the wait only when its second byte equals this value.
    GPRSReplyByte = part;
    // partBytes is the slice for this part alone, for part 1 bytes 598 to 1195 of the encoded
    // report. With the two leading index bytes the payload is 600 bytes.
    return GPRSRequest(subNetID, deviceID, 0xC062, TFrameKind::Long, timeoutText,
                       BytesOf({reportIndex, part}) + Sized(partBytes, GPRSReportPartSize));
}

bool ReadGPRSTransferNumbers(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC064, TFrameKind::Short, timeoutText);
}

bool ModifyGPRSTransferNumbers(quint8 subNetID, quint8 deviceID, const QByteArray& list)
{
    return GPRSRequest(subNetID, deviceID, 0xC066, TFrameKind::Long, QString(), Sized(list, GPRSTransferListSize));
}

bool ReadGPRSTempNumbers(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    // Goes out as a long frame although it carries no data, unlike the transfer-number read.
    return GPRSRequest(subNetID, deviceID, 0xC06C, TFrameKind::Long, timeoutText);
}

bool ModifyGPRSTempNumbers(quint8 subNetID, quint8 deviceID, const QByteArray& list, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC06E, TFrameKind::Long, timeoutText, Sized(list, GPRSTempListSize));
}

bool ReadGPRSAreaCode(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC072, TFrameKind::Short, timeoutText);
}

bool ModifyGPRSAreaCode(quint8 subNetID, quint8 deviceID, const QString& areaCode, const QString& timeoutText)
{
    // Six bytes, the same width the handler of 0xC073 reads back.
    return GPRSRequest(subNetID, deviceID, 0xC074, TFrameKind::Short, timeoutText, CodeField(areaCode, 6));
}

bool ReadGPRSTransferFlags(quint8 subNetID, quint8 deviceID, const QString& timeoutText)
{
    return GPRSRequest(subNetID, deviceID, 0xC084, TFrameKind::Short, timeoutText);
}

bool ModifyGPRSTransferFlags(quint8 subNetID, quint8 deviceID, quint8 flags)
{
    // The payload is two bytes, the second fixed at 0. Flags of 0xFF are sent as 0xC0.
    return GPRSRequest(subNetID, deviceID, 0xC086, TFrameKind::Long, QString(),
                       BytesOf({quint8(flags & (GPRSBroadcastFlag | GPRSVerifyFlag)), 0}));
}
