// The newer security module editor as an installer drives it: opened from the main window's on-line list against
// the simulated 3048 and 3049 over UDP on loopback, in Chinese and in English; what is saved is exactly what the
// module receives and what it keeps is shown again; the target grids' read and the edits' ranges.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"
#include "devices/security/newer/pages/unitNewSecuDialPage.h"
#include "devices/security/newer/pages/unitNewSecuHistoryBox.h"

namespace test_NewSecurityEditorBus {

using namespace new_security_bus;

namespace {

// Each language is paired with one type, 0 with the 3048 and 1 with the 3049, so two passes cover
// both languages and both modules. The expected title is looked up from the type number, so a
// window that opened with the other module's title would fail even though both types share one
// form class.
TEST_F(NewSecurityEditorBus, BothNewerTypesOpenTheOneWindowWithTheirRemarkMACAndClock)
{
    const struct {
        quint8 Language;
        quint8 DeviceID;
        quint16 Type;
        const char* Remark;
    } cases[] = {{0, Model3048, 3048, "Store security"}, {1, Model3049, 3049, "Office security"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        TfrmNewSecu* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(FindForm(SecurityModuleFormName), nullptr) << "the 3055's editor is not the one opened";
        EXPECT_EQ(editor->DeviceType(), c.Type);
        EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(c.Type));
        EXPECT_FALSE(editor->windowTitle().isEmpty());
        TSecurityDevicePage* page = editor->tabsheetDevice;
        EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith(QStringLiteral("4-%1-").arg(c.DeviceID)));
        EXPECT_EQ(page->editDeviceRemark->text().trimmed(), QString::fromLatin1(c.Remark));
        EXPECT_FALSE(page->maskeditMAC->text().isEmpty()) << "the MAC of every newer type is shown";
        // Exactly one request of each kind is expected from a single opening, so an editor that
        // read the same data twice would fail here.
        EXPECT_EQ(Sent(0xDA00), 1u);
        EXPECT_EQ(Sent(0xDA04), 1u);
        EXPECT_EQ(editor->SecurityDeviceID(), c.DeviceID);
        EXPECT_EQ(editor->stabar->PanelText(0), GetLanguageText("frmRemoteSender", "00056"));
        EXPECT_FALSE(editor->stabar->PanelText(0).isEmpty());
        EXPECT_FALSE(editor->Gauge()->isVisible()) << "the gauge shows only while the history is cleared";
        ExpectNoMessages();
        CloseEditor(editor);
        // The counts of 1 above are taken from the start of the log. Without this the second pass
        // would also count the first editor's requests.
        bus.Requests.clear();
    }
}

// Each case saves through the page, compares the bytes on the wire, closes the editor and opens a
// new one. The second half therefore checks what came back from the module and not what was still
// standing in the controls.
TEST_F(NewSecurityEditorBus, RemarkClockAndDaylightSavingAreWrittenAndReadBack)
{
    const struct {
        quint8 Language;
        quint8 DeviceID;
        QDate Date;
        bool DaylightSaving;
        // Year less 2000, month, day, hour, minute, second, weekday. 1A 03 01 08 0F 1E 00 is
        // 2026-03-01 08:15:30, a Sunday; the other row ends in 03 because 2025-12-31 is a
        // Wednesday.
        QByteArray Clock;
        // The on flag, then sahead1, sahead2, safter1 and safter2: 01 03 19 0A 1C is on, 3, 25,
        // 10, 28. With the flag 0 the four values are still sent unchanged.
        QByteArray Saving;
    } cases[] = {
        {0, Model3048, QDate(2026, 3, 1), true, QByteArray::fromHex("1A0301080F1E00"), QByteArray::fromHex("0103190A1C")},
        {1, Model3049, QDate(2025, 12, 31), false, QByteArray::fromHex("190C1F080F1E03"),
         QByteArray::fromHex("0003190A1C")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmNewSecu* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TSecurityDevicePage* page = editor->tabsheetDevice;
        RetypeAndLeave(page->editDeviceRemark, QStringLiteral("Stock room"));
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        EXPECT_EQ(LastSent(0x0010).trimmed(), QByteArray("Stock room"));

        page->dtpDate->setDate(c.Date);
        RetypeAndLeave(page->spineditHour, QStringLiteral("8"));
        RetypeAndLeave(page->spineditMinute, QStringLiteral("15"));
        RetypeAndLeave(page->spineditSecond, QStringLiteral("30"));
        QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
        EXPECT_EQ(LastSent(0xDA02).toHex(), c.Clock.toHex()) << "weekday 0 is Sunday";

        // The box is first set to the opposite state so that the click always ends in the wanted
        // one, whatever was read from the module. The click is placed near the left edge to hit
        // the box itself, as the centre of a wide check box can lie outside the part that reacts.
        page->chbSaveTime->setChecked(!c.DaylightSaving);
        QTest::mouseClick(page->chbSaveTime, Qt::LeftButton, {}, QPoint(6, page->chbSaveTime->height() / 2));
        // setValue also works on a disabled control, so the row with daylight saving off gets the
        // same four numbers as the row with it on.
        page->sahead1->setValue(3);
        page->sahead2->setValue(25);
        page->safter1->setValue(10);
        page->safter2->setValue(28);
        QTest::mouseClick(page->btnSaveTime, Qt::LeftButton);
        EXPECT_EQ(LastSent(0xDA06).toHex(), c.Saving.toHex()) << "the newer modules take 1 and 0";
        ExpectNoMessages();
        CloseEditor(editor);

        // Both update flags are reset while the editor is closed, so the second opening does not
        // find the remark and the MAC marked as already updated.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedRemark=0, IsHadUpdatedMAC=0")));
        editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        // The page has to be taken again from the new editor, since the earlier pointer belongs to
        // the one just closed.
        page = editor->tabsheetDevice;
        EXPECT_EQ(page->editDeviceRemark->text().trimmed(), QStringLiteral("Stock room"));
        EXPECT_EQ(page->dtpDate->date(), c.Date);
        EXPECT_EQ(page->spineditMinute->value(), 15);
        EXPECT_EQ(page->chbSaveTime->isChecked(), c.DaylightSaving);
        EXPECT_EQ(page->sahead1->isEnabled(), c.DaylightSaving);
        EXPECT_EQ(page->safter2->value(), 28);
        CloseEditor(editor);
    }
}

// The rights are taken away before the editor is opened, so the controls are checked in the state
// in which the pages first appear. The list covers the device page, the history box, the area page
// and the dial page.
TEST_F(NewSecurityEditorBus, WithoutTheModifyRightNothingCanBeSavedNorATargetListOpened)
{
    // Entries is static and outlives a test, so it is emptied before anything is counted.
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmNewSecu* editor = Open(1, Model3049);
    ASSERT_NE(editor, nullptr);
    TSecurityDevicePage* page = editor->tabsheetDevice;
    for (QWidget* control : {static_cast<QWidget*>(page->bitbtnModifyDeviceRemark),
                             static_cast<QWidget*>(page->MoveButton), static_cast<QWidget*>(page->bitbtnModifyDate),
                             static_cast<QWidget*>(page->btnSaveTime), static_cast<QWidget*>(page->editDeviceRemark),
                             static_cast<QWidget*>(editor->grpHistory->BitBtnClearAll),
                             static_cast<QWidget*>(editor->grpHistory->BitBtnNewPassword),
                             static_cast<QWidget*>(editor->TabSheet1->btnSaveBasic),
                             static_cast<QWidget*>(editor->TabSheet3->btnSaveDial)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Device and area are both given here, so the missing right is the only reason left for
    // nothing to open; the next test shows that a call without one of them is refused for that
    // alone.
    editor->OpenTargetEditorFor({.DeviceText = page->cboDeviceInDevice->currentText(), .ListNo = 3, .Area = 1});
    EXPECT_TRUE(TNewSecuTargetEditor::Entries.empty());
}

TEST_F(NewSecurityEditorBus, TheControlTargetEditorOpensOnAListWithThePageKindAreaAndItem)
{
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    TfrmNewSecu* editor = Open(1, Model3049);
    ASSERT_NE(editor, nullptr);
    // Row 0 is the heading, so the 7 goes into the first target row, and it is looked for in row 1
    // again after the rows have reached the target editor.
    TZanStringGrid arming;
    arming.SetColCount(8);
    arming.SetRowCount(2);
    arming.SetCells(1, 1, QStringLiteral("7"));
    // The grid is registered as SecurityList3 while the request below carries ListNo 5; the rows
    // passed on are nevertheless this grid's, which ties that page kind to that registration.
    editor->RegisterTargetGrid(TTargetCallerGrid::SecurityList3, &arming);
    const QString device = editor->tabsheetDevice->cboDeviceInDevice->currentText();
    // The four numbers all differ (5, 2, 4, 1), so two fields swapped on their way into the entry
    // would show up in the checks below.
    editor->OpenTargetEditorFor({.DeviceText = device, .ListNo = 5, .Area = 2, .Mode = 4, .OnList = 1});
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    const TTargetEditorEntry& entry = TNewSecuTargetEditor::Entries.front();
    EXPECT_EQ(entry.WayOfData, TWayOfData::Device);
    EXPECT_EQ(entry.DeviceType, 3049);
    EXPECT_EQ(entry.DeviceID, Model3049);
    EXPECT_EQ(entry.ListSelector, 5) << "the page kind";
    EXPECT_EQ(entry.KeyNo, 2) << "the area";
    EXPECT_EQ(entry.KeyMode, 4) << "the item";
    EXPECT_EQ(entry.OnListFlag, 1) << "the OFF state";
    ASSERT_EQ(TNewSecuTargetEditor::Rows.size(), 2);
    EXPECT_EQ(TNewSecuTargetEditor::Rows[1].value(1), QStringLiteral("7")) << "the grid's rows reach the editor";

    // One call lacks the area and the other the device text. Entries is not cleared in between, so
    // the count must stay at the 1 left by the successful call.
    editor->OpenTargetEditorFor({.DeviceText = device, .ListNo = 5, .Area = 0});
    editor->OpenTargetEditorFor({.DeviceText = QString(), .ListNo = 5, .Area = 2});
    EXPECT_EQ(TNewSecuTargetEditor::Entries.size(), 1u) << "without an area or a device nothing opens";
}

TEST_F(NewSecurityEditorBus, ATargetRangeIsReadIntoItsRowsAndStopsAtTheFirstSilentTarget)
{
    TfrmNewSecu* editor = Open(1, Model3049);
    ASSERT_NE(editor, nullptr);
    // Area and item lead each payload, and the target number is the third byte: the write for
    // target 6 starts 03 02 06, and the read of target 10 is 03 02 0A.
    constexpr quint8 Area = 3, Item = 2;
    // Target 6: a scene of 1/50, written as the control-target editor writes it.
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, ArmingTargetWrite,
                                         QByteArray::fromHex("03020601013214640000"), QString(), editor->Caption()));
    TZanStringGrid grid;
    grid.SetColCount(8);
    // The result is the number of targets read, or -1 for a refused range. The inner function is
    // called with one target number at a time, and its false return is what ends the reading
    // early.
    const auto read = [&](int from, int to) {
        return ReadNewSecuTargetGrid(&grid, Area, from, to, NewSecuLongListTargets, [&](quint8 number) {
            return SendNewSecurityOperation(Sub, Model3049, ArmingTargetRead,
                                            QByteArray(1, char(Area)) + char(Item) + char(number), QString(),
                                            editor->Caption());
        }, editor->Caption());
    };

    // 5 to 10 are six targets, and rows are filled from 1 whatever the first target is, so target
    // n stands in row n - 4.
    EXPECT_EQ(read(5, 10), 6);
    EXPECT_EQ(grid.RowCount(), 7) << "heading and targets 5 to 10";
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(grid.Cells(1, row), QString::number(row + 4)) << "target " << row + 4 << " in row " << row;
    // Row 2 holds target 6, the one written above: 01 and 32 hex in its payload come back as 1 and
    // 50.
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("50"));
    EXPECT_EQ(LastSent(ArmingTargetRead).toHex(), QByteArray("03020a"));

    // The fault is placed by the count of reads so far, so it relies on the request log not having
    // been cleared in this test. The next read is for target 5, the second for target 6, and the
    // third, for target 7, is the first to stay unanswered.
    modules[1]->FailFrom(ArmingTargetRead, bus.PayloadsOf(ArmingTargetRead).size() + 3);
    TestMessages().Messages.clear();
    EXPECT_EQ(read(5, 10), 2) << "the module is silent on target 7";
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("6"));
    EXPECT_TRUE(grid.Cells(1, 3).isEmpty());
    EXPECT_EQ(LastSent(ArmingTargetRead).toHex(), QByteArray("030207")) << "nothing after target 7 is asked";

    // The fault is lifted first, so that the -1 results below come from the range check and not
    // from a silent module.
    modules[1]->Faults.clear();
    const std::size_t sent = Sent(ArmingTargetRead);
    // 0 to 4 starts below the first target, 30 to 33 runs past the end of the list, and 9 to 8 is
    // backwards.
    for (const auto& [from, to] : {std::pair{0, 4}, std::pair{30, 33}, std::pair{9, 8}})
        EXPECT_EQ(read(from, to), -1) << from << ".." << to;
    EXPECT_EQ(Sent(ArmingTargetRead), sent) << "a range the list cannot hold sends nothing";
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("6")) << "and leaves the grid as it was";
}

// Two rules are checked side by side: the text rule puts a default in place of anything outside
// the edit's range, while the byte rule used for saving is looser. The last part checks when the
// text rule is applied.
TEST_F(NewSecurityEditorBus, NumberEditsPutTheirTextBackOutsideTheirRange)
{
    // Each kind of edit has its own range and its own default, and the limit itself is kept: a
    // delay of 180 stays while 200 becomes 10, and 180 panic seconds stay while 181 becomes 0.
    // Text that is not a number also gives the default.
    const struct {
        TNewSecuEdit Edit;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {TNewSecuEdit::Address, "0", "1"},         {TNewSecuEdit::Address, "254", "254"},
        {TNewSecuEdit::ResetMinutes, "31", "1"},   {TNewSecuEdit::DialRange, "9", "1"},
        {TNewSecuEdit::TargetRange, "32", "32"},   {TNewSecuEdit::TargetRange, "x", "1"},
        {TNewSecuEdit::Delay, "200", "10"},        {TNewSecuEdit::Delay, "180", "180"},
        {TNewSecuEdit::DefenceMinutes, "31", "0"}, {TNewSecuEdit::PanicSeconds, "180", "180"},
        {TNewSecuEdit::PanicSeconds, "181", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewSecuEditText(c.Edit, QString::fromLatin1(c.Typed)), QString::fromLatin1(c.Kept)) << c.Typed;
    // A save sends what the edit shows: a module's 0 in an unused slot goes back as it came, no byte the default.
    TestMessages().Clear();
    // The text rule above turns the same "0" into "1". Applying it on saving would change slots
    // that the user never touched.
    EXPECT_EQ(NewSecuEditByte(TNewSecuEdit::Address, QStringLiteral("0")), 0);
    EXPECT_EQ(NewSecuEditByte(TNewSecuEdit::Delay, QStringLiteral("45")), 45);
    EXPECT_EQ(NewSecuEditByte(TNewSecuEdit::Delay, QStringLiteral("x")), 10);
    // 300 does not fit in one byte, so the default 1 is sent rather than a truncated value.
    EXPECT_EQ(NewSecuEditByte(TNewSecuEdit::ResetMinutes, QStringLiteral("300")), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "without a message";

    // A delay is judged when the edit is left, so "2" on the way to "20" is not put back.
    QWidget window;
    auto* delay = new QLineEdit(&window);
    // The second edit is there only to take the focus away, which is what makes the first one
    // judge its text. Both belong to the window and are deleted with it.
    auto* other = new QLineEdit(&window);
    AttachNewSecuEditRule(delay, TNewSecuEdit::Delay);
    window.show();
    // The check depends on focus events, and these are only delivered between the edits once the
    // window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    delay->setFocus();
    QTest::keyClicks(delay, QStringLiteral("200"));
    // The number is out of range but stays as long as the edit has the focus. The panic seconds on
    // the defence page behave differently and are put back while typing.
    EXPECT_EQ(delay->text(), QStringLiteral("200"));
    other->setFocus();
    EXPECT_EQ(delay->text(), QStringLiteral("10"));
}

} // namespace

} // namespace test_NewSecurityEditorBus
