// The designer's picture reader: JPEG pictures as the screens and the designer write them, in colour and grey,
// BMP icons, and files that are damaged, cut short, too large or no picture at all, each refused with a reason
// and never ending the program.

#include "touchscreen/design/zanDesignerPictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_DesignerPictureReader {

namespace {

// A picture with four coloured quarters, so that a decoder that mixes up channels or rows shows it.
QImage QuarterPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           x < width / 2 ? (y < height / 2 ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                         : (y < height / 2 ? qRgb(30, 40, 210) : qRgb(240, 240, 240)));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 100)) << format;
    return bytes;
}

// Near enough for a JPEG of quality 100 in the middle of a flat quarter.
bool IsNear(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12
        && std::abs(qBlue(a) - qBlue(b)) < 12;
}

TEST(DesignerPictureReader, JpegAndBmpPicturesReadWithTheirSizeAndColours)
{
    const QImage picture = QuarterPicture(624, 377);
    for (const char* format : {"JPG", "BMP"}) {
        QString error;
        const QImage read = DecodeDesignerPicture(Encoded(picture, format), &error);
        ASSERT_FALSE(read.isNull()) << format << ": " << error.toStdString();
        EXPECT_EQ(read.size(), picture.size()) << format;
        for (const QPoint p : {QPoint(100, 80), QPoint(500, 80), QPoint(100, 300), QPoint(500, 300)})
            EXPECT_TRUE(IsNear(read.pixel(p), picture.pixel(p))) << format << " at " << p.x() << "," << p.y();
    }
    const QImage grey = DecodeDesignerPicture(Encoded(picture.convertToFormat(QImage::Format_Grayscale8), "JPG"));
    ASSERT_FALSE(grey.isNull());
    EXPECT_EQ(qRed(grey.pixel(500, 300)), qGreen(grey.pixel(500, 300))) << "a grey JPEG reads as grey";
}

TEST(DesignerPictureReader, DamagedOrForeignFilesAreRefusedWithAReason)
{
    const QByteArray jpeg = Encoded(QuarterPicture(64, 64), "JPG");
    QByteArray badHeader = jpeg;
    badHeader[20] = char(0x00); // inside the JFIF header segment
    badHeader.truncate(40);
    for (const auto& [what, bytes] : std::vector<std::pair<const char*, QByteArray>>{
             {"a JPEG marker and nothing else", QByteArray("\xFF\xD8\xFF", 3)},
             {"a JPEG cut in its header", badHeader},
             {"random bytes after a JPEG marker", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(500, '\x5A')},
             {"no picture at all", QByteArray("plain text, not a picture")},
             {"nothing", QByteArray()}}) {
        QString error;
        EXPECT_TRUE(DecodeDesignerPicture(bytes, &error).isNull()) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
    }
}

TEST(DesignerPictureReader, FilesAreReadWithinTheirSizeLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Hall.jpg");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Encoded(QuarterPicture(624, 377), "JPG"));
    }
    EXPECT_EQ(ReadDesignerPicture(path).size(), QSize(624, 377));
    // Up to what its pixels can fill at 8 bytes each, with 16 MiB for headers and metadata: read; a byte more: refused.
    const qint64 bound = qint64(624) * 377 * 8 + 16 * 1024 * 1024;
    {
        QFile file(path);
        ASSERT_TRUE(file.resize(bound));
    }
    EXPECT_EQ(ReadDesignerPicture(path).size(), QSize(624, 377));
    {
        QFile file(path);
        ASSERT_TRUE(file.resize(bound + 1));
    }
    QString error;
    EXPECT_TRUE(ReadDesignerPicture(path, &error).isNull());
    EXPECT_TRUE(error.contains(QString::number(bound + 1))) << error.toStdString();
    EXPECT_TRUE(ReadDesignerPicture(dir.filePath("Missing.jpg"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

} // namespace test_DesignerPictureReader
