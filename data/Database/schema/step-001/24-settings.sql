-- Project tables that the device record dialogs write besides tblDevice. Only the columns they write are here;
-- the wall-panel family adds the rest.

-- One row per stored wall panel.
create table tblPanel (DIndex integer not null);
create index tblPanelDevice on tblPanel (DIndex);

-- One row per key of a stored wall panel, keys numbered from 1.
create table tblKey (KeyIndex integer not null, DIndex integer not null);
create index tblKeyDevice on tblKey (DIndex, KeyIndex);
