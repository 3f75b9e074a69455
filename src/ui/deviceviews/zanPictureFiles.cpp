#include "ui/deviceviews/zanPictureFiles.h"

#include "foundation/program/zanChosenFile.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

QImage ReadPictureFile(const QString& path, const char* format, QString* refusal)
{
    const std::optional<QByteArray> bytes = ReadChosenFile(path, refusal);
    return bytes ? QImage::fromData(*bytes, format) : QImage();
}

QPixmap ReadPixmapFile(const QString& path)
{
    return QPixmap::fromImage(ReadPictureFile(path));
}

QIcon ReadIconFile(const QString& path)
{
    QIcon icon;
    std::optional<QByteArray> bytes = ReadChosenFile(path);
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
