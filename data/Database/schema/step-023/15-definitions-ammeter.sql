-- The ordinary three-phase energy meter of area 19, beside the voltage-monitoring meter 899. The type number is
-- our choice: the meter's own model number is not known here, and 898 is used by no other device, so the two
-- meters sit side by side in the catalogue. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (898, '三相电能表', 'Energy meter', '三相电能表 (电压、电流、功率和电度)', 'Three-phase energy meter (voltage, current, power and energy)', 19, 0, '');
