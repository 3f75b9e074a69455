// The HVAC options dialog as the installer reaches it from the panel editor's HVAC page, in both languages, over
// the program's UDP way to the simulator on loopback: every option group written on the panels 79, 86 and 87 and
// read back when the dialog is opened again.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitAirOptionFor75.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/text/zanQuestion.h"
#include "tests/support/ModalDialogShows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>

namespace test_AirOptionFor75EndToEnd {

namespace {

enum : quint8 { LcdPanel = 62, LongPanel = 63, DryPanel = 64 };

// The two parameters are the language number, 0 or 1, and the bus ID of the panel under test. All
// three panels are added for each run, but only the one named by the second parameter is opened.
class TAirOptionFor75EndToEndTest : public TPanelEditorTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(LcdPanel, 79);
        AddPanel(LongPanel, 86);
        AddPanel(DryPanel, 87);
        // Messages left from the setup so far are dropped, so the check for no errors at the end
        // of the test counts only what comes after this point.
        TestMessages().Clear();
        TPanelsOverUdp::UseLanguage(quint8(std::get<0>(GetParam())), false);
        // A fatal failure here makes GoogleTest skip the test body, yet TearDown still runs, so it
        // has to cope with a link that did not start.
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        // An empty asker takes out whatever yes/no/cancel handler is installed, so none is carried
        // into the next test.
        SetYesNoCancelAsker({});
        // The link was started on the fixture's bus, so it is stopped before the base class tears
        // its own things down.
        link.Stop();
        TPanelEditorTest::TearDown();
    }

    TPanelsOverUdp link;
};

// Every option group written from the HVAC page's dialog, then read back by a second opening.
TEST_P(TAirOptionFor75EndToEndTest, OptionGroupsAreWrittenAndReadBack)
{
    const quint8 panel = quint8(std::get<1>(GetParam()));
    TfrmPanel* editor = Open(panel);
    editor->pagePanel->setCurrentWidget(editor->tabAirFun);
    TPanelAirPage* page = editor->tabAirFun;
    // Each call clicks the page's button to open the dialog, runs the given steps on it and then
    // closes it with Escape. The result is asserted by the caller, so a failed pass ends the test.
    const auto inDialog = [page](const std::function<void(TfrmAirOptionFor75&)>& use) {
        return ThroughModalDialog<TfrmAirOptionFor75>([page] { page->btnAirOption->click(); }, use,
                                                      [](TfrmAirOptionFor75& dialog) {
                                                          QTest::keyClick(&dialog, Qt::Key_Escape);
                                                      });
    };
    ASSERT_TRUE(inDialog([](TfrmAirOptionFor75& dialog) {
        dialog.rb12->setChecked(true);
        dialog.rad[1]->setChecked(true);
        dialog.btnModifilyTimeType->click();
        // Only one fan box and one mode box are cleared. The second opening also checks a
        // neighbour of each, which shows that a single choice was stored and not the whole row.
        dialog.FanBox(0)->setChecked(false);
        dialog.ModeBox(2)->setChecked(false);
        dialog.btnModifilyControl->click();
        dialog.barCoolTEM->setValue(18);
        dialog.barCoolTEM1->setValue(26);
        // Each group has its own save button, clicked right after that group's values are set.
        dialog.btnSaveArea->click();
        dialog.chbPowerSave->setChecked(true);
        dialog.btnsaveForPower->click();
        dialog.RbtnOutside->click();
        dialog.chbTempSensor[0]->setChecked(true);
        dialog.edtSensorID[0]->setText(QStringLiteral("3"));
        dialog.edtSensorDev[0]->setText(QStringLiteral("44"));
        dialog.btnTempMode->click();
        EXPECT_TRUE(dialog.IsHadSaved());
    }));
    // This second opening changes nothing, so the values checked here are the ones the first pass
    // left behind.
    ASSERT_TRUE(inDialog([](TfrmAirOptionFor75& dialog) {
        EXPECT_TRUE(dialog.rb12->isChecked());
        EXPECT_TRUE(dialog.rad[1]->isChecked());
        EXPECT_FALSE(dialog.FanBox(0)->isChecked());
        EXPECT_TRUE(dialog.FanBox(1)->isChecked());
        EXPECT_FALSE(dialog.ModeBox(2)->isChecked());
        EXPECT_TRUE(dialog.ModeBox(3)->isChecked());
        EXPECT_EQ(dialog.barCoolTEM->value(), 18);
        EXPECT_EQ(dialog.barCoolTEM1->value(), 26);
        EXPECT_TRUE(dialog.chbPowerSave->isChecked());
        EXPECT_TRUE(dialog.RbtnOutside->isChecked());
        EXPECT_TRUE(dialog.chbTempSensor[0]->isChecked());
        EXPECT_EQ(dialog.edtSensorID[0]->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog.edtSensorDev[0]->text(), QStringLiteral("44"));
    }));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
    editor->close();
}

// Chinese and English, on the panels 79, 86 and 87.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TAirOptionFor75EndToEndTest,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(int(LcdPanel), int(LongPanel), int(DryPanel))));

} // namespace

} // namespace test_AirOptionFor75EndToEnd
