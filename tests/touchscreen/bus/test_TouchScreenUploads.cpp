// The link's sending operations against the simulated touch screen, checked by the byte transcript the screen
// keeps: the room upload with its version probe (on the fake clock), the timer upload with its pauses and
// masked credential, the icons, the screen picture, the clock and the reboot; replies compared whole and in any
// letter case; refusals, time limits, cancel and a second operation while one runs.

#include "tests/touchscreen/bus/TouchScreenLinkTestSupport.h"
#include "touchscreen/link/zanScreenCredential.h"

#include <QScopeGuard>

namespace test_TouchScreenUploads {

namespace {

class TouchScreenUploadTest : public TLinkTest {
protected:
    // A room whose picture is `pictureName`; the configuration file says which form it was written in.
    TRoomUpload Room(const QString& pictureName, const QByteArray& picture = QByteArray("JPEGBYTES"))
    {
        TRoomUpload room;
        room.PicturePath = WriteTestFile(pictureName, picture);
        room.ConfigPath = userDir.Path() + QLatin1Char('/') + TTouchScreenLink::ConfigNameOf(pictureName);
        room.WriteConfig = [this, path = room.ConfigPath](bool isIniScreen, QString*) {
            ++configWrites;
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(isIniScreen ? "INI FORM" : "TEXT FORM") > 0;
        };
        return room;
    }
    int configWrites = 0;
};

TEST_F(TouchScreenUploadTest, RoomUploadToAnIniScreenSendsPictureThenConfigurationThenAddsTheRoomByItsFirstName)
{
    ASSERT_TRUE(link->UploadRoom(Room("a.b.jpg")));
    ASSERT_TRUE(WaitFor([this] { return screen.AddedRooms() == QStringList{"a"}; }));
    // "AddRoom" gets no reply: the upload is complete as it is sent, without waiting for the clock.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_TRUE(Result().IsIniScreen);
    EXPECT_EQ(screen.Transcript(), (QStringList{"PC: READ_VEZER_VERSION", "TS: VEZER V1.0", "PC: SendFile,a.b.jpg,9",
                                                "TS: OKSEND", "PC: <9 bytes>", "TS: FINISHSEND",
                                                "PC: SendFile,a.b.ini,8", "TS: OKSEND", "PC: <8 bytes>",
                                                "TS: FINISHSEND", "PC: AddRoom,a"}));
    EXPECT_EQ(screen.ReceivedFiles().value("a.b.jpg"), QByteArray("JPEGBYTES"));
    EXPECT_EQ(screen.ReceivedFiles().value("a.b.ini"), QByteArray("INI FORM"));
}

// The screen has until the probe's second tick (4 s) to say "VEZER"; the reply is upper-cased and only its
// first five characters count. A late reply is ignored and the upload goes on for a text screen.
TEST_F(TouchScreenUploadTest, VersionProbeDecidesTheConfigurationFormByTheReplyAndItsTime)
{
    struct TCase {
        QByteArray reply;
        int answerAfterMs;
        QByteArray expectedForm;
    } cases[] = {
        {"VEZER V2.1", 0, "INI FORM"},
        {"VEZER", 3000, "INI FORM"},
        {"vezer x", 0, "INI FORM"},
        {"VEZER V2.1", 5000, "TEXT FORM"},
        {"VEZE", 0, "TEXT FORM"},
    };
    qsizetype rooms = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reply.toStdString() + " after " + std::to_string(c.answerAfterMs) + " ms");
        results.clear();
        log.clear();
        screen.SetVersionReply(c.reply);
        screen.SetHoldReplies(true);
        ASSERT_TRUE(link->UploadRoom(Room("hall.jpg")));
        ASSERT_TRUE(WaitForCommand("READ_VEZER_VERSION")) << (log + screen.Transcript()).join("\n").toStdString();
        clock.Advance(c.answerAfterMs);
        ASSERT_TRUE(screen.ReleaseOneHeldReply());
        ASSERT_TRUE(WaitForLog("TS: " + QString::fromLatin1(c.reply).toUpper())) << log.join("\n").toStdString();
        // A screen that did not answer in time is a text screen once the second tick has come.
        clock.Advance(4000);
        screen.SetHoldReplies(false);
        screen.ReleaseHeldReplies();
        ++rooms;
        ASSERT_TRUE(WaitFor([this, rooms] { return screen.AddedRooms().size() == rooms; }));
        clock.Advance(TTouchScreenLink::PauseAfterAddRoomMs);
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
        EXPECT_EQ(screen.ReceivedFiles().value("hall.ini"), c.expectedForm);
        screen.ClearTranscript();
    }
}

// The screen takes what one read gives it for one command, and "AddRoom" gets no reply: each upload is complete
// as "AddRoom" is sent, and uploads that follow each other at once (as a script runs them) still reach the screen
// command by command, the next one's first command held back for the pause.
TEST_F(TouchScreenUploadTest, RoomUploadsOneRightAfterAnotherReachTheScreenCommandByCommand)
{
    const QStringList pictures{"one.jpg", "two.jpg", "three.jpg"};
    qsizetype started = 0;
    const QMetaObject::Connection next = QObject::connect(link.get(), &TTouchScreenLink::Finished, link.get(), [&] {
        if (started < pictures.size())
            EXPECT_TRUE(link->UploadRoom(Room(pictures[started++])));
    });
    const auto forget = qScopeGuard([&next] { QObject::disconnect(next); });
    const auto probesSent = [this] { return log.count("PC: READ_VEZER_VERSION"); };
    ASSERT_TRUE(link->UploadRoom(Room(pictures[started++])));
    for (qsizetype done = 1; done <= pictures.size(); ++done) {
        ASSERT_TRUE(WaitFor([this, done] { return screen.AddedRooms().size() == done; }))
            << screen.Commands().join('\n').toStdString();
        ASSERT_EQ(qsizetype(results.size()), done) << "complete as \"AddRoom\" is sent";
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
        EXPECT_TRUE(Result().IsIniScreen);
        if (done == pictures.size())
            break;
        EXPECT_EQ(link->Running(), TLinkOperation::RoomUpload) << "the next upload has begun";
        clock.Advance(TTouchScreenLink::PauseAfterAddRoomMs - 1);
        EXPECT_EQ(probesSent(), done) << "its first command waits for the pause after \"AddRoom\"";
        clock.Advance(1);
        EXPECT_EQ(probesSent(), done + 1);
    }
    EXPECT_EQ(screen.AddedRooms(), QStringList({"one", "two", "three"}));
    EXPECT_EQ(screen.Commands().count("READ_VEZER_VERSION"), 3);
}

// A new connection is read apart from the one before: an upload that opens one after "AddRoom" starts at once.
TEST_F(TouchScreenUploadTest, AfterAddRoomANewConnectionSendsAtOnce)
{
    ASSERT_TRUE(link->UploadRoom(Room("one.jpg")));
    ASSERT_TRUE(WaitFor([this] { return screen.AddedRooms().size() == 1; }));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(link->Open());
    ASSERT_TRUE(link->UploadRoom(Room("two.jpg")));
    EXPECT_TRUE(WaitFor([this] { return screen.AddedRooms().size() == 2; })) << "without the clock";
}

TEST_F(TouchScreenUploadTest, RepliesAreComparedWholeInAnyLetterCase)
{
    // Small letters are accepted.
    screen.SetLowerCase(true);
    ASSERT_TRUE(link->UploadRoom(Room("lower.jpg")));
    ASSERT_TRUE(WaitFor([this] { return screen.AddedRooms() == QStringList{"lower"}; }));
    clock.Advance(TTouchScreenLink::PauseAfterAddRoomMs);
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.ReceivedFiles().value("lower.ini"), QByteArray("INI FORM"));

    // A go-ahead followed by a blank matches nothing: no bytes are sent, and the wait ends at its time limit.
    results.clear();
    screen.SetLowerCase(false);
    screen.SetReplyFor("SendFile", "OKSEND ");
    ASSERT_TRUE(link->UploadRoom(Room("blank.jpg")));
    ASSERT_TRUE(WaitForLog(GetLanguageText("other", "00728").replace(QLatin1Char('%'), "OKSEND "))) << log.join("\n").toStdString();
    EXPECT_TRUE(results.empty());
    clock.Advance(TTouchScreenLink::DefaultReplyTimeLimitMs);
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("TimedOut"));
    EXPECT_FALSE(screen.ReceivedFiles().contains("blank.jpg"));
}

TEST_F(TouchScreenUploadTest, RoomUploadSendsNothingWhenItsFilesCannotBeWrittenOrRead)
{
    // The configuration file cannot be written: the upload stops after the probe.
    TRoomUpload unwritable = Room("hall.jpg");
    unwritable.WriteConfig = [](bool, QString* error) {
        *error = "the file cannot be written (No space left on device)";
        return false;
    };
    ASSERT_TRUE(link->UploadRoom(unwritable));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("LocalFileFailed"));
    EXPECT_EQ(Result().Detail, "the file cannot be written (No space left on device)") << "the reason is said";

    // The picture is missing: nothing is offered.
    results.clear();
    TRoomUpload missing = Room("gone.jpg");
    QFile::remove(missing.PicturePath);
    ASSERT_TRUE(link->UploadRoom(missing));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("LocalFileFailed"));
    QTest::qWait(50);
    EXPECT_EQ(screen.Commands(), (QStringList{"READ_VEZER_VERSION", "READ_VEZER_VERSION"}));
}

TEST_F(TouchScreenUploadTest, TimerUploadPausesOnTheClockAndNeverShowsTheCredential)
{
    ASSERT_TRUE(ScreenCredential::SetValue("s3cret"));
    screen.SetCredential("s3cret");
    ASSERT_TRUE(link->UploadTimer(WriteTestFile("TIMER", "timer bytes")));
    ASSERT_TRUE(WaitForCommand("ChangeTimer"));
    // One second after "ChangeTimer" the reset follows, half a second later the upload is complete.
    clock.Advance(TTouchScreenLink::PauseAfterChangeTimerMs - 1);
    QTest::qWait(50);
    EXPECT_FALSE(screen.Commands().contains("Reset,**"));
    clock.Advance(1);
    ASSERT_TRUE(WaitForCommand("Reset,**"));
    clock.Advance(TTouchScreenLink::PauseAfterResetMs - 1);
    EXPECT_TRUE(results.empty());
    clock.Advance(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));

    EXPECT_EQ(screen.Commands(), (QStringList{"SendFile,TIMER,11", "ChangeTimer", "Reset,**"}));
    EXPECT_EQ(screen.ReceivedFiles().value("TIMER"), QByteArray("timer bytes"));
    EXPECT_EQ(screen.Resets(), 1);
    EXPECT_EQ(screen.CredentialRefusals(), 0);
    EXPECT_TRUE(log.contains("PC: Reset,**"));
    for (const QString& line : log + screen.Transcript())
        EXPECT_FALSE(line.contains("s3cret")) << line.toStdString();
}

// The screen checks the credential of the clock and the reboot against its own; a refusal ends the operation.
TEST_F(TouchScreenUploadTest, ClockAndRebootCarryTheStoredCredential)
{
    struct TCase {
        const char* stored;
        const char* screenExpects;
        const char* outcome;
    } cases[] = {
        {"quvel", "quvel", "Completed"},
        {"other-key", "other-key", "Completed"},
        {"quvel", "other-key", "ScreenRefused"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.screenExpects);
        ASSERT_TRUE(ScreenCredential::SetValue(c.stored));
        screen.SetCredential(c.screenExpects);
        screen.ClearTranscript();
        results.clear();
        refusals.clear();
        ASSERT_TRUE(link->UploadClock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0))));
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string(c.outcome));
        results.clear();
        ASSERT_TRUE(link->Reboot());
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string(c.outcome));
        EXPECT_EQ(screen.Commands(), (QStringList{"ChangeSystemTimer,**,7,3,2026,9,5,0", "Reboot,**"}));
        EXPECT_EQ(refusals.size(), std::string(c.outcome) == "Completed" ? 0u : 2u);
        for (const QString& line : log + screen.Transcript())
            EXPECT_FALSE(line.contains(c.stored)) << line.toStdString();
    }
    EXPECT_EQ(screen.ClockSet(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    EXPECT_EQ(screen.Reboots(), 2);
    EXPECT_EQ(screen.CredentialRefusals(), 2);
}

TEST_F(TouchScreenUploadTest, IconsAreSentOneByOneThenTheirList)
{
    const QStringList pictures{WriteTestFile("On1.bmp", "BM1"), WriteTestFile("Off1.bmp", "BM22")};
    ASSERT_TRUE(link->UploadIcons(pictures, WriteTestFile("light", "1,On1.bmp,Off1.bmp,1\r\n")));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.Commands(),
              (QStringList{"SEND_ICON_BMP,On1.bmp,3", "SEND_ICON_BMP,Off1.bmp,4", "SEND_ICON_FILE,22"}));
    EXPECT_EQ(screen.ReceivedFiles().value("Icon/Off1.bmp"), QByteArray("BM22"));
    EXPECT_EQ(screen.ReceivedFiles().value("LIGHT"), QByteArray("1,On1.bmp,Off1.bmp,1\r\n"));
}

TEST_F(TouchScreenUploadTest, ScreenPictureWaitsForItsOwnGoAheadAndCompletion)
{
    ASSERT_TRUE(link->UploadScreenPicture(WriteTestFile("screen.jpg", "JPEG")));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.Transcript(), (QStringList{"PC: SendScreenPic,screen.jpg,4", "TS: OKSENDSCREENPIC",
                                                "PC: <4 bytes>", "TS: FINISHEDSENDSCREENPIC"}));
}

TEST_F(TouchScreenUploadTest, ScreenRefusalEndsTheUploadAndIsReported)
{
    for (const QByteArray& refusal : {QByteArray("ERRORSEND"), QByteArray("NOTHANKS")}) {
        SCOPED_TRACE(refusal.toStdString());
        results.clear();
        refusals.clear();
        screen.SetReplyFor("SendScreenPic", refusal);
        ASSERT_TRUE(link->UploadScreenPicture(WriteTestFile("screen.jpg", "JPEG")));
        ASSERT_TRUE(WaitForFinish());
        EXPECT_EQ(OutcomeName(Result().Outcome), std::string("ScreenRefused"));
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals.front(), refusal == "ERRORSEND" ? TScreenRefusal::ErrorSend : TScreenRefusal::NoThanks);
        EXPECT_FALSE(link->IsBusy());
    }
}

TEST_F(TouchScreenUploadTest, OneOperationAtATime)
{
    screen.SetHoldReplies(true);
    ASSERT_TRUE(link->Reboot());
    EXPECT_EQ(link->Running(), TLinkOperation::Reboot);
    EXPECT_FALSE(link->UploadScreenPicture(WriteTestFile("screen.jpg", "JPEG")));
    EXPECT_FALSE(link->ProbeVersion());
    ASSERT_TRUE(WaitForCommand("Reboot,**"));
    screen.SetHoldReplies(false);
    screen.ReleaseHeldReplies();
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(screen.Commands(), QStringList{"Reboot,**"});
    EXPECT_TRUE(link->ProbeVersion());
}

TEST_F(TouchScreenUploadTest, TimeLimitsEndTheWaitForAConnectionAndForAReply)
{
    // The screen never answers the reboot.
    screen.SetReplyFor("Reboot", "");
    ASSERT_TRUE(link->Reboot());
    ASSERT_TRUE(WaitForCommand("Reboot,**"));
    clock.Advance(TTouchScreenLink::DefaultReplyTimeLimitMs - 1);
    EXPECT_TRUE(results.empty());
    clock.Advance(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("TimedOut"));
    EXPECT_FALSE(link->IsOpen());

    // Nothing listens: the connection is refused, or it is not made within its limit.
    results.clear();
    const quint16 port = screen.Port();
    screen.Stop();
    link->SetPort(port);
    ASSERT_TRUE(link->Reboot());
    QTest::qWait(50);
    clock.Advance(TTouchScreenLink::DefaultConnectTimeLimitMs);
    ASSERT_TRUE(WaitForFinish());
    const std::string outcome = OutcomeName(Result().Outcome);
    EXPECT_TRUE(outcome == "TimedOut" || outcome == "ConnectionLost") << outcome;
    EXPECT_FALSE(link->IsBusy());
}

TEST_F(TouchScreenUploadTest, ScreenGoingAwayEndsTheOperationAsLost)
{
    screen.SetHoldReplies(true);
    ASSERT_TRUE(link->Reboot());
    ASSERT_TRUE(WaitForCommand("Reboot,**"));
    screen.DropConnections();
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("ConnectionLost"));
    EXPECT_FALSE(link->IsBusy());
}

// The credential is one field of a comma-separated command: it can be neither empty nor hold a comma.
TEST_F(TouchScreenUploadTest, CredentialSettingRefusesWhatCannotBeSent)
{
    EXPECT_EQ(ScreenCredential::Value(), std::optional<QString>("quvel"));
    for (const QString& refused : {QString(), QString("a,b")}) {
        EXPECT_FALSE(ScreenCredential::SetValue(refused)) << refused.toStdString();
        EXPECT_EQ(ScreenCredential::Value(), std::optional<QString>("quvel"));
    }
    EXPECT_TRUE(ScreenCredential::SetValue("new key"));
    EXPECT_EQ(ScreenCredential::Value(), std::optional<QString>("new key"));
}

TEST_F(TouchScreenUploadTest, CancelDuringAFileSendClosesAndTheNextOperationConnectsAgain)
{
    // A large picture: the cancel comes while its bytes are leaving.
    TRoomUpload room = Room("big.jpg", QByteArray(8 * 1024 * 1024, 'x'));
    QObject::connect(link.get(), &TTouchScreenLink::LogLine, link.get(), [this](const QString& line) {
        if (line.startsWith("PC: <big.jpg"))
            link->Cancel();
    });
    ASSERT_TRUE(link->UploadRoom(room));
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Cancelled"));
    EXPECT_FALSE(link->IsOpen());
    ASSERT_TRUE(WaitFor([this] { return screen.Commands().contains("SendFile,big.jpg,8388608"); }));

    screen.ClearTranscript();
    results.clear();
    ASSERT_TRUE(link->Reboot());
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(OutcomeName(Result().Outcome), std::string("Completed"));
    EXPECT_EQ(screen.Commands(), QStringList{"Reboot,**"});
    EXPECT_EQ(screen.Connections(), 2);
    EXPECT_FALSE(screen.ReceivedFiles().contains("big.jpg"));
}

} // namespace

} // namespace test_TouchScreenUploads
