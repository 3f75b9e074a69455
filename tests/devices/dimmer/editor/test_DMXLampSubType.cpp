// The lamp sub-type dialog: a new sub-type with its channels (page 1), changing and deleting one with all that
// hangs on it (page 2), start addresses among the scene editor's zone channels (page 3), the property list it
// opens, and the scene editor's lamp list rebuilt after the library changed.

#include "tests/devices/dimmer/editor/DMXLampTestSupport.h"
#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "devices/dimmer/dmx/zanDMXLampLibrary.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace test_DMXLampSubType {

namespace {

// The DMX scene editor as the sub-type dialog reaches it.
class TfrmSceneEditorFake : public TZanFormOf<QDialog>, public IDMXLampListLink {
public:
    // No test hands this form to the dialog, which can reach it only through the registered form
    // name and the link interface.
    TfrmSceneEditorFake() : TZanFormOf<QDialog>(nullptr, QLatin1String(EditDMXChnsLevelFormName)) {}
    // Counting the calls lets a test tell one rebuild per close from none or several.
    void RebuildLampList() override { ++rebuilt; }
    int rebuilt = 0;
};

// Fixture with a small library whose numbers the tests rely on: Moving head is lamp type 2 with
// sub-type 5, Par is lamp type 1 with sub-type 6. The helpers set a control and then call its
// handler, because the tests drive the dialog without a user's clicks.
class DMXLampSubType : public TDMXLampTest {
protected:
    void SetUp() override
    {
        TDMXLampTest::SetUp();
        RegisterDMXLampForms();
        Exec("insert into defDMXLampType values (1, 'Par'), (2, 'Moving head')");
        Exec("insert into defDMXProperty values (1, 'Red'), (2, 'Green'), (3, 'Blue'), (4, 'Dimmer')");
        // Two sub-types of different lamp types let the tests tell rules that hold per lamp type
        // from rules for the whole library. The next new sub-type gets number 7.
        Exec("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values "
             "(5, 2, 4, 'MH 4'), (6, 1, 3, 'Par 3')");
        // Channel n has level 10 * n and property n, so channel 3 reads level 30 and Blue.
        // Sub-type 6 gets no channel rows here; a test that needs one adds it.
        for (int channel = 1; channel <= 4; ++channel)
            Exec("insert into defDMXChnsPropertyOfCurSubType values (?, 5, 2, ?, ?)", {channel, 10 * channel, channel});
        // The scene editor's module: zone 1 holds channels 1 to 8, zone 2 channels 9 to 12.
        for (int channel = 1; channel <= 12; ++channel)
            Exec("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex) values (?, ?, 7)", {channel, channel <= 8 ? 1 : 2});
    }

    static void ChooseLampType(TfrmAddNewDMXLampSubType& dialog, const QString& name)
    {
        // An unknown name gives index -1, which leaves the box without a choice.
        dialog.cboType->setCurrentIndex(dialog.cboType->findText(name));
        dialog.cboTypeClick();
    }
    static void ChooseSubType(TfrmAddNewDMXLampSubType& dialog, QComboBox* list, const QString& name)
    {
        // The lamp type must be chosen before this, since it decides which sub-types the list
        // offers.
        list->setCurrentIndex(list->findText(name));
        // Each list has its own handler: the first loads page 2, the other the start addresses of
        // page 3.
        if (list == dialog.cboSubTypeInEdit)
            dialog.cboSubTypeInEditClick();
        else
            dialog.cboSubTypeInDMXClick();
    }
    // Sets the row's change level and property through the cell editors, as a user does.
    static void SetChannel(TDMXChannelGrid* channels, int row, const QString& level, const QString& property)
    {
        // Selecting the row comes first, since both editors write to the selected row when left.
        channels->SelectCell(row);
        channels->LevelEditor->setText(level);
        channels->LevelExit();
        channels->PropertyList->setCurrentIndex(channels->PropertyList->findText(property));
        channels->PropertyExit();
    }
    // Page 1 filled in: lamp type, name, count and every channel's level and property.
    static void DescribeNewSubType(TfrmAddNewDMXLampSubType& dialog, const QString& lampType, const QString& name,
                                   const QStringList& properties)
    {
        ChooseLampType(dialog, lampType);
        dialog.editSubTypeRemark->setText(name);
        // The count goes before the rows, because changing it later would set the levels back to
        // 1.
        dialog.editQtyChns->setText(QString::number(properties.size()));
        // Levels are 25, 50, 75 and 100, so at most four properties fit; a fifth row would ask for
        // 125, which is refused and becomes 1.
        for (int row = 1; row <= properties.size(); ++row)
            SetChannel(dialog.NewChannels, row, QString::number(row * 25), properties[row - 1]);
    }
    // Fetching the text by key keeps the expectations in step with the language file.
    static QString SubTypeText(const char* key) { return Text("frmAddNewDMXLampSubType", key); }
};

TEST_F(DMXLampSubType, ChannelCountsOutsideOneTo512AreRefusedAnd512GivesAsManyRows)
{
    TfrmAddNewDMXLampSubType dialog;
    const int rowsBefore = dialog.strgrdChns->RowCount();
    for (const char* count : {"0", "513", "x"}) {
        TestMessages().Clear();
        // Setting the text alone triggers the check; no exit handler is needed.
        dialog.editQtyChns->setText(count);
        EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04123")}) << count;
        // A refused count must leave the grid as it was, even when the text is not a number.
        EXPECT_EQ(dialog.strgrdChns->RowCount(), rowsBefore) << count;
    }
    dialog.editQtyChns->setText("512");
    // 512 channel rows plus the heading row. Column 1 holds the channel number and column 2 the
    // level, which starts at 1.
    ASSERT_EQ(dialog.strgrdChns->RowCount(), 513);
    EXPECT_EQ(dialog.strgrdChns->Cells(1, 512), "512");
    EXPECT_EQ(dialog.strgrdChns->Cells(2, 512), "1");
    // Page 2 says it with its own text.
    TestMessages().Clear();
    dialog.editQtyChnsInEdit->setText("0");
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04127")});
}

TEST_F(DMXLampSubType, ANewCountRenumbersTheRowsAndResetsTheirLevelsButKeepsTheirProperties)
{
    TfrmAddNewDMXLampSubType dialog;
    dialog.editQtyChns->setText("3");
    for (int row = 1; row <= 3; ++row)
        SetChannel(dialog.NewChannels, row, "50", row == 2 ? "Green" : "Red");
    // Shrinking from 3 to 2 leaves the heading and two rows. Their levels go from 50 to 1, while
    // row 2 keeps Green.
    dialog.editQtyChns->setText("2");
    ASSERT_EQ(dialog.strgrdChns->RowCount(), 3);
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(dialog.strgrdChns->Cells(1, row), QString::number(row));
        EXPECT_EQ(dialog.strgrdChns->Cells(2, row), "1");
    }
    EXPECT_EQ(dialog.strgrdChns->Cells(3, 2), "Green");
}

TEST_F(DMXLampSubType, AChangeLevelOutsideOneTo100IsRefusedAndLeavingSetsOne)
{
    TfrmAddNewDMXLampSubType dialog;
    // Both grids need a second row before it can be selected below. The same limits are tried on
    // page 1 and page 2.
    dialog.editQtyChns->setText("2");
    dialog.editQtyChnsInEdit->setText("2");
    for (TDMXChannelGrid* channels : {dialog.NewChannels, dialog.EditChannels}) {
        for (const char* level : {"0", "101"}) {
            TestMessages().Clear();
            channels->SelectCell(2);
            channels->LevelEditor->setText(level);
            channels->LevelChange();
            // One message is allowed for setting the text and calling the change handler together,
            // so a check that reported twice would fail here.
            ASSERT_EQ(TestMessages().Messages.size(), 1) << level;
            EXPECT_TRUE(TestMessages().Messages[0].endsWith("1-100")) << TestMessages().Messages[0].toStdString();
            // The change handler only complains; leaving the cell is what puts 1 in place of the
            // bad level.
            channels->LevelExit();
            EXPECT_EQ(channels->Grid->Cells(2, 2), "1") << level;
        }
        // The upper limit itself is accepted, which fixes the range as inclusive.
        SetChannel(channels, 2, "100", "Blue");
        EXPECT_EQ(channels->Grid->Cells(2, 2), "100");
    }
}

TEST_F(DMXLampSubType, ANewSubTypeIsCheckedBeforeAnythingIsWritten)
{
    // Each case spoils one thing in an otherwise valid sub-type, so the expected message can have
    // only that cause. The last case also fills all four properties; otherwise the new row 4
    // without a property would be a second reason to refuse.
    struct TCase {
        const char* What;
        std::function<void(TfrmAddNewDMXLampSubType&)> Change;
        QString Message;
    } cases[] = {
        {"no lamp type", [](auto& d) { d.cboType->setCurrentIndex(-1); }, SubTypeText("04140")},
        {"no name", [](auto& d) { d.editSubTypeRemark->clear(); }, SubTypeText("04125")},
        {"another lamp type's name", [](auto& d) { d.editSubTypeRemark->setText("Par 3"); }, SubTypeText("04126")},
        {"no count", [](auto& d) { d.editQtyChns->clear(); }, SubTypeText("04127")},
        {"a row without property", [](auto& d) { d.strgrdChns->SetCells(3, 2, QString()); }, "Channel 2 has no property yet!"},
        {"a count of the lamp type", [](auto& d) { d.editQtyChns->setText("4"); for (int r = 1; r <= 4; ++r) d.strgrdChns->SetCells(3, r, "Red"); },
         "This lamp type already has a sub-type with 4 channels!"},
    };
    // The dump covers the whole library, so a sub-type row or channel row written before the
    // refusal would show up.
    const QString before = DumpLibrary();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TfrmAddNewDMXLampSubType dialog;
        // A fresh dialog per case keeps one case's damage from reaching the next. Three channels
        // are free for Moving head, which has only a sub-type with 4.
        DescribeNewSubType(dialog, "Moving head", "MH 3", {"Red", "Green", "Blue"});
        TestMessages().Clear();
        c.Change(dialog);
        // The change may raise messages of its own while the fields are set; only those of the
        // save are compared.
        TestMessages().Clear();
        dialog.bitbtnSaveClick();
        // Exactly one message means the checking stops at the first thing found.
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        EXPECT_EQ(DumpLibrary(), before);
        // The button stays usable, so the user can correct the entry and save again.
        EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
    }
}

TEST_F(DMXLampSubType, LeavingACountThatTheLampTypeHasEmptiesTheBox)
{
    TfrmAddNewDMXLampSubType dialog;
    ChooseLampType(dialog, "Moving head");
    // 4 lies within the allowed range, so typing it is accepted; that sub-type 5 already has 4
    // channels is reported on leaving the box.
    dialog.editQtyChns->setText("4");
    dialog.editQtyChnsExit();
    EXPECT_EQ(TestMessages().Messages, QStringList{"This lamp type already has a sub-type with 4 channels!"});
    EXPECT_TRUE(dialog.editQtyChns->text().isEmpty());
    // Par has only a sub-type with 3 channels, so the same count stays in the box: counts are
    // unique per lamp type, not across the library.
    ChooseLampType(dialog, "Par");
    dialog.editQtyChns->setText("4");
    dialog.editQtyChnsExit();
    EXPECT_EQ(dialog.editQtyChns->text(), "4");
}

TEST_F(DMXLampSubType, ANewSubTypeIsStoredWithItsChannelsAndListedOnTheOtherPages)
{
    TfrmAddNewDMXLampSubType dialog;
    // The apostrophe shows that a name with a quote mark reaches the table unchanged. The channels
    // become Dimmer at level 25 and Red at level 50.
    DescribeNewSubType(dialog, "Moving head", "Bob's spot", {"Dimmer", "Red"});
    dialog.bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04124")});
    EXPECT_EQ(Dump("defDMXLampSubType"),
              "defDMXLampSubType:\nDMXLampSubType=5 DMXLampType=2 QtyChns=4 Remark=MH 4\n"
              "DMXLampSubType=6 DMXLampType=1 QtyChns=3 Remark=Par 3\n"
              "DMXLampSubType=7 DMXLampType=2 QtyChns=2 Remark=Bob's spot");
    // The first count proves that both rows hold the right values, the second that no further rows
    // were written for sub-type 7.
    EXPECT_EQ(Count("select count(*) from defDMXChnsPropertyOfCurSubType where DMXLampSubType=7 and DMXLampType=2 and "
                    "((DMXChnsNO=1 and ChangeLevel=25 and DMXPropertyID=4) or (DMXChnsNO=2 and ChangeLevel=50 and "
                    "DMXPropertyID=1))"),
              2);
    EXPECT_EQ(Count("select count(*) from defDMXChnsPropertyOfCurSubType where DMXLampSubType=7"), 2);
    // The new name must be selectable on pages 2 and 3 at once, without choosing the lamp type
    // again.
    for (QComboBox* list : {static_cast<QComboBox*>(dialog.cboSubTypeInEdit), static_cast<QComboBox*>(dialog.cboSubTypeInDMX)})
        EXPECT_GE(list->findText("Bob's spot"), 0);
    EXPECT_EQ(dialog.editSubTypeRemark->text(), "Bob's spot");   // the page keeps its entries
}

TEST_F(DMXLampSubType, ASubTypeIsShownChangedAndItsCountAndNameStayUnique)
{
    // Gives Moving head a second sub-type, so that the count 6 is taken when sub-type 5 is changed
    // to it.
    Exec("insert into defDMXLampSubType values (8, 2, 6, 'MH 6')");
    // This start address must survive the change, which replaces the channel rows but not what
    // else hangs on the sub-type.
    Exec("insert into defDMXStartAddr values (1, 5, 2)");
    TfrmAddNewDMXLampSubType dialog;
    ChooseLampType(dialog, "Moving head");
    ChooseSubType(dialog, dialog.cboSubTypeInEdit, "MH 4");
    EXPECT_EQ(dialog.editSubTypeRemarkInEdit->text(), "MH 4");
    ASSERT_EQ(dialog.strgrdChnsInEdit->RowCount(), 5);
    EXPECT_EQ(dialog.strgrdChnsInEdit->Cells(2, 3), "30");
    EXPECT_EQ(dialog.strgrdChnsInEdit->Cells(3, 3), "Blue");

    // All six rows get a property, so the count already used by MH 6 is the only reason left to
    // refuse.
    dialog.editQtyChnsInEdit->setText("6");
    for (int row = 1; row <= 6; ++row)
        dialog.strgrdChnsInEdit->SetCells(3, row, "Red");
    dialog.bitbtnModifyClick();
    dialog.editQtyChnsInEdit->setText("2");
    // Par 3 belongs to the other lamp type and is still refused: names are unique across the
    // library, unlike counts.
    dialog.editSubTypeRemarkInEdit->setText("Par 3");
    dialog.bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList({"This lamp type already has a sub-type with 6 channels!",
                                                    SubTypeText("04130")}));
    TestMessages().Clear();
    dialog.editSubTypeRemarkInEdit->setText("MH 4 compact");
    // The count was set to 2 above, which reset both levels to 1 and kept Red. Only row 2 is
    // changed here, so channel 1 is expected as level 1 with property 1.
    SetChannel(dialog.EditChannels, 2, "70", "Dimmer");
    dialog.bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04132")});
    // Exactly two rows may remain; the old channels 3 and 4 have to go along with the smaller
    // count.
    EXPECT_EQ(Dump("defDMXChnsPropertyOfCurSubType").split('\n').filter("DMXLampSubType=5"),
              QStringList({"DMXChnsNO=1 DMXLampSubType=5 DMXLampType=2 ChangeLevel=1 DMXPropertyID=1",
                           "DMXChnsNO=2 DMXLampSubType=5 DMXLampType=2 ChangeLevel=70 DMXPropertyID=4"}));
    EXPECT_EQ(Count("select QtyChns from defDMXLampSubType where DMXLampSubType=5 and Remark='MH 4 compact'"), 2);
    EXPECT_EQ(Count("select count(*) from defDMXStartAddr where DMXLampSubType=5"), 1);
    // The list is filled again under the new name and the changed sub-type stays selected.
    EXPECT_EQ(dialog.cboSubTypeInEdit->currentText(), "MH 4 compact");
}

TEST_F(DMXLampSubType, DeletingASubTypeTakesEverythingThatHangsOnItInOneGo)
{
    // The sub-type's own table comes last; the failure set up below hits it after the rows that
    // depend on it.
    const char* const sixTables[] = {"tblDMXChnsOfMaterialDtl", "tblSubTypeMaterialDtl", "tblSubTypeMaterial",
                                     "defDMXChnsPropertyOfCurSubType", "defDMXStartAddr", "defDMXLampSubType"};
    Exec("insert into defMaterial values (1, 'Warm')");
    Exec("insert into defMaterialDtl values (1, 1, 'Sunset')");
    // Both sub-types get the same kind of rows, so a delete that is too wide shows up as missing
    // rows of sub-type 6.
    for (int subType : {5, 6}) {
        const int lampType = subType == 5 ? 2 : 1;
        Exec("insert into tblSubTypeMaterial values (1, ?, ?)", {subType, lampType});
        Exec("insert into tblSubTypeMaterialDtl values (1, 1, ?, ?)", {subType, lampType});
        Exec("insert into tblDMXChnsOfMaterialDtl values (1, 1, 1, ?, ?, 80)", {subType, lampType});
        Exec("insert into defDMXStartAddr values (3, ?, ?)", {subType, lampType});
    }
    // Sub-type 6 has no channel row from the setup; with this one it has exactly one row in each
    // of the six tables.
    Exec("insert into defDMXChnsPropertyOfCurSubType values (1, 6, 1, 1, 1)");
    TfrmAddNewDMXLampSubType dialog;
    // Nothing is chosen yet, so the dialog gives a message and asks no question.
    dialog.bitbtnDeleteSubTypeClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04136")});

    ChooseLampType(dialog, "Moving head");
    ChooseSubType(dialog, dialog.cboSubTypeInEdit, "MH 4");
    // Page 3 shows the same sub-type, so the delete on page 2 must clear it there too.
    ChooseSubType(dialog, dialog.cboSubTypeInDMX, "MH 4");
    // Makes deleting from the last table fail, so that the earlier deletes have to be rolled back.
    FailWritesOf("defDMXLampSubType", "delete", "1");
    // The answers are used up in order, one for each question.
    TestMessages().Answers = {false, true};
    dialog.bitbtnDeleteSubTypeClick();   // No
    dialog.bitbtnDeleteSubTypeClick();   // Yes, but the last statement fails
    EXPECT_EQ(TestMessages().Questions, QStringList(2, SubTypeText("04137")));
    // Rows must remain in all six tables both after No and after the failed attempt; a partial
    // delete would leave one of them empty.
    for (const char* table : sixTables)
        EXPECT_GT(Count(QString("select count(*) from %1 where DMXLampSubType=5").arg(table)), 0) << table;
    // The flag may be raised only by a delete that went through, since it makes the scene editor
    // rebuild its list.
    EXPECT_FALSE(DMXLampSubTypeState().IsLibraryChanged);

    // With the trigger gone the same click succeeds, which shows that the failed attempt left the
    // dialog usable.
    Exec("drop trigger fail_delete");
    TestMessages().Answers = {true};
    dialog.bitbtnDeleteSubTypeClick();
    for (const char* table : sixTables) {
        EXPECT_EQ(Count(QString("select count(*) from %1 where DMXLampSubType=5").arg(table)), 0) << table;
        EXPECT_EQ(Count(QString("select count(*) from %1 where DMXLampSubType=6").arg(table)), 1) << table;
    }
    EXPECT_TRUE(DMXLampSubTypeState().IsLibraryChanged);
    // Sub-type 5 was the only one of Moving head, so the list ends up empty with nothing selected,
    // and page 3 has no sub-type left either.
    EXPECT_EQ(dialog.cboSubTypeInEdit->currentIndex(), -1);
    EXPECT_EQ(dialog.cboSubTypeInEdit->count(), 0);
    EXPECT_TRUE(dialog.editSubTypeRemarkInEdit->text().isEmpty());
    EXPECT_FALSE(dialog.StartAddrSubType().has_value());

    // A sub-type without materials is asked about with the plain question.
    ChooseLampType(dialog, "Par");
    ChooseSubType(dialog, dialog.cboSubTypeInEdit, "Par 3");
    // Without this the material link added above would bring up the other question, the one for
    // sub-types with materials.
    Exec("delete from tblSubTypeMaterial");
    TestMessages().Answers = {false};
    dialog.bitbtnDeleteSubTypeClick();
    EXPECT_EQ(TestMessages().Questions.last(), SubTypeText("04138"));
}

TEST_F(DMXLampSubType, StartAddressesAreChannelsOfTheScenesZoneStoredOncePerSubType)
{
    TfrmAddNewDMXLampSubType dialog;
    // Module 7, zone 2: only channels 9 to 12 count as start addresses here.
    dialog.ReceiveValueFrmSrcForm("7", "2");
    dialog.pageLampSubType->setCurrentWidget(dialog.TabSheet3);
    // Without a lamp type the sub-type list sends the user to page 1.
    dialog.cboSubTypeInDMXClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04140")});
    EXPECT_EQ(dialog.pageLampSubType->currentWidget(), dialog.TabSheet1);
    // Adding without a sub-type repeats the page 1 message, while deleting has a text of its own.
    dialog.bitbtnAddNewLampClick();
    dialog.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages, QStringList({SubTypeText("04140"), SubTypeText("04140"), SubTypeText("04141")}));

    ChooseLampType(dialog, "Moving head");
    ChooseSubType(dialog, dialog.cboSubTypeInDMX, "MH 4");
    // An empty list still has the heading and one blank row. The first address takes the blank
    // row, so a count of 2 means no address or one.
    EXPECT_EQ(dialog.strgrdDMXStartAddr->RowCount(), 2);
    TestMessages().Clear();
    dialog.editStartAddr->setText("300");   // a channel number while typing ...
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    dialog.bitbtnAddNewLampClick();         // ... but not a start address
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].endsWith("1-240"));
    // 5 is within 1-240 but belongs to zone 1, so it passes the range check and fails the zone
    // check.
    dialog.editStartAddr->setText("5");
    dialog.bitbtnAddNewLampClick();
    EXPECT_EQ(TestMessages().Messages.last(), "This address is not a channel of zone 2!");
    // Neither refusal may leave a row or mark the library as changed.
    EXPECT_EQ(Count("select count(*) from defDMXStartAddr"), 0);
    EXPECT_FALSE(DMXLampSubTypeState().IsLibraryChanged);

    // 11 is entered before 9 so that the order of the grid can be told from the order of entry.
    dialog.editStartAddr->setText("11");
    dialog.bitbtnAddNewLampClick();
    dialog.editStartAddr->setText("9");
    QTest::keyClick(dialog.editStartAddr, Qt::Key_Return);   // Enter adds as the button does
    EXPECT_EQ(Dump("defDMXStartAddr"), "defDMXStartAddr:\nDMXStartAddr=11 DMXLampSubType=5 DMXLampType=2\n"
                                       "DMXStartAddr=9 DMXLampSubType=5 DMXLampType=2");
    EXPECT_TRUE(DMXLampSubTypeState().IsLibraryChanged);
    ASSERT_EQ(dialog.strgrdDMXStartAddr->RowCount(), 3);
    // Column 1 numbers the rows and column 2 holds the address. The grid sorts by value, 9 before
    // 11, although the dump above lists 11 first.
    EXPECT_EQ(dialog.strgrdDMXStartAddr->Cells(1, 1), "1");
    EXPECT_EQ(dialog.strgrdDMXStartAddr->Cells(2, 1), "9");
    EXPECT_EQ(dialog.strgrdDMXStartAddr->Cells(2, 2), "11");
    TestMessages().Clear();
    // Adding once more without typing a new address is refused with a single message.
    dialog.bitbtnAddNewLampClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{SubTypeText("04133")});

    // Index 1 is the second row below the heading, which holds 11; the question confirms that the
    // address is taken from the grid and not from the edit box.
    dialog.strgrdDMXStartAddr->setCurrentCell(1, 0);
    TestMessages().Answers = {true};
    dialog.bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete the start address 11?"});
    EXPECT_EQ(Dump("defDMXStartAddr"), "defDMXStartAddr:\nDMXStartAddr=9 DMXLampSubType=5 DMXLampType=2");
    EXPECT_EQ(dialog.strgrdDMXStartAddr->RowCount(), 2);
}

TEST_F(DMXLampSubType, TheScenesLampListIsRebuiltOnEveryCloseAfterTheLibraryChanged)
{
    {
        TfrmAddNewDMXLampSubType dialog;   // no scene editor open: nothing to tell
        dialog.show();
        // The flag is set by hand so that closing takes the path that looks for a scene editor and
        // finds none.
        DMXLampSubTypeState().IsLibraryChanged = true;
        dialog.close();
    }
    // The state is shared and outlives the dialog. Left set, it would make the first close in the
    // loop rebuild the list, where none is expected.
    DMXLampSubTypeState().IsLibraryChanged = false;
    TfrmSceneEditorFake sceneEditor;
    // The first round changes the library and the second changes nothing, yet both must end in a
    // rebuild: the flag stays set after a close.
    for (int opening = 1; opening <= 2; ++opening) {
        TfrmAddNewDMXLampSubType dialog;
        dialog.ReceiveValueFrmSrcForm("7", "1");
        dialog.show();
        if (opening == 1) {
            ChooseLampType(dialog, "Par");
            ChooseSubType(dialog, dialog.cboSubTypeInDMX, "Par 3");
            dialog.close();
            EXPECT_EQ(sceneEditor.rebuilt, 0);   // nothing changed yet
            // The closed dialog is shown again and still has Par 3 chosen on page 3, so an address
            // can be added at once. Channel 2 lies in zone 1.
            dialog.show();
            dialog.editStartAddr->setText("2");
            dialog.bitbtnAddNewLampClick();
        }
        dialog.close();
        // The count equals the round number, so each close after the change rebuilds exactly once.
        EXPECT_EQ(sceneEditor.rebuilt, opening);
    }
}

TEST_F(DMXLampSubType, ThePropertyListItOpensRefillsBothPropertyLists)
{
    TfrmAddNewDMXLampSubType dialog;
    dialog.show();
    // The timer must be set before the click, because the click opens a modal dialog and returns
    // only once that is closed. The timer then fires inside the modal dialog's event loop.
    QTimer::singleShot(0, [] {
        auto* list = dynamic_cast<TfrmAddNewDMXProperty*>(QApplication::activeModalWidget());
        // The cast gives null if another window is active; the assertion then leaves only this
        // lambda.
        ASSERT_NE(list, nullptr);
        list->AddBox->setText("Strobe");
        list->bitbtnAddNewClick();
        // Closing the list ends the modal loop and lets the click below return.
        list->bitbtnCloseClick();
    });
    dialog.bitbtnSetDMXPropertyClick();
    for (QComboBox* list : {dialog.NewChannels->PropertyList, dialog.EditChannels->PropertyList}) {
        // Four properties from the setup plus the new one, which comes last at index 4, on both
        // pages.
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(list->itemText(4), "Strobe");
    }
}

TEST_F(DMXLampSubType, ASubTypesRemarkIsFoundByTheLampTypeAndItsCode)
{
    // The lamp type comes first and the sub-type second, the reverse of the column order in the
    // table.
    EXPECT_EQ(GetLampSubTypeNoteFrmLampSubType(2, 5), QStringLiteral("MH 4"));
    // With the numbers swapped no row matches both, so the result is empty. A lookup by either
    // number alone could still find a name.
    EXPECT_EQ(GetLampSubTypeNoteFrmLampSubType(5, 2), QString()) << "the pair, not either number";
    // A pair that is not found is a normal result and must not be reported as an error.
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_DMXLampSubType
