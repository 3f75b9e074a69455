// The area-24 converters' requests on the fake clock against a silent or scripted converter: their tries and
// time-out texts, their refusal of a type or table kind that has no such request, and their errors.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/converter/cbus/zanConverterRequests.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/zanConverterFamily.h"

namespace test_ConverterTableRequests {

namespace {

using namespace family_requests;

class ConverterTableRequestsTest : public FamilyRequestsTest {
protected:
    // The base set-up comes first, so that the converter family is registered in the environment
    // it prepares.
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterConverterFamily();
    }
    static QString PublicText(const char* key) { return Text("public", key); }
};

// No answer is scripted, so each request uses up its tries. The expected texts differ on purpose:
// the configuration write has a message of its own, the mode read adds its operation code, and the
// RS485 remark read uses a fixed English text.
TEST_F(ConverterTableRequestsTest, ASilentConverterIsAskedFourTimesThenEachRequestSaysSo)
{
    const QString timeOut = PublicText("99915");
    ExpectSilentDeviceCases({
        {"command read of a C-BUS type", [] { return ReadSumSungCommand(Sub, Dev, 1, 1501, 1013); }, 0xE410, timeOut},
        {"remark read of the Samsung type", [] { return ReadSumSungCommandRemark(Sub, Dev, 1, 1500, 1005); }, 0xE409,
         timeOut},
        {"remark write", [] { return ModifySumSungCMDRemark(Sub, Dev, 1, QStringLiteral("x"), 1013, 4); }, 0xDA6B,
         timeOut},
        {"configuration write",
         [] { return ModifySumSungCMDConfig(Sub, Dev, 1, 0, 0, 0, 0, 0); }, 0xE403,
         Text("other", "00441")},
        {"mode read", [] { return zanReadRS232ToBUSMode(Sub, Dev); }, 0xE42C,
         timeOut + QStringLiteral("(") + Text("frmTest", "00004") + QStringLiteral("0xE42C)")},
        {"RS485 remark read", [] { return ReadBusToRs485Remark(Sub, Dev, 1); }, 0xDA69, QStringLiteral(" Time out!"),
         4, ReplyTimeoutMs, QString()},
    });
}

TEST_F(ConverterTableRequestsTest, TheObjectReadKeepsItsContextWhileItWaitsAndGivesItBackAtTheEnd)
{
    // The check has to be scheduled before the request, which does not return until its tries are
    // over. At 20 ms the first try is still waiting, so the context must hold the 1502 passed in;
    // after the failure it must be 0 again.
    clock.At(20, [] { EXPECT_EQ(CurContextCode, 1502); });
    EXPECT_FALSE(ReadSumSungObject(Sub, Dev, 3, 4, 1502, 1009));
    ASSERT_EQ(transport.Frames.size(), 4u);
    // Only the command and object numbers travel in the frame; the context code and the device
    // type stay on this side.
    EXPECT_EQ(TSent(transport.Frames[0]).Payload, BytesOf({3, 4}));
    EXPECT_EQ(Gap(0, 1), ReplyTimeoutMs) << "its pause after the send is part of the try";
    EXPECT_EQ(CurContextCode, 0);
}

// The refusal comes before anything is sent: no frame, a false result and one message, the same
// for a wrong device type and a wrong table kind.
TEST_F(ConverterTableRequestsTest, ATypeOrTableKindWithoutTheRequestSendsNothing)
{
    const QString noSuchTable = Text("other", "00440");
    // Table kinds 0 and 5 lie just outside what is accepted: kind 4 with the same type 1013 is
    // sent in the test of the silent converter. Type 1005 is likewise known to the remark read
    // there, but has no command write.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases{
        {"command read of a relay type", [] { return ReadSumSungCommand(Sub, Dev, 1, 1501, RelayType); }},
        {"object read of a relay type", [] { return ReadSumSungObject(Sub, Dev, 1, 1, 1502, RelayType); }},
        {"command write of the Samsung type",
         [] { return ModifySumSungCMDConfigFor1006(Sub, Dev, 1, BytesOf({1}), 1005, 1); }},
        {"remark write of table kind 0", [] { return ModifySumSungCMDRemark(Sub, Dev, 1, QString(), 1013, 0); }},
        {"remark write of table kind 5", [] { return ModifySumSungCMDRemark(Sub, Dev, 1, QString(), 1013, 5); }},
        {"object write of a relay type",
         [] { return ModifySumSungObject(Sub, Dev, {.CommandNo = 1, .ObjectNo = 1, .DeviceType = RelayType}); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        // Each case starts over, so the frames and messages checked below belong to it alone.
        Restart();
        EXPECT_FALSE(run());
        EXPECT_TRUE(transport.Frames.empty());
        EXPECT_EQ(TestMessages().Messages, QStringList{noSuchTable});
    }
}

TEST_F(ConverterTableRequestsTest, ARefusalEndsEveryRequestAtOnce)
{
    struct TCase {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
    };
    // Each request is paired with the operation code of its own answer, since a refusal arrives
    // under that code and is told apart by its status byte.
    const std::vector<TCase> cases{
        {"trigger read", [] { return ReadRs232Command(Sub, Dev, 1); }, 0xE421},
        {"string write", [] { return ModifyRs232ObjectInfo(Sub, Dev, 1, 1, BytesOf({0}), 0); }, 0xE427},
        {"mode write", [] { return ModifyRS232ToBUSMode(Sub, Dev, 1); }, 0xE42F},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The refusal, status F5, arrives at 30 ms within the first wait. One frame in total shows
        // that it ends the request, where silence would lead to further tries.
        clock.At(30, [reply = c.reply] {
            const QByteArray frame = DeviceFrame(Sub, Dev, 1013, reply, BytesOf({0xF5, 1}));
            DispatchFrame(frame, int(frame.size()), false);
        });
        EXPECT_FALSE(c.run());
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_EQ(TestMessages().Messages, QStringList{PublicText("99917")});
    }
}

TEST_F(ConverterTableRequestsTest, AnErrorEndsARequestAsFailed)
{
    // The name inside lost(...) is part of what is checked. The string write reports its error as
    // ModifySumSungCMDConfigFor1006, not under the name it was called by.
    ExpectErrorCases({
        {"command read", [] { return ReadSumSungCommand(Sub, Dev, 1, 1501, 1013); }, false, "lost(ReadSumSungCommand)"},
        {"string write", [] { return ModifyRs232ObjectInfo(Sub, Dev, 1, 1, {}, 0); }, false,
         "lost(ModifySumSungCMDConfigFor1006)"},
    });
    Restart();
    // This is refused before the first try, so it fails without a frame and without waiting for a
    // time-out.
    EXPECT_FALSE(ModifyComSetting(Sub, Dev, BytesOf({1, 2}), 1, 0));
    EXPECT_TRUE(transport.Frames.empty()) << "settings shorter than asked for are not sent";
}

} // namespace

} // namespace test_ConverterTableRequests
