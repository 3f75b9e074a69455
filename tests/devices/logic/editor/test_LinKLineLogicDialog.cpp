// The link-line dialog found by the canvas's window name and driven through its entry on fixture blocks: what the
// end block's inputs show by model, a link recorded on both ends (1102) or on the input, the 1102's reuse of an
// old link of either end, the release of a linked input on 1105-1107, a full set of lines, and the canvas's end
// pin opening it.

#include "devices/logic/dialogs/unitLinKLineLogic.h"
#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace test_LinKLineLogicDialog {

namespace {

// Each test starts from six shown blocks in the global LogicImages, no link lines and the dialog's
// factory registered. Blocks are numbered from 0 here but stored one place higher, so block 4 is
// LogicImages[5]; OutputNo and Para2 name a block by that higher number too, with 255 for none.
class LinKLineLogicDialogTest : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        LogicImages = {};
        FreeLogicLinkLines(LogicLinkLines);
        for (int b = 0; b < 6; ++b) {
            TLogicImageFor1102& block = LogicImages[std::size_t(b + 1)];
            block.IsShown = 1;
            block.OutputNo = 255;
            // Three columns and two rows: b = 4 gives X = 300 * 1 = 300 and Y = 200 * 1 = 200.
            block.X = quint16(300 * (b % 3));
            block.Y = quint16(200 * (b / 3));
        }
        RegisterLinKLineLogicDialog();
    }
    void TearDown() override
    {
        // The dialog goes before its factory and before the base fixture is torn down.
        dialog.reset();
        UnregisterFormFactory(QStringLiteral("frmLinKLineLogic"));
        TLanguageTest::TearDown();
    }
    // Opened as the canvas opens it: by its window name, whatever the case.
    TfrmLinKLineLogic& Open(int start, int end, quint16 type)
    {
        dialog.reset(dynamic_cast<TfrmLinKLineLogic*>(CreateRegisteredForm(QLatin1String(LinkLineLogicFormName))));
        EXPECT_NE(dialog, nullptr);
        dialog->ReceiveValueFrmSrcForm(start, end, type);
        return *dialog;
    }
    // Takes the block from 0 but the input number from 1; input k belongs to rdobtn, chb and
    // lblHint at k - 1.
    static LogicInput& Input(int block, int k) { return LogicImages[std::size_t(block + 1)].Inputs[std::size_t(k)]; }
    static int UsedLines()
    {
        int used = 0;
        for (int e = 1; e <= LogicBlockCount; ++e)
            used += LogicLinkLines[std::size_t(e)].IsUsed;
        return used;
    }
    static QString Text(const char* key) { return GetLanguageText("frmLinKLineLogic", key); }

    std::unique_ptr<TfrmLinKLineLogic> dialog;
};

TEST_F(LinKLineLogicDialogTest, TheEndBlocksInputsShowTheirLinksByModel)
{
    struct Case {
        quint16 Type;
        quint8 Kind;
        bool RadioEnabled;
        bool ReleaseShown;
    };
    // Input 2 is linked in each case, but only the 1102 leaves a linked input open to choice; the
    // 1104 locks it, and the 1106 locks it and offers a box to release it.
    for (const Case c : {Case{1102, 5, true, false}, {1104, 5, false, false}, {1106, 1, false, true}}) {
        SCOPED_TRACE(c.Type);
        Input(4, 2) = {.InputType = c.Kind, .Para2 = 3};
        // The 1102 counts every input of the link kind as linked; the others only one naming its source.
        Input(4, 3) = {.InputType = quint8(c.Type == 1102 ? 0 : c.Kind), .Para2 = 255};
        Open(0, 4, c.Type);
        EXPECT_EQ(dialog->lblHint[1]->text(), Text("00004"));
        EXPECT_EQ(dialog->lblHint[2]->text(), Text("00005"));
        EXPECT_EQ(dialog->rdobtn[1]->isEnabled(), c.RadioEnabled);
        EXPECT_TRUE(dialog->rdobtn[2]->isEnabled());
        EXPECT_EQ(dialog->chb[1]->isVisibleTo(dialog.get()), c.ReleaseShown);
        EXPECT_FALSE(dialog->chb[2]->isVisibleTo(dialog.get()));
        for (QRadioButton* radio : dialog->rdobtn)
            EXPECT_FALSE(radio->isChecked());
    }
}

TEST_F(LinKLineLogicDialogTest, ReleasingALinkedInputFreesItAndItsLineOn1106)
{
    // After the first argument come source block 2, input 1 and end block 4. The kind is then set
    // to 1, which the 1106 counts as a link.
    CreateLogicLinkLine(0, 2, 1, 4, 1106, LogicImages, LogicLinkLines);
    Input(4, 1).InputType = 1;
    Open(0, 4, 1106);
    ASSERT_FALSE(dialog->rdobtn[0]->isEnabled());
    // A click, not setChecked, so that the clicked signal goes out as it does from the mouse.
    dialog->chb[0]->click();
    EXPECT_EQ(Input(4, 1).InputType, 0);
    EXPECT_EQ(Input(4, 1).Para2, 255);
    EXPECT_EQ(UsedLines(), 0);
    EXPECT_EQ(dialog->lblHint[0]->text(), Text("00005"));
    EXPECT_TRUE(dialog->rdobtn[0]->isEnabled());

    // The freed input then takes the new link, of the model's kind.
    dialog->rdobtn[0]->click();
    dialog->bibtnLink->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Input(4, 1).InputType, 1);
    EXPECT_EQ(Input(4, 1).Para2, 1);
    EXPECT_TRUE(LogicLinkLineExists(LogicLinkLines, 0, 4, 1));
    EXPECT_EQ(IsLogicTableModified, 1);
}

TEST_F(LinKLineLogicDialogTest, The1102RelinksAnOutputAndAnInputThatWereLinkedElsewhere)
{
    // Block 0 fed block 3 input 2; block 1 fed block 4 input 1. Linking 0 into 4/1 frees both old links.
    CreateLogicLinkLine(0, 0, 2, 3, 1102, LogicImages, LogicLinkLines);
    CreateLogicLinkLine(1, 1, 1, 4, 1102, LogicImages, LogicLinkLines);
    Open(0, 4, 1102);
    dialog->rdobtn[0]->click();
    dialog->bibtnLink->click();

    EXPECT_EQ(Input(3, 2).InputType, 0);
    EXPECT_EQ(Input(3, 2).Para2, 255);
    EXPECT_EQ(LogicImages[2].OutputNo, 255) << "the input's old source feeds nothing now";
    // Block 0's output is stored as 5, which is block 4 plus 1, and the input below names its
    // source, block 0, as 1.
    EXPECT_EQ(LogicImages[1].OutputNo, 5);
    EXPECT_EQ(Input(4, 1).InputType, 5);
    EXPECT_EQ(Input(4, 1).Para2, 1);
    EXPECT_TRUE(LogicLinkLineExists(LogicLinkLines, 0, 4, 1));
    EXPECT_FALSE(LogicLinkLineExists(LogicLinkLines, 0, 3, 2));
    EXPECT_EQ(UsedLines(), 1) << "no line is left drawn for a released link";
}

TEST_F(LinKLineLogicDialogTest, WithNoInputChosenThe1102LinksInputOneAndTheOthersNothing)
{
    Open(0, 4, 1102);
    dialog->bibtnLink->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(LogicLinkLineExists(LogicLinkLines, 0, 4, 1));
    EXPECT_EQ(Input(4, 1).InputType, 5);

    // The first half left its link in the global records, so the lines, the input and the modified
    // flag are put back; otherwise the checks after the 1104 dialog would see the 1102's results.
    FreeLogicLinkLines(LogicLinkLines);
    Input(4, 1) = {};
    IsLogicTableModified = 0;
    Open(0, 4, 1104);
    dialog->bibtnLink->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(UsedLines(), 0);
    EXPECT_EQ(Input(4, 1).InputType, 0);
    // Accepting marks the table modified even though no link was made.
    EXPECT_EQ(IsLogicTableModified, 1);
}

TEST_F(LinKLineLogicDialogTest, AFullSetOfLinesRefusesTheLinkAndChangesNothing)
{
    // Fills every place with a line from block 5 into its own input 4, so the wanted link from
    // block 0 to input 2 of block 4 finds neither a free place nor itself.
    for (int e = 1; e <= LogicBlockCount; ++e)
        LogicLinkLines[std::size_t(e)] = {.FromBlock = 5, .ToBlock = 5, .ToInput = 4, .IsUsed = 1};
    const TLogicLinkLines lines = LogicLinkLines;
    Open(0, 4, 1104);
    dialog->rdobtn[1]->click();
    dialog->bibtnLink->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00006")});
    EXPECT_EQ(dialog->result(), 0) << "the dialog stays open";
    EXPECT_EQ(Input(4, 2).InputType, 0);
    EXPECT_EQ(IsLogicTableModified, 0);
    for (int e = 1; e <= LogicBlockCount; ++e)
        EXPECT_EQ(LogicLinkLines[std::size_t(e)].FromBlock, lines[std::size_t(e)].FromBlock);
}

TEST_F(LinKLineLogicDialogTest, ALinkStraightBelowItsStartLiesVertical)
{
    // Block 3's left edge on block 0's right edge, below it: the line runs straight down.
    LogicImages[4].X = 200;
    LogicImages[4].Y = 300;
    Open(0, 3, 1103);
    dialog->rdobtn[2]->click();
    dialog->bibtnLink->click();
    const TLogicLinkLine& line = LogicLinkLines[1];
    ASSERT_EQ(line.IsUsed, 1);
    const TLogicLinePlace place = PlaceLogicLinkLine(QLine(line.Left, line.FromY, line.Right, line.ToY));
    EXPECT_EQ(place.Picture, TLogicLinePicture::Vertical);
    // Both ends share X 200, so the line itself has no width, yet its area needs some to be drawn
    // in.
    EXPECT_GT(place.Area.width(), 0);
    // The area runs from 50, half way down block 0, to 360, which is input 3's height of 60 below
    // block 3's top at 300. QRect::bottom is top + height - 1, hence the + 1.
    EXPECT_EQ(place.Area.top(), 50);
    EXPECT_EQ(place.Area.bottom() + 1, 360);
}

TEST_F(LinKLineLogicDialogTest, TheCanvasEndPinOpensItAndDrawsTheLinkMade)
{
    CurLogicDeviceType = 1104;
    TLogicCanvas canvas;
    canvas.resize(1000, 700);
    canvas.ChooseLinkStart(1);
    // The dialog is modal, so ChooseLinkEnd does not return until it closes; the choice and the
    // link are therefore handed over as steps to run while it is open.
    EXPECT_TRUE(ThroughModalDialog<TfrmLinKLineLogic>(
        [&canvas] { canvas.ChooseLinkEnd(4); },
        [](TfrmLinKLineLogic& dialog) { dialog.rdobtn[3]->click(); },
        [](TfrmLinKLineLogic& dialog) { dialog.bibtnLink->click(); }));
    EXPECT_TRUE(LogicLinkLineExists(LogicLinkLines, 1, 4, 4));
    EXPECT_EQ(Input(4, 4).InputType, 5);
    EXPECT_EQ(Input(4, 4).Para2, 2);
    EXPECT_EQ(IsLogicTableModified, 1);
}

} // namespace

} // namespace test_LinKLineLogicDialog
