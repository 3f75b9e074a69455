#pragma once
// The timer controller's requests on its clock, location, sun times and the calendar of each channel (seasons,
// rest days, holiday and over-day tables, channel enable and remarks, day remarks, run status). Each is a
// RunDeviceRequest to one device: up to four tries of 2000 ms, true on the reply (and when the program begins
// closing), false after the last try with the request's own text, or at once on a refusal with public/99917. An
// error is shown followed by "(TfrmMain.<request>)" and gives false. The timer reply unit
// (unitRecUDPconstDeviceAreaTimer) stores what a read brings into the working tables or the family's reply
// fields; ContextCode tells it where. Channels, seasons and positions count from 0; payloads are listed in the
// order they travel; signed values go as two's complement, the longitude as 16 bits, high byte first. Remarks
// travel as RemarkField: 20 bytes, blank-filled, never half a character. Time-out texts public/99915 unless
// said otherwise (99903 is public/99903). Where a request takes `showMessage`, false shows neither its failure
// text nor a refusal (the caller reports the failure itself); the result is false either way. The day modes and
// controlled groups are in unitUDPSentconstDeviceAreaTimerModes.cpp and ...Groups.cpp.

#include "comm/frames/zanTargetBytes.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// ---- Clock, location and sun times ------------------------------------------------------------------------

// 0xD000 without payload, reply 0xD001 (with context 222 the open timer editor shows date, time and battery).
// TimerDateText is emptied first and holds the device's date once it came. With `retry` four tries and the
// time-out text; without, one silent try of 2000 ms: true only when the date came.
bool ReadTimerDate(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool retry);
// 0xD002 [year - 2000, month, day, 0, hour, minute, second, 0] (no weekday), reply 0xD003 confirmed with 0xF8.
// Time-out 99903.
bool ModifyTimerDate(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day, quint8 hour,
                     quint8 minute, quint8 second);
// 0xD04E without payload, reply 0xD04F (shown on the open timer editor).
bool ReadLatitudeAndLongitude(quint8 subNetID, quint8 deviceID);
// 0xD050 [latitude, its minutes, longitude (2), its minutes, time zone, its minutes], reply 0xD051. South, west
// and zones behind UTC are negative, and so are their minutes. Time-out 99903.
bool ModifyTimerLatitudeLongitude(quint8 subNetID, quint8 deviceID, qint8 latitude, qint8 latitudeMinute,
                                  qint16 longitude, qint8 longitudeMinute, qint8 timeZone, qint8 timeZoneMinute);
// 0xD066 [year (two digits), month, day], reply 0xD067: the device's sunrise and sunset of that date
// (TimerSunriseText, TimerSunsetText, the open sunrise view). Time-out frmMainZanVelmora/01001.
bool ReadSunriseAndSundown(quint8 subNetID, quint8 deviceID, quint8 year, quint8 month, quint8 day);

// ---- Seasons, rest days, holiday and over-day tables -------------------------------------------------------

// 0xD03E [season, channel], reply 0xD03F; ends when TimerReplySeason (255 before the first send) names the
// season. Its dates reach tmpSeason only with context 225.
bool ReadSeasonInfo(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint16 contextCode);
// 0xD022 [season, channel, month from, day from, month to, day to] (all four 0: the season is not used), reply
// 0xD023. Time-out frmMainZanVelmora/00967.
bool ModifySeason(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint8 monthFrom, quint8 dayFrom,
                  quint8 monthTo, quint8 dayTo);
// 0xD024 [channel, season, rest day 0-2], reply 0xD025 (the weekday into tmpRestDayTable).
bool ReadRestDaySetup(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                      quint16 contextCode);
// 0xD026 [channel, season, rest day, weekday 0-6 or 255 for none], reply 0xD027.
bool ModifyTimerRestDay(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                        quint8 weekID);
// 0xD028 [position, channel], reply 0xD029 (the entry into tmpFeastTable). Ends when the reply echoes both the
// position and the channel asked for (TimerReplyPosition, TimerReplyChannel: 255 before the first send); the
// entry of another position is stored but keeps it waiting.
bool ReadFeastTable(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint16 contextCode);
// 0xD02A [position, channel, month, day, holiday mode], reply 0xD02B [position, channel]; ends on both echoes
// like ReadFeastTable. A refusal is the echo followed by 0xF5.
bool ModifyTimerFeast(quint8 subNetID, quint8 deviceID, quint8 position, quint8 channel, quint8 month, quint8 day,
                      quint8 mode);
// 0xD068 [channel, position], reply 0xD069 (the entry into tmpOverDayTable); ends on both echoes like
// ReadFeastTable.
bool ReadOverDayTable(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint16 contextCode);
// 0xD06A [channel, position, month, day, hour, minute], reply 0xD06B. Time-out 99903.
bool ModifyTimerOverDay(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 position, quint8 month, quint8 day,
                        quint8 hour, quint8 minute);

// ---- Channel enable, remarks and run status ----------------------------------------------------------------

// 0xD02C [channel], reply 0xD02D (the enable flag of a channel tmpChannel lists).
bool ReadChannelEnable(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
// 0xD054 [channel], reply 0xD055 (the remark reaches tmpChannel only with context 224).
bool ReadChannelRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);
// 0xD052 [channel, remark (20)], reply 0xD053. Time-out 99903.
bool ModifyTimerChannelRemark(quint8 subNetID, quint8 deviceID, quint8 channel, const QString& remark);
// 0xD030 [season, channel], reply 0xD031 (tmpDay and tmpDayDtl).
bool ReadWorkingDayRemark(quint8 subNetID, quint8 deviceID, quint8 season, quint8 channel, quint16 contextCode);
// 0xD034 [season, channel, rest day], reply 0xD035 (tmpDayDtl). Note the argument order: channel first.
bool ReadRestDayRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 index,
                       quint16 contextCode);
// 0xD03A [holiday number, channel], reply 0xD03B (tmpDayDtl).
bool ReadFeastRemark(quint8 subNetID, quint8 deviceID, quint8 index, quint8 channel, quint16 contextCode);

// The kinds of day a day remark belongs to.
enum class TTimerDayKind : quint8 { WorkingDay = 0, RestDay = 1, Holiday = 2 };
// A day remark by its kind: working day 0xD032 [season, channel, remark], rest day 0xD036 [season, channel,
// index, remark], holiday 0xD03C [index, channel, remark]; the reply is the code + 1. Another kind sends nothing:
// frmTimer/05960 and false.
bool ModifyTimerDayRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 season, quint8 dayKind,
                          quint8 index, const QString& remark);

// 0xD064 [channel], reply 0xD065; TimerRunStatusChannel names the channel before every send, under which the reply
// unit files the run status in tmpCurChannelRuningStatus.
bool ReadTimerCurChannelRunStatus(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 contextCode);

// ---- Day modes (a mode: day type 0 working day, 1 rest day, 2 holiday; channel; season; day; mode) ---------

// 0xD040 [day type, channel, season, day, mode], reply 0xD041. Only with context 227 is the remark stored in
// tmpDayMode and the reply recorded: under any other context the request runs out of tries.
bool ReadDayModeRemark(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                       quint8 dayDtl, quint8 mode, quint16 contextCode);
// 0xD042 [day type, channel, season, day, mode, remark (20)], reply 0xD043. Note the argument order: channel
// before the day type.
bool ModifyDayModeRemark(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 dayType, quint8 season,
                         quint8 dayDtl, quint8 mode, const QString& remark);

// The 6-byte key of a mode's content [day type, channel, season, day, mode, item]; a holiday's mode has no
// season and sends [.., .., day, 0, ..]. The newer layout knows a holiday by day type 2, the older by season 4.
// Item 0 is the mode's own content, 1 to 4 its sensor groups.
QByteArray DayModeContentKey(bool olderLayout, quint8 dayType, quint8 channel, quint8 season, quint8 dayDtl,
                             quint8 mode, quint8 item);
// 0xD044 with that key, reply 0xD045, stored by context: 228 and 234 the mode's content (three and sixteen
// group slots), 230 a sensor group; under any other context the request runs out of tries.
bool ReadDayModeContent(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                        quint8 dayDtl, quint8 mode, quint8 item, quint16 contextCode);
bool ReadDayModeContentOld(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                           quint8 dayDtl, quint8 mode, quint8 item, quint16 contextCode);
// 0xD06C [channel, day type, season, day] (the channel first), reply 0xD06D: the enables of the day's twelve
// modes into tmpDayMode and the valid flags of their sensor groups into tmpSensorGroup (context 235: also the
// running day for the monitor).
bool ReadTimerAllModeEnable(quint8 subNetID, quint8 deviceID, quint8 dayType, quint8 channel, quint8 season,
                            quint8 dayDtl, quint16 contextCode, bool showMessage);

// ---- Controlled groups and their members (group numbers: 16 bits, high byte first) --------------------------

// 0xD006 [group], reply 0xD007 confirmed with 0xF8. Failure text frmMainZanVelmora/00934.
bool AddNewTimerGroup(quint8 subNetID, quint8 deviceID, quint16 group, bool showMessage);
// 0xD008 [group, 0, 0, 1, 0]: a member appended (kind 0, address 0/0, parameters 1 and 0), reply 0xD009.
bool AddNewGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, bool showMessage);
// 0xD018 [old group, new group]: the group renumbered with its members, reply 0xD019. Time-out 99903.
bool ModifyTimerGroupName(quint8 subNetID, quint8 deviceID, quint16 oldGroup, quint16 newGroup);
// 0xF71E [group]: the group deleted, reply 0xF71F.
bool DeleteTimerGroupName(quint8 subNetID, quint8 deviceID, quint16 group);
// 0xD082 [group], reply 0xD083: the remark into tmpGroup.
bool ReadGroupRemark(quint8 subNetID, quint8 deviceID, quint16 group);
// 0xD086 [group, member], reply 0xD087: the member into tmpGroupMember. The echoes TimerReplyGroupNo and
// TimerReplyMemberNo are set to 0xFFFF and 0xFF before every send; the wait ends only when both name the asked
// member (the reply for another member is stored and keeps it waiting).
bool ReadGroupMemberNew(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex);
// 0xD01C [group, member index, the member]: the member in the packed form on type 101 (7 bytes), in the full
// form with its run time on every other type (10 bytes) (zanTimerMemberRecord.h); reply 0xD01D. Failure text
// frmMainZanVelmora/00982. The member's Third and Fourth are its run time's minutes and seconds.
bool DeleteGroupMember(quint8 subNetID, quint8 deviceID, quint16 group, quint8 memberIndex,
                       const TTargetBytes& member, quint16 deviceType, bool showMessage);
QByteArray DeleteGroupMemberPayload(quint16 group, quint8 memberIndex, const TTargetBytes& member,
                                    quint16 deviceType);

// Every member of a group: the count (ReadCountGroupMember, into TimerGroupMemberCount), then the members in
// chunks of 15 (type 101) or 8 (ReadGroupMember), as many chunks as the count needs. True with a count of 0
// after the count alone; false at the first failed step. An error is swallowed: the result is what the steps
// before it gave.
bool ReadTimerGroupMembers(quint8 subNetID, quint8 deviceID, quint16 group, quint16 deviceType);
