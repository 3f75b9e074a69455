/*
 * Checks how pictures of device models and addresses are taken in, shown and deleted, and how
 * window icons are found. A replaceable chooser stands in for the file dialog: a test names a file
 * with Choose, runs the upload, then compares the name kept in the database with the files in the
 * user folder's pic directory. Messages and questions are collected by TestMessages, whose
 * prepared answers decide the questions. The chooser is shared state, so the fixture resets it
 * after each test.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDeviceAddressPic.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace test_DevicePic {

namespace {

// Pictures and chosen icons live in a user folder of the test's own.
class DevicePicTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // QImage::save and QFile create no folders, so both must exist before a test writes a
        // picture or an icon straight into them.
        ASSERT_TRUE(QDir().mkpath(userDir_.Path() + "/pic"));
        ASSERT_TRUE(QDir().mkpath(userDir_.Path() + "/Icon/32By32"));
    }
    void TearDown() override
    {
        // The chooser outlives the fixture; without this reset a later test would be handed this
        // one's file.
        SetPictureChooser(nullptr);
        TZanTest::TearDown();
    }

    // The format is given explicitly, so the extension in path has no say: x.jpg and Tavix.ico
    // below hold PNG data too.
    QString MakeImage(const QString& path)
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }
    // Reads the stored name back from the database, so the checks don't rest on what an upload
    // returned. A model without a picture gives an empty string.
    QString PicOf(const QString& model)
    {
        QString name;
        GetSearchResultFrmDB("select PicName from defDeviceType where Model=?", "PicName", "", name, {model});
        return name;
    }
    // The lambda keeps its own copy of the name, as it runs later, inside the upload. An empty
    // name plays the part of a cancelled dialog.
    void Choose(const QString& file)
    {
        SetPictureChooser([file](QWidget*, const QString&) { return file; });
    }
    QString PicPath(const QString& name) const { return userDir_.Path() + "/pic/" + name; }

    TTempUserDir userDir_;
    // Lies apart from the user folder, so a file found under pic can only be there because the
    // upload copied it.
    QTemporaryDir sourceDir_;
    const QString relay_ = "12路继电器";
    const QString hotel_ = "酒店客房控制模块";
};

TEST_F(DevicePicTest, UploadCopiesThePictureAndReplacesTheModelsFormerOne)
{
    const QString first = MakeImage(sourceDir_.filePath("relay.png"));
    Choose(first);
    ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, relay_, ""));
    EXPECT_EQ(PicOf(relay_), "relay.png");
    EXPECT_TRUE(QFile::exists(PicPath("relay.png")));
    // The chosen file is copied, not moved: the user's own picture has to survive the upload.
    EXPECT_TRUE(QFile::exists(first));

    Choose(MakeImage(sourceDir_.filePath("relay2.png")));
    // The last argument is the model's former picture name. No other model uses relay.png, so its
    // file goes once relay2.png has taken its place.
    ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, relay_, "relay.png"));
    EXPECT_EQ(PicOf(relay_), "relay2.png");
    EXPECT_FALSE(QFile::exists(PicPath("relay.png")));

    Choose(QString());                                            // cancelled
    EXPECT_FALSE(UpLoadPic(PublicQuery2, nullptr, relay_, "relay2.png"));
    EXPECT_EQ(PicOf(relay_), "relay2.png");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(DevicePicTest, ASharedPictureNeedsConsentAndIsKeptForTheOtherModel)
{
    Choose(MakeImage(sourceDir_.filePath("shared.png")));
    ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, relay_, ""));

    // The relay already uses shared.png, so giving the hotel a file of the same name raises a
    // question. Answering no must leave the hotel's row untouched.
    TestMessages().Answers = {false};
    EXPECT_FALSE(UpLoadPic(PublicQuery2, nullptr, hotel_, ""));
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_EQ(PicOf(hotel_), "");

    TestMessages().Answers = {true};
    ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, hotel_, ""));
    EXPECT_EQ(PicOf(hotel_), "shared.png");

    // Deleting the hotel's picture leaves the relay's file in place.
    ASSERT_TRUE(zanDeletePic(PublicQuery2, hotel_, "shared.png"));
    EXPECT_EQ(PicOf(hotel_), "");
    EXPECT_TRUE(QFile::exists(PicPath("shared.png")));
    // The relay was the last model to use the picture, so this time the file is deleted along with
    // the name.
    ASSERT_TRUE(zanDeletePic(PublicQuery2, relay_, "shared.png"));
    EXPECT_FALSE(QFile::exists(PicPath("shared.png")));
}

TEST_F(DevicePicTest, PictureNamesThatLeaveTheFolderAreRefused)
{
    // Seen from the pic folder, ../x.jpg is exactly this file. It really exists, so a deletion
    // that followed the name would be noticed.
    const QString outside = MakeImage(userDir_.Path() + "/x.jpg");
    // The name is written straight into the table, because an upload stores a plain file name and
    // would not produce this one.
    ASSERT_TRUE(ExecSQL("update defDeviceType set PicName='../x.jpg' where Model=?", {relay_}));

    EXPECT_FALSE(zanDeletePic(PublicQuery2, relay_, "../x.jpg"));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(PicOf(relay_), "../x.jpg");
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(zanDeletePic)"));
    EXPECT_EQ(PictureFilePath("../x.jpg"), "");
    EXPECT_EQ(PictureFilePath("..\\x.jpg"), "");

    QLabel image, label;
    // The old text shows that a refused name clears the label instead of leaving the previous
    // model's name standing.
    label.setText("old");
    zanShowPic(PublicQuery2, &image, &label, relay_);
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_EQ(label.text(), "");

    Choose(MakeImage(sourceDir_.filePath("new.png")));            // the former name is not followed either
    ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, relay_, "../x.jpg"));
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(DevicePicTest, ShowingFindsTheFileWhateverTheCaseOfItsName)
{
    MakeImage(PicPath("Hotel.PNG"));
    ASSERT_TRUE(ExecSQL("update defDeviceType set PicName='hotel.png' where Model=?", {hotel_}));
    QLabel image, label;
    zanShowPic(PublicQuery2, &image, &label, hotel_);
    EXPECT_FALSE(image.pixmap().isNull());
    // The label shows the name as the database spells it, not as the file on disk does.
    EXPECT_EQ(label.text(), "hotel.png");

    // The labels still hold the hotel's picture, so this also checks that a model without one
    // wipes it and raises no error.
    zanShowPic(PublicQuery2, &image, &label, relay_);             // no picture for this model
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

// A BMP file as the format lays it out: the 14-byte file header, the 40-byte information header of a picture of
// `width` x `height` at 24 bits, its rows of 3 bytes a pixel padded to 4 bytes, and the file made `fileSize` bytes
// long (a sparse file: the pixels read as black).
QString MakeBmp(const QString& path, int width, int height, qint64 fileSize = 0)
{
    // Rounds a row up to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives
    // 16. The 64-bit arithmetic keeps large sizes from overflowing.
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 pixelBytes = rowBytes * height;
    QByteArray header(54, '\0');
    const auto put32 = [&header](int at, quint32 value) { qToLittleEndian(value, header.data() + at); };
    header[0] = 'B';
    header[1] = 'M';
    // The sizes in the header follow from width and height, never from fileSize, so a file can be
    // made far longer than the picture it declares.
    put32(2, quint32(54 + pixelBytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian(quint16(1), header.data() + 26);
    qToLittleEndian(quint16(24), header.data() + 28);
    put32(34, quint32(pixelBytes));
    QFile file(path);
    // The header is written before the resize, which then only extends the file. A fileSize of 0
    // means the natural length, 54 + pixelBytes.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(header) == 54
                && file.resize(fileSize ? fileSize : 54 + pixelBytes))
        << path.toStdString();
    return path;
}

// The largest real picture is taken as a model's and as an address's picture: a 6000 x 4000 photograph as a 24-bit
// BMP (72 MB). A file larger than its header's pixels can fill (at most 8 bytes a pixel, 16 MiB of headers and
// metadata) is refused at once by its name and size, a 1 TiB one too, and the picture shown before stays.
TEST_F(DevicePicTest, ThePixelsAPictureDeclaresBoundItsFile)
{
    const QString photo = MakeBmp(sourceDir_.filePath("photo.bmp"), 6000, 4000);
    // 6000 pixels make rows of 18000 bytes with no padding; 4000 rows are 72000000 bytes, plus 54
    // of headers.
    ASSERT_EQ(QFileInfo(photo).size(), 72000054);
    EXPECT_EQ(ReadShownPicture(photo).size(), QSize(6000, 4000));
    // 16 * 16 * 8 = 2048 bytes of pixels plus 16777216 give 16779264. The padded file is one byte
    // longer, so it tests the bound right at its edge.
    const qint64 iconBound = qint64(16) * 16 * 8 + 16 * 1024 * 1024;
    const struct {
        const char* Name;
        QString File;
        qint64 Size;
    } refused[] = {
        {"a 16 x 16 picture past what its pixels can fill", MakeBmp(sourceDir_.filePath("padded.bmp"), 16, 16, iconBound + 1),
         iconBound + 1},
        {"a 6000 x 4000 picture of 1 TiB", MakeBmp(sourceDir_.filePath("huge.bmp"), 6000, 4000, qint64(1) << 40),
         qint64(1) << 40},
    };
    // Puts both uploads behind one pair of calls, so the loop below holds them to the same rules:
    // Take runs the upload, Shown gives the name now stored.
    const struct {
        const char* Name;
        std::function<bool()> Take;
        std::function<QString()> Shown;
    } choosers[] = {
        {"the model's picture", [this] { return UpLoadPic(PublicQuery2, nullptr, relay_, PicOf(relay_)); },
         [this] { return PicOf(relay_); }},
        {"the address's picture",
         [] {
             // A refusal of an address picture can arrive as an exception. It is turned into an
             // error box and false here, so that the loop finds its text in Errors as it does for
             // the model's picture.
             try {
                 return UpLoadAddressPic(nullptr, 1, 2);
             } catch (const std::exception& refusal) {
                 ShowErrorBox(refusal, QStringLiteral("(test)"));
                 return false;
             }
         },
         [] { return AddressPicName(1, 2); }},
    };
    for (const auto& chooser : choosers) {
        SCOPED_TRACE(chooser.Name);
        // An accepted picture comes first, so that each refusal has something it could wrongly
        // replace or delete.
        Choose(MakeImage(sourceDir_.filePath("former.png")));
        ASSERT_TRUE(chooser.Take());
        const QString former = chooser.Shown();
        ASSERT_TRUE(QFile::exists(PicPath(former)));
        for (const auto& file : refused) {
            SCOPED_TRACE(file.Name);
            // Otherwise the text of an earlier refusal could satisfy the check on this one.
            TestMessages().Clear();
            Choose(file.File);
            EXPECT_FALSE(chooser.Take());
            const QString said = TestMessages().Errors.join('\n');
            EXPECT_TRUE(said.contains(file.File) && said.contains(QString::number(file.Size))) << said.toStdString();
            EXPECT_EQ(chooser.Shown(), former);
            EXPECT_TRUE(QFile::exists(PicPath(former))) << "the picture shown before was deleted";
            // Nothing of the refused file may be left in the pic folder, not even a partial copy.
            EXPECT_FALSE(QFile::exists(PicPath(QFileInfo(file.File).fileName())));
        }
        Choose(photo);
        ASSERT_TRUE(chooser.Take()) << TestMessages().Errors.join('\n').toStdString();
        EXPECT_EQ(QFileInfo(PicPath(chooser.Shown())).size(), 72000054);
        // Frees the 72 MB copy before the next chooser stores its own.
        QFile::remove(PicPath(chooser.Shown()));
    }
}

TEST_F(DevicePicTest, IconsAndRelationBitmaps)
{
    QWidget window;
    LoadFormIconIfExists(&window, "missing.ico");
    EXPECT_TRUE(window.windowIcon().isNull());
    MakeImage(userDir_.Path() + "/Icon/32By32/Timer.png");
    LoadFormIconIfExists(&window, "Timer.png");
    EXPECT_FALSE(window.windowIcon().isNull()) << "an icon the user chose";
    LoadFormIconIfExists(&window, "../../x.jpg");

    // Asked before the user folder holds a Tavix.ico; once one is made there, the same call must
    // prefer it to the shipped icon.
    EXPECT_EQ(GetAppIconPath(), ShippedFilePath("Icon/32By32/Tavix.ico")) << "no chosen one: the shipped one";
    MakeImage(userDir_.Path() + "/Icon/32By32/Tavix.ico");
    EXPECT_EQ(GetAppIconPath(), userDir_.Path() + "/Icon/32By32/Tavix.ico");
    EXPECT_EQ(GetLogicRelationBmp(1), "AND.bmp");
    EXPECT_EQ(GetLogicRelationBmp(4), "NOR.bmp");
    EXPECT_EQ(GetLogicRelationBmp(0), "NoRelation.bmp");
}

} // namespace

} // namespace test_DevicePic
