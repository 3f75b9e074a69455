-- The credential field that a touch screen expects in its reset, clock and reboot commands: one setting of the
-- designer, kept as text because it is sent as text. The screen's factory value is the default; safe to apply
-- again.
create table if not exists tblTouchScreenCredential (
  ID integer primary key check (ID = 1),
  Credential text not null
);
insert or ignore into tblTouchScreenCredential (ID, Credential) values (1, 'quvel');
