-- Device types of the callers whose targets the control-target editor writes to their devices: room division
-- (area 20: 200 the combination model, 202 the group model), the Samsung and CBUS converters (area 24), a HAI
-- converter (area 34) and a logic controller (area 51). The editor takes the caller kind from the area, and the
-- reply dispatcher hands their confirmations to their families by these rows. Type 202 and the HAI converter's
-- 1030 are numbers chosen by this program. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (200, '组合房间分隔控制器', 'Room division combinations', '房间分隔控制器 (16个组合)', 'Room division controller (16 combinations)', 20, 32, ''),
  (202, '房间分隔控制器', 'Room division', '房间分隔控制器 (两组)', 'Room division controller (two groups)', 20, 32, ''),
  (1005, '三星触摸屏转换器', 'Samsung converter', '三星触摸屏转换器 (48个总线目标)', 'Samsung touch screen converter (48 bus objects)', 24, 99, ''),
  (1006, 'CBUS转换器', 'CBUS converter', 'CBUS转换器 (RS232到总线)', 'CBUS converter (RS232 to bus)', 24, 24, ''),
  (1007, 'CBUS双向转换器', 'CBUS converter two way', 'CBUS转换器 (双向)', 'CBUS converter (both ways)', 24, 24, ''),
  (1008, 'CBUS音乐转换器', 'CBUS music converter', 'CBUS转换器 (音乐模式)', 'CBUS converter (music modes)', 24, 24, ''),
  (1009, 'CBUS音乐转换器2', 'CBUS music converter 2', 'CBUS转换器 (音乐模式)', 'CBUS converter (music modes)', 24, 24, ''),
  (1013, 'RS232/RS485转换器', 'RS232/RS485 converter', 'RS232/RS485转换器 (四个命令表)', 'RS232/RS485 converter (four command tables)', 24, 24, ''),
  (1016, 'RS232转换器200', 'RS232 converter 200', 'RS232转换器 (200个命令)', 'RS232 converter (200 commands)', 24, 24, ''),
  (1030, '家居主机转换器', 'Home controller converter', '家居主机转换器 (按键和RS232目标)', 'Home controller converter (key and RS232 targets)', 34, 0, ''),
  (1102, '逻辑控制器', 'Logic controller', '逻辑控制器 (受控组)', 'Logic controller (controlled groups)', 51, 0, '');
