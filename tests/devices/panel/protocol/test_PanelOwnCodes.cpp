// The panel family's answers that the dispatcher takes before it routes by device area, as RegisterPanelFamily
// registers them: the confirmations of a picture sent to a panel.
#include "tests/support/OwnCodeTestSupport.h"
#include "devices/panel/zanPanelFamily.h"

namespace test_PanelOwnCodes {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 LedPanel8 = 172;   // device area 2

class PanelOwnCodesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterPanelFamily();
        CurSubNetID = Sub;
        CurDeviceID = Dev;
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }
};

TEST_F(PanelOwnCodesTest, APictureSendIsConfirmedByThePanelAskedWithDone)
{
    TOwnCodeOutcomes panel(LedPanel8);
    for (quint16 op : {quint16(0xE033), quint16(0xE119)}) {
        SCOPED_TRACE(op);
        EXPECT_EQ(panel.Outcome(Sub, Dev, op, QByteArray(1, char(0xF8))), "marked");
        EXPECT_EQ(panel.Outcome(Sub, Dev, op, QByteArray(1, '\x01')), "routed") << "not done";
        EXPECT_EQ(panel.Outcome(Sub, 21, op, QByteArray(1, char(0xF8))), "routed") << "another panel";
    }
}

} // namespace

} // namespace test_PanelOwnCodes
