-- Code-to-text tables of timer controllers and sensors. Texts follow the rules at the top of
-- 15-definitions-targets.sql.

-- Weekdays as the bus numbers them: 0 is Sunday.
create table if not exists defWeek (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defWeek (ID, NoteInChn, NoteInEng) values
  (0, '星期日', 'Sunday'),
  (1, '星期一', 'Monday'),
  (2, '星期二', 'Tuesday'),
  (3, '星期三', 'Wednesday'),
  (4, '星期四', 'Thursday'),
  (5, '星期五', 'Friday'),
  (6, '星期六', 'Saturday');

create table if not exists defDayType (DayType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defDayType (DayType, NoteInChn, NoteInEng) values
  (0, '工作日', 'Working day'),
  (1, '休息日', 'Rest day'),
  (2, '节假日', 'Holiday');

-- The four seasons of a timer channel and the season that holidays use.
create table if not exists defSeason (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSeason (ID, NoteInChn, NoteInEng) values
  (0, '季节1', 'Season 1'),
  (1, '季节2', 'Season 2'),
  (2, '季节3', 'Season 3'),
  (3, '季节4', 'Season 4'),
  (4, '节假日季节', 'Holiday season');

create table if not exists defBatteryStatus (Status integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defBatteryStatus (Status, NoteInChn, NoteInEng) values
  (0, '电池正常', 'Battery normal'),
  (1, '电池电量低', 'Battery low');

create table if not exists defChannelEnable (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defChannelEnable (ID, NoteInChn, NoteInEng) values
  (0, '禁用', 'Disabled'),
  (1, '启用', 'Enabled');

-- Kinds of the sensor groups of a timer mode.
create table if not exists defSensorType (SensorType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSensorType (SensorType, NoteInChn, NoteInEng) values
  (0, '无', 'None'),
  (1, '时间点', 'Time point'),
  (2, '时间段', 'Time segment'),
  (5, '开关量传感器', 'Switch sensors'),
  (6, '数值传感器', 'Numeric sensors');

-- Sub-kinds exchanged with the timer: 2 for numeric sensors, 0 for the others.
create table if not exists defSensorSubType (SensorSubType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSensorSubType (SensorSubType, NoteInChn, NoteInEng) values
  (0, '普通', 'Standard'),
  (2, '数值比较', 'Value comparison'),
  (255, '无子类型', 'No sub type');

-- States a switch sensor must report for a sensor group's condition.
create table if not exists defSensorOfSwitch (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSensorOfSwitch (ID, NoteInChn, NoteInEng) values
  (0, '关', 'OFF'),
  (1, '开', 'ON');

-- How several sensors combine; the codes are those of the logic tokens AND, OR and AVERAGE.
create table if not exists defSensorRelation (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSensorRelation (ID, NoteInChn, NoteInEng) values
  (0, '无', 'None'),
  (42, '与', 'AND'),
  (43, '或', 'OR'),
  (44, '平均', 'AVERAGE');

-- Actions of a switch-sensor block: 1 is taken when the input is released (nobody present any more).
create table if not exists defSwitchSensorActionType (ActionType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSwitchSensorActionType (ActionType, NoteInChn, NoteInEng) values
  (0, '触发时', 'When triggered'),
  (1, '释放后', 'When released');
