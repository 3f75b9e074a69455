-- The HVAC object types of a panel's HVAC page (the object grid's type list). Types 7 and 8 belong to the long
-- HVAC panels only, which list every row; the others list IDs below 7.
create table if not exists tmpAirControlType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpAirControlType (ID, NoteInChn, NoteInEng) values
  (1, '制冷温度', 'Cooling temperature'),
  (2, '风速', 'Fan speed'),
  (3, '模式', 'Mode'),
  (4, '开关', 'Power'),
  (5, '制热温度', 'Heating temperature'),
  (6, '自动温度', 'Auto temperature'),
  (7, '除湿温度', 'Dry temperature'),
  (8, '扫风', 'Wind sweep');
