#pragma once
// The DALI module's address table as the editor's DALI pages read it: the last table the reply entry kept
// (QueReplyBytes, one byte an address), what a byte means, and the status list's fault image.

#include <QtGlobal>

class QLineEdit;

inline constexpr int QueDALIAddresses = 48;
inline constexpr quint8 QueDALIAddressInUse = 255;   // a byte of the address table (else 128 used twice, else free)
inline constexpr int QueDALIFaultImage = 6;   // the status list's image of a ballast or lamp that reports a fault

// Byte i of the module's last table read (0 when none was read).
quint8 QueDALITableByte(int index);
// An address box holds 1..48; anything else becomes "1", selected. False when it had to be replaced (an emptied
// box waits for the user's next key; the buttons refuse an empty box).
bool CheckDALIAddressBox(QLineEdit* edit);
// The last table forgotten (every byte 0), before a read whose reply is to be told apart from the last one.
void ClearQueReplyBytes();
