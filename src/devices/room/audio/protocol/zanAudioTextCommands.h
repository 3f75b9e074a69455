#pragma once
// The text commands an audio player takes on 0x192E (SendAudioTextCommand): plain ASCII, numbers in decimal
// without leading zeros. The player reports the end of a list update on 0x192F (AudioUpdateState = 50).

#include <QString>

// Where a list plays from: the player's own SD card lists ("S1"), its FTP lists ("S2"), the radio ("S5").
enum class TAudioSource { DeviceList = 1, FTPList = 2, Radio = 5 };

// Plays song `song` of list `list`: "*S1LIST3,SONG2".
QString AudioPlayCommand(TAudioSource source, int list, int song);
// Plays radio station `station`: "*S5LIST4,SONG0".
QString RadioPlayCommand(int station);
// Stops a source: "*S1STOP", "*S2STOP", "*S5STOP".
QString AudioStopCommand(TAudioSource source);
// Volume 0..79 (a value outside is kept inside) of zone `zone`: "*Z1VOL20" (the radio's is zone 1).
QString AudioVolumeCommand(int zone, int volume);
// Lets the player rebuild its SD card list ("*S1UPDATELIST") or its FTP list ("*S2UPDATELIST").
QString AudioUpdateListCommand(TAudioSource source);

constexpr quint8 AudioUpdateFinished = 50;
