-- The IR senders and receivers (area 13) in the device-type catalogue, beside the remote sensors 305 and 309 of
-- step 1, and the learner's ways of trying a learned key. Safe to apply again: rows a project already has stay
-- as they are. MaxValue is the key count: a sender holds up to 255 learned keys, a receiver has 8 keys. The
-- receiver keys' modes are defNewKeyMode's and the sender keys' defKeyMode's (step 1).

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (302, '红外发射器', 'IR sender', '红外发射器 (学习码按键)', 'IR sender (keys with learned codes)', 13, 255, ''),
  (306, '增强型红外发射器', 'IR sender plus', '增强型红外发射器 (学习码按键, 按键分组)', 'IR sender plus (keys with learned codes, key groups)', 13, 255, ''),
  (303, '红外接收器', 'IR receiver', '红外接收器 (8个接收按键)', 'IR receiver (8 receiver keys)', 13, 8, ''),
  (304, '增强型红外接收器', 'IR receiver plus', '增强型红外接收器 (8个接收按键, 目标)', 'IR receiver plus (8 receiver keys with targets)', 13, 8, '');

-- How the learner replays a learned key when the user tries it; the ID goes to the learner.
create table if not exists defRemoteTryKeyWay (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defRemoteTryKeyWay (ID, NoteInChn, NoteInEng) values
  (1, '短按', 'Short press'),
  (2, '长按', 'Long press'),
  (3, '连续按', 'Repeated press');
