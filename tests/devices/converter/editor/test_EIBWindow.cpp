// The EIB converter window against the simulated 1000 (60 entries) and 1001 (254 entries) on the fake clock: the
// table page's rows by model and kind, out-of-range kinds and directions shown and kept as 0, the gauge above 10
// rows, entries read once, the range checks, a read that fails half-way; the device page's physical address and
// the check byte's addend.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/eib/zanEibCheckAddend.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBDevicePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_EIBWindow {

namespace {

// Drives a real TfrmEIB over a simulated bus and judges it by three things: the frames sent, the
// grid and edit texts, and the messages raised. ReadTable fills in the range and activates a
// device in the combo box, the window's requests go through loop to the simulated converter, and
// the replies end up in EIBTable and the grid. The window, the transport and the rights flag are
// shared through globals, so SetUp builds them afresh and TearDown undoes the transport. Tests
// clear loop.Frames or the messages just before the step they judge.
constexpr quint8 Sub = 1;
constexpr quint8 Eib60 = 134;    // 1000
constexpr quint8 Eib254 = 135;   // 1001

// Holds one simulated bus with both converter models and one open window. Tests change it freely,
// since each test gets a new fixture.
class EIBWindow : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        PresetSimEibConverter(bus.AddDevice(Sub, Eib60, 1000, "Hall EIB"));
        TSimDevice& eib254 = bus.AddDevice(Sub, Eib254, 1001, "Office EIB");
        PresetSimEibConverter(eib254);
        // Entry 3: direction 5 and kind 20, beyond what the window knows; entry 4: a broadcast switch at 50 %
        // in 300 seconds.
        SetSimEIBEntry(eib254, 2, QByteArray::fromHex("0a0305010b" "140101012c"));
        // The bytes in order: 0x0b is 1 * 8 + 3, shown as groups 1 and 3, then sub group 4,
        // direction 1, sub-net 1, device 0x0c = 12, kind 7, 0xff shown as "All zones", level 0x32
        // = 50, and 0x012c = 300 seconds, shown as "5:0". The index is zero-based, so 3 is the row
        // numbered 4.
        SetSimEIBEntry(eib254, 3, QByteArray::fromHex("0b0401010c" "07ff32012c"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
                                           "select 1, 1, 134, 1000, Model from defDeviceType where DeviceType=1000 "
                                           "union select 2, 1, 135, 1001, Model from defDeviceType where DeviceType=1001")));
        SetBusTransport(&loop);
        // A global that two tests switch off, so it has to be set again for every test.
        CurUserIsCanModify = true;
        LanguageType = 1;
        window = new TfrmEIB();
        // From here loop.Frames holds only what a test itself causes; some tests compare the whole
        // list without clearing it first.
        loop.Frames.clear();
    }
    void TearDown() override
    {
        delete window;
        // The global transport points at a member of this fixture and would dangle once the
        // fixture is destroyed.
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // Operation codes of the frames since the last clear, in sending order, so a comparison checks
    // both the count and the sequence.
    QList<quint16> SentOps() const
    {
        QList<quint16> ops;
        for (const QByteArray& frame : loop.Frames)
            ops << TSent(frame).View.OperationCode();
        return ops;
    }
    // The table page shows the converter's entries from..to.
    void ReadTable(quint8 deviceID, int from, int to)
    {
        TEIBTablePage* page = window->tabsheetConfig;
        window->pagel->setCurrentWidget(page);
        page->editFrm->setText(QString::number(from));
        page->editTo->setText(QString::number(to));
        // The trailing dash closes the device number: "1-13-" would not match an entry starting
        // "1-134-".
        const int index = page->cboDeviceInConfig->findText(QStringLiteral("%1-%2-").arg(Sub).arg(deviceID),
                                                            Qt::MatchStartsWith);
        // A failed ASSERT leaves only this helper, not the calling test, so callers that depend on
        // the rows check HasFatalFailure() afterwards.
        ASSERT_GE(index, 0);
        page->cboDeviceInConfig->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the
        // signal that starts the read is emitted by hand. The range must already be in the edits.
        emit page->cboDeviceInConfig->activated(index);
    }
    // Starts at column 1, so first() is the entry's number, and an empty first cell means a row
    // that was not filled.
    QStringList Row(int row) const
    {
        QStringList cells;
        const TZanStringGrid* grid = window->tabsheetConfig->strgrdEIB;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        return cells;
    }

    // Declared before loop, which is built on it; members are constructed in this order.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TfrmEIB* window = nullptr;
};

TEST_F(EIBWindow, TheRowsShowEachModelsEntriesWithTheirLabels)
{
    struct Case {
        quint8 deviceID;
        int row;
        QStringList cells;
    };
    // Model 1000 rows have ten cells and 1001 rows eleven, so comparing whole lists also checks
    // the column count. Run times are not padded: 90 seconds read "1:30", 300 read "5:0".
    const Case cases[] = {
        // Model 1000: data type 0 names a channel, type 2 a zone and a scene; the valid flag's text.
        {Eib60, 1, {"1", "1", "0", "1", "1", "10", "Switch 1 bit", "3(Channel)", "N/A", "Yes"}},
        {Eib60, 2, {"2", "1", "1", "2", "1", "50", "Scene 1 byte", "2(Zone)", "5(Scene)", "Yes"}},
        // The other models: kind, parameters, run time "m:s" and direction.
        {Eib254, 1, {"1", "1", "0", "1", "1", "20", "Scene(1 byte)", "1(Zone)", "N/A", "N/A", "Zan BUS-->EIB"}},
        {Eib254, 2,
         {"2", "1", "1", "2", "1", "10", "Single channel switch(1 bit)", "4(Channel)", "100(Level(%))", "1:30",
          "EIB-->Zan BUS"}},
        {Eib254, 3, {"3", "1", "2", "3", "1", "11", "Scene(1 byte)", "1(Zone)", "N/A", "N/A", "Invalid"}},
        {Eib254, 4,
         {"4", "1", "3", "4", "1", "12", "Broadcast Channels Switch(1 bit)", "All zones", "50(Level(%))", "5:0",
          "Zan BUS-->EIB"}},
    };
    // Eib254 comes last, so EIBTable still holds its entries for the checks after the loop.
    for (const quint8 deviceID : {Eib60, Eib254}) {
        const int rows = deviceID == Eib60 ? 2 : 4;
        ReadTable(deviceID, 1, rows);
        ASSERT_FALSE(HasFatalFailure());
        // One more than the entries, for the heading row 0.
        EXPECT_EQ(window->tabsheetConfig->strgrdEIB->RowCount(), rows + 1);
        for (const Case& c : cases)
            if (c.deviceID == deviceID) {
                SCOPED_TRACE(c.row);
                EXPECT_EQ(Row(c.row), c.cells);
            }
    }
    // What was shown as 0 is what the table keeps, so that a later write sends it.
    EXPECT_EQ(EIBTable[2].Direction, 0);
    // The received kind 20 became 0, which is why row 3 carries the same "Scene(1 byte)" label as
    // row 1.
    EXPECT_EQ(EIBTable[2].Kind, 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

// Tries both sides of the gauge's limit: 10 rows leave it at 0, 11 take it to 100.
TEST_F(EIBWindow, MoreThanTenRowsShowTheGaugeAndEntriesAreReadOnce)
{
    for (const int rows : {10, 11}) {
        SCOPED_TRACE(rows);
        delete window;
        // The second round expects 11 requests, not just one for entry 11, so a new window must
        // start with no entry counted as read.
        window = new TfrmEIB();
        loop.Frames.clear();
        ReadTable(Eib254, 1, rows);
        // One request per entry. The parentheses choose the constructor that repeats the value
        // rows times.
        EXPECT_EQ(SentOps(), QList<quint16>(rows, 0xC080));
        EXPECT_EQ(window->Gauge()->Progress(), rows > 10 ? 100 : 0);
        EXPECT_EQ(window->stabar->PanelText(0), GetLanguageText("frmEIB", "00015"));
        EXPECT_EQ(window->tabsheetConfig->lblCurEIBTableIDValue->text(), QStringLiteral("1"));
    }
    // Read again, the loaded entries come from the table; the range label counts 254 entries.
    loop.Frames.clear();
    // The window of the last round is still open with range 1 to 11, all of it loaded.
    QTest::mouseClick(window->tabsheetConfig->bitbtnOK, Qt::LeftButton);
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(Row(11).first(), QStringLiteral("11"));
    EXPECT_TRUE(window->tabsheetConfig->lblFrm->text().contains(QStringLiteral("254 ")))
        << window->tabsheetConfig->lblFrm->text().toStdString();
    // The refresh forgets them: the converter is asked again.
    window->tabsheetConfig->pomnuitemRefreshInConfig->trigger();
    EXPECT_EQ(SentOps(), QList<quint16>(11, 0xC080));
}

// Covers an end beyond each model's count, a start below 1, a reversed range and text that is no
// number.
TEST_F(EIBWindow, ARangeThatDoesNotFitTheModelSendsNothing)
{
    ReadTable(Eib60, 1, 2);
    ASSERT_FALSE(HasFatalFailure());
    TEIBTablePage* page = window->tabsheetConfig;
    struct Case {
        quint8 deviceID;
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{Eib60, "1", "61"}, Case{Eib60, "0", "3"}, Case{Eib254, "1", "255"},
                          Case{Eib254, "5", "4"}, Case{Eib254, "N/A", "4"}, Case{Eib254, "x", "4"}}) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        // A valid read first selects the model whose limit applies and leaves row 1 to be checked
        // afterwards. Its own frames and messages are cleared before the click.
        ReadTable(c.deviceID, 1, 1);
        page->editFrm->setText(QLatin1String(c.from));
        page->editTo->setText(QLatin1String(c.to));
        loop.Frames.clear();
        TestMessages().Clear();
        QTest::mouseClick(page->bitbtnOK, Qt::LeftButton);
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(Row(1).first(), QStringLiteral("1")) << "the rows read stay";
    }
}

TEST_F(EIBWindow, AFailedReadStopsWithTheRowsReadSoFar)
{
    // Entries 1 and 2 are answered; from the third read request on the converter stays silent.
    bus.FindDevice(Sub, Eib254)->FailFrom(0xC080, 3);
    ReadTable(Eib254, 1, 4);
    EXPECT_EQ(Row(1).first(), QStringLiteral("1"));
    EXPECT_EQ(Row(2).first(), QStringLiteral("2"));
    EXPECT_TRUE(Row(3).first().isEmpty());
    // Comparing the whole list proves a single message: entry 4 does not add one of its own.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99915")});
    EXPECT_NE(window->stabar->PanelText(0), GetLanguageText("frmEIB", "00015"));
    // The button must come back after a failure, or the read could not be repeated.
    EXPECT_TRUE(window->tabsheetConfig->bitbtnOK->isEnabled());
}

TEST_F(EIBWindow, ThePhysicalAddressIsReadAndWrittenFromTheDevicePage)
{
    window->ReceiveValueFrmSrcForm(Sub, Eib254, 1001, QStringLiteral("EIB converter 254"));
    TEIBDevicePage* page = window->tabsheetDevice;
    EXPECT_EQ(SentOps(), (QList<quint16>{0x000E, 0xF003, 0xF255}));
    // The remark shown is the simulated device's own, not the text handed over in the call above.
    EXPECT_EQ(page->editDeviceRemark->text(), QStringLiteral("Office EIB"));
    EXPECT_EQ(QStringList({page->editZoneAddr->text(), page->editLineAddr->text(), page->editDeviceAddr->text()}),
              QStringList({"1", "2", "21"}));

    // A zone beyond 15 is refused with a message; nothing is sent.
    page->editZoneAddr->setText(QStringLiteral("16"));
    loop.Frames.clear();
    page->bitbtnSavePhysicalAddressClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // Zone 3, line 2, device 7 travel as 0x32, 7 and the converter keeps them.
    page->editZoneAddr->setText(QStringLiteral("3"));
    // The line edit keeps the 2 read earlier, so the first byte is 3 * 16 + 2 = 0x32. Each half
    // has four bits, hence the limit of 15.
    page->editDeviceAddr->setText(QStringLiteral("7"));
    TestMessages().Clear();
    page->bitbtnSavePhysicalAddressClick();
    EXPECT_EQ(SentOps(), QList<quint16>{0xF257});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_EQ(SimEIBPhysicalAddress(*bus.FindDevice(Sub, Eib254)), QByteArray::fromHex("3207"));
    EXPECT_FALSE(page->bitbtnSavePhysicalAddress->isEnabled());

    // Without the modify right nothing is written.
    CurUserIsCanModify = false;
    loop.Frames.clear();
    // The handler is called directly because the button is disabled after the save; a mouse click
    // would do nothing and prove nothing about the right.
    page->bitbtnSavePhysicalAddressClick();
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(EIBWindow, TheCheckAddendIsAProjectValueChangedWithTheModifyRight)
{
    TEIBDevicePage* page = window->tabsheetDevice;
    EXPECT_EQ(page->editCheckAddend->text(), QStringLiteral("0"));
    struct Case {
        const char* typed;
        bool modify;
        quint8 kept;
        int messages;
    };
    // The order matters, since each case starts from the value the one before kept: 256 does not
    // fit a byte and "x" is no number, so both bring a message; 17 without the right is dropped
    // silently, and only the last case changes the 0.
    for (const Case& c : {Case{"256", true, 0, 1}, Case{"x", true, 0, 1}, Case{"17", false, 0, 0},
                          Case{"17", true, 17, 0}}) {
        SCOPED_TRACE(c.typed);
        TestMessages().Clear();
        CurUserIsCanModify = c.modify;
        page->editCheckAddend->setText(QLatin1String(c.typed));
        page->bitbtnSaveCheckAddendClick();
        EXPECT_EQ(EIBCheckAddend(), c.kept);
        EXPECT_EQ(TestMessages().Messages.size(), c.messages);
    }
    EXPECT_TRUE(loop.Frames.empty()) << "the addend is the project's, not the converter's";
}

} // namespace

} // namespace test_EIBWindow
