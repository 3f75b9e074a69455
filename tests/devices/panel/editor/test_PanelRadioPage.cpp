// The panel editor's radio page against the simulated voice panel 274: the 18 stations and the play state
// loaded, frequencies and names edited in the boxes over the grid and written back, play control, and the
// window kept busy while the page waits.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanelPages.h"
#include "ui/grids/zanStringGrid.h"

#include "foundation/text/zanConvert.h"
#include "foundation/state/zanUserState.h"

#include <QSlider>
#include <QPushButton>

namespace test_PanelRadioPage {

namespace {

// Entering the radio tab reads a frequency and a name for each channel and then the play state.
// Edits are made in boxes over the grid: leaving a box stores its text in the chosen row and marks
// that row, and the save button writes the marked rows. N4 empties the grid and loads again, while
// the device box's click handler loads without emptying. The requests run on a simulated clock, so
// a test can make something happen in the middle of a load.
constexpr quint8 RadioPanel = 80;

class TPanelRadioPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(RadioPanel, 274);
    }

    // Changing the tab runs the whole load, so the grid is filled when the page is returned. The
    // key function page must be hidden for this type.
    TPanelRadioPage* EnterRadio()
    {
        TfrmPanel* editor = Open(RadioPanel);
        EXPECT_TRUE(editor->IsPageShown(editor->tabRadio));
        EXPECT_FALSE(editor->IsPageShown(editor->tabsheetKeyFun));
        editor->pagePanel->setCurrentWidget(editor->tabRadio);
        return editor->tabRadio;
    }
    TSimDevice& Radio() { return *bus.FindDevice(1, RadioPanel); }
    // Edits a row as the user does: chooses it, types into the boxes, leaves them.
    static void EditRow(TPanelRadioPage* page, int row, const QString& frequency, const QString& name)
    {
        page->sgridPlayListSelectCell(row);
        page->editFrequence->setText(frequency);
        page->editFrequenceExit();
        page->editRadio->setText(name);
        page->editRadioExit();
    }
};

TEST_F(TPanelRadioPageTest, LoadShowsTheStationsAndWhatIsPlaying)
{
    TPanelRadioPage* page = EnterRadio();
    TZanStringGrid* grid = page->sgridPlayList;
    EXPECT_EQ(Sent(0xE140), 18);
    EXPECT_EQ(Sent(0xE144), 18);
    // Eighteen stations and the caption row.
    EXPECT_EQ(grid->RowCount(), 19);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("87.5"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Station 1"));
    // The simulated stations lie 1.0 apart from 87.5, so station 18 is at 87.5 + 17 = 104.5.
    EXPECT_EQ(grid->Cells(2, 18), QStringLiteral("104.5"));
    EXPECT_EQ(page->lbStatus->text(), QStringLiteral("89.5  Station 3"));
    EXPECT_EQ(page->trbarVoice->value(), 8);
    // The first byte selects what is read: 1 play or stop, 2 the channel, 3 the volume. The
    // control frames below use the same numbers.
    EXPECT_EQ(bus.PayloadsOf(0x2100),
              (std::vector<QByteArray>{QByteArray::fromHex("0101"), QByteArray::fromHex("0201"), QByteArray::fromHex("0301")}));
    // Setting the slider from the loaded value must not count as a move by the user.
    EXPECT_EQ(Sent(0x2102), 0) << "the volume read is not sent back";
    EXPECT_TRUE(page->RadioRowChanged() == std::vector<quint8>(18, 0));
    EXPECT_TRUE(page->cboDeviceInRadio->isEnabled());
    EXPECT_FALSE(Editor()->IsBusy());

    // Entering again with the same panel reads nothing.
    const std::size_t requests = bus.Requests.size();
    Editor()->pagePanel->setCurrentWidget(Editor()->tabsheetPanel);
    Editor()->pagePanel->setCurrentWidget(page);
    EXPECT_EQ(bus.Requests.size(), requests);
}

TEST_F(TPanelRadioPageTest, FrequencyTextsBothWays)
{
    const struct {
        quint16 Word;
        // The word counts hundredths and the text shows one decimal. Further digits are cut, not
        // rounded: 8795 gives 87.9.
        const char* Text;
    } shown[] = {{10150, "101.5"}, {8750, "87.5"}, {8795, "87.9"}, {10800, "108.0"}};
    for (const auto& c : shown)
        EXPECT_EQ(RadioFrequencyText(c.Word), QLatin1String(c.Text));
    EXPECT_EQ(RadioFrequencyOfText(QStringLiteral("101.5")), std::optional<quint16>(10150));
    EXPECT_EQ(RadioFrequencyOfText(QStringLiteral("99")), std::optional<quint16>(9900));
    EXPECT_EQ(RadioFrequencyOfText(QStringLiteral("N/A")), std::nullopt);
    // A second decimal is refused, although the word itself could hold it.
    EXPECT_EQ(RadioFrequencyOfText(QStringLiteral("101.12")), std::nullopt);
}

TEST_F(TPanelRadioPageTest, ChangedRowsAreWrittenAndReadBack)
{
    TPanelRadioPage* page = EnterRadio();
    TZanStringGrid* grid = page->sgridPlayList;
    EditRow(page, 2, QStringLiteral("101.5"), QStringLiteral("Jazz1"));
    // The name is the one already there, so this row is marked for its frequency alone.
    EditRow(page, 5, QStringLiteral("99"), QStringLiteral("Station 5"));
    // Leaving the name box unchanged marks nothing.
    page->sgridPlayListSelectCell(7);
    page->editRadioExit();
    // The marks count from 0 and the grid rows from 1, so row 2 is mark 1.
    EXPECT_EQ(page->RadioRowChanged()[1], 1);
    EXPECT_EQ(page->RadioRowChanged()[4], 1);
    EXPECT_EQ(page->RadioRowChanged()[6], 0);
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("101.5"));

    page->bibtnRadio->click();
    // Channel, then the frequency with its high byte first: 10150 is 0x27A6 and 9900 is 0x26AC.
    EXPECT_EQ(bus.PayloadsOf(0xE142), (std::vector<QByteArray>{QByteArray::fromHex("0227a6"), QByteArray::fromHex("0526ac")}));
    const std::vector<QByteArray> names = bus.PayloadsOf(0xE146);
    // A mark covers the whole row, so row 5 sends its name too although that did not change.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], QByteArray(1, 2) + "Jazz1" + QByteArray(15, ' '));
    // A successful save clears the marks; otherwise the next one would send the same rows again.
    EXPECT_TRUE(page->RadioRowChanged() == std::vector<quint8>(18, 0));
    EXPECT_EQ(SimRadioFrequency(Radio(), 2), 10150);

    page->N4->trigger();
    EXPECT_FALSE(page->editFrequence->isVisible());
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("101.5"));
    EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("Jazz1"));
    // Typed as 99, shown as 99.0 once the value has come back from the panel.
    EXPECT_EQ(grid->Cells(2, 5), QStringLiteral("99.0"));
}

TEST_F(TPanelRadioPageTest, AFrequencyOutOfRangeKeepsTheBox)
{
    TPanelRadioPage* page = EnterRadio();
    page->sgridPlayListSelectCell(4);
    // Just under the lower limit of 87. The text stays selected for retyping, and the grid row
    // keeps its 90.5 unmarked.
    page->editFrequence->setText(QStringLiteral("86.0"));
    page->editFrequenceExit();
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].endsWith(QStringLiteral("87-108")));
    EXPECT_TRUE(page->editFrequence->hasSelectedText());
    EXPECT_EQ(page->sgridPlayList->Cells(2, 4), QStringLiteral("90.5"));
    EXPECT_EQ(page->RadioRowChanged()[3], 0);
}

TEST_F(TPanelRadioPageTest, StationNamesGoOutAsTwentyBusBytes)
{
    TPanelRadioPage* page = EnterRadio();
    // 1 + 2 x 10 bytes: the last character would be cut in half, so it is left out and a blank fills the byte.
    EditRow(page, 6, QStringLiteral("90.0"), QStringLiteral("a新闻新闻新闻新闻新闻"));
    page->bibtnRadio->click();
    const QByteArray sent = bus.PayloadsOf(0xE146).back();
    // The channel byte and 20 name bytes.
    ASSERT_EQ(sent.size(), 21);
    // The letter and nine characters take 1 + 18 = 19 bytes, and the blank makes 20.
    EXPECT_EQ(sent.mid(1), TextToBusBytes(QStringLiteral("a新闻新闻新闻新闻新")) + ' ');
}

TEST_F(TPanelRadioPageTest, ASilentStationEndsTheLoadAndKeepsTheRowsAfterIt)
{
    TPanelRadioPage* page = EnterRadio();
    for (quint8 channel = 1; channel <= 18; ++channel)
        Radio().Memory[QByteArray("radioname") + char(channel)] = QByteArray("New").leftJustified(20, '\0');
    // Entering the page already made 18 of these requests, so the 25th is channel 7 of the
    // refresh.
    Radio().FailFrom(0xE140, 18 + 7);
    const int stateReads = Sent(0x2100);
    page->N4->trigger();
    EXPECT_EQ(page->sgridPlayList->Cells(3, 6), QStringLiteral("New"));
    // The refresh emptied the grid; rows 7-18 keep what they had then.
    EXPECT_TRUE(page->sgridPlayList->Cells(3, 7).isEmpty());
    EXPECT_EQ(Sent(0x2100), stateReads) << "no play state after a failed station";
    EXPECT_TRUE(page->cboDeviceInRadio->isEnabled());
    EXPECT_FALSE(Editor()->IsBusy());

    // Without the refresh's emptying: a load that fails at channel 7 leaves rows 7-18 as they were.
    Radio().Faults.clear();
    // With the fault removed this load succeeds and fills all rows with New, which the failed load
    // below can then be compared with.
    page->cboDeviceInRadioClick();
    for (quint8 channel = 1; channel <= 18; ++channel)
        Radio().Memory[QByteArray("radioname") + char(channel)] = QByteArray("Newer").leftJustified(20, '\0');
    // The count starts at zero again, so request 7 is channel 7 of the next load.
    Radio().RequestCounts.clear();
    Radio().FailFrom(0xE140, 7);
    page->cboDeviceInRadioClick();
    EXPECT_EQ(page->sgridPlayList->Cells(3, 6), QStringLiteral("Newer"));
    EXPECT_EQ(page->sgridPlayList->Cells(3, 7), QStringLiteral("New"));
    EXPECT_EQ(page->sgridPlayList->Cells(3, 18), QStringLiteral("New"));
}

TEST_F(TPanelRadioPageTest, PlayControlAndDoubleClick)
{
    TPanelRadioPage* page = EnterRadio();
    page->SpbtnPause->click();
    EXPECT_EQ(page->lbStatus->text(), QStringLiteral("Stop"));
    page->SpbtnPlay->click();
    EXPECT_EQ(page->lbStatus->text(), QStringLiteral("Play"));
    // Moving the slider sends at once: item 3, then 12 as 0x0c in the last byte.
    page->trbarVoice->setValue(12);
    EXPECT_EQ(bus.PayloadsOf(0x2102).back(), QByteArray::fromHex("03010c"));

    const std::size_t before = bus.PayloadsOf(0x2102).size();
    // The double click acts on the grid's current row, so that is set first. It sends play and
    // then channel 3.
    page->sgridPlayList->SetRow(3);
    page->sgridPlayListDblClick();
    const std::vector<QByteArray> sent = bus.PayloadsOf(0x2102);
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], QByteArray::fromHex("010101"));
    EXPECT_EQ(sent[before + 1], QByteArray::fromHex("020103"));
    EXPECT_EQ(page->lbStatus->text(), QStringLiteral("89.5  Station 3"));

    // What the panel keeps: read again.
    page->N4->trigger();
    EXPECT_EQ(page->trbarVoice->value(), 12);
    EXPECT_EQ(page->lbStatus->text(), QStringLiteral("89.5  Station 3"));

    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    page->SpbtnPause->click();
    // The refresh above sent no control frame, and without the rights the button sends none
    // either.
    EXPECT_EQ(bus.PayloadsOf(0x2102).size(), before + 2);
}

TEST_F(TPanelRadioPageTest, ClosingWhileTheStationsLoadIsRefused)
{
    TPanelRadioPage* page = EnterRadio();
    // Starts as true, so the check below also fails if the timed step never runs.
    bool closed = true;
    // Due 10 units from now, which falls inside the load that N4 starts, while the page is waiting
    // for a station.
    clock.At(clock.now + 10, [&] { closed = Editor()->close(); });
    page->N4->trigger();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99908")));
    // Eighteen requests on entering and eighteen in the refresh, so the refused close skipped no
    // station.
    EXPECT_EQ(Sent(0xE140), 36) << "the load went on";
    EXPECT_TRUE(Editor()->close());
}

} // namespace

} // namespace test_PanelRadioPage
