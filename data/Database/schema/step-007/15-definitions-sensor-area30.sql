-- The ultrasonic sensor joins the multi-function sensor (307) in device area 30. MaxValue is the number of IR
-- receiver keys on one page (8), which numbers a key of page p as (p - 1) x 8 + key. The model names are ours.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (308, '超声波传感器', 'Ultrasonic sensor', '超声波传感器 (超声、红外、照度、温度)', 'Ultrasonic sensor (ultrasonic, IR, light, temperature)', 30, 8, '');
