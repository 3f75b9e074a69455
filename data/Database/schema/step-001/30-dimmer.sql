-- Working tables of dimmer and relay modules (what was read from a module in this run) and their project twins
-- (the project's own copy, written by the dialogs and the download paths).
--
-- * DIndex is the device: the tmp tables use the DIndex of the device's tmpDevice row, the tbl twins the one of
--   its tblDevice row. Zone, channel, scene, sequence, step and group numbers count from 1, as the module does.
-- * A value stored by a reply decoder sets its IsHadUpdated... flag (IsUpdatedRemark in tmpZone) to 1; a page
--   that starts a new read sets the flags to 0 or deletes the rows. IsQueCtrl marks rows built from what the
--   module reported.
-- * Remarks are stored as the module sent them, trimmed, at most 20 bytes.
-- * Each working table has the key its decoders select by, so a repeated read cannot leave a second row.

create table tmpZone (
  ZoneIndex integer not null,                  -- 1..number of zones (at most 240)
  DIndex integer not null,
  Remark text,
  IsUpdatedRemark integer default 0,
  QtyChns integer default 0,
  IsQueCtrl integer default 0,
  PowerOnResumeTypeFlag integer, PowerOnResumeQue integer,
  IsHadSeriesForKorvex integer default 0,      -- 1 on the zone that holds the sequences (one-zone models)
  primary key (DIndex, ZoneIndex)
);

create table tmpChns (
  ChnsIndex integer not null,                  -- channel on the module, 1..MaxValue (at most 512)
  ZoneIndex integer,
  DIndex integer not null,
  ChnsNO integer,                              -- running number inside its zone, from 1
  Remark text, IsHadUpdatedChnsName integer default 0,
  QtyLoadType integer, IsHadUpdatedLoadType integer default 0,
  QtyLowLimit integer, IsHadUpdatedLowLimit integer default 0,
  QtyHighLimit integer, IsHadUpdatedHighLimit integer default 0,
  QtyMaxLevel integer, IsHadUpdatedMaxLevel integer default 0,
  QtyTurnOnDelayTime real, IsHadUpdatedTurnOnDelayTime integer default 0,   -- seconds, one decimal
  QtyPowerOnDelayTime integer, IsHadUpdatedPowerOnDelayTime integer default 0,
  QtyChnsChangeAttribute integer, IsHadUpdatedChangeAttribute integer default 0,
  QtyFadeRate integer, IsHadUpdatedFadeRate integer default 0,
  QtySysFail integer, IsHadUpdatedSysFail integer default 0,
  QtyPowerOn integer, IsHadUpdatedPowerOn integer default 0,
  QtyChnsDistribute integer, IsHadUpdatedChnsDistribute integer default 0,
  CurtainStartDelay integer, CurtainCloseDelay integer,                      -- seconds
  primary key (DIndex, ChnsIndex)
);

create table tmpQue (
  QueIndex integer not null,
  ZoneIndex integer not null,
  DIndex integer not null,
  Remark text, IsHadUpdatedQueName integer default 0,
  QtyRunTimeMinute integer, QtyRunTimeSecond integer, QtyRunTimeTenthSecond integer,
  IsHadUpdatedRunTime integer default 0,
  IsQueCtrl integer default 0,
  IsSrcCurCopyQue integer default 0,
  primary key (DIndex, ZoneIndex, QueIndex)
);

create table tmpQueBright (
  ChnsIndex integer not null, QueIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0,
  primary key (DIndex, ZoneIndex, QueIndex, ChnsIndex)
);

-- The scene-level dialogs' editing copy of one scene.
create table tmpEditQueBright (
  ChnsIndex integer, QueIndex integer, ZoneIndex integer, DIndex integer,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0
);
create unique index tmpEditQueBrightScene on tmpEditQueBright (DIndex, ZoneIndex, QueIndex, ChnsIndex);

create table tmpSeries (
  SeriesIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  Remark text, IsHadUpdatedSeriesName integer default 0,
  Mode integer, ModeNote text,
  QtyTotalStep integer,
  QtyRunTimes text,                            -- the number, or the text shown for 0
  IsHadUpdatedModeAndTotalStep integer default 0,
  SeriesStatus integer, SeriesStatusNote text, -- 1 in use, 0 free
  IsQueCtrl integer default 0,
  primary key (DIndex, ZoneIndex, SeriesIndex)
);

create table tmpStep (
  StepIndex integer not null, SeriesIndex integer not null, ZoneIndex integer not null, DIndex integer not null,
  QueIndex integer,
  QtyIntervalMinute integer, QtyIntervalSecond integer, QtyIntervalTenthSecond integer,
  primary key (DIndex, ZoneIndex, SeriesIndex, StepIndex)
);

-- Which channel each output position drives (0: none).
create table tmpChnsDistributeTable (
  DIndex integer not null, DimmerIndex integer not null, ChnsIndex integer,
  primary key (DIndex, DimmerIndex)
);

-- Groups of the 96-channel DMX module: remark, run times (each at most 30:00) and channel levels.
create table tmp96ChannelDMXGroup (
  GroupIndex integer not null, DIndex integer not null,
  Remark text, IsHadUpdatedRemark integer default 0,
  UpTimeMinute integer, UpTimeSecond integer, DownTimeMinute integer, DownTimeSecond integer,
  IsHadUpdatedRunTime integer default 0,
  primary key (DIndex, GroupIndex)
);
create table tmp96ChannelDMXBright (
  ChnsIndex integer not null, GroupIndex integer not null, DIndex integer not null,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0,
  primary key (DIndex, GroupIndex, ChnsIndex)
);
-- The group-level dialog's copy of one group.
create table tmp96ChannelDMXBrightTMP (
  ChnsIndex integer, GroupIndex integer, DIndex integer,
  QtyBright integer, IsHadUpdatedQtyBright integer default 0
);
create index tmp96ChannelDMXBrightTMPGroup on tmp96ChannelDMXBrightTMP (DIndex, GroupIndex, ChnsIndex);

-- Project twins.
create table tblZone (ZoneIndex integer, DIndex integer, Remark text, QtyChns integer);
create index tblZoneDevice on tblZone (DIndex, ZoneIndex);

create table tblChns (
  ChnsIndex integer, ZoneIndex integer, DIndex integer, ChnsNO integer, Remark text,
  LoadType integer, QtyLowLimit integer, QtyHighLimit integer, QtyMaxLevel integer,
  QtyTurnOnDelayTime real, QtyPowerOnDelayTime integer
);
create index tblChnsDevice on tblChns (DIndex, ChnsIndex);

create table tblQue (
  QueIndex integer, ZoneIndex integer, DIndex integer, Remark text,
  QtyRunTimeMinute integer, QtyRunTimeSecond integer, QtyRunTimeTenthSecond integer
);
create index tblQueDevice on tblQue (DIndex, ZoneIndex, QueIndex);

create table tblQueBright (
  ChnsIndex integer, QueIndex integer, ZoneIndex integer, DIndex integer, ChnsNO integer, QtyBright integer
);
create index tblQueBrightScene on tblQueBright (DIndex, ZoneIndex, QueIndex, ChnsIndex);

create table tblSeries (
  SeriesIndex integer, ZoneIndex integer, DIndex integer, Remark text,
  Mode integer, QtyTotalStep integer, RunTimes integer, Status integer   -- Status 1: in use
);
create index tblSeriesDevice on tblSeries (DIndex, ZoneIndex, SeriesIndex);

create table tblStep (
  StepIndex integer, SeriesIndex integer, ZoneIndex integer, DIndex integer, QueIndex integer,
  QtyIntervalMinute integer, QtyIntervalSecond integer, QtyIntervalTenthSecond integer
);
create index tblStepSequence on tblStep (DIndex, ZoneIndex, SeriesIndex, StepIndex);
