#pragma once
// The logic controllers' requests on their clock's companions, holidays and remarks (the clock itself is shared:
// comm/requests/zanSharedClockRequests.h). Each sends one payload to the device and waits for the answer that the logic
// reply unit (unitReceiveUDPForLogic) takes: the request's code + 1, from the target, with status 0xF8 and the
// echo numbers the request set (CurObjNo, CurSubObjNo) before each send. Four tries of 2000 ms; then
// public/99915 without caption and false. A refusal (0xF5) looks like a missing reply and is sent again. An error
// shows its message followed by the request's suffix and gives false; while the program closes, true.
//
// Remark fields are 20 bytes: the trimmed text's bus bytes, never half a character, zero-filled. Holiday numbers
// run 1-40 and weekdays 0 (Sunday) to 6: another number is refused before sending, with a message.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The 20-byte remark field of the family's remark writes.
QByteArray LogicRemarkField(const QString& remark);

// 0xDA04 -> 0xDA05: location and sun or prayer times, shown in the open logic window (it times out while the
// window is closed). Suffix "(TfrmMain.zanReadLogicTimer)".
bool ReadLogicSunriseAndSunDown(quint8 subNetID, quint8 deviceID);
// 0xDA06: latitude, its minutes, longitude (signed 16 bits), its minutes, time zone, its minutes (each minute
// byte carries the sign of its degrees), then on a device of CurLogicDeviceType 1105-1107 the 14 bytes of
// LogicPrayerSettings: 7 or 21 bytes.
QByteArray LogicLocationPayload(qint8 latitude, qint8 latitudeMinute, qint16 longitude, qint8 longitudeMinute,
                                qint8 timeZone, qint8 timeZoneMinute);
bool ModifyLogicSunriseAndSunDown(quint8 subNetID, quint8 deviceID, qint8 latitude, qint8 latitudeMinute,
                                  qint16 longitude, qint8 longitudeMinute, qint8 timeZone, qint8 timeZoneMinute);

// 0xDA40 -> 0xDA41 into LogicBroadcastTimeFlag; 0xDA42 [flag]. Suffix "(TfrmMain.zanReadLogicTimer)".
bool ReadLogicBroadcastTime(quint8 subNetID, quint8 deviceID);
bool ModifyLogicBroadcastTime(quint8 subNetID, quint8 deviceID, quint8 flag);

// 0xF112 [no] -> 0xF113 (LogicDeviceEnableFlag as answered, and the open window's chkDeviceEnable); 0xF116 [no, flag]
// -> 0xF117, any answer but a refusal (0xF5 behind the number, in front of it or alone: ended at once).
bool zanReadLogicDeviceEnable(quint8 subNetID, quint8 deviceID, quint8 no);
bool ModifyLogicDeviceEnable(quint8 subNetID, quint8 deviceID, quint8 no, quint8 flag);

// A holiday's dates: 0xDA08 [holiday] -> HolidayModes[holiday]; 0xDA0A [holiday, valid, start year - 2000,
// month, day, hour, minute, end year, month, day, hour, minute]. CurObjNo := holiday.
struct TLogicHolidayDates {
    quint8 Valid = 0;
    quint8 StartYear = 0, StartMonth = 0, StartDay = 0, StartHour = 0, StartMinute = 0;
    quint8 EndYear = 0, EndMonth = 0, EndDay = 0, EndHour = 0, EndMinute = 0;
};
bool zanReadLogicHolidayDate(quint8 subNetID, quint8 deviceID, quint8 holidayNo);
bool ModifyLogicHolidayDate(quint8 subNetID, quint8 deviceID, quint8 holidayNo, const TLogicHolidayDates& dates);

// A holiday's weekday entry: 0xDA0C [holiday, weekday] -> HolidayModes[holiday].Weeks[weekday], CurObjNo :=
// holiday, CurSubObjNo := subNo (callers pass 0; `unused` is not sent); 0xDA0E [holiday, weekday, enable, logic
// number (2)], CurObjNo := holiday, CurSubObjNo := weekday.
bool zanReadLogicHolidayMode(quint8 subNetID, quint8 deviceID, quint8 holidayNo, quint8 subNo, quint8 unused,
                             quint8 weekIndex);
QByteArray LogicHolidayModePayload(quint8 holidayNo, quint8 enable, quint8 weekIndex, quint16 logicNo);
bool ModifyLogicHolidayMode(quint8 subNetID, quint8 deviceID, quint8 holidayNo, quint8 enable, quint8 weekIndex,
                            quint16 logicNo);

// A holiday's remark: 0xDA20 [holiday] -> HolidayModes[holiday].Remark; 0xDA22 [holiday, remark (20)].
bool zanReadLogicHolidayRemark(quint8 subNetID, quint8 deviceID, quint8 holidayNo);
bool ModifyLogicHolidayRemark(quint8 subNetID, quint8 deviceID, quint8 holidayNo, const QString& remark);

// A universal switch's remark (1105-1107; a week mode's on the older models): 0xDA28 [no] (form 1) or [no, subNo]
// (form 0) -> LogicUVSwitchRemark, CurObjNo := no, CurSubObjNo := subNo; 0xDA2A [no, remark (20)] (form 1) or
// [no, subNo, remark] (form 0), CurObjNo := no, CurSubObjNo := payload byte 1.
bool ReadLogicUVSwitchRemark(quint8 subNetID, quint8 deviceID, quint8 no, quint8 subNo, quint8 form);
bool ModifyLogicUVSwitchRemark(quint8 subNetID, quint8 deviceID, quint8 no, quint8 subNo, const QString& remark,
                               quint8 form);

// An object's remark: 0xDA34 [object (2), index] -> LogicReplyText; 0xDA36 [object (2), index, remark (20)].
// CurObjNo := object.
bool LogicReadObjRemark(quint8 subNetID, quint8 deviceID, quint16 no, quint8 index);
bool ModifilyRemark(quint8 subNetID, quint8 deviceID, quint16 no, quint8 index, const QString& remark);

// An object's settings from the state-saving dialog: 0xDA3E [object (2), state, second state, save mode];
// CurObjNo := object, echoed by the answer.
bool SaveObjCount(quint8 subNetID, quint8 deviceID, quint16 objectNo, quint8 warnState, quint8 warnState2,
                  quint8 saveState);
// 0xDA3C [object (2)], CurObjNo := object: on 1105-1107 the marked inputs of logic number `objectNo`
// (LogicInputMarks); on the others object 0 gives the object count (LogicObjectCount), another object its
// settings as a row of tmpObjState.
bool ReadObjCount(quint8 subNetID, quint8 deviceID, quint16 objectNo);
