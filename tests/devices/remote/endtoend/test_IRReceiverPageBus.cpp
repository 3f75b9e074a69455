// The IR editor's receiver page as an installer uses it: the editor opened from the main window's on-line list
// against the simulated receiver 303 over UDP on loopback, in both languages: the eight keys' remarks and modes as
// the receiver keeps them, and the modes changed in the key-mode dialog read back from the receiver when it closes.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/SensorEditorBusTest.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/remote/dialogs/unitSetModeNew.h"
#include "devices/remote/window/unitRemoteReceiverPage.h"
#include "devices/remote/window/unitRemoteSender.h"
#include "foundation/zanLookup.h"
#include "foundation/zanPublicConnection.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Seeds a simulated receiver with eight keys, opens the receiver tab, which reads them, and then
// drives the page's two modal dialogs by running a function inside each while it is open. Results
// are checked in the grid, in the payloads recorded on the bus and in the receiver's memory. The
// number of remark reads, eight for a full pass over the keys, tells whether the page went back to
// the receiver. Keys count from 1 on the page and from 0 in memory and payloads.
constexpr quint8 Sub = 1;
constexpr quint8 Receiver = 104;

class IRReceiverPageBus : public TSensorEditorBusTest {
protected:
    void SetUp() override
    {
        TSensorEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        receiver = &bus.AddDevice(Sub, Receiver, 303, "Hall receiver");
        // Each key gets its own remark, and the modes run 0, 1, 2, 0, 1, 2, 0, 1, so rows shown in
        // the wrong order would be noticed. Key 3, for example, is index 2 with remark "Key 3" and
        // mode 2.
        for (int key = 0; key < 8; ++key) {
            receiver->Memory[QByteArray("irrkremark") + char(key)] = QByteArray("Key ").append(char('1' + key)).leftJustified(20, ' ');
            receiver->Memory[QByteArray("irrkmode") + char(key)] = BytesOf({quint8(key % 3)});
        }
    }

    // Choosing the tab starts the reading of the keys. Null means that the editor did not open.
    TRemoteReceiverPage* OpenReceiverPage(quint8 language)
    {
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Receiver, 303, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
        return editor->tabsheetReveiver;
    }
    // Starts at row 1 to leave out the heading, and trims because kept remarks are padded with
    // spaces to 20 characters.
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row).trimmed();
        return cells;
    }
    static QString ModeText(int mode) { return GetNoteFrmID(PublicQuery1, QStringLiteral("defNewKeyMode"), quint8(mode)); }

    TSimDevice* receiver = nullptr;
};

TEST_F(IRReceiverPageBus, TheKeysAreReadWhenChosenAndReadAgainAfterTheModesChanged)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // The bus keeps the first language's reads, so each pass counts from here.
        const std::size_t remarkReads = bus.PayloadsOf(0xD93A).size();
        TRemoteReceiverPage* page = OpenReceiverPage(language);
        ASSERT_NE(page, nullptr);
        TZanStringGrid* keys = page->strgrdRemoterKey;
        ASSERT_EQ(bus.PayloadsOf(0xD93A).size(), remarkReads + 8);
        // The modes are read up to the last key, index 7.
        EXPECT_EQ(bus.PayloadsOf(0xD940).back(), BytesOf({7}));
        EXPECT_EQ(Column(keys, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(Column(keys, 2).first(), QStringLiteral("Key 1"));
        EXPECT_EQ(Column(keys, 2).last(), QStringLiteral("Key 8"));
        QStringList modes;
        for (int key = 0; key < 8; ++key)
            modes << ModeText(key % 3);
        EXPECT_EQ(Column(keys, 3), modes);

        // Key 1's mode one down in the dialog, saved: the receiver keeps it and the page reads the keys again.
        const std::size_t readsBefore = bus.PayloadsOf(0xD93A).size();
        // The Down key moves key 1 from mode 0 to mode 1, and the combo box needs the focus first
        // to be the one receiving it. The click then saves.
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(page->bitbtnSetModeNew, [](TfrmSetModeNew& dialog) {
            dialog.cboKeyMode[0]->setFocus();
            QTest::keyClick(dialog.cboKeyMode[0], Qt::Key_Down);
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        }));
        EXPECT_EQ(Kept(receiver, QByteArray("irrkmode") + char(0)), BytesOf({1}));
        EXPECT_EQ(bus.PayloadsOf(0xD93A).size(), readsBefore + 8) << "read again on closing";
        EXPECT_EQ(keys->Cells(3, 1), ModeText(1));
        // Closed without a change: nothing is read.
        const std::size_t readsAfter = bus.PayloadsOf(0xD93A).size();
        // The empty function touches nothing in the dialog, so closing it must not cost another
        // eight reads.
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(page->bitbtnSetModeNew, [](TfrmSetModeNew&) {}));
        EXPECT_EQ(bus.PayloadsOf(0xD93A).size(), readsAfter);
        // Puts back the seeded mode; otherwise the second language would find key 1 in mode 1 and
        // the comparison of the mode column would fail.
        receiver->Memory[QByteArray("irrkmode") + char(0)] = BytesOf({0});
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(IRReceiverPageBus, AKeyRemarkEditedInItsDialogIsWhatTheReceiverKeepsAndThePageShows)
{
    TRemoteReceiverPage* page = OpenReceiverPage(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPanelKeyRemark>(page->bitbtnEditKeyRemarkInReceiver,
                                                           [](TfrmEditPanelKeyRemark& dialog) {
        // A failed assertion here leaves only this function, not the whole test; the checks after
        // the dialog still run.
        ASSERT_EQ(dialog.strgrdRemark->Cells(2, 2).trimmed(), QStringLiteral("Key 2"));
        dialog.SelectCell(2);
        dialog.editRemark->setText(QStringLiteral("Fan"));
        // Setting the text from code is not the same as typing and leaving the field, so the two
        // handlers are called by hand, change before exit, ahead of saving.
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    EXPECT_EQ(bus.PayloadsOf(0xD93C).back(), BytesOf({1}) + QByteArray("Fan").leftJustified(20, ' ')) << "key 2 is index 1";
    EXPECT_EQ(Kept(receiver, QByteArray("irrkremark") + char(1)), QByteArray("Fan").leftJustified(20, ' '));
    // The page already shows the new remark before any refresh is asked for.
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2), QStringLiteral("Fan"));
    // The refresh fetches the remark from the receiver, where it is padded to 20 characters, hence
    // the trimming in the next check.
    page->pomnuitemRefreshInReceiver->trigger();
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2).trimmed(), QStringLiteral("Fan")) << "read back";
}

} // namespace
