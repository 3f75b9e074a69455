-- The key modes of the room-division controllers (codes 0 to 3 on the combination model 200).

create table if not exists defDivisionKeyMode (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defDivisionKeyMode (ID, NoteInChn, NoteInEng) values
  (0, '无效', 'Disabled'),
  (1, '单次', 'Single press'),
  (2, '开/关', 'On/Off'),
  (3, '组合', 'Combination');
