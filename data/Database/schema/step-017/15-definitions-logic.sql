-- The logic controllers (area 51) in the device-type catalogue and the code-to-text tables their pages, block
-- texts and dialogs read. Texts follow the rules at the top of 15-definitions-targets.sql of step 1. Safe to
-- apply again: rows a project already has stay as they are.
--
-- The models differ in what they hold: 1101 keeps week and holiday logic without a drawing; 1102 and 1103 have
-- 40 day types and blocks of 6-byte inputs (the 1102 links blocks by their output number too); 1104 has 12 day
-- types and 8-byte inputs; 1105 to 1107 have 12 logic numbers in place of day types, 8-byte inputs of their own
-- kinds (defLogicType1105) and prayer-time settings. 1102 (step 12) has a network interface.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (1101, '星期逻辑控制器', 'Weekday logic controller', '逻辑控制器 (星期及假日逻辑)', 'Logic controller (week and holiday logic)', 51, 0, ''),
  (1103, '图形逻辑控制器', 'Graphic logic controller', '逻辑控制器 (40个日类型, 逻辑块连线)', 'Logic controller (40 day types, linked blocks)', 51, 0, ''),
  (1104, '十二日类型逻辑控制器', 'Logic controller 12 day types', '逻辑控制器 (12个日类型, 300个受控组)', 'Logic controller (12 day types, 300 controlled groups)', 51, 0, ''),
  (1105, '日历逻辑控制器', 'Calendar logic controller', '日历逻辑控制器 (12个逻辑号, 祈祷时间)', 'Calendar logic controller (12 logic numbers, prayer times)', 51, 0, ''),
  (1106, '日历逻辑控制器二', 'Calendar logic controller 2', '日历逻辑控制器 (重复触发)', 'Calendar logic controller (repeated trigger)', 51, 0, ''),
  (1107, '日历逻辑控制器三', 'Calendar logic controller 3', '日历逻辑控制器 (重复触发)', 'Calendar logic controller (repeated trigger)', 51, 0, '');
update defDeviceType set IsHasIP=1 where DeviceType=1102;

-- How a block combines its inputs; any other code is no relation.
create table if not exists defLogicRelation (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicRelation (ID, NoteInChn, NoteInEng) values
  (1, '与', 'AND'),
  (2, '或', 'OR'),
  (3, '与非', 'NAND'),
  (4, '或非', 'NOR');

-- Input kinds of the models up to 1104. 5 is the input fed by another block's output.
create table if not exists defLogicType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicType (ID, NoteInChn, NoteInEng) values
  (0, '无条件', 'No condition'),
  (1, '时间点之前', 'Before a time point'),
  (2, '时间点', 'At a time point'),
  (3, '时间点之后', 'After a time point'),
  (4, '时间段', 'Time period'),
  (5, '逻辑块输出', 'Block output'),
  (6, '通用开关状态', 'Universal switch state'),
  (7, '亮度范围', 'Level range'),
  (8, '亮度大于', 'Level above'),
  (9, '亮度小于', 'Level below'),
  (10, '设备通用开关', 'Device universal switch'),
  (11, '回路状态', 'Channel state'),
  (12, '窗帘状态', 'Curtain state'),
  (13, '红外遥控', 'IR remote'),
  (14, '面板控制', 'Panel control'),
  (15, '寄存器', 'Register'),
  (16, '红外分组', 'IR group');

-- Input kinds of the models 1105 to 1107. The block editor finds a kind by its text in defLogicType first, so
-- IDs 6 to 12 carry the notes of defLogicType, 1 the note of its link kind 5 and 13 that of its panel control
-- 14; the notes of 1 to 5, 13 and 14 are none of defLogicType's IDs 6 to 13, 15 or 16.
create table if not exists defLogicType1105 (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicType1105 (ID, NoteInChn, NoteInEng) values
  (0, '无条件', 'No condition'),
  (1, '逻辑块输出', 'Block output'),
  (2, '年份', 'Year'),
  (3, '日期', 'Date'),
  (4, '星期', 'Weekday'),
  (5, '时间', 'Time'),
  (6, '通用开关状态', 'Universal switch state'),
  (7, '亮度范围', 'Level range'),
  (8, '亮度大于', 'Level above'),
  (9, '亮度小于', 'Level below'),
  (10, '设备通用开关', 'Device universal switch'),
  (11, '回路状态', 'Channel state'),
  (12, '窗帘状态', 'Curtain state'),
  (13, '面板控制', 'Panel control'),
  (14, '安防模块', 'Security module');

-- The state an input of kinds 6 and 11 waits for: OFF is 0, ON is 255.
create table if not exists defLogicStatus (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicStatus (ID, NoteInChn, NoteInEng) values
  (0, '关', 'OFF'),
  (255, '开', 'ON');

-- Time points of the kinds before, at and after a time point: sunrise 170, sunset 171, then the clock.
create table if not exists defLogicTimeType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicTimeType (ID, NoteInChn, NoteInEng) values
  (170, '日出', 'Sunrise'),
  (171, '日落', 'Sunset'),
  (172, '时钟时间', 'Clock time');
create table if not exists defLogicTimeTypeNew (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicTimeTypeNew (ID, NoteInChn, NoteInEng) values
  (170, '日出', 'Sunrise'),
  (171, '日落', 'Sunset'),
  (172, '时钟时间', 'Clock time');

-- Both ends of a time period.
create table if not exists defLogicSunNew (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defLogicSunNew (ID, NoteInChn, NoteInEng) values
  (0, '日出之前', 'Before sunrise'),
  (1, '日出之后', 'After sunrise'),
  (2, '日落之前', 'Before sunset'),
  (3, '日落之后', 'After sunset'),
  (4, '时钟时间', 'Clock time');

-- How a block runs its four controlled groups (0: no rule, the start rule is not used then) and where it starts.
create table if not exists tmpLogicRool (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpLogicRool (ID, NoteInChn, NoteInEng) values
  (0, '全部同时运行', 'All groups at once'),
  (1, '依次循环运行', 'One after another, repeating'),
  (2, '依次运行一遍', 'One after another, once'),
  (3, '随机运行一组', 'One group at random'),
  (4, '倒序循环运行', 'Backwards, repeating');
create table if not exists tmpGroupStartRool (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpGroupStartRool (ID, NoteInChn, NoteInEng) values
  (0, '从第一组开始', 'From the first group'),
  (1, '从下一组开始', 'From the next group'),
  (2, '从上次的组开始', 'From the group run last'),
  (3, '从随机组开始', 'From a random group');

-- Whether the controller keeps an object's state through a power cut.
create table if not exists tmpStateSaveInfo (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpStateSaveInfo (ID, NoteInChn, NoteInEng) values
  (0, '不保存', 'Not kept'),
  (1, '断电保存', 'Kept through a power cut');

-- Cities offered on the system-setup page: latitude and longitude in degrees (negative south and west), the
-- time zone in hours.
create table if not exists defLogicAutoCity (Country text, City text, Latitude real, Longitude real, TimeZone real,
                                             primary key (Country, City));
insert or ignore into defLogicAutoCity (Country, City, Latitude, Longitude, TimeZone) values
  ('China', 'Beijing', 39.90, 116.40, 8),
  ('China', 'Shanghai', 31.23, 121.47, 8),
  ('China', 'Guangzhou', 23.13, 113.26, 8),
  ('China', 'Hong Kong', 22.32, 114.17, 8),
  ('Saudi Arabia', 'Mecca', 21.42, 39.83, 3),
  ('Saudi Arabia', 'Riyadh', 24.71, 46.68, 3),
  ('United Arab Emirates', 'Dubai', 25.20, 55.27, 4),
  ('Iran', 'Tehran', 35.69, 51.39, 3.5),
  ('India', 'Mumbai', 19.08, 72.88, 5.5),
  ('Malaysia', 'Kuala Lumpur', 3.14, 101.69, 8),
  ('Indonesia', 'Jakarta', -6.21, 106.85, 7),
  ('Australia', 'Sydney', -33.87, 151.21, 10),
  ('United Kingdom', 'London', 51.51, -0.13, 0),
  ('Brazil', 'Sao Paulo', -23.55, -46.63, -3);
