-- The room-division working tables. The group models (every type of area 20 but 200) keep one row a group,
-- panel, key and key target of each device (DIndex); the combination model 200 keeps its combinations, the 32
-- keys of the combination read last and the targets of the key read last, also by device, so that a second
-- controller never shows the first one's data. Row keys are unique indexes: a repeated answer writes over its
-- row.

create table tmpDivisionGroup (GroupIndex integer not null, DIndex integer not null);
create unique index tmpDivisionGroupRow on tmpDivisionGroup (DIndex, GroupIndex);

create table tmpDivisionGroupDtl (
  GroupDtlID integer not null, GroupIndex integer default 0, DIndex integer not null,
  SubNetID integer default 0, DeviceID integer default 0, Remark text default '', IsHadUpdatedRemark integer default 0
);
create unique index tmpDivisionGroupDtlRow on tmpDivisionGroupDtl (DIndex, GroupDtlID);

create table tmpDivisionKey (
  KeyIndex integer not null, GroupIndex integer not null, DIndex integer not null,
  Remark text default '', IsHadUpdatedRemark integer default 0, Mode integer default 0, IsHadUpdatedMode integer default 0
);
create unique index tmpDivisionKeyRow on tmpDivisionKey (DIndex, GroupIndex, KeyIndex);

create table tmpDivisionGroupNEW (
  ID integer, DIndex integer not null, CombNumber integer not null, InputState integer default 0,
  GroupNumber integer default 1,
  Flag1 integer default 0, SubNetID1 integer default 0, DeviceID1 integer default 0,
  Flag2 integer default 0, SubNetID2 integer default 0, DeviceID2 integer default 0,
  Flag3 integer default 0, SubNetID3 integer default 0, DeviceID3 integer default 0,
  Flag4 integer default 0, SubNetID4 integer default 0, DeviceID4 integer default 0,
  Flag5 integer default 0, SubNetID5 integer default 0, DeviceID5 integer default 0,
  Flag6 integer default 0, SubNetID6 integer default 0, DeviceID6 integer default 0,
  Flag7 integer default 0, SubNetID7 integer default 0, DeviceID7 integer default 0,
  Flag8 integer default 0, SubNetID8 integer default 0, DeviceID8 integer default 0,
  Flag9 integer default 0, SubNetID9 integer default 0, DeviceID9 integer default 0,
  Flag10 integer default 0, SubNetID10 integer default 0, DeviceID10 integer default 0,
  Flag11 integer default 0, SubNetID11 integer default 0, DeviceID11 integer default 0,
  Flag12 integer default 0, SubNetID12 integer default 0, DeviceID12 integer default 0,
  Remark text default ''
);
create unique index tmpDivisionGroupNEWRow on tmpDivisionGroupNEW (DIndex, CombNumber);

create table tmpDivisionGroupNEWTemp (
  ID integer not null, DIndex integer not null, CombNumber integer default 0, GroupNumber integer default 0,
  Flag integer default 0, SubNetID integer default 0, DeviceID integer default 0, Remark text default ''
);
create unique index tmpDivisionGroupNEWTempRow on tmpDivisionGroupNEWTemp (DIndex, ID);

create table tmpDivisionGroupModeNew (
  ID integer not null, DIndex integer not null, GroupIndex integer default 1, combNumber integer not null,
  Mode integer default 0, Remark text default ''
);
create unique index tmpDivisionGroupModeNewRow on tmpDivisionGroupModeNew (DIndex, combNumber, ID);

-- The combination model's key targets: which device they belong to.
alter table tmpDivisionObjectNew add column DIndex integer default 0;
