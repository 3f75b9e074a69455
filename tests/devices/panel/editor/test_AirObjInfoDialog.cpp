// The HVAC object dialog opened from the panel editor's HVAC page against simulated panels: edits carried to
// every row by the synchronising checks, the rows written in order and kept by the panel, temperature-numbered
// objects, bad input kept off the bus, and the question about unsaved rows when the type changes or the dialog
// closes.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/dialogs/unitAirObjSave.h"
#include "devices/panel/protocol/zanAirObjRows.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanQuestion.h"
#include "tests/support/ModalDialogShows.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace test_AirObjInfoDialog {

namespace {

// Device addresses on the simulated bus, not model numbers: the model is the second argument of
// AddPanel, so LcdPanel is model 79 at device 60, LongPanel model 86 at 61 and AirPanel75 model 75
// at 62.
enum : quint8 { LcdPanel = 60, LongPanel = 61, AirPanel75 = 62 };

class TAirObjInfoDialogTest : public TPanelEditorTest {
protected:
    // The two panels most tests share are added here; the model 75 panel is added by the one test
    // that needs it.
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(LcdPanel, 79);
        AddPanel(LongPanel, 86);
    }
    void TearDown() override
    {
        // The asker is global state, and tests install lambdas that capture their own locals by
        // reference. Resetting it here also covers a test that an ASSERT ended early, so that no
        // later question reaches a dead lambda.
        SetYesNoCancelAsker({});
        TPanelEditorTest::TearDown();
    }

    // The HVAC page of the panel showing the objects of `type`.
    TPanelAirPage* AirPageOfType(quint8 panel, quint8 type)
    {
        TfrmPanel* editor = Open(panel);
        editor->pagePanel->setCurrentWidget(editor->tabAirFun);
        TPanelAirPage* page = editor->tabAirFun;
        // Object types count from 1 and the list from 0, so type 3 is entry 2.
        page->cboAirType->setCurrentIndex(type - 1);
        // Setting the index from code does not emit the signal a user's pick emits, so the handler
        // is called directly to make the page load that type.
        page->cboAirTypeChange();
        return page;
    }
    // Runs `use` inside the dialog the page's object button opens; the dialog is then closed with No to any
    // question left.
    bool InDialog(TPanelAirPage* page, const std::function<void(TfrmAirObjInfo&)>& use)
    {
        // The three callbacks open the dialog, work in it and close it. References to the dialog
        // must not outlive `use`, so tests copy what they need into locals.
        return ThroughModalDialog<TfrmAirObjInfo>([page] { page->btnReadObjInfo->click(); }, use,
                                                  [](TfrmAirObjInfo& dialog) {
                                                      // This asker is installed only at the closing step,
                                                      // so questions raised inside `use` still reach the
                                                      // test's own asker. It also replaces one that
                                                      // answers Cancel, which would keep the dialog open.
                                                      SetYesNoCancelAsker([](QWidget*, const QString&,
                                                                             const QString&) { return TAnswer::No; });
                                                      dialog.btnExit->click();
                                                  });
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        // Key clicks pass through the editor one character at a time, so its checks see 3, 30 and
        // 300 in turn when "300" is typed. Using setText would not emit textEdited.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void ChooseFunction(TfrmAirObjInfo& dialog, quint8 function)
    {
        // The entry is found by the function number stored with it, not by its position in the
        // list. A failed ASSERT leaves just this helper, and the calling test goes on.
        const int index = dialog.cboAirTypeValue->findData(function);
        ASSERT_GE(index, 0);
        dialog.cboAirTypeValue->setCurrentIndex(index);
        // Emitted by hand because setCurrentIndex does not emit activated, the signal sent when a
        // user picks an entry.
        emit dialog.cboAirTypeValue->activated(index);
    }
    // The id must belong to a panel already added, since the result is dereferenced at once.
    TSimDevice& Panel(quint8 id) { return *bus.FindDevice(1, id); }
    // The simulated panel keeps each object under the text "airobj" followed by two raw bytes, so
    // Key(3, 1) ends in the bytes 03 01, not in the digits "31".
    static QByteArray Key(quint8 type, quint8 order) { return QByteArray("airobj") + char(type) + char(order); }
};

// One sub-net typed with the synchronising check on must flag all five rows, while the function
// and its numbers, typed for row 1, stay with that row. The save then has to write five frames in
// row order, clear the flags and leave page, panel and working table in agreement.
TEST_F(TAirObjInfoDialogTest, SynchronisedSubNetAndAChannelRowAreWrittenInRowOrderAndShownByThePage)
{
    TPanelAirPage* page = AirPageOfType(LongPanel, 3);   // the five modes of a long HVAC panel
    // Frames sent so far are counted first, so that the comparison below covers the save alone.
    const std::size_t before = bus.PayloadsOf(0xE0F6).size();
    bool saved = false;
    ASSERT_TRUE(InDialog(page, [&](TfrmAirObjInfo& dialog) {
        // A header row plus the five modes.
        EXPECT_EQ(dialog.strgrd->RowCount(), 6);
        dialog.strgrdSelectCell(1);
        // The check must be on before the sub-net is typed, because it is the typing that is
        // carried to the other rows.
        dialog.chCurSubNetID->setChecked(true);
        Type(dialog.editAirObjSubNetID, QStringLiteral("3"));
        for (int row = 1; row <= 5; ++row)
            EXPECT_TRUE(dialog.IsRowChanged(row)) << row;
        ChooseFunction(dialog, AirObjChannel);
        Type(dialog.editParOne, QStringLiteral("7"));
        Type(dialog.editBright, QStringLiteral("80"));
        // The two spin boxes together give the run time: 1 minute 30 seconds is 90 seconds, sent
        // as the two bytes 00 5A.
        dialog.spineditMinute->setValue(1);
        dialog.spineditSecond->setValue(30);
        dialog.btnSaveClick();
        // Read while the dialog is still open, as the check on it comes after InDialog has closed
        // it.
        saved = dialog.IsHadSaved();
        for (int row = 1; row <= 5; ++row)
            EXPECT_FALSE(dialog.IsRowChanged(row)) << row;
    }));
    EXPECT_TRUE(saved);
    const auto all = bus.PayloadsOf(0xE0F6);
    const std::vector<QByteArray> writes(all.begin() + long(before), all.end());
    ASSERT_EQ(writes.size(), 5u);
    // Type 3, object 1, function 0x59, sub-net 3, device 0, channel 7, level 0x50 (80), then 00 5A
    // for 90 seconds.
    EXPECT_EQ(writes[0], QByteArray::fromHex("03015903000750005a"));
    // The other rows got the sub-net and nothing else: function, device and parameters are still
    // 0. The row number is written as two hex digits, so row 2 gives 03 02 00 03 00 and four zero
    // bytes.
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(writes[std::size_t(row - 1)], QByteArray::fromHex("03" + QByteArray::number(row, 16).rightJustified(2, '0')
                                                                     + "00030000000000"));
    EXPECT_TRUE(TestMessages().Messages.contains(Text("frmViewLoadPst", "00017")));
    // The panel keeps what was written; the page shows it again.
    EXPECT_EQ(Panel(LongPanel).Memory[Key(3, 1)], QByteArray::fromHex("5903000750005a"));
    // Column 2 of the page shows the sub-net; rows 1 and 5 are the two ends of the range it was
    // carried to.
    EXPECT_EQ(page->strgrd->Cells(2, 1), QStringLiteral("3"));
    EXPECT_EQ(page->strgrd->Cells(2, 5), QStringLiteral("3"));
    EXPECT_EQ(page->strgrd->Cells(7, 1), QStringLiteral("1:30"));
    // Parm4 holds the low byte of the run time, 0x5A, as the decimal 90.
    EXPECT_EQ(Rows("select Parm4 from tmpAirObjInfo where Type=3 and OrderID=1").value(0), QStringLiteral("90"));
}

// A cooling object is numbered by the temperature in its row label, not by the row it stands in,
// so the expected number is worked out from the label the grid shows.
TEST_F(TAirObjInfoDialogTest, TemperatureObjectsAreWrittenUnderTheirTemperature)
{
    TPanelAirPage* page = AirPageOfType(LcdPanel, 1);   // cooling, one row per degree
    QString label;
    ASSERT_TRUE(InDialog(page, [&](TfrmAirObjInfo& dialog) {
        // Row 3 is used below, so the header and at least three objects have to be there.
        ASSERT_GE(dialog.strgrd->RowCount(), 4);
        dialog.strgrdSelectCell(3);
        label = dialog.strgrd->Cells(0, 3);
        Type(dialog.editAirObjDeviceID, QStringLiteral("9"));
        dialog.btnSaveClick();
    }));
    // Calling back() on an empty list is undefined, so the test stops here when nothing was
    // written.
    ASSERT_FALSE(bus.PayloadsOf(0xE0F6).empty());
    const QByteArray write = bus.PayloadsOf(0xE0F6).back();
    // The unit letter is cut off before converting: "24C" gives 24, and the object number expected
    // below is then 25.
    const int temperature = label.left(label.size() - 1).toInt();
    EXPECT_TRUE(label.endsWith(QLatin1Char('C'))) << label.toStdString();
    EXPECT_EQ(quint8(write[1]), temperature + 1);
    EXPECT_EQ(quint8(write[4]), 9);
    // One edited row means one frame; the neighbouring temperatures are not written along with it.
    EXPECT_EQ(Sent(0xE0F6), 1);
}

// Function 96 on a panel outside the HVAC-page models: its first two numbers go to the panel as typed up to 255,
// and the working table, which the page shows, keeps what the panel got.
TEST_F(TAirObjInfoDialogTest, AGroupTargetsNumbersAbove250ReachThePanelAsTheTableKeepsThem)
{
    // Added before the page is opened, since the editor needs the panel on the bus to read it.
    AddPanel(AirPanel75, 75);
    TPanelAirPage* page = AirPageOfType(AirPanel75, 2);
    ASSERT_TRUE(InDialog(page, [&](TfrmAirObjInfo& dialog) {
        dialog.strgrdSelectCell(1);
        Type(dialog.editAirObjSubNetID, QStringLiteral("1"));
        Type(dialog.editAirObjDeviceID, QStringLiteral("30"));
        ChooseFunction(dialog, AirObjGroup);
        Type(dialog.editParOne, QStringLiteral("251"));
        Type(dialog.editGRPS, QStringLiteral("255"));
        Type(dialog.editGroupPos, QStringLiteral("250"));
        dialog.btnSaveClick();
    }));
    // Type 2, object 1, function 0x60 (96), sub-net 1, device 0x1E (30), then 251, 255, 250 and a
    // closing 0. Comparing the whole list also proves that a single frame went out.
    ASSERT_EQ(bus.PayloadsOf(0xE0F6), std::vector<QByteArray>{QByteArray::fromHex("020160011efbfffa00")});
    // The kept block is the frame without its first two bytes, because type and object number are
    // already in the key.
    EXPECT_EQ(Panel(AirPanel75).Memory[Key(2, 1)], QByteArray::fromHex("60011efbfffa00"));
    EXPECT_EQ(Rows("select Parm1||','||Parm2||','||Parm3 from tmpAirObjInfo where Type=2 and OrderID=1"),
              QStringList{QStringLiteral("251,255,250")});
}

// Typing is checked as it happens: a bad value puts the editor back to 0 with a message, and a
// save afterwards sends no frame. Selecting rows, which commits the row being left, must not flag
// a row whose values did not change.
TEST_F(TAirObjInfoDialogTest, OutOfRangeInputIsRefusedAndNothingIsSent)
{
    TPanelAirPage* page = AirPageOfType(LongPanel, 2);
    ASSERT_TRUE(InDialog(page, [&](TfrmAirObjInfo& dialog) {
        // Moving over rows without editing them marks none.
        for (int row : {1, 2, 3, 1})
            dialog.strgrdSelectCell(row);
        for (int row = 1; row <= 4; ++row)
            EXPECT_FALSE(dialog.IsRowChanged(row)) << row;
        // Cleared so that the last message looked at below can come only from the typing that
        // follows.
        TestMessages().Messages.clear();
        // 3 and 30 fit into a byte; the last 0 makes 300, which is above 255 and resets the
        // editor.
        Type(dialog.editAirObjSubNetID, QStringLiteral("300"));
        EXPECT_EQ(dialog.editAirObjSubNetID->text(), QStringLiteral("0"));
        ASSERT_FALSE(TestMessages().Messages.isEmpty());
        // Compared by its beginning, as the message may go on after the fixed text.
        EXPECT_TRUE(TestMessages().Messages.back().startsWith(Text("public", "99905")));
        // The device editor keeps its own value.
        Type(dialog.editAirObjDeviceID, QStringLiteral("x"));
        EXPECT_EQ(dialog.editAirObjDeviceID->text(), QStringLiteral("0"));
        // The save is still allowed to run; it answers with a message instead of a frame.
        dialog.btnSaveClick();
        EXPECT_TRUE(TestMessages().Messages.contains(Text("frmSetMainSubTable", "00019")));
    }));
    EXPECT_EQ(Sent(0xE0F6), 0);
}

// Cancel keeps type 2 and the flagged row, No moves to type 4 without writing, and Yes writes the
// one changed row before moving on. The three cases share one bus, so writes are counted as
// differences.
TEST_F(TAirObjInfoDialogTest, ChangingTheTypeWithUnsavedRowsAsksFirst)
{
    const struct {
        TAnswer Answer;
        quint8 TypeAfter;
        int Writes;
        bool RowStillChanged;
    } cases[] = {
        {TAnswer::Cancel, 2, 0, true},
        {TAnswer::No, 4, 0, false},
        {TAnswer::Yes, 4, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Answer));
        TPanelAirPage* page = AirPageOfType(LongPanel, 2);
        const int before = Sent(0xE0F6);
        QStringList asked;
        ASSERT_TRUE(InDialog(page, [&](TfrmAirObjInfo& dialog) {
            dialog.strgrdSelectCell(1);
            Type(dialog.editAirObjDeviceID, QStringLiteral("5"));
            dialog.strgrdSelectCell(2);   // commits row 1
            ASSERT_TRUE(dialog.IsRowChanged(1));
            // Captures `asked` and `c` by reference, so it must be replaced before this pass of
            // the loop ends. The closing step of InDialog does that first, and the reset at the
            // end of the pass removes that one too.
            SetYesNoCancelAsker([&](QWidget*, const QString& text, const QString&) {
                asked << text;
                return c.Answer;
            });
            // Entry 3 is type 4, as the list counts from 0.
            dialog.cboAirType->setCurrentIndex(3);
            dialog.cboAirTypeChange();
            EXPECT_EQ(dialog.CurAirType(), c.TypeAfter);
            // After Cancel the list has to go back to the old type, otherwise it would name a type
            // whose rows are not the ones shown.
            EXPECT_EQ(dialog.cboAirType->currentIndex(), c.TypeAfter - 1);
            EXPECT_EQ(dialog.IsRowChanged(1), c.RowStillChanged);
            // Closing asks too while rows are unsaved; Cancel keeps the dialog open.
            if (c.RowStillChanged) {
                // A separate asker that records nothing, so the closing question does not add to
                // `asked`, which must hold just the question of the type change.
                SetYesNoCancelAsker([](QWidget*, const QString&, const QString&) { return TAnswer::Cancel; });
                dialog.btnExit->click();
                EXPECT_TRUE(dialog.isVisible());
            }
        }));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].startsWith(Text("frmAirObjInfo", "00014")));
        EXPECT_EQ(Sent(0xE0F6) - before, c.Writes);
        // Closing the editor lets the next case open it afresh, without rows or a type left from
        // this one.
        Editor()->close();
        SetYesNoCancelAsker({});
    }
}

} // namespace

} // namespace test_AirObjInfoDialog
