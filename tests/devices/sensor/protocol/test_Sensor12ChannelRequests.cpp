// The 12-channel sensor requests against scripted answers on the fake clock: every try and text of a silent
// device, refusals, errors, the echo waits, the layouts chosen by device type and the values refused before
// anything is sent.
#include "foundation/state/zanProgramState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/protocol/zanSensorReply.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "devices/sensor/protocol/zanSensorState.h"

#include <functional>

namespace test_Sensor12ChannelRequests {

namespace {

using namespace family_requests;

// Runs the blocking sensor requests against a fake clock and a recording transport. A test plants
// its answers first and then calls the request, whose waiting carries the clock on to them;
// afterwards it checks the result, the frames sent and the messages shown. An answer carries the
// code of its request plus one. Table tests call Restart for each case so that frames and messages
// do not add up. EveryRequest is one table shared by the tests of silence, refusal, errors and
// closing.
class Sensor12ChannelRequestsTest : public FamilyRequestsTest {
protected:
    // The real sensor reply unit for a 114 at the scripted address: it fills the echo values.
    void AnswerAsSensorAt(qint64 ms, quint16 op, const QByteArray& payload)
    {
        // Captures by value because the callback runs only when the clock gets there, long after a
        // temporary payload of the caller is gone.
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, Dev, 114, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // To be called before a test of echo waits, since these compare the numbers that this unit
    // takes from the reply.
    void UseSensorReplyUnit() { RegisterReplyEntry({16}, ReceiveUDPOfSwitchSensor); }
    // A time of the fake clock `ms` from now (the clock runs on across Restart).
    qint64 After(qint64 ms) const { return clock.now + ms; }

    // A request confirmed at once: the one frame it sent carries its code and exactly this payload.
    struct TPayloadCase {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        const char* payload;   // hex, bytes apart
    };
    void ExpectPayloadCases(const std::vector<TPayloadCase>& cases)
    {
        for (const TPayloadCase& c : cases) {
            SCOPED_TRACE(c.name);
            Restart();
            // Confirmed 30 ms into the first try, so a second frame would mean that the request
            // did not accept the answer.
            AnswerAt(After(30), quint16(c.op + 1), BytesOf({0xF8}));
            EXPECT_TRUE(c.run());
            // Stops before Frames[0] would be read from an empty list. It returns from this
            // helper, so the remaining cases are skipped too.
            ASSERT_EQ(transport.Frames.size(), 1u);
            EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), c.op);
            // toHex writes lower-case digits with a blank between bytes, and the expected texts
            // have to be in the same form.
            EXPECT_EQ(TSent(transport.Frames[0]).Payload.toHex(' '), c.payload);
        }
    }
};

// One request with the code it sends and the texts it shows when the device stays silent or
// refuses.
struct TRequest {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    QString timeoutText;
    QString refusalText;   // empty: the refusal is not watched
    int msPerTry = ReplyTimeoutMs;
};

QString Public(const char* key)
{
    // Reads through the LanguageIni pointer, so a language file has to be open by then.
    return LanguageIni->ReadString(QStringLiteral("public"), QString::fromLatin1(key));
}

QString NotTransferred()
{
    return LanguageIni->ReadString(QStringLiteral("frmRemoteSender"), QStringLiteral("03849"));
}

// Built anew on each call, since the texts come from the language file open at that moment. The
// arguments pass the requests' own checks, so every row gets as far as sending a frame.
std::vector<TRequest> EveryRequest()
{
    const QString noAnswer = Public("99915");
    const QString notConfirmed = Public("99903");
    const QString refused = Public("99917");
    // The older writes say what the device refused.
    const auto refusedWrite = [](const char* key) {
        return LanguageIni->ReadString(QStringLiteral("frm12ChannelSensor"), QString::fromLatin1(key));
    };
    // Captured by value below, because the lambdas run after this function has returned.
    const TSensorSettingBuf setting{};
    // Only the switch type read has an empty refusal text, which the refusal test takes as a
    // request that goes on waiting. The key enables appear with both families of codes: 114 reads
    // with 0x0128 and 116 writes with 0x20B2.
    return {
        {"switch types", [] { return ReadMultiSensorKeyType(Sub, Dev, 0, true); }, 0xD205, noAnswer, {}},
        {"switch type write", [] { return Modify12SensorSwitchType(Sub, Dev, 114, {1}); }, 0xD207, noAnswer,
         refusedWrite("00200")},
        {"power-on write", [] { return ModifyMultiSensorPowerOnResume(Sub, Dev, 114, {1}); }, 0xD203,
         LanguageIni->ReadString(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00940")), refused},
        {"modes", [] { return Read12SensorMode(Sub, Dev, 0); }, 0xD230, noAnswer, refused},
        {"mode write", [] { return Modify12SensorMode(Sub, Dev, 114, {1}); }, 0xD232, noAnswer, refusedWrite("00201")},
        {"remark", [] { return Read12SensorOnOffRemark(Sub, Dev, 1, 1, 320); }, 0xD210, noAnswer, refused},
        {"remark write", [] { return Modify12SensorOnOffRemark(Sub, Dev, 1, 1, "Door"); }, 0xD220, notConfirmed,
         refusedWrite("00202")},
        {"close delay", [] { return Read12SensorCloseDelay(Sub, Dev, 1, 1, 321); }, 0xD218, noAnswer, refused},
        {"close delay write", [] { return Modify12SensorOffDelay(Sub, Dev, 1, 1, 1, 30); }, 0xD20C, notConfirmed,
         refusedWrite("00203")},
        {"target, 500 ms a try", [] { return Read12SensorObject(Sub, Dev, 1, 1, 7, 322); }, 0xD21C, noAnswer, refused,
         500},
        {"analog limits", [] { return Read12SensorEnableHighLow(Sub, Dev, 4); }, 0xD932, noAnswer, refused},
        {"analog limits write",
         [] { return Modify12SensorEnableHighLow(Sub, Dev, 4, AnalogChannelValid, "0.5", "10.0"); }, 0xD934, noAnswer,
         refused},
        {"key record", [] { return Read12SensorSecurity(Sub, Dev, 1); }, 0x0124, NotTransferred(), refused},
        {"key record write", [setting] { return Modify12SensorSecurity(Sub, Dev, setting); }, 0x0126,
         NotTransferred(), refused},
        {"key status", [] { return Read12SensorKeyStatus(Sub, Dev, 4); }, 0x012C, NotTransferred(), refused},
        {"key enables", [] { return Read12SensorKeyEnable(Sub, Dev, 114); }, 0x0128, NotTransferred(), refused},
        {"key enable write", [] { return Modify12SensorKeyEnable(Sub, Dev, 116, {1, 0, 1, 0}); }, 0x20B2,
         NotTransferred(), refused},
        {"re-trigger", [] { return Read12SensorRetrigger(Sub, Dev); }, 0x0158, NotTransferred(), refused},
        {"re-trigger write", [] { return Modify12SensorRetrigger(Sub, Dev, {1, 1, 0, 0}); }, 0x015A, NotTransferred(),
         refused},
        {"analog kinds", [] { return ReadOrModify12SensorAnalog(Sub, Dev, AnalogKindsRead); }, 0x0150,
         NotTransferred(), refused},
        {"analog kind write", [] { return ReadOrModify12SensorAnalog(Sub, Dev, AnalogKindsWrite, {0, 1, 1, 0}); },
         0x0152, NotTransferred(), refused},
    };
}

TEST_F(Sensor12ChannelRequestsTest, SilentDeviceGetsEveryTryThenTheRequestsOwnMessage)
{
    std::vector<TSilentCase> cases;
    for (const TRequest& r : EveryRequest())
        cases.push_back({.name = r.name, .run = r.run, .op = r.op, .message = r.timeoutText, .msPerTry = r.msPerTry});
    // The same read with false as its last argument: the tries stay the same, but the expected
    // message is empty.
    cases.push_back({"switch types, quietly", [] { return ReadMultiSensorKeyType(Sub, Dev, 0, false); }, 0xD205, {}});
    ExpectSilentDeviceCases(cases);
}

TEST_F(Sensor12ChannelRequestsTest, ARefusalEndsEveryRequestAtOnceButTheSwitchTypeRead)
{
    for (const TRequest& r : EveryRequest()) {
        SCOPED_TRACE(r.name);
        Restart();
        // 0xF5 in place of 0xF8 is a refusal. Several are planted so that the switch type read
        // meets one in each of its four tries and still goes on.
        for (int at : {30, 2030, 4030, 6030})
            AnswerAt(at, quint16(r.op + 1), BytesOf({0xF5}));
        EXPECT_FALSE(r.run());
        if (r.refusalText.isEmpty()) {
            EXPECT_EQ(transport.Frames.size(), 4u) << "kept waiting through every try";
            // A request that does not watch for refusals ends like one to a silent device, with
            // the timeout text.
            EXPECT_EQ(TestMessages().Messages, QStringList{r.timeoutText});
        } else {
            EXPECT_EQ(transport.Frames.size(), 1u) << "ended at once";
            EXPECT_EQ(TestMessages().Messages, QStringList{r.refusalText});
        }
    }
}

TEST_F(Sensor12ChannelRequestsTest, AnErrorOrTheProgramClosingEndsEveryRequest)
{
    for (const TRequest& r : EveryRequest()) {
        SCOPED_TRACE(r.name);
        Restart();
        // Thrown from inside the wait. The request catches it, returns false and reports the text
        // followed by its own name in brackets.
        clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
        EXPECT_FALSE(r.run()) << "an error is a failure, reads included";
        ASSERT_EQ(TestMessages().Errors.size(), 1);
        EXPECT_TRUE(TestMessages().Errors[0].startsWith("lost(TfrmMain."));

        Restart();
        clock.At(clock.now + 10, [] { IsAppClosing = true; });
        // Closing ends the wait with true and without a message, so true alone does not prove that
        // an answer arrived.
        EXPECT_TRUE(r.run());
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        // The flag is global; left set, it would end the requests of the next round before their
        // error is thrown.
        IsAppClosing = false;
    }
}

TEST_F(Sensor12ChannelRequestsTest, EchoWaitsEndOnlyOnTheNumbersTheyWaitFor)
{
    UseSensorReplyUnit();
    // After the status byte come the three numbers the wait compares: input, state and target.
    const auto target = [](quint8 input, quint8 state, quint8 object) {
        return BytesOf({0xF8, input, state, object, 85, 1, 9, 4, 5, 0, 70});
    };
    // A reply for input 1, state 0, target 3 shares the input with the read of input 1, state 1, target 7.
    AnswerAsSensorAt(30, 0xD21D, target(1, 0, 3));
    // The matching reply still falls within the first 500 ms try, hence one frame, and the clock
    // stops at exactly 300.
    AnswerAsSensorAt(300, 0xD21D, target(1, 1, 7));
    EXPECT_TRUE(Read12SensorObject(Sub, Dev, 1, 1, 7, 322));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(clock.now, 300) << "the stray reply did not end the wait";

    Restart();
    // Input and target match here and only the state differs, 0 instead of 1. With one such reply
    // in each 500 ms try, all four tries are used up and the read fails.
    for (int at : {30, 530, 1030, 1530})
        AnswerAsSensorAt(After(at), 0xD21D, target(1, 0, 7));
    EXPECT_FALSE(Read12SensorObject(Sub, Dev, 1, 1, 7, 322));
    EXPECT_EQ(transport.Frames.size(), 4u);

    // The remark read: input and state both.
    Restart();
    const QByteArray door = QByteArray("Door").leftJustified(20, ' ');
    AnswerAsSensorAt(After(30), 0xD211, BytesOf({0xF8, 2, 0}) + door);
    // The reply at 30 has state 0 and is passed over. The right one comes at 2030, after the first
    // try of 2000 ms, so a second frame has gone out.
    AnswerAsSensorAt(After(2030), 0xD211, BytesOf({0xF8, 2, 1}) + door);
    EXPECT_TRUE(Read12SensorOnOffRemark(Sub, Dev, 2, 1, 320));
    EXPECT_EQ(transport.Frames.size(), 2u);

    // The main window's target write: its confirmation counts once it echoes one number written (input, state or
    // target) in its place.
    Restart();
    AnswerAsSensorAt(After(30), 0xD21F, BytesOf({0xF8, 4, 9, 7}));
    // Written were input 1, state 2 and target 3. The echo 4, 9, 7 matches none of them, while 4,
    // 9, 3 matches the target, and one match is enough.
    AnswerAsSensorAt(After(2030), 0xD21F, BytesOf({0xF8, 4, 9, 3}));
    EXPECT_TRUE(Modify12SensorObjectInfo(Sub, Dev, 1, 2, 3, 1, 9, 85, 1, 2, 0, 5, 114, 0));
    EXPECT_EQ(transport.Frames.size(), 2u) << "a confirmation of nothing written did not end the first try";
}

TEST_F(Sensor12ChannelRequestsTest, TheEditorsDeviceTypeLaysOutTheCloseDelays)
{
    struct TCase {
        quint16 type;
        const char* delayWrite;
        const char* delayRead;
    };
    // One minute 30 is 90 seconds, 0x005A with the high byte first. Types 114 and 115 put the
    // state between input and delay, giving 02 00 00 5a; for 94 and 0 it is left out, giving 02 00
    // 5a. The read differs in the same way.
    for (const TCase& c : {TCase{115, "02 00 00 5a", "02 00"}, TCase{114, "02 00 00 5a", "02 00"},
                           TCase{94, "02 00 5a", "02"}, TCase{0, "02 00 5a", "02"}}) {
        SCOPED_TRACE(c.type);
        Restart();
        // The two requests take no device type as an argument, so the layout depends on this
        // global being set before they are called.
        Cur12SensorType = c.type;
        AnswerAt(After(30), 0xD20D, BytesOf({0xF8}));
        // Both answers are planted before either call; their codes differ, so neither request can
        // end on the other's answer.
        AnswerAt(After(60), 0xD219, BytesOf({0xF8}));
        EXPECT_TRUE(Modify12SensorOffDelay(Sub, Dev, 2, 0, 1, 30));
        EXPECT_TRUE(Read12SensorCloseDelay(Sub, Dev, 2, 0, 321));
        ASSERT_EQ(transport.Frames.size(), 2u);
        EXPECT_EQ(TSent(transport.Frames[0]).Payload.toHex(' '), c.delayWrite);
        EXPECT_EQ(TSent(transport.Frames[1]).Payload.toHex(' '), c.delayRead);
    }
}

TEST_F(Sensor12ChannelRequestsTest, KeyEnablesUseTheCodesOfTheDeviceType)
{
    struct TCase {
        quint16 type;
        quint16 read;
        quint16 write;
    };
    // Here the type is passed as an argument, and 116 is the one with codes of its own.
    for (const TCase& c : {TCase{115, 0x0128, 0x012A}, TCase{114, 0x0128, 0x012A}, TCase{116, 0x20B0, 0x20B2}}) {
        SCOPED_TRACE(c.type);
        Restart();
        // The other family of codes answers first: only the request's own reply ends it.
        AnswerAt(After(30), c.read == 0x0128 ? 0x20B1 : 0x0129, BytesOf({1, 1, 1, 1}));
        // The request's own reply comes only in the second try, so two frames show that the
        // foreign one at 30 was ignored. Its four bytes are the enables themselves, without a
        // status byte in front.
        AnswerAt(After(2030), quint16(c.read + 1), BytesOf({1, 0, 1, 0}));
        EXPECT_TRUE(Read12SensorKeyEnable(Sub, Dev, c.type));
        ASSERT_EQ(transport.Frames.size(), 2u);
        EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), c.read);
        EXPECT_TRUE(TSent(transport.Frames[0]).Payload.isEmpty());

        Restart();
        AnswerAt(After(30), quint16(c.write + 1), BytesOf({0xF8}));
        EXPECT_TRUE(Modify12SensorKeyEnable(Sub, Dev, c.type, {1, 0, 0, 1}));
        ASSERT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), c.write);
        EXPECT_EQ(TSent(transport.Frames[0]).Payload.toHex(' '), "01 00 00 01");
    }
}

TEST_F(Sensor12ChannelRequestsTest, PerInputWritesSendOneByteForEachInputOfTheType)
{
    // The length follows the device type, not the array passed in: seven values are cut to four
    // for 92, two are filled up to twelve for 114, and twenty are cut to thirteen for 116.
    ExpectPayloadCases({
        {"92 has four inputs: the rest of the array stays here",
         [] { return Modify12SensorSwitchType(Sub, Dev, 92, {1, 0, 1, 1, 1, 1, 1}); }, 0xD207, "01 00 01 01"},
        {"114 has twelve: inputs without a value send 0", [] { return Modify12SensorMode(Sub, Dev, 114, {1, 1}); },
         0xD232, "01 01 00 00 00 00 00 00 00 00 00 00"},
        {"116, thirteen power-on states",
         [] { return ModifyMultiSensorPowerOnResume(Sub, Dev, 116, std::vector<quint8>(20, 2)); }, 0xD203,
         "02 02 02 02 02 02 02 02 02 02 02 02 02"},
    });

    Restart();
    EXPECT_FALSE(Modify12SensorSwitchType(Sub, Dev, 9999, {1, 1}));
    EXPECT_TRUE(transport.Frames.empty()) << "a type without inputs has no payload";
    // An unknown type is reported as an error, not as a message to the user.
    EXPECT_EQ(TestMessages().Errors.size(), 1);
}

TEST_F(Sensor12ChannelRequestsTest, SettingPayloadsGoOutAsTheDeviceExpectsThem)
{
    // The leading 0xF8 is the status of a read and is not sent back; the payload starts with the 1
    // after it.
    const TSensorSettingBuf setting{0xF8, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Limits travel as tenths in one byte: 0.5 is 5, 10.0 is 100 or 0x64, 12.5 is 125 or 0x7d, and
    // 25.5 is 255, the most a byte holds. The valid flag goes out as f8 and the invalid one as f5.
    // Blanks around a limit or a remark are trimmed, and the remark is then filled up with blanks,
    // 0x20, to 20 bytes.
    ExpectPayloadCases({
        {"limits 0.5 and 10.0 in tenths",
         [] { return Modify12SensorEnableHighLow(Sub, Dev, 5, AnalogChannelValid, "0.5", "10.0"); }, 0xD934,
         "05 f8 05 64"},
        {"limits 12.5 and 25.5, a whole number too",
         [] { return Modify12SensorEnableHighLow(Sub, Dev, 6, AnalogChannelInvalid, "12.5", " 25.5 "); }, 0xD934,
         "06 f5 7d ff"},
        {"the nine setting bytes after the status", [&] { return Modify12SensorSecurity(Sub, Dev, setting); },
         0x0126, "01 02 03 04 05 06 07 08 09"},
        {"analog kinds 0, 1, 1, 0", [] { return ReadOrModify12SensorAnalog(Sub, Dev, AnalogKindsWrite, {0, 1, 1, 0}); },
         0x0152, "00 01 01 00"},
        {"the analog kinds read sends nothing more",
         [] { return ReadOrModify12SensorAnalog(Sub, Dev, AnalogKindsRead, {1, 1, 1, 1}); }, 0x0150, ""},
        {"remark: input, state, 20 bytes",
         [] { return Modify12SensorOnOffRemark(Sub, Dev, 4, 2, QStringLiteral("  Gate  ")); }, 0xD220,
         "04 02 47 61 74 65 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20"},
        {"key status asks for four", [] { return Read12SensorKeyStatus(Sub, Dev, 4); }, 0x012C, "04"},
    });
}

TEST_F(Sensor12ChannelRequestsTest, ValuesWithoutAFrameAreRefusedBeforeAnythingIsSent)
{
    // 25.6 would need 256 tenths, one more than a byte holds, and 1.25 has a digit too many. A
    // comma, a sign or a missing digit before the point is refused as well.
    for (const char* text : {"25.6", "1.25", "abc", "", "-1", "100", "1,5", ".5"}) {
        SCOPED_TRACE(text);
        Restart();
        // The lower limit 1.0 is valid, so the refusal is due to the tested text alone.
        EXPECT_FALSE(Modify12SensorEnableHighLow(Sub, Dev, 4, AnalogChannelValid, "1.0", text));
        EXPECT_TRUE(transport.Frames.empty());
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(TestMessages().Messages[0],
                  QString(Public("99907")).replace('%', text).replace('&', "0.0").replace('*', "25.5"));
    }

    Restart();
    // 2 is neither the read nor the write code. Unlike a bad limit typed by the user, it ends as
    // an error that carries the name of the request.
    EXPECT_FALSE(ReadOrModify12SensorAnalog(Sub, Dev, 2, {0, 1, 1, 0}));
    EXPECT_TRUE(transport.Frames.empty());
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.ReadOrModify12SensorAnalog)"));
}

} // namespace

} // namespace test_Sensor12ChannelRequests
