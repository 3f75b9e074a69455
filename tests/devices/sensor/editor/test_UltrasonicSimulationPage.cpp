// The ultrasonic sensor's simulation page against the simulated sensor: entering the simulation with the values
// set, the state reported back, and leaving it.
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "tools/busim/sim/zanSimDevice.h"

namespace test_UltrasonicSimulationPage {

namespace {

// Index of the simulation tab in pageCurtain; it must follow the tab order, since the helper below
// picks the page by number.
constexpr int SimulationPage = 7;

class UltrasonicSimulation : public TUltrasonicTest {
protected:
    // Making the tab current is enough to make the page ask the sensor for its state, so a test
    // that counts requests has to clear the bus before calling this.
    TSensorsHSimulationPage* ShowSimulation(TfrmUltrasonic* window)
    {
        window->pageCurtain->setCurrentIndex(SimulationPage);
        return window->tabtest;
    }
};

TEST_F(UltrasonicSimulation, TheBarsShowTheirValuesAsTheSensorMeansThem)
{
    TSensorsHSimulationPage* page = ShowSimulation(Open(UltraID));
    ASSERT_EQ(page->Sensors(), 4);
    struct TCase {
        int Bar, Value;
        const char* Shown;
    };
    // Bar 0 holds the temperature shifted up by 20, because its positions start at 0: position 0
    // shows -20, 45 shows 25 and 80 shows 60. Bar 1 shows its position unchanged, and bars 2 and 3
    // turn 0 and 1 into words.
    for (const TCase& c : {TCase{0, 0, "-20"}, {0, 80, "60"}, {0, 45, "25"}, {1, 5000, "5000"}, {2, 0, "No one"},
                           {2, 1, "Someone"}, {3, 0, "No presence"}, {3, 1, "Presence"}}) {
        page->trbtest[std::size_t(c.Bar)]->setValue(c.Value);
        EXPECT_EQ(page->stxt[std::size_t(c.Bar)]->text(), c.Shown) << c.Bar << " " << c.Value;
        EXPECT_EQ(page->stxt[std::size_t(c.Bar)]->objectName(), QStringLiteral("stxt%1").arg(11 + c.Bar));
    }
    EXPECT_EQ(page->trbtest[1]->maximum(), 5000);
}

TEST_F(UltrasonicSimulation, IsEnteredReportedBackAndLeft)
{
    TfrmUltrasonic* window = Open(UltraID);
    // Opening the window has already read the basic page; without this clear those requests would
    // appear in SentOps beside the simulation page's own 0x1662.
    bus.Requests.clear();
    TSensorsHSimulationPage* page = ShowSimulation(window);
    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1662}));
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");

    // Nothing ticked: nothing is sent and the label stays.
    page->lbIsTestMode->setText("unchanged");
    // The label was given a text the page does not use, so even a rewrite with the same state text
    // would be noticed.
    page->btnTest->click();
    EXPECT_EQ(Sent(0x1664), 0);
    EXPECT_EQ(page->lbIsTestMode->text(), "unchanged");

    // 25 C and 1200 lux simulated, someone seen by the IR sensor (not simulated).
    page->chbTest[0]->setChecked(true);
    page->chbTest[1]->setChecked(true);
    page->trbtest[0]->setValue(45);
    page->trbtest[1]->setValue(1200);
    page->trbtest[2]->setValue(1);
    page->btnTest->click();
    ASSERT_EQ(Sent(0x1664), 1);
    // The first byte switches simulation on, the next four are the ticks (1, 1, 0, 0), then come
    // the bars: raw position 45 rather than the shown 25, 1200 as 0x04B0 with the high byte first,
    // then 1 and 0. Bar 2 is sent although its box is not ticked.
    EXPECT_EQ(bus.PayloadsOf(0x1664).at(0), BytesOf({1, 1, 1, 0, 0, 45, 0x04, 0xB0, 1, 0}));
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");

    // The refresh clears the page, then the sensor reports the simulation back.
    window->N1->trigger();
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
    EXPECT_TRUE(page->chbTest[0]->isChecked());
    EXPECT_TRUE(page->chbTest[1]->isChecked());
    EXPECT_FALSE(page->chbTest[2]->isChecked());
    EXPECT_EQ(page->stxt[0]->text(), "25");
    EXPECT_EQ(page->trbtest[1]->value(), 1200);
    EXPECT_EQ(page->stxt[2]->text(), "Someone");

    page->bibtnStopTest->click();
    ASSERT_EQ(Sent(0x1664), 2);
    // Leaving sends the same ten-byte layout with each byte zero, so switch, ticks and values are
    // all reset together.
    EXPECT_EQ(bus.PayloadsOf(0x1664).at(1), QByteArray(10, '\0'));
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");
    for (const QCheckBox* box : page->chbTest)
        EXPECT_FALSE(box->isChecked());
    // Reading again shows that the sensor itself left the simulation, not just that the page
    // changed its label.
    window->N1->trigger();
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicSimulation, AnUnansweredCommandShowsTheStateItLeftTheSensorIn)
{
    TSensorsHSimulationPage* page = ShowSimulation(Open(UltraID));
    // Silenced only after the page was shown, so its first read of the state is still answered.
    silencing.Silenced = {0x1664};
    page->chbTest[3]->setChecked(true);
    page->btnTest->click();
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");
    page->bibtnStopTest->click();
    // An unanswered command shows the opposite of the state it asked for, whatever the label said
    // before: normal after btnTest, simulation after bibtnStopTest.
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
    EXPECT_TRUE(page->btnTest->isEnabled());
    EXPECT_TRUE(page->bibtnStopTest->isEnabled());
}

} // namespace

} // namespace test_UltrasonicSimulationPage
