// The multi-function sensor editor as an installer uses it, over UDP on loopback against the simulated 307, in
// both languages: opened from the on-line list, its remark, dry-contact remarks, enables, compensations and
// tolerances and its air-quality parameters written, then read back after the refresh and the read button.
#include "tests/devices/sensor/protocol/SensorFamilyBusSupport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/sensor/area30/dialogs/UnitairParams.h"
#include "devices/sensor/area30/pages/UnitsensorsH.h"
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "ui/grids/zanStringGrid.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorH.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <memory>

namespace test_SensorsHEditorBus {

namespace {

// Operates the real editor form through its widgets while a simulated sensor answers on the bus.
// Each test runs once per language against the same simulated device, so the device keeps its
// values from the first pass to the second. A pass sets the language, opens the editor, changes
// and saves values, makes the page read them again and compares. It ends by deleting the editor
// and the device's table row, so that the next pass opens from a clean start.
constexpr quint8 Sub = TSensorFamilyBusTest::SensorSubNetID;
constexpr quint8 ID = 9;

class SensorsHEditorBusTest : public TSensorFamilyBusTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before StartSensors, which is wrapped so that a fatal failure
        // inside it also ends this set-up. Without that, simSensors[0] could be read from an empty
        // list.
        TSensorFamilyBusTest::SetUp();
        // Listed only when opened, as the on-line list finds it.
        ASSERT_NO_FATAL_FAILURE(StartSensors({{ID, SimMultiFunctionSensorType, "Lobby"}}, false));
        sensor = simSensors[0];
    }

    // Follows the order the editor relies on: the device is saved to the table first, then its
    // model is looked up there, then the editor is opened. It uses EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value. Callers therefore check the
    // returned pointer themselves.
    TfrmSensorsH* OpenAsTheOnLineListDoes()
    {
        SaveSearchedDevice(Sub, ID, SimMultiFunctionSensorType, 0, 0, true, QStringLiteral("Lobby"), true);
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = ID;
        device.DeviceType = SimMultiFunctionSensorType;
        device.DeviceArea = 30;
        // Finds the row saved above by subnet and device number and fills in device.Model, which
        // must be done before the device is handed to OpenDeviceEditor.
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), device.Model, {Sub, ID});
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmSensorsH>(QStringLiteral("frmSensorsH"));
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(SensorsHEditorBusTest, WritesEverySettingAndReadsItBackInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        // The language is switched before the editor is created, so that the form is built with
        // the right texts.
        OpenLanguageFile(language);
        LanguageType = language;
        // The remark, the compensation, the air check box and the power-on value differ between
        // the passes. The sensor still holds the first pass's values during the second, so a write
        // that did nothing would show up as the old value. The Chinese text also takes non-ASCII
        // characters through the remark.
        const QString remark = language == 0 ? QStringLiteral("大厅") : QStringLiteral("Lobby east");
        const int compensation = language == 0 ? -4 : 4;

        TfrmSensorsH* editor = OpenAsTheOnLineListDoes();
        ASSERT_NE(editor, nullptr);
        TSensorsHDevicePage* basic = editor->tabsheetDevice;
        EXPECT_EQ(basic->maskeditMAC->text(), "5A.56.00.00.00.02.09.01");
        // Only the button click sends the remark. It is checked at the end of the pass, after the
        // basic page has been refreshed.
        ReplaceByTyping(basic->editDeviceRemark, remark);
        basic->bitbtnModifyDeviceRemark->click();

        editor->pageCurtain->setCurrentIndex(1);
        TSensorsHSettingsPage* settings = editor->tabdetail;
        // Fatal on purpose: if the page had another device selected, the checks below would say
        // nothing about this one.
        ASSERT_EQ(settings->cboDevIndetail->currentText(), editor->DevText());
        EXPECT_EQ(settings->lbcurTempvalue->text(), "25 C");
        settings->edtDryOne->setText(remark);
        settings->edtDryTwo->setText("B");
        settings->chbAir->setChecked(language == 0);
        settings->chbUVswitch1->setChecked(true);
        // Both signs are covered over the two passes, -4 and then 4. Trb21 adds a larger negative
        // value, -70.
        settings->Trb11->setValue(compensation);
        settings->Trb21->setValue(-70);
        settings->Trb32->setValue(7);
        // A single click saves the remarks, check boxes and sliders set above.
        settings->btnSaveIndetail->click();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // The refresh empties the page and reads the device again.
        editor->N1Click();
        EXPECT_EQ(settings->edtDryOne->text(), remark);
        EXPECT_EQ(settings->edtDryTwo->text(), "B");
        EXPECT_EQ(settings->chbAir->isChecked(), language == 0);
        EXPECT_TRUE(settings->chbUVswitch1->isChecked());
        EXPECT_EQ(settings->Trb11->value(), compensation);
        // The label beside the slider must follow the value that was read, not just the slider
        // itself.
        EXPECT_EQ(settings->stxt[0]->text(), QString::number(compensation));
        EXPECT_EQ(settings->Trb21->value(), -70);
        EXPECT_EQ(settings->Trb32->value(), 7);

        // The air-quality parameters, written and read again with the read button.
        auto* air = new TfrmairParams(editor);
        // Tells the dialog which device it works on. This has to come before its save and read
        // buttons are used.
        air->ReceiveValueFrmSrcForm(settings->grpairParams->title(), editor->DevText(), editor->DevType());
        air->trbarPowerOn->setValue(language == 0 ? 30 : 40);
        air->trbar[2]->setValue(66);
        air->rbtnSepecial->click();
        air->edtBasicValue->setText("3000");
        air->btnSaveInfo->click();
        air->btnReadInfo->click();
        EXPECT_EQ(air->lbPowOnvalue->text(), language == 0 ? "30" : "40");
        EXPECT_EQ(air->trbarvalue[2]->text(), "66");
        EXPECT_TRUE(air->rbtnSepecial->isChecked());
        EXPECT_EQ(air->edtBasicValue->text(), "3000");
        // The dialog is a child of the editor. Deleting it here takes it off its parent, so
        // deleting the editor later does not free it twice.
        delete air;

        // The basic page's refresh reads the remark the device now keeps.
        editor->pageCurtain->setCurrentIndex(0);
        editor->N1Click();
        EXPECT_EQ(basic->editDeviceRemark->text(), remark);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        // Removes the form, so that the lookup by name in the next pass finds the newly opened
        // editor.
        delete editor;
        // Clears the table, so that the next pass has to save the device again before it can open
        // it.
        ExecSQL(QStringLiteral("delete from tmpDevice"));
    }
}

TEST_F(SensorsHEditorBusTest, WritesTheFireSettingsAndRunsTheSimulationInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        LanguageType = language;
        TfrmSensorsH* editor = OpenAsTheOnLineListDoes();
        ASSERT_NE(editor, nullptr);

        // Both contacts' fire settings written, then read back after F5.
        editor->pageCurtain->setCurrentIndex(3);
        TSensorsHFirePage* fire = editor->tabsecu;
        // Nearly every value is derived from the contact number, so mixed-up contacts are noticed.
        // Contact 1 gets device 41, area index 1 and mode 0 with vacation off. Contact 2 gets
        // device 42, area index 2 and mode 1 with vacation on.
        for (int contact : {1, 2}) {
            fire->strgdetailInsecu->SetRow(contact);
            // SetRow is followed by a direct call to the click handler, so that the page switches
            // to this contact before its fields are filled in.
            fire->strgdetailInsecuClick();
            fire->editRemarkOfSecurityModule->setText(QStringLiteral("Contact %1").arg(contact));
            fire->chbSecurityModule->setChecked(true);
            fire->rbcondition.SetItemIndex(contact - 1);
            fire->editSubIDSM->setText("1");
            fire->editDevIDSM->setText(QString::number(40 + contact));
            fire->CboAreaNo->setCurrentIndex(contact);
            fire->cboMode->setCurrentIndex(contact - 1);
            fire->rgp24securityMode.SetItemIndex(2);
            fire->vacation->setChecked(contact == 2);
            // Saves the selected contact only, so it is clicked inside the loop.
            fire->Button6->click();
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        editor->N1Click();
        EXPECT_EQ(fire->strgdetailInsecu->Cells(2, 1), GetLanguageText("frmDevice305", "00024"));
        // Cells takes the column first and then the row: column 3 holds the remarks, rows 1 and 2
        // the contacts.
        EXPECT_EQ(fire->strgdetailInsecu->Cells(3, 1), "Contact 1");
        EXPECT_EQ(fire->strgdetailInsecu->Cells(3, 2), "Contact 2");
        // Row 2 was selected last and stays selected through the refresh, so the fields show
        // contact 2 here.
        EXPECT_EQ(fire->editDevIDSM->text(), "42");
        EXPECT_EQ(fire->rbcondition.ItemIndex(), 1);
        EXPECT_EQ(fire->CboAreaNo->currentIndex(), 2);
        EXPECT_EQ(fire->cboMode->currentIndex(), 1);
        EXPECT_TRUE(fire->vacation->isChecked());
        // Going back to row 1 must bring back 41 and mode 0, which shows that saving contact 2 did
        // not overwrite contact 1.
        fire->strgdetailInsecu->SetRow(1);
        fire->strgdetailInsecuClick();
        EXPECT_EQ(fire->editDevIDSM->text(), "41");
        EXPECT_EQ(fire->cboMode->currentIndex(), 0);
        EXPECT_EQ(fire->rgp24securityMode.ItemIndex(), 2);
        EXPECT_EQ(fire->rgp24securityMode.Items[2]->text(), GetLanguageText("frmsensorH", "00018"));

        // The simulation entered: its values come back in the state and the live readings; then left again.
        editor->pageCurtain->setCurrentIndex(4);
        TSensorsHSimulationPage* test = editor->tabtest;
        // Text 00025 is shown while no simulation runs and 00024 while one does. Comparing with
        // GetLanguageText makes the check work in both languages.
        EXPECT_EQ(test->lbIsTestMode->text(), GetLanguageText("frmsensorH", "00025"));
        test->chbTest[0]->setChecked(true);
        test->trbtest[0]->setValue(48);
        test->btnTest->click();
        EXPECT_EQ(test->lbIsTestMode->text(), GetLanguageText("frmsensorH", "00024"));
        // Empties the page first, so that the check box and the 48 seen below must come from the
        // reading that cboDevIntestClick starts.
        test->ClearPage();
        test->cboDevIntestClick();
        EXPECT_TRUE(test->chbTest[0]->isChecked());
        EXPECT_EQ(test->trbtest[0]->value(), 48);
        editor->pageCurtain->setCurrentIndex(1);
        // Reads the live values again. The simulated 48 now replaces the sensor's usual 25.
        editor->tabdetail->btnReSceneClick();
        EXPECT_EQ(editor->tabdetail->lbcurTempvalue->text(), "48 C");
        editor->pageCurtain->setCurrentIndex(4);
        // Leaving the simulation also matters for the second pass, which uses the same sensor and
        // expects to find it stopped when the page opens.
        test->bibtnStopTest->click();
        EXPECT_EQ(test->lbIsTestMode->text(), GetLanguageText("frmsensorH", "00025"));
        editor->pageCurtain->setCurrentIndex(1);
        editor->tabdetail->btnReSceneClick();
        EXPECT_EQ(editor->tabdetail->lbcurTempvalue->text(), "25 C");
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        delete editor;
        ExecSQL(QStringLiteral("delete from tmpDevice"));
    }
}

} // namespace

} // namespace test_SensorsHEditorBus
