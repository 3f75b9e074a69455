// The newer EIB converter window as an installer drives it from the on-line list, against the simulated 1040 over
// UDP on loopback, in Chinese and in English: a light number typed into the lighting grid is the one entry sent and
// what the converter reads back, the curtain mode chosen is written alone and kept, the scene targets are read,
// and Esc closes the window.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitEIBNewDevicePage.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewEntryPage.h"
#include "devices/converter/pages/unitEIBNewScenePage.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEibNew.h"
#include "ui/grids/zanStringGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace test_EIBNewEditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 EibNew = 138;

class EIBNewEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimConverterKinds();
        PresetSimEibNewConverter(bus.AddDevice(Sub, EibNew, 1040, "Villa EIB gateway",
                                               QByteArray::fromHex("5A56000000008A01")));
    }
    TSimDevice& Converter() { return *bus.FindDevice(Sub, EibNew); }
};

// A row of the grid chosen by a click on its entry number, as the installer does.
void ChooseRow(TZanStringGrid* grid, int row)
{
    const QRect cell = grid->visualItemRect(grid->item(grid->TableRow(row), 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST_F(EIBNewEditorBus, EntriesAndCurtainModesAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        ShowMainWindow(language, {{Sub, EibNew, 1040}});
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmEibNew>(Sub, EibNew, QLatin1String(EIBNewFormName));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->PageEIB->currentWidget(), editor->tabsheetDevice);
        EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Villa EIB gateway"));
        EXPECT_EQ(editor->PageEIB->tabText(1), GetLanguageText("frmEIBNew", "00000"));

        // Lighting: the light number of entry 1 typed and left with Tab; the save sends that entry alone.
        editor->PageEIB->setCurrentWidget(editor->tabsheetLighting);
        TEIBNewEntryGrid* grid = editor->strData;
        ASSERT_EQ(grid->Cells(1, 1), QStringLiteral("1"));
        const QString light = QString::number(7 + language);
        ChooseRow(grid, 1);
        ASSERT_FALSE(grid->editLightNo->isHidden());
        RetypeAndLeave(grid->editLightNo, light);
        bus.Requests.clear();
        QTest::mouseClick(editor->tabsheetLighting->btnSave, Qt::LeftButton);
        const QByteArray written = QByteArray::fromHex("00010101") + char(7 + language) + QByteArray::fromHex("010a03");
        EXPECT_EQ(bus.PayloadsOf(0x0156), std::vector<QByteArray>{written});
        EXPECT_EQ(bus.Requests.size(), 1u) << "nothing but the entry edited";
        EXPECT_EQ(SimEibNewEntry(Converter(), 0, 1, 1), written);
        QTest::mouseClick(editor->tabsheetLighting->btnRead, Qt::LeftButton);
        EXPECT_EQ(grid->Cells(4, 1), light) << "read back from the converter";

        // Curtain: the zone's mode read on entering; the other mode chosen and saved alone, then kept.
        editor->PageEIB->setCurrentWidget(editor->tabsheetCurtain);
        TEIBNewEntryPage* curtain = editor->tabsheetCurtain;
        EXPECT_EQ(grid->parentWidget(), curtain);
        QRadioButton* before = language == 0 ? curtain->rbtnCurtain : curtain->rbtnScene;
        QRadioButton* chosen = language == 0 ? curtain->rbtnScene : curtain->rbtnCurtain;
        EXPECT_TRUE(before->isChecked());
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(8, chosen->height() / 2));   // on its circle
        EXPECT_TRUE(chosen->isChecked());
        bus.Requests.clear();
        QTest::mouseClick(curtain->btnSave, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0x0194), std::vector<QByteArray>{QByteArray::fromHex(language == 0 ? "0102" : "0101")});
        EXPECT_EQ(bus.Requests.size(), 1u) << "no entry was edited on this page";
        EXPECT_EQ(SimEibNewCurtainMode(Converter(), 1), language == 0 ? 2 : 1);

        // Scene: the targets of scene 1 of zone 1.
        editor->PageEIB->setCurrentWidget(editor->tabsheetScene);
        TEIBNewScenePage* scene = editor->tabsheetScene;
        Retype(scene->editSceneTo, QStringLiteral("2"));
        QTest::keyClick(scene->editSceneTo, Qt::Key_Return);
        EXPECT_EQ(scene->strVacation->Cells(5, 1), QStringLiteral("10"));
        EXPECT_EQ(scene->strVacation->Cells(9, 1), "0:5(" + GetLanguageText("frmQueControl", "00646") + ")");
        EXPECT_EQ(scene->strVacation->Cells(5, 2), QStringLiteral("50"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(QLatin1String(EIBNewFormName)), nullptr);
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_EIBNewEditorBus
