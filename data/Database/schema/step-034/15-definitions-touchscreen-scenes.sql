-- The types of a touch-screen scene (tblGraphicsQueInfo.Mode); safe to apply again. A scene without a type
-- reads as 0, the normal scene.
create table if not exists defTSSceneType (ID integer primary key, NoteInChn text, NoteInEng text);
insert or ignore into defTSSceneType (ID, NoteInChn, NoteInEng) values
  (0, '普通场景', 'Normal scene'),
  (1, '开关场景', 'On/off scene');
