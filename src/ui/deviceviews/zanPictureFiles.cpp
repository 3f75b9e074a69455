#include "ui/deviceviews/zanPictureFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

QImage ReadPictureFile(const QString& path, qint64 maxBytes, const char* format, QString* refusal)
{
    const std::optional<QByteArray> bytes = ReadChosenFile(path, maxBytes, refusal);
    return bytes ? QImage::fromData(*bytes, format) : QImage();
}

QPixmap ReadPixmapFile(const QString& path)
{
    return QPixmap::fromImage(ReadPictureFile(path, FileBound::Picture));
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
