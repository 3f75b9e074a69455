-- The GPRS module of area 33. The type number is ours: the module's model number is not known here, and 33 is
-- the type the device backup already treats as the GPRS module (its backup is an INI file); no other device has
-- it. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (33, 'GPRS模块', 'GPRS module', 'GPRS模块 (短信控制和短信报告)', 'GPRS module (SMS control and SMS reports)', 33, 0, '');
