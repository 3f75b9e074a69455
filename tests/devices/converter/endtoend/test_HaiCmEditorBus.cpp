// The HAI and CM converter windows as an installer drives them, against the simulated 1030 and 1035 over UDP on
// loopback, in Chinese and in English: units, scenes and buttons of the HAI converter and the air conditioners of
// the CM converter are written and read back equal; exactly what was edited is sent, bad input sends nothing; a
// read the silent converter does not answer leaves the buttons shown.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/pages/unitCM2Zan.h"
#include "devices/converter/pages/unitCM2ZanMapPage.h"
#include "devices/converter/pages/unitHaiToBus.h"
#include "devices/converter/pages/unitHaiToBusButtonPage.h"
#include "devices/converter/pages/unitHaiToBusCommandPage.h"
#include "devices/converter/pages/zanHaiCmDevicePage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_HaiCmEditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Hai = 136;   // 1030
constexpr quint8 CM = 137;    // 1035

QByteArray RemarkBytes(const QByteArray& text, char fill)
{
    return text.leftJustified(20, fill, true);
}

class HaiCmEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimConverterKinds();
        bus.AddDevice(Sub, Hai, 1030, "", {});
        bus.AddDevice(Sub, CM, 1035, "", {});
    }
    // Both converters as configured at the start, whatever a run in the other language wrote.
    void PresetConverters()
    {
        const struct {
            quint8 DeviceID;
            QByteArray Remark;
            QByteArray MAC;
        } converters[] = {{Hai, "Home controller link", QByteArray::fromHex("5A56000000008801")},
                          {CM, "AC gateway", QByteArray::fromHex("5A56000000008901")}};
        for (const auto& c : converters) {
            TSimDevice* converter = bus.FindDevice(Sub, c.DeviceID);
            converter->Memory.clear();
            converter->SetRemark(c.Remark);
            converter->SetMAC(c.MAC);
            PresetSimEibConverter(*converter);
        }
        // Unit 1 switches universal switch 5 of 1/20 on.
        KeepSimHaiObject(*bus.FindDevice(Sub, Hai), QByteArray::fromHex("01010000011405ff0000"));
    }

    template <class TWindow>
    TWindow* Open(quint8 language, quint8 device, const char* formName)
    {
        PresetConverters();
        TestMessages().Clear();
        ShowMainWindow(language, {{Sub, Hai, 1030}, {Sub, CM, 1035}});
        if (HasFatalFailure())
            return nullptr;
        return DoubleClick<TWindow>(Sub, device, QLatin1String(formName));
    }
    void Close(QWidget* editor, const char* formName)
    {
        TestMessages().Answers = {true};   // an address typed and refused is left unsaved: closing asks
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(QLatin1String(formName)), nullptr);
        mainWindow.reset();
    }
    // The cell's editor opened with F2, the text typed over what it held and taken with Enter.
    static void TypeIntoCell(TZanStringGrid* grid, int col, int row, const QString& text)
    {
        grid->setCurrentCell(grid->TableRow(row), grid->TableCol(col));
        GiveFocus(grid);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The cell's list opened with F2 and the item of that text chosen with the arrow keys.
    static void ChooseInCell(TZanStringGrid* grid, int col, int row, const QString& text)
    {
        grid->setCurrentCell(grid->TableRow(row), grid->TableCol(col));
        GiveFocus(grid);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(list && grid->viewport()->isAncestorOf(list));
        const int wanted = list->findText(text);
        ASSERT_GE(wanted, 0);
        // The lists hold two texts: one arrow key picks the other, and a pick closes the list.
        if (list->currentIndex() != wanted)
            QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        else
            QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->Cells(col, row), text);
    }
    static QStringList Column(const TZanStringGrid* grid, int col, int rows)
    {
        QStringList cells;
        for (int row = 1; row <= rows; ++row)
            cells << grid->Cells(col, row);
        return cells;
    }
    std::vector<quint16> SentOps() const
    {
        std::vector<quint16> ops;
        for (const QByteArray& frame : bus.Requests)
            ops.push_back(quint16(quint8(frame[5]) << 8 | quint8(frame[6])));
        return ops;
    }
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }
};

TEST_F(HaiCmEditorBus, UnitsAndScenesAreReadTheirRemarksWrittenAndAUnitTargetEditedInTheTargetEditor)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        auto* editor = Open<TfrmHaiToBus>(language, Hai, HaiToBusFormName);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->pagel->currentWidget(), editor->tabsheetPanel);
        EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text(), QStringLiteral("Home controller link"));

        // The units page reads units 1..5 of the converter chosen on the device page, then unit 1's target.
        bus.Requests.clear();
        editor->pagel->setCurrentWidget(editor->tabsheetKeyFun);
        THaiCommandPage* units = editor->tabsheetKeyFun;
        std::vector<QByteArray> remarkReads;
        for (char n = 1; n <= 5; ++n)
            remarkReads.push_back(QByteArray(1, '\1') + n);
        EXPECT_EQ(bus.PayloadsOf(0x023C), remarkReads);
        EXPECT_EQ(bus.PayloadsOf(0x0238), std::vector<QByteArray>{QByteArray::fromHex("010100")});
        EXPECT_EQ(Column(units->strgrdCommands, 2, 5), QStringList({"^A001", "^A002", "^A003", "^A004", "^A005"}));
        EXPECT_EQ(units->strgrdCommands->Cells(3, 1), QStringLiteral("Hall lights"));
        // Target type byte 0: the universal switch (type 3).
        EXPECT_EQ(units->strgrdTarget->Cells(4, 1), GetGroupMemberTypeNoteFrmGroupMemberType(3));
        EXPECT_EQ(units->strgrdTarget->Cells(3, 1), QStringLiteral("20"));
        EXPECT_EQ(units->strgrdTarget->Cells(6, 1), QStringLiteral("255"));

        // Unit 2's remark typed: exactly its write, category 1 in byte 0, zero-filled.
        bus.Requests.clear();
        TypeIntoCell(units->strgrdCommands, 3, 2, QStringLiteral("Kitchen"));
        EXPECT_EQ(bus.PayloadsOf(0x023E), std::vector<QByteArray>{QByteArray::fromHex("0102") + RemarkBytes("Kitchen", '\0')});
        EXPECT_EQ(SentOps(), std::vector<quint16>({0x0238, 0x023E}));   // unit 2's target read as its row was entered
        ExpectNoMessages();
        // Typed again unchanged: nothing more is sent.
        bus.Requests.clear();
        TypeIntoCell(units->strgrdCommands, 3, 2, QStringLiteral("Kitchen"));
        EXPECT_TRUE(bus.Requests.empty());

        // A remark of more than 20 bytes is refused with a message and nothing is sent; the text stays shown.
        bus.Requests.clear();
        TypeIntoCell(units->strgrdCommands, 3, 3, QString(11, QChar(0x5BA2)));
        EXPECT_TRUE(bus.PayloadsOf(0x023E).empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(units->strgrdCommands->Cells(3, 3), QString(11, QChar(0x5BA2)));
        TestMessages().Clear();

        // Unit 1's target edited in the control-target editor goes out as 0x023A and comes back into the grid.
        units->strgrdCommands->setCurrentCell(0, 0);
        ASSERT_EQ(units->lblNumberValue->text(), QStringLiteral("1"));
        bus.Requests.clear();
        const std::shared_ptr<bool> saved = WhenTargetEditorShowsRetypeDevices({QStringLiteral("21")});
        units->btnEditTarget->click();
        EXPECT_TRUE(*saved);
        EXPECT_EQ(bus.PayloadsOf(0x023A), std::vector<QByteArray>{QByteArray::fromHex("01010000011505ff0000")});
        EXPECT_EQ(units->strgrdTarget->Cells(3, 1), QStringLiteral("21"));

        // Read again: the remark and the target the converter keeps.
        QTest::mouseClick(units->bitbtnRead, Qt::LeftButton);
        EXPECT_EQ(units->strgrdCommands->Cells(3, 2), QStringLiteral("Kitchen"));
        EXPECT_EQ(units->strgrdTarget->Cells(3, 1), QStringLiteral("21"));
        ExpectNoMessages();

        // The scenes page starts from "0", put right to 1 before reading.
        bus.Requests.clear();
        editor->pagel->setCurrentWidget(editor->tabRs232To485);
        THaiCommandPage* scenes = editor->tabRs232To485;
        EXPECT_EQ(scenes->editFrm->text(), QStringLiteral("1"));
        ASSERT_EQ(bus.PayloadsOf(0x023C).size(), 5u);
        EXPECT_EQ(bus.PayloadsOf(0x023C).front(), QByteArray::fromHex("0201"));
        EXPECT_EQ(scenes->strgrdCommands->Cells(2, 5), QStringLiteral("^C005"));
        EXPECT_EQ(scenes->strgrdCommands->Cells(3, 1), QStringLiteral("Evening scene"));
        EXPECT_EQ(scenes->strgrdTarget->Cells(1, 1), QStringLiteral("1"));
        ExpectNoMessages();
        Close(editor, HaiToBusFormName);
    }
}

TEST_F(HaiCmEditorBus, ButtonsAreSavedAsTenRemarksAndOneSettingsWriteAndReadBackEqual)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        auto* editor = Open<TfrmHaiToBus>(language, Hai, HaiToBusFormName);
        ASSERT_NE(editor, nullptr);
        bus.Requests.clear();
        editor->pagel->setCurrentWidget(editor->TabSheet1);
        THaiButtonPage* page = editor->TabSheet1;
        TZanStringGrid* buttons = page->asdBtnInfos;
        EXPECT_EQ(page->asdButtons->Cells(2, 3), QStringLiteral("3 Button Tab/Press <->OFF/ON"));
        ASSERT_EQ(bus.PayloadsOf(0x023C).size(), 10u);
        EXPECT_EQ(bus.PayloadsOf(0x023C).back(), QByteArray::fromHex("03010a"));
        EXPECT_EQ(bus.PayloadsOf(0x0238), std::vector<QByteArray>{QByteArray::fromHex("0301")});
        EXPECT_EQ(buttons->Cells(2, 1), QStringLiteral("Door button"));
        const QString off = GetLanguageText("frmEditRestDayNew", "05046");
        const QString on = GetLanguageText("frmNewAirSet", "00016");
        EXPECT_EQ(buttons->Cells(5, 1), off);

        // "Same in same column" in the first button's row copies nothing.
        TypeIntoCell(buttons, 3, 1, QStringLiteral("4"));
        buttons->setCurrentCell(buttons->TableRow(1), buttons->TableCol(3));
        page->chbSameCol->click();
        EXPECT_EQ(Column(buttons, 3, 3), QStringList({"4", "0", "0"}));
        page->chbSameCol->click();
        // In another row it copies that cell into its column of every button and unticks itself.
        TypeIntoCell(buttons, 4, 2, QStringLiteral("33"));
        buttons->setCurrentCell(buttons->TableRow(2), buttons->TableCol(4));
        page->chbSameCol->click();
        EXPECT_EQ(Column(buttons, 4, 10), QStringList(10, QStringLiteral("33")));
        EXPECT_FALSE(page->chbSameCol->isChecked());

        TypeIntoCell(buttons, 2, 3, QStringLiteral("Garage"));
        TypeIntoCell(buttons, 6, 2, QStringLiteral("9"));
        ChooseInCell(buttons, 5, 2, on);

        // A switch number above 255 is refused before anything is sent.
        TypeIntoCell(buttons, 6, 4, QStringLiteral("300"));
        bus.Requests.clear();
        TestMessages().Clear();
        QTest::mouseClick(page->btnStatusSave, Qt::LeftButton);
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        TypeIntoCell(buttons, 6, 4, QStringLiteral("0"));

        QStringList shown;
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 6; ++col)
                shown << buttons->Cells(col, row);
        bus.Requests.clear();
        QTest::mouseClick(page->btnStatusSave, Qt::LeftButton);
        std::vector<quint16> expectedOps(10, 0x023E);
        expectedOps.push_back(0x023A);
        EXPECT_EQ(SentOps(), expectedOps);
        const std::vector<QByteArray> remarks = bus.PayloadsOf(0x023E);
        ASSERT_EQ(remarks.size(), 10u);
        EXPECT_EQ(remarks[0], QByteArray::fromHex("030101") + RemarkBytes("Door button", '\0'));
        EXPECT_EQ(remarks[2], QByteArray::fromHex("030103") + RemarkBytes("Garage", '\0'));
        ASSERT_EQ(bus.PayloadsOf(0x023A).size(), 1u);
        const QByteArray settings = bus.PayloadsOf(0x023A).front();
        ASSERT_EQ(settings.size(), 52);
        EXPECT_EQ(settings.left(12), QByteArray::fromHex("0301" "0004210001" "0100210901"));
        ExpectNoMessages();

        // Read back: the grid shows what was saved.
        page->asdButtons->setCurrentCell(page->asdButtons->TableRow(2), 0);
        page->asdButtons->setCurrentCell(page->asdButtons->TableRow(1), 0);
        QStringList readBack;
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 6; ++col)
                readBack << buttons->Cells(col, row);
        EXPECT_EQ(readBack, shown);

        // The converter stops answering: Read times out and the buttons shown stay.
        bus.FindDevice(Sub, Hai)->Silent = true;
        TestMessages().Clear();
        QTest::mouseClick(page->bibtnReadbtn, Qt::LeftButton);
        bus.FindDevice(Sub, Hai)->Silent = false;
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        QStringList kept;
        for (int row = 1; row <= 10; ++row)
            for (int col = 1; col <= 6; ++col)
                kept << buttons->Cells(col, row);
        EXPECT_EQ(kept, shown);
        Close(editor, HaiToBusFormName);
    }
}

TEST_F(HaiCmEditorBus, TheAirConditionersReadAreWrittenBackEachToItsOwnNumber)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        auto* editor = Open<TfrmCM2Zan>(language, CM, CM2ZanFormName);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text(), QStringLiteral("AC gateway"));
        // The address change by MAC takes 1..254 only: 0 names no device, 255 every device of a sub-net.
        for (const char* address : {"0", "255"}) {
            SCOPED_TRACE(address);
            THaiCmDevicePage* device = editor->tabsheetPanel;
            RetypeAndLeave(device->NewSubNetEdit, QLatin1String(address));
            RetypeAndLeave(device->NewDeviceIDEdit, QStringLiteral("5"));
            bus.Requests.clear();
            device->bitbtnModifySubNetIDAndDeviceIDClick();
            EXPECT_TRUE(bus.Requests.empty());
            EXPECT_FALSE(TestMessages().Messages.isEmpty());
            TestMessages().Clear();
        }
        bus.Requests.clear();
        editor->pagel->setCurrentWidget(editor->tabsheetKeyFun);
        TCM2ZanMapPage* page = editor->tabsheetKeyFun;
        TZanStringGrid* grid = page->strgrdCMD;
        EXPECT_EQ(SentOps(), std::vector<quint16>({0x0240, 0x0244, 0x0240, 0x0244, 0x0240, 0x0244}));
        EXPECT_EQ(Column(grid, 1, 3), QStringList({"1", "2", "3"}));
        EXPECT_EQ(Column(grid, 3, 3), QStringList({"AC 1", "AC 2", "AC 3"}));
        const QString on = GetLanguageText("frmCopyHoliday", "00012");
        const QString off = GetLanguageText("frmCopyHoliday", "00011");
        EXPECT_EQ(grid->Cells(2, 1), on);
        EXPECT_EQ(grid->Cells(5, 2), QStringLiteral("2"));
        for (int col = 6; col <= 13; ++col)
            EXPECT_FALSE(page->IsOptionTicked(col, 2)) << col;

        // Boxes 7 and 9 of air conditioner 2 ticked with the space bar, air conditioner 3 switched off.
        for (int col : {7, 9}) {
            grid->setCurrentCell(grid->TableRow(2), grid->TableCol(col));
            GiveFocus(grid);
            QTest::keyClick(grid, Qt::Key_Space);
        }
        EXPECT_TRUE(page->IsOptionTicked(7, 2));
        EXPECT_TRUE(page->IsOptionTicked(9, 2));
        ChooseInCell(grid, 2, 3, off);
        TypeIntoCell(grid, 3, 1, QStringLiteral("Lobby"));

        // The range edits changed after reading: "17" is put right to 1, and the store still writes the rows read.
        RetypeAndLeave(page->editFrmQue, QStringLiteral("17"));
        EXPECT_EQ(page->editFrmQue->text(), QStringLiteral("1"));
        RetypeAndLeave(page->editToQue, QStringLiteral("6"));
        bus.Requests.clear();
        QTest::mouseClick(page->btnEditKeyFun, Qt::LeftButton);
        EXPECT_EQ(SentOps(), std::vector<quint16>({0x0246, 0x0242, 0x0246, 0x0242, 0x0246, 0x0242}));
        EXPECT_EQ(bus.PayloadsOf(0x0246).front(), QByteArray(1, '\1') + RemarkBytes("Lobby", ' '));
        const std::vector<QByteArray> written = bus.PayloadsOf(0x0242);
        ASSERT_EQ(written.size(), 3u);
        EXPECT_EQ(written[1], QByteArray::fromHex("0201000202010300000000000000"));
        EXPECT_EQ(written[2].left(2), QByteArray::fromHex("0300"));
        ExpectNoMessages();

        // An address byte that is no number 0..255 is refused before anything is sent.
        TypeIntoCell(grid, 4, 2, QStringLiteral("300"));
        bus.Requests.clear();
        QTest::mouseClick(page->btnEditKeyFun, Qt::LeftButton);
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();

        // Read back: what was stored.
        RetypeAndLeave(page->editToQue, QStringLiteral("3"));
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        EXPECT_EQ(Column(grid, 3, 3), QStringList({"Lobby", "AC 2", "AC 3"}));
        EXPECT_EQ(Column(grid, 2, 3), QStringList({on, on, off}));
        for (int col = 6; col <= 13; ++col)
            EXPECT_EQ(page->IsOptionTicked(col, 2), col == 7 || col == 9) << col;

        // Without the right to modify nothing is written.
        CurUserIsAdmin = false;
        CurUserIsCanModify = false;
        bus.Requests.clear();
        QTest::mouseClick(page->btnEditKeyFun, Qt::LeftButton);
        EXPECT_TRUE(bus.Requests.empty());
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        Close(editor, CM2ZanFormName);
    }
}

} // namespace

} // namespace test_HaiCmEditorBus
