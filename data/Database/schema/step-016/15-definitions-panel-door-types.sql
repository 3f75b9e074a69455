-- The door and hotel panels besides the hotel card panel 3061 (same conventions as 15-definitions-panel.sql of
-- step 4; safe to apply again). The panel window's doorbell and hotel sheets serve them; without these rows a
-- panel of these types found on the bus could not be listed or opened. MaxValue is the key count: the doorbell
-- panels' first four keys carry fixed roles, the card switches 3064/3065 have one key per card kind.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (3054, '门铃面板', 'Doorbell panel', '门铃面板 (门铃设置)', 'Doorbell panel (doorbell settings)', 2, 4, ''),
  (3056, '门铃插卡面板', 'Doorbell card panel', '门铃插卡面板 (房号及发卡)', 'Doorbell card panel (room number and cards)', 2, 4, ''),
  (3059, '语音门铃面板', 'Voice doorbell panel', '语音门铃面板 (语音提示)', 'Voice doorbell panel (spoken prompts)', 2, 8, ''),
  (3060, '酒店身份面板', 'Hotel identity panel', '酒店身份面板 (酒店、楼栋、楼层、房号)', 'Hotel identity panel (hotel, building, floor, room)', 2, 4, ''),
  (3064, '酒店取电开关', 'Hotel card switch', '酒店取电开关 (五种房卡)', 'Hotel card switch (five card kinds)', 2, 5, ''),
  (3065, '酒店取电开关二', 'Hotel card switch 2', '酒店取电开关 (五种房卡)', 'Hotel card switch (five card kinds)', 2, 5, '');
