// The link's fetching operations against the simulated touch screen: the room list, a room (configuration file,
// picture kind by its first bytes, then the probe) and the icons, handed over in memory without a file written;
// files cut at the announced size, sizes that are no size ignored, sizes out of range and the screen's refusals
// end the download, and a download that does not complete leaves no file behind.

#include "tests/touchscreen/bus/TouchScreenLinkTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/files/zanRoomConfigReader.h"
#include "touchscreen/files/zanScreenListFiles.h"

#include <QDir>
#include <QDirIterator>

namespace test_TouchScreenDownloads {

namespace {

// Fetches the room list, rooms and icons from a simulated screen and checks both what arrives and
// where it ends up. The room list goes into a file of its own, while rooms and icons are handed
// over in the result and must leave the designer's folder as it was. A test gives the screen its
// content, or replaces its reply to a single command, then starts an operation and compares
// outcome, result and the exchange the screen recorded. Results stay in the fixture until cleared,
// so a test with several downloads clears them before each new one.
class TouchScreenDownloadTest : public TLinkTest {
protected:
    static QByteArray FileBytes(const QString& path)
    {
        // The marker keeps a file that is missing or cannot be opened apart from one that is there
        // but empty.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QString InUserDir(const QString& relative) { return UserFilePath(relative); }
    static QString RoomListPath() { return UserFilePath(UserFile::DesignerReceivedFiles + "/RoomList.cfg"); }
    // Every file below the designer's folder: a room or the icons arrive in the result, not on disk.
    static QStringList DesignerFiles()
    {
        // The iterator gives no fixed order, so the paths are sorted; otherwise the lists taken
        // before and after a download could differ with the same files on disk.
        QStringList files;
        QDirIterator it(InUserDir("Graphical interfaces"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }
};

TEST_F(TouchScreenDownloadTest, RoomListIsReceivedWholeIntoItsFile)
{
    screen.SetRoomList("1,Lobby|2,Office|");
    ASSERT_TRUE(link->ReadRoomList());
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(Result().ReceivedPath, RoomListPath());
    EXPECT_EQ(FileBytes(RoomListPath()), QByteArray("1,Lobby|2,Office|"));
    // A fetch is two exchanges, first the size and then the data. The size is the byte count of
    // the whole text: 8 for "1,Lobby|" and 9 for "2,Office|" make 17.
    EXPECT_EQ(screen.Transcript(), (QStringList{"PC: Request room list size", "TS: 17", "PC: Request room list",
                                                "TS: <17 bytes>"}));
}

// What the screen answers to the size request: no size is ignored (the wait goes on until its limit and the
// data is never asked for), a size out of range and the screen's errors end the download; no file is left.
TEST_F(TouchScreenDownloadTest, SizeRepliesThatAreNoUsableSize)
{
    // A reply that is no number, or has a blank after it, is passed over like -1, so the wait runs
    // into its limit. Other negative numbers and numbers that are too large end the download as a
    // bad reply.
    struct TCase {
        QByteArray reply;
        const char* outcome;
    } cases[] = {
        {"-1", "TimedOut"},
        {"abc", "TimedOut"},
        {"12 ", "TimedOut"},
        {"-5", "BadReply"},
        {"99999999999", "BadReply"},
        {"ERROR", "ScreenRefused"},
        {"errorsend", "ScreenRefused"},
    };
    screen.SetRoomList("1,Lobby|");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        results.clear();
        screen.ClearTranscript();
        screen.SetReplyFor("Request room list size", c.reply);
        ASSERT_TRUE(link->ReadRoomList());
        // The link must have read the reply before the clock moves; otherwise the time limit would
        // come first and each case would end as timed out. The log shows replies in capitals. It
        // is not cleared between cases, but no two replies are the same, so the match belongs to
        // this one.
        ASSERT_TRUE(WaitFor([this, &c] { return log.contains("TS: " + QString::fromLatin1(c.reply).toUpper()); }));
        // This ends the cases whose reply was ignored. Where the reply has already ended the
        // download, no wait is left for the clock to end.
        clock.Advance(TTouchScreenLink::DefaultReplyTimeLimitMs);
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string(c.outcome));
        EXPECT_EQ(screen.Commands(), QStringList{"Request room list size"});
        EXPECT_FALSE(QFile::exists(RoomListPath()));
        EXPECT_FALSE(link->IsBusy());
    }
}

TEST_F(TouchScreenDownloadTest, RoomPictureKindIsDecidedByItsFirstTwoBytes)
{
    // Only the capital letters "BM" at the start make a bitmap. A single "B" is too short to
    // decide by and counts as not a bitmap, without failing the download.
    struct TCase {
        QByteArray picture;
        bool isBmp;
    } cases[] = {
        {QByteArray("BM") + QByteArray(30, '\1'), true},
        {QByteArray::fromHex("ffd8ffe0"), false},
        {QByteArray("B"), false},
        {QByteArray("bm..."), false},
    };
    const QStringList files = DesignerFiles();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.picture.toHex().toStdString());
        results.clear();
        screen.ClearTranscript();
        screen.SetRoom("Hall", "[Room]\r\n", c.picture);
        ASSERT_TRUE(link->DownloadRoom("Hall"));
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
        EXPECT_EQ(Result().IsPicBmp, c.isBmp);
        EXPECT_TRUE(Result().IsIniScreen);
        EXPECT_EQ(Result().RoomPicture, c.picture);
        EXPECT_EQ(Result().RoomConfig, QByteArray("[Room]\r\n"));
        EXPECT_EQ(DesignerFiles(), files) << "the window stores the room when it takes it";
    }
    // The transcript is cleared for each case, so this is the last one: 8 bytes of configuration
    // and the 5 bytes of "bm...". The version probe comes after both files, and its reply sets
    // IsIniScreen.
    EXPECT_EQ(screen.Transcript(),
              (QStringList{"PC: Request CFG Size,Hall", "TS: 8", "PC: Request CFG", "TS: <8 bytes>",
                           "PC: Request room pic size,Hall", "TS: 5", "PC: Request room pic", "TS: <5 bytes>",
                           "PC: READ_VEZER_VERSION", "TS: VEZER V1.0"}));
}

TEST_F(TouchScreenDownloadTest, ReceivedFileIsCutAtTheAnnouncedSize)
{
    // The screen sends all 19 bytes of the configuration but announces 6, so "[Room]" is kept. The
    // 13 bytes left over must not run into the next reply, which is why the picture is compared as
    // well.
    screen.SetRoom("Hall", "[Room]\r\nName=Hall\r\n", "BMxyz");
    screen.SetReplyFor("Request CFG Size", "6");
    std::vector<int> progress;
    QObject::connect(link.get(), &TTouchScreenLink::Progress, [&progress](int percent) { progress.push_back(percent); });
    ASSERT_TRUE(link->DownloadRoom("Hall"));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(Result().RoomConfig, QByteArray("[Room]"));
    EXPECT_EQ(Result().RoomPicture, QByteArray("BMxyz"));
    // The picture's bytes move the progress from 2 to 97, the end to 100.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::find(progress.begin(), progress.end(), 97) != progress.end());
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(TouchScreenDownloadTest, EmptyFileEndsOnFinishCancel)
{
    screen.SetRoom("Empty", "", "BM");
    ASSERT_TRUE(link->DownloadRoom("Empty"));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    // A size of 0 does not skip the data request. The screen answers it with a word instead of
    // bytes, and here that word ends an empty file rather than the download; the picture is
    // fetched afterwards.
    EXPECT_EQ(screen.Transcript().mid(0, 4),
              (QStringList{"PC: Request CFG Size,Empty", "TS: 0", "PC: Request CFG", "TS: FINISHCANCEL"}));
    EXPECT_EQ(Result().RoomConfig, QByteArray());
}

TEST_F(TouchScreenDownloadTest, RoomThatDoesNotArriveWholeLeavesNoFile)
{
    // The configuration file arrives, then the screen refuses the picture.
    screen.SetRoom("Hall", "[Room]\r\n", "BMxyz");
    screen.SetReplyFor("Request room pic size", "ERROR");
    ASSERT_TRUE(link->DownloadRoom("Hall"));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("ScreenRefused"));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals.front(), TScreenRefusal::Error);
    // The configuration had arrived whole before the refusal. It is still not stored, because a
    // room counts only with both of its parts.
    EXPECT_FALSE(QFile::exists(InUserDir("Graphical interfaces/CFG/Hall.ini")));
    EXPECT_TRUE(QDir(InUserDir("Graphical interfaces/RoomPic")).entryList(QDir::Files).isEmpty());

    // A cancel while the picture's bytes are awaited.
    results.clear();
    // The size reply has to be usable again to get past the earlier refusal. The empty reply to
    // the next command makes the screen stay silent, so the link is left waiting for 5 bytes.
    screen.SetReplyFor("Request room pic size", "5");
    screen.SetReplyFor("Request room pic", "");
    ASSERT_TRUE(link->DownloadRoom("Hall"));
    ASSERT_TRUE(WaitForCommand("Request room pic"));
    link->Cancel();
    // Cancel reports its result before it returns, so there is nothing to wait for.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Cancelled"));
    EXPECT_FALSE(QFile::exists(InUserDir("Graphical interfaces/CFG/Hall.ini")));
}

TEST_F(TouchScreenDownloadTest, RoomNameThatIsNoSafeFileNameIsRefusedBeforeAnythingIsSent)
{
    // Path separators, a colon and an empty name are refused by the return value alone; no
    // operation starts.
    for (const QString& room : {QString("../Hall"), QString("a/b"), QString(), QString("x:y")})
        EXPECT_FALSE(link->DownloadRoom(room)) << room.toStdString();
    QTest::qWait(50);
    // Not even a connection was opened, so the name is checked before the link turns to the
    // screen.
    EXPECT_EQ(screen.Connections(), 0);
}

TEST_F(TouchScreenDownloadTest, IconsAreReceivedByTheirListAndUnsafeNamesAreRefused)
{
    // The list names four pictures, of which two are fetched: "../evil.bmp" is refused, and
    // Off.bmp, named in both lines, is requested once. The refused name does not stop the rest.
    const QByteArray list = "1,On.bmp,Off.bmp,1\r\n2,../evil.bmp,Off.bmp,1\r\n";
    screen.SetIconList(list);
    screen.SetIconPicture("On.bmp", "BMon");
    screen.SetIconPicture("Off.bmp", "BMoff");
    const QStringList files = DesignerFiles();
    ASSERT_TRUE(link->DownloadIcons());
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.Commands(), (QStringList{"REQUEST_BMP_CONFIG_SIZE", "REQUEST_BMP_CONFIG_FILE",
                                              "REQUEST_BMP_SIZE,On.bmp", "REQUEST_BMP,On.bmp",
                                              "REQUEST_BMP_SIZE,Off.bmp", "REQUEST_BMP,Off.bmp"}));
    // The single message is for the refused name; the download itself still completes.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The list is handed over as it came, the refused name included, so whoever reads it has to
    // expect names without a picture.
    EXPECT_EQ(Result().IconList, list);
    ASSERT_EQ(Result().IconPictures.size(), 2);
    EXPECT_EQ(Result().IconPictures[0].Name, "On.bmp");
    EXPECT_EQ(Result().IconPictures[0].Bytes, QByteArray("BMon"));
    EXPECT_EQ(Result().IconPictures[1].Name, "Off.bmp");
    EXPECT_EQ(Result().IconPictures[1].Bytes, QByteArray("BMoff"));
    EXPECT_EQ(DesignerFiles(), files) << "the window stores the icons when it takes them";
}

TEST_F(TouchScreenDownloadTest, RoomListUpdateSendsTheFileBack)
{
    screen.SetRoomList("1,Lobby|2,Office|");
    // The command carries the byte count of the file, 8 for "2,Lobby|", and the screen's former
    // list is replaced rather than added to.
    ASSERT_TRUE(link->UpdateRoomList(WriteTestFile("RoomList.cfg", "2,Lobby|")));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.Commands(), QStringList{"Update room list,8"});
    EXPECT_EQ(screen.RoomList(), QByteArray("2,Lobby|"));
}

// The demo's screen: its room list names two rooms, and a downloaded room reads into the project.
TEST_F(TouchScreenDownloadTest, SampleScreenServesRoomsThatTheDesignerReads)
{
    screen.LoadSamples();
    ASSERT_TRUE(link->ReadRoomList());
    ASSERT_TRUE(WaitForFinish());
    QStringList names;
    // The names are parsed from the file that the download saved, so this covers the path from the
    // screen over the disk to the parser.
    for (const TScreenRoom& room : ScreenListFiles::ParseRoomList(FileBytes(RoomListPath())))
        names << room.Name;
    EXPECT_EQ(names, (QStringList{"Lobby", "Office"}));

    results.clear();
    ASSERT_TRUE(link->DownloadRoom("Office"));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_TRUE(Result().IsPicBmp);
    // The room's row is in place before its configuration is read, under the same id 1 that is
    // passed to the reader. Its picture name ends in .bmp to agree with the kind found above.
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsRoomInfo(RoomID,RoomPicName) values(1,'Office.bmp')", {}));
    EXPECT_TRUE(RoomConfigReader::ReadIniForm(1, Result().RoomConfig));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

} // namespace

} // namespace test_TouchScreenDownloads
