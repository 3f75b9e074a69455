// The close-delay and key-lock dialogs and the key quick set-up against simulated panels (fake clock, no
// sockets): each close-delay mode written in the unit of its operation, the page offset of a key, "N/A" keys
// never written, a save stopping at the first unconfirmed row; the lock written back over the LED block as the
// panel reported it, without a read when the block is known, refused when it is not; the eight keys of the
// quick set-up with their pauses, a panel that stops answering, and the refusals before anything is sent.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitCopyDeviceConfig.h"
#include "devices/panel/dialogs/unitEditKeyLock.h"
#include "devices/panel/dialogs/unitEditPanelCloseDelay.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelState.h"

#include <QCheckBox>
#include <QSpinBox>
#include <set>

namespace test_CloseDelayKeyLockCopyDialogs {

namespace {

// Drives three panel dialogs through their own widgets and handlers, and judges them by the
// payloads that reach a simulated bus. The fixture puts the panels and a dimmer module on that bus
// and registers the dialogs; a test then opens one, edits it, saves, and compares requests,
// database rows and collected messages. The close-delay dialog starts from shared state, either
// PanelCloseDelayTenths or the chosen page of the key grid, so that state has to be prepared
// before ReceiveValueFrmSrcForm is called. Time comes from the fake clock, which is how the pauses
// of the quick set-up can be measured and interrupted.
constexpr quint8 DoorbellPanel = 52;   // 3054
constexpr quint8 HotelCardPanel = 53;  // 3061
constexpr quint8 DoorbellPanel2 = 54;  // 3056
constexpr quint8 DimmerModule = 60;    // 12-channel dimmer module 7 (area 1)

// Adds to the key page fixture what the three dialogs need. Panels are told apart by device ID,
// and tests pass the matching DIndexOf and ModelOf values when they open a dialog.
class TCloseDelayKeyLockCopyTest : public TPanelKeyPageTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the bus used below belongs to it. The messages are
        // cleared last, so a test that counts them sees only its own.
        TPanelKeyPageTest::SetUp();
        AddPanel(DoorbellPanel, 3054);
        AddPanel(HotelCardPanel, 3061);
        AddPanel(DoorbellPanel2, 3056);
        bus.AddDevice(1, DimmerModule, 7);
        // The module goes both on the simulated bus and into the searched devices. The quick
        // set-up test relies on finding it as the first entry of the module list.
        SaveSearchedDevice(1, DimmerModule, 7, 0, 0, false, QString(), true);
        RegisterEditPanelCloseDelayDialog();
        RegisterEditKeyLockDialog();
        RegisterCopyDeviceConfigWindow();
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // Answers a test queued but did not use up are dropped before the base fixture cleans up.
        TestMessages().Answers.clear();
        TPanelKeyPageTest::TearDown();
    }
    // The delay typed into the spin boxes over the row.
    static void TypeDelay(TfrmEditPanelCloseDelay& dialog, int row, int first, int second)
    {
        // The row must be selected before the values are set, since the spin boxes edit the
        // current row. What the two numbers mean depends on the mode: 12 and 5 are 12.5 seconds in
        // a mode counted in tenths, while 0 and 30 are 0:30 in minutes and seconds.
        // ValueEditorExit is called directly in place of a focus change.
        dialog.SelectCell(row);
        dialog.spineditMinute->setValue(first);
        dialog.spineditSecond->setValue(second);
        dialog.ValueEditorExit();
    }
    // Remembers how many requests the bus has seen, so that PayloadsSince leaves out earlier
    // traffic. Call it after opening a dialog and before the save under test.
    std::size_t Mark() { return requestsBefore = bus.Requests.size(); }
};

TEST_F(TCloseDelayKeyLockCopyTest, CloseDelayDialogWritesEachModeInTheUnitOfItsOperation)
{
    struct Case {
        quint8 Panel;
        quint8 Mode;
        quint16 Reported;   // what the key page had just read
        QString Shown;
        int First, Second;
        quint16 Op;
        QByteArray Payload;   // empty: refused before sending
    };
    // In mode 1, 12.5 s is 125 tenths, sent as 0x007D with no mode byte. Modes 2 and 5 go out
    // through 0xDA75 with the mode in front and the delay in seconds: 0:30 is 0x001E and 60:0 is
    // 3600, or 0x0E10. The reported values are shown in the same units, so 35 reads "3.5" and 75
    // reads "1:15".
    const Case cases[] = {
        {DoorbellPanel, 1, 35, "3.5", 12, 5, 0xDA47, Bytes({0x00, 0x7D})},
        {HotelCardPanel, 2, 75, "1:15", 0, 30, 0xDA75, Bytes({0x02, 0x00, 0x1E})},
        {HotelCardPanel, 5, 0, "0:0", 60, 0, 0xDA75, Bytes({0x05, 0x0E, 0x10})},
        // 250.9 s fits the spin boxes but not the panel's 2500 tenths.
        {DoorbellPanel2, 1, 0, "0.0", 250, 9, 0xDA47, {}},
    };
    for (const Case& c : cases) {
        // Names the failing case by panel and mode, for example 5201 for panel 52 in mode 1.
        SCOPED_TRACE(int(c.Panel) * 100 + c.Mode);
        TestMessages().Clear();
        // The dialog shows this value when it opens, so it has to be set first.
        PanelCloseDelayTenths = c.Reported;
        TfrmEditPanelCloseDelay dialog;
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(c.Mode, ModelOf(c.Panel), 1, c.Panel, 1, 8, DIndexOf(c.Panel)));
        EXPECT_EQ(dialog.strgrdDelay->Cells(3, 1), c.Shown);
        Mark();
        TypeDelay(dialog, 1, c.First, c.Second);
        dialog.bitbtnModifyDevice->click();
        const std::vector<QByteArray> sent = PayloadsSince(c.Op);
        // An empty payload marks the refused case: 250.9 s is 2509 tenths, above 2500. One message
        // must appear and the button must stay usable.
        if (c.Payload.isEmpty()) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(TestMessages().Messages.size(), 1);
            EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled()) << "a failed save can be tried again";
        } else {
            EXPECT_EQ(sent, std::vector<QByteArray>{c.Payload});
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
        }
        dialog.close();
    }
    // The panel keeps what was written, in the unit the dialog showed.
    PanelCloseDelayTenths = 0;
    // The variable was zeroed just before, so 125 can only come from this read. The refused case
    // used the other doorbell panel and cannot have disturbed the 12.5 s written here.
    ASSERT_TRUE(ReadPanelDelayClose(1, DoorbellPanel));
    EXPECT_EQ(PanelCloseDelayTenths, 125);
}

TEST_F(TCloseDelayKeyLockCopyTest, CloseDelayDialogWritesFlaggedKeysOfThePageByTheirPanelNumber)
{
    // Page 2 of the paged panel: keys 5..8, key 6 in a mode without a close delay.
    for (int key = 1; key <= 12; ++key)
        StoreKey(PagedPanel, key, key == 6 ? 2 : 1);
    // The dialog takes its rows from the page chosen here, so the keys must be stored first. Key 6
    // is the second key of the page, which is why row 2 shows "N/A".
    ChooseOnKeyPage(PagedPanel, 2);
    TfrmEditPanelCloseDelay dialog;
    // As the key page opens it, with 8 keys a page: row 3 of page 2 is key 11.
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(PagedPanel), 1, PagedPanel, 2, 8, DIndexOf(PagedPanel)));
    // Four keys and the heading row.
    ASSERT_EQ(dialog.strgrdDelay->RowCount(), 5);
    EXPECT_EQ(dialog.strgrdDelay->Cells(3, 2), "N/A");
    dialog.SelectCell(2);
    // The dialog is never shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the panel would appear if the dialog were.
    EXPECT_FALSE(dialog.panRunTime->isVisibleTo(&dialog)) << "an N/A key is not edited";

    Mark();
    TypeDelay(dialog, 3, 2, 5);
    dialog.bitbtnModifyDevice->click();
    // Only the edited row is sent. Its key is 8 * (2 - 1) + 3 = 11, and the payload counts keys
    // from zero, hence 10; 2:05 is 125 seconds, or 0x007D.
    EXPECT_EQ(PayloadsSince(0xE116), std::vector<QByteArray>{Bytes({10, 0x00, 0x7D})});

    // One edit with the box ticked goes to every key that has a delay, written in row order.
    dialog.chkSynDelayTime->setChecked(true);
    Mark();
    TypeDelay(dialog, 1, 0, 40);
    dialog.bitbtnModifyDevice->click();
    // Rows 1, 3 and 4 become the zero-based keys 8, 10 and 11. Key number 9 is missing because row
    // 2 is "N/A", even though the ticked box spreads the delay over the page.
    EXPECT_EQ(PayloadsSince(0xE116),
              (std::vector<QByteArray>{Bytes({8, 0, 40}), Bytes({10, 0, 40}), Bytes({11, 0, 40})}));
    // The database counts keys from one, so the key sent as 11 is stored under KeyIndex 12.
    EXPECT_EQ(Rows("select CloseDelaySecond from tmpKey where DIndex=? and KeyIndex=12", {DIndexOf(PagedPanel)}),
              QStringList{"40"});
    // A successful save clears the unsaved state, so closing asks nothing.
    dialog.reject();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    // Closing after the save hands the delays back to the key grid.
    EXPECT_EQ(Column(Editor()->tabsheetKeyFun->strgrdKeyInKey, 4), (QStringList{"0:40", "N/A", "0:40", "0:40"}));
}

TEST_F(TCloseDelayKeyLockCopyTest, CloseDelaySaveStopsAtTheFirstUnconfirmedRowAndKeepsItsFlags)
{
    for (int key = 1; key <= 4; ++key)
        StoreKey(PagedPanel, key, 1);
    ChooseOnKeyPage(PagedPanel, 1);
    // The first 0xE116 request is confirmed and the second and later ones are not, so the save
    // breaks off at row 2, which is sent as key 1.
    bus.FindDevice(1, PagedPanel)->FailFrom(0xE116, 2);
    TfrmEditPanelCloseDelay dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(PagedPanel), 1, PagedPanel, 1, 4, DIndexOf(PagedPanel)));
    dialog.chkSynDelayTime->setChecked(true);
    TypeDelay(dialog, 1, 3, 0);
    Mark();
    dialog.bitbtnModifyDevice->click();
    // A set is used because an unconfirmed request may be repeated. What counts is which keys were
    // tried, not how often.
    std::set<int> keysSent;
    for (const QByteArray& payload : PayloadsSince(0xE116))
        keysSent.insert(payload[0]);
    EXPECT_EQ(keysSent, (std::set<int>{0, 1})) << "nothing after the key the panel did not confirm";
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the failure is reported";
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    // Row 1 keeps its flag too, although the panel confirmed it. A new attempt therefore starts
    // again with the whole page.
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(dialog.IsRowModified(row)) << row;
    EXPECT_EQ(Rows("select CloseDelayMinute from tmpKey where DIndex=? and KeyIndex=2", {DIndexOf(PagedPanel)}),
              QStringList{"1"}) << "an unconfirmed key keeps its stored delay";
    // Declines the question about unsaved delays, so closing does not start another save.
    TestMessages().DefaultAnswer = false;
    dialog.reject();
    EXPECT_EQ(TestMessages().Questions.size(), 1) << "unsaved delays are asked about on closing";
}

TEST_F(TCloseDelayKeyLockCopyTest, KeyLockWritesBackTheReportedBlockAndReadsOnlyWhenUnknown)
{
    // The third byte is the lock. The other bytes mostly differ from each other, so a block
    // rebuilt from defaults or written in the wrong order would not match the payload expected
    // below.
    bus.FindDevice(1, LedPanel)->Memory["ledlevel"] = Bytes({30, 70, 0, 0x12, 0x34, 0, 5, 0, 0, 0xFF, 0xFF});
    const int readsBefore = Sent(0xE010);
    {
        // The inner scope destroys this dialog before the next one opens. What the second dialog
        // knows about the panel must therefore be kept outside the dialog.
        TfrmEditKeyLock dialog;
        dialog.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, 172, QString());
        EXPECT_EQ(Sent(0xE010), readsBefore + 1);
        EXPECT_FALSE(dialog.chkIsEnable->isChecked());
        dialog.chkIsEnable->click();
        dialog.bitbtnModifyDevice->click();
        // The same eleven bytes as reported, with only the lock changed from 0 to 1. Sending
        // anything else in the remaining places would change the panel's LED settings along with
        // the lock.
        EXPECT_EQ(bus.PayloadsOf(0xE012),
                  std::vector<QByteArray>{Bytes({30, 70, 1, 0x12, 0x34, 0, 5, 0, 0, 0xFF, 0xFF})});
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    }
    EXPECT_EQ(Rows("select KeyLock from tmpDevice where SubNetID=1 and DeviceID=?", {LedPanel}), QStringList{"1"});
    TfrmEditKeyLock again;
    again.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, 172, QString());
    EXPECT_EQ(Sent(0xE010), readsBefore + 1) << "known this run: no traffic";
    EXPECT_TRUE(again.chkIsEnable->isChecked());
    again.N1->trigger();
    EXPECT_EQ(Sent(0xE010), readsBefore + 2) << "the refresh reads the panel";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
}

TEST_F(TCloseDelayKeyLockCopyTest, KeyLockSaveIsRefusedWhileTheLevelsAreUnknown)
{
    // With no answer to the read made on opening, the dialog has no block to write back.
    bus.FindDevice(1, LedPanel)->Silent = true;
    TfrmEditKeyLock dialog;
    dialog.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, 172, QString());
    // Drops whatever the failed read reported, so the comparison below sees only the message of
    // the refused save.
    TestMessages().Clear();
    dialog.chkIsEnable->click();
    dialog.bitbtnModifyDevice->click();
    EXPECT_EQ(Sent(0xE012), 0);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditKeyLock", "04583")});
    // Stays in force while the dialog, whose tick was not saved, is destroyed at the end of the
    // test.
    TestMessages().DefaultAnswer = false;
}

TEST_F(TCloseDelayKeyLockCopyTest, CopyDeviceConfigSetsUpEightKeysWithPausesAndStopsAtASilentKey)
{
    auto* window = dynamic_cast<TfrmCopyDeviceConfig*>(OpenOrCreateForm(CopyDeviceConfigFormName, nullptr));
    ASSERT_NE(window, nullptr);
    // findText looks for the whole entry here, so the text must include the remark exactly as the
    // list shows it. A mismatch gives index -1, which the assertion below catches.
    const QString panel = DeviceText(LedPanel) + "(Remark:" + Rows("select Remark from tmpDevice where DeviceID=?",
                                                                   {LedPanel}).value(0) + ")";
    window->cboObjDevice->setCurrentIndex(window->cboObjDevice->findText(panel));
    ASSERT_GE(window->cboObjDevice->currentIndex(), 0) << panel.toStdString();
    window->cboQueDevice->setCurrentIndex(0);
    ASSERT_TRUE(window->cboQueDevice->currentText().startsWith(QStringLiteral("1-%1-").arg(DimmerModule)));

    const qint64 start = clock.NowMs();
    EXPECT_TRUE(window->bitbtnCopyDeviceClick());
    // One pause after the modes and one after each of the eight keys make 9 * 400 = 3600 ms on the
    // fake clock.
    EXPECT_GE(clock.NowMs() - start, 9 * 400) << "400 ms after the modes and after each key";
    EXPECT_EQ(bus.PayloadsOf(0xE00A), std::vector<QByteArray>{QByteArray(8, 1)});
    std::vector<QByteArray> keys;
    for (int key = 1; key <= 8; ++key)
        keys.push_back(Bytes({key, 1, 0x55, 1, DimmerModule, key, 1, 0, 0, 0}));
    EXPECT_EQ(bus.PayloadsOf(0xE002), keys);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmCopyDeviceConfig", "00008")});

    // A panel that stops answering on key 3: keys 1 and 2 stay written, nothing follows, no success.
    TestMessages().Clear();
    // The count covers the whole test: eight requests came from the first run, so the eleventh is
    // key 3 of the second run.
    bus.FindDevice(1, LedPanel)->FailFrom(0xE002, 11);
    const std::size_t before = bus.PayloadsOf(0xE002).size();
    EXPECT_FALSE(window->bitbtnCopyDeviceClick());
    std::set<int> tried;
    const std::vector<QByteArray> all = bus.PayloadsOf(0xE002);
    // Only requests after the first run are looked at, and the set folds repeated tries of key 3
    // into one entry.
    for (std::size_t i = before; i < all.size(); ++i)
        tried.insert(all[i][0]);
    EXPECT_EQ(tried, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(TestMessages().Messages.contains(Text("frmCopyDeviceConfig", "00008")));

    // A panel silent on the modes: no key is written, no success.
    TestMessages().Clear();
    // Both earlier runs sent the modes once, so the next request is the third and already falls in
    // the failing range. The size check below, more than two, therefore proves this run tried.
    bus.FindDevice(1, LedPanel)->FailFrom(0xE00A, 2);
    const std::size_t keysBefore = bus.PayloadsOf(0xE002).size();
    EXPECT_FALSE(window->bitbtnCopyDeviceClick());
    EXPECT_GT(bus.PayloadsOf(0xE00A).size(), 2u) << "the modes were tried again";
    EXPECT_EQ(bus.PayloadsOf(0xE002).size(), keysBefore);
    EXPECT_FALSE(TestMessages().Messages.contains(Text("frmCopyDeviceConfig", "00008")));

    // Without a panel or a module nothing is sent.
    const std::size_t requests = bus.Requests.size();
    // One list at a time is left without a choice and then restored, so the second pass fails only
    // for the missing module. Messages are cleared in each pass, which means the text compared
    // after the loop belongs to the module case.
    for (QComboBox* list : {window->cboObjDevice, window->cboQueDevice}) {
        TestMessages().Clear();
        const int chosen = list->currentIndex();
        list->setCurrentIndex(-1);
        EXPECT_FALSE(window->bitbtnCopyDeviceClick());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        list->setCurrentIndex(chosen);
    }
    EXPECT_EQ(bus.Requests.size(), requests);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmCopyDeviceConfig", "00007")});
}

TEST_F(TCloseDelayKeyLockCopyTest, CopyDeviceConfigClosedDuringAPauseSendsNothingMore)
{
    auto* window = dynamic_cast<TfrmCopyDeviceConfig*>(OpenOrCreateForm(CopyDeviceConfigFormName, nullptr));
    ASSERT_NE(window, nullptr);
    window->show();
    window->cboObjDevice->setCurrentIndex(window->cboObjDevice->findText(DeviceText(LedPanel), Qt::MatchStartsWith));
    window->cboQueDevice->setCurrentIndex(0);
    // The modes are written at once; the window is closed in the pause after them.
    clock.At(clock.NowMs() + 200, [window] { window->close(); });
    // The close runs inside this call, 200 ms into the 400 ms pause, so the click handler
    // continues on a window that has just been closed. It must stop there without a message, and
    // the window must still exist, as the checks below use the same pointer.
    EXPECT_FALSE(window->bitbtnCopyDeviceClick());
    EXPECT_EQ(Sent(0xE00A), 1);
    EXPECT_EQ(Sent(0xE002), 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(FindForm(CopyDeviceConfigFormName), window) << "hidden, not freed";
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TCloseDelayKeyLockCopyTest, WithoutTheModifyRightNoneOfTheThreeWrites)
{
    // Gives the panel a readable block, so the key lock is refused for the missing right and not
    // because its levels are unknown.
    bus.FindDevice(1, LedPanel)->Memory["ledlevel"] = Bytes({30, 70, 0, 0, 1, 0, 2, 0, 3, 0, 4});
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    PanelCloseDelayTenths = 10;
    TfrmEditPanelCloseDelay delays;
    ASSERT_TRUE(delays.ReceiveValueFrmSrcForm(1, ModelOf(DoorbellPanel), 1, DoorbellPanel, 1, 4,
                                              DIndexOf(DoorbellPanel)));
    TypeDelay(delays, 1, 2, 0);
    delays.bitbtnModifyDevice->click();

    TfrmEditKeyLock lock;
    lock.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, 172, QString());
    lock.chkIsEnable->click();
    lock.bitbtnModifyDevice->click();

    auto* window = dynamic_cast<TfrmCopyDeviceConfig*>(OpenOrCreateForm(CopyDeviceConfigFormName, nullptr));
    ASSERT_NE(window, nullptr);
    window->cboObjDevice->setCurrentIndex(window->cboObjDevice->findText(DeviceText(LedPanel), Qt::MatchStartsWith));
    window->cboQueDevice->setCurrentIndex(0);
    EXPECT_FALSE(window->bitbtnCopyDeviceClick());

    // These are the write operations of the three dialogs. The read 0xE010 is left out because
    // opening the key lock dialog may send it.
    for (quint16 op : {0xDA47, 0xE012, 0xE00A, 0xE002})
        EXPECT_EQ(Sent(op), 0) << std::hex << op;
    // Messages are not cleared during this test, so three means one refusal from each dialog.
    EXPECT_EQ(TestMessages().Messages.size(), 3) << "each says why";
    TestMessages().DefaultAnswer = false;
}

} // namespace

} // namespace test_CloseDelayKeyLockCopyDialogs
