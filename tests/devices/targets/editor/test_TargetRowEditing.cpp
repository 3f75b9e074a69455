// Editing a target row through the real editor window: choosing rows, the address, kind, parameter, level and
// run-time editors with their checks and sync boxes, the commit on leaving a row and the valid column.

#include "tests/devices/targets/editor/TargetRowEditingSupport.h"

#include "devices/targets/protocol/zanTargetKinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace test_TargetRowEditing {

namespace {

const QStringList sceneRow{"1", "11", "Scene", "1(Zone)", "2(Scene)", "N/A"};

QStringList ChannelRow(const QString& subNet, const QString& level, const QString& runTime)
{
    return {subNet, "12", "Single channel", "3(Channel)", level, runTime};
}

TEST_F(TargetRowEditingTest, AddressPartsKeepOnlyWhatABusAddressHolds)
{
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow});
    Choose(1);
    ASSERT_TRUE(Shown(e.editSubNetID));
    const std::pair<const char*, const char*> cases[] = {{"255", "0"}, {"-1", "0"}, {"254", "254"}, {"x", "0"}};
    for (QLineEdit* edit : {e.editSubNetID, e.editDeviceID}) {
        for (const auto& [typed, kept] : cases) {
            edit->setText(typed);
            EXPECT_EQ(edit->text(), kept) << edit->objectName().toStdString() << " " << typed;
        }
    }
    EXPECT_TRUE(Messages().isEmpty()) << "address parts are refused without a message";
}

TEST_F(TargetRowEditingTest, LeavingARowCommitsItsEditorsIntoIt)
{
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow, {"2", "12", "Scene", "4(Zone)", "5(Scene)", "N/A"}, sceneRow});
    Choose(1);
    EXPECT_EQ(e.EditedRow(), 1);
    EXPECT_EQ(e.editFirst->text(), "1");
    EXPECT_EQ(e.editSecond->text(), "2");
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
    e.editFirst->setText("7");
    e.editDeviceID->setText("40");
    Choose(2);
    EXPECT_EQ(Cell(5, 1), "7(Zone)");
    EXPECT_EQ(Cell(3, 1), "40");
    EXPECT_EQ(Cell(6, 1), "2(Scene)") << "an unchanged editor leaves its cell";
    EXPECT_EQ(Marks(), MarksOf({1, 0, 0}));
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());
    // The editors now hold row 2 and lie over it.
    EXPECT_EQ(e.EditedRow(), 2);
    EXPECT_EQ(e.editSubNetID->text(), "2");
    EXPECT_EQ(e.editFirst->text(), "4");
    EXPECT_EQ(e.editSubNetID->geometry().top(), e.strgrdMember->rowViewportPosition(1));
    // Choosing row 3 without a change marks nothing more.
    Choose(3);
    EXPECT_EQ(Marks(), MarksOf({1, 0, 0}));
}

TEST_F(TargetRowEditingTest, TheFocusTheWindowsActivationGivesChoosesNoRow)
{
    // The window system activates the editor when it likes (during a bus wait, say): its grid gets the focus
    // then, and no row may be loaded into the editors behind the user's back.
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow});
    QFocusEvent activation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(e.strgrdMember, &activation);
    EXPECT_EQ(e.strgrdMember->Row(), -1);
    EXPECT_EQ(e.EditedRow(), 0);
    EXPECT_FALSE(Shown(e.editSubNetID));
    // The user's own choice loads the row.
    Choose(1);
    EXPECT_EQ(e.EditedRow(), 1);
    EXPECT_TRUE(Shown(e.editSubNetID));
}

TEST_F(TargetRowEditingTest, RowWithoutSubNetIsChosenWithoutMovingTheEditors)
{
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow, {"", "", "", "", "", ""}});
    Choose(1);
    const QRect placed = e.editSubNetID->geometry();
    e.editFirst->setText("9");
    Choose(2);
    EXPECT_EQ(e.EditedRow(), 1);
    EXPECT_EQ(e.editSubNetID->geometry(), placed);
    EXPECT_EQ(e.editFirst->text(), "9");
    EXPECT_TRUE(Cell(5, 2).isEmpty()) << "nothing of row 1 goes into the empty row";
    // The editors still write into the row they hold.
    e.editFirstExit();
    EXPECT_EQ(Cell(5, 1), "9(Zone)");
}

TEST_F(TargetRowEditingTest, OnOffComboLeftUnchangedMarksNothing)
{
    TfrmEditGroupMember& e = OpenKey(86, {{"1", "11", "Universal switch", "3(No.)", "ON(Status)", "N/A"}});
    Choose(1);
    ASSERT_TRUE(Shown(e.cboSwitchStatus));
    EXPECT_EQ(e.cboSwitchStatus->currentText(), "ON");
    e.cboSwitchStatusExit();
    e.cboKindExit();
    EXPECT_EQ(Marks(), MarksOf({0}));
    Pick(e.cboSwitchStatus, "OFF");
    e.cboSwitchStatusExit();
    EXPECT_EQ(Cell(6, 1), "OFF(Status)");
    EXPECT_EQ(Marks(), MarksOf({1}));
}

// The run time of a brightness kind is at most 60:00, in both languages.
TEST_F(TargetRowEditingTest, BrightnessRunTimeStopsAtSixtyMinutes)
{
    struct TCase {
        int Minutes, Seconds;
        const char* Message; // frmEditQueBright key, or none
        int KeptMinutes, KeptSeconds;
    };
    const TCase cases[] = {{60, 0, nullptr, 60, 0}, {60, 30, "01812", 60, 0}, {30, 75, "01813", 30, 59}};
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        callers.clear();
        const QString kind = language == 0 ? QStringLiteral("单路调节") : QStringLiteral("Single channel");
        TfrmEditGroupMember& e = OpenKey(86, {{"1", "12", kind, "3", "150", "1:30"}});
        Choose(1);
        // A stored level of 150 is shown as it is and flagged with its range; the bar stops at 100.
        EXPECT_EQ(e.scrbarBright->value(), 100);
        EXPECT_EQ(e.editBright->text(), "150");
        EXPECT_TRUE(e.lblOutOfRange->text().contains("150")) << e.lblOutOfRange->text().toStdString();
        EXPECT_TRUE(e.lblOutOfRange->text().contains("0-100")) << e.lblOutOfRange->text().toStdString();
        EXPECT_EQ(e.spineditMinute->value(), 1);
        EXPECT_EQ(e.spineditSecond->value(), 30);
        for (const TCase& c : cases) {
            TestMessages().Clear();
            e.spineditSecond->setValue(0);
            e.spineditMinute->setValue(c.Minutes);
            e.spineditSecond->setValue(c.Seconds);
            EXPECT_EQ(e.spineditMinute->value(), c.KeptMinutes) << c.Minutes << ":" << c.Seconds;
            EXPECT_EQ(e.spineditSecond->value(), c.KeptSeconds) << c.Minutes << ":" << c.Seconds;
            const QStringList expected = c.Message ? QStringList{GetLanguageText("frmEditQueBright", c.Message)
                                                                     .replace('%', QStringLiteral("60"))}
                                                   : QStringList{};
            EXPECT_EQ(Messages(), expected) << c.Minutes << ":" << c.Seconds;
        }
        e.spineditMinuteExit();
        EXPECT_EQ(Cell(7, 1), "30:59");
        e.scrbarBright->setValue(40);
        e.scrbarBrightExit();
        EXPECT_EQ(Cell(6, 1), WithUnit("40", TTargetText::Level));
    }
}

TEST_F(TargetRowEditingTest, RunTimeOfAnotherKindKeepsWhatASaveSends)
{
    TfrmEditGroupMember& e = OpenKey(86, {ChannelRow("1", "50", "1:0")});
    Choose(1);
    Pick(e.cboKind, "Scene");
    e.spineditSecond->setValue(75);
    EXPECT_EQ(e.spineditSecond->value(), 1);
    EXPECT_EQ(Messages().size(), 1);
    e.spineditSecond->setValue(40);
    EXPECT_EQ(e.spineditSecond->value(), 40);
}

TEST_F(TargetRowEditingTest, KindChangeRewritesTheRowsFixedCells)
{
    TfrmEditGroupMember& e = OpenKey(86, {ChannelRow("1", "50", "1:30"), ChannelRow("1", "60", "2:0")});
    Choose(1);
    Pick(e.cboKind, "Scene");
    EXPECT_EQ(Cell(7, 1), "N/A");
    EXPECT_TRUE(Shown(e.editFirst) && Shown(e.editSecond));
    EXPECT_FALSE(Shown(e.panBright));
    EXPECT_EQ(e.editFirst->toolTip(), "(" + GetLanguageText("public", "99840") + ")");
    EXPECT_EQ(e.editSecond->toolTip(), "(" + GetLanguageText("public", "99841") + ")");
    Pick(e.cboKind, "Broadcast scene");
    EXPECT_EQ(Cell(5, 1), GetLanguageText("public", "99919"));
    Pick(e.cboKind, "Broadcast channel");
    EXPECT_EQ(Cell(5, 1), GetLanguageText("public", "99920"));
    EXPECT_EQ(Cell(4, 2), "Single channel") << "without the sync box only the row changes";
    EXPECT_EQ(Marks(), MarksOf({0, 0})) << "the kind is written when the list is left";
    e.cboKindExit();
    EXPECT_EQ(Cell(4, 1), "Broadcast channel");
    EXPECT_EQ(Marks(), MarksOf({1, 0}));

    // Group members: the single channel (4) keeps its run time.
    callers.clear();
    TfrmEditGroupMember& sensor = OpenSensor(122, {{"1", "12", "Scene", "1(Zone)", "2(Scene)", "1:10", "Valid"}});
    Choose(1);
    Pick(sensor.cboKind, "Single channel");
    EXPECT_EQ(Cell(7, 1), "1:10");
    Pick(sensor.cboKind, "Broadcast scene");
    EXPECT_EQ(Cell(5, 1), GetLanguageText("public", "99919"));
    EXPECT_EQ(Cell(7, 1), "N/A");
}

TEST_F(TargetRowEditingTest, SyncBoxesCopyToTheirRows)
{
    TfrmEditGroupMember& e = OpenKey(86, {ChannelRow("1", "50", "1:0"), sceneRow, ChannelRow("3", "20", "0:5")});
    // The level goes to the rows of the same kind only.
    e.chkSynBright->setChecked(true);
    Choose(1);
    e.scrbarBright->setValue(40);
    const QString level = WithUnit("40", TTargetText::Level);
    EXPECT_EQ(Cell(6, 1), level);
    EXPECT_EQ(Cell(6, 3), level);
    EXPECT_EQ(Cell(6, 2), "2(Scene)");
    EXPECT_EQ(Marks(), MarksOf({1, 0, 1}));
    // The run time likewise.
    e.chkSynRunTime->setChecked(true);
    e.spineditMinute->setValue(7);
    EXPECT_EQ(Cell(7, 3), "7:0");
    EXPECT_EQ(Cell(7, 2), "N/A");
    // Choosing a row of another sub-net with the sub-net box ticked copies its sub-net to every row.
    e.chkIsSynSubNetID->setChecked(true);
    Choose(3);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Cell(2, row), "3") << row;
    EXPECT_EQ(Marks(), MarksOf({1, 1, 1}));
    // A kind given to all rows rewrites their cells.
    e.chkSynKind->setChecked(true);
    Pick(e.cboKind, "Scene");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(Cell(4, row), "Scene") << row;
        EXPECT_EQ(Cell(7, row), "N/A") << row;
    }
}

TEST_F(TargetRowEditingTest, ParameterRangesAnswerAsTyped)
{
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow});
    Choose(1);
    e.editFirst->setText("49");
    EXPECT_EQ(e.editFirst->text(), "1");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(GetLanguageText("public", "99905")));
    e.editSecond->setText("256");
    EXPECT_EQ(e.editSecond->text(), "0");
    // A group member's scene is one byte on the bus: 0..255.
    callers.clear();
    TfrmEditGroupMember& sensor = OpenSensor(122, {{"1", "12", "Scene", "1(Zone)", "2(Scene)", "N/A", "Valid"}});
    Choose(1);
    sensor.editSecond->setText("300");
    EXPECT_EQ(sensor.editSecond->text(), "0");
    sensor.editSecond->setText("255");
    EXPECT_EQ(sensor.editSecond->text(), "255");
    // Empty parameters on leaving: the first says so and becomes 1, the second silently 0.
    TestMessages().Clear();
    sensor.editFirst->clear();
    sensor.editFirstExit();
    EXPECT_EQ(Messages(), QStringList{GetLanguageText("frmSensorTouchPoint", "03328")});
    EXPECT_EQ(Cell(5, 1), "1(Zone)");
    sensor.editSecond->clear();
    sensor.editSecondExit();
    EXPECT_EQ(Cell(6, 1), "0(Scene)");
}

TEST_F(TargetRowEditingTest, ValidColumnMarksItsOwnFlags)
{
    const QStringList valid{"1", "12", "Scene", "1(Zone)", "2(Scene)", "N/A", "Valid"};
    const QStringList invalid{"1", "13", "Scene", "1(Zone)", "2(Scene)", "N/A", "Invalid"};
    TfrmEditGroupMember& e = OpenSensor(122, {valid, invalid, valid});
    Choose(1);
    ASSERT_TRUE(Shown(e.cboValid));
    EXPECT_EQ(e.cboValid->currentText(), "Valid");
    Pick(e.cboValid, "Invalid");
    EXPECT_TRUE(e.bitbtnModifyDevice->isEnabled());
    Choose(2);
    EXPECT_EQ(Cell(8, 1), "Invalid");
    EXPECT_EQ(e.State().ValidModified, MarksOf({1, 0, 0}));
    EXPECT_EQ(Marks(), MarksOf({0, 0, 0}));
    // With the sync box every row that differs takes the flag.
    e.chkSynModifyValid->setChecked(true);
    Pick(e.cboValid, "Valid");
    EXPECT_EQ(Cell(8, 1), "Valid");
    EXPECT_EQ(Cell(8, 3), "Valid");
    EXPECT_EQ(e.State().ValidModified, MarksOf({1, 1, 0}));
}

TEST_F(TargetRowEditingTest, ValidComboOfDatabaseRowsLeavesSaveOff)
{
    EnsureType(122, 8);
    TFakeTargetCaller* sensor = AddCaller("frmSensorTouchPoint");
    sensor->Grids[TTargetCallerGrid::Objects] = GridOf({{"1", "12", "Scene", "1(Zone)", "2(Scene)", "N/A", "Valid"}});
    TfrmEditGroupMember& e = Open({.WayOfData = TWayOfData::Database, .DeviceType = 122});
    Choose(1);
    Pick(e.cboValid, "Invalid");
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
}

TEST_F(TargetRowEditingTest, EscInARowEditorEndsTheEditNotTheWindow)
{
    TfrmEditGroupMember& e = OpenKey(86, {sceneRow, sceneRow});
    e.show();
    QApplication::setActiveWindow(&e);
    Choose(1);
    // An editor of each kind the rows use: the address, the parameter, the kind's list.
    for (QWidget* editing : {static_cast<QWidget*>(e.editDeviceID), static_cast<QWidget*>(e.editFirst),
                             static_cast<QWidget*>(e.cboKind)}) {
        SCOPED_TRACE(editing->objectName().toStdString());
        editing->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), editing);
        if (auto* edit = qobject_cast<QLineEdit*>(editing))
            QTest::keyClicks(edit, "9");
        QTest::keyClick(editing, Qt::Key_Escape);
        EXPECT_TRUE(e.isVisible()) << "Esc in a cell editor closed the window";
        EXPECT_EQ(QApplication::focusWidget(), e.strgrdMember);
        EXPECT_EQ(e.EditedRow(), 1);
    }
    // What was typed is dropped: the editors and the row show what it held, nothing is marked to write.
    EXPECT_EQ(e.editDeviceID->text(), "11");
    EXPECT_EQ(e.editFirst->text(), "1");
    EXPECT_EQ(Cell(3, 1), "11");
    EXPECT_EQ(Cell(5, 1), "1(Zone)");
    EXPECT_EQ(Marks(), MarksOf({0, 0}));
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());

    // Esc outside an editor closes the window as before.
    QTest::keyClick(e.strgrdMember, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
}

} // namespace

} // namespace test_TargetRowEditing
