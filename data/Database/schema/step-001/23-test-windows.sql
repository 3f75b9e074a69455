-- The command test window's target address and operation code (a decimal number), and the load output test
-- window's own values, in one row that both windows update without a condition.
create table tblTestCMDAddr (
  SubNetID integer, DeviceID integer, OperateCode integer,
  SubNetIDLoadout integer, DeviceIDLoadout integer, ChnsIDLoadout integer, IntervalOfLoadOutput integer
);
insert into tblTestCMDAddr (SubNetID, DeviceID, OperateCode, SubNetIDLoadout, DeviceIDLoadout, ChnsIDLoadout,
                            IntervalOfLoadOutput)
  values (1, 1, 14, 1, 1, 1, 2000);

-- The panel test window: the panel last read with the modes of its keys (one row) ...
create table tmpNewTestPanel (
  SubNetID integer, DeviceID integer, DeviceType integer, MaxKey integer,
  KeyOne integer, KeyTwo integer, keyThree integer, keyFour integer,
  KeyFive integer, KeySix integer, KeySeven integer, KeyEight integer
);

-- ... and the functions of each key, numbered from 1 (DIndex) in the order the panel gave them.
create table tmpTestPanelKeyOne (
  DIndex integer, FunNum integer, SubID integer, DeviceID integer, Type integer,
  Param1 integer, Param2 integer, RunTimeMinute integer, RunTimeSecond integer
);
create table tmpTestPanelKeyTwo as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeyThree as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeyFour as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeyFive as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeySix as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeySeven as select * from tmpTestPanelKeyOne where 0;
create table tmpTestPanelKeyEight as select * from tmpTestPanelKeyOne where 0;
