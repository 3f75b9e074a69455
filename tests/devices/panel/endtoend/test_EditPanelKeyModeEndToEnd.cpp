// The key-mode dialog as the installer reaches it from the panel editor's key page, in both languages, on the fake
// clock in this process and over the program's UDP way to the simulator on loopback: modes of an 8-key panel, of
// page 3 of a paged panel and of remote address 2 of a wireless receiver written and, after the key page's
// refresh, read back; a key set to mode 4 lists eight functions. The database way makes the function rows the
// key-function dialog then saves a target into.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"
#include "devices/panel/dialogs/unitEditPanelKeyMode.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "foundation/program/zanLocalAddress.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace test_EditPanelKeyModeEndToEnd {

namespace {

// Setting the index from code does not emit activated, which Qt sends only for a user's choice, so
// it is emitted by hand for the handlers that listen to it. A search that finds nothing gives -1
// and fails here, but the assertion leaves only this function and the caller goes on.
void Choose(QComboBox* list, int index)
{
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The first parameter is the language number. The second picks the way: true starts the UDP link,
// false leaves the requests in this process, so the same test body covers both.
class TEditKeyModeEndToEndTest : public TPanelKeyPageTest,
                                 public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        TestMessages().Clear();
        // Any question a dialog asks is answered yes unless a test says otherwise. TearDown puts
        // this back to false, because the setting is held outside the fixture.
        TestMessages().DefaultAnswer = true;
        TPanelsOverUdp::UseLanguage(quint8(std::get<0>(GetParam())));
        if (!std::get<1>(GetParam()))
            return;
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        // This also runs when the link was never started, as in the runs whose second parameter is
        // false.
        link.Stop();
        TestMessages().DefaultAnswer = false;
        TPanelKeyPageTest::TearDown();
    }
    // Sets page key `key` to `mode` in the dialog opened from the key page, saves to the panel and closes.
    static void SetMode(TPanelKeyPage* keys, int key, quint8 mode)
    {
        bool saved = false;
        // The timer is set before the click because the click may not return until the dialog is
        // closed; the steps then run from the dialog's own event loop. If no dialog is found,
        // saved stays false and the check after the click fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditPanelKeyMode>(QString::fromLatin1(EditPanelKeyModeFormName));
            if (!dialog)
                return;
            EXPECT_EQ(dialog->windowTitle(), Text("frmEditPanelKeyMode", "00370"));
            // Keys count from 1 and the combo boxes from 0, so key 3 uses box 2. The entry is
            // found by its stored mode number, not by its text, which keeps it independent of the
            // language.
            Choose(dialog->cboKeyMode[size_t(key - 1)], dialog->cboKeyMode[size_t(key - 1)]->findData(int(mode)));
            dialog->bitbtnModifyDevice->click();
            // The save button going grey is taken as the sign that the write succeeded, so it is
            // read before the dialog is closed.
            saved = !dialog->bitbtnModifyDevice->isEnabled();
            dialog->bitbtnClose->click();
        });
        keys->btnEditKeyMode->click();
        EXPECT_TRUE(saved);
    }
    static QString ModeShown(TPanelKeyPage* keys, int row) { return keys->strgrdKeyInKey->Cells(3, row).trimmed(); }

    TPanelsOverUdp link;
};

TEST_P(TEditKeyModeEndToEndTest, ModesAreWrittenAndReadBackOnPanelsOfEachKind)
{
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    SetMode(keys, 3, 4);
    // The write carries the modes of all eight keys, one byte each, so key 3 lands in the third
    // byte and the others stay 0.
    EXPECT_EQ(bus.PayloadsOf(0xE00A).back(), Bytes({0, 0, 4, 0, 0, 0, 0, 0}));
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(ModeShown(keys, 3), GetKeyModeNoteFrmID(4));
    Editor()->SelectKeyPageRow(PanelKeyPage, 3);
    // The grid's header row is taken off the count.
    EXPECT_EQ(keys->strgrdKeyFunInKey->RowCount() - 1, 8) << "mode 4 lists eight functions";

    delete Editor();
    keys = ChooseOnKeyPage(PagedPanel, 3);
    SetMode(keys, 2, 5);
    QByteArray paged(16, 0);
    // A page has four keys, so key 2 of page 3 is the panel's key (3 - 1) * 4 + 2 = 10, at index 9
    // of the sixteen modes.
    paged[9] = 5;
    EXPECT_EQ(bus.PayloadsOf(0xE00A).back(), paged);
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(ModeShown(keys, 2), GetKeyModeNoteFrmID(5));

    delete Editor();
    keys = ChooseOnKeyPage(Receiver);
    keys->cboRemoteAddr->setCurrentIndex(2);
    keys->cboRemoteAddrClick();
    SetMode(keys, 1, 2);
    // Eight mode bytes come first, with key 1 set to 2, and the ninth byte is the remote address,
    // here also 2.
    EXPECT_EQ(bus.PayloadsOf(0xE00A).back(), Bytes({2, 0, 0, 0, 0, 0, 0, 0, 2}));
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(ModeShown(keys, 1), GetKeyModeNoteFrmID(2));
    // Going back to another remote address shows that its key 1 still has mode 0, so the write did
    // not spread.
    keys->cboRemoteAddr->setCurrentIndex(0);
    keys->cboRemoteAddrClick();
    EXPECT_EQ(ModeShown(keys, 1), GetKeyModeNoteFrmID(0)) << "remote address 1 keeps its modes";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesBothWays, TEditKeyModeEndToEndTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

TEST_F(TPanelKeyPageTest, DatabaseWayModeFourMakesTheRowsTheKeyFunctionDialogSavesInto)
{
    TestMessages().Clear();
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model, Remark) "
                        "values (7, 1, ?, 172, ?, 'stored')",
                        {LedPanel, ModelOf(LedPanel)}));
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark, KeyMode) values (7, 1, 'Door', 1), "
                        "(7, 2, 'Hall', 1), (7, 3, 'Bed', 1)"));
    // Each key starts with a single function row, so rows 2 to 8 of key 3 can come only from the
    // mode change below.
    ASSERT_TRUE(ExecSQL("insert into tblKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType) values (7, 1, 1, 0), "
                        "(7, 2, 1, 0), (7, 3, 1, 0)"));
    // The count is taken before either dialog exists, so the last check covers both of them.
    const std::size_t before = bus.Requests.size();
    {
        TfrmEditPanelKeyMode modes;
        ASSERT_TRUE(modes.ReceiveValueFrmSrcForm(1, ModelOf(LedPanel), 1, LedPanel, 3, 172, QStringLiteral("7"),
                                                 false, 1, 0));
        Choose(modes.cboKeyMode[2], modes.cboKeyMode[2]->findData(4));
        modes.bitbtnModifyDB->click();
    }
    EXPECT_EQ(Rows("select KeyFunIndex from tblKeyFun where DIndex=7 and KeyIndex=3 order by KeyFunIndex"),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));

    TfrmEditPanelKeyFunConfig functions(nullptr);
    // Function 5 of key 3 is edited, a row that exists only because mode 4 was saved first.
    functions.ReceiveValueFrmSrcForm(1, ModelOf(LedPanel), 1, LedPanel, QStringLiteral("3-Bed"), QStringLiteral("5"),
                                     QStringLiteral("7"));
    Choose(functions.cboKeyFunType,
           functions.cboKeyFunType->findText(GetKeyFunTypeNoteFrmKeyFunType(88).trimmed()));
    functions.editObjSubNetID->setText(QStringLiteral("1"));
    functions.editObjDeviceID->setText(QStringLiteral("30"));
    Choose(functions.cboObjSwitchID, functions.cboObjSwitchID->findText(QStringLiteral("7")));
    functions.bitbtnModifyDBClick();
    // The three columns are joined into one text to be compared at once: type 88, target subnet 1
    // and device 30, then switch 7.
    EXPECT_EQ(Rows("select KeyFunType || '|' || ObjDeviceInfo || '|' || ObjFirstLevelInfo from tblKeyFun "
                   "where DIndex=7 and KeyIndex=3 and KeyFunIndex=5"),
              QStringList{QStringLiteral("88|1-30|7")});
    EXPECT_EQ(bus.Requests.size(), before) << "the database way sends nothing";
}

} // namespace

} // namespace test_EditPanelKeyModeEndToEnd
