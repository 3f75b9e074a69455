// The multi-function sensor editor's logic page against a simulated 307: the block list and its range, blocks the
// device does not keep, a block's 23 condition bytes as the page shows and writes them (with the corrections of
// what a device may hold), the checks that keep a save from being sent, the remarks and valid flags, the
// universal switches and the rights.
#include "tests/devices/sensor/editor/SensorsHEditorTestSupport.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicPage.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QSpinBox>

namespace test_SensorsHLogicPage {

namespace {

constexpr int LogicPage = 2;

// Relation NOR; temperature, brightness, universal switches 1 and 2 used; 1 h 2 min 3 s; 10..30 C; 100..2000 lux;
// 30..80 %RH; air level 2 (255 after it); gas 5..50 %; dry contacts 1, 0; switch 7 ON-condition, switch 9.
const QByteArray SampleBlock = QByteArray::fromHex("02" "0183" "0e8b" "0a1e" "0064" "07d0" "1e50" "02ff" "0532"
                                                   "0100" "0701" "0900");

class SensorsHLogicPage : public TSensorsHEditorTest {
protected:
    void SetUp() override
    {
        TSensorsHEditorTest::SetUp();
        // Every sensor switched on: each condition may be used.
        Sensor(First).Memory["enable"] = QByteArray(9, char(1));
    }

    TSensorsHLogicPage* OpenLogicPage(int from = 1, int to = 3)
    {
        TfrmSensorsH* editor = Open(First);
        TSensorsHLogicPage* page = editor->tabLogic;
        page->edtFrm->setText(QString::number(from));
        page->edtTo->setText(QString::number(to));
        editor->pageCurtain->setCurrentIndex(LogicPage);
        return page;
    }

    void ChooseRow(TSensorsHLogicPage* page, int row)
    {
        page->strgdLogicInfo->setCurrentCell(row - 1, 0);
    }

    QByteArray LastConditions() const { return bus.PayloadsOf(0x1610).back(); }
};

TEST_F(SensorsHLogicPage, TheListReadsEachKeptBlockAndListsTheOthersByNumberOnly)
{
    Sensor(First).Memory["blockremark\x15"] = QByteArray("Corridor").leftJustified(20, ' ');
    QByteArray valid(24, char(1));
    valid[21] = 0;
    Sensor(First).Memory["valid"] = valid;
    TSensorsHLogicPage* page = OpenLogicPage(20, 30);
    TZanStringGrid* grid = page->strgdLogicInfo;

    ASSERT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(Sent(0x1606), 5) << "blocks 20..24 only";
    EXPECT_EQ(grid->Cells(1, 2), "21");
    EXPECT_EQ(grid->Cells(2, 2), "Corridor");
    EXPECT_EQ(grid->Cells(3, 3), SensorLogicValidText(0));
    EXPECT_EQ(grid->Cells(3, 2), SensorLogicValidText(1));
    EXPECT_EQ(grid->Cells(1, 11), "30");
    EXPECT_TRUE(grid->Cells(2, 11).isEmpty());
    EXPECT_TRUE(grid->Cells(3, 11).isEmpty());
    // More than ten rows: the gauge counted every block, then went away.
    TGauge* gauge = Editor()->gauge;
    EXPECT_EQ(gauge->maximum(), 11);
    EXPECT_EQ(gauge->Progress(), 11);
    EXPECT_TRUE(gauge->isHidden());

    // A block the device does not keep is not loaded, and neither saved nor given to the target editor.
    const std::size_t before = loop.Frames.size();
    ChooseRow(page, 8);
    page->btnSaveInLogic->click();
    page->btnTargetInlogic->click();
    EXPECT_EQ(loop.Frames.size(), before);
}

TEST_F(SensorsHLogicPage, KeysTypedAfterOneClickOnABlockEditItsRemark)
{
    TSensorsHLogicPage* page = OpenLogicPage(1, 3);
    TZanStringGrid* grid = page->strgdLogicInfo;
    Editor()->show();
    Editor()->activateWindow();
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor()));
    const int sentBefore = Sent(0x160E);
    // One click on block 2's remark: the block's conditions are read while the list waits, turned off.
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(grid->currentRow(), 1);
    EXPECT_GT(Sent(0x160E), sentBefore) << "the block's conditions were read";
    EXPECT_TRUE(grid->hasFocus()) << "the list has its keys back after the read";
    // The first key opens the remark's editor with it.
    QTest::keyClick(grid, Qt::Key_H, Qt::ShiftModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "a key after one click edits the cell";
    EXPECT_TRUE(grid->isAncestorOf(editor));
}

TEST_F(SensorsHLogicPage, AReversedRangeOfBlocksReadsNothing)
{
    TfrmSensorsH* editor = Open(First);
    TSensorsHLogicPage* page = editor->tabLogic;
    page->edtFrm->setText("3");
    page->edtTo->setText("2");
    const std::size_t before = loop.Frames.size();
    editor->pageCurtain->setCurrentIndex(LogicPage);
    page->btnReadInlogic->click();
    EXPECT_EQ(loop.Frames.size(), before);

    // From 5 to 20: sixteen blocks under the title row.
    page->edtFrm->setText("5");
    page->edtTo->setText("20");
    page->btnReadInlogic->click();
    EXPECT_EQ(page->strgdLogicInfo->RowCount(), 17);
    // A number beyond 32 is put back to 1.
    page->edtTo->setText("40");
    emit page->edtTo->textEdited("40");
    EXPECT_EQ(page->edtTo->text(), "1");
}

TEST_F(SensorsHLogicPage, ABlockReadAndSavedUnchangedSendsTheSameBytes)
{
    Sensor(First).Memory["conditions\x02"] = SampleBlock;
    TSensorsHLogicPage* page = OpenLogicPage();
    ChooseRow(page, 2);

    EXPECT_TRUE(page->RagRelationItems[2]->isChecked());
    EXPECT_TRUE(page->chbLogic[0]->isChecked());
    EXPECT_FALSE(page->chbLogic[2]->isChecked());
    EXPECT_TRUE(page->cbologic11->isEnabled());
    EXPECT_FALSE(page->cbologic31->isEnabled());
    EXPECT_EQ(page->speH->value(), 1);
    EXPECT_EQ(page->speM->value(), 2);
    EXPECT_EQ(page->speS->value(), 3);
    EXPECT_EQ(page->cbologic12->currentText(), "30");
    EXPECT_EQ(page->cbologic22->currentText(), "2000");
    EXPECT_EQ(page->cbologic31->currentText(), "30");
    EXPECT_EQ(page->cbologic41->currentIndex(), 2);
    EXPECT_EQ(page->edtNo1Inlogic->text(), "7");
    EXPECT_EQ(page->edtNo2Inlogic->text(), "9");

    page->btnSaveInLogic->click();
    ASSERT_EQ(bus.PayloadsOf(0x1610).size(), 1u);
    EXPECT_EQ(LastConditions().toHex(), (QByteArray("\x02") + SampleBlock).toHex());
}

TEST_F(SensorsHLogicPage, WhatADeviceMayHoldIsShownCorrectedAndSavedSo)
{
    // Relation 7, a mask beyond nine bits, a delay of 36001 s, values no list holds, switch numbers 0.
    Sensor(First).Memory["conditions\x01"] =
        QByteArray::fromHex("07" "0300" "8ca1" "4650" "1770" "1964" "0a60" "0709" "c8c8" "0505" "0005" "0005");
    TSensorsHLogicPage* page = OpenLogicPage();
    ChooseRow(page, 1);

    EXPECT_TRUE(page->RagRelationItems[0]->isChecked());
    for (QCheckBox* box : page->chbLogic)
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(page->speH->value() + page->speM->value() + page->speS->value(), 0);
    // A from-list shows its first item, a to-list its last.
    EXPECT_EQ(page->cbologic11->currentText(), "0");
    EXPECT_EQ(page->cbologic12->currentText(), "60");
    EXPECT_EQ(page->cbologic21->currentText(), "0");
    EXPECT_EQ(page->cbologic22->currentText(), "5000");
    EXPECT_EQ(page->cbologic31->currentText(), "20");
    EXPECT_EQ(page->cbologic32->currentText(), "95");
    EXPECT_EQ(page->cbologic41->currentIndex(), 0);
    EXPECT_EQ(page->cbologic6->currentIndex(), 0);
    EXPECT_EQ(page->edtNo1Inlogic->text(), "1");
    EXPECT_EQ(page->edtNo2Inlogic->text(), "1");

    // The longest delay the edits allow.
    page->speH->setValue(15);
    page->speM->setValue(59);
    page->speS->setValue(59);
    page->btnSaveInLogic->click();
    EXPECT_EQ(LastConditions().toHex(), "01" "00" "0000" "9aaf" "003c" "0000" "1388" "145f" "00ff" "0064"
                                        "0000" "0100" "0100");
}

TEST_F(SensorsHLogicPage, AReversedRangeOrOneSwitchTwiceKeepsTheSaveFromBeingSent)
{
    Sensor(First).Memory["conditions\x01"] = SampleBlock;
    TSensorsHLogicPage* page = OpenLogicPage();
    TfrmSensorsH* editor = Editor();
    ChooseRow(page, 1);
    struct Case {
        const char* name;
        QComboBox* from;
        QComboBox* to;
        const char* fromText;
        const char* toText;
        QString message;
    };
    const Case cases[] = {
        {"temperature", page->cbologic11, page->cbologic12, "40", "20",
         editor->tabtest->chbTest[0]->text() + " " + GetLanguageText("other", "00093")},
        {"brightness", page->cbologic21, page->cbologic22, "3000", "2000",
         editor->tabtest->chbTest[1]->text() + " " + GetLanguageText("other", "00094")},
        {"humidity", page->cbologic31, page->cbologic32, "90", "21",
         editor->tabtest->chbTest[2]->text() + " " + GetLanguageText("other", "00095")},
        {"gas", page->cbologic51, page->cbologic52, "9", "8",
         editor->tabtest->chbTest[4]->text() + " " + GetLanguageText("other", "00096")},
    };
    const std::size_t before = loop.Frames.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fromWas = c.from->currentIndex();
        const int toWas = c.to->currentIndex();
        c.from->setCurrentIndex(c.from->findText(c.fromText));
        c.to->setCurrentIndex(c.to->findText(c.toText));
        TestMessages().Clear();
        page->btnSaveInLogic->click();
        ASSERT_FALSE(c.message.endsWith(' ')) << "the message has its text";
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        c.from->setCurrentIndex(fromWas);
        c.to->setCurrentIndex(toWas);
    }
    // Both switch conditions on switch 7.
    page->edtNo2Inlogic->setText("7");
    TestMessages().Clear();
    page->btnSaveInLogic->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00097")});
    for (quint16 op : OpsSentSince(before))
        EXPECT_TRUE(op == 0x160A || op == 0xE018) << std::hex << op << ": only the switch read";
    EXPECT_EQ(Sent(0x1610), 0);
}

TEST_F(SensorsHLogicPage, ASensorSwitchedOffDropsOutOfTheBlock)
{
    Sensor(First).Memory["conditions\x01"] = SampleBlock;
    TSensorsHLogicPage* page = OpenLogicPage();
    ChooseRow(page, 1);
    ASSERT_TRUE(page->chbLogic[0]->isEnabled());
    Editor()->tabdetail->chbTemp->setChecked(false);

    EXPECT_FALSE(page->chbLogic[0]->isEnabled());
    EXPECT_FALSE(page->cbologic11->isEnabled());
    page->btnSaveInLogic->click();
    EXPECT_EQ(LastConditions().mid(2, 2).toHex(), "0182") << "the temperature bit is gone";
}

TEST_F(SensorsHLogicPage, SavingWritesValidFlagsThenEveryRemarkEditedThenTheBlock)
{
    Sensor(First).Memory["valid"] = QByteArray(24, char(1));
    TSensorsHLogicPage* page = OpenLogicPage(1, 3);
    TZanStringGrid* grid = page->strgdLogicInfo;
    // Two remarks edited in the grid, then every listed block made invalid at once.
    grid->SetCells(2, 1, " Hall ");
    page->CellEdited(2, 1);
    grid->SetCells(2, 3, "Stairs");
    page->CellEdited(2, 3);
    page->chbEable->setChecked(true);
    grid->SetCells(3, 2, SensorLogicValidText(0));
    page->CellEdited(3, 2);
    EXPECT_EQ(grid->Cells(2, 1), "Hall");
    EXPECT_EQ(grid->Cells(3, 3), SensorLogicValidText(0));

    ChooseRow(page, 2);
    std::size_t before = loop.Frames.size();
    page->btnSaveInLogic->click();
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x161A, 0x1608, 0x1608, 0x1610}));
    QByteArray valid(32, '\0');
    for (int block = 4; block <= 24; ++block)
        valid[block - 1] = 1;   // as the sensor keeps them
    EXPECT_EQ(bus.PayloadsOf(0x161A).at(0).toHex(), valid.toHex());
    EXPECT_EQ(bus.PayloadsOf(0x1608).at(0), QByteArray("\x01") + QByteArray("Hall").leftJustified(20, ' '));
    EXPECT_EQ(bus.PayloadsOf(0x1608).at(1), QByteArray("\x03") + QByteArray("Stairs").leftJustified(20, ' '));
    EXPECT_EQ(LastConditions().at(0), 2);
    EXPECT_GE(loop.SentAt[before + 1] - loop.SentAt[before], 100);
    EXPECT_GE(loop.SentAt[before + 3] - loop.SentAt[before + 2], 200);

    // The remarks edited since the window opened go with every save.
    before = loop.Frames.size();
    page->btnSaveInLogic->click();
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x161A, 0x1608, 0x1608, 0x1610}));

    // A refused valid write ends the save there.
    Sensor(First).RefuseWrites = true;
    before = loop.Frames.size();
    page->btnSaveInLogic->click();
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x161A}));
    EXPECT_TRUE(page->btnSaveInLogic->isEnabled());
}

TEST_F(SensorsHLogicPage, AUniversalSwitchShowsItsRemarkAndStateAndWritesItsRemark)
{
    Sensor(First).Memory["switchrecord\x0c"] = QByteArray("Night mode").leftJustified(24, ' ');
    Sensor(First).Memory["uvswitch\x0c"] = QByteArray(1, char(1));
    TSensorsHLogicPage* page = OpenLogicPage();
    page->edtNo1Inlogic->setText("12");

    EXPECT_EQ(page->edtmark1Inlogic->text(), "Night mode");
    EXPECT_EQ(page->lbUVstatus1->text(), UniversalSwitchStatusText(12, 255));

    page->edtmark1Inlogic->setText("Away");
    page->SwitchRemarkExit(1);
    EXPECT_EQ(bus.PayloadsOf(0x160C).back(), QByteArray("\x0c") + QByteArray("Away").leftJustified(20, ' '));

    // A number outside 1..99 reads nothing and is put back to 1 when left.
    const std::size_t before = loop.Frames.size();
    page->edtNo2Inlogic->setText("0");
    EXPECT_EQ(loop.Frames.size(), before);
    page->SwitchNumberExit(2);
    EXPECT_EQ(page->edtNo2Inlogic->text(), "1");
}

TEST_F(SensorsHLogicPage, WithoutTheModifyRightNothingIsWritten)
{
    Sensor(First).Memory["conditions\x01"] = SampleBlock;
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TSensorsHLogicPage* page = OpenLogicPage();
    EXPECT_FALSE(page->btnSaveInLogic->isEnabled());
    EXPECT_FALSE(page->btnTargetInlogic->isEnabled());
    EXPECT_EQ(page->edtNo1Inlogic->text(), "7") << "the block is read all the same";

    page->btnSaveInLogicClick();
    page->btnTargetClick(false);
    page->SwitchRemarkExit(1);
    for (quint16 op : {0x161A, 0x1608, 0x1610, 0x1612, 0x160C})
        EXPECT_EQ(Sent(op), 0) << std::hex << op;
}

} // namespace

} // namespace test_SensorsHLogicPage
