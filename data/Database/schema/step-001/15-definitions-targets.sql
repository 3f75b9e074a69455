-- Code-to-text tables of control targets, key functions and key modes.
--
-- Every code table maps a code to a Chinese (NoteInChn) and an English (NoteInEng) text. Windows show the text of
-- the active language and turn the text the user picks back into the code, so within one table and language
-- every text is unique. Texts hold no '(' (grid readers cut values at the first '(') and no '-' (device and zone
-- combos split at '-'). Where the program fixes a code but not its meaning the text names the code.

-- Kinds of control targets (keys, sensors, timers, logic ...).
create table if not exists defGroupMemberType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defGroupMemberType (ID, NoteInChn, NoteInEng) values
  (0, '场景', 'Scene'),
  (1, '序列', 'Sequence'),
  (2, '通用开关', 'Universal switch'),
  (3, '无效', 'Invalid'),
  (4, '单路调节', 'Single channel'),
  (5, '广播场景', 'Broadcast scene'),
  (6, '广播回路', 'Broadcast channel'),
  (7, '窗帘开关', 'Curtain switch'),
  (8, '保留类型8', 'Reserved kind 8'),
  (9, '保留类型9', 'Reserved kind 9'),
  (10, '开关控制', 'Switch control'),
  (11, '保留类型11', 'Reserved kind 11'),
  (12, '红外控制', 'IR control'),
  (13, 'GPRS控制', 'GPRS control'),
  (14, '面板控制', 'Panel control'),
  (15, '遥控组', 'Remote group'),
  (16, '红外组控制', 'IR group control'),
  (17, '安防控制', 'Security control'),
  (18, '音乐控制', 'Audio control');

-- Kinds of the members of touch-screen timer groups: the target kinds a touch screen offers.
create table if not exists defKindInTS (KindID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defKindInTS (KindID, NoteInChn, NoteInEng)
  select ID, NoteInChn, NoteInEng from defGroupMemberType where ID<8 or ID=14;

-- Functions of panel keys and of the DMX input module (the key-target catalogue).
create table if not exists defKeyFunType (KeyFunType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defKeyFunType (KeyFunType, NoteInChn, NoteInEng) values
  (0, '无效', 'Invalid'),
  (85, '场景', 'Scene'),
  (86, '序列', 'Sequence'),
  (87, '时间序列', 'Time sequence'),
  (88, '通用开关', 'Universal switch'),
  (89, '单路调节', 'Single channel'),
  (92, '窗帘开关', 'Curtain switch'),
  (93, '红外控制', 'IR control'),
  (94, 'GPRS控制', 'GPRS control'),
  (95, '面板控制', 'Panel control'),
  (96, '红外组控制', 'IR group control'),
  (100, '广播场景', 'Broadcast scene'),
  (101, '广播回路', 'Broadcast channel'),
  (102, '安防控制', 'Security control'),
  (103, '音乐控制', 'Audio control'),
  (149, '扩展序列', 'Extended sequence');

-- The device family whose devices a key function's target list offers.
create table if not exists rlsKeyFunTypeDeviceArea (KeyFunType integer primary key, DeviceArea integer);
insert or ignore into rlsKeyFunTypeDeviceArea (KeyFunType, DeviceArea) values
  (85, 1), (86, 1), (87, 4), (89, 1), (92, 5), (149, 1);

-- Universal switch states: OFF is 0, ON is 255.
create table if not exists defUniversalSwitchStatus (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defUniversalSwitchStatus (ID, NoteInChn, NoteInEng) values
  (0, '关', 'OFF'),
  (255, '开', 'ON');

create table if not exists defCurtainStatus (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defCurtainStatus (ID, NoteInChn, NoteInEng) values
  (0, '停止', 'Stop'),
  (1, '打开', 'Open'),
  (2, '关闭', 'Close');

create table if not exists defValid (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defValid (ID, NoteInChn, NoteInEng) values
  (0, '无效', 'Invalid'),
  (1, '有效', 'Valid');

-- Arming modes a security target sets; the target carries the code + 1.
create table if not exists defModeForSecurityModule (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defModeForSecurityModule (ID, NoteInChn, NoteInEng) values
  (0, '假期布防', 'Vacation arm'),
  (1, '离家布防', 'Away arm'),
  (2, '夜间布防', 'Night arm'),
  (3, '夜间访客布防', 'Night arm with guests'),
  (4, '白天布防', 'Day arm'),
  (5, '撤防', 'Disarm');

-- Key modes of panels and of the DMX input module. Modes 4 and 5 drive up to eight functions (IsCombination);
-- KeyModeNO orders the mode lists; KeyMode repeats the code for the stored lists that join on it.
create table if not exists defKeyMode (
  ID integer primary key, KeyMode integer, KeyModeNO integer, NoteInChn text, NoteInEng text,
  IsCombination integer default 0
);
insert or ignore into defKeyMode (ID, KeyMode, KeyModeNO, NoteInChn, NoteInEng, IsCombination) values
  (0, 0, 0, '无效', 'Invalid', 0),
  (1, 1, 1, '单次开关', 'Single on and off', 0),
  (2, 2, 2, '单次开', 'Single on', 0),
  (3, 3, 3, '单次关', 'Single off', 0),
  (4, 4, 4, '组合开', 'Combination on', 1),
  (5, 5, 5, '组合关', 'Combination off', 1),
  (6, 6, 6, '点动', 'Momentary', 0),
  (7, 7, 7, '组合开关', 'Combination on and off', 0),
  (8, 8, 8, '按键模式8', 'Key mode 8', 0),
  (9, 9, 9, '按键模式9', 'Key mode 9', 0),
  (10, 10, 10, '按键模式10', 'Key mode 10', 0),
  (11, 11, 11, '按键模式11', 'Key mode 11', 0),
  (12, 12, 12, '按键模式12', 'Key mode 12', 0),
  (13, 13, 13, '按键模式13', 'Key mode 13', 0),
  (14, 14, 14, '按键模式14', 'Key mode 14', 0),
  (15, 15, 15, '按键模式15', 'Key mode 15', 0);

-- Key modes of IR receivers (0 to 7).
create table if not exists defNewKeyMode (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defNewKeyMode (ID, NoteInChn, NoteInEng)
  select ID, NoteInChn, NoteInEng from defKeyMode where ID<=7;

-- Commands of an RS232/485 switch: 1 has an On command only, 2 an On and an Off command.
create table if not exists def485To232SwitchStatus (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into def485To232SwitchStatus (ID, NoteInChn, NoteInEng) values
  (1, '仅开', 'On only'),
  (2, '开和关', 'On and off');
