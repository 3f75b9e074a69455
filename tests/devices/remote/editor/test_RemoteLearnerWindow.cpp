// The learner window against the scripted learner: learning, listing, trying and storing a code, the write's
// tries and time-outs, and a learner that is not there.
#include "tests/support/TestEnvironment.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/learner/zanIrLearnerPlugin.h"
#include "devices/remote/learner/zanLearnerReports.h"
#include "familylinks/zanRemoteLibraryView.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanRoundLamp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

namespace test_RemoteLearnerWindow {

namespace {

// A learner that takes nothing written to it.
class TRefusingLearner final : public TIrLearnerPort {
public:
    // The learner counts as present, so a test with it meets a failed write and not a missing
    // library.
    bool IsOpen() const override { return true; }
    TLearnerCall ReadReport(TLearnerReport& report) override
    {
        // A first byte of 0xFF marks a report as empty, so polling succeeds and gives the window
        // nothing to process.
        report.fill(0xFF);
        return TLearnerCall::Done;
    }
    TLearnerCall WriteReport(const TLearnerReport&) override { return TLearnerCall::Nothing; }
};

// The IR sender editor as the learner sees it: it counts the refills it was asked for.
class TFakeSenderWindow final : public TZanFormOf<QWidget>, public IRemoteLibraryView {
public:
    // The form carries the sender editor's name and is never handed to the learner window, which
    // has to find it by itself.
    TFakeSenderWindow() : TZanFormOf<QWidget>(nullptr, RemoteSenderFormName) { }
    // Keeps the library's size at the moment of the refill: a refill that ran before the data was
    // there would show in the number.
    void FillRemoteDeviceCombo() override { Appliances = IRLibraryEquipment().size(); }
    void cboDeviceForRemoteClick() override { ++CodeListFills; }
    size_t Appliances = 0;
    int CodeListFills = 0;
};

// Runs a real learner window over a learner chosen by the two flags below. The window is driven
// through its handlers and fields, mostly without being shown. Set the flags before Open(),
// because the learner is made while the window is built.
class RemoteLearnerWindow : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // The type and the file have to name the same language; the key test looks up the English
        // text "Long press" in a combo box.
        LanguageType = 1;
        OpenLanguageFile(1);
        // The factory holds this fixture's address and reads the flags when it is called, so it
        // must be taken back before the fixture goes.
        SetIrLearnerPortFactory([this]() -> std::unique_ptr<TIrLearnerPort> {
            if (refusing)
                return std::make_unique<TRefusingLearner>();
            // The real plugin on a path where no library lies, so the window meets the plugin's
            // own "library missing" results.
            if (missing)
                return std::make_unique<TIrLearnerPlugin>(QStringLiteral("/nonexistent/DLL/EasyD12.so"));
            auto scripted = std::make_unique<TScriptedIrLearner>();
            // Keeps a plain pointer before the ownership moves to the caller. It is good while the
            // window lives, and stays null with a refusing or missing learner.
            learner = scripted.get();
            return scripted;
        });
    }
    void TearDown() override
    {
        // The window goes first, while the factory and the base's environment still stand; its
        // timers can then no longer fire into what is being taken down. From here `learner` must
        // not be used.
        window.reset();
        SetIrLearnerPortFactory({});
        TZanTest::TearDown();
    }

    TfrmRemote& Open()
    {
        window = std::make_unique<TfrmRemote>();
        // Tries time out within milliseconds, not seconds.
        window->timTimeOut->setInterval(5);
        return *window;
    }
    // The learner is polled by a timer: under load its first report can take longer than a few milliseconds.
    void RunEventsUntil(const std::function<bool()>& done, int maxMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        // The condition is looked at before any event runs, so one already met returns at once.
        // Running out of time is not reported here: the caller's next expectation has to fail.
        while (!done() && clock.elapsed() < maxMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void RunUntilLearned()
    {
        // Takes the first memo line as the learner's "learned", so the memo must be empty when
        // this is called, or it returns without waiting.
        RunEventsUntil([this] { return !MemoLines().isEmpty(); });
    }
    // Without skipping empty parts, an empty memo would give a list of one empty string and never
    // count as empty.
    QStringList MemoLines() const { return window->menoReceiveCode->toPlainText().split('\n', Qt::SkipEmptyParts); }
    static void AddAppliance(int id, const QString& name)
    {
        // The name is bound, not put into the statement's text, so the apostrophe of "TV's" needs
        // no escaping.
        ASSERT_TRUE(ExecSQL("insert into tblRemoteDevice (ID, Remark) values (?, ?)", {id, name}));
    }
    static QString StoredCode(int applianceID, const QString& remark)
    {
        QString code;
        GetSearchResultFrmDB(QString("select Code from tblRemoteCode where RemoteDeviceID=%1 and Remark='%2'")
                                 .arg(applianceID)
                                 .arg(remark),
                             "Code", QString(), code);
        return code;
    }
    void ChooseAppliance(const QString& name, const QString& remark)
    {
        // Refilled first, so that the name is looked up among the appliances stored now. A name
        // not in the list gives index -1, which leaves nothing chosen.
        window->FillApplianceLists();
        window->cboDeviceInLearnCode->setCurrentIndex(window->cboDeviceInLearnCode->findText(name));
        window->editRemark->setText(remark);
    }

    std::unique_ptr<TfrmRemote> window;
    // Not owned: it points into the window's learner and is set by the factory during Open().
    TScriptedIrLearner* learner = nullptr;
    bool refusing = false;
    bool missing = false;
};

TEST_F(RemoteLearnerWindow, AnEmptyReportChangesNothing)
{
    Open();
    TLearnerReport empty{};
    empty[0] = 0xFF;
    empty[1] = 0;   // even with the number of a code's first line
    empty[3] = 40;
    window->ProcessLearnerReport(empty);
    EXPECT_EQ(window->ReportCounter, 0u);
    EXPECT_EQ(window->LastLineNo, 0);
    EXPECT_TRUE(MemoLines().isEmpty());
}

TEST_F(RemoteLearnerWindow, LearningThenShowingListsTheCodeUpToItsLastLine)
{
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    EXPECT_EQ(window->lblCurStatus->text(), GetLanguageText("frmRemote", "00057"));
    EXPECT_EQ(window->shaCurStatus->BrushColor(), QColor(0, 255, 0));
    RunUntilLearned();
    // The learner's "learned" empties the memo and numbers its own line.
    EXPECT_EQ(MemoLines(), QStringList{"(1):" + GetLanguageText("frmRemote", "00051")});
    EXPECT_EQ(window->shaCurStatus->BrushColor(), QColor(128, 128, 128));

    // The handler waits for the listing itself: the lines are checked right after it returns, with
    // no events run here.
    window->bitbtnShowCodeClick();
    const auto lines = TScriptedIrLearner::CodeLinesOf(learner->CodeToLearn);
    ASSERT_EQ(MemoLines().size(), int(lines.size()));
    // 84 marks a code line, 00 is its number and 00 28 the length, high byte first: 40. That
    // leaves 12 code bytes in this line; the next two hold 14 each, 12 + 14 + 14 = 40, so the last
    // line is number 2.
    EXPECT_EQ(MemoLines().front(), "(0): 84 00 00 28 10 13 16 19 1C 1F 22 25 28 2B 2E 31");
    EXPECT_EQ(window->LastLineNo, 2);
    // Writes are counted by their first byte, and 3 asks for the listing. One write means that the
    // first try was answered.
    EXPECT_EQ(learner->WrittenCount(3), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
    EXPECT_EQ(window->lblCurStatus->text(), GetLanguageText("frmRemote", "00050"));
}

// A busy machine can run the time-out before the poll that would read the learner's answer: an answer waiting
// then is read, and the try counts as answered.
TEST_F(RemoteLearnerWindow, AnAnswerWaitingWhenATryTimesOutIsReadAndTheTryCounts)
{
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    // Has to come before the poll is stopped, since "learned" itself arrives with a poll.
    RunUntilLearned();
    // Only the time-out wakes the wait from here on: the answer is read when the try times out, or never.
    window->timPoll->stop();
    window->timTimeOut->setInterval(1);
    window->bitbtnShowCodeClick();
    // A second write would mean that the time-out had thrown the waiting answer away and asked
    // again.
    EXPECT_EQ(learner->WrittenCount(3), 1);
    EXPECT_EQ(MemoLines().size(), int(TScriptedIrLearner::CodeLinesOf(learner->CodeToLearn).size()));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(RemoteLearnerWindow, ALearnerThatNeverAnswersIsAskedFourTimes)
{
    Open();
    // The learner still takes and counts what is written, but answers none of it, so each try runs
    // into its time-out.
    learner->Silent = true;
    window->bitbtnShowCodeClick();
    EXPECT_EQ(learner->WrittenCount(3), 4);
    // The first text belongs to the time-out, the second to the listing that failed; a wait ended
    // by a fail status shows the second alone.
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("public", "99915"), GetLanguageText("frmRemote", "00037")}));
}

TEST_F(RemoteLearnerWindow, AFailStatusOrACancelEndsTheWaitAtOnce)
{
    Open();
    // No try may time out here: the wait ends on the status or the cancel alone.
    window->timTimeOut->setInterval(60000);
    // Silent holds back the learner's own answers, while a report put into Pending is still read.
    learner->Silent = true;
    TLearnerReport failed{};
    failed[0] = 129;
    failed[1] = 0xFF;
    learner->Pending.push_back(failed);
    window->bitbtnShowCodeClick();
    EXPECT_EQ(learner->WrittenCount(3), 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00037")});

    TestMessages().Clear();
    // Set before the write because the write blocks: the cancel has to fire from the events that
    // run inside its wait.
    QTimer::singleShot(2, window.get(), [this] { window->bitbtnCancelDownloadClick(); });
    window->ClearLearnerBuf();
    window->LearnerBuf[0] = 4;
    // A cancelled wait returns false like a failed one, but says nothing, as the user ended it.
    EXPECT_FALSE(window->WriteLearnerReport(window->LearnerBuf, true));
    EXPECT_EQ(learner->WrittenCount(4), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(RemoteLearnerWindow, ALearnedStatusDuringAListingEmptiesTheMemoBeforeItsLine)
{
    Open();
    const auto lines = TScriptedIrLearner::CodeLinesOf(QByteArray(40, '\x01'));
    window->ProcessLearnerReport(lines[0]);
    window->ProcessLearnerReport(lines[1]);
    TLearnerReport learned{};
    learned[0] = 128;
    learned[1] = 0xFF;
    // The two code lines brought ReportCounter to 2, so "learned" is report 3 and is shown as
    // "(3):". The count then starts again from 0 for the next listing.
    window->ProcessLearnerReport(learned);
    EXPECT_EQ(MemoLines(), QStringList{"(3):" + GetLanguageText("frmRemote", "00051")});
    EXPECT_EQ(window->ReportCounter, 0u);
}

TEST_F(RemoteLearnerWindow, AStoredCodeIsTheListedLinesUnderTheAppliance)
{
    AddAppliance(1, "TV's");
    AddAppliance(2, "Air");
    // Must exist before the upload, since the refill goes to the editor open at that time.
    TFakeSenderWindow sender;
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    RunUntilLearned();
    ChooseAppliance("TV's", "Power");
    // The memo holds just the "learned" line here; the upload asks the learner for the code itself
    // and stores what it lists.
    window->bitbtnUploadClick();
    const auto lines = TScriptedIrLearner::CodeLinesOf(learner->CodeToLearn);
    QStringList expected;
    // The number 0 does for each line, because everything up to the first colon is cut off again.
    for (const auto& line : lines)
        expected << LearnerLineText(0, line).section(':', 1).trimmed();
    EXPECT_EQ(StoredCode(1, "Power"), expected.join(';'));
    EXPECT_EQ(GetIntFrmSQL("select ID, QtyPack from tblRemoteCode where Remark='Power'", "QtyPack"), 3);
    EXPECT_EQ(GetIntFrmSQL("select ID from tblRemoteCode where Remark='Power'", "ID"), 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00041")});
    // The open IR sender editor offers the changed library at once.
    EXPECT_EQ(sender.Appliances, 2u);
    // One upload fills the code list once, not once for each code line received.
    EXPECT_EQ(sender.CodeListFills, 1);

    // A second code of the appliance takes the next number; the other appliance's first code is stored too.
    ChooseAppliance("TV's", "Mute");
    window->bitbtnUploadClick();
    EXPECT_EQ(GetIntFrmSQL("select ID from tblRemoteCode where Remark='Mute'", "ID"), 2);
    ChooseAppliance("Air", "Power");
    window->bitbtnUploadClick();
    // "Power" is already taken under "TV's", yet "Air" gets a row of its own: a remark is looked
    // up within its appliance.
    EXPECT_EQ(StoredCode(2, "Power"), expected.join(';'));
}

TEST_F(RemoteLearnerWindow, StoringOverAnExistingRemarkAsksFirst)
{
    AddAppliance(1, "TV");
    ASSERT_TRUE(ExecSQL("insert into tblRemoteCode (ID, Remark, RemoteDeviceID, Code, QtyPack) values "
                        "(1, 'Power', 1, 'old', 1)"));
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    RunUntilLearned();
    ChooseAppliance("TV", "Power");
    TestMessages().Clear();
    // The answer is laid down before the click, because the question is asked and answered inside
    // the upload.
    TestMessages().Answers = {false};
    window->bitbtnUploadClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmRemote", "00039")});
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(StoredCode(1, "Power"), "old");
    // The question comes before the learner is asked for the code, so a "no" costs no listing and
    // leaves the row alone.
    EXPECT_EQ(learner->WrittenCount(3), 0);

    TestMessages().Answers = {true};
    window->bitbtnUploadClick();
    EXPECT_TRUE(StoredCode(1, "Power").startsWith("84 00 00 28"));
    // Still one row: the stored code was replaced, not joined by a second one with the same
    // remark.
    EXPECT_EQ(GetIntFrmSQL("select count(*) as N from tblRemoteCode", "N"), 1);
}

TEST_F(RemoteLearnerWindow, BadInputOrAHalfReceivedCodeStoresNothing)
{
    AddAppliance(1, "Living room TV");
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    RunUntilLearned();
    struct Case {
        QString appliance;
        QString remark;
        QString message;
    };
    const Case cases[] = {
        {"", "Power", GetLanguageText("public", "99839")},
        {"Living room TV", "  ", GetLanguageText("frmRemote", "00038")},
        // 14 + "_" + 6 letters is past the sender's 20-byte key remark; a Chinese letter counts two bytes.
        {"Living room TV", "Volume", GetLanguageText("frmRemote", "00070")},
        {"Living room TV", QString::fromUtf8("开关开"), GetLanguageText("frmRemote", "00070")},
    };
    for (const Case& c : cases) {
        TestMessages().Clear();
        window->FillApplianceLists();
        window->cboDeviceInLearnCode->setCurrentIndex(window->cboDeviceInLearnCode->findText(c.appliance));
        // The field's own limit would cut a long remark to a fitting one, and the upload's check
        // would never be reached. With the Chinese remark, three letters make 14 + 1 + 6 = 21
        // bytes, one past the 20.
        window->editRemark->setMaxLength(32767);
        window->editRemark->setText(c.remark);
        window->bitbtnUploadClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message}) << c.remark.toStdString();
    }
    // The learner reports the code's first line and then "learned": the wait ends, but the code is not whole.
    learner->Silent = true;
    const auto lines = TScriptedIrLearner::CodeLinesOf(learner->CodeToLearn);
    TLearnerReport learned{};
    learned[0] = 128;
    learned[1] = 0xFF;
    learner->Pending = {lines[0], learned};
    TestMessages().Clear();
    // 14 + 1 + 2 = 17 bytes fit, so the upload gets past the remark check and on to the listing.
    ChooseAppliance("Living room TV", "On");
    window->bitbtnUploadClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00071")});
    // Covers the four refused inputs above as well: none of them left a row behind.
    EXPECT_EQ(GetIntFrmSQL("select count(*) as N from tblRemoteCode", "N"), 0);
}

TEST_F(RemoteLearnerWindow, AMissingLearnerIsSaidOnceAndTheWindowStillCloses)
{
    missing = true;
    Open();
    // The missing library is noticed by a poll, not while the window is built, so events have to
    // run before the message can come.
    RunEventsUntil([] { return !TestMessages().Messages.isEmpty(); });
    // The poll has stopped, so nothing more can be said; what the event queue still holds runs first.
    EXPECT_FALSE(window->timPoll->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00031")});
    // A write to it fails: learning did not start.
    window->bitbtnIntoLearnCodeStatusClick();
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("frmRemote", "00031"), GetLanguageText("frmRemote", "00035")}));
    window->show();
    // Closing must work with no learner behind the window; it is shown first so that there is
    // something to close.
    window->reject();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RemoteLearnerWindow, AWriteTheLearnerRefusesIsAFailure)
{
    refusing = true;
    Open();
    window->bitbtnIntoLearnCodeStatusClick();
    // The failure comes back from the write itself, so there is no wait and no time-out text, and
    // the missing learner's message does not appear either.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00035")});
    EXPECT_EQ(window->lblCurStatus->text(), GetLanguageText("frmRemote", "00050"));
}

TEST_F(RemoteLearnerWindow, TryingAKeyNeedsAWayAndSendsItsNumber)
{
    Open();
    window->bitbtnTryKeyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00036")});
    EXPECT_TRUE(learner->Written.empty());
    // Were the text not found, the index would be -1 and the next click would be turned down like
    // the first.
    window->cboPressKeyWay->setCurrentIndex(window->cboPressKeyWay->findText("Long press"));
    window->bitbtnTryKeyClick();
    ASSERT_EQ(learner->Written.size(), 1u);
    // Byte 0 is the command, 2 for trying a key; byte 1 is the number of the chosen way, 2 for a
    // long press.
    EXPECT_EQ(learner->Written[0][0], 2);
    EXPECT_EQ(learner->Written[0][1], 2);
    EXPECT_EQ(window->shaCurStatus->BrushColor(), QColor(0, 0, 0x80));
}

TEST_F(RemoteLearnerWindow, ALongCodeConversionReportsWhatTheLearnerAnswered)
{
    Open();
    window->Button1Click();
    // The first click ran with the scripted learner's default, which converts. The two messages
    // below therefore stand in the order of the clicks: converted, then not converted.
    learner->ConvertsToShort = false;
    window->Button1Click();
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("frmRemote", "00066"), GetLanguageText("frmRemote", "00067")}));
}

} // namespace

} // namespace test_RemoteLearnerWindow
