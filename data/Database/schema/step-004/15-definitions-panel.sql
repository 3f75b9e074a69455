-- The wall-panel family's device types (same conventions as 15-definitions-devices.sql of step 1; safe to apply
-- again). MaxValue is the panel's key count (keys per page on paginated panels), the channel count of the DMX
-- input module. The reply dispatcher hands every frame of areas 2, 14 and 22 to the panel family by these rows.
--
-- The wireless receiver (2201) and the DMX input module (2214) carry type numbers chosen by this program: the
-- catalogue had none for them. Type 172 (the 8-key LED panel) came with step 1.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (64, '6键互锁面板', 'Interlock panel 6 keys', '6键面板 (按键互锁)', 'Wall panel, 6 keys (interlocked keys)', 2, 6, ''),
  (75, '4键场景面板', 'Scene panel 4 keys', '4键场景面板', 'Scene panel, 4 keys', 2, 4, ''),
  (79, '液晶空调面板', 'LCD HVAC panel', '液晶面板 (空调页面)', 'LCD panel (HVAC page)', 2, 8, ''),
  (83, '语音面板', 'Voice panel', '语音面板 (语音提示)', 'Voice panel (spoken prompts)', 2, 8, ''),
  (86, '空调温控面板', 'HVAC thermostat panel', '空调温控面板 (长空调设置)', 'HVAC thermostat panel (long HVAC blocks)', 2, 8, ''),
  (87, '空调音乐面板', 'HVAC music panel', '空调音乐面板 (长空调设置)', 'HVAC and music panel (long HVAC blocks)', 2, 8, ''),
  (88, '地暖面板', 'Floor heating panel', '地暖面板 (空调页面)', 'Floor heating panel (HVAC page)', 2, 8, ''),
  (149, '多功能触摸面板', 'Multi function touch panel', '多功能触摸面板 (空调、音乐和收音)', 'Multi function touch panel (HVAC, music and radio)', 2, 8, ''),
  (249, '分页面板', 'Paged panel', '分页面板 (每页4键)', 'Paged panel (4 keys a page)', 2, 4, ''),
  (274, '8键语音面板', 'Voice panel 8 keys', '8键语音面板 (语音提示)', 'Voice panel, 8 keys (spoken prompts)', 2, 8, ''),
  (285, '50键面板', 'Panel 50 keys', '50键面板 (分页)', 'Wall panel, 50 keys (pages)', 2, 10, ''),
  (604, '大屏触摸面板', 'Large touch panel', '大屏触摸面板 (99个按键目标)', 'Large touch panel (99 key targets)', 2, 16, ''),
  (605, '大屏红外触摸面板', 'Large IR touch panel', '大屏触摸面板 (红外及99个按键目标)', 'Large touch panel (IR and 99 key targets)', 2, 16, ''),
  (3061, '酒店插卡面板', 'Hotel card panel', '酒店插卡面板 (房卡及门铃)', 'Hotel card panel (key card and doorbell)', 2, 8, ''),
  (2201, '8键无线接收器', 'Wireless receiver 8 keys', '无线接收器 (8键遥控地址)', 'Wireless receiver (8 keys a remote address)', 22, 8, ''),
  (2214, '8路DMX输入模块', 'DMX input module 8ch', '8路DMX输入模块', 'DMX input module, 8 channels', 14, 8, '');

-- Capability flags of the panel types.
update defDeviceType set IsHasPagination=1 where DeviceType in (249, 285, 604, 605);
update defDeviceType set IsHas99KeyObject=1 where DeviceType in (604, 605, 2214);
update defDeviceType set IsHasKeyRelation=1 where DeviceType in (64, 75, 79, 86, 87, 88, 149, 172, 249, 285, 604, 605);
update defDeviceType set IsHasKeyLock=1 where DeviceType in (79, 86, 87, 88, 149, 172, 604, 605, 3061);
update defDeviceType set IsHasDownloadPic=1 where DeviceType in (64, 249, 274);
update defDeviceType set IsHasAdjustOfPanel=1 where DeviceType in (79, 86, 87, 88, 149);
update defDeviceType set IsHasIR=1 where DeviceType in (149, 605);
update defDeviceType set IsHotel=1 where DeviceType=3061;
