#pragma once
// Whether a chosen picture decodes whole, for the formats whose decoder takes a cut or damaged file silently: Qt's JPEG
// reader fills what libjpeg cannot decode with grey and only warns, its BMP reader leaves the rows a cut file lacks
// black. So a JPEG is decoded here with libjpeg directly (at an eighth of its size: every byte of its data is still
// decoded, at little cost) and its warnings read, and a BMP's length is checked against the pixels its header
// declares. What Qt's readers refuse themselves (a PNG cut short or with damaged data, which fails its CRC) is theirs.

class QByteArray;
class QIODevice;
class QString;

// Whether the bytes begin a JPEG file (its start-of-image marker and the next marker's 0xFF).
bool IsJpegStart(const QByteArray& head);
// Decodes the JPEG read from `device`: false, with libjpeg's reason in *reason, when it cannot be decoded or part of
// its pixels would be made up (its data ends inside a scan or before a later scan of a picture of several, or is
// damaged). One whose data is whole but that lacks only its end marker is whole.
bool JpegDecodesWhole(QIODevice& device, QString* reason);
// For an uncompressed BMP (the device at its start): false, with the reason, when the file ends before the pixels its
// header declares (its last row's padding may be missing). True for any other file.
bool BmpHoldsItsPixels(QIODevice& device, QString* reason);
