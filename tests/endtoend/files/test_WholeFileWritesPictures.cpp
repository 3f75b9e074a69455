// A model's picture chosen as an installer chooses it: the picture the model shows afterwards is the one chosen, when
// its file has the name of the picture it replaces, that name in another letter case, or the name of a picture
// another model shows (which then shows it too, once the installer said so). Every picture the bound on pictures
// takes is shown, a phone's photograph past Qt's own limit included; one past the bound, or a file that is no picture,
// is refused when it is chosen, by its name, and nothing is stored. The designer's copy of its shipped icons writes a
// cut copy whole.

#include "tests/support/FileTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QtEndian>
#include <QWidget>
#include <gtest/gtest.h>

namespace test_WholeFileWritesPictures {

namespace {

const QString Relay = QStringLiteral("12路继电器");
const QString Hotel = QStringLiteral("酒店客房控制模块");

class TChosenPicturesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(PictureFolder()));
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        TZanTest::TearDown();
    }

    // A picture of one colour, as a PNG file.
    QString Picture(const QString& path, const QColor& colour)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
        return path;
    }
    QString Chosen(const QString& name, const QColor& colour)
    {
        const QString folder = source_.filePath(QString::number(++chosen_));
        EXPECT_TRUE(QDir().mkpath(folder));
        return Picture(folder + '/' + name, colour);
    }
    static void Choose(const QString& file)
    {
        SetPictureChooser([file](QWidget*, const QString&) { return file; });
    }
    static QString PicOf(const QString& model)
    {
        QString name;
        GetSearchResultFrmDB("select PicName from defDeviceType where Model=?", "PicName", "", name, {model});
        return name;
    }
    // What the model's picture shows in a label of the window's kind: its colour and its title.
    static std::pair<QColor, QString> Shown(const QString& model, QLabel& image)
    {
        QLabel title;
        zanShowPic(PublicQuery2, &image, &title, model);
        const QImage shown = image.pixmap().toImage();
        return {shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2), title.text()};
    }
    static std::pair<QColor, QString> Shown(const QString& model)
    {
        QLabel image;
        return Shown(model, image);
    }

    TTempUserDir userDir_;
    QTemporaryDir source_;
    int chosen_ = 0;
};

// Each row: the pictures that stand in pic/ and the models that show them, the picture chosen for the relay and the
// one it showed, and whether the installer is asked to share it.
TEST_F(TChosenPicturesTest, AChosenPictureReplacesTheOneItNamesAndIsTheOneShown)
{
    const struct {
        const char* Name;
        QString Standing;   // in pic/, red
        QString RelayNames;
        QString HotelNames;   // empty: the hotel shows none
        QString ChosenName;   // blue
        bool Asked;
    } rows[] = {
        {"the same name", "Photo.png", "Photo.png", "", "Photo.png", false},
        {"the same name in another letter case", "photo.png", "photo.png", "", "Photo.PNG", false},
        {"the name of the picture another model shows, which it shares", "Shared.png", "Shared.png", "Shared.png",
         "Shared.png", true},
        {"another model's picture in another letter case", "Shared.png", "Former.png", "Shared.png", "SHARED.png",
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(QDir(PictureFolder()).removeRecursively() && QDir().mkpath(PictureFolder()));
        Picture(PictureFolder() + '/' + row.Standing, Qt::red);
        if (row.RelayNames != row.Standing)
            Picture(PictureFolder() + '/' + row.RelayNames, Qt::green);
        ASSERT_TRUE(ExecSQL("update defDeviceType set PicName=? where Model=?", {row.RelayNames, Relay}));
        ASSERT_TRUE(ExecSQL("update defDeviceType set PicName=? where Model=?", {row.HotelNames, Hotel}));
        TestMessages().Clear();
        TestMessages().Answers = {true};
        Choose(Chosen(row.ChosenName, Qt::blue));

        EXPECT_TRUE(UpLoadPic(PublicQuery2, nullptr, Relay, row.RelayNames));
        EXPECT_EQ(TestMessages().Questions.size(), row.Asked ? 1 : 0);
        EXPECT_EQ(PicOf(Relay), row.ChosenName);
        EXPECT_EQ(Shown(Relay), std::pair(QColor(Qt::blue), row.ChosenName))
            << "the picture shown is not the one chosen";
        if (!row.HotelNames.isEmpty())
            EXPECT_EQ(Shown(Hotel).first, QColor(Qt::blue)) << "the model sharing the picture shows another one";
        // One file of the chosen name, in whatever letter case it stood, and nothing beside it.
        EXPECT_EQ(FolderEntries(PictureFolder()), QStringList{row.Standing});
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
    // Not shared after all: nothing changes.
    Choose(Chosen("Shared.png", Qt::yellow));
    ASSERT_TRUE(ExecSQL("update defDeviceType set PicName='Own.png' where Model=?", {Relay}));
    Picture(PictureFolder() + "/Own.png", Qt::green);
    TestMessages().Answers = {false};
    EXPECT_FALSE(UpLoadPic(PublicQuery2, nullptr, Relay, "Own.png"));
    EXPECT_EQ(Shown(Relay), std::pair(QColor(Qt::green), QString("Own.png")));
    EXPECT_EQ(Shown(Hotel).first, QColor(Qt::blue));
}

// The CRC a PNG chunk ends with (the format's own: CRC-32 of its type and data).
quint32 ChunkCrc(const QByteArray& chunk)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : chunk) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG chunk as the format lays it out: its data's length, its type and data, their CRC.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(ChunkCrc(type + data), crc.data());
    return length + type + data + crc;
}

// A PNG file whose header declares a picture of `width` x `height`, with a few bytes of pixels that are never read: a
// refused picture stops at its header.
QString PngDeclaring(const QString& path, quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;   // bits a channel
    header[9] = 2;   // red, green and blue
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)
                && file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header)
                              + PngChunk("IDAT", QByteArray(16, '\0')) + PngChunk("IEND", {}))
                       > 0);
    return path;
}

TEST_F(TChosenPicturesTest, EveryPictureTheBoundTakesIsShownAndOnePastItIsRefusedWhenChosen)
{
    const struct {
        const char* Name;
        int Width;
        int Height;
        QImage::Format Format;
        const char* FileFormat;
    } pictures[] = {
        // 48 M pixels: past the 33.5 M Qt decodes by itself.
        {"a phone's photograph, 8000 x 6000 JPEG", 8000, 6000, QImage::Format_RGB32, "JPG"},
        // 16 bits a channel: past the 16.7 M pixels Qt decodes by itself.
        {"a 16-bit PNG of 5000 x 4000", 5000, 4000, QImage::Format_RGBA64, "PNG"},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.Name);
        const QString file =
            source_.filePath(QStringLiteral("Photo.") + QString::fromLatin1(picture.FileFormat).toLower());
        {
            QImage photo(picture.Width, picture.Height, picture.Format);
            photo.fill(QColor(0, 0, 255));
            ASSERT_TRUE(photo.save(file, picture.FileFormat, 90));
        }
        ASSERT_EQ(QImageReader(file).imageFormat(), picture.Format == QImage::Format_RGB32 ? QImage::Format_RGB32
                                                                                           : QImage::Format_RGBA64);
        TestMessages().Clear();
        Choose(file);
        ASSERT_TRUE(UpLoadPic(PublicQuery2, nullptr, Relay, PicOf(Relay)));
        // Shown as the device page shows it: stretched into its box.
        QLabel image;
        image.resize(240, 180);
        image.setScaledContents(true);
        const auto [colour, title] = Shown(Relay, image);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
        EXPECT_EQ(title, QFileInfo(file).fileName());
        EXPECT_LT(std::abs(colour.blue() - 255) + colour.red() + colour.green(), 12)
            << "shown: " << colour.name().toStdString();
        QFile::remove(file);
    }

    // Past the bound (8192 x 8192), or no picture at all: refused as it is chosen, by its name, and nothing stored.
    const QString former = PicOf(Relay);
    const QString huge = PngDeclaring(source_.filePath("Huge.png"), 20000, 20000);
    ASSERT_EQ(QImageReader(huge).size(), QSize(20000, 20000));
    const QString notes = source_.filePath("Notes.jpg");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("the installer's notes, not a picture") > 0);
    }
    for (const auto& [file, says] : {std::pair(huge, QStringLiteral("20000")), std::pair(notes, QString())}) {
        SCOPED_TRACE(file.toStdString());
        TestMessages().Clear();
        Choose(file);
        EXPECT_FALSE(UpLoadPic(PublicQuery2, nullptr, Relay, former));
        const QString said = TestMessages().Errors.join('\n');
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file)) && said.contains(says)) << said.toStdString();
        EXPECT_EQ(PicOf(Relay), former);
        EXPECT_EQ(FolderEntries(PictureFolder()), QStringList{former});
    }
}

// The designer's first copy of its shipped icons writes whole what a stopped copy left cut (an empty file, or the
// shipped file's first bytes), and keeps an icon the installer or a screen put in a shipped one's place.
TEST_F(TChosenPicturesTest, TheDesignersShippedIconsAreWrittenWholeOverACutCopyAndAReplacedOneStays)
{
    const QDir shipped(ShippedFilePath(UserFile::DesignerIcons));
    const QStringList names = shipped.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 3);
    const QString icons = UserFilePath(UserFile::DesignerIcons);
    ASSERT_TRUE(QDir().mkpath(icons));
    const QByteArray first = FileBytes(shipped.filePath(names[0]));
    const auto write = [&icons](const QString& name, const QByteArray& bytes) {
        QFile file(icons + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write(names[0], first.left(first.size() / 2));
    write(names[1], QByteArray());
    const QString replaced = Picture(icons + '/' + names[2], Qt::magenta);
    const QByteArray replacedBytes = FileBytes(replaced);

    ASSERT_TRUE(PrepareDesignerFolders());
    EXPECT_EQ(FileBytes(icons + '/' + names[0]), first) << "a cut copy stayed cut";
    EXPECT_EQ(FileBytes(icons + '/' + names[1]), FileBytes(shipped.filePath(names[1]))) << "an empty copy stayed empty";
    EXPECT_EQ(FileBytes(replaced), replacedBytes) << "an icon put in a shipped one's place was written over";
    EXPECT_EQ(FolderEntries(icons), names);
}

} // namespace

} // namespace test_WholeFileWritesPictures
