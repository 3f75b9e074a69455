/*
 * Checks that the program-wide variables return to their start values on ResetPublicVariants, that
 * 1-based arrays throw outside their range, and that the caption tables keep their exact wording
 * and follow LanguageType. The variables are shared by the whole test process, so the array test
 * resets them after its writes and the caption test ends with LanguageType at 0.
 */
#include "tests/support/StateResetCheck.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/catalogue/zanConst.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/state/zanPublicVariantList.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <gtest/gtest.h>

namespace test_PublicVariant {

namespace {

TEST(PublicVariant, ResetBringsEveryValueBackToItsStartState)
{
    LastReplyCommand = 0x0E;
    CurContextCode = 0xFFFF;
    ReplyText = "V1.0";
    LocalIPList[4] = "10.0.0.9";
    // A high index shows that the reset reaches far into the buffer, not just its first bytes.
    RecBuf[1800] = 7;
    ResetPublicVariants();
    EXPECT_EQ(LastReplyCommand, 0);
    EXPECT_EQ(CurContextCode, 0);
    EXPECT_TRUE(ReplyText.isEmpty());
    EXPECT_TRUE(LocalIPList[4].isEmpty());
    EXPECT_EQ(RecBuf[1800], 0);
}

TEST(PublicVariant, ResetCoversEveryTopicsValues)
{
    // Each topic has a list of its own, so a new list needs a line here to be checked.
    EXPECT_STATE_LIST_RESETS(ZAN_REPLY_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_TRANSPORT_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_PC_IDENTITY);
    EXPECT_STATE_LIST_RESETS(ZAN_LANGUAGE_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_USER_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_PROGRAM_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_HAND_BACK_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_BLOCK_TRANSFER_STATE);
    EXPECT_STATE_LIST_RESETS(ZAN_BUS_TOOL_STATE);
    // The catalogue's object types live with the catalogue, whose source registers their reset.
    EXPECT_STATE_LIST_RESETS(ZAN_DEVICE_CATALOGUE_STATE);
}

TEST(PublicVariant, OneBasedArraysRefuseIndexesOutsideTheirRange)
{
    // The valid indexes run from 1 to 8; 0 and 9 are the nearest ones outside.
    EXPECT_NO_THROW(TestPanelKeyModes[1] = 1);
    EXPECT_NO_THROW(TestPanelKeyModes[8] = 1);
    EXPECT_THROW(TestPanelKeyModes[0] = 1, std::out_of_range);
    EXPECT_THROW(TestPanelKeyModes[9] = 1, std::out_of_range);
    ResetPublicVariants();
}

TEST(CaptionTables, AreShownExactlyAsInstallersKnowThem)
{
    // Odd spellings and trailing spaces are part of the expected text, so tidying a caption fails
    // here.
    EXPECT_EQ(AudioListCmdEng[5], "Vhannel No");
    EXPECT_EQ(AudioSoundKindEng[1], "l TREBLE ");
    EXPECT_EQ(AudioSourceEng[1], "Network ");
    EXPECT_EQ(AudioControlKindChn.size(), AudioControlKindEng.size());
    EXPECT_EQ(GPRSControlKindChn.size(), GPRSControlKindEng.size());

    LanguageType = 1;
    EXPECT_EQ(ByLanguage(AudioPlayCmdChn, AudioPlayCmdEng)[3], "Stop");
    LanguageType = 0;
    EXPECT_EQ(ByLanguage(AudioPlayCmdChn, AudioPlayCmdEng)[3], "停止");
}

} // namespace

} // namespace test_PublicVariant
