-- Bus switches (device area 3): they join bus segments and tell the PC the sub-net of its port.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (1300, '8口总线交换机', 'Bus switch 8 ports', '8口总线交换机 (网段分隔)', 'Bus switch, 8 ports (segment separation)', 3, 8, '');
