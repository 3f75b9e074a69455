// The switch page of the RS232/RS485 converter window against the simulated 1011 on the fake clock: which values a
// range reads and from where, the range checks and the progress panel, the editors' checks and marks, the save of
// exactly the marked values (stopping at a refusal), the serial settings and the modify right.
#include "tests/devices/converter/protocol/Rs485SimTestSupport.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"
#include "devices/converter/pages/unitRS232To485SwitchPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace test_RS232To485SwitchPage {

namespace {

using namespace rs485_sim;

// One request as the converter saw it: the operation and its first payload bytes.
struct TAsked {
    // Together with Head this is enough to tell which switch was addressed and, for a command,
    // whether its On (1) or Off (0) half was meant.
    quint16 Op;
    QByteArray Head;
    // The defaulted comparison lets whole vectors of requests be compared with EXPECT_EQ, so a
    // missing, extra or reordered request fails a test as surely as a wrong one.
    bool operator==(const TAsked&) const = default;
};
// Builds a payload from plain numbers. Zero is kept as a byte of its own, which a string literal
// passed to QByteArray would lose, since the text ends there: Bytes({12, 0}) has two bytes.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// GoogleTest finds this by its name and argument type and uses it when a comparison fails, so a
// request prints as hexadecimal, for example f806:0c 01, instead of raw object bytes.
void PrintTo(const TAsked& asked, std::ostream* os)
{
    *os << std::hex << asked.Op << ":" << asked.Head.toHex(' ').toStdString();
}

// Opens a real converter window for each test and drives its switch page by calling the page's
// handlers directly. The helpers empty loop.Frames just before the action under test, so Asked and
// Payloads see that action's traffic alone.
class RS232To485SwitchPage : public TRs485SimTest {
protected:
    void SetUp() override
    {
        TRs485SimTest::SetUp();
        // There is no where clause, so every device row gets a model, remark and address and is
        // flagged as already updated.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=(select Model from defDeviceType where "
                                           "defDeviceType.DeviceType=tmpDevice.DeviceType), Remark='Projector', "
                                           "MAC='90.86.0.0.0.0.130.1', IsHadUpdatedRemark=1, IsHadUpdatedMAC=1")));
        // Without working rows for the switches, the first range read of each test has to go to
        // the converter.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232SwitchBaseInfo")));
        // The right is a global that a test may switch off, so it is set again here before each
        // test.
        CurUserIsCanModify = true;
        window = new TfrmRS232To485();
        window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
        page = window->tabsheetConfig;
        grid = page->strgrdUniversalSwitch;
        // Drops what opening the window may have sent, so that tests count their own requests from
        // zero.
        loop.Frames.clear();
    }
    void TearDown() override
    {
        // The window goes before the base class takes down what it set up. page and grid point
        // into the window and must not be used after this.
        delete window;
        TRs485SimTest::TearDown();
    }
    // Entering the page can itself send requests, such as the read of the serial settings
    // (0xF810), so the frames are cleared after the tab change.
    void EnterPage()
    {
        window->pageTransfor->setCurrentWidget(page);
        loop.Frames.clear();
    }
    // The bounds are text so that a test can also pass an empty one. The frames are cleared after
    // the fields are filled, which leaves only what the Enter button causes.
    void ReadRange(const QString& from, const QString& to)
    {
        page->editFrmSwitch->setText(from);
        page->editToSwitch->setText(to);
        loop.Frames.clear();
        page->bitbtnEnterClick();
    }
    // Each request sent since the last clearing, with `head` payload bytes.
    std::vector<TAsked> Asked(int head = 2) const
    {
        // A payload shorter than `head` is taken whole: a remark read carries just the switch
        // number and compares as one byte even with the default of 2. With a head of 0 only the
        // operations are compared.
        std::vector<TAsked> asked;
        for (const QByteArray& frame : loop.Frames) {
            const TSent sent(frame);
            asked.push_back({sent.View.OperationCode(), sent.Payload.left(head)});
        }
        return asked;
    }
    // Gives the full payloads of one operation in the order sent, for tests that look at lengths,
    // data and style bytes beyond the head that Asked keeps.
    std::vector<QByteArray> Payloads(quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames)
            if (TSent(frame).View.OperationCode() == op)
                payloads.push_back(TSent(frame).Payload);
        return payloads;
    }
    // The expected words come from the same language tables and the current language's column, so
    // the tests do not depend on one language. Trimming removes padding around the stored note.
    static QString Note(const char* table, int id)
    {
        return Field(QStringLiteral("select %1 from %2 where ID=?").arg(LanguageNoteColumn(), QLatin1String(table)), {id})
            .trimmed();
    }
    // Rows are counted as in Cells: row 0 is the header and the first switch of the range is row
    // 1. TableRow turns that into the row number setCurrentCell expects.
    void SelectRow(int row) { grid->setCurrentCell(grid->TableRow(row), 0); }
    static void Choose(QComboBox* combo, const QString& text)
    {
        // A missing entry ends only this helper, because ASSERT returns from the function it
        // stands in. The test is marked as failed but carries on.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so it is
        // emitted by hand to make the page react as to a real choice.
        emit combo->activated(index);
    }
    static QString Message(const char* key)
    {
        return GetLanguageText("frmRS232To485", key);
    }
    // Reads one field of the first converter's working row as text, which is why numbers are
    // compared with strings such as "7".
    QString SwitchField(const char* field, int switchNo) const
    {
        return Field(QStringLiteral("select %1 from tmp485To232SwitchBaseInfo where DIndex=1 and SwitchID=?")
                         .arg(QLatin1String(field)),
                     {switchNo});
    }

    // Created in SetUp and deleted in TearDown for each test; the two pointers below are taken
    // from it.
    TfrmRS232To485* window = nullptr;
    TRs485SwitchPage* page = nullptr;
    TZanStringGrid* grid = nullptr;
};

TEST_F(RS232To485SwitchPage, ARangeNeverReadAsksEachValueOnceAndTheTablesAfterwards)
{
    EnterPage();
    bool panelShown = false;
    // The panel is hidden again before the read returns, so its visibility is sampled each time
    // the fake clock passes and remembered once seen. The hook captures a local variable by
    // reference and must be removed before that variable goes out of scope.
    clock.OnPass = [&] { panelShown = panelShown || page->panShowProcess->isVisibleTo(page); };
    ReadRange("1", "20");
    clock.OnPass = nullptr;
    std::vector<TAsked> expected;
    // The order per switch is remark (0xF808), status (0xF804), On command (0xF800 with 1), and
    // the Off command (0xF800 with 0) only where the status calls for it. Twenty switches give 20
    // * 3 + 1 = 61 requests.
    for (int n = 1; n <= 20; ++n) {
        expected.push_back({0xF808, Bytes({n})});
        expected.push_back({0xF804, Bytes({n})});
        expected.push_back({0xF800, Bytes({n, 1})});
        if (n == 12)   // the one on/off switch
            expected.push_back({0xF800, Bytes({n, 0})});
    }
    EXPECT_EQ(Asked(), expected);
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(page->panShowProcess->isVisibleTo(page)) << "hidden at the end";
    EXPECT_EQ(page->probarLoadData->Progress(), 100);
    EXPECT_EQ(page->lblShowProcess->text(), QStringLiteral("100%"));

    // Twenty switches and the header row.
    ASSERT_EQ(grid->RowCount(), 21);
    // The samples cover a text command, a hexadecimal one, a switch with both commands and an
    // empty On command. An empty On cell differs from "N/A", which stands in the Off cell of a
    // switch that has On only.
    struct Row {
        int row;
        const char* remark;
        int status, style;
        const char *on, *off;
    } rows[] = {{3, "Switch 3", 1, 0, "AB", "N/A"}, {7, "Switch 7", 1, 255, "0D,0A", "N/A"},
                {12, "Switch 12", 2, 0, "PWRON", "OFF"}, {20, "Switch 20", 1, 0, "", "N/A"}};
    for (const Row& r : rows) {
        EXPECT_EQ(grid->Cells(SwitchNoCol, r.row), QString::number(r.row));
        EXPECT_EQ(grid->Cells(RemarkCol, r.row), QLatin1String(r.remark));
        EXPECT_EQ(grid->Cells(StatusCol, r.row), Note("def485To232SwitchStatus", r.status));
        EXPECT_EQ(grid->Cells(StyleCol, r.row), Note("def485To232ShowStyle", r.style));
        EXPECT_EQ(grid->Cells(OnCol, r.row), QLatin1String(r.on)) << r.row;
        EXPECT_EQ(grid->Cells(OffCol, r.row), QLatin1String(r.off)) << r.row;
    }

    // Read once: the same switch again comes from the working row alone.
    ReadRange("5", "5");
    EXPECT_TRUE(loop.Frames.empty());
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(RemarkCol, 1), QStringLiteral("Switch 5"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

    // The refresh forgets the rows and the serial settings and reads the range from the converter again.
    page->mnuitemRefreshInSwitch->trigger();
    // The list is exact, so it also shows that the refresh does not ask for the serial settings
    // (0xF810): their row is just dropped, as the count of 0 below confirms.
    EXPECT_EQ(Asked(), (std::vector<TAsked>{{0xF808, "\x05"}, {0xF804, "\x05"}, {0xF800, Bytes({5, 1})}}));
    EXPECT_EQ(Field(QStringLiteral("select count(*) from tmp485To232BoundRate where DIndex=1")), QStringLiteral("0"));
}

TEST_F(RS232To485SwitchPage, AStatusByteOtherThanOneOrTwoIsShownOnAndOffAndItsOffCommandRead)
{
    // Switch 3 reports status 7 and keeps an Off command [length, 25 bytes, text style].
    Device(Switches).Memory[SimRs485StatusSlot + char(3)] = QByteArray(1, 7);
    // The key is the slot, the switch and 0 for Off. The length byte 4 covers "STOP" alone; the
    // spaces that fill up the 25 bytes are not part of the command and must not appear in the
    // cell.
    Device(Switches).Memory[SimRs485CommandSlot + char(3) + char(0)] =
        char(4) + QByteArray("STOP").leftJustified(25, ' ') + char(0);
    EnterPage();
    ReadRange("3", "3");
    EXPECT_EQ(Asked(), (std::vector<TAsked>{{0xF808, Bytes({3})}, {0xF804, Bytes({3})}, {0xF800, Bytes({3, 1})},
                                            {0xF800, Bytes({3, 0})}}));
    ASSERT_EQ(grid->RowCount(), 2);
    // The cell shows the note of status 2 although the working row keeps 7, so display and stored
    // value must not be assumed equal.
    EXPECT_EQ(grid->Cells(StatusCol, 1), Note("def485To232SwitchStatus", 2));
    EXPECT_EQ(grid->Cells(OnCol, 1), QStringLiteral("AB"));
    EXPECT_EQ(grid->Cells(OffCol, 1), QStringLiteral("STOP"));
    EXPECT_EQ(SwitchField("Status", 3), QStringLiteral("7")) << "kept as reported";

    // Read again from the working row: the same row, nothing asked.
    ReadRange("3", "3");
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(grid->Cells(OffCol, 1), QStringLiteral("STOP"));
}

TEST_F(RS232To485SwitchPage, TheRangeIsCheckedAndALongOneShowsTheProgress)
{
    EnterPage();
    struct Case {
        // The panel appears from ten switches on: 1 to 9 stays without it, 1 to 10 shows it. The
        // other three cases are a reversed range and a missing bound on either side.
        const char *from, *to;
        const char* message;   // nothing read
        bool panel;
    } cases[] = {{"1", "9", nullptr, false}, {"1", "10", nullptr, true}, {"7", "3", "00032", false},
                 {"", "3", "00030", false}, {"2", "", "00031", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to);
        // Each case starts without working rows. Otherwise switches 1 to 9 of the second case
        // would be answered from the first and the read would no longer be a long one.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232SwitchBaseInfo")));
        TestMessages().Clear();
        bool panelShown = false;
        clock.OnPass = [&] { panelShown = panelShown || page->panShowProcess->isVisibleTo(page); };
        const int rowsBefore = grid->RowCount();
        ReadRange(QLatin1String(c.from), QLatin1String(c.to));
        clock.OnPass = nullptr;
        EXPECT_EQ(panelShown, c.panel);
        if (c.message) {
            EXPECT_TRUE(loop.Frames.empty());
            // Replacing '%' changes nothing in a message that has no such placeholder, so one
            // expression serves all three refusals.
            EXPECT_EQ(TestMessages().Messages, QStringList{Message(c.message).replace('%', "20")});
            EXPECT_EQ(grid->RowCount(), rowsBefore) << "the rows shown stay";
        } else {
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
            // Both accepted ranges begin at 1, so the last switch number plus the header gives the
            // row count.
            EXPECT_EQ(grid->RowCount(), QString(c.to).toInt() + 1);
        }
    }
    // Typing a bound that is no switch number puts 1 in its place.
    page->editToSwitch->setText(QString());
    // Typed key by key: "2" is accepted, and the second key makes "25", which is replaced at once
    // without leaving the field.
    QTest::keyClicks(page->editToSwitch, "25");
    EXPECT_EQ(page->editToSwitch->text(), QStringLiteral("1"));
}

TEST_F(RS232To485SwitchPage, AReadThatStopsKeepsOnlyTheRowsItFilled)
{
    EnterPage();
    // Switch 3's status gets no answer: the read ends there with switches 1 and 2 shown.
    Device(Switches).FailFrom(0xF804, 3);
    ReadRange("1", "5");
    int asked = 0;
    // The comparison adds 1 for each status request naming switch 3, so repeated tries are
    // counted.
    for (const TAsked& request : Asked())
        asked += request.Op == 0xF804 && request.Head == QByteArray(1, 3);
    EXPECT_EQ(asked, 4) << "four tries";
    EXPECT_EQ(Asked().back().Op, 0xF804) << "nothing after";
    // The header and two switches. The remark of switch 3 had already been asked for before its
    // status failed, but a row filled only in part is not kept.
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(RemarkCol, 2), QStringLiteral("Switch 2"));
    EXPECT_FALSE(page->panShowProcess->isVisibleTo(page));
}

TEST_F(RS232To485SwitchPage, AHexadecimalCommandHoldsAtMost24Bytes)
{
    EnterPage();
    ReadRange("7", "7");
    SelectRow(1);
    ASSERT_TRUE(page->editOnCOMVariant->isVisibleTo(grid->viewport()));
    QStringList bytes;
    // Gives "01" to "19" in hexadecimal, 25 values. Joined they hold 24 commas, one value too
    // many; the first 24 values hold 23 commas and just fit.
    for (int i = 1; i <= 25; ++i)
        bytes << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
    struct Case {
        QString text;
        QString message;
    } cases[] = {{bytes.join(','), Message("00033").replace('%', "24")},   // 24 commas
                 {"0d,zz", Message("00034")},
                 {bytes.mid(0, 24).join(','), QString()}};                // 23 commas
    // The two refused texts come first, while the mark is still clear. After the valid text the
    // mark is set, and a refused case could no longer show that it leaves the row unmarked.
    for (const Case& c : cases) {
        TestMessages().Clear();
        page->editOnCOMVariant->setText(c.text);
        EXPECT_EQ(page->editCOMVariantExit(true), c.message.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(TestMessages().Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Marks are indexed from 0 and grid rows from 1, so the first data row is entry 0.
        EXPECT_EQ(page->Marks[TRs485SwitchPage::OnMark][0], c.message.isEmpty()) << "marked only once valid";
    }
    EXPECT_EQ(grid->Cells(OnCol, 1), bytes.mid(0, 24).join(','));
    page->btnSaveInSwitchClick();
    ASSERT_EQ(Payloads(0xF802).size(), 1u);
    const QByteArray sent = Payloads(0xF802).front();
    // 29 bytes: the switch, 1 for On, the length, 25 command bytes and the style. The command
    // starts at index 3, so its 25th byte is index 27 and the style is index 28.
    ASSERT_EQ(sent.size(), 29);
    EXPECT_EQ(sent.left(3), Bytes({7, 1, 24}));
    EXPECT_EQ(sent.mid(3, 24), QByteArray::fromHex(bytes.mid(0, 24).join("").toLatin1()));
    EXPECT_EQ(sent[27], '\0') << "the 25th byte stays 0";
    EXPECT_EQ(quint8(sent[28]), 255);
    // The cell keeps the lower case that was typed, while the saved working row has the digits in
    // upper case.
    EXPECT_EQ(SwitchField("OnCOMVariantHEX", 7), bytes.mid(0, 24).join(',').toUpper());
}

TEST_F(RS232To485SwitchPage, AnOnOffSwitchMadeOnOnlyWritesItsStatusAloneAndTheGroupsAreReadAgain)
{
    // Opening the group page first matters for this test: the save below is then followed by a new
    // read of the groups (0xF80C).
    window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
    EnterPage();
    ReadRange("10", "12");
    // In the range 10 to 12 the third row is switch 12, the one with an Off command.
    SelectRow(3);
    ASSERT_TRUE(page->editOffCOMVariant->isVisibleTo(grid->viewport()));
    EXPECT_EQ(page->editOffCOMVariant->text(), QStringLiteral("OFF"));
    Choose(page->cboSwitchStatus, Note("def485To232SwitchStatus", 1));
    // Only the display loses the Off command. Nothing is marked for it, so the save sends no
    // 0xF802 and the converter keeps "OFF".
    EXPECT_EQ(grid->Cells(OffCol, 3), QStringLiteral("N/A"));
    EXPECT_FALSE(page->editOffCOMVariant->isVisibleTo(grid->viewport()));
    EXPECT_TRUE(page->btnSaveInSwitch->isEnabled());
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    EXPECT_EQ(Asked(), (std::vector<TAsked>{{0xF806, Bytes({12, 1})}, {0xF80C, {}}}))
        << "the status of switch 12, then the group page reads the groups again";
    EXPECT_EQ(Device(Switches).Memory[SimRs485StatusSlot + char(12)], QByteArray(1, 1));
    EXPECT_EQ(SwitchField("Status", 12), QStringLiteral("1"));
    EXPECT_EQ(SwitchField("StatusNote", 12), Note("def485To232SwitchStatus", 1));
    EXPECT_FALSE(page->btnSaveInSwitch->isEnabled());
    // Index 0 of the stored command is its length, so the text is taken from index 1.
    EXPECT_EQ(Device(Switches).Memory[SimRs485CommandSlot + char(12) + char(0)].mid(1, 3), QByteArray("OFF"))
        << "the Off command the installer left alone";
}

TEST_F(RS232To485SwitchPage, AStatusForEveryRowWritesEveryStatusAndNoCommand)
{
    EnterPage();
    ReadRange("10", "12");
    page->chkSynStatus->setChecked(true);
    SelectRow(3);
    // Marks the Off command of row 3 before the status of all rows changes, to show that the
    // common status neither overwrites nor unmarks it.
    page->editOffCOMVariant->setText(QStringLiteral("STANDBY"));
    ASSERT_TRUE(page->editCOMVariantExit(false));
    SelectRow(1);
    // Chosen in row 1 but applied to all three rows because the box is ticked.
    Choose(page->cboSwitchStatus, Note("def485To232SwitchStatus", 2));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid->Cells(StatusCol, row), Note("def485To232SwitchStatus", 2));
    EXPECT_EQ(grid->Cells(OffCol, 1), QStringLiteral("N/A")) << "switch 10 has no Off command yet";
    EXPECT_EQ(grid->Cells(OffCol, 3), QStringLiteral("STANDBY")) << "what was typed stays";
    EXPECT_TRUE(page->editOffCOMVariant->isVisibleTo(grid->viewport()));
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    // Switch 12 already had status 2 and is still written, since the common choice marks each row
    // whether or not its value changes. The group page was not opened in this test, and no 0xF80C
    // follows.
    EXPECT_EQ(Asked(), (std::vector<TAsked>{{0xF806, Bytes({10, 2})},
                                            {0xF806, Bytes({11, 2})},
                                            {0xF806, Bytes({12, 2})},
                                            {0xF802, Bytes({12, 0})}}))
        << "each status, and the one Off command typed";
    EXPECT_EQ(SwitchField("StatusNote", 11), Note("def485To232SwitchStatus", 2));
}

TEST_F(RS232To485SwitchPage, AShowStyleForEveryRowMarksEveryCommandAndOneRowsStyleOnlyItsOwn)
{
    EnterPage();
    ReadRange("1", "4");
    page->chkSynShowStyle->setChecked(true);
    SelectRow(1);
    Choose(page->cboShowStyle, Note("def485To232ShowStyle", 255));
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(grid->Cells(StyleCol, row), Note("def485To232ShowStyle", 255));
        // The style has no write of its own: it is the last byte of the command payload. Changing
        // it therefore marks the On command, even though the command bytes stay as they are.
        EXPECT_TRUE(page->Marks[TRs485SwitchPage::OnMark][std::size_t(row - 1)]);
    }
    EXPECT_EQ(grid->Cells(OnCol, 3), QStringLiteral("41,42")) << "the same bytes in the new style";
    EXPECT_FALSE(page->editOnCOMVariant->isVisibleTo(grid->viewport()));
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    std::vector<TAsked> expected;
    for (int n = 1; n <= 4; ++n)
        expected.push_back({0xF802, Bytes({n, 1})});
    EXPECT_EQ(Asked(), expected);
    for (const QByteArray& sent : Payloads(0xF802))
        EXPECT_EQ(quint8(sent[28]), 255);
    // Entry 2 is switch 3. From index 2 come the length 2 and the bytes 0x41 and 0x42, so "AB"
    // goes out as two bytes and not as the five characters "41,42".
    EXPECT_EQ(Payloads(0xF802)[2].mid(2, 3), Bytes({2, 0x41, 0x42}));
    EXPECT_EQ(SwitchField("ShowStyle", 3), QStringLiteral("255"));
    EXPECT_EQ(SwitchField("OnCOMVariantHEX", 3), QStringLiteral("41,42"));

    // Row 2 alone back to text: one write, with the text style byte.
    page->chkSynShowStyle->setChecked(false);
    ReadRange("1", "4");
    SelectRow(2);
    Choose(page->cboShowStyle, Note("def485To232ShowStyle", 0));
    // With the box no longer ticked, the row above keeps its style.
    EXPECT_EQ(grid->Cells(StyleCol, 1), Note("def485To232ShowStyle", 255));
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    ASSERT_EQ(Asked(), (std::vector<TAsked>{{0xF802, Bytes({2, 1})}}));
    EXPECT_EQ(quint8(Payloads(0xF802)[0][28]), 0);
}

TEST_F(RS232To485SwitchPage, ARefusedWriteStopsTheSaveAndTheNextSaveGoesOnFromThere)
{
    EnterPage();
    ReadRange("1", "4");
    for (const auto& [row, remark] : {std::pair{2, "Beamer"}, std::pair{4, "Screen"}}) {
        SelectRow(row);
        page->editSwitchRemark->setText(QLatin1String(remark));
        // Calling the exit handler stands for leaving the editor; it takes the text into the row
        // and marks it for the save.
        page->editSwitchRemarkExit();
    }
    SelectRow(1);
    Device(Switches).RefuseWrites = true;
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    // One byte of each payload is compared, the switch number, because the remark text follows it.
    // A refusal is an answer and is not repeated, unlike the missing answer that is tried four
    // times in the stopped read above.
    EXPECT_EQ(Asked(1), (std::vector<TAsked>{{0xF80A, "\x02"}})) << "refused at once, row 4 not tried";
    EXPECT_TRUE(page->btnSaveInSwitch->isEnabled());
    EXPECT_EQ(SwitchField("Remark", 2), QStringLiteral("Switch 2")) << "the row keeps what the converter has";

    Device(Switches).RefuseWrites = false;
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    // The refused row kept its mark, so it is sent again first, and row 4, still marked, follows.
    EXPECT_EQ(Asked(1), (std::vector<TAsked>{{0xF80A, "\x02"}, {0xF80A, "\x04"}}));
    // The stored remark is padded to a fixed width, so it is trimmed before the comparison.
    EXPECT_EQ(Device(Switches).Memory[SimRs485RemarkSlot + char(4)].trimmed(), QByteArray("Screen"));
    EXPECT_EQ(SwitchField("Remark", 2), QStringLiteral("Beamer"));
    EXPECT_FALSE(page->btnSaveInSwitch->isEnabled());
    loop.Frames.clear();
    page->btnSaveInSwitchClick();
    EXPECT_TRUE(loop.Frames.empty()) << "nothing left marked";
}

TEST_F(RS232To485SwitchPage, BadInputAndAMissingRightWriteNothingAndKeepTheMarks)
{
    EnterPage();
    ReadRange("7", "7");
    SelectRow(1);
    page->editSwitchRemark->setText(QStringLiteral("Lift"));
    page->editSwitchRemarkExit();

    // The right to modify is needed for every write of the page.
    CurUserIsCanModify = false;
    loop.Frames.clear();
    // Two separate saves are tried without the right, the marked switch values and the serial
    // settings, and neither may send a frame.
    page->btnSaveInSwitchClick();
    Choose(page->cboBoundRate, QStringLiteral("19200"));
    page->bitbtnSaveCOMRateClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_TRUE(page->Marks[TRs485SwitchPage::RemarkMark][0]);
    CurUserIsCanModify = true;

    // A hexadecimal command that fails its check stops the save before anything is written.
    SelectRow(1);
    // "1ff" has three digits and is no single byte. The exit handler is not called here: the save
    // has to check the open editor by itself.
    page->editOnCOMVariant->setText(QStringLiteral("0d,1ff"));
    TestMessages().Clear();
    page->btnSaveInSwitchClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Message("00034")});
    // The remark was valid, but it is held back together with the bad command and stays marked for
    // the next save.
    EXPECT_TRUE(page->Marks[TRs485SwitchPage::RemarkMark][0]);
    EXPECT_TRUE(page->btnSaveInSwitch->isEnabled());
}

TEST_F(RS232To485SwitchPage, TheSerialSettingsAreShownAndWrittenForTheChosenConverterOnly)
{
    EnterPage();
    window->pageTransfor->setCurrentIndex(0);
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232BoundRate")));
    // A row for the second converter with values of its own (3, 1, 1) would be shown or
    // overwritten if the page did not select by DIndex.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmp485To232BoundRate (DIndex, BoundRate, IsHadUpdated, StopBit, "
                                       "Paritybit) values (2, 3, 1, 1, 1)")));
    // With no converter chosen and no serial row for DIndex 1, coming back to the page must ask
    // the converter, and exactly once.
    page->cboDeviceInConfig->setCurrentIndex(-1);
    window->pageTransfor->setCurrentWidget(page);
    EXPECT_EQ(Asked(0), (std::vector<TAsked>{{0xF810, {}}}));
    EXPECT_EQ(page->cboBoundRate->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(page->cboStopBit->currentText(), QStringLiteral("1"));
    EXPECT_EQ(page->cboParityBit->currentText(), Note("defParityBit", 0));
    EXPECT_FALSE(page->bitbtnSaveCOMRate->isEnabled());

    Choose(page->cboBoundRate, QStringLiteral("38400"));
    Choose(page->cboStopBit, QStringLiteral("2"));
    Choose(page->cboParityBit, Note("defParityBit", 2));
    ASSERT_TRUE(page->bitbtnSaveCOMRate->isEnabled());
    loop.Frames.clear();
    page->bitbtnSaveCOMRateClick();
    // One byte carries all three settings, which the working row holds separately as 6, 2 and 2.
    ASSERT_EQ(Payloads(0xF812), std::vector<QByteArray>{QByteArray(1, char(0x66))});
    EXPECT_EQ(Device(Switches).Memory[SimRs485SerialSlot], QByteArray(1, char(0x66)));
    // In SQL, || joins the fields as text: 6 for 38400, 2 stop bits and parity 2 read as "622".
    // The second converter's row still reads "311" below.
    EXPECT_EQ(Field(QStringLiteral("select BoundRate || StopBit || Paritybit from tmp485To232BoundRate where DIndex=1")),
              QStringLiteral("622"));
    EXPECT_EQ(Field(QStringLiteral("select BoundRate || StopBit || Paritybit from tmp485To232BoundRate where DIndex=2")),
              QStringLiteral("311"));
    EXPECT_FALSE(page->bitbtnSaveCOMRate->isEnabled());

    // Shown again from the working row, without asking the converter.
    loop.Frames.clear();
    page->cboDeviceInConfigClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(page->cboBoundRate->currentText(), QStringLiteral("38400"));

    // An index of -1 means no parity is chosen. The save then reports it and sends nothing instead
    // of writing an undefined value.
    page->cboParityBit->setCurrentIndex(-1);
    TestMessages().Clear();
    page->bitbtnSaveCOMRateClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Message("00041")});
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(RS232To485SwitchPage, EachCommandIsShownWithItsOwnLength)
{
    EnterPage();
    // The Off command (3 bytes) is stored after the On command (5 bytes): the row's one length is the Off's.
    ReadRange("12", "12");
    // Cutting the On command at this stored length would show "PWR" instead of "PWRON", so each
    // command's length has to come from somewhere other than this field.
    ASSERT_EQ(SwitchField("QtyLenCOMVariant", 12), QStringLiteral("3"));
    EXPECT_EQ(grid->Cells(OnCol, 1), QStringLiteral("PWRON"));
    EXPECT_EQ(grid->Cells(OffCol, 1), QStringLiteral("OFF"));
}

TEST_F(RS232To485SwitchPage, BothCommandsAreShownInTheOnCommandsStyle)
{
    // Switch 12 is on and off; its two commands come in different styles, each [length, 25 bytes, style].
    const auto command = [](QByteArray bytes, quint8 style) {
        // Gives 27 bytes. The filler is zero, and a zero can also be part of a command, as in
        // FF,00,10; only the length byte tells where the command ends.
        return char(bytes.size()) + bytes.leftJustified(25, '\0') + char(style);
    };
    const QByteArray crLf = QByteArray::fromHex("0d0a"), off = "OFF", unprintable = QByteArray::fromHex("ff0010");
    struct Case {
        const char* what;
        QByteArray on, off;
        // The expected style is the On command's in each case. An Off command stored as text is
        // then shown by its bytes, "OFF" as 4F,46,46, and one stored as hexadecimal is shown as
        // text beside a text On.
        int style;
        const char *onShown, *offShown;
    } cases[] = {
        {"hexadecimal On, text Off", command(crLf, 255), command(off, 0), 255, "0D,0A", "4F,46,46"},
        {"text On, hexadecimal Off", command("ON", 0), command(off, 255), 0, "ON", "OFF"},
        {"an On of no printable character", command(unprintable, 255), command(off, 0), 255, "FF,00,10", "4F,46,46"},
    };
    EnterPage();
    // The bounds are only filled in here; both the refresh and the Enter button take the range
    // from these fields.
    page->editFrmSwitch->setText(QStringLiteral("12"));
    page->editToSwitch->setText(QStringLiteral("12"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device(Switches).Memory[SimRs485CommandSlot + char(12) + char(1)] = c.on;
        Device(Switches).Memory[SimRs485CommandSlot + char(12) + char(0)] = c.off;
        // Read from the converter (the refresh), then again from the working row alone: the same cells.
        loop.Frames.clear();
        for (const bool fromConverter : {true, false}) {
            if (fromConverter)
                page->mnuitemRefreshInSwitch->trigger();
            else
                page->bitbtnEnterClick();
            // Two command reads, On and Off, when the converter is asked, and none the second
            // time. This proves that the second round tests the working row and not another read.
            EXPECT_EQ(Payloads(0xF800).size(), fromConverter ? 2u : 0u);
            ASSERT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(StyleCol, 1), Note("def485To232ShowStyle", c.style));
            EXPECT_EQ(grid->Cells(OnCol, 1), QLatin1String(c.onShown));
            EXPECT_EQ(grid->Cells(OffCol, 1), QLatin1String(c.offShown));
            // Cleared between the rounds, or the two reads of the first would be counted in the
            // second.
            loop.Frames.clear();
        }
    }
}

} // namespace

} // namespace test_RS232To485SwitchPage
