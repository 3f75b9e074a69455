#pragma once
// The designer's one picture reader: room pictures and icon bitmaps as the designer shows them. JPEG files are
// decoded with libjpeg directly (as the screen's own encoder wrote them); anything else (BMP) through QImage. A
// damaged or hostile file gives a null image with a reason; it never ends the program.

#include <QImage>
#include <QString>
#include <optional>

// The largest side of a picture the designer decodes.
inline constexpr int MaxDesignerPictureSide = 8192;

// The bytes of a picture file within the bound its header's pixels set (OpenPictureFile); nothing, with the reason
// in *error, when the file cannot be read or is larger.
std::optional<QByteArray> ReadDesignerPictureBytes(const QString& path, QString* error = nullptr);
// The picture in the file; a null image, with the reason in *error, when it cannot be read.
QImage ReadDesignerPicture(const QString& path, QString* error = nullptr);
// The same for a picture held in memory (a file already read, a transfer).
QImage DecodeDesignerPicture(const QByteArray& bytes, QString* error = nullptr);
