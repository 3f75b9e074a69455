-- The stop-bit and parity choices of an area-24 converter's serial port, in the order the converter numbers
-- them (the number on the wire is the ID). A code table with notes, so the start-up emptying of the working
-- tables keeps it.
create table if not exists tmpRs232Stop (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpRs232Stop (ID, NoteInChn, NoteInEng) values
  (1, '1位停止位,无校验', '1 stop bit, no parity'),
  (2, '1位停止位,奇校验', '1 stop bit, odd parity'),
  (3, '1位停止位,偶校验', '1 stop bit, even parity'),
  (4, '2位停止位,无校验', '2 stop bits, no parity'),
  (5, '2位停止位,奇校验', '2 stop bits, odd parity'),
  (6, '2位停止位,偶校验', '2 stop bits, even parity');
