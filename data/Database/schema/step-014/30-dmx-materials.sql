-- The material dialogs' scratch copy of one DMX scene: a material detail is built on it while the module shows it
-- live, so that the scene being edited stays as it was.
create table tmpQueBrightForDMX (
  ChnsIndex integer, QueIndex integer, ZoneIndex integer, DIndex integer,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0
);
create unique index tmpQueBrightForDMXScene on tmpQueBrightForDMX (DIndex, ZoneIndex, QueIndex, ChnsIndex);
