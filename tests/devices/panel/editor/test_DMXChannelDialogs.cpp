// The DMX input module's channel dialogs against the simulated module 2214 in this process (fake clock, no
// sockets): the threshold dialog's checks, its one write of start address and thresholds, the working rows and
// the editor's grid; the channel remark dialog on the channel page.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "devices/panel/dmx/unitEditTarryValue.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanConvert.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "ui/grids/zanStringGrid.h"

#include <memory>

namespace test_DMXChannelDialogs {

namespace {

// Opens the editor of a simulated DMX input module and checks its two channel dialogs from the
// edit to the wire and back. A threshold passes through four places: the dialog's grid, the
// module, the TarryValue rows of tmpKey and the editor's channel grid. Storing sends the values to
// the module and updates the rows once it has answered; the editor's grid follows only when the
// dialog closes with done(). The tests compare these places after success, refusal and silence.
constexpr quint8 Module = 42;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Opens the module's editor before each test with channel 1 chosen. The preset thresholds are 10
// to 80 in steps of ten, which later expectations rely on.
class TDMXChannelDialogTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        // The module is preset before the editor opens, so the editor loads those values.
        PresetSimDMXInput(AddPanel(Module, SimDMXInputType));
        window = OpenModule(Module);
    }
    TfrmDMX* OpenModule(quint8 deviceID)
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = deviceID;
        device.DeviceType = SimDMXInputType;
        device.DeviceArea = 14;
        device.Model = ModelOf(deviceID);
        device.FromDevice = true;
        // EXPECT is used because a fatal ASSERT needs a function returning void, and this one
        // returns the editor.
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        TfrmDMX* editor = FindFormAs<TfrmDMX>(QStringLiteral("frmDMX"));
        editor->pagePanel->setCurrentWidget(editor->tabsheetKeyFun);
        // Chooses channel 1, as a user would before opening a channel dialog. Without a chosen
        // channel the threshold button refuses.
        editor->tabsheetKeyFun->strgrdKeyInKeySelectCell(1);
        return editor;
    }
    // Creates the dialog from the form registry and hands ownership to the caller. Whether it
    // accepted its input is left in `shown`, which always describes the latest call; way 0 works
    // on the device and way 1 on the database.
    std::unique_ptr<TfrmEditTarryValue> Thresholds(quint8 way = 0)
    {
        std::unique_ptr<TfrmEditTarryValue> dialog(
            static_cast<TfrmEditTarryValue*>(CreateRegisteredForm(QString::fromLatin1(EditTarryValueFormName))));
        shown = dialog->ReceiveValueFrmSrcForm(way, ModelOf(Module), 1, Module, QStringLiteral("1"), QString(), false,
                                               0);
        return dialog;
    }
    static void Type(TfrmEditTarryValue& dialog, int row, const QString& text)
    {
        // Calls the handlers in the order an edit triggers them: the row is chosen, the text
        // changes, then the editor is left.
        dialog.SelectCell(row);
        dialog.editValue->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    static QString DIndex() { return Rows("select DIndex from tmpDevice where DeviceID=?", {Module}).value(0); }
    // Tests that need an address call this before creating the dialog. A failed ASSERT in here
    // ends only this helper, not the test that called it.
    static void SetStartAddr(int addr)
    {
        ASSERT_TRUE(ExecSQL("update tmpDevice set DMXChannelStartAddr=? where DIndex=?", {addr, DIndex().toInt()}));
    }
    static QStringList StoredThresholds()
    {
        // Sorted by KeyIndex, so entry 0 of the list is channel 1 and entry 7 is channel 8.
        return Rows("select TarryValue from tmpKey where DIndex=? and KeyIndex between 1 and 8 order by KeyIndex",
                    {DIndex().toInt()});
    }
    // Cells takes the column first: column 2 holds the remark and column 3 the threshold, with
    // channel 1 in row 1.
    TZanStringGrid* ChannelGrid() const { return window->tabsheetKeyFun->strgrdKeyInKey; }

    TfrmDMX* window = nullptr;
    bool shown = false;
};

TEST_F(TDMXChannelDialogTest, StoreWritesStartAddressAndThresholdsThenTheRowsAndTheEditorGrid)
{
    SetStartAddr(300);
    auto dialog = Thresholds();
    ASSERT_TRUE(shown);
    // Eight channels and the heading row.
    ASSERT_EQ(dialog->strgrd->RowCount(), 9);
    EXPECT_EQ(dialog->strgrd->Cells(2, 8), QStringLiteral("80"));
    Type(*dialog, 1, QStringLiteral("15"));
    dialog->bitbtnModifyDeviceClick();

    // The start address goes first, high byte before low byte: 300 is 0x012C. The seven unedited
    // thresholds travel in the same request, so a store always covers the whole module.
    EXPECT_EQ(bus.PayloadsOf(0xEFF6), std::vector<QByteArray>{Bytes({0x01, 0x2C, 15, 20, 30, 40, 50, 60, 70, 80})});
    EXPECT_EQ(StoredThresholds().value(0), QStringLiteral("15"));
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(ChannelGrid()->Cells(3, 1), QStringLiteral("10")) << "the editor's grid waits for the close";
    dialog->done(0);
    EXPECT_EQ(ChannelGrid()->Cells(3, 1), QStringLiteral("15"));
    // Read back from the module.
    ASSERT_TRUE(ExecSQL("update tmpKey set TarryValue=0 where DIndex=?", {DIndex().toInt()}));
    // The rows were set to 0 just before, so the 15 found afterwards must have come from the
    // module.
    ASSERT_TRUE(ReadDMXStartAddr(1, Module, 0));
    EXPECT_EQ(StoredThresholds().value(0), QStringLiteral("15"));
}

TEST_F(TDMXChannelDialogTest, EditsOutsideOneToNinetyNineBecomeOne)
{
    auto dialog = Thresholds();
    // Leaving the editor empty stores 1, and the row counts as modified because it held 20.
    Type(*dialog, 2, QString());
    EXPECT_EQ(dialog->strgrd->Cells(2, 2), QStringLiteral("1"));
    EXPECT_TRUE(dialog->IsRowModified(2));

    // The steps of Type are written out without the final exit, to show that 100 is replaced while
    // typing and not only when the editor is left.
    dialog->SelectCell(3);
    dialog->editValue->setText(QStringLiteral("100"));
    dialog->ValueEditorChange();
    EXPECT_EQ(dialog->editValue->text(), QStringLiteral("1"));
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the range is named";
    EXPECT_TRUE(bus.PayloadsOf(0xEFF6).empty());
}

TEST_F(TDMXChannelDialogTest, NothingIsSentWithoutAValidStartAddressOrThreshold)
{
    struct TCase {
        int StartAddr;
        QString Channel3;
        const char* Message;
    };
    // Each case has one fault. Addresses 0 and 505 come with a valid threshold of 30, and the
    // "N/A" threshold comes with the valid address 17, so the message shows which check refused.
    for (const TCase& c : {TCase{0, "30", "00003"}, TCase{505, "30", "00003"}, TCase{17, "N/A", "00002"}}) {
        TestMessages().Clear();
        SetStartAddr(c.StartAddr);
        auto dialog = Thresholds();
        // Written straight into the grid, because the value editor would turn such a text into 1
        // before the store could see it.
        dialog->strgrd->SetCells(2, 3, c.Channel3);
        dialog->bitbtnModifyDeviceClick();
        EXPECT_TRUE(bus.PayloadsOf(0xEFF6).empty()) << c.StartAddr;
        EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
        // The shown message has its numbers filled in, so only the part before the first
        // placeholder is compared.
        EXPECT_TRUE(TestMessages().Messages.value(0).startsWith(Text("frmEditTarryValue", c.Message).section('%', 0, 0)))
            << c.StartAddr;
    }
}

TEST_F(TDMXChannelDialogTest, ASilentModuleLeavesTheRowsAndTheEditorAsTheyWere)
{
    SetStartAddr(17);
    auto dialog = Thresholds();
    Type(*dialog, 1, QStringLiteral("33"));
    // Silenced after the dialog has opened, so that only the store goes unanswered.
    bus.FindDevice(1, Module)->Silent = true;
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(StoredThresholds().value(0), QStringLiteral("10"));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    // Answers no to the question about unsaved thresholds on closing.
    TestMessages().Answers = {false};
    dialog->done(0);
    EXPECT_EQ(ChannelGrid()->Cells(3, 1), QStringLiteral("10"));
}

TEST_F(TDMXChannelDialogTest, ClosingWithoutSavingShowsWhatTheModuleHolds)
{
    // One store reaches the module; a second one does not, and closing declines to store it again.
    SetStartAddr(17);
    // The module answers the first store, which makes 15 and 20 the values to return to.
    auto dialog = Thresholds();
    Type(*dialog, 1, QStringLiteral("15"));
    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(StoredThresholds().mid(0, 2), (QStringList{"15", "20"}));
    Type(*dialog, 2, QStringLiteral("44"));
    bus.FindDevice(1, Module)->Silent = true;
    dialog->bitbtnModifyDeviceClick();
    TestMessages().Answers = {false};
    dialog->done(0);
    // On closing, the editor's grid shows the confirmed 15 and 20, not the 44 still standing in
    // the dialog.
    EXPECT_EQ(ChannelGrid()->Cells(3, 1), QStringLiteral("15"));
    EXPECT_EQ(ChannelGrid()->Cells(3, 2), QStringLiteral("20")) << "the unsaved 44 is not shown";
    // The module must answer again for the read below, which proves that 44 never reached it.
    bus.FindDevice(1, Module)->Silent = false;
    ASSERT_TRUE(ReadDMXStartAddr(1, Module, 0));
    EXPECT_EQ(StoredThresholds().mid(0, 2), (QStringList{"15", "20"}));
}

TEST_F(TDMXChannelDialogTest, TheThresholdButtonAsksForAChannel)
{
    // The page takes the chosen channel from this label, so clearing it undoes the choice made in
    // OpenModule.
    window->tabsheetKeyFun->lblKeyValueInKey->clear();
    window->tabsheetKeyFun->btnEditTarryvalueClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmDMX", "00012")});
    EXPECT_TRUE(window->tabsheetKeyFun->btnEditTarryvalue->isEnabled());
}

TEST_F(TDMXChannelDialogTest, TheDatabaseWayHasNoThresholdsToEdit)
{
    auto dialog = Thresholds(1);
    // The call returns false and gives its reason in a message.
    EXPECT_FALSE(shown);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditTarryValue", "00001")});
}

TEST_F(TDMXChannelDialogTest, ChannelRemarkIsWrittenAndShownOnTheChosenRow)
{
    // Channel 4 is chosen before the dialog opens, and the same row must still be current after it
    // closes.
    window->SelectKeyPageRow(7, 4);
    std::unique_ptr<TfrmEditPanelKeyRemark> dialog(static_cast<TfrmEditPanelKeyRemark*>(
        CreateRegisteredForm(QString::fromLatin1(EditPanelKeyRemarkFormName))));
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(0, ModelOf(Module), 1, Module, QString(), KeyRemarkDMX, false, 0, 0));
    EXPECT_EQ(dialog->windowTitle(), Text("frmEditChannelRemark", "05015"));
    EXPECT_EQ(dialog->strgrdRemark->Cells(1, 0), Text("public", "99912")) << "its rows are channels, not keys";
    // The dialog was not shown, so visibility is asked relative to it; isVisible() would be false
    // in any case.
    EXPECT_FALSE(dialog->lblPage->isVisibleTo(dialog.get()));
    dialog->SelectCell(4);
    dialog->editRemark->setText(QStringLiteral("Stage left"));
    dialog->ValueEditorExit();
    dialog->bitbtnModifyDeviceClick();
    // One byte for the channel, counted from one, then the remark padded with spaces to 20 bytes.
    // "Stage left" has 10 characters, so 10 spaces follow and the payload is 21 bytes long.
    EXPECT_EQ(bus.PayloadsOf(0xE006),
              std::vector<QByteArray>{Bytes({4}) + BusBytesFitting(QStringLiteral("Stage left"), 20).leftJustified(20, ' ')});
    dialog->done(0);
    EXPECT_EQ(ChannelGrid()->Cells(2, 4), QStringLiteral("Stage left"));
    EXPECT_EQ(ChannelGrid()->Row(), 4);
}

} // namespace

} // namespace test_DMXChannelDialogs
