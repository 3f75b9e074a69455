-- The RS232/RS485 converters (area 11) and their code tables. The catalogue had no area-11 type, so the two
-- types are numbers chosen by this program: 1011 has the 20 switches and their groups, 1012 is the converter
-- without them. Safe to apply again.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (1011, 'RS232/485开关转换器', 'RS232/485 switch converter', 'RS232/485转换器 (20个开关)', 'RS232/RS485 converter with 20 switches', 11, 20, ''),
  (1012, 'RS232/485转换器', 'RS232/485 converter', 'RS232/485转换器', 'RS232/RS485 converter', 11, 0, '');

-- The transform type of a converter: 255 drives the switches from the bus, 0 passes serial data through.
create table if not exists defBus485And232Transform (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defBus485And232Transform (ID, NoteInChn, NoteInEng) values
  (0, '透明传输', 'Transparent'),
  (255, '开关控制', 'Switch control');

create table if not exists defParityBit (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defParityBit (ID, NoteInChn, NoteInEng) values
  (0, '无校验', 'None'),
  (1, '奇校验', 'Odd'),
  (2, '偶校验', 'Even');

-- Baud indexes 1..8 as the converter counts them, with the rate shown.
create table if not exists defBoundRate (ID integer primary key, BoundRate integer);
insert or ignore into defBoundRate (ID, BoundRate) values
  (1, 1200), (2, 2400), (3, 4800), (4, 9600), (5, 19200), (6, 38400), (7, 57600), (8, 115200);
