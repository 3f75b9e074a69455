// The basic security module editor as an installer drives it: opened from the main window's on-line list against
// the simulated 3055 over UDP on loopback, in Chinese and in English; what is typed and saved is exactly what the
// module receives, and what it keeps is shown again when the window reads it again.
#include "tests/devices/security/endtoend/SecurityModuleBusTest.h"
#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityModule.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace test_SecurityModuleEditorBus {

using namespace security_module_bus;

namespace {


using SecurityModuleEditorBus = TSecurityModuleBusTest;

// Opening the window is enough to trigger the whole chain of reads. The counts of exactly one also
// catch a page that reads twice, for instance once on creation and again when shown.
TEST_F(SecurityModuleEditorBus, OpensOnTheModuleAndReadsItsRemarkMACClockAndDaylightSavingOnce)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(editor->pageQueControl->currentWidget(), page);
    EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith(QStringLiteral("1-110-")));
    EXPECT_EQ(page->editDeviceRemark->text().trimmed(), QStringLiteral("Front door security"));
    EXPECT_FALSE(page->maskeditMAC->text().isEmpty());
    EXPECT_EQ(Sent(0xDA00), 1u) << "the clock is read";
    EXPECT_EQ(Sent(0xDA04), 1u) << "and then the daylight saving";
    EXPECT_EQ(editor->CurDeviceText(), page->cboDeviceInDevice->currentText().trimmed());
    EXPECT_EQ(editor->SecurityDeviceID(), Module);
    ExpectNoMessages();

    QTest::keyClick(editor, Qt::Key_Escape);
    // The closed form is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this flush the form could still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindForm(SecurityModuleFormName), nullptr) << "Esc closes the window";
}

// Every value is entered through the widgets, compared byte for byte with the request, and then
// compared again in a newly opened editor. The two cases differ in language, in the daylight
// saving switch and in every clock field.
TEST_F(SecurityModuleEditorBus, WhatIsTypedAndSavedIsWhatTheModuleKeepsInBothLanguages)
{
    // Clock bytes are year minus 2000, month, day, hour, minute, second and weekday: 2 March 2025,
    // a Sunday, at 07:05:09 gives 19 03 02 07 05 09 00, and Friday 17 July 2026 ends in 05. Saving
    // starts with F8 for on or F5 for off, followed by 3, 30, 10 and 27.
    const struct {
        quint8 Language;
        QString Remark;
        QDate Date;
        int Hour, Minute, Second;
        QByteArray Clock;
        bool DaylightSaving;
        QByteArray Saving;
    } cases[] = {
        {0, QStringLiteral("Back door"), QDate(2025, 3, 2), 7, 5, 9, QByteArray::fromHex("19030207050900"), true,
         QByteArray::fromHex("F8031E0A1B")},
        {1, QStringLiteral("Side door"), QDate(2026, 7, 17), 23, 59, 58, QByteArray::fromHex("1A0711173B3A05"),
         false, QByteArray::fromHex("F5031E0A1B")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        TfrmsecurityModule* editor = Open(c.Language);
        ASSERT_NE(editor, nullptr);
        TSecurityDevicePage* page = editor->tabsheetDevice;

        RetypeAndLeave(page->editDeviceRemark, c.Remark);
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        // Blanks around the sent remark are ignored; only its text has to match.
        EXPECT_EQ(LastSent(0x0010).trimmed(), c.Remark.toLatin1());

        page->dtpDate->setDate(c.Date);
        RetypeAndLeave(page->spineditHour, QString::number(c.Hour));
        RetypeAndLeave(page->spineditMinute, QString::number(c.Minute));
        RetypeAndLeave(page->spineditSecond, QString::number(c.Second));
        // The clock can be written only after an edit has enabled this button. A click on a
        // disabled button would do nothing, and the failure would show up later as a missing
        // request.
        ASSERT_TRUE(page->bitbtnModifyDate->isEnabled());
        QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
        EXPECT_EQ(LastSent(0xDA02).toHex(), c.Clock.toHex()) << "weekday 0 is Sunday";
        EXPECT_FALSE(page->bitbtnModifyDate->isEnabled()) << "off once written";

        // The box is first put into the opposite state so that the real click below toggles it
        // into the wanted one and runs the click handling too.
        page->chbSaveTime->setChecked(!c.DaylightSaving);
        // A check box reacts only over its indicator and label, so the click is aimed at the left
        // edge; the centre of a wide box could miss both.
        QTest::mouseClick(page->chbSaveTime, Qt::LeftButton, {}, QPoint(6, page->chbSaveTime->height() / 2));
        EXPECT_EQ(page->sahead1->isEnabled(), c.DaylightSaving);
        // The four values are set in both cases. setValue also works on a disabled spin box, and
        // the record carries them even when the switch byte says off.
        page->sahead1->setValue(3);
        page->sahead2->setValue(30);
        page->safter1->setValue(10);
        page->safter2->setValue(27);
        QTest::mouseClick(page->btnSaveTime, Qt::LeftButton);
        EXPECT_EQ(LastSent(0xDA06).toHex(), c.Saving.toHex());
        ExpectNoMessages();
        CloseEditor(editor);

        // Read again from the module, the remark too (the working table forgets what it had).
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedRemark=0, IsHadUpdatedMAC=0")));
        // A second editor, in the same language, has to fill every field from the module again.
        editor = Open(c.Language);
        ASSERT_NE(editor, nullptr);
        page = editor->tabsheetDevice;
        EXPECT_EQ(page->editDeviceRemark->text().trimmed(), c.Remark);
        EXPECT_EQ(page->dtpDate->date(), c.Date);
        EXPECT_EQ(page->spineditHour->value(), c.Hour);
        // The second is compared exactly, so this relies on the simulated clock keeping the
        // written time and not running on.
        EXPECT_EQ(page->spineditSecond->value(), c.Second);
        EXPECT_EQ(page->chbSaveTime->isChecked(), c.DaylightSaving);
        EXPECT_EQ(page->sahead2->value(), 30);
        EXPECT_EQ(page->safter2->value(), 27);
        // The weekday caption depends on the language, so it is only required to be there.
        EXPECT_FALSE(page->lblWeekValue->text().isEmpty());
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// The refused save must leave the user able to correct the value: the hour has the focus and the
// save button is still enabled.
TEST_F(SecurityModuleEditorBus, AnHourOf24IsRefusedWithTheHourFocusedAndNothingSent)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityDevicePage* page = editor->tabsheetDevice;
    editor->show();
    editor->activateWindow();
    // hasFocus is true only inside the active window, so the editor has to be shown and active
    // before the refusal moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    RetypeAndLeave(page->spineditHour, QStringLiteral("24"));
    QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
    EXPECT_EQ(Sent(0xDA02), 0u);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(page->spineditHour->hasFocus());
    EXPECT_TRUE(page->bitbtnModifyDate->isEnabled());
}

// The opening reads form a chain of MAC, clock and daylight saving. Once a link fails, the later
// ones are not asked, so a silent module is not waited for again at each step.
TEST_F(SecurityModuleEditorBus, AFailedMACReadStopsBeforeTheClock)
{
    // The number counts requests of that code from one, so 1 leaves even the first MAC read
    // unanswered.
    module->FailFrom(0xF003, 1);
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Sent(0xDA00), 0u);
    EXPECT_EQ(Sent(0xDA04), 0u);
}

// The same move is tried twice, first against a module that does not answer and then against one
// that does, so the module's answer is the only difference.
TEST_F(SecurityModuleEditorBus, TheAddressMovesOnlyWhenTheModuleTookIt)
{
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityDevicePage* page = editor->tabsheetDevice;
    module->FailFrom(0xF005, 1);
    RetypeAndLeave(page->NewSubNetEdit, QStringLiteral("1"));
    RetypeAndLeave(page->NewDeviceIDEdit, QStringLiteral("120"));
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    // The label has to stay at 110 although 120 was typed; the typed number is a wish until the
    // module confirms it.
    EXPECT_EQ(page->lblDeviceIDValue->text(), QStringLiteral("110")) << "a silent module keeps the old address";
    EXPECT_EQ(module->DeviceID, Module);

    // Lifts the fault so that the second click reaches a module that answers. The typed address is
    // still in the boxes and is not entered again.
    module->Faults.clear();
    TestMessages().Messages.clear();
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    // After a confirmed move the new number has to be everywhere at once: in the module, on the
    // label, in the device list's text and in the id the other pages ask the editor for.
    EXPECT_EQ(module->DeviceID, 120);
    EXPECT_EQ(page->lblDeviceIDValue->text(), QStringLiteral("120"));
    EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith(QStringLiteral("1-120-")));
    EXPECT_EQ(editor->SecurityDeviceID(), 120);
}

TEST_F(SecurityModuleEditorBus, WithoutTheModifyRightNothingCanBeSaved)
{
    // Both flags are cleared before the window opens, so this covers the state the controls get
    // while opening and not a later change of rights.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TSecurityDevicePage* page = editor->tabsheetDevice;
    // The braced list needs a single element type, and the controls are buttons and an edit, hence
    // the casts to the common base.
    for (QWidget* control : {static_cast<QWidget*>(page->bitbtnModifyDeviceRemark),
                             static_cast<QWidget*>(page->MoveButton), static_cast<QWidget*>(page->bitbtnModifyDate),
                             static_cast<QWidget*>(page->btnSaveTime), static_cast<QWidget*>(page->editDeviceRemark)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

// Covers the hand-over from a page to the control target editor: which grid is passed, how the
// request fields are mapped, and the two conditions under which nothing opens.
TEST_F(SecurityModuleEditorBus, TheControlTargetEditorOpensOnAPagesListWithTheModifyRightOnly)
{
    TRecordingTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TRecordingTargetEditor(owner); });
    TfrmsecurityModule* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    // A free-standing grid takes the place of a page's list. It is handed over by address, so it
    // has to live through all the calls below.
    TZanStringGrid alarms;
    alarms.SetColCount(8);
    alarms.SetRowCount(3);
    alarms.SetCells(1, 1, QStringLiteral("1"));
    alarms.SetCells(2, 1, QStringLiteral("2"));
    // The grid is registered for list 2, the same number the request below gives as ListNo; that
    // is how the editor finds the rows to pass on.
    editor->RegisterTargetGrid(TTargetCallerGrid::SecurityList2, &alarms);
    const QString device = editor->tabsheetDevice->cboDeviceInDevice->currentText();
    // ListNo arrives as ListSelector, Area as KeyNo and Mode as KeyMode, while the sub-net, device
    // and type come from the open module.
    editor->OpenTargetEditorFor({.DeviceText = device, .ListNo = 2, .Area = 5, .Mode = 3, .RowToSelect = 1});
    ASSERT_EQ(TRecordingTargetEditor::Entries.size(), 1u);
    const TTargetEditorEntry& entry = TRecordingTargetEditor::Entries.front();
    EXPECT_EQ(entry.WayOfData, TWayOfData::Device);
    EXPECT_EQ(entry.SubNetID, Sub);
    EXPECT_EQ(entry.DeviceID, Module);
    EXPECT_EQ(entry.DeviceType, SecurityModuleType);
    EXPECT_EQ(entry.ListSelector, 2);
    EXPECT_EQ(entry.KeyNo, 5);
    EXPECT_EQ(entry.KeyMode, 3);
    EXPECT_EQ(entry.RowToSelect, 1);
    // The heading row is passed along with the two data rows, so target 1 sits at index 1.
    ASSERT_EQ(TRecordingTargetEditor::Rows.size(), 3);
    EXPECT_EQ(TRecordingTargetEditor::Rows[1].value(2), QStringLiteral("2")) << "the page's rows reach the editor";

    // This call is made while the right is still held, so only the empty device text can stop it.
    // The right is taken away afterwards and the last call uses a valid device, which isolates the
    // other condition.
    editor->OpenTargetEditorFor({.DeviceText = QString(), .ListNo = 2});
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    editor->OpenTargetEditorFor({.DeviceText = device, .ListNo = 2, .Area = 5});
    EXPECT_EQ(TRecordingTargetEditor::Entries.size(), 1u) << "no device, or no right: nothing opens";
}

} // namespace

} // namespace test_SecurityModuleEditorBus
