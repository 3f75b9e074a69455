// The timer unit's requests on the day modes: remarks, content and the enables of a day's modes.
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"

#include "comm/frames/zanFrame.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerRequestForm.h"

namespace {

// The real seasons are 0 to 3, so 4 cannot be mistaken for one of them. Only the older layout
// tests for it.
constexpr quint8 OlderHolidaySeason = 4;

// Shared body of the two content reads, which differ only in how the key recognises a holiday. The
// context code does not change the key; it decides how the reply is checked and stored.
bool ReadContent(const char* name, bool olderLayout, quint8 subNetID, quint8 deviceID, quint8 dayType,
                 quint8 channel, quint8 season, quint8 dayDtl, quint8 mode, quint8 item, quint16 contextCode)
{
    return RunTimerRequest(name, TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD044, contextCode,
                                        DayModeContentKey(olderLayout, dayType, channel, season, dayDtl, mode, item));
    });
}

} // namespace

bool ReadDayModeRemark(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                       quint8 dayDtl, quint8 mode, quint16 contextCode)
{
    return RunTimerRequest("ReadDayModeRemark", TimerTimeOutText(), [&] {
        return DeviceRequestWithContext(subNetID, deviceID, 0xD040, contextCode,
                                        BytesOf({dayType, channel, season, dayDtl, mode}));
    });
}

// Channel and day type change places between the arguments and the payload. All the numbers are
// quint8, so a call in payload order compiles but addresses another mode.
bool ModifyDayModeRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 dayType, quint8 season,
                         quint8 dayDtl, quint8 mode, const QString& remark)
{
    return RunTimerRequest("ModifyDayModeRemark", TimerTimeOutText(), [&] {
        // The closing 5 is the length of the key in front of the remark: day type, channel,
        // season, day and mode. With the remark field the payload is 25 bytes.
        return TimerWrite(subNetID, deviceID, 0xD042,
                          BytesOf({dayType, channel, season, dayDtl, mode}) + RemarkField(remark), 5);
    });
}

QByteArray DayModeContentKey(bool olderLayout, quint8 dayType, quint8 channel, quint8 season, quint8 dayDtl,
                             quint8 mode, quint8 item)
{
    // Each layout looks at one argument only: the older ignores the day type when choosing, the
    // newer ignores the season. The day type is still sent in both.
    const bool holiday = olderLayout ? season == OlderHolidaySeason : dayType == TimerDayType::Holiday;
    // The 0 after a holiday's day keeps the key at six bytes, so mode and item stay at offsets 4
    // and 5, where the echo check reads them. Holiday 7 of channel 3, mode 1, item 0 gives 2, 3,
    // 7, 0, 1, 0 in the newer layout; the season passed in is dropped.
    return holiday ? BytesOf({dayType, channel, dayDtl, 0, mode, item})
                   : BytesOf({dayType, channel, season, dayDtl, mode, item});
}

bool ReadDayModeContent(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                        quint8 dayDtl, quint8 mode, quint8 item, quint16 contextCode)
{
    return ReadContent("ReadDayModeContent", false, subNetID, deviceID, dayType, channel, season, dayDtl, mode, item,
                       contextCode);
}

bool ReadDayModeContentOld(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                           quint8 dayDtl, quint8 mode, quint8 item, quint16 contextCode)
{
    // Both layouts report under one name.
    return ReadContent("ReadDayModeContent", true, subNetID, deviceID, dayType, channel, season, dayDtl, mode, item,
                       contextCode);
}

bool ReadTimerAllModeEnable(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                            quint8 dayDtl, quint16 contextCode, bool showMessage)
{
    return RunTimerRequest(
        "ReadTimerAllModeEnable", TimerTimeOutText(),
        [&] {
            // Channel comes before day type here, the reverse of the other day-mode requests, and
            // the echo check compares the reply in this same order.
            return DeviceRequestWithContext(subNetID, deviceID, 0xD06C, contextCode,
                                            BytesOf({channel, dayType, season, dayDtl}));
        },
        showMessage);
}
