-- The timer working tables in full. The last release created them holding only DIndex (tmpChannel with its
-- columns), so this step adds the columns to those tables and creates the one that was missing; a kept
-- project keeps its rows. Keys are unique indexes on the full key: storing a value updates the row of its key
-- or inserts it. Ranges are not enforced: replies of different models number rest days (0-6, 255 for any
-- index above 6) and group members (from 0 or from 1) differently, and the keys take every one of them.
-- The database does not tell letter cases apart: IshadUpdatedRemark and IsHadUpdatedRemark are one column,
-- while IsHadUpdate... and IsHadUpdated... are different columns.

-- Channels; a channel row may have been stored twice before the key existed: the first one is kept.
delete from tmpChannel where rowid not in (select min(rowid) from tmpChannel group by DIndex, ChannelIndex);
create unique index if not exists tmpChannelKey on tmpChannel (DIndex, ChannelIndex);

alter table tmpSeason add column ChannelIndex integer;
alter table tmpSeason add column SeasonIndex integer;
alter table tmpSeason add column MonthFrm integer default 0;
alter table tmpSeason add column DayFrm integer default 0;
alter table tmpSeason add column MonthTo integer default 0;
alter table tmpSeason add column DayTo integer default 0;
alter table tmpSeason add column IsHadUpdatedDate integer default 0;
create unique index if not exists tmpSeasonKey on tmpSeason (DIndex, ChannelIndex, SeasonIndex);

alter table tmpDay add column ChannelIndex integer;
alter table tmpDay add column SeasonIndex integer;
alter table tmpDay add column DayType integer;
create unique index if not exists tmpDayKey on tmpDay (DIndex, ChannelIndex, SeasonIndex, DayType);

alter table tmpDayDtl add column ChannelIndex integer;
alter table tmpDayDtl add column SeasonIndex integer;
alter table tmpDayDtl add column DayType integer;
alter table tmpDayDtl add column DayDtl integer;
alter table tmpDayDtl add column Remark text;
alter table tmpDayDtl add column IsHadUpdatedRemark integer default 0;
create unique index if not exists tmpDayDtlKey on tmpDayDtl (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl);

alter table tmpDayMode add column ChannelIndex integer;
alter table tmpDayMode add column SeasonIndex integer;
alter table tmpDayMode add column DayType integer;
alter table tmpDayMode add column DayDtl integer;
alter table tmpDayMode add column Mode integer;
alter table tmpDayMode add column IsEnable integer;
alter table tmpDayMode add column IsHadUpdateEnable integer default 0;
alter table tmpDayMode add column RelayStart integer;          -- 0..3600
alter table tmpDayMode add column IsHadUpdateRelayStart integer default 0;
alter table tmpDayMode add column Remark text;
alter table tmpDayMode add column IsHadUpdatedRemark integer default 0;
create unique index if not exists tmpDayModeKey on tmpDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode);

-- GroupName is the group's number; 10000 (three-slot layout) or 65535 (sixteen-slot layout) is an empty slot.
alter table tmpGroupInDayMode add column ChannelIndex integer;
alter table tmpGroupInDayMode add column SeasonIndex integer;
alter table tmpGroupInDayMode add column DayType integer;
alter table tmpGroupInDayMode add column DayDtl integer;
alter table tmpGroupInDayMode add column Mode integer;
alter table tmpGroupInDayMode add column GroupIndex integer;
alter table tmpGroupInDayMode add column GroupName integer;
alter table tmpGroupInDayMode add column IsHadUpdated integer default 0;
create unique index if not exists tmpGroupInDayModeKey
  on tmpGroupInDayMode (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, GroupIndex);

-- Condition1..20 hold the condition's tokens as text: "(", ")", "AND", "OR", "AVERAGE", "S1".."S4" or empty.
alter table tmpCondition add column ChannelIndex integer;
alter table tmpCondition add column SeasonIndex integer;
alter table tmpCondition add column DayType integer;
alter table tmpCondition add column DayDtl integer;
alter table tmpCondition add column Mode integer;
alter table tmpCondition add column ConditionIndex integer;
alter table tmpCondition add column Condition1 text;
alter table tmpCondition add column Condition2 text;
alter table tmpCondition add column Condition3 text;
alter table tmpCondition add column Condition4 text;
alter table tmpCondition add column Condition5 text;
alter table tmpCondition add column Condition6 text;
alter table tmpCondition add column Condition7 text;
alter table tmpCondition add column Condition8 text;
alter table tmpCondition add column Condition9 text;
alter table tmpCondition add column Condition10 text;
alter table tmpCondition add column Condition11 text;
alter table tmpCondition add column Condition12 text;
alter table tmpCondition add column Condition13 text;
alter table tmpCondition add column Condition14 text;
alter table tmpCondition add column Condition15 text;
alter table tmpCondition add column Condition16 text;
alter table tmpCondition add column Condition17 text;
alter table tmpCondition add column Condition18 text;
alter table tmpCondition add column Condition19 text;
alter table tmpCondition add column Condition20 text;
alter table tmpCondition add column IsHadUpdated integer default 0;
create unique index if not exists tmpConditionKey
  on tmpCondition (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, ConditionIndex);

-- Limits are 16-bit values for types 5 and 6, minutes since midnight for the others; Relation 42 AND, 43 OR,
-- 44 AVERAGE, 0 none.
alter table tmpSensorGroup add column ChannelIndex integer;
alter table tmpSensorGroup add column SeasonIndex integer;
alter table tmpSensorGroup add column DayType integer;
alter table tmpSensorGroup add column DayDtl integer;
alter table tmpSensorGroup add column Mode integer;
alter table tmpSensorGroup add column SensorGroupIndex integer;
alter table tmpSensorGroup add column SensorValid integer;
alter table tmpSensorGroup add column SensorGroupType integer;
alter table tmpSensorGroup add column SensorGroupSubType integer;
alter table tmpSensorGroup add column LowLimit integer;
alter table tmpSensorGroup add column HighLimit integer;
alter table tmpSensorGroup add column QtyCount integer;
alter table tmpSensorGroup add column SubNetID1 integer;
alter table tmpSensorGroup add column SubNetID2 integer;
alter table tmpSensorGroup add column SubNetID3 integer;
alter table tmpSensorGroup add column SubNetID4 integer;
alter table tmpSensorGroup add column SubNetID5 integer;
alter table tmpSensorGroup add column DeviceID1 integer;
alter table tmpSensorGroup add column DeviceID2 integer;
alter table tmpSensorGroup add column DeviceID3 integer;
alter table tmpSensorGroup add column DeviceID4 integer;
alter table tmpSensorGroup add column DeviceID5 integer;
alter table tmpSensorGroup add column Relation integer;
alter table tmpSensorGroup add column IsHadUpdated integer default 0;
create unique index if not exists tmpSensorGroupKey
  on tmpSensorGroup (DIndex, ChannelIndex, SeasonIndex, DayType, DayDtl, Mode, SensorGroupIndex);

alter table tmpGroup add column GroupName integer;
alter table tmpGroup add column Remark text;
alter table tmpGroup add column IsHadUpdateRemark integer default 0;
alter table tmpGroup add column IsHadUpdatedMember integer default 0;
create unique index if not exists tmpGroupKey on tmpGroup (DIndex, GroupName);

alter table tmpGroupMember add column GroupName integer;
alter table tmpGroupMember add column GroupMemberIndex integer;
alter table tmpGroupMember add column ObjType integer;
alter table tmpGroupMember add column SubNetID integer;
alter table tmpGroupMember add column DeviceID integer;
alter table tmpGroupMember add column FirstParameter integer;
alter table tmpGroupMember add column SecondParameter integer;
alter table tmpGroupMember add column RunTimeMinute integer;
alter table tmpGroupMember add column RunTimeSecond integer;
alter table tmpGroupMember add column IsHadUpdated integer default 0;
create unique index if not exists tmpGroupMemberKey on tmpGroupMember (DIndex, GroupName, GroupMemberIndex);

-- FeastIndex 0..23 names a holiday (the DayDtl of day type 2); 30 marks a position without one.
alter table tmpFeastTable add column ChannelIndex integer;
alter table tmpFeastTable add column PositionIndex integer;
alter table tmpFeastTable add column QtyMonth integer;
alter table tmpFeastTable add column QtyDay integer;
alter table tmpFeastTable add column FeastIndex integer;
alter table tmpFeastTable add column IshadUpdated integer default 0;
create unique index if not exists tmpFeastTableKey on tmpFeastTable (DIndex, ChannelIndex, PositionIndex);

-- A position whose month or day is 0 is free.
alter table tmpOverDayTable add column ChannelIndex integer;
alter table tmpOverDayTable add column PositionIndex integer;
alter table tmpOverDayTable add column QtyMonth integer;
alter table tmpOverDayTable add column QtyDay integer;
alter table tmpOverDayTable add column QtyHour integer;
alter table tmpOverDayTable add column QtyMinute integer;
alter table tmpOverDayTable add column IshadUpdated integer default 0;
create unique index if not exists tmpOverDayTableKey on tmpOverDayTable (DIndex, ChannelIndex, PositionIndex);

alter table tmpRestDayTable add column ChannelIndex integer;
alter table tmpRestDayTable add column SeasonIndex integer;
alter table tmpRestDayTable add column RestDayIndex integer;
alter table tmpRestDayTable add column WeekID integer;
alter table tmpRestDayTable add column IsHadUpdated integer default 0;
create unique index if not exists tmpRestDayTableKey on tmpRestDayTable (DIndex, ChannelIndex, SeasonIndex, RestDayIndex);

-- What a channel runs now, as the device last reported it.
create table if not exists tmpCurChannelRuningStatus (
  DIndex integer, ChannelIndex integer, DayType integer, SeasonIndex integer, WeekID integer, FeastID integer,
  IsHadUpdated integer default 0
);
create unique index if not exists tmpCurChannelRuningStatusKey on tmpCurChannelRuningStatus (DIndex, ChannelIndex);
