// The vacation page of the basic security module editor against the simulated 3055 over UDP on loopback: the nine
// vacation times of an area, a time written and read back, and the ON and OFF commands of a time.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityVacationPage.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace test_SecurityVacationPageBus {

using namespace security_module_bus;

namespace {

using SecurityVacationPageBus = TSecurityModuleBusTest;

// Chooses a vacation time by its number from 1 to 9, which is row number minus one in the list.
// setCurrentItem does not emit itemClicked, so the signal is sent by hand; without it, slots on
// the click would not run.
void ChooseTime(TSecurityVacationPage* page, int index)
{
    QTreeWidgetItem* row = page->ListView3->topLevelItem(index - 1);
    page->ListView3->setCurrentItem(row);
    emit page->ListView3->itemClicked(row, 0);
}

// Writes one time, then opens a second editor to see it come back in its own row while the nine
// rows stay in index order.
TEST_F(SecurityVacationPageBus, AVacationTimeIsWrittenAndTheNineTimesAreReadBackInOrderInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Time 4 in the first pass and time 5 in the second, so each pass has to change a row the
        // other one did not.
        const int index = 4 + language;
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        TSecurityVacationPage* page = editor->TabSheet6;
        ShowPage(editor, page);
        // ChooseTime takes the row by position, so all nine rows must be there before it is
        // called.
        ASSERT_EQ(page->ListView3->topLevelItemCount(), 9);
        EXPECT_EQ(page->rbtnStatusOn->isChecked(), true) << "the ON list is the one read first";
        ChooseTime(page, index);
        // The first six hex digits are the area, 00 for the ON list and the time. The time is
        // formatted in decimal, which equals its hex form because it stays below ten.
        EXPECT_EQ(bus.PayloadsOf(0x0116).back().toHex().left(6), QStringLiteral("0100%1").arg(index, 2, 10, QChar('0')).toLatin1());
        page->chbTimeVacation->setChecked(true);
        page->TimeVaH1->setValue(8);
        page->TimeVaM1->setValue(15);
        // The end hour differs between the passes, 17 and then 18, so a value left from the first
        // pass would be noticed.
        page->TimeVaH2->setValue(17 + language);
        page->TimeVaM2->setValue(45);
        QTest::mouseClick(page->bibtnSaveTimeVacation, Qt::LeftButton);
        // Area, time, F8 for the ticked box, then start and end. In the first pass this is 01 04
        // F8 08 0F 11 2D, for 08:15 to 17:45.
        EXPECT_EQ(LastSent(0x0114).toHex(),
                  (QByteArray::fromHex("01") + char(index) + QByteArray::fromHex("F8080F") + char(17 + language) + char(45)).toHex());
        ExpectNoMessages();
        CloseEditor(editor);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        page = editor->TabSheet6;
        ShowPage(editor, page);
        ASSERT_EQ(page->ListView3->topLevelItemCount(), 9);
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ(page->ListView3->topLevelItem(row)->text(1).toInt(), row + 1) << "the times in index order";
        QTreeWidgetItem* written = page->ListView3->topLevelItem(index - 1);
        // The list pads the hour to two digits, so the 8 that was typed is shown as 08.
        EXPECT_EQ(written->text(2), QStringLiteral("08:15"));
        EXPECT_EQ(written->text(3), QStringLiteral("%1:45").arg(17 + language));
        ChooseTime(page, index);
        EXPECT_TRUE(page->chbTimeVacation->isChecked());
        EXPECT_EQ(page->TimeVaH2->value(), 17 + language);
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// Two separate checks on one page: a vacation time needs different start and end times, and the
// last target must lie between 1 and 20.
TEST_F(SecurityVacationPageBus, EqualTimesOrTooManyTargetsAreRefusedAndNothingIsSent)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityVacationPage* page = editor->TabSheet6;
    ShowPage(editor, page);
    ChooseTime(page, 2);
    // Start and end are both set to 08:00, so the result does not depend on what the module
    // returned for this time.
    page->TimeVaH1->setValue(8);
    page->TimeVaM1->setValue(0);
    page->TimeVaH2->setValue(8);
    page->TimeVaM2->setValue(0);
    QTest::mouseClick(page->bibtnSaveTimeVacation, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmsecurityModule", "00129")});
    EXPECT_EQ(Sent(0x0114), 0u);

    TestMessages().Messages.clear();
    // 21 is just above the limit; the box goes back to 1 and the message ends with the permitted
    // range.
    Overtype(page->editToVa, QStringLiteral("21"));
    EXPECT_EQ(page->editToVa->text(), QStringLiteral("1"));
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().endsWith(QStringLiteral("1-20")));
}

TEST_F(SecurityVacationPageBus, TheOffCommandsOfATimeAreReadUntilTheFirstUnansweredTarget)
{
    // Area 1, OFF list, time 3, target 1: kind 1 on 1/70.
    const QByteArray target = QByteArray::fromHex("01010300" "0101460A000000");
    // The slot is keyed by the write code 0118 and the area, list, time and target index. The
    // final 00 of the key is target 1, so its device 46, which is 70, is expected in grid row 1.
    module->Memory[SimTargetWriteSlot + QByteArray::fromHex("0118") + target.left(4)] = target;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityVacationPage* page = editor->TabSheet6;
    ShowPage(editor, page);
    ChooseTime(page, 3);
    // Showing the page and choosing the time have already sent reads of the ON list. They are
    // dropped so that the first recorded request below is the first of the OFF list.
    bus.Requests.clear();
    // The fault counts all requests since the module was created, and clearing the bus list does
    // not reset that count. Adding 3 to it makes the third read from here the first silent one:
    // after ten earlier requests, the thirteenth.
    module->FailFrom(0x0116, module->RequestCounts[0x0116] + 3);
    page->rbtnStatusOff->click();
    const std::vector<QByteArray> asked = bus.PayloadsOf(0x0116);
    // At least three, since the silent target may be asked for more than once.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked.front().toHex(), "01010300") << "[area, OFF, time, target]";
    EXPECT_EQ(page->strVacation->Cells(3, 1), QStringLiteral("70"));
    // Target 2 has nothing stored, yet the module answers for it, so its row is numbered. Only a
    // missing answer ends the read.
    EXPECT_EQ(page->strVacation->Cells(1, 2), QStringLiteral("2"));
    EXPECT_TRUE(page->strVacation->Cells(1, 3).isEmpty()) << "the read stops at the silent third target";
    EXPECT_TRUE(page->strVacation->Cells(1, 4).isEmpty());
}

} // namespace

} // namespace test_SecurityVacationPageBus
