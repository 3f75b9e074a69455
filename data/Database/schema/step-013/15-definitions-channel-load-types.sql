-- The load types a channel can be given; the installer renames them in the load type list (a rename is kept:
-- rows the project already has are never replaced). Load type 0 is the channel without a load type.
insert or ignore into defChnsLoadType (LoadType, NoteInChn, NoteInEng) values
  (1, '白炽灯', 'Incandescent'),
  (2, '卤素灯', 'Halogen'),
  (3, '低压卤素灯', 'Low voltage halogen'),
  (4, '荧光灯', 'Fluorescent'),
  (5, 'LED灯', 'LED'),
  (6, '节能灯', 'Compact fluorescent'),
  (7, '电机', 'Motor'),
  (8, '插座', 'Socket'),
  (9, '其他负载', 'Other load');
