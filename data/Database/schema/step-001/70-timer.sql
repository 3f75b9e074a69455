-- Working tables of timer controllers. Only the columns that the shared helpers touch are here (the device
-- index of every table, the update flags of the channel rows); the timer family adds the rest.

create table tmpGroupMember (DIndex integer);
create table tmpGroup (DIndex integer);
create table tmpGroupInDayMode (DIndex integer);
create table tmpCondition (DIndex integer);
create table tmpSensorGroup (DIndex integer);
create table tmpDayMode (DIndex integer);
create table tmpDayDtl (DIndex integer);
create table tmpDay (DIndex integer);
create table tmpSeason (DIndex integer);
create table tmpFeastTable (DIndex integer);
create table tmpFeast (DIndex integer);
create table tmpRestDayTable (DIndex integer);
create table tmpTimerInfo (DIndex integer);
create table tmpOverDayTable (DIndex integer);
-- Timer channels; the dimmer editor empties the same table when it closes, so it may already exist.
create table if not exists tmpChannel (DIndex integer, ChannelIndex integer, Remark text, IsEnable integer,
  IsHadUpdatedEnable integer default 0, IshadUpdatedRemark integer default 0);
