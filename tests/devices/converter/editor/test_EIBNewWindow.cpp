// The newer EIB converter window against the simulated 1040 on the fake clock: the lighting rows with their valid
// text and row editors, what a save sends (marked rows only, never a row with a value outside its range, nothing
// without the modify right), the curtain mode read before the entries and written before them, the range and zone
// checks, and the scene targets' texts.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewEntryPage.h"
#include "devices/converter/pages/unitEIBNewScenePage.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEibNew.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace test_EIBNewWindow {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 EibNew = 138;

// Fixture with one simulated 1040 and the window with that converter already chosen. Tests work
// the pages' fields and buttons, then look at the frames by operation code and at the entries the
// converter holds. In the frames 0x0154 reads an entry and 0x0156 writes one, while 0x0192 reads
// the curtain mode and 0x0194 writes it.
class EIBNewWindow : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        PresetSimEibNewConverter(bus.AddDevice(Sub, EibNew, 1040, "Villa EIB"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
                                           "select 1, 1, 138, 1040, Model from defDeviceType where DeviceType=1040")));
        // The transport is in place before the window is made, so whatever the window sends
        // reaches the simulated bus.
        SetBusTransport(&loop);
        CurUserIsCanModify = true;
        LanguageType = 1;
        window = new TfrmEibNew();
        // The window's own list text is handed back to TakeDevice, so the test does not depend on
        // how that text is built.
        const QString listed = window->tabsheetLighting->cboDevice->itemText(0);
        ASSERT_FALSE(listed.isEmpty());
        window->TakeDevice(listed);
        // Frames sent while the converter was chosen are no part of any test.
        loop.Frames.clear();
    }
    void TearDown() override
    {
        // Deleted while transport and bus still exist. If SetUp stopped early the pointer is null,
        // and deleting null does nothing.
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Converter() { return *bus.FindDevice(Sub, EibNew); }
    // The codes stand in the order sent, which is how the tests check that the curtain mode comes
    // before the rows.
    QList<quint16> SentOps() const
    {
        QList<quint16> ops;
        for (const QByteArray& frame : loop.Frames)
            ops << TSent(frame).View.OperationCode();
        return ops;
    }
    // Payloads of one operation in the order sent; the result is empty when that operation was
    // never sent.
    std::vector<QByteArray> Payloads(quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TSent(frame).View.OperationCode() == op)
                payloads.push_back(TSent(frame).Payload);
        return payloads;
    }
    // The page shown (and read with its zone and range as they stand).
    TEIBNewEntryPage* ShowPage(TEIBNewEntryPage* page)
    {
        window->PageEIB->setCurrentWidget(page);
        return page;
    }
    void ReadRange(TEIBNewEntryPage* page, const char* zone, const char* from, const char* to)
    {
        page->editZone->setText(QLatin1String(zone));
        page->editFrom->setText(QLatin1String(from));
        page->editTo->setText(QLatin1String(to));
        // Cleared after the fields are filled and just before the click, so only the frames of
        // this read remain.
        loop.Frames.clear();
        QTest::mouseClick(page->btnRead, Qt::LeftButton);
    }
    QStringList Row(const TZanStringGrid* grid, int row) const
    {
        QStringList cells;
        // Leaves out the first and the last column, which gives seven texts for an entry row: list
        // index 0 is column 1.
        for (int col = 1; col < grid->ColCount() - 1; ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    // An editor over the row typed and left (stored into the row as leaving it does).
    void Edit(int row, QLineEdit* TEIBNewEntryGrid::*editor, const QString& text)
    {
        // The editors belong to the current row, so the row is chosen before the text is set, and
        // StoreEditors then writes them back. TableRow turns the grid's row number into the one
        // setCurrentCell takes.
        TEIBNewEntryGrid* grid = window->strData;
        grid->setCurrentCell(grid->TableRow(row), 0);
        (grid->*editor)->setText(text);
        grid->StoreEditors();
    }

    TSimBus bus;
    // Built on the bus, so it has to be declared after it.
    TSimLoopTransport loop{bus, clock};
    TfrmEibNew* window = nullptr;
};

TEST_F(EIBNewWindow, LightingRowsShowTheirValidTextAndTheValidListSetsTheLightNumber)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetLighting);
    // Lighting and curtain share a single grid, which moves onto the page that is shown.
    EXPECT_EQ(window->strData->parentWidget(), page);
    ReadRange(page, "1", "1", "2");
    // Each entry is asked for by its own frame: kind 00 for lighting, zone 01, then entry 01 or
    // 02.
    EXPECT_EQ(Payloads(0x0154), (std::vector<QByteArray>{QByteArray::fromHex("000101"), QByteArray::fromHex("000102")}));
    EXPECT_EQ(Row(window->strData, 1), QStringList({"1", "Valid", "1", "3", "1", "10", "3"}));
    EXPECT_EQ(Row(window->strData, 2), QStringList({"2", "Invalid", "1", "255", "0", "0", "0"})) << "light 255";

    // Valid chosen on row 2: light number 1; the row is marked but its zero addresses keep it from being sent.
    TEIBNewEntryGrid* grid = window->strData;
    grid->setCurrentCell(grid->TableRow(2), 0);
    grid->cboValid->setCurrentIndex(1);
    // The handler is called directly after the index is set, in place of a user's choice from the
    // list.
    grid->cboValidChange();
    grid->StoreEditors();
    // The light number was 255, which stands for Invalid, so choosing Valid has to replace it.
    EXPECT_EQ(grid->Cells(4, 2), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("Valid"));
    EXPECT_TRUE(grid->IsMarked(2));
    EXPECT_FALSE(grid->IsMarked(1));
    loop.Frames.clear();
    TestMessages().Clear();
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_TRUE(Payloads(0x0156).empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the row's value out of range is named";

    // With its target typed, only that row is sent: 8 bytes, read back equal.
    Edit(2, &TEIBNewEntryGrid::SubNetID, QStringLiteral("2"));
    Edit(2, &TEIBNewEntryGrid::DeviceID, QStringLiteral("30"));
    Edit(2, &TEIBNewEntryGrid::editParam1, QStringLiteral("4"));
    loop.Frames.clear();
    TestMessages().Clear();
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    // The bytes are kind 00, zone 01, entry 02 and then columns 3 to 7 of the row: 01, light 01,
    // subnet 02, device 1e (30) and parameter 04.
    EXPECT_EQ(Payloads(0x0156), std::vector<QByteArray>{QByteArray::fromHex("0001020101021e04")});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_EQ(SimEibNewEntry(Converter(), 0, 1, 2), QByteArray::fromHex("0001020101021e04"));
    // Rows count from the start of the range, so entry 2 read alone stands in row 1.
    ReadRange(page, "1", "2", "2");
    EXPECT_EQ(Row(window->strData, 1), QStringList({"2", "Valid", "1", "1", "2", "30", "4"}));
}

TEST_F(EIBNewWindow, AnEmptiedEditorCountsAsZeroAndTheLightNumberSetsTheValidText)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetLighting);
    ReadRange(page, "1", "1", "1");
    // The reverse of choosing from the valid list: the number 255 typed turns the text to Invalid.
    Edit(1, &TEIBNewEntryGrid::editLightNo, QStringLiteral("255"));
    EXPECT_EQ(window->strData->Cells(2, 1), QStringLiteral("Invalid"));
    Edit(1, &TEIBNewEntryGrid::editParam1, QString());
    EXPECT_EQ(window->strData->Cells(7, 1), QStringLiteral("0"));
    EXPECT_TRUE(window->strData->IsMarked(1));
}

TEST_F(EIBNewWindow, SavesNeedTheModifyRight)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetLighting);
    ReadRange(page, "1", "1", "1");
    Edit(1, &TEIBNewEntryGrid::editLightNo, QStringLiteral("9"));
    // The right is taken away only after the edit, as it is the save that checks it.
    CurUserIsCanModify = false;
    loop.Frames.clear();
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());
    CurUserIsCanModify = true;
    // The row is not edited again: the save without the right left its mark, so the second click
    // sends it with light 09.
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(Payloads(0x0156), std::vector<QByteArray>{QByteArray::fromHex("0001010109010a03")});
}

TEST_F(EIBNewWindow, TheCurtainModeIsReadBeforeTheEntriesAndWrittenBeforeTheRows)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetCurtain);
    EXPECT_EQ(window->strData->parentWidget(), page) << "the grid moved onto the curtain page";
    ReadRange(page, "2", "1", "1");
    // Zone 2 with a range of one entry gives one mode request and one entry request.
    EXPECT_EQ(SentOps(), (QList<quint16>{0x0192, 0x0154}));
    EXPECT_TRUE(page->rbtnScene->isChecked()) << "mode 2 of zone 2";
    EXPECT_EQ(Row(window->strData, 1), QStringList({"1", "Valid", "2", "1", "2", "20", "1"}));

    // Curtain control chosen and a row changed: the mode first, then the row; both read back.
    page->rbtnCurtain->setChecked(true);
    Edit(1, &TEIBNewEntryGrid::editParam1, QStringLiteral("2"));
    loop.Frames.clear();
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(SentOps(), (QList<quint16>{0x0194, 0x0156}));
    // Zone 02 and mode 01, curtain control; the scene button checked above stood for mode 2.
    EXPECT_EQ(Payloads(0x0194), std::vector<QByteArray>{QByteArray::fromHex("0201")});
    // Kind 01 is curtain, then zone 02 and entry 01. Only the last byte, the parameter, differs
    // from the row read: 02 instead of 01.
    EXPECT_EQ(Payloads(0x0156), std::vector<QByteArray>{QByteArray::fromHex("0102010201021402")});
    EXPECT_EQ(SimEibNewCurtainMode(Converter(), 2), 1);
    // Reading again replaces what the page shows, so the checks below see the converter's values
    // and not those typed.
    ReadRange(page, "2", "1", "1");
    EXPECT_TRUE(page->rbtnCurtain->isChecked());
    EXPECT_EQ(window->strData->Cells(7, 1), QStringLiteral("2"));
}

TEST_F(EIBNewWindow, ACurtainSaveWithoutAModeSendsNothingAndAsksForOne)
{
    // ShowPage is not used here, because showing the page would read the mode from the converter
    // and check one of the two buttons.
    TEIBNewEntryPage* page = window->tabsheetCurtain;
    page->cboDevice->setCurrentIndex(0);
    ASSERT_FALSE(page->rbtnCurtain->isChecked() || page->rbtnScene->isChecked());
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEIBNew", "00014")});
}

TEST_F(EIBNewWindow, RefusedWritesKeepTheirMarks)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetLighting);
    ReadRange(page, "1", "1", "1");
    Edit(1, &TEIBNewEntryGrid::editLightNo, QStringLiteral("9"));
    Converter().RefuseWrites = true;
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    // The light number, the fifth byte, is still 03 on the converter and not the 09 typed.
    EXPECT_EQ(SimEibNewEntry(Converter(), 0, 1, 1), QByteArray::fromHex("0001010103010a03"));
    Converter().RefuseWrites = false;
    loop.Frames.clear();
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    // The mark survived the refusal, so the same row goes out without another edit.
    EXPECT_EQ(Payloads(0x0156).size(), 1u) << "the row is sent again";
    EXPECT_EQ(SimEibNewEntry(Converter(), 0, 1, 1), QByteArray::fromHex("0001010109010a03"));
}

TEST_F(EIBNewWindow, NumberFieldsOutsideTheirRangeAreResetAndARangeBackwardsReadsNothing)
{
    TEIBNewEntryPage* page = ShowPage(window->tabsheetLighting);
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const char* kept;
    };
    TEIBNewEntryGrid* grid = window->strData;
    // The pairs sit on the edges of the ranges: zone 28 stays and 29 becomes 1, light number 255
    // stays and 256 becomes 1. Subnet 255 is out of range, although a light number of 255 is
    // allowed.
    const Case cases[] = {{page->editZone, "29", "1"},      {page->editZone, "28", "28"},
                          {page->editFrom, "0", "1"},     {page->editTo, "99", "99"},
                          {window->tabsheetScene->editSceneNo, "13", "1"}, {grid->editLightNo, "256", "1"},
                          {grid->editLightNo, "255", "255"}, {grid->SubNetID, "255", "1"},
                          {grid->editParam1, "x", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.edit->clear();
        // Typed key by key into an emptied field, so the check runs as it does for a user.
        QTest::keyClicks(c.edit, QLatin1String(c.typed));
        EXPECT_EQ(c.edit->text(), QLatin1String(c.kept));
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "without a message";
    // From 5 to 4 holds no entry: nothing is sent, and the rows shown before are emptied instead
    // of kept.
    ReadRange(page, "1", "5", "4");
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_TRUE(window->strData->Cells(1, 1).isEmpty());
}

TEST_F(EIBNewWindow, SceneTargetsShowTheirKindsTexts)
{
    // Target 3 of scene 1: a single channel with run time 0x012C; target 4: a kind the window shows as numbers.
    SetSimEibNewEntry(Converter(), QByteArray::fromHex("02010103" "04010a0364" "012c"));
    // Kind 0b has no texts of its own, so its parameters 07 and 08 are shown as plain numbers.
    SetSimEibNewEntry(Converter(), QByteArray::fromHex("02010104" "0b010a0708" "0000"));
    // Targets 5 to 7: panel controls of type 12 (the buzzer) with ON as 1, OFF, and of type 13, which shows nothing.
    SetSimEibNewEntry(Converter(), QByteArray::fromHex("02010105" "0e010a0c01" "0000"));
    // Differs from target 5 only in the last parameter: 00 shows OFF where 01 shows ON.
    SetSimEibNewEntry(Converter(), QByteArray::fromHex("02010106" "0e010a0c00" "0000"));
    SetSimEibNewEntry(Converter(), QByteArray::fromHex("02010107" "0e010a0d32" "0000"));
    TEIBNewScenePage* page = window->tabsheetScene;
    window->PageEIB->setCurrentWidget(page);
    // The range has to reach 7, or the targets set above would not all be read.
    page->editSceneTo->setText(QStringLiteral("7"));
    loop.Frames.clear();
    QTest::mouseClick(page->btnSceneRead, Qt::LeftButton);
    EXPECT_EQ(Payloads(0x0154).front(), QByteArray::fromHex("02010101")) << "zone, scene, then the entry";
    const TZanStringGrid* grid = page->strVacation;
    const QString channel = GetLanguageText("public", "99912");
    const QString level = GetLanguageText("frmQueControl", "00647");
    const QString runTime = GetLanguageText("frmQueControl", "00646");
    // Gives columns 1 to 9 of a row. The list counts from 0, so row(3)[8] is column 9, the run
    // time, and mid(6) starts at column 7.
    auto row = [&](int r) {
        QStringList cells;
        for (int col = 1; col <= 9; ++col)
            cells << grid->Cells(col, r);
        return cells;
    };
    EXPECT_EQ(row(1), QStringList({"1", "1", "1", "1", "10", GetGroupMemberTypeNoteFrmGroupMemberType(4), "3(" + channel + ")",
                                   "100(" + level + ")", "0:5(" + runTime + ")"}));
    EXPECT_EQ(row(2), QStringList({"2", "1", "1", "1", "50", GetGroupMemberTypeNoteFrmGroupMemberType(0),
                                   "1(" + GetLanguageText("public", "99840") + ")",
                                   "2(" + GetLanguageText("public", "99841") + ")", "N/A"}));
    // 0x012C is 300 seconds, shown as minutes and seconds: 5:0.
    EXPECT_EQ(row(3)[8], "5:0(" + runTime + ")");
    EXPECT_EQ(row(4).mid(6), QStringList({"7", "8", "N/A"}));
    const QString state = GetLanguageText("public", "99844");
    // Looks up the expected note in the table of panel control types, so the test does not fix its
    // wording.
    const auto controlType = [](int id) {
        return GetNoteFrmID(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), id);
    };
    EXPECT_EQ(row(5).mid(5), QStringList({GetGroupMemberTypeNoteFrmGroupMemberType(14), controlType(12),
                                          "ON(" + state + ")", "N/A"}));
    EXPECT_EQ(row(6)[7], "OFF(" + state + ")");
    // Type 13 shows its note but leaves the value blank, although the entry holds 32 there.
    EXPECT_EQ(row(7).mid(6), QStringList({controlType(13), "", "N/A"}));

    // The control-target editor takes these rows and gives its columns back.
    const TTargetGridRows rows = window->TargetGridRows(TTargetCallerGrid::VacationTargets);
    // Seven targets and the heading row make eight. The rows keep the grid's own numbering, so
    // rows[3][9] is the cell that row(3)[8] gave above.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[3][9], "5:0(" + runTime + ")");
    // One row of three texts goes into columns 1, 4 and 5 of row 1; columns 2 and 3 keep what they
    // had.
    window->TakeTargetGridRows(TTargetCallerGrid::VacationTargets, {{"3", "2", "20"}}, {1, 4, 5});
    EXPECT_EQ(row(1).mid(0, 5), QStringList({"3", "1", "1", "2", "20"}));
    // This window has no such grid, so asking for it gives no rows.
    EXPECT_TRUE(window->TargetGridRows(TTargetCallerGrid::Objects).isEmpty());
}

} // namespace

} // namespace test_EIBNewWindow
