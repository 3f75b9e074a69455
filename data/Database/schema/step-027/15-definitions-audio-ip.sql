-- The network audio player 902 has an IP port: its window shows and writes its network settings. Safe to apply
-- again.

update defDeviceType set IsHasIP=1 where DeviceType=902;
