// The lamp library's list dialogs: the blank row of an empty list, renames in the grid and their checks, adding,
// saving in one go, deleting what nothing uses, the material-detail list's material, and the modify right.

#include "tests/devices/dimmer/editor/DMXLampTestSupport.h"
#include "devices/dimmer/dmx/unitAddNewMaterialDtl.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_DMXNameLists {

namespace {

// Works the name list dialogs through their handlers: tests fill the lamp library tables,
// construct a dialog, act on it and compare the grid, the dumped tables and the recorded messages.
// Rows must be in the tables before the dialog is constructed, because the tests expect them in
// the grid from then on. Grid->Cells takes the column first, with the code in column 1, the name
// in column 2 and row 0 left to the header. Adds and deletes reach the table at once, while a
// rename only marks its row until a save. Messages and questions gather in TestMessages() until it
// is cleared.
class DMXNameLists : public TDMXLampTest {
protected:
    // The click handler is called directly, so its checks and its write run without the dialog
    // being shown or having the focus.
    static void Add(TfrmDMXNameList& list, const QString& name)
    {
        list.AddBox->setText(name);
        list.bitbtnAddNewClick();
    }
    // Chooses the row's name cell, types the name and leaves the editor.
    static void Rename(TfrmDMXNameList& list, int row, const QString& name)
    {
        list.SelectCell(2, row);
        list.NameEditor->setText(name);
        // setText moves no focus, so leaving the editor has to be called by hand. The length,
        // empty-name and duplicate checks run at this point.
        list.NameEditorExit();
    }
    // Grid rows count from 1 below the header, the table widget's own rows from 0, so row 3 is
    // chosen as widget row 2.
    static void ChooseRow(TfrmDMXNameList& list, int row) { list.Grid->setCurrentCell(row - 1, 0); }
};

TEST_F(DMXNameLists, AnEmptyListShowsOneBlankRowThatTheFirstNameJoinsOrReplaces)
{
    TfrmAddNewDMXLampType types;
    TfrmAddNewDMXProperty properties;
    for (TfrmDMXNameList* list : {static_cast<TfrmDMXNameList*>(&types), static_cast<TfrmDMXNameList*>(&properties)}) {
        // RowCount includes the header, so 2 means one row of data, here the blank one.
        EXPECT_EQ(list->Grid->RowCount(), 2);
        EXPECT_TRUE(list->Grid->Cells(1, 1).isEmpty());
    }
    Add(types, "Par");
    Add(properties, "Red");
    // Lamp types: appended below the blank row.
    ASSERT_EQ(types.Grid->RowCount(), 3);
    EXPECT_TRUE(types.Grid->Cells(1, 1).isEmpty());
    // The blank row has no code to count from, so the first name gets code 1 although it stands in
    // row 2.
    EXPECT_EQ(types.Grid->Cells(1, 2), "1");
    EXPECT_EQ(types.Grid->Cells(2, 2), "Par");
    // Channel properties: the blank row is replaced.
    ASSERT_EQ(properties.Grid->RowCount(), 2);
    EXPECT_EQ(properties.Grid->Cells(1, 1), "1");
    EXPECT_EQ(properties.Grid->Cells(2, 1), "Red");
    EXPECT_EQ(Dump("defDMXLampType"), "defDMXLampType:\nDMXLampType=1 Remark=Par");
    EXPECT_EQ(Dump("defDMXProperty"), "defDMXProperty:\nDMXPropertyID=1 Remark=Red");
    // The blank row has nothing to rename.
    types.SelectCell(2, 1);
    // The dialog is never shown, so isVisible() would be false in any case; isVisibleTo tells
    // whether the editor itself is hidden.
    EXPECT_FALSE(types.NameEditor->isVisibleTo(&types));
}

TEST_F(DMXNameLists, NewCodesFollowTheHighestAndNamesAreUniqueAndFreeOfQuotes)
{
    // The gap between 1 and 7 shows how codes are chosen: the next one is 8, the highest plus one,
    // and not the free 2.
    Exec("insert into defDMXLampType values (1, 'Par'), (7, 'Strobe')");
    TfrmAddNewDMXLampType list;
    // Single and double quotes are both taken out before the name is stored, which leaves "Moving
    // head".
    Add(list, "Mov'ing \"head\"");
    Add(list, "Strobe");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewDMXLampType", "04056")});
    TestMessages().Clear();
    // Two quotes and nothing else become an empty name, so this add and the next one get the same
    // message.
    Add(list, "'\"");
    Add(list, "");
    EXPECT_EQ(TestMessages().Messages,
              QStringList({Text("frmAddNewDMXLampType", "04055"), Text("frmAddNewDMXLampType", "04055")}));
    // The three refused adds left no row and used up no code.
    EXPECT_EQ(Dump("defDMXLampType"),
              "defDMXLampType:\nDMXLampType=1 Remark=Par\nDMXLampType=7 Remark=Strobe\nDMXLampType=8 Remark=Moving head");
    EXPECT_EQ(list.Grid->Cells(2, 3), "Moving head");
    EXPECT_EQ(list.AddBox->text(), "");
}

// Each refused or unchanged name must leave the cell at its stored value and the row without a
// mark, because a mark alone makes a save write the row.
TEST_F(DMXNameLists, ARenameIsCheckedWhenItsEditorIsLeft)
{
    Exec("insert into defDMXProperty values (1, 'Red'), (2, 'Green')");
    // The limit counts this character as two bytes, although UTF-8 needs three, so ten of them
    // reach exactly 20 bytes and are accepted. One more "x" makes 21.
    const QString name20Bytes = QString(10, QChar(0x7EA2));   // ten two-byte characters
    // Typed goes into row 1, which is stored as "Red"; a Cell of "Red" therefore means that the
    // typed text was not taken.
    struct TCase {
        QString Typed, Cell;
        bool Marked;
        QStringList Messages;
    } cases[] = {
        {name20Bytes + "x", "Red", false, {}},                                // over 20 bytes: dropped silently
        {"Green", "Red", false, {Text("frmAddNewDMXProperty", "00007")}},    // another row's name
        {" Red ", "Red", false, {}},                                         // its own name
        {"''", "Red", false, {Text("frmAddNewDMXProperty", "00006")}},       // only quotes: empty
        {name20Bytes, name20Bytes, true, {}},
        {"Dark 'red'", "Dark red", true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TestMessages().Clear();
        // A new dialog for each case reads "Red" from the table again, so an accepted name does
        // not carry over into the next case.
        TfrmAddNewDMXProperty list;
        Rename(list, 1, c.Typed);
        EXPECT_EQ(list.Grid->Cells(2, 1), c.Cell);
        EXPECT_EQ(list.IsRowModified(1), c.Marked);
        EXPECT_EQ(TestMessages().Messages, c.Messages);
    }
    // Two of the cases were accepted and marked, yet the table is as it was: without a save or a
    // close, a rename stays in the grid.
    EXPECT_EQ(Dump("defDMXProperty"), "defDMXProperty:\nDMXPropertyID=1 Remark=Red\nDMXPropertyID=2 Remark=Green");
}

TEST_F(DMXNameLists, TwoRowsCannotBeRenamedToOneName)
{
    Exec("insert into defMaterial values (1, 'Warm'), (2, 'Cold')");
    TfrmAddNewMaterial list;
    Rename(list, 1, "Soft");
    // "Soft" is in no table yet, only in row 1 of the grid, so the duplicate check has to see
    // unsaved names too. Looking only at the table would let both rows through to the save.
    Rename(list, 2, "Soft");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewMaterial", "04308")});
    Add(list, "Soft");
    // One message comes from the refused rename of row 2, the second from this add, which also
    // compares with the unsaved name in row 1.
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_EQ(list.Grid->Cells(2, 2), "Cold");
}

TEST_F(DMXNameLists, RenamesTypedBeforeAnAddAreKeptAndOfferedWhenTheListCloses)
{
    Exec("insert into defDMXLampType values (1, 'Par'), (2, 'Strobe')");
    TfrmAddNewDMXLampType list;
    list.show();
    Rename(list, 1, "Par can");
    // The add writes its own row at once but must not reload the grid over the rename still
    // waiting in row 1.
    Add(list, "Moving head");
    EXPECT_TRUE(list.IsRowModified(1));
    // The new row is already stored, so it carries no mark; a mark here would make the save write
    // it a second time.
    EXPECT_FALSE(list.IsRowModified(3));
    // The queued answer is Yes to the question asked on closing, so the marked rename is written
    // before the dialog goes away.
    TestMessages().Answers = {true};
    list.bitbtnCloseClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(Dump("defDMXLampType"), "defDMXLampType:\nDMXLampType=1 Remark=Par can\nDMXLampType=2 "
                                      "Remark=Strobe\nDMXLampType=3 Remark=Moving head");
}

TEST_F(DMXNameLists, ClosingWithoutMarksAsksNothingAndNoKeepsTheTable)
{
    Exec("insert into defDMXLampType values (1, 'Par')");
    {
        TfrmAddNewDMXLampType list;
        list.show();
        list.bitbtnCloseClick();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
    }
    TfrmAddNewDMXLampType list;
    list.show();
    Rename(list, 1, "Par can");
    // With No the rename is dropped, and the table still holds "Par" afterwards.
    TestMessages().Answers = {false};
    list.bitbtnCloseClick();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_EQ(Dump("defDMXLampType"), "defDMXLampType:\nDMXLampType=1 Remark=Par");
}

TEST_F(DMXNameLists, ASaveWritesEveryMarkedRowOrNoneAndKeepsTheMarksAfterAFailure)
{
    Exec("insert into defDMXLampType values (1, 'A'), (2, 'B'), (3, 'C')");
    // The trigger stops only the update of row 2, so the rows before and after it could be written
    // on their own. That makes a save without a common transaction show up as "A2" or "C2" in the
    // table.
    FailWritesOf("defDMXLampType", "update", "new.Remark='B2'");
    TfrmAddNewDMXLampType list;
    for (int row : {1, 2, 3})
        Rename(list, row, list.Grid->Cells(2, row) + "2");
    list.bitbtnModifyClick();
    EXPECT_EQ(Dump("defDMXLampType"),
              "defDMXLampType:\nDMXLampType=1 Remark=A\nDMXLampType=2 Remark=B\nDMXLampType=3 Remark=C");
    // The marks must outlive the failed save: they are the record of which rows still differ from
    // the table, and the next save writes from them.
    for (int row : {1, 2, 3})
        EXPECT_TRUE(list.IsRowModified(row)) << row;
    EXPECT_TRUE(list.bitbtnModify->isEnabled());

    Exec("drop trigger fail_update");
    // Nothing is typed again before this second save; the names and marks left from the first are
    // enough to write all three rows.
    list.bitbtnModifyClick();
    EXPECT_EQ(Dump("defDMXLampType"),
              "defDMXLampType:\nDMXLampType=1 Remark=A2\nDMXLampType=2 Remark=B2\nDMXLampType=3 Remark=C2");
    for (int row : {1, 2, 3})
        EXPECT_FALSE(list.IsRowModified(row)) << row;
    EXPECT_FALSE(list.bitbtnModify->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DMXNameLists, WhatASubTypeUsesIsNotDeletedAndTheRestGoesAfterTheQuestion)
{
    Exec("insert into defDMXLampType values (1, 'Par'), (2, 'Strobe'), (3, 'Spot')");
    // The sub-type belongs to lamp type 3, so "Spot" is the one type that must stay.
    Exec("insert into defDMXLampSubType values (4, 3, 8, 'Spot 8')");
    TfrmAddNewDMXLampType list;
    ChooseRow(list, 3);
    list.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewDMXLampType", "04058")});
    // The use check comes before the question, so the user is not asked to confirm a delete that
    // would be refused.
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(Count("select count(*) from defDMXLampType"), 3);

    TestMessages().Clear();
    ChooseRow(list, 2);
    // Answers are taken in order, one for each question: the first click is declined, the second
    // accepted.
    TestMessages().Answers = {false, true};
    list.bitbtnDeleteClick();
    EXPECT_EQ(Count("select count(*) from defDMXLampType"), 3);
    // The row is still chosen after the declined delete, so the second click works on "Strobe"
    // again.
    list.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions, QStringList(2, "Delete the lamp type \"Strobe\"?"));
    EXPECT_EQ(Dump("defDMXLampType"), "defDMXLampType:\nDMXLampType=1 Remark=Par\nDMXLampType=3 Remark=Spot");
    EXPECT_EQ(list.Grid->RowCount(), 3);
    // "Spot" moves up from row 3 to row 2, while its code in the table stays 3.
    EXPECT_EQ(list.Grid->Cells(2, 2), "Spot");

    // The blank row of an empty list: nothing selected.
    TfrmAddNewDMXProperty properties;
    properties.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmAddNewDMXProperty", "00008"));
}

TEST_F(DMXNameLists, PropertiesAndMaterialsInUseStayAndAMaterialGoesWithItsDetails)
{
    Exec("insert into defDMXProperty values (1, 'Red'), (2, 'Green')");
    Exec("insert into defDMXChnsPropertyOfCurSubType values (1, 4, 3, 1, 2)");
    Exec("insert into defMaterial values (1, 'Warm'), (2, 'Cold')");
    // Each row gives the detail's code, its material and its name, so both details have code 1 and
    // only the material tells them apart.
    Exec("insert into defMaterialDtl values (1, 1, 'Sunset'), (1, 2, 'Ice')");
    // This puts material 2 in use and leaves material 1 free to be deleted.
    Exec("insert into tblSubTypeMaterial values (2, 4, 3)");
    TestMessages().DefaultAnswer = true;

    TfrmAddNewDMXProperty properties;
    ChooseRow(properties, 2);
    properties.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewDMXProperty", "00009")});
    ChooseRow(properties, 1);
    properties.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions.last(), Text("frmAddNewDMXProperty", "00010"));
    EXPECT_EQ(Dump("defDMXProperty"), "defDMXProperty:\nDMXPropertyID=2 Remark=Green");

    TfrmAddNewMaterial materials;
    ChooseRow(materials, 2);
    materials.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmAddNewMaterial", "04310"));
    ChooseRow(materials, 1);
    materials.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions.last(), "Delete the material \"Warm\" with all its details?");
    EXPECT_EQ(Dump("defMaterial"), "defMaterial:\nMaterialID=2 Remark=Cold");
    // A delete by detail code alone would have taken "Ice" as well, since its code is also 1.
    EXPECT_EQ(Dump("defMaterialDtl"), "defMaterialDtl:\nMaterialDtlID=1 MaterialID=2 Remark=Ice");
}

TEST_F(DMXNameLists, TheDetailListWorksOnItsMaterialOnly)
{
    Exec("insert into defMaterial values (1, 'Warm'), (2, 'Cold')");
    Exec("insert into defMaterialDtl values (1, 1, 'Sunset'), (1, 2, 'Ice')");
    TfrmAddNewMaterialDtl list;
    list.show();
    EXPECT_EQ(list.cboMaterial->count(), 2);
    // The list is ordered by name, not by code: "Cold" has code 2 and comes first.
    EXPECT_EQ(list.cboMaterial->itemText(0), "Cold");
    EXPECT_TRUE(list.Grid->Cells(1, 1).isEmpty());
    Add(list, "Dawn");
    list.bitbtnModifyClick();
    list.bitbtnDeleteClick();
    // With no material chosen, adding, saving and deleting each stop at the same message, and the
    // table keeps its two rows.
    EXPECT_EQ(TestMessages().Messages, QStringList(3, Text("frmSelectMaterial", "04259")));
    EXPECT_EQ(Count("select count(*) from defMaterialDtl"), 2);

    list.cboMaterial->setCurrentIndex(1);
    // The index is set from code, so the handler that loads the details is called by hand.
    list.cboMaterialClick();
    // This is the code of "Warm", which here happens to equal its index in the box.
    EXPECT_EQ(list.CurMaterialID(), 1);
    EXPECT_EQ(list.Grid->Cells(2, 1), "Sunset");
    Add(list, "Dawn");

    // The name is passed in another case than the stored "Cold", and the right entry is still
    // chosen.
    list.ReceiveValueFrmSrcForm(2, "cold");
    EXPECT_EQ(list.cboMaterial->currentText(), "Cold");
    EXPECT_EQ(list.Grid->Cells(2, 1), "Ice");
    TestMessages().Clear();
    Add(list, "Ice");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewMaterialDtl", "04360")});
    Add(list, "Sunset");   // unique within its material only
    Rename(list, 1, "Sunset");
    // The messages are the refused "Ice" and this rename to "Sunset", which material 2 now has in
    // row 2.
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    Rename(list, 1, "Frost");
    // The table still holds "Ice" for this very row while the grid shows "Frost". The duplicate
    // check must leave out the row's own stored name, or the user could not undo a rename before
    // saving.
    Rename(list, 1, "Ice");   // back to its stored name before saving
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    // Codes are counted for each material separately, so "Dawn" and "Sunset" both got code 2.
    EXPECT_EQ(Dump("defMaterialDtl"), "defMaterialDtl:\nMaterialDtlID=1 MaterialID=1 Remark=Sunset\nMaterialDtlID=1 "
                                      "MaterialID=2 Remark=Ice\nMaterialDtlID=2 MaterialID=1 Remark=Dawn\n"
                                      "MaterialDtlID=2 MaterialID=2 Remark=Sunset");
}

TEST_F(DMXNameLists, DeletingADetailTakesItsStoredLevelsInOneTransaction)
{
    // Detail codes count within their material: material 2's detail 1 is another detail, which keeps its levels.
    Exec("insert into defMaterial values (1, 'Warm'), (2, 'Cold')");
    Exec("insert into defMaterialDtl values (1, 1, 'Sunset'), (2, 1, 'Dawn'), (1, 2, 'Ice')");
    Exec("insert into tblSubTypeMaterialDtl values (1, 1, 5, 2), (2, 1, 5, 2), (1, 2, 5, 2)");
    // The values are channel, detail, material, sub-type, type and level. Levels 80 and 60 belong
    // to "Sunset", 10 to "Dawn" and 30 to "Ice", so exactly two rows may go.
    Exec("insert into tblDMXChnsOfMaterialDtl values (1, 1, 1, 5, 2, 80), (2, 1, 1, 5, 2, 60), (1, 2, 1, 5, 2, 10), "
         "(1, 1, 2, 5, 2, 30)");
    // Only the delete of the detail itself fails; the two tables that refer to it have no trigger,
    // so rows missing from them would show that the steps were not undone together.
    FailWritesOf("defMaterialDtl", "delete", "old.MaterialDtlID=1");
    TestMessages().DefaultAnswer = true;
    TfrmAddNewMaterialDtl list;
    list.ReceiveValueFrmSrcForm(1, "Warm");
    ChooseRow(list, 1);
    list.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete the detail \"Sunset\" with its stored levels?"});
    // All four levels and all three sub-type links are still there after the failed delete.
    EXPECT_EQ(Count("select count(*) from tblDMXChnsOfMaterialDtl"), 4);
    EXPECT_EQ(Count("select count(*) from tblSubTypeMaterialDtl"), 3);

    Exec("drop trigger fail_delete");
    list.bitbtnDeleteClick();
    EXPECT_EQ(Dump("tblDMXChnsOfMaterialDtl"), "tblDMXChnsOfMaterialDtl:\nDMXChnsNO=1 MaterialDtlID=1 MaterialID=2 "
                                               "DMXLampSubType=5 DMXLampType=2 LevelValue=30\nDMXChnsNO=1 "
                                               "MaterialDtlID=2 MaterialID=1 DMXLampSubType=5 DMXLampType=2 "
                                               "LevelValue=10");
    EXPECT_EQ(Dump("tblSubTypeMaterialDtl"), "tblSubTypeMaterialDtl:\nMaterialDtlID=1 MaterialID=2 DMXLampSubType=5 "
                                             "DMXLampType=2\nMaterialDtlID=2 MaterialID=1 DMXLampSubType=5 "
                                             "DMXLampType=2");
    EXPECT_EQ(Dump("defMaterialDtl"),
              "defMaterialDtl:\nMaterialDtlID=1 MaterialID=2 Remark=Ice\nMaterialDtlID=2 MaterialID=1 Remark=Dawn");
    EXPECT_EQ(list.Grid->Cells(2, 1), "Dawn");
}

TEST_F(DMXNameLists, AUserWithoutTheModifyRightChangesNothing)
{
    Exec("insert into defDMXLampType values (1, 'Par'), (2, 'Strobe')");
    CurUserIsCanModify = false;
    // Yes is ready for any question, so it is the missing right, and not a declined question, that
    // keeps the table unchanged.
    TestMessages().DefaultAnswer = true;
    TfrmAddNewDMXLampType list;
    const QString before = Dump("defDMXLampType");
    Add(list, "Spot");
    Rename(list, 1, "Par can");
    list.bitbtnModifyClick();
    ChooseRow(list, 2);
    list.bitbtnDeleteClick();
    EXPECT_EQ(Dump("defDMXLampType"), before);
    // The three messages come from adding, saving and deleting. Renaming in the grid gives none,
    // as it writes nothing.
    EXPECT_EQ(TestMessages().Messages, QStringList(3, Text("frmMainZanVelmora", "00920")));
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(DMXNameLists, AnInstallerAddsAndRenamesWithTheKeyboard)
{
    Exec("insert into defDMXLampType values (1, 'Par'), (2, 'Strobe')");
    TfrmAddNewDMXLampType list;
    list.show();
    QApplication::setActiveWindow(&list);
    // hasFocus() is true only in the active window, so the focus check further down would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));

    QTest::keyClicks(list.AddBox, "Spot");
    QTest::keyClick(list.AddBox, Qt::Key_Return);
    ASSERT_EQ(list.Grid->RowCount(), 4);

    // A click on a name puts the editor over it; Enter takes the name and goes down a row.
    const QRect cell = list.Grid->visualRect(list.Grid->model()->index(0, 1));
    // Cells are drawn on the viewport and visualRect gives viewport coordinates, so the click goes
    // there. Model index (0, 1) is the name cell of grid row 1.
    QTest::mouseClick(list.Grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(list.NameEditor->isVisible());
    EXPECT_EQ(list.EditorRow(), 1);
    QTest::keyClicks(list.NameEditor, "Par can");
    QTest::keyClick(list.NameEditor, Qt::Key_Return);
    // The typed text replaced "Par" instead of being added to it, so the editor opens with its
    // text selected.
    EXPECT_EQ(list.Grid->Cells(2, 1), "Par can");
    EXPECT_EQ(list.EditorRow(), 2);
    // Enter without typing passes row 2 by, and "Strobe" is stored unchanged at the end.
    QTest::keyClick(list.NameEditor, Qt::Key_Return);
    EXPECT_EQ(list.EditorRow(), 3);
    list.NameEditor->selectAll();
    QTest::keyClicks(list.NameEditor, "Spotlight");
    // Enter on the last row goes on to the save button; leaving the editor takes the name.
    QTest::keyClick(list.NameEditor, Qt::Key_Return);
    EXPECT_TRUE(list.bitbtnModify->hasFocus());
    EXPECT_EQ(list.Grid->Cells(2, 3), "Spotlight");
    QTest::mouseClick(list.bitbtnModify, Qt::LeftButton);
    EXPECT_EQ(Dump("defDMXLampType"), "defDMXLampType:\nDMXLampType=1 Remark=Par can\nDMXLampType=2 "
                                      "Remark=Strobe\nDMXLampType=3 Remark=Spotlight");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

} // namespace

} // namespace test_DMXNameLists
