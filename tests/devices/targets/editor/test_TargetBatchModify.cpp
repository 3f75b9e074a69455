// The batch-modify dialog of a wall panel's key targets: the range written into the editor's grid and marked,
// its refusals, the popup that opens it and the save that sends the marked rows.

#include "tests/devices/targets/editor/TargetRowEditingSupport.h"
#include "tests/support/PopupMenus.h"

#include "devices/targets/dialogs/unitPopCurModifily.h"
#include "devices/targets/protocol/zanTargetBatch.h"
#include "devices/targets/zanTargetsFamily.h"
#include "foundation/state/zanLanguageState.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace test_TargetBatchModify {

namespace {

// Puts the batch dialog on top of the editor fixture. The dialog works on the editor through a
// plain pointer, so the editor is opened first and closed last.
class TargetBatchModifyTest : public TargetRowEditingTest {
protected:
    // A panel key with `count` scene targets, and the batch dialog opened on it.
    TfrmCurModifilyMode& OpenBatch(int count = 7)
    {
        QList<QStringList> rows;
        // Devices run from 10, so row 1 has device 10 and row 7 device 16.
        for (int i = 0; i < count; ++i)
            rows << QStringList{"1", QString::number(10 + i), "Scene", "1(Zone)", "2(Scene)", "N/A"};
        OpenKey(86, rows);
        dialog = std::make_unique<TfrmCurModifilyMode>();
        // The 2 is the caller kind of a wall panel, the same value the popup passes when it opens
        // the dialog.
        dialog->ReceiveValueFrmSrcForm(2, editor.get());
        return *dialog;
    }

    // Takes texts, not numbers, so that a test can also enter what the dialog refuses.
    void Range(const QString& start, const QString& end)
    {
        dialog->editStar->setText(start);
        dialog->editEnd->setText(end);
    }

    // One mark a data row, row 1 at index 0. They are kept apart from the RowModified marks that
    // Marks() returns.
    std::vector<quint8> BatchMarks() const { return editor->State().BatchMarks; }

    // The user opens the dialog from the grid's popup; `fill` fills it in and applies it.
    void BatchFromPopup(const std::function<void(TfrmCurModifilyMode&)>& fill)
    {
        // Registers the family's writers along with the dialog, so a test that wants its own
        // writer must register it after this call.
        RegisterTargetsFamily();
        bool seen = false;
        // Queued before the trigger, because the trigger blocks while the modal dialog is open;
        // the timer then fires inside the dialog's event loop. The captured locals outlive it, as
        // this function is still waiting.
        QTimer::singleShot(0, [&seen, &fill] {
            auto* d = qobject_cast<TfrmCurModifilyMode*>(QApplication::activeModalWidget());
            // A failed assert leaves only the lambda, so `seen` stays false and the check after
            // the trigger fails as well.
            ASSERT_NE(d, nullptr);
            seen = true;
            fill(*d);
            // A dialog that refused its input is still open; without this the trigger would not
            // return and the test would hang.
            if (d->isVisible())
                d->reject();
        });
        editor->PopMenuCurModifilyInfo->trigger();
        EXPECT_TRUE(seen);
    }

    void TearDown() override
    {
        // The dialog goes before the base class destroys the editor it points to.
        dialog.reset();
        TargetRowEditingTest::TearDown();
    }

    std::unique_ptr<TfrmCurModifilyMode> dialog;
};

// Takes the expected wording from the dialog's own section of the language file, so the checks
// follow the language that is loaded.
QString BatchText(const char* key)
{
    return GetLanguageText("frmCurModifilyMode", key);
}

// The first parameter counts up from 1 within the range and does not follow the row number: for
// rows 3 to 5, row 4 gets channel 2. The level and the run time are the same in each row.
TEST_F(TargetBatchModifyTest, SingleChannelRangeNumbersItsChannels)
{
    TfrmCurModifilyMode& d = OpenBatch();
    Pick(d.cbCurType, "Single channel");
    EXPECT_EQ(d.BatchType(), 4);
    for (QWidget* shown : std::initializer_list<QWidget*>{d.panBright, d.panRunTime, d.editParam1, d.labParThree})
        EXPECT_TRUE(shown->isVisibleTo(&d)) << shown->objectName().toStdString();
    // A single channel takes its second value from the brightness bar, so the plain second field
    // is hidden.
    EXPECT_FALSE(d.editParam2->isVisibleTo(&d));
    EXPECT_EQ(d.lblParam1Value->text(), BatchText("00005"));
    Range("3", "5");
    // The bar and its text field are linked at once, with no event loop needed in between.
    d.scrbarBright->setValue(40);
    EXPECT_EQ(d.editBright->text(), "40");
    d.spineditMinute->setValue(1);
    d.spineditSecond->setValue(30);
    d.btnModifily->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // `k` is the channel expected in `row`: 3 gives 1, 4 gives 2 and 5 gives 3.
    for (int row = 3, k = 1; row <= 5; ++row, ++k) {
        EXPECT_EQ(Cell(4, row), "Single channel");
        EXPECT_EQ(Cell(5, row), QString::number(k) + BatchText("00005"));
        EXPECT_EQ(Cell(6, row), "40" + BatchText("00006"));
        EXPECT_EQ(Cell(7, row), "1:30");
    }
    // The rows on both sides of the range keep the texts OpenBatch gave them.
    for (int row : {1, 2, 6, 7}) {
        EXPECT_EQ(Cell(4, row), "Scene") << row;
        EXPECT_EQ(Cell(5, row), "1(Zone)") << row;
    }
    EXPECT_EQ(BatchMarks(), MarksOf({0, 0, 1, 1, 1, 0, 0}));
    EXPECT_TRUE(editor->State().IsBatchMarked);
    // Batch marks join the edited marks when a writer calls JoinBatchMarks, not when the dialog
    // applies. Until then the Save button has to take both sets into account.
    EXPECT_EQ(Marks(), MarksOf({0, 0, 0, 0, 0, 0, 0})) << "the dialog marks its own rows only";
    EXPECT_TRUE(editor->bitbtnModifyDevice->isEnabled()) << "the marked rows can be saved";
}

TEST_F(TargetBatchModifyTest, OtherBatchTypesWriteTheirTexts)
{
    struct TCase {
        const char* Kind;
        QString First, Second;
    };
    TfrmCurModifilyMode& d = OpenBatch(3);
    // Entered once, before a kind is picked; the loop does not enter them again, so they must
    // survive each change of kind.
    d.editParam1->setText("4");
    d.editParam2->setText("9");
    // Scene and sequence use the second number, 9. The two switch kinds ignore it and take the
    // state their own list starts on, Disabled or Stop.
    const TCase cases[] = {
        {"Scene", "4" + BatchText("00000"), "9" + BatchText("00001")},
        {"Sequence", "4" + BatchText("00000"), "9" + BatchText("00002")},
        {"Universal switch", "4" + BatchText("00003"), "Disabled" + BatchText("00004")},
        {"Curtain switch", "4" + BatchText("00003"), "Stop" + BatchText("00004")},
    };
    for (const TCase& c : cases) {
        Pick(d.cbCurType, c.Kind);
        Range("2", "2");
        // The dialog is not run modally here, so the same object can be applied again after it has
        // accepted.
        d.btnModifily->click();
        EXPECT_EQ(Cell(4, 2), c.Kind);
        EXPECT_EQ(Cell(5, 2), c.First) << c.Kind;
        EXPECT_EQ(Cell(6, 2), c.Second) << c.Kind;
    }
}

// The refused ranges come before the accepted one, because result() would still say Accepted from
// an earlier success.
TEST_F(TargetBatchModifyTest, RefusedRangesChangeNothing)
{
    TfrmCurModifilyMode& d = OpenBatch(5);
    Pick(d.cbCurType, "Scene");
    // End below start: the end becomes 1 and the dialog stays open.
    Range("4", "2");
    d.btnModifily->click();
    EXPECT_EQ(d.editEnd->text(), "1");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.btnModifily->isEnabled());
    // One row past the last is refused, the last is taken.
    Range("5", "6");
    // The range is refused as a whole and not cut to fit: row 5 exists, yet it is neither written
    // nor marked.
    d.btnModifily->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(BatchMarks(), MarksOf({0, 0, 0, 0, 0}));
    EXPECT_EQ(Cell(5, 5), "1(Zone)");
    Range("5", "5");
    d.btnModifily->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(BatchMarks(), MarksOf({0, 0, 0, 0, 1}));
    // Typed numbers out of range are answered at once.
    TestMessages().Clear();
    // The handler runs inside setText. Putting the field back to 0 must not raise a second
    // message, hence the count of one.
    d.editStar->setText("300");
    EXPECT_EQ(d.editStar->text(), "0");
    EXPECT_EQ(Messages().size(), 1);
    // An empty first parameter is said and nothing is written.
    TestMessages().Clear();
    Range("1", "2");
    d.editParam1->clear();
    d.btnModifily->click();
    EXPECT_EQ(Messages(), QStringList{BatchText("00007")});
    // The mark on row 5 is left from the accepted range above; the refusal adds none and clears
    // none.
    EXPECT_EQ(BatchMarks(), MarksOf({0, 0, 0, 0, 1}));
}

// A kind the dialog has no parameters for still marks its range, so those rows would be sent with
// the cells they already hold.
TEST_F(TargetBatchModifyTest, KindWithoutBatchTypeOnlyMarks)
{
    // Added before the dialog opens, so that the kind is there when its list is filled.
    ASSERT_TRUE(ExecSQL("insert into defKeyFunType (KeyFunType, NoteInChn, NoteInEng) values (50, '测试', 'Test kind')"));
    TfrmCurModifilyMode& d = OpenBatch(3);
    Pick(d.cbCurType, "Test kind");
    EXPECT_EQ(d.BatchType(), 50);
    Range("1", "2");
    d.btnModifily->click();
    EXPECT_EQ(BatchMarks(), MarksOf({1, 1, 0}));
    EXPECT_EQ(Cell(4, 1), "Scene");
}

// Row 1 is edited by hand and rows 3 and 4 come from the dialog; one save must send all three, in
// row order.
TEST_F(TargetBatchModifyTest, NextSaveSendsTheBatchRowsWithTheEditedOnes)
{
    QList<int> sent;
    OpenBatch(6);
    Choose(1);
    editor->editFirst->setText("5");
    BatchFromPopup([](TfrmCurModifilyMode& d) {
        d.editStar->setText("3");
        d.editEnd->setText("4");
        d.btnModifily->click();
    });
    // In place of the family's key writer (registered with the dialog): the rows it would send.
    RegisterTargetWriter(TTargetWriterId::KeyFun, [&sent](TTargetSaveContext& ctx) {
        // Without this the pass would see just the hand-edited row 1.
        JoinBatchMarks(ctx.State);
        // The pass calls back for each marked row; answering Written reports the row as sent
        // although nothing leaves the test.
        return RunTargetRowPass(ctx, [&sent](int row, const TTargetRowTexts&) {
            sent << row;
            return TRowWrite::Written;
        });
    });
    editor->bitbtnModifyDeviceClick();
    EXPECT_EQ(sent, QList<int>({1, 3, 4}));
    // Only the bare number was typed; the cell holds it with its unit text.
    EXPECT_EQ(Cell(5, 1), "5(Zone)");
}

// The row editors lie over row 3 while the dialog rewrites that row. They must load the new cells,
// or leaving the row would put their old values back over them.
TEST_F(TargetBatchModifyTest, EditorsOverAWrittenRowShowItsNewCells)
{
    TfrmCurModifilyMode& d = OpenBatch(4);
    Choose(3);
    Pick(d.cbCurType, "Sequence");
    d.editParam1->setText("6");
    Range("2", "4");
    d.btnModifily->click();
    EXPECT_EQ(editor->cboKind->currentText(), "Sequence");
    EXPECT_EQ(editor->editFirst->text(), "6");
    // Leaving the row keeps what the dialog wrote.
    Choose(1);
    EXPECT_EQ(Cell(5, 3), "6" + BatchText("00000"));
}

TEST_F(TargetBatchModifyTest, PopupOpensTheDialogForWallPanelsOnly)
{
    const QStringList scene{"1", "11", "Scene", "1(Zone)", "2(Scene)", "N/A"};
    OpenKey(86, {scene, scene});
    QMenu* menu = RightClickMenu(editor->strgrdMember->viewport(), QPoint(5, 5));
    ASSERT_EQ(menu, editor->popMenuCur);
    menu->close();
    BatchFromPopup([](TfrmCurModifilyMode& d) {
        EXPECT_EQ(d.BatchCallerKind(), 2);
        EXPECT_EQ(d.cbCurType->currentText(), "Scene");
        d.editStar->setText("2");
        d.editEnd->setText("2");
        d.btnModifily->click();
    });
    EXPECT_EQ(BatchMarks(), MarksOf({0, 1}));

    // Drops the panel window, so the sensor is the one caller left when the editor opens again.
    callers.clear();
    OpenSensor(122, {{"1", "12", "Scene", "1(Zone)", "2(Scene)", "N/A", "Valid"}});
    EXPECT_NE(editor->strgrdMember->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The editor with its row editors laid over a row, and the dialog with its parameters, are laid out cleanly in
// both languages.
TEST_F(TargetBatchModifyTest, WindowsWithTheirEditorsShownAreLaidOutCleanly)
{
    // Laid out for the design's own screen, as the gallery shows them.
    ScreenScaleX = 1.0f;
    ScreenScaleY = 1.0f;
    // Text widths differ between the languages, so a layout that fits in one can still overlap or
    // be cut in the other.
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        // OpenBatch adds a new panel on each round; clearing keeps a single window of that name.
        callers.clear();
        TfrmCurModifilyMode& d = OpenBatch(3);
        Choose(2);
        editor->show();
        // Lets the pending show and layout events run, so the check measures final positions.
        QApplication::processEvents();
        // Comparing the joined findings with an empty text prints each of them when the check
        // fails.
        EXPECT_EQ(CheckFormLayout(editor.get()).join("\n").toStdString(), "") << int(language);
        EXPECT_TRUE(Shown(editor->editSubNetID));
        d.cbCurType->setCurrentIndex(d.cbCurType->findText(language == 0 ? "单路调节" : "Single channel"));
        // Setting the index from code does not emit the activated signal a user's choice would, so
        // the handler that shows the kind's parameters is called directly.
        d.cbCurTypeChange();
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(CheckFormLayout(&d).join("\n").toStdString(), "") << int(language);
        d.hide();
        editor->hide();
    }
}

} // namespace

} // namespace test_TargetBatchModify
