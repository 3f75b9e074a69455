// The panel request procedure on the fake clock: tries, give-up and refusal texts, closing, and a second request
// during a wait.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "devices/panel/protocol/zanPanelRequest.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"

namespace test_PanelRequest {

namespace {

// Runs RunPanelRequest over a transport that records frames and a clock that the tests control.
// Answers and events are put on the clock before a request starts, because the call returns only
// once its wait has ended. The outcome is then read from the result, the frames sent, the message
// texts and the shared reply state. LevelWrite supplies the usual request, and a test that needs
// another variant changes a copy.
class TPanelRequestTest : public TPanelTest {
protected:
    // The LED panel answers `op` with the payload `ms` after the start.
    void AnswerAt(qint64 ms, quint16 op, const QByteArray& payload) { TPanelTest::AnswerAt(ms, LedPanel, op, payload); }
    static TPanelRequest LevelWrite()
    {
        return {.SubNetID = 1,
                .DeviceID = LedPanel,
                .Op = 0xE012,
                .Payload = QByteArray::fromHex("3264"),
                .Variant = TPanelRequestVariant::WriteWithRefusal,
                .Name = QStringLiteral("ModifyPanelLEDLevel")};
    }
};

TEST_F(TPanelRequestTest, ASilentPanelGetsFourTriesThenTheGiveUpText)
{
    TPanelRequest read{.SubNetID = 1, .DeviceID = LedPanel, .Op = 0xE000, .Payload = QByteArray::fromHex("0201"),
                       .ContextCode = 175,
                       .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00956"))};
    EXPECT_FALSE(RunPanelRequest(read));
    ASSERT_EQ(transport.Frames.size(), 4u);
    // Four sends leave three gaps, so the first and last are 6000 ms apart; the wait after the
    // fourth try does not show in this figure.
    EXPECT_EQ(transport.SentAt.back() - transport.SentAt.front(), 3 * 2000) << "2000 ms a try";
    EXPECT_EQ(CurContextCode, 175);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00956")});
}

TEST_F(TPanelRequestTest, ARefusalEndsTheWriteAtOnceWithItsText)
{
    AnswerAt(5, 0xE013, QByteArray::fromHex("F5"));
    EXPECT_FALSE(RunPanelRequest(LevelWrite()));
    EXPECT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
    EXPECT_FALSE(IsReplyFail) << "the reply state is reset at the end";

    TestMessages().Clear();
    TPanelRequest read = LevelWrite();
    read.Variant = TPanelRequestVariant::ReadWithRefusal;
    // The first request has already moved the clock on, so this answer is timed from now rather
    // than from the start.
    AnswerAt(clock.now + 5, 0xE013, QByteArray::fromHex("F5"));
    EXPECT_FALSE(RunPanelRequest(read));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
}

TEST_F(TPanelRequestTest, TheReplyOrClosingEndsTheWaitWithoutAText)
{
    // 2500 ms falls after the second send at 2000 and before a third at 4000, hence two frames.
    AnswerAt(2500, 0xE013, QByteArray::fromHex("F8"));
    EXPECT_TRUE(RunPanelRequest(LevelWrite()));
    EXPECT_EQ(transport.Frames.size(), 2u) << "answered in the second try";
    EXPECT_EQ(LastReplyCommand, -1);

    // Closing also gives true although no answer came, so the result alone does not prove that the
    // panel replied.
    clock.At(clock.now + 10, [] { IsAppClosing = true; });
    EXPECT_TRUE(RunPanelRequest(LevelWrite()));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(TPanelRequestTest, ARequestDuringAnotherOnesWaitIsRefusedAsBusy)
{
    AnswerAt(50, 0xE013, QByteArray::fromHex("F8"));
    bool second = true;
    // Runs inside the wait of the request started on the next line, 40 ms before its answer.
    // Starting `second` as true means a false result also proves that this callback ran.
    clock.At(10, [&second] { second = RunPanelRequest(LevelWrite()); });
    EXPECT_TRUE(RunPanelRequest(LevelWrite()));
    EXPECT_FALSE(second);
    EXPECT_EQ(transport.Frames.size(), 1u) << "the second request sent nothing";
}

} // namespace

} // namespace test_PanelRequest
