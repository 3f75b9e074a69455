// The panel family's values, and the DMX editor's state that outlives its window, go back to their start with
// the program-wide reset; the key-remark echo is also cleared before every send.
#include "tests/support/StateResetCheck.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/panel/dmx/unitDMXEditorHost.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"

#include <gtest/gtest.h>

namespace test_PanelState {

namespace {

TEST(PanelState, EveryValueIsBackAtItsStartAfterTheProgramWideReset)
{
    EXPECT_STATE_LIST_RESETS(ZAN_PANEL_STATE);
    // Shared with the IR family, which records it too; the panels' state file resets it.
    EXPECT_STATE_LIST_RESETS(ZAN_PANEL_KEY_REMARK_ECHO_STATE);
}

TEST(PanelState, TheKeyRemarkEchoIsClearedBeforeEverySend)
{
    PanelReplyKeyRemarkNo = 9;
    ResetReplyState();
    EXPECT_EQ(PanelReplyKeyRemarkNo, 0);
}

TEST(PanelState, TheDMXEditorsStateIsResetWithTheSharedValues)
{
    DMXEditorState().DMXSubNetID = 3;
    DMXEditorState().DMXModel = QStringLiteral("DMX512");
    DMXEditorState().IsDMXBusy = true;
    ResetPublicVariants();
    EXPECT_EQ(DMXEditorState().DMXSubNetID, 0);
    EXPECT_TRUE(DMXEditorState().DMXModel.isEmpty());
    EXPECT_FALSE(DMXEditorState().IsDMXBusy);
}

} // namespace

} // namespace test_PanelState
