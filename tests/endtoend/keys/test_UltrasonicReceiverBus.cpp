// The ultrasonic sensor's IR receiver page as an installer meets it: the editor opened from the main window's
// on-line list against the demo's simulated sensor over UDP on loopback, with every family registered as the
// program does, in both languages. A key page's modes, remarks and targets are read; the receive switch, a key's
// remark (through the key-remark dialog) and its first target (through the control-target editor) are written,
// then read back with the refresh item.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/remote/dialogs/unitSetModeNew.h"
#include "devices/sensor/ultrasonic/unitsonic.h"
#include "devices/sensor/ultrasonic/unitsonicIRReceivePage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace test_UltrasonicReceiverBus {

namespace {

// The tests work on the second page of keys, where row r is key 8 + r, so a key has one number on
// the page and another in the sensor's record. The fixture gives the sensor its modes, and the
// tests then change values through the dialogs and compare Memory, payload logs and cells. A click
// that opens a dialog does not return until the dialog closes, so the code that works in it is
// handed over beforehand. Both languages run within one test, each with new windows.
constexpr quint8 Sub = 2;
constexpr quint8 Ultrasonic = 11;   // the demo's ultrasonic sensor
// Index of the receiver tab in pageCurtain, from 0. It has nothing to do with the pages of keys
// that cboPage chooses.
constexpr int ReceiverPage = 2;

// Once the key-remark dialog shows, `edit` runs on it (tried every 10 ms).
void WhenKeyRemarkDialogShows(const std::function<void(TfrmEditPanelKeyRemark&)>& edit, int tries = 1500)
{
    // The work is done from the event loop, so this must be called before the click that opens the
    // dialog. Each miss starts another timer with one try fewer, and 1500 tries at 10 ms make
    // about 15 seconds. After that `edit` is not run at all, which the caller notices by its own
    // flag. Whatever `edit` captures by reference has to live until then.
    QTimer::singleShot(10, [edit, tries] {
        auto* dialog = FindFormAs<TfrmEditPanelKeyRemark>(QString::fromLatin1(EditPanelKeyRemarkFormName));
        if (dialog && dialog->isVisible())
            edit(*dialog);
        else if (tries > 0)
            WhenKeyRemarkDialogShows(edit, tries - 1);
    });
}

QString ModeNote(int mode)
{
    QSqlQuery query(PublicConnection);
    return GetNoteFrmID(query, QStringLiteral("defKeyMode"), mode);
}

class UltrasonicReceiverBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        sensor = bus.FindDevice(Sub, Ultrasonic);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use `sensor` without a check.
        ASSERT_NE(sensor, nullptr);
        // One byte for each key, eight keys to a page, so 40 bytes are five pages. The index is
        // the key number less one: index 9 is key 10.
        QByteArray modes(40, char(1));
        modes[9] = char(4);   // key 10: page 2, row 2, a combination with a range of targets
        sensor->Memory["keymodes"] = modes;
    }

    TfrmUltrasonic* OpenFromOnlineList(quint8 language)
    {
        // This method hides the base's template of the same name, so the base has to be named in
        // the call.
        return TEditorBusTest::OpenFromOnlineList<TfrmUltrasonic>(language, Sub, Ultrasonic, 308,
                                                                         UltrasonicFormName);
    }

    // Looks the name up without creating an entry, as operator[] would. A value that was never
    // written comes back empty and fails the comparison.
    QByteArray Kept(const QByteArray& key) const
    {
        const auto found = sensor->Memory.find(key);
        return found == sensor->Memory.end() ? QByteArray() : found->second;
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(UltrasonicReceiverBusTest, SwitchRemarksAndKeyTargetsAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmUltrasonic* window = OpenFromOnlineList(language);
        ASSERT_NE(window, nullptr);
        window->pageCurtain->setCurrentIndex(ReceiverPage);
        TUltrasonicIRReceivePage* page = window->tabReceive;
        ASSERT_EQ(page->strgrdRemoterKey->RowCount(), 9);
        page->cboPage->setCurrentIndex(1);
        // Qt sends activated when a user chooses an entry and not on setCurrentIndex, so the
        // signal is sent by hand to make the page show the second eight keys.
        emit page->cboPage->activated(1);
        EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 2), ModeNote(4));
        EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 3), ModeNote(1));

        // The receive switch, as the user clicks it.
        const bool wasOn = page->chbIRRev->isChecked();
        // The sensor keeps its switch from one pass to the next, so the second starts where the
        // first ended. That is why the expected byte, 255 for on and 0 for off, is taken from the
        // state before the click.
        page->chbIRRev->click();
        EXPECT_EQ(Kept("uvswitch" + QByteArray(1, char(249))), QByteArray(1, char(wasOn ? 0 : 255)));

        // The remark of key 3 of page 2 (key 11).
        const QString remark = language == 0 ? QStringLiteral("窗帘") : QStringLiteral("Blinds");
        bool remarkSaved = false;
        // The flag stays false when the dialog never showed or still had an unsaved change, and
        // the assertion after the click catches both.
        WhenKeyRemarkDialogShows([&](TfrmEditPanelKeyRemark& dialog) {
            dialog.SelectCell(3);
            dialog.editRemark->setText(remark);
            dialog.ValueEditorChange();
            dialog.ValueEditorExit();
            dialog.bitbtnModifyDevice->click();
            remarkSaved = !dialog.HasUnsavedChange();
            dialog.close();
        });
        page->bitbtnEditKeyRemarkInReceiver->click();
        ASSERT_TRUE(remarkSaved);
        EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 3), remark);

        // The first target of key 2 of page 2 (key 10): a scene of 1/(5 + language).
        page->strgrdRemoterKey->SetRow(2);
        // The label counts within the page, so key 10 of the sensor is shown as 2.
        ASSERT_EQ(page->lblCurKeyValueInReceiver->text(), "2");
        ASSERT_EQ(page->strgrdObject->RowCount(), 2);
        bool targetSaved = false;
        WhenTargetEditorShows([&](TfrmEditGroupMember& editor) {
            editor.HideParamWidgets();
            // These go into columns 2 to 7 of row 1. The device number is 5 in the first pass and
            // 6 in the second, so a target left over from the first pass cannot satisfy the
            // second.
            const QStringList cells{"1", QString::number(5 + language), GetGroupMemberTypeNoteFrmGroupMemberType(0),
                                    "1", "2", "N/A"};
            for (int i = 0; i < cells.size(); ++i)
                editor.strgrdMember->SetCells(2 + i, 1, cells[i]);
            // The cells were set from code, so the change is marked by hand, with index 0 for grid
            // row 1. The button is then brought up to date, because a click on a disabled button
            // does nothing.
            editor.MutableState().RowModified[0] = 1;
            editor.UpdateSaveButton();
            editor.bitbtnModifyDevice->click();
            targetSaved = !editor.bitbtnModifyDevice->isEnabled();
            editor.close();
        });
        page->bitbtnEditObjectInReceiver->click();
        ASSERT_TRUE(targetSaved);
        // The name ends in key 10 and target 1, both counted from 1. The value starts with the
        // kind 0, then subnet, device, the parameters 1 and 2, and two zeros.
        EXPECT_EQ(Kept("keytarget" + QByteArray::fromHex("0a01")), BytesOf({0, 1, quint8(5 + language), 1, 2, 0, 0}));
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QString::number(5 + language)) << "the editor's rows copied back";

        // Everything again from the sensor.
        page->ClearPage();
        // The box is set to the opposite of what the sensor keeps, so the state seen after the
        // refresh must have been read.
        page->chbIRRev->setChecked(wasOn);
        window->N1->trigger();
        EXPECT_EQ(page->chbIRRev->isChecked(), !wasOn);
        EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 3), remark);
        // Going to row 1 first makes the choice of row 2 a change of key, whatever row the refresh
        // left, so the targets are fetched again.
        page->strgrdRemoterKey->SetRow(1);
        page->strgrdRemoterKey->SetRow(2);
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QString::number(5 + language));

        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        window->close();
        delete window;
        mainWindow.reset();
    }
}

TEST_F(UltrasonicReceiverBusTest, TheKeyModeDialogWritesThePagesEightModesIntoTheSensorsRecordInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // Set anew in each pass, because the first one leaves key 11 at mode 2.
        QByteArray modes(40, char(1));
        modes[9] = char(4);
        modes[12] = char(7);   // key 13: page 2, row 5
        sensor->Memory["keymodes"] = modes;
        TfrmUltrasonic* window = OpenFromOnlineList(language);
        ASSERT_NE(window, nullptr);
        window->pageCurtain->setCurrentIndex(ReceiverPage);
        TUltrasonicIRReceivePage* page = window->tabReceive;
        page->cboPage->setCurrentIndex(1);
        emit page->cboPage->activated(1);
        ASSERT_EQ(page->strgrdRemoterKey->Cells(3, 5), ModeNote(7));

        // Closed without a change: the page is not read again.
        const auto reads = bus.PayloadsOf(0x1672).size();
        // Counted after the page was opened and chosen, so the numbers below show just what the
        // dialog causes.
        const auto writes = bus.PayloadsOf(0x1674).size();
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(page->bitbtnSetModeNew, [&](TfrmSetModeNew& dialog) {
            EXPECT_EQ(dialog.windowTitle(), page->bitbtnSetModeNew->text());
            // The boxes are indexed from 0 by row of the page: [1] is key 10 and [4] is key 13.
            EXPECT_EQ(dialog.cboKeyMode[1]->currentText(), ModeNote(4));
            EXPECT_EQ(dialog.cboKeyMode[4]->currentIndex(), 6) << "mode 7 in the place of the unlisted 6";
        }));
        EXPECT_EQ(bus.PayloadsOf(0x1672).size(), reads);
        EXPECT_EQ(bus.PayloadsOf(0x1674).size(), writes);

        // Key 3 of the page one mode down, saved, closed with Esc.
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(
            [&] { page->bitbtnSetModeNew->click(); },
            [&](TfrmSetModeNew& dialog) {
                // Key 11 goes from mode 1 to mode 2, and Tab leaves the box before the save button
                // is clicked.
                dialog.cboKeyMode[2]->setFocus();
                QTest::keyClick(dialog.cboKeyMode[2], Qt::Key_Down);
                QTest::keyClick(dialog.cboKeyMode[2], Qt::Key_Tab);
                QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            },
            [](TfrmSetModeNew& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        // One write carries the modes of all 40 keys, so a save from this page has to send the
        // other pages' bytes along unchanged.
        ASSERT_EQ(bus.PayloadsOf(0x1674).size(), writes + 1);
        QByteArray expected = modes;
        expected[10] = char(2);
        EXPECT_EQ(bus.PayloadsOf(0x1674).back(), expected) << "bytes 8..15 are page 2's, the rest as the sensor had";
        EXPECT_EQ(Kept("keymodes"), expected);
        EXPECT_GT(bus.PayloadsOf(0x1672).size(), reads) << "the page read again after the change";
        EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 3), ModeNote(2));
        // Key 13 was not touched. Its mode is 7 but its place in the list is 6, so writing the
        // place instead of the mode would show up here.
        EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 5), ModeNote(7));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        window->close();
        delete window;
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_UltrasonicReceiverBus
