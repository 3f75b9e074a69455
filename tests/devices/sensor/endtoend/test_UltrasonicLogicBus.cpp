// The ultrasonic sensor's logic page as an installer meets it: the editor opened from the main window's on-line
// list against the demo's simulated sensor over UDP on loopback, with every family registered as the program
// does, in both languages. A block's conditions, the remarks, valid flags and power-on states, a universal
// switch record and both target lists (through the control-target editor) are written, then read back with the
// refresh item.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/sensor/ultrasonic/unitsonic.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace test_UltrasonicLogicBus {

namespace {

constexpr quint8 Sub = 2;
constexpr quint8 Ultrasonic = 11;   // the demo's ultrasonic sensor
constexpr int LogicPage = 4;

class UltrasonicLogicBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        sensor = bus.FindDevice(Sub, Ultrasonic);
        ASSERT_NE(sensor, nullptr);
        // Every sensor of it switched on: each condition may be used.
        sensor->Memory["enable"] = QByteArray(8, char(1));
        sensor->Memory["valid"] = QByteArray(24, char(1));
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(UltrasonicLogicBusTest, BlocksSwitchesAndTargetListsAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        auto* window = OpenFromOnlineList<TfrmUltrasonic>(language, Sub, Ultrasonic, 308, UltrasonicFormName);
        ASSERT_NE(window, nullptr);
        window->pageCurtain->setCurrentIndex(LogicPage);
        TUltrasonicLogicPage* page = window->tabLogic;
        TZanStringGrid* grid = page->strgdLogicInfo;
        ASSERT_EQ(grid->RowCount(), 6);
        page->edtFrm->setText("1");
        page->edtTo->setText("3");
        page->btnReadInlogic->click();
        ASSERT_EQ(grid->RowCount(), 4);

        // Block 2: AND, 10..25 deg C, universal switch 205 with its own remark, two minutes before true.
        grid->setCurrentCell(1, 0);
        page->RagRelationItems[1]->setChecked(true);
        for (QCheckBox* box : {page->chbLogic[0], page->chbLogic[6]})
            if (!box->isChecked())
                box->click();
        page->cbologic11->setCurrentIndex(30);
        page->cbologic12->setCurrentIndex(45);
        page->edtNo1Inlogic->setText("205");
        page->edtmark1Inlogic->setText(QStringLiteral("Night %1").arg(language));
        page->chbUVswitch1->setChecked(true);
        page->edtUVdelay1->setText("120");
        page->SwitchRecordExit(1);
        page->speM->setValue(2);
        const QString remark = language == 0 ? QStringLiteral("走廊%1").arg(language) : QStringLiteral("Hall 1");
        grid->SetCells(2, 2, remark);
        page->CellEdited(2, 2);
        grid->SetCells(3, 1, SensorLogicValidText(0));
        grid->SetCells(4, 3, UltrasonicPowerOnTexts()[2]);
        page->edtPonDelay->setText(QString::number(30 + language));
        page->btnSaveInLogic->click();

        // Both lists of block 2 through the control-target editor.
        ASSERT_TRUE(WriteSceneAsFirstTarget(page->btnTargetInlogic, 5 + language));
        ASSERT_TRUE(WriteSceneAsFirstTarget(page->Button1, 7 + language));
        EXPECT_EQ(Kept(sensor, "target" + QByteArray::fromHex("0201")),
                  BytesOf({0, 1, quint8(5 + language), 1, 2, 0, 0}));
        EXPECT_EQ(Kept(sensor, "target" + QByteArray::fromHex("1a01")),
                  BytesOf({0, 1, quint8(7 + language), 1, 2, 0, 0}))
            << "the false list of block 2 is list 26";
        EXPECT_EQ(Kept(sensor, "switchrecord" + QByteArray(1, char(205))),
                  BytesOf({205}) + QStringLiteral("Night %1").arg(language).toLatin1().leftJustified(20, ' ')
                      + BytesOf({1, 0, 120}));

        // Everything again from the sensor.
        page->ClearPage();
        page->edtmark1Inlogic->clear();
        page->edtNo1Inlogic->clear();
        window->N1->trigger();
        ASSERT_EQ(grid->RowCount(), 4);
        EXPECT_EQ(grid->Cells(2, 2), remark);
        EXPECT_EQ(grid->Cells(3, 1), SensorLogicValidText(0));
        EXPECT_EQ(grid->Cells(3, 2), SensorLogicValidText(1)) << "blocks are valid unless made invalid";
        EXPECT_EQ(grid->Cells(4, 3), UltrasonicPowerOnTexts()[2]);
        EXPECT_EQ(page->edtPonDelay->text(), QString::number(30 + language));
        grid->setCurrentCell(1, 0);
        EXPECT_TRUE(page->RagRelationItems[1]->isChecked());
        EXPECT_TRUE(page->chbLogic[0]->isChecked());
        EXPECT_TRUE(page->chbLogic[6]->isChecked());
        EXPECT_FALSE(page->chbLogic[1]->isChecked());
        EXPECT_EQ(page->cbologic11->currentText(), "10");
        EXPECT_EQ(page->cbologic12->currentText(), "25");
        EXPECT_EQ(page->speM->value(), 2);
        EXPECT_EQ(page->edtNo1Inlogic->text(), "205");
        EXPECT_EQ(page->edtmark1Inlogic->text(), QStringLiteral("Night %1").arg(language));
        EXPECT_TRUE(page->chbUVswitch1->isChecked());
        EXPECT_EQ(page->edtUVdelay1->text(), "120");
        WhenTargetEditorShows([](TfrmEditGroupMember& editor) { editor.close(); });
        page->Button1->click();
        EXPECT_EQ(page->strgridobject->Cells(3, 1), QString::number(7 + language)) << "the false list read back";

        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        window->close();
        delete window;
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_UltrasonicLogicBus
