-- The IR code library: pieces of equipment and their learned codes. The IR learner writes it; the ultrasonic
-- sensor's emitter page reads it. `Code` holds the packets separated by ";", each 16 hexadecimal byte values
-- separated by " "; `QtyPack` is the number of packets.
create table if not exists tblRemoteDevice (
    ID integer primary key,
    Remark text not null default ''
);

create table if not exists tblRemoteCode (
    ID integer primary key,
    Remark text not null default '',
    RemoteDeviceID integer not null default 0,
    Code text not null default '',
    QtyPack integer not null default 0
);

create index if not exists idxRemoteCodeDevice on tblRemoteCode (RemoteDeviceID);
