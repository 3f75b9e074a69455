-- The IR receiver panel 310: a receiver that keeps its keys' remarks as the panels do (0xE004) and has neither
-- key modes nor targets. Safe to apply again: a row the project already has stays as it is.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (310, '红外接收面板', 'IR receiver panel', '红外接收面板 (8个接收按键, 按键备注)', 'IR receiver panel (8 receiver keys with remarks)', 13, 8, '');
