#pragma once
// The designer's picture functions: a chosen BMP or JPEG picture brought to the size a screen shows (stretched
// over the whole area) and encoded as a JPEG of quality 100 with libjpeg, as the screens read them. A picture
// that does not decode gives an empty result with a reason; nothing here writes a file.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The size of a screen's full-screen picture and of a room picture in the designer.
inline constexpr QSize ScreenPictureSize(800, 480);
inline constexpr QSize RoomPictureSize(624, 377);

// The two picture formats the designer takes.
enum class TPictureKind { Unknown, Bitmap, Jpeg };

// The kind a file name's extension names: "bmp" and "jpg" in any letter case, "jpeg" too with `takeJpeg`.
TPictureKind PictureKindOfName(const QString& fileName, bool takeJpeg);

// The one stretch rule: a picture of another size in either dimension is drawn stretched over the whole target
// size; a picture of the target size is kept as it is. So every picture comes out at the target size.
QImage StretchPictureToSize(const QImage& picture, QSize size);
QImage StretchPictureTo800x480(const QImage& picture);
QImage StretchRoomPic(const QImage& picture);

// The picture in the bytes, which must be of the given kind (a BMP named .jpg is refused); null with the reason.
QImage DecodePictureOfKind(const QByteArray& bytes, TPictureKind kind, QString* error = nullptr);
// The JPEG file decoded; null with the reason when it is no JPEG or cannot be read.
QImage JPEGFileToBitmap(const QString& path, QString* error = nullptr);
// The picture encoded as a baseline JPEG of quality 100; empty (with the reason) for a null picture or when
// libjpeg fails.
QByteArray BitmapToJPEG(const QImage& bitmap, QString* error = nullptr);
