-- Settings of the address and MAC tools.

-- The address the MAC management window proposes for the next device to get a MAC; one row, written by its
-- "save address" (the first save of a project adds it).
create table tblMACManage (SubNetID integer, DeviceID integer);

-- The service password that unlocks the quality-inspection MAC editor, kept as a salted PBKDF2 hash
-- ("pbkdf2-sha256$<iterations>$<salt>$<key>", base64) like the account passwords. The shipped value is the
-- editor's long-standing service password; a maker replaces the row to change it.
create table tblMACModifyPassword (PSW text not null);
insert into tblMACModifyPassword (PSW)
  values ('pbkdf2-sha256$100000$z0ymdV+5l7AePAYpqobDgw==$GEtfOx8usFE0oHwE1L5B6iikur/aW7+0+0XGNWW4HHM=');
