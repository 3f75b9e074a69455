-- Timer controllers (area 4) in the device-type catalogue: twelve channels each. Types 100, 101, 102 and 108
-- are the older models (the older channel list), 103, 104 and 105 the newer ones; the timer menu opens 103.
-- The model names and descriptions are ours: the devices report only their type. Rows another family already
-- added for a type stay as they are (insert or ignore).
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (100, '定时控制器', 'Timer controller', '定时控制器 (旧型)', 'Timer controller (older model)', 4, 12, ''),
  (101, '12路定时控制器', 'Timer controller 12ch', '12路定时控制器 (旧型, 每组3个目标)', 'Timer controller, 12 channels (older model, 3 groups a mode)', 4, 12, ''),
  (102, '定时控制器带传感器', 'Timer controller with sensors', '定时控制器 (旧型, 传感器条件)', 'Timer controller (older model, sensor conditions)', 4, 12, ''),
  (108, '导轨定时控制器', 'Rail timer controller', '导轨定时控制器 (旧型)', 'Rail timer controller (older model)', 4, 12, ''),
  (103, '新型定时控制器', 'New timer controller', '新型定时控制器 (每模式16组)', 'Timer controller, newer model (16 groups a mode)', 4, 12, ''),
  (104, '新型定时控制器带日出', 'New timer controller with sun times', '新型定时控制器 (日出日落)', 'Timer controller, newer model (sunrise and sunset)', 4, 12, ''),
  (105, '新型导轨定时控制器', 'New rail timer controller', '新型导轨定时控制器', 'Rail timer controller, newer model', 4, 12, '');
