/*
 * Builds and runs the timer requests that count, list and change groups and their members, write
 * day modes and channel enables, and poll the monitor values. The count reads leave their totals
 * in shared timer state, so a count must run before the pages or chunks derived from it. Member
 * changes are first packed into a record, short or full, and then sent through one common routine.
 * The requests differ mainly in their options: whether a refusal ends them, whether an exception
 * or the closing program counts as success, and how much reply state they reset. The status
 * broadcast alone returns without checking for an answer.
 */
#include "devices/timer/protocol/zanTimerGroupRequests.h"

#include "foundation/database/zanDBAccess.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/text/zanError.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "devices/timer/protocol/zanTimerMemberRecord.h"
#include "devices/timer/protocol/zanTimerRequestForm.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/state/zanReplyState.h"
#include "comm/transport/zanSendAddBuf.h"

#include <algorithm>

namespace {

constexpr int GroupsPerPage = 30;
// For this kind the argument a is left out of the key, and b moves into its place.
constexpr quint8 DayModeKindWithoutA = 2;
constexpr int FixedDayModeDataBytes = 18;
// The content's key: day type, channel, season and day (a holiday's day, then 0), mode, item.
constexpr int DayModeContentKeyBytes = 6;

QByteArray RunTimeBytes(quint8 minutes, quint8 seconds)
{
    // Minutes and seconds are merged into one run time that fills two bytes, so the record has no
    // separate minute and second fields.
    return WordBytes(TimerRunSeconds(minutes, seconds));
}

} // namespace

// ExceptionIsSuccess makes the result true after an exception as well, so true alone does not
// prove that TimerGroupMemberCount was refreshed.
bool ReadCountGroupMember(quint8 subNetID, quint8 deviceID, quint16 group)
{
    return RunDeviceRequest([&] { return DeviceRequest(subNetID, deviceID, 0xD012, WordBytes(group)); },
                            {.Name = QStringLiteral("ReadCountGroupMember"),
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
                             .ExceptionIsSuccess = true});
}

bool ReadCountGroup(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    return RunDeviceRequest([&] { return DeviceRequestWithContext(subNetID, deviceID, 0xD060, contextCode); },
                            {.Name = QStringLiteral("ReadCountGroup"),
                             .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
                             .ExceptionIsSuccess = true});
}

bool ReadManyGroup(quint8 subNetID, quint8 deviceID, quint8 pageIndex, int waitFactor, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request =
                DeviceRequestWithContext(subNetID, deviceID, 0xD062, contextCode, BytesOf({pageIndex}));
            // The wait grows with the factor, so 3 waits three times ReplyTimeoutMs for each try.
            // The lower bound of 1 keeps a factor of 0 or less from leaving no time to answer.
            request.TimeoutMs = std::max(waitFactor, 1) * ReplyTimeoutMs;
            return request;
        },
        {.Name = QStringLiteral("ReadManyGroup"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .ExceptionIsSuccess = true});
}

bool ReadAllGroupPages(quint8 subNetID, quint8 deviceID)
{
    try {
        // This read fills TimerGroupCount, so the page count below would rest on an old total if
        // it ran later.
        if (!ReadCountGroup(subNetID, deviceID, 0))
            return false;
        // Rounds up: 60 groups give 89 / 30 = 2 pages, 61 give 90 / 30 = 3, and 0 groups give no
        // page at all. The number of pages also serves as the wait factor of every page.
        const int pages = (TimerGroupCount + GroupsPerPage - 1) / GroupsPerPage;
        for (int page = 0; page < pages; ++page)
            if (!ReadManyGroup(subNetID, deviceID, quint8(page), pages, 0))
                return false;
        // Reached only when each page read returned true, so a page that fails leaves the device
        // unmarked. A device without groups is marked too.
        ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=1 where SubNetID=? and DeviceID=?"),
                {subNetID, deviceID});
        return true;
    } catch (const std::exception&) {
        // An exception, including one from the database update, still gives true, so the result
        // does not prove that the device was marked.
        return true;
    }
}

bool ReadGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, quint8 firstMember, quint8 memberCount)
{
    return RunDeviceRequest(
        [&] {
            // The range is sent as given. The caller has to keep memberCount within what one reply
            // can carry, as ReadTimerGroupMembers does with its chunks.
            return DeviceRequest(subNetID, deviceID, 0xD00A, WordBytes(group) + BytesOf({firstMember, memberCount}));
        },
        {.Name = QStringLiteral("ReadGroupMember"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .ExceptionIsSuccess = true});
}

bool ModifySensorObjectInfo(quint8 subNetID, quint8 deviceID, quint16 group, quint8 targetIndex,
                            quint8 targetSubNetID, quint8 targetDeviceID, quint8 kind, quint8 parameter1,
                            quint8 parameter2, quint8 minutes, quint8 seconds)
{
    return RunDeviceRequest(
        [&] {
            // The order on the wire differs from the arguments: kind comes last, behind the run
            // time. The payload is ten bytes: group 2, index 1, address 2, parameters 2, run time
            // 2, kind 1.
            TBusRequest request = DeviceRequest(
                subNetID, deviceID, 0xD084,
                WordBytes(group) + BytesOf({targetIndex, targetSubNetID, targetDeviceID, parameter1, parameter2})
                    + RunTimeBytes(minutes, seconds) + BytesOf({kind}));
            request.StopOnReplyFail = true;   // a refused target (0xF5 after the echo) is not written
            // Set before every send, so that the shared state names this target by the time its
            // reply arrives.
            request.BeforeEachSend = [group, targetIndex] {
                TimerGroupNo = group;
                TimerReqTargetNo = targetIndex;
            };
            return request;
        },
        {.Name = QStringLiteral("ModifySensorObjectInfo"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"))});
}

namespace {

constexpr int ShortMemberRecordBytes = 16;

// The caller packs the record beforehand, so every try sends the same bytes. The name is passed in
// so that an error is reported under the public function that was called.
bool RunMemberChange(quint8 subNetID, quint8 deviceID, const QByteArray& record, const char* name)
{
    // A refusal (0xF5 first) ends the save at once rather than passing for a missing answer three more times.
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequest(subNetID, deviceID, 0xD01E, record);
            request.StopOnReplyFail = true;
            return request;
        },
        {.Name = QString::fromLatin1(name),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))});
}

} // namespace

QByteArray TimerGroupMemberRecord(const TTimerMemberChange& change)
{
    const QByteArray record = WordBytes(change.Group) + BytesOf({change.MemberIndex})
                              + TimerMemberBytes(change.Old, true) + TimerMemberBytes(change.New, true);
    // Group, index and two packed members make 2 + 1 + 4 + 4 = 11 bytes; five zero bytes fill the
    // record up to 16.
    return record.leftJustified(ShortMemberRecordBytes, '\0');
}

QByteArray TimerGroupMemberRecordNewVersion(const TTimerMemberChange& change)
{
    // With full members the record is 2 + 1 + 7 + 7 = 17 bytes and needs no filling.
    return WordBytes(change.Group) + BytesOf({change.MemberIndex}) + TimerMemberBytes(change.Old, false)
           + TimerMemberBytes(change.New, false);
}

// Both versions send 0xD01E and neither looks at the device type, so the caller must pick the one
// whose record form fits the device.
bool ModifyTimerGroupMember(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)
{
    return RunMemberChange(subNetID, deviceID, TimerGroupMemberRecord(change), "ModifyTimerGroupMember");
}

bool ModifyTimerGroupMemberNewVersion(quint8 subNetID, quint8 deviceID, const TTimerMemberChange& change)
{
    return RunMemberChange(subNetID, deviceID, TimerGroupMemberRecordNewVersion(change),
                           "ModifyTimerGroupMemberNewVersion");
}

// The answers of these writes are taken whatever they say: a refusal stands beside the item written (the group, the
// channel, the day mode's content).
bool ModifyTimerGroupRemark(quint8 subNetID, quint8 deviceID, quint16 group, const QString& remark)
{
    return RunTimerRequest("ModifyTimerGroupRemark", TimerTimeOutText(), [&] {
        // The 2 is the length of the group number in front of the remark, as the 1 in the channel
        // write below is that of the channel.
        return TimerWrite(subNetID, deviceID, 0xD080, WordBytes(group) + RemarkField(remark), 2);
    });
}

bool ModifyTimerChannelEnable(quint8 subNetID, quint8 deviceID, quint8 channelIndex, quint8 validCode)
{
    return RunTimerRequest("ModifyTimerChannelEnable", TimerNotConfirmedText(), [&] {
        return TimerWrite(subNetID, deviceID, 0xD02E, BytesOf({channelIndex, validCode}), 1);
    });
}

bool ModifyTimerDayModeContent(quint8 subNetID, quint8 deviceID, quint8 kind, quint8 number, quint8 a, quint8 b,
                               quint8 c, quint8 fixedSizeFlag, const QByteArray& data)
{
    return RunTimerRequest("ModifyTimerDayModeContent", TimerNotConfirmedText(), [&] {
        QByteArray payload = BytesOf({kind, number});
        // Both branches add two bytes, so the key stays six bytes long. Kind 2, number 3, b 7, c 1
        // and flag 0 give 2, 3, 7, 0, 1, 0.
        payload += kind == DayModeKindWithoutA ? BytesOf({b, 0}) : BytesOf({a, b});
        payload += BytesOf({c, fixedSizeFlag});
        // A non-zero flag fixes the data at 18 bytes: 20 bytes lose their last two, 10 bytes gain
        // eight zeros. With flag 0 the data goes out at its own length.
        if (fixedSizeFlag != 0)
            payload += data.left(FixedDayModeDataBytes).leftJustified(FixedDayModeDataBytes, '\0');
        else
            payload += data;
        return TimerWrite(subNetID, deviceID, 0xD046, payload, DayModeContentKeyBytes);
    });
}

bool ReadTimerSensorLogicOfMonitor(quint8 subNetID, quint8 deviceID, quint8 byte1, quint8 byte2, quint8 byte3,
                                   bool showMessage)
{
    // ClosingIsSuccess is off, so a closing program gives false and the monitor does not take it
    // for values that arrived.
    return RunDeviceRequest(
        [&] { return DeviceRequest(subNetID, deviceID, 0xD070, BytesOf({byte1, byte2, byte3})); },
        {.Name = QStringLiteral("ReadTimerSensorLogicOfMonitor"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")) : QString(),
         .ClosingIsSuccess = false});
}

bool ReadBroadcastTimerStatus(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    try {
        // The broadcast never takes over the reply state of a request that is waiting.
        if (!IsRequestPending()) {
            // The reset comes before the assignments so that it cannot wipe the context and
            // address set here. While another request is pending the whole block is skipped, and
            // contextCode then has no effect.
            ResetReplyState();
            CurContextCode = contextCode;
            CurSubNetID = subNetID;
            CurDeviceID = deviceID;
            IsSearchMode = true;
        }
        // Sent in either case, with an empty payload.
        SendAddBuf(QByteArray(), 0xF12E, subNetID, deviceID);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ReadBroadcastTimerStatus)"));
        return true;
    }
}

bool ReadTimerModeLogicOfMonitor(quint8 subNetID, quint8 deviceID, quint8 value, bool showMessage,
                                 quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xD06E, contextCode,
                                                           QByteArray(1, char(value)));
            // Together with ResetAfter = false this keeps the poll's hold on the shared reply
            // state small: only the last reply is reset before it, and nothing is cleared
            // afterwards.
            request.ResetOnlyLastReply = true;
            request.Busy = TBusyPolicy::Skip;
            return request;
        },
        {.Name = QStringLiteral("ReadTimerModeLogicOfMonitor"),
         .TimeoutText = showMessage ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")) : QString(),
         .ResetAfter = false,
         .ClosingIsSuccess = false});
}
