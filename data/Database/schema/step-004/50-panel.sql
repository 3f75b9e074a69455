-- The wall-panel family's working tables (wall panels, wireless receivers and the DMX input module) and the
-- columns of the project copy tblKey that the first release left out.
--
-- A row of tmpKey and tmpKeyFun is found by its device, key and function, plus the remote-address index on
-- wireless receivers and the ON/OFF side on the DMX input module; other devices leave both at 0, so the unique
-- indexes below are the row keys every writer updates or inserts by.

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

-- One row per object of a panel's HVAC page; an object is stored once per device, type and number.
create table tmpAirObjInfo (
  DIndex integer not null, Type integer not null, OrderID integer not null, ObjType integer default 0,
  SubNetID integer default 0, DeviceID integer default 0,
  Parm1 integer default 0, Parm2 integer default 0, Parm3 integer default 0, Parm4 integer default 0
);
create unique index tmpAirObjInfoRow on tmpAirObjInfo (DIndex, Type, OrderID);

-- The project copies: a key's remark and mode code, and the texts of its functions as the key grid shows them.
alter table tblKey add column Remark text;
alter table tblKey add column KeyMode integer default 0;

create table tblKeyFun (
  DIndex integer not null, KeyIndex integer not null, KeyFunIndex integer not null, KeyFunType integer default 0,
  ObjDeviceInfo text, ObjFirstLevelInfo text, ObjSecondLevelInfo text
);
create unique index tblKeyFunRow on tblKeyFun (DIndex, KeyIndex, KeyFunIndex);
