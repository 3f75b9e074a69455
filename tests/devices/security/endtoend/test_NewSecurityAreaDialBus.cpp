// The area settings and auto dial-out pages of the newer security module editor against the simulated 3049 over
// UDP on loopback, in Chinese and English: what a save sends is exactly what was edited, the module keeps it and
// the pages show it again; the buzzer and dial targets read into their grids and opened in the control-target
// editor.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"
#include "devices/security/newer/pages/unitNewSecuDialPage.h"

#include <QListWidget>
#include <QTimeEdit>

namespace test_NewSecurityAreaDialBus {

using namespace new_security_bus;

namespace {

constexpr quint16 AreaWrite = 0x024A, DelaysWrite = 0x0252, DialDelayWrite = 0x0256, GprsWrite = 0x025A;
constexpr quint16 MessagesWrite = 0x025E, BuzzerTargetWrite = 0x024E, DialTargetWrite = 0x0262;
constexpr int AreaTab = 1, DialTab = 2;

// Takes ints and converts each one explicitly, so values above 127 can be listed without a
// narrowing error. They end up as the same single byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class NewSecurityAreaDialBus : public NewSecurityEditorBus {
protected:
    // Typed over the selected text, as an installer changes an edit that is checked on every change (emptying it
    // first would be judged as an invalid number).
    static void Overtype(QLineEdit* edit, const QString& text)
    {
        // With everything selected, the first key replaces the old text: "10" becomes "5" with no
        // empty text in between. The Tab then leaves the field, so checks made on leaving run as
        // well.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // areaIndex is the position in the list and so one less than the area number in the payloads.
    // Choosing it is enough to make the page read that area. Returns null if the editor did not
    // open.
    TNewSecuAreaPage* OpenAreaPage(quint8 language, int areaIndex)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        editor->pageQueControl->setCurrentIndex(AreaTab);
        editor->TabSheet1->cboAreaNo->setCurrentIndex(areaIndex);
        return editor->TabSheet1;
    }
    TNewSecuDialPage* OpenDialPage(quint8 language, int areaIndex)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        editor->pageQueControl->setCurrentIndex(DialTab);
        TNewSecuDialPage* page = editor->TabSheet3;
        page->cboAreaNoDial->setCurrentIndex(areaIndex);
        // In Qt, setCurrentIndex does not emit activated(), the signal for a user's own choice, so
        // the page's click handler is called directly to have the area read.
        page->cboAreaNoDialClick();
        return page;
    }

    // The editor opened last, kept so that a test can hand it to CloseEditor. Nothing here resets
    // it on closing, so it must not be used again until the next page is opened.
    TfrmNewSecu* editor = nullptr;
};

TEST_F(NewSecurityAreaDialBus, TheAreaPageWritesExactlyWhatWasEditedAndShowsItAgain)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Areas 2 and 3 for the two languages. With an area of its own, the second pass cannot
        // find the values the first one saved and pass because of them.
        const quint8 area = language + 2;
        TNewSecuAreaPage* page = OpenAreaPage(language, area - 1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(LastSent(0x0248), Bytes({area}));
        EXPECT_EQ(LastSent(0x0250), Bytes({area}));
        page->chbEnable->setChecked(true);
        RetypeAndLeave(page->editAreaRemark, QStringLiteral("Hall"));
        page->ChbSirenDelay->setChecked(true);
        RetypeAndLeave(page->editSirenDelay, QStringLiteral("30"));
        // 200 is over the limit of 180, so the field falls back to 10 when left. That 10, not the
        // typed 200, is the fourth byte of the delays write below.
        RetypeAndLeave(page->editEntryDelay, QStringLiteral("200"));
        EXPECT_EQ(page->editEntryDelay->text(), QStringLiteral("10")) << "a delay above 180 is put back on leaving";
        // Drops whatever the correction reported, so the check after the save sees only messages
        // from later steps.
        TestMessages().Clear();
        RetypeAndLeave(page->editExitDelay, QStringLiteral("45"));
        // This edit is checked on every change, so it is typed over instead of being emptied
        // first.
        Overtype(page->editResetAlam, QStringLiteral("5"));
        page->chbExitRestart->setChecked(true);
        QTest::mouseClick(page->btnSaveBasic, Qt::LeftButton);
        // The area, the enable switch, then the remark filled up with spaces to 20 bytes: 22 bytes
        // in all.
        EXPECT_EQ(LastSent(AreaWrite), Bytes({area, 1}) + QByteArray("Hall").leftJustified(20, ' '));
        // In order: area, siren delay on, siren 30, entry 10, exit 45, reset 5, restart on exit.
        EXPECT_EQ(LastSent(DelaysWrite), Bytes({area, 1, 30, 10, 45, 5, 1}));
        ExpectNoMessages();
        CloseEditor(editor);

        // The editor was closed and is opened again, so the values checked below come from what
        // the module kept, not from the widgets edited above.
        page = OpenAreaPage(language, area - 1);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->chbEnable->isChecked());
        EXPECT_EQ(page->editAreaRemark->text(), QStringLiteral("Hall"));
        EXPECT_EQ(page->editSirenDelay->text(), QStringLiteral("30"));
        EXPECT_EQ(page->editExitDelay->text(), QStringLiteral("45"));
        EXPECT_EQ(page->editResetAlam->text(), QStringLiteral("5"));
        EXPECT_TRUE(page->chbExitRestart->isChecked());
        CloseEditor(editor);
    }
}

TEST_F(NewSecurityAreaDialBus, AnEventsBuzzerTargetsAreReadIntoTheGridAndOpenedInTheTargetEditor)
{
    // The entries are shared by all instances of this editor, so those of an earlier test are
    // removed before the count is checked.
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    // Target 4 of event 3 in area 2: a scene of 1/50, as the control-target editor writes it.
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, BuzzerTargetWrite, Bytes({2, 3, 4, 1, 1, 50, 20, 100, 0, 0}),
                                         QString(), QString()));
    TNewSecuAreaPage* page = OpenAreaPage(1, 1);
    ASSERT_NE(page, nullptr);
    // Row 2 is event 3, because the list counts from 0 and the payloads from 1. The handler is
    // then called directly to read that event's targets.
    page->lvType1->setCurrentRow(2);
    page->lvType1Click();
    EXPECT_EQ(page->asgCD1->RowCount(), 9) << "heading and targets 1 to 8";
    // Targets are read one request at a time, so the last request names target 8 of event 3 in
    // area 2.
    EXPECT_EQ(LastSent(0x024C), Bytes({2, 3, 8}));
    EXPECT_EQ(page->asgCD1->Cells(1, 4), QStringLiteral("4"));
    // Column 3 shows the 50 from the target stored before the page was opened.
    EXPECT_EQ(page->asgCD1->Cells(3, 4), QStringLiteral("50"));

    page->asgCD1->setCurrentCell(4, 1);
    page->asgCD1DblClick();
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].ListSelector, 1) << "the buzzer list";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyNo, 2) << "the area";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyMode, 3) << "the event";
}

TEST_F(NewSecurityAreaDialBus, TheDialPageSendsTheMessagesOnlyForAChosenAlarmMode)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Areas 3 and 4 for the two languages, so neither pass meets the other's saved values.
        const quint8 area = language + 3;
        TNewSecuDialPage* page = OpenDialPage(language, area - 1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(LastSent(0x0254), Bytes({area}));
        EXPECT_EQ(LastSent(0x0258), Bytes({area}));
        EXPECT_EQ(LastSent(0x0260), Bytes({area, 8})) << "the dial targets 1 to 8 are read with the page";
        page->chbEnableDial->setChecked(true);
        RetypeAndLeave(page->EditADDelay, QStringLiteral("60"));
        Overtype(page->GprsSubID, QStringLiteral("5"));
        Overtype(page->GprsDevID, QStringLiteral("30"));
        // Forgets the reads made while opening, so the total of two below counts the requests of
        // this save alone.
        bus.Requests.clear();
        QTest::mouseClick(page->btnSaveDial, Qt::LeftButton);
        EXPECT_EQ(LastSent(DialDelayWrite), Bytes({area, 1, 60}));
        EXPECT_EQ(LastSent(GprsWrite), Bytes({area, 5, 30}));
        EXPECT_EQ(Sent(MessagesWrite), 0u) << "no alarm mode chosen: only the delay and the address";
        EXPECT_EQ(bus.Requests.size(), 2u);

        // List position 1 is alarm mode 2. Choosing it reads that mode's messages, and from then
        // on a save has a mode to write them for.
        page->cboModeSelect->setCurrentIndex(1);
        EXPECT_EQ(LastSent(0x025C), Bytes({area, 2}));
        page->chbMsn[0]->setChecked(true);
        Overtype(page->MSn[0], QStringLiteral("7"));
        page->DtFrom[0]->setTime(QTime(8, 30));
        page->DtTo[0]->setTime(QTime(17, 5));
        QTest::mouseClick(page->btnSaveDial, Qt::LeftButton);
        const QByteArray messages = LastSent(MessagesWrite);
        // Two bytes for area and mode leave 24, four times the six bytes of a message. The first
        // is 1, 7, 8, 30, 17, 5: enabled, number 7, from 8:30 to 17:05.
        ASSERT_EQ(messages.size(), 26);
        EXPECT_EQ(messages.left(8), Bytes({area, 2, 1, 7, 8, 30, 17, 5}));
        ExpectNoMessages();
        CloseEditor(editor);

        page = OpenDialPage(language, area - 1);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->chbEnableDial->isChecked());
        EXPECT_EQ(page->EditADDelay->text(), QStringLiteral("60"));
        EXPECT_EQ(page->GprsSubID->text(), QStringLiteral("5"));
        EXPECT_EQ(page->GprsDevID->text(), QStringLiteral("30"));
        // Messages are kept per alarm mode, so the mode has to be chosen again before they can be
        // compared.
        page->cboModeSelect->setCurrentIndex(1);
        EXPECT_TRUE(page->chbMsn[0]->isChecked());
        EXPECT_EQ(page->MSn[0]->text(), QStringLiteral("7"));
        EXPECT_EQ(page->DtFrom[0]->time(), QTime(8, 30));
        EXPECT_EQ(page->DtTo[0]->time(), QTime(17, 5));
        CloseEditor(editor);
    }
}

TEST_F(NewSecurityAreaDialBus, ADialTargetIsReadIntoItsRowAndOpenedWithoutAnItem)
{
    TNewSecuTargetEditor::Entries.clear();
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TNewSecuTargetEditor(owner); });
    // Target 2 of area 4. Unlike a buzzer target, a dial target has no event byte between the area
    // and the target number.
    ASSERT_TRUE(SendNewSecurityOperation(Sub, Model3049, DialTargetWrite, Bytes({4, 2, 1, 1, 60, 20, 100, 0, 0}),
                                         QString(), QString()));
    TNewSecuDialPage* page = OpenDialPage(1, 3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->asgCD2->Cells(1, 2), QStringLiteral("2"));
    EXPECT_EQ(page->asgCD2->Cells(3, 2), QStringLiteral("60"));

    // The first read covered targets 1 to 8, where target 2 stood in row 2. Narrowed to 2 and 3,
    // the grid starts with target 2 in row 1, so the row is not the target number.
    Overtype(page->DialFrm, QStringLiteral("2"));
    Overtype(page->DialTo, QStringLiteral("3"));
    QTest::mouseClick(page->btnReadDial, Qt::LeftButton);
    EXPECT_EQ(page->asgCD2->RowCount(), 3) << "heading and targets 2 and 3";
    EXPECT_EQ(page->asgCD2->Cells(1, 1), QStringLiteral("2"));

    page->asgCD2->setCurrentCell(1, 1);
    page->asgCD2DblClick();
    ASSERT_EQ(TNewSecuTargetEditor::Entries.size(), 1u);
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].ListSelector, 2) << "the dial list";
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyNo, 4);
    // A buzzer target passes its event here. A dial target belongs to the area alone, so the value
    // is 0.
    EXPECT_EQ(TNewSecuTargetEditor::Entries[0].KeyMode, 0);
}

} // namespace

} // namespace test_NewSecurityAreaDialBus
