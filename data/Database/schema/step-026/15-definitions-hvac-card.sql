-- The HVAC controllers of area 21 and the card reader of area 26. The type numbers are ours: 2100 is the plain
-- controller, 2101 the one that also broadcasts its temperature to another device (its window edits the
-- broadcast settings instead of the control page), 2600 the card reader. The HVAC window's status poll takes its
-- interval in seconds from the one row of defAirConditonRefreshInterval. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (2100, '空调控制器', 'HVAC controller', '空调控制器 (温度、风速和冷热模式)', 'HVAC controller (temperature, fan speed and cool/heat mode)', 21, 0, ''),
  (2101, '温度广播空调控制器', 'HVAC controller with broadcast', '空调控制器 (温度广播)', 'HVAC controller (temperature broadcast)', 21, 0, ''),
  (2600, '读卡器', 'Card reader', '读卡器 (IC卡和RF卡)', 'Card reader (IC and RF cards)', 26, 0, '');

create table if not exists defAirConditonRefreshInterval (
  RefreshInterval integer not null default 2
);

insert into defAirConditonRefreshInterval (RefreshInterval)
  select 2 where not exists (select 1 from defAirConditonRefreshInterval);
