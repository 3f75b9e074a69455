#pragma once
// The families' requests against scripted device answers (fake clock, recording transport) and against the
// simulator on loopback: one table of cases per family, run by the checks below, so that each family's tests
// hold only its own cases.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopbackSupport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanCommunicateWay.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/state/zanTransportState.h"
#include "comm/transport/zanUDPDatagram.h"
#include "foundation/text/zanError.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanForm.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace family_requests {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 RelayType = 423;   // device area 6
constexpr quint16 HotelType = 603;   // a hotel model (its delays travel on 0xE90A)

inline QByteArray Remark(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

inline QByteArray Repeated(int count, char byte)
{
    return QByteArray(count, byte);
}

class TTitledMain final : public TZanFormOf<QWidget> {
public:
    TTitledMain() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

// A request to a device that never answers.
struct TSilentCase {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    QString message;   // empty: silent
    int tries = 4;
    int msPerTry = ReplyTimeoutMs;
    QString caption = QStringLiteral("Main");
};

// A read answered at 30 ms; `check` runs at 20 ms, while it waits.
struct TContextCase {
    const char* name;
    std::function<bool()> run;
    quint16 reply;
    std::function<void()> check;
};

// A request whose wait meets an error at 10 ms: what it returns, and the error box it shows (empty: none).
struct TErrorCase {
    const char* name;
    std::function<bool()> run;
    bool expected;
    QString error;
};

class FamilyRequestsTest : public TScriptedDeviceTest {
protected:
    void AnswerAt(qint64 ms, quint16 op, const QByteArray& payload = {})
    {
        AnswerFromAt(ms, Sub, Dev, op, payload);
    }
    qint64 Gap(std::size_t first, std::size_t second) const
    {
        return transport.SentAt.at(second) - transport.SentAt.at(first);
    }
    QString MainText(const char* key) const { return Text("frmMainZanVelmora", key); }

    // Every try goes out, the tries are a time-out apart, and the request's own message follows the last.
    void ExpectSilentDeviceCases(const std::vector<TSilentCase>& cases)
    {
        for (const TSilentCase& c : cases) {
            SCOPED_TRACE(c.name);
            Restart();
            EXPECT_FALSE(c.run());
            ASSERT_EQ(transport.Frames.size(), std::size_t(c.tries));
            const TSent sent(transport.Frames[0]);
            EXPECT_EQ(sent.View.OperationCode(), c.op);
            EXPECT_EQ(sent.View.TargetSubNetID(), Sub);
            EXPECT_EQ(sent.View.TargetDeviceID(), Dev);
            if (c.tries > 1) {
                EXPECT_EQ(Gap(0, 1), c.msPerTry);
            }
            EXPECT_EQ(TestMessages().Messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
            if (!c.message.isEmpty()) {
                EXPECT_EQ(TestMessages().Captions, QStringList{c.caption});
            }
            EXPECT_TRUE(TestMessages().Errors.isEmpty());
        }
    }

    // The context and echo numbers are set before the wait, and the reply state is reset after the reply.
    void ExpectContextCases(const std::vector<TContextCase>& cases)
    {
        for (const TContextCase& c : cases) {
            SCOPED_TRACE(c.name);
            Restart();
            CurContextCode = 999;
            AnswerAt(30, c.reply, BytesOf({0xF8}));
            clock.At(20, c.check);   // while the request waits
            EXPECT_TRUE(c.run());
            EXPECT_EQ(transport.Frames.size(), 1u);
            EXPECT_EQ(LastReplyCommand, -1) << "the reply state is reset after the reply";
        }
    }

    // An error during the wait ends each request with its own result and its own error box.
    void ExpectErrorCases(const std::vector<TErrorCase>& cases)
    {
        for (const TErrorCase& c : cases) {
            SCOPED_TRACE(c.name);
            Restart();
            clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
            EXPECT_EQ(c.run(), c.expected);
            EXPECT_EQ(TestMessages().Errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error});
        }
    }

    // A frame sent without waiting while another request waits goes out and leaves that request's reply state
    // alone (the waiting request is a remark read answered at 20 ms).
    void ExpectSendWithoutWaitLeavesAWaitingRequestAlone(const std::function<void()>& send, quint16 op)
    {
        Restart();
        clock.At(10, [&] {
            send();
            EXPECT_EQ(CurSubNetID, Sub);
            EXPECT_EQ(CurContextCode, 138);
            EXPECT_FALSE(IsSearchMode);
        });
        AnswerAt(20, 0x000F);
        EXPECT_EQ(RunBusRequest(DeviceRequestWithContext(Sub, Dev, 0x000E, 138)), TWaitOutcome::Replied);
        ASSERT_EQ(transport.Frames.size(), 2u);
        EXPECT_EQ(TSent(transport.Frames[1]).View.OperationCode(), op);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "no busy message for frames that do not wait";
    }

    TTitledMain main;
};

// A request through the program's real UDP way to the simulator on loopback: what reaches the bus, byte for
// byte, and its end on the device's answer.
struct TBusCase {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    QByteArray payload;
    int reply = -1;        // the code the device answers with; -1: nothing is awaited
    bool isLong = false;
    quint8 target = Dev;   // device ID the frame goes to (sub-net 255 with 255)
    QByteArray answer = {}; // the answer's payload; empty: F8 01 02 03 (a read whose answer must name the item it
                            // asked for gives its own)
};

class FamilyRequestsOnBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        device = &bus.AddDevice(Sub, Dev, RelayType, "Relay");
        // The families' reply units as far as these requests need them: they keep what the expected device
        // answers in RecBuf and mark it, and the 12-channel sensor's unit takes the three numbers its confirmation
        // echoes.
        RegisterReplyEntry({6}, [](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
                return;
            RecBuf.fill(0);
            std::copy_n(frame.constData(), std::min<std::size_t>(frame.size(), RecBuf.size()), RecBuf.begin());
            if (op == 0xD21F) {
                ReplyEchoNo1 = view.Payload(1);
                ReplyEchoNo2 = view.Payload(2);
                ReplyEchoNo3 = view.Payload(3);
            }
            LastReplyCommand = op;
        });
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    void ExpectBusCases(const std::vector<TBusCase>& cases)
    {
        for (const TBusCase& c : cases)
            if (c.reply >= 0)
                device->AddRule({.Request = c.op,
                                 .Reply = quint16(c.reply),
                                 .Answer = c.answer.isEmpty() ? BytesOf({0xF8, 1, 2, 3}) : c.answer});

        for (const TBusCase& c : cases) {
            SCOPED_TRACE(c.name);
            bus.Requests.clear();
            EXPECT_TRUE(EndsWithoutATimeOut(c.run));
            // A frame that is not waited for may still be on its way. (The bus port is shared: only the frames
            // of the request's own code count.)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.PayloadsOf(c.op).empty(); }, 1000));
            ASSERT_EQ(bus.PayloadsOf(c.op).size(), 1u) << "sent once";
            const auto frame = std::find_if(bus.Requests.begin(), bus.Requests.end(),
                                            [&c](const QByteArray& request) {
                                                return TFrameView(request).OperationCode() == c.op;
                                            });
            const TFrameView sent(*frame);
            EXPECT_EQ(sent.TargetSubNetID(), c.target == 255 ? 255 : Sub);
            EXPECT_EQ(sent.TargetDeviceID(), c.target);
            EXPECT_EQ(sent.IsLong(), c.isLong);
            EXPECT_EQ(PayloadOf(sent).toHex(' '), c.payload.toHex(' '));
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }

    TSimBus bus;
    TSimDevice* device = nullptr;
    std::unique_ptr<TSimUdpLink> udp;
};

} // namespace family_requests
