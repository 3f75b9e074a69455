// The universal switch tool shows, keeps and answers the state of the last report of a switch that came, within wire
// time, whatever else waits or is open, and every frame the protocol asks for goes out. The walk takes its cases from
// the program: every reply code from a device of every area with the tool open, of which it takes the frames a
// registered subject rule names (the reports of a switch's state and the questions for it; a code the tool shows or
// answers that no rule names fails the walk), read by the layouts the protocol gives them (TSwitchLayouts; a subject
// rule whose frame has no layout there fails the walk), every kind of box the message helpers open (UserBoxKinds), the
// installer's waits: a read of a device that does not answer (which meets the busy box while another request waits),
// that read's time-out box (its job over once it is told), a pause, and a job whose first request times out without a
// word, and the windows of a loop of their own that no helper announces (InstallersWindows). The installer opens each
// box and wait at every point of a frame's handling: before it, inside a report's settle (the report whose handling
// waits after it passed the state on), during the tries of a state answer nobody confirms, inside that answer's
// time-out box; each window inside a report's settle, where, once the settle's time is over, it reads a device. While
// it is open a device asks the switch's state for an address that confirms at once; just before the confirmation the
// device whose question is being handled (or another), another device and the confirming address report the switch,
// and another switch. Inside a report's settle, a report of the switch comes behind the settling one too, before the
// installer acts. Over the network and the serial way. Then:
// - the tool shows each report of the switch once, in the order they came, the last before the installer's box, wait
//   or window ends, with no frame left waiting then, and keeps the last in its table; a report the protocol passes on
//   (0xE01D) is passed on once, in order; no report of the switch is handled inside the settle of the one before it
//   but in a loop of the installer's;
// - a state answer (0xE019) tells the state of the last report that came before its question and, at each further
//   try, the state the tool shows as it goes out; the confirmed answer goes out once; a question put once all is over
//   is answered with the last state and its confirmation ends it at the first try;
// - no box opens but those of the case: the installer's own, the busy box while the settle's time runs, its read's
//   time-out, the unconfirmed answer's; a read in a window, the settle below it over, is answered;
// - every device's frames are handled once each, in the order they came, but a report by its switch's order;
// - the installer's job goes on after a time-out it did not tell: its last request is sent.
// Its sequences hold a report behind its device's question for another switch, the confirmation of a waiting answer
// behind that report, and the installer's read in the answer's time-out box.

#include "tests/support/FramePayload.h"
#include "tests/endtoend/RegisteredReplies.h"
#include "tests/endtoend/replies/FamiliesOnTheWay.h"
#include "tests/endtoend/replies/ReplyPeer.h"
#include "tests/endtoend/replies/SwitchToolStandIn.h"
#include "tests/endtoend/replies/SwitchWalkSupport.h"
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

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
constexpr quint8 SettlesBehind = 71; // reports the switch in the same batch as the settling report
constexpr quint16 PlainType = 7;     // the installer's devices: a dimmer
constexpr quint8 Switch = 3;
constexpr quint8 OtherSwitch = 5;
constexpr quint8 SecondSwitch = 9;   // what the asking device asks of the PC in a sequence
constexpr int SwitchSettleMs = 100;      // a switch change passed on is left to the devices 100 ms
constexpr quint16 ReadOp = 0x1234;       // the installer's read: a code no unit answers
constexpr quint16 AnsweredOp = 0x0031;   // the installer's job's answered requests, answered 0x0032
const QString InstallersBox = QStringLiteral("the installer's box");
const QString InstallersRead = QStringLiteral("the installer's read");
const QString InstallersJobBox = QStringLiteral("the installer's job: done so far");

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

// What the installer opens: a box of each kind, one of its waits, or a window whose own loop no helper announces.
struct TInstallerAction {
    std::optional<TUserBoxKind> Box;
    enum class TWait { None, Read, ReadTimeOutBox, Pause, SilentProbeJob } Wait = TWait::None;
    std::optional<TInstallersWindow> Window;
    QString Name() const
    {
        if (Box)
            return QStringLiteral("a box of kind %1").arg(int(*Box));
        if (Window)
            return InstallersWindowName(*Window);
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
        actions.push_back({kind, TInstallerAction::TWait::None, std::nullopt});
    using TWait = TInstallerAction::TWait;
    for (const TWait wait : {TWait::Read, TWait::ReadTimeOutBox, TWait::Pause, TWait::SilentProbeJob})
        actions.push_back({std::nullopt, wait, std::nullopt});
    return actions;
}

// Each window of its own loop the installer may open.
std::vector<TInstallerAction> InstallersWindowActions()
{
    std::vector<TInstallerAction> actions;
    for (const TInstallersWindow window : InstallersWindows)
        actions.push_back({std::nullopt, TInstallerAction::TWait::None, window});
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

// One case's devices on the program's way, in the peer's thread, with what they sent in the order they sent it; the
// command test window's log and the switch tool open (the timer editor too, so that questions are answered); the silent
// waits cost no real time, the installer's jobs are watched, and the boxes stay open as the case says. Closed (or
// gone), it puts back what the fixture's tests expect.
class TWalkWay {
public:
    TWalkWay(TReplyWay way, IReplyWaitClock& fixtureClock, IBusTransport& fixtureTransport)
        : Peer(way), fixtureClock_(fixtureClock), fixtureTransport_(fixtureTransport)
    {
        Tool.OnShow = [this](quint8 switchNo, quint8 state) { Events << ShownEvent(switchNo, state); };
    }
    ~TWalkWay() { Close(); }
    TWalkWay(const TWalkWay&) = delete;
    TWalkWay& operator=(const TWalkWay&) = delete;

    bool Open()
    {
        if (!Peer.IsListening() || !OpenWayTo(Peer, Counted))
            return false;
        Peer.OnIdle([] { QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection); });
        SetReplyWaitClock(&busy_);
        SetUserJobWatch(&jobs_);
        SetMessageHold(&IsReadEndedEarly);
        Boxes.InHand = &InHand;
        SetMessageSink(&Boxes);
        open_ = true;
        return true;
    }
    // The fixture's sink, clock, transport and no job watch again; the way closed.
    void Close()
    {
        if (!std::exchange(open_, false))
            return;
        SetMessageSink(&TestMessages());
        SetMessageHold(nullptr);
        SetReplyWaitClock(&fixtureClock_);
        RemoveUserJobWatch(&jobs_);
        Peer.Listen({});
        CloseCommunicateWay();
        SetBusTransport(&fixtureTransport_);
    }

    // The devices have answered all the program sent, and every frame they sent has reached the receive path (it has
    // been handled or is held).
    bool LineIsQuiet()
    {
        const std::lock_guard lock(arrivalsMutex_);
        return Peer.IsIdle() && Peer.Handled() == Counted.Sent() && !Peer.ProgramHasUnread()
               && Log.Count + std::size_t(HeldFrameCount()) >= arrivals_.size();
    }
    // Sends the devices' frames as one batch: from the peer's thread (a listener), or as soon as it gets to them.
    void Send(const std::vector<std::pair<quint8, QByteArray>>& frames, bool fromPeersThread)
    {
        std::vector<QByteArray> wire;
        {
            const std::lock_guard lock(arrivalsMutex_);
            for (const auto& [sender, frame] : frames) {
                arrivals_.push_back({sender, frame});
                wire.push_back(frame);
            }
        }
        if (fromPeersThread)
            Peer.Send(wire);
        else
            Peer.SendBatch(wire);
    }
    // What the devices sent so far, in order (once the case is over).
    std::vector<std::pair<quint8, QByteArray>> Arrivals()
    {
        const std::lock_guard lock(arrivalsMutex_);
        return arrivals_;
    }
    qint64 NowMs() { return busy_.NowMs(); }
    // Whether the case is over: nothing on its way, held, in hand, waiting or open.
    bool IsQuietAndIdle()
    {
        return LineIsQuiet() && BoxesOpen == 0 && !IsFrameInHand() && HeldFrameCount() == 0 && !IsRequestPending()
               && !IsUserJobRunning();
    }
    std::string State()
    {
        return QStringLiteral("quiet %1 (peer idle %2, answered %3 of %4, handled %5 of %6), boxes %7, in hand %8, "
                              "held %9, request %10, job %11")
            .arg(LineIsQuiet())
            .arg(Peer.IsIdle())
            .arg(Peer.Handled())
            .arg(Counted.Sent())
            .arg(Log.Count)
            .arg(Arrivals().size())
            .arg(BoxesOpen)
            .arg(IsFrameInHand())
            .arg(HeldFrameCount())
            .arg(IsRequestPending())
            .arg(IsUserJobRunning())
            .toStdString();
    }
    // The frames of the walk's devices being handled.
    static int InHand()
    {
        int frames = 0;
        for (int device = Asker; device <= SettlesBehind; ++device)
            frames += FramesInHandOf(Sub, quint8(device));
        return frames;
    }

    THandledLog Log{Sub};   // before the tool: the first open window of its name is the one the dispatcher logs to
    TSwitchToolStandIn Tool;
    const TZanFormOf<QWidget> TimerEditor{nullptr, QStringLiteral("frmTimer")};
    QStringList Events;   // what the program sent and showed, and the boxes
    TAnsweringPeer Peer;
    TCountedWay Counted;
    TWalkBoxes Boxes;
    int BoxesOpen = 0;

private:
    std::mutex arrivalsMutex_;
    std::vector<std::pair<quint8, QByteArray>> arrivals_;   // sender, frame as sent
    TQuietBusClock quiet_{[this] { return LineIsQuiet(); }};
    TBusyAfterSendClock busy_{quiet_, Peer, Counted};
    TJobWatch jobs_;
    IReplyWaitClock& fixtureClock_;
    IBusTransport& fixtureTransport_;
    bool open_ = false;
};

// A report of the switch's states from the sender, as its layout gives it.
std::pair<quint8, QByteArray> ReportFrom(quint8 sender, const TSwitchFrame& report, const TStates& states)
{
    return {sender, WireFrameFrom(Sub, sender, report.Type, report.Layout->Op, report.Layout->Report(states))};
}
// A question for the switch's state, for the target.
std::pair<quint8, QByteArray> QuestionFrom(quint8 asker, const TSwitchFrame& question, quint8 switchNo,
                                           quint8 targetSub, quint8 target)
{
    return {asker, WireFrameFrom(Sub, asker, question.Type, 0xE018, BytesOf({switchNo}), targetSub, target)};
}
// A device's confirmation of the state answered to it.
std::pair<quint8, QByteArray> ConfirmationFrom(quint8 device, quint16 type)
{
    return {device, WireFrameFrom(Sub, device, type, 0xE01A, BytesOf({0xF8}))};
}

// The states the reports among the frames tell, in the order they came: the last of each switch, and each of the
// switch's states in turn.
struct TReported {
    TStates Last;
    std::vector<int> OfTheSwitch;
    std::vector<int> PassedOn;   // those of the switch the protocol passes on
};
TReported ReportedStates(const std::vector<std::pair<quint8, QByteArray>>& arrivals, quint8 switchNo)
{
    TReported reported;
    for (const auto& [sender, frame] : arrivals) {
        const QByteArray bytes = frame.mid(2);
        const TFrameView view(bytes);
        const TSwitchLayout* layout = LayoutOf(view.OperationCode());
        if (!layout || !layout->States)
            continue;
        for (const auto& [reportedSwitch, state] : layout->States(PayloadOf(view))) {
            reported.Last[reportedSwitch] = state;
            if (reportedSwitch != switchNo)
                continue;
            reported.OfTheSwitch.push_back(state);
            if (layout->PassedOn)
                reported.PassedOn.push_back(state);
        }
    }
    return reported;
}

// The code of a frame as sent (from its start bytes).
quint16 WireOpOf(const QByteArray& wire)
{
    const QByteArray bytes = wire.mid(2);
    return TFrameView(bytes).OperationCode();
}

// Each device's frames, as the log keeps them, in the order they were sent.
std::map<int, std::vector<THandledFrame>> SentByDevice(const std::vector<std::pair<quint8, QByteArray>>& arrivals)
{
    std::map<int, std::vector<THandledFrame>> sent;
    for (const auto& [sender, frame] : arrivals) {
        const QByteArray bytes = frame.mid(2);
        const TFrameView view(bytes);
        sent[sender].push_back({view.OperationCode(), view.HasPayload(0) ? view.Payload(0) : quint8(0)});
    }
    return sent;
}

class LastReportWalkTest : public TFamiliesOnTheWayTest, public ::testing::WithParamInterface<TReplyWay> {
protected:
    static void ListDevice(quint8 deviceID, quint16 type)
    {
        ExecSQL(QStringLiteral("delete from tmpDevice where SubNetID=? and DeviceID=?"), {Sub, deviceID});
        SaveSearchedDevice(Sub, deviceID, type, 0, 0, false, QString(), true);
    }

    // The frames about universal switches that a registered subject rule names, each with the first device type whose
    // frame the program acts on, found on the fake clock with the tool and the timer editor open. Every reply code goes
    // from a device of every area: one that the tool shows or answers while no subject rule names it fails the walk.
    std::vector<TSwitchFrame> FindSwitchFrames()
    {
        TSwitchToolStandIn tool;
        const TZanFormOf<QWidget> timerEditor(nullptr, QStringLiteral("frmTimer"));
        bool shown = false;
        tool.OnShow = [&shown](quint8, quint8) { shown = true; };
        QByteArray probe = BytesOf({Switch, 1});
        probe.append(QByteArray(UniversalSwitches - probe.size(), '\1'));
        const std::set<quint16> codes = RegisteredReplyCodes();
        std::map<quint16, TSwitchFrame> named;    // the codes a rule names, with the first type the program acts on
        std::map<quint16, quint16> unnamed;       // the codes the tool acts on that no rule names, from which type
        for (const TSenderType& type : SenderTypesOfEveryArea()) {
            ListDevice(Reporter, type.Type);
            for (const quint16 code : codes) {
                const QByteArray bytes = DeviceFrame(Sub, Reporter, type.Type, code, probe);
                const bool isNamed = !FrameSubjectsOf(TFrameView(bytes)).empty();
                if (isNamed)
                    named.try_emplace(code, TSwitchFrame{LayoutOf(code), 0, false});
                shown = false;
                transport.Frames.clear();
                const qint64 passes = clock.passes;
                DispatchFrame(bytes, int(bytes.size()), false);
                const bool answered = std::any_of(transport.Frames.begin(), transport.Frames.end(), [](const auto& f) {
                    return TFrameView(f.mid(2)).OperationCode() == 0xE019;
                });
                if (!shown && !answered)
                    continue;
                if (!isNamed) {
                    unnamed.try_emplace(code, type.Type);
                    continue;
                }
                TSwitchFrame& frame = named.at(code);
                if (frame.Type == 0) {
                    frame.Type = type.Type;
                    frame.Settles = shown && clock.passes != passes;
                }
            }
        }
        for (const auto& [code, type] : unnamed)
            ADD_FAILURE() << HexCode(code).toStdString() << " from device type " << type
                          << ": the tool shows or answers this frame, but no subject rule names it";
        std::vector<TSwitchFrame> found;
        for (const auto& [code, frame] : named) {
            EXPECT_NE(frame.Layout, nullptr) << HexCode(code).toStdString()
                                             << ": a subject rule names this frame, but the walk has no layout for it";
            EXPECT_NE(frame.Type, 0) << HexCode(code).toStdString()
                                     << ": the program acts on this frame from no device type";
            if (frame.Layout && frame.Type != 0)
                found.push_back(frame);
        }
        return found;
    }

    struct TRun {
        TPoint Point;
        TInstallerAction Action;
        TSwitchFrame Report;     // the reports of the switch the walk sends
        TSwitchFrame Question;
        TSwitchFrame Settling;   // the report whose handling settles
        // At the point inside a report's settle: another report of the switch comes with the settling one, and the
        // installer acts only once it has reached the program.
        bool ReportBehindTheSettling = false;
    };

    // One case through the way; its faults as failures.
    void RunCase(const TRun& run)
    {
        SCOPED_TRACE(QStringLiteral("%1 reports, the installer's %2 %3%4, over the %5 way")
                         .arg(HexCode(run.Report.Layout->Op), run.Action.Name(),
                              QString::fromLatin1(PointName(run.Point)),
                              run.ReportBehindTheSettling ? QStringLiteral(", another report behind it")
                                                          : QString(),
                              QString::fromStdString(ReplyWayName(GetParam())))
                         .toStdString());
        for (const quint8 device : {Asker, LateAsker, FinalAsker})
            ListDevice(device, run.Question.Type);
        for (const quint8 device : {Confirmer, Reporter, OtherReporter, SettlesBehind})
            ListDevice(device, run.Report.Type);
        ListDevice(Settler, run.Settling.Type);
        for (const quint8 device : {Silent, Unanswering, Answering, FinalTarget})
            ListDevice(device, PlainType);
        // The device whose question is the point's handling reports the switch too, where its type can.
        const quint8 firstReporter =
            run.Point != TPoint::Before && run.Point != TPoint::InSettle && run.Question.Type == run.Report.Type
                ? Asker
                : Reporter;

        TWalkWay w(GetParam(), clock, transport);
        ASSERT_TRUE(w.Open());
        QStringList& events = w.Events;
        w.Peer.Answer(AnsweredOp, {WireFrameFrom(Sub, Answering, PlainType, AnsweredOp + 1, {})});

        // Just before the confirmation of the late question's answer: the switch on, another switch on, the switch off
        // from the confirming address.
        bool confirmed = false;
        bool finalConfirmed = false;
        bool letIn = false;
        const auto letTheFramesIn = [&] {
            if (!std::exchange(letIn, true))
                w.Send({QuestionFrom(LateAsker, run.Question, Switch, Sub, Confirmer)}, false);
        };
        w.Peer.Listen([&](const QByteArray& frame) {
            const TFrameView view(frame);
            if (view.OperationCode() == 0xE019 && view.TargetDeviceID() == Confirmer && !std::exchange(confirmed, true))
                w.Send({ReportFrom(firstReporter, run.Report, {{Switch, 1}}),
                        ReportFrom(OtherReporter, run.Report, {{OtherSwitch, 1}}),
                        ReportFrom(Confirmer, run.Report, {{Switch, 0}}), ConfirmationFrom(Confirmer, run.Report.Type)},
                       true);
            if (view.OperationCode() == 0xE019 && view.TargetDeviceID() == FinalTarget
                && !std::exchange(finalConfirmed, true))
                w.Send({ConfirmationFrom(FinalTarget, run.Report.Type)}, true);
            if (view.OperationCode() == ReadOp && run.Action.Wait == TInstallerAction::TWait::Read
                && !RequestWaitsAt(run.Point))
                QMetaObject::invokeMethod(QCoreApplication::instance(), letTheFramesIn, Qt::QueuedConnection);
        });

        // The settling report's broadcast: its settle ends 100 ms after it went out.
        std::optional<qint64> settleEndsAt;
        // A report of the switch handled while the settling report is, no box, wait or window of the installer's open
        // above it: it did not keep its switch's order.
        QStringList inTheSettle;
        bool actionBegun = false;
        bool actionEnded = false;
        w.Log.OnHandled = [&](const TLoggedFrame& frame) {
            const TSwitchLayout* layout = LayoutOf(frame.Op);
            const std::vector<int> switches = SwitchesOf({frame.Op, frame.FirstPayloadByte});
            if (layout && layout->States && frame.DeviceID != Settler
                && std::find(switches.begin(), switches.end(), Switch) != switches.end()
                && FramesInHandOf(Sub, Settler) > 0 && !(actionBegun && !actionEnded))
                inTheSettle << QStringLiteral("%1 from %2").arg(HexCode(frame.Op)).arg(frame.DeviceID);
        };

        // The installer's box, wait or window, opened from its window's event loop at the point.
        int requestsAfterTheJobsBox = -1;
        std::optional<TWaitOutcome> readInTheWindow;
        int heldAsTheWindowReads = -1;
        int heldAsItEnded = -1;
        const auto installersAction = [&] {
            actionBegun = true;
            events << QStringLiteral("the installer begins");
            using TWait = TInstallerAction::TWait;
            if (run.Action.Box) {
                OpenInstallersBox(*run.Action.Box);
            } else if (run.Action.Window) {
                // Open until the frames it let in are handled and the settle below it is over; then the installer reads
                // a device in it, and closes it.
                int inHandAtOpen = 0;
                bool readBegun = false;
                RunInstallersWindow(
                    *run.Action.Window,
                    [&] {
                        inHandAtOpen = TWalkWay::InHand();
                        letTheFramesIn();
                        if (settleEndsAt)   // the event loop wakes as the settle is over, never before
                            QTimer::singleShot(int(std::max<qint64>(0, *settleEndsAt - w.NowMs())) + 1,
                                               Qt::PreciseTimer, QCoreApplication::instance(), [] {});
                    },
                    [&] {
                        if (!w.LineIsQuiet() || TWalkWay::InHand() > inHandAtOpen
                            || (settleEndsAt && w.NowMs() < *settleEndsAt))
                            return false;
                        if (!std::exchange(readBegun, true))
                            QTimer::singleShot(0, QCoreApplication::instance(), [&] {
                                heldAsTheWindowReads = HeldFrameCount();
                                readInTheWindow = RunBusRequest(DeviceRequest(Sub, Answering, AnsweredOp));
                            });
                        return readInTheWindow.has_value();
                    });
            } else if (run.Action.Wait == TWait::Read || run.Action.Wait == TWait::ReadTimeOutBox) {
                SendAndWaitReply(Sub, Unanswering, {}, 0, ReadOp, false, InstallersRead, QString(), 0);
            } else if (run.Action.Wait == TWait::Pause) {
                letTheFramesIn();
                PauseOnWaitClock(3 * ReplyTimeoutMs);
            } else if (run.Action.Wait == TWait::SilentProbeJob) {
                RunBusRequest(DeviceRequest(Sub, Unanswering, ReadOp));   // nothing said of its time-out
                RunBusRequest(DeviceRequest(Sub, Answering, AnsweredOp));
                ShowMessageBox(InstallersJobBox);
                const int before = w.Peer.RequestsOf(AnsweredOp);
                RunBusRequest(DeviceRequest(Sub, Answering, AnsweredOp));
                requestsAfterTheJobsBox = w.Peer.RequestsOf(AnsweredOp) - before;
            }
            heldAsItEnded = HeldFrameCount();
            events << QStringLiteral("the installer ends");
            actionEnded = true;
        };
        const auto beginTheAction = [&] {
            if (!actionBegun)
                QTimer::singleShot(0, QCoreApplication::instance(), installersAction);
        };

        const QString timeOut = Text("public", "99915");
        const QString busyBox = Text("public", "99950");
        w.Boxes.Opened = [&](const QString& text) {
            ++w.BoxesOpen;
            events << QStringLiteral("box opens: ") + text;
            if (text == InstallersBox || text == busyBox || text == InstallersJobBox
                || (text.contains(InstallersRead) && run.Action.Wait == TInstallerAction::TWait::ReadTimeOutBox))
                letTheFramesIn();
            if (text == timeOut && run.Point == TPoint::InTimeOutBox)
                beginTheAction();
        };
        w.Boxes.MayClose = [&](const QString& text, int inHandAtOpen) {
            const bool thePointsBox = text == timeOut && run.Point == TPoint::InTimeOutBox;
            return w.LineIsQuiet() && TWalkWay::InHand() <= inHandAtOpen && (!thePointsBox || actionEnded);
        };
        w.Boxes.Closed = [&](const QString& text) {
            --w.BoxesOpen;
            events << QStringLiteral("box closes: ") + text;
        };

        w.Counted.OnSend = [&](const QByteArray& frame) {
            const QByteArray bytes = frame.mid(2);
            const TFrameView view(bytes);
            events << Fingerprint(bytes);
            if (run.Point == TPoint::InSettle && view.OperationCode() == 0xE01D && view.Payload(0) == Switch
                && !settleEndsAt) {
                settleEndsAt = w.NowMs() + SwitchSettleMs;
                if (!run.ReportBehindTheSettling)
                    beginTheAction();
            }
            if (run.Point == TPoint::DuringTries && view.OperationCode() == 0xE019 && view.TargetDeviceID() == Silent)
                beginTheAction();
        };

        // The point's handling, or none.
        std::optional<TWhenTheProgramWaits> onceBothArrived;
        switch (run.Point) {
        case TPoint::Before:
            beginTheAction();
            break;
        case TPoint::InSettle:
            if (run.ReportBehindTheSettling) {
                // The installer acts once the report behind the settling one has reached the program.
                onceBothArrived.emplace([&] {
                    if (!actionBegun && w.LineIsQuiet())
                        onceBothArrived->Post(beginTheAction);
                });
                w.Send({ReportFrom(Settler, run.Settling, {{Switch, 1}}),
                        ReportFrom(SettlesBehind, run.Report, {{Switch, 0}})},
                       false);
            } else {
                w.Send({ReportFrom(Settler, run.Settling, {{Switch, 1}})}, false);
            }
            break;
        case TPoint::DuringTries:
        case TPoint::InTimeOutBox:
            w.Send({QuestionFrom(Asker, run.Question, Switch, Sub, Silent)}, false);
            break;
        }
        const auto allOver = [&] { return actionEnded && w.IsQuietAndIdle(); };
        ASSERT_TRUE(RunEventLoopUntil(allOver)) << "the case did not end: " << events.join(" / ").toStdString()
                                                << "; installer ended " << actionEnded << ", " << w.State();
        onceBothArrived.reset();
        w.Send({QuestionFrom(FinalAsker, run.Question, Switch, Sub, FinalTarget)}, false);
        EXPECT_TRUE(RunEventLoopUntil([&] { return finalConfirmed && allOver(); }))
            << "the last question was not answered";
        QCoreApplication::processEvents();
        const QStringList boxesShown = w.Boxes.Shown;
        const std::vector<std::pair<quint8, QByteArray>> arrivals = w.Arrivals();
        w.Close();
        const QString all = events.join(QStringLiteral(" / "));

        // The states the reports told, in the order they came.
        const TReported reported = ReportedStates(arrivals, Switch);
        const int last = reported.Last.count(Switch) ? reported.Last.at(Switch) : 0;
        std::optional<int> beforeLateQuestion;
        for (std::size_t at = 0; at < arrivals.size() && !beforeLateQuestion; ++at)
            if (arrivals[at].first == LateAsker && WireOpOf(arrivals[at].second) == 0xE018) {
                const TReported before =
                    ReportedStates({arrivals.begin(), arrivals.begin() + std::ptrdiff_t(at)}, Switch);
                beforeLateQuestion = before.Last.count(Switch) ? before.Last.at(Switch) : 0;
            }

        // Each report shown once, in order, the last before the installer's action ended; kept.
        std::vector<int> shown;
        qsizetype lastShown = -1;
        for (qsizetype at = 0; at < events.size(); ++at)
            if (events[at].startsWith(QStringLiteral("shows %1 ").arg(Switch))) {
                shown.push_back(events[at].section(' ', 2).toInt());
                lastShown = at;
            }
        EXPECT_EQ(shown, reported.OfTheSwitch) << "each report of the switch shown once, in the order they came: "
                                               << all.toStdString();
        EXPECT_LT(lastShown, events.indexOf(QStringLiteral("the installer ends")))
            << "the last report shown while the installer's box, wait or window was open: " << all.toStdString();
        EXPECT_EQ(heldAsItEnded, 0) << "frames that reached the program while the installer's box, wait or window was "
                                       "open still waited as it ended: "
                                    << all.toStdString();
        EXPECT_TRUE(inTheSettle.isEmpty())
            << "a report of the switch handled inside the settle of the one before it, the installer's box, wait or "
               "window not open: "
            << inTheSettle.join(", ").toStdString() << "; " << all.toStdString();
        EXPECT_EQ(w.Tool.Shown().count(Switch), std::size_t(last)) << "the tool shows the last report's state";
        EXPECT_EQ(w.Tool.Shown().count(OtherSwitch),
                  std::size_t(reported.Last.count(OtherSwitch) ? reported.Last.at(OtherSwitch) : 0))
            << "and the other switch's";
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
        EXPECT_EQ(passedOn, reported.PassedOn) << "every report passed on once, in order: " << all.toStdString();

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

        // The boxes of the case and no other. The installer's read in the settle meets the busy box while the settle
        // runs; once its time is over the read goes out.
        const bool readWentOut = w.Peer.RequestsOf(ReadOp) > 0;
        QStringList expectedBoxes;
        if (run.Action.Box)
            expectedBoxes << InstallersBox;
        else if (run.Action.Wait == TInstallerAction::TWait::Read && RequestWaitsAt(run.Point)
                 && (run.Point != TPoint::InSettle || !readWentOut))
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

        // Every device's frames once each, in the order they came, but a report by its switch's order.
        for (const auto& [device, frames] : SentByDevice(arrivals))
            EXPECT_EQ(HandledOrderFault(frames, w.Log.Handled[device]), std::string())
                << "device " << int(device) << "'s frames: " << all.toStdString();

        if (run.Action.Wait == TInstallerAction::TWait::SilentProbeJob)
            EXPECT_EQ(requestsAfterTheJobsBox, 1) << "the job's request after its box was sent";
        if (run.Action.Window) {
            EXPECT_EQ(heldAsTheWindowReads, 0) << "frames that reached the program in the window still waited for the "
                                                  "settle below it, its time over: "
                                               << all.toStdString();
            EXPECT_EQ(readInTheWindow, TWaitOutcome::Replied)
                << "the installer's read in the window, once the settle below it was over: " << all.toStdString();
        }
    }

    // A sequence of the asking device and the confirming device (Asker, Confirmer): the asking device asks switch 5 of
    // the confirming one, whose answer goes into its tries as the row says; right after the answer's first try the
    // asking device asks a switch of the PC, reports the switch on, and the confirming device reports it off. The key
    // events (what the program sends and shows, the time-out box, the installer's read in it) come as the row says.
    struct TSequence {
        const char* Name;
        quint8 SecondQuestionFor;   // the switch the asking device's second question asks about
        int ConfirmedFrom;          // the answer's try the confirming device confirms from, after the reports; 0: none
        std::optional<quint8> ReadInTheTimeOutBox;   // whom the installer reads in the answer's time-out box
        QStringList Expected;
        std::optional<TWaitOutcome> Read = std::nullopt;   // how that read ends
    };
    void RunSequence(const TSequence& row, const TSwitchFrame& question, const TSwitchFrame& report)
    {
        SCOPED_TRACE(QStringLiteral("%1, over the %2 way")
                         .arg(QString::fromLatin1(row.Name), QString::fromStdString(ReplyWayName(GetParam())))
                         .toStdString());
        ListDevice(Asker, question.Type);
        ListDevice(Confirmer, report.Type);
        ListDevice(Unanswering, PlainType);
        TWalkWay w(GetParam(), clock, transport);
        ASSERT_TRUE(w.Open());
        w.Counted.OnSend = [&w](const QByteArray& frame) { w.Events << Fingerprint(frame.mid(2)); };
        int tries = 0;
        w.Peer.Listen([&](const QByteArray& frame) {
            const TFrameView view(frame);
            if (view.OperationCode() == AnsweredOp && view.TargetDeviceID() == Confirmer)
                w.Send({{Confirmer, WireFrameFrom(Sub, Confirmer, report.Type, AnsweredOp + 1, BytesOf({0xF8}))}},
                       true);
            if (view.OperationCode() != 0xE019 || view.TargetDeviceID() != Confirmer)
                return;
            std::vector<std::pair<quint8, QByteArray>> frames;
            if (++tries == 1)
                frames = {QuestionFrom(Asker, question, row.SecondQuestionFor, PCSubNetID, PCDeviceID),
                          ReportFrom(Asker, {report.Layout, question.Type}, {{Switch, 1}}),
                          ReportFrom(Confirmer, report, {{Switch, 0}})};
            if (row.ConfirmedFrom != 0 && tries >= row.ConfirmedFrom)
                frames.push_back(ConfirmationFrom(Confirmer, report.Type));
            if (!frames.empty())
                w.Send(frames, true);
        });
        const QString timeOut = Text("public", "99915");
        const QString readBegins = QStringLiteral("the installer's read begins");
        const QString readEnds = QStringLiteral("the installer's read ends");
        std::optional<TWaitOutcome> read;
        w.Boxes.Opened = [&](const QString& text) {
            ++w.BoxesOpen;
            w.Events << QStringLiteral("box opens: ") + text;
            if (text == timeOut && row.ReadInTheTimeOutBox)   // as a window's timer reads, in the box's loop
                QTimer::singleShot(0, QCoreApplication::instance(), [&] {
                    w.Events << readBegins;
                    read = RunBusRequest(DeviceRequest(Sub, *row.ReadInTheTimeOutBox, AnsweredOp));
                    w.Events << readEnds;
                });
        };
        w.Boxes.MayClose = [&](const QString&, int inHandAtOpen) {
            return w.LineIsQuiet() && TWalkWay::InHand() <= inHandAtOpen && (!row.ReadInTheTimeOutBox || read);
        };
        w.Boxes.Closed = [&](const QString& text) {
            --w.BoxesOpen;
            w.Events << QStringLiteral("box closes: ") + text;
        };

        w.Send({QuestionFrom(Asker, question, OtherSwitch, Sub, Confirmer)}, false);
        ASSERT_TRUE(RunEventLoopUntil([&] { return tries > 0 && w.IsQuietAndIdle(); }))
            << "the sequence did not end: " << w.Events.join(" / ").toStdString() << "; " << w.State();
        QCoreApplication::processEvents();
        const std::vector<std::pair<quint8, QByteArray>> arrivals = w.Arrivals();
        const QStringList boxesShown = w.Boxes.Shown;
        w.Close();
        const QString all = w.Events.join(QStringLiteral(" / "));

        QStringList keyEvents;
        for (const QString& event : w.Events) {
            const bool answer = std::any_of(SequenceAnswers().begin(), SequenceAnswers().end(),
                                            [&event](const QString& key) { return event == key; });
            if (answer || event.startsWith(QStringLiteral("shows %1 ").arg(Switch))
                || event.startsWith(QStringLiteral("box ")) || event == readBegins || event == readEnds)
                keyEvents << event;
        }
        EXPECT_EQ(keyEvents, row.Expected) << all.toStdString();
        EXPECT_EQ(boxesShown, row.ReadInTheTimeOutBox ? QStringList{timeOut} : QStringList()) << all.toStdString();
        EXPECT_EQ(read, row.Read);
        EXPECT_EQ(w.Tool.Shown().count(Switch), 0u) << "the tool shows the last report's state";
        EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Status from tmpUniversalSwitch where SwitchID=%1").arg(Switch),
                               QStringLiteral("Status")),
                  0)
            << "the table keeps it";
        for (const auto& [device, frames] : SentByDevice(arrivals))
            EXPECT_EQ(HandledOrderFault(frames, w.Log.Handled[device]), std::string())
                << "device " << int(device) << "'s frames: " << all.toStdString();
    }
    // What the program sends in a sequence that its rows name: the answer to the confirming device, and the answers
    // to the PC's own address.
    static QString AnswerToTheConfirmer() { return SentEvent(0xE019, Sub, Confirmer, BytesOf({OtherSwitch, 0})); }
    static QString AnswerToThePC(quint8 switchNo, quint8 state)
    {
        return SentEvent(0xE019, PCSubNetID, PCDeviceID, BytesOf({switchNo, state}));
    }
    static const QStringList& SequenceAnswers()
    {
        static const QStringList answers = [] {
            QStringList all{AnswerToTheConfirmer()};
            for (const quint8 switchNo : {Switch, SecondSwitch})
                for (const quint8 state : {0, 1})
                    all << AnswerToThePC(switchNo, state);
            return all;
        }();
        return answers;
    }

    // The frames the walk takes its cases from, found once.
    struct TFound {
        std::vector<TSwitchFrame> Reports;
        std::optional<TSwitchFrame> Question;
        std::optional<TSwitchFrame> Settling;
    };
    TFound FindCases()
    {
        TFound found;
        for (const TSwitchFrame& frame : FindSwitchFrames()) {
            if (frame.Layout->Question)
                found.Question = frame;
            else
                found.Reports.push_back(frame);
            if (frame.Settles && !found.Settling)
                found.Settling = frame;
        }
        EXPECT_FALSE(found.Reports.empty()) << "no subject rule names a switch report";
        EXPECT_TRUE(found.Question) << "no subject rule names a state question";
        EXPECT_TRUE(found.Settling) << "no report's handling lets its state settle after passing it on";
        return found;
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, LastReportWalkTest, ::testing::Values(TReplyWay::Network, TReplyWay::Serial),
                         [](const ::testing::TestParamInfo<TReplyWay>& way) { return ReplyWayName(way.param); });

TEST_P(LastReportWalkTest, TheToolShowsKeepsAndAnswersTheLastReportWhateverWaitsOrIsOpen)
{
    const TFound found = FindCases();
    ASSERT_FALSE(HasFailure());
    int cases = 0;
    for (const TSwitchFrame& report : found.Reports) {
        for (const TPoint point : Points)
            for (const TInstallerAction& action : InstallerActions()) {
                if (action.NeedsAFreeLine() && RequestWaitsAt(point))
                    continue;
                RunCase({point, action, report, *found.Question, *found.Settling});
                ++cases;
            }
        // Each window whose own loop no helper announces, opened in a report's settle.
        for (const TInstallerAction& window : InstallersWindowActions()) {
            RunCase({TPoint::InSettle, window, report, *found.Question, *found.Settling});
            ++cases;
        }
        // Another report of the switch in the settle of the one before it, before the installer's box, wait or window
        // opens.
        for (const TInstallerAction& action :
             {TInstallerAction{TUserBoxKind::Message, TInstallerAction::TWait::None, std::nullopt},
              TInstallerAction{std::nullopt, TInstallerAction::TWait::Pause, std::nullopt},
              InstallersWindowActions().front()}) {
            RunCase({TPoint::InSettle, action, report, *found.Question, *found.Settling, true});
            ++cases;
        }
    }
    std::cout << "[ walk     ] " << cases << " cases over the " << ReplyWayName(GetParam()) << " way\n";
}

// A report held by its own device's frames that ask nothing about its switch keeps its switch's order, so it holds
// neither the switch for the other devices nor, behind their reports, the confirmation of a waiting answer; the
// answer's confirmation goes before the confirming device's held frames; and what a handling held goes on as soon as
// the installer's read opens its first pass in that handling's time-out box, the confirming device's answer too. A
// question about the reported switch keeps its device's order, and so does that device's report behind it.
TEST_P(LastReportWalkTest, AReportHeldForItsDevicesOrderHoldsNeitherItsSwitchNorAConfirmation)
{
    const TFound found = FindCases();
    ASSERT_FALSE(HasFailure());
    const auto switchChange = std::find_if(found.Reports.begin(), found.Reports.end(),
                                           [](const TSwitchFrame& report) { return report.Layout->Op == 0xE01C; });
    ASSERT_NE(switchChange, found.Reports.end());
    const QString answer = AnswerToTheConfirmer();
    const QString on = ShownEvent(Switch, 1);
    const QString off = ShownEvent(Switch, 0);
    const QString opens = QStringLiteral("box opens: ") + Text("public", "99915");
    const QString closes = QStringLiteral("box closes: ") + Text("public", "99915");
    const QString readBegins = QStringLiteral("the installer's read begins");
    const QString readEnds = QStringLiteral("the installer's read ends");
    const std::vector<TSequence> rows = {
        {"its first confirmation lost: the reports behind a question for another switch",
         SecondSwitch, 2, std::nullopt, {answer, on, off, answer, AnswerToThePC(SecondSwitch, 0)}},
        {"it confirms at once, just after the reports", SecondSwitch, 1, std::nullopt,
         {answer, on, off, AnswerToThePC(SecondSwitch, 0)}},
        {"the reports behind a question about their switch, its confirmation behind them", Switch, 1, std::nullopt,
         {answer, AnswerToThePC(Switch, 0), on, off}},
        {"it never confirms: in the time-out box the installer reads a silent device", SecondSwitch, 0, Unanswering,
         {answer, on, off, answer, answer, answer, opens, readBegins, AnswerToThePC(SecondSwitch, 0), readEnds, closes},
         TWaitOutcome::TimedOut},
        {"it never confirms: in the time-out box the installer reads it, the reports behind a question about their "
         "switch",
         Switch, 0, Confirmer,
         {answer, answer, answer, answer, opens, readBegins, AnswerToThePC(Switch, 0), on, off, readEnds, closes},
         TWaitOutcome::Replied},
    };
    for (const TSequence& row : rows)
        RunSequence(row, *found.Question, *switchChange);
}

} // namespace

} // namespace test_LastReportWalk
