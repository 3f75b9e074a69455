// The switch page of the RS232/RS485 converter window as an installer drives it from the main menu, against the
// simulated 1011 over UDP on loopback, in Chinese and in English: switches 1-20 read, a remark and two commands
// typed into the grid's editors and saved (exactly those reach the converter), read back equal after the refresh,
// and the serial settings changed.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485SwitchPage.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterRs485.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace test_RS232To485SwitchPageBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Projector = 130;   // 1011

class RS232To485SwitchPageBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimConverterKinds();
        bus.AddDevice(Sub, Projector, SimSwitchConverterType, "Projector RS232", QByteArray::fromHex("5A56000000008201"));
    }
    static QString Note(const char* table, int id)
    {
        QString note;
        GetSearchResultFrmDB(QStringLiteral("select %1 as Note from %2 where ID=?").arg(LanguageNoteColumn(),
                                                                                        QLatin1String(table)),
                             QStringLiteral("Note"), QString(), note, {id});
        return note.trimmed();
    }
    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void ClickTab(QTabWidget* pages, QWidget* page)
    {
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(pages->indexOf(page)).center());
    }
    // A click on the cell, which lays the editors over its row.
    static void ClickCell(TZanStringGrid* grid, int col, int row)
    {
        const QModelIndex cell = grid->model()->index(grid->TableRow(row), grid->TableCol(col));
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
    }
    static QStringList Row(const TZanStringGrid* grid, int row)
    {
        QStringList cells;
        for (int col = SwitchNoCol; col < SwitchGridCols; ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    static std::vector<QStringList> Rows(const TZanStringGrid* grid)
    {
        std::vector<QStringList> rows;
        for (int row = 1; row < grid->RowCount(); ++row)
            rows.push_back(Row(grid, row));
        return rows;
    }
    // The write requests the converter got, by code.
    std::vector<quint16> Writes() const
    {
        std::vector<quint16> writes;
        for (const QByteArray& request : bus.Requests) {
            const quint16 op = TFrameView(request).OperationCode();
            if (op == 0xF802 || op == 0xF806 || op == 0xF80A || op == 0xF80E || op == 0xF812 || op == 0xF818)
                writes.push_back(op);
        }
        return writes;
    }
};

TEST_F(RS232To485SwitchPageBus, SwitchesReadEditedSavedAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        PresetSimRs485Converter(*bus.FindDevice(Sub, Projector));
        bus.FindDevice(Sub, Projector)->Memory.erase(SimRs485SerialSlot);
        // Switch 13 is on and off with a hexadecimal On command and a text Off command: [length, 25 bytes, style].
        std::map<QByteArray, QByteArray>& memory = bus.FindDevice(Sub, Projector)->Memory;
        memory[SimRs485StatusSlot + char(13)] = QByteArray(1, 2);
        memory[SimRs485CommandSlot + char(13) + char(1)] = "\x02" + QByteArray("\x0d\x0a").leftJustified(25, '\0') + "\xff";
        memory[SimRs485CommandSlot + char(13) + char(0)] = "\x03" + QByteArray("OFF").leftJustified(25, ' ') + '\0';
        ShowMainWindow(language, {{Sub, Projector, SimSwitchConverterType}});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232SwitchBaseInfo")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232BoundRate")));
        mainWindow->MenuItem("mnuitemTransfor")->trigger();
        auto* editor = FindFormAs<TfrmRS232To485>(QLatin1String(Rs485FormName));
        ASSERT_NE(editor, nullptr);
        TRs485SwitchPage* page = editor->tabsheetConfig;
        EXPECT_FALSE(editor->pageTransfor->isTabVisible(editor->pageTransfor->indexOf(page))) << "no converter yet";

        // The converter chosen on the device page and put into switch control: the switch page is offered.
        TRs485DevicePage* device = editor->tabsheetDevice;
        const int projector = device->cboDeviceInDevice->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Projector),
                                                                  Qt::MatchStartsWith);
        ASSERT_GE(projector, 0);
        device->cboDeviceInDevice->setCurrentIndex(projector);
        emit device->cboDeviceInDevice->activated(projector);
        Choose(device->cboCurType, Note("defBus485And232Transform", 255));
        QTest::mouseClick(device->bitbtnSaveCurType, Qt::LeftButton);
        ASSERT_TRUE(editor->pageTransfor->isTabVisible(editor->pageTransfor->indexOf(page)));

        // The switch page takes the converter and shows its serial settings.
        bus.Requests.clear();
        ClickTab(editor->pageTransfor, page);
        ASSERT_EQ(editor->pageTransfor->currentWidget(), page);
        EXPECT_EQ(page->cboDeviceInConfig->currentText(), device->cboDeviceInDevice->currentText());
        EXPECT_EQ(bus.PayloadsOf(0xF810).size(), 1u);
        EXPECT_EQ(page->cboBoundRate->currentText(), QStringLiteral("9600"));

        // Switches 1 to 20 read.
        RetypeAndLeave(page->editFrmSwitch, QStringLiteral("1"));
        RetypeAndLeave(page->editToSwitch, QStringLiteral("20"));
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        TZanStringGrid* grid = page->strgrdUniversalSwitch;
        ASSERT_EQ(grid->RowCount(), 21);
        EXPECT_EQ(Row(grid, 12), (QStringList{"12", "Switch 12", Note("def485To232SwitchStatus", 2),
                                              Note("def485To232ShowStyle", 0), "PWRON", "OFF"}));
        // Both commands of a switch in its On command's style.
        EXPECT_EQ(Row(grid, 13), (QStringList{"13", "Switch 13", Note("def485To232SwitchStatus", 2),
                                              Note("def485To232ShowStyle", 255), "0D,0A", "4F,46,46"}));
        EXPECT_EQ(bus.PayloadsOf(0xF808).size(), 20u);

        // Row 2: remark and On command typed; row 12: its Off command. Then Save.
        // Each language types its own values, so each one changes what the converter keeps.
        const QString remark = language == 0 ? QStringLiteral("投影机") : QStringLiteral("Beamer");
        const QByteArray on = language == 0 ? QByteArray("LAMP ON") : QByteArray("LAMP 1 ON");
        ClickCell(grid, RemarkCol, 2);
        ASSERT_TRUE(page->editSwitchRemark->isVisible());
        RetypeAndLeave(page->editSwitchRemark, remark);
        RetypeAndLeave(page->editOnCOMVariant, QString::fromLatin1(on));
        ClickCell(grid, OffCol, 12);
        ASSERT_TRUE(page->editOffCOMVariant->isVisible());
        RetypeAndLeave(page->editOffCOMVariant, QStringLiteral("LAMP OFF"));
        EXPECT_EQ(grid->Cells(RemarkCol, 2), remark);
        const std::vector<QStringList> typed = Rows(grid);
        bus.Requests.clear();
        QTest::mouseClick(page->btnSaveInSwitch, Qt::LeftButton);
        EXPECT_EQ(Writes(), (std::vector<quint16>{0xF80A, 0xF802, 0xF802})) << "what was typed, nothing else";
        const TSimDevice* converter = bus.FindDevice(Sub, Projector);
        EXPECT_EQ(BusBytesToText(Kept(converter, SimRs485RemarkSlot + char(2))).trimmed(), remark);
        EXPECT_EQ(Kept(converter, SimRs485CommandSlot + char(2) + char(1)).left(on.size() + 1), char(on.size()) + on);
        EXPECT_EQ(Kept(converter, SimRs485CommandSlot + char(12) + char(0)).left(9), QByteArray("\x08LAMP OFF"));
        EXPECT_EQ(Kept(converter, SimRs485CommandSlot + char(12) + char(1)).mid(1, 5), QByteArray("PWRON"));
        EXPECT_FALSE(page->btnSaveInSwitch->isEnabled());

        // The refresh reads every switch from the converter again: the grid is what was typed.
        bus.Requests.clear();
        page->mnuitemRefreshInSwitch->trigger();
        EXPECT_EQ(bus.PayloadsOf(0xF808).size(), 20u);
        EXPECT_EQ(Rows(grid), typed);

        // The serial settings: 19200 baud, two stop bits, odd parity.
        Choose(page->cboBoundRate, QStringLiteral("19200"));
        Choose(page->cboStopBit, QStringLiteral("2"));
        Choose(page->cboParityBit, Note("defParityBit", 1));
        bus.Requests.clear();
        QTest::mouseClick(page->bitbtnSaveCOMRate, Qt::LeftButton);
        EXPECT_EQ(Writes(), std::vector<quint16>{0xF812});
        EXPECT_EQ(Kept(converter, SimRs485SerialSlot), QByteArray(1, char(Rs485SerialByte({5, 2, 1}))));

        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(QLatin1String(Rs485FormName)), nullptr);
        mainWindow.reset();
    }
}

} // namespace

} // namespace test_RS232To485SwitchPageBus
