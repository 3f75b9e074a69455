// The key page of the panel editor against simulated panels: a page of keys read from a paged panel (only what
// tmpKey lacks), the targets of a key from tmpKeyFun or the panel, the target ranges of a panel with 99 key
// targets with their open side and gauge, the guards of the edit button, and the database way.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"
#include "devices/panel/protocol/zanPanelCombinedKeys.h"
#include "foundation/state/zanUserState.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace test_PanelKeyPage {

namespace {

// Drives the key page through its own handlers and checks three things against each other: the
// grid cells, the requests the simulated bus recorded, and the rows in the database. Each test
// first prepares a simulated panel or stores rows, because choosing the panel is what starts the
// load. After that, requestsBefore marks where the request log is read from, and a test moves the
// mark forward when only later requests should count. Several expectations are about requests not
// sent, so the stored rows decide the result as much as the simulated panel does.
TEST_F(TPanelKeyPageTest, SecondPageOfAPagedPanelShowsItsKeysInRowsFromOne)
{
    TSimDevice& panel = *bus.FindDevice(1, PagedPanel);
    for (quint8 key = 1; key <= 8; ++key)
        SetSimPanelKeyRemark(panel, key, QByteArray("Key ") + QByteArray::number(key));
    // Keys 5..8: single on-off, single off, invalid, momentary; the related keys behind the 16 modes.
    SetSimPanelKeyModes(panel, Bytes({1, 1, 1, 1, 1, 3, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0}) + QByteArray(16, '\0'));
    // The close delay is addressed from 0, so 4 and 5 mean keys 5 and 6. The seconds appear as
    // minutes and seconds without padding: 75 becomes "1:15" and 3 becomes "0:3".
    SetSimPanelCloseDelay(panel, 4, 75);
    SetSimPanelCloseDelay(panel, 5, 3);

    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    const TZanStringGrid* grid = keys->strgrdKeyInKey;
    ASSERT_EQ(grid->ColCount(), 5) << "a wired paged panel shows the close delays";
    // Rows are numbered within the page while the requests carry the key's number on the panel:
    // row 1 here is key 5.
    EXPECT_EQ(Column(grid, 1), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(grid, 2), (QStringList{"Key 5", "Key 6", "Key 7", "Key 8"}));
    EXPECT_EQ(Column(grid, 3), (QStringList{GetKeyModeNoteFrmID(1), GetKeyModeNoteFrmID(3), GetKeyModeNoteFrmID(0),
                                            GetKeyModeNoteFrmID(6)}));
    EXPECT_EQ(Column(grid, 4), (QStringList{"1:15", "0:3", "N/A", "N/A"}));
    // The page number is also sent from 0, so page 2 goes out as 1, unlike the key numbers in the
    // remark requests, which start at 1.
    EXPECT_EQ(PayloadsSince(0xE110), std::vector<QByteArray>{Bytes({1})}) << "the assembled keys of page 2";
    EXPECT_EQ(PayloadsSince(0xE004), (std::vector<QByteArray>{Bytes({5}), Bytes({6}), Bytes({7}), Bytes({8})}));
    EXPECT_EQ(PayloadsSince(0xE114), (std::vector<QByteArray>{Bytes({4}), Bytes({5})}))
        << "keys in modes 0, 2, 4 and 6 have no close delay to read";
    // The first key of the page is chosen and its one target read.
    EXPECT_EQ(keys->lblKeyValueInKey->text(), QStringLiteral("1"));
    // The label says "1" for the row, yet the target read asks for key 5, target 1. Mixing the two
    // numberings would read the targets of a key on page 1.
    EXPECT_EQ(PayloadsSince(0xE000), std::vector<QByteArray>{Bytes({5, 1})});
    EXPECT_TRUE(keys->isEnabled());
    EXPECT_FALSE(Editor()->IsBusy());

    // What was read stays: choosing the panel again reads only the assembled keys.
    requestsBefore = bus.Requests.size();
    keys->cboDeviceInKeyClick();
    EXPECT_EQ(OpsSent(requestsBefore), std::vector<quint16>{0xE110});
    EXPECT_EQ(Column(grid, 2), (QStringList{"Key 5", "Key 6", "Key 7", "Key 8"}));
}

// All four keys get modes without a close delay, so nothing is left to fetch for them, and the
// stored target of key 1 spares the target read as well. Only the assembled-keys request remains,
// because it is sent on every choice of the panel.
TEST_F(TPanelKeyPageTest, PanelWhoseKeysAreStoredLoadsWithTheAssembledReadOnly)
{
    const quint8 modes[] = {0, 2, 4, 6};
    for (int key = 1; key <= 4; ++key)
        StoreKey(PagedPanel, key, modes[key - 1], QStringLiteral("Stored %1").arg(key));
    StoreTargets(PagedPanel, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel);
    EXPECT_EQ(OpsSent(requestsBefore), std::vector<quint16>{0xE110});
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 2), (QStringList{"Stored 1", "Stored 2", "Stored 3", "Stored 4"}));
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 4), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(3, 1), QStringLiteral("1-60-Dimmer"));

    // The refresh forgets the panel's rows and reads everything anew.
    keys->pomnuitemRefleshPanelConfigClick();
    // The mark still stands before the first load. That load sent only the assembled-keys request,
    // so these four remark reads and the one mode read come from the refresh alone.
    EXPECT_EQ(PayloadsSince(0xE004).size(), 4u);
    EXPECT_EQ(PayloadsSince(0xE008).size(), 1u);
}

// A key in mode 4 owns eight targets, and the stored ones are used only when the set is complete.
// A partial set is not topped up: all eight are read again.
TEST_F(TPanelKeyPageTest, CombinedKeyShowsItsEightStoredTargetsElseReadsThemAll)
{
    for (int key = 1; key <= 8; ++key)
        StoreKey(LedPanel, key, key == 1 ? 4 : 1);
    StoreTargets(LedPanel, 1, 8);
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    EXPECT_TRUE(PayloadsSince(0xE000).empty());
    // Eight targets plus the title row.
    EXPECT_EQ(keys->strgrdKeyFunInKey->RowCount(), 9);
    EXPECT_EQ(Column(keys->strgrdKeyFunInKey, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The combined key's rows name their units; the titles say what the columns hold.
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(4, 1), "1(" + Text("frmPanel", "00288") + ")");
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(4, 0), Text("frmPanel", "00303"));

    // Key 1 is the only key with stored targets here, so the delete leaves it with exactly seven.
    ASSERT_TRUE(ExecSQL("delete from tmpKeyFun where KeyFunIndex=8"));
    requestsBefore = bus.Requests.size();
    keys->strgrdKeyInKeySelectCell(1);
    EXPECT_EQ(PayloadsSince(0xE000).size(), 8u) << "seven of eight stored: the key is read again";
    EXPECT_EQ(PayloadsSince(0xE000).back(), Bytes({1, 8}));
}

TEST_F(TPanelKeyPageTest, TimeSequenceAndUniversalSwitchTargetsNameTheirOwnNumbers)
{
    // The expected captions below are literal English text, so the language file has to be open
    // before the page builds its rows.
    OpenLanguageFile(1);
    for (int key = 1; key <= 8; ++key)
        StoreKey(LedPanel, key, key == 1 ? 4 : 1);
    // The three targets share the same stored level value '3' and differ only in type, so a
    // difference in the shown unit can come only from the type.
    for (const auto& [fun, type] : {std::pair{1, 87}, {2, 88}, {3, 85}})
        ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, KeyFunTypeNote, "
                            "ObjDeviceInfo, ObjFirstLevelInfo, ObjSecondLevelInfo) values (?, 1, ?, ?, ?, "
                            "'1-60-Dimmer', '3', '')",
                            {DIndexOf(LedPanel).toInt(), fun, type, GetKeyFunTypeNoteFrmKeyFunType(quint8(type))}));
    // Targets 4 to 8 are stored as type 0 just to complete the set of eight. With fewer rows the
    // page would read the key from the panel instead of showing the rows above.
    for (int fun = 4; fun <= 8; ++fun)
        ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, KeyFunTypeNote) "
                            "values (?, 1, ?, 0, ?)",
                            {DIndexOf(LedPanel).toInt(), fun, GetKeyFunTypeNoteFrmKeyFunType(0)}));
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(4, 1), QStringLiteral("3(Time sequence No.)"));
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(4, 2), QStringLiteral("3(Switch No.)"));
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(4, 3), QStringLiteral("3(Zone)"));
}

// The open side of the panel starts at target 50, so a typed number n is read as n + 49: 1 to 5
// become 50 to 54. The grid still numbers the rows from 1, so row 5 holds target 54.
TEST_F(TPanelKeyPageTest, OpenSideRangeOfALargePanelReadsFromFiftyAndShowsFromRowOne)
{
    TSimDevice& panel = *bus.FindDevice(1, LargePanel);
    // The second parameter differs for each target (50 gives 10, 54 gives 14), which lets the
    // check on row 5 tell whether the right target landed there.
    for (quint8 fun = 50; fun <= 54; ++fun)
        SetSimPanelKeyTarget(panel, {.Key = 1, .FunIndex = fun, .Type = 85, .SubNetID = 1, .DeviceID = 60,
                                     .FirstParameter = 2, .SecondParameter = quint8(fun - 40)});
    StoreKey(LargePanel, 1, 1, QStringLiteral("Hall"));
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel);
    ASSERT_EQ(keys->strgrdKeyFunInKey->ColCount(), 8);
    EXPECT_FALSE(keys->editFrmObject->isHidden());
    EXPECT_EQ(PayloadsSince(0xE000), std::vector<QByteArray>{Bytes({1, 1})}) << "the load reads target 1";

    keys->rbClose->show();
    keys->rbOpen->show();
    keys->rbOpen->setChecked(true);
    keys->editFrmObject->setText(QStringLiteral("1"));
    keys->editToObject->setText(QStringLiteral("5"));
    // Moves the mark past the load's read of target 1, so that only the reads of the range are
    // compared.
    requestsBefore = bus.Requests.size();
    keys->bitbtnEnterClick();
    EXPECT_EQ(PayloadsSince(0xE000), (std::vector<QByteArray>{Bytes({1, 50}), Bytes({1, 51}), Bytes({1, 52}),
                                                              Bytes({1, 53}), Bytes({1, 54})}));
    const TZanStringGrid* grid = keys->strgrdKeyFunInKey;
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(Column(grid, 1), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(grid->Cells(6, 5), "14(" + Text("public", "99841") + ")");
    EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("Scene"));
}

TEST_F(TPanelKeyPageTest, GaugeShowsForTenTargetsOrMore)
{
    StoreKey(LargePanel, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel);
    TGauge* gauge = Editor()->gaNew;
    keys->editFrmObject->setText(QStringLiteral("1"));
    keys->editToObject->setText(QStringLiteral("9"));
    // 7 is a value no finished run leaves behind. Finding it unchanged proves that the range 1 to
    // 9 never touched the gauge, whereas 1 to 10 runs it to 100 and hides it again.
    gauge->SetProgress(7);
    keys->bitbtnEnterClick();
    EXPECT_EQ(gauge->Progress(), 7) << "nine targets go without the gauge";
    keys->editToObject->setText(QStringLiteral("10"));
    keys->bitbtnEnterClick();
    EXPECT_EQ(gauge->Progress(), 100);
    EXPECT_TRUE(gauge->isHidden());
}

TEST_F(TPanelKeyPageTest, RangeChecksAndKeyGuards)
{
    StoreKey(LargePanel, 1, 0);
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel);
    struct TCase {
        QString From, To;
        bool Valid;
        QString Message;
    };
    const QString limit = QStringLiteral("99");
    // Both ends are inclusive: 1 to 99 passes, while 0 and 100 are the first values refused on
    // either side. Each kind of mistake has its own message, and the two about the limits carry
    // the 99 in place of the '%'.
    const TCase cases[] = {
        {"1", "99", true, {}},
        {"0", "5", false, Text("frmPanel", "03316").replace('%', limit)},
        {"1", "100", false, Text("frmPanel", "03317").replace('%', limit)},
        {"7", "3", false, Text("frmPanel", "03318")},
        // "N/A" names no target: the range is refused without a message.
        {"N/A", "5", false, {}},
    };
    for (const TCase& c : cases) {
        // Cleared for every case so that the comparison covers the whole message list; a leftover
        // or an extra message would fail the case.
        TestMessages().Clear();
        EXPECT_EQ(keys->IsValidObjectRange(c.From, c.To, true), c.Valid) << c.From.toStdString();
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList{} : QStringList{c.Message});
    }

    // The key's mode is "Invalid": the edit button says so and opens nothing.
    TestMessages().Clear();
    keys->btnEditKeyFunClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00295")});
    EXPECT_EQ(FindForm(QStringLiteral("frmEditGroupMember")), nullptr);

    TestMessages().Clear();
    // Emptying the mode label alone is enough for the page to report that no key is selected, so
    // the guard depends on that label's text.
    keys->lblKeyModeValue->clear();
    EXPECT_FALSE(keys->IsKeySelected(false));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00297")});
}

TEST_F(TPanelKeyPageTest, KeyFunctionDialogOpensOnTheChosenKey)
{
    StoreKey(LedPanel, 1, 1);
    StoreTargets(LedPanel, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    QString shownKey;
    // Queued before the click because the click does not return while the dialog is open. The
    // dialog's own event loop runs this, which notes the shown texts and closes the dialog. If no
    // dialog opens, shownKey stays empty and the comparison below fails.
    QTimer::singleShot(0, [&shownKey] {
        if (auto* dialog = FindFormAs<TfrmEditPanelKeyFunConfig>(KeyFunConfigDialogName)) {
            shownKey = dialog->cboKey->currentText() + " " + dialog->cboKeyFun->currentText();
            dialog->close();
        }
    });
    keys->btnEditKeyFun->click();
    // The key box shows number, dash and remark. The remark is empty here, so "1-" is joined by
    // the space to target "1".
    EXPECT_EQ(shownKey, QStringLiteral("1- 1"));
    EXPECT_TRUE(keys->btnEditKeyFun->isEnabled());
    // Without the modify right nothing is opened.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TestMessages().Clear();
    keys->btnEditKeyModeClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00920")});
}

TEST_F(TPanelKeyPageTest, DatabaseWayShowsStoredKeysAndTargetsAndSendsNothing)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                        "values (7, 1, 41, 249, 'stored')"));
    // Key 2 is inserted before key 1 and one row belongs to another DIndex, so the page must both
    // sort by key and filter by device to show "Hall" first of two rows.
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark, KeyMode) values (7, 2, 'Door', 4), "
                        "(7, 1, 'Hall', 1), (8, 1, 'Other', 1)"));
    // Again out of order, with one row of key 2 mixed in. Key 1 should show two targets, starting
    // with target 1 of type 86, "Sequence".
    ASSERT_TRUE(ExecSQL("insert into tblKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, ObjDeviceInfo) "
                        "values (7, 1, 2, 85, '1-60'), (7, 1, 1, 86, '1-61'), (7, 2, 1, 85, '1-62')"));
    TfrmPanel* editor = Open(PagedPanel, false);
    ASSERT_NE(editor, nullptr);
    TPanelKeyPage* keys = editor->tabsheetKeyFun;
    const std::size_t sent = bus.Requests.size();
    keys->cboDeviceInKey->setCurrentIndex(keys->cboDeviceInKey->findText(QStringLiteral("1-41"), Qt::MatchStartsWith));
    ASSERT_GE(keys->cboDeviceInKey->currentIndex(), 0);
    keys->cboDeviceInKeyClick();
    EXPECT_EQ(bus.Requests.size(), sent);
    auto* keyRows = qobject_cast<QSqlQueryModel*>(keys->grdKeyInKey->model());
    ASSERT_EQ(keyRows->rowCount(), 2);
    EXPECT_EQ(keyRows->record(0).value(1).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(keyRows->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Mode"));
    EXPECT_EQ(keys->lblKeyValueInKey->text(), QStringLiteral("1-Hall"));
    auto* targets = qobject_cast<QSqlQueryModel*>(keys->grdKeyFunInKey->model());
    ASSERT_EQ(targets->rowCount(), 2);
    EXPECT_EQ(targets->record(0).value(1).toString(), QStringLiteral("Sequence"));
    EXPECT_EQ(keys->lblKeyFunValue->text(), QStringLiteral("1"));
    // isVisibleTo asks whether the grid would show if the page did, so the result does not depend
    // on the page itself being on screen.
    EXPECT_TRUE(keys->grdKeyInKey->isVisibleTo(keys));
    EXPECT_FALSE(keys->strgrdKeyInKey->isVisibleTo(keys));
}

// ---- Paging and combined keys ---------------------------------------------------------------------------------------

TEST_F(TPanelKeyPageTest, PageButtonsStepThroughThePagesAndStopAtTheEnds)
{
    TSimDevice& panel = *bus.FindDevice(1, PagedPanel);
    for (quint8 key = 1; key <= 16; ++key)
        SetSimPanelKeyRemark(panel, key, QByteArray("Key ") + QByteArray::number(key));
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel);
    EXPECT_FALSE(keys->spbtnPage->isHidden());
    // A step button shown carries a face (its caption does not come from the layout file): never a blank that clicks.
    for (QToolButton* step : {keys->spbtnPrePage, keys->spbtnNextPage}) {
        EXPECT_FALSE(step->isHidden()) << step->objectName().toStdString();
        EXPECT_TRUE(!step->text().isEmpty() || step->arrowType() != Qt::NoArrow || !step->icon().isNull())
            << step->objectName().toStdString();
    }
    EXPECT_FALSE(keys->spbtnPrePage->isEnabled());
    EXPECT_TRUE(keys->spbtnNextPage->isEnabled());
    keys->spbtnNextPageClick();
    EXPECT_EQ(Editor()->State().PanelCurPage, 2);
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 1), QStringLiteral("Key 5"));
    EXPECT_TRUE(keys->spbtnPrePage->isEnabled());
    // The box counts from 0, so index 3 is page 4, the last one.
    keys->cboPage->setCurrentIndex(3);
    keys->cboPageClick();
    EXPECT_EQ(keys->spbtnPage->text(), QStringLiteral("4"));
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 4), QStringLiteral("Key 16"));
    EXPECT_FALSE(keys->spbtnNextPage->isEnabled());
    keys->spbtnPrePageClick();
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 1), QStringLiteral("Key 9"));
}

TEST_F(TPanelKeyPageTest, CombinedKeyColoursFollowThePattern)
{
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    struct TCase {
        int Pattern;
        // An empty optional means the row keeps no colour of its own. Each list needs all five
        // entries, since the loop below indexes it by row - 1.
        std::vector<std::optional<QColor>> Rows;   // rows 1..5
    };
    const std::optional<QColor> none;
    const TCase cases[] = {
        {0, {none, none, none, none, none}},
        {1, {green, green, none, none, none}},
        {2, {green, green, red, red, red}},
        {4, {green, green, green, green, none}},
        {7, {none, none, green, green, none}},
        {8, {none, none, none, none, none}},
    };
    // The table covers both the coloured patterns and those that must stay plain. Pattern 4, for
    // example, colours rows 1 to 4 and leaves row 5, while pattern 7 starts only at row 3.
    for (const TCase& c : cases)
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(CombinedKeyRowColour(c.Pattern, row), c.Rows[size_t(row - 1)])
                << "pattern " << c.Pattern << " row " << row;
}

} // namespace

} // namespace test_PanelKeyPage
