// The universal switch tool shows, keeps and answers the state of the last report of a switch that came, within wire
// time, whatever else waits or is open, and every frame the protocol asks for goes out. The walk takes its cases from
// the program: the frames a registered subject rule names (the reports of a switch's state and the questions for it),
// read by the layouts the protocol gives them (TSwitchLayouts; a subject rule whose frame has no layout there fails
// the walk), every kind of box the message helpers open (UserBoxKinds), and the installer's waits: a read of a device
// that does not answer (which meets the busy box while another request waits), that read's time-out box (its job over
// once it is told), a pause, and a job whose first request times out without a word. The installer opens each of them
// at every point of a frame's handling: before it, inside a report's settle (the report whose handling waits after it
// passed the state on), during the tries of a state answer nobody confirms, inside that answer's time-out box. While
// it is open a device asks the switch's state for an address that confirms at once; just before the confirmation the
// device whose question is being handled (or another), another device and the confirming address report the switch,
// and another switch. Over the network and the serial way. Then:
// - the tool shows each report of the switch once, in the order they came, the last before the installer's box or
//   wait ends, and keeps the last in its table; a report the protocol passes on (0xE01D) is passed on once, in order;
// - a state answer (0xE019) tells the state of the last report that came before its question and, at each further
//   try, the state the tool shows as it goes out; the confirmed answer goes out once; a question put once all is over
//   is answered with the last state and its confirmation ends it at the first try;
// - no box opens but those of the case: the installer's own, the busy box, its read's time-out, the unconfirmed
//   answer's;
// - every device's frames are handled once each, in the order they came;
// - the installer's job goes on after a time-out it did not tell: its last request is sent.

#include "tests/support/FramePayload.h"
#include "tests/endtoend/RegisteredReplies.h"
#include "tests/endtoend/replies/FamiliesOnTheWay.h"
#include "tests/endtoend/replies/ReplyPeer.h"
#include "tests/endtoend/replies/SwitchToolStandIn.h"
#include "tests/endtoend/replies/WalkBoxSink.h"
#include "tests/support/SimLoopbackSupport.h"
#include "tests/support/WhenTheProgramWaits.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanUserJob.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanQuestion.h"
#include "mainwindow/zanEditorReadNotice.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace test_LastReportWalk {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Asker = 60;         // its question's answer is the point's handling
constexpr quint8 Silent = 61;        // the address Asker's question names: it never confirms
constexpr quint8 LateAsker = 62;     // asks while the installer's box or wait is open
constexpr quint8 Confirmer = 63;     // the address LateAsker's question names: confirms at once, reports just before
constexpr quint8 Reporter = 64;      // reports the switch just before the confirmation
constexpr quint8 OtherReporter = 65; // reports another switch
constexpr quint8 Settler = 66;       // reports the switch first: the point inside its settle
constexpr quint8 Unanswering = 67;   // the installer's read asks it: it never answers
constexpr quint8 Answering = 68;     // answers the installer's job's later requests
constexpr quint8 FinalAsker = 69;    // asks once all is over
constexpr quint8 FinalTarget = 70;   // the address it names: confirms at once
constexpr quint16 PlainType = 7;     // the installer's devices: a dimmer
constexpr quint8 Switch = 3;
constexpr quint8 OtherSwitch = 5;
constexpr int Switches = 24;
constexpr quint16 ReadOp = 0x1234;       // the installer's read: a code no unit answers
constexpr quint16 AnsweredOp = 0x0031;   // the installer's job's answered requests, answered 0x0032
const QString InstallersBox = QStringLiteral("the installer's box");
const QString InstallersRead = QStringLiteral("the installer's read");
const QString InstallersJobBox = QStringLiteral("the installer's job: done so far");

using TStates = std::map<int, int>;   // switch -> 0 off, 1 on

// What a frame about universal switches says, as the protocol lays it out.
struct TSwitchLayout {
    quint16 Op;
    bool Question = false;   // 0xE018 [n]: answered 0xE019 [n, state] for its target, confirmed 0xE01A [0xF8]
    bool PassedOn = false;   // a report passed on to every device as 0xE01D [n, state]
    // A report: the payload that reports these states (the other switches off where the frame carries them all), and
    // the states a payload reports.
    QByteArray (*Report)(const TStates& states) = nullptr;
    TStates (*States)(const QByteArray& payload) = nullptr;
};

// A switch change 0xE01C [n, value] (on when the value is above 1, so 1 is off), a timer's status of one switch
// 0xF117 [n, state] and of all 24 0xF12F [state 1, ..., state 24], a question 0xE018 [n].
const std::vector<TSwitchLayout>& TSwitchLayouts()
{
    static const std::vector<TSwitchLayout> layouts = {
        {0xE01C, false, true,
         [](const TStates& states) {
             const auto& [switchNo, state] = *states.begin();
             return BytesOf({quint8(switchNo), quint8(state != 0 ? 2 : 1)});
         },
         [](const QByteArray& payload) { return TStates{{quint8(payload[0]), quint8(payload[1]) > 1 ? 1 : 0}}; }},
        {0xF117, false, false,
         [](const TStates& states) {
             const auto& [switchNo, state] = *states.begin();
             return BytesOf({quint8(switchNo), quint8(state)});
         },
         [](const QByteArray& payload) { return TStates{{quint8(payload[0]), quint8(payload[1])}}; }},
        {0xF12F, false, false,
         [](const TStates& states) {
             QByteArray payload(Switches, '\0');
             for (const auto& [switchNo, state] : states)
                 payload[switchNo - 1] = char(state);
             return payload;
         },
         [](const QByteArray& payload) {
             TStates states;
             for (int i = 0; i < Switches; ++i)
                 states[i + 1] = quint8(payload[i]);
             return states;
         }},
        {0xE018, true, false, nullptr, nullptr},
    };
    return layouts;
}

const TSwitchLayout* LayoutOf(quint16 op)
{
    for (const TSwitchLayout& layout : TSwitchLayouts())
        if (layout.Op == op)
            return &layout;
    return nullptr;
}

// A frame about universal switches that a registered subject rule names, and a device type whose frame of it the
// program acts on (shows a state, answers).
struct TSwitchFrame {
    const TSwitchLayout* Layout = nullptr;
    quint16 Type = 0;
    bool Settles = false;   // a report whose handling waits after it has passed the state on
};

// Where in a frame's handling the installer opens a box or a wait.
enum class TPoint { Before, InSettle, DuringTries, InTimeOutBox };
constexpr TPoint Points[] = {TPoint::Before, TPoint::InSettle, TPoint::DuringTries, TPoint::InTimeOutBox};
const char* PointName(TPoint point)
{
    switch (point) {
    case TPoint::Before:
        return "before any handling";
    case TPoint::InSettle:
        return "inside a report's settle";
    case TPoint::DuringTries:
        return "during an answer's tries";
    case TPoint::InTimeOutBox:
        return "inside the answer's time-out box";
    }
    return "";
}
// Whether a request of a frame's handling waits at the point (the installer's requests meet the busy box).
bool RequestWaitsAt(TPoint point)
{
    return point == TPoint::InSettle || point == TPoint::DuringTries;
}

// What the installer opens: a box of each kind, or one of its waits.
struct TInstallerAction {
    std::optional<TUserBoxKind> Box;
    enum class TWait { None, Read, ReadTimeOutBox, Pause, SilentProbeJob } Wait = TWait::None;
    QString Name() const
    {
        if (Box)
            return QStringLiteral("a box of kind %1").arg(int(*Box));
        switch (Wait) {
        case TWait::Read:
            return QStringLiteral("a read of a silent device");
        case TWait::ReadTimeOutBox:
            return QStringLiteral("that read's time-out box");
        case TWait::Pause:
            return QStringLiteral("a pause");
        case TWait::SilentProbeJob:
            return QStringLiteral("a job after a silent time-out");
        case TWait::None:
            break;
        }
        return {};
    }
    // The installer's waits that need the line free: where a request waits, its read meets the busy box instead.
    bool NeedsAFreeLine() const { return Wait == TWait::ReadTimeOutBox || Wait == TWait::SilentProbeJob; }
};

std::vector<TInstallerAction> InstallerActions()
{
    std::vector<TInstallerAction> actions;
    for (const TUserBoxKind kind : UserBoxKinds)
        actions.push_back({kind});
    using TWait = TInstallerAction::TWait;
    for (const TWait wait : {TWait::Read, TWait::ReadTimeOutBox, TWait::Pause, TWait::SilentProbeJob})
        actions.push_back({std::nullopt, wait});
    return actions;
}

// Opens a box of the kind as the installer's window does.
void OpenInstallersBox(TUserBoxKind kind)
{
    switch (kind) {
    case TUserBoxKind::Message:
        ShowMessageBox(InstallersBox);
        return;
    case TUserBoxKind::Error:
        ShowErrorBox(InstallersBox, QString());
        return;
    case TUserBoxKind::YesNo:
        AskYesNo(nullptr, InstallersBox);
        return;
    case TUserBoxKind::WithdrawableYesNo: {
        TQuestionWithdrawal withdrawal;
        AskYesNo(nullptr, InstallersBox, QString(), withdrawal);
        return;
    }
    case TUserBoxKind::YesNoCancel:
        AskYesNoCancel(nullptr, InstallersBox);
        return;
    case TUserBoxKind::YesToAll:
        AskYesNoCancelYesToAll(nullptr, InstallersBox);
        return;
    }
}

// Boxes as the installer sees them: each stays open, running its own event loop, until `MayClose` says so for its text
// (checked each time the loop is about to sleep), as the installer reads it and closes it.
class TWalkBoxes final : public TWalkBoxSink {
public:
    std::function<int()> InHand;   // the frames being handled
    // Whether the box may close now, given the frames that were being handled as it opened.
    std::function<bool(const QString& text, int inHandAtOpen)> MayClose;
    std::function<void(const QString& text)> Opened;   // inside the box's loop, once it runs
    std::function<void(const QString& text)> Closed;
    QStringList Shown;

private:
    void Show(const QString& text) override
    {
        Shown << text;
        const int inHandAtOpen = InHand();
        bool opened = false;
        QEventLoop box;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &box, &QEventLoop::quit);
        limit.start(60000);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &box, [&] {
            if (opened && MayClose(text, inHandAtOpen))
                box.quit();
        });
        QTimer::singleShot(0, &box, [&] {
            opened = true;
            if (Opened)
                Opened(text);
        });
        box.exec();
        if (Closed)
            Closed(text);
    }
};

// The watch the main window installs on the installer's jobs, with no window to show them in.
class TJobWatch final : public IUserJobWatch {
public:
    void Started() override {}
    void Waiting(quint8, quint8) override {}
    bool IsStopped() const override { return false; }
    void Ended(bool) override {}
};

// The command test window's log: each device's frames in the order their handling began.
class THandledLog final : public TFrameLogWindow {
public:
    void Logged(const TLoggedFrame& frame, const QString&) override
    {
        // The program's own frames, which the open test window lets back in over the network, are not the devices'.
        if (frame.SubNetID != Sub || frame.DeviceID == PCDeviceID)
            return;
        Handled[frame.DeviceID].push_back({frame.Op, frame.FirstPayloadByte});
        ++Count;
    }
    std::map<int, std::vector<std::pair<quint16, quint8>>> Handled;
    std::size_t Count = 0;   // the devices' frames handled
};

QString ShownEvent(int switchNo, int state)
{
    return QStringLiteral("shows %1 %2").arg(switchNo).arg(state);
}

class LastReportWalkTest : public TFamiliesOnTheWayTest, public ::testing::WithParamInterface<TReplyWay> {
protected:
    static void ListDevice(quint8 deviceID, quint16 type)
    {
        ExecSQL(QStringLiteral("delete from tmpDevice where SubNetID=? and DeviceID=?"), {Sub, deviceID});
        SaveSearchedDevice(Sub, deviceID, type, 0, 0, false, QString(), true);
    }

    // The frames about universal switches that a registered subject rule names, each with the first device type whose
    // frame the program acts on, found on the fake clock with the tool and the timer editor open.
    std::vector<TSwitchFrame> FindSwitchFrames()
    {
        TSwitchToolStandIn tool;
        const TZanFormOf<QWidget> timerEditor(nullptr, QStringLiteral("frmTimer"));
        bool shown = false;
        tool.OnShow = [&shown](quint8, quint8) { shown = true; };
        QByteArray probe = BytesOf({Switch, 1});
        probe.append(QByteArray(Switches - probe.size(), '\1'));
        std::vector<TSwitchFrame> found;
        for (const quint16 code : RegisteredReplyCodes()) {
            std::optional<TSwitchFrame> frame;
            for (const TSenderType& type : SenderTypesOfEveryArea()) {
                const QByteArray bytes = DeviceFrame(Sub, Reporter, type.Type, code, probe);
                if (FrameSubjectsOf(TFrameView(bytes)).empty())
                    continue;
                if (!frame)
                    frame = TSwitchFrame{LayoutOf(code), 0, false};
                ListDevice(Reporter, type.Type);
                shown = false;
                transport.Frames.clear();
                const qint64 passes = clock.passes;
                DispatchFrame(bytes, int(bytes.size()), false);
                const bool answered = std::any_of(transport.Frames.begin(), transport.Frames.end(), [](const auto& f) {
                    return TFrameView(f.mid(2)).OperationCode() == 0xE019;
                });
                if (shown || answered) {
                    frame->Type = type.Type;
                    frame->Settles = shown && clock.passes != passes;
                    break;
                }
            }
            if (!frame)
                continue;
            EXPECT_NE(frame->Layout, nullptr) << HexCode(code).toStdString()
                                              << ": a subject rule names this frame, but the walk has no layout for it";
            EXPECT_NE(frame->Type, 0) << HexCode(code).toStdString()
                                      << ": the program acts on this frame from no device type";
            if (frame->Layout && frame->Type != 0)
                found.push_back(*frame);
        }
        return found;
    }

    struct TRun {
        TPoint Point;
        TInstallerAction Action;
        TSwitchFrame Report;     // the reports of the switch the walk sends
        TSwitchFrame Question;
        TSwitchFrame Settling;   // the report whose handling settles
    };

    // One case through the way; its faults as failures.
    void RunCase(const TRun& run)
    {
        SCOPED_TRACE(QStringLiteral("%1 reports, the installer's %2 %3, over the %4 way")
                         .arg(HexCode(run.Report.Layout->Op), run.Action.Name(),
                              QString::fromLatin1(PointName(run.Point)),
                              QString::fromStdString(ReplyWayName(GetParam())))
                         .toStdString());
        for (const quint8 device : {Asker, LateAsker, FinalAsker})
            ListDevice(device, run.Question.Type);
        for (const quint8 device : {Confirmer, Reporter, OtherReporter})
            ListDevice(device, run.Report.Type);
        ListDevice(Settler, run.Settling.Type);
        for (const quint8 device : {Silent, Unanswering, Answering, FinalTarget})
            ListDevice(device, PlainType);
        // The device whose question is the point's handling reports the switch too, where its type can.
        const quint8 firstReporter =
            run.Point != TPoint::Before && run.Point != TPoint::InSettle && run.Question.Type == run.Report.Type
                ? Asker
                : Reporter;

        THandledLog log;   // before the tool: the first open window of its name is the one the dispatcher logs to
        TSwitchToolStandIn tool;
        const TZanFormOf<QWidget> timerEditor(nullptr, QStringLiteral("frmTimer"));
        QStringList events;
        tool.OnShow = [&events](quint8 switchNo, quint8 state) { events << ShownEvent(switchNo, state); };

        TAnsweringPeer peer(GetParam());
        ASSERT_TRUE(peer.IsListening());
        TCountedWay counted;
        ASSERT_TRUE(OpenWayTo(peer, counted));
        peer.OnIdle([] { QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection); });
        peer.Answer(AnsweredOp, {WireFrameFrom(Sub, Answering, PlainType, AnsweredOp + 1, {})});
        // What the devices sent, in the order they sent it (the peer's thread and this one).
        std::mutex arrivalsMutex;
        std::vector<std::pair<quint8, QByteArray>> arrivals;   // sender, frame as sent
        // Quiet: the devices have answered all the program sent, and every frame they sent has reached the receive
        // path (it has been handled or is held).
        const auto lineIsQuiet = [&] {
            const std::lock_guard lock(arrivalsMutex);
            return peer.IsIdle() && peer.Handled() == counted.Sent() && !peer.ProgramHasUnread()
                   && log.Count + std::size_t(HeldFrameCount()) >= arrivals.size();
        };
        TQuietBusClock quiet(lineIsQuiet);
        TBusyAfterSendClock busy(quiet, peer, counted);
        SetReplyWaitClock(&busy);
        TJobWatch jobs;
        SetUserJobWatch(&jobs);
        SetMessageHold(&IsReadEndedEarly);

        const auto send = [&](std::vector<std::pair<quint8, QByteArray>> frames, bool fromPeersThread) {
            std::vector<QByteArray> wire;
            {
                const std::lock_guard lock(arrivalsMutex);
                for (auto& [sender, frame] : frames) {
                    arrivals.push_back({sender, frame});
                    wire.push_back(frame);
                }
            }
            if (fromPeersThread)
                peer.Send(wire);
            else
                peer.SendBatch(wire);
        };
        const auto reportFrom = [](quint8 sender, const TSwitchFrame& report, const TStates& states) {
            return std::pair{sender,
                             WireFrameFrom(Sub, sender, report.Type, report.Layout->Op, report.Layout->Report(states))};
        };
        const auto question = [&run](quint8 asker, quint8 target) {
            return std::pair{asker,
                             WireFrameFrom(Sub, asker, run.Question.Type, 0xE018, BytesOf({Switch}), Sub, target)};
        };
        const auto confirmation = [&run](quint8 device) {
            return std::pair{device, WireFrameFrom(Sub, device, run.Report.Type, 0xE01A, BytesOf({0xF8}))};
        };

        // Just before the confirmation of the late question's answer: the switch on, another switch on, the switch off
        // from the confirming address.
        bool confirmed = false;
        bool finalConfirmed = false;
        bool letIn = false;
        const auto letTheFramesIn = [&] {
            if (!std::exchange(letIn, true))
                send({question(LateAsker, Confirmer)}, false);
        };
        peer.Listen([&](const QByteArray& frame) {
            const TFrameView view(frame);
            if (view.OperationCode() == 0xE019 && view.TargetDeviceID() == Confirmer && !std::exchange(confirmed, true))
                send({reportFrom(firstReporter, run.Report, {{Switch, 1}}),
                      reportFrom(OtherReporter, run.Report, {{OtherSwitch, 1}}),
                      reportFrom(Confirmer, run.Report, {{Switch, 0}}), confirmation(Confirmer)},
                     true);
            if (view.OperationCode() == 0xE019 && view.TargetDeviceID() == FinalTarget
                && !std::exchange(finalConfirmed, true))
                send({confirmation(FinalTarget)}, true);
            if (view.OperationCode() == ReadOp && run.Action.Wait == TInstallerAction::TWait::Read
                && !RequestWaitsAt(run.Point))
                QMetaObject::invokeMethod(QCoreApplication::instance(), letTheFramesIn, Qt::QueuedConnection);
        });

        // The installer's box or wait, opened from its window's event loop at the point.
        bool actionBegun = false;
        bool actionEnded = false;
        int requestsAfterTheJobsBox = -1;
        const auto installersAction = [&] {
            actionBegun = true;
            events << QStringLiteral("the installer begins");
            using TWait = TInstallerAction::TWait;
            if (run.Action.Box) {
                OpenInstallersBox(*run.Action.Box);
            } else if (run.Action.Wait == TWait::Read || run.Action.Wait == TWait::ReadTimeOutBox) {
                SendAndWaitReply(Sub, Unanswering, {}, 0, ReadOp, false, InstallersRead, QString(), 0);
            } else if (run.Action.Wait == TWait::Pause) {
                letTheFramesIn();
                PauseOnWaitClock(3 * ReplyTimeoutMs);
            } else if (run.Action.Wait == TWait::SilentProbeJob) {
                RunBusRequest(DeviceRequest(Sub, Unanswering, ReadOp));   // nothing said of its time-out
                RunBusRequest(DeviceRequest(Sub, Answering, AnsweredOp));
                ShowMessageBox(InstallersJobBox);
                const int before = peer.RequestsOf(AnsweredOp);
                RunBusRequest(DeviceRequest(Sub, Answering, AnsweredOp));
                requestsAfterTheJobsBox = peer.RequestsOf(AnsweredOp) - before;
            }
            events << QStringLiteral("the installer ends");
            actionEnded = true;
        };
        const auto beginTheAction = [&] {
            if (!actionBegun)
                QTimer::singleShot(0, QCoreApplication::instance(), installersAction);
        };

        const QString timeOut = Text("public", "99915");
        const QString busyBox = Text("public", "99950");
        const auto inHand = [] {
            int frames = 0;
            for (int device = Asker; device <= FinalTarget; ++device)
                frames += FramesInHandOf(Sub, quint8(device));
            return frames;
        };
        int boxesOpen = 0;
        TWalkBoxes boxes;
        boxes.InHand = inHand;
        boxes.Opened = [&](const QString& text) {
            ++boxesOpen;
            events << QStringLiteral("box opens: ") + text;
            if (text == InstallersBox || text == busyBox || text == InstallersJobBox
                || (text.contains(InstallersRead) && run.Action.Wait == TInstallerAction::TWait::ReadTimeOutBox))
                letTheFramesIn();
            if (text == timeOut && run.Point == TPoint::InTimeOutBox)
                beginTheAction();
        };
        boxes.MayClose = [&](const QString& text, int inHandAtOpen) {
            const bool thePointsBox = text == timeOut && run.Point == TPoint::InTimeOutBox;
            return lineIsQuiet() && inHand() <= inHandAtOpen && (!thePointsBox || actionEnded);
        };
        boxes.Closed = [&](const QString& text) {
            --boxesOpen;
            events << QStringLiteral("box closes: ") + text;
        };
        SetMessageSink(&boxes);

        counted.OnSend = [&](const QByteArray& frame) {
            const QByteArray bytes = frame.mid(2);
            const TFrameView view(bytes);
            events << Fingerprint(bytes);
            if (run.Point == TPoint::InSettle && view.OperationCode() == 0xE01D && view.Payload(0) == Switch)
                beginTheAction();
            if (run.Point == TPoint::DuringTries && view.OperationCode() == 0xE019 && view.TargetDeviceID() == Silent)
                beginTheAction();
        };

        // The point's handling, or none.
        switch (run.Point) {
        case TPoint::Before:
            beginTheAction();
            break;
        case TPoint::InSettle:
            send({reportFrom(Settler, run.Settling, {{Switch, 1}})}, false);
            break;
        case TPoint::DuringTries:
        case TPoint::InTimeOutBox:
            send({question(Asker, Silent)}, false);
            break;
        }
        const auto allOver = [&] {
            return actionEnded && lineIsQuiet() && boxesOpen == 0 && !IsFrameInHand() && HeldFrameCount() == 0
                   && !IsRequestPending() && !IsUserJobRunning();
        };
        const auto state = [&] {
            return QStringLiteral("ended %1, quiet %2 (peer idle %3, answered %4 of %5, handled %6 of %7), boxes %8, "
                                  "in hand %9, held %10, request %11, job %12")
                .arg(actionEnded)
                .arg(lineIsQuiet())
                .arg(peer.IsIdle())
                .arg(peer.Handled())
                .arg(counted.Sent())
                .arg(log.Count)
                .arg(arrivals.size())
                .arg(boxesOpen)
                .arg(IsFrameInHand())
                .arg(HeldFrameCount())
                .arg(IsRequestPending())
                .arg(IsUserJobRunning())
                .toStdString();
        };
        ASSERT_TRUE(RunEventLoopUntil(allOver))
            << "the case did not end: " << events.join(" / ").toStdString() << "; " << state();
        send({question(FinalAsker, FinalTarget)}, false);
        EXPECT_TRUE(RunEventLoopUntil([&] { return finalConfirmed && allOver(); }))
            << "the last question was not answered";
        QCoreApplication::processEvents();
        const QStringList boxesShown = boxes.Shown;
        SetMessageSink(&TestMessages());
        SetMessageHold(nullptr);
        SetReplyWaitClock(&clock);
        RemoveUserJobWatch(&jobs);
        peer.Listen({});
        CloseCommunicateWay();
        SetBusTransport(&transport);
        const QString all = events.join(QStringLiteral(" / "));

        // The states the reports told, in the order they came.
        TStates expected;
        std::vector<int> switchReported;   // each report of the switch, in order
        std::vector<int> switchPassedOn;   // those passed on to every device
        std::optional<int> beforeLateQuestion;
        std::map<quint8, std::vector<std::pair<quint16, quint8>>> sent;
        for (const auto& [sender, frame] : arrivals) {
            const QByteArray bytes = frame.mid(2);
            const TFrameView view(bytes);
            const quint16 op = view.OperationCode();
            const QByteArray payload = PayloadOf(view);
            sent[sender].push_back({op, view.HasPayload(0) ? view.Payload(0) : quint8(0)});
            if (op == 0xE018 && sender == LateAsker)
                beforeLateQuestion = expected.count(Switch) ? expected[Switch] : 0;
            const TSwitchLayout* layout = LayoutOf(op);
            if (!layout || !layout->States)
                continue;
            for (const auto& [switchNo, state] : layout->States(payload)) {
                expected[switchNo] = state;
                if (switchNo == Switch) {
                    switchReported.push_back(state);
                    if (layout->PassedOn)
                        switchPassedOn.push_back(state);
                }
            }
        }
        const int last = expected[Switch];

        // Each report shown once, in order, the last before the installer's action ended; kept.
        std::vector<int> shown;
        qsizetype lastShown = -1;
        for (qsizetype at = 0; at < events.size(); ++at)
            if (events[at].startsWith(QStringLiteral("shows %1 ").arg(Switch))) {
                shown.push_back(events[at].section(' ', 2).toInt());
                lastShown = at;
            }
        EXPECT_EQ(shown, switchReported) << "each report of the switch shown once, in the order they came: "
                                         << all.toStdString();
        EXPECT_LT(lastShown, events.indexOf(QStringLiteral("the installer ends")))
            << "the last report shown while the installer's box or wait was open: " << all.toStdString();
        EXPECT_EQ(tool.Shown().count(Switch), std::size_t(last)) << "the tool shows the last report's state";
        EXPECT_EQ(tool.Shown().count(OtherSwitch), std::size_t(expected[OtherSwitch])) << "and the other switch's";
        EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Status from tmpUniversalSwitch where SwitchID=%1").arg(Switch),
                               QStringLiteral("Status")),
                  last)
            << "the table keeps the last report's state";

        // Passed on once each, in the order they came.
        std::vector<int> passedOn;
        for (const QString& event : events)
            for (const int state : {0, 1})
                if (event == SentEvent(0xE01D, 0xFF, 0xFF, BytesOf({Switch, quint8(state)})))
                    passedOn.push_back(state);
        EXPECT_EQ(passedOn, switchPassedOn) << "every report passed on once, in order: " << all.toStdString();

        // The answers: what came before the question, then what the tool shows as each try goes out.
        std::optional<int> showsNow;
        std::map<quint8, std::vector<int>> answers;   // address -> the state of each try
        for (const QString& event : events) {
            if (event.startsWith(QStringLiteral("shows %1 ").arg(Switch)))
                showsNow = event.section(' ', 2).toInt();
            for (const quint8 address : {Silent, Confirmer, FinalTarget})
                for (const int state : {0, 1})
                    if (event == SentEvent(0xE019, Sub, address, BytesOf({Switch, quint8(state)}))) {
                        answers[address].push_back(state);
                        if (address == Silent && answers[address].size() > 1)
                            EXPECT_EQ(state, showsNow.value_or(0))
                                << "a further try tells what the tool shows: " << all.toStdString();
                    }
        }
        ASSERT_TRUE(beforeLateQuestion.has_value());
        EXPECT_EQ(answers[Confirmer], std::vector<int>{*beforeLateQuestion})
            << "the late question answered once, with the last state reported before it: " << all.toStdString();
        EXPECT_EQ(answers[FinalTarget], std::vector<int>{last})
            << "a question after all answered with the last state, at its first try";
        if (run.Point == TPoint::DuringTries || run.Point == TPoint::InTimeOutBox) {
            EXPECT_EQ(answers[Silent].size(), std::size_t(RequestTries)) << all.toStdString();
            EXPECT_EQ(answers[Silent].empty() ? -1 : answers[Silent].front(), 0) << "its first try";
        }

        // The boxes of the case and no other.
        QStringList expectedBoxes;
        if (run.Action.Box)
            expectedBoxes << InstallersBox;
        else if (run.Action.Wait != TInstallerAction::TWait::Pause && RequestWaitsAt(run.Point))
            expectedBoxes << busyBox;
        else if (run.Action.Wait == TInstallerAction::TWait::Read
                 || run.Action.Wait == TInstallerAction::TWait::ReadTimeOutBox)
            expectedBoxes << InstallersRead;
        else if (run.Action.Wait == TInstallerAction::TWait::SilentProbeJob)
            expectedBoxes << InstallersJobBox;
        if (run.Point == TPoint::DuringTries || run.Point == TPoint::InTimeOutBox)
            expectedBoxes << timeOut;
        QStringList shownBoxes;
        for (const QString& box : boxesShown)
            shownBoxes << (box.contains(InstallersRead) ? InstallersRead : box);
        expectedBoxes.sort();
        shownBoxes.sort();
        EXPECT_EQ(shownBoxes, expectedBoxes) << all.toStdString();

        // Every device's frames once each, in the order they came.
        for (const auto& [device, frames] : sent)
            EXPECT_EQ(log.Handled[device], frames) << "device " << int(device) << "'s frames";

        if (run.Action.Wait == TInstallerAction::TWait::SilentProbeJob)
            EXPECT_EQ(requestsAfterTheJobsBox, 1) << "the job's request after its box was sent";
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, LastReportWalkTest, ::testing::Values(TReplyWay::Network, TReplyWay::Serial),
                         [](const ::testing::TestParamInfo<TReplyWay>& way) { return ReplyWayName(way.param); });

TEST_P(LastReportWalkTest, TheToolShowsKeepsAndAnswersTheLastReportWhateverWaitsOrIsOpen)
{
    const std::vector<TSwitchFrame> frames = FindSwitchFrames();
    std::vector<TSwitchFrame> reports;
    std::optional<TSwitchFrame> question;
    std::optional<TSwitchFrame> settling;
    for (const TSwitchFrame& frame : frames) {
        if (frame.Layout->Question)
            question = frame;
        else
            reports.push_back(frame);
        if (frame.Settles && !settling)
            settling = frame;
    }
    ASSERT_FALSE(reports.empty()) << "no subject rule names a switch report";
    ASSERT_TRUE(question) << "no subject rule names a state question";
    ASSERT_TRUE(settling) << "no report's handling lets its state settle after passing it on";
    int cases = 0;
    for (const TSwitchFrame& report : reports)
        for (const TPoint point : Points)
            for (const TInstallerAction& action : InstallerActions()) {
                if (action.NeedsAFreeLine() && RequestWaitsAt(point))
                    continue;
                RunCase({point, action, report, *question, *settling});
                ++cases;
            }
    std::cout << "[ walk     ] " << cases << " cases over the " << ReplyWayName(GetParam()) << " way\n";
}

} // namespace

} // namespace test_LastReportWalk
