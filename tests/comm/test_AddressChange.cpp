// What the program keeps after a device's address or remark changed: the working table, the main window's
// lists, the open window's device combos and the project's picture rows.
#include "tests/support/CommTestSupport.h"
#include "comm/requests/zanAddressRequests.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatcher.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/database/zanWorkTable.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

namespace test_AddressChange {

namespace {

// Plays address and remark changes against scripted device answers and checks the copies the
// program keeps of them. A device test first stores a device with SaveSearchedDevice, adds a
// matching row to the small main window built here and puts the answer on the test clock. Only
// then does it call the request, which waits until that answer is dispatched. Answer byte 0xF8
// confirms a write and 0xF5 refuses it: after the first the copies have to follow the device,
// after the second they keep their old values. The picture rows involve no device and are checked
// directly in the database.
constexpr quint16 RelayType = 423;

class TListMain final : public TZanFormOf<QWidget> {
public:
    TListMain() : TZanFormOf<QWidget>(nullptr, MainFormName), online(new QTreeWidget(this))
    {
        setWindowTitle(QStringLiteral("Main"));
        // No test hands this list to the requests, so the object name, like the form name
        // MainFormName, has to be the one the program looks for.
        online->setObjectName(QStringLiteral("lsvDeviceOnLine"));
        online->setColumnCount(7);
    }
    void AddRow(const QStringList& subItems)
    {
        auto* row = new QTreeWidgetItem(online);
        for (int i = 0; i < subItems.size(); ++i)
            SetSubItem(row, i, subItems[i]);
    }
    // Reads back the first four texts of a row: subnet ID, device ID, type and remark. The row
    // must exist, since topLevelItem gives null for an index out of range.
    QStringList Row(int i) const
    {
        return {SubItem(online->topLevelItem(i), 0), SubItem(online->topLevelItem(i), 1),
                SubItem(online->topLevelItem(i), 2), SubItem(online->topLevelItem(i), 3)};
    }
    QTreeWidget* online;
};

// An editor with a device combo, active while the address changes.
class TEditorWithCombo final : public TZanFormOf<QWidget> {
public:
    TEditorWithCombo() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmPanel")), combo(new QComboBox(this))
    {
        combo->addItems({QStringLiteral("1-5-Relay 6ch"), QStringLiteral("3-12-M8(Remark:x)"),
                         QStringLiteral("3-120-M9"), QStringLiteral("3-12-again")});
        combo->setCurrentIndex(0);
    }
    QComboBox* combo;
};

// Fetches a single value for a check. The query has to name its result column v, because that is
// the only column read.
QString Field(const QString& sql, const TSqlParams& params = {})
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out, params);
    return out;
}

class AddressChangeTest : public TCommTest {
protected:
    // The time is a point on the test clock, not a delay, so a second answer in the same test has
    // to be given as clock.now plus something. The lambda copies its arguments because it runs
    // after this method has returned.
    void AnswerAt(qint64 ms, quint8 s, quint8 d, quint16 op, const QByteArray& payload)
    {
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(s, d, RelayType, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    TListMain main;
};

TEST_F(AddressChangeTest, AddressByMACMovesTheDeviceEverywhereTheProgramKeepsIt)
{
    SaveSearchedDevice(3, 12, RelayType, 0, 0, true, QStringLiteral("Hall"), true);
    main.AddRow({"3", "12", "Relay 4ch current monitored", "Hall"});
    TEditorWithCombo editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    ASSERT_FALSE(HasRows(QStringLiteral("select SubNetID from defSubNetID where SubNetID=4")));

    // The confirmation comes from 4-20, the new address: a device that accepted the change already
    // speaks from there.
    AnswerAt(20, 4, 20, 0xF006, QByteArray(1, char(0xF8)));
    EXPECT_TRUE(ModifySubNetIDAndDeviceID(3, 12, 4, 20, QStringLiteral("5A.56.00.00.00.00.0C.01"),
                                          QStringLiteral("Relay 4ch current monitored")));

    // The payload starts with the eight MAC bytes, indexes 0 to 7, so index 8 holds the new subnet
    // ID. mid(2) skips the two bytes that precede the part TFrameView reads.
    EXPECT_EQ(TFrameView(transport.Frames.at(0).mid(2)).Payload(8), 4);
    EXPECT_EQ(main.Row(0), (QStringList{"4", "20", "Relay 4ch current monitored", "Hall"}));
    // Only the address part of the item is rewritten; the text after it stays. The match must
    // cover the whole device ID, or 3-12 would also hit 3-120 in the next item.
    EXPECT_EQ(editor.combo->itemText(1), QStringLiteral("4-20-M8(Remark:x)"));
    EXPECT_EQ(editor.combo->itemText(2), QStringLiteral("3-120-M9")) << "another device";
    EXPECT_EQ(editor.combo->itemText(3), QStringLiteral("3-12-again")) << "only the first item of a combo";
    // The combo stood on item 0 before the change; the renamed item is now the selected one.
    EXPECT_EQ(editor.combo->currentIndex(), 1);
    const std::vector<TListedDevice> devices = ListedDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].SubNetID, 4);
    EXPECT_EQ(devices[0].DeviceID, 20);
    // Subnet 4 was unknown before the change, so the move also has to add it to the subnet table.
    EXPECT_TRUE(HasRows(QStringLiteral("select SubNetID from defSubNetID where SubNetID=4")));
}

TEST_F(AddressChangeTest, FailedAddressWriteChangesNothing)
{
    SaveSearchedDevice(3, 12, RelayType, 0, 0, true, QStringLiteral("Hall"), true);
    main.AddRow({"3", "12", "Relay 4ch current monitored", "Hall"});
    // The refusal is sent from the new address, so it reaches the waiting request and is not just
    // a time-out.
    AnswerAt(20, 4, 20, 0xF006, QByteArray(1, char(0xF5)));
    EXPECT_FALSE(ModifySubNetIDAndDeviceID(3, 12, 4, 20, QStringLiteral("5A.56.00.00.00.00.0C.01"),
                                           QStringLiteral("Relay 4ch current monitored")));
    EXPECT_EQ(main.Row(0).mid(0, 2), (QStringList{"3", "12"}));
    EXPECT_EQ(ListedDevices().at(0).SubNetID, 3);
}

TEST_F(AddressChangeTest, SavedRemarkIsKeptAsTheDeviceKeepsIt)
{
    SaveSearchedDevice(1, 20, RelayType, 0, 0, true, QStringLiteral("Old"), true);
    main.AddRow({"1", "20", "Relay 4ch current monitored", "Old"});
    AnswerAt(20, 1, 20, 0x0011, QByteArray(1, char(0xF8)));
    EXPECT_TRUE(SaveDeviceRemark(1, 20, QStringLiteral("  A remark that is far too long")));
    // The two leading blanks go first, then the text is cut to 20 characters, the length of the
    // device's remark field: "A remark that is far" is exactly 20.
    const QString kept = QStringLiteral("A remark that is far");
    EXPECT_EQ(ListedDevices().at(0).Remark, kept);
    EXPECT_EQ(main.Row(0).at(3), kept);

    // A refused write leaves both as they were.
    AnswerAt(clock.now + 20, 1, 20, 0x0011, QByteArray(1, char(0xF5)));
    EXPECT_FALSE(SaveDeviceRemark(1, 20, QStringLiteral("New")));
    EXPECT_EQ(ListedDevices().at(0).Remark, kept);
}

TEST_F(AddressChangeTest, AddressInUseIsReported)
{
    SaveSearchedDevice(1, 20, RelayType, 0, 0, false, QString(), true);
    EXPECT_TRUE(IsExsitedSubNetIDAndDeviceID(1, 20, true));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmQueControl", "00622")});
    EXPECT_EQ(TestMessages().Captions, QStringList{QStringLiteral("Main")});
    // With the last argument false the device just stored does not count as a match. Neither this
    // call nor the one for the free address 1-21 may add a message, hence the count of 1 at the
    // end.
    EXPECT_FALSE(IsExsitedSubNetIDAndDeviceID(1, 20, false)) << "not a stored project device";
    EXPECT_FALSE(IsExsitedSubNetIDAndDeviceID(1, 21, true));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(AddressChangeTest, PictureRowsFollowTheAddress)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblPic (SubNetID, DeviceID, PicName) values (1, 5, 'old.jpg')")));
    // The new address comes first in the argument list, the old one second. The apostrophe in the
    // file name checks that the name gets into the SQL statement unharmed.
    EXPECT_TRUE(ModifySubNetIDAndDeviceIDForPic("2", "6", "1", "5", QStringLiteral("it's.jpg")));
    EXPECT_EQ(Field(QStringLiteral("select SubNetID || '-' || DeviceID || '-' || PicName as v from tblPic")),
              QStringLiteral("2-6-it's.jpg"));

    // The new address has a row already: the old address's rows go, the new one takes the name.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblPic (SubNetID, DeviceID, PicName) values (1, 5, 'a.jpg')")));
    EXPECT_TRUE(ModifySubNetIDAndDeviceIDForPic("2", "6", "1", "5", QStringLiteral("b.jpg")));
    EXPECT_EQ(Field(QStringLiteral("select count(*) as v from tblPic")), QStringLiteral("1"));
    EXPECT_EQ(Field(QStringLiteral("select PicName as v from tblPic where SubNetID=2 and DeviceID=6")),
              QStringLiteral("b.jpg"));
}

} // namespace

} // namespace test_AddressChange
