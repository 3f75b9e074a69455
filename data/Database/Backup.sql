-- The template of a device backup: the working tables the device copies write, with the project's columns,
-- types and row keys, and no rows. The program builds Database/Backup.db in the user's folder from this file
-- when it is missing or was built from another version of it; every backup is a byte copy of that file.
-- Keep each table as the project's schema steps leave it (a test compares them column by column); the logic
-- day-type tables and BackupKind are the backup's own. The library and touch-screen tables at the end serve the
-- backups of the PC's own data, which copy every row of them.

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

-- What a backup of the PC's data holds (IR code library, DMX lamp library, touch-screen data): one row naming
-- it, so that a restore takes only a backup of its own kind. Device backups leave it empty.

create table BackupKind (Kind text not null);

-- The IR code library: the appliances and their learned codes.

create table tblRemoteDevice (
    ID integer primary key,
    Remark text not null default ''
);

create table tblRemoteCode (
    ID integer primary key,
    Remark text not null default '',
    RemoteDeviceID integer not null default 0,
    Code text not null default '',
    QtyPack integer not null default 0
);

-- The DMX lamp library: lamp types, sub-types, materials, channel properties and start addresses.

create table defDMXLampType (DMXLampType integer primary key, Remark text);
create table defDMXLampSubType (
  DMXLampSubType integer, DMXLampType integer, QtyChns integer, Remark text,
  primary key (DMXLampType, DMXLampSubType)
);
create table defMaterial (MaterialID integer primary key, Remark text);
create table defMaterialDtl (MaterialDtlID integer, MaterialID integer, Remark text, primary key (MaterialID, MaterialDtlID));
create table defDMXProperty (DMXPropertyID integer primary key, Remark text);
create table defDMXChnsPropertyOfCurSubType (
  DMXChnsNO integer, DMXLampSubType integer, DMXLampType integer,
  ChangeLevel integer,
  DMXPropertyID integer,
  primary key (DMXLampType, DMXLampSubType, DMXChnsNO)
);
create table defDMXStartAddr (
  DMXStartAddr integer, DMXLampSubType integer, DMXLampType integer,
  primary key (DMXStartAddr, DMXLampSubType, DMXLampType)
);
create table tblSubTypeMaterial (
  MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  primary key (MaterialID, DMXLampSubType, DMXLampType)
);
create table tblSubTypeMaterialDtl (
  MaterialDtlID integer, MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  primary key (MaterialDtlID, MaterialID, DMXLampSubType, DMXLampType)
);
create table tblDMXChnsOfMaterialDtl (
  DMXChnsNO integer, MaterialDtlID integer, MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  LevelValue integer,
  primary key (DMXChnsNO, MaterialDtlID, MaterialID, DMXLampSubType, DMXLampType)
);

-- The touch-screen designer: the screen's timer, the controlled groups, the rooms with their objects and scenes,
-- the screens' addresses and the position record (no row here: a backup holds the project's).

create table tblNormalInfoTS (NormalID integer not null, Remark text default '');
create unique index tblNormalInfoTSKey on tblNormalInfoTS (NormalID);
create table tblNormalDtlTS (
  NormalID integer not null, NormalDtlID integer not null, HourPart integer default 0,
  MinutePart integer default 0, GroupID integer default 0, Remark text default '', Status integer default 1
);
create unique index tblNormalDtlTSKey on tblNormalDtlTS (NormalID, NormalDtlID);
create table tblWorkingDayTS (WorkingDayID integer not null, NormalID integer default 0);
create unique index tblWorkingDayTSKey on tblWorkingDayTS (WorkingDayID);
create table tblRestDayTS (ID integer not null, WeekID integer default 0, NormalID integer default 0);
create unique index tblRestDayTSKey on tblRestDayTS (ID);
create table tblFeastDayTS (
  DateID integer not null, MonthID integer default 1, DayID integer default 1, NormalID integer default 0
);
create unique index tblFeastDayTSKey on tblFeastDayTS (DateID);
create table tblGraphicsGroup (GroupID integer not null, Remark text default '');
create unique index tblGraphicsGroupKey on tblGraphicsGroup (GroupID);
create table tblGraphicsMember (
  GroupID integer, MemberID integer, SubNetID integer, DeviceID integer, KindID integer,
  FirstParameter integer, SecondParameter integer, RunTimeMinute integer, RunTimeSecond integer,
  Remark text default ''
);
create unique index tblGraphicsMemberKey on tblGraphicsMember (GroupID, MemberID);
create table tblGraphicsRoomInfo (
  RoomID integer not null, RoomPicName text not null, Remark text default ''
);
create unique index tblGraphicsRoomInfoKey on tblGraphicsRoomInfo (RoomID);
create unique index tblGraphicsRoomInfoPicture on tblGraphicsRoomInfo (RoomPicName collate nocase);
create table tblGraphicsLampInfo (
  LampID integer not null, RoomID integer not null, X integer default 0, Y integer default 0,
  LampIconToolID integer default 0, LampRemark text default '', LampIconName text default '',
  CurLampIconName text default '', SubNetID integer default 0, DeviceID integer default 0,
  ChnsID integer default 0, ChnsBright integer default 0, RunTimeMinuteOn integer default 0,
  RunTimeSecondOn integer default 0, RunTimeMinuteOff integer default 0, RunTimeSecondOff integer default 0,
  IsShowChnsRemark integer default 0, SwitchID integer default 0, SwitchStatus integer default 0
);
create unique index tblGraphicsLampInfoKey on tblGraphicsLampInfo (RoomID, LampID);
create table tblGraphicsQueInfo (
  RoomID integer not null, QueID integer not null, Remark text default '', RemarkOff text default '',
  Mode integer
);
create unique index tblGraphicsQueInfoKey on tblGraphicsQueInfo (RoomID, QueID);
create table tblGraphicsIPInfo (
  ID integer primary key autoincrement, IP text not null, Remark text default ''
);
create table tblGraphicsTimeZone (
  LatitudeSign text default '+', Latitude integer default 0, LatitudeMinute integer default 0,
  LongitudeSign text default '+', Longitude integer default 0, LongitudeMinute integer default 0,
  TimeZone text default '0.00', TimeZoneNote text default ''
);
create table tblGraphicsChnsInfoOfCurQue (
  RoomID integer, QueID integer, ObjectID integer, Kind integer, SubNetID integer, DeviceID integer,
  FirstParameter integer, SecondParameter integer, RunTimeMinute integer, RunTimeSecond integer,
  IsOwnCurRoom integer default 0
);
create unique index tblGraphicsChnsInfoOfCurQueKey
  on tblGraphicsChnsInfoOfCurQue (RoomID, QueID, ObjectID, IsOwnCurRoom);
