// The panel editor's basic-settings page against simulated panels: the shown pages by type, the lamp delay and
// page jump as each type reads and writes them, the voice panel's lamp frames and test values.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QCheckBox>
#include <QFrame>

namespace test_PanelBasicPage {

namespace {

// Device addresses on sub-net 1, with the types 149, 79 and 83 given in SetUp. The three types
// differ in their shown-page flags and in their lamp frames.
enum : quint8 { MultiPanel = 70, LcdPanel = 71, VoicePanel = 72 };

bool Shown(const QWidget* control)
{
    // isHidden reports the control's own state. isVisible would also be false for a control whose
    // tab is not in front, so it could not tell what the type rules did.
    return !control->isHidden();
}

class TPanelBasicPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(MultiPanel, 149);
        TSimDevice& lcd = AddPanel(LcdPanel, 79);
        AddPanel(VoicePanel, 83);
        // The lamp table below saves voice-panel settings through this panel as well.
        for (const TSimRule& rule : SimRulesForDeviceType(83))
            if (rule.Request == 0x191B)
                lcd.AddRule(rule);
    }

    // Entering the tab starts the page's reads, so the counts in the tests include what this call
    // sends.
    TPanelBasicPage* EnterBasic(quint8 panel)
    {
        TfrmPanel* editor = Open(panel);
        EXPECT_TRUE(editor->IsPageShown(editor->tabBasicSetting));
        editor->pagePanel->setCurrentWidget(editor->tabBasicSetting);
        return editor->tabBasicSetting;
    }
    // The panel's lamp settings as the page last read them, and the shown lamp controls.
    static void SetLamp(const QByteArray& bytes)
    {
        // The shared array is used from index 1, so byte 0 goes to entry 1. "1e030496" becomes
        // time 30, level 3, page 4 and jump delay 150. The argument must hold at least four bytes.
        for (int i = 0; i < 4; ++i)
            PanelLampBytes[std::size_t(i + 1)] = quint8(bytes[i]);
    }
    int ShownPageBoxes(const TPanelBasicPage* page) const
    {
        int shown = 0;
        // The pointer is tested first because the seventh box is made in code and may not exist
        // yet.
        for (int k = 1; k <= 7; ++k)
            shown += page->PageBox(k) && Shown(page->PageBox(k)) ? 1 : 0;
        return shown;
    }
};

TEST_F(TPanelBasicPageTest, ShownPagesFollowTheTypeAndSaveSevenOrSixFlags)
{
    TPanelBasicPage* page = EnterBasic(MultiPanel);
    EXPECT_EQ(Sent(0xE12C), 1);
    EXPECT_EQ(page->pageOption->currentWidget(), page->tabShowPage);
    ASSERT_NE(page->PageCheckBox7, nullptr);
    // The seventh box is created at run time and placed 31 pixels under the sixth.
    EXPECT_EQ(page->PageCheckBox7->y(), page->chbPage6->y() + 31);
    EXPECT_EQ(page->PageCheckBox7->text(), Text("frmAirOptionFor75", "00041"));
    EXPECT_EQ(ShownPageBoxes(page), 7);
    EXPECT_TRUE(page->PageCheckBox7->isChecked());

    // Type by type, on the same window (the seventh box is made once).
    QCheckBox* seventh = page->PageCheckBox7;
    // The number of flags sent is not the number of boxes shown: type 77 shows five boxes and
    // sends six flags, type 87 shows six and sends seven.
    const struct {
        quint16 Type;
        int Boxes;
        int FlagsSent;
    } cases[] = {{79, 6, 6}, {77, 5, 6}, {87, 6, 7}, {149, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        Editor()->ApplyTypeRules(c.Type);
        page->ShowPageShowInfo(c.Type);
        EXPECT_EQ(ShownPageBoxes(page), c.Boxes);
        EXPECT_EQ(page->PageCheckBox7, seventh);
        // Page 2 is the second flag, index 1 in the payload, so that byte must be zero after the
        // save.
        page->chbPage2->setChecked(false);
        page->btnModifilyShowPage->click();
        EXPECT_EQ(bus.PayloadsOf(0xE12E).back().size(), c.FlagsSent);
        EXPECT_EQ(bus.PayloadsOf(0xE12E).back()[1], '\0');
    }
    // Read back from the panel.
    page->ShowPageShowInfo(149);
    EXPECT_FALSE(page->chbPage2->isChecked());
    EXPECT_TRUE(page->chbPage3->isChecked());
}

TEST_F(TPanelBasicPageTest, OrdinaryPanelShowsItsLampSettings)
{
    TPanelBasicPage* page = EnterBasic(LcdPanel);
    EXPECT_EQ(Sent(0xE138), 1);
    EXPECT_FALSE(page->IsSheetShown(page->tabTest));
    EXPECT_TRUE(page->IsSheetShown(page->tabShowPage));
    // The panel's defaults: no delay (100), level 5, no page jump.
    EXPECT_TRUE(page->rdoNoDelayLamp->isChecked());
    EXPECT_FALSE(Shown(page->editTime));
    EXPECT_EQ(page->panLevel->text(), QStringLiteral("50%"));
    EXPECT_TRUE(page->rdoNoJump->isChecked());
    EXPECT_FALSE(Shown(page->editPage));
    EXPECT_TRUE(Shown(page->Panel2));
    EXPECT_FALSE(Shown(page->chbVoice));
    EXPECT_EQ(page->lblTip3->text(), QStringLiteral("(1-6)"));
    // The level is shown as ten times its step, so 7 reads 70%.
    page->scrLevel->setValue(7);
    EXPECT_EQ(page->panLevel->text(), QStringLiteral("70%"));

    // A delay and a jump read from the panel.
    SetLamp(QByteArray::fromHex("1e030496"));
    page->ShowLampDelayInfo();
    EXPECT_TRUE(page->rdoSpecifyTime->isChecked());
    EXPECT_EQ(page->editTime->text(), QStringLiteral("30"));
    EXPECT_TRUE(page->rdoSpecifyPage->isChecked());
    EXPECT_EQ(page->editPage->text(), QStringLiteral("4"));
    EXPECT_EQ(page->editDelayOfJump->text(), QStringLiteral("150"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(TPanelBasicPageTest, LampSaveByType)
{
    TPanelBasicPage* page = EnterBasic(LcdPanel);
    // The four bytes are given in hex: 64 is 100, the value for no delay, 14 is 20 and 5a is 90. A
    // jump delay of 15 is too short and is replaced by 20, while 90 is kept. Type 83 sends three
    // bytes through its own request: time, level and voice, so c80800 means 200 seconds, level 8
    // and voice off.
    const struct {
        const char* Case;
        quint16 Type;
        const char* Shown;            // time, level, page, jump delay as read
        std::function<void()> Change; // what the user does then
        quint16 Op;
        const char* Sent;
    } cases[] = {
        {"type 77 without delay sends 100", 77, "64050000", [] {}, 0xE13A, "64050014"},
        {"no jump keeps a valid jump delay", 79, "64050000", [page] { page->editDelayOfJump->setText("90"); }, 0xE13A,
         "6405005a"},
        {"no jump with 15 sends 20", 79, "64050000", [page] { page->editDelayOfJump->setText("15"); }, 0xE13A,
         "64050014"},
        {"a jump and a delay", 79, "1e030496", [] {}, 0xE13A, "1e030496"},
        {"605 sends its page 6 as 7", 605, "1e030728", [] {}, 0xE13A, "1e030728"},
        {"78 always page 0 after 20 seconds", 78, "1e030596", [] {}, 0xE13A, "1e030014"},
        {"83 without delay sends time 0", 83, "00050100", [] {}, 0x191B, "000501"},
        {"83 with delay and voice off", 83, "c8080000", [] {}, 0x191B, "c80800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The type comes first because it decides how the bytes are shown and saved. The bytes are
        // then displayed, and the user's change is made on top of them.
        Editor()->ApplyTypeRules(c.Type);
        SetLamp(QByteArray::fromHex(c.Shown));
        page->ShowLampDelayInfo();
        c.Change();
        // Cleared after the change, so that the one message expected below is the one from the
        // save.
        TestMessages().Clear();
        page->bitbtnSaveLamp->click();
        ASSERT_FALSE(bus.PayloadsOf(c.Op).empty());
        EXPECT_EQ(bus.PayloadsOf(c.Op).back().toHex(), QByteArray(c.Sent));
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAmmeter", "00030")});
        EXPECT_TRUE(page->bitbtnSaveLamp->isEnabled());
    }
    // 605's page 7 is shown as 6.
    Editor()->ApplyTypeRules(605);
    SetLamp(QByteArray::fromHex("1e030728"));
    page->ShowLampDelayInfo();
    EXPECT_EQ(page->editPage->text(), QStringLiteral("6"));
}

TEST_F(TPanelBasicPageTest, JumpPageChecksDifferOnLeavingAndSaving)
{
    TPanelBasicPage* page = EnterBasic(LcdPanel);
    // Page 7 lies between the two limits. Leaving the box gives a message but keeps the 7, which
    // is why the save that follows can still send it.
    SetLamp(QByteArray::fromHex("1e030796"));
    page->ShowLampDelayInfo();
    EXPECT_EQ(page->editPage->text(), QStringLiteral("7"));
    page->editPageExit();
    ASSERT_EQ(TestMessages().Messages.size(), 1) << "leaving the box allows 1-6 on type 79";
    EXPECT_TRUE(TestMessages().Messages[0].contains(QStringLiteral("1-6")));
    TestMessages().Clear();
    page->bitbtnSaveLamp->click();
    EXPECT_EQ(bus.PayloadsOf(0xE13A).back().toHex(), QByteArray("1e030796")) << "the save allows 1-7";

    // A jump delay out of range stops the save with its message.
    page->editDelayOfJump->setText(QStringLiteral("151"));
    const int writes = Sent(0xE13A);
    TestMessages().Clear();
    page->bitbtnSaveLamp->click();
    EXPECT_EQ(Sent(0xE13A), writes);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(page->editDelayOfJump->hasSelectedText());

    // A delay box that holds no number sends nothing.
    page->editDelayOfJump->setText(QStringLiteral("30"));
    // With the jump delay valid again, the text in the time box is the one thing that can stop
    // this save.
    page->editTime->setText(QStringLiteral("x"));
    page->bitbtnSaveLamp->click();
    EXPECT_EQ(Sent(0xE13A), writes);
    EXPECT_TRUE(page->bitbtnSaveLamp->isEnabled());
}

TEST_F(TPanelBasicPageTest, VoicePanelReadsTestValuesAndItsOwnLampFrames)
{
    TPanelBasicPage* page = EnterBasic(VoicePanel);
    EXPECT_EQ(Sent(0xE12C), 0) << "no shown-pages sheet";
    EXPECT_EQ(Sent(0xE138), 0);
    EXPECT_FALSE(page->IsSheetShown(page->tabShowPage));
    EXPECT_TRUE(page->IsSheetShown(page->tabTest));
    EXPECT_EQ(page->editX->text(), QStringLiteral("300"));
    EXPECT_EQ(page->EditY->text(), QStringLiteral("200"));
    // The last two requests, in order: the test values, then the lamp settings. At least two
    // requests must have been sent, or the start index would wrap round.
    EXPECT_EQ(OpsSent(bus.Requests.size() - 2), (std::vector<quint16>{0x1926, 0x1919}));
    EXPECT_FALSE(Shown(page->Panel2));
    EXPECT_FALSE(Shown(page->lbPageJump));
    EXPECT_TRUE(Shown(page->chbVoice));
    EXPECT_TRUE(page->chbVoice->isChecked());
    EXPECT_TRUE(page->rdoNoDelayLamp->isChecked());

    // Setting the button in code does not count as a click, so the click handler is called to
    // bring up the time box and its range.
    page->rdoSpecifyTime->setChecked(true);
    page->rdoSpecifyTimeClick();
    EXPECT_EQ(page->lblTip1->text(), QStringLiteral("(10-250S)"));
    page->editTime->setText(QStringLiteral("200"));
    page->editTimeExit();
    page->chbVoice->setChecked(false);
    page->scrLevel->setValue(9);
    TestMessages().Clear();
    page->bitbtnSaveLamp->click();
    // c8 is 200 seconds, 09 the level and 00 the voice switched off.
    EXPECT_EQ(bus.PayloadsOf(0x191B).back().toHex(), QByteArray("c80900"));
    EXPECT_EQ(Sent(0xE13A), 0);
    EXPECT_TRUE(TestMessages().Messages.size() == 1);

    // Read back on entering again.
    Editor()->pagePanel->setCurrentWidget(Editor()->tabAirFun);
    Editor()->pagePanel->setCurrentWidget(page);
    EXPECT_EQ(page->editTime->text(), QStringLiteral("200"));
    EXPECT_FALSE(page->chbVoice->isChecked());
    EXPECT_EQ(page->scrLevel->value(), 9);

    // The test tab's refresh.
    page->editX->setText(QStringLiteral("1"));
    page->N3->trigger();
    EXPECT_EQ(page->editX->text(), QStringLiteral("300"));
    // A panel that stops answering must not leave old test values on show: the box is emptied, and
    // the window is freed again.
    bus.FindDevice(1, VoicePanel)->Silent = true;
    page->N3->trigger();
    EXPECT_TRUE(page->editX->text().isEmpty());
    EXPECT_FALSE(Editor()->IsBusy());
    EXPECT_TRUE(Editor()->pagePanel->isEnabled());
}

TEST_F(TPanelBasicPageTest, DelayBoxChecksItsRangeByType)
{
    TPanelBasicPage* page = EnterBasic(LcdPanel);
    page->rdoSpecifyTime->setChecked(true);
    page->editTime->setText(QStringLiteral("120"));
    TestMessages().Clear();
    page->editTimeExit();
    EXPECT_EQ(page->editTime->text(), QStringLiteral("10")) << "79 takes 10-99 seconds";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The same 120 is kept under type 83, whose range goes up to 250, so the limit is taken from
    // the type when the box is left.
    Editor()->ApplyTypeRules(83);
    page->editTime->setText(QStringLiteral("120"));
    page->editTimeExit();
    EXPECT_EQ(page->editTime->text(), QStringLiteral("120"));
}

TEST_F(TPanelBasicPageTest, WritesNeedTheModifyRight)
{
    TPanelBasicPage* page = EnterBasic(LcdPanel);
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    // The handlers are called directly, so the check of the right inside them is reached even if
    // the buttons are disabled. Each refusal gives one message.
    page->btnModifilyShowPageClick();
    page->bitbtnSaveLampClick();
    EXPECT_EQ(Sent(0xE12E), 0);
    EXPECT_EQ(Sent(0xE13A), 0);
    EXPECT_EQ(TestMessages().Messages.size(), 2);
}

} // namespace

} // namespace test_PanelBasicPage
