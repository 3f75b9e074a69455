// The adjust-save dialog against simulated panels: what a full-setting model, the wireless panel 59, a plain
// panel and the adjust-save-only model 286 read, show and write (page bytes only, adjust-save before the state
// block), the refusals before anything is sent, a refused state write left for another try, and the closing
// question that only the state-save and enable lists raise.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitAdjustSave.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"

namespace test_AdjSaveDialog {

namespace {

// Simulated panels of this test on sub-net 1 (device ID: type).
constexpr quint8 AdjSaveHVAC = 60;       // LCD HVAC panel 79: full settings, 16-byte blocks, 8 keys
constexpr quint8 AdjSavePagedHVAC = 61;  // paged HVAC panel 84: 4 keys a page
constexpr quint8 AdjSaveWireless = 62;   // wireless panel 59: 17-byte adjust-save block, no state block
constexpr quint8 AdjSaveOnly = 63;       // 286: adjust-save only

void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class TAdjSaveDialogTest : public TPanelKeyPageTest {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        AddPanel(AdjSaveHVAC, 79);
        AddPanel(AdjSavePagedHVAC, 84);
        AddPanel(AdjSaveWireless, 59);
        AddPanel(AdjSaveOnly, 286);
        TestMessages().Clear();
        requestsBefore = bus.Requests.size();
    }
    void TearDown() override
    {
        TestMessages().Answers.clear();
        TPanelKeyPageTest::TearDown();
    }
    QByteArray& Stored(quint8 deviceID, const char* slot) { return bus.FindDevice(1, deviceID)->Memory[slot]; }
    static QString Note(const char* table, int id)
    {
        return Rows(QStringLiteral("select %1 from %2 where ID=?").arg(LanguageNoteColumn(), table), {id}).value(0);
    }
    bool Open(TfrmAdjSave& dialog, quint8 deviceID, quint16 type, quint8 page, quint8 keysPerPage,
              quint8 remoteIndex = 0)
    {
        return dialog.ReceiveValueFrmSrcForm(1, deviceID, remoteIndex, page, keysPerPage, type, ModelOf(deviceID),
                                             DIndexOf(deviceID));
    }
    static bool ColumnShown(const TfrmAdjSave& dialog, int col)
    {
        return !dialog.strgrd->isColumnHidden(dialog.strgrd->TableCol(col));
    }
};

TEST_F(TAdjSaveDialogTest, FullSettingModelShowsThePageAndWritesItsBytesAdjustSaveFirst)
{
    QByteArray adjust(16, '\0');
    adjust[8] = char(0x35);   // a code and an enable the lists do not know: shown as 1 and 1
    adjust[10] = char(0x10);
    Stored(AdjSavePagedHVAC, "adjustsave") = adjust;
    Stored(AdjSavePagedHVAC, "stateset") = QByteArray(16, char(1));

    TfrmAdjSave dialog;
    ASSERT_TRUE(Open(dialog, AdjSavePagedHVAC, 84, 3, 4));
    EXPECT_EQ(dialog.windowTitle(), Text("frmSetState", "00003"));
    EXPECT_EQ(PayloadsSince(0xE134), std::vector<QByteArray>{QByteArray()});
    EXPECT_EQ(PayloadsSince(0xE130).size(), 1u);
    EXPECT_TRUE(ColumnShown(dialog, 3) && ColumnShown(dialog, 4));
    const QString kept = Note("tmpStateSaveInfo", 1), notKept = Note("tmpStateSaveInfo", 0);
    const QString valid = Note("defValid", 1), invalid = Note("defValid", 0);
    EXPECT_EQ(Column(dialog.strgrd, 2), (QStringList{kept, notKept, notKept, notKept}));
    EXPECT_EQ(Column(dialog.strgrd, 3), (QStringList{valid, invalid, valid, invalid}));
    EXPECT_EQ(Column(dialog.strgrd, 4), QStringList(4, Note("defValid1", 1)));
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());

    // Key 2 (byte 9 of both blocks): state saved, enabled, not used.
    dialog.SelectCell(2);
    EXPECT_TRUE(dialog.cboSave->isVisibleTo(&dialog) && dialog.cboEnable->isVisibleTo(&dialog)
                && dialog.cboUse->isVisibleTo(&dialog));
    Choose(dialog.cboSave, 1);
    Choose(dialog.cboEnable, 1);
    Choose(dialog.cboUse, 0);
    requestsBefore = bus.Requests.size();
    dialog.bitbtnModifyDevice->click();
    QByteArray adjustSent(16, '\0');
    adjustSent[8] = char(0x11);   // written back as shown
    adjustSent[9] = char(0x11);
    adjustSent[10] = char(0x10);
    QByteArray stateSent(16, char(1));
    stateSent[9] = 0;
    EXPECT_EQ(OpsSent(requestsBefore), (std::vector<quint16>{0xE136, 0xE132}));
    EXPECT_EQ(PayloadsSince(0xE136), std::vector<QByteArray>{adjustSent});
    EXPECT_EQ(PayloadsSince(0xE132), std::vector<QByteArray>{stateSent});
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(dialog.HasUnsavedChange());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();

    TfrmAdjSave again;
    ASSERT_TRUE(Open(again, AdjSavePagedHVAC, 84, 3, 4));
    EXPECT_EQ(again.strgrd->Cells(2, 2), kept);
    EXPECT_EQ(again.strgrd->Cells(4, 2), Note("defValid1", 0));
}

TEST_F(TAdjSaveDialogTest, WirelessPanelNamesItsRemoteAddressAndWritesOnlyItsSeventeenBytes)
{
    QByteArray adjust(17, '\0');
    adjust[8] = char(0x11);
    adjust[9] = char(0x05);   // a code the list does not name: shown empty, kept on writing
    adjust[10] = char(0x21);  // enables the list does not name (2 and 15): shown empty, kept on writing
    adjust[11] = char(0xF0);
    Stored(AdjSaveWireless, "adjustsave") = adjust;

    TfrmAdjSave dialog;
    ASSERT_TRUE(Open(dialog, AdjSaveWireless, 59, 2, 8, 2));
    EXPECT_EQ(PayloadsSince(0xE134), std::vector<QByteArray>{Bytes({2})});
    EXPECT_TRUE(PayloadsSince(0xE130).empty());
    EXPECT_TRUE(ColumnShown(dialog, 3));
    EXPECT_FALSE(ColumnShown(dialog, 4));
    EXPECT_EQ(dialog.strgrd->Cells(2, 1), Note("tmpStateSaveInfo", 1));
    EXPECT_EQ(dialog.strgrd->Cells(3, 1), Note("defValid", 1));
    EXPECT_TRUE(dialog.strgrd->Cells(2, 2).isEmpty());
    EXPECT_EQ(dialog.strgrd->Cells(2, 3), Note("tmpStateSaveInfo", 1));
    EXPECT_TRUE(dialog.strgrd->Cells(3, 3).isEmpty() && dialog.strgrd->Cells(3, 4).isEmpty());
    dialog.SelectCell(2);
    EXPECT_FALSE(dialog.cboSave->isVisibleTo(&dialog)) << "a row without its texts takes no list";

    dialog.SelectCell(1);
    EXPECT_FALSE(dialog.cboUse->isVisibleTo(&dialog));
    Choose(dialog.cboSave, 0);
    dialog.bitbtnModifyDevice->click();
    QByteArray sent = adjust;
    sent[8] = char(0x10);
    EXPECT_EQ(PayloadsSince(0xE136), std::vector<QByteArray>{sent});
    EXPECT_TRUE(PayloadsSince(0xE132).empty());
}

TEST_F(TAdjSaveDialogTest, PlainAndAdjustSaveOnlyModelsWriteWhatTheyKeep)
{
    // Outside the full-setting models: the plain code, and the state block as read from the hidden column.
    Stored(LedPanel, "adjustsave") = QByteArray::fromHex("1200000000000000");
    Stored(LedPanel, "stateset") = QByteArray(8, char(1));
    {
        TfrmAdjSave dialog;
        ASSERT_TRUE(Open(dialog, LedPanel, 172, 1, 8));
        EXPECT_FALSE(ColumnShown(dialog, 3) || ColumnShown(dialog, 4));
        dialog.SelectCell(3);
        EXPECT_FALSE(dialog.cboEnable->isVisibleTo(&dialog) || dialog.cboUse->isVisibleTo(&dialog));
        Choose(dialog.cboSave, 1);
        dialog.bitbtnModifyDevice->click();
    }
    EXPECT_EQ(PayloadsSince(0xE136), std::vector<QByteArray>{QByteArray::fromHex("0100010000000000")});
    EXPECT_EQ(PayloadsSince(0xE132), std::vector<QByteArray>{QByteArray(8, char(1))});

    // 286: the adjust-save block alone, read without a payload.
    requestsBefore = bus.Requests.size();
    TfrmAdjSave dialog;
    ASSERT_TRUE(Open(dialog, AdjSaveOnly, 286, 1, 8, 3));
    dialog.SelectCell(1);
    Choose(dialog.cboEnable, 1);
    dialog.bitbtnModifyDevice->click();
    EXPECT_EQ(OpsSent(requestsBefore), (std::vector<quint16>{0xE134, 0xE136}));
    EXPECT_EQ(PayloadsSince(0xE134), std::vector<QByteArray>{QByteArray()});
    EXPECT_EQ(PayloadsSince(0xE136), std::vector<QByteArray>{QByteArray::fromHex("1000000000000000")});
}

TEST_F(TAdjSaveDialogTest, RefusalsSendNothingAndARefusedStateWriteCanBeRetried)
{
    // Page 2 of a panel whose blocks hold one page of keys: refused before the read.
    {
        TfrmAdjSave dialog;
        EXPECT_FALSE(Open(dialog, LedPanel, 172, 2, 8));
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAdjSave", "00010")});
        EXPECT_TRUE(bus.Requests.size() == requestsBefore);
    }
    // A failed read: writing would put zeros over every page of the panel.
    TestMessages().Clear();
    bus.FindDevice(1, AdjSaveHVAC)->Silent = true;
    {
        TfrmAdjSave dialog;
        ASSERT_TRUE(Open(dialog, AdjSaveHVAC, 79, 1, 8));
        dialog.bitbtnModifyDevice->setEnabled(true);
        dialog.bitbtnModifyDevice->click();
        EXPECT_EQ(TestMessages().Messages, (QStringList{Text("public", "99915"), Text("frmAdjSave", "00011")}));
        EXPECT_TRUE(PayloadsSince(0xE136).empty());
    }
    bus.FindDevice(1, AdjSaveHVAC)->Silent = false;

    // Without the modify right nothing is written and the change stays.
    TestMessages().Clear();
    TfrmAdjSave dialog;
    ASSERT_TRUE(Open(dialog, AdjSaveHVAC, 79, 1, 8));
    dialog.SelectCell(1);
    Choose(dialog.cboSave, 1);
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    dialog.bitbtnModifyDevice->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(PayloadsSince(0xE136).empty());
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());

    // The panel takes the adjust-save block but refuses the state block: not done, the save can be tried again.
    CurUserIsCanModify = true;
    CurUserIsAdmin = true;
    TestMessages().Clear();
    bus.FindDevice(1, AdjSaveHVAC)->FailFrom(0xE132, 1, true);
    dialog.bitbtnModifyDevice->click();
    EXPECT_EQ(PayloadsSince(0xE136).size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(dialog.HasUnsavedChange());
    EXPECT_EQ(dialog.strgrd->Cells(2, 1), Note("tmpStateSaveInfo", 1));
}

TEST_F(TAdjSaveDialogTest, ClosingAsksOnlyAfterAStateSaveOrEnableChange)
{
    // The use list alone: closed without a question, nothing written.
    {
        TfrmAdjSave dialog;
        ASSERT_TRUE(Open(dialog, AdjSaveHVAC, 79, 1, 8));
        dialog.SelectCell(2);
        Choose(dialog.cboUse, 1);
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        dialog.show();
        dialog.close();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
    }
    // The enable list: asked; No closes without writing, Yes writes.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        TestMessages().Clear();
        TestMessages().Answers = {answer};
        requestsBefore = bus.Requests.size();
        TfrmAdjSave dialog;
        ASSERT_TRUE(Open(dialog, AdjSaveHVAC, 79, 1, 8));
        dialog.SelectCell(4);
        Choose(dialog.cboEnable, 1);
        dialog.show();
        dialog.close();
        EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
        EXPECT_EQ(PayloadsSince(0xE136).size(), answer ? 1u : 0u);
    }
    EXPECT_EQ(quint8(bus.FindDevice(1, AdjSaveHVAC)->Memory["adjustsave"].at(3)), 0x10);
}

} // namespace

} // namespace test_AdjSaveDialog
