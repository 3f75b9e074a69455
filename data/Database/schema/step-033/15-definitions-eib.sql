-- The EIB and CM converters (safe to apply again: a row the project already has stays as it is). The device
-- types 1000 (EIB converter, 60 table entries), 1001 (EIB converter, 254 table entries) and 1035 (CM converter)
-- are numbers chosen by this program; the reply dispatcher hands their answers to the converter family by
-- these rows. defEIBType holds the data types that model 1000 maps (the windows handle 0, 1, 2, 3 and 7),
-- defYesNoEIB the texts of its valid flag.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (1000, 'EIB转换器60', 'EIB converter 60', 'EIB转换器 (60个表项)', 'EIB converter (60 table entries)', 25, 60, ''),
  (1001, 'EIB转换器254', 'EIB converter 254', 'EIB转换器 (254个表项)', 'EIB converter (254 table entries)', 25, 254, ''),
  (1035, 'CM转换器', 'CM converter', 'CM转换器 (16台空调)', 'CM converter (16 air conditioners)', 35, 16, '');

create table if not exists defEIBType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defEIBType (ID, NoteInChn, NoteInEng) values
  (0, '开关 1 bit', 'Switch 1 bit'),
  (1, '调光 4 bit', 'Dimmer 4 bit'),
  (2, '场景 1 byte', 'Scene 1 byte'),
  (3, '序列 1 byte', 'Sequence 1 byte'),
  (7, '广播 1 byte', 'Broadcast 1 byte');

create table if not exists defYesNoEIB (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defYesNoEIB (ID, NoteInChn, NoteInEng) values
  (0, '无效', 'No'),
  (1, '有效', 'Yes');

-- The addend of the check byte that model 1000 expects in every table write: a value of the converter's
-- firmware, so one row the installer sets to match it (0 until then).
create table if not exists tblEIBCheckAddend (ID integer primary key check (ID = 1), Addend integer not null
  check (Addend between 0 and 255));
insert or ignore into tblEIBCheckAddend (ID, Addend) values (1, 0);
