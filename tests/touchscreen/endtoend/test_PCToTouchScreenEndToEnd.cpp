// The upload window driven as the installer drives it (clicks, keys, answers to its questions) against the
// simulated touch screen on 127.0.0.3 at a port the test chooses, in both languages: what the screen receives is
// what the project holds, the credential never shows in clear, and every transfer gives its buttons and cursor
// back, whether it completed, was refused by a check, or was not wanted.

#include "tests/support/FileTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/FakeLinkClock.h"
#include "tests/touchscreen/WithdrawnQuestionSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProgramDir.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanTimerFile.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanScreenCredential.h"
#include "touchscreen/link/zanScreenUploadPage.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <functional>
#include <memory>

namespace test_PCToTouchScreenEndToEnd {

namespace {

// Clicks and keys go to a real upload window, while its far end is a simulated screen that records
// the commands, files and resets it receives. A test prepares rooms and files in a temporary user
// folder, calls Open(), puts the coming yes/no answers into TestMessages(), and then clicks. The
// transfer runs in the Qt event loop, so a test waits with WaitFor() or WaitForIdle() before
// comparing the window's messages, buttons and log with the screen's records. The window can
// finish before the screen has read the last bytes, so a final command without a reply needs its
// own wait on the screen's side.
const QHostAddress ScreenAddress(QStringLiteral("127.0.0.3"));

// The test parameter is the language number. It selects the language file and LanguageType in
// SetUp(), and the expected texts are looked up by key, so the same test body serves each
// language.
class UploadEndToEnd : public TZanTest, public testing::WithParamInterface<quint8> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(GetParam());
        LanguageType = GetParam();
        // WriteFile() does not create folders, so they must exist before a test places room
        // pictures or a timer file in them.
        ASSERT_TRUE(PrepareDesignerFolders());
        QString error;
        // Port 0 lets the system pick a free port. Open() reads the port really taken from
        // screen.Port(), so the screen has to be started before a window is opened.
        ASSERT_TRUE(screen.Start(ScreenAddress, 0, &error)) << error.toStdString();
        // An address without a remark: its entry "127.0.0.3-" still connects.
        ASSERT_TRUE(TScreenAddressStore::Add(ScreenAddress.toString(), QString()));
    }
    void TearDown() override
    {
        // The window goes first, while the screen and the test environment it works with are still
        // there. In tests that already reset it through a scope guard, this does nothing. The
        // picture chooser is global, so it is cleared to keep it out of the next test.
        window.reset();
        SetPictureChooser(nullptr);
        screen.Stop();
        TZanTest::TearDown();
    }
    // Needs the address in the store and the room files in place beforehand. The assignment builds
    // the new window before it destroys an old one, so a test that opens a second window resets
    // the first one itself.
    void Open()
    {
        window = std::make_unique<TfrmPCToTouchScreen>();
        // The port is set before anything can connect; the address comes from the list entry
        // picked below.
        window->ScreenLink()->SetPort(screen.Port());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The installer picks the screen from the list with the keyboard.
        window->cboIP->setFocus();
        QTest::keyClick(window->cboIP, Qt::Key_Down);
        ASSERT_EQ(window->cboIP->currentText(), "127.0.0.3-");
        // Drops whatever was recorded while opening, so that later checks see just what the clicks
        // caused. Tests therefore set their Answers after Open().
        TestMessages().Clear();
    }
    // Looks in the window's own section of the language file. Texts kept in the section "other"
    // are fetched with GetLanguageText() directly.
    static QString Text(const char* key) { return GetLanguageText("frmPCToTouchScreen", key); }
    // Polls in real time, even when the link runs on a fake clock. QTest::qWait() handles events
    // between polls, which is what moves the sockets and the window forward. The condition is
    // tested once more at the end, so one that comes true just at the limit still counts.
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }
    // Waits until the running transfer has ended and its message (or none) has been given.
    bool WaitForIdle(int ms = 10000)
    {
        // This is true at once if no transfer ever started. It does not prove that a click began
        // one; the message or the screen's records have to show that.
        return WaitFor([this] { return !window->IsTransferRunning(); }, ms);
    }
    QString Log() const { return window->mmoInfo->toPlainText(); }
    // Every start button on, every cancel button off, no hourglass.
    void ExpectIdle() const
    {
        EXPECT_FALSE(window->IsTransferRunning());
        // Qt keeps override cursors on a stack, so a null pointer means each hourglass that was
        // set has been taken off again.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Both pages are checked together because a transfer on one page also turns off the start
        // buttons of the other.
        for (QPushButton* start : window->TabSheet1->OperationButtons() + window->TabSheet2->OperationButtons())
            EXPECT_TRUE(start->isEnabled()) << start->objectName().toStdString();
        for (QPushButton* cancel : window->TabSheet1->CancelButtons() + window->TabSheet2->CancelButtons())
            EXPECT_FALSE(cancel->isEnabled()) << cancel->objectName().toStdString();
    }
    // The credential never reaches the log list in clear.
    void ExpectCredentialMasked() const
    {
        // If no credential is stored, the one the simulator accepts by default is looked for
        // instead.
        const QString credential = ScreenCredential::Value().value_or(TSimTouchScreen::DefaultCredential);
        EXPECT_FALSE(Log().contains(credential)) << Log().toStdString();
    }
    static QString UserPath(const QString& relative) { return UserFilePath(relative); }
    // The ASSERT leaves this helper alone, not the calling test, which goes on with the failure
    // recorded. The file is closed on return, so its bytes are on disk before the window reads
    // them.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // Moves downwards only, one key press for each step. With nothing chosen the index is -1, so
    // ChooseRoom(0) presses Down once. An index above the current entry in the list sends no key
    // and fails at the check.
    void ChooseRoom(int index)
    {
        QComboBox* rooms = window->TabSheet1->cboRoom;
        rooms->setFocus();
        for (int i = rooms->currentIndex(); i < index; ++i)
            QTest::keyClick(rooms, Qt::Key_Down);
        ASSERT_EQ(rooms->currentIndex(), index);
    }

    // Members are destroyed in reverse order: the window, then the screen it talks to, then the
    // folder holding their files.
    TTempUserDir userDir;
    TSimTouchScreen screen;
    std::unique_ptr<TfrmPCToTouchScreen> window;
};

TEST_P(UploadEndToEnd, ARoomReachesTheScreenAsTheProjectHoldsIt)
{
    // The inner dot is deliberate input for the name rules. The configuration file replaces just
    // the last suffix, giving "Hall.east.ini", while the name sent with "AddRoom" ends at the
    // first dot, giving "Hall".
    const std::optional<int> room = TRoomStore::NewRoom(QStringLiteral("Hall.east.jpg"));
    ASSERT_TRUE(room.has_value());
    ASSERT_TRUE(TRoomStore::PlaceObject(*room, 0, 40, 50, 1));
    // Contains bytes outside ASCII, so a text conversion anywhere on the way would show up in the
    // comparison.
    const QByteArray picture = QByteArrayLiteral("\xFF\xD8 room picture bytes \xFF\xD9");
    WriteFile(UserPath(UserFile::DesignerRoomPictures + QStringLiteral("/Hall.east.jpg")), picture);
    Open();

    // Without a room chosen: the question, then nothing sent and the button back.
    TestMessages().Answers = {true};
    // The scripted answer is yes, so it is the missing room that stops the upload here and not the
    // reply to the question.
    QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05593")}));
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00743")}));
    // No wait is needed: a stopped upload has to be back to idle by the time the click returns.
    ExpectIdle();
    EXPECT_EQ(screen.Commands(), QStringList());

    // Answering no to the question sends nothing either.
    ChooseRoom(0);
    TestMessages().Clear();
    TestMessages().Answers = {false};
    QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
    ExpectIdle();
    EXPECT_EQ(screen.Commands(), QStringList());

    TestMessages().Clear();
    TestMessages().Answers = {true};
    // The box has to be off before the click, or finding it ticked afterwards would say nothing
    // about the upload.
    ASSERT_FALSE(window->chkConnect->isChecked());
    QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
    // The click merely starts the transfer. These checks run before events are handled again,
    // while the upload is certain to be under way.
    EXPECT_TRUE(window->IsTransferRunning());
    EXPECT_FALSE(window->TabSheet2->bitbtnReboot->isEnabled()) << "one transfer at a time";
    EXPECT_TRUE(window->TabSheet1->bitbtnCancelRoomUpload->isEnabled());
    EXPECT_TRUE(window->chkConnect->isChecked()) << "the upload opened the connection: the box shows it";
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05596")}));
    ExpectIdle();
    EXPECT_TRUE(window->ScreenLink()->IsConnected());
    EXPECT_TRUE(window->chkConnect->isChecked());
    EXPECT_EQ(window->lblCurStatusValue->text(), GetLanguageText("other", "00021"));

    // "AddRoom" is the last command and gets no answer: the screen may read it after the window is done.
    EXPECT_TRUE(WaitFor([this] { return !screen.AddedRooms().isEmpty(); }));
    const QMap<QString, QByteArray> received = screen.ReceivedFiles();
    EXPECT_EQ(received.value(QStringLiteral("Hall.east.jpg")), picture);
    // The screen answers the version probe here, so it gets the ini form. A missing file reads as
    // empty bytes, and "(none)" stands for a form that could not be built, so two failures cannot
    // compare as equal.
    EXPECT_EQ(received.value(QStringLiteral("Hall.east.ini")), RoomConfigFile::IniForm(*room).value_or("(none)"));
    EXPECT_EQ(screen.AddedRooms(), QStringList({"Hall"}));
    EXPECT_EQ(screen.Commands().last(), "AddRoom,Hall");
}

// "AddRoom" gets no reply: the upload says it is complete as "AddRoom" is sent, whatever the link's clock does;
// an upload started at once after it on the same connection sends its first command only after the pause, so that
// the screen cannot read the two as one command.
TEST_P(UploadEndToEnd, ARoomUploadIsCompleteAsAddRoomIsSentAndANextOneWaitsForThePause)
{
    ASSERT_TRUE(TRoomStore::NewRoom(QStringLiteral("Hall.jpg")).has_value());
    WriteFile(UserPath(UserFile::DesignerRoomPictures + QStringLiteral("/Hall.jpg")), "picture");
    Open();
    TFakeLinkClock clock;
    window->ScreenLink()->SetClock(&clock);
    // The link keeps a pointer to the clock, a local that is gone before TearDown() runs. The
    // guard is declared after the clock and so runs before its end, also when an ASSERT leaves the
    // test early.
    const auto closeBeforeTheClock = qScopeGuard([this] { window.reset(); });
    ChooseRoom(0);
    // Counts in the window's log and not in the screen's commands, so the result can be read
    // directly after moving the clock, without waiting for the socket.
    const auto probesSent = [this] { return Log().count(QStringLiteral("PC: READ_VEZER_VERSION")); };
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE(upload);
        TestMessages().Clear();
        TestMessages().Answers = {true};
        QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
        if (upload == 2) {
            // The one probe counted is that of the first upload. The fake clock has stood still
            // since its "AddRoom", however much real time the waits took.
            EXPECT_EQ(probesSent(), 1) << "the second upload's first command waits";
            // Checks both sides of the limit: one millisecond short of the pause the count is
            // still 1, and the last millisecond makes it 2.
            clock.Advance(TTouchScreenLink::PauseAfterAddRoomMs - 1);
            EXPECT_EQ(probesSent(), 1);
            clock.Advance(1);
            EXPECT_EQ(probesSent(), 2);
        }
        // In the first round the clock has not been moved at all, so reaching this point shows
        // that completion does not depend on it.
        ASSERT_TRUE(WaitForIdle());
        EXPECT_EQ(TestMessages().Messages, QStringList({Text("05596")}));
        // Waits for the screen to read this round's "AddRoom" before the next round starts.
        EXPECT_TRUE(WaitFor([this, upload] { return screen.AddedRooms().size() == upload; }));
    }
    EXPECT_EQ(screen.AddedRooms(), QStringList({"Hall", "Hall"}));
    EXPECT_EQ(screen.Commands().count(QStringLiteral("READ_VEZER_VERSION")), 2);
}

// Runs one room through different replies to the same command. The simulated screen lives through
// the whole loop, while each case gets its own window and therefore its own connection.
TEST_P(UploadEndToEnd, ARefusedOrUnansweredTransferIsReportedAndGivesTheButtonsBack)
{
    const std::optional<int> room = TRoomStore::NewRoom(QStringLiteral("Attic.jpg"));
    ASSERT_TRUE(room.has_value());
    WriteFile(UserPath(UserFile::DesignerRoomPictures + QStringLiteral("/Attic.jpg")), "picture");
    const struct {
        const char* Command;
        QByteArray Reply;   // empty: the screen does not answer
        QString Message;    // empty: the link's time-out text
    } cases[] = {
        {"SendFile", "ERRORSEND", Text("05594")},
        {"SendFile", "nothanks", Text("05595")},
        {"SendFile", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reply.isEmpty() ? "no answer" : c.Reply.toStdString());
        screen.SetReplyFor(QLatin1String(c.Command), c.Reply);
        // A refused case leaves its connection open. Closing the window first keeps that state,
        // and the old log, out of the next case.
        window.reset();
        Open();
        // The link runs on real time here. The limits are set before the click and are low enough
        // for the silent case to end within the wait below.
        window->ScreenLink()->SetTimeLimits(2000, 300);
        ChooseRoom(0);
        TestMessages().Answers = {true};
        QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
        ASSERT_TRUE(WaitForIdle());
        ASSERT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('|').toStdString();
        // For the silent case it is enough that the message is not the one for a completed upload;
        // the exact wording is not compared.
        if (c.Message.isEmpty())
            EXPECT_NE(TestMessages().Messages.value(0), Text("05596"));
        else
            EXPECT_EQ(TestMessages().Messages.value(0), c.Message);
        ExpectIdle();
        // A refusal leaves the connection; a time-out closes it, and the box shows which.
        EXPECT_EQ(window->chkConnect->isChecked(), window->ScreenLink()->IsOpen());
        EXPECT_EQ(window->chkConnect->isChecked(), !c.Reply.isEmpty());
        EXPECT_EQ(screen.AddedRooms(), QStringList());
        EXPECT_FALSE(screen.ReceivedFiles().contains(QStringLiteral("Attic.jpg")));
    }
}

// The question whether to stop an upload, left open while the screen is silent: the upload ends at its time
// limit, and the question closes with it, stopping nothing.
TEST_P(UploadEndToEnd, AQuestionToStopTheUploadClosesWhenTheUploadEnds)
{
    const std::optional<int> room = TRoomStore::NewRoom(QStringLiteral("Attic.jpg"));
    ASSERT_TRUE(room.has_value());
    WriteFile(UserPath(UserFile::DesignerRoomPictures + QStringLiteral("/Attic.jpg")), "picture");
    screen.SetReplyFor(QStringLiteral("SendFile"), QByteArray());
    Open();
    TFakeLinkClock clock;
    window->ScreenLink()->SetClock(&clock);
    const auto closeBeforeTheClock = qScopeGuard([this] { window.reset(); });
    ChooseRoom(0);
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
    // The upload must already be waiting for the reply to this command before the clock is moved.
    // The 7 is the size of the picture file, the seven bytes of "picture".
    ASSERT_TRUE(WaitFor([this] { return screen.Commands().contains(QStringLiteral("SendFile,Attic.jpg,7")); }));

    // Created after the upload has started, so the question before the upload still takes its
    // answer from TestMessages().
    TRealWithdrawableQuestions questions;
    // Moves the link's clock by the full reply limit while the question is open, so the upload
    // times out at exactly that moment.
    questions.WhileOpen = [&clock] { clock.Advance(TTouchScreenLink::DefaultReplyTimeLimitMs); };
    QTest::mouseClick(window->TabSheet1->bitbtnCancelRoomUpload, Qt::LeftButton);
    EXPECT_EQ(questions.Asked, QStringList{Text("05607")});
    // Tells a question that closed with the upload from one the test itself had to close.
    EXPECT_FALSE(questions.ClosedByTest) << "the question stayed open after the upload had ended";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The time-out is reported, as without the question.
    ASSERT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join('|').toStdString();
    EXPECT_NE(TestMessages().Messages[0], Text("05596"));
    ExpectIdle();
}

TEST_P(UploadEndToEnd, AScreenThatDoesNotAnswerTheProbeGetsTheTextForm)
{
    const std::optional<int> room = TRoomStore::NewRoom(QStringLiteral("Den.jpg"));
    ASSERT_TRUE(room.has_value());
    WriteFile(UserPath(UserFile::DesignerRoomPictures + QStringLiteral("/Den.jpg")), "picture");
    // An empty reply makes the screen silent to the version probe, as an empty reply to a command
    // does in the tests above.
    screen.SetVersionReply(QByteArray());
    Open();
    ChooseRoom(0);
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet1->bitbtnCreateCfgAndUpload, Qt::LeftButton);
    // Allows more time than usual, because the unanswered probe has to run out on the real clock
    // before the upload goes on.
    ASSERT_TRUE(WaitForIdle(20000));
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05596")}));
    // The same room as the ini form would describe, but in the form chosen when no version is
    // known.
    EXPECT_EQ(screen.ReceivedFiles().value(QStringLiteral("Den.ini")),
              RoomConfigFile::TextForm(*room).value_or("(none)"));
    // "AddRoom" is the last command and gets no answer: the screen may read it after the window is done.
    EXPECT_TRUE(WaitFor([this] { return !screen.AddedRooms().isEmpty(); }));
    EXPECT_EQ(screen.AddedRooms(), QStringList({"Den"}));
}

TEST_P(UploadEndToEnd, TheTimerIsKeptWhenNotWantedAndSentWithTheCredentialMasked)
{
    const QString timerPath = UserPath(UserFile::DesignerTimer + QStringLiteral("/TIMER"));
    // Known old bytes make it visible whether the file was kept or written anew.
    WriteFile(timerPath, "the timer sent before");
    Open();

    // The file exists: the installer keeps it. The buttons and the cursor come back at once; nothing is sent.
    TestMessages().Answers = {true, false};
    QTest::mouseClick(window->TabSheet1->bitbtnCreateTimerAndUpload, Qt::LeftButton);
    // The second question comes only because the file exists. Yes to the first and no to the
    // second must leave both the file and the screen untouched.
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05606"), Text("05592")}));
    ExpectIdle();
    EXPECT_EQ(FileBytes(timerPath), "the timer sent before");
    EXPECT_EQ(screen.Commands(), QStringList());

    TestMessages().Clear();
    TestMessages().Answers = {true, true};
    QTest::mouseClick(window->TabSheet1->bitbtnCreateTimerAndUpload, Qt::LeftButton);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05597")}));
    ExpectIdle();
    // The content is built again after the transfer and compared with the screen's copy and with
    // the file on the PC, so all three must agree.
    EXPECT_EQ(screen.ReceivedFiles().value(QStringLiteral("TIMER")), TimerFile::Content().value_or("(none)"));
    EXPECT_EQ(FileBytes(timerPath), TimerFile::Content().value_or("(none)"));
    EXPECT_TRUE(WaitFor([this] { return screen.Resets() > 0; })) << "\"Reset\" is sent last and not answered";
    EXPECT_TRUE(screen.Commands().contains("ChangeTimer"));
    EXPECT_TRUE(screen.Commands().contains("Reset,**"));
    EXPECT_EQ(screen.Resets(), 1);
    // The recorded commands show "**" in the credential's place and cannot tell whether the right
    // one was sent. The refusal count can.
    EXPECT_EQ(screen.CredentialRefusals(), 0);
    ExpectCredentialMasked();
}

TEST_P(UploadEndToEnd, IconsStopAtAMissingPictureAndOtherwiseAllReachTheScreen)
{
    const QString iconFolder = UserPath(UserFile::DesignerIcons);
    // Points one icon's off picture at a file that does not exist, which the check before the
    // upload has to find.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defTouchScreenIcon set BMPOffFileName='Gone.bmp' where ID=2")));
    Open();

    QTest::mouseClick(window->TabSheet1->bitbtnUploadBitmap, Qt::LeftButton);
    // The "%" in the language text is filled with the full path of the missing picture.
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("other", "00742")
                               .replace(QLatin1Char('%'), QDir(iconFolder).filePath(QStringLiteral("Gone.bmp")))}));
    EXPECT_EQ(TestMessages().Questions, QStringList()) << "stopped before the question";
    ExpectIdle();
    EXPECT_EQ(screen.Commands(), QStringList());

    // QFile::copy() does not overwrite, so its success also confirms that the first attempt left
    // no "Gone.bmp" behind.
    ASSERT_TRUE(QFile::copy(QDir(iconFolder).filePath(QStringLiteral("DefaultOn.bmp")),
                            QDir(iconFolder).filePath(QStringLiteral("Gone.bmp"))));
    TestMessages().Clear();
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet1->bitbtnUploadBitmap, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05620")}));
    ASSERT_TRUE(WaitForIdle(30000));
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05596")}));
    ExpectIdle();

    const QMap<QString, QByteArray> received = screen.ReceivedFiles();
    const QByteArray list = ScreenListFiles::IconList().value_or("(none)");
    EXPECT_EQ(received.value(QStringLiteral("LIGHT")), list);
    EXPECT_EQ(FileBytes(UserPath(UserFile::DesignerIconList + QStringLiteral("/light"))), list)
        << "the list the screen took is kept as the screen's";
    // The names to expect are taken from the list that was sent, so an icon added to the database
    // is covered without changing the test. Both pictures of an icon must lie under "Icon/" on the
    // screen.
    for (const TScreenIcon& icon : ScreenListFiles::ParseIconList(list)) {
        for (const QString& name : {icon.OnPicture, icon.OffPicture})
            EXPECT_EQ(received.value(QStringLiteral("Icon/") + name), FileBytes(QDir(iconFolder).filePath(name)))
                << name.toStdString();
    }
}

TEST_P(UploadEndToEnd, ClockAndRebootAreConfirmedByTheScreen)
{
    Open();
    window->pageTS->setCurrentWidget(window->TabSheet2);
    // Day, month, hour, minute and second all differ, so two swapped fields cannot go unnoticed.
    window->TabSheet2->dtpDate->setDate(QDate(2031, 3, 5));
    window->TabSheet2->dtpTime->setTime(QTime(7, 8, 9));
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet2->bitbtnUploadTime, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05608")}));
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05601")}));
    // The fields follow as day, month, year, hour, minute and second without leading zeros: 5
    // March 2031, 07:08:09 becomes 5,3,2031,7,8,9.
    EXPECT_EQ(screen.Commands(), QStringList({"ChangeSystemTimer,**,5,3,2031,7,8,9"}));
    EXPECT_EQ(screen.ClockSet(), QDateTime(QDate(2031, 3, 5), QTime(7, 8, 9)));
    EXPECT_TRUE(Log().contains(QStringLiteral("ChangeSystemTimer,**,5,3,2031,7,8,9"))) << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("OKCHANGESYSTEMTIMER"))) << Log().toStdString();
    ExpectIdle();

    TestMessages().Clear();
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet2->bitbtnReboot, Qt::LeftButton);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05602")}));
    EXPECT_EQ(screen.Reboots(), 1);
    EXPECT_EQ(screen.CredentialRefusals(), 0);
    ExpectIdle();
    ExpectCredentialMasked();
}

TEST_P(UploadEndToEnd, AScreenPictureNeedsTheConnectionAndThenArrivesWhole)
{
    // Another name with an inner dot: it is cut at the first one, so "Sunset.view.bmp" is kept and
    // sent as "Sunset.jpg".
    const QString chosen = userDir.Path() + QStringLiteral("/Sunset.view.bmp");
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(chosen, "BMP"));
    // Takes the place of the file dialog. The path is captured by value, so the chooser does not
    // depend on this test's locals.
    SetPictureChooser([chosen](QWidget*, const QString&) { return chosen; });
    Open();

    window->pageTS->setCurrentWidget(window->TabSheet2);
    QTest::mouseClick(window->TabSheet2->bitbtnOpenPic, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Errors, QStringList());
    QTest::mouseClick(window->TabSheet2->bitbtnUploadScreenPic, Qt::LeftButton);
    // Unlike the room upload, this one does not connect by itself. It gives a message, brings the
    // first page to the front and sends nothing.
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05612")}));
    EXPECT_EQ(window->pageTS->currentWidget(), window->TabSheet1);
    EXPECT_EQ(screen.Commands(), QStringList());

    // The installer connects with the box, goes back to the picture and sends it.
    QTest::mouseClick(window->chkConnect, Qt::LeftButton, {}, QPoint(8, window->chkConnect->height() / 2));
    ASSERT_TRUE(window->chkConnect->isChecked());
    // The box is ticked at once, but the connection is made in the event loop and has to be waited
    // for.
    ASSERT_TRUE(WaitFor([this] { return window->ScreenLink()->IsConnected(); }));
    EXPECT_TRUE(Log().contains(GetLanguageText("other", "00021")));
    window->pageTS->setCurrentWidget(window->TabSheet2);
    TestMessages().Clear();
    TestMessages().Answers = {true};
    QTest::mouseClick(window->TabSheet2->bitbtnUploadScreenPic, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList({Text("05613")}));
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("05603")}));
    const QByteArray sent = FileBytes(UserPath(UserFile::DesignerScreenPictures + QStringLiteral("/Sunset.jpg")));
    // A file the screen never received also reads as empty, so without this check two empty values
    // would pass as equal.
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(screen.ReceivedFiles().value(QStringLiteral("ScreenPic/Sunset.jpg")), sent);

    // Another screen chosen: the box is unticked and the connection closed.
    ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.5"), QStringLiteral("Other")));
    // The address was added to the store while the window was open, so its list has to be filled
    // again before the new entry can be picked.
    window->FillIPList();
    window->cboIP->setFocus();
    QTest::keyClick(window->cboIP, Qt::Key_Down);
    EXPECT_EQ(window->cboIP->currentText(), "127.0.0.5-Other");
    EXPECT_FALSE(window->chkConnect->isChecked());
    EXPECT_FALSE(window->ScreenLink()->IsOpen());
}

// Runs each test of the class once for language 0 and once for language 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, UploadEndToEnd, testing::Values(quint8(0), quint8(1)));

} // namespace

} // namespace test_PCToTouchScreenEndToEnd
