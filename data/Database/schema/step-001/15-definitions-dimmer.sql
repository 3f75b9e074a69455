-- Code-to-text tables of dimmer and relay modules, and the libraries their dialogs edit.
-- Texts follow the rules at the top of 15-definitions-targets.sql.

create table if not exists defSeriesStatus (SeriesStatus integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSeriesStatus (SeriesStatus, NoteInChn, NoteInEng) values
  (0, '空闲', 'Free'),
  (1, '使用中', 'In use');

-- Sequence modes; a mode without a row is shown with the text of mode 4.
create table if not exists defSeriesMode (Mode integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defSeriesMode (Mode, NoteInChn, NoteInEng) values
  (1, '顺序', 'Forward'),
  (2, '逆序', 'Backward'),
  (3, '往返', 'Back and forth'),
  (4, '随机', 'Random');

-- Load types of channels; the installer renames them in the load type list. A channel whose load type has no
-- row is shown with the text of load type 0.
create table if not exists defChnsLoadType (LoadType integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defChnsLoadType (LoadType, NoteInChn, NoteInEng) values
  (0, '未定义负载', 'Undefined load');

create table if not exists defChnsChange (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defChnsChange (ID, NoteInChn, NoteInEng) values
  (0, '渐变', 'Gradual'),
  (1, '跳变', 'Instant');

-- Scene levels of relay channels: 0 off, 100 on, anything else leaves the relay as it is (50 for the code
-- lookups, 255 for the scene pages).
create table if not exists defRelayStatus (RelayStatus integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defRelayStatus (RelayStatus, NoteInChn, NoteInEng) values
  (0, '关', 'Off'),
  (50, '不变', 'Unchanged'),
  (100, '开', 'On'),
  (255, '不动作', 'No action');

create table if not exists defOnOff (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defOnOff (ID, NoteInChn, NoteInEng) values
  (0, '关', 'Off'),
  (100, '开', 'On');

-- Power-on restore of a zone: 1 restores a fixed scene, 0 the scene that was on before the power failed.
create table if not exists defPoweronResumeCue (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defPoweronResumeCue (ID, NoteInChn, NoteInEng) values
  (0, '断电前场景', 'Scene before power failure'),
  (1, '指定场景', 'Fixed scene');

-- Level display of the 512-channel models: 0 percent, 1 the stored value 0 to 255.
create table if not exists def512ChnsShowStyle (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into def512ChnsShowStyle (ID, NoteInChn, NoteInEng) values
  (0, '百分比', 'Percent'),
  (1, '原始值', 'Raw value');

-- DALI fade time and fade rate of index X: T = 0.5 * sqrt(2^X) seconds, F = 506 / sqrt(2^X) steps per second.
create table if not exists defFadeTime (X integer primary key, FadeTime text);
insert or ignore into defFadeTime (X, FadeTime) values
  (1, '0.71'), (2, '1.00'), (3, '1.41'), (4, '2.00'), (5, '2.83'), (6, '4.00'), (7, '5.66'), (8, '8.00'),
  (9, '11.31'), (10, '16.00'), (11, '22.63'), (12, '32.00'), (13, '45.25'), (14, '64.00'), (15, '90.51');
create table if not exists defFadeRate (X integer primary key, FadeRate text);
insert or ignore into defFadeRate (X, FadeRate) values
  (1, '357.80'), (2, '253.00'), (3, '178.90'), (4, '126.50'), (5, '89.45'), (6, '63.25'), (7, '44.72'),
  (8, '31.63'), (9, '22.36'), (10, '15.81'), (11, '11.18'), (12, '7.91'), (13, '5.59'), (14, '3.95'),
  (15, '2.80');

-- Channels of the hotel room module: 1-2 dimmers, 3-6 relays, 7-8 fluorescent lamps, 9 the curtain.
create table if not exists defHotelCtrlType (Type integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defHotelCtrlType (Type, NoteInChn, NoteInEng) values
  (1, '调光', 'Dimmer'),
  (2, '继电器', 'Relay'),
  (3, '日光灯', 'Fluorescent lamp'),
  (4, '窗帘', 'Curtain');
create table if not exists defHotelChnsType (Channel integer primary key, Type integer);
insert or ignore into defHotelChnsType (Channel, Type) values
  (1, 1), (2, 1), (3, 2), (4, 2), (5, 2), (6, 2), (7, 3), (8, 3), (9, 4);

-- The DMX lamp library: lamp types, their sub-types and materials. The installer builds it; it starts empty.
create table if not exists defDMXLampType (DMXLampType integer primary key, Remark text);
create table if not exists defDMXLampSubType (
  DMXLampSubType integer, DMXLampType integer, QtyChns integer, Remark text,
  primary key (DMXLampType, DMXLampSubType)
);
create table if not exists defMaterial (MaterialID integer primary key, Remark text);
create table if not exists defMaterialDtl (MaterialDtlID integer, MaterialID integer, Remark text, primary key (MaterialID, MaterialDtlID));

-- Circuit monitoring: the state of a circuit in a warning reply, and the warning modes in the order the circuit
-- monitor lists them (1 on/off state only, 2 with maximum currents, 3 with maximum and minimum currents).
-- Both are read-only lookups although their names begin with tmp.
create table if not exists tmpWarnState (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpWarnState (ID, NoteInChn, NoteInEng) values
  (0, '正常', 'Normal'),
  (1, '报警', 'Warning');
create table if not exists tmpWarnMode (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into tmpWarnMode (ID, NoteInChn, NoteInEng) values
  (1, '通断报警', 'On off warning'),
  (2, '过流报警', 'Overcurrent warning'),
  (3, '电流范围报警', 'Current range warning');
