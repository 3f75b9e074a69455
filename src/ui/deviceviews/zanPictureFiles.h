#pragma once
// Pictures and icons read from a file: a picture the installer chose, one in the user's folders (pic/, the icons
// and the designer's folders) or a shipped one. Every one is read through the checked open (zanChosenFile.h): only a
// regular file is read, without ever waiting, so a FIFO, a device or a folder in a picture's place, or swapped in
// after a dialog looked at it, gives no picture instead of holding the window for good or reading without end. A
// picture is never read by its name through Qt (QImage, QPixmap, QIcon, QImageReader), which opens it blocking.
// A picture is bounded by the pixels its header declares: at most MostPicturePixels (8192 x 8192, a phone's
// photograph of 48 M pixels is taken), each of at most 8 bytes (four channels of 16 bits, the most a picture of the
// kinds offered stores), and room for its headers and metadata. A picture of more pixels is refused once its header is
// read (other/00489), a file larger than its header's pixels can fill too (other/00488), and one whose header tells
// no picture (other/00490), by name, before a byte of its pixels is read or copied: a picture is refused when it is
// chosen, never once it was stored. Every picture the bound
// takes is decoded (the decoder's own limit is raised to the bound), where shown smaller at the size it is shown.
// A chosen picture is decoded whole before anything takes it (NotWholePictureRefusal, which the one chooser asks,
// ChoosePictureFile in zanDevicePic.h): one cut short or with damaged picture data is refused by name (other/00496),
// never stored to show "Cannot show the picture" afterwards.

#include <QSize>
#include <QString>

class QFile;
class QIcon;
class QImage;
class QLabel;
class QPixmap;
class TWholeFileWriter;

// The most pixels a picture may have.
inline constexpr qint64 MostPicturePixels = qint64(8192) * 8192;

// Opens the picture file at `path` for reading as OpenChosenFile does, within the bound above: the refusal, or an
// empty text with `file` open at its start.
QString OpenPictureFile(const QString& path, QFile& file);
// other/00496 with the decoder's reason when the file at `path` opens as a picture within the bound above but cannot be
// decoded whole (a PNG or an icon cut short or with damaged data, a JPEG whose decoder would make part of it up, a BMP
// whose file ends before its pixels do); empty for one that decodes whole, and for a file OpenPictureFile refuses (the
// place that takes it refuses it by that check, as it reads it).
QString NotWholePictureRefusal(const QString& path);
// Copies the picture file at `from` within the bound above into the new file `to`, whole or not at all; false with
// the refusal or the reason (the source cannot be read, the target cannot be written) in *error.
bool CopyPictureFile(const QString& from, const QString& to, QString* error);
// The same into a writer the caller commits (a picture that replaces the one of its name).
bool CopyPictureFileInto(const QString& from, TWholeFileWriter& to, QString* error);

// The picture of a picture file within the bound above, decoded from the file (at `shownSize` when one is given); a
// null picture when the file is refused, unreadable or no picture (the refusal's text in *refusal when it was
// refused).
QImage ReadShownPicture(const QString& path, QString* refusal = nullptr, const QSize& shownSize = QSize());
// The same as a pixmap, for a window.
QPixmap ReadPixmapFile(const QString& path);
// The picture as `image` shows it: decoded at its size where it stretches its picture to fit.
QPixmap ReadPixmapFor(const QString& path, const QLabel* image);
// The picture in a file of at most `maxBytes` bytes (a panel's small pictures), read in the format its bytes show or
// in `format` ("BMP"); a null picture as above.
QImage ReadPictureFile(const QString& path, qint64 maxBytes, const char* format = nullptr, QString* refusal = nullptr);
// Every picture the file holds (an .ico holds one of each size) as the sizes of one icon (FileBound::Icon); a null
// icon as above.
QIcon ReadIconFile(const QString& path, QString* refusal = nullptr);
