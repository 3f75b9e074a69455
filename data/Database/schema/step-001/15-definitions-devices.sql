-- Device families and the first device-type catalogue.
--
-- Conventions (each family that is built later adds its own rows the same way):
-- * Model and ModelEng are unique (see the indexes in 10-foundation.sql). They hold no '-', '(' or ')': device
--   combos show "SubNetID-DeviceID-Model" and split it at '-', and kind texts are cut at the first '('.
-- * DescribeInChn/DescribeInEng may end in a bracketed tail; the program shows the text before the '('.
-- * MaxValue is the per-type count the editors rely on (channels of a dimmer or relay, keys of a panel ...).
-- * PicName stays empty until the installer uploads a picture for the model (it then names a file in pic/).
-- * Capability flags are 0/1; only the flags a type has are set, by the update statements at the end.
-- * Every upgrade of a project applies the definition files (15-definitions-*.sql) again, so they must be safe to
--   re-apply: tables 'if not exists', rows 'insert or ignore' (a row the project already has, the user's changes
--   included, stays as it is), and updates only set capability flags, which the user never edits.

insert or ignore into defDeviceArea (DeviceArea, NoteInChn, NoteInEng) values
  (1, '调光模块', 'Dimmer modules'),
  (2, '智能面板', 'Wall panels'),
  (3, '总线交换机', 'Bus switches'),
  (4, '定时控制器', 'Timer controllers'),
  (5, '窗帘及新风控制器', 'Curtain and fresh air controllers'),
  (6, '继电器模块', 'Relay modules'),
  (7, '灯光控制器', 'Show controllers'),
  (8, '干接点传感器', 'Dry contact sensors'),
  (9, '安防模块', 'Security modules'),
  (10, '通用开关', 'Universal switches'),
  (11, 'RS232/485转换器', 'RS232/485 converters'),
  (13, '红外收发器', 'IR transmitters and receivers'),
  (14, 'DMX输入模块', 'DMX input modules'),
  (15, '线性传感器', 'Linear sensors'),
  (16, '12路传感器', '12 channel sensors'),
  (17, 'DMX调光模块', 'DMX dimmer modules'),
  (19, '电能表', 'Energy meters'),
  (20, '房间分隔控制器', 'Room division controllers'),
  (21, '空调控制器', 'HVAC controllers'),
  (22, '无线接收器', 'Wireless receivers'),
  (23, 'DALI模块', 'DALI modules'),
  (24, '触摸屏及照明总线转换器', 'Touch screen and lighting bus converters'),
  (25, 'EIB转换器', 'EIB converters'),
  (26, '读卡器', 'Card readers'),
  (27, '新型EIB转换器', 'EIB converters of the new type'),
  (28, '音乐播放器', 'Audio players'),
  (30, '多功能传感器', 'Multi function sensors'),
  (33, 'GPRS模块', 'GPRS modules'),
  (34, '家居主机转换器', 'Home controller converters'),
  (35, 'CM转换器', 'CM converters'),
  (51, '逻辑控制器', 'Logic controllers');

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  -- Dimmer modules (area 1). Types 4, 8 and 9 keep 99 scenes although they have few channels; 12, 19 and 23
  -- have 12 scenes; 15, 25 and 600 to 602 keep their sequences in one zone; 603 is the hotel room module.
  (4, '2路调光模块', 'Dimmer 2ch', '2路调光模块 (每路1A)', 'Dimmer module, 2 channels (1 A each)', 1, 2, ''),
  (7, '12路调光模块', 'Dimmer 12ch', '12路调光模块 (带序列)', 'Dimmer module, 12 channels (with sequences)', 1, 12, ''),
  (8, '4路调光模块', 'Dimmer 4ch', '4路调光模块 (每路1A)', 'Dimmer module, 4 channels (1 A each)', 1, 4, ''),
  (9, '6路调光模块', 'Dimmer 6ch', '6路调光模块 (每路1A)', 'Dimmer module, 6 channels (1 A each)', 1, 6, ''),
  (12, '4路小型调光模块', 'Compact dimmer 4ch', '4路小型调光模块 (12个场景)', 'Compact dimmer module, 4 channels (12 scenes)', 1, 4, ''),
  (13, '24路调光模块', 'Dimmer 24ch', '24路调光模块 (带序列)', 'Dimmer module, 24 channels (with sequences)', 1, 24, ''),
  (15, '4路序列调光模块', 'Sequence dimmer 4ch', '4路调光模块 (序列集中在一个区)', 'Dimmer module, 4 channels (sequences in one zone)', 1, 4, ''),
  (16, '48路调光模块', 'Dimmer 48ch', '48路调光模块 (最大亮度0至255)', 'Dimmer module, 48 channels (maximum level 0 to 255)', 1, 48, ''),
  (19, '8路基本调光模块', 'Basic dimmer 8ch', '8路基本调光模块 (12个场景)', 'Basic dimmer module, 8 channels (12 scenes)', 1, 8, ''),
  (23, '12路基本调光模块', 'Basic dimmer 12ch', '12路基本调光模块 (12个场景)', 'Basic dimmer module, 12 channels (12 scenes)', 1, 12, ''),
  (25, '8路序列调光模块', 'Sequence dimmer 8ch', '8路调光模块 (序列集中在一个区)', 'Dimmer module, 8 channels (sequences in one zone)', 1, 8, ''),
  (27, '6路序列调光模块', 'Sequence dimmer 6ch', '6路调光模块 (带序列)', 'Dimmer module, 6 channels (with sequences)', 1, 6, ''),
  (29, '网络控制主机', 'Network control host', '网络控制主机 (24个总线项目)', 'Network control host (24 bus items)', 1, 0, ''),
  (30, '12路地址调光模块', 'Addressable dimmer 12ch', '12路调光模块 (带地址工具)', 'Dimmer module, 12 channels (with address tool)', 1, 12, ''),
  (31, '24路地址调光模块', 'Addressable dimmer 24ch', '24路调光模块 (带地址工具)', 'Dimmer module, 24 channels (with address tool)', 1, 24, ''),
  (32, '48路序列调光模块', 'Sequence dimmer 48ch', '48路调光模块 (带序列)', 'Dimmer module, 48 channels (with sequences)', 1, 48, ''),
  (34, '调光序列控制器', 'Dimmer sequence controller', '调光序列控制器 (无区和场景)', 'Dimmer sequence controller (no zones or scenes)', 1, 0, ''),
  (600, '6路单区序列模块', 'One zone sequence module 6ch', '6路调光模块 (6个序列集中在一个区)', 'Dimmer module, 6 channels (6 sequences in one zone)', 1, 6, ''),
  (601, '12路单区序列模块', 'One zone sequence module 12ch', '12路调光模块 (6个序列集中在一个区)', 'Dimmer module, 12 channels (6 sequences in one zone)', 1, 12, ''),
  (602, '24路单区序列模块', 'One zone sequence module 24ch', '24路调光模块 (6个序列集中在一个区)', 'Dimmer module, 24 channels (6 sequences in one zone)', 1, 24, ''),
  (603, '酒店客房控制模块', 'Hotel room module', '酒店客房控制模块 (调光、继电器、日光灯和窗帘)', 'Hotel room module (dimmers, relays, fluorescent lamps and curtain)', 1, 9, ''),
  -- Relay modules (area 6); 423, 427 and 433 monitor the current of their circuits.
  (423, '4路继电器电流检测型', 'Relay 4ch current monitored', '4路继电器模块 (电流检测)', 'Relay module, 4 channels (current monitoring)', 6, 4, ''),
  (424, '6路继电器', 'Relay 6ch', '6路继电器模块 (每路16A)', 'Relay module, 6 channels (16 A each)', 6, 6, ''),
  (425, '8路继电器', 'Relay 8ch', '8路继电器模块 (每路16A)', 'Relay module, 8 channels (16 A each)', 6, 8, ''),
  (426, '12路继电器', 'Relay 12ch', '12路继电器模块 (每路16A)', 'Relay module, 12 channels (16 A each)', 6, 12, ''),
  (427, '8路继电器电流检测型', 'Relay 8ch current monitored', '8路继电器模块 (电流检测)', 'Relay module, 8 channels (current monitoring)', 6, 8, ''),
  (428, '24路继电器', 'Relay 24ch', '24路继电器模块 (每路10A)', 'Relay module, 24 channels (10 A each)', 6, 24, ''),
  (429, '4路小型继电器', 'Compact relay 4ch', '4路小型继电器模块 (每路10A)', 'Compact relay module, 4 channels (10 A each)', 6, 4, ''),
  (430, '6路小型继电器', 'Compact relay 6ch', '6路小型继电器模块 (每路10A)', 'Compact relay module, 6 channels (10 A each)', 6, 6, ''),
  (431, '8路小型继电器', 'Compact relay 8ch', '8路小型继电器模块 (每路10A)', 'Compact relay module, 8 channels (10 A each)', 6, 8, ''),
  (432, '12路小型继电器', 'Compact relay 12ch', '12路小型继电器模块 (每路10A)', 'Compact relay module, 12 channels (10 A each)', 6, 12, ''),
  (433, '12路继电器电流检测型', 'Relay 12ch current monitored', '12路继电器模块 (电流检测)', 'Relay module, 12 channels (current monitoring)', 6, 12, ''),
  (434, '24路小型继电器', 'Compact relay 24ch', '24路小型继电器模块 (每路5A)', 'Compact relay module, 24 channels (5 A each)', 6, 24, ''),
  (435, '4路大功率继电器', 'High power relay 4ch', '4路大功率继电器模块 (每路25A)', 'High power relay module, 4 channels (25 A each)', 6, 4, ''),
  (436, '8路大功率继电器', 'High power relay 8ch', '8路大功率继电器模块 (每路25A)', 'High power relay module, 8 channels (25 A each)', 6, 8, ''),
  (437, '12路大功率继电器', 'High power relay 12ch', '12路大功率继电器模块 (每路25A)', 'High power relay module, 12 channels (25 A each)', 6, 12, ''),
  -- Show controllers (area 7): levels 0 to 255 and 1024 scenes on the 512-channel model.
  (20, '240路灯光控制器', 'Show controller 240ch', '240路灯光控制器 (DMX输出)', 'Show controller, 240 channels (DMX output)', 7, 240, ''),
  (21, '512路灯光控制器', 'Show controller 512ch', '512路灯光控制器 (DMX输出)', 'Show controller, 512 channels (DMX output)', 7, 512, ''),
  -- DMX dimmer modules with channel groups (area 17).
  (850, '96路DMX调光模块', 'DMX dimmer 96ch', '96路DMX调光模块 (分组)', 'DMX dimmer module, 96 channels (groups)', 17, 96, ''),
  (851, '96路DMX调光继电器模块', 'DMX dimmer relay 96ch', '96路DMX调光或继电器模块 (分组)', 'DMX dimmer or relay module, 96 channels (groups)', 17, 96, ''),
  -- DALI modules (area 23).
  (40, 'DALI调光模块', 'DALI dimmer', 'DALI调光模块 (64个地址)', 'DALI dimmer module (64 addresses)', 23, 64, ''),
  -- Wall panels (area 2).
  (172, '8键LED面板', 'LED panel 8 keys', '8键面板 (红绿指示灯)', 'Wall panel, 8 keys (red and green indicator LEDs)', 2, 8, ''),
  -- Curtain and fresh air controllers (area 5).
  (109, '新风控制器', 'Fresh air controller', '新风控制器 (空调页面)', 'Fresh air controller (HVAC page)', 5, 0, ''),
  (111, '加湿新风控制器', 'Humidifying fresh air controller', '加湿新风控制器 (空调页面)', 'Humidifying fresh air controller (HVAC page)', 5, 0, ''),
  (703, '双路窗帘控制器', 'Curtain controller 2ch', '双路窗帘控制器', 'Curtain controller, 2 curtains', 5, 2, ''),
  -- Sensors (areas 8, 15 and 30).
  (80, '4路干接点传感器', 'Dry contact sensor 4ch', '4路干接点传感器 (短目标记录)', 'Dry contact sensor, 4 inputs (short target records)', 8, 4, ''),
  (96, '移动传感器', 'Motion sensor', '移动传感器 (人体感应)', 'Motion sensor (presence detection)', 8, 1, ''),
  (120, '吸顶移动传感器', 'Ceiling motion sensor', '吸顶移动传感器 (人体感应)', 'Ceiling motion sensor (presence detection)', 8, 1, ''),
  (122, '双鉴移动传感器', 'Dual technology motion sensor', '双鉴移动传感器 (微波和红外)', 'Dual technology motion sensor (microwave and infrared)', 8, 2, ''),
  (123, '双鉴吸顶传感器', 'Dual technology ceiling sensor', '双鉴吸顶传感器 (微波和红外)', 'Dual technology ceiling sensor (microwave and infrared)', 8, 2, ''),
  (125, '4路移动传感器', 'Motion sensor 4 zones', '4区移动传感器 (长延时)', 'Motion sensor, 4 zones (long delays)', 8, 4, ''),
  (126, '4路吸顶移动传感器', 'Ceiling motion sensor 4 zones', '4区吸顶移动传感器 (长延时)', 'Ceiling motion sensor, 4 zones (long delays)', 8, 4, ''),
  (127, '4路照度移动传感器', 'Motion and light sensor 4 zones', '4区移动及照度传感器 (长延时)', 'Motion and light sensor, 4 zones (long delays)', 8, 4, ''),
  (128, '4路壁挂移动传感器', 'Wall motion sensor 4 zones', '4区壁挂移动传感器 (长延时)', 'Wall motion sensor, 4 zones (long delays)', 8, 4, ''),
  (129, '4路户外移动传感器', 'Outdoor motion sensor 4 zones', '4区户外移动传感器 (长延时)', 'Outdoor motion sensor, 4 zones (long delays)', 8, 4, ''),
  (81, '线性传感器', 'Linear sensor', '线性传感器 (短目标记录)', 'Linear sensor (short target records)', 15, 1, ''),
  (91, '照度线性传感器', 'Linear light sensor', '照度线性传感器 (最大值可读)', 'Linear light sensor (maximum level readable)', 15, 1, ''),
  (307, '多功能传感器', 'Multi function sensor', '多功能传感器 (移动、照度、温度)', 'Multi function sensor (motion, light, temperature)', 30, 0, ''),
  -- Security modules (area 9): 3055 has the older editor, the other types the newer one.
  (3048, '8区安防模块', 'Security module 8 areas', '8区安防模块', 'Security module, 8 areas', 9, 8, ''),
  (3049, '8区安防模块带拨号', 'Security module 8 areas with dialler', '8区安防模块 (自动拨号)', 'Security module, 8 areas (auto dial out)', 9, 8, ''),
  (3055, '基本安防模块', 'Basic security module', '基本安防模块', 'Basic security module', 9, 1, ''),
  -- IR and remote control (area 13).
  (305, '遥控传感器', 'Remote sensor', '遥控传感器 (红外接收与发射)', 'Remote sensor (IR receive and send)', 13, 8, ''),
  (309, '增强型遥控传感器', 'Remote sensor plus', '增强型遥控传感器 (红外接收与发射)', 'Remote sensor plus (IR receive and send)', 13, 8, ''),
  -- Audio players (area 28).
  (901, '音乐播放器', 'Audio player', '音乐播放器 (MP3和收音)', 'Audio player (MP3 and radio)', 28, 0, '');

-- Capability flags.
update defDeviceType set IsHasSeries=1
  where DeviceType in (7, 13, 15, 16, 20, 21, 25, 27, 30, 32, 600, 601, 602)
     or DeviceType between 423 and 437;
update defDeviceType set IsOnlyOneZoneHasSeries=1 where DeviceType in (15, 25, 600, 601, 602);
update defDeviceType set Is512=1 where DeviceType=21;
update defDeviceType set IsHotel=1, IsHasFireInterface=1, IsHasTurnonDelayPoweronDelay=1 where DeviceType=603;
-- The basic 12-channel dimmer takes a fire-alarm input: one level a channel.
update defDeviceType set IsHasFireInterface=1 where DeviceType=23;
update defDeviceType set IsHasWiring=1 where DeviceType in (20, 21, 40);
update defDeviceType set IsHasIP=1 where DeviceType in (20, 21, 29);
update defDeviceType set IsHasDMXChannelAndPort=1 where DeviceType in (20, 21);
