// The key mutex, key relation and wireless mutex group dialogs opened from the panel editor's key page against
// simulated panels: what each shows of the page, the block it writes (by key number, the keys not on the page as
// stored), the working rows after it, the checks before anything is sent, a refused or silent write and the
// questions.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitEditPanelKeyMutex.h"
#include "devices/panel/dialogs/unitEditPanelKeyRelation.h"
#include "devices/panel/dialogs/unitEditWirelessMutex.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"

#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace test_KeyMutexDialogs {

namespace {

constexpr quint8 InterlockPanel = 48;   // 6-key interlock panel 64

// Reads the first column of the top-level entries in list order. In the wireless dialog such an
// entry is the key's number on the page, a dash and its mode name, as in "3-" and the name of mode
// 1.
QStringList Items(const QTreeWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        items << list->topLevelItem(i)->text(0);
    return items;
}

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Chooses by row, so callers have to know the list's order: in the yes/no list 1 is Yes, and in
// the relation list 0 is the no-relation text. The activated signal is emitted by hand because
// setting the index from code does not raise it.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Compares the whole text before the first dash, so "1" does not tick key 10. A number that is not
// in the list is passed over without an error; the checks after the move have to notice it.
void Tick(QTreeWidget* list, const QStringList& keyNumbers)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (keyNumbers.contains(list->topLevelItem(i)->text(0).section(QLatin1Char('-'), 0, 0)))
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

// Works on its own copy and returns it, so the base array stays as it was. Each pair is a byte
// position and a value. Positions must lie inside the array, and the last pair wins if one is
// repeated.
QByteArray With(QByteArray bytes, std::initializer_list<std::pair<int, int>> at)
{
    for (const auto& [index, value] : at)
        bytes[index] = char(value);
    return bytes;
}

class TKeyMutexDialogsTest : public TPanelKeyPageTest {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        TestMessages().Clear();
        AddPanel(InterlockPanel, 64);
    }
    // The message recorder is shared by the tests, so an unused answer would be given to a
    // question in the next one. It is reset before the base class takes its parts down.
    void TearDown() override
    {
        TestMessages().DefaultAnswer = false;
        TestMessages().Answers.clear();
        TPanelKeyPageTest::TearDown();
    }
    // Keys 1..count in `mode`, then the modes given for single keys.
    static void StoreKeys(quint8 deviceID, int count, quint8 mode,
                          std::initializer_list<std::pair<int, int>> modes = {}, int remote = 0)
    {
        // An entry such as {5, 4} puts key 5 in mode 4 in place of the common mode, and the last
        // entry for a key wins. Entries for keys above `count` have no effect. The keys are named
        // K1, K2 and so on.
        for (int key = 1; key <= count; ++key) {
            quint8 keyMode = mode;
            for (const auto& [which, other] : modes)
                if (which == key)
                    keyMode = quint8(other);
            StoreKey(deviceID, key, keyMode, QStringLiteral("K%1").arg(key), remote);
        }
    }
    // Runs `act` on the dialog of that name once `open` has shown it; then closes it.
    template <typename TDialog>
    static void WithDialog(const char* formName, const std::function<void()>& open,
                           const std::function<void(TDialog&)>& act)
    {
        bool shown = false;
        // Queued before `open`, because `open` returns only after the dialog has closed. The
        // dialog's event loop runs this step, which finds the window by its form name.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName))) {
                shown = true;
                act(*dialog);
                dialog->close();
            }
        });
        open();
        EXPECT_TRUE(shown) << formName;
    }
    // The column name is put into the statement as text, since a placeholder can only stand for a
    // value; pass fixed names only. Position i of the result is key i+1.
    static QStringList Working(const char* column, quint8 deviceID, int remote = 0)
    {
        return Rows(QStringLiteral("select %1 from tmpKey where DIndex=? and RemodeAddrIndex=? order by KeyIndex")
                        .arg(QLatin1String(column)),
                    {DIndexOf(deviceID).toInt(), remote});
    }
    // The panel must already be on subnet 1 of the simulated bus, as the result of the search is
    // used without a check.
    TSimDevice& Sim(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }
    // The receiver's groups of a remote address into tmpKey, as the key page reads them before the dialog.
    static bool ReadGroups(quint8 remote) { return ReadPanelKeyMutex(1, Receiver, 0, true, remote); }
    // The defYesNo name of 0 or 1 in the language shown.
    static QString YesNo(int id)
    {
        return Rows(QStringLiteral("select %1 from defYesNo where ID=?").arg(LanguageNoteColumn()), {id}).value(0);
    }
};

TEST_F(TKeyMutexDialogsTest, MutexFlagsOfPageTwoAreWrittenByKeyNumberAndReadBackOnReopening)
{
    StoreKeys(PagedPanel, 16, 1, {{5, 4}, {6, 7}, {7, 2}, {8, 11}});
    // For these flags byte i belongs to key i+1, so keys 3, 5 and 16 are set. Page 2 shows keys 5
    // to 8; keys 3 and 16 are there to see whether a save leaves them alone.
    Sim(PagedPanel).Memory["mutex"] = With(QByteArray(16, '\0'), {{2, 1}, {4, 1}, {15, 1}});
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    WithDialog<TfrmEditPanelKeyMutex>(EditPanelKeyMutexFormName, [&] { keys->btnMutexClick(); },
                                      [&](TfrmEditPanelKeyMutex& dialog) {
        EXPECT_EQ(dialog.lblCurPageValue->text(), QStringLiteral("2"));
        EXPECT_EQ(Column(dialog.strgrd, 1), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(Column(dialog.strgrd, 3)[1], GetKeyModeNoteFrmID(7));
        // Rows 1 to 4 are keys 5 to 8. Key 5 has its flag set, keys 6 and 8 do not, and key 7 is
        // in mode 2, which has no mutex flag and shows N/A.
        EXPECT_EQ(Column(dialog.strgrd, 4), (QStringList{YesNo(1), YesNo(0), "N/A", YesNo(0)}));
        dialog.SelectCell(1);
        EXPECT_FALSE(dialog.cboYesNo->isVisibleTo(dialog.strgrd)) << "mode 4 is fixed on type 249";
        dialog.SelectCell(2);
        ASSERT_TRUE(dialog.cboYesNo->isVisibleTo(dialog.strgrd));
        // Row 2 is key 6, in mode 7. Yes for it sets byte 5 of the block.
        Choose(dialog.cboYesNo, 1);
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    });
    EXPECT_EQ(PayloadsSince(0xE320).size(), 1u) << "the flags are read before the dialog opens";
    // Bytes 2 and 15, the keys on other pages, go back as they were read. Byte 4 stays 1 although
    // its row had no editor; byte 5 is the one change.
    const QByteArray expected = With(QByteArray(16, '\0'), {{2, 1}, {4, 1}, {5, 1}, {15, 1}});
    EXPECT_EQ(PayloadsSince(0xE322), std::vector<QByteArray>{expected});
    EXPECT_EQ(Working("Mutex", PagedPanel).mid(4, 4), (QStringList{"1", "1", "0", "0"}));
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    // Reopening reads the panel again and shows what it now holds.
    ASSERT_TRUE(ExecSQL("update tmpKey set Mutex=0"));
    WithDialog<TfrmEditPanelKeyMutex>(EditPanelKeyMutexFormName, [&] { keys->btnMutexClick(); },
                                      [&](TfrmEditPanelKeyMutex& dialog) {
        EXPECT_EQ(Column(dialog.strgrd, 4), (QStringList{YesNo(1), YesNo(1), "N/A", YesNo(0)}));
    });
}

TEST_F(TKeyMutexDialogsTest, MutexFlagsOfKeysWithoutAnEditorAreSentAsShownOrAsZero)
{
    StoreKeys(InterlockPanel, 6, 1, {{1, 4}, {2, 2}, {3, 7}});
    // Key 1 is in mode 4 and key 2 in mode 2. Both are stored as 1, to tell a flag that is shown
    // but fixed from one that is not shown at all.
    ASSERT_TRUE(ExecSQL("update tmpKey set Mutex=1 where KeyIndex in (1, 2)"));
    // The value 2 is neither yes nor no. It is shown as No and goes out as 0.
    ASSERT_TRUE(ExecSQL("update tmpKey set Mutex=2 where KeyIndex=3"));
    TfrmEditPanelKeyMutex dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(InterlockPanel), 1, InterlockPanel, DIndexOf(InterlockPanel),
                                              64, 6, false, 1));
    EXPECT_FALSE(dialog.lblCurPageValue->isVisibleTo(&dialog));
    EXPECT_EQ(Column(dialog.strgrd, 4), (QStringList{YesNo(1), "N/A", YesNo(0), "N/A", "N/A", "N/A"}));
    dialog.SelectCell(1);
    EXPECT_FALSE(dialog.cboYesNo->isVisibleTo(dialog.strgrd));
    dialog.SelectCell(3);
    EXPECT_TRUE(dialog.cboYesNo->isVisibleTo(dialog.strgrd)) << "mode 7 on every model";
    dialog.bitbtnModifyDevice->click();
    // Key 1 keeps its 1 although it had no editor, because its Yes was on show. Key 2 shows N/A
    // and goes as 0 in spite of its stored 1. The working rows then take over what was sent.
    EXPECT_EQ(PayloadsSince(0xE322), std::vector<QByteArray>{Bytes({1, 0, 0, 0, 0, 0})});
    EXPECT_EQ(Working("Mutex", InterlockPanel), (QStringList{"1", "0", "0", "0", "0", "0"}));

    // The same mode-4 key on a model of the mutex list (79) has its editor.
    TfrmEditPanelKeyMutex listed;
    // The panel and its rows are the same as before and only the type passed in differs, 79 in
    // place of 64. So it is the type handed to the dialog that decides whether mode 4 can be
    // edited.
    ASSERT_TRUE(listed.ReceiveValueFrmSrcForm(0, ModelOf(InterlockPanel), 1, InterlockPanel, DIndexOf(InterlockPanel),
                                              79, 6, false, 1));
    listed.SelectCell(1);
    EXPECT_TRUE(listed.cboYesNo->isVisibleTo(listed.strgrd)) << "mode 4 on type 79";
}

TEST_F(TKeyMutexDialogsTest, ARefusedOrUnansweredMutexWriteChangesNoRowAndCanBeRepeated)
{
    StoreKeys(PagedPanel, 16, 7);
    // The second case takes back the refusal before it silences the panel, so each case meets one
    // kind of failure and its own message.
    const std::vector<std::pair<std::function<void(TSimDevice&)>, QString>> cases = {
        {[](TSimDevice& panel) { panel.RefuseWrites = true; }, Text("public", "99918")},
        {[](TSimDevice& panel) { panel.RefuseWrites = false; panel.Silent = true; }, Text("public", "99915")},
    };
    for (const auto& [make, message] : cases) {
        make(Sim(PagedPanel));
        TestMessages().Clear();
        TfrmEditPanelKeyMutex dialog;
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(PagedPanel), 1, PagedPanel, DIndexOf(PagedPanel), 249,
                                                  4, true, 1));
        dialog.SelectCell(1);
        Choose(dialog.cboYesNo, 1);
        dialog.bitbtnModifyDevice->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{message});
        EXPECT_EQ(Working("Mutex", PagedPanel).first(), QStringLiteral("0"));
        // The button stays enabled after a failed write, so the user can try again without
        // changing the value once more.
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }
    // A page without key rows sends nothing.
    Sim(PagedPanel).Silent = false;
    requestsBefore = bus.Requests.size();
    TfrmEditPanelKeyMutex empty;
    ASSERT_TRUE(empty.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, DIndexOf(LedPanel), 172, 8, false, 1));
    // The grid keeps a header and one blank row even when the page has no keys, so the row count
    // alone does not show that there is something to save.
    EXPECT_EQ(empty.strgrd->RowCount(), 2);
    empty.bitbtnModifyDevice->click();
    EXPECT_TRUE(PayloadsSince(0xE322).empty());
    EXPECT_TRUE(empty.bitbtnModifyDevice->isEnabled());
}

TEST_F(TKeyMutexDialogsTest, RelationsOfPageTwoAreWrittenWithTheStoredModesAndReadBackAfterTheRefresh)
{
    // Page 2 holds key 5 in mode 4 and key 7 in mode 5. Key 2, also in mode 4, lies on page 1 and
    // must not turn up among this page's choices.
    StoreKeys(PagedPanel, 16, 1, {{5, 4}, {7, 5}, {2, 4}});
    ASSERT_TRUE(ExecSQL("update tmpKey set RelationKey=3 where KeyIndex=4"));
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    WithDialog<TfrmEditPanelKeyRelation>(EditPanelKeyRelationFormName, [&] { keys->bitbtnEditRelationClick(); },
                                         [&](TfrmEditPanelKeyRelation& dialog) {
        // The first choice is the no-relation text, then the page's mode-4 keys: key 5 appears as
        // 1. The grid lists the mode-5 keys: key 7 appears as 3.
        EXPECT_EQ(Items(dialog.cboKey), (QStringList{Text("public", "99924"), "1"}));
        EXPECT_EQ(Column(dialog.strgrd, 1), QStringList{"3"});
        EXPECT_EQ(Column(dialog.strgrd, 2), QStringList{Text("public", "99924")});
        dialog.SelectCell(1);
        ASSERT_TRUE(dialog.cboKey->isVisibleTo(dialog.strgrd));
        Choose(dialog.cboKey, 1);
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    });
    // The block is the sixteen modes followed by the sixteen relations, so the relation of key k
    // is byte 16 + k - 1.
    QByteArray expected(32, '\0');
    for (int key = 1; key <= 16; ++key)
        expected[key - 1] = 1;
    expected[1] = 4;
    expected[4] = 4;
    expected[6] = 5;
    // Key 4 on page 1 keeps its stored relation 3 in byte 19.
    expected[16 + 3] = 3;
    // Key 7 is byte 22. Its relation is sent as 1, the number on the page, and not as 5, the
    // panel's number of that key.
    expected[22] = 1;
    EXPECT_EQ(PayloadsSince(0xE00A), std::vector<QByteArray>{expected});
    EXPECT_EQ(Working("RelationKey", PagedPanel).at(6), QStringLiteral("1"));

    // The refresh reads modes and relations back from the panel.
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(Working("RelationKey", PagedPanel).at(6), QStringLiteral("1"));
    EXPECT_EQ(Working("KeyModeID", PagedPanel).at(4), QStringLiteral("4"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
}

TEST_F(TKeyMutexDialogsTest, RelationBlocksByModelAndTheNoRelationChoice)
{
    // An 8-key panel without pages: 16 bytes; the no-relation text goes as 0.
    StoreKeys(LedPanel, 8, 1, {{1, 4}, {2, 5}});
    ASSERT_TRUE(ExecSQL("update tmpKey set RelationKey=1 where KeyIndex=2"));
    {
        TfrmEditPanelKeyRelation dialog;
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, DIndexOf(LedPanel), 172, 8,
                                                  false, 1));
        // Key 2 starts out related to key 1, so choosing the first entry below is a real change to
        // 0.
        EXPECT_EQ(Column(dialog.strgrd, 2), QStringList{"1"});
        dialog.SelectCell(1);
        Choose(dialog.cboKey, 0);
        dialog.bitbtnModifyDevice->click();
    }
    // Eight modes and eight relations: the block is twice the panel's number of keys, 16 bytes
    // here against 32 on the panels with sixteen keys.
    EXPECT_EQ(PayloadsSince(0xE00A), std::vector<QByteArray>{Bytes({4, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0})});
    EXPECT_EQ(Working("RelationKey", LedPanel).at(1), QStringLiteral("0"));

    // The large touch panel numbers mode 15 as 8 on the bus.
    StoreKeys(LargePanel, 16, 1, {{1, 4}, {2, 5}, {3, 15}});
    requestsBefore = bus.Requests.size();
    TfrmEditPanelKeyRelation dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(LargePanel), 1, LargePanel, DIndexOf(LargePanel), 604, 16,
                                              true, 1));
    dialog.SelectCell(1);
    Choose(dialog.cboKey, 1);
    dialog.bitbtnModifyDevice->click();
    const auto sent = PayloadsSince(0xE00A);
    ASSERT_EQ(sent.size(), 1u);
    // Sixteen modes and sixteen relations. Key 3 goes as 8 for mode 15, and byte 17 is key 2's
    // relation to key 1.
    EXPECT_EQ(sent[0].size(), 32);
    EXPECT_EQ(sent[0].left(3), Bytes({4, 5, 8}));
    EXPECT_EQ(int(sent[0][17]), 1);
    EXPECT_EQ(Working("KeyModeID", LargePanel).at(2), QStringLiteral("15")) << "the working rows keep 15";

    // A key whose mode has not been read stops the save before anything is sent.
    ASSERT_TRUE(ExecSQL("update tmpKey set IsHadUpdatedMode=0 where KeyIndex=9"));
    requestsBefore = bus.Requests.size();
    TestMessages().Clear();
    dialog.SelectCell(1);
    Choose(dialog.cboKey, 0);
    dialog.bitbtnModifyDevice->click();
    EXPECT_TRUE(PayloadsSince(0xE00A).empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelKeyMode", "00372")});
}

TEST_F(TKeyMutexDialogsTest, WirelessGroupsOfPageOneAreWrittenWithTheOtherPageKept)
{
    // At remote index 2, key 3 is in mode 1, key 4 in mode 2, key 5 in mode 7 and the rest in mode
    // 0. The rows of index 0 below all hold mode 1, so using the wrong address would list eight
    // keys.
    StoreKeys(Receiver, 8, 0, {{3, 1}, {4, 2}, {5, 7}}, 2);
    StoreKeys(Receiver, 8, 1, {}, 0);
    // Key 4 (mode 2) has a stored group, key 10 one of page 2.
    Sim(Receiver).Memory[QByteArray("mutex") + char(2)] = With(QByteArray(17, '\0'), {{0, 2}, {4, 3}, {10, 6}});
    TPanelKeyPage* keys = ChooseOnKeyPage(Receiver);
    keys->cboRemoteAddr->setCurrentIndex(2);
    keys->cboRemoteAddrClick();
    requestsBefore = bus.Requests.size();
    WithDialog<TfrmEditWirelessMutex>(EditWirelessMutexFormName, [&] { keys->btnMutexForWirelessClick(); },
                                      [&](TfrmEditWirelessMutex& dialog) {
        EXPECT_EQ(dialog.lblCurAddrIDValue->text(), QStringLiteral("3"));
        EXPECT_EQ(Items(dialog.lsvUnUsed), (QStringList{"3-" + GetKeyModeNoteFrmID(1), "5-" + GetKeyModeNoteFrmID(7)}))
            << "a key in mode 2 is never listed";
        // The group 3 stored for key 4 does not count, as its mode 2 takes no part in groups.
        EXPECT_EQ(dialog.lblMaxGroupValue->text(), QStringLiteral("0"));
        Tick(dialog.lsvUnUsed, {"3", "5"});
        // With no group on the page yet, moving the ticked keys creates group 1 for them.
        dialog.bitbtnMoveRightClick();
        EXPECT_EQ(dialog.lblCurGroupValue->text(), QStringLiteral("1"));
        EXPECT_EQ(Items(dialog.lsvUsed).size(), 2);
        EXPECT_TRUE(Items(dialog.lsvUnUsed).isEmpty());
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    });
    EXPECT_EQ(PayloadsSince(0xE320), std::vector<QByteArray>{Bytes({2})}) << "the groups of the remote address";
    // Keys 3 and 5 go into group 1, key 4 is sent as 0 and key 10 of page 2 keeps group 6. Byte 0
    // is 2 for the groups 1 and 6, and the added byte 17 is the remote index.
    const QByteArray expected = With(QByteArray(18, '\0'), {{0, 2}, {3, 1}, {5, 1}, {10, 6}, {17, 2}});
    EXPECT_EQ(PayloadsSince(0xE322), std::vector<QByteArray>{expected});
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing left to save";

    // Reopening reads what the receiver keeps.
    WithDialog<TfrmEditWirelessMutex>(EditWirelessMutexFormName, [&] { keys->btnMutexForWirelessClick(); },
                                      [&](TfrmEditWirelessMutex& dialog) {
        EXPECT_EQ(Items(dialog.cboGroup), QStringList{"1"});
        EXPECT_EQ(Items(dialog.lsvUsed).size(), 2);
    });
}

TEST_F(TKeyMutexDialogsTest, WirelessGroupsOfPageTwoAreShownFromOneAndStoredFromFive)
{
    StoreKeys(Receiver, 16, 1, {{12, 2}}, 0);
    // Three groups: keys 1 and 2 in group 1, keys 9 and 10 in group 6, keys 11 to 13 in group 5.
    // Page 2 covers keys 9 to 16, and key 12 is in mode 2.
    Sim(Receiver).Memory[QByteArray("mutex") + char(0)] =
        With(QByteArray(17, '\0'), {{0, 3}, {1, 1}, {2, 1}, {9, 6}, {10, 6}, {11, 5}, {12, 5}, {13, 5}});
    TfrmEditWirelessMutex dialog;
    // The dialog shows the groups held in the working rows, so they have to be read first; the key
    // page does this before it opens the dialog.
    ASSERT_TRUE(ReadGroups(0));
    requestsBefore = bus.Requests.size();
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(ModelOf(Receiver), 1, Receiver, DIndexOf(Receiver), 0, 2, 8));
    // A page has four groups, so page 2 shows stored group 5 as 1 and stored group 6 as 2. The
    // second entry therefore lists keys 9 and 10, shown as keys 1 and 2.
    EXPECT_EQ(Items(dialog.cboGroup), (QStringList{"1", "2"}));
    Choose(dialog.cboGroup, 1);
    EXPECT_EQ(dialog.lblCurGroupValue->text(), QStringLiteral("2"));
    EXPECT_EQ(Items(dialog.lsvUsed), (QStringList{"1-" + GetKeyModeNoteFrmID(1), "2-" + GetKeyModeNoteFrmID(1)}));
    dialog.bitbtnModifyDevice->click();
    // Key 12 (mode 2) on this page goes as 0; page 1 as stored.
    EXPECT_EQ(PayloadsSince(0xE322), std::vector<QByteArray>{With(QByteArray(18, '\0'),
                                                                  {{0, 3}, {1, 1}, {2, 1}, {9, 6}, {10, 6}, {11, 5},
                                                                   {13, 5}})});
    EXPECT_EQ(Rows("select count(*) from tmpKey where DIndex=? and IsHadUpdatedGroup<>0", {DIndexOf(Receiver).toInt()}),
              QStringList{"0"});
}

TEST_F(TKeyMutexDialogsTest, WirelessGroupRulesMessagesAndQuestions)
{
    // Page 1: groups 1-4 of one key each, four keys without a group; page 2 keeps group 5.
    StoreKeys(Receiver, 16, 1, {}, 0);
    // Keys 1 to 4 each sit alone in a group of their own, so the page's four groups are used up
    // and none of them has the two keys a save asks for.
    Sim(Receiver).Memory[QByteArray("mutex") + char(0)] =
        With(QByteArray(17, '\0'), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 5}, {10, 5}});
    ASSERT_TRUE(ReadGroups(0));
    requestsBefore = bus.Requests.size();
    const auto text = [](const char* key) { return Text("frmEditWirelessMutex", key); };
    {
        TfrmEditWirelessMutex dialog;
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(ModelOf(Receiver), 1, Receiver, DIndexOf(Receiver), 0, 1, 8));
        EXPECT_EQ(dialog.lblMaxGroupValue->text(), QStringLiteral("4"));
        dialog.bitbtnCreatNewGroupClick();
        dialog.bitbtnModifyDevice->click();
        dialog.bitbtnMoveLeftClick();
        // One message for each click, in order: no further group can be created, group 1 has a
        // single key, and nothing was ticked to move back.
        EXPECT_EQ(TestMessages().Messages,
                  (QStringList{text("00019").replace(QLatin1Char('%'), QStringLiteral("20")),
                               text("00024").replace(QLatin1Char('%'), QStringLiteral("1")), text("00016")}));
        EXPECT_TRUE(PayloadsSince(0xE322).empty()) << "a one-key group is never sent";

        // Clearing asks first; then the page's keys go as 0 and page 2 keeps its group.
        TestMessages().Answers = {true};
        dialog.bitbtnCancelClick();
        EXPECT_EQ(TestMessages().Questions, QStringList{text("00021")});
        EXPECT_EQ(Items(dialog.lsvUnUsed).size(), 8);
        EXPECT_EQ(dialog.lblMaxGroupValue->text(), QStringLiteral("0"));
        dialog.bitbtnModifyDevice->click();
        // Page 1 goes as zeros and only group 5 of keys 9 and 10 remains, so byte 0 is 1.
        EXPECT_EQ(PayloadsSince(0xE322),
                  std::vector<QByteArray>{With(QByteArray(18, '\0'), {{0, 1}, {9, 5}, {10, 5}})});
        TestMessages().Clear();
        // Nothing is grouped any more, so a second clearing ends with its message.
        dialog.bitbtnCancelClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{text("00020")});
    }
    // Closing after a move asks whether to save; No sends nothing.
    requestsBefore = bus.Requests.size();
    TestMessages().Clear();
    TestMessages().Answers = {false};
    {
        TfrmEditWirelessMutex dialog;
        // The groups are not read again here, so the dialog still shows those loaded at the start
        // of the test, with key 1 in group 1. That is why adding keys 5 and 6 gives three keys
        // below.
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(ModelOf(Receiver), 1, Receiver, DIndexOf(Receiver), 0, 1, 8));
        // Nothing is ticked yet, so this move is answered with a message and changes no group.
        dialog.bitbtnMoveRightClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{text("00014")});
        Tick(dialog.lsvUnUsed, {"5", "6"});
        dialog.bitbtnMoveRightClick();
        EXPECT_EQ(Items(dialog.lsvUsed).size(), 3) << "into the group shown (group 1)";
        dialog.show();
        dialog.close();
    }
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_TRUE(PayloadsSince(0xE322).empty());
}

} // namespace

} // namespace test_KeyMutexDialogs
