// The multi-function sensor editor's fire-function and simulation pages against a simulated 307: the nine fire
// settings bytes as the page shows and writes them, the remark write that must succeed before the settings go,
// the module address check, the simulation commands and how the state and the live readings follow them.
#include "tests/devices/sensor/editor/SensorsHEditorTestSupport.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QRadioButton>

namespace test_SensorsHFireSimulation {

namespace {

using SensorsHFirePage = TSensorsHEditorTest;
using SensorsHSimulationPage = TSensorsHEditorTest;

// The pages' places in pageCurtain, counted from 0; they have to follow the order of the tabs in
// the window.
constexpr int FirePage = 3;
constexpr int SimulationPage = 4;

// Shows the fire page and hands it back, still owned by the window. The page change runs the
// page's read before this returns, so a test that wants certain settings shown must fill the
// sensor's memory beforehand.
TSensorsHFirePage* OpenFirePage(TfrmSensorsH* editor)
{
    editor->pageCurtain->setCurrentIndex(FirePage);
    return editor->tabsecu;
}

// No row is clicked here: opening the page alone has to list both contacts and fill the fields
// from the first.
TEST_F(SensorsHFirePage, ChoosingTheDeviceListsBothContactsAndShowsTheFirstOnesSettings)
{
    Sensor(First).Memory["itemremark\x01"] = QByteArray("Smoke").leftJustified(20, ' ');
    Sensor(First).Memory["itemremark\x02"] = QByteArray("Gas valve").leftJustified(20, ' ');
    // On with condition item 1, module 2/40, area 3, armed in night and day with a double delay.
    Sensor(First).Memory[QByteArray("fire\x01")] = QByteArray::fromHex("010202280300148212");
    TSensorsHFirePage* page = OpenFirePage(Open(First));

    EXPECT_EQ(page->cbodevInsecu->currentText(), Entry(First));
    TZanStringGrid* grid = page->strgdetailInsecu;
    // One heading row and one row for each of the two contacts, so the row number equals the
    // contact number. Cells takes the column first and then the row.
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 2), "2");
    EXPECT_EQ(grid->Cells(2, 1), GetLanguageText("frmDevice305", "00024"));
    EXPECT_EQ(grid->Cells(3, 1), "Smoke");
    EXPECT_EQ(grid->Cells(3, 2), "Gas valve");
    // isHidden() looks at the widget's own state, so the answer does not depend on whether its
    // parents are on the screen.
    EXPECT_FALSE(page->grpDetailset->isHidden());
    EXPECT_EQ(page->editRemarkOfSecurityModule->text(), "Smoke");
    EXPECT_TRUE(page->chbSecurityModule->isChecked());
    EXPECT_EQ(page->rbcondition.ItemIndex(), 1);
    EXPECT_TRUE(page->editSubIDSM->isEnabled());
    EXPECT_EQ(page->editSubIDSM->text(), "2");
    EXPECT_EQ(page->editDevIDSM->text(), "40");
    // Areas count from 1 on the wire and from 0 in the list: byte 03 is index 2.
    EXPECT_EQ(page->CboAreaNo->currentIndex(), 2);
    // Mode 1 belongs to a zone byte of 0. It shows the arming group and hides the 24-hour group;
    // the two are alternatives.
    EXPECT_EQ(page->cboMode->currentIndex(), 1);
    EXPECT_FALSE(page->grpOtherSet->isHidden());
    EXPECT_TRUE(page->rgp24securityMode.Group->isHidden());
    std::vector<bool> modes;
    for (QCheckBox* box : page->ArmModeBoxes())
        modes.push_back(box->isChecked());
    // The seventh byte holds one bit for each box, the lowest first: 14 hex has bits 2 and 4 set,
    // hence the third and the fifth box.
    EXPECT_EQ(modes, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_TRUE(page->Delay->isChecked());
    // The delay byte 82 hex ticks Delay and chooses item 1; 84 would choose item 2.
    EXPECT_EQ(page->rgbDelay.ItemIndex(), 1);
    EXPECT_FALSE(page->rgbDelay.Group->isHidden());
}

TEST_F(SensorsHFirePage, ShowsOutOfRangeBytesAsTheirDefaults)
{
    // The cases go straight into ShowFireSettings, so what the simulated sensor keeps plays no
    // part in the results.
    TSensorsHFirePage* page = OpenFirePage(Open(First));
    struct TCase {
        const char* Settings;   // the nine bytes
        bool On;
        int Area;
        int Mode;
        int Zone;
        bool Delayed;
    };
    const TCase cases[] = {
        {"010302000002000012", false, 0, 0, 1, false},   // byte 1 = 3: the function off; area 0: area 1
        {"010101010c10000012", true, 0, 0, 4, false},    // area 12: area 1; zone bit 16: item 4
        {"010101010500018312", true, 4, 1, -1, false},   // an unknown delay unticks Delay
        {"010101010203000012", true, 1, 0, 4, false},    // zone byte 3 leaves the zone item as it was
    };
    // The order of the cases matters. All of them use the same page, and the last expects zone
    // item 4, which the second case left there: its zone byte 3 has two bits set and matches no
    // single item.
    for (const TCase& c : cases) {
        TSensorFireSettings settings{};
        const QByteArray bytes = QByteArray::fromHex(c.Settings);
        std::copy(bytes.begin(), bytes.end(), settings.begin());
        page->ShowFireSettings(settings);
        EXPECT_EQ(page->chbSecurityModule->isChecked(), c.On) << c.Settings;
        EXPECT_EQ(page->CboAreaNo->currentIndex(), c.Area) << c.Settings;
        EXPECT_EQ(page->cboMode->currentIndex(), c.Mode) << c.Settings;
        // A zone of -1 means that the case does not check it: that case is in mode 1, where the
        // zone item is not used.
        if (c.Zone >= 0) {
            EXPECT_EQ(page->rgp24securityMode.ItemIndex(), c.Zone) << c.Settings;
        }
        EXPECT_EQ(page->Delay->isChecked(), c.Delayed) << c.Settings;
        // The condition can be chosen only while the function is on.
        EXPECT_EQ(page->rbcondition.Group->isEnabled(), c.On) << c.Settings;
    }
}

// Writes both contacts, one in each mode, then lets the page clear itself and read them back, so
// encoding and decoding are checked against each other as well as against fixed bytes.
TEST_F(SensorsHFirePage, WritesTheRemarkThenTheSettingsAndReadsThemBackAfterTheRefresh)
{
    TfrmSensorsH* editor = Open(First);
    TSensorsHFirePage* page = OpenFirePage(editor);

    // Contact 1: a 24-hour "gas" zone.
    page->strgdetailInsecu->SetRow(1);
    page->editRemarkOfSecurityModule->setText("Kitchen");
    page->chbSecurityModule->setChecked(true);
    page->rbcondition.SetItemIndex(0);
    page->editSubIDSM->setText("3");
    page->editDevIDSM->setText("77");
    page->CboAreaNo->setCurrentIndex(7);
    page->cboMode->setCurrentIndex(0);
    page->rgp24securityMode.SetItemIndex(1);
    // Frames from here on belong to the write; those before it came from opening the page.
    std::size_t before = loop.Frames.size();
    page->Button6->click();
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x1626, 0x162A}));
    // The device gets a pause of at least 100 on the fake clock between the remark and the
    // settings.
    EXPECT_GE(loop.SentAt.back() - loop.SentAt[loop.SentAt.size() - 2], 100);
    EXPECT_EQ(bus.PayloadsOf(0x1626).at(0), QByteArray("\x01") + QByteArray("Kitchen").leftJustified(20, ' '));
    // Byte by byte: contact 1, on with condition item 0, module 3/77 (4d), area 8 from index 7,
    // zone bit 02 from item 1, then no arming modes and no delay, as the mode is 24-hour.
    EXPECT_EQ(bus.PayloadsOf(0x162A).at(0).toHex(), "0101034d0802000012");
    // The list takes over the new remark without another read.
    EXPECT_EQ(page->strgdetailInsecu->Cells(3, 1), "Kitchen");

    // Contact 2: another security level, vacation and day, delay 4X; no remark typed, so only the settings go.
    page->strgdetailInsecu->SetRow(2);
    // An empty remark is not written, so it does not erase the one in the device; the settings are
    // sent alone.
    page->editRemarkOfSecurityModule->clear();
    page->chbSecurityModule->setChecked(true);
    page->rbcondition.SetItemIndex(1);
    page->editSubIDSM->setText("3");
    page->editDevIDSM->setText("78");
    page->CboAreaNo->setCurrentIndex(0);
    page->cboMode->setCurrentIndex(1);
    // Boxes may still be ticked from what was shown before; they are cleared so that only vacation
    // and day count.
    for (QCheckBox* box : page->ArmModeBoxes())
        box->setChecked(false);
    page->vacation->setChecked(true);
    page->day->setChecked(true);
    page->Delay->setChecked(true);
    page->rgbDelay.SetItemIndex(2);
    before = loop.Frames.size();
    page->Button6Click();
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x162A}));
    // Byte by byte: contact 2, on with condition item 1 (02), module 3/78 (4e), area 1, zone 0
    // because of mode 1, vacation and day as bits 0 and 4 (11), delay item 2 (84).
    EXPECT_EQ(bus.PayloadsOf(0x162A).at(1).toHex(), "0202034e0100118412");
    EXPECT_TRUE(page->Button6->isEnabled());

    // F5 clears the page and reads the device again; the selected contact comes back as written.
    editor->N1Click();
    EXPECT_EQ(page->strgdetailInsecu->Cells(3, 1), "Kitchen");
    // The refresh clears the fields but keeps the chosen row, so the fields below are those of
    // contact 2.
    EXPECT_EQ(page->strgdetailInsecu->Row(), 2);
    EXPECT_EQ(page->editDevIDSM->text(), "78");
    EXPECT_EQ(page->cboMode->currentIndex(), 1);
    EXPECT_TRUE(page->vacation->isChecked());
    EXPECT_FALSE(page->away->isChecked());
    EXPECT_EQ(page->rgbDelay.ItemIndex(), 2);
    page->strgdetailInsecu->SetRow(1);
    // Going back to row 1 must bring contact 1's own settings and leave nothing of contact 2,
    // which was shown last.
    page->strgdetailInsecuClick();
    EXPECT_EQ(page->editRemarkOfSecurityModule->text(), "Kitchen");
    EXPECT_EQ(page->cboMode->currentIndex(), 0);
    EXPECT_EQ(page->rgp24securityMode.ItemIndex(), 1);
    EXPECT_EQ(page->CboAreaNo->currentIndex(), 7);
}

// The remark and the settings belong together: the settings go only after the remark was accepted,
// and neither goes with a wrong module address.
TEST_F(SensorsHFirePage, SendsNoSettingsWhenTheRemarkFailsOrTheModuleAddressIsWrong)
{
    TSensorsHFirePage* page = OpenFirePage(Open(First));
    page->strgdetailInsecu->SetRow(1);
    page->chbSecurityModule->setChecked(true);
    // A valid address, so that the failing remark write is the only reason for the settings to
    // stay unsent.
    page->editSubIDSM->setText("1");
    page->editDevIDSM->setText("20");
    page->editRemarkOfSecurityModule->setText("Hall");

    Sensor(First).FailFrom(0x1626, 1);
    std::size_t before = loop.Frames.size();
    page->Button6->click();
    // The remark may be sent repeatedly until it is given up, so each frame's code is checked and
    // not their number.
    for (quint16 op : OpsSentSince(before))
        EXPECT_EQ(op, 0x1626) << std::hex << op;
    EXPECT_EQ(Sent(0x162A), 0);
    EXPECT_TRUE(page->Button6->isEnabled());

    // A module ID outside 0..254 (or not a number) stops the write before anything is sent.
    Sensor(First).Faults.clear();
    for (const char* wrong : {"255", "x", ""}) {
        // Cleared in each round, so every wrong value has to raise a message of its own.
        TestMessages().Clear();
        page->editDevIDSM->setText(wrong);
        before = loop.Frames.size();
        page->Button6Click();
        // The remark "Hall" is still in its field and would be sent first; no new frame at all
        // means that the address is checked before the remark goes out.
        EXPECT_EQ(loop.Frames.size(), before) << wrong;
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << wrong;
    }
}

TEST_F(SensorsHFirePage, WithoutTheModifyRightNothingIsWritten)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmSensorsH* editor = Open(First);
    TSensorsHFirePage* fire = OpenFirePage(editor);
    EXPECT_FALSE(fire->Button6->isEnabled());
    fire->strgdetailInsecu->SetRow(1);
    // Called directly, since a disabled button ignores click(); the handler has to refuse by
    // itself.
    fire->Button6Click();
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    TSensorsHSimulationPage* simulation = editor->tabtest;
    EXPECT_FALSE(simulation->btnTest->isEnabled());
    EXPECT_FALSE(simulation->bibtnStopTest->isEnabled());
    // With nothing ticked the handler sends nothing anyway; a tick leaves the missing right as the
    // only reason.
    simulation->chbTest[0]->setChecked(true);
    simulation->btnTestClick();
    simulation->bibtnStopTestClick();
    for (quint16 write : {0x1626, 0x162A, 0x1622})
        EXPECT_EQ(Sent(write), 0) << std::hex << write;
}

// ---- Simulation -------------------------------------------------------------------------------------------------

TEST_F(SensorsHSimulationPage, EntersTheSimulationWhoseValuesComeBackInTheStateAndTheLiveReadings)
{
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    TSensorsHSimulationPage* page = editor->tabtest;
    // Showing the page reads the simulation state once, and the label follows that answer.
    EXPECT_EQ(Sent(0x1620), 1);
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");

    // Nothing ticked: nothing is sent and the label stays.
    page->lbIsTestMode->setText("unchanged");
    // The label was given a text the page does not use itself, so any change by the handler would
    // be seen.
    page->btnTest->click();
    EXPECT_EQ(Sent(0x1622), 0);
    EXPECT_EQ(page->lbIsTestMode->text(), "unchanged");

    page->chbTest[1]->setChecked(true);
    page->trbtest[1]->setValue(1200);
    page->chbTest[3]->setChecked(true);
    page->trbtest[3]->setValue(2);
    EXPECT_EQ(page->stxt[3]->text(), GetLanguageText("frmsensorH", "00002"));
    // These three bars are moved without their boxes being ticked. Their values are sent all the
    // same, and the tick bytes tell the sensor which ones to use.
    page->trbtest[0]->setValue(33);
    page->trbtest[2]->setValue(50);
    page->trbtest[4]->setValue(7);
    page->btnTest->click();
    ASSERT_EQ(Sent(0x1622), 1);
    // Twelve bytes: 01 to simulate, five tick bytes with the second and fourth set, temperature 33
    // (21), brightness 1200 in two bytes with the high one first (04b0), humidity 50 (32), air
    // grade 2, gas 7.
    EXPECT_EQ(bus.PayloadsOf(0x1622).at(0).toHex(), "01" "0001000100" "21" "04b0" "32" "02" "07");
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
    EXPECT_TRUE(page->btnTest->isEnabled());

    // The state read again after the refresh, and the live readings on the settings page.
    editor->N1Click();
    // The refresh has cleared the page, so these ticks and values come from the sensor and not
    // from what was set above.
    EXPECT_TRUE(page->chbTest[1]->isChecked());
    EXPECT_FALSE(page->chbTest[0]->isChecked());
    EXPECT_EQ(page->trbtest[1]->value(), 1200);
    EXPECT_EQ(page->stxt[1]->text(), "1200");
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_EQ(editor->tabdetail->lbCurLuxvalue->text(), "1200 Lux");
    EXPECT_EQ(editor->tabdetail->lbCurairvalue->text(), GetLanguageText("frmsensorH", "00002"));
    EXPECT_EQ(editor->tabdetail->lbcurTempvalue->text(), "25 C");   // not simulated

    // Leaving: twelve zero bytes, the normal state, and the live readings are the sensor's own again.
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    // Stopping uses the same command as entering, with every byte zero, including the first that
    // turns the simulation on.
    page->bibtnStopTest->click();
    EXPECT_EQ(bus.PayloadsOf(0x1622).at(1), QByteArray(12, '\0'));
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");
    editor->pageCurtain->setCurrentIndex(1);
    // The settings page already shows this device and does not reload on the page change, so the
    // live readings are asked for explicitly.
    editor->tabdetail->btnReSceneClick();
    EXPECT_EQ(editor->tabdetail->lbCurLuxvalue->text(), "300 Lux");
}

TEST_F(SensorsHSimulationPage, ShowsOutOfRangeStateValuesAsTheirDefaults)
{
    // Simulating, brightness 6000, humidity 19, air 4, gas 101, temperature 61.
    Sensor(First).Memory["simulation"] = QByteArray::fromHex("01" "0101010101" "3d" "1770" "13" "04" "65");
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    TSensorsHSimulationPage* page = editor->tabtest;
    std::vector<int> values;
    for (QSlider* bar : page->trbtest)
        values.push_back(bar->value());
    // In the order temperature, brightness, humidity, air, gas. Each value is one past its range,
    // or far past it, and falls to the least of its bar: 0, but 20 for humidity.
    EXPECT_EQ(values, (std::vector<int>{0, 0, 20, 0, 0}));
    EXPECT_EQ(page->stxt[1]->text(), "0");
    EXPECT_EQ(page->stxt[3]->text(), GetLanguageText("frmsensorH", "00000"));
    // Wrong values do not change the state, which depends on the first byte alone.
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
}

// After a command without an answer the label shows the opposite of what was asked for: normal
// after a failed start, simulation after a failed stop. It follows the command, not a state read
// from the sensor.
TEST_F(SensorsHSimulationPage, ATimeOutShowsTheBareMessageAndTheOppositeState)
{
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    TSensorsHSimulationPage* page = editor->tabtest;
    // Silenced only after the page was opened, so the first read succeeds and leaves no message of
    // its own.
    Sensor(First).Silent = true;
    page->chbTest[0]->setChecked(true);
    TestMessages().Clear();
    page->btnTestClick();
    // The text begins with a blank because no group title stands before it, unlike the message of
    // the settings page.
    EXPECT_EQ(TestMessages().Messages.value(0), " Time out!");
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Normal State");

    // Without this the check of the first message would find the one from the failed start.
    TestMessages().Clear();
    page->bibtnStopTestClick();
    EXPECT_EQ(TestMessages().Messages.value(0), " Time out!");
    EXPECT_EQ(page->lbIsTestMode->text(), "Now In Simulation State");
    EXPECT_TRUE(page->bibtnStopTest->isEnabled());
}

TEST_F(SensorsHSimulationPage, TheRefreshClearsTheSimulationControls)
{
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(SimulationPage);
    TSensorsHSimulationPage* page = editor->tabtest;
    page->chbTest[4]->setChecked(true);
    page->trbtest[4]->setValue(80);
    // The silent sensor cannot fill the page again, so what is checked below is the result of the
    // clearing alone.
    Sensor(First).Silent = true;
    editor->N1Click();
    EXPECT_FALSE(page->chbTest[4]->isChecked());
    EXPECT_EQ(page->trbtest[4]->value(), 0);
    EXPECT_EQ(page->trbtest[2]->value(), 20);   // humidity's minimum
}

} // namespace

} // namespace test_SensorsHFireSimulation
