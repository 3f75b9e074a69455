-- The bus switches' working tables: every switch that answered the window's broadcast read (its MAC, type, remark
-- and network settings) and its ports (sub-net and remark). Row keys are unique indexes: a second answer of a
-- switch writes over its rows.

create table tmpSwitch (
  SwitchID integer not null, SwitchMac text default '', DeviceType integer default 0, Remark text default '',
  IP text default '', RouteIP text default '',
  IPMAC1 text default '', IPMAC2 text default '', IPMAC3 text default '',
  IPMAC4 integer default 0, IPMAC5 integer default 0, IPMAC6 integer default 0, IPPort integer default 0
);
create unique index tmpSwitchRow on tmpSwitch (SwitchID);

create table tmpSwitchPort (
  SwitchID integer not null, PortID integer not null, PortSubNetID integer default 0, Remark text default ''
);
create unique index tmpSwitchPortRow on tmpSwitchPort (SwitchID, PortID);
