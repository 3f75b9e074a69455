-- The converters' code tables (safe to apply again: a row the project already has stays as it is): the Samsung
-- command attributes, the working modes of the C-BUS converters (1007; and 1008, 1009, 1013, 1016, which also
-- drive a music player), the display styles of a serial string (0 text, 255 hexadecimal; the RS232/RS485
-- converter reports the same two) and the delays before a serial string is sent. tmpRs232Delay is a code table
-- with notes, so the start-up emptying of the working tables keeps it.
create table if not exists defSumSungAttribute (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSumSungAttribute (ID, NoteInChn, NoteInEng) values
  (0, '按下', 'Press'),
  (1, '松开', 'Release'),
  (2, '长按', 'Hold');

create table if not exists defRS232ToBUSMode (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defRS232ToBUSMode (ID, NoteInChn, NoteInEng) values
  (0, '指令转换', 'Command tables'),
  (1, '透明传输', 'Transparent'),
  (2, '网关模式', 'Gateway');

create table if not exists defRS232ToBUSModeMusic (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defRS232ToBUSModeMusic (ID, NoteInChn, NoteInEng) values
  (0, '指令转换', 'Command tables'),
  (1, '透明传输', 'Transparent'),
  (2, '背景音乐', 'Music player');

create table if not exists def485To232ShowStyle (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into def485To232ShowStyle (ID, NoteInChn, NoteInEng) values
  (0, '字符', 'ASCII'),
  (255, '十六进制', 'HEX');

create table if not exists tmpRs232Delay (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpRs232Delay (ID, NoteInChn, NoteInEng) values
  (0, '无延时', 'No delay'),
  (1, '100毫秒', '100 ms'),
  (2, '200毫秒', '200 ms'),
  (3, '500毫秒', '500 ms'),
  (4, '1秒', '1 s'),
  (5, '2秒', '2 s'),
  (6, '3秒', '3 s'),
  (7, '5秒', '5 s'),
  (8, '10秒', '10 s');
