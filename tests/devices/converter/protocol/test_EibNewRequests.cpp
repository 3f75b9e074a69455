// The newer EIB converter's requests against scripted answers on the fake clock, taken by the dispatcher's own
// cases: the frames byte for byte, the answers that end a wait, those ignored (the request sends again and times
// out) and the refusals that end it at once.
#include "tests/support/FamilyRequestTestSupport.h"
#include "comm/frames/zanTargetBytes.h"
#include "devices/converter/eib/zanEibNewRequests.h"
#include "devices/converter/eib/zanEibRequests.h"
#include "devices/converter/zanConverterFamily.h"

namespace test_EibNewRequests {

namespace {

using namespace family_requests;

// The device type that the scripted answers carry as their sender's.
constexpr quint16 EibNew = 1040;

class EibNewRequestsTest : public FamilyRequestsTest {
protected:
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterConverterFamily();
    }
    // The converter answers at that time of the fake clock (from another address with `from`).
    void ConverterAnswersAt(qint64 ms, quint16 op, const QByteArray& payload, quint8 from = Dev)
    {
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(Sub, from, EibNew, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // Reading with at() makes a frame that was never sent fail the test with an exception instead
    // of reading past the end.
    QString SentHex(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).Payload.toHex(' '); }
    quint16 SentOp(std::size_t i = 0) const { return TSent(transport.Frames.at(i)).View.OperationCode(); }
};

// Takes the digits of joined literals, so the answers below can be split where one field ends and
// the next begins.
QByteArray Bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Lighting entry 7 of zone 3: light 5 on 1/10, parameter 9.
const TListTarget LightingEntry{.ListNo = 3, .Status = 7, .ObjectIndex = 3,
                                .Target = {.Kind = 5, .SubNetID = 1, .DeviceID = 10, .First = 9}};
// Target 4 of scene 2 in zone 3: channel 6 of 1/10 at 100 in 5:00.
const TListTarget SceneTarget{.ListNo = 3, .Status = 2, .ObjectIndex = 4,
                              .Target = {.Kind = 4, .SubNetID = 1, .DeviceID = 10, .First = 6, .Second = 100,
                                         .Third = 5, .Fourth = 0}};

// Reads as status F8, kind 00, zone 3, entry 7, the zone again, then the target: kind 5, address
// 1/10, parameter 9. After the status these are the same bytes that writing LightingEntry sends.
const QByteArray LightingAnswer = Bytes("f8" "00" "03" "07" "03" "05" "01" "0a" "09");
// Here the scene number 2 stands between the zone and entry 4. The run time takes the last two
// bytes, high byte first: 5:00 is 300 seconds, which is 01 2C.
const QByteArray SceneAnswer = Bytes("f8" "02" "03" "02" "04" "04" "01" "0a" "06" "64" "012c");

// The operation code and payload are what the request must send; the reply code and answer are
// what the converter is made to send back.
struct TAnsweredCase {
    const char* name;
    std::function<bool()> run;
    quint16 op;
    const char* payload;
    quint16 reply;
    QByteArray answer;
};

// Checks both directions of a request in one pass. In these cases the reply's code is the
// request's code plus one, for example 0x0154 answered by 0x0155.
TEST_F(EibNewRequestsTest, EachRequestSendsItsPayloadAndEndsOnItsAnswer)
{
    // The scene read is called with zone 3, entry 4 and scene 2, yet sends 02 03 02 04: kind,
    // zone, scene, entry. The scene moves ahead of the entry in the frame although it is the last
    // argument.
    const std::vector<TAnsweredCase> cases = {
        {"lighting entry read", [] { return ReadEIBObject(Sub, Dev, EibNewLightingKind, 3, 7); }, 0x0154,
         "00 03 07", 0x0155, LightingAnswer},
        {"curtain entry read", [] { return ReadEIBObject(Sub, Dev, EibNewCurtainKind, 3, 7); }, 0x0154, "01 03 07",
         0x0155, Bytes("f8" "01" "03" "07" "03" "01" "02" "14" "01")},
        {"scene target read: the scene before the entry", [] { return ReadEIBObject(Sub, Dev, EibNewSceneKind, 3, 4, 2); },
         0x0154, "02 03 02 04", 0x0155, SceneAnswer},
        {"curtain mode read", [] { return ReadCurtainMode(Sub, Dev, 3); }, 0x0192, "03", 0x0193, Bytes("f80302")},
        {"curtain mode write", [] { return ModifyCurtainMode(Sub, Dev, 3, EibNewSceneControl); }, 0x0194, "03 02",
         0x0195, Bytes("f8")},
        {"lighting entry write: 8 bytes, the zone twice",
         [] { return ModifyEIBObject(Sub, Dev, EibNewLightingKind, LightingEntry); }, 0x0156,
         "00 03 07 03 05 01 0a 09", 0x0157, Bytes("f8")},
        {"scene target write: 11 bytes, the run time in seconds",
         [] { return ModifyEIBObject(Sub, Dev, EibNewSceneKind, SceneTarget); }, 0x0156,
         "02 03 02 04 04 01 0a 06 64 01 2c", 0x0157, Bytes("f8")},
    };
    for (const TAnsweredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // At 30 ms the first try is still waiting, so a matching answer leaves one frame sent. An
        // answer that was not recognised would show as repeated frames and a time-out message.
        ConverterAnswersAt(30, c.reply, c.answer);
        EXPECT_TRUE(c.run());
        ASSERT_EQ(transport.Frames.size(), 1u) << "ended on the answer";
        EXPECT_EQ(SentOp(), c.op);
        EXPECT_EQ(SentHex(), QString::fromLatin1(c.payload));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(", ").toStdString();
    }
}

// The requests themselves return just success or failure; what was read is fetched afterwards from
// EibNewEntryReply and EibNewCurtainMode.
TEST_F(EibNewRequestsTest, TheReadsKeepWhatTheAnswersCarry)
{
    ConverterAnswersAt(30, 0x0155, SceneAnswer);
    ASSERT_TRUE(ReadEIBObject(Sub, Dev, EibNewSceneKind, 3, 4, 2));
    EXPECT_EQ(EibNewEntryReply(), SceneAnswer) << "the payload from its status on";
    Restart();
    // The answer is status F8, curtain 3 and mode 2. The same 2 is what the write of
    // EibNewSceneControl sends in the test above.
    ConverterAnswersAt(30, 0x0193, Bytes("f80302"));
    ASSERT_TRUE(ReadCurtainMode(Sub, Dev, 3));
    EXPECT_EQ(EibNewCurtainMode(), EibNewSceneControl);
}

// The sender is the converter itself unless a case names another address.
struct TIgnoredCase {
    const char* name;
    std::function<bool()> run;
    quint16 reply;
    QByteArray answer;
    quint8 from = Dev;
};

// An answer that does not match must be treated as if nothing had come: the wait goes on, the
// request is sent again and finally times out.
TEST_F(EibNewRequestsTest, AnswersThatFailTheirTestsAreIgnoredUntilTheTimeOut)
{
    const auto readLighting = [] { return ReadEIBObject(Sub, Dev, EibNewLightingKind, 3, 7); };
    const auto readScene = [] { return ReadEIBObject(Sub, Dev, EibNewSceneKind, 3, 4, 2); };
    const auto writeLighting = [] { return ModifyEIBObject(Sub, Dev, EibNewLightingKind, LightingEntry); };
    // Most cases spoil a single thing in an otherwise good answer, such as entry 8 where 7 was
    // asked for, or the last byte cut off. The answer from address 21 is complete and correct, so
    // nothing but its sender can rule it out.
    const std::vector<TIgnoredCase> cases = {
        {"an entry answer for another entry", readLighting, 0x0155, Bytes("f8000308030501" "0a09")},
        {"an entry answer for another zone", readLighting, 0x0155, Bytes("f8000407040501" "0a09")},
        {"an entry answer without its parameter", readLighting, 0x0155, LightingAnswer.left(8)},
        {"an entry answer from another device", readLighting, 0x0155, LightingAnswer, 21},
        {"a scene answer for another scene", readScene, 0x0155, Bytes("f8020303040401" "0a0664012c")},
        {"a scene answer without its run time", readScene, 0x0155, SceneAnswer.left(11)},
        {"a curtain mode that is not done", [] { return ReadCurtainMode(Sub, Dev, 3); }, 0x0193, Bytes("f00302")},
        {"a curtain mode answer without the mode", [] { return ReadCurtainMode(Sub, Dev, 3); }, 0x0193, Bytes("f803")},
        {"an entry write status neither done nor refused", writeLighting, 0x0157, Bytes("01")},
        {"a curtain mode write status neither done nor refused",
         [] { return ModifyCurtainMode(Sub, Dev, 3, EibNewCurtainControl); }, 0x0195, Bytes("00")},
    };
    for (const TIgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // One bad answer falls into each of the four waits, 30 ms after its try begins, so a later
        // try cannot accept what the first one ignored.
        for (int t = 0; t < 4; ++t)
            ConverterAnswersAt(30 + t * ReplyTimeoutMs, c.reply, c.answer, c.from);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(transport.Frames.size(), 4u);
        // An entry's write names itself; the reads and the curtain mode's write leave it to what runs (nothing here).
        const QString timeOut = c.reply == 0x0157 ? MainText("99915") : Text("public", "99915");
        // One message also means that the ignored answers are not reported to the user.
        EXPECT_EQ(TestMessages().Messages, QStringList{timeOut}) << "the time-out alone";
    }
}

// Status F5 is a definite no and ends the wait, unlike the unknown status values above, which are
// ignored and lead to all four tries.
TEST_F(EibNewRequestsTest, RefusedWritesEndAtOnce)
{
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"entry write", [] { return ModifyEIBObject(Sub, Dev, EibNewSceneKind, SceneTarget); }},
        {"curtain mode write", [] { return ModifyCurtainMode(Sub, Dev, 3, EibNewSceneControl); }},
    };
    for (const auto& [name, run] : writes) {
        SCOPED_TRACE(name);
        Restart();
        // The name picks the reply code that belongs to the write. It is compared as a string_view
        // because comparing the plain pointers would not compare their text.
        ConverterAnswersAt(30, std::string_view(name) == "entry write" ? 0x0157 : 0x0195, Bytes("f5"));
        EXPECT_FALSE(run());
        EXPECT_EQ(transport.Frames.size(), 1u) << "no further try after the refusal";
        // Both writes share this refusal text, although their time-out texts are taken from
        // different places.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    }
}

} // namespace

} // namespace test_EibNewRequests
