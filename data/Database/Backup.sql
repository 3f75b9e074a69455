-- The template of a device backup: the working tables the device copies write, with the project's columns,
-- types and row keys, and no rows. The program builds Database/Backup.db in the user's folder from this file
-- when it is missing or was built from another version of it; every backup is a byte copy of that file.
-- Keep each table as the project's schema steps leave it (a test compares them column by column); the logic
-- day-type tables at the end are the backup's own.

create table tmpDevice (
  DIndex integer primary key,
  SubNetID integer, DeviceID integer, DeviceType integer, Model text, Remark text,
  SwitchID integer, SwitchPort integer,
  IsOnLine integer default 0, IsSearchDevice integer default 0,
  MAC text, IP text, RouteIP text,
  IPMAC1 text, IPMAC2 text, IPMAC3 text, IPMAC4 integer, IPMAC5 integer, IPMAC6 integer, Port integer,
  SeriesID integer, QtyRedLevel integer, QtyGreenLevel integer, DMXChannels integer, DMXPort integer,
  DMXChannelStartAddr integer, MaxLevel integer, ChangeValue integer, JumpinessValue integer,
  TouchoffAgain integer, BusTo232TransType integer, KeyLock integer, SensorSensitivity integer,
  SensorLocalControl integer, TmpACarea integer,
  IsHadUpdatedRemark integer default 0, IsHadUpdatedMAC integer default 0, IsHadUpdatedNetInfo integer default 0,
  IsHadUpdatedLevel integer default 0, IsHadUpdatedMaxLevel integer default 0,
  IsHadUpdatedChangeValue integer default 0, IsHadUpdatedJumpinessValue integer default 0,
  IsHadUpdatedSensorType integer default 0, IsHadUpdatedSensorSensitivity integer default 0,
  IsHadUpdatedCountGroup integer default 0, IsHadUpdatedKeyLock integer default 0,
  IsHadUpdatedChannelStartAddr integer default 0
);

-- Dimmer and relay modules (device areas 1, 6, 7).

create table tmpZone (
  ZoneIndex integer not null,
  DIndex integer not null,
  Remark text,
  IsUpdatedRemark integer default 0,
  QtyChns integer default 0,
  IsQueCtrl integer default 0,
  PowerOnResumeTypeFlag integer, PowerOnResumeQue integer,
  IsHadSeriesForKorvex integer default 0,
  primary key (DIndex, ZoneIndex)
);

create table tmpChns (
  ChnsIndex integer not null,
  ZoneIndex integer,
  DIndex integer not null,
  ChnsNO integer,
  Remark text, IsHadUpdatedChnsName integer default 0,
  QtyLoadType integer, IsHadUpdatedLoadType integer default 0,
  QtyLowLimit integer, IsHadUpdatedLowLimit integer default 0,
  QtyHighLimit integer, IsHadUpdatedHighLimit integer default 0,
  QtyMaxLevel integer, IsHadUpdatedMaxLevel integer default 0,
  QtyTurnOnDelayTime real, IsHadUpdatedTurnOnDelayTime integer default 0,
  QtyPowerOnDelayTime integer, IsHadUpdatedPowerOnDelayTime integer default 0,
  QtyChnsChangeAttribute integer, IsHadUpdatedChangeAttribute integer default 0,
  QtyFadeRate integer, IsHadUpdatedFadeRate integer default 0,
  QtySysFail integer, IsHadUpdatedSysFail integer default 0,
  QtyPowerOn integer, IsHadUpdatedPowerOn integer default 0,
  QtyChnsDistribute integer, IsHadUpdatedChnsDistribute integer default 0,
  CurtainStartDelay integer, CurtainCloseDelay integer,
  primary key (DIndex, ChnsIndex)
);

create table tmpQue (
  QueIndex integer not null,
  ZoneIndex integer not null,
  DIndex integer not null,
  Remark text, IsHadUpdatedQueName integer default 0,
  QtyRunTimeMinute integer, QtyRunTimeSecond integer, QtyRunTimeTenthSecond integer,
  IsHadUpdatedRunTime integer default 0,
  IsQueCtrl integer default 0,
  IsSrcCurCopyQue integer default 0,
  primary key (DIndex, ZoneIndex, QueIndex)
);

create table tmpQueBright (
  ChnsIndex integer not null, QueIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0,
  primary key (DIndex, ZoneIndex, QueIndex, ChnsIndex)
);

create table tmpSeries (
  SeriesIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  Remark text, IsHadUpdatedSeriesName integer default 0,
  Mode integer, ModeNote text,
  QtyTotalStep integer,
  QtyRunTimes text,
  IsHadUpdatedModeAndTotalStep integer default 0,
  SeriesStatus integer, SeriesStatusNote text,
  IsQueCtrl integer default 0,
  primary key (DIndex, ZoneIndex, SeriesIndex)
);

create table tmpStep (
  StepIndex integer not null, SeriesIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  QueIndex integer,
  QtyIntervalMinute integer, QtyIntervalSecond integer, QtyIntervalTenthSecond integer,
  primary key (DIndex, ZoneIndex, SeriesIndex, StepIndex)
);

create table tmpChnsDistributeTable (
  DIndex integer not null, DimmerIndex integer not null, ChnsIndex integer,
  primary key (DIndex, DimmerIndex)
);

-- Wall panels and wireless receivers (device areas 2, 22); tmpKeyFun also holds the key functions of hotel
-- room modules.

create table tmpKey (
  DIndex integer not null, KeyIndex integer not null, RemodeAddrIndex integer not null default 0,
  Remark text, IsHadUpdatedRemark integer default 0,
  KeyMode text, KeyModeID integer default 0, IsHadUpdatedMode integer default 0, RelationKey integer default 0,
  Mutex integer default 0, GroupForMutex integer default 0,
  IsHadUpdatedMutex integer default 0, IsHadUpdatedGroup integer default 0,
  CloseDelayMinute integer default 0, CloseDelaySecond integer default 0, IsHadUpdatedDelay integer default 0,
  TarryValue integer default 0, IsHadUpdatedTarryValue integer default 0,
  LightingInfo integer default 0, IsSaveStatus integer default 0
);
create unique index tmpKeyRow on tmpKey (DIndex, KeyIndex, RemodeAddrIndex);

create table tmpKeyFun (
  DIndex integer not null, KeyIndex integer not null, KeyFunIndex integer not null,
  RemodeAddrIndex integer not null default 0, DMXOnOffStatus integer not null default 0,
  KeyFunType integer default 0, SubNetID integer default 0, DeviceID integer default 0,
  FirstParameter integer default 0, SecondParameter integer default 0,
  RunTimeMinute integer default 0, RunTimeSecond integer default 0, IsHadUpdated integer default 0,
  KeyFunTypeNote text, ObjDeviceInfo text, ObjFirstLevelInfo text, ObjSecondLevelInfo text
);
create unique index tmpKeyFunRow on tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, DMXOnOffStatus);

create table tmpAirObjInfo (
  DIndex integer not null, Type integer not null, OrderID integer not null, ObjType integer default 0,
  SubNetID integer default 0, DeviceID integer default 0,
  Parm1 integer default 0, Parm2 integer default 0, Parm3 integer default 0, Parm4 integer default 0
);
create unique index tmpAirObjInfoRow on tmpAirObjInfo (DIndex, Type, OrderID);

-- Switch and linear sensors (device areas 8, 15): delays, blocks and their targets.

create table tmpSensorTypeInfo (
  DIndex integer not null, IsHadUpdatedDelayTime integer default 0,
  SensorType integer, ActionType integer, DelayTime integer, ReportDelay integer,
  IsHadUpdatedReportDelay integer default 0
);
create unique index tmpSensorTypeInfoKey on tmpSensorTypeInfo (DIndex, SensorType, ActionType);

create table tmpSensorBlockInfo (
  DIndex integer not null,
  SensorType integer, BlockID integer, LevelStart integer, IsHadUpdatedLevel integer default 0
);
create unique index tmpSensorBlockInfoKey on tmpSensorBlockInfo (DIndex, SensorType, BlockID);

create table tmpSensorObjectInfo (
  DIndex integer not null, SensorType integer not null, BlockID integer not null, ObjectID integer not null,
  SubNetID integer, DeviceID integer, Kind integer, FirstParameter integer, SecondParameter integer,
  RunTimeMinute integer, RunTimeSecond integer,
  IsHadUpdated integer default 0,
  Is305ReceiveTarget integer default 0,
  primary key (DIndex, SensorType, BlockID, ObjectID)
);

-- 12-channel sensors (device area 16): one row per input and state, and the targets of each.

create table tmp12SensorOnOffInfo (
  DIndex integer not null, OnOffID integer not null, Status integer not null,
  Remark text, Mode integer, SwitchType integer, CloseDelayMinute integer, CloseDelaySecond integer,
  EnableChn text, EnableEng text, LowLimite integer, HighLimite integer, PoweronRestoreFlag integer,
  IsHadUpdatedRemark integer default 0, IsHadUpdatedMode integer default 0,
  IsHadUpdatedDelay integer default 0, IsHadUpdatedSwitchType integer default 0
);
create unique index tmp12SensorOnOffInfoKey on tmp12SensorOnOffInfo (DIndex, OnOffID, Status);

create table tmp12SensorObjectInfo (
  DIndex integer not null, OnOffID integer not null, Status integer not null, ObjectID integer not null,
  ObjType integer, SubNetID integer, DeviceID integer, FirstParameter integer, SecondParameter integer,
  RunTimeMinute integer, RunTimeSecond integer,
  IsHadUpdated integer default 0
);
create unique index tmp12SensorObjectInfoKey on tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID);

-- Logic controllers (device area 51): one day type with its week entries, the logic numbers it runs with their
-- blocks and inputs, and the controlled groups the blocks drive. Column names are those older backup files use.

create table LogicBackUpHolidayMain (
  ID integer primary key,
  DayTpyeIndex integer, Flag integer,
  StarYear integer, StarMonth integer, StarDay integer, StarHour integer, StarMinute integer,
  EndYear integer, EndMonth integer, EndDay integer, EndHour integer, EndMinute integer,
  Remark text
);

create table LogicMainHolidayWeek (
  ID integer primary key,
  HolidayNo integer, WeekNo integer, Flag integer, LogicTableNo integer, LogicRemark text
);

create table LogicNoMainTable (
  ID integer primary key,
  LogicNO integer, LogicTableNo integer, Relation integer, OutputNo integer, X integer, Y integer,
  DelayTime integer, Group1 integer, Group2 integer, Group3 integer, Group4 integer,
  GroupLoopNumber integer, GroupNowRunNumber integer, LogicTableSize integer
);

create table LogicNoChildTable (
  ID integer primary key,
  LogicNO integer, LogicMapIndex integer, PartNO integer, InputType integer,
  Para2 integer, Para3 integer, Para4 integer, Para5 integer, Para6 integer
);

create table LogicNoChildTable1104 (
  ID integer primary key,
  LogicNO integer, LogicMapIndex integer, PartNO integer, InputType integer,
  Para2 integer, Para3 integer, Para4 integer, Para5 integer, Para6 integer, Para7 integer, bytActionTime integer
);

create table LogicGroupInfo (
  ID integer primary key,
  GroupNo integer, ObjectNo integer, Kind integer, SubNetID integer, DeviceID integer,
  Para1 integer, Para2 integer, BuckUpMinute integer, BuckUpSecond integer
);
