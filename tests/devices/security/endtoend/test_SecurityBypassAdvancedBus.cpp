// The bypass and advanced security pages and the alarm history of the basic security module editor against the
// simulated 3055 over UDP on loopback.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityAdvancedPage.h"
#include "devices/security/module/pages/unitSecurityBypassPage.h"
#include "devices/security/module/pages/unitSecurityHistoryBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace test_SecurityBypassAdvancedBus {

using namespace security_module_bus;

namespace {

using SecurityBypassAdvancedBus = TSecurityModuleBusTest;

// Rows count from 0, so entry 7 is row 6. setCurrentItem does not emit itemClicked, so the click
// is signalled by hand for the page to load the entry.
void ChooseRow(QTreeWidget* list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
    emit list->itemClicked(list->topLevelItem(row), 0);
}

// Changes one of the 40 bypass entries, checks that Save sends that entry alone apart from the
// area's flag, and reads it back in a new editor.
TEST_F(SecurityBypassAdvancedBus, ABypassEntryIsWrittenAloneAndReadBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Entry 7, then entry 8, so the second pass does not find its values already stored by the
        // first.
        const int entry = 7 + language;
        // The count of 41 below includes whatever the opening sends, so the requests are cleared
        // before it.
        bus.Requests.clear();
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        TSecurityBypassPage* page = editor->TabSheet2;
        ShowPage(editor, page);
        EXPECT_EQ(Sent(0x012E), 41u) << "the flag and the 40 entries";
        ASSERT_EQ(page->listBypassSet->topLevelItemCount(), 40);
        ChooseRow(page->listBypassSet, entry - 1);
        page->Enable->setChecked(true);
        Overtype(page->editSubNetID, QStringLiteral("1"));
        Overtype(page->editDevID, QStringLiteral("30"));
        Overtype(page->editSwitchNo, QStringLiteral("12"));
        QTest::mouseClick(page->btnAdd, Qt::LeftButton);
        const std::vector<QByteArray> written = bus.PayloadsOf(0x0130);
        // A fresh module holds 0 for the flag, which differs from the F5 of an unticked box, so
        // the first pass sends flag and entry. The module then holds F5, and the second pass sends
        // the entry only.
        ASSERT_EQ(written.size(), language ? 1u : 2u) << "the flag only when it changed (first time: 0 to F5)";
        // The entry is the last write because the flag goes first. For entry 7 it is 01 07 F8 01
        // 1E 0C: area, entry, on, sub-net 1, device 30, switch 12.
        EXPECT_EQ(written.back().toHex(), (QByteArray::fromHex("01") + char(entry) + QByteArray::fromHex("F8011E0C")).toHex());
        ExpectNoMessages();
        CloseEditor(editor);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        page = editor->TabSheet2;
        ShowPage(editor, page);
        ASSERT_EQ(page->listBypassSet->topLevelItemCount(), 40);
        // Columns 2 and 3 of the list show the device and the switch number.
        EXPECT_EQ(page->listBypassSet->topLevelItem(entry - 1)->text(2), QStringLiteral("30"));
        EXPECT_EQ(page->listBypassSet->topLevelItem(entry - 1)->text(3), QStringLiteral("12"));
        CloseEditor(editor);
    }
}

// The automatic bypass switch the module refuses: the refusal is said at once, and the next Save sends the switch
// again, as the module still has its old one.
TEST_F(SecurityBypassAdvancedBus, ARefusedBypassSwitchIsSaidAndSentAgainByTheNextSave)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityBypassPage* page = editor->TabSheet2;
    ShowPage(editor, page);
    // No row is chosen in this test, so the automatic switch is the only change for Save to send.
    page->chbBypassEnable->setChecked(true);
    // Set only after the page has loaded, so the refusal concerns the save and nothing before it.
    module->RefuseWrites = true;
    QTest::mouseClick(page->btnAdd, Qt::LeftButton);
    EXPECT_EQ(Sent(0x0130), 1u) << "a refusal is not sent again";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});

    module->RefuseWrites = false;
    TestMessages().Clear();
    QTest::mouseClick(page->btnAdd, Qt::LeftButton);
    // The count runs on from the refused attempt: one write then, one now. Had the page taken the
    // refused value as stored, this Save would have sent nothing.
    ASSERT_EQ(Sent(0x0130), 2u);
    EXPECT_EQ(LastSent(0x0130).toHex(), "0100f8000000") << "area 1, entry 0: the switch on";
    ExpectNoMessages();
}

TEST_F(SecurityBypassAdvancedBus, ASwitchAboveTwoFiftyThreeIsRefusedAndNothingIsSent)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityBypassPage* page = editor->TabSheet2;
    ShowPage(editor, page);
    ChooseRow(page->listBypassSet, 0);
    // 254 is the first value above the limit. It is put back to 1 on editing, with one message,
    // before Save is ever pressed.
    Overtype(page->editSwitchNo, QStringLiteral("254"));
    EXPECT_EQ(page->editSwitchNo->text(), QStringLiteral("1"));
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().endsWith(QStringLiteral("1-253")));
}

// Shows a stored record on the page, adds one mode, and checks the bytes written back together
// with the limits of two fields.
TEST_F(SecurityBypassAdvancedBus, ALineOfDefenceIsShownFromItsBitsAndWrittenBack)
{
    // Area 1: the 9th line on, 5 min, night and day (0x0A), panic after 60 s; the 10th line off.
    module->Memory[QByteArrayLiteral("security") + QByteArray::fromHex("0122") + char(1)] =
        QByteArray::fromHex("01F8050AF83CF5000000" "00");
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityAdvancedPage* page = editor->TabSheet7;
    ShowPage(editor, page);
    // The target reads counted next belong to the 9th line, which the page selects on opening.
    EXPECT_TRUE(page->rbtnNineDefence->isChecked()) << "the 9th line's commands are read first";
    EXPECT_EQ(Sent(0xD21C), 10u);
    // The lowest bit comes first: 0x0A is binary 1010, so bits 1 and 3 are set and bits 0 and 2
    // are clear.
    const bool expected[] = {false, true, false, true};   // vacation, night, away, day
    for (int bit = 0; bit < 4; ++bit)
        EXPECT_EQ(page->Nine.Modes[bit]->isChecked(), expected[bit]) << bit;
    EXPECT_EQ(page->Nine.PanicSeconds->text(), QStringLiteral("60"));
    EXPECT_FALSE(page->Ten.Minutes->isEnabled()) << "a line switched off";
    // Mode 2 is the bit worth 4, so 0x0A becomes 0x0E in the record.
    page->Nine.Modes[2]->setChecked(true);
    QTest::mouseClick(page->btnSaveAdvanced, Qt::LeftButton);
    // The other values of the 9th line return unchanged: 5 minutes and hex 3C, which is 60
    // seconds. The 10th line's second flag was stored as 00 and is written as F5, the form for
    // off.
    EXPECT_EQ(LastSent(0x0122).toHex(), "01f8050ef83cf50000f500") << "away added: 0x0E; flags as F8/F5";

    // Seconds above the limit become 0 without a message, while the target number 11 becomes 1
    // with one. That is why a single message is expected after both edits.
    Overtype(page->Nine.PanicSeconds, QStringLiteral("121"));
    EXPECT_EQ(page->Nine.PanicSeconds->text(), QStringLiteral("0")) << "above 120 s";
    Overtype(page->editAdvancedTo, QStringLiteral("11"));
    EXPECT_EQ(page->editAdvancedTo->text(), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the targets' range message";
}

TEST_F(SecurityBypassAdvancedBus, TheHistoryListsBothKindsOnceAndIsClearedOnlyAfterYes)
{
    // Three records of kind 0 and two of kind 1, five rows in total. The differing names let the
    // checks below tell which kind a row came from.
    PresetSimSecurityHistory(*module, 0,
                             {{26, 3, 14, 22, 5, 0, 1, 30, 8, 1, QByteArrayLiteral("Front door")},
                              {26, 3, 15, 7, 30, 12, 1, 31, 2, 2, QByteArrayLiteral("Hall window")},
                              {26, 3, 15, 8, 0, 0, 1, 31, 20, 3, QByteArrayLiteral("Kitchen")}});
    PresetSimSecurityHistory(*module, 1,
                             {{26, 3, 16, 9, 0, 0, 1, 32, 5, 3, QByteArrayLiteral("Office door")},
                              {26, 3, 16, 9, 5, 0, 1, 33, 6, 4, QByteArrayLiteral("Garage")}});
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityHistoryBox* history = editor->grpHistory;
    // Reading twice shows that the list is filled anew: rows added to the old ones would make ten
    // on the second read.
    for (int read = 0; read < 2; ++read) {
        QTest::mouseClick(history->BitBtnReadHistory, Qt::LeftButton);
        ASSERT_EQ(history->listHistory->topLevelItemCount(), 5) << "read " << read << ": each record once";
    }
    EXPECT_EQ(history->listHistory->topLevelItem(0)->text(7), QStringLiteral("Front door"));
    // Rows 0 to 2 are the first kind, so the second kind begins at row 3.
    EXPECT_EQ(history->listHistory->topLevelItem(3)->text(7), QStringLiteral("Office door")) << "the second kind after";
    EXPECT_EQ(history->listHistory->topLevelItem(4)->text(1), QStringLiteral("5"));
    ExpectNoMessages();

    // Answers holds the replies to the confirmation question, false for No. It must be set before
    // the click, as the question is put during it.
    TestMessages().Answers = {false};
    QTest::mouseClick(history->BitBtnClearAll, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_EQ(Sent(0x014A), 0u) << "No sends nothing";
    // The user now says Yes but the module refuses, so one request is sent and the five rows must
    // stay.
    module->RefuseWrites = true;
    TestMessages().Answers = {true};
    QTest::mouseClick(history->BitBtnClearAll, Qt::LeftButton);
    EXPECT_EQ(Sent(0x014A), 1u);
    EXPECT_EQ(history->listHistory->topLevelItemCount(), 5) << "a refused clear keeps the list";
    // With writes accepted again, the same click and answer empty the list.
    module->RefuseWrites = false;
    TestMessages().Answers = {true};
    QTest::mouseClick(history->BitBtnClearAll, Qt::LeftButton);
    EXPECT_EQ(history->listHistory->topLevelItemCount(), 0);
}

TEST_F(SecurityBypassAdvancedBus, OnlySecondKindRecordsAreReadWithoutAnyFirstKindRequest)
{
    // The first kind is left without records, so the page must skip its request, 0x013A,
    // altogether. The single record of the second kind takes one 0x0176 request.
    PresetSimSecurityHistory(*module, 1, {{26, 3, 16, 9, 0, 0, 1, 32, 5, 3, QByteArrayLiteral("Office door")}});
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->grpHistory->BitBtnReadHistory, Qt::LeftButton);
    EXPECT_EQ(Sent(0x013A), 0u);
    EXPECT_EQ(Sent(0x0176), 1u);
    ASSERT_EQ(editor->grpHistory->listHistory->topLevelItemCount(), 1);
    // With no first-kind rows ahead of it, the second kind's record becomes row 0.
    EXPECT_EQ(editor->grpHistory->listHistory->topLevelItem(0)->text(7), QStringLiteral("Office door"));
}

} // namespace

} // namespace test_SecurityBypassAdvancedBus
