// The controlled groups in bulk against the simulated 1106 (1/92) over UDP on loopback: groups listed with their
// remarks, the chosen group's place and members, remark edits, the member range, and the target grid opened on
// the group, its save showing in the member grid.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/logic/dialogs/unitsetAllcontrollgroup.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace test_AllControlGroupsBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Logic1106 = 92;
// The window learns the address from this text alone, so its leading 1-92 must agree with Sub and
// Logic1106.
const QString DeviceText = QStringLiteral("1-92-ZT-LOGIC1106");

class AllControlGroupsBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
        // The windows are created by name, so both must be registered before a test opens one.
        RegisterEditMainObjForm();
        RegisterAllControlGroupsForm();
    }
    void TearDown() override
    {
        // The window is destroyed while the bus still exists. The QPointer is null if no window
        // was opened or it is already gone, and deleting null does nothing.
        delete window.data();
        TEditorBusTest::TearDown();
    }
    // The window as the logic-table page opens it, on groups `from`..`to`.
    TfrmsetAllcontrollgroup& Open(int from, int to)
    {
        // A window that is still open is returned again instead of a second one being made.
        window = qobject_cast<TfrmsetAllcontrollgroup*>(OpenOrCreateForm(AllControlGroupsFormName));
        window->editFrmSeries->setText(QString::number(from));
        window->editToSeries->setText(QString::number(to));
        // Choosing the device starts the listing, so the range must be in its fields before this.
        window->AddAndSelectDevice(DeviceText);
        window->show();
        return *window;
    }
    QString GroupCell(int col, int row) const { return window->strgrdSeriesInSeries->Cells(col, row); }
    QString MemberCell(int col, int row) const { return window->strgrdStepInSeries->Cells(col, row); }
    void Remark(quint16 group, const QString& remark)
    {
        ASSERT_TRUE(ModifyLogicGroupRemark(Sub, Logic1106, group, remark));
    }
    void TypeRemark(const QString& text)
    {
        window->editRemark->setText(text);
        // Setting the text from code does not leave the field, so the exit handler that sends the
        // remark is called by hand.
        window->editRemarkExit();
    }
    TSimDevice& Device() { return *bus.FindDevice(Sub, Logic1106); }

    QPointer<TfrmsetAllcontrollgroup> window;
};

TEST_F(AllControlGroupsBusTest, ARangeListsEachGroupWithItsRemarkAndTheWindowIsReused)
{
    Remark(1, QStringLiteral("Hall"));
    Remark(20, QStringLiteral("Stairs"));
    bus.Requests.clear();
    Open(1, 20);
    EXPECT_EQ(bus.PayloadsOf(0xDA30).size(), 20u) << "one remark request per group";
    // One header row and 20 groups.
    EXPECT_EQ(window->strgrdSeriesInSeries->RowCount(), 21);
    EXPECT_EQ(GroupCell(1, 1), "1");
    EXPECT_EQ(GroupCell(2, 1), "Hall");
    EXPECT_EQ(GroupCell(1, 20), "20");
    EXPECT_EQ(GroupCell(2, 20), "Stairs");
    EXPECT_TRUE(GroupCell(2, 2).isEmpty());

    // The page asks again: the same window takes the device once and lists anew.
    TfrmsetAllcontrollgroup* first = window;
    Open(21, 22);
    EXPECT_EQ(window.data(), first);
    EXPECT_EQ(window->cboDeviceInSeries->count(), 1);
    // The new range replaces the old rows: 21 and 22 stand in rows 1 and 2.
    EXPECT_EQ(GroupCell(1, 2), "22");
}

TEST_F(AllControlGroupsBusTest, AGroupRangeOutOfBoundsIsRefusedBeforeAnythingIsSent)
{
    // One number below the range, one above it and one text that is no number. By the rule of 20
    // groups per logic number, 241 would be the first group of number 13.
    for (const auto& [from, to] : {std::pair("0", "20"), {"1", "241"}, {"x", "2"}}) {
        bus.Requests.clear();
        TestMessages().Clear();
        window = qobject_cast<TfrmsetAllcontrollgroup*>(OpenOrCreateForm(AllControlGroupsFormName));
        window->editFrmSeries->setText(QString::fromLatin1(from));
        window->editToSeries->setText(QString::fromLatin1(to));
        // The device is already listed from the second case on, yet choosing it again must check
        // the range anew and give its own message.
        window->AddAndSelectDevice(DeviceText);
        EXPECT_TRUE(bus.PayloadsOf(0xDA30).empty()) << from << "-" << to;
        EXPECT_EQ(TestMessages().Messages.size(), 1) << from << "-" << to;
    }
}

TEST_F(AllControlGroupsBusTest, ChoosingAGroupShowsItsPlaceAndReadsItsMembers)
{
    ASSERT_TRUE(ModifyLogicControlledMember(Sub, Logic1106, 40, 1, {0, 1, 20, 3, 4, 0, 0}));
    // The last two values, 1 and 30, are the run time that the member grid shows as 1:30.
    ASSERT_TRUE(ModifyLogicControlledMember(Sub, Logic1106, 40, 2, {4, 1, 21, 2, 80, 1, 30}));
    ASSERT_TRUE(ModifyLogicControlledMember(Sub, Logic1106, 41, 1, {0, 1, 50, 1, 1, 0, 0}));
    Open(40, 41);
    window->editToQue->setText(QStringLiteral("20"));
    bus.Requests.clear();
    window->strgrdSeriesInSeriesSelectCell(1);
    EXPECT_EQ(window->SelectedGroup(), 40);
    // Group 40 is (40 - 1) / 20 + 1 = 2 as logic number and (40 - 1) % 20 + 1 = 20 as table. Group
    // 41 begins the next one: number 3, table 1.
    EXPECT_EQ(window->cboLogicNo->currentText(), "2");
    EXPECT_EQ(window->cboTableNo->currentText(), "20");
    const auto reads = bus.PayloadsOf(0xDA1C);
    ASSERT_EQ(reads.size(), 20u);
    // A request holds the group in two bytes, high byte first, then the member: 0x0028 is 40 and
    // 0x14 is 20. One request is sent per member.
    EXPECT_EQ(reads.front(), QByteArray::fromHex("002801"));
    EXPECT_EQ(reads.back(), QByteArray::fromHex("002814"));
    EXPECT_EQ(MemberCell(1, 1), "1");
    EXPECT_EQ(MemberCell(3, 1), "20");
    EXPECT_EQ(MemberCell(5, 1), "3(Zone)");
    EXPECT_EQ(MemberCell(7, 2), "1:30(Run time)");

    window->strgrdSeriesInSeriesSelectCell(2);
    EXPECT_EQ(window->cboLogicNo->currentText(), "3");
    EXPECT_EQ(window->cboTableNo->currentText(), "1");
    EXPECT_EQ(MemberCell(3, 1), "50") << "the members shown are those of the group chosen";
}

// A group holds 20 members: 21 is refused by the selection and by the read button alike.
TEST_F(AllControlGroupsBusTest, TheMemberRangeIsOneToTwentyEverywhere)
{
    Open(5, 6);
    window->strgrdSeriesInSeriesSelectCell(1);
    window->editFrmQue->setText(QStringLiteral("1"));
    window->editToQue->setText(QStringLiteral("21"));
    // The first action selects the group in row 2, and the second reads again for the group
    // already selected.
    for (const auto& read : {std::function<void()>([this] { window->strgrdSeriesInSeriesSelectCell(2); }),
                             std::function<void()>([this] { window->bitbtnEnter->click(); })}) {
        bus.Requests.clear();
        TestMessages().Clear();
        read();
        EXPECT_TRUE(bus.PayloadsOf(0xDA1C).empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    window->editFrmQue->setText(QStringLiteral("3"));
    window->editToQue->setText(QStringLiteral("4"));
    bus.Requests.clear();
    EXPECT_TRUE(window->bitbtnEnterClick());
    // The requests name group 6, not 5: the refused selection above still moved to row 2, and only
    // its reading was held back.
    EXPECT_EQ(bus.PayloadsOf(0xDA1C), (std::vector<QByteArray>{QByteArray::fromHex("000603"), QByteArray::fromHex("000604")}));
}

TEST_F(AllControlGroupsBusTest, ARemarkIsWrittenOnlyWhenChangedAndShownOnlyWhenConfirmed)
{
    Remark(7, QStringLiteral("Garden"));
    Open(7, 8);
    window->strgrdSeriesInSeriesSelectCell(1);
    EXPECT_EQ(window->editRemark->text(), "Garden");
    bus.Requests.clear();
    TypeRemark(QStringLiteral("Garden "));
    EXPECT_TRUE(bus.PayloadsOf(0xDA32).empty()) << "the same remark after trimming is not sent";

    TypeRemark(QString());
    ASSERT_EQ(bus.PayloadsOf(0xDA32).size(), 1u);
    // The remark field has a fixed length of 20 bytes behind the group number, so clearing a
    // remark sends 20 zeros.
    EXPECT_EQ(bus.PayloadsOf(0xDA32).front(), QByteArray::fromHex("0007") + QByteArray(20, '\0'));
    EXPECT_TRUE(GroupCell(2, 1).isEmpty());

    // Without the right to modify, or from a device that does not answer, the shown remark stays.
    CurUserIsCanModify = false;
    // Both flags are turned off, so that neither can let the write through.
    CurUserIsAdmin = false;
    bus.Requests.clear();
    TypeRemark(QStringLiteral("Porch"));
    EXPECT_TRUE(bus.PayloadsOf(0xDA32).empty());
    EXPECT_TRUE(GroupCell(2, 1).isEmpty());
    // The administrator flag stays off. The right to modify alone is enough for the requests
    // counted below to go out.
    CurUserIsCanModify = true;
    Device().Silent = true;
    TypeRemark(QStringLiteral("Porch"));
    EXPECT_EQ(bus.PayloadsOf(0xDA32).size(), 4u) << "four tries, then given up";
    EXPECT_TRUE(GroupCell(2, 1).isEmpty());
    // The edit field falls back to the remark still shown in the grid, so the text that was not
    // confirmed does not remain in it.
    EXPECT_TRUE(window->editRemark->text().isEmpty());
}

TEST_F(AllControlGroupsBusTest, AGroupWhoseRemarkReadFailsStillGetsItsRow)
{
    // The device is silent before the window opens, so the listing itself meets the failed read.
    Device().Silent = true;
    Open(9, 9);
    EXPECT_EQ(GroupCell(1, 1), "9");
    EXPECT_TRUE(GroupCell(2, 1).isEmpty());
}

TEST_F(AllControlGroupsBusTest, TheTargetGridOpensOnTheChosenGroupAndItsSaveShowsHere)
{
    Open(61, 62);
    window->editToQue->setText(QStringLiteral("20"));
    // Row 2 is group 62. The double click below takes the group from this selection.
    window->strgrdSeriesInSeriesSelectCell(2);
    // The double click does not return while the dialog is open, so the work inside it is passed
    // as a function. The last function closes the dialog and lets the test go on.
    const bool shown = ThroughModalDialog<TfrmEditMainObj>(
        [this] { window->strgrdStepInSeriesDblClick(); },
        [](TfrmEditMainObj& grid) {
            EXPECT_EQ(grid.Source().GroupNo, 62);
            EXPECT_EQ(grid.Source().CallerByte, 4);
            EXPECT_EQ(grid.Source().SubNetID, Sub);
            EXPECT_EQ(grid.Source().DeviceID, Logic1106);
            grid.strGrdMianObjInfoSelectCell(1);
            grid.editSubNetID->setText(QStringLiteral("1"));
            grid.editDeviceID->setText(QStringLiteral("33"));
            // Leaving the editors puts the typed address into the grid's row; the save comes after
            // that.
            grid.ExitVisibleEditors();
            EXPECT_TRUE(grid.btnModifilyClick());
        },
        [](TfrmEditMainObj& grid) { grid.btnExit->click(); });
    ASSERT_TRUE(shown);
    // The bytes after the first are subnet and device: 0x01 and 0x21, which is 33.
    EXPECT_EQ(SimLogicMember(Device(), 62, 1).mid(1, 2), QByteArray::fromHex("0121"));
    // The group is not selected again here: closing the target grid must itself bring the member
    // grid up to date.
    EXPECT_EQ(MemberCell(3, 1), "33");
}

} // namespace

} // namespace test_AllControlGroupsBus
