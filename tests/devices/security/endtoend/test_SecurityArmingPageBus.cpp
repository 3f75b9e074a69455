// The arming page of the basic security module editor against the simulated 3055 over UDP on loopback: the
// exit-delay flag per mode, the arming targets of a mode and the automatic arming and disarming entries.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityArmingPage.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace test_SecurityArmingPageBus {

using namespace security_module_bus;

namespace {

using SecurityArmingPageBus = TSecurityModuleBusTest;

// Prefix of an automatic entry in the simulated module's memory, followed by the area and the slot
// number. The disarming test below presets area 1, slot 4.
const QByteArray AutoSlotKey = QByteArrayLiteral("security") + QByteArray::fromHex("0110");

// Qt emits activated only for a choice made by the user, so a change from code has to emit it for
// the page to react.
void Choose(QComboBox* list, int item)
{
    list->setCurrentIndex(item);
    emit list->activated(item);
}

// Saves a mode's exit-delay flag and the three automatic arming slots, then reopens the editor to
// read both back.
TEST_F(SecurityArmingPageBus, AnExitDelayFlagAndAnAutomaticArmingAreWrittenAndReadBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Mode 2, then mode 3. Mode 1 is never written, which lets the last check find its flag
        // still off in both passes.
        const int mode = 2 + language;
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        TSecurityArmingPage* page = editor->TabSheet4;
        ShowPage(editor, page);
        EXPECT_EQ(page->cboAreaNoAS->currentText(), QStringLiteral("1")) << "the area page's area comes along";
        // isVisibleTo asks whether the panel would show if the page did, so the result does not
        // depend on the window being on screen.
        ASSERT_TRUE(page->Panel1->isVisibleTo(page));
        Choose(page->cboModeAS, mode);
        // The read carries the area in byte 0 and the mode in byte 1.
        EXPECT_EQ(int(LastSent(0x0140).at(1)), mode);
        page->chbExitDelayArming->setChecked(true);
        QTest::mouseClick(page->btnSaveExitDelay, Qt::LeftButton);
        // Area, mode, then F8 for a flag that is on; F5 is the off value in the slot records
        // below.
        EXPECT_EQ(LastSent(0x0142), QByteArray::fromHex("01") + char(mode) + char(0xF8));

        page->chbAuto[0]->setChecked(true);
        page->spAutoH[0]->setValue(7 + language);
        page->spAutoS[0]->setValue(30);
        // The list counts from 0 and the record from 1, so index 2 is written as mode 3.
        page->rbtnModeSelect[0]->setCurrentIndex(2);
        page->chbAuto[1]->setChecked(false);
        // The switched-off second slot gets a time and mode unlike the first, so the payload shows
        // which row they were taken from.
        page->spAutoH[1]->setValue(21);
        page->spAutoS[1]->setValue(45);
        page->rbtnModeSelect[1]->setCurrentIndex(0);
        page->chbAuto[2]->setChecked(false);
        bus.Requests.clear();
        QTest::mouseClick(page->btnAutoTime, Qt::LeftButton);
        const std::vector<QByteArray> written = bus.PayloadsOf(0x0110);
        ASSERT_EQ(written.size(), 3u);
        // A slot switched off is written all the same, with the time and mode of the record before it, not with
        // what its own row shows.
        const QByteArray first = char(7 + language) + QByteArray(1, char(30)) + char(3);
        // In the first pass the slots are 01 01 F8 07 1E 03, 01 02 F5 07 1E 03 and 01 03 F5 07 1E
        // 03: area, slot, flag, 7 and 30 from the first row, mode 3.
        const QByteArray expected[] = {QByteArray::fromHex("0101F8") + first, QByteArray::fromHex("0102F5") + first,
                                       QByteArray::fromHex("0103F5") + first};
        // Compared as hex text, so a failure prints readable bytes and the slot's index.
        for (std::size_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(written[slot].toHex(' ').toStdString(), expected[slot].toHex(' ').toStdString()) << slot;
        ExpectNoMessages();
        CloseEditor(editor);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        page = editor->TabSheet4;
        ShowPage(editor, page);
        EXPECT_TRUE(page->chbAuto[0]->isChecked());
        EXPECT_EQ(page->spAutoH[0]->value(), 7 + language);
        EXPECT_EQ(page->spAutoS[0]->value(), 30);
        EXPECT_EQ(page->rbtnModeSelect[0]->currentIndex(), 2);
        // The second slot was written with F5 and must come back switched off, even though it
        // carries a time.
        EXPECT_FALSE(page->chbAuto[1]->isChecked());
        // The flag belongs to a mode, so the mode must be chosen again before the box shows the
        // stored value.
        Choose(page->cboModeAS, mode);
        EXPECT_TRUE(page->chbExitDelayArming->isChecked());
        Choose(page->cboModeAS, 1);
        EXPECT_FALSE(page->chbExitDelayArming->isChecked()) << "each mode keeps its own flag";
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

TEST_F(SecurityArmingPageBus, DisarmAndErrorArmHaveNoExitDelayButStillReadTheirTargets)
{
    // Area 1, arming list, mode 5, target 1: kind 1 on 1/44, parameters 1 and 2.
    const QByteArray target = QByteArray::fromHex("010105000101" "2C01020000");
    // The stored target is filed under its own first four bytes, here area 1, list 1, mode 5 and
    // 00, the first target counted from 0. Byte 2C is device 44.
    module->Memory[SimTargetWriteSlot + QByteArray::fromHex("D21E") + target.left(4)] = target;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityArmingPage* page = editor->TabSheet4;
    ShowPage(editor, page);
    // Modes 5 and 6 must hide the exit-delay box and its button and send no flag read, while their
    // ten targets are still requested.
    for (int mode : {5, 6}) {
        SCOPED_TRACE(mode);
        // Cleared for each mode, so the counts of zero and ten belong to one choice.
        bus.Requests.clear();
        Choose(page->cboModeAS, mode);
        EXPECT_FALSE(page->chbExitDelayArming->isVisibleTo(page));
        EXPECT_FALSE(page->btnSaveExitDelay->isVisibleTo(page));
        EXPECT_EQ(Sent(0x0140), 0u);
        EXPECT_EQ(Sent(0xD21C), 10u) << "targets 1 to 10";
    }
    // The loop ended on mode 6; the preset target belongs to mode 5, so that mode is chosen again.
    Choose(page->cboModeAS, 5);
    EXPECT_EQ(page->strgrdQueInQue->Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(page->strgrdQueInQue->Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(page->strgrdQueInQue->Cells(3, 1), QStringLiteral("44")) << "the module's first target";
    // Going back to an ordinary mode must bring the hidden box back.
    Choose(page->cboModeAS, 1);
    EXPECT_TRUE(page->chbExitDelayArming->isVisibleTo(page));
    ExpectNoMessages();
}

TEST_F(SecurityArmingPageBus, TargetRangesOutsideOneToFiftyOrReversedAreRefusedAndNothingIsRead)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityArmingPage* page = editor->TabSheet4;
    ShowPage(editor, page);
    // Only the index is set and activated is not emitted, so this choice reads no targets and the
    // final count of zero can hold.
    page->cboModeAS->setCurrentIndex(1);
    // 51 is one above the limit: the field falls back to 1 and a single message names the range.
    Overtype(page->editToQue, QStringLiteral("51"));
    EXPECT_EQ(page->editToQue->text(), QStringLiteral("1"));
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().endsWith(QStringLiteral("1-50")))
        << TestMessages().Messages.front().toStdString();

    TestMessages().Messages.clear();
    // Both numbers lie within 1 to 50; only their order is wrong, and that is found when the
    // button is pressed.
    page->editFrmQue->setText(QStringLiteral("5"));
    page->editToQue->setText(QStringLiteral("3"));
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03318")});
    EXPECT_EQ(Sent(0xD21C), 0u);
}

TEST_F(SecurityArmingPageBus, AnUnansweredSlotWriteLeavesTheLaterSlotsUnsent)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowPage(editor, editor->TabSheet4);
    // From here the module fails slot writes, beginning with the second, so the first one succeeds
    // and the sequence has to stop after slot 2.
    module->FailFrom(0x0110, 2);
    QTest::mouseClick(editor->TabSheet4->btnAutoTime, Qt::LeftButton);
    const std::vector<QByteArray> written = bus.PayloadsOf(0x0110);
    // Without this, an empty list would pass the loop below without checking anything.
    ASSERT_FALSE(written.empty());
    // Byte 1 is the slot number. The check goes by that number and not by the count of writes.
    for (const QByteArray& slot : written)
        EXPECT_NE(int(slot.at(1)), 3) << "the third slot is not sent";
}

TEST_F(SecurityArmingPageBus, AnAutomaticDisarmingShowsExactlyTheModesItsBitsName)
{
    // Slot 4 is the first disarming row: flag F8 for on, 06 for 6, hex 15 for 21, and mode bits
    // 05. In binary that is 0101, so the first and third modes are checked.
    module->Memory[AutoSlotKey + QByteArray::fromHex("0104")] = QByteArray::fromHex("0104F8061505");
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityArmingPage* page = editor->TabSheet4;
    ShowPage(editor, page);
    page->CboArmorDisarm->setCurrentIndex(1);
    // Ticking the four items first means the two expected to be clear can only be so if the page
    // unticks them, not because they started that way.
    for (int item = 0; item < page->chbDisArm[0]->count(); ++item)
        page->chbDisArm[0]->item(item)->setCheckState(Qt::Checked);
    // The handler is called directly after the index is set. A total of five reads also shows that
    // the disarming entries are loaded only once.
    page->CboArmorDisarmChange();
    EXPECT_EQ(Sent(0x010E), 3u + 2u) << "the arming entries when shown, then the two disarming ones";
    ASSERT_EQ(page->chbDisArm[0]->count(), 4);
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(page->chbDisArm[0]->item(item)->checkState(), expected[item]) << item;
    EXPECT_TRUE(page->chbAuto[0]->isChecked());
    EXPECT_EQ(page->spAutoH[0]->value(), 6);
    EXPECT_EQ(page->spAutoS[0]->value(), 21);
    EXPECT_FALSE(page->chbAuto[2]->isVisibleTo(page)) << "the disarming view has two rows";
}

} // namespace

} // namespace test_SecurityArmingPageBus
