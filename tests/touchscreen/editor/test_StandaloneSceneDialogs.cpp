// The stand-alone designer's two dialogs and the rules of their target grid: targets added by the count typed
// (never beyond 100), column fills, a scene's targets and a DVD's or TV's UV switch numbers saved and read back,
// values that do not read refused with nothing stored, the remote pictured beside the switch numbers, and the
// designer's "More..." button opening them.

#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/Unisp.h"
#include "touchscreen/standalone/Uscene.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneTargetGrid.h"
#include "touchscreen/standalone/zanStandaloneTargetRules.h"
#include "touchscreen/standalone/zanUVSwitchList.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace test_StandaloneSceneDialogs {

namespace {

using namespace StandaloneLists;
using namespace StandaloneTargetRules;
namespace Store = StandaloneStore;

TEST(StandaloneTargetRules, NewTargetsTakeTheFirstFreeIndexAndStopAtTheMost)
{
    // The first argument holds the indexes in use, the second becomes the device number.
    EXPECT_EQ(NewTargetCells({}, 1),
              QStringList({"1", "", "1", "1", "Single Light Control", "1", "100", "0:0"}));
    // Indexes 1, 2 and 4 are taken, so the gap at 3 is filled before 5 is used.
    EXPECT_EQ(NewTargetCells({"1", "2", "4"}, 4)[0], "3");
    // The cells leave out the grid's column 0, so a grid column is found in them one place lower.
    // The other tests here subtract 1 for the same reason.
    EXPECT_EQ(NewTargetCells({"1", "2", "4"}, 4)[DeviceCol - 1], "4");
    // A count that does not fit is cut to the room left below 100, not refused: 50 targets plus 60
    // gives 50 more, 99 plus 100 gives one.
    const struct {
        int targets, count, added;
    } cases[] = {{0, 12, 12}, {50, 60, 50}, {100, 1, 0}, {99, 100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TargetsToAdd(c.targets, c.count), c.added) << c.targets << " + " << c.count;
}

TEST(StandaloneTargetRules, ColumnFillsCopyAscendAndDescendWithinAByte)
{
    const auto column = [](const QList<QStringList>& rows) {
        QStringList values;
        for (const QStringList& row : rows)
            values << row[SubNetCol - 1];
        return values.join(',');
    };
    // "from" is a row counted from 0; kind 0 copies, 1 ascends and 2 descends. Copying also fills
    // the rows above: 1,2,3 from row 1 gives 2,2,2. The other two kinds count on from the start
    // value and stop at 255 or 0 without wrapping, so 254 gives 255,255. The cells below are
    // overwritten unread, which is why the "x" does no harm.
    const struct {
        QStringList start;
        int from, kind;
        QString want;
    } cases[] = {
        {{"1", "2", "3"}, 1, 0, "2,2,2"},     {{"7", "0", "0", "0"}, 0, 1, "7,8,9,10"},
        {{"1", "9", "9"}, 0, 2, "1,0,0"},     {{"254", "0", "0"}, 0, 1, "254,255,255"},
        {{"5", "x", "0"}, 0, 1, "5,6,7"},     {{"5", "0", "0"}, 2, 1, "5,0,0"}, // nothing follows the last row
    };
    for (const auto& c : cases) {
        QList<QStringList> rows;
        for (const QString& value : c.start) {
            QStringList row = NewTargetCells({}, 1);
            row[SubNetCol - 1] = value;
            rows << row;
        }
        FillColumn(rows, c.from, SubNetCol, c.kind);
        EXPECT_EQ(column(rows), c.want) << c.start.join(',').toStdString() << " kind " << c.kind;
    }
}

TEST(StandaloneTargetRules, ARowGivesItsTargetOrIsRefused)
{
    QStringList light = NewTargetCells({}, 3);
    // Minutes and seconds are stored as seconds: 1:30 becomes the 90 expected in Param3.
    light[RunTimeCol - 1] = "1:30";
    QString fault;
    const std::optional<TSceneInfo> target = TargetOfCells(light, &fault);
    ASSERT_TRUE(target) << fault.toStdString();
    EXPECT_EQ(std::tuple(target->ObjNo, target->SubID, target->DevID, target->Param1, target->Param2, target->Param3),
              std::tuple(1, 1, 3, 1, 100, 90));
    // What the second parameter may be depends on the control type. Names become numbers (ON is 1,
    // Close is 2), a scene number is taken as it is, and no value in "stored" means the row is
    // refused: a UV switch takes no 100, an AC switch no 0, and a light nothing above 100.
    const struct {
        QString control, param2;
        std::optional<int> stored;
    } cases[] = {{"UV Switch", "ON", 1},     {"UV Switch", "100", std::nullopt}, {"Curtain Switch", "Close", 2},
                 {"Scene", "7", 7},          {"AC Switch", "0", std::nullopt},   {"Single Light Control", "101", std::nullopt}};
    for (const auto& c : cases) {
        // The copy still carries the run time 1:30, so the types that have none must read it as 0
        // instead of refusing the row.
        QStringList cells = light;
        cells[ControlCol - 1] = c.control;
        cells[Param2Col - 1] = c.param2;
        const std::optional<TSceneInfo> read = TargetOfCells(cells, &fault);
        ASSERT_EQ(read.has_value(), c.stored.has_value()) << c.control.toStdString() << " " << c.param2.toStdString();
        if (read) {
            EXPECT_EQ(read->Param2, *c.stored);
            EXPECT_EQ(read->Param3, 0) << "only a light keeps a run time";
        }
    }
    QStringList badTime = light;
    // 75 is too large for the seconds part, so the time is refused and not carried over into 3:15.
    badTime[RunTimeCol - 1] = "2:75";
    EXPECT_FALSE(TargetOfCells(badTime, &fault));
}

class SceneDialogTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        // The light takes slot 0, which puts the scene icon on slot 1. That is where the scene ID
        // 2 handed to the dialog comes from.
        ASSERT_TRUE(Store::AddIcon("Hall", Light));
        ASSERT_TRUE(Store::AddIcon("Hall", Scene)); // slot 1, scene ID 2
        dialog = std::make_unique<TfrmScene>();
        // Room and scene are set before the dialog is shown; they decide where Save writes and
        // what is read back.
        dialog->ReceiveValueFrmSrcForm(0, "Hall", 2, "Evening", 0);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override
    {
        dialog.reset();
        TStandaloneTest::TearDown();
    }
    // Types the keys one at a time over the selected old count. The grid acts on each change of
    // the text, so a two-digit count adds targets twice.
    void TypeCount(const QString& keys)
    {
        QLineEdit* count = dialog->grid->edtObjNum;
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, keys);
    }
    // Columns and rows are the grid's own; row 0 is the heading, so the first target is row 1.
    void SetCell(int col, int row, const QString& text) { dialog->grid->strgrd->SetCells(col, row, text); }
    std::unique_ptr<TfrmScene> dialog;
};

TEST_F(SceneDialogTest, ACountTypedKeyByKeyAddsRowsAndStopsAtAHundred)
{
    EXPECT_EQ(dialog->lblCurRoomRemarkValue->text(), "Hall");
    TypeCount("12"); // "1" adds one, "12" twelve more
    EXPECT_EQ(dialog->grid->TargetCount(), 13);
    EXPECT_EQ(dialog->grid->strgrd->Cells(IndexCol, 13), "13");
    TypeCount("50");
    // The "5" adds five and the finished "50" fifty more, which makes 68.
    EXPECT_EQ(dialog->grid->TargetCount(), 13 + 5 + 50);
    // The "6" brings the grid to 74. The "60" then finds room for 26 and stops at 100.
    TypeCount("60");
    EXPECT_EQ(dialog->grid->TargetCount(), 100);
}

TEST_F(SceneDialogTest, ACountThatIsNoNumberFromOneToAHundredIsRefusedAndAddsNothing)
{
    for (const QString& typed : {QString("0"), QString("x"), QString("200")}) {
        // Emptying the field makes sure that the next setText is a change, and it is done before
        // the messages are cleared so that it cannot add to the count.
        dialog->grid->edtObjNum->clear();
        TestMessages().Clear();
        // Set in one go, so that "200" is judged whole. Typed by key, its "2" and "20" would be
        // valid counts and add targets first.
        dialog->grid->edtObjNum->setText(typed);
        EXPECT_EQ(TestMessages().Messages.size(), 1) << typed.toStdString();
        // The field goes back to 1, and that change must not count as an entry: the grid still has
        // no targets at the end.
        EXPECT_EQ(dialog->grid->edtObjNum->text(), "1");
    }
    EXPECT_EQ(dialog->grid->TargetCount(), 0);
}

TEST_F(SceneDialogTest, SavedTargetsKeepRunTimesAndNamedParametersAndReadBack)
{
    // Setting the text adds three single light targets in rows 1 to 3. Row 1 stays a light, as a
    // light keeps its run time; the other two are changed to types with named parameters.
    dialog->grid->edtObjNum->setText("3");
    SetCell(RunTimeCol, 1, "0:45");
    SetCell(ControlCol, 2, "UV Switch");
    SetCell(Param2Col, 2, "ON");
    SetCell(ControlCol, 3, "Curtain Switch");
    SetCell(Param2Col, 3, "Close");
    QTest::mouseClick(dialog->bibtnSaveRm, Qt::LeftButton);
    const std::optional<QList<TSceneInfo>> stored = Store::SceneTargets("Hall", 2);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 3);
    EXPECT_EQ(std::tuple((*stored)[0].Param3, (*stored)[1].Param3), std::tuple(45, 0));
    EXPECT_EQ(std::tuple((*stored)[1].Type, (*stored)[1].Param2), std::tuple(int(UVSwitch), 1));
    EXPECT_EQ(std::tuple((*stored)[2].Type, (*stored)[2].Param2), std::tuple(int(CurtainSwitch), 2));
    // The remark given to the dialog on opening is stored together with the targets.
    EXPECT_EQ(Store::RoomScenes("Hall")->value(0).SceRemark, "Evening");

    // A second dialog has nothing but the store to go by, so this checks the way back: 45 to
    // "0:45", and the numbers 1 and 2 to "ON" and "Close" by control type.
    TfrmScene again;
    again.ReceiveValueFrmSrcForm(0, "Hall", 2, "Evening", 0);
    EXPECT_EQ(again.grid->strgrd->Cells(RunTimeCol, 1), "0:45");
    EXPECT_EQ(again.grid->strgrd->Cells(Param2Col, 2), "ON");
    EXPECT_EQ(again.grid->strgrd->Cells(Param2Col, 3), "Close");

    // Delete drops the current target from the grid and the database.
    again.grid->strgrd->SetRow(2);
    again.bibtnDelRMClick();
    EXPECT_EQ(again.grid->TargetCount(), 2);
    EXPECT_EQ(Store::SceneTargets("Hall", 2)->size(), 2);
}

TEST_F(SceneDialogTest, ARowThatDoesNotReadIsSaidAndTheStoredTargetsStay)
{
    dialog->grid->edtObjNum->setText("2");
    QTest::mouseClick(dialog->bibtnSaveRm, Qt::LeftButton);
    ASSERT_EQ(Store::SceneTargets("Hall", 2)->size(), 2);
    // The text changes from 2 to 1, which adds one more target as row 3.
    dialog->grid->edtObjNum->setText("1");
    // 300 does not fit a device number. The fault in this one row must stop the whole save, so the
    // store still has two targets and not three.
    SetCell(DeviceCol, 3, "300");
    TestMessages().Clear();
    QTest::mouseClick(dialog->bibtnSaveRm, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Store::SceneTargets("Hall", 2)->size(), 2);
}

TEST_F(SceneDialogTest, TickingAFillBoxUnticksTheOthersAndFillsTheColumn)
{
    dialog->grid->edtObjNum->setText("3");
    SetCell(SubNetCol, 1, "7");
    dialog->grid->strgrd->SetRow(1);
    dialog->grid->strgrd->SetCol(SubNetCol);
    dialog->grid->chbsame1->setChecked(true);
    // A fill starts from the grid's current cell, so the cell is set again before the second box
    // is ticked.
    dialog->grid->strgrd->SetRow(1);
    dialog->grid->strgrd->SetCol(SubNetCol);
    dialog->grid->chbsame2->setChecked(true);
    EXPECT_FALSE(dialog->grid->chbsame1->isChecked());
    // Ascending from the 7 in row 1 gives 7, 8, 9.
    EXPECT_EQ(dialog->grid->strgrd->Cells(SubNetCol, 3), "9");
}

class SwitchNumbersTest : public TStandaloneTest {};

TEST_F(SwitchNumbersTest, ANewDvdShowsThirtySixEmptyRowsAndSavesThemInOrder)
{
    ASSERT_TRUE(Store::AddIcon("Hall", Dvd));
    TfrmSp dialog;
    // The dialog counts icons from 1 and the store from 0, so icon 1 here is RoomIcon 0 below.
    dialog.ReceiveValueFrmSrcForm("Hall", 1, "DVD");
    // 36 functions and the heading row.
    ASSERT_EQ(dialog.advSp->RowCount(), 37);
    EXPECT_TRUE(dialog.advSp->Cells(2, 36).isEmpty());
    dialog.bibtnSaveClick();
    // An empty row is stored as "-,", so it still holds its place. That lets an entry in row 36
    // come back in row 36 with nothing filled in between.
    EXPECT_EQ(Store::RoomIcon("Hall", 0)->Param4, QString("-,").repeated(36));

    dialog.advSp->SetCells(2, 1, "Play");
    dialog.advSp->SetCells(3, 1, "12");
    dialog.advSp->SetCells(2, 36, "Eject");
    // 0 is a number like any other here and must not come back as an empty cell.
    dialog.advSp->SetCells(3, 36, "0");
    dialog.bibtnSaveClick();
    TfrmSp again;
    again.ReceiveValueFrmSrcForm("Hall", 1, "DVD");
    EXPECT_EQ(std::tuple(again.advSp->Cells(2, 1), again.advSp->Cells(3, 1)), std::tuple(QString("Play"), QString("12")));
    EXPECT_EQ(std::tuple(again.advSp->Cells(2, 36), again.advSp->Cells(3, 36)),
              std::tuple(QString("Eject"), QString("0")));
}

TEST_F(SwitchNumbersTest, ATvHasTwentySixFunctionsAndABadNumberStoresNothing)
{
    ASSERT_TRUE(Store::AddIcon("Hall", Tv));
    TfrmSp dialog;
    dialog.ReceiveValueFrmSrcForm("Hall", 1, "TV");
    EXPECT_EQ(dialog.advSp->RowCount(), 27);
    dialog.advSp->SetCells(3, 4, "300");
    TestMessages().Clear();
    dialog.bibtnSaveClick();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // "0" is what the new icon had before. A save that went through would have left a list with
    // one entry per function instead.
    EXPECT_EQ(Store::RoomIcon("Hall", 0)->Param4, "0");
}

TEST_F(SwitchNumbersTest, TheDialogShowsTheRemoteOfItsIcon)
{
    const struct {
        int Tool;
        QString Picture;
    } cases[] = {{Dvd, UVSwitchList::DvdPicture},
                 {PublicAddress, UVSwitchList::DvdPicture},
                 {Tv, UVSwitchList::TvPicture}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToolNames()[c.Tool].toStdString());
        const std::optional<TRmIcon> icon = Store::AddIcon("Hall", c.Tool);
        ASSERT_TRUE(icon);
        TfrmSp dialog;
        // The icons of the earlier cases stay in the room, so the number is taken from the icon
        // just added: LampID counts from 0, the dialog from 1.
        dialog.ReceiveValueFrmSrcForm("Hall", icon->LampID + 1, ToolNames()[c.Tool]);
        const QImage remote = ReadDesignerPicture(ShippedFilePath(c.Picture));
        // Two null images compare equal, so a picture that failed to load on both sides would
        // otherwise pass.
        ASSERT_FALSE(remote.isNull());
        // QImage's comparison also looks at the pixel format, which may change on the way through
        // a pixmap, so both sides are brought to the same one.
        EXPECT_EQ(dialog.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  remote.convertToFormat(QImage::Format_RGB32));
    }
}

// The designer's "More..." button opens the dialog that goes with the icon, modally.
class MoreButtonTest : public TStandaloneTest {
protected:
    // Gives the object name of the dialog opened for an icon of this tool, for a TfrmSp with its
    // number of function rows, or "no More button" if the icon has none.
    QString OpenedFor(int tool)
    {
        RegisterTouchScreenForms();
        TfrmTouchScreen window;
        window.show();
        TStandaloneRoomPage* page = window.tabbasic;
        page->SelectRoom(0);
        // The room is emptied first so that the new icon is sure to be in slot 0, where the click
        // below selects it.
        page->DeleteAllClick();
        page->AddIconOfTool(tool);
        QTest::mouseClick(page->grpImage->IconOfSlot(0), Qt::LeftButton);
        if (!page->btnMore)
            return "no More button";
        QString opened;
        // Has to be queued before the click: the modal dialog runs its own event loop inside the
        // click, and the timer fires there. Closing the dialog ends that loop; without it the
        // click would never return.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = dialog->objectName();
                if (auto* sp = qobject_cast<TfrmSp*>(dialog))
                    opened += " rows " + QString::number(sp->advSp->RowCount() - 1);
                dialog->close();
            }
        });
        QTest::mouseClick(page->btnMore, Qt::LeftButton);
        return opened;
    }
};

TEST_F(MoreButtonTest, OpensTheDialogOfTheIconsTool)
{
    EXPECT_EQ(OpenedFor(Dvd), "frmSp rows 36");
    EXPECT_EQ(OpenedFor(Scene), "frmScene");
    EXPECT_EQ(OpenedFor(Light), "no More button");
}

} // namespace

} // namespace test_StandaloneSceneDialogs
