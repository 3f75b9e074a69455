-- The states a panel key can be set to (the key state block names one row a key by its ID, which is also its
-- position in the state list: IDs run from 0 without a gap). Safe to apply again.
create table if not exists defValid1 (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defValid1 (ID, NoteInChn, NoteInEng) values
  (0, '不使用', 'Not used'),
  (1, '使用', 'Used');

-- The paged HVAC panel: four keys a page, its key states in a 16-byte block.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (84, '分页空调面板', 'Paged HVAC panel', '分页空调面板 (每页4键)', 'Paged HVAC panel (4 keys a page)', 2, 4, '');
update defDeviceType set IsHasPagination=1 where DeviceType=84;
