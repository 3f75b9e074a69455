// The 12-channel sensor editor's inputs page against simulated sensors in this process (fake clock).
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/twelve/zan12SensorTargetRows.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace test_12ChannelSensorInputs {

namespace {

// The two index functions turn a shown number, counted from 1, into the sensor's own input index,
// counted from 0. A reversed type gives 4 minus the shown number, so shown 1 is input 3; the
// others give the shown number minus 1. Type 92 is reversed in the list but not for the targets,
// so its two functions disagree and neither can stand in for the other.
TEST(TwelveSensorInputNumbers, TheListReversesTheFourInputModulesAndTheTargetsOnly93)
{
    struct TCase {
        quint16 Type;
        int ListIndexOfFirst;
        int TargetIndexOfFirst;
    };
    for (const TCase c : {TCase{92, 3, 0}, {93, 3, 3}, {94, 0, 0}, {113, 0, 0}, {114, 0, 0}, {115, 0, 0},
                          {116, 0, 0}}) {
        // The trace puts the type into a failure message, since the loop runs the same
        // expectations for seven types.
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(ListInputIndex(c.Type, 1), c.ListIndexOfFirst);
        EXPECT_EQ(TargetInputIndex(c.Type, 1), c.TargetIndexOfFirst);
        // The last of four shown numbers lies at the other end.
        EXPECT_EQ(ListInputIndex(c.Type, 4), c.ListIndexOfFirst == 3 ? 0 : 3);
    }
}

using TwelveSensorInputsPageTest = TTwelveSensorInputsTest;

TEST_F(TwelveSensorInputsPageTest, A92ListsItsInputsInReverseAndReadsTheTargetsOfShownOneAtInputZero)
{
    // Opening the page already does the reading: the remarks, the rows and then the targets of the
    // chosen row are requested before this call returns, so the test only looks at what was sent
    // and shown.
    T12ChannelSensorInputsPage* page = OpenInputs(Dry4);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Dry4);
    // The remarks are read for OnOffID 3, 2, 1 (ON, OFF), 0 (ON, OFF): shown numbers 1 to 4.
    std::vector<QByteArray> remarks = Sent(0xD210);
    // Six requests for four inputs: inputs 3 and 2 are buttons with one row each, inputs 1 and 0
    // are switches with an ON and an OFF row. Each payload is the input index followed by the
    // state, 01 for ON and 00 for OFF; a button is asked with 01.
    ASSERT_EQ(remarks.size(), 6u);
    EXPECT_EQ(remarks[0], QByteArray::fromHex("0301"));
    EXPECT_EQ(remarks[1], QByteArray::fromHex("0201"));
    EXPECT_EQ(remarks[2], QByteArray::fromHex("0101"));
    EXPECT_EQ(remarks[3], QByteArray::fromHex("0100"));
    EXPECT_EQ(remarks[5], QByteArray::fromHex("0000"));
    const TZanStringGrid* grid = page->strgrdOnOffInfo;
    // One header row and the six rows of the remarks.
    ASSERT_EQ(grid->RowCount(), 7);
    const QString button = GetNoteFrmID(PublicQuery1, "defSwitchTypeOfMultiSensor", 1);
    const QString switchText = GetNoteFrmID(PublicQuery1, "defSwitchTypeOfMultiSensor", 0);
    const QString normal = GetNoteFrmID(PublicQuery1, "defMultSensorMode", 0);
    const QString single = GetNoteFrmID(PublicQuery1, "defMultSensorMode", 1);
    // The columns are shown number, switch type, mode, state, remark and close delay. A button has
    // a mode but no state or delay, a switch the reverse. Shown 2 carries the remark In 3 because
    // it is input 2, the third counted from 0.
    EXPECT_EQ(Row(grid, 1, 6), (QStringList{"1", button, normal, "N/A", "", "N/A"}));
    EXPECT_EQ(Row(grid, 2, 6), (QStringList{"2", button, single, "N/A", "In 3", "N/A"}));
    EXPECT_EQ(Row(grid, 3, 6), (QStringList{"3", switchText, "N/A", "ON", "In 2 ON", "N/A"}));
    // Only the OFF row of a switch has a delay on this type; its ON row above shows N/A.
    EXPECT_EQ(Row(grid, 4, 6), (QStringList{"3", switchText, "N/A", "OFF", "In 2 OFF", "2:30"}));
    EXPECT_EQ(Row(grid, 5, 6), (QStringList{"4", switchText, "N/A", "ON", "In 1 ON", "N/A"}));
    EXPECT_EQ(Row(grid, 6, 6), (QStringList{"4", switchText, "N/A", "OFF", "In 1 OFF", "1:30"}));

    // The list ends by choosing its current row: shown number 1, whose targets are those of input 0.
    EXPECT_EQ(page->lblCurOnOffIDValue->text(), "1");
    // A target request holds the input, the state and the target index from 0, so 000100 to 000109
    // are targets 1 to 10 of input 0. The list row of shown 1 came from input 3, yet its targets
    // are asked at input 0.
    const std::vector<QByteArray> targets = Sent(0xD21C);
    ASSERT_EQ(targets.size(), 10u) << "targets 1 to 10";
    EXPECT_EQ(targets.front(), QByteArray::fromHex("000100"));
    EXPECT_EQ(targets.back(), QByteArray::fromHex("000109"));
    const TZanStringGrid* objects = page->strgrdObject;
    // The columns are target number, subnet, device, kind, first parameter, second parameter and
    // run time. The parameters are followed by their meaning in brackets, taken from the language
    // file, so the expected text is built from the same entries.
    EXPECT_EQ(Row(objects, 1, 7), (QStringList{"1", "2", "10", GetGroupMemberTypeNoteFrmGroupMemberType(0),
                                               "1(" + GetLanguageText("public", "99840") + ")",
                                               "2(" + GetLanguageText("public", "99841") + ")", "N/A"}));
    // A kind 4 target is the one here that has a run time, 1:5, where the kind 0 target above
    // shows N/A.
    EXPECT_EQ(Row(objects, 2, 7),
              (QStringList{"2", "2", "10", GetGroupMemberTypeNoteFrmGroupMemberType(4),
                           "2(" + GetLanguageText("public", "99912") + ")",
                           "80(" + GetLanguageText("frmQueControl", "00647") + ")",
                           "1:5(" + GetLanguageText("frmQueControl", "00646") + ")"}));
    EXPECT_EQ(objects->Cells(1, 3), "3") << "an empty target is shown too";
    // The targets read are also kept in the work table under the module's DIndex, the input index
    // 0 and the state 1, ten rows in all, the empty ones included.
    EXPECT_EQ(Rows("select count(*) from tmp12SensorObjectInfo where DIndex=? and OnOffID=0 and Status=1", {dIndex}),
              10);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// On a 93 the list and the targets use the same reversed index, so both the first remark and the
// first target request start with input 3. This is the counterpart of the 92, where the second one
// starts with 0.
TEST_F(TwelveSensorInputsPageTest, A93ReadsTheTargetsOfShownOneAtInputThree)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Keys4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(0xD210).front(), QByteArray::fromHex("0301"));
    EXPECT_EQ(Sent(0xD21C).front(), QByteArray::fromHex("030100"));
}

TEST_F(TwelveSensorInputsPageTest, OnlyTypes114And115ShowACloseDelayInTheOnRow)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const TZanStringGrid* grid = page->strgrdOnOffInfo;
    // The header, two switch inputs with an ON and an OFF row each, and ten inputs with a single
    // row: 15 rows for 12 inputs, which puts shown 12 into row 14.
    ASSERT_EQ(grid->RowCount(), 1 + 2 + 2 + 10);
    // The first three columns are cut off, leaving state, remark and close delay. Here the ON row
    // has a delay of its own, 1:5, beside the 1:30 of the OFF row.
    EXPECT_EQ(Row(grid, 1, 6).mid(3), (QStringList{"ON", "In 1 ON", "1:5"}));
    EXPECT_EQ(Row(grid, 2, 6).mid(3), (QStringList{"OFF", "In 1 OFF", "1:30"}));
    EXPECT_EQ(Sent(0xD218).front(), QByteArray::fromHex("0001")) << "the ON delay of input 0";
    EXPECT_EQ(grid->Cells(1, 14), "12");
    // Types 114 and 115 have no analog page: the mode button stays.
    EXPECT_FALSE(page->bitbtnEditSwitchMode->isHidden());
    EXPECT_TRUE(page->bibtnLightLimit->isHidden()) << "only type 113 has a dimming limit";
}

TEST_F(TwelveSensorInputsPageTest, ASingleTargetModeReadsExactlyTargetOneAndLocksTheRange)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    // Opening the page has already read the targets of its first row, so the test counts from here
    // and looks only at what the choice adds.
    const std::size_t before = Sent(0xD21C).size();
    // The row is looked up by shown number and state text, because the two-row inputs before it
    // shift the rows; N/A names an input without ON and OFF.
    const int row = InputRow(page, 3, "N/A");
    ASSERT_GT(row, 0);
    Choose(page, row);
    const std::vector<QByteArray> targets = Sent(0xD21C);
    ASSERT_EQ(targets.size(), before + 1);
    // Shown 3 is input 2 on this type, a row without a state is read as state 1, and target 1 has
    // index 0.
    EXPECT_EQ(targets.back(), QByteArray::fromHex("020100"));
    EXPECT_EQ(page->editFrmObject->text(), "1");
    EXPECT_EQ(page->editToObject->text(), "1");
    // Both ends are fixed at 1 and disabled, so the installer cannot ask for targets that a
    // single-target mode does not use.
    EXPECT_FALSE(page->editFrmObject->isEnabled());
    EXPECT_FALSE(page->editToObject->isEnabled());
    EXPECT_EQ(page->strgrdObject->RowCount(), 2);
    EXPECT_EQ(page->lblModeValue->text(), GetNoteFrmID(PublicQuery1, "defMultSensorMode", 1));

    // An input in normal mode frees the range again.
    Choose(page, InputRow(page, 4, "N/A"));
    EXPECT_TRUE(page->editFrmObject->isEnabled());
}

TEST_F(TwelveSensorInputsPageTest, AReversedRangeIsRefusedByTheReadButtonAndSilentlyByAChoice)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const std::size_t before = Sent(0xD21C).size();
    // The range 5 to 3 is set before a row is chosen, because a choice reads the targets with
    // whatever range the two fields hold.
    page->editFrmObject->setText("5");
    page->editToObject->setText("3");
    TestMessages().Clear();
    Choose(page, InputRow(page, 2, "OFF"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(Sent(0xD21C).size(), before);
    // The choice itself still takes effect: the current state changes to OFF although no target is
    // read, and the later read by the button relies on it.
    EXPECT_EQ(page->lblCurStatusValue->text(), "OFF");

    page->bitbtnEnter->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSensorTouchPoint", "03342")});
    EXPECT_EQ(Sent(0xD21C).size(), before);

    // A number out of range is refused before anything is sent; a good range reads the OFF state's targets.
    page->editFrmObject->setText("100");
    page->bitbtnEnter->click();
    EXPECT_EQ(Sent(0xD21C).size(), before);
    page->editFrmObject->setText("2");
    page->editToObject->setText("3");
    page->bitbtnEnter->click();
    // The range 2 to 3 gives two requests, 010001 and 010002. The last one names input 1, state 0
    // for OFF and index 2 for target 3, which also shows that the earlier refusals sent nothing.
    ASSERT_EQ(Sent(0xD21C).size(), before + 2);
    EXPECT_EQ(Sent(0xD21C).back(), QByteArray::fromHex("010002"));
    EXPECT_EQ(page->strgrdObject->RowCount(), 3);
    // Rows follow the range, not the target number: the first data row holds target 2 when the
    // range starts at 2.
    EXPECT_EQ(page->strgrdObject->Cells(1, 1), "2");
    EXPECT_EQ(page->strgrdObject->Cells(4, 1), GetGroupMemberTypeNoteFrmGroupMemberType(4));
}

TEST_F(TwelveSensorInputsPageTest, A113ShowsItsOwnSwitchTypesAndReadsNothingForAnUnusedInput)
{
    TSimDevice& sensor = Sensor(Dimming);
    // A reference into the simulated sensor's memory, changed before the page is opened because
    // the page reads the switch types while it opens.
    QByteArray& types = sensor.Memory["switchtypes"];
    types[3] = char(0xFF);   // shown 4: not used
    types[4] = 3;            // shown 5: single off
    // Shown 5's first target switches universal switch 5 on; single off shows it as 0.
    sensor.Memory[QByteArray::fromHex("746172676574") + QByteArray::fromHex("040100")] =
        QByteArray::fromHex("0202" "0B05FF0000");
    T12ChannelSensorInputsPage* page = OpenInputs(Dimming);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->bibtnLightLimit->isHidden());
    const int unused = InputRow(page, 4, "N/A");
    ASSERT_GT(unused, 0);
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(2, unused), GetLanguageText("switchType", "00007"));
    // Counted after opening, so that the unused input is seen to add nothing and the single off
    // input after it exactly one request.
    const std::size_t before = Sent(0xD21C).size();
    Choose(page, unused);
    EXPECT_EQ(Sent(0xD21C).size(), before);
    // With no targets to read, the range is emptied and locked rather than left with the numbers
    // of the row chosen before.
    EXPECT_TRUE(page->editFrmObject->text().isEmpty());
    EXPECT_FALSE(page->editToObject->isEnabled());

    const int singleOff = InputRow(page, 5, "N/A");
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(2, singleOff), GetLanguageText("switchType", "00003"));
    Choose(page, singleOff);
    ASSERT_EQ(Sent(0xD21C).size(), before + 1) << "single off has one target";
    EXPECT_EQ(page->strgrdObject->Cells(5, 1), "5(" + GetLanguageText("public", "99843") + ")");
    EXPECT_EQ(page->strgrdObject->Cells(6, 1), "0");
}

TEST_F(TwelveSensorInputsPageTest, PanelControlTargetsShowTheirSecondParameterByControlType)
{
    struct TCase {
        int ControlType;
        int Second;
        QString Text;
    };
    const QString temperature = GetLanguageText("frmPanel", "03357");
    const QString on = GetUniversalSwitchStatusNoteFrmID(255) + "(" + GetLanguageText("public", "99844") + ")";
    // For control type 4 the unit depends on the value: 25 is shown in C and 77 in F. Types 7 and
    // 8 have a fixed-looking pair here, 30 in C and 31 in F. For types 1 and 12 the values 1 and
    // 255 give the same ON text. Type 0 gives N/A, whereas type 9 gives an empty text.
    for (const TCase& c : {TCase{0, 7, "N/A"}, {4, 25, "25C(" + temperature + ")"}, {4, 77, "77F(" + temperature + ")"},
                           {7, 30, "30C(" + temperature + ")"}, {8, 31, "31F(" + temperature + ")"},
                           {1, 1, on}, {12, 255, on}, {9, 3, ""},
                           {5, 1, GetNoteFrmID(PublicQuery1, "tmpAirControlMode2", 1) + "("
                                      + GetLanguageText("frmPanel", "03355") + ")"}}) {
        SCOPED_TRACE(c.ControlType);
        EXPECT_EQ(TwelveSensorPanelControlText(c.ControlType, c.Second), c.Text);
    }

    // Through the page: a stored kind-14 target of control type 4 in the row of its number.
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Security);
    // The target is put straight into the work table, so this part checks only how a stored row is
    // shown, without a request to the sensor. ObjectID counts from 0: object 3 is target 4.
    ASSERT_TRUE(ExecSQL("insert or replace into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID, ObjType, "
                        "SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond, "
                        "IsHadUpdated) values (?, 5, 1, 3, 14, 1, 40, 4, 77, 0, 0, 1)",
                        {dIndex}));
    // The rows must exist first, since a target whose row lies outside the grid is turned down.
    // Five rows including the header leave room for targets 1 to 4; object 9 would be target 10.
    page->strgrdObject->SetRowCount(5);
    EXPECT_TRUE(page->ShowOnOffObjects(dIndex, 5, 3, 4, 1, 1));
    EXPECT_EQ(page->strgrdObject->Cells(1, 4), "4");
    EXPECT_EQ(page->strgrdObject->Cells(6, 4), "77F(" + temperature + ")");
    EXPECT_FALSE(page->ShowOnOffObjects(dIndex, 5, 9, 4, 1, 1)) << "outside the grid";
    // False is kept for a row that does not fit; a missing record still counts as success and lets
    // a caller go on to the next target.
    EXPECT_TRUE(page->ShowOnOffObjects(dIndex, 5, 2, 4, 1, 1)) << "nothing stored: nothing shown";
}

TEST_F(TwelveSensorInputsPageTest, AFailedRemarkReadEndsTheListWithTheRowsReadSoFar)
{
    // The count starts at 1, so the two remarks of input 0 are answered and the third request, the
    // ON remark of input 1, is the first to fail. It is set before opening because opening sends
    // the requests.
    Sensor(Security).FailFrom(0xD210, 3);
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const TZanStringGrid* grid = page->strgrdOnOffInfo;
    EXPECT_EQ(Row(grid, 2, 6), (QStringList{"1", GetNoteFrmID(PublicQuery1, "defSwitchTypeOfMultiSensor", 0), "N/A",
                                            "OFF", "In 1 OFF", "1:30"}));
    EXPECT_TRUE(grid->Cells(5, 3).isEmpty()) << "input 2's remark was not answered";
    EXPECT_TRUE(grid->Cells(1, 4).isEmpty());
    // The first row is chosen only after a complete list, so a list that breaks off reads no
    // targets and leaves the current input empty.
    EXPECT_TRUE(Sent(0xD21C).empty()) << "no row chosen";
    EXPECT_TRUE(page->lblCurOnOffIDValue->text().isEmpty());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99915")});
}

TEST_F(TwelveSensorInputsPageTest, TheModuleChosenAndItsTargetReadTouchOnlyItsOwnRows)
{
    const QString other = DIndexOf(Keys4);
    // The rows of another module are stored before the page opens. Both tables are shared by the
    // modules and told apart only by DIndex, so clearing them without that condition would lose
    // these rows.
    ASSERT_TRUE(ExecSQL("insert into tmp12SensorOnOffInfo (DIndex, OnOffID, Status, Remark) values (?, 0, 1, 'kept')",
                        {other}));
    ASSERT_TRUE(ExecSQL("insert into tmp12SensorObjectInfo (DIndex, OnOffID, Status, ObjectID, IsHadUpdated) "
                        "values (?, 0, 1, 0, 1)",
                        {other}));
    T12ChannelSensorInputsPage* page = OpenInputs(Dry4);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(Sent(0xD21C).empty());
    EXPECT_EQ(Rows("select count(*) from tmp12SensorOnOffInfo where DIndex=?", {other}), 1);
    EXPECT_EQ(Rows("select count(*) from tmp12SensorObjectInfo where DIndex=?", {other}), 1);

    // The refresh reads the module's remarks again and keeps the other module's rows.
    const std::size_t remarks = Sent(0xD210).size();
    // The refresh goes through the same clearing and reading again, which doubles the number of
    // remark requests counted since the start.
    page->pomnuitemRefreshConfigClick();
    EXPECT_EQ(Sent(0xD210).size(), 2 * remarks);
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(5, 6), "In 1 OFF");
    EXPECT_EQ(Rows("select count(*) from tmp12SensorOnOffInfo where DIndex=?", {other}), 1);
}

TEST_F(TwelveSensorInputsPageTest, TheLowLimitButtonShowsTheModulesIRDimmingLimitAndTheDialogsNeedTheModifyRight)
{
    // The limit is stored as one byte of 45, and the scroll bar in the dialog must show that value
    // on its range up to 100.
    Sensor(Dimming).Memory["remoteoptions"] = QByteArray(1, char(45));
    T12ChannelSensorInputsPage* page = OpenInputs(Dimming);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->strgrdOnOffInfo->Row(), 1) << "the list chose its first row";
    TestMessages().Clear();
    // The click does not return while the dialog is open, so the checks run in the second
    // function, inside the dialog's own event loop, and the third has to close it or the test
    // would hang.
    const bool shown = ThroughModalDialog<QDialog>(
        [page] { page->bibtnLightLimit->click(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("frmNewRemote"));
            auto* limit = dialog.findChild<QScrollBar*>(QStringLiteral("ScrLighten"));
            ASSERT_NE(limit, nullptr);
            EXPECT_EQ(limit->value(), 45);
            EXPECT_EQ(limit->maximum(), 100);
        },
        [](QDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    EXPECT_TRUE(page->bibtnLightLimit->isEnabled()) << "given back after the dialog";

    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    // Changing the two user flags does not touch the buttons by itself; ApplyRights carries them
    // over to the page that is already open.
    page->ApplyRights();
    TestMessages().Clear();
    for (QPushButton* button : {page->bitbtnEditOnOffRemark, page->bitbtnPoweronResume, page->bitbtnEditObject}) {
        EXPECT_FALSE(button->isEnabled());
        // Qt ignores a click on a disabled button, so this checks the button only. The direct
        // calls after the loop reach the handlers themselves, which must return without opening a
        // dialog or showing a message.
        button->click();
    }
    page->bitbtnEditObjectClick();
    page->bitbtnPoweronResumeClick();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(TwelveSensorInputsPageTest, TheCloseDelayAndPowerOnButtonsNeedAnInputOfSwitchTypeZero)
{
    // All 13 switch types are set to 1, so whichever row the page chooses is not of type 0 and
    // both buttons answer with the same message.
    Sensor(Analog).Memory["switchtypes"] = QByteArray(13, char(1));
    T12ChannelSensorInputsPage* page = OpenInputs(Analog);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->bitbtnEditSwitchMode->isHidden()) << "the analog modules have no modes";
    for (QPushButton* button : {page->bitbtnCloseDelay, page->bitbtnPoweronResume}) {
        TestMessages().Clear();
        button->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frm12ChannelSensor", "00025")});
    }
    TestMessages().Clear();
    // The mode button is hidden on this module, so its handler is called directly; it still
    // answers with a message of its own.
    page->bitbtnEditSwitchModeClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frm12ChannelSensor", "00039")});
}

TEST_F(TwelveSensorInputsPageTest, TargetsAreEditedInTheTargetEditorAndReadBackAfterTheRefresh)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Keys4);
    ASSERT_NE(page, nullptr);
    // Shown 4 (input 0 of a 93) in its OFF state.
    Choose(page, InputRow(page, 4, "OFF"));
    // Shown 4 of a 93 is input 0, and OFF is state 0: the two leading bytes of the request.
    ASSERT_EQ(Sent(0xD21C).back().left(2), QByteArray::fromHex("0000"));
    page->strgrdObject->SetRow(1);
    ASSERT_TRUE(ThroughTargetEditor(page, [&](TfrmEditGroupMember& editor) {
        EXPECT_EQ(editor.strgrdMember->Cells(TargetCol::Number, 1), "1");
        EXPECT_EQ(editor.strgrdMember->Cells(TargetCol::Device, 2), "10");
        editor.strgrdMember->SetCells(TargetCol::Second, 1, "7(" + GetLanguageText("public", "99841") + ")");
        // Writing into the cell by code does not count as an edit here, so the row is marked by
        // hand. The marks count from 0 while grid row 0 is the header, so mark 0 belongs to row 1.
        // The button is then updated, because a click on a disabled button would do nothing.
        editor.MutableState().RowModified[0] = 1;
        editor.UpdateSaveButton();
        editor.bitbtnModifyDevice->click();
        EXPECT_FALSE(editor.bitbtnModifyDevice->isEnabled()) << "every marked row written";
    }));
    ASSERT_EQ(Sent(0xD21E).size(), 1u);
    // Input 0, state 0 and target index 0, then kind 0, subnet 2, device 0A for 10, first
    // parameter 1, the new second parameter 7 and a run time of zero. One request only, as one row
    // was marked.
    EXPECT_EQ(Sent(0xD21E).back(), QByteArray::fromHex("000000" "00020A0107" "0000"));
    EXPECT_EQ(page->strgrdObject->Cells(6, 1), "7(" + GetLanguageText("public", "99841") + ")") << "copied back";

    // The cell is emptied first, so the 7 seen after the refresh must have been read again and is
    // not left over from the copy.
    page->strgrdObject->SetCells(6, 1, QString());
    page->pomnuitemRefreshConfigClick();
    EXPECT_EQ(page->lblCurStatusValue->text(), "OFF") << "the row chosen before is read again";
    EXPECT_EQ(page->strgrdObject->Cells(6, 1), "7(" + GetLanguageText("public", "99841") + ")");
}

TEST_F(TwelveSensorInputsPageTest, ThePageWithBothRowKindsIsLaidOutInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The language is switched before the page is opened, so that its texts and grid cells are
        // created in it.
        OpenLanguageFile(language);
        LanguageType = language;
        T12ChannelSensorInputsPage* page = OpenInputs(Security);
        ASSERT_NE(page, nullptr);
        QWidget* editor = page->window();
        editor->show();
        // The pending show and layout events have to be handled before the positions are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(page->strgrdOnOffInfo->Cells(4, 1), "ON");
        // Rows 1 to 4 belong to the two switch inputs, so row 5 is the first of a one-row input
        // and both kinds are on the page being checked.
        EXPECT_EQ(page->strgrdOnOffInfo->Cells(4, 5), "N/A");
        EXPECT_EQ(CheckFormLayout(editor), QStringList());
        EXPECT_EQ(CheckLayoutFiles(editor), QStringList());
        // The page belongs to the editor window and goes with it, so the next language starts with
        // a new editor.
        delete editor;
    }
}

} // namespace

} // namespace test_12ChannelSensorInputs
