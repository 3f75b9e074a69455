#pragma once
// The audio players' reply entry (device area 28): every answer of the requests in zanAudioRequests.h, taken
// only from the expected source (CurSubNetID, CurDeviceID). One table maps each answer code to its handler;
// each handler checks that the frame carries the bytes it reads and that a length it copies stays inside the
// frame and RecBuf (a frame asking for more is dropped whole). The dispatcher sends the frame on to its default
// step afterwards (TAfterReplyEntry::DefaultStep), which lists players not yet on line.

#include <QByteArray>

void ReceiveUDPOfTuvradio(const QByteArray& frame, quint16 op, quint16 contextCode);

// The FTP password an answer 0x022B carries (item 3), and the one a write 0x022C sends, are shown as "**" in
// the command test window's log.
void RegisterAudioLogSecrets();
