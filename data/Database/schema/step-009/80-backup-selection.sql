-- The scenes chosen for the backup of dimmer, relay and show-controller modules. Named like working tables, but
-- kept between runs: a device keeps its BKDIndex and its choices from one backup to the next (the start-up and
-- shut-down clearing of the working tables leaves them alone).

-- One row per device for which a choice exists; BKDIndex is handed out as the highest + 1.
create table tmpNeedBKDevice (
  BKDIndex integer primary key,
  SubNetID integer not null, DeviceID integer not null, DeviceType integer not null
);
create unique index tmpNeedBKDeviceAddress on tmpNeedBKDevice (SubNetID, DeviceID, DeviceType);

-- One row per scene of a zone that was ever ticked or unticked; a missing row counts as not chosen.
create table tmpNeedBKQue (
  QueIndex integer not null, ZoneIndex integer not null, BKDIndex integer not null,
  IsNeedBackup integer not null default 0,
  primary key (BKDIndex, ZoneIndex, QueIndex)
);
