// The fire level dialog against the simulated modules: a hotel module's key with its relay and curtain states,
// a plain module's levels set for every channel at once, and from the editor's fire page in both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditFireInterface.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace test_FireInterfaceDialog {

namespace {

constexpr quint8 FireDimmer = 30;   // a basic 12-channel dimmer with a fire input
constexpr quint16 FireDimmerType = 23;

// The dialog is built directly, with TFakeQueControl holding the level rows it edits, so a test
// sees both the payload on the bus and what goes back to the editor.
class FireInterfaceDialog : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(FireDimmer, FireDimmerType);
        TestMessages().Clear();
    }
    // Opens for the device way. The key matters for a hotel module; the plain module is opened
    // with 0 and shows no key.
    std::unique_ptr<TfrmEditFireInterface> Opened(quint8 deviceID, quint8 key)
    {
        auto dialog = std::make_unique<TfrmEditFireInterface>(nullptr);
        const quint16 type = TypeOf(deviceID);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, ModelOf(deviceID), quint8(GetDeviceAreaFrmDeviceType(type)), 1,
                                                   deviceID, type, key));
        return dialog;
    }
    static QString Note(const char* table, int id)
    {
        // Reads the text from the column of the current language, so expected values match in
        // either one. Table and column names cannot be bound and are put into the text.
        return Rows(QString("select %1 from %2 where ID=?").arg(LanguageNoteColumn(), table), {id}).value(0);
    }
};

TEST_F(FireInterfaceDialog, AHotelKeysStatesGoOutBehindTheKeyIndex)
{
    TFakeQueControl editor(GetDeviceAreaFrmDeviceType(603));
    // A reference, so the checks after the save see what the dialog wrote back.
    QList<QStringList>& rows = editor.Rows[int(TQueGrid::FireLevels)];
    const QString on = Note("defOnOff", 100);
    const QString off = Note("defOnOff", 0);
    const QString open = Note("defCurtainStatus", 1);
    // Channels 1, 2, 7 and 8 hold levels, 3 to 6 relay states, 9 a curtain state. Channel 10 has a
    // value but is neither edited nor sent.
    const QStringList values{"50", "100", on, off, on, off, "30", "40", open, "7"};
    for (int c = 1; c <= values.size(); ++c)
        rows << QStringList{QStringLiteral("%1-x").arg(c), values[c - 1]};
    auto dialog = Opened(Hotel, 3);
    EXPECT_TRUE(dialog->lblCurKeyValue->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->chkSynBright->isVisibleTo(dialog.get()));

    dialog->SelectCell(4);
    ASSERT_TRUE(dialog->cboRelayStatus->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->cboRelayStatus->currentText(), off);
    dialog->cboRelayStatus->setCurrentIndex(dialog->cboRelayStatus->findText(on));
    // Choosing an entry does not end the edit; the exit handler is called as when the box loses
    // the focus.
    dialog->cboStatusExit(dialog->cboRelayStatus);
    // The relay box of channel 4 stays visible because selecting channel 10 changes nothing.
    dialog->SelectCell(10);
    EXPECT_TRUE(dialog->cboRelayStatus->isVisibleTo(dialog.get())) << "channel 10 opens no editor";
    EXPECT_FALSE(dialog->panQueBright->isVisibleTo(dialog.get()));
    dialog->SelectCell(1);
    ASSERT_TRUE(dialog->panQueBright->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->scrbarBright->value(), 50);
    dialog->scrbarBright->setValue(60);
    dialog->scrbarBrightExit();

    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xEA0C).size(), 1u);
    // Key 3 goes out as index 02, then nine channels: 3C is the new 60, 64 is 100. The relays send
    // 64 for on and 00 for off, with channel 4 now on. 1E and 28 are 30 and 40, and 01 is the open
    // curtain.
    EXPECT_EQ(bus.PayloadsOf(0xEA0C).front(), Hex("02 3C 64 64 64 64 00 1E 28 01"));
    EXPECT_EQ(rows.value(0).value(1), "60");
    EXPECT_EQ(rows.value(3).value(1), on);
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

TEST_F(FireInterfaceDialog, APlainModulesLevelGoesToEveryChannelAndAFailedWriteKeepsTheGrid)
{
    TFakeQueControl editor(GetDeviceAreaFrmDeviceType(FireDimmerType));
    QList<QStringList>& rows = editor.Rows[int(TQueGrid::FireLevels)];
    for (int c = 1; c <= 12; ++c)
        rows << QStringList{QString::number(c), QString::number(c)};
    auto dialog = Opened(FireDimmer, 0);
    EXPECT_FALSE(dialog->lblCurKeyValue->isVisibleTo(dialog.get()));
    dialog->chkSynBright->setChecked(true);
    // With the box ticked, the level set on channel 2 applies to all 12. The exit handler is not
    // called here, and the 80 still goes out.
    dialog->SelectCell(2);
    dialog->scrbarBright->setValue(80);
    EXPECT_EQ(dialog->panBright->text(), "80");

    bus.FindDevice(1, FireDimmer)->Silent = true;
    dialog->bitbtnModifyDeviceClick();
    // Row 5 is channel 6, still at its own level. The rows change only after the module has
    // answered, and the button stays on for another try.
    EXPECT_EQ(rows.value(5).value(1), "6") << "the editor keeps its levels after a failed write";
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());

    bus.FindDevice(1, FireDimmer)->Silent = false;
    TestMessages().Clear();
    // The same dialog tries again with the level it kept, so nothing has to be entered twice.
    dialog->bitbtnModifyDeviceClick();
    // The last payload is taken, since the silent attempts may stand before it in the log. It has
    // one byte per channel and no key index.
    EXPECT_EQ(bus.PayloadsOf(0xEFFA).back(), QByteArray(12, char(80)));
    EXPECT_EQ(rows.value(11).value(1), "80");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

class FireInterfaceDialogEndToEnd : public FireInterfaceDialog, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        FireInterfaceDialog::SetUp();
        // Opened after the base set-up, so the texts read during the test are in the parameter's
        // language.
        OpenLanguageFile(GetParam());
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        FireInterfaceDialog::TearDown();
    }
};

TEST_P(FireInterfaceDialogEndToEnd, ALevelWrittenFromTheFirePageIsReadBack)
{
    TfrmQueControl* editor = Open(FireDimmer);
    editor->pageQueControl->setCurrentWidget(editor->tabFire);
    bool shown = false;
    // Set before the click, because the click waits until the modal dialog is closed; the timer
    // fires inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = FindFormAs<TfrmEditFireInterface>(QString::fromLatin1(EditFireInterfaceFormName));
        if (!dialog)
            return;
        shown = dialog->isVisible();
        EXPECT_EQ(dialog->windowTitle(), dialog->grpModify->title());
        dialog->SelectCell(2);
        dialog->scrbarBright->setValue(66);
        // Ends the edit of channel 2, so the 66 is in the dialog's levels before the save.
        dialog->scrbarBrightExit();
        dialog->bitbtnModifyDevice->click();
        dialog->bitbtnClose->click();
    });
    editor->tabFire->bitbtnEditFireLevel->click();
    ASSERT_TRUE(shown) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(editor->tabFire->strgrdFire->Cells(2, 2).trimmed(), "66");
    // The first check could be met by the value the dialog handed back; after the refresh the page
    // has to show it anew.
    editor->tabFire->mnuRefreshInFire->trigger();
    EXPECT_EQ(editor->tabFire->strgrdFire->Cells(2, 2).trimmed(), "66");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FireInterfaceDialogEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_FireInterfaceDialog
