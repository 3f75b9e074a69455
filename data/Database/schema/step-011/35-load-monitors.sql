-- The refresh interval, in seconds, of each load monitor (6, 12 and 24 channels); one row, kept between runs
-- and changed by the monitors' interval choice. A value that is no whole number counts as 2 seconds.
create table defLoadAutoCheckInterval (
  Qty6ChnsInterval integer not null default 2,
  Qty12ChnsInterval integer not null default 2,
  Qty24ChnsInterval integer not null default 2
);
insert into defLoadAutoCheckInterval (Qty6ChnsInterval, Qty12ChnsInterval, Qty24ChnsInterval) values (2, 2, 2);
