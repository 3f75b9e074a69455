-- The IR family's working tables: the keys of an IR sender that hold a learned code (one row per device and
-- key, numbered from 0 as the requests number them), and the remote key groups editor's keys and group times
-- (one device at a time: the editor empties them when it opens).
create table if not exists tmpRemoteKeyInfo (
    DIndex integer not null,
    KeyIndex integer not null,
    Remark text not null default '',
    IsHadUpdatedRemark integer not null default 0
);
create unique index if not exists idxRemoteKeyInfoKey on tmpRemoteKeyInfo (DIndex, KeyIndex);

-- GroupNo 1 to 20 for a key in a group, above 20 for a key in none; GroupMember is the key's group value.
create table if not exists tmpRemoteEditGroup (
    KeyIndex integer not null,
    GroupNo integer not null default 0,
    GroupMember integer not null default 0
);
create unique index if not exists idxRemoteEditGroupKey on tmpRemoteEditGroup (KeyIndex);

-- GroupIndex 1 to 20, GroupTime 0 to 120.
create table if not exists tmpRemoteGroupTime (
    GroupIndex integer not null,
    GroupTime integer not null default 0
);
create unique index if not exists idxRemoteGroupTimeGroup on tmpRemoteGroupTime (GroupIndex);
