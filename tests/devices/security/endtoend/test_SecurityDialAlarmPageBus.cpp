// The auto dial-out and alarm command pages of the basic security module editor against the simulated 3055 over
// UDP on loopback: the dial-out record and its delay, the GPRS message windows of an alarm kind, and the alarm
// command targets of a mode.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityAlarmPage.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityDialPage.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace test_SecurityDialAlarmPageBus {

using namespace security_module_bus;

namespace {

using SecurityDialAlarmPageBus = TSecurityModuleBusTest;

// Selects an item the way a user would. Qt emits activated only for user interaction, so
// setCurrentIndex alone would leave slots on that signal unrun; the helper emits it by hand, even
// when the item was already the current one.
void Choose(QComboBox* list, int item)
{
    list->setCurrentIndex(item);
    emit list->activated(item);
}

// Each language pass writes both records in one editor, closes it and checks them in a second
// editor, so the values compared at the end have been through the module and are not leftovers of
// the first window.
TEST_F(SecurityDialAlarmPageBus, TheDialOutRecordAndAKindsMessageWindowsAreWrittenAndReadBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Language 0 works on area 1 and language 1 on area 2, so the second pass cannot succeed
        // on what the first one stored.
        const int area = 1 + language;
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->TabSheet1->cboAreaNo->setCurrentIndex(area - 1);
        TSecurityDialPage* page = editor->TabSheet3;
        ShowPage(editor, page);
        // The first payload byte is the area. It has to be the one picked on the other page before
        // this page was shown.
        EXPECT_EQ(int(LastSent(0x011A).at(0)), area) << "opening the page reads the area page's area";
        page->chbEnableDial->click();
        EXPECT_TRUE(page->EditADDelay->isEnabled());
        Overtype(page->EditADDelay, QStringLiteral("45"));
        // These five boxes fill the dial-out record after the delay, in this order: 2, 30, 4, 1
        // and 112 become 02 1E 04 01 70.
        for (auto [edit, value] : {std::pair{page->Edit18, "2"}, {page->Edit19, "30"}, {page->Edit20, "4"},
                                   {page->Edit22, "1"}, {page->Edit23, "112"}})
            Overtype(edit, QString::fromLatin1(value));
        QTest::mouseClick(page->Button3, Qt::LeftButton);
        // The record is the area, F8 for the ticked enable box, 2D for the delay of 45, the five
        // box values and a closing zero byte.
        EXPECT_EQ(LastSent(0x011C).toHex(), (char(area) + QByteArray::fromHex("F82D021E04017000")).toHex());

        // The chosen list index is what is sent as the kind: 1 in the first pass and 2 in the
        // second, checked below as the second byte.
        Choose(page->cboModeSelect, 1 + language);
        page->chbMsn[1]->setChecked(true);
        Overtype(page->MSn[1], QStringLiteral("3"));
        // Each window row owns four consecutive spin boxes, so the row with index 1 starts at
        // SpinEdit[4]: from hour, from minute, to hour, to minute.
        const int times[] = {7, 30, 18, 5};
        for (int field = 0; field < 4; ++field)
            page->SpinEdit[4 + field]->setValue(times[field]);
        QTest::mouseClick(page->Button5, Qt::LeftButton);
        const QByteArray windows = LastSent(0x0134);
        // Two leading bytes, area and kind, and then six bytes for each of four rows: 2 + 4 * 6 =
        // 26. The second row therefore starts at byte 8.
        ASSERT_EQ(windows.size(), 26);
        EXPECT_EQ(windows.left(2).toHex(), (char(area) + QByteArray(1, char(1 + language))).toHex());
        EXPECT_EQ(windows.mid(8, 6).toHex(), "f803071e1205") << "the second row: on, message 3, 7:30 to 18:05";
        EXPECT_EQ(quint8(windows.at(2)), 0xF5) << "a row switched off is sent, flagged off";
        ExpectNoMessages();
        CloseEditor(editor);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->TabSheet1->cboAreaNo->setCurrentIndex(area - 1);
        page = editor->TabSheet3;
        ShowPage(editor, page);
        EXPECT_TRUE(page->chbEnableDial->isChecked());
        EXPECT_EQ(page->EditADDelay->text(), QStringLiteral("45"));
        EXPECT_EQ(page->Edit23->text(), QStringLiteral("112"));
        // The kind has to be chosen again in the new window before its message rows are compared.
        Choose(page->cboModeSelect, 1 + language);
        EXPECT_TRUE(page->chbMsn[1]->isChecked());
        EXPECT_EQ(page->MSn[1]->text(), QStringLiteral("3"));
        EXPECT_EQ(page->SpinEdit[6]->value(), 18);
        EXPECT_EQ(page->SpinEdit[7]->value(), 5);
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// Both refusals are checked in two ways: the message the user gets, and the absence of any request
// with the write code.
TEST_F(SecurityDialAlarmPageBus, ADelayAboveAByteOrNoAlarmKindIsRefusedAndNothingIsSent)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityDialPage* page = editor->TabSheet3;
    ShowPage(editor, page);
    page->chbEnableDial->click();
    Overtype(page->EditADDelay, QStringLiteral("300"));
    QTest::mouseClick(page->Button3, Qt::LeftButton);
    // 300 is 0x012C, which does not fit the single byte the delay has in the record.
    EXPECT_EQ(Sent(0x011C), 0u) << "not sent as its low byte 44";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().endsWith(QStringLiteral("0-255")));

    // The first refusal's message is dropped so that the exact list comparison below sees only the
    // second one. No kind has been chosen in this editor.
    TestMessages().Messages.clear();
    QTest::mouseClick(page->Button5, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Please select Mode!")});
    EXPECT_EQ(Sent(0x0134), 0u);
}

// Seeds one target straight into the simulated module's memory, then checks that the reads are
// numbered from zero while the grid rows count from one.
TEST_F(SecurityDialAlarmPageBus, AlarmCommandsOfAModeAreReadIntoTheirRowsWithTheModeAsSent)
{
    // Area 1, alarm commands, mode 13 (alarm reset), target 2: kind 1 on 1/60.
    const QByteArray target = QByteArray::fromHex("01020D01" "01013C0A000000");
    // The slot is keyed by the target write code D21E and the first four bytes: area, list, mode
    // and target index. Reads with D21C find it there as if the editor had written it earlier.
    module->Memory[SimTargetWriteSlot + QByteArray::fromHex("D21E") + target.left(4)] = target;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityAlarmPage* page = editor->TabSheet5;
    ShowPage(editor, page);
    EXPECT_EQ(page->cboAreaNoAlarm->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Sent(0xD21C), 0u) << "the page reads nothing until a mode is chosen";
    // The last target must be set before the mode is chosen, because choosing the mode starts the
    // read. With 3 here, targets 1 to 3 are asked for, which gives the three requests below.
    page->editAlarmTo->setText(QStringLiteral("3"));
    Choose(page->cboModeAlarm, 13);
    const std::vector<QByteArray> asked = bus.PayloadsOf(0xD21C);
    ASSERT_EQ(asked.size(), 3u);
    // Target 2 travels as index 01 and mode 13 as 0D. Its answer belongs in grid row 2, where
    // column 3 shows device 60, the 3C of the seeded bytes.
    EXPECT_EQ(asked[1].toHex(), "01020d01");
    EXPECT_EQ(page->strAlarmCommands->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(page->strAlarmCommands->Cells(3, 2), QStringLiteral("60"));

    // A last target of 51 is out of range: the box falls back to 1 and one message is shown.
    Overtype(page->editAlarmTo, QStringLiteral("51"));
    EXPECT_EQ(page->editAlarmTo->text(), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the range message";
}

TEST_F(SecurityDialAlarmPageBus, ADoubleClickOnATargetListOpensTheControlTargetEditorOnThatList)
{
    // The recorder keeps its entries in static storage, so those of an earlier test have to go
    // before the count of one below means anything.
    TRecordingTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TRecordingTargetEditor(owner); });
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->TabSheet1->cboAreaNo->setCurrentIndex(2);
    TSecurityAlarmPage* page = editor->TabSheet5;
    ShowPage(editor, page);
    // Two targets are read so that the grid has a row 2 to select and two rows to hand over.
    page->editAlarmTo->setText(QStringLiteral("2"));
    Choose(page->cboModeAlarm, 13);
    page->strAlarmCommands->SetRow(2);
    emit page->strAlarmCommands->cellDoubleClicked(1, 1);
    ASSERT_EQ(TRecordingTargetEditor::Entries.size(), 1u);
    const TTargetEditorEntry& entry = TRecordingTargetEditor::Entries.front();
    // List 2, area 3 (index 2 in the area list), mode 13 and row 2. The row is the one SetRow made
    // current, while the emitted signal carries 1 and 1.
    EXPECT_EQ(std::tuple(int(entry.ListSelector), int(entry.KeyNo), int(entry.KeyMode), int(entry.RowToSelect)),
              std::tuple(2, 3, 13, 2));
    EXPECT_EQ(std::tuple(entry.SubNetID, entry.DeviceID), std::tuple(Sub, Module));
    ASSERT_EQ(TRecordingTargetEditor::Rows.size(), 3) << "the grid's heading and its two rows";
    EXPECT_EQ(TRecordingTargetEditor::Rows[2].value(1), QStringLiteral("2"));
}

} // namespace

} // namespace test_SecurityDialAlarmPageBus
