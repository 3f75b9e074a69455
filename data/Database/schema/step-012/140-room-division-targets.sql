-- The room-division working tables that the control-target editor's writers update, with the columns they
-- use; the room-division family adds the rest when its window is built. One row a target of a key: of a group
-- model's key by device, group and key; of the combination model's key read last by its number.

create table tmpDivisionObject (
  ObjectID integer not null, KeyIndex integer not null, GroupIndex integer not null, DIndex integer not null,
  Type integer default 0, SubNetID integer default 0, DeviceID integer default 0,
  FirstParameter integer default 0, SecondParameter integer default 0,
  RunTimeMinute integer default 0, RunTimeSecond integer default 0, IsHadUpdated integer default 0
);
create unique index tmpDivisionObjectRow on tmpDivisionObject (DIndex, GroupIndex, KeyIndex, ObjectID);

create table tmpDivisionObjectNew (
  ObjectID integer not null, CombIndex integer default 0, KeyIndex integer default 0,
  Type integer default 0, SubNetID integer default 0, DeviceID integer default 0,
  FirstParameter integer default 0, SecondParameter integer default 0,
  RunTimeMinute integer default 0, RunTimeSecond integer default 0
);
create unique index tmpDivisionObjectNewRow on tmpDivisionObjectNew (ObjectID);
