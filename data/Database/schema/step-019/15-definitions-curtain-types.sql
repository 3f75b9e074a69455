-- The curtain controllers with four channels and two more fresh-air controllers of device area 5. These type
-- numbers are ours: the four-channel curtain controller had none, so 701 (with switching-on and off delays) and
-- 702 (without them) name its two kinds, and 112 and 117 the fresh-air controllers whose pages the curtain
-- window shows (117 with the air-conditioning module's automatic control). MaxValue is the curtain channel count
-- (the curtain requests refuse a channel above it). Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName, IsHasSwitchingOnDelayOfCurtain) values
  (701, '四路窗帘控制器带延时', 'Curtain controller 4ch with delays', '四路窗帘控制器 (运行时间、开启延时和关闭延时)', 'Curtain controller, 4 curtains (run time, switching-on and off delays)', 5, 4, '', 1),
  (702, '四路窗帘控制器', 'Curtain controller 4ch', '四路窗帘控制器 (运行时间)', 'Curtain controller, 4 curtains (run time)', 5, 4, '', 0),
  (112, '三继电器新风控制器', 'Fresh air controller 3 relays', '新风控制器 (风机输出及三路继电器)', 'Fresh air controller (fan output and three relays)', 5, 0, '', 0),
  (117, '空调模块新风控制器', 'Fresh air controller with AC module', '新风控制器 (空调模块自动控制)', 'Fresh air controller (air-conditioning module with automatic control)', 5, 0, '', 0);
