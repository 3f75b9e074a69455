// The IR editor as an installer drives it: opened from the main window's on-line list and menu against the
// simulated IR sender 302, receiver 303 and remote sensor 305 over UDP on loopback, in Chinese and in English;
// what is typed and saved is exactly what the device receives, and what the device keeps is shown again after
// the refresh.
#include "tests/support/WhenReady.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteDevicePage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "foundation/text/zanConvert.h"
#include "tools/busim/sim/zanSimRemote.h"

#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <map>

namespace test_RemoteEditorBus {

namespace {

// The subnet shared by the three simulated devices; together with a device ID it forms the
// "1-100-" prefix that list entries start with.
constexpr quint8 Sub = 1;
enum : quint8 { Sender = 100, Receiver = 101, Sensor = 102 };
// The type each address must put into CurIRDeviceType once its editor is open; the numbers match
// those given to AddDevice and ShowMainWindow.
const std::map<quint8, quint16> TypeOf{{Sender, 302}, {Receiver, 303}, {Sensor, 305}};

// Eight bytes: seven fixed ones, then the device ID, so each device's MAC differs in its last
// byte. Device 100 gets 5A 56 00 00 00 00 64 64, which is 90.86.0.0.0.0.100.100 in decimal.
QByteArray MACOf(quint8 deviceID)
{
    return QByteArray::fromHex("5A560000000064") + QByteArray(1, char(deviceID));
}

// Puts the three IR devices on the simulated bus and offers the steps a user takes: open an editor
// by double click, pick a device by keyboard, close. Tests judge the editor by the payloads the
// bus recorded as well as by what the page shows.
class RemoteEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        bus.AddDevice(Sub, Sender, 302, "Lounge IR", MACOf(Sender));
        bus.AddDevice(Sub, Receiver, 303, "Hall receiver", MACOf(Receiver));
        bus.AddDevice(Sub, Sensor, 305, "Office sensor", MACOf(Sensor));
    }

    // Lists all three devices in the main window and double-clicks the one asked for. The result
    // can be null, so callers assert on it before they use it.
    TfrmRemoteSender* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Sender, 302}, {Sub, Receiver, 303}, {Sub, Sensor, 305}});
        // A fatal assertion inside ShowMainWindow only leaves that function, so the failure is
        // asked for here before clicking in a window that may not have come up.
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmRemoteSender>(Sub, deviceID, RemoteSenderFormName);
    }
    // Moves the selection one entry per key press, as a user would, so entries between the old and
    // the wanted one are selected on the way.
    static void ChooseWithKeys(TRemoteDevicePage* page, quint8 deviceID)
    {
        QComboBox* list = page->cboDeviceInDevice;
        // The dash after the device ID is part of the match: without it a search for 1-10 would
        // also hit 1-100.
        const int wanted = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(deviceID), Qt::MatchStartsWith);
        ASSERT_GE(wanted, 0);
        list->setFocus();
        if (list->currentIndex() < 0)
            QTest::keyClick(list, Qt::Key_Down);
        // Ends only when the wanted entry is current, so the list must be enabled and must react
        // to the arrow keys when this is called.
        while (list->currentIndex() != wanted)
            QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    static void CloseEditor()
    {
        if (QWidget* editor = FindForm(RemoteSenderFormName))
            editor->close();
        // A widget closed with deleteLater lives until its DeferredDelete event is handled.
        // Sending those events here, for all objects, removes the old window before the next Open
        // looks for one by the same form name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A running total for the whole test, not for the last step; callers note the value beforehand
    // and compare the difference.
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // Every write of the device page: remark, MAC, address by MAC.
    std::size_t Writes() const { return Sent(0x0010) + Sent(0xF001) + Sent(0xF005); }
};

TEST_F(RemoteEditorBus, TheTypedRemarkIsWhatEachIRDeviceGetsInBothLanguagesAndThePagesFollowItsType)
{
    const struct {
        quint8 Language;
        quint8 DeviceID;
        QString Remark;
        // The page type decides these: Receiver and Logic tell whether those pages are shown, and
        // the security page is expected to follow Logic.
        bool Receiver, Logic, Hint;
    } cases[] = {{0, Sender, QStringLiteral("客厅红外"), false, false, false},
                 {1, Receiver, QStringLiteral("Hall east"), true, false, false},
                 {0, Sensor, QStringLiteral("办公室感应器"), true, true, true},
                 {1, Sender, QStringLiteral("Lounge west"), false, false, false}};
    // What each device holds at the moment, updated after every save. The sender appears twice, so
    // its last case must first show the Chinese remark written in the first case, not "Lounge IR".
    std::map<quint8, QString> kept{
        {Sender, QStringLiteral("Lounge IR")}, {Receiver, "Hall receiver"}, {Sensor, "Office sensor"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Language).arg(c.DeviceID).toStdString());
        TfrmRemoteSender* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TRemoteDevicePage* page = editor->tabsheetDevice;
        EXPECT_EQ(editor->pageRemote->currentWidget(), page);
        EXPECT_EQ(page->lblSubNetIDValue->text(), QString::number(Sub));
        EXPECT_EQ(page->lblDeviceIDValue->text(), QString::number(c.DeviceID));
        EXPECT_EQ(page->editDeviceRemark->text(), kept[c.DeviceID]);
        EXPECT_EQ(page->maskeditMAC->text(), MACDecToHex(QStringLiteral("90.86.0.0.0.0.100.%1").arg(c.DeviceID)));
        EXPECT_FALSE(page->maskeditMAC->isEnabled());
        EXPECT_EQ(CurIRDeviceType, TypeOf.at(c.DeviceID));
        EXPECT_EQ(CurIRDeviceText, page->cboDeviceInDevice->currentText().trimmed());
        EXPECT_EQ(editor->ShownPages().contains(TRemotePage::Receiver), c.Receiver);
        EXPECT_EQ(editor->ShownPages().contains(TRemotePage::Logic), c.Logic);
        EXPECT_EQ(editor->ShownPages().contains(TRemotePage::Security), c.Logic);
        EXPECT_TRUE(editor->ShownPages().contains(TRemotePage::Sender));
        EXPECT_EQ(editor->IsHintShown(), c.Hint);
        // The busy count is back at zero, so the reads started by opening have ended before
        // anything is typed.
        EXPECT_EQ(IsRemoteFormBusy, 0);

        // Counted after the opening reads and before typing, so the later comparisons cover only
        // this case's own save.
        const std::size_t writes = Writes();
        Retype(page->editDeviceRemark, c.Remark);
        QTest::keyClick(page->editDeviceRemark, Qt::Key_Tab);
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1) << "the remark and nothing else";
        const QByteArray sent = bus.PayloadsOf(0x0010).back();
        QStringDecoder gbk("GBK");
        // The remark ends at the first zero byte, or fills 20 bytes when there is none. The bytes
        // are GBK, two for each Chinese character: the sensor's six characters take 12 bytes.
        // Padding is trimmed before comparing.
        const QString remark = gbk(sent.left(sent.indexOf('\0') < 0 ? 20 : sent.indexOf('\0')));
        EXPECT_EQ(remark.trimmed(), c.Remark);
        kept[c.DeviceID] = c.Remark;
        EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());
        EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());

        // The refresh (Ctrl+R) reads the remark again from the device, which shows what it took.
        const std::size_t reads = Sent(0x000E);
        // Emptying the box first means that the text found after Ctrl+R was put there by the
        // refresh and is not simply what was typed.
        page->editDeviceRemark->clear();
        QTest::keyClick(page->cboDeviceInDevice, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(Sent(0x000E), reads + 1);
        EXPECT_EQ(page->editDeviceRemark->text(), c.Remark);

        // Esc closes the window and nothing more goes out.
        QTest::keyClick(page->bitbtnModifyDeviceRemark, Qt::Key_Escape);
        // Runs the pending deletion, so that the search for the form finds nothing once Esc has
        // closed it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(RemoteSenderFormName), nullptr);
        EXPECT_EQ(Writes(), writes + 1);
        TestMessages().Clear();
    }
}

TEST_F(RemoteEditorBus, ARemoteSensorsKeyListIsReadInBatchesOfElevenAtTheEntry)
{
    const struct {
        int Keys;
        // The expected size of each request in order. 23 keys split into 11, 11 and 1; exactly 11
        // need one request with no empty one after it; no keys need none.
        std::vector<quint8> Batches;
    } cases[] = {{23, {11, 11, 1}}, {11, {11}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        QByteArray keys;
        for (int n = 0; n < c.Keys; ++n)
            keys += char(3 + 2 * n);   // every other key from 3: the batches must start where the last one ended
        // Has to be in the device's memory before the editor opens, because the list is read at
        // that moment.
        bus.FindDevice(Sub, Sensor)->Memory["irkeys"] = keys;
        // A marker value: it is gone if the read replaced the list and still there if the read
        // left it alone.
        RemoteKeyList = {42};
        const std::size_t before = Sent(0xD916);
        ASSERT_NE(Open(1, Sensor), nullptr);
        // Holds the batches of earlier cases too, which is why the loop below starts at index
        // before.
        const std::vector<QByteArray> batches = bus.PayloadsOf(0xD916);
        ASSERT_EQ(batches.size() - before, c.Batches.size());
        // Byte 1 of the request carries the number of keys asked for.
        for (std::size_t i = 0; i < c.Batches.size(); ++i)
            EXPECT_EQ(quint8(batches[before + i].at(1)), c.Batches[i]) << "batch " << i;
        if (c.Keys == 0) {
            EXPECT_EQ(RemoteKeyList, TRemoteKeyList{42}) << "no keys: the list stays as it was";
        } else {
            TRemoteKeyList expected(keys.begin(), keys.end());
            // The list ends with the key count after the keys themselves: 11 keys give 3, 5 and so
            // on up to 23, then 11.
            expected.push_back(quint8(c.Keys));
            EXPECT_EQ(RemoteKeyList, expected);
        }
        EXPECT_TRUE(IsRemoteKeyListValid);
        // One remark read per opening, and the total is never reset, so the position in the table
        // plus one is expected: 1, 2, then 3.
        EXPECT_EQ(Sent(0x000E), std::size_t(&c - cases + 1)) << "the device page is read after the list";
        CloseEditor();
    }
    // A sender has no key list to read at the entry.
    const std::size_t counts = Sent(0xD914);
    ASSERT_NE(Open(1, Sender), nullptr);
    EXPECT_EQ(Sent(0xD914), counts);
}

TEST_F(RemoteEditorBus, WhatWasReadBeforeIsShownWithoutTrafficUntilTheRefresh)
{
    ShowMainWindow(1, {{Sub, Sender, 302}, {Sub, Receiver, 303}});
    // Marks the receiver's remark and MAC as already read. 'Kept' differs from the "Hall receiver"
    // in the device, so the text on the page tells which of the two it came from.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark='Kept', IsHadUpdatedRemark=1,"
                                       " MAC='5A.56.00.00.00.00.64.65', IsHadUpdatedMAC=1 where DeviceID=?"),
                        {Receiver}));
    mainWindow->MenuItem("mnuitemRemoter")->trigger();
    auto* editor = FindFormAs<TfrmRemoteSender>(RemoteSenderFormName);
    ASSERT_NE(editor, nullptr);
    TRemoteDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(page->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_EQ(page->cboDeviceInDevice->count(), 2);

    // The menu's window has no device: every write says so and sends nothing.
    for (QPushButton* button : {page->bitbtnModifyDeviceRemark, page->MoveButton, page->bitbtnUpLoadPic}) {
        TestMessages().Clear();
        // click() does nothing on a disabled button. Enabling it by force reaches the handler,
        // which must refuse by itself when no device is chosen.
        button->setEnabled(true);
        button->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmPanel", "00296")});
    }
    EXPECT_EQ(Writes(), 0u);

    // A sender hides the receiver, logic and security pages; a receiver then shows the receiver page only.
    ChooseWithKeys(page, Sender);
    EXPECT_FALSE(editor->ShownPages().contains(TRemotePage::Receiver));
    // Taken after the sender was chosen, so that any reads made for the sender do not count
    // against the receiver.
    const std::size_t reads = Sent(0x000E) + Sent(0xF003);
    ChooseWithKeys(page, Receiver);
    EXPECT_TRUE(editor->ShownPages().contains(TRemotePage::Receiver));
    EXPECT_FALSE(editor->ShownPages().contains(TRemotePage::Logic));
    EXPECT_FALSE(editor->ShownPages().contains(TRemotePage::Security));
    EXPECT_EQ(Sent(0x000E) + Sent(0xF003), reads) << "both were read before";
    EXPECT_EQ(page->editDeviceRemark->text(), "Kept");

    page->pomnuitemRefleshDevice->trigger();
    // Two more requests: one for the remark and one for the MAC, although both were marked as
    // read.
    EXPECT_EQ(Sent(0x000E) + Sent(0xF003), reads + 2);
    EXPECT_EQ(page->editDeviceRemark->text(), "Hall receiver");
}

TEST_F(RemoteEditorBus, TheAddressMovesByTheMACOnlyToAValidAddressAndIsReadBackThere)
{
    TfrmRemoteSender* editor = Open(0, Receiver);
    ASSERT_NE(editor, nullptr);
    TRemoteDevicePage* page = editor->tabsheetDevice;
    Retype(page->NewSubNetEdit, "1");
    Retype(page->NewDeviceIDEdit, "255");
    EXPECT_FALSE(page->MoveButton->isEnabled()) << "255 is no device address";
    // Goes past the disabled button to show that the handler also refuses address 255 and sends
    // nothing.
    page->MoveButton->setEnabled(true);
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    EXPECT_EQ(Sent(0xF005), 0u);
    EXPECT_EQ(page->lblDeviceIDValue->text(), QString::number(Receiver));

    Retype(page->NewDeviceIDEdit, "80");
    QTest::mouseClick(page->MoveButton, Qt::LeftButton);
    ASSERT_EQ(Sent(0xF005), 1u);
    // The request starts with the eight MAC bytes, which pick out the device whatever its present
    // address is.
    EXPECT_EQ(bus.PayloadsOf(0xF005).back().left(8), MACOf(Receiver));
    EXPECT_NE(bus.FindDevice(Sub, 80), nullptr);
    EXPECT_EQ(page->lblDeviceIDValue->text(), "80");
    EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith("1-80-"));
    // The global device ID must follow the move, as the label and the list do.
    EXPECT_EQ(CurIRDeviceID, 80);
    TestMessages().Clear();
    page->pomnuitemRefleshDevice->trigger();
    EXPECT_EQ(page->editDeviceRemark->text(), "Hall receiver");
    // The address is now 80, yet the MAC still ends in 101: it belongs to the device and does not
    // change with a move.
    EXPECT_EQ(page->maskeditMAC->text(), MACDecToHex("90.86.0.0.0.0.100.101"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(RemoteEditorBus, AFailedReadEndsThePageReadAndClosingWaitsForIt)
{
    UseRealClock();   // the window is closed from a timer while a request waits
    TfrmRemoteSender* editor = Open(1, Sender);
    ASSERT_NE(editor, nullptr);
    TRemoteDevicePage* page = editor->tabsheetDevice;
    const std::size_t macReads = Sent(0xF003);
    // Stays silent to the end of the test, so the refresh further down fails as well.
    bus.FindDevice(Sub, Receiver)->Silent = true;
    // A close asked while the receiver's remark read waits is refused.
    bool closedDuringRead = true;
    // Set up before the choice below, which starts the read and waits in it. The flag begins as
    // true, so the test also fails if the close was never tried.
    WhileARequestWaits(editor, [&] { closedDuringRead = editor->close(); });
    ChooseWithKeys(page, Receiver);
    EXPECT_FALSE(closedDuringRead);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99908")));
    EXPECT_EQ(Sent(0xF003), macReads) << "no MAC read after the failed remark read";
    // A failed read must release the page just as a good one does; otherwise the list and tabs
    // would stay locked.
    EXPECT_EQ(IsRemoteFormBusy, 0);
    EXPECT_TRUE(page->cboDeviceInDevice->isEnabled());
    EXPECT_TRUE(editor->pageRemote->tabBar()->isEnabled());

    // The refresh of a device that does not answer keeps what was typed for it.
    Retype(page->editDeviceRemark, "Hall north");
    Retype(page->NewDeviceIDEdit, "90");
    TestMessages().Clear();
    page->pomnuitemRefleshDevice->trigger();
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the failed read says so";
    EXPECT_EQ(page->editDeviceRemark->text(), "Hall north");
    EXPECT_EQ(page->NewDeviceIDEdit->text(), "90");
    // What was typed is not saved: closing asks, and Yes closes.
    TestMessages().Answers = {true};
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(TestMessages().Questions.size(), 1);
}

TEST_F(RemoteEditorBus, WithoutTheModifyRightNothingCanBeWritten)
{
    // Both rights are taken away before the editor opens, so the page is built without them.
    // Reading still works, as the remark shows.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmRemoteSender* editor = Open(1, Sensor);
    ASSERT_NE(editor, nullptr);
    TRemoteDevicePage* page = editor->tabsheetDevice;
    EXPECT_EQ(page->editDeviceRemark->text(), "Office sensor");
    // The list type is spelled out because the controls are of different widget classes, from
    // which no common element type can be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{page->editDeviceRemark, page->bitbtnModifyDeviceRemark,
                                                            page->NewSubNetEdit, page->NewDeviceIDEdit,
                                                            page->MoveButton, page->bitbtnUpLoadPic,
                                                            page->bitbtnDeletePic})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

} // namespace

} // namespace test_RemoteEditorBus
