// The lines-of-defence page of the newer security module editor against the simulated 3049 over UDP on loopback,
// in Chinese and English: every area page opens on area 1, the defence page on the area page's area; the ninth and
// tenth line's settings are written byte for byte and read back, and the chosen line's targets are read and opened
// in the control-target editor.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"
#include "devices/security/newer/pages/unitNewSecuDefencePage.h"

#include <QRadioButton>

namespace test_NewSecurityDefenceBus {

using namespace new_security_bus;

namespace {

constexpr quint16 DefenceRead = 0x0120, DefenceWrite = 0x0122, DefenceTargetRead = 0x0270;
constexpr int AreaTab = 1, DefenceTab = 7;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class NewSecurityDefenceBus : public NewSecurityEditorBus {
protected:
    // The editor with `area` chosen on the area page (0: none), then the defence page shown.
    TNewSecuDefencePage* OpenDefencePage(quint8 language, quint8 area)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        if (area != 0) {
            editor->pageQueControl->setCurrentIndex(AreaTab);
            editor->TabSheet1->cboAreaNo->setCurrentIndex(area - 1);
        }
        TestMessages().Clear();
        bus.Requests.clear();
        editor->pageQueControl->setCurrentIndex(DefenceTab);
        return editor->TabSheet7;
    }

    TfrmNewSecu* editor = nullptr;
};

// A page shown before any area was chosen opens on area 1 and reads it, as the arming page always did; the
// defence page takes the area page's area when it has one (the test below), area 1 otherwise.
TEST_F(NewSecurityDefenceBus, EveryAreaPageShownFirstOpensOnAreaOneAndReadsIt)
{
    const struct {
        int Tab;
        const char* Combo;
        quint16 Read;   // 0: the page reads nothing until a list item is clicked
    } pages[] = {{1, "cboAreaNo", 0x0248},        {2, "cboAreaNoDial", 0x0254}, {3, "cboAreaNoAS", 0},
                 {4, "cboAreaNoAlarm", 0},        {5, "cboAreaNovacation", 0},  {6, "cboAreaNobypass", 0x012E},
                 {DefenceTab, "cboAreaNoadvanced", DefenceRead}};
    for (quint8 language : {quint8(0), quint8(1)}) {
        for (const auto& p : pages) {
            SCOPED_TRACE(testing::Message() << "language " << int(language) << ", tab " << p.Tab);
            editor = Open(language, Model3049);
            ASSERT_NE(editor, nullptr);
            TestMessages().Clear();
            bus.Requests.clear();
            editor->pageQueControl->setCurrentIndex(p.Tab);
            const auto* areas = editor->pageQueControl->widget(p.Tab)->findChild<QComboBox*>(p.Combo);
            ASSERT_NE(areas, nullptr);
            EXPECT_EQ(areas->currentText(), QStringLiteral("1"));
            if (p.Read != 0) {
                ASSERT_FALSE(bus.PayloadsOf(p.Read).empty());
                EXPECT_EQ(int(bus.PayloadsOf(p.Read).front().at(0)), 1) << "area 1 read";
            }
            ExpectNoMessages();
            CloseEditor(editor);
        }
    }
}

TEST_F(NewSecurityDefenceBus, BothLinesAreWrittenByteForByteAndReadBack)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        const quint8 area = language + 2;
        TNewSecuDefencePage* page = OpenDefencePage(language, area);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboAreaNoadvanced->currentText(), QString::number(area));
        EXPECT_EQ(LastSent(DefenceRead), Bytes({area}));
        EXPECT_TRUE(page->Line[0].Targets->isChecked()) << "the ninth line is chosen the first time";
        EXPECT_EQ(LastSent(DefenceTargetRead), Bytes({area, 1, 10})) << "and its targets 1 to 10 read";
        EXPECT_FALSE(page->Line[0].Minutes->isEnabled()) << "a line that is off keeps its settings shut";

        TNewSecuDefencePage::TDefenceLine& nine = page->Line[0];
        QTest::mouseClick(nine.Defence, Qt::LeftButton, {}, QPoint(6, nine.Defence->height() / 2));
        EXPECT_TRUE(nine.Minutes->isEnabled());
        RetypeAndLeave(nine.Minutes, QStringLiteral("5"));
        nine.ModeBoxes[0]->setChecked(true);   // vacation
        nine.ModeBoxes[3]->setChecked(true);   // day
        TNewSecuDefencePage::TDefenceLine& ten = page->Line[1];
        QTest::mouseClick(ten.Defence, Qt::LeftButton, {}, QPoint(6, ten.Defence->height() / 2));
        ten.ModeBoxes[2]->setChecked(true);    // away
        QTest::mouseClick(ten.Panic, Qt::LeftButton, {}, QPoint(6, ten.Panic->height() / 2));
        EXPECT_TRUE(ten.PanicSeconds->isEnabled());
        ten.PanicSeconds->setFocus();
        ten.PanicSeconds->selectAll();
        QTest::keyClicks(ten.PanicSeconds, QStringLiteral("181"));
        EXPECT_EQ(ten.PanicSeconds->text(), QStringLiteral("0")) << "panic seconds above 180 are put back";
        ten.PanicSeconds->selectAll();
        QTest::keyClicks(ten.PanicSeconds, QStringLiteral("90"));
        TestMessages().Clear();
        QTest::mouseClick(page->btnSaveAdvanced, Qt::LeftButton);
        EXPECT_EQ(LastSent(DefenceWrite), Bytes({area, 1, 5, 9, 0, 0, 1, 0, 4, 1, 90}))
            << "ninth: on, 5 minutes, vacation and day = 9; tenth: on, away = 4, panic after 90 s";
        ExpectNoMessages();
        CloseEditor(editor);

        page = OpenDefencePage(language, area);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Line[0].Defence->isChecked());
        EXPECT_EQ(page->Line[0].Minutes->text(), QStringLiteral("5"));
        EXPECT_TRUE(page->Line[0].ModeBoxes[3]->isChecked());
        EXPECT_FALSE(page->Line[0].ModeBoxes[1]->isChecked());
        EXPECT_TRUE(page->Line[1].Panic->isChecked());
        EXPECT_EQ(page->Line[1].PanicSeconds->text(), QStringLiteral("90"));
        CloseEditor(editor);
        bus.Requests.clear();
    }
}

TEST_F(NewSecurityDefenceBus, TheTenthLinesTargetsAreReadAndOpenedWithItsLevel)
{
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, 0x0272, Bytes({3, 2, 2, 1, 1, 80, 20, 100, 0, 0}),
                                         QString(), QString()));
    TNewSecuDefencePage* page = OpenDefencePage(0, 3);
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->Line[1].Targets, Qt::LeftButton, {}, QPoint(6, page->Line[1].Targets->height() / 2));
    EXPECT_EQ(LastSent(DefenceTargetRead), Bytes({3, 2, 10}));
    EXPECT_EQ(page->asgCD6->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(page->asgCD6->Cells(3, 2), QStringLiteral("80"));

    page->asgCD6->setCurrentCell(2, 1);
    page->asgCD6DblClick();
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].ListSelector, 6) << "the defence list";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyNo, 3);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyMode, 2) << "the tenth line";
}

} // namespace

} // namespace test_NewSecurityDefenceBus
