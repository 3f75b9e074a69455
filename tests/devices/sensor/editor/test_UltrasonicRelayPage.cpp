// The ultrasonic sensor's relay page against the simulated sensor: what it shows of the stored channels, what it
// writes byte for byte and in which order, where a save stops, and the ranges its fields keep.
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "devices/sensor/ultrasonic/unitsonicRelayPage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanStringGrid.h"

#include <QSpinBox>

namespace test_UltrasonicRelayPage {

namespace {

// Position of the relay tab in pageCurtain; entering it is what starts the page's reads.
constexpr int RelayPage = 6;

// The channel as one raw byte. It serves both as the end of a slot name in the sensor's memory and
// as the whole payload of a remark read.
QByteArray Key(quint8 channel)
{
    return QByteArray(1, char(channel));
}

// Fixture for the page. ShowRelays takes the window rather than opening it, so that a test can
// keep the window for its refresh or clear the requests that opening sent.
class UltrasonicRelays : public TUltrasonicTest {
protected:
    TUltrasonicRelayPage* ShowRelays(TfrmUltrasonic* window)
    {
        window->pageCurtain->setCurrentIndex(RelayPage);
        return window->tabRelays;
    }
    static void SelectRow(TUltrasonicRelayPage* page, int row)
    {
        // The row is set before the signal, so that the grid and the signal agree on the channel.
        // The click is emitted by hand, as there is no mouse here.
        page->strGridRelays->SetRow(row);
        emit page->strGridRelays->cellClicked(row, 1);
    }
    // Minutes as they are and seconds in two digits: 90 s reads "1:30" and 1 s "0:01".
    static QString Time(const QSpinBox* minutes, const QSpinBox* seconds)
    {
        return QStringLiteral("%1:%2").arg(minutes->value()).arg(seconds->value(), 2, 10, QChar('0'));
    }
};

TEST_F(UltrasonicRelays, ChoosingTheDeviceListsBothChannelsAndShowsTheFirst)
{
    ultra->Memory["relayremark" + Key(1)] = QByteArray("Fan").leftJustified(20, ' ');
    ultra->Memory["relayremark" + Key(2)] = QByteArray("Pump").leftJustified(20, ' ');
    // Cycle mode, 25.0 s, 30 min, on 0x0E11 (3601 s, beyond the range), off 90 s.
    ultra->Memory["relayrecord" + Key(1)] = BytesOf({1, 1, 250, 30, 0x0E, 0x11, 0x00, 0x5A});
    TfrmUltrasonic* window = Open(UltraID);
    bus.Requests.clear();
    TUltrasonicRelayPage* page = ShowRelays(window);

    // Both remarks are read for the grid, but the settings of just the channel shown, the first.
    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1682, 0x1682, 0x167E}));
    EXPECT_EQ(bus.PayloadsOf(0x1682), (std::vector<QByteArray>{Key(1), Key(2)}));
    EXPECT_EQ(page->strGridRelays->Cells(1, 1), "1");
    EXPECT_EQ(page->strGridRelays->Cells(2, 1), "Fan");
    EXPECT_EQ(page->strGridRelays->Cells(1, 2), "2");
    EXPECT_EQ(page->strGridRelays->Cells(2, 2), "Pump");
    EXPECT_EQ(page->edtRelayRemark->text(), "Fan");
    EXPECT_TRUE(page->rbtncycle->isChecked());
    // 250 tenths are 25.0 s: speditMinute holds the whole seconds and speditSecond the tenths. 25
    // is the maximum, so no tenths may be added and their field is locked.
    EXPECT_EQ(page->speditMinute->value(), 25);
    EXPECT_EQ(page->speditSecond->value(), 0);
    EXPECT_FALSE(page->speditSecond->isEnabled());
    EXPECT_EQ(page->SDelay->value(), 30);
    // 0x0E11 is 3601, one above 3600, and reads as 1 s; 0x005A is 90 s and is kept.
    EXPECT_EQ(Time(page->SOpenM, page->SOPenS), "0:01");
    EXPECT_EQ(Time(page->ScloseM, page->SCloseS), "1:30");
    // No remark read is awaited any more: a late one is not taken.
    EXPECT_EQ(window->CurRelayNo(), 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicRelays, SavingWritesTheRemarkThenTheSettingsAndTheRefreshReadsThemBack)
{
    TfrmUltrasonic* window = Open(UltraID);
    TUltrasonicRelayPage* page = ShowRelays(window);
    // Choosing the row loads channel 2, and the save goes to that channel. The fields are filled
    // afterwards because the load would overwrite them.
    SelectRow(page, 2);
    bus.Requests.clear();
    loop.Frames.clear();
    loop.SentAt.clear();
    page->edtRelayRemark->setText("Pump 2");
    page->rbtnNormal->setChecked(true);
    // Whole seconds and tenths make one byte: 12 * 10 + 5 = 125.
    page->speditMinute->setValue(12);
    page->speditSecond->setValue(5);
    page->SDelay->setValue(60);
    page->SOpenM->setValue(0);
    page->SOPenS->setValue(0);
    page->ScloseM->setValue(60);
    page->btnRelays->click();

    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1684, 0x1680}));
    EXPECT_EQ(bus.PayloadsOf(0x1684).at(0), Key(2) + QByteArray("Pump 2").leftJustified(20, ' '));
    // 12.5 s as 125; the on time of 0 as 1 s, which its field then shows; 60:00 as 3600 s.
    EXPECT_EQ(bus.PayloadsOf(0x1680).at(0), BytesOf({2, 0, 125, 60, 0x00, 0x01, 0x0E, 0x10}));
    EXPECT_EQ(page->SOPenS->value(), 1);
    // From the last sending of the remark to the first of the settings, so the gap holds even if
    // the remark was sent more than once.
    const std::vector<qint64> remarkAt = SentAt(0x1684), settingsAt = SentAt(0x1680);
    ASSERT_FALSE(remarkAt.empty());
    ASSERT_FALSE(settingsAt.empty());
    EXPECT_GE(settingsAt.front() - remarkAt.back(), 200);
    // The save sent the two writes and no read, so the cell was filled from the text typed.
    EXPECT_EQ(page->strGridRelays->Cells(2, 2), "Pump 2");

    // Emptied first, so that whatever is shown after the refresh must come from the sensor.
    page->ClearPage();
    EXPECT_EQ(page->strGridRelays->Cells(2, 2), "");
    EXPECT_EQ(page->speditMinute->value(), 0);
    window->N1->trigger();
    // The row is chosen once more so that the fields show channel 2 and not the first channel.
    SelectRow(page, 2);
    EXPECT_EQ(page->strGridRelays->Cells(2, 2), "Pump 2");
    EXPECT_EQ(page->edtRelayRemark->text(), "Pump 2");
    EXPECT_TRUE(page->rbtnNormal->isChecked());
    EXPECT_EQ(page->speditMinute->value(), 12);
    EXPECT_EQ(page->speditSecond->value(), 5);
    EXPECT_EQ(page->SDelay->value(), 60);
    EXPECT_EQ(Time(page->SOpenM, page->SOPenS), "0:01");
    EXPECT_EQ(Time(page->ScloseM, page->SCloseS), "60:00");
    // 60:00 is the whole maximum of 3600 s, which locks its seconds; the on time of 0:01 leaves
    // its seconds free.
    EXPECT_FALSE(page->SCloseS->isEnabled());
    EXPECT_TRUE(page->SOPenS->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicRelays, AFailedRemarkWriteSendsNoSettings)
{
    TUltrasonicRelayPage* page = ShowRelays(Open(UltraID));
    SelectRow(page, 1);
    page->edtRelayRemark->setText("Heater");
    // Silenced after the row is loaded, so that the reads are answered and the remark write alone
    // fails.
    silencing.Silenced = {0x1684};
    bus.Requests.clear();
    page->btnRelays->click();
    EXPECT_EQ(Sent(0x1680), 0);
    EXPECT_TRUE(page->btnRelays->isEnabled());
    // The grid takes the new remark once its write is confirmed, so here it must not show a name
    // the sensor never got.
    EXPECT_NE(page->strGridRelays->Cells(2, 1), "Heater");
}

TEST_F(UltrasonicRelays, ARemarkReplyOfTheOtherChannelIsNotTaken)
{
    // The sensor answers the remark read of channel 1 as if channel 2 was asked.
    ultra->AddRule({.Request = 0x1682,
                    .Reply = 0x1683,
                    .Build = [](TSimDevice&, const TFrameView&) -> std::optional<QByteArray> {
                        // The first byte names the channel, always 2 here whatever was asked. The
                        // page must compare it with the channel it waits for.
                        return BytesOf({2}) + QByteArray("Other").leftJustified(20, ' ');
                    }});
    // The rule has to be in place before this, as entering the page sends the first remark read.
    TUltrasonicRelayPage* page = ShowRelays(Open(UltraID));
    // Channel 1 is asked (again on each try) until the wait gives up; nothing after it is.
    for (const QByteArray& asked : bus.PayloadsOf(0x1682))
        EXPECT_EQ(asked, Key(1));
    // The remark read failed, which ends the whole chain: neither channel 2's remark nor the
    // settings are asked for.
    EXPECT_EQ(Sent(0x167E), 0);
    EXPECT_EQ(page->strGridRelays->Cells(2, 1), "");
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicRelays, TheFieldsKeepTheirRangesAndLockTheSecondsAtAWholeMaximum)
{
    TUltrasonicRelayPage* page = ShowRelays(Open(UltraID));
    // 30 is cut to the maximum of 25, and the tenths lock just as if 25 had been typed; 24 frees
    // them again below.
    page->speditMinute->setValue(30);
    EXPECT_EQ(page->speditMinute->value(), 25);
    EXPECT_FALSE(page->speditSecond->isEnabled());
    page->speditMinute->setValue(24);
    EXPECT_TRUE(page->speditSecond->isEnabled());
    // The field is one decimal digit, so 12 is cut to 9 and does not carry into the whole seconds.
    page->speditSecond->setValue(12);
    EXPECT_EQ(page->speditSecond->value(), 9);
    page->SDelay->setValue(61);
    EXPECT_EQ(page->SDelay->value(), 60);
    // Given 45 seconds first, so that the step to 60 minutes has something to set back to 0: 60:45
    // would exceed 3600 s.
    page->SOPenS->setValue(45);
    page->SOpenM->setValue(60);
    EXPECT_EQ(page->SOPenS->value(), 0);
    EXPECT_FALSE(page->SOPenS->isEnabled());
    // Cut to 59 with no carry into the minutes.
    page->SCloseS->setValue(75);
    EXPECT_EQ(page->SCloseS->value(), 59);
}

} // namespace

} // namespace test_UltrasonicRelayPage
