#include "ui/deviceviews/zanPictureFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "ui/deviceviews/zanWholePicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace {

// The most bytes a pixel takes in a picture file of the kinds offered, and decoded: four channels of 16 bits.
constexpr qint64 MostBytesPerPixel = 8;
// What a picture file holds besides its pixels: headers, a palette, a colour profile, metadata, a thumbnail.
constexpr qint64 PictureFileExtras = 16 * FileBound::MiB;

qint64 PictureFileBound(qint64 pixels)
{
    return std::min(pixels, MostPicturePixels) * MostBytesPerPixel + PictureFileExtras;
}

// The decoder takes every picture the bound takes, at 8 bytes a pixel (Qt's own limit stops short of a phone's
// photograph): once, before the first picture is decoded.
void LetTheDecoderTakeTheBound()
{
    static const bool raised = [] {
        const int needed = int(MostPicturePixels * MostBytesPerPixel / FileBound::MiB);
        if (QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() < needed)
            QImageReader::setAllocationLimit(needed);
        return true;
    }();
    Q_UNUSED(raised);
}

// other/00489: the picture has more pixels than a picture may have.
QString TooManyPixels(const QString& path, const QSize& size)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00489")),
                         "The picture % was not taken: it is # x & pixels, more than the * pixels a picture may have.")
        .replace(QLatin1Char('#'), QString::number(size.width()))
        .replace(QLatin1Char('&'), QString::number(size.height()))
        .replace(QLatin1Char('*'), QString::number(MostPicturePixels))
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

// other/00490: the file holds no picture of a kind the program shows (its header tells none).
QString NoPicture(const QString& path)
{
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00490")),
                         "The file % was not taken: it is no picture the program can show (jpg, jpeg, bmp, png, ico).")
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

// other/00496: the picture cannot be decoded whole.
QString NotWhole(const QString& path, const QString& reason)
{
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00496")),
                         "The picture % was not taken: it cannot be read whole, it is cut short or its picture data is "
                         "damaged (&).")
        .replace(QLatin1Char('&'), reason)
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

QString Refuse(QFile& file, const QString& refusal)
{
    file.close();
    return refusal;
}

// Whether the picture opened in `file` decodes whole, each picture it holds (an icon holds several); else false with
// the decoder's reason.
bool DecodesWhole(QFile& file, QString* reason)
{
    if (IsJpegStart(file.peek(3)))
        return JpegDecodesWhole(file, reason);
    if (!BmpHoldsItsPixels(file, reason))
        return false;
    QImageReader reader(&file);
    do {
        if (reader.read().isNull()) {
            *reason = reader.errorString();
            return false;
        }
    } while (reader.jumpToNextImage());
    return true;
}

} // namespace

QString OpenPictureFile(const QString& path, QFile& file)
{
    if (QString refusal = OpenChosenFile(path, file, PictureFileBound(MostPicturePixels)); !refusal.isEmpty())
        return refusal;
    // Whoever decodes the picture opened here (a window, the designer) takes every one the bound takes.
    LetTheDecoderTakeTheBound();
    // The header alone is read: a file whose header tells no picture would be taken and never shown.
    const QSize declared = QImageReader(&file).size();
    if (!declared.isValid())
        return Refuse(file, NoPicture(path));
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > MostPicturePixels)
        return Refuse(file, TooManyPixels(path, declared));
    if (const qint64 bound = PictureFileBound(pixels); file.size() > bound)
        return Refuse(file, FileTooLarge(path, file.size(), bound));
    file.seek(0);
    return {};
}

QString NotWholePictureRefusal(const QString& path)
{
    QFile file;
    if (!OpenPictureFile(path, file).isEmpty())
        return {};
    QString reason;
    return DecodesWhole(file, &reason) ? QString() : NotWhole(path, reason);
}

bool CopyPictureFileInto(const QString& from, TWholeFileWriter& to, QString* error)
{
    QFile source;
    if (QString refusal = OpenPictureFile(from, source); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    return CopyOpenedFileInto(source, to, error);
}

bool CopyPictureFile(const QString& from, const QString& to, QString* error)
{
    TWholeFileWriter copy(to, NewCopy);
    return CopyPictureFileInto(from, copy, error) && (copy.Commit() || FailWithReason(error, copy.Error()));
}

QImage ReadShownPicture(const QString& path, QString* refusal, const QSize& shownSize)
{
    QFile file;
    if (QString why = OpenPictureFile(path, file); !why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return QImage();
    }
    // Decoded from the file as it is read: only the picture takes memory, and where it is shown smaller than it is,
    // the decoder makes it at that size (a photograph's JPEG is decoded at a fraction of its size).
    QImageReader reader(&file);
    if (shownSize.isValid())
        reader.setScaledSize(shownSize);
    return reader.read();
}

QPixmap ReadPixmapFor(const QString& path, const QLabel* image)
{
    return QPixmap::fromImage(ReadShownPicture(path, nullptr, image->hasScaledContents() ? image->size() : QSize()));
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
