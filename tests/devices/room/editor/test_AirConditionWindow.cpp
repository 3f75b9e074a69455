// The HVAC window's pages against the simulated 2100 and 2101 on the fake clock: exactly what each save sends,
// what bad input keeps from the bus, and what the status read shows.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/room/hvac/unitAirCondition.h"
#include "devices/room/hvac/unitAirConditionControlPage.h"
#include "devices/room/hvac/unitAirConditionDevicePage.h"
#include "devices/room/zanRoomFamily.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace test_AirConditionWindow {

namespace {

// Runs the HVAC window's control and device pages against two simulated devices, 1/40 and 1/41. A
// test fills the page's widgets, calls the click handler directly and compares the frames sent
// with exact text, then checks the simulated memory or the widgets. The window's polling is
// stopped first, since its reads would otherwise mix with the ones a save makes. The modify right
// is global state that the saves depend on, so the fixture sets it before each test.
constexpr quint8 Sub = 1;
constexpr quint8 Hvac = 40;
constexpr quint8 Broadcast = 41;

class AirConditionWindow : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        // The preset fills the simulated memory that the status read later shows, such as the room
        // temperature 23.1.
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Hvac, SimAirConditionType, "HVAC"));
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Broadcast, SimAirBroadcastType, "HVAC broadcast"));
        SetBusTransport(&loop);
        // Without this right the save handlers send nothing, as the test for the missing right
        // shows.
        CurUserIsCanModify = true;
        window = new TfrmAirCondition();
        window->Poll().Stop();   // the ticks are tested on their own; here only the saves' reads count
        // The entry starts with the sub-net and device ID, 1-40, and so names the simulated device
        // that the control page's saves are checked against.
        window->tabsheetGroup->cboDeviceInConfig->addItem(QStringLiteral("1-40-HVAC controller"));
        window->tabsheetGroup->cboDeviceInConfig->setCurrentIndex(0);
    }
    void TearDown() override
    {
        // The window goes first, while the transport is still set. The global transport pointer
        // must then be reset, because loop is destroyed with the fixture and the pointer would
        // outlive it.
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The operation codes and payloads sent, "ec54:0200".
    QStringList Sent() const
    {
        QStringList sent;
        for (const QByteArray& frame : loop.Frames) {
            const TSent s(frame);
            // The operation code is padded to four hex digits and the payload follows the colon,
            // so a read without payload appears as "ec50:".
            sent << QStringLiteral("%1:%2").arg(s.View.OperationCode(), 4, 16, QLatin1Char('0'))
                        .arg(QString::fromLatin1(s.Payload.toHex()));
        }
        return sent;
    }

    TSimBus bus;
    // Declared after bus because it is built on it. Members are destroyed in reverse order, so the
    // bus outlives the transport.
    TSimLoopTransport loop{bus, clock};
    TfrmAirCondition* window = nullptr;
};

TEST_F(AirConditionWindow, TheControlModeSendsExactlyWhatIsChosen)
{
    TAirConditionControlPage* page = window->tabsheetGroup;
    // Nothing chosen: the question, nothing sent.
    page->bitbtnSaveControlModeClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAirCondition", "00001")});

    TestMessages().Clear();
    page->rdobtnAuto->setChecked(true);
    page->ModeChoiceClick();
    // The window is not shown in these tests, so isVisible would be false in either mode.
    // isVisibleTo asks whether the group would show together with its page.
    EXPECT_FALSE(page->rdogrpWindSpeed->isVisibleTo(page));
    page->bitbtnSaveControlModeClick();
    // Automatic mode sends 01 ff and then reads the status with ec50. That read brings the
    // temperature checked next.
    EXPECT_EQ(Sent(), (QStringList{"e01c:01ff", "ec50:"}));
    EXPECT_EQ(page->lblRealTempValue->text(), QStringLiteral("23.1"));

    loop.Frames.clear();
    page->rdobtnManual->setChecked(true);
    page->ModeChoiceClick();
    EXPECT_TRUE(page->rdogrpWindSpeed->isVisibleTo(page));
    page->rdoWind[2]->setChecked(true);
    page->rdoHeat->setChecked(true);
    page->bitbtnSaveControlModeClick();
    // Leaving automatic mode takes a frame of its own, 01 00, ahead of the mode frame. With
    // rdoWind[2] and rdoHeat chosen that frame carries 02 00, and the status read comes last.
    EXPECT_EQ(Sent(), (QStringList{"e01c:0100", "ec54:0200", "ec50:"}));
    EXPECT_EQ(bus.FindDevice(Sub, Hvac)->Memory[SimAirAutoSwitch].toHex(), "00");
    EXPECT_FALSE(page->bitbtnSaveControlMode->isEnabled()) << "saved: the button waits for the next change";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(AirConditionWindow, WithoutTheModifyRightNothingIsWritten)
{
    CurUserIsCanModify = false;
    TAirConditionControlPage* page = window->tabsheetGroup;
    page->rdobtnAuto->setChecked(true);
    // The mode, the temperature and the interval are each tried, since each has its own save
    // handler.
    page->bitbtnSaveControlModeClick();
    page->bitbtnSaveTempClick();
    page->editInterval->setText(QStringLiteral("7"));
    page->bitbtnSaveIntervalClick();
    EXPECT_TRUE(loop.Frames.empty());
    // The interval is not a bus value, so the empty frame list alone would not show that it was
    // refused. It must still be 2.
    EXPECT_EQ(page->PollInterval(), 2);
}

TEST_F(AirConditionWindow, TheSetTemperatureIsSentOnlyInItsRange)
{
    TAirConditionControlPage* page = window->tabsheetGroup;
    page->speditTemp->setValue(26);
    page->bitbtnSaveTempClick();
    // 26 goes out as the single byte 1a, followed by the status read.
    EXPECT_EQ(Sent(), (QStringList{"ec52:1a", "ec50:"}));
    EXPECT_EQ(quint8(bus.FindDevice(Sub, Hvac)->Memory[SimAirStatus].at(1)), 26);

    // The spin box keeps typed text to its range; a text it took otherwise falls back to 18 with the message.
    loop.Frames.clear();
    // Text is put into the spin box's inner line edit to get 35 past its keyboard checks. The exit
    // handler must then bring the value to 18 without sending.
    page->speditTemp->findChild<QLineEdit*>()->setText(QStringLiteral("35"));
    page->speditTempExit();
    EXPECT_EQ(page->speditTemp->value(), 18);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(AirConditionWindow, TheIntervalIsKeptOnlyWhenWholeAndInRange)
{
    TAirConditionControlPage* page = window->tabsheetGroup;
    EXPECT_EQ(page->PollInterval(), 2);
    // 61 lies outside the accepted range, so the old interval stays and the box is set back to it.
    page->editInterval->setText(QStringLiteral("61"));
    page->bitbtnSaveIntervalClick();
    EXPECT_EQ(page->PollInterval(), 2);
    EXPECT_EQ(page->editInterval->text(), QStringLiteral("2"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    page->editInterval->setText(QStringLiteral("5"));
    page->bitbtnSaveIntervalClick();
    EXPECT_EQ(page->PollInterval(), 5);
    // The window must report the page's new interval too, as its polling period is asked for
    // there.
    EXPECT_EQ(window->PollIntervalSeconds(), 5);
    // A second window reads the interval afresh, so 5 here cannot come from the first window's
    // widgets.
    TfrmAirCondition again;
    EXPECT_EQ(again.tabsheetGroup->PollInterval(), 5) << "kept in the project";
}

TEST_F(AirConditionWindow, TheBroadcastSettingsAreWrittenFromTheSliderAndTargets)
{
    TAirConditionDevicePage* page = window->tabsheetDevice;
    page->cboDeviceInDevice->addItem(QStringLiteral("1-41-HVAC controller with broadcast"));
    page->cboDeviceInDevice->setCurrentIndex(page->cboDeviceInDevice->count() - 1);
    // The address labels are filled by hand to match the entry 1-41, without going through the
    // reads of a real choice.
    page->lblSubNetIDValue->setText(QStringLiteral("1"));
    page->lblDeviceIDValue->setText(QStringLiteral("41"));
    page->cbBroadFun->setChecked(true);
    page->editBoradSubNetID->setText(QStringLiteral("255"));
    page->editBroadDeviceID->setText(QStringLiteral("255"));
    page->TbTem->setValue(5);
    EXPECT_EQ(page->editGive->text(), QStringLiteral("0"));
    page->btnSaveBoradClick();
    // The bytes are 01 for the ticked function, ff ff for the target 255/255, and 0a, which is 10,
    // for the slider at 5 that is displayed as 0. No read follows this save.
    EXPECT_EQ(Sent(), QStringList{"e0fa:01ffff0a"});

    loop.Frames.clear();
    // 300 does not fit in one address byte, so the save ends with a message and nothing is sent.
    page->editBroadDeviceID->setText(QStringLiteral("300"));
    page->btnSaveBoradClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

} // namespace

} // namespace test_AirConditionWindow
