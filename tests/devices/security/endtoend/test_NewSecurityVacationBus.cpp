// The vacation page of the newer security module editor against the simulated 3049 over UDP on loopback, in
// Chinese and English: the eight periods written as "h:m:s" and read back, a time that is no time of a day refused
// before anything is sent, and a period's ON or OFF targets read with their state and opened in the control-target
// editor.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuVacationPage.h"
#include "comm/requests/zanReplyWait.h"

#include <QRadioButton>

namespace test_NewSecurityVacationBus {

using namespace new_security_bus;

namespace {

// Payload layouts as the tests below use them: a period read is area, period; a period write is
// area, period, on flag, then start and end as hour, minute, second; a target read is area,
// period, state, target.
constexpr quint16 PeriodRead = 0x0112, PeriodWrite = 0x0114, VacationTargetRead = 0x0116;
constexpr int VacationTab = 5;
using TVacation = TNewSecuVacationPage;

// Each int is cut to one byte, so values must stay within 0 to 255: 300 would silently become 44.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class NewSecurityVacationBus : public NewSecurityEditorBus {
protected:
    // Returns nullptr when the editor does not open, so callers must assert on the result before
    // using the page.
    TVacation* OpenVacationPage(quint8 language)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        // Qt signals a tab change only when the index really changes, so this relies on the editor
        // opening on another tab.
        editor->pageQueControl->setCurrentIndex(VacationTab);
        return editor->TabSheet6;
    }

    // Holds the editor opened last. Opening again overwrites it, so a test that opens twice closes
    // the first one beforehand.
    TfrmNewSecu* editor = nullptr;
};

TEST_F(NewSecurityVacationBus, ThePeriodsAreWrittenAsTheirTimesAndReadBack)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TVacation* page = OpenVacationPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboAreaNovacation->currentText(), QStringLiteral("1"));
        // One read for each of the eight periods of area 1; the last one therefore asks for period
        // 8.
        EXPECT_EQ(bus.PayloadsOf(PeriodRead).size(), 8u);
        EXPECT_EQ(LastSent(PeriodRead), Bytes({1, 8}));
        EXPECT_EQ(page->lvType4->Cells(TVacation::StartCol, 1), QStringLiteral("00:00:00"));

        page->SetPeriodEnabled(2, true);
        // Typed without leading zeros on purpose: the write carries plain numbers, and the
        // reopened page shows the same time padded as 07:30:00.
        page->lvType4->SetCells(TVacation::StartCol, 2, QStringLiteral("7:30:0"));
        page->lvType4->SetCells(TVacation::EndCol, 2, QStringLiteral("18:05:30"));
        bus.Requests.clear();
        QTest::mouseClick(page->btnSaveVacation, Qt::LeftButton);
        const std::vector<QByteArray> writes = bus.PayloadsOf(PeriodWrite);
        // One Save writes the eight periods, the untouched ones too. Period 1 goes out as off with
        // six zero time bytes, while period 2 carries flag 1, then 7, 30, 0 and 18, 5, 30.
        ASSERT_EQ(writes.size(), 8u);
        EXPECT_EQ(writes[0], Bytes({1, 1, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(writes[1], Bytes({1, 2, 1, 7, 30, 0, 18, 5, 30}));
        ExpectNoMessages();
        CloseEditor(editor);

        // A newly opened editor has to fetch the periods from the module, so these checks cover
        // the stored values and not what was left in the widgets.
        page = OpenVacationPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsPeriodEnabled(2));
        EXPECT_FALSE(page->IsPeriodEnabled(1));
        EXPECT_EQ(page->lvType4->Cells(TVacation::StartCol, 2), QStringLiteral("07:30:00"));
        EXPECT_EQ(page->lvType4->Cells(TVacation::EndCol, 2), QStringLiteral("18:05:30"));
        CloseEditor(editor);
        // The reopening above has sent period reads of its own. Without this clear, the count of
        // eight at the top would fail in the second language.
        bus.Requests.clear();
    }
}

TEST_F(NewSecurityVacationBus, ATimeThatIsNoTimeOfADaySendsNothing)
{
    // The accepted form has three numeric parts within a day: 23:59:59 passes, while hour 24,
    // minute 75, letters, a missing part and an empty text give no value.
    const struct {
        const char* Text;
        bool Valid;
    } times[] = {{"7:30:0", true}, {"23:59:59", true}, {"7:75", false}, {"7:75:0", false},
                 {"24:0:0", false}, {"a:b:c", false}, {"", false}};
    for (const auto& t : times)
        EXPECT_EQ(NewSecuPeriodTime(QString::fromLatin1(t.Text)).has_value(), t.Valid) << t.Text;

    TVacation* page = OpenVacationPage(1);
    ASSERT_NE(page, nullptr);
    // Only period 6 is spoiled, and periods 1 to 5 come before it. That no write at all is sent
    // shows the times are checked before the first one goes out.
    page->lvType4->SetCells(TVacation::EndCol, 6, QStringLiteral("7:75:0"));
    TestMessages().Clear();
    QTest::mouseClick(page->btnSaveVacation, Qt::LeftButton);
    EXPECT_EQ(Sent(PeriodWrite), 0u);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmNewSecu", "00133")});
}

TEST_F(NewSecurityVacationBus, APeriodsOffTargetsAreReadWithTheirStateAndOpenedInTheTargetEditor)
{
    // The entries are static and outlive a test, so they are emptied for the count of one at the
    // end to hold.
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    // Arming target 1 of area 1 and OFF target 1 of period 3: the same kind, only the first with a run time
    // (the vacation reply carries none).
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, 0x026A, Bytes({1, 1, 1, 6, 1, 20, 1, 0, 2, 5}), QString(),
                                         QString()));
    // The leading bytes are area 1, period 3, state 1 (OFF) and target 1, the same order as in the
    // read checked below.
    ASSERT_TRUE(SendAndWaitReply(Sub, Model3049, Bytes({1, 3, 1, 1, 6, 1, 20, 1, 0, 0, 0}), 11, 0x0118, false,
                                 QString(), QString(), 0));
    TVacation* page = OpenVacationPage(0);
    ASSERT_NE(page, nullptr);
    // The arming target is read into a separate grid first, through the same reading function, to
    // have a run time that could wrongly turn up in the vacation grid.
    TZanStringGrid arming;
    arming.SetColCount(8);
    ASSERT_EQ(ReadNewSecuTargetGrid(&arming, 1, 1, 1, NewSecuLongListTargets, [&](quint8 target) {
        return SendNewSecurityOperation(Sub, Model3049, 0x0268, Bytes({1, 1, target}), QString(), QString());
    }, QString()), 1);
    const int runTimeCol = 7;
    // With an empty run time here, the comparison further down would prove nothing.
    ASSERT_FALSE(arming.Cells(runTimeCol, 1).isEmpty());

    // The period is taken from the current row, so row 3 is selected before the OFF button is
    // clicked.
    page->lvType4->setCurrentCell(page->lvType4->TableRow(3), page->lvType4->TableCol(TVacation::NumberCol));
    // A radio button reacts only on its indicator and label. A click at the centre of a wide one
    // could miss, so this one lands 6 pixels from the left edge.
    QTest::mouseClick(page->rbtnStatusOff, Qt::LeftButton, {}, QPoint(6, page->rbtnStatusOff->height() / 2));
    EXPECT_EQ(LastSent(VacationTargetRead), Bytes({1, 3, 1, 10})) << "area, period, OFF, target";
    EXPECT_EQ(page->asgCD5->Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(page->asgCD5->Cells(2, 1), QStringLiteral("1"));
    EXPECT_NE(page->asgCD5->Cells(runTimeCol, 1), arming.Cells(runTimeCol, 1))
        << "no run time is carried over from the target read before";

    // Row 1 holds target 1. The double-click handler is called directly and must pass on the list,
    // the period and the state chosen above.
    page->asgCD5->setCurrentCell(1, 1);
    page->asgCD5DblClick();
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].ListSelector, 5) << "the vacation list";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyMode, 3) << "the period";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].OnListFlag, 1) << "the OFF state";
}

} // namespace

} // namespace test_NewSecurityVacationBus
