-- The network audio player (area 28) beside the audio player 901 of step 1: it keeps its songs on an SD card
-- like the 901, lists kept on an FTP server besides, and names its files in UTF-16. Safe to apply again.

insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DescribeInChn, DescribeInEng, DeviceArea, MaxValue, PicName) values
  (902, '网络音乐播放器', 'Network audio player', '网络音乐播放器 (MP3、收音和FTP)', 'Network audio player (MP3, radio and FTP)', 28, 0, '');
