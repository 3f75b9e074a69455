-- The energy meter editor's poll delay in seconds (1..60); the editor reads the first row and writes every row.
create table tmpAmmeterDelay (
  ID integer primary key,
  Delay integer not null default 2
);
insert into tmpAmmeterDelay (Delay) values (2);
