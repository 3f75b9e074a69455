-- The touch-screen designer's control targets in the project database, with the columns the control-target
-- editor reads and writes; the designer adds its own columns when it is built.
-- Outside targets of a scene (room, scene, object); IsOwnCurRoom 1 for the room's own objects.
create table if not exists tblGraphicsChnsInfoOfCurQue (
  RoomID integer, QueID integer, ObjectID integer, Kind integer, SubNetID integer, DeviceID integer,
  FirstParameter integer, SecondParameter integer, RunTimeMinute integer, RunTimeSecond integer,
  IsOwnCurRoom integer default 0
);
create unique index if not exists tblGraphicsChnsInfoOfCurQueKey
  on tblGraphicsChnsInfoOfCurQue (RoomID, QueID, ObjectID, IsOwnCurRoom);
-- Members of a touch-screen group.
create table if not exists tblGraphicsMember (
  GroupID integer, MemberID integer, SubNetID integer, DeviceID integer, KindID integer,
  FirstParameter integer, SecondParameter integer, RunTimeMinute integer, RunTimeSecond integer
);
create unique index if not exists tblGraphicsMemberKey on tblGraphicsMember (GroupID, MemberID);
