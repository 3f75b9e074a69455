// The room-division window as an installer drives it: opened from the main window's on-line list and from its
// menu item against the simulated 200 and 202 over UDP on loopback, in Chinese and in English; what is typed and
// saved is exactly what the device receives, and what it keeps is shown when the device is read again.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/division/unitChangeGroupState.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/division/unitRoomDivisionDevicePage.h"
#include "devices/room/division/unitRoomDivisionGroupPage.h"
#include "devices/room/division/unitRoomDivisionKeyPage.h"
#include "devices/room/division/unitSetupGroup.h"
#include "devices/room/division/zanDivisionState.h"
#include "foundation/text/zanLanguage.h"
#include "devices/room/protocol/zanRoomState.h"
#include "mainwindow/zanMainMenus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace test_DivisionEditorBus {

namespace {

// Addresses the two simulated devices that the tests share: 1-120 and 1-121. Tests compare what
// the window shows and what the bus logged with these numbers, and several expectations spell them
// out, such as "120", "1-122-" and the MAC ending in .120, so a change here has to be carried into
// those literals.
constexpr quint8 Sub = 1;
enum : quint8 { Ballroom = 120, Meeting = 121 };

// Seven fixed bytes and the device ID as the eighth make the address unique per device. For 120
// the bytes are 5A 56 00 00 00 00 00 78, which the working table writes as 90.86.0.0.0.0.0.120.
QByteArray MACOf(quint8 deviceID)
{
    return QByteArray::fromHex("5A560000000000") + QByteArray(1, char(deviceID));
}

// Gives -1 when the query fails or yields no row, so a table that cannot be read does not pass for
// an empty one where 0 is expected. The table name is joined into the text because SQL cannot bind
// identifiers; the callers pass fixed names.
int Rows(const QString& table)
{
    QSqlQuery query(PublicConnection);
    return query.exec(QStringLiteral("select count(*) from ") + table) && query.next() ? query.value(0).toInt() : -1;
}

// Ops of the requests the bus received since `from`.
std::vector<quint16> OpsSince(const TSimBus& bus, std::size_t from)
{
    std::vector<quint16> ops;
    // Callers take Requests.size() just before the step under test and pass it as the start, so
    // the traffic of opening the window stays out. When nothing was sent since then, the loop does
    // not run and the list is empty.
    for (std::size_t i = from; i < bus.Requests.size(); ++i)
        ops.push_back(TFrameView(bus.Requests[i]).OperationCode());
    return ops;
}

// The closing test expects one row in each of these before the window closes and none after.
// FillDivisionTables must therefore insert exactly one row into each table named here; a table
// added to one needs adding to the other.
const QStringList DivisionTables{QStringLiteral("tmpDivisionKey"), QStringLiteral("tmpDivisionGroup"),
                                 QStringLiteral("tmpDivisionGroupNEW"), QStringLiteral("tmpDivisionObjectNew"),
                                 QStringLiteral("tmpDivisionGroupModeNew")};

// Puts two division devices on a simulated bus and opens the editor on one of them from the main
// window. The tests then act on the widgets and compare three places: the payloads the bus logged,
// the working tables, and what the pages show. Device memory can be changed through the bus before
// the window opens, to prepare a reading, or afterwards, to prove that a refresh really reads
// again. The bus lives as long as the test, so a loop over both languages meets in its second
// round what the first one wrote.
class DivisionEditorBus : public TEditorBusTest {
protected:
    // The order matters: the base set-up comes first, then the room kinds are registered, and only
    // then are devices of those kinds added and given their preset contents.
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        // The first device follows the combination model and is listed as type 200, the second
        // follows the group model and is listed as 202. The tests of the grouping page rely on
        // this split, since the two models use different requests.
        PresetSimRoomDivision(bus.AddDevice(Sub, Ballroom, SimDivisionCombinationType, "Ballroom", MACOf(Ballroom)));
        PresetSimRoomDivision(bus.AddDevice(Sub, Meeting, SimDivisionGroupType, "Meeting rooms", MACOf(Meeting)));
    }

    // Returns null when showing the main window failed, because a fatal gtest assertion cannot be
    // used in a function that returns a value. Callers have to check the pointer with ASSERT_NE
    // before using it.
    TfrmRoomDivision* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Ballroom, 200}, {Sub, Meeting, 202}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmRoomDivision>(Sub, deviceID, RoomDivisionFormName);
    }
    // Something in each of the window's tables, as its pages leave them.
    static void FillDivisionTables()
    {
        // Inserts one row per table, the count the closing test looks for. ASSERT_TRUE leaves only
        // this helper, so after a failed insert the calling test still runs on with the failure
        // recorded.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionKey (KeyIndex, GroupIndex, DIndex) values (1, 1, 1)")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionGroup (GroupIndex, DIndex) values (1, 1)")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionGroupNEW (DIndex, CombNumber) values (1, 1)")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionObjectNew (ObjectID, DIndex) values (1, 1)")));
        ASSERT_TRUE(
            ExecSQL(QStringLiteral("insert into tmpDivisionGroupModeNew (ID, DIndex, combNumber) values (1, 1, 1)")));
    }
    // Every write of the device page: remark, valid flag, address by MAC.
    std::size_t Writes() const
    {
        // Adding the three kinds lets a test prove two things at once: a total that grows by
        // exactly one means the expected write went out once and neither of the other two kinds
        // went with it. Writes of the grouping page are not counted here.
        return bus.PayloadsOf(0x0010).size() + bus.PayloadsOf(0xE203).size() + bus.PayloadsOf(0xF005).size();
    }
};

TEST_F(DivisionEditorBus, RemarkAndValidFlagAreWrittenExactlyAsEditedAndReadBackInBothLanguages)
{
    // Each language gets its own device, so the remark and flag written in the first round cannot
    // influence what the second round finds.
    const struct {
        quint8 Language;
        quint8 DeviceID;
        const char* Remark;
        const char* NewRemark;
    } cases[] = {{0, Ballroom, "Ballroom", "Ballroom west"}, {1, Meeting, "Meeting rooms", "Meeting rooms 2"}};
    for (const auto& c : cases) {
        // The cast makes the trace print 120; a quint8 would be streamed as a character.
        SCOPED_TRACE(int(c.DeviceID));
        TfrmRoomDivision* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TRoomDivisionDevicePage* page = editor->tabsheetDevice;
        EXPECT_EQ(editor->windowTitle(), GetLanguageText("frmRoomDivision", "00000"));
        // The entry is sub-net, device and model joined by dashes, so the first case expects
        // "1-120-" followed by DivModel.
        EXPECT_EQ(page->cboDeviceInDevice->currentText(),
                  QStringLiteral("%1-%2-%3").arg(Sub).arg(c.DeviceID).arg(DivModel));
        EXPECT_EQ(page->editDeviceRemark->text(), QLatin1String(c.Remark));
        EXPECT_EQ(page->maskeditMAC->isEnabled(), false) << "the MAC is shown only";
        EXPECT_TRUE(page->chkDeviceValid->isChecked());
        EXPECT_EQ(DivDeviceType, c.DeviceID == Ballroom ? 200 : 202);

        // The remark: that text and nothing else goes out.
        std::size_t writes = Writes();
        RetypeAndLeave(page->editDeviceRemark, QLatin1String(c.NewRemark));
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1);
        // Trimming drops blanks around the text, so the check concerns the remark itself and not
        // how far it is padded.
        EXPECT_EQ(bus.PayloadsOf(0x0010).back().trimmed(), QByteArray(c.NewRemark));
        EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());

        // The valid flag: ticking it off enables the save, the save sends the flag alone.
        EXPECT_FALSE(page->bitbtnModifyValid->isEnabled());
        // Focus and the space bar toggle the box the way a user does, which also emits clicked. A
        // plain setChecked would emit toggled without clicked.
        page->chkDeviceValid->setFocus();
        QTest::keyClick(page->chkDeviceValid, Qt::Key_Space);
        EXPECT_TRUE(page->bitbtnModifyValid->isEnabled());
        // Counted anew, because the remark saved above already raised the total.
        writes = Writes();
        QTest::mouseClick(page->bitbtnModifyValid, Qt::LeftButton);
        ASSERT_EQ(Writes(), writes + 1);
        // The whole payload is compared: a single zero byte for "not valid". A remark or any
        // further byte sent along would fail here.
        EXPECT_EQ(bus.PayloadsOf(0xE203).back(), QByteArray(1, '\0'));
        EXPECT_FALSE(page->bitbtnModifyValid->isEnabled());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // The refresh reads remark, MAC and flag from the device again: it shows what the device kept. The
        // combination rows read before are emptied first, so that the pages read them again.
        const QStringList combinationRows{
            "insert into tmpDivisionGroupNEWTemp (ID, DIndex) values (0, 1)",
            "insert into tmpDivisionGroupNEW (DIndex, CombNumber) values (1, 1)",
            "insert into tmpDivisionObjectNew (ObjectID) values (1)",
            "insert into tmpDivisionGroupModeNew (ID, DIndex, combNumber) values (0, 1, 1)"};
        // With a row in each table beforehand, finding them empty after the refresh proves that
        // the refresh emptied them. On tables that were empty from the start that check would pass
        // without showing anything.
        for (const QString& row : combinationRows)
            ASSERT_TRUE(ExecSQL(row));
        // Both widgets are set to differ from the device, which now holds the new remark and a
        // cleared flag. Seeing the remark return and the tick vanish can then only come from the
        // reading.
        page->chkDeviceValid->setChecked(true);
        page->editDeviceRemark->clear();
        const std::size_t before = bus.Requests.size();
        page->pomnuitemRefleshDevice->trigger();
        for (const char* table : {"tmpDivisionGroupNEWTemp", "tmpDivisionGroupNEW", "tmpDivisionObjectNew",
                                  "tmpDivisionGroupModeNew"})
            EXPECT_FALSE(IsExsitData(QStringLiteral("select * from %1").arg(QLatin1String(table)))) << table;
        const std::vector<quint16> ops = OpsSince(bus, before);
        // Comparing the full list fixes the order, remark, MAC, then flag, and also shows that the
        // refresh on this page asks for no combination data.
        EXPECT_EQ(ops, (std::vector<quint16>{0x000E, 0xF003, 0xE201}));
        EXPECT_EQ(page->editDeviceRemark->text(), QLatin1String(c.NewRemark));
        EXPECT_FALSE(page->chkDeviceValid->isChecked());

        // Esc closes the window and nothing more goes out.
        writes = Writes();
        QTest::keyClick(page->editDeviceRemark, Qt::Key_Escape);
        // The closed window is deleted through a deferred delete event, which needs an event loop
        // to be handled. Sending it by hand makes the window disappear before FindForm looks for
        // it and before the next round opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(RoomDivisionFormName), nullptr);
        EXPECT_EQ(Writes(), writes);
    }
}

TEST_F(DivisionEditorBus, ARemarkAndMACReadBeforeAreTakenFromTheWorkingTableAndOnlyTheFlagIsRead)
{
    // The main window is shown first because the update below changes a row of the device list it
    // fills. Open cannot be used here, as it shows the window and double-clicks in one go, leaving
    // no moment for the update.
    ShowMainWindow(1, {{Sub, Ballroom, 200}, {Sub, Meeting, 202}});
    // The two IsHadUpdated marks are what make the window take remark and MAC from this row. The
    // remark differs from the "Ballroom" the device holds, so the text shown tells which of the
    // two was used.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark='Kept remark', IsHadUpdatedRemark=1,"
                                       " MAC='90.86.0.0.0.0.0.120', IsHadUpdatedMAC=1 where DeviceID=?"),
                        {Ballroom}));
    const std::size_t before = bus.Requests.size();
    TfrmRoomDivision* editor = DoubleClick<TfrmRoomDivision>(Sub, Ballroom, RoomDivisionFormName);
    ASSERT_NE(editor, nullptr);
    // A full reading would be 0x000E, 0xF003 and 0xE201. With the first two answers already held,
    // the flag request is left alone.
    EXPECT_EQ(OpsSince(bus, before), std::vector<quint16>{0xE201});
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Kept remark"));
    EXPECT_TRUE(editor->tabsheetDevice->chkDeviceValid->isChecked());
}

TEST_F(DivisionEditorBus, ADeviceTheListDoesNotHoldReadsNothingButTheCombinationTablesAreEmptied)
{
    // Only 1-120 is listed, so the device 99 handed over below has no entry in the window's list.
    ShowMainWindow(0, {{Sub, Ballroom, 200}});
    MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemEditRoomDivision"))->trigger();
    auto* editor = FindFormAs<TfrmRoomDivision>(RoomDivisionFormName);
    ASSERT_NE(editor, nullptr);
    // Filled after the window is open and just before the call, so that the emptying checked below
    // is the work of ReceiveValueFrmSrcForm and not of opening the window.
    FillDivisionTables();
    const std::size_t before = bus.Requests.size();
    editor->ReceiveValueFrmSrcForm(Sub, 99, 200, QStringLiteral("Elsewhere"), QStringLiteral("77"));
    // An address without an entry leaves the list with no selection and the ID label blank; no
    // earlier or neighbouring device is shown in its place.
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_TRUE(editor->tabsheetDevice->lblDeviceIDValue->text().isEmpty());
    EXPECT_TRUE(OpsSince(bus, before).empty());
    // The emptying happens although nothing is read: these three tables go from one row to none,
    // while the key table keeps its row.
    for (const char* table : {"tmpDivisionGroupNEW", "tmpDivisionObjectNew", "tmpDivisionGroupModeNew"})
        EXPECT_EQ(Rows(QLatin1String(table)), 0) << table;
    EXPECT_EQ(Rows(QStringLiteral("tmpDivisionKey")), 1) << "the group model's tables stay until the window closes";
}

TEST_F(DivisionEditorBus, TheMenuItemOpensTheWindowAndTheDeviceChosenInItsListIsRead)
{
    ShowMainWindow(1, {{Sub, Ballroom, 200}, {Sub, Meeting, 202}});
    MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemEditRoomDivision"))->trigger();
    auto* editor = FindFormAs<TfrmRoomDivision>(RoomDivisionFormName);
    ASSERT_NE(editor, nullptr);
    QComboBox* list = editor->tabsheetDevice->cboDeviceInDevice;
    ASSERT_EQ(list->count(), 2);
    // Opened from the menu, the window has no device handed to it, so it starts without a
    // selection and waits for a choice.
    EXPECT_EQ(list->currentIndex(), -1);
    const std::size_t before = bus.Requests.size();
    // From no selection, the first Down picks entry 0 and the second picks entry 1. The window
    // therefore passes through the first device on its way to the second, and both are read.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), 1);
    // Each choice reads its device.
    EXPECT_EQ(OpsSince(bus, before), (std::vector<quint16>{0x000E, 0xF003, 0xE201, 0x000E, 0xF003, 0xE201}));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Meeting rooms"));
    // The Div globals, which the tests read as the window's current device, follow the last choice
    // and do not stay at the first one.
    EXPECT_EQ(DivDeviceID, Meeting);
    EXPECT_EQ(DivDeviceText, list->currentText());
}

TEST_F(DivisionEditorBus, ClosingDuringAWaitIsRefusedAndEmptiesNothing)
{
    TfrmRoomDivision* editor = Open(1, Meeting);
    ASSERT_NE(editor, nullptr);
    // The rows go in after opening, so they are known to be there when the refused close is tried.
    FillDivisionTables();
    // Cleared so that the comparison below sees exactly the one message caused by the refused
    // close.
    TestMessages().Clear();
    // EnterBusy and LeaveBusy form a pair around a wait. While the first is in force, close()
    // returns false, the user is told, and the window and its tables stay as they are.
    editor->EnterBusy();
    EXPECT_TRUE(DivIsBusy);
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99908")});
    for (const QString& table : DivisionTables)
        EXPECT_EQ(Rows(table), 1) << table.toStdString();
    // Once the busy state is left, the same close succeeds. The tables are emptied on this path,
    // which is why the refused attempt had to leave every row in place.
    editor->LeaveBusy();
    EXPECT_FALSE(DivIsBusy);
    EXPECT_TRUE(editor->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindForm(RoomDivisionFormName), nullptr);
    for (const QString& table : DivisionTables)
        EXPECT_EQ(Rows(table), 0) << table.toStdString();
}

TEST_F(DivisionEditorBus, ANewAddressIsShownOnlyOnceTheDeviceTookIt)
{
    TfrmRoomDivision* editor = Open(1, Ballroom);
    ASSERT_NE(editor, nullptr);
    TRoomDivisionDevicePage* page = editor->tabsheetDevice;
    // Kept as the text that must still be shown after the two cases that do not move the device.
    const QString listed = page->cboDeviceInDevice->currentText();
    const struct {
        const char* Name;
        const char* SubNetID;
        const char* DeviceID;
        bool Refuse;
        bool Sends;
        bool Moved;
    } cases[] = {{"an address out of range", "1", "255", false, false, false},
                 {"a device that refuses", "1", "122", true, true, false},
                 {"a device that takes it", "1", "122", false, true, true}};
    // The cases share one window and their order counts. The successful move stands last because
    // it leaves the window on 122, while the two before it expect to find and keep 120.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the refusal set up by the case before; without this the last case would still be
        // refused.
        bus.FindDevice(Sub, Ballroom)->Faults.clear();
        if (c.Refuse)
            bus.FindDevice(Sub, Ballroom)->FailFrom(0xF005, 1, true);
        TestMessages().Clear();
        const std::size_t sent = bus.PayloadsOf(0xF005).size();
        page->NewSubNetEdit->setText(QLatin1String(c.SubNetID));
        page->NewDeviceIDEdit->setText(QLatin1String(c.DeviceID));
        // Enabled directly so that the case does not depend on how the page reacts to setText. A
        // click on a disabled button would do nothing, and "nothing sent" would then hold for the
        // wrong reason.
        page->MoveButton->setEnabled(true);
        QTest::mouseClick(page->MoveButton, Qt::LeftButton);
        // A refused move is asked again as every request is; none goes out for a bad address.
        EXPECT_EQ(bus.PayloadsOf(0xF005).size() > sent, c.Sends);
        // A message appears exactly when the move did not happen, so the user hears of a bad
        // address that was not sent as well as of a refusal by the device.
        EXPECT_EQ(TestMessages().Messages.isEmpty(), c.Moved);
        EXPECT_EQ(page->lblDeviceIDValue->text(), c.Moved ? QStringLiteral("122") : QStringLiteral("120"));
        EXPECT_EQ(page->cboDeviceInDevice->currentText(),
                  c.Moved ? QStringLiteral("1-122-") + DivModel : listed);
        EXPECT_EQ(DivDeviceID, c.Moved ? 122 : Ballroom);
    }
}

// ---- The panel-grouping page ----------------------------------------------------------------------------------

// The ops of the requests since `from`, with their first payload byte ("E460:1").
QStringList AskedSince(const TSimBus& bus, std::size_t from)
{
    QStringList asked;
    for (std::size_t i = from; i < bus.Requests.size(); ++i) {
        const TFrameView view(bus.Requests[i]);
        // The op is printed in lower-case hexadecimal and the byte in decimal, so op 0xE460 for
        // combination 10 reads "e460:10". An empty payload gives 0, the same text as a first byte
        // of zero. Padding to four places is done with blanks, which matters only for ops below
        // 0x1000.
        asked << QStringLiteral("%1:%2").arg(view.OperationCode(), 4, 16).arg(view.HasPayload(0) ? view.Payload(0) : 0);
    }
    return asked;
}

// Row 0 is the heading and is left out. Empty cells are skipped, so the size counts the filled
// rows even if the grid keeps blank ones, and a position in the result need not equal the grid
// row. A cell holding a single blank does count as filled.
QStringList Column(const TZanStringGrid* grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        if (!grid->Cells(column, row).isEmpty())
            cells << grid->Cells(column, row);
    return cells;
}

TEST_F(DivisionEditorBus, TheCombinationModelIsReadOnceAndShowsItsStatesGroupsAndPanelsInBothLanguages)
{
    TSimDevice& ballroom = *bus.FindDevice(Sub, Ballroom);
    // The simulated memory is keyed by a name followed by raw index bytes, here combination 5 and
    // panel 3. The remark is filled up with blanks to its fixed 20 bytes.
    ballroom.Memory[QByteArray("divpanelremark") + char(5) + char(3)] = QByteArray("Stage left").leftJustified(20);
    // Combination 5 (input state 5 already): two groups, panel 3 in group 2, panel 4 in none. The record: input
    // state, group count, then each panel's group, sub-net and device.
    QByteArray five = ballroom.Memory[QByteArray("divcomb") + char(5)];
    // Byte 0 is the input state and byte 1 the group count; three bytes per panel start at byte 2.
    // Panel 3's group is thus at 2 + 2 * 3 = 8 and panel 4's at 2 + 3 * 3 = 11, where 0 means that
    // it is in no group.
    five[1] = 2;
    five[2 + (3 - 1) * 3] = 2;
    five[2 + (4 - 1) * 3] = 0;
    // The record was edited as a copy, so it has to be stored back before the device reports it.
    ballroom.Memory[QByteArray("divcomb") + char(5)] = five;
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmRoomDivision* editor = Open(language, Ballroom);
        ASSERT_NE(editor, nullptr);
        TRoomDivisionGroupPage* page = editor->tabsheetGroup;
        // Taken before the page is switched, because it is the switch that starts the reading.
        const std::size_t before = bus.Requests.size();
        editor->page->setCurrentWidget(page);
        EXPECT_EQ(page->cboDeviceInGroup->currentText(), editor->tabsheetDevice->cboDeviceInDevice->currentText());
        QStringList expected;
        // Sixteen combinations with two requests each, then one request for each of the twelve
        // panels of combination 1, make 44 in all. The first payload byte of e470 is the
        // combination, which is why all twelve panel requests read "e470:1".
        for (int combination = 1; combination <= 16; ++combination)
            expected << QStringLiteral("e460:%1").arg(combination) << QStringLiteral("e46c:%1").arg(combination);
        for (int panel = 1; panel <= 12; ++panel)
            expected << QStringLiteral("e470:1");
        EXPECT_EQ(AskedSince(bus, before), expected);
        EXPECT_TRUE(page->gbCombNumber->isVisibleTo(page));
        EXPECT_FALSE(page->gaProcess->isVisibleTo(page));
        EXPECT_EQ(Column(page->strGrd, 1).size(), 16);
        // The marks of input state 5: states 1 and 3.
        for (int state = 1; state <= 6; ++state)
            EXPECT_EQ(page->strGrd->Cells(1 + state, 5), state == 1 || state == 3 ? QStringLiteral("★") : " ") << state;
        EXPECT_EQ(page->lblGroupIndexValue->text(), QStringLiteral("1"));
        EXPECT_EQ(Column(page->strgrdGroup, 1), QStringList{QStringLiteral("1")});
        EXPECT_EQ(Column(page->strgrdGroupDtl, 1).size(), 12);

        // Combination 5: its twelve panel remarks once, groups 1 and 2, panels by group.
        std::size_t asked = bus.Requests.size();
        // Cells and TableRow count rows the same way, while setCurrentCell wants the table
        // widget's own row; TableRow converts between the two.
        page->strGrd->setCurrentCell(page->strGrd->TableRow(5), 1);
        // States and groups of all combinations are already held, so choosing another one costs
        // only its twelve panel remarks.
        EXPECT_EQ(AskedSince(bus, asked).size(), 12u);
        EXPECT_EQ(page->lblGroupIndexValue->text(), QStringLiteral("5"));
        EXPECT_EQ(page->lblGroupRemarkValue->text(), QStringLiteral("Combination 5"));
        EXPECT_EQ(Column(page->strgrdGroup, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(Column(page->strgrdGroupDtl, 1).size(), 10) << "panel 3 is in group 2, panel 4 in none";
        // Group 2 holds panel 3 alone, so its remark is the single entry and its device ID, 100 +
        // 3, stands in the first row.
        page->strgrdGroup->setCurrentCell(page->strgrdGroup->TableRow(2), 0);
        EXPECT_EQ(Column(page->strgrdGroupDtl, 2), QStringList{QStringLiteral("Stage left")});
        EXPECT_EQ(page->strgrdGroupDtl->Cells(4, 1), QStringLiteral("103"));

        // Chosen again, nothing is read and combination 5 stays shown.
        asked = bus.Requests.size();
        // Going to combination 1 and back, and then choosing the device again, are the ways that
        // could start a second reading. What was read is held for both combinations, and the
        // device choice does not jump back to combination 1.
        page->strGrd->setCurrentCell(page->strGrd->TableRow(1), 1);
        page->strGrd->setCurrentCell(page->strGrd->TableRow(5), 1);
        page->cboDeviceInGroupClick();
        EXPECT_TRUE(AskedSince(bus, asked).isEmpty()) << AskedSince(bus, asked).join(' ').toStdString();
        EXPECT_EQ(page->lblGroupIndexValue->text(), QStringLiteral("5"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The panel remarks are read once a run: the next language starts as a new run does.
        RoomRemarks = {};
        RoomRemarksDIndex = 0;
        // This global outlives the window. Left at 5, the next round would open on combination 5
        // and fail where combination 1 is expected; remarks left in RoomRemarks would likewise
        // drop the e470 requests it counts.
        DivCombRow = 1;
    }
}

TEST_F(DivisionEditorBus, TheGroupModelListsItsGroupsAndPanelsAndTheRefreshReadsThemAgain)
{
    TfrmRoomDivision* editor = Open(1, Meeting);
    ASSERT_NE(editor, nullptr);
    TRoomDivisionGroupPage* page = editor->tabsheetGroup;
    std::size_t before = bus.Requests.size();
    editor->page->setCurrentWidget(page);
    // In the group model one request fetches the whole grouping and eight fetch the panel remarks.
    // Unlike e470, the first byte of e21c is the panel itself, so the list runs from e21c:1 to
    // e21c:8.
    QStringList expected{QStringLiteral("e205:0")};
    for (int panel = 1; panel <= 8; ++panel)
        expected << QStringLiteral("e21c:%1").arg(panel);
    EXPECT_EQ(AskedSince(bus, before), expected);
    // Combinations belong to the other model, so their box is hidden for this device.
    EXPECT_FALSE(page->gbCombNumber->isVisibleTo(page));
    EXPECT_EQ(Column(page->strgrdGroup, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Column(page->strgrdGroupDtl, 1),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(page->strgrdGroupDtl->Cells(2, 2), QStringLiteral("Panel 2"));
    EXPECT_EQ(page->strgrdGroupDtl->Cells(4, 2), QStringLiteral("102"));

    // The second group: every remark is held, nothing is read.
    before = bus.Requests.size();
    // Panels 5 to 8 make up group 2. Their remarks came with the first reading, so the first row
    // shows "Panel 5" without a new request.
    page->strgrdGroup->setCurrentCell(page->strgrdGroup->TableRow(2), 0);
    EXPECT_TRUE(AskedSince(bus, before).isEmpty());
    EXPECT_EQ(Column(page->strgrdGroupDtl, 2).first(), QStringLiteral("Panel 5"));
    EXPECT_EQ(page->lblCurGroupValue->text(), QStringLiteral("2"));

    // What the device keeps now is shown after the refresh.
    bus.FindDevice(Sub, Meeting)->Memory[QByteArray("divpanelremark") + char(6)] = QByteArray("Foyer").leftJustified(20);
    before = bus.Requests.size();
    page->pomnuitemRefreshGroup->trigger();
    // The refresh asks for everything again, all nine requests, although every answer was already
    // held.
    EXPECT_EQ(AskedSince(bus, before), expected);
    page->strgrdGroup->setCurrentCell(page->strgrdGroup->TableRow(2), 0);
    // Panel 6 is the second panel of group 2, hence row 2.
    EXPECT_EQ(page->strgrdGroupDtl->Cells(2, 2), QStringLiteral("Foyer"));

    // Back on the device page, the device chosen on this page is shown there.
    editor->page->setCurrentWidget(editor->tabsheetDevice);
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), page->cboDeviceInGroup->currentText());
}

// The keys page showed the device's two groups; the device now holds one. The grouping page's refresh reads it
// anew, and the keys page, which shows the same device, takes it again: it lists one group and no stale keys,
// also once the installer goes back to it.
TEST_F(DivisionEditorBus, TheGroupingRefreshHasTheKeysPageOfTheSameDeviceTakeItAgain)
{
    TfrmRoomDivision* editor = Open(1, Meeting);
    ASSERT_NE(editor, nullptr);
    TRoomDivisionKeyPage* keys = editor->tabsheetConfig;
    // Showing the keys page first has it take the device's two groups, which gives it something
    // that can become outdated.
    editor->page->setCurrentWidget(keys);
    ASSERT_EQ(keys->cboGroup->count(), 2);
    keys->cboGroup->setCurrentIndex(1);
    // The handler is called directly because setCurrentIndex does not send the activated signal
    // that a user's choice sends.
    keys->cboGroupClick();
    // Required as a starting point: the later check that this cell is empty would mean nothing if
    // no key had been listed.
    ASSERT_EQ(keys->strgrdKey->Cells(1, 1), QStringLiteral("1"));

    // Byte 0 of the group model's record is the number of groups, so the device goes from two to
    // one while both pages still show two.
    bus.FindDevice(Sub, Meeting)->Memory["divgroups"][0] = 1;
    TRoomDivisionGroupPage* grouping = editor->tabsheetGroup;
    editor->page->setCurrentWidget(grouping);
    // The keys page is renewed only when it shows the device that the grouping page refreshes, so
    // the test first makes sure that both do.
    ASSERT_EQ(grouping->cboDeviceInGroup->currentText(), keys->cboDeviceInConfig->currentText());
    EXPECT_EQ(Column(grouping->strgrdGroup, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}))
        << "shown from what was read before";
    grouping->pomnuitemRefreshGroup->trigger();
    EXPECT_EQ(Column(grouping->strgrdGroup, 1), QStringList{QStringLiteral("1")});
    // Checked while the grouping page is in front: the keys page is brought up to date by the
    // refresh itself, not by being shown again.
    EXPECT_EQ(keys->cboGroup->count(), 1);
    EXPECT_TRUE(keys->strgrdKey->Cells(1, 1).isEmpty()) << "the keys of the group before are gone";

    editor->page->setCurrentWidget(keys);
    EXPECT_EQ(keys->cboGroup->count(), 1);
    EXPECT_FALSE(DivIsBusy);

    // A keys page that lists another device is left as it is.
    keys->cboDeviceInConfig->setCurrentIndex(
        keys->cboDeviceInConfig->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Ballroom), Qt::MatchStartsWith));
    // findText gives -1 when no entry matches. The keys page would then have no device at all, and
    // the checks below would pass without testing a different one.
    ASSERT_NE(keys->cboDeviceInConfig->currentIndex(), -1);
    const std::size_t before = bus.Requests.size();
    grouping->pomnuitemRefreshGroupClick();
    EXPECT_EQ(keys->cboGroup->count(), 1);
    // The refresh does send requests, those of the group model to its own device. Only e460, which
    // a combination device would be asked with, must be absent.
    EXPECT_TRUE(AskedSince(bus, before).filter(QStringLiteral("e460:")).isEmpty()) << "the other device is not read";
}

TEST_F(DivisionEditorBus, ACombinationStateAndRemarkAreWrittenOnlyAsEditedAndReadBackAfterTheRefresh)
{
    // Combination 5's panels lie in groups 1 and 2 on sub-net 3: no panel's group equals its sub-net.
    QByteArray& five = bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divcomb") + char(5)];
    // The record is changed in the device's own memory through the reference, and before the
    // window opens, so the first reading already delivers it.
    five[1] = 2;
    for (int panel = 1; panel <= 12; ++panel) {
        // Odd panels go to group 2 and even ones to group 1. Panel 1 becomes 2, 3 and its
        // unchanged device ID 101, so swapped fields would show up in the record sent later.
        five[2 + (panel - 1) * 3] = char(1 + panel % 2);
        five[3 + (panel - 1) * 3] = 3;
    }
    TfrmRoomDivision* editor = Open(0, Ballroom);
    ASSERT_NE(editor, nullptr);
    TRoomDivisionGroupPage* page = editor->tabsheetGroup;
    editor->page->setCurrentWidget(page);
    page->strGrd->setCurrentCell(page->strGrd->TableRow(5), 1);
    ASSERT_EQ(page->lblGroupIndexValue->text(), QStringLiteral("5"));
    // Turns a row's six state cells into one string, with the state's digit where it is marked and
    // a dot where it is not. States 1 and 3 give "1.3...", so a failure shows the whole row at
    // once.
    const auto marks = [page](int row) {
        QString shown;
        for (int state = 1; state <= 6; ++state)
            shown += page->strGrd->Cells(1 + state, row) == QStringLiteral("★") ? QChar('1' + state - 1) : QChar('.');
        return shown;
    };
    // The input state is a bit mask with state 1 as the lowest bit: 5 is binary 101, which marks
    // states 1 and 3.
    EXPECT_EQ(marks(5), QStringLiteral("1.3..."));

    // State 5 becomes states 1 and 6 (0x21); the remark is written on its own button.
    std::size_t groupings = bus.PayloadsOf(0xE462).size();
    // The trigger does not return while the modal dialog is open, so the steps inside the dialog
    // are passed along as a second function and run in the meantime.
    EXPECT_TRUE(ThroughModalDialog<TfrmChangeGroupState>([page] { page->nChangState->trigger(); },
                                                           [&](TfrmChangeGroupState& dialog) {
        EXPECT_EQ(dialog.editRemark->text(), QStringLiteral("Combination 5"));
        // The array counts from 0, so chk[2] is state 3 and chk[5] is state 6. Clearing bit 2 and
        // setting bit 5 turns 0x05 into 0x21. The click lands 8 pixels from the left edge, on the
        // tick box, since the middle of a wide check box may lie beyond its text, where clicks are
        // ignored.
        QTest::mouseClick(dialog.chk[2], Qt::LeftButton, {}, QPoint(8, dialog.chk[2]->height() / 2));
        QTest::mouseClick(dialog.chk[5], Qt::LeftButton, {}, QPoint(8, dialog.chk[5]->height() / 2));
        QTest::mouseClick(dialog.btnModifily, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xE462).size(), groupings + 1);
        // The whole grouping record: combination, new state, group count, then group, sub-net and device of
        // panels 1 to 12 as the device reported them.
        QByteArray record = QByteArray::fromHex("05 21 02");
        // Panel 1 adds 02 03 65 and panel 2 adds 01 03 66. With the three leading bytes the record
        // is 39 bytes long. Panels are sent whole even though only the state was edited.
        for (int panel = 1; panel <= 12; ++panel)
            record += char(1 + panel % 2) + QByteArray::fromHex("03") + char(100 + panel);
        EXPECT_EQ(bus.PayloadsOf(0xE462).back().toHex(' ').toStdString(), record.toHex(' ').toStdString());
        dialog.editRemark->setFocus();
        // Selecting everything first makes the typed text replace the old remark instead of
        // joining it.
        QTest::keyClick(dialog.editRemark, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.editRemark, QStringLiteral("Main hall"));
        QTest::mouseClick(dialog.btnModifilyRemark, Qt::LeftButton);
        // The remark travels apart from the grouping record: the combination number, then the text
        // filled up to 20 bytes.
        EXPECT_EQ(bus.PayloadsOf(0xE46E).back(), QByteArray(1, 5) + QByteArray("Main hall").leftJustified(20));
        // The page behind already shows the new remark while the dialog is still open.
        EXPECT_EQ(page->lblGroupRemarkValue->text(), QStringLiteral("Main hall"));
    }));
    EXPECT_EQ(marks(5), QStringLiteral("1....6"));

    // A remark typed without its own button changes the table alone: nothing goes out.
    groupings = bus.PayloadsOf(0xE462).size();
    const std::size_t remarks = bus.PayloadsOf(0xE46E).size();
    EXPECT_TRUE(ThroughModalDialog<TfrmChangeGroupState>([page] { page->nChangState->trigger(); },
                                                           [&](TfrmChangeGroupState& dialog) {
        dialog.editRemark->setText(QStringLiteral("Not sent"));
        QTest::mouseClick(dialog.btnModifily, Qt::LeftButton);
    }));
    // No state box was touched either, so the button had no changed grouping to send.
    EXPECT_EQ(bus.PayloadsOf(0xE462).size(), groupings);
    EXPECT_EQ(bus.PayloadsOf(0xE46E).size(), remarks);

    // A device that refuses keeps its state, and so does the window.
    bus.FindDevice(Sub, Ballroom)->RefuseWrites = true;
    TestMessages().Clear();
    EXPECT_TRUE(ThroughModalDialog<TfrmChangeGroupState>([page] { page->nChangState->trigger(); },
                                                           [&](TfrmChangeGroupState& dialog) {
        // This would add state 2 and give "12...6" in the grid. The unchanged "1....6" below shows
        // that the window takes over a state only after the device accepted it.
        QTest::mouseClick(dialog.chk[1], Qt::LeftButton, {}, QPoint(8, dialog.chk[1]->height() / 2));
        QTest::mouseClick(dialog.btnModifily, Qt::LeftButton);
    }));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(marks(5), QStringLiteral("1....6"));
    bus.FindDevice(Sub, Ballroom)->RefuseWrites = false;

    // Read again from the device: it kept the state and the remark written.
    page->pomnuitemRefreshGroup->trigger();
    page->strGrd->setCurrentCell(page->strGrd->TableRow(5), 1);
    EXPECT_EQ(marks(5), QStringLiteral("1....6"));
    // "Not sent" was held in the table alone, so the refresh replaces it with the remark the
    // device really received.
    EXPECT_EQ(page->lblGroupRemarkValue->text(), QStringLiteral("Main hall"));
}

// The grouping dialog's row: chosen by a click on its number, as the installer does.
void ChooseRow(TfrmSetupGroup& dialog, int row)
{
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the grid itself. Column 0 holds the number.
    const QRect cell = dialog.strgrd->visualItemRect(dialog.strgrd->item(dialog.strgrd->TableRow(row), 0));
    QTest::mouseClick(dialog.strgrd->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST_F(DivisionEditorBus, TheCombinationGroupingDialogSendsWhatWasEditedAndTheDeviceKeepsItInBothLanguages)
{
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmRoomDivision* editor = Open(language, Ballroom);
        ASSERT_NE(editor, nullptr);
        TRoomDivisionGroupPage* page = editor->tabsheetGroup;
        editor->page->setCurrentWidget(page);
        ASSERT_EQ(page->lblGroupIndexValue->text(), QStringLiteral("1"));
        const QString remark = QStringLiteral("Door %1").arg(language);
        // The first round types into panel 3 and the second into panel 4, while the target group
        // changes from 2 to 1. Each round thereby makes real changes to the state the previous one
        // left on the device.
        const int typedRow = 3 + language;
        const quint8 group = language == 0 ? 2 : 1;
        EXPECT_TRUE(ThroughModalDialog<TfrmSetupGroup>(page->bitbtnDivisionGroup, [&](TfrmSetupGroup& dialog) {
            // The caption is the group box's.
            EXPECT_EQ(dialog.windowTitle(),
                      language == 0 ? QStringLiteral("设置面板的分组信息") : QStringLiteral("Panel grouping"));
            // Twelve panels and the heading row.
            ASSERT_EQ(dialog.strgrd->RowCount(), 13);
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetupGroup::DeviceCol, 12), QStringLiteral("112"));
            EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());

            // Only a remark: no grouping record, one remark, kept for the combination.
            ChooseRow(dialog, 3);
            ASSERT_TRUE(dialog.editRemark->isVisible());
            RetypeAndLeave(dialog.editRemark, remark);
            const std::size_t groupings = bus.PayloadsOf(0xE462).size();
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(bus.PayloadsOf(0xE462).size(), groupings);
            // Combination 1 and panel 3 come before the text. The grouping record stays unsent
            // because nothing but a remark was edited.
            EXPECT_EQ(bus.PayloadsOf(0xE472).back(), QByteArray::fromHex("0103") + remark.toLatin1().leftJustified(20));
            // The cache is updated with the save, so the page can show the new remark without
            // asking the device.
            EXPECT_EQ(RoomRemarks[1].Remarks[3], remark);
            EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());

            // Two groups, every panel in one group, a device ID out of range taken as "1".
            if (language == 0) {
                // End picks the last entry, two groups. The second round skips this step because
                // the device already kept that count.
                dialog.cboCountGroup->setFocus();
                QTest::keyClick(dialog.cboCountGroup, Qt::Key_End);
            }
            ChooseRow(dialog, typedRow);
            // With this box ticked, a group chosen for the current row is given to all twelve
            // rows, which the loop below checks.
            QTest::mouseClick(dialog.chkSynGroup, Qt::LeftButton, {}, QPoint(8, dialog.chkSynGroup->height() / 2));
            dialog.cboGroup->setFocus();
            // End selects group 2 in the first round. In the second, all panels are already in
            // group 2, and Up moves to group 1.
            QTest::keyClick(dialog.cboGroup, language == 0 ? Qt::Key_End : Qt::Key_Up);
            for (int row = 1; row <= 12; ++row)
                EXPECT_EQ(dialog.strgrd->Cells(TfrmSetupGroup::GroupCol, row), QString::number(group)) << row;
            // Cleared so that the single message counted below belongs to the device ID typed
            // next.
            TestMessages().Clear();
            dialog.editDeviceID->setFocus();
            QTest::keyClick(dialog.editDeviceID, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.editDeviceID, QStringLiteral("300"));
            EXPECT_EQ(TestMessages().Messages.size(), 1);
            EXPECT_EQ(dialog.editDeviceID->text(), QStringLiteral("1"));
            EXPECT_EQ(dialog.strgrd->Cells(TfrmSetupGroup::DeviceCol, typedRow), QStringLiteral("1"));
            const std::size_t remarks = bus.PayloadsOf(0xE472).size();
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(bus.PayloadsOf(0xE472).size(), remarks) << "a remark sent is not sent again";
            ASSERT_FALSE(bus.PayloadsOf(0xE462).empty());
            const QByteArray record = bus.PayloadsOf(0xE462).back();
            // Three leading bytes and three for each of the twelve panels: 3 + 12 * 3 = 39.
            ASSERT_EQ(record.size(), 39);
            EXPECT_EQ(quint8(record[0]), 1);
            EXPECT_EQ(quint8(record[2]), 2);
            for (int panel = 1; panel <= 12; ++panel) {
                EXPECT_EQ(quint8(record[3 + (panel - 1) * 3]), group) << panel;
                // Panel 3 got device ID 1 in the first round and the device kept it, so in the
                // second round both panel 3 and panel 4 carry 1. The others still have 100 plus
                // their number, for example 112 for panel 12.
                EXPECT_EQ(quint8(record[5 + (panel - 1) * 3]), panel == 3 || panel == typedRow ? 1 : 100 + panel) << panel;
            }
        }));
        EXPECT_TRUE(TestMessages().Messages.size() <= 1) << TestMessages().Messages.join(" / ").toStdString();

        // Shown at once, and so again once read from the device.
        EXPECT_EQ(Column(page->strgrdGroup, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        // The first pass looks at what the page shows straight after the dialog, the second at
        // what a new reading brings. Equal results mean that the page and the device agree.
        for (bool refreshed : {false, true}) {
            SCOPED_TRACE(refreshed);
            if (refreshed) {
                page->pomnuitemRefreshGroup->trigger();
                page->strGrd->setCurrentCell(page->strGrd->TableRow(1), 1);
            }
            page->strgrdGroup->setCurrentCell(page->strgrdGroup->TableRow(group), 0);
            // All twelve panels are in the chosen group, so the rows of the detail grid equal the
            // panel numbers, which the two checks below rely on.
            ASSERT_EQ(Column(page->strgrdGroupDtl, 1).size(), 12);
            EXPECT_EQ(page->strgrdGroupDtl->Cells(2, 3), remark);
            EXPECT_EQ(page->strgrdGroupDtl->Cells(4, typedRow), QStringLiteral("1"));
        }
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The cached remarks, their device index and the chosen combination survive the window, so
        // they are reset for the next language to start from a first reading.
        RoomRemarks = {};
        RoomRemarksDIndex = 0;
        DivCombRow = 1;
    }
}

TEST_F(DivisionEditorBus, TheGroupModelGroupingDialogSendsWhatWasEditedAndTheRefreshShowsItInBothLanguages)
{
    // The device keeps panel 1's new address and panel 2's remark from the first round. Only panel
    // 1's group is put back at the end, because each round starts by expecting it in group 1.
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmRoomDivision* editor = Open(language, Meeting);
        ASSERT_NE(editor, nullptr);
        TRoomDivisionGroupPage* page = editor->tabsheetGroup;
        editor->page->setCurrentWidget(page);
        const QString remark = QStringLiteral("Bar %1").arg(language);
        // 50 in the first round and 51 in the second, so the address typed differs from the one
        // the device holds both times.
        const QString deviceID = QString::number(50 + language);

        // A device that refuses the grouping gets no remark either, and the page is not read again.
        bus.FindDevice(Sub, Meeting)->RefuseWrites = true;
        std::size_t before = bus.Requests.size();
        const std::size_t remarks = bus.PayloadsOf(0xE21E).size();
        EXPECT_TRUE(ThroughModalDialog<TfrmSetupGroup>(page->bitbtnDivisionGroup, [&](TfrmSetupGroup& dialog) {
            ASSERT_EQ(dialog.strgrd->RowCount(), 9);
            ChooseRow(dialog, 2);
            RetypeAndLeave(dialog.editRemark, remark);
            // The new sub-net makes the grouping itself differ, so the save has a grouping record
            // to send ahead of the remark.
            RetypeAndLeave(dialog.editSubNetID, QStringLiteral("7"));
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            // The button stays enabled, so the same edit can be sent again, and IsHadSaved stays
            // false, which keeps the page from reading the device again.
            EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
            EXPECT_FALSE(dialog.IsHadSaved);
        }));
        // The grouping record is the only request; its first byte is the group count, 2. The
        // remark is sent after an accepted grouping, so it is held back here.
        EXPECT_EQ(AskedSince(bus, before), QStringList{QStringLiteral("e207:2")});
        EXPECT_EQ(bus.PayloadsOf(0xE21E).size(), remarks);
        bus.FindDevice(Sub, Meeting)->RefuseWrites = false;

        // Panel 1 out of its group, with a new address; panel 2's remark. The page reads the device again.
        before = bus.Requests.size();
        EXPECT_TRUE(ThroughModalDialog<TfrmSetupGroup>(page->bitbtnDivisionGroup, [&](TfrmSetupGroup& dialog) {
            ChooseRow(dialog, 1);
            EXPECT_EQ(dialog.cboGroup->currentText(), QStringLiteral("1"));
            dialog.cboGroup->setFocus();
            // Home picks the first entry, which takes the panel out of its group and is sent as
            // group 0.
            QTest::keyClick(dialog.cboGroup, Qt::Key_Home);
            RetypeAndLeave(dialog.editDeviceID, deviceID);
            ChooseRow(dialog, 2);
            RetypeAndLeave(dialog.editRemark, remark);
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            ASSERT_FALSE(bus.PayloadsOf(0xE207).empty());
            const QByteArray record = bus.PayloadsOf(0xE207).back();
            ASSERT_EQ(record.size(), 25);
            // The record starts with the group count, then gives group, sub-net and device per
            // panel. In the first round that is 02, then 00 01 32 for panel 1 with device 50, then
            // 01 01 66 for panel 2. The sub-net 7 typed in the refused dialog is gone, since the
            // dialog starts again from what the page holds.
            EXPECT_EQ(record.left(7), QByteArray::fromHex("0200") + char(1) + char(deviceID.toInt()) + QByteArray::fromHex("010166"));
            EXPECT_EQ(bus.PayloadsOf(0xE21E).back(), QByteArray(1, 2) + remark.toLatin1().leftJustified(20));
            EXPECT_TRUE(dialog.IsHadSaved);
        }));
        const QStringList asked = AskedSince(bus, before);
        // Searched for within the list because the writes of the dialog come before the new
        // reading.
        EXPECT_TRUE(asked.contains(QStringLiteral("e205:0"))) << asked.join(' ').toStdString();
        page->strgrdGroup->setCurrentCell(page->strgrdGroup->TableRow(1), 0);
        // Panel 1 has left the group, so panel 2 moves up to the first row, where its new remark
        // is expected.
        EXPECT_EQ(Column(page->strgrdGroupDtl, 1),
                  (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_EQ(page->strgrdGroupDtl->Cells(2, 1), remark);
        // Back in group 1 for the next language.
        bus.FindDevice(Sub, Meeting)->Memory["divgroups"][1] = 1;
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DivisionEditorBus, AGroupingWithAnAddressOutOfRangeIsNotSentAndEscLeavesTheDeviceAlone)
{
    // The device reports 255 for panel 8: the grouping cannot be sent until that cell is mended.
    QByteArray& groups = bus.FindDevice(Sub, Meeting)->Memory["divgroups"];
    // One byte for the group count and three per panel put panel 8's device ID at 1 + 7 * 3 + 2 =
    // 24, the last byte of the record. It is set before the window opens, so the page reads it as
    // it stands.
    groups[1 + (8 - 1) * 3 + 2] = char(255);
    TfrmRoomDivision* editor = Open(1, Meeting);
    ASSERT_NE(editor, nullptr);
    TRoomDivisionGroupPage* page = editor->tabsheetGroup;
    editor->page->setCurrentWidget(page);
    const std::size_t before = bus.Requests.size();
    // The dialog opens here through a double click on the panel list, the other way to it besides
    // the button. The second function edits, and the third closes the dialog with Esc.
    EXPECT_TRUE(ThroughModalDialog<TfrmSetupGroup>(
        [page] { page->strgrdGroupDtl->cellDoubleClicked(0, 0); },
        [&](TfrmSetupGroup& dialog) {
            ASSERT_EQ(dialog.strgrd->Cells(TfrmSetupGroup::DeviceCol, 8), QStringLiteral("255"));
            ChooseRow(dialog, 1);
            // A valid change to panel 1 is what makes the save try to send. The unchanged panel 8
            // then stops it, as the check covers all rows and not just the edited one.
            dialog.cboGroup->setFocus();
            QTest::keyClick(dialog.cboGroup, Qt::Key_End);
            ChooseRow(dialog, 2);
            TestMessages().Clear();
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(TestMessages().Messages.size(), 1);
            EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
            EXPECT_FALSE(dialog.IsHadSaved);
            // Esc closes the dialog with the edit unsent.
            dialog.editRemark->setFocus();
            QTest::keyClicks(dialog.editRemark, QStringLiteral("Unsent"));
        },
        [](TfrmSetupGroup& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
    // The list is empty for the whole stretch: neither the blocked save nor Esc with an unsaved
    // remark sends anything, and the page does not read the device again.
    EXPECT_TRUE(AskedSince(bus, before).isEmpty()) << AskedSince(bus, before).join(' ').toStdString();
    // End would have put panel 1 into the last group. The page still lists it first in group 1, so
    // the abandoned edit did not reach the page.
    EXPECT_EQ(page->strgrdGroupDtl->Cells(1, 1), QStringLiteral("1"));
}

} // namespace

} // namespace test_DivisionEditorBus
