-- The logic controllers' working tables: the object states a controller reports (one row per object number)
-- and the members of its controlled groups as read (one row per group and member; a member read again
-- replaces its row). Emptied with every working table.

create table tmpObjState (
  ID integer primary key,
  Type integer, SubNetID integer, DeviceID integer, SampleArea integer,
  SampleState integer, RemoteState integer, HasSave integer
);

create table tmpLogicGroupFor1102 (
  ID integer primary key,
  GroupNo integer, ObjectNo integer, Kind integer, SubNetID integer, DeviceID integer,
  Para1 integer, Para2 integer, ObjMinute integer, ObjSecond integer, Remark text
);
create unique index tmpLogicGroupFor1102Key on tmpLogicGroupFor1102 (GroupNo, ObjectNo);
