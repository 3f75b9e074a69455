// Opening the target editor from a caller: caller kinds, labels, rows, paging and the database way.

#include "tests/devices/targets/editor/TargetEditorTestSupport.h"

#include "devices/targets/zanTargetsFamily.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace test_TargetEditorEntry {

namespace {

// The device's key number is (page - 1) * keys per page + key, so (2 - 1) * 4 + 3 = 7. The label
// still shows the key as the caller numbered it, 3.
TEST_F(TargetEditorTest, PanelKeyCopiesTheKeyTargetsAndPagesTheKey)
{
    // A paged panel with four keys a page: key 3 on page 2 is key 7 of the device.
    EnsureType(3301, 2, 4);
    TFakeTargetCaller* panel = AddCaller("frmPanel");
    panel->Grids[TTargetCallerGrid::KeyTargets] = CallerRows(3);
    TfrmEditGroupMember& e = Open({.ModelText = "Panel", .SubNetID = 1, .DeviceID = 20, .DeviceType = 3301,
                                   .KeyNo = 3, .KeyMode = 1, .KeyModeText = "Single on and off",
                                   .IsAssembledKey = 1, .Page = 2});
    // The caller kind is the area EnsureType filed the type under.
    EXPECT_EQ(e.State().CallerKind, 2);
    EXPECT_TRUE(e.State().IsKeyTargetCaller);
    EXPECT_EQ(e.State().TargetKeyNo, 7);
    EXPECT_EQ(e.lblFirstValue->text(), "3");
    EXPECT_EQ(e.lblSecondValue->text(), "Single on and off");
    EXPECT_TRUE(e.lblThird->isVisibleTo(&e));
    EXPECT_EQ(e.lblThirdValue->text(), "2");
    EXPECT_EQ(e.windowTitle(), GetLanguageText("frmEditPanelKeyFunConfig", "00400"));
    // All rows, the caller's header included.
    ASSERT_EQ(e.strgrdMember->RowCount(), 4);
    EXPECT_EQ(Cell(1, 0), "No.");
    EXPECT_EQ(Cell(4, 3), "Scene");
    EXPECT_EQ(Cell(5, 3), "1(Zone)");
    // One mark a data row; the header has none.
    EXPECT_EQ(e.State().RowModified.size(), 3u);
    // Loading the rows must not count as editing them, so there is nothing to save yet.
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
    // The flag is global and has to be down again once the editor is open.
    EXPECT_FALSE(IsLoadingTargets);
    // The panel's own kind list: a plain panel offers no HVAC or IR functions.
    EXPECT_EQ(e.cboKind->findText("Panel control"), -1);
    EXPECT_NE(e.cboKind->findText("Single channel"), -1);
}

TEST_F(TargetEditorTest, PagedKeysOfTheDMXInputAndType285)
{
    EnsureType(285, 2);
    // Read back from the catalogue, since a row already there for type 285 keeps its own MaxValue
    // and the 8 passed by default is then ignored.
    const int keysPerPage = GetMaxValueFrmDeviceType(285);
    const TTargetEditorEntry dmx{.DeviceType = 2214, .KeyNo = 2, .IsAssembledKey = 1, .Page = 3, .DMXOnOff = 1};
    // Four keys a page: (3 - 1) * 4 + 2 = 10.
    EXPECT_EQ(Open(dmx).State().TargetKeyNo, 10);
    EXPECT_EQ(editor->lblSecondValue->text(), GetLanguageText("frmEditGroupMember", "00007"));
    // Type 285 pages its keys even when the caller does not say so.
    EXPECT_EQ(Open({.DeviceType = 285, .KeyNo = 2, .Page = 2}).State().TargetKeyNo, keysPerPage + 2);
    // An unpaged key is edited as it is.
    EXPECT_EQ(Open({.DeviceType = 2214, .KeyNo = 2, .Page = 3}).State().TargetKeyNo, 2);
}

// The caller does have rows; that none arrive shows the way of data decides, not a missing window.
TEST_F(TargetEditorTest, DatabaseWayShowsTheLabelsButNoRowsAndNoSave)
{
    TFakeTargetCaller* panel = AddCaller("frmPanel");
    panel->Grids[TTargetCallerGrid::KeyTargets] = CallerRows(3);
    TfrmEditGroupMember& e = Open({.WayOfData = TWayOfData::Database, .ModelText = "Panel", .SubNetID = 1,
                                   .DeviceID = 20, .DeviceType = 2201, .KeyNo = 4, .KeyModeText = "Momentary",
                                   .RemoteAddrIndex = 2});
    EXPECT_EQ(e.State().WayOfData, 1);
    EXPECT_TRUE(e.State().IsWirelessCaller);
    EXPECT_EQ(e.lblFirstValue->text(), "4");
    // The index counts from 0 and the label from 1, so 2 reads as 3.
    EXPECT_EQ(e.lblRemoteAddrValue->text(), "3");
    EXPECT_EQ(e.lblWayOfGetDataValue->text(), GetWayOfGetData(1));
    // An empty grid still has two rows, the header and one blank row.
    EXPECT_EQ(e.strgrdMember->RowCount(), 2);
    EXPECT_TRUE(Cell(2, 1).isEmpty());
    // Asked for explicitly, so the button is shown to stay off on a fresh evaluation and not
    // merely because it started that way.
    e.UpdateSaveButton();
    EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
}

// No window is added, yet the kind is known: it follows from the device type alone, and just the
// rows are missing.
TEST_F(TargetEditorTest, CallerWindowNotOpenLeavesTheGridEmpty)
{
    TfrmEditGroupMember& e = Open({.DeviceType = 2214, .KeyNo = 1});
    EXPECT_EQ(e.State().CallerKind, 14);
    EXPECT_EQ(e.strgrdMember->RowCount(), 2);
    EXPECT_TRUE(Cell(1, 1).isEmpty());
}

// Every caller kind opens with its title and labels, in both languages, and takes its rows from its window.
struct TCallerCase {
    // Doubles as the caller kind the editor is expected to report.
    quint8 Area;
    quint16 Type;
    const char* Window;
    // The one grid that gets rows, so the row count comes out right only if the editor asks for
    // this grid.
    TTargetCallerGrid Grid;
    // What the kind needs to find its grid, such as a list selector or a page; type and address
    // are filled in by the test.
    TTargetEditorEntry Extra;
    int Rows; // data rows the editor shows
};

// Each case runs in both languages with a new window and a new editor. The logic caller shows
// twenty rows although its window offers three, because its member list has a fixed length.
TEST_F(TargetEditorTest, EveryCallerKindOpensInBothLanguages)
{
    const std::vector<TCallerCase> cases = {
        {2, 300, "frmPanel", TTargetCallerGrid::KeyTargets, {}, 3},
        {22, 2201, "frmPanel", TTargetCallerGrid::KeyTargets, {}, 3},
        {14, 2214, "frmDMX", TTargetCallerGrid::DMXOffTargets, {}, 3},
        {4, 100, "frmSetGroup", TTargetCallerGrid::GroupMembers, {.GroupNo = 5}, 3},
        {4, 103, "frmGroupManage", TTargetCallerGrid::GroupMembers, {.GroupNo = 5}, 3},
        {8, 80, "frmSensorTouchPoint", TTargetCallerGrid::Objects, {}, 3},
        {9, 3055, "frmsecurityModule", TTargetCallerGrid::SecurityList2, {.ListSelector = 2}, 3},
        {9, 3049, "frmNewSecu", TTargetCallerGrid::SecurityList6, {.ListSelector = 6}, 3},
        {9, 3048, "frmNewSecu", TTargetCallerGrid::SecurityList5, {.ListSelector = 5}, 3},
        {13, 303, "frmRemoteSender", TTargetCallerGrid::Objects, {}, 3},
        {13, 305, "frmRemote305", TTargetCallerGrid::Objects, {.IsAssembledKey = 1}, 3},
        {15, 97, "frmSensorLinearity", TTargetCallerGrid::Objects, {}, 3},
        {16, 93, "frm12ChannelSensor", TTargetCallerGrid::TestObjects, {.RoomOrListNo = 1}, 3},
        {19, 1900, "frmAmmeter", TTargetCallerGrid::Objects, {.OutputNo = 1}, 3},
        {20, 200, "frmRoomDivision", TTargetCallerGrid::Objects, {}, 3},
        {24, 1009, "frmSumSungConvertToZanBus", TTargetCallerGrid::CommandObjects, {.Page = 3}, 3},
        {27, 2700, "frmEibNew", TTargetCallerGrid::VacationTargets, {}, 3},
        {30, 307, "frmSensorsH", TTargetCallerGrid::Objects, {}, 3},
        {30, 308, "frmUltrasonic", TTargetCallerGrid::KeyTargets, {.KeyNo = 1}, 3},
        {33, 3300, "frmGPRS", TTargetCallerGrid::Objects, {}, 3},
        {34, 3400, "frmHaiToBus", TTargetCallerGrid::Objects, {}, 3},
        {51, 5100, "frmLogicDevice", TTargetCallerGrid::Objects, {.GroupNo = 3}, 20},
    };
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        for (const TCallerCase& c : cases) {
            // In the second language the type is already there, so the insert does nothing and the
            // area check still holds.
            EnsureType(c.Type, c.Area);
            // Several cases share a window name, so the window of the case before must be gone
            // before the next is added.
            callers.clear();
            TFakeTargetCaller* caller = AddCaller(c.Window);
            caller->Grids[c.Grid] = CallerRows(3);
            // A copy, as the case is used again for the other language.
            TTargetEditorEntry entry = c.Extra;
            entry.DeviceType = c.Type;
            entry.SubNetID = 1;
            entry.DeviceID = 9;
            TfrmEditGroupMember& e = Open(entry);
            const QString name = QString("%1/%2 in language %3").arg(c.Area).arg(c.Type).arg(language);
            EXPECT_EQ(e.State().CallerKind, c.Area) << name.toStdString();
            EXPECT_FALSE(e.windowTitle().isEmpty()) << name.toStdString();
            EXPECT_EQ(e.strgrdMember->RowCount(), c.Rows + 1) << name.toStdString();
            // The logic caller's rows are not copied from the window's grid, so their cells are
            // not compared.
            if (c.Area != 51) {
                EXPECT_EQ(Cell(1, 3), "3") << name.toStdString();
                // Column 3 is the device, 10 + 3 = 13. Kind 27 fills it from the caller's column 5
                // instead, which in these rows holds the first parameter.
                EXPECT_EQ(Cell(3, 3), c.Area == 27 ? "1(Zone)" : "13") << name.toStdString();
            }
            EXPECT_EQ(e.State().RowModified.size(), size_t(c.Rows)) << name.toStdString();
            EXPECT_GT(e.cboKind->count(), 0) << name.toStdString();
        }
    }
}

// Each block opens the editor again for another kind, so `editor` is read afresh and no reference
// is kept between them.
TEST_F(TargetEditorTest, CallerKindsLabelTheirOwnValues)
{
    EnsureType(1900, 19);
    // No caller window is needed: these labels come from the entry alone.
    Open({.DeviceType = 1900, .OutputNo = 1});
    // The meter's output 1 is block 0.
    EXPECT_EQ(editor->State().BlockNo, 0);
    EXPECT_EQ(editor->lblFirstValue->text(), "1");
    EXPECT_FALSE(editor->lblSecond->isVisibleTo(editor.get()));

    // A touch-screen group, whatever type the caller passes.
    Open({.DeviceType = 80, .IsTsGroup = 1, .TsGroupID = 7, .TsGroupName = "Lobby"});
    // Type 80 would be a sensor; the group flag outranks the device type.
    EXPECT_EQ(editor->State().CallerKind, 50);
    EXPECT_EQ(editor->lblSecondValue->text(), "7-Lobby");
    EXPECT_FALSE(editor->lblCurSubNetID->isVisibleTo(editor.get()));

    // The 9-column layout and its help text for touch-point sensors with a valid flag.
    EnsureType(122, 8);
    TFakeTargetCaller* sensor = AddCaller("frmSensorTouchPoint");
    // The sensor's first label shows the window's title, and the second the text the fake returns
    // for anything but the target button.
    sensor->setWindowTitle("Touch point 1");
    sensor->Grids[TTargetCallerGrid::Objects] = CallerRows(2);
    Open({.DeviceType = 122, .BlockNo = 2});
    EXPECT_EQ(editor->strgrdMember->ColCount(), 9);
    EXPECT_EQ(Cell(8, 1), "Valid");
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_EQ(editor->lblFirstValue->text(), "Touch point 1");
    EXPECT_EQ(editor->lblSecondValue->text(), "Caller text");
    EXPECT_EQ(editor->lblHelpInfo->text(), GetLanguageText("frmSensorTouchPoint", "03407"));
    EXPECT_TRUE(editor->chkSynModifyValid->isVisibleTo(editor.get()));
    // Changes to the valid flag are tracked apart from changes to the target, also with one entry
    // a row.
    EXPECT_EQ(editor->State().ValidModified.size(), 2u);

    // The 12-channel sensor's inputs are no DMX inputs.
    EnsureType(93, 16);
    // The objects grid is filled here, while the same sensor's test objects are covered by the
    // case table.
    AddCaller("frm12ChannelSensor")->Grids[TTargetCallerGrid::Objects] = CallerRows(1);
    Open({.DeviceType = 93, .ListSelector = 2});
    EXPECT_EQ(editor->windowTitle(), GetLanguageText("frmSensorTouchPoint", "03338"));
    EXPECT_EQ(editor->grpDeviceInfo->title(), GetLanguageText("frmEditGroupMember", "00009"));

    // The logic caller: its group controls and twenty member rows.
    EnsureType(5100, 51);
    // With no logic window open, the header texts come from the language file and the group number
    // from the entry.
    Open({.GroupNo = 12, .DeviceType = 5100});
    EXPECT_TRUE(editor->editGroupNO->isVisibleTo(editor.get()));
    EXPECT_EQ(editor->editGroupNO->text(), "12");
    EXPECT_EQ(Cell(1, 0), GetLanguageText("frmTimer", "04740"));
    EXPECT_EQ(editor->State().CurGroupNo, 12);
}

// The editor's columns 1 to 7 are taken from the caller's columns 1 and 4 to 9. The caller's
// columns 2 and 3, x and y here, are skipped.
TEST_F(TargetEditorTest, EibRowsComeFromItsOwnColumns)
{
    EnsureType(2700, 27);
    TFakeTargetCaller* eib = AddCaller("frmEibNew");
    eib->Grids[TTargetCallerGrid::VacationTargets] = {{"", "a", "b", "c", "d", "e", "f", "g", "h", "i"},
                                                      {"", "1", "x", "y", "2", "3", "Scene", "4", "5", "N/A"}};
    Open({.DeviceType = 2700});
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(2, 1), "2");
    EXPECT_EQ(Cell(4, 1), "Scene");
    EXPECT_EQ(Cell(7, 1), "N/A");
}

TEST_F(TargetEditorTest, TouchScreenSceneTargetsComeFromTheProject)
{
    TFakeTargetCaller* scene = AddCaller("frmEditImageQue");
    // A header and no rows: what the grid shows below the header can come from the database alone.
    scene->Grids[TTargetCallerGrid::SceneTargets] = CallerRows(0);
    // The first two values pick list 4 and scene 2, which leaves out the last row. The fourth row
    // belongs to that scene but ends in 1 and is left out too, so three targets remain.
    ASSERT_TRUE(ExecSQL("insert into tblGraphicsChnsInfoOfCurQue values "
                        "(4, 2, 1, 0, 1, 20, 3, 5, 0, 0, 0), (4, 2, 2, 6, 1, 10, 255, 80, 1, 30, 0), "
                        "(4, 2, 3, 14, 1, 5, 4, 25, 0, 0, 0), (4, 2, 4, 0, 9, 9, 1, 1, 0, 0, 1), "
                        "(4, 3, 1, 0, 1, 1, 1, 1, 0, 0, 0)"));
    Open({.DeviceType = 500, .RoomOrListNo = 4, .SceneNo = 2, .Remark = "Evening"});
    EXPECT_EQ(editor->State().CallerKind, 18);
    EXPECT_EQ(editor->lblDeviceRemarkValue->text(), "Evening");
    // For a scene this label shows the list number of the entry, not a subnet.
    EXPECT_EQ(editor->lblCurSubNetIDValue->text(), "4");
    EXPECT_EQ(Cell(1, 0), "No."); // the scene editor's header
    // The scene's outside targets only, ordered by address.
    ASSERT_EQ(editor->strgrdMember->RowCount(), 4);
    EXPECT_EQ(Cell(3, 1), "5");
    // A stored kind of 14 turns the plain numbers 4 and 25 into a mode name and a temperature.
    EXPECT_EQ(Cell(5, 1), "Cooling temperature");
    EXPECT_EQ(Cell(6, 1), "25C(Temperature)");
    EXPECT_EQ(Cell(3, 2), "10");
    // Channel 255 is shown as a text from the language file, not as a number.
    EXPECT_EQ(Cell(5, 2), GetLanguageText("public", "99920"));
    EXPECT_EQ(Cell(6, 2), "80(Level(%))");
    // The stored level 80 gets its unit, and the 1 and 30 after it become the run time 1:30.
    EXPECT_EQ(Cell(7, 2), "1:30(Run time)");
    EXPECT_EQ(Cell(5, 3), "3(Zone)");
    EXPECT_EQ(Cell(6, 3), "5(Scene)");
    EXPECT_EQ(editor->State().RowModified.size(), 3u);
}

TEST_F(TargetEditorTest, RegisteredEditorIsBuiltByNameAndNotAvailableWithoutIt)
{
    // Without a factory the opener has to return false and give one message naming the form, with
    // no window built.
    UnregisterFormFactory(TargetEditorFormName);
    EXPECT_FALSE(OpenTargetEditor(nullptr, {.DeviceType = 300}));
    EXPECT_EQ(TestMessages().Messages, QStringList{FormNotAvailableText(TargetEditorFormName)});
    // Puts the factory back, so the same name can be built again.
    RegisterTargetsFamily();
    // The factory returns a plain widget pointer, which the test takes over and deletes.
    std::unique_ptr<QWidget> window(CreateRegisteredForm(TargetEditorFormName));
    // Callers reach the editor through this interface, so a window that lacks it would be built
    // but could not be handed an entry.
    EXPECT_NE(dynamic_cast<ITargetEditorLink*>(window.get()), nullptr);
}

} // namespace

} // namespace test_TargetEditorEntry
