// The area settings page of the basic security module editor against the simulated 3055 over UDP on loopback: the
// page change that opens it (and refuses the pages that need an area), the 37-byte area record byte by byte, its
// remark, and the defaults the edits put back.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityArmingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace test_SecurityAreaPageBus {

using namespace security_module_bus;

namespace {

using SecurityAreaPageBus = TSecurityModuleBusTest;

// The simulated module files an area record under this prefix plus one area byte. Tests append
// char(area) to erase or preset a record.
const QByteArray AreaRecordKey = QByteArrayLiteral("security") + QByteArray::fromHex("0108");

// Chooses an area in the page's list as the user does.
void ChooseArea(TSecurityAreaPage* page, int area)
{
    // The list starts at area 1, so area 3 is index 2. Setting the index from code does not emit
    // activated, which Qt keeps for user choices, so the signal is emitted by hand.
    page->cboAreaNo->setCurrentIndex(area - 1);
    emit page->cboAreaNo->activated(area - 1);
}

// Sets the fields of one area, compares the written record with them byte by byte, then opens a
// second editor to see the same values come back from the module.
TEST_F(SecurityAreaPageBus, AnAreasSettingsAndRemarkAreWrittenByteForByteAndReadBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Area 3 for the first language and 4 for the second. The module keeps what the first pass
        // wrote, and the clicks below toggle their boxes, so a reused area would be switched off
        // instead of on.
        const int area = 3 + language;
        bus.Requests.clear();
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        TSecurityAreaPage* page = editor->TabSheet1;
        ShowPage(editor, page);
        EXPECT_EQ(LastSent(0x014C).toHex(), "01") << "opening the page reads area 1's remark";
        EXPECT_EQ(LastSent(0x0106).toHex(), "01") << "and then its record";
        // Choosing another area must send a new record read that carries its number.
        ChooseArea(page, area);
        EXPECT_EQ(int(LastSent(0x0106).at(0)), area);

        // click() toggles, so the assertion after it makes sure that the area started switched
        // off.
        page->chbEnable->click();
        ASSERT_TRUE(page->chbEnable->isChecked());
        // The fields are looked up by name. The values differ from one another, so two swapped
        // fields would show up in the record.
        const struct {
            const char* Edit;
            int Value;
        } edits[] = {{"editBuzzerID", 2},  {"editBuzzerDevID", 40}, {"editBuzzerChn", 5},   {"editExitID", 7},
                     {"editExitDevID", 8}, {"editExitArea", 9},     {"editExitSeries2", 12}, {"editFireSeries", 30}};
        for (const auto& e : edits)
            Overtype(page->AddressEdit(e.Edit), QString::number(e.Value));
        page->TBuzzerLevel->setValue(80);
        page->ChbSirenDelay->click();
        Overtype(page->editSirenDelay, QStringLiteral("45"));
        Overtype(page->editExitDelay, QStringLiteral("5"));
        Overtype(page->editResetAlam, QStringLiteral("30"));
        Overtype(page->editAreaRemark, language ? QStringLiteral("Ground floor") : QStringLiteral("Garage"));
        QTest::mouseClick(page->Button1, Qt::LeftButton);

        // The remark goes out under a command of its own and is checked separately below.
        const QByteArray sent = LastSent(0x0108);
        ASSERT_EQ(sent.size(), 36) << "the area, then record bytes 2 to 36";
        // Converts a record byte number, counted from 1, to a payload index: byte 32 is sent[31].
        // The quint8 cast keeps 0xF8 at 248, where a signed char would give -8.
        const auto at = [&](int recordByte) { return int(quint8(sent[recordByte - 1])); };
        EXPECT_EQ(at(1), area) << "the area first";
        EXPECT_EQ(at(2), 0xF8) << "enabled";
        // Bytes 3 to 6 are the buzzer address 2, 40, 5 and level 80. The exit address 7, 8, 9
        // appears twice, in bytes 11 to 13 and again in 15 to 17. Byte 31 is the siren delay's on
        // flag, with its 45 in byte 32.
        const struct {
            int Byte, Value;
        } bytes[] = {{3, 2},   {4, 40}, {5, 5},  {6, 80},  {11, 7},   {12, 8},  {13, 9},  {15, 7},
                     {16, 8},  {17, 9}, {18, 12}, {30, 30}, {31, 0xF8}, {32, 45}, {34, 5},  {35, 30}};
        for (const auto& b : bytes)
            EXPECT_EQ(at(b.Byte), b.Value) << "record byte " << b.Byte;
        EXPECT_EQ(int(LastSent(0x014E).at(0)), area);
        // mid(1) drops the area byte, and trimmed() drops any white space around the text.
        EXPECT_EQ(LastSent(0x014E).mid(1).trimmed(), language ? QByteArray("Ground floor") : QByteArray("Garage"));
        ExpectNoMessages();
        CloseEditor(editor);

        // The first editor is closed by now, so the values shown from here on were read back from
        // the module.
        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        page = editor->TabSheet1;
        ShowPage(editor, page);
        // The page opens on area 1, so the written area has to be chosen again.
        ChooseArea(page, area);
        EXPECT_TRUE(page->chbEnable->isChecked());
        EXPECT_EQ(page->AddressEdit("editBuzzerDevID")->text(), QStringLiteral("40"));
        EXPECT_EQ(page->AddressEdit("editExitSeries2")->text(), QStringLiteral("12"));
        EXPECT_EQ(page->TBuzzerLevel->value(), 80);
        EXPECT_TRUE(page->ChbSirenDelay->isChecked());
        EXPECT_EQ(page->editSirenDelay->text(), QStringLiteral("45"));
        EXPECT_EQ(page->editAreaRemark->text(), language ? QStringLiteral("Ground floor") : QStringLiteral("Garage"));
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// What an installer meets on a fresh module: every address byte 0 and the area off. The page opens with no field
// selected; an enabled area written with a new entry delay opens again enabled, with that delay, ready to edit.
TEST_F(SecurityAreaPageBus, AnEnabledAreaOpensAgainEditableWithItsDelayAndNoFieldSelected)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Also removes what the first language's pass stored, so both passes start from the same
        // state.
        module->Memory.erase(AreaRecordKey + char(1));   // area 1 as a fresh module holds it
        TfrmsecurityModule* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->show();
        // Qt gives keyboard focus only within an active window. Without the wait, a field that
        // selects its text on receiving focus could go unnoticed.
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        TSecurityAreaPage* page = editor->TabSheet1;
        ShowPage(editor, page);
        // findChildren also descends into nested boxes, so the line edits inside groups are
        // checked as well.
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            EXPECT_FALSE(edit->hasSelectedText()) << edit->objectName().toStdString() << " opens selected";
        page->chbEnable->click();
        // The entry delay must become editable as soon as the area is switched on, before anything
        // is saved.
        ASSERT_TRUE(page->editEntryDelay->isEnabled());
        Overtype(page->editEntryDelay, QStringLiteral("15"));
        QTest::mouseClick(page->Button1, Qt::LeftButton);
        // Record byte 33 sits at payload index 32.
        EXPECT_EQ(int(LastSent(0x0108).at(33 - 1)), 15) << "the entry delay written";
        CloseEditor(editor);

        // Opened again from the same on-line list, as the installer does.
        editor = DoubleClick<TfrmsecurityModule>(Sub, Module, SecurityModuleFormName);
        ASSERT_NE(editor, nullptr);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        page = editor->TabSheet1;
        ShowPage(editor, page);
        EXPECT_TRUE(page->chbEnable->isChecked());
        EXPECT_EQ(page->editEntryDelay->text(), QStringLiteral("15"));
        // The casts give the list one element type; pointers to different widget classes would not
        // deduce to a common one.
        for (QWidget* setting : {static_cast<QWidget*>(page->editEntryDelay), static_cast<QWidget*>(page->editExitDelay),
                                 static_cast<QWidget*>(page->AddressEdit("editBuzzerID")),
                                 static_cast<QWidget*>(page->TBuzzerLevel)})
            EXPECT_TRUE(setting->isEnabled()) << setting->objectName().toStdString() << " greyed";
        // Being enabled is not enough: the reopened field must also accept typing, here 20 in
        // place of the stored 15.
        Overtype(page->editEntryDelay, QStringLiteral("20"));
        EXPECT_EQ(page->editEntryDelay->text(), QStringLiteral("20")) << "the delay takes what is typed";
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// Covers both ways a bad value can arrive, from the stored record and from typing, and checks that
// the corrected values are what the page writes.
TEST_F(SecurityAreaPageBus, ValuesOutsideTheirRangeBecomeTheDefaultsTheRecordThenSends)
{
    // Same layout as the written payload: index n - 1 holds record byte n. The bytes not set below
    // stay 1.
    QByteArray kept(36, char(1));
    kept[0] = 2;            // area 2
    kept[3 - 1] = 0;        // buzzer sub-net 0
    kept[4 - 1] = char(255);// buzzer device 255
    // Bytes 11 to 13 keep the fill value 1, 1, 1, so the stored copy 99, 1, 1 differs from them.
    // The comparison after the save can hold only if the copy is made anew.
    kept[15 - 1] = char(99);// a stale copy of the exit buzzer
    kept[32 - 1] = 45;
    kept[33 - 1] = 20;
    kept[34 - 1] = 20;
    // The record must be in place before the page reads area 2, or the page would show the
    // module's defaults.
    module->Memory[AreaRecordKey + char(2)] = kept;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    TSecurityAreaPage* page = editor->TabSheet1;
    ShowPage(editor, page);
    ChooseArea(page, 2);
    // setChecked sets the state outright, where click() would depend on how the page took the
    // stored byte 1.
    page->chbEnable->setChecked(true);
    // The stored sub-net 0 and device 255 are both shown as 1.
    EXPECT_EQ(page->AddressEdit("editBuzzerID")->text(), QStringLiteral("1"));
    EXPECT_EQ(page->AddressEdit("editBuzzerDevID")->text(), QStringLiteral("1"));

    // The correction comes on leaving the field: 5 turns into 10 and the focus stays there. The
    // exit delay has no such lower limit at 5.
    RetypeAndLeave(page->editEntryDelay, QStringLiteral("5"));
    EXPECT_EQ(page->editEntryDelay->text(), QStringLiteral("10")) << "left below 10 s";
    EXPECT_TRUE(page->editEntryDelay->hasFocus()) << "and it keeps the focus";
    RetypeAndLeave(page->editExitDelay, QStringLiteral("5"));
    EXPECT_EQ(page->editExitDelay->text(), QStringLiteral("5")) << "the exit delay takes 5";
    // 31 falls just outside the range and becomes 1; the first test of this file writes 30
    // unchanged.
    Overtype(page->editResetAlam, QStringLiteral("31"));
    EXPECT_EQ(page->editResetAlam->text(), QStringLiteral("1"));
    QTest::mouseClick(page->Button1, Qt::LeftButton);
    const QByteArray sent = LastSent(0x0108);
    ASSERT_EQ(sent.size(), 36);
    // The defaults must reach the record as well, not just the screen: buzzer 1, 1, entry delay
    // 10, exit delay 5 and reset time 1.
    EXPECT_EQ(int(quint8(sent[3 - 1])), 1);
    EXPECT_EQ(int(quint8(sent[4 - 1])), 1);
    EXPECT_EQ(sent.mid(15 - 1, 3), sent.mid(11 - 1, 3)) << "the exit buzzer's copy follows it";
    EXPECT_EQ(int(sent[33 - 1]), 10);
    EXPECT_EQ(int(sent[34 - 1]), 5);
    EXPECT_EQ(int(sent[35 - 1]), 1);
    ExpectNoMessages();
}

TEST_F(SecurityAreaPageBus, PagesThatNeedAnAreaSayFirstAndTheDialOutAndArmingPagesGoBackToTheAreaPage)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    // Emptying the editable list's text leaves the page without an area. TabSheet4, opened next,
    // is the arming page.
    editor->TabSheet1->cboAreaNo->setEditText(QString());
    // Opening the editor may already have sent reads, and those must not count in the check for
    // zero below.
    bus.Requests.clear();
    ShowPage(editor, editor->TabSheet4);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Please select Area first!")});
    EXPECT_EQ(editor->pageQueControl->currentWidget(), editor->TabSheet1);
    // The sum covers the area record read too, so going back to the area page must not load it
    // again.
    EXPECT_EQ(Sent(0x010E) + Sent(0x0140) + Sent(0x0106), 0u) << "nothing read without an area";
}

TEST_F(SecurityAreaPageBus, WithoutTheModifyRightNoPageCanSaveOrClear)
{
    // The rights are global flags and are taken away before the editor opens, so its pages are
    // built without them.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    ShowPage(editor, editor->TabSheet1);
    // These buttons lie on several pages, yet only the area page is shown. findChild searches the
    // whole editor, so the others must be disabled without being visited.
    const std::initializer_list<const char*> saves = {"Button1",       "btnSaveExitDelay", "btnAutoTime",
                                                      "Button3",       "Button5",          "bibtnSaveTimeVacation",
                                                      "btnAdd",        "btnSaveAdvanced",  "BitBtnClearAll"};
    for (const char* name : saves) {
        auto* save = editor->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(save, nullptr) << name;
        EXPECT_FALSE(save->isEnabled()) << name;
    }
    // Calls the handler directly, past the disabled button: the handler itself must refuse to
    // send.
    editor->TabSheet1->Button1Click();
    EXPECT_EQ(Sent(0x0108), 0u);
}

} // namespace

} // namespace test_SecurityAreaPageBus
