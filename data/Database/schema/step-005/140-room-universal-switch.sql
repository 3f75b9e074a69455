-- The 24 universal switches and the state each one was last reported in (1 on, 0 off); the room-device family
-- adds the rest of its tables.
create table if not exists tmpUniversalSwitch (SwitchID integer primary key, Status integer default 0);
