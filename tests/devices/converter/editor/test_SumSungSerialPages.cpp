// The area-24 converter window's serial pages against the simulated 1013 on the fake clock: the bus-to-RS232
// page reading its triggers on every entry and showing a universal switch, the bus-to-RS485 strings in their own
// grid, the RS485-to-bus commands read afresh each time with their objects, the range checks that send nothing,
// the object grid the control-target editor reads, and the trigger option dialog opened from a page.
#include "tests/support/CommTestSupport.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/SimLoopTransport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/dialogs/unitRs232To485Option.h"
#include "devices/converter/pages/unitSumSung485ToBusPage.h"
#include "devices/converter/pages/unitSumSungBusTo485Page.h"
#include "devices/converter/pages/unitSumSungBusToRs232Page.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/unitSumSungDevicePage.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_SumSungSerialPages {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Gateway = 132;   // 1013
constexpr quint8 Short = 134;     // 1009, without RS485 tables

// Each test starts with the window already loaded for the 1013 and with empty frame and message
// logs, so what it counts comes from its own steps. The tests press the window's real widgets and
// then look at two things: the frames that went out and the cells that the grids show.
class SumSungSerialPages : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        AddSimDemoConverters(bus);
        // Model is taken from defDeviceType, so the rows carry the names the database holds for
        // these types. A type missing from that table would add no row and raise no error.
        ASSERT_TRUE(ExecSQL(QStringLiteral(
            "insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
            "select 2, 1, 132, 1013, Model from defDeviceType where DeviceType=1013 "
            "union select 4, 1, 134, 1009, Model from defDeviceType where DeviceType=1009 "
            "union select 1, 1, 131, 1005, Model from defDeviceType where DeviceType=1005")));
        PresetSimConverter(bus.AddDevice(Sub, Short, 1009, "Short"));
        // The transport is set before the window gets its converter, so whatever loading sends
        // already reaches the simulated bus. Those frames are dropped at the end of SetUp.
        SetBusTransport(&loop);
        CurUserIsCanModify = true;
        // The expected cells, such as "Universal switch", are texts of this language, so the
        // language is fixed before the window is built.
        LanguageType = 1;
        OpenLanguageFile(1);
        window = new TfrmSumSungConvertToZanBus();
        QString entry;
        GetSearchResultFrmDB(QStringLiteral("select Model as v from tmpDevice where DeviceID=132"),
                             QStringLiteral("v"), QString(), entry);
        window->ReceiveValueFrmSrcForm(Sub, Gateway, entry, 1013);
        loop.Frames.clear();
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The window goes first, while the transport and the reply entries it may use still exist.
        // The global transport pointer is then cleared because loop dies with the fixture. If
        // SetUp stopped at its assertion, window is still null and the delete does nothing.
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // Parses each recorded frame and compares its operation code. The result covers everything
    // since loop.Frames was last cleared, so a test clears the log just before the step it wants
    // to measure.
    int CountOf(quint16 op) const
    {
        int count = 0;
        for (const QByteArray& frame : loop.Frames)
            count += TSent(frame).View.OperationCode() == op ? 1 : 0;
        return count;
    }
    // The window declares this page and the next under another type, so the cast is needed to
    // reach their widgets. It is unchecked: the two fields must really hold these page classes.
    TSumSungBusToRs232Page* BusToRs232() const { return static_cast<TSumSungBusToRs232Page*>(window->tabRs232To485); }
    TSumSungBusTo485Page* BusTo485() const { return static_cast<TSumSungBusTo485Page*>(window->tabBusTo485); }
    TSumSung485ToBusPage* Rs485ToBus() const { return window->tab485Tobus; }
    // Entering a page means changing the current tab. QTabWidget reports no change when the page
    // is already current, so a test must leave a page before it can enter it again.
    void Show(QWidget* page) { window->pagel->setCurrentWidget(page); }
    // Column 0 is left out, so the index in the list is one less than the grid column: value(3) of
    // the result is column 4.
    static QStringList Row(const TZanStringGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    // A string of the 1013's RS485 side: delay 0, style, the bytes, their count, in 26 string bytes.
    static QByteArray Rs485String(quint8 style, const QByteArray& bytes)
    {
        // For style 1 and the bytes 0D 0A this gives 00 01 0D 0A, then zeros, and 02 in byte 26.
        // The bytes start at index 2 and the count sits at 26, so at most 24 fit; a longer string
        // would have its 25th byte overwritten by the count.
        QByteArray data(27, '\0');
        data[1] = char(style);
        data.replace(2, bytes.size(), bytes);
        data[26] = char(bytes.size());
        return data;
    }

    // loop is constructed from bus, and members are built in the order they are declared, so bus
    // has to stay above it.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TfrmSumSungConvertToZanBus* window = nullptr;
};

TEST_F(SumSungSerialPages, TheBusToRs232PageReadsItsTriggersEachTimeItIsEntered)
{
    // Gives command 2 a target of its own before the page is entered. The arguments 3 and 255 are
    // what row 2 must show below as "3(No.)" and "ON(Status)".
    ASSERT_TRUE(ModifyRs232To485Option(Sub, Gateway, 2, 88, 3, 255, 0));
    loop.Frames.clear();
    Show(BusToRs232());
    EXPECT_EQ(CountOf(0xE420), 5);
    EXPECT_EQ(CountOf(0xE424), 1) << "the first command's first string";
    const TZanStringGrid* grid = BusToRs232()->strgrdRs232;
    EXPECT_EQ(Row(grid, 1), (QStringList{"1", "Projector on", "Universal switch", "1(No.)", "ON(Status)"}));
    EXPECT_EQ(Row(grid, 2), (QStringList{"2", "", "Universal switch", "3(No.)", "ON(Status)"}));
    EXPECT_EQ(Row(grid, 3), (QStringList{"3", "", "Invalid", "0", "0"}));
    // value() yields an empty string when the row has fewer cells, so a missing column fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(Row(BusToRs232()->strGrdRs232Obj, 1).value(3), "AA,01,55,");

    // Another page is shown first because showing the current page again would be no change of tab
    // and so no new entry.
    Show(window->tabsheetPanel);
    loop.Frames.clear();
    Show(BusToRs232());
    EXPECT_EQ(CountOf(0xE420), 5) << "entering again asks the converter again";
    // Choosing another command reads its strings once; choosing it again reads nothing.
    loop.Frames.clear();
    BusToRs232()->strgrdRs232->SetRow(2);
    EXPECT_EQ(BusToRs232()->lblRs232CMDValue->text(), "2");
    EXPECT_EQ(CountOf(0xE424), 1);
    // Going back to row 1 comes before the clear, so the zero below speaks only of the second
    // choice of command 2.
    BusToRs232()->strgrdRs232->SetRow(1);
    loop.Frames.clear();
    BusToRs232()->strgrdRs232->SetRow(2);
    EXPECT_EQ(CountOf(0xE424), 0);
}

TEST_F(SumSungSerialPages, BusToRs485StringsFillTheirOwnGrid)
{
    // Three equal strings are stored for command 1, so each row read later can be checked against
    // the same expected cells.
    for (quint8 m = 1; m <= 3; ++m)
        ASSERT_TRUE(ModifyRs232ObjectInfo(Sub, Gateway, 1, m, Rs485String(1, QByteArray::fromHex("0d0a")), 1));
    Show(BusToRs232());
    // A copy of the RS232 string row, taken before the RS485 page is used. The comparison at the
    // end shows that reading RS485 strings did not write into the other page's grid.
    const QStringList rs232String = Row(BusToRs232()->strGrdRs232Obj, 1);
    Show(BusTo485());
    EXPECT_EQ(Row(BusTo485()->strgridCMDb4, 1), (QStringList{"1", "Screen down", "Universal switch", "2(No.)",
                                                             "OFF(Status)"}));
    // Cleared after the page was entered, which had already read string 1. Asking for strings up
    // to 3 therefore sends two requests, for 2 and 3, while the grid ends with a header and three
    // rows.
    loop.Frames.clear();
    BusTo485()->editCMDTob4->setText(QStringLiteral("3"));
    BusTo485()->bibtnCMDSOKb4->click();
    EXPECT_EQ(CountOf(0xDA65), 2) << "string 1 was read when the page was entered";
    ASSERT_EQ(BusTo485()->strgridCMdsB4->RowCount(), 4);
    // mid(2) drops columns 1 and 2. Style 1 shows as "HEX", and the bytes are listed with a comma
    // after each one, the last included.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Row(BusTo485()->strgridCMdsB4, row).mid(2), (QStringList{"HEX", "0D,0A,"})) << row;
    EXPECT_EQ(Row(BusToRs232()->strGrdRs232Obj, 1), rs232String);
    EXPECT_EQ(CountOf(0xE424), 0);
}

TEST_F(SumSungSerialPages, Rs485ToBusCommandsAreReadAfreshWithTheObjectsOfTheCommandChosen)
{
    Show(Rs485ToBus());
    // Entering the page asks two tables for each of five commands, which makes five frames of each
    // kind. The objects, 0xDA55, are asked only once, for the command chosen, here 1.
    EXPECT_EQ(CountOf(0xDA51), 5);
    EXPECT_EQ(CountOf(0xDA59), 5);
    EXPECT_EQ(Row(Rs485ToBus()->strgrdCMD485Bus, 1).mid(0, 2), (QStringList{"1", "Scene one"}));
    EXPECT_EQ(Row(Rs485ToBus()->strgrdCMD485Bus, 1).value(4), "SCENE1");
    EXPECT_EQ(Rs485ToBus()->lbCMD4BNoValue->text(), "1");
    EXPECT_EQ(CountOf(0xDA55), 1);
    EXPECT_EQ(Row(Rs485ToBus()->strgridCMDs4b, 1).mid(0, 3), (QStringList{"1", "1", "12"}));
    // The control-target editor reads this grid as the window's command objects.
    EXPECT_EQ(window->TargetGridRows(TTargetCallerGrid::CommandObjects).value(1).value(2), "1");

    loop.Frames.clear();
    // The range is unchanged, yet all five commands are asked again. This differs from the strings
    // of the RS232 page, which are kept once read.
    Rs485ToBus()->bibtnCMD485Bus->click();
    EXPECT_EQ(CountOf(0xDA51), 5) << "every read asks the converter again";
}

TEST_F(SumSungSerialPages, Rs485ToBusDialogsListTheCommandsShownAfterTheCommandPageForgotThem)
{
    Show(Rs485ToBus());
    // The command page's refresh forgets the window's RS485-to-bus reads too.
    Show(window->tabsheetKeyFun);
    window->tabsheetKeyFun->pomnuitemRefresh->trigger();
    Show(Rs485ToBus());
    // Cleared after the page has been shown again, so the ten requests counted below belong to the
    // dialog's opening and not to the page's entry.
    loop.Frames.clear();
    TestMessages().Clear();
    int rows = 0;
    EXPECT_TRUE(ThroughModalDialog<TfrmEditSumSungCMDRemark>(
        Rs485ToBus()->btnRemark4b, [&](TfrmEditSumSungCMDRemark& dialog) { rows = dialog.strgrdRemark->RowCount(); }));
    // A header and the five commands. The count is taken while the dialog is open, since the
    // dialog is only reached inside the callback.
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(CountOf(0xDA51), 5);
    EXPECT_EQ(CountOf(0xDA59), 5);
    EXPECT_EQ(Row(Rs485ToBus()->strgrdCMD485Bus, 1).mid(0, 2), (QStringList{"1", "Scene one"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(SumSungSerialPages, ThePagesOfATableTheConverterLacksSayWhyTheyDoNothing)
{
    // A 1005 leaves the RS485 pages shown: their buttons say that its type has no such table.
    QString entry;
    GetSearchResultFrmDB(QStringLiteral("select Model as v from tmpDevice where DeviceID=131"), QStringLiteral("v"),
                         QString(), entry);
    // The window already open is given a second converter, so this also covers changing from a
    // type that has the tables to one that lacks them.
    window->ReceiveValueFrmSrcForm(Sub, 131, entry, 1005);
    Show(BusTo485());
    loop.Frames.clear();
    for (QPushButton* button : {BusTo485()->bibtnOKb4, BusTo485()->btnCMDb4, BusTo485()->btnRemarkb4,
                                BusTo485()->btnCMDSb4}) {
        SCOPED_TRACE(button->objectName().toStdString());
        TestMessages().Clear();
        button->click();
        // The whole list is compared, so a button that gave a second message would fail as well.
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00440")});
    }
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(SumSungSerialPages, ARangeOutsideItsTableSendsNothing)
{
    struct Case {
        QLineEdit* edit;
        QPushButton* read;
        const char* typed;
    };
    // The widgets are fetched before any of these pages is shown, so they must exist as soon as
    // the window does. The values cover an end above the table, a zero and a text that is no
    // number.
    const Case cases[] = {
        {Rs485ToBus()->editTo485Bus, Rs485ToBus()->bibtnCMD485Bus, "150"},
        {Rs485ToBus()->editCMDsTo4b, Rs485ToBus()->bibtnCMDsOK, "21"},
        {BusTo485()->editToB4, BusTo485()->bibtnOKb4, "100"},
        {BusToRs232()->editRs232FrmCMD, BusToRs232()->bitbtnReadRs232CMD, "0"},
        {BusToRs232()->editRs232ObjTo, BusToRs232()->bitbtnReadRs232Obj, "x"},
    };
    // Only this page is shown, although the cases also press buttons of the other two. click()
    // works on a hidden button as long as it is enabled.
    Show(Rs485ToBus());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = c.edit;
        edit->setText(QString::fromLatin1(c.typed));
        // Cleared after the text is set, so the checks below are about the read button alone and
        // not about what the edit box does on a change.
        loop.Frames.clear();
        TestMessages().Clear();
        c.read->click();
        EXPECT_TRUE(loop.Frames.empty());
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the check says why";
        edit->setText(QStringLiteral("1"));
    }
}

// The 1009 has no RS485 pages: chosen in the RS485-to-bus page's list, it is shown on the device page, and nothing
// of the RS485 tables is asked; the page's list chooses none until the page is shown again, and its read button
// says so.
TEST_F(SumSungSerialPages, AConverterWithoutRs485TablesIsAskedNothingOnTheRs485ToBusPage)
{
    Show(Rs485ToBus());
    QComboBox* list = Rs485ToBus()->cboDevice485Bus;
    const int shortIndex = list->findText(QStringLiteral("1-134-"), Qt::MatchStartsWith);
    ASSERT_GE(shortIndex, 0);
    loop.Frames.clear();
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it.
    list->setCurrentIndex(shortIndex);
    emit list->activated(shortIndex);
    EXPECT_EQ(window->pagel->currentWidget(), window->tabsheetPanel);
    EXPECT_FALSE(window->IsPageShown(TConverterPageRole::Rs485ToBus));
    for (const quint16 op : {0xDA51, 0xDA55, 0xDA59})
        EXPECT_EQ(CountOf(op), 0) << std::hex << op;
    loop.Frames.clear();
    TestMessages().Clear();
    // The button is pressed although its page has been left. It must answer with the text for no
    // converter chosen, which differs from the one a 1005 gets for a missing table.
    Rs485ToBus()->bibtnCMD485Bus->click();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmPanel", "00296")});
}

TEST_F(SumSungSerialPages, DialogOpenersNeedRowsAndTheOptionDialogsWriteShowsOnThePage)
{
    Show(BusTo485());
    // An empty grid opens nothing.
    ClearGridCells(BusTo485()->strgridCMDb4);
    TestMessages().Clear();
    BusTo485()->btnCMDb4->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmQueControl", "00624")});

    BusTo485()->editToB4->setText(QStringLiteral("2"));
    BusTo485()->bibtnOKb4->click();
    loop.Frames.clear();
    const bool shown = ThroughModalDialog<TfrmRs232To485Option>(BusTo485()->btnCMDb4, [](TfrmRs232To485Option& d) {
        EXPECT_EQ(d.strGrd->RowCount(), 3);
        d.strGrd->SetRow(2);
        // SetRow alone does not stand for a mouse click, so the signal is emitted too. It takes
        // the row of the underlying table, which TableRow gives for grid row 2.
        emit d.strGrd->cellClicked(d.strGrd->TableRow(2), 1);
        const int index = d.cboKind->findText(QStringLiteral("Universal switch"));
        d.cboKind->setCurrentIndex(index);
        emit d.cboKind->activated(index);
        d.cboOnOff->setCurrentIndex(1);
        emit d.cboOnOff->activated(1);
        RetypeAndLeave(d.editParm1, QStringLiteral("7"));
        d.bitbtnModifyDevice->click();
    });
    ASSERT_TRUE(shown);
    // The dialog lists two commands but only row 2 was edited, so exactly one write may go out.
    EXPECT_EQ(CountOf(0xDA63), 1);
    EXPECT_EQ(Row(BusTo485()->strgridCMDb4, 2).mid(2),
              (QStringList{"Universal switch", "7(No.)", "ON(Status)"}));
}

} // namespace

} // namespace test_SumSungSerialPages
