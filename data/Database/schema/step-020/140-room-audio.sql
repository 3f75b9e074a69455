-- The audio window's rows of a player's file system: one row per entry shown, keyed by DIndex, bytLevel (1 for
-- a root entry, n + 1 at tree level n) and FileName; FileNameBK (step 1) is the entry's short name. The flags
-- IsHasChild and IsHasFather are always 0.
alter table tmpAudio add column FileName text;
alter table tmpAudio add column strExName text;
alter table tmpAudio add column Property integer;
alter table tmpAudio add column CreateTime text;
alter table tmpAudio add column LastTime text;
alter table tmpAudio add column ClusterH integer;
alter table tmpAudio add column ModifyTime text;
alter table tmpAudio add column ClusterL integer;
alter table tmpAudio add column FileLength integer;
alter table tmpAudio add column IsHasChild integer default 0;
alter table tmpAudio add column IsHasFather integer default 0;
