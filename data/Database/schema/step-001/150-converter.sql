-- Working tables of RS232/485 converters. Only the device index that the shared helpers touch is here; the
-- converter family adds the rest.

create table tmp485To232SwitchOfGroupInfo (DIndex integer);
create table tmp485To232GroupInfo (DIndex integer);
create table tmp485To232SwitchBaseInfo (DIndex integer);
create table tmp485To232BoundRate (DIndex integer);
