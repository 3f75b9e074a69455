-- The files of a download from a touch screen that take their places once the rows naming them are committed:
-- one row per file, written in the same transaction as those rows and removed when the file is in place. A row
-- that a crash left behind is finished at the next start. Staged is the received file, written beside its place
-- (null: Target is removed); both are paths relative to the user's data folder. Safe to apply again.
create table if not exists tblTouchScreenFileMoves (
  ID integer primary key,
  Staged text,
  Target text not null
);
