// The room designer's "New room" and "New picture" commands on a throw-away project and user folder, with the
// file chooser answering for the installer: rooms made from a BMP and from a JPEG and given a new picture in both
// languages (sizes, names, scenes, the room opened, its objects kept), and every refusal leaving the tables and
// the room pictures' folder as they were.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/PictureTestSupport.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/pictures/zanRoomPictures.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace test_RoomPictures {

namespace {

// Each test writes its source pictures, opens the window, names a file with Choose and triggers a
// menu action; the chooser hook hands the window that path, so no dialog waits for a user. Results
// are read back from the tables, the picture folder and the recorded messages as well as from the
// window.
class RoomPicturesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        UseLanguage(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        ASSERT_TRUE(PrepareDesignerFolders());
        RegisterTouchScreenForms();
        // The hook reads chosen_ when the window asks, so a test can change the choice between two
        // commands. It holds this fixture's address, which is why TearDown puts an empty hook in
        // its place.
        SetPictureChooser([this](QWidget*, const QString&) { return chosen_; });
    }
    void TearDown() override
    {
        // The window goes first, while the hook, the user folder and the base class's set-up are
        // still there.
        window.reset();
        SetPictureChooser({});
        TZanTest::TearDown();
    }
    // The language file and LanguageType are set separately and have to change together. The
    // parameterised test calls this before Open, so the window is built in that language.
    static void UseLanguage(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
    }
    // Rooms a test needs in the list are made before this call. Messages are cleared last, so
    // later checks count only what the commands say. A failed ASSERT ends this helper, not the
    // calling test.
    void Open()
    {
        window = std::make_unique<TfrmEditImage>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestMessages().Clear();
    }
    QString Source(const QString& name) const { return source_.path() + '/' + name; }
    // The installer picks the file in the chooser.
    void Choose(const QString& name) { chosen_ = name.isEmpty() ? QString() : Source(name); }
    static QString RoomPicture(const QString& name)
    {
        return UserFilePath(UserFile::DesignerRoomPictures) + '/' + name;
    }
    static QStringList RoomPictures()
    {
        // Hidden files are listed too, so a leftover whose name begins with a dot would also fail
        // the comparison.
        QStringList files = QDir(UserFilePath(UserFile::DesignerRoomPictures)).entryList(QDir::Files | QDir::Hidden);
        // This sort puts capitals before small letters: "Porch.jpg" comes before "garden.jpg" in
        // the expected lists.
        files.sort();
        return files;
    }
    // A room with its picture file, as an earlier "New room" left it.
    static int ExistingRoom(const QString& picture, QColor colour)
    {
        const std::optional<int> id = TRoomStore::NewRoom(picture);
        EXPECT_TRUE(id.has_value());
        QImage image(624, 377, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(RoomPicture(picture), "JPG"));
        return id.value_or(-1);
    }
    void OpenRoom(int roomID)
    {
        // Column 1 holds the room number as text, and selecting the row is what opens the room.
        // Without a matching row nothing is selected and the assertion below decides.
        for (int row = 0; row < window->lsvRooms->topLevelItemCount(); ++row)
            if (window->lsvRooms->topLevelItem(row)->text(1) == QString::number(roomID))
                window->lsvRooms->setCurrentItem(window->lsvRooms->topLevelItem(row));
        ASSERT_EQ(window->OpenRoomID(), roomID);
    }
    // Each row comes back as one string with commas between the columns, such as "1,garden.jpg".
    static QStringList Rooms() { return TableRows("select RoomID, RoomPicName from tblGraphicsRoomInfo order by RoomID"); }
    static QStringList Tables()
    {
        return TablesContent({"tblGraphicsRoomInfo", "tblGraphicsQueInfo", "tblGraphicsLampInfo"});
    }
    // The stored picture is a JPEG of the room picture's size.
    static void ExpectRoomJpeg(const QString& name)
    {
        const QByteArray bytes = FileBytes(RoomPicture(name));
        // A JPEG starts with these three bytes; the .jpg name alone would also fit a BMP copied
        // under a new name.
        EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << name.toStdString();
        EXPECT_EQ(DecodeDesignerPicture(bytes).size(), QSize(624, 377)) << name.toStdString();
    }

    TTempUserDir user_;
    QTemporaryDir source_;
    QString chosen_;
    std::unique_ptr<TfrmEditImage> window;
};

// A class of its own keeps the language parameter to this one test; the TEST_F tests stay on
// language 1 from SetUp.
class RoomPicturesInLanguage : public RoomPicturesTest, public testing::WithParamInterface<quint8> {};

TEST_P(RoomPicturesInLanguage, RoomsFromABmpAndAJpegAreOpenedAndGetANewPicture)
{
    UseLanguage(GetParam());
    Open();
    // 1024 by 768 is larger than a room picture and of another shape, so the stored 624 by 377
    // shows that the command resized it.
    ASSERT_TRUE(WriteTwoColourPicture(Source("garden.bmp"), {1024, 768}, "BMP"));
    Choose("garden.bmp");
    window->mnuitemOpenNew->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(RoomPictures(), QStringList({"garden.jpg"})) << "the JPEG only, no copy of the BMP";
    ExpectRoomJpeg("garden.jpg");
    EXPECT_EQ(Rooms(), QStringList({"1,garden.jpg"}));
    // A new room also gets six rows in tblGraphicsQueInfo, numbered 1 to 6.
    EXPECT_EQ(TableRows("select QueID from tblGraphicsQueInfo where RoomID=1 order by QueID"),
              QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(window->OpenRoomID(), 1);
    EXPECT_TRUE(window->imgRoom->isVisible());
    EXPECT_EQ(window->imgRoom->pixmap().size(), QSize(624, 377));

    // The extension in any letter case for a new room; the stored name ends in ".jpg".
    ASSERT_TRUE(WriteTwoColourPicture(Source("Porch.JPG"), {300, 200}, "JPG"));
    Choose("Porch.JPG");
    window->mnuitemOpenNew->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(RoomPictures(), QStringList({"Porch.jpg", "garden.jpg"}));
    ExpectRoomJpeg("Porch.jpg");
    EXPECT_EQ(Rooms(), QStringList({"1,garden.jpg", "2,Porch.jpg"}));
    EXPECT_EQ(window->OpenRoomID(), 2);
    EXPECT_EQ(window->lsvRooms->topLevelItemCount(), 2);

    // A new picture for the open room: the old file goes, the room takes the new name and keeps its objects.
    ASSERT_TRUE(TRoomStore::PlaceObject(2, 0, 100, 80, 1));
    // PlaceObject wrote to the store without going through the window; running the selection
    // handler takes the open room up again.
    window->lsvRoomsSelectItem();
    const QStringList objects = TableRows("select LampID, X, Y from tblGraphicsLampInfo where RoomID=2");
    ASSERT_TRUE(WriteTwoColourPicture(Source("Terrace.bmp"), {640, 480}, "BMP"));
    Choose("Terrace.bmp");
    window->mnuitemAlterRoomPic->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(RoomPictures(), QStringList({"Terrace.jpg", "garden.jpg"}));
    ExpectRoomJpeg("Terrace.jpg");
    EXPECT_EQ(Rooms(), QStringList({"1,garden.jpg", "2,Terrace.jpg"}));
    EXPECT_EQ(TableRows("select LampID, X, Y from tblGraphicsLampInfo where RoomID=2"), objects);
    EXPECT_EQ(window->OpenRoomID(), 2);
    EXPECT_EQ(window->ObjectImages().size(), 1);
    ASSERT_EQ(window->lsvRooms->selectedItems().size(), 1);
    EXPECT_TRUE(window->lsvRooms->selectedItems().first()->text(0).contains("Terrace"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RoomPicturesInLanguage, testing::Values(quint8(0), quint8(1)));

TEST_F(RoomPicturesTest, ANewRoomIsRefusedBeforeAnythingIsWritten)
{
    ExistingRoom("garden.jpg", Qt::green);
    ASSERT_TRUE(WriteTwoColourPicture(Source("garden.bmp"), {1024, 768}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("GARDEN.BMP"), {1024, 768}, "BMP"));
    // Fifteen letters before the extension, one more than the 14 put into the expected message.
    ASSERT_TRUE(WriteTwoColourPicture(Source("abcdefghijklmno.bmp"), {60, 40}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("photo.png"), {60, 40}, "PNG"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("photo.jpeg"), {60, 40}, "JPG"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("fake.jpg"), {60, 40}, "BMP"));
    ASSERT_TRUE(WriteCorruptJpeg(Source("broken.jpg")));
    ASSERT_TRUE(WriteCutJpeg(Source("cut.jpg")));
    {
        QFile big(Source("big.bmp"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One byte over the limit and no picture inside. The case expects a message of its own,
        // not the "unusable" one, so the size has to be judged before the content.
        ASSERT_TRUE(big.resize(MaxRoomPictureBytes + 1));
    }
    ASSERT_TRUE(QDir(source_.path()).mkdir("folder"));
    const QString tooLong = GetLanguageText("2006-10-26", "00001").replace('%', "14");
    // The program fills in the rest of these texts, so only the part before the first '%' is fixed
    // and can be compared.
    const QString unusable = GetLanguageText("other", "00581").section('%', 0, 0);
    const QString notWhole = GetLanguageText("other", "00496").section('%', 0, 0);
    const struct {
        const char* Chosen;
        QString Message;
    } cases[] = {
        {"garden.bmp", GetLanguageText("frmEditImage", "05335")},
        {"GARDEN.BMP", GetLanguageText("frmEditImage", "05335")},
        {"abcdefghijklmno.bmp", tooLong},
        {"big.bmp", GetLanguageText("frmEditImage", "05336")},
        {"photo.png", GetLanguageText("other", "00580")},
        {"photo.jpeg", GetLanguageText("other", "00580")},
        {"fake.jpg", unusable},
        {"broken.jpg", unusable},
        {"cut.jpg", notWhole},   // libjpeg would make its lower half up
        {"folder/", GetLanguageText("frmEditImage", "05334")},
        {".bmp", GetLanguageText("frmEditImage", "05334")},   // a name without a base
        {"", QString()},   // the chooser cancelled
    };
    Open();
    const QStringList tables = Tables();
    const QStringList pictures = RoomPictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chosen);
        TestMessages().Clear();
        Choose(QLatin1String(c.Chosen));
        window->mnuitemOpenNew->trigger();
        // One message for a refusal, none for the cancelled chooser. The ASSERT also keeps first()
        // below from running on an empty list.
        ASSERT_EQ(TestMessages().Messages.size(), c.Message.isEmpty() ? 0 : 1) << TestMessages().Messages.join(" / ").toStdString();
        if (!c.Message.isEmpty()) {
            EXPECT_TRUE(TestMessages().Messages.first().startsWith(c.Message))
                << TestMessages().Messages.first().toStdString();
        }
        EXPECT_EQ(Tables(), tables);
        EXPECT_EQ(RoomPictures(), pictures);
    }
    // Guards the expected text itself: without a '%' in it the replacement would do nothing and
    // the number would go unchecked.
    EXPECT_TRUE(tooLong.contains("14"));
}

TEST_F(RoomPicturesTest, ANewRoomTakesFourteenBytesOfNameAndAFileOfTheLimit)
{
    // Fourteen letters, the longest base name taken. The extension is not counted: the stored
    // abcdefghijklmn.jpg has 18 characters.
    ASSERT_TRUE(WriteTwoColourPicture(Source("abcdefghijklmn.bmp"), {500, 400}, "BMP"));
    {
        // The largest file taken: a BMP padded behind its pixels to exactly the limit.
        QFile exact(Source("abcdefghijklmn.bmp"));
        // resize would cut a longer file, pixels included, so the BMP has to be below the limit
        // before it is padded.
        ASSERT_LT(exact.size(), MaxRoomPictureBytes);
        ASSERT_TRUE(exact.resize(MaxRoomPictureBytes));
    }
    Open();
    Choose("abcdefghijklmn.bmp");
    window->mnuitemOpenNew->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(Rooms(), QStringList({"1,abcdefghijklmn.jpg"}));
    ExpectRoomJpeg("abcdefghijklmn.jpg");
}

TEST_F(RoomPicturesTest, ANewPictureOfTheSameNameReplacesTheFileAndRefusalsChangeNothing)
{
    const int hall = ExistingRoom("hall.jpg", Qt::green);
    ExistingRoom("Study.jpg", Qt::yellow);
    ASSERT_TRUE(WriteTwoColourPicture(Source("hall.bmp"), {1024, 768}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("study.bmp"), {1024, 768}, "BMP"));
    ASSERT_TRUE(WriteTwoColourPicture(Source("porch.jpeg"), {60, 40}, "JPG"));
    // A sound JPEG, so only the mixed case of its extension can be why it is refused; "New room"
    // takes Porch.JPG above.
    ASSERT_TRUE(WriteTwoColourPicture(Source("porch.Jpg"), {60, 40}, "JPG"));
    ASSERT_TRUE(WriteCorruptJpeg(Source("broken.JPG")));
    ASSERT_TRUE(WriteCutJpeg(Source("cut.jpg")));
    Open();
    // The command works on the open room, so hall is opened before the first case and has to stay
    // open after each.
    OpenRoom(hall);

    const QString unusable = GetLanguageText("other", "00581").section('%', 0, 0);
    const QString notWhole = GetLanguageText("other", "00496").section('%', 0, 0);
    const struct {
        const char* Chosen;
        QString Message;
    } refusals[] = {
        {"porch.jpeg", GetLanguageText("other", "00580")},
        {"porch.Jpg", GetLanguageText("other", "00580")},
        {"study.bmp", GetLanguageText("frmEditImage", "05335")},   // another room's picture, in another case
        {"broken.JPG", unusable},
        {"cut.jpg", notWhole},
        {"folder/", GetLanguageText("frmEditImage", "05342")},
        {".jpg", GetLanguageText("frmEditImage", "05342")},
    };
    const QStringList tables = Tables();
    const QStringList pictures = RoomPictures();
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.Chosen);
        TestMessages().Clear();
        Choose(QLatin1String(c.Chosen));
        window->mnuitemAlterRoomPic->trigger();
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(TestMessages().Messages.first().startsWith(c.Message))
            << TestMessages().Messages.first().toStdString();
        EXPECT_EQ(Tables(), tables);
        EXPECT_EQ(RoomPictures(), pictures);
        EXPECT_EQ(window->OpenRoomID(), hall);
    }
    // The folder listing compares names only; the green pixel shows that no refusal overwrote
    // hall.jpg itself. JPEG is lossy, so the colour need only be near.
    EXPECT_TRUE(IsNearColour(DecodeDesignerPicture(FileBytes(RoomPicture("hall.jpg"))).pixel(300, 180), Qt::green));

    TestMessages().Clear();
    Choose("hall.bmp");
    window->mnuitemAlterRoomPic->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList());
    EXPECT_EQ(Tables(), tables) << "the room keeps its picture name";
    EXPECT_EQ(RoomPictures(), pictures) << "the file is replaced, not deleted";
    const QImage replaced = DecodeDesignerPicture(FileBytes(RoomPicture("hall.jpg")));
    ASSERT_EQ(replaced.size(), QSize(624, 377));
    // Ten pixels in from each side of the 624: red at 10, blue at 614. The old file would be green
    // at both.
    EXPECT_TRUE(IsNearColour(replaced.pixel(10, 180), Qt::red));
    EXPECT_TRUE(IsNearColour(replaced.pixel(614, 180), Qt::blue));
    EXPECT_EQ(window->OpenRoomID(), hall);
}

} // namespace

} // namespace test_RoomPictures
