-- Code tables and the icon library of the touch-screen designer (safe to apply again).

-- The object kinds an icon stands for.
create table if not exists defTouchScreenIconType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defTouchScreenIconType (ID, NoteInChn, NoteInEng) values
  (1, '灯光', 'Lamp'),
  (2, '窗帘', 'Curtain'),
  (3, '红外设备', 'IR appliance'),
  (4, '空调', 'Air conditioner');

-- The time types of a timer point: the screen decides what 0 and 1 mean; 2 is a fixed time of day.
create table if not exists defTimeTypeOfTS (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defTimeTypeOfTS (ID, NoteInChn, NoteInEng) values
  (0, '时间类型0', 'Time type 0'),
  (1, '时间类型1', 'Time type 1'),
  (2, '固定时间', 'Fixed time');

-- Member kinds of timer groups a touch screen runs besides those of step 1: IR, GPRS and security control.
insert or ignore into defKindInTS (KindID, NoteInChn, NoteInEng)
  select ID, NoteInChn, NoteInEng from defGroupMemberType where ID in (12, 13, 17);

-- The icon library: 0 is the default icon (never listed, stands in for a deleted icon), 1 to 15 the built-in
-- icons, whose 60 x 60 pictures ship in Graphical interfaces/Icon/. Installers add icons from 16 on.
create table if not exists defTouchScreenIcon (
  ID integer primary key, BMPOnFileName text default '', BMPOffFileName text default '',
  OrderNO integer default 0, Type integer default 1
);
insert or ignore into defTouchScreenIcon (ID, BMPOnFileName, BMPOffFileName, OrderNO, Type) values
  (0, 'DefaultOn.bmp', 'DefaultOff.bmp', 0, 1),
  (1, 'Lamp1On.bmp', 'Lamp1Off.bmp', 1, 1),
  (2, 'Lamp2On.bmp', 'Lamp2Off.bmp', 2, 1),
  (3, 'Lamp3On.bmp', 'Lamp3Off.bmp', 3, 1),
  (4, 'Lamp4On.bmp', 'Lamp4Off.bmp', 4, 1),
  (5, 'Lamp5On.bmp', 'Lamp5Off.bmp', 5, 1),
  (6, 'Lamp6On.bmp', 'Lamp6Off.bmp', 6, 1),
  (7, 'Curtain1On.bmp', 'Curtain1Off.bmp', 7, 2),
  (8, 'Curtain2On.bmp', 'Curtain2Off.bmp', 8, 2),
  (9, 'Curtain3On.bmp', 'Curtain3Off.bmp', 9, 2),
  (10, 'Appliance1On.bmp', 'Appliance1Off.bmp', 10, 3),
  (11, 'Appliance2On.bmp', 'Appliance2Off.bmp', 11, 3),
  (12, 'Appliance3On.bmp', 'Appliance3Off.bmp', 12, 3),
  (13, 'AirCondition1On.bmp', 'AirCondition1Off.bmp', 13, 4),
  (14, 'AirCondition2On.bmp', 'AirCondition2Off.bmp', 14, 4),
  (15, 'AirCondition3On.bmp', 'AirCondition3Off.bmp', 15, 4);
