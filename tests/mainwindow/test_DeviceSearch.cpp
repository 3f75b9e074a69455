// The search window against a simulated installation of 50 devices over five sub-nets, on the fake clock.
#include "tests/mainwindow/BusToolTestSupport.h"
#include "mainwindow/tools/unitSearchDevice.h"
#include "mainwindow/zanEditorReadNotice.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_DeviceSearch {

namespace {

// Runs the search window against a simulated bus on a fake clock, whose clock.now measures the
// waits. Set-up installs 50 devices on sub-nets 1 to 5 and builds the window. A search sends
// 0x000E requests, which the bus keeps in Requests, marks answering devices in tmpDevice with
// IsOnLine and IsSearchDevice and lists them; the main window's list is drawn from the same table.
// A search call returns when its waits are over, so silent devices and cancels have to be arranged
// before it is made.
constexpr int Devices = 50;
constexpr int SubNets = 5;
constexpr int PerSubNet = Devices / SubNets;   // device IDs 10..19 on each sub-net

class DeviceSearch : public TBusToolTest {
protected:
    void SetUp() override
    {
        TBusToolTest::SetUp();
        AddSimInstallation(bus, Devices, SubNets);
        // The sub-net numbers are stored before the window is built, so that they are there for
        // anything it reads while it is built.
        for (int subNet = 1; subNet <= SubNets; ++subNet)
            ExecSQL(QStringLiteral("insert into defSubNetID (SubNetID) values (?)"), {subNet});
        search = Build<TfrmSearchDevice>();
    }
    void TearDown() override
    {
        // The window goes first, before the base fixture takes down what it works on.
        search.reset();
        TBusToolTest::TearDown();
    }
    QTreeWidget* Results() const { return search->lsvOnlineDevice; }
    void RangeSearch(const char* subNetID, const char* from, const char* to)
    {
        search->cboSubNetID->setCurrentText(QString::fromLatin1(subNetID));
        search->edtFrom->setText(QString::fromLatin1(from));
        search->edtTo->setText(QString::fromLatin1(to));
        // The handler is called directly and runs the whole search, so callers can read the
        // results on the next line.
        search->BitBtnAdvanSClick();
    }

    std::unique_ptr<TfrmSearchDevice> search;
};

TEST_F(DeviceSearch, FastSearchFindsTheWholeBusOnceAndForgetsEarlierResults)
{
    // A device found by an earlier search that is gone now.
    SaveSearchedDevice(9, 99, 423, 0, 0, true, QStringLiteral("Gone"), true);
    // 9/99 now carries both marks, on line and found by a search; the new search has to take them
    // back.
    ExecSQL(QStringLiteral("update tmpDevice set IsSearchDevice=1"));
    // One device answers twice with the same remark.
    bus.AddDevice(1, 10, 423, "Room 1-10", SimInstallationMAC(1, 10));

    const qint64 start = clock.now;
    search->bitbtnSearchDeviceClick();
    // The number of answers to a broadcast is not known beforehand, so the search keeps collecting
    // for the full time even after the last device has answered.
    EXPECT_GE(clock.now - start, 5000) << "answers are collected for 5000 ms";

    // An assertion, since Requests[0] is read next.
    ASSERT_EQ(Sent(0x000E), 1) << "one broadcast";
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetSubNetID(), 255);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetDeviceID(), 255);
    QStringList listed = Addresses(Results());
    EXPECT_EQ(listed.size(), Devices) << listed.join(' ').toStdString();
    // removeDuplicates works in place; 50 addresses before and 50 after it mean that none was
    // listed twice.
    listed.removeDuplicates();
    EXPECT_EQ(listed.size(), Devices) << "every device once";
    EXPECT_EQ(search->lblCountDeviceValue->text(), QStringLiteral("50"));
    EXPECT_EQ(Count("select count(*) from tmpDevice where IsOnLine=1 and IsSearchDevice=1"), Devices);
    EXPECT_EQ(Count("select count(*) from tmpDevice where DeviceID=99 and IsOnLine=0 and IsSearchDevice=0"), 1)
        << "a device that did not answer counts as neither found nor on line";
    EXPECT_FALSE(search->IsSearchRunning());
    EXPECT_TRUE(search->bitbtnSearchDevice->isEnabled());

    // The window's list refilled from tmpDevice shows the same devices.
    Results()->clear();
    // Passing true as the first argument refills this window's list from the devices marked in
    // tmpDevice; 9/99, whose marks were taken back, stays out.
    ASSERT_TRUE(main->RefreshOnLineDeviceList(true, false, 0, 0));
    EXPECT_EQ(Results()->topLevelItemCount(), Devices);
}

TEST_F(DeviceSearch, ADeviceTheSearchListsTurnsItsMainListRowOnLine)
{
    // The main window lists two devices off line from an earlier run of the list: one answers the search now.
    SaveSearchedDevice(1, 10, 423, 0, 0, true, QStringLiteral("Room 1-10"), false);
    // The last argument false stores the device as off line, which the list shows as image 1.
    SaveSearchedDevice(9, 99, 423, 0, 0, true, QStringLiteral("Gone"), false);
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    // Gives -1 for an address not listed, so a missing row can be taken for neither on line (0)
    // nor off line (1).
    const auto imageOf = [this](const QString& address) {
        const int row = int(Addresses(main->lsvDeviceOnLine).indexOf(address));
        return row < 0 ? -1 : ItemImageIndex(main->lsvDeviceOnLine->topLevelItem(row));
    };
    ASSERT_EQ(imageOf("1/10"), 1);
    ASSERT_EQ(imageOf("9/99"), 1);

    search->bitbtnSearchDeviceClick();
    EXPECT_EQ(imageOf("1/10"), 0) << "listed by the search: on line in the main list too";
    EXPECT_EQ(imageOf("9/99"), 1) << "silent: stays off line";
    EXPECT_EQ(main->lsvDeviceOnLine->topLevelItemCount(), 2) << "the main list gets its new rows by add-all only";
}

TEST_F(DeviceSearch, DeviceWhoseRemarkChangedBetweenTwoAnswersIsListedTwice)
{
    bus.AddDevice(1, 10, 423, "Renamed", SimInstallationMAC(1, 10));
    search->bitbtnSearchDeviceClick();
    // The list tells rows apart by remark as well as address, giving 50 + 1 rows, while tmpDevice
    // keeps one row for the address.
    EXPECT_EQ(Results()->topLevelItemCount(), Devices + 1);
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=1 and DeviceID=10"), 1);
}

TEST_F(DeviceSearch, RangeSearch)
{
    // Sub-net 3, device IDs 10 to 14, one of them silent: the answering ones end their wait at once.
    bus.FindDevice(3, 12)->Silent = true;
    qint64 start = clock.now;
    RangeSearch("3", "10", "14");
    EXPECT_EQ(Sent(0x000E), 5);
    EXPECT_EQ(Addresses(Results()), QStringList({"3/10", "3/11", "3/13", "3/14"}));
    EXPECT_EQ(search->lblCountDeviceValue->text(), QStringLiteral("4"));
    // Four IDs answer and end their wait at once, one runs into its 2000 ms; five full waits would
    // take 10000 ms.
    EXPECT_LT(clock.now - start, 2100) << "only the silent ID waits its 2000 ms";
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=3 and IsOnLine=1 and IsSearchDevice=1"), 4);
    EXPECT_EQ(SubItem(Results()->topLevelItem(0), 3), QStringLiteral("Room 3-10"));

    // The same range again lists nothing twice (the list is kept between range searches).
    RangeSearch("3", "10", "11");
    EXPECT_EQ(Results()->topLevelItemCount(), 4);

    // From above To asks nothing.
    bus.Requests.clear();
    RangeSearch("3", "12", "10");
    EXPECT_TRUE(bus.Requests.empty());

    // 255 to 255 is a broadcast to the sub-net, collected for 5000 ms.
    start = clock.now;
    RangeSearch("2", "255", "255");
    ASSERT_EQ(bus.Requests.size(), 1u);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetSubNetID(), 2);
    EXPECT_EQ(TFrameView(bus.Requests[0]).TargetDeviceID(), 255);
    EXPECT_GE(clock.now - start, 5000);
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=2 and IsOnLine=1"), PerSubNet);

    // Without a sub-net nothing is asked.
    bus.Requests.clear();
    // The handler is called without RangeSearch, which would set a sub-net text again.
    search->cboSubNetID->clear();
    search->BitBtnAdvanSClick();
    EXPECT_TRUE(bus.Requests.empty());
    // value(0) gives an empty text when there is no message, so this fails instead of reading past
    // the end.
    EXPECT_EQ(TestMessages().Messages.value(0), Text("frmSearchDevice", "00813"));
    // The early way out has to leave the button usable as well.
    EXPECT_TRUE(search->BitBtnAdvanS->isEnabled());
}

TEST_F(DeviceSearch, CancelStopsTheWholeSearch)
{
    // Every device of sub-net 4 is silent: each ID would wait 2000 ms.
    for (int device = 10; device < 10 + PerSubNet; ++device)
        bus.FindDevice(4, quint8(device))->Silent = true;
    // The waits end at 2000 and 4000 ms, so 4500 ms lies in the third: IDs 10, 11 and 12 are
    // asked, 13 to 19 are not.
    clock.At(clock.now + 4500, [this] { search->bitbtnCancelSearchClick(); });
    RangeSearch("4", "10", "19");
    EXPECT_EQ(Sent(0x000E), 3) << "the third wait is cut short and no further ID is asked";
    EXPECT_FALSE(search->IsSearchRunning());

    // The fast search's collection ends as well.
    const qint64 start = clock.now;
    clock.At(start + 100, [this] { search->bitbtnCancelSearchClick(); });
    search->bitbtnSearchDeviceClick();
    EXPECT_LT(clock.now - start, 1000);
}

TEST_F(DeviceSearch, DeviceAddedByItsAddress)
{
    search->editSubNetID->setText(QStringLiteral("2"));
    search->editDevice->setText(QStringLiteral("15"));
    // The key handler of the device field adds the address, as bitbtnAddClick does below.
    search->editDeviceKeyPress();
    EXPECT_EQ(Addresses(Results()), QStringList{"2/15"});
    EXPECT_EQ(Addresses(List()), QStringList{"2/15"}) << "listed in the main window too";
    EXPECT_EQ(Count("select count(*) from tmpDevice where SubNetID=2 and DeviceID=15 and IsSearchDevice=1"), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    struct Case {
        const char* subNetID;
        const char* deviceID;
        QString message;
        int questions;
    };
    bus.FindDevice(2, 16)->Silent = true;
    // The first case relies on 2/15 having been listed above. A silent address is asked four times
    // before it is given up; 255, the broadcast ID, is refused without a request.
    const Case cases[] = {
        {"2", "15", Text("frmSearchDevice", "00810"), 0},   // listed already
        {"2", "16", Text("frmSearchDevice", "00809"), 4},   // no answer
        {"2", "255", Text("public", "99905") + "0-254", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceID);
        TestMessages().Clear();
        bus.Requests.clear();
        search->editSubNetID->setText(QString::fromLatin1(c.subNetID));
        search->editDevice->setText(QString::fromLatin1(c.deviceID));
        search->bitbtnAddClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_EQ(int(bus.Requests.size()), c.questions);
    }
    EXPECT_EQ(Results()->topLevelItemCount(), 1);
}

// While an address is asked the window says which, and the window's Cancel or the notice's ends the wait.
TEST_F(DeviceSearch, ACancelledAddEndsAtOnceAndSaysItWasCancelled)
{
    bus.FindDevice(2, 16)->Silent = true;
    search->editSubNetID->setText(QStringLiteral("2"));
    search->editDevice->setText(QStringLiteral("16"));
    for (const bool noticeCancel : {false, true}) {
        SCOPED_TRACE(noticeCancel ? "the notice's Cancel" : "the window's Cancel");
        TestMessages().Clear();
        bus.Requests.clear();
        QString noticeText;
        const qint64 start = clock.now;
        // Runs while bitbtnAddClick waits. The text is copied out because the notice no longer
        // exists when the call returns; if no notice shows, nothing is cancelled and the checks
        // below fail.
        clock.At(start + 500, [this, noticeCancel, &noticeText] {
            auto* notice = search->findChild<TEditorReadNotice*>();
            // isVisibleTo asks relative to the search window, which this test does not show
            // itself.
            if (!notice || !notice->isVisibleTo(search.get()))
                return;
            noticeText = notice->Text()->text();
            (noticeCancel ? notice->CancelButton() : search->bitbtnCancelSearch)->click();
        });
        search->bitbtnAddClick();
        EXPECT_EQ(noticeText, Text("frmSearchDevice", "00815").replace('%', "2-16"));
        EXPECT_LT(clock.now - start, ReplyTimeoutMs) << "the first wait ended at the cancel";
        EXPECT_EQ(Sent(0x000E), 1) << "no further try";
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSearchDevice", "00814")});
        EXPECT_EQ(search->findChild<TEditorReadNotice*>(), nullptr) << "the notice goes with the wait";
        EXPECT_EQ(Results()->topLevelItemCount(), 0);
        EXPECT_FALSE(search->IsSearchRunning());
    }

    // The next add is not taken for cancelled: the device that answers is listed.
    TestMessages().Clear();
    // The sub-net field still holds 2, so 2/15 is asked.
    search->editDevice->setText(QStringLiteral("15"));
    search->bitbtnAddClick();
    EXPECT_EQ(Addresses(Results()), QStringList{"2/15"});
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DeviceSearch, ClosingAsksToAddWhatWasNotAddedYet)
{
    search->show();
    search->close();
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing listed";

    search->bitbtnSearchDeviceClick();
    search->show();
    TestMessages().Answers = {false};
    search->close();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("other", "00070")});
    EXPECT_EQ(List()->topLevelItemCount(), 0);

    // After a No the results count as not added, so the next close asks again.
    search->show();
    TestMessages().Answers = {true};
    search->close();
    EXPECT_EQ(List()->topLevelItemCount(), Devices) << "Yes copies the results into the main window's list";

    TestMessages().Clear();
    search->show();
    search->close();
    EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "added already";
}

TEST_F(DeviceSearch, RangeFieldsTakeDeviceIDsOnly)
{
    search->edtFrom->setText(QStringLiteral("256"));
    search->edtFromChange();
    EXPECT_EQ(search->edtFrom->text(), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    search->edtTo->setText(QStringLiteral("40"));
    search->edtToChange();
    EXPECT_EQ(search->edtTo->text(), QStringLiteral("40"));
    // Still one message: 40 was accepted without another.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

} // namespace

} // namespace test_DeviceSearch
