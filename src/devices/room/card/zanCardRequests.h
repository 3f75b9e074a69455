#pragma once
// The card reader's two reads (device area 26). The dispatcher takes their answers: 0x20DC's reader type goes to
// CardReaderReplyByte (KeepCardReaderType), 0x20D8's frame to RecBuf.
//
// Each sets the expected source to the reader, makes up to 4 tries of 2000 ms and then shows the time-out
// text (frmMainZanVelmora/00959) under the caption given. True on the answer or while the program closes;
// false on a time-out, while another request waits, or after an error (shown with the request's name).

#include <QString>
#include <QtGlobal>

// 0x20DB -> 0x20DC (the reader's type).
bool ReadCard20DB(quint8 subNetID, quint8 deviceID, const QString& caption = {});
// 0x20D7 [IC card start address, RF card start address] -> 0x20D8 (the card presented, or an error code).
bool ReadCard20D7(quint8 subNetID, quint8 deviceID, quint8 icStart, quint8 rfStart, const QString& caption = {});
