// The designer's picture functions: every picture comes out at the target size (the stretch rule), the JPEG
// encoder writes quality 100 with the colours in place, a picture must be of the kind its name says, and the
// screen picture conversion writes one 800 x 480 JPEG into ScreenPic, replacing a file of that name and leaving
// nothing behind when the picture does not decode.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/PictureTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/pictures/zanPictureCoding.h"
#include "touchscreen/pictures/zanDesignerPictureFiles.h"

#include <QDir>
#include <QTemporaryDir>

namespace test_PictureFunctions {

namespace {

// Two-coloured pictures, red on the left and blue on the right, go through the stretching,
// encoding, decoding and conversion functions, and a few pixels show whether the picture survived.
// Chosen files lie in a temporary folder of their own, while results go to the screen picture
// folder under the temporary user folder. What is listed in the second can therefore only come
// from a conversion or from the test itself. The designer folders have to be prepared before any
// conversion, which the fixture does for each test.
class PictureFunctionsTest : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
    }
    QString Chosen(const QString& name) const { return source_.path() + '/' + name; }
    // Hidden files are listed too, so a leftover with a hidden name would also be seen. Sorting
    // makes the order independent of the file system.
    static QStringList ScreenPictures()
    {
        QStringList files = QDir(UserFilePath(UserFile::DesignerScreenPictures)).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

    TTempUserDir user_;
    QTemporaryDir source_;
};

TEST_F(PictureFunctionsTest, EveryPictureComesOutAtTheTargetSizeAndOneOfThatSizeStaysAsItIs)
{
    // The sizes cover larger and smaller pictures, other proportions, one already at the room size
    // and a single pixel.
    const QSize sizes[] = {{1024, 768}, {800, 600}, {640, 480}, {800, 200}, {300, 480}, {624, 377}, {1, 1}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage picture = TwoColourPicture(size);
        EXPECT_EQ(StretchPictureTo800x480(picture).size(), QSize(800, 480));
        EXPECT_EQ(StretchRoomPic(picture).size(), QSize(624, 377));
    }
    const QImage exact = TwoColourPicture({800, 480});
    // This compares the pixels, not only the size: a picture already at the target size must not
    // be resampled.
    EXPECT_EQ(StretchPictureTo800x480(exact), exact);
    // Stretched over the whole area: the left half stays red, the right half blue.
    const QImage stretched = StretchRoomPic(TwoColourPicture({100, 50}));
    // Row 188 is the middle of 377, and the two points lie about ten pixels in from the left and
    // right edges. That is far from the seam at 312, where scaling may blend the colours.
    EXPECT_TRUE(IsNearColour(stretched.pixel(10, 188), Qt::red));
    EXPECT_TRUE(IsNearColour(stretched.pixel(614, 188), Qt::blue));
}

TEST_F(PictureFunctionsTest, TheEncoderWritesQualityHundredWithTheColoursInPlace)
{
    const QByteArray jpeg = BitmapToJPEG(TwoColourPicture({64, 32}));
    // These bytes are the JPEG start marker and the first byte of the marker after it.
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
    const QList<int> quantization = JpegQuantizationValues(jpeg);
    // Without this, a JPEG in which no tables were found would pass the next check, as an empty
    // list equals a list of zero ones.
    ASSERT_FALSE(quantization.isEmpty());
    EXPECT_EQ(quantization, QList<int>(quantization.size(), 1)) << "quality 100 divides by 1 everywhere";

    const QImage decoded = DecodeDesignerPicture(jpeg);
    ASSERT_EQ(decoded.size(), QSize(64, 32));
    // Swapped red and blue channels would exchange these two colours. The comparison allows a
    // small difference because JPEG is lossy.
    EXPECT_TRUE(IsNearColour(decoded.pixel(4, 16), Qt::red));
    EXPECT_TRUE(IsNearColour(decoded.pixel(60, 16), Qt::blue));

    QString error;
    // A null image gives empty bytes and a reason, so callers can tell failure by the empty
    // result.
    EXPECT_TRUE(BitmapToJPEG(QImage(), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PictureFunctionsTest, APictureMustBeOfTheKindItsNameSays)
{
    // The same picture is saved in both formats, so the cases below differ only in the bytes and
    // the kind asked for.
    ASSERT_TRUE(WriteTwoColourPicture(Chosen("real.bmp"), {40, 30}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Chosen("real.jpg"), {40, 30}, "JPG"));
    const QByteArray bmp = FileBytes(Chosen("real.bmp"));
    const QByteArray jpg = FileBytes(Chosen("real.jpg"));
    const struct {
        const QByteArray* Bytes;
        TPictureKind Kind;
        bool Decodes;
    } cases[] = {
        {&bmp, TPictureKind::Bitmap, true},
        {&jpg, TPictureKind::Jpeg, true},
        {&bmp, TPictureKind::Jpeg, false},
        {&jpg, TPictureKind::Bitmap, false},
        {&jpg, TPictureKind::Unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << ", bytes " << (c.Bytes == &bmp ? "BMP" : "JPG"));
        QString error;
        const QImage picture = DecodePictureOfKind(*c.Bytes, c.Kind, &error);
        EXPECT_EQ(!picture.isNull(), c.Decodes);
        // The reason is filled exactly when the picture is refused; a success must leave it empty.
        EXPECT_EQ(error.isEmpty(), c.Decodes);
    }
    EXPECT_EQ(JPEGFileToBitmap(Chosen("real.jpg")).size(), QSize(40, 30));
    // A readable BMP still gives a null image here, because this function accepts JPEG content
    // only.
    EXPECT_TRUE(JPEGFileToBitmap(Chosen("real.bmp")).isNull());

    const struct {
        const char* Name;
        TPictureKind WithJpeg;
        TPictureKind WithoutJpeg;
    } names[] = {
        {"a.bmp", TPictureKind::Bitmap, TPictureKind::Bitmap},   {"a.BmP", TPictureKind::Bitmap, TPictureKind::Bitmap},
        {"a.JPG", TPictureKind::Jpeg, TPictureKind::Jpeg},       {"a.jpeg", TPictureKind::Jpeg, TPictureKind::Unknown},
        {"a.png", TPictureKind::Unknown, TPictureKind::Unknown}, {"bmp", TPictureKind::Unknown, TPictureKind::Unknown},
        {"a.jpg.png", TPictureKind::Unknown, TPictureKind::Unknown},
    };
    // The flag decides about ".jpeg" alone: with it the name is a JPEG, without it Unknown, while
    // ".jpg" counts either way. Case does not matter, just the last ending counts ("a.jpg.png" is
    // Unknown), and "bmp" without a dot has no ending.
    for (const auto& n : names) {
        EXPECT_EQ(PictureKindOfName(QLatin1String(n.Name), true), n.WithJpeg) << n.Name;
        EXPECT_EQ(PictureKindOfName(QLatin1String(n.Name), false), n.WithoutJpeg) << n.Name;
    }
}

TEST_F(PictureFunctionsTest, AScreenPictureBecomesOneJpegOf800x480InScreenPic)
{
    // The stored name is the part before the first dot plus a lower-case ".jpg", so "two.dots.jpg"
    // becomes "two.jpg". Two chosen files that share that first part would end up under one name.
    const struct {
        const char* Name;
        QSize Size;
        const char* Format;
        const char* Stored;
    } cases[] = {
        {"hall.bmp", {1024, 768}, "BMP", "hall.jpg"},  {"wide.BMP", {800, 600}, "BMP", "wide.jpg"},
        {"small.bmp", {640, 480}, "BMP", "small.jpg"}, {"exact.bmp", {800, 480}, "BMP", "exact.jpg"},
        {"photo.JPG", {1024, 768}, "JPG", "photo.jpg"}, {"tiny.jpeg", {120, 90}, "JPG", "tiny.jpg"},
        {"two.dots.jpg", {320, 200}, "JPG", "two.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteTwoColourPicture(Chosen(c.Name), c.Size, c.Format));
        QString error;
        const std::optional<TScreenPicture> result = ConvertScreenPicture(Chosen(c.Name), &error);
        ASSERT_TRUE(result.has_value()) << error.toStdString();
        EXPECT_EQ(result->Name, QLatin1String(c.Stored));
        EXPECT_EQ(result->Path, UserFilePath(UserFile::DesignerScreenPictures) + '/' + c.Stored);
        const QByteArray written = FileBytes(result->Path);
        // Size is the length of the written file in bytes, not the picture's dimensions.
        EXPECT_EQ(result->Size, written.size());
        EXPECT_TRUE(written.startsWith("\xFF\xD8\xFF")) << "a JPEG whatever the chosen kind";
        EXPECT_EQ(DecodeDesignerPicture(written).size(), QSize(800, 480));
    }
    EXPECT_EQ(ScreenPictures(), QStringList({"exact.jpg", "hall.jpg", "photo.jpg", "small.jpg", "tiny.jpg",
                                             "two.jpg", "wide.jpg"}))
        << "only the results: no copy of a chosen file, no temporary file";
}

TEST_F(PictureFunctionsTest, AScreenPictureReplacesAFileOfItsNameAndABadOneLeavesNothing)
{
    // A picture of that name from before is replaced by the chosen one, not used instead of it.
    const QString stored = UserFilePath(UserFile::DesignerScreenPictures) + "/hall.jpg";
    // The old file already has the right size and format, so only its green colour can show that
    // it was used instead of the chosen picture.
    QImage old(800, 480, QImage::Format_RGB32);
    old.fill(Qt::green);
    ASSERT_TRUE(old.save(stored, "JPG"));
    ASSERT_TRUE(WriteTwoColourPicture(Chosen("hall.bmp"), {1024, 768}, "BMP"));
    ASSERT_TRUE(ConvertScreenPicture(Chosen("hall.bmp")).has_value());
    const QImage now = DecodeDesignerPicture(FileBytes(stored));
    EXPECT_TRUE(IsNearColour(now.pixel(10, 240), Qt::red));
    EXPECT_TRUE(IsNearColour(now.pixel(790, 240), Qt::blue));

    // A damaged JPEG, a BMP named .jpg, another kind of file, a missing file, a name without a base: refused with
    // a reason, nothing written.
    ASSERT_TRUE(WriteCorruptJpeg(Chosen("broken.jpg")));
    ASSERT_TRUE(WriteTwoColourPicture(Chosen("named.jpg"), {40, 30}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Chosen("other.png"), {40, 30}, "PNG"));
    // "missing.bmp" and ".jpg" are never created. The other three exist and are refused for their
    // content or their ending.
    for (const char* name : {"broken.jpg", "named.jpg", "other.png", "missing.bmp", ".jpg"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(ConvertScreenPicture(Chosen(name), &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    // The good picture from the first half is still there and is the only file, so the refusals
    // neither added nor removed anything.
    EXPECT_EQ(ScreenPictures(), QStringList({"hall.jpg"}));
}

} // namespace

} // namespace test_PictureFunctions
