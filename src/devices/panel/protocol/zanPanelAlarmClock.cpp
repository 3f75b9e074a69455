#include "devices/panel/protocol/zanPanelAlarmClock.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelBlockRequest.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

namespace {

constexpr quint16 ReadOp = 0x1922;
constexpr quint16 WriteOp = 0x1924;
constexpr int KeysPerAlarmPage = 4;   // the alarm records number four keys a page, whatever the panel shows
constexpr int ModeByte = 1;
constexpr int HourByte = 2;
constexpr int MinuteByte = 3;
constexpr int DayOrNumberByte = 4;
constexpr int MonthByte = 5;
constexpr int FirstWeekdayByte = 4;   // Monday; Sunday is byte 10

// The bare words that the panel did not answer (the read) or confirm (the write), which name the dialog's read or
// the press under way: the key functions' words the design lends the alarm clock name another request.
QString GiveUpText(bool writes)
{
    return writes ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"))
                  : GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
}

} // namespace

std::optional<quint8> AlarmKeyIndex(int page, int key)
{
    if (page < 1 || key < 1)
        return std::nullopt;
    const int index = (page - 1) * KeysPerAlarmPage + key;
    if (index > 255)
        return std::nullopt;
    return quint8(index);
}

QByteArray AlarmClockRecord(const TAlarmClock& alarm)
{
    QByteArray record(TAlarmClock::RecordBytes, '\0');
    record[0] = char(alarm.KeyIndex);
    switch (alarm.Mode) {
    case AlarmOnce:
        record[DayOrNumberByte] = char(alarm.DayOrNumber);
        record[MonthByte] = char(alarm.Month);
        break;
    case AlarmWeekdays:
        for (int day = 0; day < TAlarmClock::Weekdays; ++day)
            record[FirstWeekdayByte + day] = alarm.OnWeekday[std::size_t(day)] ? 1 : 0;
        break;
    case AlarmMulti:
        record[DayOrNumberByte] = char(alarm.DayOrNumber);
        break;
    default:
        // No mode: the rest of the record stays zero.
        return record;
    }
    record[ModeByte] = char(alarm.Mode);
    record[HourByte] = char(alarm.Hour);
    record[MinuteByte] = char(alarm.Minute);
    return record;
}

TAlarmClock AlarmClockFromRecord(const QByteArray& record)
{
    const auto at = [&record](int i) { return i < record.size() ? quint8(record[i]) : quint8(0); };
    TAlarmClock alarm;
    alarm.KeyIndex = at(0);
    alarm.Mode = at(ModeByte);
    alarm.Hour = at(HourByte);
    alarm.Minute = at(MinuteByte);
    alarm.DayOrNumber = at(DayOrNumberByte);
    alarm.Month = at(MonthByte);
    for (int day = 0; day < TAlarmClock::Weekdays; ++day)
        alarm.OnWeekday[std::size_t(day)] = at(FirstWeekdayByte + day) == 1;
    return alarm;
}

bool IsAlarmClockWritable(const TAlarmClock& alarm)
{
    if (alarm.Hour > TAlarmClock::MaxHour || alarm.Minute > TAlarmClock::MaxMinute)
        return false;
    switch (alarm.Mode) {
    case AlarmOnce:
        return alarm.Month >= 1 && alarm.Month <= 12 && alarm.DayOrNumber >= 1 && alarm.DayOrNumber <= 31;
    case AlarmWeekdays:
        return true;
    case AlarmMulti:
        return alarm.DayOrNumber <= TAlarmClock::MaxMultiNumber;
    default:
        return false;
    }
}

std::optional<TAlarmClock> ReadClockSetting1922(quint8 subNetID, quint8 deviceID, quint8 key, quint8 page)
{
    const std::optional<quint8> index = AlarmKeyIndex(page, key);
    if (!index)
        return std::nullopt;
    std::optional<TAlarmClock> alarm;
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, ReadOp, TPanelRequestVariant::Plain,
                                              "(TfrmClocksetting.ReadClockSetting1922)", QByteArray(1, char(*index)));
    request.TimeoutText = GiveUpText(false);
    // Taken from RecBuf when its reply is seen, before any later reply can overwrite it; the frame's own length
    // says how much of it is the record.
    request.IsReplied = [&alarm] {
        if (LastReplyCommand != ReadOp + 1)
            return false;
        const TFrameView reply(RecBuf.data(), int(RecBuf.size()));
        QByteArray record;
        for (int i = 0; i < TAlarmClock::RecordBytes && reply.HasPayload(i); ++i)
            record.append(char(reply.Payload(i)));
        alarm = AlarmClockFromRecord(record);
        return true;
    };
    if (!RunPanelRequest(request) || IsAppClosing)
        return std::nullopt;
    return alarm;
}

bool ModifyClockSetting1924(quint8 subNetID, quint8 deviceID, const TAlarmClock& alarm)
{
    if (!IsAlarmClockWritable(alarm)) {
        ShowMessageBox(GetLanguageText(QStringLiteral("frmClocksetting"), QStringLiteral("00010")),
                       MainWindowCaption());
        return false;
    }
    const QByteArray record = AlarmClockRecord(alarm);
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, WriteOp, TPanelRequestVariant::Plain,
                                              "(TfrmClocksetting.ModifyClockSetting1924)", record);
    request.TimeoutText = GiveUpText(true);
    // Its reply unit releases any answer: a refusal stands beside the key the record names, or alone.
    request.RefusalEcho = record.left(1);
    request.StatusPlace = TStatusPlace::Open;
    return RunPanelRequest(request);
}
