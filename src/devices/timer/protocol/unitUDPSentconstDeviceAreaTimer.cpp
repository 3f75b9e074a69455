/*
 * Builds and sends the timer's read and write requests and reports through a bool how each one
 * ended. Each function hands a callback that assembles operation code and payload to a shared
 * runner, together with the text for a missing reply. The data read does not come back through the
 * return value: the reply unit decodes the answer into the shared timer state and tables, and the
 * context code tells it how to use them. Requests that wait for a particular entry reset a shared
 * echo field before sending and compare it afterwards. Payload order differs between operations
 * and does not always follow the parameter order.
 */
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/timer/protocol/zanTimerRequestForm.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

namespace {

// The "no reply yet" mark for the echo fields. It must stay a value no caller asks for: a request
// for season 255 would match it before any answer came.
constexpr quint8 NothingEchoed = 0xFF;

// A table entry's wait: the reply must echo both the position and the channel asked for, so that the entry of
// another position of the same channel, which the reply unit stores as it comes, does not end it.
TBusRequest WaitForEntryEcho(TBusRequest request, quint8 channel, quint8 position)
{
    // Without this reset, an echo left by an earlier request for the same entry would end the new
    // wait before its own reply arrived. The holiday and over-day requests share this one pair of
    // fields, so two such waits must not overlap.
    request.BeforeEachSend = OnFirstSend([] { TimerReplyPosition = TimerReplyChannel = NothingEchoed; });
    // Position and channel are captured by value because the request outlives this function. With
    // position 3 of channel 1 asked for, an echo of position 2, channel 1 leaves the wait running.
    request.IsReplied = [channel, position] {
        return TimerReplyPosition == position && TimerReplyChannel == channel;
    };
    return request;
}

} // namespace

bool ReadTimerDate(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool retry)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xD000, contextCode);
            // The old date is emptied before each send, so a read that gets no answer cannot leave
            // an earlier date looking like its result.
            request.BeforeEachSend = [] { TimerDateText.clear(); };
            // Without retry a silent device costs a single try; otherwise the request keeps its
            // preset number of tries.
            if (!retry)
                request.Tries = 1;
            return request;
        },
        {.Name = QStringLiteral("ReadTimerDate"), .TimeoutText = retry ? TimerTimeOutText() : QString()});
}

bool ModifyTimerDate(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day, quint8 hour,
                     quint8 minute, quint8 second)
{
    return RunTimerRequest("ModifyTimerDate", TimerNotConfirmedText(), [&] {
        // Bytes 3 and 7 are fixed zeros, so the time starts at byte 4: 24, 5, 17, 13, 45, 30 goes
        // out as 24 5 17 0 13 45 30 0. The year has one byte, so the caller must pass it already
        // shortened.
        return TimerWrite(subNetID, deviceID, 0xD002, BytesOf({year, month, day, 0, hour, minute, second, 0}));
    });
}

bool ReadLatitudeAndLongitude(quint8 subNetID, quint8 deviceID)
{
    return RunTimerRequest("ReadLatitudeAndLongitude", TimerTimeOutText(),
                           [&] { return DeviceRequest(subNetID, deviceID, 0xD04E); });
}

bool ModifyTimerLatitudeLongitude(quint8 subNetID, quint8 deviceID, qint8 latitude, qint8 latitudeMinute,
                                  qint16 longitude, qint8 longitudeMinute, qint8 timeZone, qint8 timeZoneMinute)
{
    return RunTimerRequest("ModifyTimerLatitudeLongitude", TimerNotConfirmedText(), [&] {
        // Seven bytes, with longitude as a word because degrees up to 180 do not fit a signed
        // byte. The casts keep the two's complement pattern: latitude -33 becomes 0xDF and
        // longitude -151 becomes 0xFF69.
        return TimerWrite(subNetID, deviceID, 0xD050,
                          BytesOf({quint8(latitude), quint8(latitudeMinute)}) + WordBytes(quint16(longitude))
                              + BytesOf({quint8(longitudeMinute), quint8(timeZone), quint8(timeZoneMinute)}));
    });
}

bool ReadSunriseAndSundown(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day)
{
    return RunTimerRequest("ReadSunriseAndSundown", GetLanguageText("frmMainZanVelmora", "01001"),
                           [&] { return DeviceRequest(subNetID, deviceID, 0xD066, BytesOf({year, month, day})); });
}

bool ReadSeasonInfo(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadSeasonInfo", TimerTimeOutText(), [&] {
        TBusRequest request =
            DeviceRequestWithContext(subNetID, deviceID, 0xD03E, contextCode, BytesOf({season, channel}));
        // Clears the season a previous read left behind, which could otherwise match at once.
        request.BeforeEachSend = OnFirstSend([] { TimerReplySeason = NothingEchoed; });
        // The wait ends on the season recorded, not on the mere arrival of a reply: while season 2
        // is asked for, a recorded 1 does not end it.
        request.IsReplied = [season] { return TimerReplySeason == season; };
        return request;
    });
}

bool ModifySeason(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint8 monthFrom, quint8 dayFrom,
                  quint8 monthTo, quint8 dayTo)
{
    return RunTimerRequest("ModifySeason", GetLanguageText("frmMainZanVelmora", "00967"), [&] {
        // The closing 2 matches the two leading bytes, season and channel, that name the entry;
        // the dates after them are its new content.
        return TimerWrite(subNetID, deviceID, 0xD022, BytesOf({season, channel, monthFrom, dayFrom, monthTo, dayTo}),
                          2);
    });
}

bool ReadRestDaySetup(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                      quint16 contextCode)
{
    return RunTimerRequest("ReadRestDaySetup", TimerTimeOutText(), [&] {
        // Here the channel goes before the season, the reverse of the season requests.
        return DeviceRequestWithContext(subNetID, deviceID, 0xD024, contextCode, BytesOf({channel, season, index}));
    });
}

bool ModifyTimerRestDay(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                        quint8 weekID)
{
    return RunTimerRequest("ModifyTimerRestDay", TimerTimeOutText(), [&] {
        // Three leading bytes name the rest day; only weekID is new content.
        return TimerWrite(subNetID, deviceID, 0xD026, BytesOf({channel, season, index, weekID}), 3);
    });
}

bool ReadFeastTable(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint16 contextCode)
{
    return RunTimerRequest("ReadFeastTable", TimerTimeOutText(), [&] {
        // The payload takes position before channel, while WaitForEntryEcho takes channel before
        // position. Both are plain bytes, so the compiler would not notice a swap.
        return WaitForEntryEcho(
            DeviceRequestWithContext(subNetID, deviceID, 0xD028, contextCode, BytesOf({position, channel})), channel,
            position);
    });
}

bool ModifyTimerFeast(quint8 subNetID, quint8 deviceID, quint8 position, quint8 channel, quint8 month, quint8 day,
                      quint8 mode)
{
    return RunTimerRequest("ModifyTimerFeast", TimerTimeOutText(), [&] {
        // The reply handler for 0xD02B only stores the echoed position and channel and does not
        // mark the reply seen, so this write has to wait on the echo instead of going through
        // TimerWrite.
        return WaitForEntryEcho(RefusableWrite(DeviceRequest(subNetID, deviceID, 0xD02A,
                                                             BytesOf({position, channel, month, day, mode})),
                                               BytesOf({position, channel})),
                                channel, position);
    });
}

bool ReadOverDayTable(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint16 contextCode)
{
    return RunTimerRequest("ReadOverDayTable", TimerTimeOutText(), [&] {
        // Unlike the holiday table, this payload starts with the channel.
        return WaitForEntryEcho(
            DeviceRequestWithContext(subNetID, deviceID, 0xD068, contextCode, BytesOf({channel, position})), channel,
            position);
    });
}

bool ModifyTimerOverDay(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint8 month, quint8 day,
                        quint8 hour, quint8 minute)
{
    return RunTimerRequest("ModifyTimerOverDay", TimerNotConfirmedText(), [&] {
        // No echo wait is needed: the reply unit accepts 0xD06B itself unless it carries a
        // refusal.
        return TimerWrite(subNetID, deviceID, 0xD06A, BytesOf({channel, position, month, day, hour, minute}), 2);
    });
}

bool ReadChannelEnable(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadChannelEnable", TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD02C, contextCode, BytesOf({channel}));
    });
}

bool ReadChannelRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadChannelRemark", TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD054, contextCode, BytesOf({channel}));
    });
}

bool ModifyTimerChannelRemark(quint8 subNetID, quint8 deviceID, quint8 channel, const QString& remark)
{
    return RunTimerRequest("ModifyTimerChannelRemark", TimerNotConfirmedText(), [&] {
        // Only the channel byte names the item, hence the 1; the remark field follows it.
        return TimerWrite(subNetID, deviceID, 0xD052, BytesOf({channel}) + RemarkField(remark), 1);
    });
}

bool ReadWorkingDayRemark(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadWorkingDayRemark", TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD030, contextCode, BytesOf({season, channel}));
    });
}

bool ReadRestDayRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                       quint16 contextCode)
{
    return RunTimerRequest("ReadRestDayRemark", TimerTimeOutText(), [&] {
        // The season is sent first although the parameters start with the channel. The rest-day
        // case of ModifyTimerDayRemark uses the same order.
        return DeviceRequestWithContext(subNetID, deviceID, 0xD034, contextCode, BytesOf({season, channel, index}));
    });
}

bool ReadFeastRemark(quint8 subNetID, quint8 deviceID, quint8 index, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadFeastRemark", TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD03A, contextCode, BytesOf({index, channel}));
    });
}

bool ModifyTimerDayRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 dayKind,
                          quint8 index, const QString& remark)
{
    quint16 op = 0;
    QByteArray payload;
    // The kind picks both the operation and the bytes that name the day. Parameters a kind does
    // not use are ignored: index for a working day, season for a holiday.
    switch (TTimerDayKind(dayKind)) {
    case TTimerDayKind::WorkingDay:
        op = 0xD032;
        payload = BytesOf({season, channel});
        break;
    case TTimerDayKind::RestDay:
        op = 0xD036;
        payload = BytesOf({season, channel, index});
        break;
    case TTimerDayKind::Holiday:
        op = 0xD03C;
        payload = BytesOf({index, channel});
        break;
    default:
        // No layout exists for it: nothing is sent rather than a remark filed under a guessed day.
        ShowMessageBox(GetLanguageText("frmTimer", "05960"), MainWindowCaption());
        return false;
    }
    return RunTimerRequest("ModifyTimerDayRemark", TimerTimeOutText(),
                           [&] {
                               // The sum is a new array and payload keeps only the naming bytes,
                               // so the count is 3 for a rest day and 2 for the other kinds,
                               // however often the callback runs.
                               return TimerWrite(subNetID, deviceID, op, payload + RemarkField(remark),
                                                 int(payload.size()));
                           });
}

bool ReadTimerCurChannelRunStatus(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode)
{
    return RunTimerRequest("ReadTimerCurChannelRunStatus", TimerTimeOutText(), [&] {
        TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xD064, contextCode, BytesOf({channel}));
        // Notes the channel asked for again before each send, so the shared field names this
        // request's channel even if it changed between tries.
        request.BeforeEachSend = [channel] { TimerRunStatusChannel = channel; };
        return request;
    });
}
