// The object property dialog driven as an installer drives it, on a throw-away project: the grid by kind, the
// apply-to-all boxes (a kind's own values only to that kind, never into "N/A"), typed values out of range, the
// run time's hour, air-conditioner values back to their codes, remark cleaning, rows written with their kind's
// defaults and only when changed, a failing row rolling the whole save back, and the close question.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TypeAsUser.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/zanRoomStore.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

namespace test_EditAllLamp {

namespace {

// Drives the object property dialog over rows of tblGraphicsLampInfo and compares grid cells,
// messages and stored rows with the expected ones. A test inserts its objects first, then opens
// the dialog on the room, chooses rows and types into the editors, and in most cases saves. Edits
// reach the grid first and the table at the save, so the two are checked separately. The message
// log is emptied at the end of opening, which leaves a test with the messages of its own actions.
constexpr int LampIcon = 1;
constexpr int CurtainIcon = 7;
constexpr int ApplianceIcon = 10;
constexpr int AirConditionerIcon = 13;

// The order here fixes how the strings from Stored() read: in "0,Lamp,1,10,9,100,1,5,0,0,0,1,1"
// the 9 is the channel, 100 the level, 1,5 the on time, and the last two the switch number and
// state.
const char* const ValueColumns = "LampID,LampRemark,SubNetID,DeviceID,ChnsID,ChnsBright,RunTimeMinuteOn,"
                                 "RunTimeSecondOn,RunTimeMinuteOff,RunTimeSecondOff,IsShowChnsRemark,SwitchID,"
                                 "SwitchStatus";

class EditAllLampTest : public TZanTest {
protected:
    // Language 1 is loaded because several tests compare literal English captions. The modify
    // right is granted here, and a test that wants it off must clear it before Open(). A room that
    // cannot be created becomes -1 and stops the test at the assertion.
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsCanModify = true;
        hall = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(-1);
        ASSERT_GT(hall, 0);
    }
    // The dialog is destroyed first, so that it does not outlive the environment the base class
    // takes down.
    void TearDown() override
    {
        dialog.reset();
        TZanTest::TearDown();
    }

    // An object with its values: channel or switch number, level or switch state.
    void Object(int lampID, int icon, int channel, int bright, int switchID, int status,
                const QString& remark = QStringLiteral("Lamp"))
    {
        // The subnet is fixed at 1 and the on time at 1:5, while the device follows the object
        // number: object 2 gets device 12. The off time is not given, so it keeps the table's
        // default, which the grid shows as 0:0.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,LampRemark,"
                                           "SubNetID,DeviceID,ChnsID,ChnsBright,RunTimeMinuteOn,RunTimeSecondOn,"
                                           "SwitchID,SwitchStatus) values(?,?,?,?,1,?,?,?,1,5,?,?)"),
                            {hall, lampID, icon, remark, 10 + lampID, channel, bright, switchID, status}));
    }
    void Open(bool oneObject = false, int lampID = 0)
    {
        dialog = std::make_unique<TfrmEditAllLamp>();
        dialog->ReceiveValueFrmSrcForm(hall, QStringLiteral("Hall"), oneObject, lampID);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        TestMessages().Clear();
    }
    // Column 0 is skipped, so an index in the result is one less than the grid column:
    // Row(4).mid(9, 2) holds columns 10 and 11.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 1; col < dialog->strgrd->ColCount(); ++col)
            cells << dialog->strgrd->Cells(col, row);
        return cells;
    }
    // Row 0 holds the captions and is skipped, so entry 0 belongs to grid row 1.
    QStringList Column(int col) const
    {
        QStringList cells;
        for (int row = 1; row < dialog->strgrd->RowCount(); ++row)
            cells << dialog->strgrd->Cells(col, row);
        return cells;
    }
    // Rows are counted here with the caption row, but selectRow counts data rows from 0, so
    // Choose(1) selects row 0 of the view.
    void Choose(int row) { dialog->strgrd->selectRow(row - 1); }
    void Save()
    {
        QTest::mouseClick(dialog->bitbtnSave, Qt::LeftButton);
    }
    QStringList Stored() const
    {
        return TableRows(QStringLiteral("select %1 from tblGraphicsLampInfo order by LampID").arg(ValueColumns));
    }

    int hall = 0;
    std::unique_ptr<TfrmEditAllLamp> dialog;
};

TEST_F(EditAllLampTest, TheGridShowsEveryKindsOwnValuesAndNotApplicableElsewhere)
{
    Object(0, LampIcon, 3, 80, 0, 0, QStringLiteral("Desk"));
    Object(1, CurtainIcon, 0, 0, 2, 1);
    Object(2, ApplianceIcon, 0, 0, 7, 0);
    Object(3, AirConditionerIcon, 0, 0, 4, 25);
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Properties of all objects"));
    EXPECT_EQ(dialog->lblLampTotalValue->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->strgrd->Cells(8, 0), QStringLiteral("On time(mm:ss)"));
    EXPECT_EQ(Row(1), QStringList({"0", "Lamp", "Desk", "1", "10", "3", "80", "1:5", "0:0", "N/A", "N/A", "No"}));
    EXPECT_EQ(Row(2), QStringList({"1", "Curtain", "Lamp", "1", "11", "N/A", "N/A", "N/A", "N/A", "2", "Open", "No"}));
    EXPECT_EQ(Row(3),
              QStringList({"2", "IR appliance", "Lamp", "1", "12", "N/A", "N/A", "N/A", "N/A", "7", "N/A", "No"}));
    EXPECT_EQ(Row(4).mid(0, 2), QStringList({"3", "Air conditioner"}));
    EXPECT_EQ(Row(4).mid(9, 2).join('|'), QStringLiteral("Cooling temperature|25C(") +
                                              GetLanguageText("frmPanel", "03357") + ')');

    // One object: its row only, under the one-object caption.
    dialog.reset();
    Open(true, 2);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Properties of the object"));
    EXPECT_EQ(dialog->grpModifyLamp->title(), dialog->windowTitle());
    // Two rows are the caption row and the one object asked for, although the room holds four.
    ASSERT_EQ(dialog->strgrd->RowCount(), 2);
    EXPECT_EQ(dialog->strgrd->Cells(1, 1), QStringLiteral("2"));
}

TEST_F(EditAllLampTest, ApplyToAllBoxesGiveAKindsValueOnlyToThatKindAndTheAddressToEveryRow)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    Object(1, CurtainIcon, 0, 0, 1, 1);
    Object(2, LampIcon, 2, 100, 0, 0);
    Object(3, CurtainIcon, 0, 0, 2, 2);
    Object(4, AirConditionerIcon, 0, 0, 1, 1);
    Open();
    // With the box ticked before typing, the 40 entered for row 1 also reaches the other lamp in
    // row 3, while the rows of other kinds keep their "N/A".
    dialog->chkSynBright->setChecked(true);
    Choose(1);
    ASSERT_FALSE(dialog->spineditBright->isHidden());
    Retype(dialog->spineditBright, QStringLiteral("40"));
    EXPECT_EQ(Column(7), QStringList({"40", "N/A", "40", "N/A", "N/A"}));

    dialog->chkSynSwitchStatus->setChecked(true);
    Choose(2);
    ASSERT_FALSE(dialog->cboCurtainStatus->isHidden());
    dialog->cboCurtainStatus->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is emitted by hand.
    emit dialog->cboCurtainStatus->activated(1);
    EXPECT_EQ(Column(11).mid(0, 4), QStringList({"N/A", "Close", "N/A", "Close"}));
    EXPECT_EQ(Column(11)[4], QStringLiteral("Open")) << "the air conditioner's on/off value is its own";

    dialog->chkSynSubNetID->setChecked(true);
    Retype(dialog->editSubNetID, QStringLiteral("7"));
    EXPECT_EQ(Column(4), QStringList(5, QStringLiteral("7")));
    Save();
    EXPECT_EQ(TestMessages().Messages.value(0), QStringLiteral("The object settings were saved."));
    // "Close" is stored as 2. The lamps were inserted with state 0 and come back with 1, because a
    // written row also gets its kind's defaults for the values it does not use.
    EXPECT_EQ(TableRows("select SubNetID,ChnsBright,SwitchStatus from tblGraphicsLampInfo order by LampID"),
              QStringList({"7,40,1", "7,0,2", "7,40,1", "7,0,2", "7,0,1"}));
}

TEST_F(EditAllLampTest, ATypedValueOutOfItsKindsRangeGetsTheRangeMessageAndOne)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    Object(1, CurtainIcon, 0, 0, 1, 1);
    Object(2, ApplianceIcon, 0, 0, 1, 1);
    Open();
    // The same editor has a different range for each kind: 3 is too high for the curtain's switch
    // number, while the appliance in row 3 takes up to 255. The editors are held as pointers to
    // members and looked up on the open dialog.
    const struct {
        int Row;
        QLineEdit* TfrmEditAllLamp::*Editor;
        const char* Typed;
        const char* Range;
    } cases[] = {
        {2, &TfrmEditAllLamp::editSwitchID, "3", "1-2"},
        {3, &TfrmEditAllLamp::editSwitchID, "256", "1-255"},
        {1, &TfrmEditAllLamp::editChns, "255", "1-254"},
        {1, &TfrmEditAllLamp::editSubNetID, "255", "0-254"},
        {3, &TfrmEditAllLamp::editDeviceID, "300", "0-254"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TestMessages().Clear();
        Choose(c.Row);
        QLineEdit* editor = (*dialog).*c.Editor;
        ASSERT_FALSE(editor->isHidden());
        Retype(editor, QLatin1String(c.Typed));
        EXPECT_EQ(TestMessages().Messages.value(0),
                  GetLanguageText("public", "99905") + ' ' + QLatin1String(c.Range));
        // A refused value is replaced by 1 and does not stay in the editor.
        EXPECT_EQ(editor->text(), QStringLiteral("1"));
    }
    Choose(2);
    TestMessages().Clear();
    Retype(dialog->editSwitchID, QStringLiteral("2"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    Choose(1);
    EXPECT_EQ(dialog->strgrd->Cells(10, 2), QStringLiteral("2")) << "a valid number goes into its own row";
}

TEST_F(EditAllLampTest, AnOnTimeOfSixtyMinutesTakesNoSecondsAndTheLampsShareIt)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    Object(1, LampIcon, 2, 100, 0, 0);
    Open();
    dialog->chkSynTurnonTime->setChecked(true);
    Choose(1);
    dialog->spineditSecond1->setValue(30);
    // Going to 60 minutes resets the 30 seconds already set, and line by line both lamps show 60:0
    // because the on time is shared. Setting 30 seconds again while the minutes stand at 60 leaves
    // the grid as it was.
    dialog->spineditMinute1->setValue(60);
    EXPECT_EQ(dialog->spineditSecond1->value(), 0);
    EXPECT_EQ(Column(8), QStringList({"60:0", "60:0"}));
    dialog->spineditSecond1->setValue(30);
    EXPECT_EQ(Column(8), QStringList({"60:0", "60:0"}));
}

TEST_F(EditAllLampTest, AirConditionerValuesAreSavedAsTheirCodes)
{
    for (int n = 0; n < 4; ++n)
        Object(n, AirConditionerIcon, 0, 0, 1, 1);
    Open();
    // The item index is not always the stored code. Item 25 of the Celsius list is stored as 25,
    // but item 31 of the Fahrenheit list is "32F" and stored as 32, and item 1 of the on/off list
    // is stored as 0.
    const struct {
        int Row;
        int ControlType;
        QComboBox* TfrmEditAllLamp::*List;
        int Item;
    } cases[] = {
        {1, 5, &TfrmEditAllLamp::cboAirControlFen, 2},
        {2, 4, &TfrmEditAllLamp::cboAirControlTem, 25},   // "25C"
        {3, 8, &TfrmEditAllLamp::cboAirControlTem, 31},   // "32F"
        {4, 2, &TfrmEditAllLamp::cboCurtainStatus, 1},    // off
    };
    for (const auto& c : cases) {
        Choose(c.Row);
        dialog->cboPanelControl->setCurrentIndex(c.ControlType);
        // The control type decides which value list is visible, so its change handler runs before
        // the list is picked and checked.
        dialog->cboPanelControlChange();
        QComboBox* list = (*dialog).*c.List;
        ASSERT_FALSE(list->isHidden()) << c.ControlType;
        list->setCurrentIndex(c.Item);
        emit list->activated(c.Item);
    }
    Choose(1);
    Save();
    EXPECT_EQ(TableRows("select SwitchID,SwitchStatus,ChnsID,ChnsBright from tblGraphicsLampInfo order by LampID"),
              QStringList({"5,2,1,0", "4,25,1,0", "8,32,1,0", "2,0,1,0"}));
}

TEST_F(EditAllLampTest, RemarksLoseCommasAndQuotesAndTheSaveStillCommits)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    Object(1, LampIcon, 2, 100, 0, 0);
    Object(2, LampIcon, 3, 100, 0, 0);
    Open();
    const char* typed[] = {"a,b", "a , b", "it's"};
    for (int row = 1; row <= 3; ++row) {
        Choose(row);
        RetypeAndLeave(dialog->editRemark, QLatin1String(typed[row - 1]));
    }
    Save();
    // The apostrophe in "it's" is dropped without this message, so three cleaned remarks give a
    // count of two. The spaces around the comma in "a , b" go as well.
    EXPECT_EQ(TestMessages().Messages.count(GetLanguageText("frmPCToTouchScreen", "05619")), 2)
        << "once for each row with a comma";
    EXPECT_EQ(TableRows("select LampRemark from tblGraphicsLampInfo order by LampID"),
              QStringList({"ab", "ab", "its"}));
    EXPECT_EQ(Column(3), QStringList({"ab", "ab", "its"}));
}

TEST_F(EditAllLampTest, OnlyChangedRowsAreWrittenEachWithItsKindsDefaults)
{
    Object(0, LampIcon, 1, 100, 5, 7);   // a lamp carrying a switch number and state it does not use
    Object(1, CurtainIcon, 0, 0, 2, 0);  // a curtain in the stop state, which its list does not offer
    Object(2, AirConditionerIcon, 0, 0, 13, 4);   // a control type beyond the designer's list
    const QStringList before = Stored();
    Open();
    // Passing over every row, the editors shown, changes nothing; saving says so and writes nothing.
    for (int row = 1; row <= 3; ++row)
        Choose(row);
    Choose(1);
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(dialog->IsRowChanged(row)) << row;
    Save();
    EXPECT_EQ(TestMessages().Messages, QStringList({"The object settings were saved."}));
    EXPECT_EQ(Stored(), before);

    Retype(dialog->editChns, QStringLiteral("9"));
    Choose(2);
    RetypeAndLeave(dialog->editRemark, QStringLiteral("Blind"));
    Choose(1);
    Save();
    // Only the channel of the lamp was edited, yet its unused switch number and state go from 5,7
    // to 1,1. The curtain gets channel 1 and on time 0:0 but keeps its stop state 0. The air
    // conditioner was not touched and keeps its unusual control type 13.
    EXPECT_EQ(Stored(), QStringList({"0,Lamp,1,10,9,100,1,5,0,0,0,1,1", "1,Blind,1,11,1,0,0,0,0,0,0,2,0",
                                     before[2]}));
    EXPECT_FALSE(dialog->IsRowChanged(1)) << "a saved row is not written again";
}

TEST_F(EditAllLampTest, AFailingRowRollsTheWholeSaveBackAndKeepsTheMarks)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    Object(1, LampIcon, 2, 100, 0, 0);
    // In SQLite, raise(abort) undoes just the failing statement. An update already made to object
    // 0 therefore disappears only if the save rolls back its whole transaction.
    ASSERT_TRUE(ExecSQL(QStringLiteral("create trigger RefuseObject1 before update on tblGraphicsLampInfo "
                                       "when new.LampID=1 begin select raise(abort, 'refused'); end")));
    const QStringList before = Stored();
    Open();
    dialog->chkSynDeviceID->setChecked(true);
    Choose(1);
    Retype(dialog->editDeviceID, QStringLiteral("99"));
    Save();
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00841")}));
    EXPECT_EQ(Stored(), before);
    // The marks must survive the failure, otherwise the next save would skip these rows and lose
    // the edits.
    EXPECT_TRUE(dialog->IsRowChanged(1));
    EXPECT_TRUE(dialog->IsRowChanged(2));

    // A value that does not read back ("N/A" pasted as the address) is refused before anything is written.
    ASSERT_TRUE(ExecSQL(QStringLiteral("drop trigger RefuseObject1")));
    TestMessages().Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("N/A"));
    // Key events go to the editor as a user's would, so it needs the focus before its text is
    // selected and replaced by the pasted one.
    ASSERT_TRUE(GiveFocus(dialog->editDeviceID));
    QTest::keyClick(dialog->editDeviceID, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->editDeviceID, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialog->editDeviceID->text(), QStringLiteral("N/A")) << "pasted: typing N/A stops at its N";
    Save();
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("other", "00840").replace('%', QStringLiteral("0")));
    EXPECT_EQ(Stored(), before);
}

TEST_F(EditAllLampTest, ClosingWithUnsavedEditsAsksAndNoLeavesTheObjects)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    const QStringList before = Stored();
    Open();
    Choose(1);
    Retype(dialog->editChns, QStringLiteral("4"));
    // The answer is queued before Escape is pressed, because the question comes up while that key
    // is being handled.
    TestMessages().Answers = {false};
    QTest::keyClick(dialog->editChns, Qt::Key_Escape);
    EXPECT_EQ(TestMessages().Questions.value(0), GetLanguageText("public", "99910"));
    EXPECT_EQ(Stored(), before);
}

TEST_F(EditAllLampTest, AUserWithoutTheModifyRightSeesTheSettingsButSavesNothing)
{
    Object(0, LampIcon, 1, 100, 0, 0);
    const QStringList before = Stored();
    CurUserIsCanModify = false;
    Open();
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled());
    Choose(1);
    Retype(dialog->editChns, QStringLiteral("4"));
    // The handler is called directly since a disabled button ignores clicks; this shows that the
    // handler itself also writes nothing without the right. Escape then asks no question, even
    // though a channel was typed.
    dialog->bitbtnSaveClick();
    QTest::keyClick(dialog->editChns, Qt::Key_Escape);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(Stored(), before);
}

} // namespace

} // namespace test_EditAllLamp
