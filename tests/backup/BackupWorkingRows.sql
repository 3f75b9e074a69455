-- Working rows of four read devices, as the backup engine leaves them: a 12-channel dimmer (DIndex 1), a
-- 4-channel relay (2), a hotel room module (3) and a wall panel (4), and a device of no interest (9) whose rows
-- must never reach a backup.

insert into tmpDevice (DIndex, SeriesID, SubNetID, DeviceID, DeviceType, Model, MAC, IP, RouteIP, IPMAC1, IPMAC2,
  IPMAC3, IPMAC4, IPMAC5, IPMAC6, Port, QtyRedLevel, QtyGreenLevel, DMXChannels, DMXPort, MaxLevel, ChangeValue,
  Remark, JumpinessValue, TouchoffAgain, BusTo232TransType, KeyLock, DMXChannelStartAddr, SensorSensitivity,
  SensorLocalControl, TmpACarea, IsOnLine) values
  (1, 0, 1, 10, 7, '12ch dimmer', '53.03.00.00.00.00.00.0A', '', '', '', '', '', 0, 0, 0, 6000, 0, 0, 0, 0, 100, 0,
   'Bob''s dimmer', 0, 0, 0, 0, 0, 0, 0, 0, 1),
  (2, 0, 1, 11, 423, 'Relay 4ch', '53.03.00.00.00.00.00.0B', null, null, null, null, null, null, null, null, null,
   null, null, null, null, null, null, 'Stairs', null, null, null, null, null, null, null, null, 1),
  (3, 0, 1, 14, 603, 'Hotel room', '', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Room 101', 0, 0, 0, 0, 0,
   0, 0, 0, 1),
  (4, 0, 1, 20, 172, '8-key panel', '', '', '', '', '', '', 0, 0, 0, 0, 30, 70, 0, 0, 0, 0, 'Hall panel', 0, 3, 0, 1,
   5, 2, 1, 4, 1),
  (9, 0, 1, 99, 7, 'Other', '', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Other', 0, 0, 0, 0, 0, 0, 0, 0, 1);

insert into tmpZone (ZoneIndex, DIndex, Remark, IsUpdatedRemark, QtyChns, PowerOnResumeTypeFlag, PowerOnResumeQue,
  IsHadSeriesForKorvex) values
  (2, 1, 'Hall', 1, 8, 1, 3, 1),
  (1, 1, 'Bob''s room', 1, 4, 0, 0, 0),
  (1, 2, 'Stairs', 1, 4, null, null, null),
  (1, 3, 'Room', 1, 1, 2, 5, 0),
  (1, 9, 'Other', 1, 12, 0, 0, 0);

insert into tmpChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO, Remark, QtyLoadType, QtyLowLimit, QtyHighLimit,
  QtyMaxLevel, QtyTurnOnDelayTime, QtyPowerOnDelayTime, QtyChnsDistribute, QtyChnsChangeAttribute,
  CurtainStartDelay, CurtainCloseDelay) values
  (1, 1, 1, 1, 'Desk', 1, 0, 100, 100, 0.5, 2, 1, 0, 0, 0),
  (2, 1, 1, 2, 'Bed', 2, 5, 95, 90, 1.0, 0, 2, 1, 0, 0),
  (3, 1, 1, 3, 'It''s the lamp', 3, 0, 100, 100, 0, 0, 3, 0, 0, 0),
  (4, 1, 1, 4, '', 4, 0, 100, 100, 0, 0, 4, 0, 0, 0),
  (5, 2, 1, 1, 'Hall 1', 1, 0, 100, 100, 0, 0, 5, 0, 0, 0),
  (6, 2, 1, 2, 'Hall 2', 1, 0, 100, 100, 0, 0, 6, 0, 0, 0),
  (7, 2, 1, 3, 'Hall 3', 1, 0, 100, 100, 0, 0, 7, 0, 0, 0),
  (8, 2, 1, 4, 'Hall 4', 1, 0, 100, 100, 0, 0, 8, 0, 0, 0),
  (9, 2, 1, 5, 'Hall 5', 1, 0, 100, 100, 0, 0, 9, 0, 0, 0),
  (10, 2, 1, 6, 'Hall 6', 1, 0, 100, 100, 0, 0, 10, 0, 0, 0),
  (11, 2, 1, 7, 'Hall 7', 1, 0, 100, 100, 0, 0, 11, 0, 0, 0),
  (12, 2, 1, 8, 'Hall 8', 1, 0, 100, 100, 0, 0, 12, 0, 0, 0),
  (1, 1, 2, 1, 'Fan', 0, null, null, null, null, null, null, null, null, null),
  (2, 1, 2, 2, 'Pump', 0, null, null, null, null, null, null, null, null, null),
  (3, 1, 2, 3, 'Light', 0, null, null, null, null, null, null, null, null, null),
  (4, 1, 2, 4, 'Door', 0, null, null, null, null, null, null, null, null, null),
  (1, 1, 3, 1, 'Curtain', 5, 0, 100, 100, 0, 0, 1, 0, 12, 15),
  (1, 1, 9, 1, 'Other', 1, 0, 100, 100, 0, 0, 1, 0, 0, 0);

insert into tmpChnsDistributeTable (DIndex, DimmerIndex, ChnsIndex) values
  (1, 2, 3), (1, 1, 5), (1, 3, 1), (9, 1, 1);

insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, KeyFunType, SubNetID, DeviceID,
  FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond, IsHadUpdated, KeyFunTypeNote, ObjDeviceInfo,
  ObjFirstLevelInfo, ObjSecondLevelInfo) values
  (3, 2, 1, 0, 0x59, 1, 14, 1, 100, 0, 3, 0, null, null, null, null),
  (3, 1, 1, 0, 0x55, 1, 14, 2, 0, 0, 0, 1, null, null, null, null),
  (4, 2, 1, 0, 0x59, 1, 10, 1, 100, 1, 30, 0, 'Scene', '1-10', 'Zone 1', 'Scene 3'),
  (4, 1, 2, 0, 0x5C, 1, 10, 2, 1, 0, 0, 0, 'Sequence', '1-10', 'Zone 2', 'Bob''s sequence'),
  (4, 1, 1, 0, 0x59, 1, 11, 1, 0, 0, 5, 1, 'Scene', '1-11', 'Zone 1', 'Scene 0'),
  (9, 1, 1, 0, 0x59, 1, 99, 1, 1, 0, 0, 1, 'Scene', '', '', '');

insert into tmpQue (QueIndex, ZoneIndex, DIndex, Remark, QtyRunTimeMinute, QtyRunTimeSecond, QtyRunTimeTenthSecond)
  values
  (3, 2, 1, 'Party', 0, 5, 0),
  (0, 1, 1, 'Off', 0, 0, 0),
  (1, 1, 1, 'Bob''s reading', 1, 30, 0),
  (1, 1, 2, 'All on', 0, 1, 0),
  (1, 1, 9, 'Other', 0, 1, 0);

insert into tmpQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, QtyBright) values
  (6, 3, 2, 1, 60), (5, 3, 2, 1, 50), (7, 3, 2, 1, 0), (8, 3, 2, 1, 0), (9, 3, 2, 1, 0), (10, 3, 2, 1, 0),
  (11, 3, 2, 1, 0), (12, 3, 2, 1, 0),
  (2, 1, 1, 1, 20), (1, 1, 1, 1, 10), (3, 1, 1, 1, 0), (4, 1, 1, 1, 0),
  (1, 1, 1, 2, 100), (2, 1, 1, 2, 0), (3, 1, 1, 2, 0), (4, 1, 1, 2, 0),
  (1, 1, 1, 9, 1);

insert into tmpSeries (SeriesIndex, ZoneIndex, DIndex, Remark, Mode, ModeNote, QtyTotalStep, QtyRunTimes,
  SeriesStatus, SeriesStatusNote) values
  (2, 1, 1, 'Bob''s chase', 3, 'Random', 2, '4', 1, 'In use'),
  (1, 1, 1, 'Gone', 1, 'Forward', 1, '0', 0, 'Released'),
  (1, 1, 9, 'Other', 1, 'Forward', 1, '1', 1, 'In use');

insert into tmpStep (StepIndex, SeriesIndex, ZoneIndex, DIndex, QueIndex, QtyIntervalMinute, QtyIntervalSecond,
  QtyIntervalTenthSecond) values
  (2, 2, 1, 1, 0, 0, 2, 0),
  (1, 2, 1, 1, 1, 0, 1, 5),
  (1, 1, 1, 1, 3, 0, 9, 0),
  (1, 1, 1, 9, 1, 0, 1, 0);

insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, Remark, IsHadUpdatedRemark, KeyMode, KeyModeID,
  IsHadUpdatedMode, LightingInfo, IsSaveStatus) values
  (4, 2, 0, 'Bob''s key', 0, 'Single on/off', 2, 0, 1, 0),
  (4, 1, 0, 'Door', 1, 'Combined', 4, 1, 0, 1),
  (9, 1, 0, 'Other', 1, 'Single on', 1, 1, 0, 0);

insert into tmpAirObjInfo (DIndex, OrderID, Type, SubNetID, DeviceID, ObjType, Parm1, Parm2, Parm3, Parm4) values
  (4, 1, 3, 1, 30, 2, 4, 5, 6, 7),
  (4, 2, 1, 1, 31, 1, 0, 0, 0, 0),
  (9, 1, 1, 1, 99, 1, 1, 1, 1, 1);
