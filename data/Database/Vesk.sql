-- The stand-alone designer's own database, Database/Vesk.db in the user's folder. The designer builds it from
-- this file the first time it opens it; it is no part of the project database and has no upgrade steps.
-- Rooms are known by their names (the room list file holds them), which are unique among the rooms.

-- One row per icon placed on a room.
create table RmIcons (
  RoomID text not null,                    -- the room's name
  LampID integer not null,                 -- the icon's slot in the room, 0 to 25
  SubNetID integer not null default 0,     -- target device; 0 and 0 for a scene icon
  DeviceID integer not null default 0,
  Type integer not null default 0,         -- control type, 0 to 8
  Param1 integer not null default 0,
  Param2 integer not null default 0,
  RunTime integer not null default 0,      -- seconds (lights)
  Param4 text not null default '0',        -- UV switch list "name-number," of a DVD, PA or TV icon
  LampIconToolID integer not null default 0, -- the icon tool, 0 to 9
  LampRemark text not null default '',     -- the icon's name
  LampIconName text not null default '',   -- the tool's name
  primary key (RoomID, LampID)
);

-- One row per target of a scene: a room's scene (RmName the room, IDInRm the scene icon's slot + 1) or a special
-- scene of the whole screen (RmName "Mode1" to "Mode8", IDInRm 1, SceNo 0).
create table SceneInfos (
  RmName text not null,
  IDInRm integer not null,
  SceNo integer not null default 0,        -- the scene's place among the room's scene icons, 0 to 7
  SceRemark text not null default '',      -- the scene's name
  ObjNo integer not null,                  -- the target's number in the scene, 1 to 100
  ObjRemark text not null default '',
  SubID integer not null default 0,
  DevID integer not null default 0,
  Type integer not null default 0,
  Param1 integer not null default 0,
  Param2 integer not null default 0,
  Param3 integer not null default 0,       -- run time in seconds for a light, else 0
  Param4 integer not null default 0,
  primary key (RmName, IDInRm, ObjNo)
);
