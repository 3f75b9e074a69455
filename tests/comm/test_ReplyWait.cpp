#include "foundation/state/zanProgramState.h"
#include "tests/support/CommTestSupport.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "comm/transport/zanLineLoss.h"
#include "comm/requests/zanWaitPaintHold.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanReadName.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QTimer>

#include <optional>

#include <sys/resource.h>

namespace test_ReplyWait {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 DevType = 0x0123;

// A write the device answers as the case says, the write naming its item (Declared) or not.
struct TRefusableWriteCase {
    const char* Name;
    QByteArray Item;   // the write's item, which the device repeats beside its status
    quint8 FromDevice;
    quint16 ReplyOp;
    QByteArray Payload;
    std::optional<TStatusPlace> Declared;
    TWaitOutcome Outcome;
};

class ReplyWaitTest : public TCommTest {
protected:
    // One try of `write`, declared as the case says, the case's answer arriving 10 ms on from a device of the type.
    TWaitOutcome RunAnsweredWrite(TBusRequest write, const TRefusableWriteCase& c, quint16 deviceType)
    {
        clock.At(clock.now + 10, [&c, deviceType] {
            const QByteArray frame = DeviceFrame(Sub, c.FromDevice, deviceType, c.ReplyOp, c.Payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
        if (c.Declared)
            write = RefusableWrite(write, c.Item, *c.Declared);
        write.Tries = 1;
        return RunBusRequest(write);
    }
    // The device's answer, handled by the dispatcher as if it had just arrived.
    void DeviceAnswersAt(qint64 ms, quint16 op, const QByteArray& payload = {})
    {
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, Dev, DevType, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // One try of a request that nobody answers.
    static TBusRequest SilentRequest(int timeoutMs)
    {
        TBusRequest silent;
        silent.SubNetID = Sub;
        silent.DeviceID = Dev;
        silent.Op = 0x0031;
        silent.Tries = 1;
        silent.TimeoutMs = timeoutMs;
        return silent;
    }
    bool Send(quint16 op, int extraTimeout = 0)
    {
        return SendAndWaitReply(Sub, Dev, QByteArray(), 0, op, false, QStringLiteral("Read zone"),
                                QStringLiteral("Dimmer"), extraTimeout);
    }
};

// How often this thread went to sleep so far: every rest of a polling wait counts.
long ThreadSleeps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The real clock: the wait sleeps until an event and checks the reply state after it.
TEST_F(ReplyWaitTest, RealWaitWakesOnTheReplyAndRestsWhileNothingHappens)
{
    SetReplyWaitClock(nullptr);
    bool answered = false;
    QTimer::singleShot(30, [&answered] {
        answered = true;
        const QByteArray frame = DeviceFrame(Sub, Dev, DevType, 0x0032);
        DispatchFrame(frame, int(frame.size()), false);
    });
    EXPECT_TRUE(Send(0x0031));
    EXPECT_TRUE(answered) << "the wait went on until the reply came";
    EXPECT_EQ(transport.Frames.size(), 1u) << "the reply ended the wait, not its time-out";

    const long sleepsBefore = ThreadSleeps();
    // Measured by the wait's own clock: two clocks that each count whole milliseconds from starts of their own may
    // tell one span apart by one.
    const qint64 start = ReplyWaitClock().NowMs();
    EXPECT_EQ(RunBusRequest(SilentRequest(400)), TWaitOutcome::TimedOut);
    EXPECT_GE(ReplyWaitClock().NowMs() - start, 400);
    EXPECT_LT(ThreadSleeps() - sleepsBefore, 40) << "a wait for a silent device sleeps until its time-out, it does not poll";
}

// A window that asked for a repaint just before a pause: the pause sleeps (the repaint kept back does not wake
// each of its passes again) and the window is painted once the pause is over.
TEST_F(ReplyWaitTest, AWindowWaitingForItsRepaintLetsThePauseSleep)
{
    class TPaintedWindow : public QWidget {
    public:
        int Paints = 0;
    protected:
        void paintEvent(QPaintEvent*) override { ++Paints; }
    };
    class TRepaintAsks : public QObject {
    public:
        int Count = 0;
    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            Count += event->type() == QEvent::UpdateRequest;
            return false;
        }
    };
    SetReplyWaitClock(nullptr);
    PauseOnWaitClock(1);   // the holder of repaints exists: the counter, installed later, sees the asks first
    TPaintedWindow window;
    window.resize(80, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Paints > 0; }, 2000));
    TRepaintAsks asks;
    qApp->installEventFilter(&asks);
    const int paintsBefore = window.Paints;
    window.update();
    PauseOnWaitClock(300);
    EXPECT_LT(asks.Count, 10) << "the repaint kept back was asked for again and again during the pause";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Paints > paintsBefore; }, 2000)) << "painted after the pause";
    qApp->removeEventFilter(&asks);
}

// A window whose status text changes while a request waits for a silent device: it is painted again during the
// wait as it changes, but not more often than the hold's interval allows.
TEST_F(ReplyWaitTest, AWindowChangingDuringASilentWaitIsPaintedAsItChanges)
{
    class TStatusWindow : public QLabel {
    public:
        std::vector<qint64> PaintedAt;
        const QElapsedTimer* Clock = nullptr;
    protected:
        void paintEvent(QPaintEvent* event) override
        {
            PaintedAt.push_back(Clock->elapsed());
            QLabel::paintEvent(event);
        }
    };
    SetReplyWaitClock(nullptr);
    QElapsedTimer clock;
    clock.start();
    TStatusWindow window;
    window.Clock = &clock;
    window.resize(200, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PaintedAt.empty(); }, 5000));
    window.PaintedAt.clear();

    // The next step of a long job every 100 ms, as replies or a gauge would change it.
    int step = 0;
    QTimer nextStep;
    QObject::connect(&nextStep, &QTimer::timeout, [&] { window.setText(QString::number(++step)); });
    nextStep.start(100);
    const qint64 started = clock.elapsed();
    EXPECT_EQ(RunBusRequest(SilentRequest(3000)), TWaitOutcome::TimedOut);
    const qint64 ended = clock.elapsed();
    nextStep.stop();

    std::vector<qint64> during;
    for (qint64 at : window.PaintedAt)
        if (at < ended)
            during.push_back(at);
    ASSERT_GE(during.size(), 4u) << "painted only " << during.size() << " times during a wait of "
                                 << ended - started << " ms";
    // Generous: the promise is a paint every 250 ms; a busy machine may be late with a few.
    qint64 longestGap = during.front() - started;
    for (std::size_t i = 1; i < during.size(); ++i)
        longestGap = std::max(longestGap, during[i] - during[i - 1]);
    longestGap = std::max(longestGap, ended - during.back());
    EXPECT_LE(longestGap, 1500) << "the window went unpainted that long while its text changed";
    EXPECT_LE(during.size(), std::size_t((ended - started) / WaitPaintIntervalMs + 2))
        << "painted more often than every " << WaitPaintIntervalMs << " ms during the wait";
}

TEST_F(ReplyWaitTest, ResetClearsTheBookkeepingButNotTheRequest)
{
    CurSubNetID = 3;
    CurDeviceID = 4;
    CurContextCode = 77;
    CurObjNo = 5;
    LastReplyCommand = 0x1234;
    IsReplyFail = true;
    IsSearchMode = true;
    QueReplyChnsNo = 9;
    // A family's echo, cleared through the registration its state file makes.
    static quint8 familyEcho;
    RegisterReplyEchoReset([] { familyEcho = 0xFF; });
    familyEcho = 9;
    ResetReplyState();
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_FALSE(IsReplyFail);
    EXPECT_FALSE(IsSearchMode);
    EXPECT_EQ(QueReplyChnsNo, 0);
    EXPECT_EQ(familyEcho, 0xFF);
    EXPECT_TRUE(ReplyResetMark);
    EXPECT_TRUE(IsAutoCheckReset);
    EXPECT_EQ(CurSubNetID, 3);
    EXPECT_EQ(CurDeviceID, 4);
    EXPECT_EQ(CurContextCode, 77);
    EXPECT_EQ(CurObjNo, 5);
}

TEST_F(ReplyWaitTest, SilentDeviceGetsFourTriesThenTheTimeOutMessage)
{
    struct Case {
        int extraTimeout;
        qint64 tryLength;
    };
    for (const Case& c : {Case{0, 2000}, Case{1000, 3000}}) {
        transport.Frames.clear();
        transport.SentAt.clear();
        TestMessages().Clear();
        const qint64 start = clock.now;
        EXPECT_FALSE(Send(0x0031, c.extraTimeout));
        ASSERT_EQ(transport.Frames.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(transport.SentAt[std::size_t(i)] - start, i * c.tryLength) << "try " << i + 1;
        EXPECT_EQ(clock.now - start, 4 * c.tryLength);
        ASSERT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Read zone Time out!")});
        EXPECT_EQ(CurSubNetID, Sub);
        EXPECT_EQ(CurDeviceID, Dev);
    }
}

// A time-out that says no more than that the device did not answer names the wait that runs: a read as a read, the
// work of a button (which may write) without saying that it read. The generic request's own words (a caption before
// "Time out!") give way to the name; without one they are followed by the words of the language shown.
TEST_F(ReplyWaitTest, ABareTimeOutNamesTheWaitThatRuns)
{
    const struct {
        const char* Text;                // the request's own words
        std::optional<TWaitKind> Named;  // the wait named around it
        const char* Shown;
    } cases[] = {
        {"", std::nullopt, " Time out!"},
        {"", TWaitKind::Read, "Reading 1-20 Dimmer (Zones) timed out! The device did not answer."},
        {"", TWaitKind::ButtonWork, "1-20 Dimmer (Zones) timed out! The device did not answer."},
        {"Read zone", TWaitKind::ButtonWork, "1-20 Dimmer (Zones) timed out! The device did not answer."},
        {"Read zone", std::nullopt, "Read zone Time out!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        TestMessages().Clear();
        std::optional<TNamedRead> named;
        if (c.Named)
            named.emplace(QStringLiteral("1-20 Dimmer (Zones)"), *c.Named);
        EXPECT_FALSE(SendAndWaitReply(Sub, Dev, QByteArray(), 0, 0x0031, false, QString::fromLatin1(c.Text),
                                      QStringLiteral("Dimmer"), 0));
        EXPECT_EQ(TestMessages().Messages, QStringList{QString::fromLatin1(c.Shown)});
    }
    OpenLanguageFile(0);
    TestMessages().Clear();
    EXPECT_FALSE(SendAndWaitReply(Sub, Dev, QByteArray(), 0, 0x0031, false, QStringLiteral("目标"), QString(), 0));
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("目标超时！")}) << "no English in a Chinese window";
}

TEST_F(ReplyWaitTest, LateReplyToTheFirstTryEndsTheSecondTry)
{
    DeviceAnswersAt(2500, 0x0032);
    EXPECT_TRUE(Send(0x0031));
    EXPECT_EQ(transport.Frames.size(), 2u);
    EXPECT_LT(clock.now, 2510);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// The answer handled in the pass that reaches the time-out ends the wait as answered (a busy machine may only
// run the program again at that moment); one handled after it belongs to the second try.
TEST_F(ReplyWaitTest, AnAnswerHandledAtTheTimeOutCountsForTheFirstTry)
{
    for (const auto& [answerAt, sends] : {std::pair{1999, 1u}, {2000, 1u}, {2001, 2u}}) {
        SCOPED_TRACE(answerAt);
        transport.Frames.clear();
        const qint64 start = clock.now;
        DeviceAnswersAt(start + answerAt, 0x0032);
        EXPECT_TRUE(Send(0x0031));
        EXPECT_EQ(transport.Frames.size(), sends);
    }
}

TEST_F(ReplyWaitTest, ReplyFromAnotherDeviceDoesNotCount)
{
    clock.At(100, [] {
        const QByteArray frame = DeviceFrame(Sub, Dev + 1, DevType, 0x0032);
        DispatchFrame(frame, int(frame.size()), false);
    });
    EXPECT_FALSE(Send(0x0031));
    EXPECT_EQ(transport.Frames.size(), 4u);
}

TEST_F(ReplyWaitTest, RefusalEndsTheRequestAtOnce)
{
    DeviceAnswersAt(300, 0x0011, QByteArray(1, char(0xF5)));
    EXPECT_FALSE(Send(0x0010));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_LT(clock.now, 400);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    EXPECT_FALSE(TestMessages().Messages[0].isEmpty());
}

// A write whose family takes any reply as done: the refusal after the echoed item, or alone, ends it as refused
// before the family sees it; an answer that names another item beside its status is another write's and does not
// reach the family; everything else is left to the family. Where the reply's layout leaves the status's place open,
// the status in front counts as well, whatever follows it; where it is laid out behind the item, only there.
TEST_F(ReplyWaitTest, ARefusableWriteEndsRefusedOnItsRefusalOnly)
{
    constexpr quint16 RelayType = 423;   // device area 6
    // The family's handling of such a reply: any answer of the device asked is taken as done.
    RegisterReplyEntry({6}, [](const QByteArray& frame, quint16 op, quint16) {
        const TFrameView view(frame);
        if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID)
            LastReplyCommand = op;
    });
    constexpr auto After = TStatusPlace::AfterItem;
    constexpr auto Open = TStatusPlace::Open;
    const QByteArray zone2 = BytesOf({2});
    const QByteArray zone245 = BytesOf({0xF5});
    const QByteArray sequence = BytesOf({1, 2});   // a zone and a sequence
    const TRefusableWriteCase cases[] = {
        {"done", zone2, Dev, 0xF00D, BytesOf({2, 0xF8}), After, TWaitOutcome::Replied},
        {"refused after the echo", zone2, Dev, 0xF00D, BytesOf({2, 0xF5}), After, TWaitOutcome::Refused},
        {"refused alone", zone2, Dev, 0xF00D, BytesOf({0xF5}), After, TWaitOutcome::Refused},
        {"zone 245 done", zone245, Dev, 0xF00D, BytesOf({0xF5, 0xF8}), After, TWaitOutcome::Replied},
        {"another zone done", zone2, Dev, 0xF00D, BytesOf({3, 0xF8}), After, TWaitOutcome::TimedOut},
        {"another zone refused", zone2, Dev, 0xF00D, BytesOf({3, 0xF5}), After, TWaitOutcome::TimedOut},
        {"another device's refusal", zone2, Dev + 1, 0xF00D, BytesOf({2, 0xF5}), After, TWaitOutcome::TimedOut},
        {"another code's refusal", zone2, Dev, 0xF00B, BytesOf({2, 0xF5}), After, TWaitOutcome::TimedOut},
        {"not declared", zone2, Dev, 0xF00D, BytesOf({2, 0xF5}), std::nullopt, TWaitOutcome::Replied},
        {"laid out behind: a status in front is the family's", zone2, Dev, 0xF00D, BytesOf({0xF5, 2}), After,
         TWaitOutcome::Replied},
        {"open: refused in front", zone2, Dev, 0xF00D, BytesOf({0xF5, 2}), Open, TWaitOutcome::Refused},
        {"open: refused behind", zone2, Dev, 0xF00D, BytesOf({2, 0xF5}), Open, TWaitOutcome::Refused},
        {"open: refused alone", zone2, Dev, 0xF00D, BytesOf({0xF5}), Open, TWaitOutcome::Refused},
        {"open: done in front", zone2, Dev, 0xF00D, BytesOf({0xF8, 2}), Open, TWaitOutcome::Replied},
        {"open: done behind", zone2, Dev, 0xF00D, BytesOf({2, 0xF8}), Open, TWaitOutcome::Replied},
        {"open: done alone", zone2, Dev, 0xF00D, BytesOf({0xF8}), Open, TWaitOutcome::Replied},
        {"open: refused in front, whatever follows", zone2, Dev, 0xF00D, BytesOf({0xF5, 3}), Open,
         TWaitOutcome::Refused},
        {"open: done in front, whatever follows", zone2, Dev, 0xF00D, BytesOf({0xF8, 0}), Open, TWaitOutcome::Replied},
        {"open: another zone done behind it", zone2, Dev, 0xF00D, BytesOf({3, 0xF8}), Open, TWaitOutcome::TimedOut},
        {"open: zone 245 done behind", zone245, Dev, 0xF00D, BytesOf({0xF5, 0xF8}), Open, TWaitOutcome::Replied},
        {"open: zone 245 done in front", zone245, Dev, 0xF00D, BytesOf({0xF8, 0xF5}), Open, TWaitOutcome::Replied},
        {"open: zone 245 refused", zone245, Dev, 0xF00D, BytesOf({0xF5, 0xF5}), Open, TWaitOutcome::Refused},
        {"open: zone 245 refused alone", zone245, Dev, 0xF00D, BytesOf({0xF5}), Open, TWaitOutcome::Refused},
        {"open: two bytes refused in front", sequence, Dev, 0xF031, BytesOf({0xF5, 1, 2}), Open,
         TWaitOutcome::Refused},
        {"open: two bytes refused behind", sequence, Dev, 0xF031, BytesOf({1, 2, 0xF5}), Open, TWaitOutcome::Refused},
        {"open: another sequence refused behind it", sequence, Dev, 0xF031, BytesOf({1, 3, 0xF5}), Open,
         TWaitOutcome::TimedOut},
    };
    for (const TRefusableWriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A zone's remark, or a sequence's.
        const TBusRequest write = DeviceRequest(Sub, Dev, c.Item.size() == 2 ? 0xF030 : 0xF00C, c.Item);
        EXPECT_EQ(RunAnsweredWrite(write, c, RelayType), c.Outcome);
    }
    ClearReplyEntries();
}

// A family that takes 0xF5 in front for a refusal and anything else for done (MarkUnlessRefused): the write that names
// its item is read as the dispatcher reads it, so that the item 0xF5 confirmed behind it is no refusal.
TEST_F(ReplyWaitTest, AFamilyReadingTheStatusInFrontLeavesAnItem0xF5ConfirmedAlone)
{
    constexpr quint16 SenderType = 423;   // device area 6, its family read as the IR senders' is
    RegisterReplyEntry({6}, [](const QByteArray& frame, quint16 op, quint16) {
        const TFrameView view(frame);
        if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID)
            MarkUnlessRefused(view, op);
    });
    const QByteArray key245 = BytesOf({0xF5});
    const TRefusableWriteCase cases[] = {
        {"done behind", key245, Dev, 0xD977, BytesOf({0xF5, 0xF8}), TStatusPlace::Open, TWaitOutcome::Replied},
        {"done in front", key245, Dev, 0xD977, BytesOf({0xF8, 0xF5}), TStatusPlace::Open, TWaitOutcome::Replied},
        {"refused", key245, Dev, 0xD977, BytesOf({0xF5, 0xF5}), TStatusPlace::Open, TWaitOutcome::Refused},
        {"refused alone", key245, Dev, 0xD977, BytesOf({0xF5}), TStatusPlace::Open, TWaitOutcome::Refused},
        {"refused behind key 7", BytesOf({7}), Dev, 0xD977, BytesOf({7, 0xF5}), TStatusPlace::Open,
         TWaitOutcome::Refused},
        {"no item named: 0xF5 in front", key245, Dev, 0xD977, BytesOf({0xF5, 0xF8}), std::nullopt,
         TWaitOutcome::Refused},
    };
    for (const TRefusableWriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunAnsweredWrite(StopOnRefusal(DeviceRequest(Sub, Dev, 0xD976, c.Item)), c, SenderType), c.Outcome);
    }
    ClearReplyEntries();
}

TEST_F(ReplyWaitTest, ClosingEndsTheWaitAsSuccessWithoutAMessage)
{
    clock.At(700, [] { IsAppClosing = true; });
    EXPECT_TRUE(Send(0x0031));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_LT(clock.now, 800);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// A job stopped by its user (the backup window's cancel) ends the request it waits for at once, without the
// time-out message, and sends nothing more; a request that closes what the job began goes out all the same.
TEST_F(ReplyWaitTest, AStoppedJobEndsItsWaitAtOnceAndSendsNothingMore)
{
    bool stopped = false;
    const TRequestStopScope scope([&stopped] { return stopped; });
    clock.At(700, [&stopped] { stopped = true; });
    EXPECT_FALSE(Send(0x0031));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_LT(clock.now, 710);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    EXPECT_FALSE(Send(0x0033));
    EXPECT_EQ(transport.Frames.size(), 1u) << "a stopped job sends no further request";
    {
        const TUnstoppableRequests closing;
        DeviceAnswersAt(clock.now + 5, 0x0032);
        EXPECT_TRUE(Send(0x0031));
    }
    EXPECT_EQ(transport.Frames.size(), 2u);
    EXPECT_FALSE(Send(0x0031)) << "the scope stops requests again once the closing request is out";
    EXPECT_EQ(transport.Frames.size(), 2u);
}

TEST_F(ReplyWaitTest, LongPayloadStartsWithTheCountOfItsDataBytes)
{
    const QByteArray data(900, char(0x42));
    clock.At(10, [] { LastReplyCommand = 0x1235; });   // as the family's reply unit marks it
    EXPECT_TRUE(SendAndWaitReply(Sub, Dev, data, 871, 0x1234, true, {}, {}, 0));
    ASSERT_EQ(transport.Frames.size(), 1u);
    const QByteArray& frame = transport.Frames[0];
    EXPECT_EQ(quint8(frame[2]), 0xFF);
    const QByteArray payload = frame.mid(11, frame.size() - 13);
    EXPECT_EQ(payload.size(), 873);
    EXPECT_EQ(payload.left(2), QByteArray::fromHex("0367"));
    EXPECT_EQ(payload.mid(2), data.left(871));
}

TEST_F(ReplyWaitTest, CountBeyondTheDataIsAnErrorAndSendsNothing)
{
    EXPECT_FALSE(SendAndWaitReply(Sub, Dev, QByteArray(3, '\0'), 4, 0x0031, false, {}, QStringLiteral("(Op)"), 0));
    EXPECT_TRUE(transport.Frames.empty());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(Op)"));
}

TEST_F(ReplyWaitTest, SecondRequestDuringAWaitIsRefusedAndLeavesTheFirstAlone)
{
    bool secondResult = true;
    TWaitOutcome pollerOutcome = TWaitOutcome::Replied;
    clock.At(100, [&] {
        EXPECT_TRUE(IsAwaitingReply(0x0032));
        secondResult = SendAndWaitReply(9, 9, {}, 0, 0x0055, false, {}, {}, 0);
        TBusRequest poll;
        poll.SubNetID = 8;
        poll.DeviceID = 8;
        poll.Op = 0xF065;
        poll.Busy = TBusyPolicy::Skip;
        pollerOutcome = RunBusRequest(poll);
    });
    DeviceAnswersAt(200, 0x0032);
    EXPECT_TRUE(Send(0x0031));
    EXPECT_FALSE(secondResult);
    EXPECT_EQ(pollerOutcome, TWaitOutcome::Busy);
    EXPECT_EQ(transport.Frames.size(), 1u) << "neither the refused nor the skipped request sent anything";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")});
    EXPECT_EQ(CurSubNetID, Sub);
    EXPECT_FALSE(IsRequestPending());
    EXPECT_FALSE(IsAwaitingReply(0x0032));
}

TEST_F(ReplyWaitTest, BackgroundCheckGivesWayToTheUsersRequest)
{
    TBusRequest check;
    check.SubNetID = 5;
    check.DeviceID = 5;
    check.Op = 0xF065;
    check.Tries = 4;
    check.Busy = TBusyPolicy::Skip;
    check.GivesWay = true;

    // A user's request that starts during the check's wait runs at once and gets its reply; the check then
    // ends without a verdict instead of waiting on (or taking the user's reply for its own).
    bool userResult = false;
    TWaitOutcome pollerOutcome = TWaitOutcome::Replied;
    clock.At(100, [&] {
        DeviceAnswersAt(clock.now + 30, 0x0032);
        userResult = Send(0x0031);
        EXPECT_TRUE(IsAwaitingReply(0xF066)) << "the check waits again once the user's request is done";
    });
    clock.At(50, [&] {
        TBusRequest poll = check;
        poll.GivesWay = false;
        pollerOutcome = RunBusRequest(poll);   // another poller does not push in
    });
    EXPECT_EQ(RunBusRequest(check), TWaitOutcome::Cancelled);
    EXPECT_TRUE(userResult);
    EXPECT_EQ(pollerOutcome, TWaitOutcome::Busy);
    EXPECT_EQ(clock.now, 130) << "the check ended as soon as the user's request had its reply";
    EXPECT_EQ(transport.Frames.size(), 2u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_FALSE(IsRequestPending());

    // A request that does not give way refuses the user's, as before; a cancel predicate ends a wait.
    clock.At(clock.now + 10, [&] { userResult = Send(0x0031); });
    int cancelAt = int(clock.now) + 20;
    check.GivesWay = false;
    check.IsCancelled = [&] { return clock.now >= cancelAt; };
    EXPECT_EQ(RunBusRequest(check), TWaitOutcome::Cancelled);
    EXPECT_FALSE(userResult);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")});
}

// A broadcast left to settle (nobody answers it) is over once its time is, though a window the installer opened in its
// wait keeps that wait from returning: from then on the requests started in the window run, the user's and a poller's,
// where before they met the busy box or were skipped as during any wait. The settle ends cancelled once it returns.
TEST_F(ReplyWaitTest, ASettleThatIsOverGivesWayToTheRequestsStartedAboveItsWait)
{
    TBusRequest settle;
    settle.SubNetID = 255;
    settle.DeviceID = 255;
    settle.Op = 0xE01D;
    settle.Tries = 1;
    settle.TimeoutMs = 100;
    settle.AwaitsAnswer = false;
    settle.IsReplied = [] { return false; };
    TBusRequest poll = SilentRequest(50);
    poll.Busy = TBusyPolicy::Skip;
    bool readInTime = true;
    bool readAfter = false;
    TWaitOutcome pollInTime = TWaitOutcome::Replied;
    TWaitOutcome pollAfter = TWaitOutcome::Busy;
    clock.At(50, [&] {
        // The window the installer opened here stays open; its clock goes on.
        readInTime = Send(0x0031);
        pollInTime = RunBusRequest(poll);
        clock.now = 99;
        EXPECT_EQ(RunBusRequest(poll), TWaitOutcome::Busy) << "one millisecond before the settle is over";
        clock.now = 100;
        DeviceAnswersAt(clock.now + 10, 0x0032);
        readAfter = Send(0x0031);
        pollAfter = RunBusRequest(poll);
        EXPECT_TRUE(IsRequestPending()) << "the settle's wait has still to return";
    });
    EXPECT_EQ(RunBusRequest(settle), TWaitOutcome::Cancelled);
    EXPECT_FALSE(readInTime);
    EXPECT_EQ(pollInTime, TWaitOutcome::Busy);
    EXPECT_TRUE(readAfter);
    EXPECT_EQ(pollAfter, TWaitOutcome::TimedOut);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99950")})
        << "the busy box once, in the settle's time";
    ASSERT_EQ(transport.Frames.size(), 3u) << "the settle's broadcast, the read and the poll after it";
    EXPECT_EQ(TSent(transport.Frames[1]).View.OperationCode(), 0x0031);
    EXPECT_EQ(TSent(transport.Frames[2]).View.OperationCode(), 0x0031);
    EXPECT_FALSE(IsRequestPending());
}

TEST_F(ReplyWaitTest, RequestOptionsShapeTheWait)
{
    // An echo-based request waits for its item number, and its cancel flag ends it.
    TBusRequest request;
    request.SubNetID = Sub;
    request.DeviceID = Dev;
    request.Op = 0xF00E;
    request.SetContext = true;
    request.ContextCode = 52;
    request.IsReplied = [] { return QueReplyChnsNo == 7; };
    request.StopOnCancelRead = true;
    clock.At(50, [] { QueReplyChnsNo = 7; });
    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Replied);
    EXPECT_EQ(CurContextCode, 52);

    clock.At(clock.now + 50, [] { IsCancelRead = true; });
    request.IsReplied = [] { return false; };
    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Cancelled);

    // A broadcast question leaves the expected source alone and sends once.
    CurSubNetID = 42;
    TBusRequest broadcast;
    broadcast.SubNetID = 0;
    broadcast.DeviceID = 0;
    broadcast.Op = 0xFF00;
    broadcast.SourceRule = TBusRequest::TSource::Unchanged;
    broadcast.Tries = 1;
    const size_t sent = transport.Frames.size();
    EXPECT_EQ(RunBusRequest(broadcast), TWaitOutcome::TimedOut);
    EXPECT_EQ(CurSubNetID, 42);
    EXPECT_EQ(transport.Frames.size(), sent + 1);
}

// A line that goes away ends the waiting request at once, and later requests send nothing at all. The user
// hears of it once per loss; a periodic poller never shows it.
TEST_F(ReplyWaitTest, ALostLineEndsTheWaitAtOnceAndIsToldOncePerLoss)
{
    const QString lostText = Text("other", "00078").replace('%', "/dev/ttyUSB0");
    clock.At(150, [] { MarkLineLost(QStringLiteral("/dev/ttyUSB0")); });
    TBusRequest request;
    request.SubNetID = Sub;
    request.DeviceID = Dev;
    request.Op = 0x0031;
    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::LineLost);
    EXPECT_EQ(clock.now, 150) << "not the four time-outs";
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{lostText});
    EXPECT_FALSE(IsRequestPending());

    EXPECT_FALSE(Send(0x0031)) << "a failure, not a reply";
    TBusRequest poll = request;
    poll.Busy = TBusyPolicy::Skip;
    EXPECT_EQ(RunBusRequest(poll), TWaitOutcome::LineLost);
    EXPECT_EQ(transport.Frames.size(), 1u) << "nothing is sent into a lost line";
    EXPECT_EQ(clock.now, 150);
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "told once per loss";

    // Polled first after a new loss: still silent, and the user's next request tells it.
    MarkLineLost(QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(RunBusRequest(poll), TWaitOutcome::LineLost);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_FALSE(Send(0x0031));
    EXPECT_EQ(TestMessages().Messages, QStringList({lostText, lostText}));

    // Once the way is open again requests wait for their replies as before.
    ClearLineLost();
    DeviceAnswersAt(clock.now + 30, 0x0032);
    EXPECT_TRUE(Send(0x0031));
    EXPECT_EQ(transport.Frames.size(), 2u);
}

} // namespace

} // namespace test_ReplyWait
