#pragma once
// Texts turned into the byte forms that devices keep: comma lists of numbers, fixed-length texts, UTF-16 bytes
// and the 8-character short names of an audio player's songs.

#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <optional>
#include <span>

// Takes the comma-separated numbers of the text into out[0], out[1], ... (low byte of each). Stops at the end of
// the text, at an empty field (",,") and at a field that is not a number, and at the end of `out`. Returns the
// number of bytes written.
int SplitByCommaToBytes(const QString& text, std::span<quint8> out);

// A value of a backup file's list as `text.trimmed().toInt(ok, 10)` (or toUInt) reads it: the usual value, one to
// nine ASCII digits, read at once, anything else through Qt, so that what is taken and refused stays the same. A
// restore reads every number of a file.
int ListInt(QStringView text, bool* ok);
uint ListUInt(QStringView text, bool* ok);

// The strict reader of the backup files' lists: cuts the text at `separator` and stores each trimmed piece as a
// byte at out[firstIndex], out[firstIndex + 1], ...; an empty rest after the last separator is ignored. Returns
// the number of bytes stored, or nothing (and `out` partly written) when a piece is no whole number from 0 to
// 255 or the pieces do not fit into `out`: a list a file got wrong is refused, never cut or wrapped.
std::optional<int> ParseByteList(QStringView text, QChar separator, int firstIndex, std::span<quint8> out);

// The trimmed text as a device keeps it in a field of `length` bytes: cut to that many bus bytes (never inside
// a two-byte character) and filled up with blanks.
QString FitText(const QString& text, int length);

// Reads the text in groups of four hexadecimal digits, one UTF-16 character each; a group 0000 ends the text,
// groups above 65509 are skipped, and so is everything from the first group that is not hexadecimal.
QString HexToUnicodeText(const QString& hexText);
// The text as UTF-16, two bytes per character, the low byte first when `lowByteFirst` is set.
TByteDynArray TextToUnicodeBytes(const QString& text, bool lowByteFirst);

// A short name that no song of the level (tmpAudio rows of the device and level) has yet: the first 6 bus bytes
// of the file name, "~" and a digit (Mornin~1 ... Mornin~9), then one byte less and "~~" (Morni~~1 ...). An empty
// file name leaves `out` as it is.
void GetShortAudioFileName(const QString& dIndex, const QString& fileName, quint8 level, QString& out);
