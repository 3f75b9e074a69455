// The scene window and its dialogs driven as an installer drives them, on a throw-away project: a new room's
// scenes, deleting a selection of targets, adding the room's objects and empty outside targets, editing the own
// targets' values (apply-to-all, run-time correction, air-conditioner control types), the remark and type
// dialogs (cleaning, a second save writing nothing, No on closing), and target commands without a scene.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/scenes/unitAddChnsOfQue.h"
#include "touchscreen/scenes/unitAddObjectInTS.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/scenes/unitEditObjectOfTS.h"
#include "touchscreen/scenes/unitEditQueRemarkInTS.h"
#include "touchscreen/scenes/unitEditSceneType.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace test_EditImageQue {

namespace {

constexpr int LampIcon = 1;
// The value is an icon number for LampIconToolID. A target made from such an object carries 7 in
// its Kind column as well.
constexpr int CurtainIcon = 7;

// Tests write rooms, objects and targets straight into the tables, then call Open, because the
// window loads its scenes for the room it is given. The dialogs are modal, so their steps are
// passed to ThroughModalDialog and run while the button's click is still waiting. Afterwards the
// tables show what was saved and the scene window's grids show whether it was refreshed.
class EditImageQueTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ScreenScaleX = ScreenScaleY = 1.0f;
        // Hall becomes room 1 and Study room 2; several queries below have RoomID=1 written out.
        // Only the rows are made, without picture files.
        hall = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        study = TRoomStore::NewRoom(QStringLiteral("Study.bmp")).value_or(-1);
        ASSERT_GT(study, 0);
    }
    void TearDown() override
    {
        // The window is closed down before the base class ends the test.
        window.reset();
        TZanTest::TearDown();
    }

    void Open(int room)
    {
        window = std::make_unique<TfrmEditImageQue>();
        // The room is handed over before the window is shown. The name is "Hall" whichever room is
        // opened; the number alone decides what is loaded.
        window->ReceiveValueFrmSrcForm(room, QStringLiteral("Hall"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestMessages().Clear();
    }
    // Adds a room object with its device address, always in sub-net 1. The channel counts for
    // lamps and the switch for the other kinds, so callers give 0 for the one not used.
    void Object(int room, int lampID, int icon, int device, int channel, int switchNo)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,SubNetID,"
                                           "DeviceID,ChnsID,SwitchID) values(?,?,?,1,?,?,?)"),
                            {room, lampID, icon, device, channel, switchNo}));
    }
    // Adds a target of a scene at sub-net 1, device 2, with a run time of 0:0. The defaults
    // describe a lamp (kind 4) on channel 1 at level 100. The own flag separates the room's
    // targets from outside ones, which the window lists and counts apart.
    void Target(int room, int scene, int objectID, bool own, int kind = 4, int first = 1, int second = 100)
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,Kind,"
                                           "SubNetID,DeviceID,FirstParameter,SecondParameter,RunTimeMinute,"
                                           "RunTimeSecond,IsOwnCurRoom) values(?,?,?,?,1,2,?,?,0,0,?)"),
                            {room, scene, objectID, kind, first, second, own ? 1 : 0}));
    }
    QStringList Column(const TZanStringGrid* grid, int col) const
    {
        // Row 0 of the grid is the header, so the cells are collected from row 1.
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }
    // Counts the updates of the scene table from here on.
    void CountSceneUpdates()
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("create table SceneUpdates (N integer)")));
        // The trigger adds a row for each scene row updated, even when the new values equal the
        // old ones. A needless write is therefore counted too, which comparing the table's
        // contents would miss.
        ASSERT_TRUE(ExecSQL(QStringLiteral("create trigger CountSceneUpdate after update on tblGraphicsQueInfo "
                                           "begin insert into SceneUpdates values(1); end")));
    }
    int SceneUpdates() const { return GetIntFrmSQL(QStringLiteral("select count(*) as N from SceneUpdates"), "N"); }

    int hall = 0;
    int study = 0;
    std::unique_ptr<TfrmEditImageQue> window;
};

TEST_F(EditImageQueTest, ANewRoomShowsItsSixScenesAndAnEmptySceneHasNothingToDelete)
{
    Open(hall);
    EXPECT_EQ(Column(window->strgrdQue, 1), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(window->strgrdQue, 3), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(window->strgrdQue, 4), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(Column(window->strgrdQue, 2).first(), QStringLiteral("Normal scene"));
    EXPECT_EQ(window->CurQueID(), 1);
    // An empty target grid still has two rows, the header and one blank row, so the row count
    // cannot be used as the number of targets.
    EXPECT_EQ(window->strgrdChns->RowCount(), 2);
    EXPECT_EQ(window->lblTotalObjectValue->text(), QString());
    // The blank row is not taken for a target: the command gives a message and does not get as far
    // as asking.
    window->bitbtnDelete->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditImage", "05367")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

// The targets are stored in the order 1, 5, 2, and only 5 belongs to the room. The grid shows 5,
// 1, 2: own targets first, then the others by number.
TEST_F(EditImageQueTest, ChoosingASceneShowsItsTargetsOwnRoomFirst)
{
    Target(hall, 2, 1, false);
    Target(hall, 2, 5, true, 2, 3, 1);
    // Only the key columns and the own flag are set, which leaves the address and the values
    // unset, as in a target still to be filled in.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(RoomID,QueID,ObjectID,IsOwnCurRoom) "
                                       "values(?,2,2,0)"),
                        {hall}));
    Open(hall);
    // selectRow counts the rows below the header from 0, while Cells counts the header as row 0.
    // Row 1 here is scene 2, and its cells would be read at row 2.
    window->strgrdQue->selectRow(1);
    EXPECT_EQ(window->CurQueID(), 2);
    EXPECT_EQ(Column(window->strgrdChns, 1), QStringList({"5", "1", "2"}));
    EXPECT_EQ(Column(window->strgrdChns, 8), QStringList({"YES", "NO", "NO"}));
    // Own target 5 was made with a second parameter of 1, which is shown as ON together with a
    // text from the language file.
    EXPECT_EQ(window->strgrdChns->Cells(6, 1), "ON(" + GetLanguageText("public", "99844") + ")");
    EXPECT_EQ(window->strgrdChns->Cells(2, 3), QString()) << "an outside target not filled in yet";
    EXPECT_EQ(window->lblTotalObjectValue->text(), QStringLiteral("3"));
    EXPECT_EQ(window->TargetGridRows(TTargetCallerGrid::SceneTargets).size(), 1) << "the editor takes the header";
}

TEST_F(EditImageQueTest, DeleteRemovesExactlyTheSelectedRowsAfterAsking)
{
    // The same five numbers exist in another scene and in another room. A delete that looked at
    // the object number alone would take those as well.
    for (int id = 1; id <= 5; ++id) {
        Target(hall, 1, id, false);
        Target(hall, 2, id, false);
        Target(study, 1, id, false);
    }
    Open(hall);
    // Rows 2 to 4 chosen as the installer does: a click, then a click with Shift.
    TZanStringGrid* grid = window->strgrdChns;
    // Takes a row counted with the header and turns it into the table's own row with TableRow,
    // then clicks the middle of its cell in column 2.
    const auto clickRow = [grid](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->visualRect(grid->model()->index(grid->TableRow(row), 2)).center());
    };
    clickRow(2, {});
    // Shift extends the selection from row 2 to row 4, and the row clicked last becomes the
    // current one.
    clickRow(4, Qt::ShiftModifier);
    EXPECT_EQ(window->lblCurObjectIDValue->text(), QStringLiteral("4"));
    TestMessages().Answers = {false};
    window->bitbtnDelete->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmEditImage", "05369")});
    EXPECT_EQ(Column(window->strgrdChns, 1).size(), 5) << "No deletes nothing";

    TestMessages().Answers = {true};
    window->bitbtnDelete->click();
    EXPECT_EQ(Column(window->strgrdChns, 1), QStringList({"1", "5"}));
    EXPECT_EQ(TableRows("select ObjectID from tblGraphicsChnsInfoOfCurQue where RoomID=1 and QueID=1"),
              QStringList({"1", "5"}));
    // Of the 3 x 5 = 15 targets, 3 are gone, so 12 remain over both rooms and all scenes.
    EXPECT_EQ(TableRows("select count(*) from tblGraphicsChnsInfoOfCurQue").first(), QStringLiteral("12"));
}

TEST_F(EditImageQueTest, TheRoomsObjectsAreAddedAsOwnTargets)
{
    // The room has no objects at this point. They are added while the window stays open, so the
    // second run of the dialog shows that it reads them afresh.
    Open(study);
    // A room without objects: the list says so, and OK has nothing to add.
    ASSERT_TRUE(ThroughModalDialog<TfrmAddChnsOfQue>(
        [this] { window->bitbtnAdd->click(); },
        [](TfrmAddChnsOfQue& dialog) {
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditImage", "05383")});
            dialog.bitbtnOK->click();
            EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmEditImage", "05384"));
        },
        [](TfrmAddChnsOfQue& dialog) { dialog.bitbtnCancel->click(); }));
    EXPECT_TRUE(window->bitbtnAdd->isEnabled());

    Object(study, 0, LampIcon, 10, 3, 0);
    Object(study, 1, CurtainIcon, 11, 0, 4);
    TestMessages().Clear();
    ASSERT_TRUE(ThroughModalDialog<TfrmAddChnsOfQue>(
        [this] { window->bitbtnAdd->click(); },
        [](TfrmAddChnsOfQue& dialog) {
            // Checked with ASSERT because the rows are used by index right after; a missing one
            // would be a null pointer.
            ASSERT_EQ(dialog.lsvChns->topLevelItemCount(), 2);
            // Each value under its own header: sub-net, device, kind, a lamp's channel, the others' switch.
            const auto row = [&dialog](int index) {
                QStringList cells;
                for (int col = 0; col < dialog.lsvChns->columnCount(); ++col)
                    cells << dialog.lsvChns->topLevelItem(index)->text(col);
                return cells;
            };
            EXPECT_EQ(dialog.lsvChns->columnCount(), 6);
            // A lamp shows its channel 3 and no switch, the curtain its switch 4 and no channel.
            // The 0 stored in the unused column appears as N/A.
            EXPECT_EQ(row(0), QStringList({"", "1", "10", "Lamp", "3", "N/A"}));
            EXPECT_EQ(row(1), QStringList({"", "1", "11", "Curtain", "N/A", "4"}));
            dialog.bitbtnOK->click();
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditImage", "05385")})
                << "nothing ticked: the dialog stays";
            QTreeWidgetItem* curtain = dialog.lsvChns->topLevelItem(1);
            // A click in the middle of the row, away from the box in the first column, is enough
            // to tick it.
            QTest::mouseClick(dialog.lsvChns->viewport(), Qt::LeftButton, {},
                              dialog.lsvChns->visualItemRect(curtain).center());
            EXPECT_EQ(curtain->checkState(0), Qt::Checked);
            dialog.bitbtnOK->click();
            EXPECT_FALSE(dialog.isVisible());
        },
        [](TfrmAddChnsOfQue&) {}));
    EXPECT_EQ(Column(window->strgrdChns, 3), QStringList({"11"}));
    EXPECT_EQ(TableRows("select ObjectID,Kind,FirstParameter,SecondParameter,IsOwnCurRoom "
                        "from tblGraphicsChnsInfoOfCurQue"),
              QStringList({"1,7,4,1,1"}));
}

// The limit of one hundred is for outside targets only. The 97 outside ones leave 100 - 97 = 3
// places, and the room's own target 120 is not counted.
TEST_F(EditImageQueTest, EmptyOutsideTargetsAreAddedWithinTheScenesHundred)
{
    for (int id = 1; id <= 97; ++id)
        Target(hall, 1, id, false);
    Target(hall, 1, 120, true);
    Open(hall);
    ASSERT_TRUE(ThroughModalDialog<TfrmAddObjectInTS>(
        [this] { window->bitbtnAddNewObjectNotCurObject->click(); },
        [](TfrmAddObjectInTS& dialog) {
            EXPECT_EQ(dialog.lblUsedCountValue->text(), QStringLiteral("97"));
            EXPECT_EQ(dialog.lblLeftCountValue->text(), QStringLiteral("3"));
            // One more than the places left: the request is refused as a whole, and the message
            // names the 3 that would fit.
            dialog.editObjectCount->setText(QStringLiteral("4"));
            dialog.bitbtnAdd->click();
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{GetLanguageText("frmEditImage", "05408").replace('%', QStringLiteral("3"))});
            dialog.editObjectCount->setText(QStringLiteral("3"));
            TestMessages().Answers = {true};
            dialog.bitbtnAdd->click();
            EXPECT_EQ(TestMessages().Questions.last(), GetLanguageText("other", "00560").replace('%', "3"));
            EXPECT_EQ(dialog.lblLeftCountValue->text(), QStringLiteral("0"));
            TestMessages().Clear();
            // With no place left a different message appears, whatever number is still in the
            // field.
            dialog.bitbtnAdd->click();
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditImage", "05406")});
        }));
    EXPECT_EQ(TableRows("select ObjectID from tblGraphicsChnsInfoOfCurQue where ObjectID>120 order by ObjectID"),
              QStringList({"121", "122", "123"}));
    // The window counts both sorts: 97 + 3 outside targets and 1 own make 101.
    EXPECT_EQ(window->lblTotalObjectValue->text(), QStringLiteral("101")) << "the window shows the new targets";
}

TEST_F(EditImageQueTest, OwnTargetValuesAreEditedInTheirRowsAndSavedTogether)
{
    // Two lamps, two air-conditioner rows and a curtain, so that a step on one kind can be seen
    // not to touch the others. In the rows of kind 14 the first parameter is the control type and
    // the second its value.
    Target(hall, 1, 1, true, 4, 1, 100);
    Target(hall, 1, 2, true, 4, 2, 100);
    Target(hall, 1, 3, true, 14, 4, 25);
    Target(hall, 1, 4, true, 14, 5, 1);
    Target(hall, 1, 5, true, 7, 3, 1);   // a curtain, switch 3, open
    // The curtain's status is saved as its code: 2 is Close.
    const QString close = TableRows("select NoteInEng from defCurtainStatus where ID=2").value(0);
    ASSERT_FALSE(close.isEmpty());
    Open(hall);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditObjectOfTS>(
        [this] { window->bitbtnEditObjectOfCurRoom->click(); },
        [&close](TfrmEditObjectOfTS& dialog) {
            TZanStringGrid* grid = dialog.strgrdMember;
            ASSERT_EQ(grid->RowCount(), 6);
            // Ticked before the level is changed, so the change to the first lamp is carried over
            // to the second. The run time set afterwards stays with the selected row, as the saved
            // 2,2,40,0,0 shows.
            dialog.chkIsSynModifyBright->setChecked(true);
            grid->selectRow(0);
            ASSERT_TRUE(dialog.panBright->isVisible());
            dialog.scrbarBright->setValue(40);
            EXPECT_EQ(grid->Cells(6, 1), QStringLiteral("40"));
            EXPECT_EQ(grid->Cells(6, 2), QStringLiteral("40")) << "every lamp takes the level";
            dialog.spineditMinute->setValue(60);
            // Sixty minutes is the longest run time. The minutes alone are accepted; the 30
            // seconds on top pass the limit, so the seconds go back to 0 and the cell reads 60:0.
            dialog.spineditSecond->setValue(30);
            EXPECT_EQ(TestMessages().Messages.value(0),
                      GetLanguageText("frmEditQueBright", "01812").replace('%', QStringLiteral("60")));
            EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("60:0"));

            // The temperature row switched to control type 0, the fan row to a temperature of 30C.
            grid->selectRow(2);
            ASSERT_TRUE(dialog.cboPanelControl->isVisible());
            dialog.cboPanelControl->setCurrentIndex(0);
            // Setting the index from code does not count as a user's choice in a combo box, so the
            // handler is called by hand.
            dialog.cboPanelControlChange();
            // Control type 0 takes no value. The cell shows N/A, and the row is saved as 3,0,0
            // with the old 25 cleared.
            EXPECT_EQ(grid->Cells(9, 3), QStringLiteral("N/A"));
            grid->selectRow(3);
            dialog.cboPanelControl->setCurrentIndex(7);
            dialog.cboPanelControlChange();
            ASSERT_TRUE(dialog.cboAirControlTem->isVisible());
            // The index is the temperature itself: entry 30 is stored as 30, next to control type
            // 7 from the line above it.
            dialog.cboAirControlTem->setCurrentIndex(30);
            grid->selectRow(4);
            ASSERT_TRUE(dialog.cboCurtainStatus->isVisible());
            dialog.cboCurtainStatus->setCurrentIndex(dialog.cboCurtainStatus->findText(close));
            // Moving to another row leaves the curtain's row, and its cell must by then hold the
            // chosen text.
            grid->selectRow(0);
            EXPECT_EQ(grid->Cells(9, 5), close);
            dialog.bitbtnModify->click();
            EXPECT_FALSE(dialog.bitbtnModify->isEnabled());
        }));
    EXPECT_EQ(TableRows("select ObjectID,FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond "
                        "from tblGraphicsChnsInfoOfCurQue order by ObjectID"),
              QStringList({"1,1,40,60,0", "2,2,40,0,0", "3,0,0,0,0", "4,7,30,0,0", "5,3,2,0,0"}));
}

TEST_F(EditImageQueTest, RowsTheInstallerDidNotEditAreNotWritten)
{
    // A control type the list does not know, and a lamp: passing over them and saving writes nothing.
    Target(hall, 1, 1, true, 14, 13, 5);
    Target(hall, 1, 2, true, 4, 3, 80);
    Open(hall);
    // The whole table is compared before and after, so a change in a column the dialog does not
    // show would be found too.
    const QStringList before = TablesContent({"tblGraphicsChnsInfoOfCurQue"});
    ASSERT_TRUE(ThroughModalDialog<TfrmEditObjectOfTS>(
        [this] { window->bitbtnEditObjectOfCurRoom->click(); },
        [](TfrmEditObjectOfTS& dialog) {
            dialog.strgrdMember->selectRow(0);
            EXPECT_EQ(dialog.cboPanelControl->currentIndex(), -1) << "an unknown type is not shown as another";
            // Selecting a row fills the edit controls from it. Going off the row and back makes
            // sure that the controls do not write their state back, which for the unknown type
            // would be an empty choice.
            dialog.strgrdMember->selectRow(1);
            dialog.strgrdMember->selectRow(0);
            // Rows are counted with the header here, so 1 and 2 are the two targets selected as 0
            // and 1 above.
            EXPECT_FALSE(dialog.IsRowChanged(1));
            EXPECT_FALSE(dialog.IsRowChanged(2));
            dialog.bitbtnModify->click();
        }));
    EXPECT_EQ(TablesContent({"tblGraphicsChnsInfoOfCurQue"}), before);
}

TEST_F(EditImageQueTest, RemarksAreCleanedSavedOnceAndShownInTheSceneWindow)
{
    // The counter is set up before the window and the dialog, so a write made while they open
    // would be counted as well.
    CountSceneUpdates();
    Open(hall);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditQueRemarkInTS>(
        [this] { window->bitbtnEditQueRemark->click(); },
        [](TfrmEditQueRemarkInTS& dialog) {
            dialog.Grid->selectRow(1);
            ASSERT_TRUE(dialog.editRemark->isVisible());
            EXPECT_EQ(dialog.editRemark->maxLength(), 10);
            ASSERT_TRUE(GiveFocus(dialog.editRemark));
            dialog.editRemark->selectAll();
            QTest::keyClicks(dialog.editRemark, QStringLiteral("ab, cd"));
            // Tab moves the focus on and ends the entry, as an installer would. The field needs
            // the focus first, or there would be nothing to leave.
            QTest::keyClick(dialog.editRemark, Qt::Key_Tab);
            ASSERT_TRUE(GiveFocus(dialog.editRemark2));
            // Commas, quotes and spaces are taken out: "ab, cd" becomes abcd and the text typed
            // here becomes xy.
            QTest::keyClicks(dialog.editRemark2, QStringLiteral("\"x\", y"));
            QTest::keyClick(dialog.editRemark2, Qt::Key_Tab);
            EXPECT_TRUE(dialog.IsRowChanged(2));
            EXPECT_FALSE(dialog.IsRowChanged(1));
            dialog.bitbtnModifyDevice->click();
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmPCToTouchScreen", "05619")})
                << "one message, for the open remark";
            EXPECT_EQ(dialog.Grid->Cells(3, 2), QStringLiteral("abcd"));
            // After the first save the row no longer counts as changed, so this press must write
            // nothing. The single update counted below proves it.
            dialog.bitbtnModifyDevice->click();
        }));
    EXPECT_EQ(SceneUpdates(), 1) << "the second save had nothing to write";
    EXPECT_EQ(TableRows("select Remark,RemarkOff from tblGraphicsQueInfo where RoomID=1 and QueID=2"),
              QStringList{"abcd,xy"});
    EXPECT_EQ(window->strgrdQue->Cells(3, 2), QStringLiteral("abcd"));
    EXPECT_EQ(window->strgrdQue->Cells(4, 2), QStringLiteral("xy"));
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing left unsaved";
}

TEST_F(EditImageQueTest, NoOnClosingLeavesTheScenesAsTheyWere)
{
    CountSceneUpdates();
    Open(hall);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditQueRemarkInTS>(
        [this] { window->bitbtnEditQueRemark->click(); },
        [](TfrmEditQueRemarkInTS& dialog) {
            dialog.Grid->selectRow(0);
            dialog.editRemark->setText(QStringLiteral("new"));
            // Leaving the row is what takes the typed text over into the grid and marks the row as
            // changed.
            dialog.Grid->selectRow(2);
            EXPECT_TRUE(dialog.IsRowChanged(1));
            // The question about unsaved changes comes when the dialog is closed after these
            // steps, so the No is laid ready here.
            TestMessages().Answers = {false};
        }));
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(SceneUpdates(), 0);
    // The scene window still shows the scene's first remark, its own number.
    EXPECT_EQ(window->strgrdQue->Cells(3, 1), QStringLiteral("1"));
}

TEST_F(EditImageQueTest, TheSceneTypeIsChosenFromItsList)
{
    Open(hall);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSceneType>(
        [this] { window->bitbtnEditType->click(); },
        [](TfrmEditSceneType& dialog) {
            dialog.Grid->selectRow(3);
            ASSERT_TRUE(dialog.cboMode->isVisible());
            dialog.cboMode->setCurrentIndex(1);
            // setCurrentIndex does not send the activated signal, which stands for a choice by the
            // user, so the test sends it itself.
            emit dialog.cboMode->activated(1);
            dialog.bitbtnModifyDevice->click();
        }));
    // The selected row 3 is the fourth scene. The query looks for the new type in the whole room,
    // so a second scene changed by mistake would add a row.
    EXPECT_EQ(TableRows("select QueID,Mode from tblGraphicsQueInfo where RoomID=1 and Mode=1"), QStringList{"4,1"});
    EXPECT_EQ(window->strgrdQue->Cells(2, 4), QStringLiteral("On/off scene"));
}

TEST_F(EditImageQueTest, TargetCommandsDoNothingWithoutAScene)
{
    // The room's scenes are removed before the window opens, so there is no current scene and
    // CurQueID is empty.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsQueInfo where RoomID=?"), {study}));
    Open(study);
    EXPECT_FALSE(window->CurQueID().has_value());
    const QStringList before = TablesContent({"tblGraphicsChnsInfoOfCurQue"});
    // A dialog opened by mistake would hold the click until someone closes it. The timer closes it
    // after half a second, so the test can go on and end instead of hanging.
    QTimer::singleShot(500, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    for (QPushButton* button : {window->bitbtnAdd, window->bitbtnAddNewObjectNotCurObject,
                                window->bitbtnEditObjectOfCurRoom, window->bitbtnEditObjectOfNotCurRoom}) {
        button->click();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Delete is pressed outside the loop because it may answer with a message; only the unchanged
    // table counts here.
    window->bitbtnDelete->click();
    EXPECT_EQ(TablesContent({"tblGraphicsChnsInfoOfCurQue"}), before);
}

} // namespace

} // namespace test_EditImageQue
