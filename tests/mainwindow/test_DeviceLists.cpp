// The main window's on-line list filled from tmpDevice, its sorting, the stored list, and deleting devices with
// their working rows.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanDeviceDelete.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTabWidget>

namespace test_DeviceLists {

namespace {

using DeviceLists = TMainWindowTest;

// Checks the main window's device lists and delete commands against the working tables. Devices go
// into tmpDevice with AddDevice or plain SQL, the window refreshes its list from there, and the
// tests compare rows, images, labels and status text. The delete tests select rows by index, queue
// answers for the question box and then count the rows left per table, so the list must be filled
// before rows are selected. CountRows gives -1 when its statement yields no row, which keeps a
// failed query from passing for an empty table.
int CountRows(const QString& sql)
{
    QSqlQuery query(PublicConnection);
    query.exec(sql);
    return query.next() ? query.value(0).toInt() : -1;
}

QString DIndexOf(quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    return dIndex;
}

TEST_F(DeviceLists, OnLineListShowsEveryWorkingDeviceWithItsCatalogueTexts)
{
    // The devices go in out of address order; the rows expected below are 1/10, 1/20, 2/5, so the
    // refill sorts by sub-net and then by device ID.
    AddDevice(1, 20, 603, "Kitchen");
    AddDevice(1, 10, 423, QString::fromUtf8("客厅"), false);
    AddDevice(2, 5, 64999, "Mystery");   // not in the catalogue
    // The first argument picks the list: false fills the main window's, true the search window's
    // results.
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));

    ASSERT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(Row(0, 6), QStringList({"1", "10", "Relay 4ch current monitored", QString::fromUtf8("客厅"),
                                      "Relay module, 4 channels", QString::fromUtf8("4路继电器电流检测型")}));
    EXPECT_EQ(ItemImageIndex(List()->topLevelItem(0)), 1) << "off line";
    EXPECT_EQ(Row(1, 5), QStringList({"1", "20", "Hotel room module", "Kitchen", "Hotel room module"}));
    EXPECT_EQ(ItemImageIndex(List()->topLevelItem(1)), 0) << "on line";
    EXPECT_EQ(Row(2, 6), QStringList({"2", "5", "", "Mystery", "64999", ""}))
        << "an unknown type is described by its number";
    // The count is of listed rows, so 1/10 counts although it is shown off line.
    EXPECT_EQ(main->StatusPanel(3), "Devices on line:3");

    // One device: a listed device takes the stored remark and the on-line image, a new one is added.
    ASSERT_TRUE(ExecSQL("update tmpDevice set Remark='Lounge' where DeviceID=10"));
    AddDevice(1, 30, 40, "Hall");
    // The three-argument form takes sub-net and device ID and refreshes that one device, so the
    // remark changed in the table shows without a refill.
    EXPECT_TRUE(main->RefreshOnLineDeviceList(false, 1, 10));
    EXPECT_TRUE(main->RefreshOnLineDeviceList(false, 1, 30));
    ASSERT_EQ(List()->topLevelItemCount(), 4);
    EXPECT_EQ(Row(0)[3], "Lounge");
    EXPECT_EQ(ItemImageIndex(List()->topLevelItem(0)), 0);
    // 1/30 is appended behind 2/5 and not sorted in: it gets index 3 although its address would
    // place it at index 2.
    EXPECT_EQ(Row(3), QStringList({"1", "30", "DALI dimmer", "Hall"}));
}

TEST_F(DeviceLists, ChineseListLeavesTheSecondModelColumnOut)
{
    OpenLanguageFile(0);
    main = std::make_unique<TfrmMainZanVelmora>();
    AddDevice(1, 10, 423, "x");
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    EXPECT_EQ(Row(0, 6), QStringList({"1", "10", QString::fromUtf8("4路继电器电流检测型"), "x",
                                      QString::fromUtf8("4路继电器模块"), ""}));
    // Row and SubItem count from the column after the first, so the sixth text, index 5, stands in
    // tree column 6.
    EXPECT_EQ(List()->columnWidth(6), 0);
}

TEST_F(DeviceLists, ColumnClickSortsDescendingFirstThenAscending)
{
    for (quint8 device : {7, 30, 12})
        AddDevice(1, device, 423, QString("R%1").arg(device));
    // Tree column 2 holds the device ID and sorts as a number: 30, 12, 7. As text, 7 would come
    // first.
    main->lsvDeviceOnLineColumnClick(2);
    EXPECT_EQ(DeviceIDs(), QStringList({"30", "12", "7"}));
    main->lsvDeviceOnLineColumnClick(2);
    EXPECT_EQ(DeviceIDs(), QStringList({"7", "12", "30"}));
    // Remarks sort as text: descending gives R7, R30, R12, since '7' > '3' > '1'. The ascending
    // state left by column 2 does not carry over.
    main->lsvDeviceOnLineColumnClick(4);   // remark: its own first click
    EXPECT_EQ(DeviceIDs(), QStringList({"7", "30", "12"}));
    main->lsvDeviceOnLineColumnClick(5);   // not sortable
    EXPECT_EQ(DeviceIDs(), QStringList({"7", "30", "12"}));
}

TEST_F(DeviceLists, StoredListIsRefilledAlthoughItsTabIsHidden)
{
    // No model is given, so the model and description shown below have to come from the catalogue
    // by DeviceType.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) values "
                        "(4, 1, 10, 423, 'Hall'), (9, 3, 2, 172, 'Door')"));
    EXPECT_FALSE(main->pageMain->isTabVisible(1));
    main->ShowDeviceListFrmDB();
    QTreeWidget* stored = main->lsvDeviceFrmDB;
    ASSERT_EQ(stored->topLevelItemCount(), 2);
    EXPECT_EQ(main->lblCountDeviceValueInDB->text(), "2");
    EXPECT_EQ(stored->topLevelItem(1)->text(0), "9");
    EXPECT_EQ(SubItem(stored->topLevelItem(1), 2), QString::fromUtf8("8键LED面板")) << "the catalogue's model";
    EXPECT_EQ(SubItem(stored->topLevelItem(1), 4), "Wall panel, 8 keys (red and green indicator LEDs)");
    stored->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(main->lblCurDIndexValue->text(), "4");
    EXPECT_EQ(main->lblCurSubNetIDValueInDB->text(), "1");
    EXPECT_EQ(main->lblCurDeviceIDValueInDB->text(), "10");
}

// Base state for the delete tests: two area 1 modules with one row in each of three working
// tables, a panel without such rows, a filled list and a user with the modify right.
class DeletingDevices : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        AddDevice(1, 10, 603, "Hall");     // area 1
        AddDevice(1, 20, 603, "Stair");
        AddDevice(1, 30, 172, "Door");     // area 2: a panel, without rows in its key and panel tables
        // A row of the dimmer family's working tables for each module.
        for (const QString& dIndex : {DIndexOf(1, 10), DIndexOf(1, 20)})
            for (const char* insert : {"insert into tmpQue (DIndex, ZoneIndex, QueIndex) values (?, 1, 1)",
                                       "insert into tmpChns (DIndex, ChnsIndex) values (?, 1)",
                                       "insert into tmpZone (DIndex, ZoneIndex) values (?, 1)"})
                ASSERT_TRUE(ExecSQL(insert, {dIndex.toInt()}));
        // The tests select by row index, so the list is filled here in the order 10, 20, 30 as
        // rows 0, 1, 2.
        ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
        LogInAs(false, true);
    }
    // Adds up the device's rows over its working tables and tmpDevice itself: 1 + 1 + 1 + 1 = 4
    // for an untouched module, 0 once it is deleted.
    static int RowsOf(const QString& dIndex)
    {
        int rows = 0;
        for (const char* table : {"tmpQue", "tmpChns", "tmpZone", "tmpDevice"})
            rows += CountRows(QString("select count(*) from %1 where DIndex=%2").arg(table, dIndex));
        return rows;
    }
};

TEST_F(DeletingDevices, NeedsTheModifyRightAndASelection)
{
    LogInAs(false, false);
    Select({0});
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"You have no right to modify devices."});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    LogInAs(true, false);   // the admin right includes the modify right
    TestMessages().Clear();
    List()->clearSelection();
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"Please select a device first!"});
    EXPECT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(CountRows("select count(*) from tmpDevice"), 3);
}

TEST_F(DeletingDevices, OneDeviceGoesWithItsWorkingRowsAfterYes)
{
    const QString hall = DIndexOf(1, 10);
    const QString stair = DIndexOf(1, 20);
    Select({0});
    // Answers are given before the click, because the question is asked inside it.
    TestMessages().Answers = {false};
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete this device?(Subnet ID:1,Device ID:10)"});
    EXPECT_EQ(RowsOf(hall), 4) << "No keeps everything";

    TestMessages().Answers = {true};
    // No new Select is needed: row 0 is still selected after the No.
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(RowsOf(hall), 0);
    EXPECT_EQ(RowsOf(stair), 4) << "another device's rows stay";
    EXPECT_EQ(DeviceIDs(), QStringList({"20", "30"}));
}

TEST_F(DeletingDevices, SeveralDevicesAreDeletedAndTheListRefilled)
{
    // Rows 1 and 2 are devices 20 and 30. With more than one row selected the question names the
    // count, not an address.
    Select({1, 2});
    TestMessages().Answers = {true};
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{"Delete the selected devices? (devices:2)"});
    EXPECT_EQ(DeviceIDs(), QStringList{"10"});
    EXPECT_EQ(CountRows("select count(*) from tmpDevice"), 1);
    // Set-up wrote two tmpZone rows; the one of device 20 is gone and device 30 had none.
    EXPECT_EQ(CountRows("select count(*) from tmpZone"), 1);
}

TEST_F(DeletingDevices, AFailedDeleteRollsTheDevicesRowsBack)
{
    const QString hall = DIndexOf(1, 10);
    // raise(abort) undoes just the failing statement. Rows already deleted from other tables come
    // back only if the whole delete runs in a transaction that is rolled back.
    ASSERT_TRUE(ExecSQL("create trigger keepZones before delete on tmpZone begin select raise(abort, 'kept'); end"));
    // Called directly first for its result; the same failure is then taken through the window's
    // command.
    EXPECT_FALSE(DeleteQueData(1, true, hall, true));
    EXPECT_EQ(RowsOf(hall), 4) << "the rows deleted before the failure are back";

    Select({0});
    TestMessages().Answers = {true};
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(RowsOf(hall), 4);
    EXPECT_EQ(DeviceIDs(), QStringList({"10", "20", "30"})) << "a device whose rows remain stays listed";
}

TEST_F(DeletingDevices, ADeviceWithoutItsModelRowIsDeletedByAddress)
{
    // The list shows a model that tmpDevice does not hold for that address (as after a change of language).
    SetSubItem(List()->topLevelItem(2), 2, "Some other model");
    Select({2});
    TestMessages().Answers = {true};
    main->tobtnDeleteDeviceClick();
    // Looking for address and model together would find nothing here, so the row goes only if the
    // address alone is enough.
    EXPECT_EQ(CountRows("select count(*) from tmpDevice where DeviceID=30"), 0);
    EXPECT_EQ(DeviceIDs(), QStringList({"10", "20"}));
}

TEST_F(DeletingDevices, DeleteAllEmptiesTheListAndTheWorkingDevices)
{
    // The next device found takes DIndex 1 again: what was read from the old modules must not be left for it.
    ASSERT_GT(CountRows("select count(*) from tmpZone") + CountRows("select count(*) from tmpQue"), 0);
    const int definitionRows = CountRows("select count(*) from tmpWarnState");
    const int zoneRows = CountRows("select count(*) from tmpZone");
    TestMessages().Answers = {false, true};
    main->N9Click();
    EXPECT_EQ(List()->topLevelItemCount(), 3) << "No keeps everything";
    EXPECT_EQ(CountRows("select count(*) from tmpDevice"), 3);
    EXPECT_EQ(CountRows("select count(*) from tmpZone"), zoneRows);

    main->N9Click();
    EXPECT_EQ(TestMessages().Questions,
              QStringList({"Delete all devices listed? (devices:3)", "Delete all devices listed? (devices:3)"}));
    EXPECT_EQ(main->StatusPanel(3), "Devices on line:0");
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(CountRows("select count(*) from tmpDevice"), 0);
    EXPECT_EQ(CountRows("select count(*) from tmpZone") + CountRows("select count(*) from tmpQue"), 0);
    // Guards the next comparison, which would also hold for an empty table.
    EXPECT_GT(definitionRows, 0);
    EXPECT_EQ(CountRows("select count(*) from tmpWarnState"), definitionRows) << "definition rows stay";
}

} // namespace

} // namespace test_DeviceLists
