-- Working tables of sensors. Only the columns that the shared working-table helpers write and clear are here;
-- the sensor family adds the rest of its tables and columns.

-- Control targets of sensor blocks and of remote sensors: one row per device, sensor type, block and object.
create table tmpSensorObjectInfo (
  DIndex integer not null, SensorType integer not null, BlockID integer not null, ObjectID integer not null,
  SubNetID integer, DeviceID integer, Kind integer, FirstParameter integer, SecondParameter integer,
  RunTimeMinute integer, RunTimeSecond integer,
  IsHadUpdated integer default 0,
  Is305ReceiveTarget integer default 0,         -- 1 for targets stored from a sensor object reply
  primary key (DIndex, SensorType, BlockID, ObjectID)
);

create table tmpSensorBlockInfo (DIndex integer not null);
create index tmpSensorBlockInfoDevice on tmpSensorBlockInfo (DIndex);

create table tmpSensorTypeInfo (DIndex integer not null, IsHadUpdatedDelayTime integer default 0);
create index tmpSensorTypeInfoDevice on tmpSensorTypeInfo (DIndex);
