-- What an HVAC page's custom pictures stand for: the icon is numbered by the rows 1 to 6 (the icon list's
-- position + 1), the information picture by its position in the list of rows 0 to 7 (the 86 lists every row).
-- IDs run from 0 without a gap, so that a list's position names the same row in both languages. Safe to apply
-- again.
create table if not exists tmpAirControlIcon (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpAirControlIcon (ID, NoteInChn, NoteInEng) values
  (0, '通用', 'General'),
  (1, '客厅', 'Living room'),
  (2, '主卧', 'Main bedroom'),
  (3, '次卧', 'Bedroom'),
  (4, '书房', 'Study'),
  (5, '餐厅', 'Dining room'),
  (6, '办公室', 'Office'),
  (7, '会议室', 'Meeting room'),
  (8, '客房', 'Guest room'),
  (9, '儿童房', 'Children''s room');
