// The key remark dialog against simulated panels in this process (fake clock, no sockets): the rows it takes from
// the panel and DMX editors, the writes by device type and kind, the working and project rows, the close question
// and the opener's refresh; the IR sender and ultrasonic editors as fake windows, their families' reply units
// stood in for.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "comm/requests/zanKeyRemarkRequests.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/text/zanConvert.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimSensorH.h"
#include "ui/forms/zanForm.h"

#include <memory>

namespace test_KeyRemarkDialog {

namespace {

constexpr quint8 IRReceiver = 50;    // remote sensor 305 (area 13)
constexpr quint8 Ultrasonic = 51;    // ultrasonic sensor 308

// Builds the fixed 20-byte remark field expected in a write. BusBytesFitting has to do the cutting
// first, since leftJustified only pads here and would leave longer text as it is. An empty remark
// becomes 20 spaces.
QByteArray RemarkBytes(const QString& text)
{
    return BusBytesFitting(text, 20).leftJustified(20, ' ');
}

// The IR sender or ultrasonic editor as the dialog sees it: its remote key grid, caption and button caption.
class TFakeRemoterEditor final : public TZanFormOf<QWidget>, public IRemoterKeyGridLink {
public:
    // The dialog is never handed a pointer to this window. The tests only build it under the
    // editor's name before they open the dialog, and keep it alive until the dialog is gone.
    explicit TFakeRemoterEditor(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
    std::vector<TRemoterKeyRow> RemoterKeyRows() const override { return Rows; }
    void SetRemoterKeyRemarks(const QStringList& remarks) override
    {
        // The shorter of the two lists sets the limit, so surplus remarks are dropped and rows
        // without a new remark keep their old one. The keys stay untouched.
        for (int i = 0; i < int(Rows.size()) && i < remarks.size(); ++i)
            Rows[size_t(i)].Remark = remarks.at(i);
    }
    // Replaces the whole list, keys included, which is why the ultrasonic test checks the row
    // count and a key after closing.
    void SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows) override { Rows = rows; }
    // The trailing space matters: joined with the button caption it gives the dialog title "Sensor
    // key names".
    QString RemoterCaption() const override { return QStringLiteral("Sensor "); }
    QString KeyRemarkButtonCaption() const override { return QStringLiteral("key names"); }

    // Counted from 0, while the dialog's grid has its heading in row 0. Two entries here make
    // three grid rows, and grid row 2 is Rows[1].
    std::vector<TRemoterKeyRow> Rows;
};

class TKeyRemarkDialogTest : public TPanelKeyPageTest {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        // The IR receivers' and the ultrasonic sensor's families stood in for: their answers end the wait.
        RegisterReplyEntry({13, 30}, [](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            // Each reply code is one above its write code (0xD93C, 0x167C). The address check
            // keeps an answer from another device from ending the wait for the current one.
            if ((op == 0xD93D || op == 0x167D) && view.SourceSubNetID() == CurSubNetID
                && view.SourceDeviceID() == CurDeviceID)
                LastReplyCommand = op;
        });
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TPanelKeyPageTest::TearDown();
    }

    // Opens the dialog for a device on subnet 1. Way 0 works on the device, way 1 on the project
    // key rows found through dIndex. A refused opening fails the test but still returns the
    // dialog.
    std::unique_ptr<TfrmEditPanelKeyRemark> Dialog(quint8 way, quint8 deviceID, quint8 kind, bool multiPage = false,
                                                   quint8 page = 1, quint8 remote = 0, const QString& dIndex = {})
    {
        // The cast is unchecked, so the registered name has to create exactly this class. The
        // caller owns the result.
        std::unique_ptr<TfrmEditPanelKeyRemark> dialog(static_cast<TfrmEditPanelKeyRemark*>(
            CreateRegisteredForm(QString::fromLatin1(EditPanelKeyRemarkFormName))));
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(way, ModelOf(deviceID), 1, deviceID, dIndex, kind, multiPage, page,
                                                   remote));
        return dialog;
    }
    // Types a remark into row `row` and leaves the editor, as the user would.
    static void Type(TfrmEditPanelKeyRemark& dialog, int row, const QString& text)
    {
        // The row must be selected before the text is set, because the editor handlers take no row
        // of their own.
        dialog.SelectCell(row);
        dialog.editRemark->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    // Reads the working row for one key under one remote index. A missing row gives an empty
    // string, so it looks the same as an empty remark.
    static QString TmpRemark(quint8 deviceID, int key, int remote = 0)
    {
        return Rows("select Remark from tmpKey where DIndex=? and KeyIndex=? and RemodeAddrIndex=?",
                    {DIndexOf(deviceID).toInt(), key, remote})
            .value(0);
    }
    // Adds keys 1 to count with remarks "Key 1", "Key 2" and so on. The fatal assertion requires a
    // void function and leaves only this helper, so the calling test runs on after a failure.
    static void StoreProjectKeys(const QString& dIndex, int count)
    {
        for (int key = 1; key <= count; ++key)
            ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark) values (?, ?, ?)",
                                {dIndex.toInt(), key, QStringLiteral("Key %1").arg(key)}));
    }
};

TEST_F(TKeyRemarkDialogTest, DeviceSaveWritesTheKeyThenItsWorkingRowAndThePanelShowsItOnTheSameRow)
{
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    // Row 3 is made current so that the check after closing can show that the refresh leaves the
    // selection where it was.
    Editor()->SelectKeyPageRow(7, 3);
    auto dialog = Dialog(0, LedPanel, KeyRemarkPanel);
    ASSERT_EQ(dialog->strgrdRemark->RowCount(), keys->strgrdKeyInKey->RowCount());
    EXPECT_EQ(dialog->strgrdRemark->Cells(1, 3), keys->strgrdKeyInKey->Cells(1, 3));
    // isVisibleTo asks about the button relative to the dialog, so the answer does not depend on
    // the dialog itself being on screen.
    EXPECT_FALSE(dialog->bitbtnModifyDB->isVisibleTo(dialog.get()));

    Type(*dialog, 3, QStringLiteral("Hall"));
    EXPECT_TRUE(dialog->IsRowModified(3));
    // Moves the mark that PayloadsSince counts from, leaving out whatever was sent while the
    // dialog opened.
    requestsBefore = bus.Requests.size();
    dialog->bitbtnModifyDeviceClick();

    EXPECT_EQ(PayloadsSince(0xE006), std::vector<QByteArray>{Bytes({3}) + RemarkBytes("Hall")});
    EXPECT_EQ(TmpRemark(LedPanel, 3), QStringLiteral("Hall"));
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    dialog->done(0);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 3), QStringLiteral("Hall"));
    EXPECT_EQ(keys->strgrdKeyInKey->Row(), 3);
    // The panel keeps it: a read of the key gives it back.
    ASSERT_TRUE(ExecSQL("delete from tmpKey where DIndex=? and KeyIndex=3", {DIndexOf(LedPanel).toInt()}));
    // With the working row deleted, the remark found below can only have come from the simulated
    // panel.
    ASSERT_TRUE(ReadPanelKeyRemark(3, 1, LedPanel, 310));
    EXPECT_EQ(TmpRemark(LedPanel, 3), QStringLiteral("Hall"));
}

TEST_F(TKeyRemarkDialogTest, ASilentKeyStopsTheSaveAndKeepsItsRowFlagged)
{
    ChooseOnKeyPage(LedPanel);
    auto dialog = Dialog(0, LedPanel, KeyRemarkPanel);
    Type(*dialog, 2, QStringLiteral("Two"));
    Type(*dialog, 5, QStringLiteral("Five"));
    // The first write is answered and the second is not: key 2 is saved, key 5 gets no reply.
    bus.FindDevice(1, LedPanel)->FailFrom(0xE006, 2);

    dialog->bitbtnModifyDeviceClick();

    EXPECT_EQ(TmpRemark(LedPanel, 2), QStringLiteral("Two"));
    EXPECT_NE(TmpRemark(LedPanel, 5), QStringLiteral("Five"));
    EXPECT_TRUE(dialog->IsRowModified(5));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(TestMessages().Messages.value(0), Text("frmMainZanVelmora", "00971"));
}

TEST_F(TKeyRemarkDialogTest, WirelessReceiverSendsTheRemoteIndexAndUpdatesThatAddressOnly)
{
    // Stores the same key number under remote index 0, as the row that a save for index 1 must
    // leave alone.
    StoreKey(Receiver, 1, 0, QStringLiteral("Old"), 0);
    TPanelKeyPage* keys = ChooseOnKeyPage(Receiver);
    // The receiver lists the keys of the second remote address.
    keys->cboRemoteAddr->setCurrentIndex(1);
    keys->cboRemoteAddrClick();
    // The remote index counts from 0 and the label from 1, so index 1 is shown as "2".
    auto dialog = Dialog(0, Receiver, KeyRemarkWirelessPanel, false, 1, 1);
    EXPECT_EQ(dialog->lblRemoteAddrValue->text(), QStringLiteral("2"));
    ASSERT_GE(dialog->strgrdRemark->RowCount(), 2);
    ASSERT_EQ(dialog->strgrdRemark->Cells(1, 1), QStringLiteral("1"));
    Type(*dialog, 1, QStringLiteral("Door"));
    requestsBefore = bus.Requests.size();
    dialog->bitbtnModifyDeviceClick();

    const std::vector<QByteArray> sent = PayloadsSince(0xE006);
    ASSERT_EQ(sent.size(), 1u);
    // A wireless write carries the remote index after the padded remark: 1 key byte, 20 remark
    // bytes and 1 index byte.
    EXPECT_EQ(sent[0], Bytes({1}) + RemarkBytes("Door") + Bytes({1}));
    EXPECT_EQ(TmpRemark(Receiver, 1, 1), QStringLiteral("Door"));
    EXPECT_EQ(TmpRemark(Receiver, 1, 0), QStringLiteral("Old"));
}

TEST_F(TKeyRemarkDialogTest, KeyNumbersFollowThePageOnTheDeviceButNotInTheProject)
{
    // An empty DeviceKey means that the row yields no key number for the device.
    struct TCase {
        quint8 Panel;
        bool MultiPage;
        quint8 Page;
        QString KeyText;
        std::optional<int> DeviceKey;
    };
    const int fiftyKeyPage = GetMaxValueFrmDeviceType(285);
    constexpr quint8 NoOpener = 99;   // lists nothing: the rows are typed in below
    // The device key is (page - 1) * keys per page + key: page 3 with 4 keys a page turns key 2
    // into 2 * 4 + 2 = 10. Page 70 would give 69 * 4 + 4 = 280, which does not fit in one byte.
    // "2-Up" counts as key 2, and "x" has no number.
    const std::vector<TCase> cases{
        {PagedPanel, true, 3, QStringLiteral("2"), 10},                        // 4 keys a page
        {NetPanel, false, 3, QStringLiteral("2"), 2 + 2 * fiftyKeyPage},        // pages without the flag
        {LedPanel, false, 3, QStringLiteral("2-Up"), 2},
        {PagedPanel, true, 70, QStringLiteral("4"), std::nullopt},             // beyond what the bus carries
        {LedPanel, false, 1, QStringLiteral("x"), std::nullopt},
    };
    for (const TCase& c : cases) {
        auto dialog = Dialog(0, c.Panel, NoOpener, c.MultiPage, c.Page);
        // One heading row and one key row, filled by hand because this kind of opener supplies
        // none.
        dialog->strgrdRemark->SetRowCount(2);
        dialog->strgrdRemark->SetCells(1, 1, c.KeyText);
        EXPECT_EQ(dialog->DeviceKeyOf(1), c.DeviceKey) << c.Panel << " " << c.KeyText.toStdString();
        // The project key stays 2 whatever the page. Only rows whose text is exactly "2" are
        // checked.
        if (c.KeyText == QLatin1String("2")) {
            EXPECT_EQ(dialog->DatabaseKeyOf(1), 2);
        }
    }
}

TEST_F(TKeyRemarkDialogTest, ALongChineseRemarkIsCutToTwentyBytesAlike)
{
    ChooseOnKeyPage(LedPanel);
    auto dialog = Dialog(0, LedPanel, KeyRemarkPanel);
    // One byte for A, two for each of the ten Chinese characters and one for X. A cut at 20 would
    // split the tenth character, so nine remain: 1 + 9 * 2 = 19 bytes, and one space fills the
    // field on the bus.
    const QString typed = QString::fromUtf8("A中文中文中文中文中文X");   // 22 bytes
    dialog->SelectCell(1);
    dialog->editRemark->setText(typed);
    // Leaving the editor is enough to cut the text and put it in the grid; the change handler is
    // not called here.
    dialog->ValueEditorExit();
    const QString cut = QString::fromUtf8("A中文中文中文中文中");
    EXPECT_EQ(dialog->strgrdRemark->Cells(2, 1), cut);
    requestsBefore = bus.Requests.size();
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(PayloadsSince(0xE006).at(0), Bytes({1}) + RemarkBytes(cut));
    EXPECT_EQ(TmpRemark(LedPanel, 1), cut);
}

TEST_F(TKeyRemarkDialogTest, ClosingWithChangesAsksAndNoWritesNothing)
{
    ChooseOnKeyPage(LedPanel);
    const QString before = Editor()->tabsheetKeyFun->strgrdKeyInKey->Cells(2, 1);
    auto dialog = Dialog(0, LedPanel, KeyRemarkPanel);
    Type(*dialog, 1, QStringLiteral("Never"));
    requestsBefore = bus.Requests.size();
    // The answer has to be queued before done, which asks the question while closing.
    TestMessages().Answers = {false};
    dialog->done(0);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_TRUE(PayloadsSince(0xE006).empty());
    EXPECT_EQ(Editor()->tabsheetKeyFun->strgrdKeyInKey->Cells(2, 1), before);
}

TEST_F(TKeyRemarkDialogTest, DatabaseWayShowsItsButtonAndUpdatesTheProjectKeyItShows)
{
    // The project way needs a device row, whose DIndex is read back to tie the keys to it.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (SubNetID, DeviceID, DeviceType, Model, Remark) values (1, ?, 249, ?, '')",
                        {PagedPanel, ModelOf(PagedPanel)}));
    const QString dIndex = Rows("select DIndex from tblDevice where DeviceID=?", {PagedPanel}).value(0);
    StoreProjectKeys(dIndex, 12);
    auto dialog = Dialog(1, PagedPanel, KeyRemarkPanel, true, 3, 0, dIndex);
    EXPECT_TRUE(dialog->bitbtnModifyDB->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isVisibleTo(dialog.get()));
    // Twelve keys and the heading: the project way lists them all, although the dialog was opened
    // for page 3.
    ASSERT_EQ(dialog->strgrdRemark->RowCount(), 13);

    // Row 10 is key 10 in the project, with no page offset. The apostrophe is dropped on saving,
    // so "It's ten" is stored as "Its ten".
    Type(*dialog, 10, QStringLiteral("It's ten"));
    dialog->bitbtnModifyDBClick();
    EXPECT_EQ(Rows("select Remark from tblKey where DIndex=? and KeyIndex=10", {dIndex.toInt()}).value(0),
              QStringLiteral("Its ten"));
    EXPECT_TRUE(bus.PayloadsOf(0xE006).empty());

    // A key the project no longer has is a failed save, not a silent one.
    ASSERT_TRUE(ExecSQL("delete from tblKey where DIndex=? and KeyIndex=11", {dIndex.toInt()}));
    // The dialog still lists key 11 after its project row is deleted, so this save finds nothing
    // to update and the row must stay flagged.
    Type(*dialog, 11, QStringLiteral("Gone"));
    dialog->bitbtnModifyDBClick();
    EXPECT_TRUE(dialog->IsRowModified(11));
    EXPECT_TRUE(dialog->bitbtnModifyDB->isEnabled());
}

TEST_F(TKeyRemarkDialogTest, SavesNeedTheModifyRight)
{
    ChooseOnKeyPage(LedPanel);
    auto dialog = Dialog(0, LedPanel, KeyRemarkPanel);
    Type(*dialog, 1, QStringLiteral("Mine"));
    // The rights go away only after the typing, so it is the save that has to refuse, and the
    // typed remark stays flagged as unsaved.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    requestsBefore = bus.Requests.size();
    dialog->bitbtnModifyDeviceClick();
    EXPECT_TRUE(PayloadsSince(0xE006).empty());
    EXPECT_TRUE(dialog->IsRowModified(1));
}

TEST_F(TKeyRemarkDialogTest, IRReceiverWritesKeyIndexFromZeroAndCopiesTheRemarksBack)
{
    TSimDevice& receiver = AddPanel(IRReceiver, 305);
    // Lets the simulated receiver answer the write; the reply entry from SetUp then ends the
    // dialog's wait.
    receiver.AddRule({.Request = 0xD93C, .Reply = 0xD93D, .Kind = TSimRuleKind::Write, .Slot = "irkey",
                      .KeyBytes = 1});
    // Declared before the dialog, so it is destroyed after it.
    auto editor = std::make_unique<TFakeRemoterEditor>(RemoteSenderEditorName);
    editor->Rows = {{"1", "One"}, {"2", "Two"}};
    auto dialog = Dialog(0, IRReceiver, KeyRemarkRemoteSender);
    ASSERT_EQ(dialog->strgrdRemark->RowCount(), 3);
    Type(*dialog, 2, QStringLiteral("Fan"));
    dialog->bitbtnModifyDeviceClick();
    // Key "2" goes out as 1, since the IR receiver counts its keys from 0.
    EXPECT_EQ(bus.PayloadsOf(0xD93C), std::vector<QByteArray>{Bytes({1}) + RemarkBytes("Fan")});
    dialog->done(0);
    EXPECT_EQ(editor->Rows[1].Remark, QStringLiteral("Fan"));
    EXPECT_EQ(editor->Rows[0].Remark, QStringLiteral("One"));
}

TEST_F(TKeyRemarkDialogTest, UltrasonicSensorWritesItsOwnCodeAndPausesBeforeTheNextKey)
{
    RegisterSimSensorHKinds();
    AddPanel(Ultrasonic, 308);
    auto editor = std::make_unique<TFakeRemoterEditor>(UltrasonicEditorName);
    editor->Rows = {{"3", "A"}, {"4", "B"}};
    auto dialog = Dialog(0, Ultrasonic, KeyRemarkUltrasonic);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sensor key names"));
    Type(*dialog, 1, QStringLiteral("Up"));
    Type(*dialog, 2, QStringLiteral("Down"));
    std::vector<qint64> sentAt;
    // Runs as the fake clock advances and notes the time when a further write is first seen, at
    // most one per call.
    clock.OnPass = [&] {
        if (bus.PayloadsOf(0x167C).size() > sentAt.size())
            sentAt.push_back(clock.now);
    };
    dialog->bitbtnModifyDeviceClick();
    // The handler captures local variables by reference, so it is removed once the save is over.
    clock.OnPass = nullptr;
    // Unlike the IR receiver, this sensor gets the key numbers as listed: 3 and 4, not row numbers
    // and not shifted.
    EXPECT_EQ(bus.PayloadsOf(0x167C),
              (std::vector<QByteArray>{Bytes({3}) + RemarkBytes("Up"), Bytes({4}) + RemarkBytes("Down")}));
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_GE(sentAt[1] - sentAt[0], 200);
    dialog->done(0);
    ASSERT_EQ(editor->Rows.size(), 2u);
    EXPECT_EQ(editor->Rows[1].Key, QStringLiteral("4"));
    EXPECT_EQ(editor->Rows[1].Remark, QStringLiteral("Down"));
}

using TKeyRemarkRequestTest = TCommTest;

TEST_F(TKeyRemarkRequestTest, PayloadsAndTriesByKind)
{
    // Nobody answers: every try goes out, each the same frame.
    EXPECT_FALSE(ModifyPanelKeyRemark(1, 40, 3, 0, false, QStringLiteral("Hall")));
    EXPECT_FALSE(ModifyPanelKeyRemark(1, 43, 3, 1, true, QStringLiteral("Hall")));
    EXPECT_FALSE(ModifyRemote305KeyRemark(1, 50, 2, QString()));
    // Three calls with four tries each. Frames 0, 4 and 8 are therefore the first tries of the
    // three calls.
    ASSERT_EQ(transport.Frames.size(), 12u);
    // QByteArray(1, 3) is one byte of value 3, not two bytes.
    EXPECT_EQ(TSent(transport.Frames[0]).Payload, QByteArray(1, 3) + RemarkBytes("Hall"));
    // The remote index is appended only when the flag is true; the first call passed false and
    // ends after the remark.
    EXPECT_EQ(TSent(transport.Frames[4]).Payload, QByteArray(1, 3) + RemarkBytes("Hall") + QByteArray(1, 1));
    EXPECT_EQ(TSent(transport.Frames[8]).View.OperationCode(), 0xD93C);
    // The request sends key 2 unchanged, so the shift to counting from 0 is not made here. The
    // null remark still fills its 20 bytes with spaces.
    EXPECT_EQ(TSent(transport.Frames[8]).Payload, QByteArray(1, 2) + QByteArray(20, ' '));
    // Tries of 500 ms on panels, 2000 ms on the IR receivers; each gives up with its text.
    EXPECT_NEAR(double(transport.SentAt[1] - transport.SentAt[0]), 500, 5);
    EXPECT_NEAR(double(transport.SentAt[9] - transport.SentAt[8]), 2000, 5);
    EXPECT_EQ(TestMessages().Messages.value(2), Text("frmMainZanVelmora", "00971"));
}

} // namespace

} // namespace test_KeyRemarkDialog
