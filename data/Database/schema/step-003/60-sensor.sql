-- The sensor working tables in full. The release before this step had only stubs of tmpSensorTypeInfo and
-- tmpSensorBlockInfo (the columns the shared clearers touch); here they gain the rest of their columns, and the
-- 12-channel sensors get their two tables. A project keeps whatever rows it has: stub rows get NULL in the new
-- columns, which no reader mistakes for a value, since every value is read together with its update flag.
--
-- Row keys are unique indexes: the sensor stores upsert by the full key, so a key holds one row.

-- One row per device, sensor type and action type. The delay replies keep their values in the row with
-- SensorType 0 and ActionType 1.
alter table tmpSensorTypeInfo add column SensorType integer;
alter table tmpSensorTypeInfo add column ActionType integer;
alter table tmpSensorTypeInfo add column DelayTime integer;             -- seconds
alter table tmpSensorTypeInfo add column ReportDelay integer;           -- seconds, 0..3600
alter table tmpSensorTypeInfo add column IsHadUpdatedReportDelay integer default 0;
create unique index tmpSensorTypeInfoKey on tmpSensorTypeInfo (DIndex, SensorType, ActionType);

-- One row per device, sensor type and block; a linear sensor's level blocks 0..7.
alter table tmpSensorBlockInfo add column SensorType integer;
alter table tmpSensorBlockInfo add column BlockID integer;
alter table tmpSensorBlockInfo add column LevelStart integer;           -- 0..65535
alter table tmpSensorBlockInfo add column IsHadUpdatedLevel integer default 0;
create unique index tmpSensorBlockInfoKey on tmpSensorBlockInfo (DIndex, SensorType, BlockID);

-- The inputs of a 12-channel sensor: one row per device, input (from 0) and state. Status 1 and 0 are the
-- input's two switching states, 2 its analog row. Remarks are limited to 20 bytes by the dialogs that write
-- them, not by the column, so a device's longer text is never refused here.
create table if not exists tmp12SensorOnOffInfo (
  DIndex integer not null, OnOffID integer not null, Status integer not null,
  Remark text,
  Mode integer,                                 -- defMultSensorMode
  SwitchType integer,                           -- defSwitchTypeOfMultiSensor
  CloseDelayMinute integer, CloseDelaySecond integer,
  EnableChn text, EnableEng text,               -- enable text of an analog row in both languages
  LowLimite integer, HighLimite integer,        -- tenths of the shown value
  PoweronRestoreFlag integer,                   -- defMultiSensorPoweron, what the power-on dialog wrote last
  IsHadUpdatedRemark integer default 0, IsHadUpdatedMode integer default 0,
  IsHadUpdatedDelay integer default 0, IsHadUpdatedSwitchType integer default 0
);
create unique index if not exists tmp12SensorOnOffInfoKey on tmp12SensorOnOffInfo (DIndex, OnOffID, Status);

-- The targets of one input state of a 12-channel sensor.
create table if not exists tmp12SensorObjectInfo (
  DIndex integer not null, OnOffID integer not null, Status integer not null, ObjectID integer not null,
  ObjType integer,                              -- defGroupMemberType
  SubNetID integer, DeviceID integer, FirstParameter integer, SecondParameter integer,
  RunTimeMinute integer, RunTimeSecond integer,
  IsHadUpdated integer default 0
);
create unique index if not exists tmp12SensorObjectInfoKey
  on tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID);
