-- The touch-screen designer's project tables: rooms with their placed objects and scenes, the screens'
-- addresses and the screen's own timer. Keys are unique indexes; numeric columns a new row leaves unset default
-- to 0 so that a row reads back as numbers.

-- One row per room: its picture in Graphical interfaces/RoomPic/ (unique, whatever the letter case, as the
-- files are looked up).
create table if not exists tblGraphicsRoomInfo (
  RoomID integer not null, RoomPicName text not null, Remark text default ''
);
create unique index if not exists tblGraphicsRoomInfoKey on tblGraphicsRoomInfo (RoomID);
create unique index if not exists tblGraphicsRoomInfoPicture on tblGraphicsRoomInfo (RoomPicName collate nocase);

-- One row per object placed in a room (a "lamp" in the names means any object); LampID counts from 0.
create table if not exists tblGraphicsLampInfo (
  LampID integer not null, RoomID integer not null, X integer default 0, Y integer default 0,
  LampIconToolID integer default 0, LampRemark text default '', LampIconName text default '',
  CurLampIconName text default '', SubNetID integer default 0, DeviceID integer default 0,
  ChnsID integer default 0, ChnsBright integer default 0, RunTimeMinuteOn integer default 0,
  RunTimeSecondOn integer default 0, RunTimeMinuteOff integer default 0, RunTimeSecondOff integer default 0,
  IsShowChnsRemark integer default 0, SwitchID integer default 0, SwitchStatus integer default 0
);
create unique index if not exists tblGraphicsLampInfoKey on tblGraphicsLampInfo (RoomID, LampID);

-- The six scenes of a room: open and close remarks and the scene type (defTSSceneType).
create table if not exists tblGraphicsQueInfo (
  RoomID integer not null, QueID integer not null, Remark text default '', RemarkOff text default '',
  Mode integer
);
create unique index if not exists tblGraphicsQueInfoKey on tblGraphicsQueInfo (RoomID, QueID);

-- A member's remark, which backup and restore carry.
alter table tblGraphicsMember add column Remark text default '';

-- The touch screens' addresses with a short remark.
create table if not exists tblGraphicsIPInfo (
  ID integer primary key autoincrement, IP text not null, Remark text default ''
);

-- The screen's timer: day modes and their time points, controlled groups (members in tblGraphicsMember), the
-- mode of working days, rest days and holidays, and the position record.
create table if not exists tblNormalInfoTS (NormalID integer not null, Remark text default '');
create unique index if not exists tblNormalInfoTSKey on tblNormalInfoTS (NormalID);

-- A point's MinutePart 254 and 255 stand for the time types 0 and 1; Status is a defValid ID.
create table if not exists tblNormalDtlTS (
  NormalID integer not null, NormalDtlID integer not null, HourPart integer default 0,
  MinutePart integer default 0, GroupID integer default 0, Remark text default '', Status integer default 1
);
create unique index if not exists tblNormalDtlTSKey on tblNormalDtlTS (NormalID, NormalDtlID);

create table if not exists tblWorkingDayTS (WorkingDayID integer not null, NormalID integer default 0);
create unique index if not exists tblWorkingDayTSKey on tblWorkingDayTS (WorkingDayID);

create table if not exists tblRestDayTS (ID integer not null, WeekID integer default 0, NormalID integer default 0);
create unique index if not exists tblRestDayTSKey on tblRestDayTS (ID);

create table if not exists tblFeastDayTS (
  DateID integer not null, MonthID integer default 1, DayID integer default 1, NormalID integer default 0
);
create unique index if not exists tblFeastDayTSKey on tblFeastDayTS (DateID);

create table if not exists tblGraphicsGroup (GroupID integer not null, Remark text default '');
create unique index if not exists tblGraphicsGroupKey on tblGraphicsGroup (GroupID);

-- The position record: exactly one row, updated and never inserted or deleted by the program. TimeZone holds the
-- signed hours with two decimals and a '.' ("5.50").
create table if not exists tblGraphicsTimeZone (
  LatitudeSign text default '+', Latitude integer default 0, LatitudeMinute integer default 0,
  LongitudeSign text default '+', Longitude integer default 0, LongitudeMinute integer default 0,
  TimeZone text default '0.00', TimeZoneNote text default ''
);
insert into tblGraphicsTimeZone (LatitudeSign, Latitude, LatitudeMinute, LongitudeSign, Longitude,
                                 LongitudeMinute, TimeZone, TimeZoneNote)
  values ('+', 0, 0, '+', 0, 0, '0.00', '');
