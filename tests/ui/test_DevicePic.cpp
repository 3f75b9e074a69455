#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace test_DevicePic {

namespace {

// Pictures and chosen icons live in a user folder of the test's own.
class DevicePicTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(userDir_.Path() + "/pic"));
        ASSERT_TRUE(QDir().mkpath(userDir_.Path() + "/Icon/32By32"));
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TZanTest::TearDown();
    }

    QString MakeImage(const QString& path)
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }
    QString PicOf(const QString& model)
    {
        QString name;
        GetSearchResultFrmDB("select PicName from defDeviceType where Model=?", "PicName", "", name, {model});
        return name;
    }
    void Choose(const QString& file)
    {
        SetPictureChooser([file](QWidget*, const QString&) { return file; });
    }
    QString PicPath(const QString& name) const { return userDir_.Path() + "/pic/" + name; }

    TTempUserDir userDir_;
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
    EXPECT_TRUE(QFile::exists(first));

    Choose(MakeImage(sourceDir_.filePath("relay2.png")));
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
    ASSERT_TRUE(zanDeletePic(PublicQuery2, relay_, "shared.png"));
    EXPECT_FALSE(QFile::exists(PicPath("shared.png")));
}

TEST_F(DevicePicTest, PictureNamesThatLeaveTheFolderAreRefused)
{
    const QString outside = MakeImage(userDir_.Path() + "/x.jpg");
    ASSERT_TRUE(ExecSQL("update defDeviceType set PicName='../x.jpg' where Model=?", {relay_}));

    EXPECT_FALSE(zanDeletePic(PublicQuery2, relay_, "../x.jpg"));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(PicOf(relay_), "../x.jpg");
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(zanDeletePic)"));
    EXPECT_EQ(PictureFilePath("../x.jpg"), "");
    EXPECT_EQ(PictureFilePath("..\\x.jpg"), "");

    QLabel image, label;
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
    EXPECT_EQ(label.text(), "hotel.png");

    zanShowPic(PublicQuery2, &image, &label, relay_);             // no picture for this model
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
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

    EXPECT_EQ(GetAppIconPath(), ShippedFilePath("Icon/32By32/Tavix.ico")) << "no chosen one: the shipped one";
    MakeImage(userDir_.Path() + "/Icon/32By32/Tavix.ico");
    EXPECT_EQ(GetAppIconPath(), userDir_.Path() + "/Icon/32By32/Tavix.ico");
    EXPECT_EQ(GetLogicRelationBmp(1), "AND.bmp");
    EXPECT_EQ(GetLogicRelationBmp(4), "NOR.bmp");
    EXPECT_EQ(GetLogicRelationBmp(0), "NoRelation.bmp");
}

} // namespace

} // namespace test_DevicePic
