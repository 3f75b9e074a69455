// Every place where the program sends a request or waits while a frame is being handled: a reply handler that sends
// or waits, a box it opens, a timer that fires in the loop its wait or box runs. The places come from the program
// itself (RegisteredReplies.h): every reply code its units tell apart, from a device of every area, with no window open
// and with every registered window open, in search mode and not, from the expected source and not, to the PC and to
// another device, with the payloads a reply most often holds; a frame whose handling sends, runs the event loop or
// opens a box is a place. Each place then runs through the program's own communication way, over the network and the
// serial way: its frame comes in one batch with a second frame of its kind from the same device, the first one again
// from another device of that type (its twin), an old answer of the device a request in its loop asks, an old on-line
// answer of a device that is silent now, and frames of every one of them; a timer that fires in the place's loop, when
// no request waits there, reads the first device's MAC and asks the silent one whether it is on line, as the program's
// own check does. Then:
// - nothing that came before a send is taken as its answer: the MAC read returns the answer sent after its send, and
//   the silent device is not found on line by its old answer;
// - every frame is handled once, each device's in the order they came, and no frame of a device is handled while
//   another of that device is, unless a request waits then for an answer of that device (a request takes its answer
//   from the device it asks, the on-line check from the device it checks, and the universal switch tool's broadcast
//   awaits none) or the installer's loop (the timer's requests) runs above the one in hand, which cannot go on before
//   it ends. What the handling of one frame does goes out before what the next one of its device does;
// - the answers to the place's frames go out in the order the frames came, each told by the frame being handled when
//   it went out: the second frame's after the first one's, and the twin's too where the frame reports on a subject
//   (the reports of a switch keep one order whichever device sends them);
// - what the program shows and keeps once all are handled (every table of the project, and the states the universal
//   switch tool shows, which its answers read) is what handling the place's three frames one after another, in the
//   order they came, leaves: a frame handled inside another's wait does not have its state overwritten by the older;
// - the line is read during every wait: the MAC read's device first sends 16 frames one after another, each once the
//   one before has been handled, and only then its answer, which the read takes at its first try.

#include "tests/endtoend/RegisteredReplies.h"
#include "tests/endtoend/replies/FamiliesOnTheWay.h"
#include "tests/endtoend/replies/ReplyPeer.h"
#include "tests/endtoend/replies/SwitchToolStandIn.h"
#include "tests/endtoend/replies/WalkBoxSink.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanOnLineCheck.h"
#include "comm/transport/zanLineLoss.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "foundation/database/zanWorkTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace test_RequestsWhileHandling {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 TriggerDevice = 60;   // sends the place's frames
constexpr quint8 OtherTarget = 62;     // the device a frame names as its target when not the PC
constexpr quint8 Other = 61;           // a device nobody asks
constexpr quint8 Twin = 63;            // a device of the trigger's type: sends the place's first frame once more
constexpr quint8 Asked = 138;          // the device whose MAC the timer's request reads
constexpr quint8 Silent = 139;         // the device the timer's on-line check asks; it no longer answers
constexpr quint16 PlainType = 7;       // the type of the last three (a dimmer)
constexpr quint16 NumberedOp = 0x1234; // a code no unit acts on: frames numbered in their first payload byte
constexpr int Pings = 16;              // frames the MAC read's device sends one after another before its answer
constexpr quint8 FirstPing = 100;
const QByteArray OldMAC = QByteArray::fromHex("0A0B0C0D0E0F1011");
const QByteArray NewMAC = QByteArray::fromHex("2122232425262728");

// What a frame's payload most often holds.
std::vector<QByteArray> Payloads()
{
    return {QByteArray(1, char(0xF8)), QByteArray(1, char(0xF5)), QByteArray::fromHex("0101F8") + QByteArray(60, '\1'),
            QByteArray(64, '\1')};
}

// The state in which a frame comes.
struct TCondition {
    bool WindowsOpen = false;
    bool SearchMode = false;
    bool FromExpected = false;   // the sender is the expected source (and the on-line check's)
    bool ToPC = true;            // the frame's target is the PC; else another device
};

// What the frame's handling did, with no request waiting when it came.
struct TAct {
    QStringList Sent;        // the program's frames, as Fingerprint() gives them
    bool Waited = false;     // the wait clock ran (a request's wait, a pause)
    bool Looped = false;     // the event loop ran
    bool Boxed = false;      // a box or a question was shown
    bool FreeLoop = false;   // it ran the event loop or showed a box while no request waited: a timer may send there
    bool Acts() const { return !Sent.isEmpty() || Waited || Looped || Boxed; }
    QString What() const
    {
        QStringList what;
        QStringList codes;
        for (const QString& sent : Sent)
            if (!codes.contains(sent.section(' ', 0, 0)))
                codes << sent.section(' ', 0, 0);
        if (!codes.isEmpty())
            what << QStringLiteral("sends %1").arg(codes.join(' '));
        if (Waited)
            what << QStringLiteral("waits");
        if (Looped)
            what << QStringLiteral("runs the event loop");
        if (Boxed)
            what << QStringLiteral("shows a box");
        return what.join(QStringLiteral(", "));
    }
};

// Whether a request of the program takes its answer from the device, as the request/wait pattern has it: from the
// device it asks (the expected source is set to its target before the send; the on-line check's answer is taken from
// CheckSubNetID/CheckDeviceID, the device it asks; the switch tool's state answer 0xE019 from the address it answers
// for), a part 255 standing for any; from none after the switch tool's broadcast 0xE01D, which only gives the devices
// time to take it.
bool AwaitsAnswerFrom(const TFrameView& request, quint8 subNetID, quint8 deviceID)
{
    if (request.OperationCode() == 0xE01D)
        return false;
    const auto covers = [](quint8 asked, quint8 part) { return asked == 0xFF || asked == part; };
    return covers(request.TargetSubNetID(), subNetID) && covers(request.TargetDeviceID(), deviceID);
}

// What the program keeps: the rows of every table of the project.
struct TTable {
    std::vector<QVariantList> Rows;
    QStringList Sorted;   // the rows as text, sorted: what is compared
    bool operator==(const TTable& other) const { return Sorted == other.Sorted; }
};
using TTables = std::map<QString, TTable>;

TTables TablesNow()
{
    TTables tables;
    QSqlQuery names(PublicConnection);
    names.exec(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite_%'"));
    while (names.next()) {
        const QString name = names.value(0).toString();
        TTable& table = tables[name];
        QSqlQuery rows(PublicConnection);
        rows.exec(QStringLiteral("select * from \"%1\"").arg(name));
        while (rows.next()) {
            QVariantList row;
            QStringList text;
            for (int field = 0; field < rows.record().count(); ++field) {
                row << rows.value(field);
                text << rows.value(field).toString();
            }
            table.Rows.push_back(row);
            table.Sorted << text.join(QChar(0x1F));
        }
        table.Sorted.sort();
    }
    return tables;
}

// Puts the tables back as they were.
void RestoreTables(const TTables& tables, const QStringList& names)
{
    for (const QString& name : names) {
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from \"%1\"").arg(name)));
        for (const QVariantList& row : tables.at(name).Rows) {
            QStringList marks;
            for (qsizetype i = 0; i < row.size(); ++i)
                marks << QStringLiteral("?");
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into \"%1\" values (%2)").arg(name, marks.join(',')), row));
        }
    }
}

struct TPlace {
    quint16 Code = 0;
    TSenderType Type{};
    TCondition Condition;
    QByteArray First;    // the first frame's payload
    QByteArray Second;   // the second's: its answers, if any, tell themselves from the first's
    TAct FirstAct;
    TAct SecondAct;
    TAct TwinAct;        // the first frame's, from the twin
    QString Describe() const
    {
        return QStringLiteral("%1 from area %2 (%3%4%5%6): %7")
            .arg(HexCode(Code))
            .arg(Type.Area)
            .arg(Condition.WindowsOpen ? QStringLiteral("windows open") : QStringLiteral("no window"))
            .arg(Condition.SearchMode ? QStringLiteral(", search mode") : QString())
            .arg(Condition.FromExpected ? QStringLiteral(", from the expected source") : QString())
            .arg(Condition.ToPC ? QString() : QStringLiteral(", to another device"))
            .arg(FirstAct.What());
    }
};

// Tells whether the event loop ran while it lived: an event posted to it is delivered only by the loop.
class TLoopWatch final : public QObject {
public:
    TLoopWatch() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    ~TLoopWatch() override { QCoreApplication::removePostedEvents(this); }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        Ran = true;
        FreeLoop = !IsRequestPending();
        return true;
    }
    bool Ran = false;
    bool FreeLoop = false;
};

QByteArray Numbered(quint8 deviceID, quint16 type, int number)
{
    return WireFrameFrom(Sub, deviceID, type, NumberedOp, QByteArray(1, char(number)));
}

// Boxes as the user sees them: one shown while a frame is being handled stays open, running its own event loop,
// until `mayClose` says so (as a user reads it and closes it); any other is only noted.
class TModalBoxes final : public TWalkBoxSink {
public:
    std::function<bool()> MayClose;
    std::function<void()> Opened;   // inside the box's loop, once it runs
    std::function<void()> Closed;   // as the box's loop ends
    QStringList Shown;
    QTimer* Poll = nullptr;         // the open box's look at MayClose, stopped while a request of the test waits

private:
    void Show(const QString& text) override
    {
        Shown << text;
        if (!IsFrameInHand())
            return;
        QEventLoop box;
        QTimer poll;
        const QDeadlineTimer limit(60000);
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (MayClose() || limit.hasExpired())
                box.quit();
        });
        QTimer* outer = std::exchange(Poll, &poll);
        poll.start(5);
        if (Opened)
            QTimer::singleShot(0, &box, Opened);
        box.exec();
        if (Closed)
            Closed();
        Poll = outer;
    }
};

// The command test window's log of every frame handled, with what the program was doing when it began.
class TWalkLog final : public TFrameLogWindow {
public:
    void Logged(const TLoggedFrame& frame, const QString&) override
    {
        if (frame.SubNetID != Sub)
            return;
        Handled[frame.DeviceID].push_back({frame.Op, frame.FirstPayloadByte});
        if (FramesInHandOf(frame.SubNetID, frame.DeviceID) > 1 && !(IsRequestPending() && Asked(frame))
            && !(InstallersLoop && InstallersLoop()))
            Nested << QStringLiteral("%1 of %2").arg(HexCode(frame.Op)).arg(frame.DeviceID);
        DropEnded(frame.DeviceID);
        QString role;
        if (frame.Op == PlaceCode && frame.DeviceID == TriggerDevice)
            role = placeFramesBegun_++ == 0 ? QStringLiteral("first") : QStringLiteral("second");
        else if (frame.Op == PlaceCode && frame.DeviceID == Twin)
            role = QStringLiteral("twin");
        InHand.push_back({frame.DeviceID, role});
        if (frame.DeviceID == Other && frame.Op == NumberedOp && frame.FirstPayloadByte >= FirstPing)
            ++PingsHandled;
        if (OnHandled)
            OnHandled(frame);
    }
    // Whether a request the program sent takes its answer from the frame's sender.
    bool Asked(const TLoggedFrame& frame) const
    {
        return std::any_of(Requests.begin(), Requests.end(), [&frame](const QByteArray& request) {
            return AwaitsAnswerFrom(TFrameView(request), frame.SubNetID, frame.DeviceID);
        });
    }
    // The role of the frame whose handling sends now (the innermost one being handled): "first", "second" or "twin"
    // for the place's frames, empty for the others.
    QString Sending()
    {
        DropEnded();
        return InHand.empty() ? QString() : InHand.back().Role;
    }
    void Clear()
    {
        Handled.clear();
        Nested.clear();
        InHand.clear();
        placeFramesBegun_ = 0;
    }
    quint16 PlaceCode = 0;
    std::map<int, std::vector<std::pair<quint16, quint8>>> Handled;   // device -> (code, first payload byte)
    QStringList Nested;   // frames handled while another of their device was, which no waiting request asked for
    std::vector<QByteArray> Requests;   // what the program sent, from the length byte on
    std::atomic<int> PingsHandled{0};   // read by the peer's thread
    std::function<void(const TLoggedFrame&)> OnHandled;
    // Whether a loop of the installer runs now (the timer's requests): the handling below it cannot go on, and what its
    // device's frames waited for goes on there.
    std::function<bool()> InstallersLoop;

private:
    // The frames whose handling has begun and not yet ended, innermost last. The log is written as a frame's handling
    // begins, and the frames being handled end innermost first: a device with more of them here than in hand has ended
    // the last one. `beginning`: the device of a frame whose handling begins now, in hand but not yet here.
    struct TBegun {
        quint8 DeviceID;
        QString Role;
    };
    void DropEnded(std::optional<quint8> beginning = std::nullopt)
    {
        while (!InHand.empty()) {
            const quint8 device = InHand.back().DeviceID;
            const auto begun = std::count_if(InHand.begin(), InHand.end(),
                                             [device](const TBegun& frame) { return frame.DeviceID == device; });
            if (begun <= FramesInHandOf(Sub, device) - (beginning == device ? 1 : 0))
                return;
            InHand.pop_back();
        }
    }
    std::vector<TBegun> InHand;
    int placeFramesBegun_ = 0;
};

class RequestsWhileHandlingTest : public TFamiliesOnTheWayTest {
protected:
    // The devices as a search found them: most reply units take frames only of listed devices.
    static void ListDevices(quint16 triggerType)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
        for (const quint8 device : {TriggerDevice, Twin})
            SaveSearchedDevice(Sub, device, triggerType, 0, 0, false, QString(), true);
        for (const quint8 device : {Other, Asked, Silent})
            SaveSearchedDevice(Sub, device, PlainType, 0, 0, false, QString(), true);
    }
    static void EnterCondition(const TCondition& c)
    {
        IsSearchMode = c.SearchMode;
        CurSubNetID = c.FromExpected ? Sub : 9;
        CurDeviceID = c.FromExpected ? TriggerDevice : 9;
        CheckSubNetID = CurSubNetID;
        CheckDeviceID = CurDeviceID;
    }
    static QByteArray TriggerFrame(const TPlace& place, const QByteArray& payload, quint8 sender = TriggerDevice)
    {
        return WireFrameFrom(Sub, sender, place.Type.Type, place.Code, payload, Sub,
                             place.Condition.ToPC ? PCDeviceID : OtherTarget);
    }

    // One frame handled on the fake clock, with nothing waiting when it comes.
    TAct Handle(quint16 code, const TSenderType& type, const TCondition& c, const QByteArray& payload,
                quint8 sender = TriggerDevice)
    {
        EnterCondition(c);
        const QByteArray frame =
            DeviceFrame(Sub, sender, type.Type, code, payload, Sub, c.ToPC ? PCDeviceID : OtherTarget);
        transport.Frames.clear();
        const qint64 passes = clock.passes;
        const int said = int(TestMessages().Messages.size() + TestMessages().Errors.size()
                             + TestMessages().Questions.size());
        bool freeWait = false;
        clock.OnPass = [&freeWait] { freeWait = freeWait || !IsRequestPending(); };
        TAct act;
        {
            TLoopWatch loop;
            DispatchFrame(frame, int(frame.size()), false);
            act.Looped = loop.Ran;
            act.FreeLoop = loop.FreeLoop;
        }
        clock.OnPass = nullptr;
        for (const QByteArray& sent : transport.Frames)
            act.Sent << Fingerprint(sent.mid(2));
        act.Waited = clock.passes != passes;
        act.Boxed = said != int(TestMessages().Messages.size() + TestMessages().Errors.size()
                                + TestMessages().Questions.size());
        act.FreeLoop = act.FreeLoop || freeWait || act.Boxed;
        ReleaseHeldFrames();
        return act;
    }

    // A second payload for the place whose handling does the same, with answers of its own when it sends any.
    void FindSecond(TPlace& place)
    {
        std::vector<QByteArray> candidates;
        for (const int at : {1, 0, 2}) {
            for (const int change : {0, 1}) {
                QByteArray payload = place.First;
                if (payload.size() <= at)
                    payload.append(QByteArray(at + 1 - payload.size(), '\0'));
                const quint8 was = quint8(payload[at]);
                payload[at] = char(change == 0 ? (was == 0xFF ? 0x00 : 0xFF) : quint8(was + 1));
                candidates.push_back(payload);
            }
        }
        place.Second = place.First;
        place.SecondAct = place.FirstAct;
        for (const QByteArray& payload : candidates) {
            ListDevices(place.Type.Type);
            const TAct act = Handle(place.Code, place.Type, place.Condition, payload);
            if (act.What() != place.FirstAct.What())
                continue;
            const bool ownAnswers = std::none_of(act.Sent.begin(), act.Sent.end(), [&](const QString& sent) {
                return place.FirstAct.Sent.contains(sent);
            });
            if (place.FirstAct.Sent.isEmpty() || ownAnswers) {
                place.Second = payload;
                place.SecondAct = act;
                return;
            }
        }
    }

    // Every place, once for each thing its handling does.
    std::vector<TPlace> FindPlaces()
    {
        const std::set<quint16> codes = RegisteredReplyCodes();
        EXPECT_GT(codes.size(), 100u) << "the reply codes are read from " << TAVIX_REPLY_CODES_FILE;
        EXPECT_EQ(codes.count(NumberedOp), 0u) << "the numbered frames' code must be one no unit acts on";
        const std::vector<TSenderType> types = SenderTypesOfEveryArea();
        std::vector<TPlace> places;
        std::set<std::pair<quint16, QString>> seen;
        for (const bool windowsOpen : {false, true}) {
            std::unique_ptr<TSwitchToolStandIn> tool = windowsOpen ? std::make_unique<TSwitchToolStandIn>() : nullptr;
            std::unique_ptr<TEveryWindowOpen> windows = windowsOpen ? std::make_unique<TEveryWindowOpen>() : nullptr;
            for (const TSenderType& type : types) {
                ListDevices(type.Type);
                const TCondition inert{windowsOpen, false, true, true};
                EXPECT_FALSE(Handle(NumberedOp, type, inert, QByteArray(1, '\1')).Acts())
                    << "the numbered frames' code acts from area " << type.Area;
                for (const quint16 code : codes) {
                    for (const QByteArray& payload : Payloads()) {
                        for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
                            const TCondition c{windowsOpen, (variant & 1) != 0, (variant & 2) != 0, (variant & 4) == 0};
                            const TAct act = Handle(code, type, c, payload);
                            if (!act.Acts() || !seen.insert({code, act.What()}).second)
                                continue;
                            places.push_back({code, type, c, payload, {}, act, {}, {}});
                        }
                    }
                }
            }
            for (TPlace& place : places) {
                if (place.Condition.WindowsOpen != windowsOpen)
                    continue;
                FindSecond(place);
                ListDevices(place.Type.Type);
                place.TwinAct = Handle(place.Code, place.Type, place.Condition, place.First, Twin);
            }
        }
        return places;
    }

    // The place's two frames in one batch with the others', through the way; what the walk checks, as failures.
    void RunPlace(const TPlace& place, TReplyWay way, int& probed)
    {
        SCOPED_TRACE(place.Describe().toStdString() + ", over the " + ReplyWayName(way) + " way");
        TWalkLog log;   // before the stand-ins: the first open window of its name is the one the dispatcher logs to
        log.PlaceCode = place.Code;
        std::unique_ptr<TSwitchToolStandIn> tool =
            place.Condition.WindowsOpen ? std::make_unique<TSwitchToolStandIn>() : nullptr;
        std::unique_ptr<TEveryWindowOpen> windows =
            place.Condition.WindowsOpen ? std::make_unique<TEveryWindowOpen>() : nullptr;
        ListDevices(place.Type.Type);

        // What the place's three frames leave, handled one after another in the order they come; then all as before.
        const TTables before = TablesNow();
        for (const auto& [payload, sender] : {std::pair{place.First, TriggerDevice},
                                              std::pair{place.Second, TriggerDevice}, std::pair{place.First, Twin}})
            Handle(place.Code, place.Type, place.Condition, payload, sender);
        const TTables keptOneAfterAnother = TablesNow();
        const std::set<int> shownOneAfterAnother = tool ? tool->Shown() : std::set<int>();
        QStringList changed;   // the tables the place's frames change
        for (const auto& [name, table] : keptOneAfterAnother)
            if (!(table == before.at(name)))
                changed << name;
        ASSERT_NO_FATAL_FAILURE(RestoreTables(before, changed));
        if (tool)
            tool->Show({});
        log.Clear();
        TestMessages().Clear();

        TAnsweringPeer peer(way);
        ASSERT_TRUE(peer.IsListening());
        TCountedWay counted;
        ASSERT_TRUE(OpenWayTo(peer, counted));
        const TTables wayOpened = TablesNow();   // the way's settings stored
        // What the program sends, in order, with the place's frame whose handling sent it.
        std::vector<std::pair<QString, QString>> sentBy;
        counted.OnSend = [&log, &sentBy](const QByteArray& frame) {
            log.Requests.push_back(frame.mid(2));
            sentBy.push_back({Fingerprint(frame.mid(2)), log.Sending()});
        };
        // A wait with nothing more on its way ends at once: the place's own silent waits cost no real time.
        TQuietBusClock quiet([&] {
            return peer.IsIdle() && peer.Handled() == counted.Sent() && !peer.ProgramHasUnread();
        });
        SetReplyWaitClock(&quiet);

        // The device the MAC read asks: frames one after another, each once the one before was handled, then its
        // answer.
        peer.Listen([&](const QByteArray& frame) {
            const TFrameView view(frame);
            if (view.OperationCode() != 0xF003 || view.TargetDeviceID() != Asked)
                return;
            for (int ping = 1; ping <= Pings; ++ping) {
                peer.Send({Numbered(Other, PlainType, FirstPing + ping)});
                const QDeadlineTimer limit(5000);
                while (log.PingsHandled < ping && !limit.hasExpired())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            peer.Send({WireFrameFrom(Sub, Asked, PlainType, 0xF004, NewMAC)});
        });

        // The timer's requests, in the first loop run inside the handling with no request waiting.
        struct TProbe {
            bool Ran = false;
            bool Read = false;
            QByteArray MAC;
            int Reads = 0;
            TOnLineAnswer OnLine = TOnLineAnswer::Interrupted;
        } probe;
        TModalBoxes boxes;
        bool probing = false;
        const auto runProbe = [&] {
            if (probe.Ran || !IsFrameInHand() || IsRequestPending())
                return;
            probe.Ran = true;
            probing = true;
            if (boxes.Poll)
                boxes.Poll->stop();
            const int readsBefore = peer.RequestsOf(0xF003);
            probe.Read = ReadDeviceMAC(Sub, Asked, 0);
            probe.MAC = QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, 8);
            probe.Reads = peer.RequestsOf(0xF003) - readsBefore;
            probe.OnLine = AskDeviceOnLine(Sub, Silent, false);
            probing = false;
            if (boxes.Poll)
                boxes.Poll->start();
        };
        log.InstallersLoop = [&probing] { return probing; };
        bool boxOpenedWhileWaiting = false;
        boxes.MayClose = [&] {
            return (probe.Ran || boxOpenedWhileWaiting) && peer.IsIdle() && !peer.ProgramHasUnread();
        };
        boxes.Opened = [&] {
            boxOpenedWhileWaiting = boxOpenedWhileWaiting || IsRequestPending();
            runProbe();
        };
        SetMessageSink(&boxes);
        bool armed = false;
        log.OnHandled = [&](const TLoggedFrame& frame) {
            if (armed || frame.DeviceID != TriggerDevice || frame.Op != place.Code)
                return;
            armed = true;
            QTimer::singleShot(0, runProbe);
        };

        // The batch: the place's first frame, an old MAC answer and an old on-line answer, the place's second frame,
        // its first one from the twin, and a numbered frame of each device.
        const std::vector<QByteArray> batch = {
            TriggerFrame(place, place.First),
            WireFrameFrom(Sub, Asked, PlainType, 0xF004, OldMAC),
            WireFrameFrom(Sub, Silent, PlainType, 0xF066, QByteArray(1, '\0')),
            TriggerFrame(place, place.Second),
            TriggerFrame(place, place.First, Twin),
            Numbered(Asked, PlainType, 1),
            Numbered(Other, PlainType, 1),
            Numbered(TriggerDevice, place.Type.Type, 1),
            Numbered(Twin, place.Type.Type, 1),
            Numbered(Silent, PlainType, 1),
        };
        EnterCondition(place.Condition);
        peer.SendBatch(batch);

        // Every device's frames in the order they came: the MAC read's pings and answer only when it was sent.
        std::map<int, std::vector<std::pair<quint16, quint8>>> expected = {
            {TriggerDevice,
             {{place.Code, quint8(place.First.at(0))}, {place.Code, quint8(place.Second.at(0))}, {NumberedOp, 1}}},
            {Twin, {{place.Code, quint8(place.First.at(0))}, {NumberedOp, 1}}},
            {Asked, {{0xF004, quint8(OldMAC[0])}, {NumberedOp, 1}}},
            {Silent, {{0xF066, 0}, {NumberedOp, 1}}},
            {Other, {{NumberedOp, 1}}},
        };
        const auto allHandled = [&] {
            if (probe.Ran && probe.Reads > 0 && expected[Asked].size() == 2) {
                for (int ping = 1; ping <= Pings; ++ping)
                    expected[Other].push_back({NumberedOp, quint8(FirstPing + ping)});
                expected[Asked].push_back({0xF004, quint8(NewMAC[0])});
            }
            for (const auto& [device, frames] : expected)
                if (log.Handled[device].size() < frames.size())
                    return false;
            return peer.IsIdle() && peer.Handled() == counted.Sent() && !peer.ProgramHasUnread()
                   && HeldFrameCount() == 0 && !IsFrameInHand() && !IsRequestPending();
        };
        EXPECT_TRUE(QTest::qWaitFor(allHandled, 60000)) << "not every frame was handled";
        QCoreApplication::processEvents();
        SetMessageSink(&TestMessages());
        SetReplyWaitClock(&clock);
        peer.Listen({});

        for (const auto& [device, frames] : expected)
            EXPECT_EQ(log.Handled[device], frames) << "device " << device << "'s frames, each once, in their order";
        EXPECT_TRUE(log.Nested.isEmpty()) << "handled while another frame of its device was: "
                                          << log.Nested.join(QStringLiteral(", ")).toStdString();

        // The answers to the place's frames, in the order the frames came, each told by the frame whose handling sent
        // it: the second frame's after every one of the first's (one device's frames), and so the twin's (the same
        // frame from another device) where the frame reports on a subject, whose reports keep one order.
        const std::vector<const TAct*> acts = {&place.FirstAct, &place.SecondAct, &place.TwinAct};
        QStringList answers;
        std::map<QString, std::pair<int, int>> spans;   // role -> the first and last of its answers
        for (int at = 0; at < int(sentBy.size()); ++at) {
            const QString& sent = sentBy[std::size_t(at)].first;
            const QString& role = sentBy[std::size_t(at)].second;
            if (role.isEmpty()
                || std::none_of(acts.begin(), acts.end(), [&sent](const TAct* act) { return act->Sent.contains(sent); }))
                continue;
            answers << role + ' ' + sent;
            auto& span = spans.try_emplace(role, at, at).first->second;
            span.second = at;
        }
        const auto answeredBefore = [&spans](const QString& earlier, const QString& later) {
            return !spans.count(earlier) || !spans.count(later) || spans[earlier].second < spans[later].first;
        };
        const bool reportsOnASubject = FrameSubjectsOf(TFrameView(TriggerFrame(place, place.First).mid(2))).Reports;
        EXPECT_TRUE(answeredBefore(QStringLiteral("first"), QStringLiteral("second"))
                    && (!reportsOnASubject || answeredBefore(QStringLiteral("first"), QStringLiteral("twin"))))
            << "the answers went out in another order than their frames came: "
            << answers.join(QStringLiteral(", ")).toStdString();
        if (!place.FirstAct.Sent.isEmpty() && place.First != place.Second) {
            EXPECT_TRUE(spans.count(QStringLiteral("first")) && spans.count(QStringLiteral("second")))
                << "both frames of the device answered: " << answers.join(QStringLiteral(", ")).toStdString();
        }

        // What the program shows and keeps: as after the place's frames handled one after another (every table that
        // either changed).
        const TTables kept = TablesNow();
        for (const auto& [name, table] : kept)
            if (!(table == wayOpened.at(name)))
                changed << name;
        changed.removeDuplicates();
        for (const QString& name : changed)
            EXPECT_EQ(kept.at(name).Sorted, keptOneAfterAnother.at(name).Sorted)
                << "table " << name.toStdString() << " keeps what the frames handled one after another leave";
        if (tool) {
            EXPECT_EQ(tool->Shown(), shownOneAfterAnother)
                << "the universal switch tool shows the switches on as the frames handled one after another leave them";
        }

        // The timer's requests in the place's loop.
        EXPECT_EQ(probe.Ran, place.FirstAct.FreeLoop) << "the timer's requests ran in the place's loop";
        if (probe.Ran) {
            ++probed;
            EXPECT_TRUE(probe.Read) << "the MAC read ended with its answer";
            EXPECT_EQ(probe.MAC, NewMAC) << "the MAC read took the answer sent after its send";
            EXPECT_EQ(probe.Reads, 1) << "taken at the first try: the line was read during its wait";
            EXPECT_EQ(probe.OnLine, TOnLineAnswer::Silent) << "an on-line answer from before the question counted";
        }
        CloseCommunicateWay();
        SetBusTransport(&transport);
    }
};

TEST_F(RequestsWhileHandlingTest, ARequestOrWaitStartedWhileAFrameIsHandledTakesOnlyWhatComesAfterIt)
{
    const std::vector<TPlace> places = FindPlaces();
    ASSERT_FALSE(places.empty()) << "no place sends or waits while a frame is handled";
    std::cout << "[ walk     ] " << places.size() << " places:\n";
    for (const TPlace& place : places)
        std::cout << "             " << place.Describe().toStdString() << "\n";

    for (const TReplyWay way : {TReplyWay::Network, TReplyWay::Serial}) {
        int probed = 0;
        for (const TPlace& place : places)
            RunPlace(place, way, probed);
        std::cout << "[ walk     ] over the " << ReplyWayName(way) << " way: the timer's requests ran in " << probed
                  << " places\n";
    }
}

// ---- A universal switch reported while another frame's answer waits, or its box is open ------------------------------
// The switch tool and the timer editor are open; a device asks the state of switch 3 (0xE018) for an address, and the
// program answers for it with 0xE019 [switch, state shown], which that address confirms with 0xE01A [0xF8]: up to
// four tries, then the time-out box public/99915. Meanwhile other devices report the switch (0xE01C [switch, value],
// on when the value is above 1): each report is passed on to every device (0xE01D [switch, state] to 255/255) and
// then shown. Judged by the order of what the program sends and shows and of its box, over both ways.

constexpr quint8 AskedSwitch = 3;
constexpr quint16 SwitchHolderType = 0x7777;   // a type no family answers for: its frames reach the open tool
constexpr quint8 AnswerSub = Sub;              // the address a question names, which the program answers for
constexpr quint8 AnswerDevice = OtherTarget;
constexpr quint8 Reporter = Other;             // devices that report the switch
constexpr quint8 SecondReporter = Twin;
constexpr quint8 Confirmed = 0xF8;
constexpr quint8 Refused = 0xF5;
const QString BoxOpens = QStringLiteral("box opens");
const QString BoxCloses = QStringLiteral("box closes");

struct TSwitchReport {
    quint8 Sender;
    quint8 Value;   // above 1: on
};

QByteArray SwitchFrame(quint8 sender, quint16 op, const QByteArray& payload, quint8 targetSub = Sub,
                       quint8 targetDevice = PCDeviceID)
{
    return WireFrameFrom(Sub, sender, SwitchHolderType, op, payload, targetSub, targetDevice);
}

QByteArray ReportFrame(const TSwitchReport& report)
{
    return SwitchFrame(report.Sender, 0xE01C, BytesOf({AskedSwitch, report.Value}));
}

QString ShownEvent(quint8 state)
{
    return QStringLiteral("shows switch %1 %2").arg(AskedSwitch).arg(state != 0 ? "on" : "off");
}

// What the reports make the program do, each in turn: pass the state on to every device, then show it.
QStringList ReportEffects(const std::vector<TSwitchReport>& reports)
{
    QStringList effects;
    for (const TSwitchReport& report : reports) {
        const quint8 state = report.Value > 1 ? 1 : 0;
        effects << SentEvent(0xE01D, 0xFF, 0xFF, BytesOf({AskedSwitch, state})) << ShownEvent(state);
    }
    return effects;
}

// The command test window's log: each device's frames in the order they were handled.
class THandledLog final : public TFrameLogWindow {
public:
    void Logged(const TLoggedFrame& frame, const QString&) override { Ops[frame.DeviceID].push_back(frame.Op); }
    std::map<int, std::vector<quint16>> Ops;
};

class SwitchReportsTest : public RequestsWhileHandlingTest, public ::testing::WithParamInterface<TReplyWay> {
protected:
    // The question for (targetSub, targetDevice) comes through the way with the tool, showing every switch off, and
    // the timer editor open. `devices` acts for the devices on the line with each frame the program sends (in the
    // peer's thread); `whenTheBoxOpens` are sent as the program's box opens. The box stays open until each of the
    // `reports` has been shown or waits while no reporter's frame is being handled, as an installer reads it. Returns
    // what the program sent and showed and its boxes, in order, once everything the question set off has ended (the
    // boxes' texts in BoxTexts, the state kept in Kept, each device's frames in the order handled in Handled).
    QStringList Run(quint8 targetSub, quint8 targetDevice,
                    const std::function<void(TAnsweringPeer& peer, const TFrameView& sent)>& devices,
                    const std::vector<QByteArray>& whenTheBoxOpens, int reports)
    {
        BoxTexts.clear();
        THandledLog log;   // before the tool: the first open window of its name is the one the dispatcher logs to
        TSwitchToolStandIn tool;
        TZanFormOf<QWidget> timerEditor(nullptr, QStringLiteral("frmTimer"));
        QStringList events;
        int shown = 0;
        tool.OnShow = [&](quint8 switchNo, quint8 state) {
            if (switchNo == AskedSwitch) {
                events << ShownEvent(state);
                ++shown;
            }
        };
        TAnsweringPeer peer(GetParam());
        EXPECT_TRUE(peer.IsListening());
        TCountedWay counted;
        EXPECT_TRUE(OpenWayTo(peer, counted));
        counted.OnSend = [&events](const QByteArray& frame) { events << Fingerprint(frame.mid(2)); };
        peer.Listen([&peer, &devices](const QByteArray& frame) { devices(peer, TFrameView(frame)); });
        const auto lineIsQuiet = [&] {
            return peer.IsIdle() && peer.Handled() == counted.Sent() && !peer.ProgramHasUnread();
        };
        // The silent waits cost no real time: a pass lets the devices take what the program sent first.
        TQuietBusClock quiet(lineIsQuiet);
        TBusyAfterSendClock answered(quiet, peer, counted);
        SetReplyWaitClock(&answered);
        TModalBoxes boxes;
        boxes.Opened = [&] {
            events << BoxOpens;
            if (!whenTheBoxOpens.empty())
                peer.SendBatch(whenTheBoxOpens);
        };
        boxes.Closed = [&events] { events << BoxCloses; };
        boxes.MayClose = [&] {
            const bool reporterInHand = FramesInHandOf(Sub, Reporter) + FramesInHandOf(Sub, SecondReporter)
                                            + FramesInHandOf(Sub, AnswerDevice)
                                        > 0;
            return lineIsQuiet() && !reporterInHand && shown + HeldFrameCount() >= reports;
        };
        SetMessageSink(&boxes);

        peer.SendBatch({SwitchFrame(TriggerDevice, 0xE018, BytesOf({AskedSwitch}), targetSub, targetDevice)});
        const bool ended = QTest::qWaitFor(
            [&] {
                return counted.Sent() > 0 && shown >= reports && lineIsQuiet() && !IsFrameInHand()
                       && HeldFrameCount() == 0 && !IsRequestPending();
            },
            60000);
        EXPECT_TRUE(ended) << "what the question set off did not end: " << events.join(" / ").toStdString();
        QCoreApplication::processEvents();
        BoxTexts = boxes.Shown;
        Handled = log.Ops;
        peer.Listen({});
        SetMessageSink(&TestMessages());
        SetReplyWaitClock(&clock);
        CloseCommunicateWay();
        SetBusTransport(&transport);
        Kept = GetIntFrmSQL(QStringLiteral("select Status from tmpUniversalSwitch where SwitchID=%1").arg(AskedSwitch),
                            QStringLiteral("Status"));
        return events;
    }
    QStringList BoxTexts;
    int Kept = -1;   // the switch's state in the switches' table at the end
    std::map<int, std::vector<quint16>> Handled;
    static int Count(const QStringList& events, const QString& event) { return int(events.count(event)); }
    // The events of these kinds, in order.
    static QStringList Only(const QStringList& events, const QStringList& kinds)
    {
        QStringList only;
        for (const QString& event : events)
            if (kinds.contains(event))
                only << event;
        return only;
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, SwitchReportsTest, ::testing::Values(TReplyWay::Network, TReplyWay::Serial),
                         [](const ::testing::TestParamInfo<TReplyWay>& way) { return ReplyWayName(way.param); });

// Nobody confirms: after four tries the box. The other devices' reports, whether they came during the tries or come
// while the box is open, are passed on and shown while it is open, in the order they came, not once it is closed;
// also when the question names every device (255/255), whose answer nobody's confirmation can end. The asking device's
// own report, sent as the box opens, goes on at once too: a report keeps its switch's order, not its device's. Each try
// tells the state the tool shows as it goes out.
TEST_P(SwitchReportsTest, ReportsOfTheSwitchAreShownWhileAnotherFramesBoxIsOpen)
{
    const std::vector<TSwitchReport> reports = {{Reporter, 0}, {SecondReporter, 2}};
    const TSwitchReport askersReport{TriggerDevice, 0};
    std::vector<QByteArray> reportFrames;
    for (const TSwitchReport& report : reports)
        reportFrames.push_back(ReportFrame(report));
    const QStringList effects = ReportEffects(reports);
    const QStringList askersEffects = ReportEffects({askersReport});
    const QStringList expected = effects + askersEffects + QStringList{BoxCloses};
    struct TRow {
        const char* Name;
        quint8 TargetSub;
        quint8 TargetDevice;
        bool ReportsDuringTheTries;   // else when the box opens
    };
    for (const TRow& row : {TRow{"a device, reports while the box is open", AnswerSub, AnswerDevice, false},
                            TRow{"a device, reports during the tries", AnswerSub, AnswerDevice, true},
                            TRow{"every device, reports while the box is open", 0xFF, 0xFF, false},
                            TRow{"every device, reports during the tries", 0xFF, 0xFF, true}}) {
        SCOPED_TRACE(row.Name);
        bool reported = false;
        std::vector<QByteArray> whenTheBoxOpens = row.ReportsDuringTheTries ? std::vector<QByteArray>{} : reportFrames;
        whenTheBoxOpens.push_back(ReportFrame(askersReport));
        const QStringList events = Run(
            row.TargetSub, row.TargetDevice,
            [&](TAnsweringPeer& peer, const TFrameView& sent) {
                if (row.ReportsDuringTheTries && sent.OperationCode() == 0xE019 && !std::exchange(reported, true))
                    peer.Send(reportFrames);
            },
            whenTheBoxOpens, int(reports.size()) + 1);
        // Every try, each telling what the tool shows as it goes out.
        int tries = 0;
        qsizetype lastTry = -1;
        quint8 shows = 0;
        for (qsizetype at = 0; at < events.size(); ++at) {
            if (events[at] == ShownEvent(0) || events[at] == ShownEvent(1))
                shows = events[at] == ShownEvent(1) ? 1 : 0;
            for (const quint8 state : {0, 1})
                if (events[at] == SentEvent(0xE019, row.TargetSub, row.TargetDevice, BytesOf({AskedSwitch, state}))) {
                    ++tries;
                    lastTry = at;
                    EXPECT_EQ(state, shows) << "try " << tries << ": " << events.join(" / ").toStdString();
                }
        }
        EXPECT_EQ(tries, RequestTries) << "every try of the answer: " << events.join(" / ").toStdString();
        EXPECT_EQ(BoxTexts, QStringList{Text("public", "99915")});
        ASSERT_EQ(Count(events, BoxOpens), 1) << events.join(" / ").toStdString();
        ASSERT_EQ(Count(events, BoxCloses), 1);
        const qsizetype opens = events.indexOf(BoxOpens);
        EXPECT_LT(lastTry, opens) << "the box after the last try";
        // What the reports made the program do, each in turn, all before the box closed.
        EXPECT_EQ(Only(events, expected), expected) << events.join(" / ").toStdString();
        if (!row.ReportsDuringTheTries)
            EXPECT_GT(events.indexOf(effects.first()), opens);
        EXPECT_EQ(Kept, 0) << "the last report's state is kept";
    }
}

// The answered device confirms every answer at once: its confirmation ends the wait at the first try, also when it,
// another device, or both in turn reported the switch just before (each report then passed on and shown, in the order
// they came). Another device's confirmation does not end it: four tries, then the time-out box; the answered device's
// refusal ends it at once, with the refusal's box.
TEST_P(SwitchReportsTest, TheAnsweredDevicesConfirmationEndsTheAnswerAtTheFirstTry)
{
    struct TRow {
        const char* Name;
        std::vector<TSwitchReport> ReportsFirst;   // just before the first confirmation
        quint8 Confirmer;
        quint8 Status;
        int Tries;
        QStringList Boxes;
    };
    const QStringList timeOut{Text("public", "99915")};
    for (const TRow& row : {TRow{"it confirms", {}, AnswerDevice, Confirmed, 1, {}},
                            TRow{"it reported the switch just before", {{AnswerDevice, 2}}, AnswerDevice, Confirmed, 1,
                                 {}},
                            TRow{"another device reported it just before", {{Reporter, 2}}, AnswerDevice, Confirmed,
                                 1, {}},
                            TRow{"another device, then it reported it", {{Reporter, 0}, {AnswerDevice, 2}},
                                 AnswerDevice, Confirmed, 1, {}},
                            TRow{"another device confirms", {}, Reporter, Confirmed, RequestTries, timeOut},
                            TRow{"it refuses", {}, AnswerDevice, Refused, 1, {Text("public", "99917")}}}) {
        SCOPED_TRACE(row.Name);
        bool first = true;
        const QStringList events = Run(
            AnswerSub, AnswerDevice,
            [&](TAnsweringPeer& peer, const TFrameView& sent) {
                if (sent.OperationCode() != 0xE019 || sent.TargetDeviceID() != AnswerDevice)
                    return;
                std::vector<QByteArray> frames;
                if (std::exchange(first, false))
                    for (const TSwitchReport& report : row.ReportsFirst)
                        frames.push_back(ReportFrame(report));
                frames.push_back(SwitchFrame(row.Confirmer, 0xE01A, BytesOf({row.Status})));
                peer.Send(frames);
            },
            {}, int(row.ReportsFirst.size()));
        const QString answer = SentEvent(0xE019, AnswerSub, AnswerDevice, BytesOf({AskedSwitch, 0}));
        EXPECT_EQ(Count(events, answer), row.Tries) << events.join(" / ").toStdString();
        EXPECT_EQ(BoxTexts, row.Boxes) << events.join(" / ").toStdString();
        const QStringList effects = ReportEffects(row.ReportsFirst);
        EXPECT_EQ(Only(events, effects), effects) << events.join(" / ").toStdString();
        EXPECT_EQ(Kept, row.ReportsFirst.empty() || row.ReportsFirst.back().Value <= 1 ? 0 : 1)
            << "the last report's state is kept";
        if (row.Status == Confirmed && row.Tries == 1) {
            // The answered device's frames in the order it sent them: its confirmation never before its report.
            std::vector<quint16> answeredDevices;
            for (const TSwitchReport& report : row.ReportsFirst)
                if (report.Sender == AnswerDevice)
                    answeredDevices.push_back(0xE01C);
            answeredDevices.push_back(0xE01A);
            EXPECT_EQ(Handled[AnswerDevice], answeredDevices);
        }
    }
}

// The confirmation is taken by the program's own reply path from a device of every area, before any area's reply unit
// (a question may name any address): [0xF8] ends the answer at once, [0xF5] ends it at once as refused (public/99917);
// any other status leaves it to its four tries and its time-out. An answer to 255/255 (a question for every device)
// is confirmed by whichever device takes it.
TEST_F(RequestsWhileHandlingTest, TheConfirmationOfASwitchStateAnswerEndsItFromADeviceOfEveryArea)
{
    const TSwitchToolStandIn tool;
    const TZanFormOf<QWidget> timerEditor(nullptr, QStringLiteral("frmTimer"));
    struct TRow {
        const char* Name;
        quint8 TargetSub;
        quint8 TargetDevice;
        quint8 Status;
        int Tries;
        QStringList Messages;
    };
    const std::vector<TRow> rows = {
        {"confirmed", AnswerSub, AnswerDevice, Confirmed, 1, {}},
        {"refused", AnswerSub, AnswerDevice, Refused, 1, {Text("public", "99917")}},
        {"neither", AnswerSub, AnswerDevice, 0x00, RequestTries, {Text("public", "99915")}},
        {"every device's, confirmed", 0xFF, 0xFF, Confirmed, 1, {}},
    };
    for (const TSenderType& type : SenderTypesOfEveryArea()) {
        for (const TRow& row : rows) {
            SCOPED_TRACE(QStringLiteral("area %1, %2").arg(type.Area).arg(QString::fromLatin1(row.Name)).toStdString());
            transport.Frames.clear();
            TestMessages().Clear();
            clock.At(clock.now + 5, [&] {
                const QByteArray frame = DeviceFrame(AnswerSub, AnswerDevice, type.Type, 0xE01A, BytesOf({row.Status}));
                DispatchFrame(frame, int(frame.size()), false);
            });
            const QByteArray question = DeviceFrame(Sub, TriggerDevice, SwitchHolderType, 0xE018,
                                                    BytesOf({AskedSwitch}), row.TargetSub, row.TargetDevice);
            DispatchFrame(question, int(question.size()), false);
            EXPECT_EQ(int(transport.Frames.size()), row.Tries);
            EXPECT_EQ(TestMessages().Messages, row.Messages);
        }
    }
}

// A report that cannot be passed on (the line went away, nothing goes out) is still shown and kept: the tool shows
// what the device reported, whatever became of the broadcast.
TEST_F(RequestsWhileHandlingTest, AReportThatCannotBePassedOnIsStillShownAndKept)
{
    TSwitchToolStandIn tool;
    MarkLineLost(QStringLiteral("/dev/ttyUSB0"));
    transport.Frames.clear();
    const QByteArray report = DeviceFrame(Sub, Reporter, SwitchHolderType, 0xE01C, BytesOf({AskedSwitch, 2}), 0xFF, 0xFF);
    DispatchFrame(report, int(report.size()), false);
    ClearLineLost();
    EXPECT_TRUE(transport.Frames.empty()) << "nothing into a lost line";
    EXPECT_EQ(tool.Shown(), std::set<int>{AskedSwitch});
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select Status from tmpUniversalSwitch where SwitchID=%1").arg(AskedSwitch),
                           QStringLiteral("Status")),
              1);
}

} // namespace

} // namespace test_RequestsWhileHandling
