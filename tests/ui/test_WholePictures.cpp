// A chosen picture is decoded whole before anything takes it: one cut short or with damaged picture data is refused as
// it is chosen, by its name, in every format the program shows (Qt's own JPEG and BMP readers take a cut file
// silently, so those are checked apart); every sound picture is taken, the largest the bound takes too. A model's and
// an address's picture chosen so leave the picture shown before as it was.

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanPictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

namespace test_WholePictures {

namespace {

// A picture no format makes small, so that a cut falls into its pixels: colour bands and a grain.
QImage Grained(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor((x * 7 + y) % 256, (y * 5) % 256, (x * y * 13) % 256));
    return picture;
}

QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return bytes;
}

// The PNG cut after its header: its chunks up to the first of its image data (IDAT), whose length and type stand, and
// a few bytes of that data.
QByteArray PngHeaderOnly(const QByteArray& png)
{
    return png.left(png.indexOf("IDAT") + 4 + 4);
}

// The PNG with bytes in the middle of its image data (its first IDAT chunk) changed: the chunk's CRC no longer holds.
QByteArray PngWithDamagedData(QByteArray png)
{
    const qsizetype idat = png.indexOf("IDAT");
    const quint32 length = qFromBigEndian<quint32>(png.constData() + idat - 4);
    for (qsizetype at = idat + 4 + length / 2; at < idat + 4 + length / 2 + 8; ++at)
        png[at] = char(png[at] ^ 0x5A);
    return png;
}

class WholePicturesTest : public TZanTest {
protected:
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TZanTest::TearDown();
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = source_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
        return path;
    }
    static void Choose(const QString& file)
    {
        SetPictureChooser([file](QWidget*, const QString&) { return file; });
    }
    static QString Said() { return (TestMessages().Messages + TestMessages().Errors).join('\n'); }
    // The refusal of a picture that cannot be read whole, naming the file.
    static bool SaysNotWhole(const QString& file)
    {
        return Said().startsWith(GetLanguageText("other", "00496").section('%', 0, 0))
               && Said().contains(QDir::toNativeSeparators(file));
    }

    TTempUserDir userDir_;
    QTemporaryDir source_;
};

TEST_F(WholePicturesTest, APictureThatCannotBeDecodedWholeIsRefusedAsItIsChosenAndASoundOneIsTaken)
{
    const QImage picture = Grained(97, 61);   // an odd width: a BMP's rows are padded
    const QByteArray png = Encoded(picture, "PNG");
    const QByteArray jpeg = Encoded(picture, "JPG");
    const QByteArray progressive = Encoded(picture, "JPG", true);
    const QByteArray bmp = Encoded(picture, "BMP");
    const QByteArray ico = Encoded(Grained(48, 48, QImage::Format_ARGB32), "ICO");
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9") && progressive != jpeg);
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool Taken;
    } rows[] = {
        {"a PNG cut after its header", PngHeaderOnly(png), false},
        {"a PNG with damaged image data", PngWithDamagedData(png), false},
        {"a PNG cut in its image data", png.left(png.size() * 3 / 4), false},
        {"a JPEG cut in its image data", jpeg.left(jpeg.size() * 3 / 4), false},
        {"a progressive JPEG cut in its image data", progressive.left(progressive.size() * 3 / 4), false},
        {"a BMP cut in its pixels", bmp.left(bmp.size() * 3 / 4), false},
        {"an icon cut in its pixels", ico.left(ico.size() * 3 / 4), false},
        {"a PNG", png, true},
        {"a PNG of 16 bits a channel", Encoded(Grained(97, 61, QImage::Format_RGBA64), "PNG"), true},
        {"a JPEG", jpeg, true},
        {"a progressive JPEG", progressive, true},
        // Its data is whole: nothing of the picture is made up.
        {"a JPEG that lacks only its end marker", jpeg.chopped(2), true},
        {"a BMP", bmp, true},
        {"a BMP that lacks only its last row's padding", bmp.chopped(1), true},
        {"an icon", ico, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TestMessages().Clear();
        const QString file = Write(QStringLiteral("chosen"), row.Bytes);
        Choose(file);
        if (row.Taken) {
            EXPECT_EQ(ChoosePictureFile(nullptr, QString()), file);
            EXPECT_EQ(Said(), "");
        } else {
            EXPECT_EQ(ChoosePictureFile(nullptr, QString()), "");
            EXPECT_EQ(TestMessages().Messages.size(), 1);
            EXPECT_TRUE(SaysNotWhole(file)) << Said().toStdString();
        }
    }
}

// The largest pictures the bound takes, 8192 x 8192, are decoded whole as they are chosen and taken.
TEST_F(WholePicturesTest, TheLargestPicturesAreTaken)
{
    QImage largest(8192, 8192, QImage::Format_RGB32);
    largest.fill(QColor(20, 90, 200));
    for (const char* format : {"JPG", "PNG", "BMP"}) {
        SCOPED_TRACE(format);
        TestMessages().Clear();
        const QString file = Write(QStringLiteral("largest"), Encoded(largest, format));
        Choose(file);
        EXPECT_EQ(ChoosePictureFile(nullptr, QString()), file);
        EXPECT_EQ(Said(), "");
        QFile::remove(file);
    }
}

TEST_F(WholePicturesTest, AModelsOrAnAddresssPictureThatCannotBeReadWholeChangesNothing)
{
    ASSERT_TRUE(QDir().mkpath(PictureFolder()));
    const QString relay = QStringLiteral("12路继电器");
    const auto modelPicture = [&relay] {
        QString name;
        GetSearchResultFrmDB("select PicName from defDeviceType where Model=?", "PicName", "", name, {relay});
        return name;
    };
    const struct {
        const char* Name;
        std::function<bool()> Take;
        std::function<QString()> Shown;
    } places[] = {
        {"the model's picture", [&] { return UpLoadPic(PublicQuery2, nullptr, relay, modelPicture()); }, modelPicture},
        {"the address's picture",
         [] {
             try {
                 return UpLoadAddressPic(nullptr, 1, 2);
             } catch (const std::exception& refusal) {   // as its page shows it
                 ShowErrorBox(refusal, QStringLiteral("(UpLoadAddressPic)"));
                 return false;
             }
         },
         [] { return AddressPicName(1, 2); }},
    };
    const QByteArray png = Encoded(Grained(64, 48), "PNG");
    const QByteArray jpeg = Encoded(Grained(64, 48), "JPG");
    const struct {
        const char* Name;
        QByteArray Bytes;
    } refused[] = {{"cut after its header", PngHeaderOnly(png)},
                   {"with damaged image data", PngWithDamagedData(png)},
                   {"a JPEG cut", jpeg.left(jpeg.size() / 2)}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.Name);
        Choose(Write(QStringLiteral("Former.png"), png));
        ASSERT_TRUE(place.Take());
        const QString former = place.Shown();
        const QStringList stored = QDir(PictureFolder()).entryList(QDir::Files);
        for (const auto& picture : refused) {
            SCOPED_TRACE(picture.Name);
            TestMessages().Clear();
            const QString file = Write(QStringLiteral("Chosen.png"), picture.Bytes);
            Choose(file);
            EXPECT_FALSE(place.Take());
            EXPECT_TRUE(SaysNotWhole(file)) << Said().toStdString();
            EXPECT_EQ(place.Shown(), former);
            EXPECT_EQ(QDir(PictureFolder()).entryList(QDir::Files), stored);
        }
        // What it showed it still shows.
        QLabel image;
        EXPECT_FALSE(ReadPixmapFor(PictureFilePath(former), &image).isNull());
    }
}

} // namespace

} // namespace test_WholePictures
