-- Settings and device tables of the project database. Flags are 0/1 (SQLite's true/false).

create table tblCurCommunicateWay (
  CommunicateWayID integer not null default 1,  -- 0 serial port, 1 network
  IPAddr text,                                  -- the PC's local IPv4 address
  COMPort integer default 1,
  IPPort integer default 6000
);
-- A new project speaks on loopback until the installer picks the real network address in the settings.
insert into tblCurCommunicateWay (CommunicateWayID, IPAddr, COMPort, IPPort) values (1, '127.0.0.1', 1, 6000);

create table tblSystemSubNetID (SubNetID integer not null);
insert into tblSystemSubNetID (SubNetID) values (1);

create table tblSystemCheck (IsNeedCheck integer not null default 0);
insert into tblSystemCheck (IsNeedCheck) values (0);

create table tblCurSkin (SkinName text);
insert into tblCurSkin (SkinName) values ('0');

-- Devices found on the bus (or added by hand) in this run; one row per address and model.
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
create index tmpDeviceAddress on tmpDevice (SubNetID, DeviceID);

-- The project's stored list of devices.
create table tblDevice (
  DIndex integer primary key,
  SubNetID integer, DeviceID integer, DeviceType integer, Remark text, MAC text,
  IP text, RouteIP text,
  IPMAC1 text, IPMAC2 text, IPMAC3 text, IPMAC4 integer, IPMAC5 integer, IPMAC6 integer, Port integer,
  QtyRedLevel integer, QtyGreenLevel integer, Model text
);
create index tblDeviceAddress on tblDevice (SubNetID, DeviceID);

-- The device-type catalogue: model names, family (device area) and capability flags.
create table defDeviceType (
  DeviceType integer primary key,
  Model text, ModelEng text, DescribeInChn text, DescribeInEng text,
  DeviceArea integer, MaxValue integer default 0, PicName text,
  IsHas99KeyObject integer default 0, IsHasAdjustOfPanel integer default 0, IsHasMainSubSensor integer default 0,
  IsHasKeyLock integer default 0, IsHasDMXChannelAndPort integer default 0, IsHasSensorJumpValue integer default 0,
  IsHasSensorReTrigger integer default 0, IsHasSwitchingOnDelayOfCurtain integer default 0,
  IsHasFireInterface integer default 0, IsHasTurnonDelayPoweronDelay integer default 0,
  IsHasWiring integer default 0, IsHasPagination integer default 0, IsHasIP integer default 0,
  IsHasDownloadPic integer default 0, IsHasKeyRelation integer default 0, IsOnlyOneZoneHasSeries integer default 0,
  IsHasSeries integer default 0, IsHasSensorSensitivity integer default 0, IsHotel integer default 0,
  Is512 integer default 0, IsOnlyHasQueFun integer default 0, IsHasIR integer default 0
);
-- Editors and replies find a type by its model name in either language, so each name belongs to one type.
create unique index defDeviceTypeModel on defDeviceType (Model);
create unique index defDeviceTypeModelEng on defDeviceType (ModelEng);

create table defDeviceArea (DeviceArea integer primary key, NoteInChn text, NoteInEng text);

create table defSubNetID (SubNetID integer primary key);
