// The arming and alarm command pages of the newer security module editor against the simulated 3049 over UDP on
// loopback, in Chinese and English: automatic arming and disarming times with their mode bits, the leave option
// of the arming types that have one, arming and alarm targets read into their grids and opened in the
// control-target editor.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuAlarmPage.h"
#include "devices/security/newer/pages/unitNewSecuArmingPage.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>

namespace test_NewSecurityArmingAlarmBus {

using namespace new_security_bus;

namespace {

constexpr quint16 AutoRead = 0x010E, AutoWrite = 0x0110, LeaveRead = 0x0264, LeaveWrite = 0x0266;
constexpr int ArmingTab = 3, AlarmTab = 4;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class NewSecurityArmingAlarmBus : public NewSecurityEditorBus {
protected:
    // Opens the editor on the arming page and leaves the area as the page sets it, which is area
    // 1. Returns null if the editor did not open.
    TNewSecuArmingPage* OpenArmingPage(quint8 language)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        editor->pageQueControl->setCurrentIndex(ArmingTab);
        return editor->TabSheet4;
    }
    // All payloads of one operation in the order sent, for checks on a whole series. LastSent
    // gives only the final one.
    std::vector<QByteArray> Payloads(quint16 op) const { return bus.PayloadsOf(op); }

    TfrmNewSecu* editor = nullptr;
};

TEST_F(NewSecurityArmingAlarmBus, AutomaticArmingAndDisarmingSlotsAreWrittenWithTheirModeBitsAndReadBack)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TNewSecuArmingPage* page = OpenArmingPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboAreaNoAS->currentText(), QStringLiteral("1")) << "the page opens on area 1";
        // The extra brackets around the vector are needed: the preprocessor would otherwise split
        // the macro's argument at the commas between the braces.
        EXPECT_EQ(Payloads(AutoRead), (std::vector{Bytes({1, 1}), Bytes({1, 2}), Bytes({1, 3})}))
            << "and reads the arming slots";
        // isVisibleTo asks whether the control would show if the page did, so the answer does not
        // depend on the window being on screen. Arming slots offer radio buttons for one mode,
        // disarming slots check boxes for several.
        EXPECT_TRUE(page->rbtnMode[0]->isVisibleTo(page));
        EXPECT_FALSE(page->chbDisArm[0]->isVisibleTo(page));

        // Index 1 is slot 2. Its write reads: area 1, slot 2, on, 7, 30, then the mode bits, where
        // item 3 gives 1 << 3 = 8.
        page->chbAuto[1]->setChecked(true);
        page->dtAuto[1]->setTime(QTime(7, 30));
        page->rbtnModeItem[1][3]->setChecked(true);
        bus.Requests.clear();
        QTest::mouseClick(page->btnSaveAS, Qt::LeftButton);
        // All three slots shown are written, the unused ones with zeros.
        EXPECT_EQ(Payloads(AutoWrite), (std::vector{Bytes({1, 1, 0, 0, 0, 0}), Bytes({1, 2, 1, 7, 30, 8}),
                                                     Bytes({1, 3, 0, 0, 0, 0})}))
            << "arming slots 1-3, Day is bit 3";
        EXPECT_EQ(Sent(LeaveWrite), 0u) << "no arming type chosen";

        bus.Requests.clear();
        // Switching to disarming reads slots 4 to 6, shown in the same three rows, so row 0 now
        // stands for slot 4.
        page->cboArmMode->setCurrentIndex(1);
        EXPECT_EQ(Payloads(AutoRead), (std::vector{Bytes({1, 4}), Bytes({1, 5}), Bytes({1, 6})}));
        EXPECT_FALSE(page->rbtnMode[0]->isVisibleTo(page));
        EXPECT_TRUE(page->chbDisArm[0]->isVisibleTo(page));
        page->chbAuto[0]->setChecked(true);
        page->dtAuto[0]->setTime(QTime(22, 5));
        page->chbDisArmItem[0][0]->setChecked(true);
        page->chbDisArmItem[0][2]->setChecked(true);
        QTest::mouseClick(page->btnSaveAS, Qt::LeftButton);
        // Items 0 and 2 give 1 + 4 = 5 as the last byte. The 5 before it is the minute of 22:05.
        EXPECT_EQ(Payloads(AutoWrite).front(), Bytes({1, 4, 1, 22, 5, 5})) << "a disarming slot keeps a set of modes";
        ExpectNoMessages();
        CloseEditor(editor);

        page = OpenArmingPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->chbAuto[1]->isChecked());
        EXPECT_EQ(page->dtAuto[1]->time(), QTime(7, 30));
        EXPECT_TRUE(page->rbtnModeItem[1][3]->isChecked()) << "mode bits 8 show Day";
        // Slot 1 was written with mode bits 0, so its first radio button must come back
        // unselected.
        EXPECT_FALSE(page->rbtnModeItem[0][0]->isChecked());
        // The page opens on the arming slots, so disarming must be chosen before its check boxes
        // show what was saved.
        page->cboArmMode->setCurrentIndex(1);
        EXPECT_TRUE(page->chbDisArmItem[0][0]->isChecked());
        EXPECT_FALSE(page->chbDisArmItem[0][1]->isChecked());
        EXPECT_TRUE(page->chbDisArmItem[0][2]->isChecked());
        CloseEditor(editor);
        // The next pass compares the complete list of slot reads, so the requests of this one must
        // be gone.
        bus.Requests.clear();
    }
}

TEST_F(NewSecurityArmingAlarmBus, OnlyArmingTypesOneToFiveHaveTheLeaveOption)
{
    TNewSecuArmingPage* page = OpenArmingPage(1);
    ASSERT_NE(page, nullptr);
    // Row 1 is arming type 2, because the list counts from 0.
    page->lvType2->setCurrentRow(1);
    page->lvType2Click();
    EXPECT_TRUE(page->chbArmDelay->isVisibleTo(page));
    EXPECT_EQ(LastSent(LeaveRead), Bytes({1, 2}));
    EXPECT_EQ(LastSent(0x0268), Bytes({1, 2, 10})) << "then targets 1 to 10";
    page->chbArmDelay->setChecked(true);
    QTest::mouseClick(page->btnSaveAS, Qt::LeftButton);
    // The stored value is the reverse of the box: a tick writes 0. The reopened page below must
    // turn that 0 into a tick again.
    EXPECT_EQ(LastSent(LeaveWrite), Bytes({1, 2, 0})) << "ticked: 0, the module's 1 is off";
    CloseEditor(editor);

    page = OpenArmingPage(1);
    ASSERT_NE(page, nullptr);
    page->lvType2->setCurrentRow(1);
    page->lvType2Click();
    EXPECT_TRUE(page->chbArmDelay->isChecked());

    bus.Requests.clear();
    // Row 5 is arming type 6, the first one past the five types that have the option.
    page->lvType2->setCurrentRow(5);
    page->lvType2Click();
    EXPECT_FALSE(page->chbArmDelay->isVisibleTo(page)) << "DISARM ARM has no leave option";
    EXPECT_EQ(Sent(LeaveRead), 0u);
    // The ten targets are still read for this type, one request each; only the leave option is
    // left out.
    EXPECT_EQ(Sent(0x0268), 10u);
    QTest::mouseClick(page->btnSaveAS, Qt::LeftButton);
    EXPECT_EQ(Sent(LeaveWrite), 0u);
}

TEST_F(NewSecurityArmingAlarmBus, AnAlarmTypesTargetsAreReadIntoTheGridAndOpenedInTheTargetEditor)
{
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    // Target 3 of alarm type 2 in area 1. Its 70 is looked for in row 3 of the grid below.
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, 0x026E, Bytes({1, 2, 3, 1, 1, 70, 20, 100, 0, 0}),
                                         QString(), QString()));
    editor = Open(0, Model3049);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentIndex(AlarmTab);
    TNewSecuAlarmPage* page = editor->TabSheet5;
    EXPECT_EQ(page->cboAreaNoAlarm->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Sent(0x026C), 0u) << "the targets wait for an alarm type";
    page->lvType3->setCurrentRow(1);
    page->lvType3Click();
    // The heading and targets 1 to 10.
    EXPECT_EQ(page->asgCD4->RowCount(), 11);
    EXPECT_EQ(page->asgCD4->Cells(1, 3), QStringLiteral("3"));
    EXPECT_EQ(page->asgCD4->Cells(3, 3), QStringLiteral("70"));
    EXPECT_EQ(LastSent(0x026C), Bytes({1, 2, 10}));

    page->asgCD4->setCurrentCell(3, 1);
    page->asgCD4DblClick();
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].ListSelector, 4) << "the alarm list";
    // The list selector tells the target editor which kind of list it edits. The area and the
    // alarm type then follow as numbers counted from 1.
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyNo, 1);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyMode, 2) << "the alarm type";
}

} // namespace

} // namespace test_NewSecurityArmingAlarmBus
