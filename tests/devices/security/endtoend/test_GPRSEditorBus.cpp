// The GPRS module editor's basic page as an installer drives it: opened from the main window's on-line list
// against the simulated module (1/112) over UDP on loopback, in Chinese and in English; what is typed and saved
// is what the module keeps, read back when the window reads the module again.
#include "tests/devices/security/endtoend/GPRSEditorBusTest.h"
#include "devices/security/gprs/unitGPRS.h"
#include "devices/security/gprs/unitGPRSBasicPage.h"
#include "devices/security/gprs/unitGPRSSimplePage.h"
#include "devices/security/gprs/unitGPRSTempPage.h"
#include "devices/security/gprs/unitGPRSTransferPage.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanWindowStatusBar.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "tools/busim/sim/zanSimGprs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace test_GPRSEditorBus {

using namespace gprs_bus;

namespace {

// Each pass saves, closes the window and opens a new one, so the final checks compare what the
// module answered and not text left in the edits. Both passes run against the same module, and
// each has its own values, so the first pass's values cannot satisfy the second.
TEST_F(GPRSEditorBus, WhatIsTypedAndSavedIsWhatTheModuleKeepsInBothLanguages)
{
    // The values cover different shapes: a centre with and without a leading +, an area code whose
    // leading zero must survive, one made of + and digits, and a one-digit hour beside 23, the
    // last of the day.
    const struct {
        quint8 Language;
        QString Centre, AreaCode;
        QDate Date;
        int Hour;
    } cases[] = {
        {0, QStringLiteral("+8613800100500"), QStringLiteral("0755"), QDate(2024, 1, 7), 7},
        {1, QStringLiteral("13900139000"), QStringLiteral("+86"), QDate(2026, 7, 17), 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        TfrmGPRS* editor = Open(c.Language);
        ASSERT_NE(editor, nullptr);
        TGPRSBasicPage* page = editor->tabsheetDevice;
        EXPECT_TRUE(page->cboDeviceInDevice->currentText().startsWith(QStringLiteral("1-112-")));
        EXPECT_EQ(editor->DeviceID(), Module);
        EXPECT_FALSE(page->editDeviceRemark->text().trimmed().isEmpty());
        EXPECT_FALSE(page->grpNetInfo->maskeditIP->text().isEmpty()) << "the network settings are read";
        // The two counts are compared with each other and not with a fixed number, because they go
        // on growing with each opening of the editor within this test.
        EXPECT_EQ(Sent(0xC04E), Sent(0xC072)) << "the centre with the clock, then the area code";
        ExpectNoMessages();

        // The two extra characters must be dropped while typing: "13900139000x-" leaves
        // "13900139000", and that remainder is what the save sends.
        Retype(page->edtMsgCenter, c.Centre + QStringLiteral("x-"));
        EXPECT_EQ(page->edtMsgCenter->text(), c.Centre) << "digits and + only";
        Retype(page->edtAreaNo, c.AreaCode);
        // Two buttons share the work: this one writes the centre and the area code,
        // bitbtnModifyDate writes the clock. Both must be clicked for all four values to be kept.
        QTest::mouseClick(page->btnsaveImprot, Qt::LeftButton);
        page->dtpDate->setDate(c.Date);
        page->spineditHour->setValue(c.Hour);
        QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
        ExpectNoMessages();
        CloseEditor(editor);

        // The page belongs to its window, so after closing, both pointers are taken again from the
        // new editor; the old ones must not be used.
        editor = Open(c.Language);
        ASSERT_NE(editor, nullptr);
        page = editor->tabsheetDevice;
        EXPECT_EQ(page->edtMsgCenter->text(), c.Centre);
        EXPECT_EQ(page->edtAreaNo->text(), c.AreaCode);
        EXPECT_EQ(page->dtpDate->date(), c.Date);
        EXPECT_EQ(page->spineditHour->value(), c.Hour);
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// The module's clock as it answers it: its date with the day of the week beside it, and its time.
TEST_F(GPRSEditorBus, TheModulesDateIsShownWithItsDayOfTheWeekInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmGPRS* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        TGPRSBasicPage* page = editor->tabsheetDevice;
        EXPECT_EQ(page->dtpDate->date(), QDate(2026, 12, 12));
        // The expected word comes from the same lookup in the language now set, so one line serves
        // both languages. The check for empty text below it is needed because two empty strings
        // would also compare equal.
        EXPECT_EQ(page->lblWeekValue->text(), GetWeekNoteFrmWeekID(6)) << "Saturday";
        EXPECT_FALSE(page->lblWeekValue->text().isEmpty());
        EXPECT_EQ(page->spineditHour->value(), 8);
        EXPECT_EQ(page->spineditMinute->value(), 30);
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// The first panel holds a fixed text from the language table, the second follows the tab shown.
// Expected texts are looked up and not spelled out, so each is also checked for being non-empty or
// for differing from another.
TEST_F(GPRSEditorBus, TheStatusBarNamesThePageShownAndTheWindowTheModuleKindInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmGPRS* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        const QString kind = GetDescribeFrmDeviceType(SimGprsType);
        ASSERT_FALSE(kind.isEmpty());
        EXPECT_EQ(editor->windowTitle(), kind) << "the module chosen names the window";
        EXPECT_EQ(editor->stabar->PanelText(0), GetLanguageText("frmRemoteSender", "00021"));
        EXPECT_FALSE(editor->stabar->PanelText(0).isEmpty());
        QTabWidget* pages = editor->pageQueControl;
        EXPECT_EQ(editor->stabar->PanelText(1), pages->tabText(0));
        // The page is found with indexOf, so the test does not depend on the order of the tabs.
        // Comparing with tab 0 as well proves that the panel changed and that the two captions
        // differ.
        pages->setCurrentWidget(editor->TabSheet4);
        EXPECT_EQ(editor->stabar->PanelText(1), pages->tabText(pages->indexOf(editor->TabSheet4)));
        EXPECT_NE(editor->stabar->PanelText(1), pages->tabText(0));

        // The bar sits under the pages along the window's bottom, also after the window changes size.
        editor->resize(editor->width() + 40, editor->height() + 30);
        // The geometry is read after the resize, in the editor's own coordinates. QRect::bottom()
        // is the last row inside, top + height - 1, so a window 600 high gives 599 and the bar
        // must end on that same row.
        const QRect bar = editor->stabar->geometry();
        EXPECT_EQ(bar.bottom(), editor->rect().bottom());
        EXPECT_EQ(bar.width(), editor->width());
        EXPECT_LE(pages->geometry().bottom(), bar.top());
        EXPECT_TRUE(editor->stabar->isVisible());
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// Two ways for a save to stop early: the module fails the first of two writes, and the page itself
// turns down a value. In both the proof is a write count that stays where it was, together with a
// message to the user.
TEST_F(GPRSEditorBus, AFailedCentreWriteStopsBeforeTheAreaCodeAndAnHourOf24IsNotSent)
{
    TfrmGPRS* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    TGPRSBasicPage* page = editor->tabsheetDevice;
    ExpectNoMessages();

    // Only the centre's write, 0xC040, is made to fail. The area code's write, 0xC074, is left
    // alone, so an unchanged count comes from the page stopping and not from a second failure.
    bus.FindDevice(Sub, Module)->FailFrom(0xC040, 1);
    const std::size_t areaWrites = Sent(0xC074);
    Retype(page->edtMsgCenter, QStringLiteral("13800138000"));
    QTest::mouseClick(page->btnsaveImprot, Qt::LeftButton);
    EXPECT_EQ(Sent(0xC074), areaWrites) << "the area code waits for the centre";
    // After a failed save the button must be usable again, or the installer could not retry
    // without reopening the window.
    EXPECT_TRUE(page->btnsaveImprot->isEnabled());
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the time-out is shown";
    // Without this, the message check for the hour below would pass on the time-out message still
    // held from the centre.
    TestMessages().Clear();

    const std::size_t clockWrites = Sent(0xC04C);
    page->spineditHour->setValue(24);
    QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
    EXPECT_EQ(Sent(0xC04C), clockWrites);
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    TestMessages().Clear();
    CloseEditor(editor);
}

// The page's two edits and its grid go out in a single 0xC06E frame. The reading half empties the
// page first, so that the texts compared at the end have to come from the module.
TEST_F(GPRSEditorBus, TheTemporaryNumbersAreWrittenAsOneListAndReadBack)
{
    TfrmGPRS* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentWidget(editor->TabSheet1);
    TGPRSTempPage* page = editor->TabSheet1;
    EXPECT_TRUE(page->cboDevIntemp->currentText().startsWith(QStringLiteral("1-112-")))
        << "the page follows the module chosen last and reads it";
    EXPECT_GE(Sent(0xC06C), 1u);
    ExpectNoMessages();

    Retype(page->EdtRemark, QStringLiteral("Boss"));
    Retype(page->EdtPhoNum, QStringLiteral("13800138000"));
    // Cells are addressed column first, then row: column 2 is the remark and column 3 the number,
    // both here in row 3.
    page->asdNUms->SetCells(2, 3, QStringLiteral("Tom"));
    page->asdNUms->SetCells(3, 3, QStringLiteral("13912345678"));
    QTest::mouseClick(page->btnSaveNUm, Qt::LeftButton);
    ASSERT_EQ(Sent(0xC06E), 1u);
    // A long frame: the two-byte count of its data, then the list.
    const QByteArray list = bus.PayloadsOf(0xC06E).back().mid(2);
    // The list is 21 records of 38 bytes, the remark first and the number 20 bytes later. Grid row
    // 3 is at 3 * 38 = 114, so its number starts at 114 + 20 = 134.
    ASSERT_EQ(list.size(), 798);
    EXPECT_EQ(list.mid(114, 3), QByteArrayLiteral("Tom"));
    EXPECT_EQ(list.mid(134, 11), QByteArrayLiteral("13912345678"));
    EXPECT_EQ(list.mid(38 * 4, 38), QByteArray(38, '\0')) << "an empty row leaves zeros";
    ExpectNoMessages();

    page->Clear();
    QTest::mouseClick(page->btnReadNum, Qt::LeftButton);
    EXPECT_EQ(page->EdtRemark->text(), QStringLiteral("Boss"));
    EXPECT_EQ(page->EdtPhoNum->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(page->asdNUms->Cells(2, 3), QStringLiteral("Tom"));
    EXPECT_EQ(page->asdNUms->Cells(3, 3), QStringLiteral("13912345678"));
    CloseEditor(editor);
}

// The grid here has the number in column 2 and the remark in column 3 of the record's order, but
// the cells themselves show remark in column 2 and number in column 3, as the checks by row below
// trace.
TEST_F(GPRSEditorBus, TheTransferListIsWrittenBeforeItsSwitchesAndBothAreReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmGPRS* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->pageQueControl->setCurrentWidget(editor->TabSheet4);
        TGPRSTransferPage* page = editor->TabSheet4;
        EXPECT_TRUE(page->cboDevSwitch->currentText().startsWith(QStringLiteral("1-112-")));
        ExpectNoMessages();

        // The copy box puts the edited row's remark into every row; the number stays the row's own.
        editor->activateWindow();
        // Keystrokes reach a cell editor only while its window is active, so the test stops here
        // if activation fails instead of reporting wrong cell texts later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        page->chbtranRemark->click();
        ASSERT_TRUE(page->chbtranRemark->isChecked());
        TypeIntoCell(page->asdMSg, 2, 2, QStringLiteral("Desk"));
        EXPECT_EQ(page->asdMSg->Cells(2, 20), QStringLiteral("Desk")) << "the edit is copied into every row";
        page->chbtranRemark->click();
        TypeIntoCell(page->asdMSg, 3, 3, QStringLiteral("12a"));
        EXPECT_EQ(page->asdMSg->Cells(3, 3), QString()) << "a number with a letter is refused";
        // One message is expected for the refused number, and it is cleared so that
        // ExpectNoMessages after the save judges the save alone.
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        page->asdMSg->SetCells(3, 2, QStringLiteral("13700137000"));
        page->asdMSg->SetCells(2, 5, QString());
        page->chbPhone3->setChecked(true);
        page->chbBroadcast->setChecked(true);
        // The count is taken just before the click because the second language's pass starts with
        // the writes of the first already counted.
        const std::size_t flagWrites = Sent(0xC086);
        QTest::mouseClick(page->btnSaveTran, Qt::LeftButton);
        ExpectNoMessages();
        ASSERT_EQ(Sent(0xC086), flagWrites + 1);
        // Both switches are on, so the flag byte is 0x40 + 0x80 = 0xC0, followed by a zero byte.
        // QByteArrayLiteral takes its length from the literal, so that trailing zero is part of
        // the comparison.
        EXPECT_EQ(bus.PayloadsOf(0xC086).back().right(2), QByteArrayLiteral("\xC0\x00"));
        const QByteArray list = bus.PayloadsOf(0xC066).back().mid(2);
        // The list is 20 records of 36 bytes: 16 for the number, filled up with E, then 20 for the
        // remark, filled up with spaces. Grid row n starts at 36 * (n - 1), so row 2 is at 36 and
        // row 20 at 684. Unlike the temporary numbers, the number comes first and an empty field
        // is 0xFF, not zero.
        ASSERT_EQ(list.size(), 720);
        EXPECT_EQ(list.mid(36, 16), QByteArrayLiteral("13700137000EEEEE"));
        EXPECT_EQ(list.mid(36 + 16, 20), QByteArrayLiteral("Desk                "));
        EXPECT_EQ(list.mid(36 * 4 + 16, 20), QByteArray(20, '\xFF')) << "row 5: a number-less remark was removed";
        EXPECT_EQ(list.mid(36 * 3, 16), QByteArray(16, '\xFF')) << "a row without a number";
        // Row 20 has no number either, yet its remark is written: a missing number blanks the
        // number field only.
        EXPECT_EQ(list.mid(36 * 19 + 16, 20), QByteArrayLiteral("Desk                ")) << "copied to the last row";
        CloseEditor(editor);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->pageQueControl->setCurrentWidget(editor->TabSheet4);
        page = editor->TabSheet4;
        EXPECT_TRUE(page->chbPhone3->isChecked());
        EXPECT_TRUE(page->chbBroadcast->isChecked());
        EXPECT_EQ(page->asdMSg->Cells(2, 2), QStringLiteral("Desk"));
        EXPECT_EQ(page->asdMSg->Cells(2, 20), QStringLiteral("Desk"));
        EXPECT_EQ(page->asdMSg->Cells(3, 2), QStringLiteral("13700137000"));
        EXPECT_EQ(page->asdMSg->Cells(3, 3), QString());
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

// Each switch has its own bit: broadcast 0x40, the verifying phone 0x80; one switch alone shows which is which.
TEST_F(GPRSEditorBus, EachTransferSwitchIsWrittenInItsOwnBit)
{
    TfrmGPRS* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentWidget(editor->TabSheet4);
    TGPRSTransferPage* page = editor->TabSheet4;
    ExpectNoMessages();
    const struct {
        bool Broadcast;
        bool Verify;
        quint8 Flags;
    } cases[] = {{true, false, 0x40}, {false, true, 0x80}, {false, false, 0x00}};
    // Both boxes are set in each pass, so no case inherits a switch from the one before. The last
    // case, with both off, shows that a bit set earlier is cleared again.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Flags));
        page->chbBroadcast->setChecked(c.Broadcast);
        page->chbPhone3->setChecked(c.Verify);
        const std::size_t flagWrites = Sent(0xC086);
        QTest::mouseClick(page->btnSaveTran, Qt::LeftButton);
        ASSERT_EQ(Sent(0xC086), flagWrites + 1);
        EXPECT_EQ(bus.PayloadsOf(0xC086).back().right(2), BytesOf({c.Flags, 0}));
    }
    ExpectNoMessages();
    CloseEditor(editor);
}

// The list goes first and the switches follow only if the module took it; otherwise the module
// could act on new switches with an old list.
TEST_F(GPRSEditorBus, ATransferListTheModuleDoesNotTakeKeepsItsSwitchesOffTheBus)
{
    TfrmGPRS* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    editor->pageQueControl->setCurrentWidget(editor->TabSheet4);
    TGPRSTransferPage* page = editor->TabSheet4;
    ExpectNoMessages();
    bus.FindDevice(Sub, Module)->FailFrom(0xC066, 1);
    page->chbBroadcast->setChecked(true);
    QTest::mouseClick(page->btnSaveTran, Qt::LeftButton);
    // At least one and not exactly one, since an unanswered frame may be tried again. The
    // switches' count can be compared with zero because nothing was saved earlier in this test.
    EXPECT_GE(Sent(0xC066), 1u);
    EXPECT_EQ(Sent(0xC086), 0u);
    EXPECT_TRUE(page->btnSaveTran->isEnabled());
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the time-out is shown";
    TestMessages().Clear();
    CloseEditor(editor);
}

// The page has two forms sharing the same edits and grid, each with its own codes: the query form
// is read with 0xC022 and written with 0xC024, the control form with 0xC01D and 0xC020. The module
// keeps them apart, so at the end "ab" must still be in the query form although "A" was saved from
// the same edit in the control form.
TEST_F(GPRSEditorBus, TheSimpleControlIsWrittenAndReadBackInTheFormItsRadioButtonsChooseInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmGPRS* editor = Open(language);
        ASSERT_NE(editor, nullptr);
        const std::size_t queryReads = Sent(0xC022);
        editor->pageQueControl->setCurrentWidget(editor->tabSimple);
        TGPRSSimplePage* page = editor->tabSimple;
        EXPECT_TRUE(page->rbtnRead->isChecked());
        EXPECT_EQ(Sent(0xC022), queryReads + 1) << "the query form is read first";
        EXPECT_FALSE(page->EdtBstScene->isVisible());
        ExpectNoMessages();

        // Query form: words as Unicode text, a row without number keeps zeros.
        Retype(page->EdtScene, QStringLiteral("ab"));
        Retype(page->EdtOneLoop, QStringLiteral("回"));
        page->asdcontroNum->SetCells(2, 1, QStringLiteral("Ann"));
        page->asdcontroNum->SetCells(3, 1, QStringLiteral("13600136000"));
        page->asdcontroNum->SetCells(2, 2, QStringLiteral("NoNumber"));
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        ExpectNoMessages();
        const QByteArray query = bus.PayloadsOf(0xC024).back().mid(2);
        // Twelve records of 36 bytes fill the first 432: a 20-byte remark, then a 16-byte number.
        // The words follow, two bytes a character with the high byte first: "ab" becomes 00 61 00
        // 62, and a single character leaves its second place zero.
        ASSERT_EQ(query.size(), 448);
        EXPECT_EQ(query.mid(440, 4), QByteArrayLiteral("\x00\x61\x00\x62"));
        EXPECT_EQ(query.mid(432, 4), QByteArrayLiteral("\x56\xDE\x00\x00"));
        EXPECT_EQ(query.mid(20, 11), QByteArrayLiteral("13600136000"));
        EXPECT_EQ(query.mid(36 + 20, 16), QByteArray(16, '\0')) << "no number, no E bytes";

        // Control form: read with its own code, broadcast edits shown, six first characters.
        const std::size_t controlReads = Sent(0xC01D);
        page->rbtnControl->click();
        EXPECT_EQ(Sent(0xC01D), controlReads + 1);
        EXPECT_TRUE(page->EdtBstScene->isVisible());
        ExpectNoMessages();
        // Six different letters, one per edit, so that swapped fields would show: A goes to
        // EdtScene and F to EdtBstLoop, and the payload must carry them in that order.
        const QString letters = QStringLiteral("ABCDEF");
        for (int i = 0; i < 6; ++i)
            Retype(std::array{page->EdtScene, page->EdtSequence, page->EdtSwitch, page->EdtOneLoop,
                              page->EdtBstScene, page->EdtBstLoop}[std::size_t(i)],
                   letters.mid(i, 1));
        page->asdcontroNum->SetCells(3, 12, QStringLiteral("13500135000"));
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        ExpectNoMessages();
        const QByteArray control = bus.PayloadsOf(0xC020).back().mid(2);
        // The same 432 bytes of records are followed by one byte for each of the six characters,
        // hence 438. Row 12 is the last record, its number at 36 * 11 + 20 = 416.
        ASSERT_EQ(control.size(), 438);
        EXPECT_EQ(control.mid(432, 6), QByteArrayLiteral("ABCDEF"));
        EXPECT_EQ(control.mid(36 * 11 + 20, 11), QByteArrayLiteral("13500135000"));

        // An empty first character sends nothing; one the module cannot keep in a byte is refused.
        const std::size_t controlWrites = Sent(0xC020);
        // Both clicks must leave the write count alone, and together they give one message. The
        // second character's code is above 0xFF and does not fit in a byte. The module therefore
        // keeps the F saved before, which the reopened editor shows.
        page->EdtBstLoop->clear();
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        Retype(page->EdtBstLoop, QStringLiteral("场"));
        QTest::mouseClick(page->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(Sent(0xC020), controlWrites);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        TestMessages().Clear();
        TestMessages().Answers = {true};   // the refused character is left unsaved: closing asks
        CloseEditor(editor);
        EXPECT_EQ(TestMessages().Questions.size(), 1);

        editor = Open(language);
        ASSERT_NE(editor, nullptr);
        editor->pageQueControl->setCurrentWidget(editor->tabSimple);
        page = editor->tabSimple;
        EXPECT_EQ(page->EdtScene->text(), QStringLiteral("ab"));
        EXPECT_EQ(page->EdtOneLoop->text(), QStringLiteral("回"));
        EXPECT_EQ(page->asdcontroNum->Cells(3, 1), QStringLiteral("13600136000"));
        // The reopened page starts in the query form, so the control form's values appear only
        // after this click has read them.
        page->rbtnControl->click();
        EXPECT_EQ(page->EdtBstLoop->text(), QStringLiteral("F"));
        EXPECT_EQ(page->asdcontroNum->Cells(3, 12), QStringLiteral("13500135000"));
        ExpectNoMessages();
        CloseEditor(editor);
    }
}

} // namespace

} // namespace test_GPRSEditorBus
