-- Channel turn-on and power-on delays: the backup reads them from the relay modules, the 48-channel dimmers and
-- the hotel room module, so the restore writes them back to the same types.
update defDeviceType set IsHasTurnonDelayPoweronDelay=1 where DeviceType between 423 and 437 or DeviceType in (16, 32);
