#pragma once
// Pictures and icons read from a file: a picture the installer chose, one in the user's folders (pic/, the icons
// and the designer's folders) or a shipped one. Every one is read through the checked open (zanChosenFile.h): only a
// regular file is read, without ever waiting, so a FIFO, a device or a folder in a picture's place, or swapped in
// after a dialog looked at it, gives no picture instead of holding the window for good or reading without end. A
// picture is never read by its name through Qt (QImage, QPixmap, QIcon, QImageReader), which opens it blocking.
// A file larger than its kind may be (zanFileBounds.h) is refused by its size before a byte of it is read.

#include <QString>

class QIcon;
class QImage;
class QPixmap;

// The picture in a file of at most `maxBytes` bytes, read in the format its bytes show or in `format` ("BMP"); a
// null picture when the file is refused, unreadable or no picture (the refusal's text in *refusal when it was
// refused).
QImage ReadPictureFile(const QString& path, qint64 maxBytes, const char* format = nullptr, QString* refusal = nullptr);
// A picture shown in a window (FileBound::Picture).
QPixmap ReadPixmapFile(const QString& path);
// Every picture the file holds (an .ico holds one of each size) as the sizes of one icon (FileBound::Icon); a null
// icon as above.
QIcon ReadIconFile(const QString& path, QString* refusal = nullptr);
