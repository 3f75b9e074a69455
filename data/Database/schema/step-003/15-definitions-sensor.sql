-- Definition rows of the sensors of areas 8, 15 and 16: the code-to-text tables their windows list, the further
-- sensor types of the catalogue and their capability flags. The rules at the top of step 1's
-- 15-definitions-devices.sql and 15-definitions-targets.sql hold here too; this file is applied again at every
-- upgrade, so it only creates what is missing and adds rows a project lacks.

-- Enabled or disabled: a sensor's local control and its re-trigger switch.
create table if not exists defEnable (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defEnable (ID, NoteInChn, NoteInEng) values
  (0, '禁用', 'Disabled'),
  (1, '启用', 'Enabled');

create table if not exists defYesNo (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defYesNo (ID, NoteInChn, NoteInEng) values
  (0, '否', 'No'),
  (1, '是', 'Yes');

-- Work modes of a motion sensor with a master/slave table.
create table if not exists defSensorMainSubTable (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSensorMainSubTable (ID, NoteInChn, NoteInEng) values
  (0, '不用主从表', 'No master and slave table'),
  (1, '主从表及自身目标', 'Table and own targets'),
  (2, '仅用主从表', 'Master and slave table only');

-- Modes of a 12-channel sensor's input. Our texts: in mode 1 an input drives one target only, which is why the
-- inputs page fixes its target range to 1 there.
create table if not exists defMultSensorMode (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defMultSensorMode (ID, NoteInChn, NoteInEng) values
  (0, '普通模式', 'Normal mode'),
  (1, '单目标模式', 'Single target mode');

-- Switch types of a 12-channel sensor's input: 0 a switch with an ON and an OFF state, 1 a push button. Type 113
-- reports 0 to 6 and 255 and shows its own texts for them; the rows 2 to 6 and 255 are here so that joins on
-- SwitchType keep its inputs (our texts name the codes).
create table if not exists defSwitchTypeOfMultiSensor (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSwitchTypeOfMultiSensor (ID, NoteInChn, NoteInEng) values
  (0, '开关', 'Switch'),
  (1, '按键', 'Push button'),
  (2, '开关类型2', 'Switch type 2'),
  (3, '开关类型3', 'Switch type 3'),
  (4, '开关类型4', 'Switch type 4'),
  (5, '开关类型5', 'Switch type 5'),
  (6, '开关类型6', 'Switch type 6'),
  (255, '无效', 'Invalid');

-- The state an input of switch type 0 takes after power returns (our texts).
create table if not exists defMultiSensorPoweron (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defMultiSensorPoweron (ID, NoteInChn, NoteInEng) values
  (0, '关', 'Off'),
  (1, '开', 'On'),
  (2, '断电前状态', 'As before power loss');

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  -- Dry contact and motion sensors (area 8); MaxValue is the number of zones. The model names are ours.
  (121, '壁挂移动传感器', 'Wall motion sensor', '壁挂移动传感器 (人体感应)', 'Wall motion sensor (presence detection)', 8, 1, ''),
  (124, '短延时移动传感器', 'Motion sensor short delays', '移动传感器 (延时最长3600秒)', 'Motion sensor (delays up to 3600 s)', 8, 1, ''),
  (130, '4路存在传感器', 'Presence sensor 4 zones', '4区存在传感器 (无待机模式)', 'Presence sensor, 4 zones (no ready mode)', 8, 4, ''),
  (131, '4路高天花移动传感器', 'High ceiling motion sensor 4 zones', '4区高天花移动传感器 (长延时)', 'High ceiling motion sensor, 4 zones (long delays)', 8, 4, ''),
  (132, '4路安防移动传感器', 'Security motion sensor 4 zones', '4区移动传感器 (联动安防模块)', 'Motion sensor, 4 zones (linked to a security module)', 8, 4, ''),
  (133, '4路吸顶安防移动传感器', 'Ceiling security motion sensor 4 zones', '4区吸顶移动传感器 (联动安防模块)', 'Ceiling motion sensor, 4 zones (linked to a security module)', 8, 4, ''),
  -- A further linear sensor (area 15) that does not report its maximum level: the program keeps 20000 for it.
  -- The number is ours; 86 is a wall panel with an HVAC page and stays with the panels.
  (97, '模拟量线性传感器', 'Analog linear sensor', '模拟量线性传感器 (最大值固定20000)', 'Analog linear sensor (maximum level fixed at 20000)', 15, 1, ''),
  -- Multi-input sensor modules (area 16); MaxValue is the number of inputs. 94 and 116 have three switch inputs
  -- and two analog inputs of five channels each (inputs 4 to 13). The input counts of 113 to 115 are ours.
  (92, '4路干接点输入模块', 'Dry contact input 4ch', '4路干接点输入模块', 'Dry contact input module, 4 inputs', 16, 4, ''),
  (93, '4路按键输入模块', 'Push button input 4ch', '4路按键输入模块 (输入反序)', 'Push button input module, 4 inputs (reversed order)', 16, 4, ''),
  (94, '干接点及模拟量传感器', 'Contact and analog sensor', '3路干接点及2路模拟量输入模块', 'Input module, 3 contacts and 2 analog inputs', 16, 13, ''),
  (113, '12路调光输入模块', 'Dimming input 12ch', '12路输入模块 (带调光)', 'Input module, 12 inputs (with dimming)', 16, 12, ''),
  (114, '12路安防输入模块', 'Security input 12ch', '12路输入模块 (4个安防按键)', 'Input module, 12 inputs (4 security keys)', 16, 12, ''),
  (115, '12路安防输入模块带重触发', 'Security input 12ch with retrigger', '12路输入模块 (4个安防按键及重触发)', 'Input module, 12 inputs (4 security keys with retrigger)', 16, 12, ''),
  (116, '增强型干接点及模拟量传感器', 'Contact and analog sensor plus', '3路干接点及2路模拟量输入模块 (增强型)', 'Input module, 3 contacts and 2 analog inputs (enhanced)', 16, 13, '');

-- Capability flags. Sensitivity: the motion sensors with levels 1 to 114 (120, 122, 123, 125 to 133) and, our
-- choice, the single-zone motion sensors 96, 121 and 124 with levels 1 to 100.
update defDeviceType set IsHasSensorSensitivity=1 where DeviceType in (96, 120, 121, 122, 123, 124)
  or DeviceType between 125 and 133;
-- Master/slave table, light-on hold and ready mode: the motion sensors with a ready mode.
update defDeviceType set IsHasMainSubSensor=1 where DeviceType between 120 and 129 or DeviceType between 131 and 133;
-- Our choice: the four-zone motion sensors with long delays can send their presence targets again.
update defDeviceType set IsHasSensorReTrigger=1 where DeviceType between 125 and 133;
-- Our choice: the light and analog linear sensors smooth jumpy readings.
update defDeviceType set IsHasSensorJumpValue=1 where DeviceType in (91, 97);
