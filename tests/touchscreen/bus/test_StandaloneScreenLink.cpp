// The stand-alone designer's link against the simulated touch screen: what an upload announces and sends, a
// download's list and data joined over reads and cut into files, lists that are refused with nothing written,
// time-outs and cancel ending every wait, and rooms that make the round trip to the screen and back unchanged.

#include "tests/touchscreen/bus/StandaloneLinkTestSupport.h"
#include "touchscreen/standalone/link/zanStandaloneWire.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"

#include <QRegularExpression>
#include <algorithm>

namespace test_StandaloneScreenLink {

namespace {

using TFault = TSimStandaloneScreen::TFault;

// Runs uploads and downloads against a simulated screen and compares three views of each: the
// result the link reports, the transcript and files the screen keeps, and the files in the user
// folders. A test sets what the screen serves or how it misbehaves, starts one operation and waits
// for its end. Results, progress and log lines pile up in the fixture, so a test that runs several
// operations clears what it counts. Traffic is awaited in real time, while time limits follow a
// clock that moves when a test advances it. The last two tests need no screen and check address
// and list parsing directly.
class StandaloneScreenLinkTest : public TStandaloneLinkTest {
protected:
    // The first two rooms of the designer's new room list.
    QStringList TwoRooms() const
    {
        // A failed load is recorded as a test failure and gives an empty list, so nothing is
        // dereferenced. mid(0, 2) also returns fewer names when the list is shorter; a caller that
        // indexes the rooms checks the size first.
        std::optional<TStandaloneRooms> loaded = TStandaloneRooms::Load();
        EXPECT_TRUE(loaded);
        return loaded ? loaded->Names().mid(0, 2) : QStringList();
    }
    // The screen's room files: a list of 120 bytes and one room of 800.
    void ServeListAndOneRoom(int listSize = 120, int roomSize = 800)
    {
        // The defaults add up to 920 bytes, and other tests count on that: half of it is 460. The
        // list's content is mere filler, since the file names and sizes come from what the screen
        // announces.
        screen.Standalone().SetRoomFiles(
            {{"RoomList.ini", QByteArray(listSize, 'L')}, {"Hall.ini", RoomBytes(roomSize)}});
    }
    static QByteArray RoomBytes(int size)
    {
        // The alphabet repeats every 26 bytes, and none of the piece and read sizes used here
        // (300, 7000, 10000) is a multiple of 26. A piece that is lost or joined in the wrong
        // order therefore changes the bytes and fails the comparison.
        QByteArray bytes;
        for (int n = 0; n < size; ++n)
            bytes += char('a' + n % 26);
        return bytes;
    }
};

TEST_F(StandaloneScreenLinkTest, RoomUploadAnnouncesEachFileWithItsSizeThenSendsExactlyTheirBytes)
{
    // The screen's go-ahead counts in any letter case.
    for (const bool lowerCase : {false, true}) {
        SCOPED_TRACE(lowerCase ? "startsendfile" : "StartSendFile");
        screen.SetLowerCase(lowerCase);
        // The second round expects exactly one data entry in the transcript and its own result, so
        // what the first round left has to go.
        screen.ClearTranscript();
        results.clear();
        const QStringList rooms = TwoRooms();
        ASSERT_EQ(rooms.size(), 2);
        ASSERT_TRUE(link->UploadRooms(rooms));
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
        // The link can report completion before the simulated screen has read the bytes. The
        // received files are compared only once the transcript notes the data.
        ASSERT_TRUE(WaitFor([this] { return screen.Transcript().filter("PC: <").size() == 1; }));

        const QStringList names{"RoomList.ini", rooms[0] + ".ini", rooms[1] + ".ini"};
        // Each file adds its kind, name and size to one header, the room list first. Kind 0 stands
        // for room files, so a Hall.ini of 800 bytes would add "0,Hall.ini,800;".
        QString header = "StartSendFileFileName";
        qint64 total = 0;
        for (const QString& name : names) {
            const QByteArray onDisk = ReadFileIn(UserFile::StandaloneRoomFiles, name);
            ASSERT_FALSE(onDisk.isEmpty()) << name.toStdString();
            header += QString("0,%1,%2;").arg(name).arg(onDisk.size());
            total += onDisk.size();
            EXPECT_EQ(screen.ReceivedFiles().value("RoomInfos/" + name), onDisk) << name.toStdString();
        }
        EXPECT_EQ(screen.Standalone().Headers().last(), header);
        // The data carry no separators or extra bytes: their length is the plain sum of the
        // announced sizes, which is all the screen has to cut them by.
        EXPECT_EQ(screen.Transcript().filter("PC: <"), QStringList{QString("PC: <%1 bytes>").arg(total)});
        // An upload reports bare file names, while a download reports full paths.
        EXPECT_EQ(Result().Files, names);
        EXPECT_EQ(Result().Bytes, total);
    }
}

TEST_F(StandaloneScreenLinkTest, IconUploadSendsEveryJpegOfTheIconFolderAsKindOne)
{
    // The announced sizes below are the lengths of these texts: "on picture" is 10 bytes and "off
    // picture" 11. The second name has its suffix in capitals to show that the letter case of
    // ".jpg" does not matter.
    WriteFileIn(UserFile::StandaloneIcons, "001.jpg", "on picture");
    WriteFileIn(UserFile::StandaloneIcons, "01.JPG", "off picture");
    WriteFileIn(UserFile::StandaloneIcons, "notes.txt", "not a picture");
    ASSERT_TRUE(link->UploadIcons());
    ASSERT_TRUE(WaitForFinish());
    ASSERT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
    ASSERT_TRUE(WaitFor([this] { return screen.ReceivedFiles().contains("Icon1/01.JPG"); }));

    const QString header = screen.Standalone().Headers().last();
    EXPECT_TRUE(header.contains("1,001.jpg,10;")) << header.toStdString();
    EXPECT_TRUE(header.contains("1,01.JPG,11;")) << header.toStdString();
    EXPECT_FALSE(header.contains("notes.txt"));
    EXPECT_EQ(screen.ReceivedFiles().value("Icon1/001.jpg"), "on picture");
    EXPECT_EQ(screen.ReceivedFiles().value("Icon1/01.JPG"), "off picture");
    // Every picture the folder holds is announced, shipped ones included, and nothing else.
    EXPECT_EQ(header.count(';'), FilesIn(UserFile::StandaloneIcons).size() - 1);
}

TEST_F(StandaloneScreenLinkTest, RoomDownloadWaitsForTheListedTotalJoinedOverReadsAndSavesEachFile)
{
    struct TCase {
        const char* name;
        int splitSize;   // the screen's data pieces; 0 all at once
        bool lowerCase;
        int roomSize;
    } const cases[] = {
        {"one write", 0, false, 800},
        {"pieces of 300 bytes, list word in lower case", 300, true, 800},
        {"a room of 25000 bytes, taken in reads of at most 10000", 0, false, 25000},
        {"a room of 25000 bytes in pieces of 7000", 7000, false, 25000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // Progress has to be sorted within one download. Values kept from the case before end at
        // 100 and would break the order as soon as the next download starts lower.
        progress.clear();
        screen.ClearTranscript();
        screen.SetLowerCase(c.lowerCase);
        // Pieces are cut from the joined data, not file by file. With 300, the first piece holds
        // the 120 bytes of the list and the first 180 of the room, so the link has to cut inside a
        // piece.
        screen.Standalone().SetSplitSize(c.splitSize);
        ServeListAndOneRoom(120, c.roomSize);
        // An existing room file must be replaced whole, not kept or added to.
        WriteFileIn(UserFile::StandaloneRoomFiles, "Hall.ini", "an older hall");
        ASSERT_TRUE(link->DownloadRooms());
        ASSERT_TRUE(WaitForFinish());
        ASSERT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
        EXPECT_EQ(Result().Bytes, 120 + c.roomSize);
        EXPECT_EQ(ReadFileIn(UserFile::StandaloneRoomFiles, "RoomList.ini"), QByteArray(120, 'L'));
        EXPECT_EQ(ReadFileIn(UserFile::StandaloneRoomFiles, "Hall.ini"), RoomBytes(c.roomSize));
        EXPECT_EQ(Result().Files, (QStringList{PathIn(UserFile::StandaloneRoomFiles, "RoomList.ini"),
                                               PathIn(UserFile::StandaloneRoomFiles, "Hall.ini")}));
        // Division rounded up: 920 bytes in pieces of 300 give (920 + 299) / 300 = 4, and 25120 in
        // pieces of 7000 also give 4. Without splitting there is one write, however large; how
        // many reads the link needs is not counted here.
        const int pieces = c.splitSize ? (120 + c.roomSize + c.splitSize - 1) / c.splitSize : 1;
        EXPECT_EQ(screen.Transcript().filter("TS: <").size(), pieces);
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.last(), 100);
        // Only the list word changes its letter case; the file names after it stay as they were
        // set.
        EXPECT_TRUE(screen.Transcript().contains(QString(c.lowerCase ? "TS: requestfile" : "TS: RequestFile")
                                                 + QString("0,RoomList.ini,120;0,Hall.ini,%1;").arg(c.roomSize)));
    }
}

TEST_F(StandaloneScreenLinkTest, IconDownloadSavesThePicturesIntoTheIconFolder)
{
    screen.Standalone().SetIcons({{"001.jpg", "new on"}, {"01.jpg", "new off"}});
    WriteFileIn(UserFile::StandaloneIcons, "001.jpg", "old on");
    ASSERT_TRUE(link->DownloadIcons());
    ASSERT_TRUE(WaitForFinish());
    ASSERT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
    EXPECT_EQ(screen.Commands().last(), "RequestIcon");
    EXPECT_EQ(ReadFileIn(UserFile::StandaloneIcons, "001.jpg"), "new on");
    EXPECT_EQ(ReadFileIn(UserFile::StandaloneIcons, "01.jpg"), "new off");
    // The kind of the request decides the folder, so a picture must not turn up among the room
    // files.
    EXPECT_FALSE(QFile::exists(PathIn(UserFile::StandaloneRoomFiles, "001.jpg")));
}

TEST_F(StandaloneScreenLinkTest, ListWithAHostileNameOrSizeIsRefusedAndNothingIsWritten)
{
    // Each fault is paired with the text that the error detail has to quote, so the user can see
    // which item was refused.
    struct TCase {
        TFault fault;
        const char* shows;
    } const cases[] = {
        {TFault::HostileName, "../x"},
        {TFault::NegativeSize, "-5"},
        {TFault::HugeSize, "999999999999"},
    };
    ServeListAndOneRoom();
    WriteFileIn(UserFile::StandaloneRoomFiles, "RoomList.ini", "the old list");
    // The snapshot holds names and contents. It therefore catches a replaced RoomList.ini as well
    // as an added file, even though the list's first item may be in order.
    const QMap<QString, QByteArray> before = FilesIn(UserFile::StandaloneRoomFiles);
    // A name such as "../x" aims outside the room folder, so the top level of the user folder is
    // compared too.
    const QStringList userFilesBefore = QDir(userDir->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.shows);
        results.clear();
        screen.Standalone().SetFault(c.fault);
        ASSERT_TRUE(link->DownloadRooms());
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(Result().Outcome, TStandaloneOutcome::BadReply);
        EXPECT_TRUE(Result().Detail.contains(c.shows)) << Result().Detail.toStdString();
        EXPECT_TRUE(Result().Files.isEmpty());
        // The data the screen sends after its list reach nothing: the link closed the connection.
        QTest::qWait(100);
        // The count is taken after the event loop has run for a while: late data must not produce
        // a second result for a download that has already ended.
        EXPECT_EQ(results.size(), 1u);
        EXPECT_FALSE(link->IsBusy());
        EXPECT_EQ(FilesIn(UserFile::StandaloneRoomFiles), before);
        EXPECT_EQ(QDir(userDir->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), userFilesBefore);
        EXPECT_FALSE(QFile::exists(UserFilePath("x")));
    }
    // The next download connects again and is taken.
    screen.Standalone().SetFault(TFault::None);
    results.clear();
    ASSERT_TRUE(link->DownloadRooms());
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
}

TEST_F(StandaloneScreenLinkTest, DataThatStopMidwayTimeOutAndLeaveTheOldFiles)
{
    ServeListAndOneRoom();
    screen.Standalone().SetFault(TFault::StopMidway);
    WriteFileIn(UserFile::StandaloneRoomFiles, "Hall.ini", "an older hall");
    // The second figure is the limit measured below: nothing at 2999 ms, the time-out at 3000.
    link->SetTimeLimits(1000, 3000);
    ASSERT_TRUE(link->DownloadRooms());
    // 50 percent means that the link itself has taken in 460 of the 920 bytes. Waiting for the
    // screen's transcript instead would only show that they were sent.
    ASSERT_TRUE(WaitFor([this] { return progress.contains(50); }));
    // The half that came armed the limit anew: short of it the link still waits.
    clock.Advance(2999);
    EXPECT_TRUE(results.empty());
    clock.Advance(1);
    // Advancing the clock fires the time limit within the call, so the result is there without
    // another wait.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Result().Outcome, TStandaloneOutcome::TimedOut);
    EXPECT_TRUE(Result().Detail.contains("460 more bytes")) << Result().Detail.toStdString();
    EXPECT_EQ(ReadFileIn(UserFile::StandaloneRoomFiles, "Hall.ini"), "an older hall");
    // The 120 bytes of the list had arrived whole within the first 460, yet they are not saved:
    // files are written only when the whole total is there.
    EXPECT_FALSE(QFile::exists(PathIn(UserFile::StandaloneRoomFiles, "RoomList.ini")));
}

TEST_F(StandaloneScreenLinkTest, EveryWaitEndsOnCancelAndOnItsTimeLimit)
{
    enum class TEnd { Cancel, TimeLimit };
    struct TCase {
        const char* name;
        TEnd end;
        bool isUpload;
    } const cases[] = {
        {"go-ahead, cancelled", TEnd::Cancel, true},
        {"go-ahead, timed out", TEnd::TimeLimit, true},
        {"download data, cancelled", TEnd::Cancel, false},
        {"download data, timed out", TEnd::TimeLimit, false},
    };
    ServeListAndOneRoom();
    screen.Standalone().SetFault(TFault::StopMidway);
    // Holding replies stops the go-ahead of an upload but not the data of a download; the download
    // cases rely on the stop midway to stay unfinished.
    screen.SetHoldReplies(true);   // the go-ahead never comes
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        log.clear();
        ASSERT_TRUE(c.isUpload ? link->UploadRooms(TwoRooms()) : link->DownloadRooms());
        // The operation must have reached the wait under test before it is ended: an upload once
        // the screen holds a reply back, a download once the first half of its data has been sent.
        ASSERT_TRUE(WaitFor([this, &c] {
            return c.isUpload ? screen.HeldReplyCount() > 0 : !screen.Transcript().filter("TS: <").isEmpty();
        }));
        EXPECT_TRUE(link->IsBusy());
        // The refused call must also leave the running operation alone, which the single result
        // counted below confirms.
        EXPECT_FALSE(link->UploadIcons()) << "a second operation while one runs";
        if (c.end == TEnd::Cancel)
            link->Cancel();
        else
            clock.Advance(TStandaloneScreenLink::DefaultReplyTimeLimitMs);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(Result().Outcome,
                  c.end == TEnd::Cancel ? TStandaloneOutcome::Cancelled : TStandaloneOutcome::TimedOut);
        EXPECT_FALSE(link->IsBusy());
        // Both endings close the connection, so each following case starts on a new one.
        EXPECT_FALSE(link->IsOpen());
        if (c.isUpload) {
            EXPECT_TRUE(Result().Detail.contains("StartSendFile") || c.end == TEnd::Cancel);
            // A go-ahead that comes late finds nothing waiting: no data follow.
            screen.ReleaseHeldReplies();
            QTest::qWait(50);
            EXPECT_TRUE(screen.Transcript().filter("PC: <").isEmpty());
        }
        EXPECT_EQ(results.size(), 1u);
        // A data entry left here would satisfy the next download's wait at once, before its own
        // data had come.
        screen.ClearTranscript();
    }
}

TEST_F(StandaloneScreenLinkTest, UploadedRoomsComeBackUnchangedOnDownload)
{
    const QStringList rooms = TwoRooms();
    ASSERT_TRUE(link->UploadRooms(rooms));
    ASSERT_TRUE(WaitForFinish());
    ASSERT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
    // The screen must have read the upload before it is asked for the rooms, because this test
    // sets no room files: what comes back is what was received.
    ASSERT_TRUE(WaitFor([this] { return !screen.Transcript().filter("PC: <").isEmpty(); }));
    QMap<QString, QByteArray> sent;
    for (const QString& name : Result().Files)
        sent.insert(name, ReadFileIn(UserFile::StandaloneRoomFiles, name));
    // With the local files gone, the comparison at the end can succeed only through files that the
    // download wrote.
    for (const QString& name : sent.keys())
        ASSERT_TRUE(QFile::remove(PathIn(UserFile::StandaloneRoomFiles, name)));

    results.clear();
    ASSERT_TRUE(link->DownloadRooms());
    ASSERT_TRUE(WaitForFinish());
    ASSERT_EQ(Result().Outcome, TStandaloneOutcome::Completed) << Result().Detail.toStdString();
    for (const QString& name : sent.keys())
        EXPECT_EQ(ReadFileIn(UserFile::StandaloneRoomFiles, name), sent.value(name)) << name.toStdString();
}

TEST_F(StandaloneScreenLinkTest, ScreenThatGoesAwayEndsTheOperationAsLost)
{
    ServeListAndOneRoom();
    // The stop midway keeps the download open, so the connection is sure to drop while data are
    // still awaited.
    screen.Standalone().SetFault(TFault::StopMidway);
    ASSERT_TRUE(link->DownloadRooms());
    ASSERT_TRUE(WaitFor([this] { return !screen.Transcript().filter("TS: <").isEmpty(); }));
    screen.DropConnections();
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(Result().Outcome, TStandaloneOutcome::ConnectionLost);
    EXPECT_TRUE(Result().Detail.contains("lost")) << Result().Detail.toStdString();
    // The status bar shows when: the date and time, a blank and the milliseconds in three digits.
    static const QRegularExpression stamped(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \d{3} Connection (Error|is failed!)$)");
    // The loose filter collects the closing messages and the strict one checks their stamp; equal
    // lists mean that each has it, as in "2026-03-07 09:05:00 042 Connection Error". Two empty
    // lists would be equal too, hence the check that there is at least one.
    const QStringList ended = statuses.filter(QRegularExpression(" Connection (Error|is failed!)$"));
    EXPECT_FALSE(ended.isEmpty()) << statuses.join(" | ").toStdString();
    EXPECT_EQ(ended.filter(stamped), ended);
    EXPECT_FALSE(ReadFileIn(UserFile::StandaloneRoomFiles, "Hall.ini").size() == 800);
}

TEST_F(StandaloneScreenLinkTest, RoomWhoseFileNameWouldBreakTheHeaderIsNotSent)
{
    // A ';' ends an item of the header: the screen would read a file that is not there.
    ASSERT_TRUE(link->UploadRooms({"Hall;1"}));
    // The call returns true although the upload fails: true means that the operation was accepted.
    // Its failure is already reported when the call returns, so no wait is needed.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Result().Outcome, TStandaloneOutcome::LocalFileFailed);
    EXPECT_TRUE(Result().Detail.contains("\"Hall;1.ini\" cannot be sent")) << ::testing::PrintToString(Result().Detail);
    QTest::qWait(50);
    EXPECT_TRUE(screen.Standalone().Headers().isEmpty());
}

TEST(StandaloneScreenAddress, IsTheFirstFourFieldsOfTheAddressBox)
{
    // Blanks around a field are dropped and a fifth field is ignored. Fewer than four fields, a
    // field above 255 or other text after the number gives an empty host.
    const std::pair<QString, QString> cases[] = {
        {"127.0.0.3", "127.0.0.3"},
        {" 127 . 0 . 0 . 3 ", "127.0.0.3"},
        {"127.0.0.3.77", "127.0.0.3"},
        {"127.0.0", ""},
        {"127.0.0.256", ""},
        {"127.0.0.3 (hall)", ""},
        {"", ""},
    };
    for (const auto& [text, host] : cases)
        EXPECT_EQ(TStandaloneScreenLink::HostOf(text), host) << text.toStdString();
}

TEST(StandaloneFileList, RefusesAnyItemThatDoesNotFit)
{
    using StandaloneWire::ParseFileList;
    using StandaloneWire::TRequest;
    // The limits are 1000 bytes for one file, 1500 for all together and 3 files; the last refusals
    // below step just over each of them.
    auto parse = [](const QString& reply) { return ParseFileList(reply, TRequest::Rooms, 1000, 1500, 3); };

    // The list word is matched in any letter case, and blanks around an item or before its ';' are
    // accepted. The total is 120 + 800 = 920.
    const StandaloneWire::TFileList taken = parse("requestFILE0,RoomList.ini,120; 0,Hall.ini,800 ;");
    EXPECT_TRUE(taken.IsList);
    EXPECT_TRUE(taken.Error.isEmpty()) << taken.Error.toStdString();
    ASSERT_EQ(taken.Files.size(), 2);
    EXPECT_EQ(taken.Files[1].Name, "Hall.ini");
    EXPECT_EQ(taken.Total, 920);
    // IsList separates a reply that is something else from a list that is broken. A go-ahead, or a
    // room list when icons were asked for, is no list at all; a broken list has IsList set and an
    // error.
    EXPECT_FALSE(parse("StartSendFile").IsList);
    EXPECT_FALSE(ParseFileList("RequestFile0,a.jpg,1;", TRequest::Icons, 1000, 1500, 3).IsList);
    EXPECT_TRUE(parse("RequestFile;").Files.isEmpty());

    // Sizes are plain digits, so "+1" and "1e3" fail. Names are compared without regard to case,
    // which makes a.ini and A.INI duplicates. Two files of 800 bytes each pass the limit for one
    // file but reach 1600 together.
    for (const QString refused : {"RequestFile0,a.ini;", "RequestFile0,a.ini,1,2;", "RequestFile2,a.ini,1;",
                                  "RequestFilex,a.ini,1;", "RequestFile0,a.ini,+1;", "RequestFile0,a.ini,1e3;",
                                  "RequestFile0,..,1;", "RequestFile0,sub/a.ini,1;", "RequestFile0,sub\\a.ini,1;",
                                  "RequestFile0,a.ini,1;0,A.INI,2;", "RequestFile0,a.ini,1001;",
                                  "RequestFile0,a.ini,800;0,b.ini,800;", "RequestFile0,a,1;0,b,1;0,c,1;0,d,1;",
                                  // the names of staged files, which the start-up's finish removes as left over
                                  "RequestFile0,.staged-0123456789abcdef0123456789abcdef,1;",
                                  "RequestFile0,.Staged-x.ini,1;"}) {
        const StandaloneWire::TFileList list = parse(refused);
        EXPECT_TRUE(list.IsList) << refused.toStdString();
        EXPECT_FALSE(list.Error.isEmpty()) << refused.toStdString();
        // One bad item refuses the whole list: good items before it are not handed over either.
        EXPECT_TRUE(list.Files.isEmpty()) << refused.toStdString();
    }
}

} // namespace

} // namespace test_StandaloneScreenLink
