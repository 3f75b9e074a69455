// The target grid against the simulated logic controllers (1102 at 1/90, 1104 at 1/91, 1106 at 1/92) and
// switch sensors (122 at 3/30, 125 at 3/31) over UDP on loopback: targets read, edited, saved and read back.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "devices/logic/targets/zanMainObjBulkLink.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimSensorSettings.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

namespace test_EditMainObjBus {

namespace {

constexpr quint8 LogicSub = 1;
constexpr quint8 SensorSub = 3;

// The bulk window as far as the grid's save reaches it.
class TFakeBulkWindow : public TZanFormOf<QWidget>, public IAllControlGroupsMemberGrid {
public:
    // The window carries the form name of the real bulk window, and its grid has 21 rows, the
    // heading and 20 members, matching the target grid.
    TFakeBulkWindow() : TZanFormOf<QWidget>(nullptr, AllControlGroupsFormName) { grid.SetRowCount(21); }
    int MemberRowCount() const override { return grid.RowCount(); }
    void SetMemberCell(int col, int row, const QString& text) override { grid.SetCells(col, row, text); }
    TZanStringGrid grid;
};

// Fixture for the target grid on both kinds of devices. Targets are planted through the protocol
// or directly in the simulated sensor, the grid reads them when opened, and after a save the tests
// look at the bytes held by the device as well as at a newly opened grid.
class EditMainObjBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
        zones = &bus.AddDevice(SensorSub, 30, 122, "Sensor", QByteArray::fromHex("5A5600000003001E"));
        motion = &bus.AddDevice(SensorSub, 31, 125, "Sensor", QByteArray::fromHex("5A5600000003001F"));
        for (auto [sub, device, type] : {std::tuple(LogicSub, 90, 1102), {LogicSub, 91, 1104}, {LogicSub, 92, 1106},
                                         {SensorSub, 30, 122}, {SensorSub, 31, 125}})
            SaveSearchedDevice(sub, quint8(device), quint16(type), 0, 0, false, QString(), true);
    }

    void TearDown() override
    {
        // The grid is destroyed while the bus still exists, before the base teardown.
        grid.reset();
        TEditorBusTest::TearDown();
    }

    // Logic controllers are opened with a group and block 0, sensors with group 1 and a block. The
    // requests are not cleared here, so tests can count the reads made by opening and must clear
    // earlier ones themselves.
    TfrmEditMainObj& Open(quint8 sub, quint8 device, quint16 type, quint16 group, quint8 block = 0)
    {
        // The old grid goes first; assigning over it would build the new one while the old still
        // existed.
        grid.reset();
        grid = std::make_unique<TfrmEditMainObj>();
        grid->ReceiveValueFrmSrcForm(sub, device, block, QStringLiteral("model"), type, group, 0);
        grid->show();
        return *grid;
    }
    QString Cell(int col, int row) const { return grid->strGrdMianObjInfo->Cells(col, row); }
    // Cells of columns 1 to 8, so the list is one behind the grid: entry 3 of the list is column
    // 4, the kind.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 8; ++col)
            cells << Cell(col, row);
        return cells;
    }
    bool HasTargets() const
    {
        // Row 0 is the heading. Column 2 holds a target's subnet ID and stays empty in a row
        // without one.
        for (int row = 1; row < grid->strGrdMianObjInfo->RowCount(); ++row)
            if (!Cell(2, row).isEmpty())
                return true;
        return false;
    }
    // Chooses as a user does: setCurrentIndex does not emit activated, so the signal is sent by
    // hand. A missing text fails the test but returns just from this helper.
    static void Pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Writes a target past the grid; it has to run before Open, which does the reading. The bytes
    // are kind, subnet, device, two parameters, minutes and seconds.
    void WriteMember(quint8 device, quint16 group, quint8 member, TTargetBytes target)
    {
        ASSERT_TRUE(ModifyLogicControlledMember(LogicSub, device, group, member, target));
    }
    TSimDevice& Logic(quint8 device) { return *bus.FindDevice(LogicSub, device); }

    std::unique_ptr<TfrmEditMainObj> grid;
    TSimDevice* zones = nullptr;
    TSimDevice* motion = nullptr;
};

TEST_F(EditMainObjBusTest, LogicGroupIsReadEditedSavedAndReadBackEqual)
{
    WriteMember(92, 21, 1, {0, 1, 20, 3, 4, 0, 0});
    // Kind 4 is a single channel: channel 2 of device 1/21 at level 50 for 1 minute 30 seconds,
    // shown as "1:30".
    WriteMember(92, 21, 2, {4, 1, 21, 2, 50, 1, 30});
    WriteMember(92, 21, 3, {4, 1, 22, 5, 60, 0, 10});
    WriteMember(92, 21, 4, {0, 1, 23, 7, 8, 0, 0});
    Open(LogicSub, 92, 1106, 21);
    EXPECT_EQ(bus.PayloadsOf(0xDA1C).size(), 20u);
    EXPECT_EQ(grid->strGrdMianObjInfo->RowCount(), 21);
    EXPECT_EQ(Row(1).mid(0, 7), (QStringList{"1", "1", "20", "Scene", "3(Zone)", "4(Scene)", "--"}));
    EXPECT_EQ(Cell(7, 2), "1:30(Run time)");

    // Member 1 to the broadcast scene, member 2 to the broadcast channel for an hour, member 4's zone.
    grid->strGrdMianObjInfoSelectCell(1);
    Pick(grid->cboKind, "Broadcast scene");
    grid->strGrdMianObjInfoSelectCell(2);
    Pick(grid->cboKind, "Broadcast channel");
    // With 60 minutes the 30 seconds stored before are gone: the grid shows 60:0 and the device
    // gets 3600 seconds.
    grid->spineditMinute->setValue(60);
    grid->strGrdMianObjInfoSelectCell(4);
    grid->editFirst->setText("9");
    bus.Requests.clear();
    ASSERT_TRUE(grid->btnModifilyClick());
    // Rows 1, 2 and 4 were edited; row 3 holds a target but was left alone.
    EXPECT_EQ(bus.PayloadsOf(0xDA1E).size(), 3u) << "untouched rows are not sent";
    EXPECT_EQ(SimLogicMember(Logic(92), 21, 1).left(4), QByteArray::fromHex("000114ff"));
    // Device 21 is 15, the broadcast channel ff, level 50 is 32, and the run time goes out as one
    // word of seconds, 0e10 = 3600.
    EXPECT_EQ(SimLogicMember(Logic(92), 21, 2), QByteArray::fromHex("040115ff32" "0e10"));
    EXPECT_EQ(SimLogicMember(Logic(92), 21, 4), QByteArray::fromHex("0001170908" "0000"))
        << "a scene after a timed row carries no run time";
    EXPECT_FALSE(grid->AnyRowChanged());

    // The cells as saved are compared with those of a newly opened grid, which has read them from
    // the device.
    const QList<QStringList> saved{Row(1), Row(2), Row(3), Row(4)};
    Open(LogicSub, 92, 1106, 21);
    EXPECT_EQ((QList<QStringList>{Row(1), Row(2), Row(3), Row(4)}), saved);
    EXPECT_EQ(Cell(4, 1), "Broadcast scene");
    EXPECT_EQ(Cell(7, 2), "60:0(Run time)");
}

TEST_F(EditMainObjBusTest, GroupZeroReadsNothingAndGroup300IsAskedAsAWord)
{
    Open(LogicSub, 91, 1104, 0);
    EXPECT_TRUE(bus.PayloadsOf(0xDA1C).empty());
    EXPECT_FALSE(HasTargets());

    WriteMember(91, 300, 2, {0, 1, 40, 2, 3, 0, 0});
    bus.Requests.clear();
    Open(LogicSub, 91, 1104, 300);
    ASSERT_EQ(bus.PayloadsOf(0xDA1C).size(), 20u);
    // Group 300 is the word 012c, followed by member 2. One byte alone would ask for group 2c,
    // which is 44.
    EXPECT_EQ(bus.PayloadsOf(0xDA1C)[1], QByteArray::fromHex("012c02"));
    EXPECT_EQ(Cell(3, 2), "40");
    EXPECT_EQ(grid->lblGroupValue->text(), "300");
}

TEST_F(EditMainObjBusTest, ASilentMemberLeavesTheGridEmpty)
{
    WriteMember(92, 22, 1, {0, 1, 20, 3, 4, 0, 0});
    // Member 1 has been read by the time the seventh read gets no answer; its target must still
    // not be left showing in a half-filled grid.
    Logic(92).FailFrom(0xDA1C, 7);
    TestMessages().Clear();
    Open(LogicSub, 92, 1106, 22);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_FALSE(HasTargets());
}

TEST_F(EditMainObjBusTest, ARefusedRowStopsTheSaveAndKeepsItsMarks)
{
    for (quint8 member = 1; member <= 5; ++member)
        WriteMember(90, 5, member, {0, 1, quint8(20 + member), 1, 1, 0, 0});
    Open(LogicSub, 90, 1102, 5);
    // With this box ticked, the subnet ID typed in row 1 goes to the other rows too, which gives
    // the save many rows to write.
    grid->chkIsSynSubNetID->setChecked(true);
    grid->strGrdMianObjInfoSelectCell(1);
    grid->editSubNetID->setText("2");
    for (int row = 6; row <= 20; ++row)
        ASSERT_TRUE(grid->IsRowChanged(row)) << "the box marks every row";
    // Five members written before: the third write of the save is the eighth.
    Logic(90).FailFrom(0xDA1E, 8, true);
    EXPECT_FALSE(grid->btnModifilyClick());
    // Rows 1 and 2 were accepted and lose their marks; row 3 was refused and the rows after it
    // were not reached, so a second save can go on from there.
    EXPECT_FALSE(grid->IsRowChanged(1));
    EXPECT_FALSE(grid->IsRowChanged(2));
    for (int row = 3; row <= 5; ++row)
        EXPECT_TRUE(grid->IsRowChanged(row));
}

TEST_F(EditMainObjBusTest, ASaveCopiesTheRowsIntoAnOpenBulkWindowOf1105To1107Only)
{
    WriteMember(92, 23, 1, {0, 1, 20, 3, 4, 0, 0});
    WriteMember(90, 23, 1, {0, 1, 20, 3, 4, 0, 0});
    TFakeBulkWindow bulk;
    for (auto [device, type, copied] : {std::tuple(92, 1106, true), {90, 1102, false}}) {
        // Emptied before each case, so the 33 copied by the 1106 cannot pass for a copy made by
        // the 1102.
        bulk.grid.SetCells(3, 1, QString());
        Open(LogicSub, quint8(device), quint16(type), 23);
        grid->strGrdMianObjInfoSelectCell(1);
        grid->editDeviceID->setText("33");
        ASSERT_TRUE(grid->btnModifilyClick());
        EXPECT_EQ(bulk.grid.Cells(3, 1), copied ? "33" : "") << type;
    }
}

TEST_F(EditMainObjBusTest, SensorBlockTargetsAndValidFlagsRoundTrip)
{
    struct Case {
        TSimDevice* Sensor;
        quint8 Block;
        // Number of the switch that holds the valid flag of the block's first target; the
        // following targets use the numbers after it, so target 5 of the first case is switch 205.
        quint8 FirstSwitch;
    };
    for (const Case& c : {Case{zones, 2, 201}, Case{motion, 3, 221}}) {
        const quint8 device = c.Sensor->DeviceID;
        const quint16 type = c.Sensor->DeviceType;
        // Object counts from 0 and lands in row 1 of the grid. The run time of 65 seconds shows as
        // "1:5".
        PresetSimSensorTarget(*c.Sensor, {.SensorType = 1, .Block = c.Block, .Object = 0, .SubNetID = 1,
                                          .DeviceID = 20, .Kind = 4, .First = 2, .Second = 70, .RunSeconds = 65});
        PresetSimSensorSwitch(*c.Sensor, c.FirstSwitch, 1);
        bus.Requests.clear();
        Open(SensorSub, device, type, 1, c.Block);
        // A sensor needs two reads for a target, one for the target itself and one for its valid
        // flag, hence 20 of each.
        EXPECT_EQ(bus.PayloadsOf(0xD814).size(), 20u) << type;
        ASSERT_EQ(bus.PayloadsOf(0xE018).size(), 20u) << type;
        EXPECT_EQ(bus.PayloadsOf(0xE018)[4], QByteArray(1, char(c.FirstSwitch + 4)));
        EXPECT_EQ(Row(1), (QStringList{"1", "1", "20", "Single channel", "2(Channel)", "70(Level(%))",
                                       "1:5(Run time)", "Valid"}))
            << type;
        EXPECT_EQ(Cell(8, 5), "Invalid");

        // Target 1's level, target 5's valid flag.
        grid->strGrdMianObjInfoSelectCell(1);
        grid->scrbarBright->setValue(40);
        grid->strGrdMianObjInfoSelectCell(5);
        Pick(grid->cboValid, "Valid");
        grid->strGrdMianObjInfoSelectCell(1);
        bus.Requests.clear();
        ASSERT_TRUE(grid->btnModifilyClick());
        // A changed level sends just the target and a changed flag just the switch, so two edited
        // rows make one request of each sort.
        EXPECT_EQ(bus.PayloadsOf(0xD80A).size(), 1u);
        ASSERT_EQ(bus.PayloadsOf(0xE01C).size(), 1u);
        // Switch 205 is cd, giving the bytes cd 01; for the other sensor 225 is e1.
        EXPECT_EQ(bus.PayloadsOf(0xE01C)[0], QByteArray::fromHex(QByteArray::number(c.FirstSwitch + 4, 16) + "01"));

        const QList<QStringList> saved{Row(1), Row(5)};
        Open(SensorSub, device, type, 1, c.Block);
        EXPECT_EQ((QList<QStringList>{Row(1), Row(5)}), saved) << type;
        EXPECT_EQ(Cell(6, 1), "40(Level(%))");
    }
}

TEST_F(EditMainObjBusTest, ATypeOfNeitherKindIsRefusedAndReadsNothing)
{
    TestMessages().Clear();
    // The address belongs to a controller that would answer, so it is the type passed in that gets
    // the grid refused.
    Open(LogicSub, 92, 1101, 21);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditMainObj", "00014")});
    EXPECT_TRUE(bus.PayloadsOf(0xDA1C).empty());
    EXPECT_FALSE(grid->btnModifily->isEnabled());
}

} // namespace

} // namespace test_EditMainObjBus
