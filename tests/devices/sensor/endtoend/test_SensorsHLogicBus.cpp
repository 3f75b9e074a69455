// The multi-function sensor's logic page as an installer meets it: the editor opened from the main window's on-line
// list against the demo's simulated sensor over UDP on loopback, with every family registered as the program
// does, in both languages. A block's conditions, remark and valid flag, a universal switch's remark and the
// block's targets (through the control-target editor) are written, then read back with the refresh item.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/sensor/area30/pages/UnitsensorsH.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicPage.h"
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

namespace test_SensorsHLogicBus {

namespace {

constexpr quint8 Sub = 2;
constexpr quint8 MultiSensor = 9;   // the demo's multi-function sensor
constexpr int LogicPage = 2;

class SensorsHLogicBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        AddSimDemoSensors(bus);
        sensor = bus.FindDevice(Sub, MultiSensor);
        ASSERT_NE(sensor, nullptr);
        // Every sensor of it switched on: each condition may be used.
        sensor->Memory["enable"] = QByteArray(9, char(1));
        sensor->Memory["valid"] = QByteArray(24, char(1));
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(SensorsHLogicBusTest, ABlockIsWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        auto* window = OpenFromOnlineList<TfrmSensorsH>(language, Sub, MultiSensor, 307, QStringLiteral("frmSensorsH"));
        ASSERT_NE(window, nullptr);
        TSensorsHLogicPage* page = window->tabLogic;
        page->edtFrm->setText("1");
        page->edtTo->setText("3");
        window->pageCurtain->setCurrentIndex(LogicPage);
        TZanStringGrid* grid = page->strgdLogicInfo;
        ASSERT_EQ(grid->RowCount(), 4);

        // Block 2: NAND over humidity 30..70 %RH and universal switch 12, remark and switch remark typed, made
        // invalid, 5 minutes of delay.
        grid->setCurrentCell(1, 0);
        page->RagRelationItems[3]->setChecked(true);
        for (QCheckBox* box : {page->chbLogic[2], page->chbLogic[7]})
            if (!box->isChecked())
                box->click();
        page->cbologic31->setCurrentIndex(page->cbologic31->findText("30"));
        page->cbologic32->setCurrentIndex(page->cbologic32->findText("70"));
        page->edtNo1Inlogic->setText("12");
        page->edtmark1Inlogic->setText(QStringLiteral("Night %1").arg(language));
        page->SwitchRemarkExit(1);
        page->speM->setValue(5);
        const QString remark = language == 0 ? QStringLiteral("走廊%1").arg(language) : QStringLiteral("Hall 1");
        grid->SetCells(2, 2, remark);
        page->CellEdited(2, 2);
        grid->SetCells(3, 2, SensorLogicValidText(0));
        page->CellEdited(3, 2);
        page->btnSaveInLogic->click();
        ASSERT_TRUE(WriteSceneAsFirstTarget(page->btnTargetInlogic, 5 + language));
        EXPECT_EQ(Kept(sensor, "target" + QByteArray::fromHex("0201")),
                  BytesOf({0, 1, quint8(5 + language), 1, 2, 0, 0}));

        // Everything again from the sensor.
        page->ClearPage();
        page->edtmark1Inlogic->clear();
        window->N1->trigger();
        ASSERT_EQ(grid->RowCount(), 4);
        EXPECT_EQ(grid->Cells(2, 2), remark);
        EXPECT_EQ(grid->Cells(3, 2), SensorLogicValidText(0));
        EXPECT_EQ(grid->Cells(3, 1), SensorLogicValidText(1));
        grid->setCurrentCell(1, 0);
        EXPECT_TRUE(page->RagRelationItems[3]->isChecked());
        EXPECT_TRUE(page->chbLogic[2]->isChecked());
        EXPECT_TRUE(page->chbLogic[7]->isChecked());
        EXPECT_FALSE(page->chbLogic[0]->isChecked());
        EXPECT_EQ(page->cbologic31->currentText(), "30");
        EXPECT_EQ(page->cbologic32->currentText(), "70");
        EXPECT_EQ(page->speM->value(), 5);
        EXPECT_EQ(page->edtNo1Inlogic->text(), "12");
        EXPECT_EQ(page->edtmark1Inlogic->text(), QStringLiteral("Night %1").arg(language));
        WhenTargetEditorShows([](TfrmEditGroupMember& editor) { editor.close(); });
        page->btnTargetInlogic->click();
        EXPECT_EQ(page->strgridobject->Cells(3, 1), QString::number(5 + language)) << "the targets read back";

        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        window->close();
        delete window;
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_SensorsHLogicBus
