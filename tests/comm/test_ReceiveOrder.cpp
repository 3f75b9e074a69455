// Frames that must wait for their device: behind a reply a request has taken while its wait has not yet returned (a
// dialog opened inside the wait keeps it from returning), or while a frame of their device is being handled. They wait
// in a queue of their device, in their order; every other device's frames go on, also those a request takes in
// before its send while one device's queue is full; past its limit a device's oldest waiting frames make room for its
// newest, and once its queue has gone on the log and the status line say once which device lost how many. The held
// frames go on in a loop, whatever their number, on a small stack too. A request sent by a frame's handler, while the
// frames that came with that frame still wait on the line, takes only the answer that comes after its send, and each
// device's frames are handled once, in their order, one after another: also while the background on-line check of
// another device waits in that handling, the user's expected source being the handled frame's device. A loop that
// someone else opened above a handling, announced or not, lets what it held go on as soon as it runs; a report keeps
// its subject's order rather than its device's, and a request's answer goes on before its device's held frames.
#include "tests/support/CommTestSupport.h"
#include "tests/support/WhenTheProgramWaits.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanOnLineCheck.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/state/zanUserBox.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <ostream>

namespace test_ReceiveOrder {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Asked = 10;
constexpr quint8 Other = 11;
constexpr quint16 RelayType = 423;   // device area 6
constexpr int HeldAtMost = 4096;
constexpr quint16 Question = 0x1000;
constexpr quint16 Reply = 0x1001;
constexpr quint16 Status = 0x1234;
constexpr quint16 Trigger = 0x1100;   // its handler sends the question to the device its payload byte 2 names
constexpr quint16 CheckTrigger = 0x1102;   // its handler, the user's expected source being its own device, asks
                                           // the device its payload byte 2 names whether it is on line
constexpr quint16 Box = 0x1104;       // its handler runs what the test gives it, as inside a box it opens
// A report on the subject its payload byte 2 names, and a question about it; the report's handler runs what the test
// gives it.
constexpr quint16 SubjectReport = 0x1106;
constexpr quint16 SubjectQuestion = 0x1108;

// Keeps the warnings of the held frames' log category while it lives.
class TWarningCapture {
public:
    TWarningCapture() : previous_(qInstallMessageHandler(&TWarningCapture::Keep)) { Lines().clear(); }
    ~TWarningCapture() { qInstallMessageHandler(previous_); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("tavix.comm.heldframes"))
            Lines() << message;
    }
    QtMessageHandler previous_;
};

struct TSeen {
    quint8 DeviceID;
    int Number;
    bool DuringWait;
    bool operator==(const TSeen&) const = default;
    friend void PrintTo(const TSeen& seen, std::ostream* out)
    {
        *out << "device " << int(seen.DeviceID) << " #" << seen.Number << (seen.DuringWait ? " in the wait" : "");
    }
};

QByteArray RelayFrame(quint8 deviceID, quint16 op, int number, quint8 asked = 0)
{
    return DeviceFrame(Sub, deviceID, RelayType, op, BytesOf({quint8(number >> 8), quint8(number), asked}));
}

// The line: what it holds is handed on when a request takes it in; the asked device answers each question once the
// fake clock has moved on.
class TLine final : public IBusTransport {
public:
    explicit TLine(TFakeWaitClock& clock) : clock_(clock) {}
    void SendFrame(const QByteArray& frame) override
    {
        const TSent sent(frame);
        if (sent.View.OperationCode() == Question)
            clock_.At(clock_.NowMs() + 1, [answer = RelayFrame(sent.View.TargetDeviceID(), Reply, AnswerNumber)] {
                DispatchFrame(answer, int(answer.size()), false);
            });
    }
    void ReceivePending() override
    {
        for (; !Holds.empty(); Holds.pop_front())
            DispatchFrame(Holds.front(), int(Holds.front().size()), false);
    }
    static constexpr int AnswerNumber = 9;
    std::deque<QByteArray> Holds;

private:
    TFakeWaitClock& clock_;
};

// The main window's status line.
class TStatusLine final : public QObject, public IMainWindowLink {
public:
    TStatusLine()
    {
        setObjectName(MainFormName);
        AddOpenWindow(this);
    }
    ~TStatusLine() override { RemoveOpenWindow(this); }
    void SetStatusPanel(int panel, const QString& text) override { Said << QStringLiteral("%1: %2").arg(panel).arg(text); }
    bool IsActiveForm() const override { return false; }
    bool RefreshOnLineDeviceList(bool, quint8, quint8) override { return true; }
    QStringList Said;
};

class HeldFramesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The family's entry: marks the expected device's answer, notes every frame it is handed, and the triggers'
        // handlers ask the device the trigger names.
        RegisterReplyEntry({6}, [this](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            const int number = view.Payload(0) << 8 | view.Payload(1);
            seen.push_back({view.SourceDeviceID(), number, IsRequestPending()});
            // Only while a request waits for the answer of the device it asked may that device's frames be handled
            // while a frame of it is (the trigger's question to its own device): any of them may be the answer.
            if (FramesInHandOf(view.SourceSubNetID(), view.SourceDeviceID()) > 1
                && !(IsRequestPending() && view.SourceDeviceID() == askedNow))
                nested.push_back(number);
            if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID && op == Reply) {
                LastReplyCommand = op;
                markedBy = number;
            }
            const quint8 named = view.Payload(2);
            if (op == Trigger) {
                TBusRequest request = DeviceRequest(Sub, named, Question);
                request.Tries = 1;
                askedNow = named;
                outcome = RunBusRequest(request);
                takenNumber = markedBy;
            } else if (op == CheckTrigger) {
                CurSubNetID = view.SourceSubNetID();
                CurDeviceID = view.SourceDeviceID();
                askedNow = named;
                checked = AskDeviceOnLine(Sub, named, false);
            } else if (op == Box && inBox) {
                inBox(view);
            } else if (op == SubjectReport && inReport) {
                inReport(view);
            }
        });
    }
    static void Arrive(quint8 deviceID, quint16 op, int number, quint8 subject = 0)
    {
        const QByteArray frame = RelayFrame(deviceID, op, number, subject);
        DispatchFrame(frame, int(frame.size()), false);
    }
    bool Seen(quint8 deviceID, int number) const
    {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const TSeen& frame) { return frame.DeviceID == deviceID && frame.Number == number; });
    }

    std::vector<TSeen> seen;
    std::vector<int> nested;   // numbers of frames handled while another of their device was, and not awaited
    int markedBy = -1;
    int takenNumber = -1;
    quint8 askedNow = 0;       // the device the trigger's request asks
    TWaitOutcome outcome = TWaitOutcome::Busy;
    TOnLineAnswer checked = TOnLineAnswer::Interrupted;
    std::function<void(const TFrameView&)> inBox;
    std::function<void(const TFrameView&)> inReport;
};

// While it lives, the test's subject rules: a report's and a question's subject is the item in payload byte 2.
class TTestSubjects {
public:
    TTestSubjects()
    {
        const auto item = [](const TFrameView& frame, std::vector<quint32>& subjects) {
            subjects.push_back(FrameSubject(1, frame.Payload(2)));
        };
        RegisterFrameSubjectRule({SubjectReport}, TSubjectRole::Reports, item);
        RegisterFrameSubjectRule({SubjectQuestion}, TSubjectRole::Asks, item);
    }
    ~TTestSubjects() { ClearFrameSubjectRules(); }
    TTestSubjects(const TTestSubjects&) = delete;
    TTestSubjects& operator=(const TTestSubjects&) = delete;
};

// The numbers first..last of a device's frames, as the entry notes them.
std::vector<TSeen> Numbers(quint8 deviceID, int first, int last, bool duringWait = false)
{
    std::vector<TSeen> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back({deviceID, number, duringWait});
    return numbers;
}

std::vector<TSeen> Joined(std::initializer_list<std::vector<TSeen>> parts)
{
    std::vector<TSeen> all;
    for (const std::vector<TSeen>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What the log and the status line said of the frames of 1/10 (Asked) dropped.
void ExpectDropsToldOnce(const QStringList& logged, const TStatusLine& status, int dropped)
{
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    const QRegularExpression told(QStringLiteral("^%1 frames of 1/10 dropped from \\d\\d:\\d\\d:\\d\\d\\.\\d{3} to "
                                                 "\\d\\d:\\d\\d:\\d\\d\\.\\d{3}: more than 4096 of its frames waited")
                                      .arg(dropped));
    EXPECT_TRUE(told.match(logged[0]).hasMatch()) << logged[0].toStdString();
    ASSERT_EQ(status.Said.size(), 1) << status.Said.join('\n').toStdString();
    EXPECT_TRUE(status.Said[0].startsWith(QStringLiteral("1: ")) && status.Said[0].contains(QStringLiteral("1/10"))
                && status.Said[0].contains(QString::number(dropped)) && status.Said[0].contains(QStringLiteral("4096")))
        << "the status line names the device, how many and the limit: " << status.Said[0].toStdString();
}

TEST_F(HeldFramesTest, OnlyTheAskedDevicesFramesWaitAndPastItsLimitItsNewestAreKeptAndTheLossToldOnce)
{
    constexpr int Dropped = 3;
    TWarningCapture warnings;
    TStatusLine status;
    clock.At(1, [] { Arrive(Asked, Reply, 0xFFFF); });
    bool arrived = false;
    clock.OnPass = [&] {
        if (arrived || !IsPendingReplyTaken())
            return;
        arrived = true;
        Arrive(Other, Status, 0);
        for (int number = 0; number < HeldAtMost + Dropped; ++number)
            Arrive(Asked, Status, number);
        Arrive(Other, Status, 1);
    };
    TBusRequest request = DeviceRequest(Sub, Asked, Question);
    request.Tries = 1;

    EXPECT_EQ(RunBusRequest(request), TWaitOutcome::Replied);
    EXPECT_EQ(LastReplyCommand, Reply) << "the reply stays taken";
    EXPECT_EQ(seen, (std::vector<TSeen>{{Asked, 0xFFFF, true}, {Other, 0, true}, {Other, 1, true}}))
        << "the reply, then the other device's frames at once";
    EXPECT_EQ(HeldFrameCount(), HeldAtMost);
    EXPECT_TRUE(warnings.Lines().isEmpty()) << "nothing said while the frames are still held";
    EXPECT_TRUE(status.Said.isEmpty());

    seen.clear();
    ReleaseHeldFrames();
    EXPECT_EQ(seen, Numbers(Asked, Dropped, HeldAtMost + Dropped - 1)) << "the asked device's newest, in their order";
    ExpectDropsToldOnce(warnings.Lines(), status, Dropped);
}

// A box opened by the handling of a frame of 1/10 stays open while 1/10 sends on: its frames wait, past the limit its
// oldest make room. In the box a poller's request to another device takes in what the line holds before its send, the
// frames of two other devices among them: they go on during its wait, none lost, and its answer is taken. Once the
// box is closed 1/10's newest go on in their order, and the loss is told once.
TEST_F(HeldFramesTest, AFullQueueOfOneDeviceCostsOtherDevicesNothing)
{
    constexpr quint8 Polled = 12;
    constexpr quint8 Third = 13;
    constexpr int Dropped = 5;
    TWarningCapture warnings;
    TStatusLine status;
    TLine line(clock);
    SetBusTransport(&line);
    TWaitOutcome polled = TWaitOutcome::Busy;
    inBox = [&](const TFrameView&) {
        for (int number = 1; number <= HeldAtMost + Dropped; ++number)
            Arrive(Asked, Status, number);
        for (int number = 1; number <= 50; ++number)
            line.Holds.push_back(RelayFrame(number % 2 ? Other : Third, Status, number));
        line.Holds.push_back(RelayFrame(Asked, Status, HeldAtMost + Dropped + 1));
        TBusRequest request = DeviceRequest(Sub, Polled, Question);
        request.Tries = 1;
        request.Busy = TBusyPolicy::Skip;
        polled = RunBusRequest(request);
    };
    const QByteArray opens = RelayFrame(Asked, Box, 0);
    DispatchFrame(opens, int(opens.size()), false);

    EXPECT_EQ(polled, TWaitOutcome::Replied) << "the poller's answer taken";
    std::vector<TSeen> others;
    for (int number = 1; number <= 50; ++number)
        others.push_back({number % 2 ? Other : Third, number, true});
    EXPECT_EQ(seen, Joined({{{Asked, 0, false}}, others, {{Polled, TLine::AnswerNumber, true}},
                            Numbers(Asked, Dropped + 2, HeldAtMost + Dropped + 1)}))
        << "the other devices' frames during the poller's wait, all of them; 1/10's newest after the box";
    EXPECT_EQ(HeldFrameCount(), 0);
    ExpectDropsToldOnce(warnings.Lines(), status, Dropped + 1);
    SetBusTransport(&transport);
}

// However many frames wait, they go on one after another in a loop: on a thread whose stack holds 256 KiB (the GUI
// thread waits meanwhile, so nothing else touches the program's state), a device's full queue behind its frame in hand,
// and 10,000 frames of four devices taken in before a request's send.
TEST_F(HeldFramesTest, HeldFramesGoOnInALoopOnASmallStack)
{
    constexpr quint8 Devices[] = {Asked, Other, 12, 13};
    constexpr int TakenIn = 10000;
    const auto onSmallStack = [](std::function<void()> run) {
        std::unique_ptr<QThread> thread(QThread::create(std::move(run)));
        thread->setStackSize(256 * 1024);
        thread->start();
        return thread->wait(QDeadlineTimer(300000));
    };
    DeviceAreaOf(RelayType);   // the catalogue loaded on the GUI thread, from its database

    SCOPED_TRACE("a device's full queue behind its frame in hand");
    inBox = [](const TFrameView&) {
        for (int number = 1; number <= HeldAtMost; ++number)
            Arrive(Asked, Status, number);
    };
    const QByteArray opens = RelayFrame(Asked, Box, 0);
    ASSERT_TRUE(onSmallStack([&] { DispatchFrame(opens, int(opens.size()), false); }));
    EXPECT_EQ(seen, Numbers(Asked, 0, HeldAtMost));
    inBox = nullptr;

    SCOPED_TRACE("10,000 frames of four devices taken in before a send");
    seen.clear();
    TLine line(clock);
    SetBusTransport(&line);
    std::map<int, std::vector<int>> expected;
    for (int number = 1; number <= TakenIn; ++number) {
        const quint8 device = Devices[number % 4];
        line.Holds.push_back(RelayFrame(device, Status, number));
        expected[device].push_back(number);
    }
    TWaitOutcome outcome = TWaitOutcome::Busy;
    ASSERT_TRUE(onSmallStack([&] {
        TBusRequest request = DeviceRequest(Sub, Asked, Question);
        request.Tries = 1;
        request.Busy = TBusyPolicy::Skip;
        outcome = RunBusRequest(request);
    }));
    EXPECT_EQ(outcome, TWaitOutcome::Replied);
    std::map<int, std::vector<int>> handled;
    for (const TSeen& frame : seen)
        if (frame.Number != TLine::AnswerNumber || frame.DeviceID != Asked)
            handled[frame.DeviceID].push_back(frame.Number);
    EXPECT_EQ(handled, expected) << "every frame once, each device's in their order";
    EXPECT_EQ(HeldFrameCount(), 0);
    SetBusTransport(&transport);
}

// The trigger's frames and those of the asked device and of a third one wait on the line behind it, the asked device's
// old answer among them. They are handled after the question's send, so the answer the device gives after it is the
// one taken; another device's frames go on during the wait, the trigger's own only after its handling, unless the
// question went to the trigger's own device: then they go on during the wait, in their order, before its answer. The
// background on-line check of another device, which leaves the user's expected source (here the trigger's device) as
// it is, takes its answer from the device it asks only: the trigger's frames wait for the trigger's handling too.
TEST_F(HeldFramesTest, ARequestFromAHandlerTakesOnlyTheAnswerThatCameAfterItsSend)
{
    constexpr quint8 Third = 12;
    struct TCase {
        const char* Name;
        quint16 TriggerOp;
        quint8 AskedDevice;
        std::vector<TSeen> Seen;
    };
    const int answer = TLine::AnswerNumber;
    const std::vector<TCase> cases = {
        {"another device asked", Trigger, Other,
         {{Asked, 0, false}, {Other, 1, true}, {Other, 3, true}, {Third, 4, true}, {Other, answer, true},
          {Asked, 2, false}}},
        {"the trigger's own device asked", Trigger, Asked,
         {{Asked, 0, false}, {Asked, 1, true}, {Asked, 2, true}, {Other, 3, true}, {Third, 4, true},
          {Asked, answer, true}}},
        {"another device checked on line, the trigger's device the expected source", CheckTrigger, Other,
         {{Asked, 0, false}, {Other, 1, true}, {Other, 3, true}, {Third, 4, true}, {Asked, 2, false}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        seen.clear();
        nested.clear();
        markedBy = takenNumber = -1;
        outcome = TWaitOutcome::Busy;
        checked = TOnLineAnswer::Interrupted;
        TLine line(clock);
        SetBusTransport(&line);
        line.Holds = {RelayFrame(c.AskedDevice, Reply, 1), RelayFrame(Asked, Status, 2), RelayFrame(Other, Status, 3),
                      RelayFrame(Third, Status, 4)};
        const QByteArray trigger = RelayFrame(Asked, c.TriggerOp, 0, c.AskedDevice);
        DispatchFrame(trigger, int(trigger.size()), false);
        ReleaseHeldFrames();

        if (c.TriggerOp == Trigger) {
            EXPECT_EQ(outcome, TWaitOutcome::Replied);
            EXPECT_EQ(takenNumber, answer) << "the answer that came after the send";
        } else {
            EXPECT_EQ(checked, TOnLineAnswer::Silent) << "the checked device does not answer";
        }
        EXPECT_EQ(seen, c.Seen) << "each once, each device's in their order";
        EXPECT_TRUE(nested.empty()) << "a frame handled while another of its device was";
        EXPECT_EQ(HeldFrameCount(), 0);
        SetBusTransport(&transport);
    }
}

// A box a frame's handling opens keeps that device's later frames back while it is open (they are handled after it,
// in order); a box the installer opens above it (a click in the box's loop) lets them go on in its own loop, as the
// handling below cannot go on before it closes. Another device's frames go on at once either way.
TEST_F(HeldFramesTest, AHandlingsOwnBoxHoldsItsDevicesFramesAndABoxTheInstallerOpensAboveItLetsThemOn)
{
    for (const bool installersBoxAbove : {false, true}) {
        SCOPED_TRACE(installersBoxAbove ? "the installer's box above it" : "its own box alone");
        seen.clear();
        nested.clear();
        std::vector<TSeen> inItsBox;
        std::vector<TSeen> inTheInstallersBox;
        inBox = [&](const TFrameView&) {
            const TUserBoxOpen itsBox(TUserBoxKind::Message);
            Arrive(Asked, Status, 1);
            Arrive(Other, Status, 2);
            ReleaseHeldFrames();   // as the box's loop does
            inItsBox = seen;
            if (installersBoxAbove) {
                const TUserBoxOpen installersBox(TUserBoxKind::YesNo);
                ReleaseHeldFrames();
                inTheInstallersBox = seen;
            }
        };
        Arrive(Asked, Box, 0);
        ReleaseHeldFrames();
        inBox = nullptr;
        EXPECT_EQ(inItsBox, (std::vector<TSeen>{{Asked, 0, false}, {Other, 2, false}}));
        if (installersBoxAbove)
            EXPECT_EQ(inTheInstallersBox, (std::vector<TSeen>{{Asked, 0, false}, {Other, 2, false}, {Asked, 1, false}}));
        EXPECT_EQ(seen, (std::vector<TSeen>{{Asked, 0, false}, {Other, 2, false}, {Asked, 1, false}}))
            << "each once, each device's in their order";
        EXPECT_EQ(HeldFrameCount(), 0);
    }
}

// A handling's own code that runs an event loop (a window it shows itself, no helper announcing it) keeps its device's
// later frames back, as a box it opens does; what runs in that loop, as in a pass of its pause, is the installer's
// turn. A window the installer opens there lets them go on as soon as its loop waits, before it closes; once it is
// closed the handling holds its device's frames again. Another device's frames go on at once throughout.
TEST_F(HeldFramesTest, AWindowTheInstallerOpensAboveAHandlingLetsItsDevicesFramesOn)
{
    for (const bool inAPause : {false, true}) {
        SCOPED_TRACE(inAPause ? "in a pass of the handling's pause" : "in a window of the handling's own");
        seen.clear();
        std::optional<bool> installersTurn;
        bool wentOnInTheWindow = false;
        std::vector<TSeen> afterTheWindow;
        const auto aboveTheHandling = [&] {
            Arrive(Asked, Status, 1);
            Arrive(Other, Status, 2);
            installersTurn = !IsHandlingsOwnTurn();
            // The installer's window: its own event loop, open until the frame has gone on (or a minute).
            wentOnInTheWindow = RunEventLoopUntil([&] { return Seen(Asked, 1); });
            Arrive(Asked, Status, 3);
            afterTheWindow = seen;
        };
        inBox = [&](const TFrameView&) {
            if (inAPause) {
                clock.At(clock.now + 1, aboveTheHandling);
                PauseOnWaitClock(5);
                return;
            }
            QEventLoop itsWindow;
            QTimer::singleShot(0, &itsWindow, [&] {
                aboveTheHandling();
                itsWindow.quit();
            });
            itsWindow.exec();
        };
        Arrive(Asked, Box, 0);
        inBox = nullptr;
        EXPECT_EQ(installersTurn, true);
        EXPECT_TRUE(wentOnInTheWindow) << "the device's frame went on while the installer's window was open";
        EXPECT_EQ(afterTheWindow, (std::vector<TSeen>{{Asked, 0, false}, {Other, 2, false}, {Asked, 1, false}}))
            << "held again once it closed";
        EXPECT_EQ(seen,
                  (std::vector<TSeen>{{Asked, 0, false}, {Other, 2, false}, {Asked, 1, false}, {Asked, 3, false}}));
        EXPECT_EQ(HeldFrameCount(), 0);
    }
}

// What a handling holds back goes on as soon as a loop that lifts its hold opens its first pass, with nothing more
// arriving: the installer's pause started in the handling's own pause, and the wait of another frame's handling.
TEST_F(HeldFramesTest, WhatAHoldKeptGoesOnAsTheLoopThatLiftsItOpensItsPass)
{
    constexpr quint8 Third = 12;
    for (const bool anotherHandlingsWait : {false, true}) {
        SCOPED_TRACE(anotherHandlingsWait ? "another frame's handling's wait" : "the installer's pause");
        seen.clear();
        bool wentOnInTheLoop = false;
        inBox = [&](const TFrameView&) {
            clock.At(clock.now + 1, [] { Arrive(Asked, Status, 1); });
            clock.At(clock.now + 2, [&] {
                clock.At(clock.now + 1, [&] { wentOnInTheLoop = Seen(Asked, 1); });
                if (anotherHandlingsWait) {
                    const QByteArray trigger = RelayFrame(Other, Trigger, 2, Third);
                    DispatchFrame(trigger, int(trigger.size()), false);
                } else {
                    PauseOnWaitClock(5);
                }
            });
            PauseOnWaitClock(10);
        };
        Arrive(Asked, Box, 0);
        inBox = nullptr;
        EXPECT_TRUE(wentOnInTheLoop) << "the held frame went on at the loop's first pass";
        EXPECT_TRUE(Seen(Asked, 1));
        EXPECT_EQ(HeldFrameCount(), 0);
    }
}

// A report keeps its subject's order, not its device's: it goes on before its device's held frames that ask about and
// report on none of its subjects (also once its subject is free again while they still wait) and waits behind one that
// asks about its subject, and behind another device's held report of it. The answer a handling's request waits for goes
// on before its device's held frames.
TEST_F(HeldFramesTest, AReportKeepsItsSubjectsOrderAndAnAnswerPassesItsDevicesHeldFrames)
{
    const TTestSubjects subjects;
    constexpr quint8 Report = 3;
    constexpr quint8 Asked5 = 5;
    std::vector<TSeen> duringTheHandling;
    const auto frames = [](std::initializer_list<std::pair<quint8, int>> numbers) {
        std::vector<TSeen> all;
        for (const auto& [device, number] : numbers)
            all.push_back({device, number, false});
        return all;
    };
    {
        SCOPED_TRACE("behind its device's held frames");
        seen.clear();
        inBox = [&](const TFrameView&) {
            Arrive(Asked, Status, 1);
            Arrive(Asked, SubjectQuestion, 2, Asked5);
            Arrive(Asked, SubjectReport, 3, Report);   // names neither's subject: goes on
            Arrive(Asked, SubjectReport, 4, Asked5);   // behind the question about its subject
            Arrive(Other, SubjectReport, 5, Asked5);   // behind that report
            Arrive(Other, SubjectReport, 6, Report);
            duringTheHandling = seen;
        };
        Arrive(Asked, Box, 0);
        EXPECT_EQ(duringTheHandling, frames({{Asked, 0}, {Asked, 3}, {Other, 6}}));
        EXPECT_EQ(seen, frames({{Asked, 0}, {Asked, 3}, {Other, 6}, {Asked, 1}, {Asked, 2}, {Asked, 4}, {Other, 5}}));
    }
    {
        SCOPED_TRACE("its subject free again while its device's frame still waits");
        seen.clear();
        inReport = [&](const TFrameView& report) {
            if (report.SourceDeviceID() != Other)
                return;
            Arrive(Asked, SubjectReport, 3, Report);   // behind the report in hand
        };
        inBox = [&](const TFrameView&) {
            Arrive(Asked, Status, 1);
            Arrive(Other, SubjectReport, 2, Report);
            duringTheHandling = seen;
        };
        Arrive(Asked, Box, 0);
        EXPECT_EQ(duringTheHandling, frames({{Asked, 0}, {Other, 2}, {Asked, 3}}));
        EXPECT_EQ(seen, frames({{Asked, 0}, {Other, 2}, {Asked, 3}, {Asked, 1}}));
    }
    {
        SCOPED_TRACE("a request's answer");
        seen.clear();
        TLine line(clock);
        SetBusTransport(&line);
        TWaitOutcome answered = TWaitOutcome::Busy;
        inReport = [&](const TFrameView& report) {
            if (report.SourceDeviceID() != Other)
                return;
            Arrive(Asked, SubjectReport, 1, Report);   // behind the report in hand
            TBusRequest request = DeviceRequest(Sub, Asked, Question);
            request.Tries = 1;
            answered = RunBusRequest(request);
            duringTheHandling = seen;
        };
        Arrive(Other, SubjectReport, 0, Report);
        EXPECT_EQ(answered, TWaitOutcome::Replied);
        EXPECT_EQ(duringTheHandling, (std::vector<TSeen>{{Other, 0, false}, {Asked, TLine::AnswerNumber, true}}));
        EXPECT_EQ(seen, (std::vector<TSeen>{{Other, 0, false}, {Asked, TLine::AnswerNumber, true}, {Asked, 1, false}}));
        SetBusTransport(&transport);
    }
    inBox = nullptr;
    inReport = nullptr;
    EXPECT_EQ(HeldFrameCount(), 0);
}

} // namespace

} // namespace test_ReceiveOrder
