-- Rows of the control-target editor's lists that target grids show by code (their tables are step 1's
-- 40-targets.sql), the send counts of IR targets, and the touch screen as a device area of its own.
-- Same rules as every code table: unique texts within a table and language, no '(' and no '-'.

-- What a panel-control target controls. The editor picks the value's widget by ID: 1, 2, 3, 11, 12, 20 on/off;
-- 4, 7, 8, 19 temperatures; 5 fan speed; 6 HVAC mode; 9, 10 numbers; 13, 14 levels 0 to 100; 15 to 18 numbers
-- with a valid flag; 21 a temperature and humidity mode. Types up to 12 are offered by every panel, the rest
-- by the HVAC panels only.
insert or ignore into tmpAirControlTypeForPanelControl (ID, NoteInChn, NoteInEng) values
  (0, '无效', 'Invalid'),
  (1, '空调开关', 'HVAC power'),
  (2, '按键锁定', 'Key lock'),
  (3, '背光开关', 'Backlight'),
  (4, '制冷温度', 'Cooling temperature'),
  (5, '风速', 'Fan speed'),
  (6, '空调模式', 'HVAC mode'),
  (7, '制热温度', 'Heating temperature'),
  (8, '自动温度', 'Auto temperature'),
  (9, '面板页面', 'Panel page'),
  (10, '按键指示灯', 'Key indicator'),
  (11, '音乐开关', 'Music power'),
  (12, '蜂鸣器', 'Buzzer'),
  (13, '背光亮度', 'Backlight level'),
  (14, '状态灯亮度', 'Status light level'),
  (15, '按键使能', 'Key enable'),
  (16, '页面使能', 'Page enable'),
  (17, '按键联动', 'Key link'),
  (18, '场景联动', 'Scene link'),
  (19, '地热温度', 'Floor heating temperature'),
  (20, '地热开关', 'Floor heating power'),
  (21, '温湿度模式', 'Temperature and humidity mode');

-- What a GPRS target asks the GPRS module to do.
insert or ignore into tmpAirControlGPRS (ID, NoteInChn, NoteInEng) values
  (0, '发送短信', 'Send message'),
  (1, '拨打电话', 'Phone call'),
  (2, '短信及电话', 'Message and call');

-- HVAC modes. Dehumidifying (ID 4) runs at one fan speed, the low one (tmpAirControlMode2 ID 3).
insert or ignore into tmpAirControlMode1 (ID, NoteInChn, NoteInEng) values
  (0, '制冷', 'Cool'),
  (1, '制热', 'Heat'),
  (2, '送风', 'Fan only'),
  (3, '自动', 'Auto'),
  (4, '除湿', 'Dehumidify');

-- HVAC fan speeds.
insert or ignore into tmpAirControlMode2 (ID, NoteInChn, NoteInEng) values
  (0, '自动风', 'Auto fan'),
  (1, '高速', 'High'),
  (2, '中速', 'Medium'),
  (3, '低速', 'Low');

-- Temperature and humidity modes of a panel-control target; a target carries the ID (from 1).
insert or ignore into tmpThMode (ID, NoteInChn, NoteInEng) values
  (1, '温度', 'Temperature'),
  (2, '湿度', 'Humidity'),
  (3, '温度和湿度', 'Temperature and humidity');

-- How often an IR target sends its code.
create table if not exists tmpSentCount (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpSentCount (ID, NoteInChn, NoteInEng) values
  (1, '发送1次', 'Send once'),
  (2, '发送2次', 'Send twice'),
  (3, '发送3次', 'Send 3 times'),
  (4, '发送4次', 'Send 4 times'),
  (5, '发送5次', 'Send 5 times');

-- The touch screen: its scenes and groups keep control targets (caller kinds 18 and 50 of the target editor).
insert or ignore into defDeviceArea (DeviceArea, NoteInChn, NoteInEng) values
  (18, '触摸屏', 'Touch screens');
insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (500, '触摸屏', 'Touch screen', '触摸屏 (场景及分组)', 'Touch screen (scenes and groups)', 18, 0, '');
