-- The RS232/RS485 converter's working tables in full. Step 1 had only their device index (the column the shared
-- clearers touch); here they gain the rest. A project keeps whatever rows it has: old rows get NULL in the new
-- columns, and every value is read together with its update flag, so none is taken for a device's value.
--
-- Row keys are unique indexes: a converter has one row per switch, per group, per grouped switch and one row of
-- serial settings.

-- One row per converter and switch (1..20). Commands are stored as upper-case hexadecimal byte pairs joined
-- with ','; QtyLenCOMVariant is the byte count of the command stored last.
alter table tmp485To232SwitchBaseInfo add column SwitchID integer;
alter table tmp485To232SwitchBaseInfo add column Remark text;
alter table tmp485To232SwitchBaseInfo add column IsHadUpdatedRemark integer default 0;
alter table tmp485To232SwitchBaseInfo add column Status integer;
alter table tmp485To232SwitchBaseInfo add column StatusNote text;
alter table tmp485To232SwitchBaseInfo add column IsHadUpdatedStatus integer default 0;
alter table tmp485To232SwitchBaseInfo add column ShowStyle integer;
alter table tmp485To232SwitchBaseInfo add column IsHadUpdatedShowStyle integer default 0;
alter table tmp485To232SwitchBaseInfo add column OnCOMVariantHEX text;
alter table tmp485To232SwitchBaseInfo add column IsHadUpdatedOnCOMVariantHEX integer default 0;
alter table tmp485To232SwitchBaseInfo add column OffCOMVariantHEX text;
alter table tmp485To232SwitchBaseInfo add column IsHadUpdatedOffCOMVariantHEX integer default 0;
alter table tmp485To232SwitchBaseInfo add column QtyLenCOMVariant integer;
create unique index tmp485To232SwitchBaseInfoKey on tmp485To232SwitchBaseInfo (DIndex, SwitchID);

-- One row per converter and group (1..20); the remark is shown, never written.
alter table tmp485To232GroupInfo add column GroupID integer;
alter table tmp485To232GroupInfo add column Remark text;
create unique index tmp485To232GroupInfoKey on tmp485To232GroupInfo (DIndex, GroupID);

-- One row per grouped switch.
alter table tmp485To232SwitchOfGroupInfo add column SwitchID integer;
alter table tmp485To232SwitchOfGroupInfo add column GroupID integer;
create unique index tmp485To232SwitchOfGroupInfoKey on tmp485To232SwitchOfGroupInfo (DIndex, SwitchID);

-- The serial settings: baud index (an ID of defBoundRate), stop bits 1 or 2, parity (an ID of defParityBit).
alter table tmp485To232BoundRate add column BoundRate integer;
alter table tmp485To232BoundRate add column StopBit integer;
alter table tmp485To232BoundRate add column Paritybit integer;
alter table tmp485To232BoundRate add column IsHadUpdated integer default 0;
create unique index tmp485To232BoundRateKey on tmp485To232BoundRate (DIndex);
