// The block remark dialog, opened through its entry as the graphical editor opens it, against the simulated 1102
// (1/90), 1104 (1/91), 1106 (1/92), 1105 (1/93) and 1107 (1/94) over UDP on loopback: what it writes by model,
// read back from the device, and the records and strips left alone when the device refuses.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/dialogs/unitLogicTableModifilyRemark.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_LogicTableRemarkDialogBus {

namespace {

// Opens the block remark dialog through its entry interface, presses its modify handler and checks
// three things: the requests on the simulated bus, the records in LogicImages and
// LogicGroupRemarks, and the blocks reported for repainting. The tests fill those shared records
// before Open, since the dialog shows what they hold. Open then empties the request log and the
// messages, so what is counted afterwards comes from the handler.
class LogicTableRemarkDialogBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
    }
    // The dialog goes first, while the bus and the state set up by the base class still stand.
    void TearDown() override
    {
        dialog.reset();
        TEditorBusTest::TearDown();
    }
    TfrmModifilyLogicTableRemark& Open(quint8 language, quint8 device, quint16 type, quint16 logicNo, quint8 block)
    {
        LanguageType = language;
        OpenLanguageFile(language);
        auto [window, entry] = OpenFamilyDialog<ILogicTableRemarkEntry>(LogicTableRemarkFormName, nullptr);
        EXPECT_NE(entry, nullptr);
        // The entry takes the block before the logic number, the reverse of this helper's own
        // order.
        entry->ReceiveValueFrmSrcForm(1, device, block, logicNo, type);
        // The callback holds this fixture's pointer, so the dialog must not outlive the fixture.
        entry->SetRepaintBlock([this](int b) { repainted << b; });
        // Ownership moves from the returned window to the fixture, and a dialog left from an
        // earlier pass is destroyed here. The cast relies on the form name producing this very
        // class.
        dialog.reset(static_cast<TfrmModifilyLogicTableRemark*>(window.release()));
        dialog->show();
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }

    std::unique_ptr<TfrmModifilyLogicTableRemark> dialog;
    // Block indexes counted from 0, in the order the dialog asked for their repainting.
    QList<int> repainted;
};

TEST_F(LogicTableRemarkDialogBusTest, OnTheModelsWithoutOutputGroupsOnlyTheBlockRemarkIsWritten)
{
    for (auto [language, device, type] : {std::tuple(quint8(0), quint8(90), quint16(1102)), {1, 91, 1104}}) {
        SCOPED_TRACE(type);
        repainted.clear();
        // Open gets block index 2, while LogicImages and the label count from 1, so the same block
        // is number 3 there.
        LogicImages[3].PartRemark = QStringLiteral("Old");
        Open(language, device, type, 7, 2);
        EXPECT_EQ(dialog->lblLogicNoValue->text(), "7");
        EXPECT_EQ(dialog->lblTablevalue->text(), "3");
        EXPECT_EQ(dialog->editRemark->text(), "Old");
        EXPECT_FALSE(dialog->editOutputRemark->isVisible());
        EXPECT_FALSE(dialog->lbOutputRemark->isVisible());

        // Spaces at both ends are cut before the remark is kept, so the record below reads
        // "Stairs".
        dialog->editRemark->setText(QStringLiteral("  Stairs  "));
        ASSERT_TRUE(dialog->btnModifilyClick());
        EXPECT_EQ(bus.PayloadsOf(0xDA3A).size(), 1u);
        EXPECT_TRUE(bus.PayloadsOf(0xDA32).empty());
        EXPECT_EQ(LogicImages[3].PartRemark, "Stairs");
        // The repaint callback gets the index from 0, as it was passed in, and not the block
        // number 3.
        EXPECT_EQ(repainted, QList<int>{2});
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";

        // The record is emptied so that the text has to come back from the device.
        LogicImages[3].PartRemark.clear();
        ASSERT_TRUE(zanReadLogicTableRemark(1, device, 7, 3));
        EXPECT_EQ(LogicImages[3].PartRemark.trimmed(), "Stairs");
    }
}

TEST_F(LogicTableRemarkDialogBusTest, The1105To1107WriteTheOutputGroupOfTheBlockToo)
{
    // Only 93 and 94 are added here; 92 is there from SetUp.
    bus.AddDevice(1, 93, 1105);
    bus.AddDevice(1, 94, 1107);
    for (auto [language, device, type] :
         {std::tuple(quint8(1), quint8(93), quint16(1105)), {0, 92, 1106}, {1, 94, 1107}}) {
        SCOPED_TRACE(type);
        repainted.clear();
        // Logic number 2, block index 3: its output drives group (2 - 1) x 20 + 3 + 1 = 24.
        LogicGroupRemarks[24] = QStringLiteral("Old lights");
        Open(language, device, type, 2, 3);
        EXPECT_TRUE(dialog->editOutputRemark->isVisible());
        EXPECT_EQ(dialog->lbOutputRemark->text(), GetLanguageText("frmModifilyLogicTableRemark", "00009"));
        EXPECT_EQ(dialog->editOutputRemark->text(), "Old lights");
        dialog->editRemark->setText(QStringLiteral("Entrance"));
        dialog->editOutputRemark->setText(QStringLiteral("Porch lights "));
        ASSERT_TRUE(dialog->btnModifilyClick());
        ASSERT_EQ(bus.PayloadsOf(0xDA32).size(), 1u);
        // The payload starts with the group number in two bytes, high byte first: 0x0018 is 24.
        EXPECT_EQ(bus.PayloadsOf(0xDA32)[0].left(2), QByteArray::fromHex("0018"));
        EXPECT_EQ(LogicGroupRemarks[24], "Porch lights");
        EXPECT_EQ(LogicImages[4].PartRemark, "Entrance");
        EXPECT_EQ(repainted, QList<int>{3});

        LogicGroupRemarks.clear();
        ASSERT_TRUE(zanReadLogicGroupRemark(1, device, 24));
        EXPECT_EQ(LogicGroupRemarks[24].trimmed(), "Porch lights");
    }
}

TEST_F(LogicTableRemarkDialogBusTest, NothingIsKeptOrRepaintedUnlessTheDeviceTookTheRemark)
{
    LogicImages[1].PartRemark = QStringLiteral("Old");
    // Logic number 2 and block index 0 lead to group (2 - 1) x 20 + 0 + 1 = 21.
    LogicGroupRemarks[21] = QStringLiteral("Old group");
    Open(1, 92, 1106, 2, 0);

    // Only spaces: nothing to write.
    dialog->editRemark->setText(QStringLiteral("   "));
    // An empty remark stops the whole save, so the output group is not written either.
    EXPECT_FALSE(dialog->btnModifilyClick());
    EXPECT_TRUE(bus.Requests.empty());

    // Refused by the device: the block, its group and its strips keep what they had.
    bus.FindDevice(1, 92)->RefuseWrites = true;
    dialog->editRemark->setText(QStringLiteral("New"));
    dialog->editOutputRemark->setText(QStringLiteral("New group"));
    EXPECT_FALSE(dialog->btnModifilyClick());
    EXPECT_EQ(LogicImages[1].PartRemark, "Old");
    EXPECT_EQ(LogicGroupRemarks[21], "Old group");
    EXPECT_TRUE(repainted.isEmpty());
    // Both buttons work again after a refusal, so the user can retry or leave.
    EXPECT_TRUE(dialog->btnModifily->isEnabled());
    EXPECT_TRUE(dialog->btnExit->isEnabled());

    // Without the right to modify nothing is sent.
    bus.FindDevice(1, 92)->RefuseWrites = false;
    bus.Requests.clear();
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    EXPECT_FALSE(dialog->btnModifilyClick());
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_LogicTableRemarkDialogBus
