-- Key modes 16 to 103, which newer panels report (safe to apply again). The key-mode store keeps a mode only
-- when it has a row here; without one it would store mode 0 in place of what the panel holds.
with recursive KeyModeNumbers(ID) as (select 16 union all select ID + 1 from KeyModeNumbers where ID < 103)
insert or ignore into defKeyMode (ID, KeyMode, KeyModeNO, NoteInChn, NoteInEng, IsCombination)
  select ID, ID, ID, '按键模式' || ID, 'Key mode ' || ID, 0 from KeyModeNumbers;
