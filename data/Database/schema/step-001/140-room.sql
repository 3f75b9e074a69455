-- Working tables of room devices. Only the columns that the shared helpers read are here; the room-device
-- family adds the rest.

-- Songs of an audio player by level (folder); FileNameBK holds the 8-character short name.
create table tmpAudio (DIndex integer, bytLevel integer, FileNameBK text);
create index tmpAudioLevel on tmpAudio (DIndex, bytLevel);
