// The graphical editor's canvas offscreen, driven with the mouse on fixture records: blocks placed with a tool up
// to the model's capacity, dragged within the canvas, linked through the two pins and the link-line dialog found
// by its name, deleted after the question, and a loaded logic number drawn with its group remarks.

#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <map>

namespace test_LogicCanvas {

namespace {

class TGroupRemarks final : public ILogicDrawingSource {
public:
    bool ReadBlockRemark(quint16, quint8 blockNo) override
    {
        Asked << QStringLiteral("block %1").arg(blockNo);
        return true;
    }
    bool ReadGroupRemark(quint16 groupNo) override
    {
        Asked << QStringLiteral("group %1").arg(groupNo);
        LogicGroupRemarks[groupNo] = Unnamed.contains(groupNo) ? QString() : QStringLiteral("Group %1").arg(groupNo);
        return groupNo != FailingGroup;
    }
    bool ReadSwitchRemark(quint8) override { return true; }

    QStringList Asked;
    int FailingGroup = -1;
    QList<int> Unnamed;   // groups the device holds no remark for
};

// The link-line dialog as the canvas finds it by name: it links the two blocks' first free input and closes.
class TFakeLinkDialog final : public QDialog, public ILogicLinkLineEntry {
public:
    void ReceiveValueFrmSrcForm(int startBlock, int endBlock, quint16 deviceType) override
    {
        Received = {startBlock, endBlock, deviceType};
        CreateLogicLinkLine(0, startBlock, 1, endBlock, deviceType, LogicImages, LogicLinkLines);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    static inline std::tuple<int, int, int> Received{-1, -1, 0};
};

TLogicImageFor1102& Block(int b)
{
    return LogicImages[std::size_t(b + 1)];
}

// Block index b shown at (x, y) with the relation AND.
void ShowBlock(int b, int x, int y)
{
    Block(b).IsShown = 1;
    Block(b).X = quint16(x);
    Block(b).Y = quint16(y);
    Block(b).Relation = 1;
}

class LogicCanvasTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        for (TLogicImageFor1102& block : LogicImages) {
            block.OutputNo = 255;
            block.OutputLink = -1;
        }
        FreeLogicLinkLines(LogicLinkLines);
        canvas.SetSource(&remarks);
        canvas.resize(1000, 700);
        canvas.Drawing()->resize(1000, 700);
        canvas.OnStatus = [this](int panel, const QString& text) { status[std::size_t(panel)] = text; };
        canvas.OnPointerTool = [this] { ++pointerTools; };
        canvas.show();
        RegisterFormFactory(QLatin1String(LinkLineLogicFormName), [](QWidget*) {
            auto* dialog = new TFakeLinkDialog;
            dialog->setObjectName(QLatin1String(LinkLineLogicFormName));
            return dialog;
        });
        TFakeLinkDialog::Received = {-1, -1, 0};
    }
    void TearDown() override
    {
        UnregisterFormFactory(QLatin1String(LinkLineLogicFormName));
        TZanTest::TearDown();
    }
    // Draws the shown blocks as the editor's load does.
    void Draw(quint16 type, int count)
    {
        CurLogicDeviceType = type;
        for (int b = 0; b < LogicBlockCount; ++b)
            Block(b).PartList[0] = quint8(count);
        const std::vector<int> shown = [] {
            std::vector<int> list;
            for (int b = 0; b < LogicBlockCount; ++b)
                if (Block(b).IsShown)
                    list.push_back(b + 1);
            return list;
        }();
        CurPartIndexList = {};
        CurPartIndexList[0] = quint8(shown.size());
        for (std::size_t i = 0; i < shown.size() && i + 1 < CurPartIndexList.size(); ++i)
            CurPartIndexList[i + 1] = quint8(shown[i]);
        canvas.DrawLogicTable(2);
    }
    QLabel* Picture(int b) const { return canvas.Drawing()->DrawnBlock(b).BlockImage; }
    QWidget* View() const { return canvas.Drawing(); }
    void UseAndTool() { canvas.SetTool(TLogicTool{1, QStringLiteral("AND.bmp")}); }

    TGroupRemarks remarks;
    TLogicCanvas canvas;
    std::array<QString, 4> status;
    int pointerTools = 0;
};

TEST_F(LogicCanvasTest, AToolPlacesOneBlockAtTheClickUpToTheModelsCapacity)
{
    CurLogicDeviceType = 1102;
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(ShownLogicBlocks(LogicImages), 0) << "the pointer adds nothing";

    UseAndTool();
    pointerTools = 0;
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_TRUE(Picture(0));
    EXPECT_EQ(Picture(0)->geometry(), QRect(300, 200, 200, 100));
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(0).TitleImage->geometry().topLeft(), QPoint(300, 168));
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(0).Title, "Block 1");
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(0).GroupText, "N/A");
    EXPECT_EQ(status[2], GetLanguageText("frmModifyLogicDrawing", "00005") + "1");
    EXPECT_EQ(IsLogicTableModified, 1);
    EXPECT_FALSE(canvas.HasRelationTool()) << "the release puts the pointer back";
    EXPECT_EQ(pointerTools, 1);

    for (const auto& [type, capacity] : {std::pair(quint16(1102), 24), std::pair(quint16(1106), 20)}) {
        CurLogicDeviceType = type;
        for (int b = 0; b < LogicBlockCount; ++b)
            Block(b).IsShown = 0;
        for (int b = 0; b < capacity; ++b)
            ShowBlock(b, 10, 40);
        TestMessages().Clear();
        UseAndTool();
        QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(600, 400));
        EXPECT_EQ(ShownLogicBlocks(LogicImages), capacity) << type;
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("frmModifyLogicDrawing", "00002") + QString::number(capacity)});
    }
}

TEST_F(LogicCanvasTest, ADraggedBlockStaysOnTheCanvasAndItsStripsAndLinksFollow)
{
    ShowBlock(0, 100, 100);
    ShowBlock(1, 500, 100);
    Block(1).Inputs[2] = {.InputType = 5, .Para2 = 1};
    Draw(1104, 2);
    ASSERT_TRUE(Picture(0) && Picture(1) && canvas.Drawing()->LinkPicture(0));

    QTest::mousePress(Picture(1), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(Picture(1), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(IsLogicTableModified, 0) << "a click is no move";
    EXPECT_EQ(status[2], GetLanguageText("frmModifyLogicDrawing", "00001") + "2");

    QTest::mousePress(Picture(1), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(Picture(1), QPoint(50 + 2000, 50 - 2000));
    EXPECT_EQ(QPoint(Block(1).X, Block(1).Y), QPoint(View()->width() - 200, 22));
    EXPECT_EQ(Picture(1)->pos(), QPoint(Block(1).X, Block(1).Y));
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(1).GroupImage->pos(), QPoint(Block(1).X, 22 + 102));
    EXPECT_EQ(IsLogicTableModified, 1);
    // The line still runs from block 1's output to input 2 of the block where it is now.
    EXPECT_TRUE(canvas.Drawing()->LinkPicture(0)->geometry().contains(QPoint(Block(1).X, 22 + 40)));
    QTest::mouseRelease(Picture(1), Qt::LeftButton, {}, QPoint(50, 50));
}

TEST_F(LogicCanvasTest, TheLinkPinsRefuseWhatCannotBeLinkedAndOpenTheLinkDialogOtherwise)
{
    ShowBlock(0, 40, 60);
    ShowBlock(1, 400, 60);
    ShowBlock(2, 400, 300);
    // Block 3's inputs are all taken; block 2's are all of type 255, which leaves an input free whatever it names.
    for (std::size_t k = 1; k <= 4; ++k) {
        Block(2).Inputs[k] = {.InputType = 2, .Para2 = 1};
        Block(1).Inputs[k] = {.InputType = 255, .Para2 = 1};
    }
    Draw(1102, 3);
    const auto message = [](const char* key) { return QStringList{GetLanguageText("frmModifyLogicDrawing", key)}; };

    canvas.ChooseLinkEnd(1);
    EXPECT_EQ(TestMessages().Messages, message("00029"));
    canvas.ChooseLinkStart(0);
    EXPECT_EQ(status[1], GetLanguageText("frmModifyLogicDrawing", "00048") + "1");
    for (const auto& [end, key] : {std::pair(2, "00056"), std::pair(0, "00030")}) {
        TestMessages().Clear();
        canvas.ChooseLinkEnd(end);
        EXPECT_EQ(TestMessages().Messages, message(key)) << end;
    }
    EXPECT_EQ(TFakeLinkDialog::Received, std::tuple(-1, -1, 0)) << "no dialog for a refused end";

    TestMessages().Clear();
    canvas.ChooseLinkEnd(1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(TFakeLinkDialog::Received, std::tuple(0, 1, 1102));
    ASSERT_TRUE(canvas.Drawing()->LinkPicture(0)) << "the dialog's link is drawn";
    EXPECT_EQ(Block(0).OutputNo, 2);
}

TEST_F(LogicCanvasTest, DeletingAMiddleBlockOfA1104RedrawsTheBlocksAfterItOneLower)
{
    ShowBlock(0, 40, 60);
    ShowBlock(1, 340, 60);
    ShowBlock(2, 640, 60);
    ShowBlock(3, 340, 300);
    Block(2).DelayTime = 7;
    Block(3).Group1 = 9;
    Block(2).Inputs[1] = {.InputType = 5, .Para2 = 2};
    Block(3).Inputs[3] = {.InputType = 5, .Para2 = 3};
    Draw(1104, 4);
    ASSERT_TRUE(canvas.Drawing()->LinkPicture(1));

    TestMessages().Answers = {false};
    canvas.DeleteBlock(1);
    EXPECT_EQ(ShownLogicBlocks(LogicImages), 4) << "No keeps the block";

    TestMessages().Answers = {true};
    canvas.DeleteBlock(1);
    EXPECT_EQ(TestMessages().Questions.size(), 2);
    EXPECT_EQ(ShownLogicBlocks(LogicImages), 3);
    EXPECT_FALSE(Picture(3));
    ASSERT_TRUE(Picture(1) && Picture(2));
    EXPECT_EQ(Picture(1)->pos(), QPoint(640, 60)) << "block 3 became block 2";
    EXPECT_EQ(Block(1).DelayTime, 7);
    EXPECT_EQ(Block(2).Group1, 9);
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(2).Title, "Block 3");
    // The link from old block 3 into old block 4 is the link from block 2 into block 3, drawn between them.
    EXPECT_EQ(Block(2).Inputs[3].Para2, 2);
    ASSERT_TRUE(canvas.Drawing()->LinkPicture(0));
    EXPECT_FALSE(canvas.Drawing()->LinkPicture(1));
    EXPECT_EQ(status[2], GetLanguageText("frmModifyLogicDrawing", "00005") + "3");
}

TEST_F(LogicCanvasTest, DrawingALoadedLogicNumberReadsOnlyGroupRemarksAndStopsAtAFailedOne)
{
    ShowBlock(0, 40, 60);
    ShowBlock(1, 340, 60);
    ShowBlock(3, 640, 60);
    Block(3).Inputs[1] = {.InputType = 1, .Para2 = 1};
    Block(1).PartRemark = QStringLiteral("Hall");
    Draw(1106, 3);
    EXPECT_EQ(remarks.Asked, QStringList({"group 21", "group 22", "group 24"}));
    EXPECT_EQ(canvas.Drawing()->DrawnBlock(1).Title, "Block 2:Hall");
    EXPECT_TRUE(canvas.Drawing()->LinkPicture(0));

    // After the input settings the block's delay and input lines are written again from its record.
    Block(3).DelayTime = 12;
    Block(3).Inputs[2] = {.InputType = 1, .Para2 = 2};
    canvas.RepaintBlock(3);
    EXPECT_TRUE(canvas.Drawing()->DrawnBlock(3).Delay.endsWith("12"));
    EXPECT_FALSE(canvas.Drawing()->DrawnBlock(3).InputLines[2].isEmpty());

    // Deleting block 2 from its own menu, then adding, takes number 2 again and lists it in order.
    TestMessages().Answers = {true};
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(10, 10), Picture(1)->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(Picture(1), &menuRequest);
    QMenu* menu = canvas.findChild<QMenu*>(QStringLiteral("pomnu"));
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    const auto remove = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text() == GetLanguageText("frmModifyLogicDrawing", "00047");
    });
    ASSERT_NE(remove, actions.end());
    (*remove)->trigger();
    menu->hide();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Picture(1); })) << "deleted once the menu's click has returned";
    UseAndTool();
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(std::vector<quint8>(CurPartIndexList.begin(), CurPartIndexList.begin() + 4),
              (std::vector<quint8>{3, 1, 2, 4}));

    remarks.Asked.clear();
    remarks.FailingGroup = 22;
    Draw(1106, 3);
    EXPECT_EQ(remarks.Asked, QStringList({"group 21", "group 22"}));
    EXPECT_FALSE(Picture(3)) << "the drawing stopped";
    EXPECT_FALSE(canvas.Drawing()->LinkPicture(0));
}

// A loaded block whose group has no remark says "N/A" on its group strip in the editor, as a block just placed does.
TEST_F(LogicCanvasTest, ALoadedBlockWhoseGroupHasNoRemarkSaysNotAvailable)
{
    for (const quint16 type : {quint16(1102), quint16(1106)}) {
        SCOPED_TRACE(type);
        ShowBlock(0, 40, 60);
        ShowBlock(1, 340, 60);
        remarks.Unnamed = {21};
        Draw(type, 2);
        EXPECT_EQ(canvas.Drawing()->DrawnBlock(0).GroupText, "N/A");
        EXPECT_EQ(canvas.Drawing()->DrawnBlock(1).GroupText, "Group 22");
    }
}

// The colour most of the picture has: a menu's background.
QRgb MostUsedColour(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The block menu is a child of the black canvas, yet it shows as every other menu does: black on black its items
// could not be read until hovered.
TEST_F(LogicCanvasTest, TheBlockMenuShowsAsEveryOtherMenu)
{
    ShowBlock(0, 40, 60);
    Draw(1102, 1);
    QMenu* menu = canvas.BlockMenu(0);
    QMenu plain;
    for (const QAction* action : menu->actions())
        if (action->isSeparator())
            plain.addSeparator();
        else
            plain.addAction(action->text());
    for (QMenu* shown : {menu, &plain}) {
        shown->popup(canvas.mapToGlobal(QPoint(50, 50)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    EXPECT_EQ(QColor(MostUsedColour(menu->grab().toImage())), QColor(MostUsedColour(plain.grab().toImage())));
    EXPECT_NE(QColor(MostUsedColour(menu->grab().toImage())), QColor(Qt::black));
    plain.hide();
    menu->hide();
    delete menu;
}

} // namespace

} // namespace test_LogicCanvas
