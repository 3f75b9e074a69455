#include "ui/deviceviews/zanPictureFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

namespace {

// The most bytes a pixel takes in a picture file of the kinds offered: four channels of 16 bits.
constexpr qint64 MostBytesPerPixel = 8;
// What a picture file holds besides its pixels: headers, a palette, a colour profile, metadata, a thumbnail.
constexpr qint64 PictureFileExtras = 16 * FileBound::MiB;

// The most pixels a picture may have: as many as the decoder takes at four bytes a pixel (with Qt's own limit
// when none is set).
qint64 MostPicturePixels()
{
    const int limit = QImageReader::allocationLimit();
    return qint64(limit > 0 ? limit : 256) * FileBound::MiB / 4;
}

qint64 PictureFileBound(qint64 pixels)
{
    return std::min(pixels, MostPicturePixels()) * MostBytesPerPixel + PictureFileExtras;
}

} // namespace

QString OpenPictureFile(const QString& path, QFile& file)
{
    if (QString refusal = OpenChosenFile(path, file, PictureFileBound(MostPicturePixels())); !refusal.isEmpty())
        return refusal;
    // The header alone is read; a file whose header tells no size is left to the decoder and the bound above.
    if (const QSize declared = QImageReader(&file).size(); declared.isValid()) {
        const qint64 bound = PictureFileBound(qint64(declared.width()) * declared.height());
        if (file.size() > bound) {
            const QString refusal = FileTooLarge(path, file.size(), bound);
            file.close();
            return refusal;
        }
    }
    file.seek(0);
    return {};
}

bool CopyPictureFile(const QString& from, const QString& to, QString* error)
{
    QFile source;
    if (QString refusal = OpenPictureFile(from, source); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    return CopyOpenedFile(source, to, error);
}

QImage ReadShownPicture(const QString& path, QString* refusal)
{
    QFile file;
    if (QString why = OpenPictureFile(path, file); !why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return QImage();
    }
    // Decoded from the file as it is read: only the picture takes memory.
    return QImageReader(&file).read();
}

QPixmap ReadPixmapFile(const QString& path)
{
    return QPixmap::fromImage(ReadShownPicture(path));
}

QImage ReadPictureFile(const QString& path, qint64 maxBytes, const char* format, QString* refusal)
{
    const std::optional<QByteArray> bytes = ReadChosenFile(path, maxBytes, refusal);
    return bytes ? QImage::fromData(*bytes, format) : QImage();
}

QIcon ReadIconFile(const QString& path, QString* refusal)
{
    QIcon icon;
    std::optional<QByteArray> bytes = ReadChosenFile(path, FileBound::Icon, refusal);
    if (!bytes)
        return icon;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    do {
        if (const QImage picture = reader.read(); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    } while (reader.jumpToNextImage());
    return icon;
}
