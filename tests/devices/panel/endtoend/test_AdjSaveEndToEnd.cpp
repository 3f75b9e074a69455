// The adjust-save dialog as the installer reaches it from the panel editor's key page (configuration menu), in
// both languages, over the program's UDP way to the simulator on loopback: a full-setting LCD HVAC panel, the
// wireless panel 59 on page 2 of a remote address and a plain LED panel (from the keyboard, saved through the closing
// question), each written and read back on reopening.

#include "tests/devices/panel/endtoend/PanelKeyPageOverUdpTest.h"

#include "devices/panel/dialogs/unitAdjustSave.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"

#include <QApplication>
#include <QTest>

namespace test_AdjSaveEndToEnd {

namespace {

constexpr quint8 AdjSaveHVAC = 70;       // LCD HVAC panel 79 (full settings, 16-byte blocks)
constexpr quint8 AdjSaveWireless = 71;   // wireless panel 59 (17-byte adjust-save block)

void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class TAdjSaveEndToEndTest : public TPanelKeyPageOverUdpTest {
protected:
    void AddDevices() override
    {
        AddPanel(AdjSaveHVAC, 79).Memory["stateset"] = QByteArray(16, char(1));
        AddPanel(AdjSaveWireless, 59);
        bus.FindDevice(1, LedPanel)->Memory["stateset"] = QByteArray(8, char(1));
        for (int key = 1; key <= 8; ++key) {
            StoreKey(AdjSaveHVAC, key, 1);
            StoreKey(LedPanel, key, 1);
        }
        for (int key = 1; key <= 16; ++key)
            StoreKey(AdjSaveWireless, key, 1, QString(), 1);
    }
    static QString Note(const char* table, int id)
    {
        return Rows(QStringLiteral("select %1 from %2 where ID=?").arg(LanguageNoteColumn(), table), {id}).value(0);
    }
    // The dialog opened from the key page's menu; `act` runs on it once it is shown.
    static void FromMenu(TPanelKeyPage* keys, const std::function<void(TfrmAdjSave&)>& act)
    {
        WithShownDialog<TfrmAdjSave>(AdjSaveFormName, [&] { keys->popuAdjustSaveClick(); }, act);
    }
    QByteArray Stored(quint8 deviceID, const char* slot) { return bus.FindDevice(1, deviceID)->Memory[slot]; }

};

TEST_P(TAdjSaveEndToEndTest, SettingsAreWrittenAndReadBackOnEachKindOfPanel)
{
    const QString kept = Note("tmpStateSaveInfo", 1);
    const QString valid = Note("defValid", 1);

    // Full settings: key 2 kept and enabled; the state block goes back as the panel had it.
    TPanelKeyPage* keys = ChooseOnKeyPage(AdjSaveHVAC);
    FromMenu(keys, [&](TfrmAdjSave& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmSetState", "00003"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no hourglass over the dialog once it is shown";
        EXPECT_EQ(dialog.strgrd->RowCount(), 9);
        dialog.SelectCell(2);
        Choose(dialog.cboSave, 1);
        Choose(dialog.cboEnable, 1);
        dialog.bitbtnModifyDevice->click();
    });
    QByteArray adjust(16, '\0');
    adjust[1] = char(0x11);
    EXPECT_EQ(Stored(AdjSaveHVAC, "adjustsave"), adjust);
    EXPECT_EQ(Stored(AdjSaveHVAC, "stateset"), QByteArray(16, char(1)));
    FromMenu(keys, [&](TfrmAdjSave& dialog) {
        EXPECT_EQ(dialog.strgrd->Cells(2, 2), kept);
        EXPECT_EQ(dialog.strgrd->Cells(3, 2), valid);
    });

    // The wireless panel, remote address 2, page 2: key 1 at byte 8 of its 17, no state block.
    delete Editor();
    keys = ChooseOnKeyPage(AdjSaveWireless, 2);
    keys->cboRemoteAddr->setCurrentIndex(1);
    keys->cboRemoteAddrClick();
    requestsBefore = bus.Requests.size();
    FromMenu(keys, [&](TfrmAdjSave& dialog) {
        EXPECT_EQ(dialog.lblCurPageValue->text(), QStringLiteral("2"));
        dialog.SelectCell(1);
        Choose(dialog.cboSave, 1);
        Choose(dialog.cboEnable, 1);
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(PayloadsSince(0xE134), std::vector<QByteArray>{Bytes({1})});
    EXPECT_TRUE(PayloadsSince(0xE130).empty() && PayloadsSince(0xE132).empty());
    QByteArray wireless(17, '\0');
    wireless[8] = char(0x11);
    EXPECT_EQ(Stored(AdjSaveWireless, "adjustsave"), wireless);
    FromMenu(keys, [&](TfrmAdjSave& dialog) { EXPECT_EQ(dialog.strgrd->Cells(2, 1), kept); });

    // The plain panel, from the keyboard: Down on the state-save list, Tab away, Esc; Yes to the question writes
    // the code alone, and the state block with it.
    delete Editor();
    keys = ChooseOnKeyPage(LedPanel);
    TestMessages().Answers = {true};
    FromMenu(keys, [&](TfrmAdjSave& dialog) {
        dialog.SelectCell(1);
        ASSERT_TRUE(GiveFocus(dialog.cboSave));
        QTest::keyClick(dialog.cboSave, Qt::Key_Down);
        QTest::keyClick(dialog.cboSave, Qt::Key_Tab);
        EXPECT_EQ(dialog.strgrd->Cells(2, 1), kept);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_EQ(Stored(LedPanel, "adjustsave"), QByteArray::fromHex("0100000000000000"));
    EXPECT_EQ(Stored(LedPanel, "stateset"), QByteArray(8, char(1)));
    FromMenu(keys, [&](TfrmAdjSave& dialog) { EXPECT_EQ(dialog.strgrd->Cells(2, 1), kept); });

    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TAdjSaveEndToEndTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_AdjSaveEndToEnd
