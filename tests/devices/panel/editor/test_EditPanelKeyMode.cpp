// The key-mode dialog opened from the panel editor's key page against simulated panels: the modes written to the
// panel (the whole panel's modes on paged panels, with the remote index on wireless receivers, mode 15 as 8 where
// the panel numbers it so), the working rows and function rows after it, the key list reloaded with its row kept
// and read back after the page's refresh; the database way on tblKey and tblKeyFun; the save question.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitEditPanelKeyMode.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"

#include <QCheckBox>
#include <QTimer>
#include <functional>

namespace test_EditPanelKeyMode {

namespace {

// The LCD panel is not one of the panels set up for every test; the test that needs it adds it to
// the bus as type 79 with a version text of its own.
constexpr quint8 LcdPanel = 48;   // LCD HVAC panel 79

// Picks a list entry by the mode stored as its data, not by its row, since the modes offered
// differ by model. Setting the index from code does not raise activated, which Qt keeps for a
// user's choice, so it is emitted by hand. A mode not offered ends only this helper, and the
// calling test runs on with the old choice.
void Choose(QComboBox* list, quint8 mode)
{
    const int index = list->findData(int(mode));
    ASSERT_GE(index, 0) << "mode " << int(mode) << " offered";
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A list with nothing chosen gives 255. Without that case the empty data would turn into 0, which
// is a real mode, and an empty list would pass as mode 0.
quint8 Shown(const QComboBox* list)
{
    return list->currentIndex() < 0 ? quint8(255) : quint8(list->currentData().toInt());
}

// Text that is not a number becomes 0 here, so use this only on number columns. In tmpKey the
// mode's number is KeyModeID, while KeyMode holds its name.
QList<int> Ints(const QString& sql, const TSqlParams& params = {})
{
    QList<int> values;
    for (const QString& value : Rows(sql, params))
        values << value.toInt();
    return values;
}

class TEditPanelKeyModeTest : public TPanelKeyPageTest {
protected:
    // Messages are cleared after the base set-up so that a test counts only its own. The default
    // answer is Yes, so a dialog closed with unsaved changes saves them unless the test sets
    // another answer.
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        TestMessages().Clear();
        TestMessages().DefaultAnswer = true;
    }
    static void StoreKeys(quint8 deviceID, int count, quint8 mode, int remote = 0)
    {
        for (int key = 1; key <= count; ++key)
            StoreKey(deviceID, key, mode, QString(), remote);
    }
    // Opens the dialog from the key page and runs `act` on it while it is shown; then it is closed.
    static void WithModeDialog(TPanelKeyPage* keys, const std::function<void(TfrmEditPanelKeyMode&)>& act)
    {
        // The timer is queued before the click because the click returns only after the dialog has
        // closed; the dialog's own event loop fires the timer. With the two swapped, nothing would
        // run `act` or close the dialog.
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = FindFormAs<TfrmEditPanelKeyMode>(QString::fromLatin1(EditPanelKeyModeFormName))) {
                shown = true;
                act(*dialog);
                // Closing comes after `act`, so the save question for anything left unsaved
                // appears here. Answers meant for it have to be set before `act` returns.
                dialog->close();
            }
        });
        keys->btnEditKeyMode->click();
        EXPECT_TRUE(shown);
    }
    // Counts the mode writes sent since requestsBefore. A test that looks at a second save moves
    // requestsBefore forward first, otherwise the earlier write is in the list too.
    std::vector<QByteArray> ModeWrites() const { return PayloadsSince(0xE00A); }
    static QList<int> FunctionRows(quint8 deviceID, int key, int remote = 0)
    {
        return Ints("select KeyFunIndex from tmpKeyFun where DIndex=? and KeyIndex=? and RemodeAddrIndex=? "
                    "order by KeyFunIndex",
                    {DIndexOf(deviceID).toInt(), key, remote});
    }
    // The order by KeyIndex makes position i stand for key i+1. The remote index counts from 0, so
    // remote address 3 on the page is index 2 here, and panels without remote addresses use 0.
    static QList<int> StoredModes(quint8 deviceID, int remote = 0)
    {
        return Ints("select KeyModeID from tmpKey where DIndex=? and RemodeAddrIndex=? order by KeyIndex",
                    {DIndexOf(deviceID).toInt(), remote});
    }
};

TEST_F(TEditPanelKeyModeTest, ModesAreWrittenFunctionRowsRebuiltAndTheListReloadedOnItsRow)
{
    StoreKeys(LedPanel, 8, 1);
    // Key 3 starts with one function row. Mode 4 has eight functions, so the save has to fill the
    // rows up to 1..8, which is checked below.
    StoreTargets(LedPanel, 3, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    Editor()->SelectKeyPageRow(PanelKeyPage, 3);
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled()) << "usable before any change";
        EXPECT_FALSE(dialog.bitbtnModifyDB->isEnabled());
        EXPECT_FALSE(dialog.lblCurRemodeAddrValue->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.lblCurPageValue->isVisibleTo(&dialog));
        // The lists are numbered from 0, so for this eight-key panel list 7 is the last one shown
        // and list 8 belongs to no key. isVisibleTo asks about visibility relative to the dialog.
        EXPECT_TRUE(dialog.cboKeyMode[7]->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.cboKeyMode[8]->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.cboKeyMode[0]->count(), 6) << "modes 0-5 without 99 key targets";
        EXPECT_EQ(Shown(dialog.cboKeyMode[2]), 1);
        Choose(dialog.cboKeyMode[2], 4);
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    });
    // One byte for each key in key order: key 3 is byte 2, and the unchanged keys are sent along
    // with their stored mode 1.
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({1, 1, 4, 1, 1, 1, 1, 1})});
    EXPECT_EQ(FunctionRows(LedPanel, 3), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(StoredModes(LedPanel), (QList<int>{1, 1, 4, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing left to save";
    // The list shows the saved mode on the row that was chosen, with its eight functions.
    EXPECT_EQ(keys->strgrdKeyInKey->Row(), 3);
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(3, 3), GetKeyModeNoteFrmID(4));
    // RowCount includes the header row, hence the minus one.
    EXPECT_EQ(keys->strgrdKeyFunInKey->RowCount() - 1, 8);

    // The page's refresh reads the modes back from the panel.
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 3)[2], GetKeyModeNoteFrmID(4));
    EXPECT_EQ(StoredModes(LedPanel), (QList<int>{1, 1, 4, 1, 1, 1, 1, 1}));
}

TEST_F(TEditPanelKeyModeTest, PagedPanelsSendEveryKeyAndRebuildThePanelsKeyNotThePagesNumber)
{
    StoreKeys(PagedPanel, 16, 1);
    StoreTargets(PagedPanel, 1, 1);
    StoreTargets(PagedPanel, 9, 1);
    // Page 3 of a panel with four keys a page shows keys 9 to 12: key = (page - 1) * 4 + row, so
    // list 0 is key 9 and list 3 is key 12.
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 3);
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        EXPECT_EQ(dialog.lblCurPageValue->text(), QStringLiteral("3"));
        EXPECT_TRUE(dialog.cboKeyMode[3]->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.cboKeyMode[4]->isVisibleTo(&dialog));
        Choose(dialog.cboKeyMode[0], 4);
        Choose(dialog.cboKeyMode[3], 2);
        dialog.bitbtnModifyDevice->click();
    });
    // The block covers all 16 keys, though only four were on screen. Key 9 is byte 8 and key 12 is
    // byte 11; the other bytes come from the working rows.
    QByteArray expected(16, 1);
    expected[8] = 4;
    expected[11] = 2;
    ASSERT_EQ(ModeWrites(), std::vector<QByteArray>{expected});
    EXPECT_EQ(FunctionRows(PagedPanel, 9), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Key 1 has the same row number on its page as key 9. Its single function row must survive,
    // which shows that the rebuild used the panel's key number and not the row.
    EXPECT_EQ(FunctionRows(PagedPanel, 1), QList<int>{1});

    // A later save on page 1 still sends what page 3 holds.
    keys->spbtnPage->setText(QStringLiteral("1"));
    // Setting the page text alone does not load the page; this click does. The request mark is
    // then moved so that the second save is counted by itself.
    keys->cboDeviceInKeyClick();
    requestsBefore = bus.Requests.size();
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        Choose(dialog.cboKeyMode[1], 3);
        dialog.bitbtnModifyDevice->click();
    });
    // The expected block is built on the first one: key 2 becomes 3 while bytes 8 and 11 keep 4
    // and 2. A save that filled the other pages with defaults would fail here.
    expected[1] = 3;
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{expected});
}

TEST_F(TEditPanelKeyModeTest, AWirelessReceiverWritesTheModesOfItsRemoteAddress)
{
    StoreKeys(Receiver, 8, 1, 0);
    StoreKeys(Receiver, 8, 2, 2);
    TPanelKeyPage* keys = ChooseOnKeyPage(Receiver);
    // Entry 2 of the list is the address shown as 3, because the index counts from 0. The click
    // loads that address's keys before the requests are counted.
    keys->cboRemoteAddr->setCurrentIndex(2);
    keys->cboRemoteAddrClick();
    requestsBefore = bus.Requests.size();
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        EXPECT_EQ(dialog.lblCurRemodeAddrValue->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog.cboKeyMode[0]->findData(6), -1) << "receivers other than 59 offer no mode 6";
        EXPECT_EQ(Shown(dialog.cboKeyMode[4]), 2);
        Choose(dialog.cboKeyMode[4], 7);
        dialog.bitbtnModifyDevice->click();
    });
    // Nine bytes: the eight modes and then the remote index. Key 5 is byte 4 with mode 7, which
    // shows that the index 2 stands last and not first.
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({2, 2, 2, 2, 7, 2, 2, 2, 2})});
    EXPECT_EQ(StoredModes(Receiver, 2), (QList<int>{2, 2, 2, 2, 7, 2, 2, 2}));
    EXPECT_EQ(StoredModes(Receiver, 0), (QList<int>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(TEditPanelKeyModeTest, ModeFifteenIsSentAsEightWhereThePanelNumbersItSo)
{
    // The large touch panel: mode 15 as 8 always; its working rows keep 15.
    StoreKeys(LargePanel, 16, 1);
    {
        // Here the dialog is filled directly, without a key page. The leading 0 chooses the device
        // way, as 1 chooses the database way. The inner block ends this dialog before the LCD
        // panel's dialog is made.
        TfrmEditPanelKeyMode dialog;
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(LargePanel), 1, LargePanel, 8, 604, QString(), true, 1,
                                                  0));
        // Mode 8 is not offered because on this panel the value 8 on the bus carries mode 15.
        EXPECT_EQ(dialog.cboKeyMode[0]->findData(8), -1);
        Choose(dialog.cboKeyMode[1], 15);
        dialog.bitbtnModifyDevice->click();
    }
    QByteArray expected(16, 1);
    expected[1] = 8;
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{expected});
    // The working row keeps both forms of mode 15, its name in KeyMode and its number in
    // KeyModeID. Only the byte sent is changed to 8.
    EXPECT_EQ(Rows("select KeyMode from tmpKey where DIndex=? and KeyIndex=2", {DIndexOf(LargePanel).toInt()}),
              QStringList{GetKeyModeNoteFrmID(15)});
    EXPECT_EQ(StoredModes(LargePanel).value(1), 15);

    // The LCD HVAC panel dated before 09/28: its version is read at opening and once for the save.
    ASSERT_TRUE(ExecSQL("update defDeviceType set IsHas99KeyObject=1 where DeviceType=79"));
    // The version text carries the panel's date, 09/27, one day before the limit, so this panel
    // also takes mode 15 as 8. The text is padded with spaces to 22 characters.
    AddPanel(LcdPanel, 79).Memory["version"] = QByteArray("LCD HVAC   V02 09/27").leftJustified(22, ' ');
    requestsBefore = bus.Requests.size();
    TfrmEditPanelKeyMode dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(LcdPanel), 1, LcdPanel, 4, 79, QString(), false, 1, 0));
    EXPECT_EQ(PayloadsSince(0xEFFD).size(), 1u);
    EXPECT_EQ(dialog.cboKeyMode[0]->findData(12), -1);
    Choose(dialog.cboKeyMode[1], 15);
    dialog.bitbtnModifyDevice->click();
    // Two is the total since before the opening: one version read for the opening and one for the
    // save.
    EXPECT_EQ(PayloadsSince(0xEFFD).size(), 2u);
    // Key 2 is byte 1: 8 goes out on the bus while the working row below gets 15. The other three
    // keys stay at mode 0 in both.
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({0, 8, 0, 0})});
    EXPECT_EQ(StoredModes(LcdPanel), (QList<int>{0, 15, 0, 0}));
}

TEST_F(TEditPanelKeyModeTest, MoreKeysThanRowsAndUnreadModesAreRefused)
{
    TfrmEditPanelKeyMode wide;
    // Seventeen keys do not fit the dialog's sixteen rows, so filling it returns false and names
    // the reason in one message.
    EXPECT_FALSE(wide.ReceiveValueFrmSrcForm(0, ModelOf(LargePanel), 1, LargePanel, 17, 604, QString(), true, 1, 0));
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // A paged panel whose other keys' modes were never read: nothing is sent.
    StoreKeys(PagedPanel, 4, 1);
    TestMessages().Clear();
    TfrmEditPanelKeyMode dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(PagedPanel), 1, PagedPanel, 4, 249, QString(), true, 1, 0));
    Choose(dialog.cboKeyMode[0], 2);
    dialog.bitbtnModifyDevice->click();
    EXPECT_TRUE(ModeWrites().empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelKeyMode", "00372")});
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
}

TEST_F(TEditPanelKeyModeTest, TheLargePanelsSixteenKeysAPageAreEditedFromItsKeyPage)
{
    StoreKeys(LargePanel, 16, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel);
    requestsBefore = bus.Requests.size();
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        EXPECT_EQ(dialog.lblCountKeyValue->text(), QStringLiteral("16"));
        for (int row = 0; row < 16; ++row)
            EXPECT_TRUE(dialog.cboKeyMode[std::size_t(row)]->isVisibleTo(&dialog)) << "key " << row + 1;
        Choose(dialog.cboKeyMode[8], 15);
        Choose(dialog.cboKeyMode[15], 2);
        dialog.bitbtnModifyDevice->click();
    });
    QByteArray expected(16, 1);
    expected[8] = 8;   // mode 15 travels as 8 on this panel
    expected[15] = 2;
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{expected});
    // The stored modes differ from the block sent in one place: key 9 is 8 on the bus and 15 in
    // the working rows.
    QList<int> stored(16, 1);
    stored[8] = 15;
    stored[15] = 2;
    EXPECT_EQ(StoredModes(LargePanel), stored);
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 3).value(15), GetKeyModeNoteFrmID(2)) << "the list reloaded";

    // Its second page: the panel keeps modes for sixteen keys only, so nothing is sent for key 17 (even with a
    // project row of its own).
    StoreKey(LargePanel, 17, 1, QString(), 0);
    // With sixteen keys a page, row 1 of page 2 is key 16 + 1 = 17, the number named in the
    // refusal message.
    keys = ChooseOnKeyPage(LargePanel, 2);
    requestsBefore = bus.Requests.size();
    TestMessages().Clear();
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        Choose(dialog.cboKeyMode[0], 2);
        dialog.bitbtnModifyDevice->click();
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        // The refused save leaves the change unsaved, so closing asks again. The No keeps the
        // default Yes from starting a second save.
        TestMessages().Answers = {false};
    });
    EXPECT_TRUE(ModeWrites().empty());
    EXPECT_EQ(TestMessages().Messages.value(0),
              Text("frmEditPanelKeyMode", "00375").replace(QLatin1Char('%'), QStringLiteral("17")));
}

TEST_F(TEditPanelKeyModeTest, AModeTheListCannotOfferIsShownByItsNumberAndKept)
{
    // An HVAC thermostat panel without 99 key targets offers modes 0-5; its keys 6 and 8 hold modes 7 and 11.
    constexpr quint8 ThermostatPanel = 49;
    AddPanel(ThermostatPanel, 86);
    StoreKeys(ThermostatPanel, 8, 1);
    // Number and name are updated together because tmpKey holds the mode in both columns. DIndex
    // keeps the change to this panel's rows.
    ASSERT_TRUE(ExecSQL("update tmpKey set KeyModeID=7, KeyMode=? where DIndex=? and KeyIndex=6",
                        {GetKeyModeNoteFrmID(7), DIndexOf(ThermostatPanel).toInt()}));
    ASSERT_TRUE(ExecSQL("update tmpKey set KeyModeID=11, KeyMode=? where DIndex=? and KeyIndex=8",
                        {GetKeyModeNoteFrmID(11), DIndexOf(ThermostatPanel).toInt()}));
    TPanelKeyPage* keys = ChooseOnKeyPage(ThermostatPanel);
    requestsBefore = bus.Requests.size();
    const auto modeText = [](int mode) {
        return Text("frmEditPanelKeyMode", "00376").replace(QLatin1Char('%'), QString::number(mode));
    };
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        EXPECT_EQ(dialog.cboKeyMode[5]->currentText(), modeText(7));
        EXPECT_EQ(dialog.cboKeyMode[7]->currentText(), modeText(11));
        EXPECT_EQ(dialog.cboKeyMode[0]->findData(7), -1) << "another key's list does not offer it";
        // The same mode for all: a list without the chosen mode keeps its own.
        dialog.chbSameMode->setChecked(true);
        // With the same mode for all, 11 goes only to lists that contain it. Key 6 offers its own
        // 7 but not 11 and stays at 7; key 1 offers neither and stays at 1.
        Choose(dialog.cboKeyMode[7], 11);
        EXPECT_EQ(Shown(dialog.cboKeyMode[5]), 7);
        EXPECT_EQ(Shown(dialog.cboKeyMode[0]), 1);
        // The tick has to go before the next choice, or mode 2 would be spread to the other lists
        // as well.
        dialog.chbSameMode->setChecked(false);
        Choose(dialog.cboKeyMode[0], 2);
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({2, 1, 1, 1, 1, 7, 1, 11})});
    EXPECT_EQ(StoredModes(ThermostatPanel), (QList<int>{2, 1, 1, 1, 1, 7, 1, 11}));

    // Another mode chosen for key 6 replaces it.
    requestsBefore = bus.Requests.size();
    // Only key 6 changes now. Key 8 must still go out as 11, a mode its panel's normal list lacks,
    // so the special entry has to survive the reload after the first save.
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        Choose(dialog.cboKeyMode[5], 3);
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({2, 1, 1, 1, 1, 3, 1, 11})});
}

TEST_F(TEditPanelKeyModeTest, DatabaseWayWritesTheProjectRowsByKeyAndSendsNothing)
{
    // The project row gets a fixed DIndex of 7, the value handed to the dialog as text to find its
    // keys in tblKey.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                        "values (7, 1, 40, 172, 'stored')"));
    // Rows stored out of key order: each list takes its own key's mode.
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, KeyMode) values (7, 4, 2), (7, 1, 0), (7, 3, 1), "
                        "(7, 2, 5)"));
    ASSERT_TRUE(ExecSQL("insert into tblKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType) values (7, 3, 1, 85)"));
    const std::size_t sent = bus.Requests.size();
    TfrmEditPanelKeyMode dialog;
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(1, ModelOf(LedPanel), 1, LedPanel, 4, 172, QStringLiteral("7"), false,
                                              1, 0));
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(dialog.bitbtnModifyDB->isEnabled());
    // The rows were inserted in the order 4, 1, 3, 2 with modes 2, 0, 1, 5. By key that reads 0,
    // 5, 1, 2; filling the lists in insert order would show 2, 0, 1, 5.
    EXPECT_EQ((QList<int>{Shown(dialog.cboKeyMode[0]), Shown(dialog.cboKeyMode[1]), Shown(dialog.cboKeyMode[2]),
                          Shown(dialog.cboKeyMode[3])}),
              (QList<int>{0, 5, 1, 2}));
    Choose(dialog.cboKeyMode[2], 4);
    dialog.bitbtnModifyDB->click();
    EXPECT_FALSE(dialog.bitbtnModifyDB->isEnabled());
    // In tblKey the column KeyMode holds the number, unlike tmpKey, where it holds the name.
    EXPECT_EQ(Ints("select KeyMode from tblKey where DIndex=7 order by KeyIndex"), (QList<int>{0, 5, 4, 2}));
    EXPECT_EQ(Ints("select KeyFunIndex from tblKeyFun where DIndex=7 and KeyIndex=3 order by KeyFunIndex"),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(bus.Requests.size(), sent);

    // A key without its project row fails the save and keeps every row.
    ASSERT_TRUE(ExecSQL("delete from tblKey where DIndex=7 and KeyIndex=4"));
    Choose(dialog.cboKeyMode[0], 1);
    dialog.bitbtnModifyDB->click();
    EXPECT_EQ(TestMessages().Messages,
              QStringList{Text("frmEditPanelKeyMode", "00374").replace('%', QStringLiteral("4"))});
    // Key 1 was changed to mode 1 and has its row, yet it still reads 0: one missing key undoes
    // the whole save and not only its own part.
    EXPECT_EQ(Ints("select KeyMode from tblKey where DIndex=7 order by KeyIndex"), (QList<int>{0, 5, 4}));
}

TEST_F(TEditPanelKeyModeTest, DatabaseWayOfAPagedPanelWritesThePagesStoredKeys)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                        "values (8, 1, 41, 249, 'stored')"));
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, KeyMode) values (8, 1, 1), (8, 2, 1), (8, 3, 1), "
                        "(8, 4, 1), (8, 5, 2), (8, 6, 2), (8, 7, 2), (8, 8, 3)"));
    TfrmEditPanelKeyMode dialog;
    // The key page's database list holds all eight stored keys; page 2 shows keys 5-8.
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(1, ModelOf(PagedPanel), 1, PagedPanel, 8, 249, QStringLiteral("8"),
                                              true, 2, 0));
    EXPECT_TRUE(dialog.cboKeyMode[3]->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.cboKeyMode[4]->isVisibleTo(&dialog));
    EXPECT_EQ(Shown(dialog.cboKeyMode[3]), 3);
    Choose(dialog.cboKeyMode[0], 4);
    dialog.bitbtnModifyDB->click();
    // Only key 5 changes. Keys 1 to 4 belong to page 1 and keep mode 1, so the page's first list
    // was not taken for key 1.
    EXPECT_EQ(Ints("select KeyMode from tblKey where DIndex=8 order by KeyIndex"),
              (QList<int>{1, 1, 1, 1, 4, 2, 2, 3}));
    EXPECT_EQ(Ints("select KeyFunIndex from tblKeyFun where DIndex=8 and KeyIndex=5 order by KeyFunIndex"),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TEditPanelKeyModeTest, SameModeForAllAndClosingAsksBeforeSaving)
{
    StoreKeys(LedPanel, 8, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    // The answer No overrides the Yes from SetUp, so the change left open at closing is dropped.
    TestMessages().DefaultAnswer = false;
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) {
        dialog.chbSameMode->setChecked(true);
        Choose(dialog.cboKeyMode[1], 3);
        for (int key = 1; key <= 8; ++key)
            EXPECT_EQ(Shown(dialog.cboKeyMode[size_t(key - 1)]), 3) << "key " << key;
    });
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_TRUE(ModeWrites().empty());
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 3).value(1), GetKeyModeNoteFrmID(1));

    TestMessages().Clear();
    TestMessages().DefaultAnswer = true;
    WithModeDialog(keys, [&](TfrmEditPanelKeyMode& dialog) { Choose(dialog.cboKeyMode[0], 2); });
    // This write came from the Yes to the closing question, as no button was pressed. The request
    // mark was not moved, so the single entry also shows that the first round sent nothing.
    EXPECT_EQ(ModeWrites(), std::vector<QByteArray>{Bytes({2, 1, 1, 1, 1, 1, 1, 1})});
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 3).value(0), GetKeyModeNoteFrmID(2));
}

} // namespace

} // namespace test_EditPanelKeyMode
