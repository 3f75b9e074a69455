-- Device types of callers whose targets the control-target editor writes and that the catalogue lacked: the
-- voltage-monitoring energy meter 899 (area 19), whose alarm conditions carry output targets, and a newer EIB
-- converter (area 27), whose scenes carry targets. The editor takes the caller kind from the area, and the reply
-- dispatcher hands their confirmations to their families by these rows. Type 1040 is a number chosen by this
-- program. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (899, '电压监测电能表', 'Voltage monitoring meter', '电压监测电能表 (六种报警情况)', 'Voltage monitoring energy meter (six alarm conditions)', 19, 0, ''),
  (1040, '新型EIB转换器', 'New EIB converter', '新型EIB转换器 (场景目标)', 'EIB converter of the new type (scene targets)', 27, 0, '');
