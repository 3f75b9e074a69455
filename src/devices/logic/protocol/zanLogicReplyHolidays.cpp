// The day types' replies (dates, weekday logic numbers, remarks) and the remark of a universal switch or of an
// older model's week mode, kept in the family's records.
#include "devices/logic/protocol/zanLogicReplyFrame.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/state/zanReplyState.h"

namespace {

// The day type the request named (CurObjNo), when it is one the records hold.
THolidayModeFor1102* AskedHoliday()
{
    if (CurObjNo < 1 || CurObjNo > LogicHolidayModes)
        return nullptr;
    return &HolidayModes[CurObjNo];
}

} // namespace

// Payload: status, holiday, flag, start year, month, day, hour, minute, end year, month, day, hour, minute.
void ShowLogicHolidayDate(const TLogicReply& r)
{
    THolidayModeFor1102* holiday = AskedHoliday();
    if (!r.Has(12) || !r.EchoesByte() || !holiday)
        return;
    holiday->SubNetID = r.View.SourceSubNetID();
    holiday->DeviceID = r.View.SourceDeviceID();
    holiday->Flag = LogicZeroAbove<quint8>(r.P(2), 1);
    holiday->StarYear = r.P(3);
    holiday->StarMonth = LogicZeroAbove<quint8>(r.P(4), 12);
    holiday->StarDay = LogicZeroAbove<quint8>(r.P(5), 31);
    holiday->StarHour = LogicZeroAbove<quint8>(r.P(6), 23);
    holiday->StarMinute = LogicZeroAbove<quint8>(r.P(7), 59);
    holiday->EndYear = r.P(8);
    holiday->EndMonth = LogicZeroAbove<quint8>(r.P(9), 12);
    holiday->EndDay = LogicZeroAbove<quint8>(r.P(10), 31);
    holiday->EndHour = LogicZeroAbove<quint8>(r.P(11), 23);
    holiday->EndMinute = LogicZeroAbove<quint8>(r.P(12), 59);
    holiday->IsDateRead = 1;
    r.Ack();
}

// Payload: status, holiday, weekday (0-6), flag, logic number (2). A weekday past Saturday is not stored; the
// reply still answers its request.
void ShowLogicHolidayMode(const TLogicReply& r)
{
    THolidayModeFor1102* holiday = AskedHoliday();
    if (!r.Has(5) || !r.EchoesByte() || !holiday)
        return;
    const quint8 weekNo = r.P(2);
    if (weekNo < LogicWeekdays) {
        TarayWeekTypeFor1102& week = holiday->Weeks[weekNo];
        week.WeekNo = weekNo;
        week.Flag = LogicZeroAbove<quint8>(r.P(3), 1);
        week.LogicTableNo = LogicZeroAbove(r.Word(4), LogicMaxWeekLogicNo);
        week.IsRead = 1;
    }
    r.Ack();
}

// Payload: status, holiday, remark (20).
void ShowLogicHolidayRemark(const TLogicReply& r)
{
    THolidayModeFor1102* holiday = AskedHoliday();
    if (!r.Has(21) || !r.EchoesByte() || !holiday)
        return;
    holiday->Remark = r.Remark(2);
    holiday->IsRemarkRead = 1;
    r.Ack();
}

// 1105-1107: payload status, switch, remark (20) of a universal switch. The older models answer a week mode's
// remark: status, weekday (CurObjNo, 0-6), mode (CurSubObjNo, 1-12), remark (20).
void ShowLogicUVSwitchOrModeRemark(const TLogicReply& r)
{
    if (!r.EchoesByte())
        return;
    if (r.Model.HasUVSwitchRemarks) {
        if (!r.Has(21))
            return;
        LogicUVSwitchRemark = r.Remark(2);
        r.Ack();
        return;
    }
    if (!r.Has(22) || CurObjNo >= LogicWeekdays || CurSubObjNo < 1 || CurSubObjNo > LogicModesPerDay)
        return;
    TModeLogic& mode = WeekLogics[CurObjNo].Modes[CurSubObjNo];
    mode.Remark = r.Remark(3);
    mode.IsRemarkRead = 1;
    r.Ack();
}
