-- Three more panel types the panel editor handles (same conventions as step 4's panel types; safe to apply
-- again): the wireless panel 59 (eight keys a remote address, its adjust-save block of 17 bytes), the HVAC panel
-- 78 (the HVAC page without the dry mode, key states in a 16-byte block) and the panel 286, whose keys keep
-- their adjust-save settings without a state block.
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (59, '无线面板', 'Wireless panel', '无线面板 (8键遥控地址)', 'Wireless panel (8 keys a remote address)', 22, 8, ''),
  (78, '空调面板', 'HVAC panel', '面板 (空调页面, 无除湿)', 'Panel (HVAC page, no dry mode)', 2, 8, ''),
  (286, '调节面板', 'Adjust panel', '面板 (按键状态保存)', 'Panel (key state saving)', 2, 8, '');
