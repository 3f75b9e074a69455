// Address management with the address change by MAC, the start address and the sub-modules' start address,
// against simulated devices on the fake clock.
#include "foundation/state/zanBusToolState.h"
#include "tests/mainwindow/BusToolTestSupport.h"
#include "mainwindow/tools/unitAddressManagement.h"
#include "mainwindow/tools/unitModifyAddressByMAC.h"
#include "mainwindow/tools/unitSetAddress.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "mainwindow/tools/zanMACNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace test_AddressTools {

namespace {

// Fixture with a simulated installation of twenty devices, 1/10 to 1/19 and 2/10 to 2/19, and the
// sub-nets the windows may search. Tests call the handlers directly and then look at the simulated
// devices, the recorded requests and the lists.
class AddressTools : public TBusToolTest {
protected:
    void SetUp() override
    {
        TBusToolTest::SetUp();
        AddSimInstallation(bus, 20, 2);   // sub-nets 1 and 2, device IDs 10..19
        // Sub-net 9 is offered for searching but has no device, which gives the tests a search
        // that nobody answers.
        for (int subNet : {1, 2, 9})
            ExecSQL(QStringLiteral("insert into defSubNetID (SubNetID) values (?)"), {subNet});
    }
    // Turns the MAC the simulator gives a device into the text the list shows, for comparing with
    // a cell. For 2/10 this is 5A.56.00.00.00.02.0A.01, where 02 and 0A are the sub-net and the
    // device ID.
    static QString MACOf(quint8 subNetID, quint8 deviceID)
    {
        const QByteArray mac = SimInstallationMAC(subNetID, deviceID);
        TMACBytes bytes{};
        std::copy(mac.begin(), mac.end(), bytes.begin());
        return MACHexText(bytes);
    }
};

TEST_F(AddressTools, AddressManagementListsEachDeviceOfTheSubNetByItsMAC)
{
    auto manager = Build<TfrmAddressManagement>();
    manager->cboSubNetID->setCurrentText(QStringLiteral("2"));
    // Taken from the fake clock, so the 5000 ms are simulated time and the test does not really
    // wait for them.
    const qint64 start = clock.now;
    manager->bitbtnSearchClick();
    EXPECT_GE(clock.now - start, 5000) << "the MAC answers are collected for 5000 ms";
    ASSERT_EQ(Sent(0xF003), 1);
    // A single request to device 255 reaches the whole sub-net, and the ten rows below come from
    // the answers to it.
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetDeviceID(), 255);
    QTreeWidget* list = manager->lsvDeviceOnLine;
    ASSERT_EQ(list->topLevelItemCount(), 10);
    const QTreeWidgetItem* first = list->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("1"));
    EXPECT_EQ(SubItem(first, 0) + '/' + SubItem(first, 1), QStringLiteral("2/10"));
    EXPECT_EQ(SubItem(first, 4), MACOf(2, 10));
    EXPECT_EQ(SubItem(first, 4), QStringLiteral("5A.56.00.00.00.02.0A.01"));
    EXPECT_EQ(manager->lblCountValue->text(), QStringLiteral("10"));

    // Searching again while keeping the list adds nobody twice; the same MAC at another address is another row.
    bus.FindDevice(2, 11)->SetMAC(SimInstallationMAC(2, 10));
    // A row counts as known when address and MAC both match. Device 2/11 now answers with the MAC
    // of 2/10, so it fits neither its own old row nor that of 2/10: ten kept rows plus one new one
    // make eleven.
    manager->chkIsSaveLsv->setChecked(true);
    manager->bitbtnSearchClick();
    EXPECT_EQ(list->topLevelItemCount(), 11);
    // New finds are appended, so the eleventh row is the one with the borrowed MAC.
    EXPECT_EQ(SubItem(list->topLevelItem(10), 4), MACOf(2, 10));

    // A sub-net where nobody answers, and no sub-net at all.
    manager->chkIsSaveLsv->setChecked(false);
    // Nobody answers in sub-net 9, and with keeping switched off the old rows must be gone and not
    // left standing as if they had answered.
    manager->cboSubNetID->setCurrentText(QStringLiteral("9"));
    manager->bitbtnSearchClick();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Emptying the box leaves no sub-net text at all, the second case of the two.
    manager->cboSubNetID->clear();
    manager->bitbtnSearchClick();
    // The messages were not cleared since the start, so this also shows that the two successful
    // searches said nothing.
    EXPECT_EQ(TestMessages().Messages,
              QStringList({Text("frmAddressManagement", "03760"), Text("frmAddressManagement", "03759")}));

    // The address-by-MAC dialog needs a chosen row.
    manager->pomenitemModifyAddrByMACClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmAddressManagement", "03761"));
}

TEST_F(AddressTools, DialogOpensWithTheChosenRow)
{
    auto manager = Build<TfrmAddressManagement>();
    manager->cboSubNetID->setCurrentText(QStringLiteral("1"));
    manager->bitbtnSearchClick();
    // The list is filled but no row is selected, so it is the missing choice that is refused and
    // not an empty list.
    manager->bitbtnEditAddrClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmAddressManagement", "03762"));

    // The rows start at device ID 10, so index 3 is device 1/13.
    manager->lsvDeviceOnLine->topLevelItem(3)->setSelected(true);
    QStringList shown;
    // Has to be queued before the dialog opens: the double-click handler returns once the dialog
    // is closed, so the timer reads the labels and closes it from within. The ASSERT inside leaves
    // the lambda alone, and the comparison of `shown` afterwards fails if nothing was read.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfrmModifyAddressByMAC*>(FindForm("frmModifyAddressByMAC"));
        ASSERT_NE(dialog, nullptr);
        shown << dialog->lblCurSubNetIDValue->text() << dialog->lblCurDeviceIDValue->text()
              << dialog->lblDeviceTypeValue->text() << dialog->lblCurMACValue->text();
        dialog->close();
    });
    manager->lsvDeviceOnLineDblClick();
    EXPECT_EQ(shown, QStringList({"1", "13", SubItem(manager->lsvDeviceOnLine->topLevelItem(3), 2), MACOf(1, 13)}));
}

TEST_F(AddressTools, NewAddressByMACMovesTheDeviceInEveryList)
{
    auto manager = Build<TfrmAddressManagement>();
    manager->cboSubNetID->setCurrentText(QStringLiteral("1"));
    manager->bitbtnSearchClick();
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0)) << "the main list from an earlier search";
    SaveSearchedDevice(1, 12, bus.FindDevice(1, 12)->DeviceType, 0, 0, true, QStringLiteral("Room 1-12"), true);
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, true, 1, 12));
    // Index 2 is device 1/12. The pointer is kept on purpose: the later checks through it show
    // that this row was changed in place and not removed and added again.
    const QTreeWidgetItem* row = manager->lsvDeviceOnLine->topLevelItem(2);
    const QString model = SubItem(row, 2);

    auto dialog = Build<TfrmModifyAddressByMAC>();
    dialog->ReceiveValueFrmSrcForm("1", "12", model, SubItem(row, 4));
    dialog->editNewSubNetID->setText(QStringLiteral("6"));
    dialog->editNewDeviceID->setText(QStringLiteral("60"));
    dialog->editNewDeviceIDKeyPress();   // Enter saves

    ASSERT_NE(bus.FindDevice(6, 60), nullptr) << "the device with that MAC took the new address";
    // The MAC is still the one made for 1/12, which proves that the same device moved and no other
    // one took the address.
    EXPECT_EQ(bus.FindDevice(6, 60)->MAC(), SimInstallationMAC(1, 12));
    EXPECT_EQ(SubItem(row, 0) + '/' + SubItem(row, 1), QStringLiteral("6/60"));
    EXPECT_TRUE(Addresses(List()).contains("6/60"));
    EXPECT_FALSE(Addresses(List()).contains("1/12"));
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=6 and DeviceID=60"), 1);
    // The row must have moved, not been copied: one at 6/60 and none left at 1/12.
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=1 and DeviceID=12"), 0);
    EXPECT_EQ(Count("select count(*) from defSubNetID where SubNetID=6"), 0) << "the sub-nets to search stay the user's";
    EXPECT_EQ(dialog->lblCurSubNetIDValue->text() + '/' + dialog->lblCurDeviceIDValue->text(), QStringLiteral("6/60"));
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled()) << "saved";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // A second save addresses the device where it is now.
    dialog->editNewDeviceID->setText(QStringLiteral("61"));
    dialog->editNewDeviceIDChange();
    EXPECT_TRUE(dialog->bitbtnSave->isEnabled());
    dialog->bitbtnSaveClick();
    EXPECT_NE(bus.FindDevice(6, 61), nullptr);
    // The request goes to 60, the address from the first save, while 61 is the new one it carries.
    // A dialog that still remembered 1/12 would call a device that is no longer there.
    EXPECT_EQ(TFrameView(bus.Requests.back()).TargetDeviceID(), 60);
}

TEST_F(AddressTools, ADeviceThatTookItsNewAddressIsShownThereWhenItsWorkingRowCannotFollow)
{
    auto manager = Build<TfrmAddressManagement>();
    manager->cboSubNetID->setCurrentText(QStringLiteral("1"));
    manager->bitbtnSearchClick();
    SaveSearchedDevice(1, 12, bus.FindDevice(1, 12)->DeviceType, 0, 0, true, QStringLiteral("Room 1-12"), true);
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    // Makes every update of tmpDevice fail, so the device can take its new address while its row
    // in the table cannot. Being a temp trigger, it exists for this connection only and leaves the
    // stored schema alone.
    ASSERT_TRUE(ExecSQL(QStringLiteral("create temp trigger KeepAddress before update on tmpDevice "
                                       "begin select raise(fail, 'kept'); end")));
    const QTreeWidgetItem* row = manager->lsvDeviceOnLine->topLevelItem(2);

    auto dialog = Build<TfrmModifyAddressByMAC>();
    dialog->ReceiveValueFrmSrcForm("1", "12", SubItem(row, 2), SubItem(row, 4));
    dialog->editNewSubNetID->setText(QStringLiteral("6"));
    dialog->editNewDeviceID->setText(QStringLiteral("60"));
    dialog->bitbtnSaveClick();
    // Dropped before the checks, so the forced failure covers the save and nothing after it.
    ExecSQL(QStringLiteral("drop trigger KeepAddress"));

    ASSERT_NE(bus.FindDevice(6, 60), nullptr);
    EXPECT_EQ(dialog->lblCurSubNetIDValue->text() + '/' + dialog->lblCurDeviceIDValue->text(), QStringLiteral("6/60"));
    EXPECT_EQ(SubItem(row, 0) + '/' + SubItem(row, 1), QStringLiteral("6/60"));
    EXPECT_TRUE(Addresses(List()).contains("6/60"));
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled()) << "the device moved: saving again would address it where it was";
}

TEST_F(AddressTools, NewAddressByMACIsCheckedFirst)
{
    auto dialog = Build<TfrmModifyAddressByMAC>();
    // Address and MAC belong to a real simulated device, so what stops a save is the entry under
    // test and not a device that fails to answer.
    dialog->ReceiveValueFrmSrcForm("1", "12", "x", MACOf(1, 12));
    struct Case {
        const char* name;
        bool mayModify;
        const char* subNetID;
        const char* deviceID;
        QString message;
    };
    // Each row breaks one rule and keeps the others. 255 is refused as a new sub-net because
    // requests to it go to every sub-net, so it cannot belong to one device.
    const Case cases[] = {
        {"without the modify right", false, "6", "60", Text("frmMainZanVelmora", "00920")},
        {"sub-net 255", true, "255", "60", Text("frmModifyAddressByMAC", "03801")},
        {"no device ID", true, "6", "", Text("frmModifyAddressByMAC", "03802")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMessages().Clear();
        LogInAs(false, c.mayModify);
        dialog->editNewSubNetID->setText(QString::fromLatin1(c.subNetID));
        dialog->editNewDeviceID->setText(QString::fromLatin1(c.deviceID));
        dialog->bitbtnSaveClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        // The requests are not cleared between the cases, so this holds for all cases so far: a
        // refusal comes before anything is sent.
        EXPECT_TRUE(bus.Requests.empty());
        // The button stays usable, so the user can correct the entry and save again.
        EXPECT_TRUE(dialog->bitbtnSave->isEnabled());
    }
    // Typing a text that is no address says so and puts 0 in its place.
    TestMessages().Clear();
    dialog->editNewSubNetID->setText(QStringLiteral("300"));
    // 300 does not fit into the one byte an address has. The check runs while typing, long before
    // a save.
    dialog->editNewSubNetIDChange();
    EXPECT_EQ(dialog->editNewSubNetID->text(), QStringLiteral("0"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmModifyAddressByMAC", "03801")});
}

TEST_F(AddressTools, StartAddressIsReadFromAnyDeviceAndSetForThoseThatTakeIt)
{
    auto window = Build<TfrmSetAddress>();
    window->btnReadAddressClick();
    ASSERT_EQ(Sent(0xE5F5), 1);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetSubNetID(), 255);
    // The request goes to every sub-net and which device is read is not fixed, so any address that
    // belongs to a simulated device will do.
    EXPECT_NE(bus.FindDevice(AddressByte(window->editSubNetValue->text()), AddressByte(window->editDeviceValue->text())), nullptr)
        << "an answering device's address: " << window->editSubNetValue->text().toStdString() << "/"
        << window->editDeviceValue->text().toStdString();

    // The pointer stays with the device while its address changes, so the new address can be read
    // from the device itself.
    TSimDevice* fresh = bus.FindDevice(2, 19);
    // The one device in address mode. The other nineteen hear the same frame and must ignore it,
    // which the check of 1/10 stands for.
    fresh->InAddressMode = true;
    window->editSubNetValue->setText(QStringLiteral("7"));
    window->editDeviceValue->setText(QStringLiteral("70"));
    window->btnModifilyAddressClick();
    EXPECT_EQ(fresh->SubNetID, 7);
    EXPECT_EQ(fresh->DeviceID, 70);
    EXPECT_NE(bus.FindDevice(1, 10), nullptr) << "devices not in address mode keep their address";
    EXPECT_FALSE(window->btnModifilyAddress->isEnabled()) << "sent";
    window->editDeviceValueChange();
    EXPECT_TRUE(window->btnModifilyAddress->isEnabled()) << "typing enables it again";

    // The device at the typed address is listed in the main window.
    window->bitbtnAddClick();
    // The main list was empty before, so exactly this one device has been added.
    EXPECT_EQ(Addresses(List()), QStringList{"7/70"});
    // No device has the address 7/71, and the one in sub-net 7 is silent as well, so the search
    // must end with its message.
    fresh->Silent = true;
    window->editDeviceValue->setText(QStringLiteral("71"));
    window->bitbtnAddClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSearchDevice", "00809")});

    // Without the modify right nothing is sent.
    LogInAs(false, false);
    // Drops the requests of the earlier steps, so the emptiness below speaks of this click alone.
    // Calling the handler skips the enabled state of the button, which means the handler itself
    // has to check the right.
    bus.Requests.clear();
    window->btnModifilyAddressClick();
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_AddressTools
