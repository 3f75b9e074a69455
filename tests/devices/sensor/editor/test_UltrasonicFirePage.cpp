// The ultrasonic sensor's fire-function page against the simulated sensor: its four items, what it shows of the
// stored settings, what it writes byte for byte (the sensor items always with byte 1 = 2), and where a save stops.
#include "foundation/state/zanUserState.h"
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"
#include "devices/sensor/ultrasonic/unitsonicRelayPage.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>

namespace test_UltrasonicFirePage {

namespace {

constexpr int FirePage = 5;

// Builds the one-byte raw suffix that follows a name in the sensor's memory keys and also opens a
// write's payload. Key(3) is the byte 3, not the digit '3'.
QByteArray Key(quint8 item)
{
    return QByteArray(1, char(item));
}

class UltrasonicFire : public TUltrasonicTest {
protected:
    // Bringing the page to the front is what makes it read from the sensor, so memory has to be
    // prepared before this call.
    TSensorsHFirePage* ShowFire(TfrmUltrasonic* window)
    {
        window->pageCurtain->setCurrentIndex(FirePage);
        return window->tabsecu;
    }
    // Moves the grid's row and then emits the click signal by hand, because the page loads an item
    // in answer to a click. Row 0 holds the titles, so a row's number is also its item number.
    void SelectRow(TSensorsHFirePage* page, int row)
    {
        page->strgdetailInsecu->SetRow(row);
        emit page->strgdetailInsecu->cellClicked(row, 1);
    }
};

TEST_F(UltrasonicFire, ChoosingTheDeviceListsTheFourItemsAndShowsTheFirst)
{
    for (quint8 item = 1; item <= 4; ++item)
        ultra->Memory["itemremark" + Key(item)] = QByteArray("Item ").append(char('0' + item)).leftJustified(20, ' ');
    // In order: item 1; 2 for on with the second condition; module 3/40; area 5, shown as index 4;
    // no alarm type bit; 0x1F, which ticks every arm mode box; 0x82, delay on with choice 1.
    ultra->Memory["fire" + Key(1)] = BytesOf({1, 2, 3, 40, 5, 0, 0x1F, 0x82, 18});
    TfrmUltrasonic* window = Open(UltraID);
    // Dropping what opening the window sent leaves only the page's own reads: four remarks, then
    // the settings of the first item alone.
    bus.Requests.clear();
    TSensorsHFirePage* page = ShowFire(window);

    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1666, 0x1666, 0x1666, 0x1666, 0x166A}));
    ASSERT_EQ(page->strgdetailInsecu->RowCount(), 5);
    const QStringList names = {"Dry contact 1", "Dry contact 2", window->tabLogic->chbLogic[2]->text(),
                               window->tabLogic->chbLogic[3]->text()};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(page->strgdetailInsecu->Cells(1, row), QString::number(row));
        EXPECT_EQ(page->strgdetailInsecu->Cells(2, row), names[row - 1]);
        EXPECT_EQ(page->strgdetailInsecu->Cells(3, row), QStringLiteral("Item %1").arg(row));
    }
    // Items 1 and 2 are the settings page's dry-contact remarks as well.
    EXPECT_EQ(window->tabdetail->edtDryTwo->text(), "Item 2");
    EXPECT_EQ(page->editRemarkOfSecurityModule->text(), "Item 1");
    EXPECT_TRUE(page->chbSecurityModule->isChecked());
    EXPECT_EQ(page->rbcondition.ItemIndex(), 1);
    EXPECT_TRUE(page->rbcondition.Group->isVisibleTo(page));
    EXPECT_EQ(page->editSubIDSM->text(), "3");
    EXPECT_EQ(page->editDevIDSM->text(), "40");
    EXPECT_EQ(page->CboAreaNo->currentIndex(), 4);
    EXPECT_EQ(page->cboMode->currentIndex(), 1);
    for (QCheckBox* box : page->ArmModeBoxes())
        EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(page->Delay->isChecked());
    EXPECT_EQ(page->rgbDelay.ItemIndex(), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// Each case stores one record for item 1 and opens a new window on it, so a corrected value can
// only come from how the page reads that record.
TEST_F(UltrasonicFire, StoredValuesTheControlsCannotHoldShowTheirDefaults)
{
    struct TCase {
        const char* Name;
        QByteArray Stored;
        bool On;
        const char* SubNet;
        const char* Device;
        int Area, Mode;
        bool Delay;
        // -1 skips the alarm type check, for the case whose record has no alarm type bit.
        int AlarmType;
    };
    // Areas are stored from 1 and shown from index 0, so area 8 is index 7, while 0 and 9 fall
    // back to index 0. The alarm type is a bit: 4 is index 2 and 16 is index 4. Subnet and device
    // are corrected separately: 255/7 becomes 1/7. A set arm mode bit, as in the third case,
    // selects mode 1.
    const TCase cases[] = {
        {"area 0, module 0/0", BytesOf({1, 1, 0, 0, 0, 4, 0, 0, 18}), true, "1", "1", 0, 0, false, 2},
        {"area 9, module 255/7", BytesOf({1, 1, 255, 7, 9, 16, 0, 0, 18}), true, "1", "7", 0, 0, false, 4},
        {"delay 0x83 is none", BytesOf({1, 0, 5, 6, 8, 0, 0x01, 0x83, 18}), false, "5", "6", 7, 1, false, -1},
        {"function 3 reads as off", BytesOf({1, 3, 5, 6, 2, 1, 0, 0, 18}), false, "5", "6", 1, 0, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ultra->Memory["fire" + Key(1)] = c.Stored;
        TfrmUltrasonic* window = Open(UltraID);
        TSensorsHFirePage* page = ShowFire(window);
        EXPECT_EQ(page->chbSecurityModule->isChecked(), c.On);
        EXPECT_EQ(page->editSubIDSM->text(), c.SubNet);
        EXPECT_EQ(page->editDevIDSM->text(), c.Device);
        EXPECT_EQ(page->CboAreaNo->currentIndex(), c.Area);
        EXPECT_EQ(page->cboMode->currentIndex(), c.Mode);
        EXPECT_EQ(page->Delay->isChecked(), c.Delay);
        if (c.AlarmType >= 0) {
            EXPECT_EQ(page->rgp24securityMode.ItemIndex(), c.AlarmType);
        }
        // The window goes before the next case replaces the record, so no controls carry over from
        // one case to the next.
        delete window;
    }
}

TEST_F(UltrasonicFire, ModuleIDsTakeOnlyWhatADeviceCanHave)
{
    TSensorsHFirePage* page = ShowFire(Open(UltraID));
    for (const auto& [typed, kept] : {std::pair{"0", "1"}, {"255", "1"}, {"x", "1"}, {"", "1"}, {"254", "254"}}) {
        page->editSubIDSM->setText(typed);
        // Qt emits textEdited only for typing, not for setText, so the signal is sent by hand to
        // run the page's check.
        emit page->editSubIDSM->textEdited(typed);
        EXPECT_EQ(page->editSubIDSM->text(), kept) << typed;
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicFire, TheSensorItemsAreWrittenWithByteOneTwoEvenWhenOffAndReadBack)
{
    TfrmUltrasonic* window = Open(UltraID);
    TSensorsHFirePage* page = ShowFire(window);
    SelectRow(page, 3);
    EXPECT_FALSE(page->rbcondition.Group->isVisibleTo(page));
    bus.Requests.clear();
    // The frames and their send times are cleared together with the requests, so the gap measured
    // below belongs to this save alone.
    loop.Frames.clear();
    loop.SentAt.clear();
    page->editRemarkOfSecurityModule->clear();
    page->chbSecurityModule->setChecked(false);
    page->editSubIDSM->setText("2");
    page->editDevIDSM->setText("60");
    page->CboAreaNo->setCurrentIndex(2);
    page->cboMode->setCurrentIndex(0);
    page->cboModeChange();
    page->rgp24securityMode.SetItemIndex(3);
    page->Button6->click();

    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1668, 0x166C}));
    // An empty remark goes out as zero bytes.
    EXPECT_EQ(bus.PayloadsOf(0x1668).at(0), Key(3) + QByteArray(20, '\0'));
    // Byte 1 is 2 although the box is unticked. Area index 2 goes out as 3 and alarm type index 3
    // as bit 8; mode 0 leaves the arm mode and delay bytes at 0.
    EXPECT_EQ(bus.PayloadsOf(0x166C).at(0), BytesOf({3, 2, 2, 60, 3, 8, 0, 0, 18}));
    const std::vector<qint64> remarkAt = SentAt(0x1668), settingsAt = SentAt(0x166C);
    ASSERT_FALSE(remarkAt.empty());
    ASSERT_FALSE(settingsAt.empty());
    // Measured from the last remark frame to the first settings frame, so the pause still counts
    // if either one is repeated.
    EXPECT_GE(settingsAt.front() - remarkAt.back(), 100);

    // Item 1 in an armed zone with the delay, named.
    SelectRow(page, 1);
    EXPECT_TRUE(page->rbcondition.Group->isVisibleTo(page));
    page->editRemarkOfSecurityModule->setText("Front door");
    page->chbSecurityModule->setChecked(true);
    page->chbSecurityModuleClick();
    page->rbcondition.SetItemIndex(0);
    page->editSubIDSM->setText("9");
    page->editDevIDSM->setText("254");
    page->CboAreaNo->setCurrentIndex(7);
    page->cboMode->setCurrentIndex(1);
    page->cboModeChange();
    for (QCheckBox* box : page->ArmModeBoxes())
        box->setChecked(box == page->away || box == page->day);
    page->Delay->setChecked(true);
    page->rgbDelay.SetItemIndex(2);
    page->Button6->click();
    EXPECT_EQ(bus.PayloadsOf(0x1668).back(), Key(1) + QByteArray("Front door").leftJustified(20, ' '));
    // Condition index 0 gives byte 1 the value 1, and area index 7 gives 8. Mode 1 leaves the
    // alarm type byte at 0; away and day together make 0x12, and delay choice 2 makes 0x84.
    EXPECT_EQ(bus.PayloadsOf(0x166C).back(), BytesOf({1, 1, 9, 254, 8, 0, 0x12, 0x84, 18}));
    EXPECT_EQ(page->strgdetailInsecu->Cells(3, 1), "Front door");

    // The refresh reads both back.
    page->ClearPage();
    window->N1->trigger();
    EXPECT_EQ(page->strgdetailInsecu->Cells(3, 1), "Front door");
    EXPECT_EQ(page->strgdetailInsecu->Cells(3, 3), "");
    EXPECT_EQ(page->editDevIDSM->text(), "254");
    EXPECT_EQ(page->rgbDelay.ItemIndex(), 2);
    SelectRow(page, 3);
    EXPECT_EQ(page->editDevIDSM->text(), "60");
    EXPECT_EQ(page->rgp24securityMode.ItemIndex(), 3);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicFire, AFailedRemarkWriteSendsNoSettings)
{
    TSensorsHFirePage* page = ShowFire(Open(UltraID));
    SelectRow(page, 2);
    page->editRemarkOfSecurityModule->setText("Back door");
    // The remark write gets no answer, so the save stops before the settings. The list keeps its
    // old remark and the button is enabled again for another try.
    silencing.Silenced = {0x1668};
    bus.Requests.clear();
    page->Button6->click();
    EXPECT_EQ(Sent(0x166C), 0);
    EXPECT_TRUE(page->Button6->isEnabled());
    EXPECT_NE(page->strgdetailInsecu->Cells(3, 2), "Back door");
}

TEST_F(UltrasonicFire, WithoutTheModifyRightNothingIsWrittenOrSimulated)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmUltrasonic* window = Open(UltraID);
    TSensorsHFirePage* fire = ShowFire(window);
    EXPECT_FALSE(fire->Button6->isEnabled());
    // A row is chosen and the handler called directly, since a disabled button ignores click().
    // This shows that the handler itself refuses to write, as with the relay and simulation
    // handlers below.
    fire->strgdetailInsecu->SetRow(1);
    fire->Button6Click();
    window->pageCurtain->setCurrentIndex(6);
    EXPECT_FALSE(window->tabRelays->btnRelays->isEnabled());
    window->tabRelays->btnRelaysClick();
    window->pageCurtain->setCurrentIndex(7);
    EXPECT_FALSE(window->tabtest->btnTest->isEnabled());
    EXPECT_FALSE(window->tabtest->bibtnStopTest->isEnabled());
    // One sensor is ticked so that the simulation has something to send if the right were not
    // checked.
    window->tabtest->chbTest[0]->setChecked(true);
    window->tabtest->btnTestClick();
    window->tabtest->bibtnStopTestClick();
    for (quint16 write : {0x1668, 0x166C, 0x1680, 0x1684, 0x1664})
        EXPECT_EQ(Sent(write), 0) << std::hex << write;
}

} // namespace

} // namespace test_UltrasonicFirePage
