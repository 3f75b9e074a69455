// The download window (TfrmTSDownloadPC) as the installer drives it, with what its link reports: the room list
// read into the list view, renumbered through its dialog (equal numbers block the update), an entry removed and
// the list written back; a room download replacing a designer room of that name only after Yes and only when
// all of it arrived; the icon library rebuilt from the received list. The exchange itself against the simulated
// screen on loopback is the last case.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/FakeLinkClock.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "tests/touchscreen/WithdrawnQuestionSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanTouchScreenLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace test_TSDownloadPC {

namespace {

// Drives a shown download window through mouse clicks and checks what the installer is told and
// asked, what the view lists, and what ends up in the database tables and received files. Three
// cases stand in for the link by emitting its Finished signal with a hand-filled result; the
// others let the real link talk to a simulated screen at 127.0.0.3. TestMessages() records
// messages and questions and hands out prepared answers, so it is cleared and loaded before the
// click under test. Refused or failed downloads are judged by comparing table rows and files with
// a snapshot taken earlier.
class TSDownloadPCTest : public TZanTest, public ::testing::WithParamInterface<quint8> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(GetParam());
        // Both the language file and the language number come from the test parameter, so the
        // texts fetched with Text() are in the language the window is built in.
        LanguageType = GetParam();
        ScreenScaleX = ScreenScaleY = 1.0f;
        ASSERT_TRUE(PrepareDesignerFolders());
        // Stored before the window is built: a case expects the address box to show it without any
        // choice being made. The simulated screen listens on the same address.
        ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.3"), QStringLiteral("Study")));
        window = std::make_unique<TfrmTSDownloadPC>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Drops whatever was recorded while the window opened, so a case can compare the full list
        // of messages.
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the test environment, instead of
        // waiting for the fixture's members to be destroyed.
        window.reset();
        TZanTest::TearDown();
    }
    static QString Text(const char* key) { return GetLanguageText("frmTSDownloadPC", key); }
    static QString ReceivedPath(const QString& relative) { return UserFilePath(relative); }
    // A failing ASSERT here leaves just this helper; the calling test runs on. The file is closed
    // when the function returns, so its content is complete before the next step reads it.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty file
    // in a comparison.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QString RoomListPath() { return ReceivedPath(UserFile::DesignerReceivedFiles + "/RoomList.cfg"); }
    // The link reports the end of an operation, as it does after the screen's last reply.
    void LinkReports(TLinkOperation operation, TLinkOutcome outcome, const TLinkResult& extra = {})
    {
        // The caller fills in the payload alone; operation and outcome are set here and overwrite
        // anything in extra. The checks follow the call directly, without running an event loop,
        // so they rely on the window having handled the signal by the time emit returns.
        TLinkResult result = extra;
        result.Operation = operation;
        result.Outcome = outcome;
        emit window->Link().Finished(result);
    }
    // The screen's room list read into the list view.
    void ReadList(const QByteArray& list)
    {
        // setChecked emits toggled but not clicked, so this differs from the mouse click with
        // which the loopback cases tick the box.
        window->chkConnect->setChecked(true);
        QTest::mouseClick(window->bibbtnReadList, Qt::LeftButton);
        // The order matters: the click starts the operation, the file is put in place as if it had
        // been received, and then comes the report that makes the window read it.
        Write(RoomListPath(), list);
        TLinkResult read;
        read.ReceivedPath = RoomListPath();
        LinkReports(TLinkOperation::RoomListRead, TLinkOutcome::Completed, read);
    }
    // Gives the rows in the order shown, as number and name, for example "12:Hall". Comparing the
    // whole list therefore checks the sorting as well.
    QStringList ListEntries() const
    {
        QStringList entries;
        for (int row = 0; row < window->lsvRoomList->topLevelItemCount(); ++row)
            entries << window->lsvRoomList->topLevelItem(row)->text(0) + ':'
                           + window->lsvRoomList->topLevelItem(row)->text(1);
        return entries;
    }
    void SelectEntry(const QString& name)
    {
        // Looks in column 1, the name, because numbers may be equal for a while. The name itself
        // must occur once.
        const QList<QTreeWidgetItem*> found = window->lsvRoomList->findItems(name, Qt::MatchExactly, 1);
        ASSERT_EQ(found.size(), 1);
        window->lsvRoomList->setCurrentItem(found.first());
    }
    void Renumber(const QString& name, const QString& number)
    {
        SelectEntry(name);
        // The dialog is modal, so it has to be filled in and confirmed from the callbacks: the
        // first opens it, the second types, the third presses OK.
        EXPECT_TRUE(ThroughModalDialog<TfrmEditRoomListNO>(
            [this] { QTest::mouseClick(window->bitbtnModifyCurRoomNO, Qt::LeftButton); },
            [&](TfrmEditRoomListNO& dialog) {
                // Without the selection the digits would be added to a number already in the box,
                // and 12 typed over 3 could become 312 or 123.
                dialog.editNewRoomNO->selectAll();
                QTest::keyClicks(dialog.editNewRoomNO, number);
            },
            [](TfrmEditRoomListNO& dialog) { QTest::mouseClick(dialog.bitbtnOK, Qt::LeftButton); }));
    }

    // Built with the fixture, before SetUp writes the first file, and declared before the window
    // so that it outlives it.
    TTempUserDir user_;
    std::unique_ptr<TfrmTSDownloadPC> window;
};

TEST_P(TSDownloadPCTest, TheRoomListIsSortedRenumberedCheckedForEqualNumbersAndWrittenBackWithoutRemovedEntries)
{
    EXPECT_EQ(window->windowTitle(), Text("05630"));
    EXPECT_EQ(window->cboIP->currentText(), "127.0.0.3(Study)");
    ReadList("3,Hall|1,Bath|2,Den|");
    EXPECT_EQ(ListEntries(), QStringList({"1:Bath", "2:Den", "3:Hall"}));

    Renumber("Hall", "1");
    // Hall and Bath now both have number 1 and their order is not laid down. The last row is
    // compared exactly and the two others as a set.
    QStringList entries = ListEntries();
    EXPECT_EQ(entries.takeLast(), "2:Den");
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()), QSet<QString>({"1:Bath", "1:Hall"}));
    // A Yes is ready although no question is expected: if one were asked after all, it would show
    // up in the recorded questions.
    TestMessages().Answers = {true};
    QTest::mouseClick(window->bitbtnUpdateRoomList, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05663")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing is asked, nothing sent";
    // The file still holds the list as received, in its received order. Renumbering changes the
    // view; the file follows when an update is accepted.
    EXPECT_EQ(Read(RoomListPath()), "3,Hall|1,Bath|2,Den|");

    // Ends the clash with Bath, so the update further down can go through.
    Renumber("Hall", "12");
    SelectEntry("Den");
    TestMessages().Clear();
    // One answer for the removal and one for the update, used in that order; the recorded
    // questions are compared in the same order.
    TestMessages().Answers = {true, true};
    QTest::mouseClick(window->bitbtnRemoveRoom, Qt::LeftButton);
    EXPECT_EQ(ListEntries(), QStringList({"1:Bath", "12:Hall"})) << "ordered as numbers, not as texts";
    QTest::mouseClick(window->bitbtnUpdateRoomList, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05668"), Text("05665")}));
    // Written in the order of the view, each entry as number, comma, name and a closing bar:
    // "3,Hall|1,Bath|2,Den|" has become "1,Bath|12,Hall|" with Den removed and Hall renumbered.
    EXPECT_EQ(Read(RoomListPath()), "1,Bath|12,Hall|");

    window->lsvRoomList->clearSelection();
    TestMessages().Clear();
    // With no row selected the click ends in a message instead of the dialog, so it is made
    // directly and not through ThroughModalDialog.
    QTest::mouseClick(window->bitbtnModifyCurRoomNO, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05662")});
}

TEST_P(TSDownloadPCTest, ARoomOfThatNameIsReplacedOnlyOnYesAndOnlyWhenAllOfItArrived)
{
    const int hall = TRoomStore::NewRoom("Hall.jpg").value_or(-1);
    // Gives the old room some content beyond its own row, so that the snapshot covers more than
    // the room table.
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 5, 5, 1));
    const QString oldPicture = ReceivedPath(UserFile::DesignerRoomPictures + "/Hall.jpg");
    Write(oldPicture, "old picture");
    const QStringList before = TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"});
    // The connection box is still unticked, so the attempt to read ends with message 05651. It is
    // ticked before the next attempt.
    QTest::mouseClick(window->cboRoom, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05651")}) << "opening the empty room choice reads the list";
    TestMessages().Clear();
    window->chkConnect->setChecked(true);
    QTest::mouseClick(window->bitbtnReadRoom, Qt::LeftButton);
    Write(RoomListPath(), "1,Hall|2,Den|");
    // This report carries no ReceivedPath, yet the two rooms must appear in the choice: the list
    // is taken from the usual place of RoomList.cfg, where it was just written.
    LinkReports(TLinkOperation::RoomListRead, TLinkOutcome::Completed);
    ASSERT_EQ(window->cboRoom->count(), 2);
    window->cboRoom->setCurrentIndex(0);

    // No: nothing happens.
    TestMessages().Answers = {false};
    QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("05658")});
    EXPECT_EQ(TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"}), before);

    // Yes; the room arrives, then the connection is lost: the old room and its picture stay, the failure is said.
    // The same when the file that arrived cannot be read; neither leaves a file of the room behind.
    const QString config = ReceivedPath(UserFile::DesignerRoomFiles + "/Hall.ini");
    const struct {
        // Each entry isolates one reason to refuse. The first has a readable room but a lost
        // connection, so the outcome alone must stop the replacement. The second completes, but
        // 12a is no number, so the content must stop it. The placeholder % in text 00760 is filled
        // with the link's Detail, here "closed".
        TLinkOutcome outcome;
        QByteArray config;
        QString message;
    } failures[] = {
        {TLinkOutcome::ConnectionLost, "[AllCount]\r\nLampCount=0\r\nSceneCount=0\r\n", Text("00760").replace('%', "closed")},
        {TLinkOutcome::Completed, "[AllCount]\r\nLampCount=1\r\n[Lamp1]\r\nPointX=12a\r\n", Text("00761")},
    };
    for (const auto& failure : failures) {
        TestMessages().Clear();
        // The answer is needed again in each round, because the old room is still there and the
        // question returns.
        TestMessages().Answers = {true};
        QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
        TLinkResult ended;
        ended.Detail = QStringLiteral("closed");
        ended.RoomConfig = failure.config;
        ended.RoomPicture = "\xFF\xD8 new picture";
        ended.IsIniScreen = true;
        LinkReports(TLinkOperation::RoomDownload, failure.outcome, ended);
        // Must be an ASSERT: last() may not be called on an empty list.
        ASSERT_FALSE(TestMessages().Messages.isEmpty());
        EXPECT_EQ(TestMessages().Messages.last(), failure.message);
        EXPECT_EQ(TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"}), before);
        EXPECT_EQ(Read(oldPicture), "old picture");
        EXPECT_FALSE(QFile::exists(config));
        EXPECT_FALSE(window->IsRoomDownloaded());
        // Also a condition for the next round, since a click on a disabled button would start
        // nothing.
        EXPECT_TRUE(window->bitbtnDownload->isEnabled());
    }

    // Yes, and all of it arrived: the room is replaced, its old picture removed.
    const QString picture = ReceivedPath(UserFile::DesignerRoomPictures + "/Hall.bmp");
    TestMessages().Clear();
    TestMessages().Answers = {true};
    QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
    TLinkResult arrived;
    arrived.IsIniScreen = true;
    arrived.RoomConfig = "[AllCount]\r\nLampCount=0\r\nSceneCount=0\r\n";
    arrived.RoomPicture = "BM new picture";
    // Makes the picture arrive as Hall.bmp while the old one is Hall.jpg. The names differ, so
    // writing the new file does not overwrite the old one, and its removal has to be checked
    // separately.
    arrived.IsPicBmp = true;
    LinkReports(TLinkOperation::RoomDownload, TLinkOutcome::Completed, arrived);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05659")});
    EXPECT_TRUE(window->IsRoomDownloaded());
    // The single row shows that the room was replaced and not added beside the old one.
    EXPECT_EQ(TableRows("select RoomPicName from tblGraphicsRoomInfo"), QStringList{"Hall.bmp"});
    EXPECT_EQ(TableRows("select count(*) from tblGraphicsLampInfo"), QStringList{"0"});
    EXPECT_EQ(Read(picture), "BM new picture");
    EXPECT_EQ(Read(config), arrived.RoomConfig);
    EXPECT_FALSE(QFile::exists(oldPicture));
    EXPECT_EQ(window->lblProgressValue->text(), "100%");
}

TEST_P(TSDownloadPCTest, TheIconLibraryIsRebuiltFromTheReceivedListOrLeftWithItsFilesWhenRefused)
{
    const QStringList library = TableRows("select * from defTouchScreenIcon order by ID");
    const QString iconA = ReceivedPath(UserFile::DesignerIcons + "/A.bmp");
    const QString keptList = ReceivedPath(UserFile::DesignerIconList + "/light");
    // The download brings an A.bmp of its own with other content, so a refused download that still
    // wrote pictures would be noticed here.
    Write(iconA, "BM the installer's A");
    // The same four pictures arrive with each list and the outcome is Completed each time. What is
    // refused or accepted thus depends on the list alone.
    const auto download = [this](const QByteArray& list) {
        TestMessages().Clear();
        window->chkConnect->setChecked(true);   // as the connection box shows the screen's open link
        QTest::mouseClick(window->bitbtnDownloadBMP, Qt::LeftButton);
        TLinkResult received;
        received.IconList = list;
        received.IconPictures = {{"D.bmp", "BMD"}, {"E.bmp", "BME"}, {"A.bmp", "BMA"}, {"B.bmp", "BMB"}};
        LinkReports(TLinkOperation::IconDownload, TLinkOutcome::Completed, received);
    };
    // No list, and a list with a line that cannot be read: the library and every file as they were.
    const struct {
        // In the second list two good lines come before the one whose ID is "five". Taking over
        // line by line would already have changed two rows when the error is met, so the list must
        // be checked as a whole first.
        QByteArray list;
        QString message;
    } refused[] = {
        {"", Text("05669")},
        {"0,D.bmp,E.bmp,1\r\n4,A.bmp,B.bmp,2\r\nfive,C.bmp,C2.bmp,1\r\n", Text("00762")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.list.toStdString());
        download(c.list);
        EXPECT_TRUE(TestMessages().Messages.contains(c.message)) << TestMessages().Messages.join('|').toStdString();
        EXPECT_EQ(TableRows("select * from defTouchScreenIcon order by ID"), library);
        EXPECT_EQ(Read(iconA), "BM the installer's A");
        EXPECT_FALSE(QFile::exists(ReceivedPath(UserFile::DesignerIcons + "/D.bmp")));
        EXPECT_FALSE(QFile::exists(keptList));
    }

    download("0,D.bmp,E.bmp,1\r\n4,A.bmp,B.bmp,2\r\n");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05659")});
    // The old library is gone and each received line has become one row: the first field is the ID
    // and the second the picture for on, so "4,A.bmp,B.bmp,2" gives ID 4 with A.bmp.
    EXPECT_EQ(TableRows("select ID,BMPOnFileName,OrderNO,Type from defTouchScreenIcon order by ID"),
              QStringList({"0,D.bmp,1,1", "4,A.bmp,2,2"}));
    EXPECT_EQ(Read(iconA), "BMA");
    EXPECT_EQ(Read(ReceivedPath(UserFile::DesignerIcons + "/E.bmp")), "BME");
    EXPECT_EQ(Read(keptList), "0,D.bmp,E.bmp,1\r\n4,A.bmp,B.bmp,2\r\n");
    // The accepted list is kept in two places, byte for byte the same.
    EXPECT_EQ(Read(ReceivedPath(UserFile::DesignerIconList + "/TMP/LIGHT")), Read(keptList));
}

TEST_P(TSDownloadPCTest, AgainstTheSimulatedScreenTheRoomListAndARoomAreDownloaded)
{
    TSimTouchScreen screen;
    QString error;
    // The port is passed as 0 and the one in use is read back with Port(), so the screen has to be
    // started before the link is told its port.
    ASSERT_TRUE(screen.Start(QHostAddress(QStringLiteral("127.0.0.3")), 0, &error)) << error.toStdString();
    screen.SetRoomList("1,Hall|2,Den|");
    screen.SetRoom("Hall", "[AllCount]\r\nLampCount=0\r\nSceneCount=0\r\n", QByteArray::fromHex("ffd8ffe0"));
    window->Link().SetPort(screen.Port());

    // On the box itself: the caption may be shorter than the control.
    QTest::mouseClick(window->chkConnect, Qt::LeftButton, {}, QPoint(8, window->chkConnect->height() / 2));
    ASSERT_TRUE(window->chkConnect->isChecked());
    // Counts from after the connection is made: the list read is 1, the room choice 2, the
    // download 3 and the accepted update 4. The size checks below depend on this numbering.
    QSignalSpy finished(&window->Link(), &TTouchScreenLink::Finished);
    QTest::mouseClick(window->bibbtnReadList, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(ListEntries(), QStringList({"1:Hall", "2:Den"}));

    QTest::mouseClick(window->bitbtnReadRoom, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5000));
    window->cboRoom->setCurrentIndex(0);
    // The box unticked closes the connection; the download opens it again, and the box shows it.
    QTest::mouseClick(window->chkConnect, Qt::LeftButton, {}, QPoint(8, window->chkConnect->height() / 2));
    ASSERT_FALSE(window->chkConnect->isChecked());
    ASSERT_FALSE(window->Link().IsOpen());
    // No answer is prepared for the download, as the question belongs to a room the designer
    // already has.
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
    EXPECT_TRUE(window->chkConnect->isChecked());
    // Waits for the count and not for the next signal: wait() would miss a report that came before
    // it was called.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 3; }, 15000));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05659")});
    EXPECT_EQ(TableRows("select RoomPicName from tblGraphicsRoomInfo"), QStringList{"Hall.jpg"});
    EXPECT_TRUE(window->Link().IsConnected());
    EXPECT_TRUE(window->chkConnect->isChecked());

    Renumber("Den", "1");
    // Without this the commands of the earlier reads and the download would still be in the
    // transcript.
    screen.ClearTranscript();
    QTest::mouseClick(window->bitbtnUpdateRoomList, Qt::LeftButton);
    EXPECT_TRUE(screen.Commands().isEmpty()) << "equal numbers: nothing sent";
    Renumber("Den", "7");
    TestMessages().Answers = {true};
    QTest::mouseClick(window->bitbtnUpdateRoomList, Qt::LeftButton);
    // The update blocked by equal numbers reported no end of an operation, so this one is the
    // fourth.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 4; }, 5000));
    EXPECT_EQ(screen.RoomList(), "1,Hall|7,Den|");
}

TEST_P(TSDownloadPCTest, AgainstTheSimulatedScreenAFailedRoomLeavesTheOldOneAndTheIconLibraryArrives)
{
    const int hall = TRoomStore::NewRoom("Hall.jpg").value_or(-1);
    ASSERT_TRUE(TRoomStore::PlaceObject(hall, 0, 5, 5, 1));
    const QStringList before = TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"});
    TSimTouchScreen screen;
    QString error;
    ASSERT_TRUE(screen.Start(QHostAddress(QStringLiteral("127.0.0.3")), 0, &error)) << error.toStdString();
    screen.SetRoomList("1,Hall|2,Den|");
    screen.SetRoom("Hall", "[AllCount]\r\nLampCount=0\r\nSceneCount=0\r\n", QByteArray::fromHex("ffd8ffe0"));
    // This room is transferred in full and fails afterwards, when its file is read: 12a is not a
    // number.
    screen.SetRoom("Den", "[AllCount]\r\nLampCount=1\r\n[Lamp1]\r\nPointX=12a\r\n", QByteArray::fromHex("ffd8ffe0"));
    screen.SetIconList("0,Dflt.bmp,DfltOff.bmp,1\r\n4,A.bmp,B.bmp,2\r\n");
    // Each picture holds its own name after "BM", so the saved A.bmp must read "BMA.bmp" and a
    // mix-up of pictures would show.
    for (const char* picture : {"Dflt.bmp", "DfltOff.bmp", "A.bmp", "B.bmp"})
        screen.SetIconPicture(QLatin1String(picture), QByteArray("BM") + picture);
    window->Link().SetPort(screen.Port());
    QTest::mouseClick(window->chkConnect, Qt::LeftButton, {}, QPoint(8, window->chkConnect->height() / 2));
    QSignalSpy finished(&window->Link(), &TTouchScreenLink::Finished);
    QTest::mouseClick(window->bitbtnReadRoom, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(window->cboRoom->currentText(), "Hall");

    // The screen sends a room whose file cannot be read, then refuses the picture of the other: neither leaves a
    // file or a row behind, and the old room stays.
    const QStringList files = QDir(ReceivedPath(UserFile::DesignerRoomFiles)).entryList(QDir::Files)
                              + QDir(ReceivedPath(UserFile::DesignerRoomPictures)).entryList(QDir::Files);
    window->cboRoom->setCurrentIndex(1);
    ASSERT_EQ(window->cboRoom->currentText(), "Den");
    QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 15000));
    // value() yields an empty text when nothing was recorded, so the check fails instead of
    // reading outside the list.
    EXPECT_EQ(TestMessages().Messages.value(TestMessages().Messages.size() - 1), Text("00761"));
    EXPECT_EQ(TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"}), before);
    EXPECT_EQ(QDir(ReceivedPath(UserFile::DesignerRoomFiles)).entryList(QDir::Files)
                  + QDir(ReceivedPath(UserFile::DesignerRoomPictures)).entryList(QDir::Files),
              files);

    // Hall's room file is readable; the refused picture size is what makes this download fail.
    // Hall exists in the designer, hence the Yes prepared below.
    screen.SetReplyFor("Request room pic size", "ERROR");
    window->cboRoom->setCurrentIndex(0);
    TestMessages().Clear();
    TestMessages().Answers = {true};
    QTest::mouseClick(window->bitbtnDownload, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 3; }, 15000));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05653")});
    EXPECT_EQ(TablesContent({"tblGraphicsRoomInfo", "tblGraphicsLampInfo"}), before);
    EXPECT_TRUE(window->bitbtnDownload->isEnabled());

    TestMessages().Clear();
    window->PageControl1->setCurrentWidget(window->TabSheet2);
    QTest::mouseClick(window->bitbtnDownloadBMP, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 4; }, 15000));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("05659")});
    EXPECT_EQ(TableRows("select ID,BMPOnFileName,BMPOffFileName,OrderNO,Type from defTouchScreenIcon order by ID"),
              QStringList({"0,Dflt.bmp,DfltOff.bmp,1,1", "4,A.bmp,B.bmp,2,2"}));
    EXPECT_EQ(Read(ReceivedPath(UserFile::DesignerIcons + "/A.bmp")), "BMA.bmp");
}

// The question whether to stop the icon download, left open while the screen is silent: the download ends at its
// time limit, and the question closes with it, stopping nothing.
TEST_P(TSDownloadPCTest, AQuestionToStopTheDownloadClosesWhenTheDownloadEnds)
{
    TSimTouchScreen screen;
    QString error;
    ASSERT_TRUE(screen.Start(QHostAddress(QStringLiteral("127.0.0.3")), 0, &error)) << error.toStdString();
    // An empty reply leaves the request unanswered, so the link goes on waiting until its time
    // limit.
    screen.SetReplyFor(QStringLiteral("REQUEST_BMP_CONFIG_SIZE"), QByteArray());
    window->Link().SetPort(screen.Port());
    // Time for the link moves when the test advances it. The limit can thus run out exactly while
    // the question is open, with no real waiting.
    TFakeLinkClock clock;
    window->Link().SetClock(&clock);
    // The clock is a local and would be gone before TearDown destroys the window whose link uses
    // it. Declared after the clock, the guard runs first, also when an ASSERT leaves the test
    // early; the reset in TearDown then finds nothing to do.
    const auto closeBeforeTheClock = qScopeGuard([this] { window.reset(); });
    QTest::mouseClick(window->chkConnect, Qt::LeftButton, {}, QPoint(8, window->chkConnect->height() / 2));
    ASSERT_TRUE(window->chkConnect->isChecked());
    QTest::mouseClick(window->bitbtnDownloadBMP, Qt::LeftButton);
    // The request must have reached the screen first, so that the link is waiting for the reply
    // when the clock is advanced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.Commands().contains("REQUEST_BMP_CONFIG_SIZE"); }, 5000));
    ASSERT_FALSE(window->bitbtnDownloadBMP->isEnabled());

    TRealWithdrawableQuestions questions;
    // Has to be set before the click on cancel, which does not return until the question has
    // closed.
    questions.WhileOpen = [&clock] { clock.Advance(TTouchScreenLink::DefaultReplyTimeLimitMs); };
    QTest::mouseClick(window->bitbtnCancelBMP, Qt::LeftButton);
    EXPECT_EQ(questions.Asked, QStringList{Text("05660")});
    EXPECT_FALSE(questions.ClosedByTest) << "the question stayed open after the download had ended";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The time-out is reported, as without the question, and the button comes back.
    ASSERT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('|').toStdString();
    // The detail put in place of % is not compared, just the text in front of it.
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(Text("00760").section('%', 0, 0)));
    EXPECT_TRUE(window->bitbtnDownloadBMP->isEnabled());
}

// Typed as quint8 to match the test parameter, which is used directly as the language number.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TSDownloadPCTest, ::testing::Values(quint8(0), quint8(1)));

} // namespace

} // namespace test_TSDownloadPC
