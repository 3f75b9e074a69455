// The area-24 converter window's command configuration and remark dialogs as an installer drives them from the
// command page, against the simulated 1005, 1006 and 1009 over UDP on loopback, in Chinese and in English: exactly
// the rows edited are written, what the converter took reads back equal, bad input sends nothing.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_ConverterCommandDialogsBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Samsung = 131;   // 1005
constexpr quint8 Music = 140;     // 1009
constexpr quint8 NoKind = 141;    // 1006: no display style, its string in the dialog's column 3

// The window's object name: DoubleClick is given it to find the editor, and CloseEditor picks the
// windows to close by it.
const QString FormName = QStringLiteral("frmSumSungConvertToZanBus");

// A 1009 command write: [command, valid, style, 24 data bytes, count].
QByteArray CBusCommandPayload(quint8 command, quint8 valid, quint8 style, const QByteArray& data)
{
    // Always 28 bytes: three leading bytes, 24 of data and the count. "ABC\r" gives 41 42 43 0D,
    // twenty zeros and 04. Longer data is cut to 24 bytes and the count stops at 24 with it, so
    // the expectation keeps its size for input of any length.
    return QByteArray(1, char(command)) + char(valid) + char(style) + data.leftJustified(24, '\0', true)
           + char(qMin<qsizetype>(data.size(), 24));
}

// Drives the dialogs with mouse and keys and judges them by bus.Requests, the log of what reached
// the simulated converters. The simulated devices outlive a closed window, so a test that runs
// once per language presets its converter again at the start of each round.
class ConverterCommandDialogsBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        AddSimDemoConverters(bus);
        // Only 140 and 141 are added here. The 1005 at 131 comes with the demo converters, which
        // is why the tests can look it up with FindDevice.
        PresetSimConverter(bus.AddDevice(Sub, Music, 1009, QByteArrayLiteral("Bar music converter"),
                                         QByteArray::fromHex("5A56000000008C01")));
        PresetSimConverter(bus.AddDevice(Sub, NoKind, 1006, QByteArrayLiteral("Gate converter"),
                                         QByteArray::fromHex("5A56000000008D01")));
    }
    // The converter's window on its command page, which has read commands 1..5.
    TSumSungCommandPage* OpenCommandPage(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Samsung, 1005}, {Sub, Music, 1009}, {Sub, NoKind, 1006}});
        // A fatal assertion inside ShowMainWindow only leaves that function, so it has to be asked
        // for here. This function returns a value and cannot assert itself; it hands back null,
        // and each caller checks for that.
        if (HasFatalFailure())
            return nullptr;
        auto* editor = DoubleClick<TfrmSumSungConvertToZanBus>(Sub, deviceID, FormName);
        if (!editor)
            return nullptr;
        // Changing to the page makes it read its commands. These requests are in the log when the
        // function returns, so tests clear it before they count.
        editor->pagel->setCurrentWidget(editor->tabsheetKeyFun);
        return editor->tabsheetKeyFun;
    }
    void CloseEditor()
    {
        for (QWidget* window : OpenForms())
            if (window->objectName() == FormName)
                window->close();
        // Carries out at once any deletion that closing left pending, as no event loop runs
        // between the rounds of a test. The editor is thus gone before the main window is
        // released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
    template <typename TDialog>
    bool ThroughDialog(QPushButton* opener, const std::function<void(TDialog&)>& use)
    {
        // The opener is clicked, the callback runs while the dialog is open, and Escape closes it.
        // A dialog left with unsaved edits asks a question at that point, so a callback either
        // saves or has an answer prepared. The caller must name TDialog, since it cannot be
        // deduced from a lambda.
        return ThroughModalDialog<TDialog>([opener] { QTest::mouseClick(opener, Qt::LeftButton); }, use,
                                           [](TDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }
    static void ChooseRow(TZanStringGrid* grid, int row)
    {
        grid->SetRow(row);
    }
    // The digits after "0x" typed again, as an installer changes a command byte, then the box left.
    static void ReplaceDigits(QLineEdit* edit, const QString& digits)
    {
        GiveFocus(edit);
        QTest::keyClick(edit, Qt::Key_End);
        // Stops at two characters so that "0x" stays: "0x10" becomes "0x" and then, with "c2"
        // typed, "0xc2". Emptying the box would make the next digit an incomplete value and bring
        // up a message.
        while (edit->text().size() > 2)
            QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, digits);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static void ChooseItem(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        // The assertion leaves only this function, not the test. It keeps an unknown text from
        // being passed on as index -1.
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        // setCurrentIndex emits no activated signal, and the dialog is meant to see a choice made
        // by the user.
        emit list->activated(index);
    }
};

TEST_F(ConverterCommandDialogsBus, A1009CommandStringIsWrittenWithItsEnterAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        // The round before has stored "ABC" in the converter. Without the preset, the second
        // language would not find "PLAY" again.
        PresetSimConverter(*bus.FindDevice(Sub, Music));
        TSumSungCommandPage* page = OpenCommandPage(language, Music);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->strgrdCMD->Cells(5, 1), QStringLiteral("PLAY"));
        bus.Requests.clear();
        QStringList shown;
        EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
            // Taken before anything is edited. The string is in column 4 here but in column 5 of
            // the page's grid, so the two grids cannot share column numbers.
            shown << d.windowTitle() << d.strgrdCMD->Cells(4, 1) << d.strgrdCMD->Cells(5, 1);
            EXPECT_EQ(d.strgrdCMD->RowCount(), 6);   // the five commands the page read
            ChooseRow(d.strgrdCMD, 2);
            EXPECT_TRUE(d.editStr->isHidden()) << "an invalid command shows no string";
            ChooseRow(d.strgrdCMD, 1);
            ASSERT_FALSE(d.editStr->isHidden());
            // "<CR>" is typed as four characters but sent as the single byte 0D, which is why the
            // count below is 4. The page then shows "ABC" without it.
            RetypeAndLeave(d.editStr, QStringLiteral("ABC<CR>"));
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
            // A second save has nothing to send.
            d.bitbtnModifyDeviceClick();
        }));
        EXPECT_EQ(shown, (QStringList{GetLanguageText("frmSumSungConvertToZanBus", "00031"), QStringLiteral("PLAY"),
                                      QStringLiteral("NONE")}));
        // Style 0, the text and one carriage return, count 4: the whole buffer after the command number.
        EXPECT_EQ(bus.PayloadsOf(0xE412), std::vector<QByteArray>{CBusCommandPayload(1, 1, 0, "ABC\r")});
        // Counts requests of every kind, so it also shows that saving does not read the commands
        // again. The page's new text comes without another request.
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_EQ(page->strgrdCMD->Cells(5, 1), QStringLiteral("ABC"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        // Escape after a save must not ask about unsaved changes.
        EXPECT_TRUE(TestMessages().Questions.isEmpty());

        // Read back from the converter.
        page->strgrdCMD->SetCells(5, 1, QString());
        page->pomnuitemRefresh->trigger();
        EXPECT_EQ(page->strgrdCMD->Cells(5, 1), QStringLiteral("ABC"));
        CloseEditor();
    }
}

TEST_F(ConverterCommandDialogsBus, A1006CommandStringIsSentAsTwentyFiveBytesTheLastABlank)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        PresetSimConverter(*bus.FindDevice(Sub, NoKind));
        TSumSungCommandPage* page = OpenCommandPage(language, NoKind);
        ASSERT_NE(page, nullptr);
        // Five columns end at index 4. Without a style column the string moves from column 5,
        // where the 1009 has it, to column 4.
        ASSERT_EQ(page->strgrdCMD->ColCount(), 5);
        EXPECT_EQ(page->strgrdCMD->Cells(4, 1), QStringLiteral("PLAY")) << "the command under its title, no style";
        bus.Requests.clear();
        EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
            EXPECT_EQ(d.strgrdCMD->Cells(3, 1), QStringLiteral("PLAY")) << "the string in column 3";
            ChooseRow(d.strgrdCMD, 1);
            ASSERT_FALSE(d.editStr->isHidden());
            EXPECT_TRUE(d.CboKind->isHidden()) << "the 1006 has no display style";
            RetypeAndLeave(d.editStr, QStringLiteral("ABC"));
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        }));
        // The command number, then 25 bytes: valid, style, the string's first 22 bytes and a blank.
        const QByteArray sent = QByteArray::fromHex("010100") + "ABC" + QByteArray(19, '\0') + ' ';
        EXPECT_EQ(bus.PayloadsOf(0xE412), std::vector<QByteArray>{sent});
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_EQ(page->strgrdCMD->Cells(4, 1), QStringLiteral("ABC"));
        // What the converter took is what the dialog lists next, so a later save of the row cannot send the string
        // read before.
        bus.Requests.clear();
        EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
            EXPECT_EQ(d.strgrdCMD->Cells(3, 1), QStringLiteral("ABC"));
        }));
        // The dialog is filled from what the window already holds, so opening and closing it costs
        // no request.
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        CloseEditor();
    }
}

TEST_F(ConverterCommandDialogsBus, AHexadecimalListTooLongIsRefusedWhileTypingAndSentCutToTheStringSize)
{
    TestMessages().Clear();
    TSumSungCommandPage* page = OpenCommandPage(1, Music);
    ASSERT_NE(page, nullptr);
    QStringList elements;
    // Two-digit hexadecimal numbers from "01" to "19", which is 25 in decimal and one more than a
    // string can hold.
    for (int k = 1; k <= 25; ++k)
        elements << QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0'));
    bus.Requests.clear();
    EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
        ChooseRow(d.strgrdCMD, 1);
        ChooseItem(d.CboKind, QStringLiteral("HEX"));
        EXPECT_EQ(d.editStr->text(), QString()) << "a text string has no list to show";
        EXPECT_TRUE(d.cboEndStr->isHidden());
        // The language text has a percent sign where the limit belongs, so the expected message is
        // completed here with 24.
        const QString tooMany = GetLanguageText("frmRS232To485", "00033").replace('%', QStringLiteral("24"));
        Retype(d.editStr, elements.join(QLatin1Char(',')));
        // The 25th element refused as soon as it is typed, and at each change after it.
        EXPECT_EQ(TestMessages().Messages, (QStringList{tooMany, tooMany}));
        // Checked while the list is still too long. The comma typed next brings the third message,
        // and leaving the box must mark row 1 alone although copying to the other rows is switched
        // on.
        d.chkSynModifyCMD1->setChecked(true);
        TypeText(d.editStr, QStringLiteral(","));
        EXPECT_EQ(TestMessages().Messages.size(), 3);
        QTest::keyClick(d.editStr, Qt::Key_Tab);
        EXPECT_EQ(d.MarkedRows(), QList<int>{1}) << "nothing is copied to the other rows";
        QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // The bytes 01 to 18 hexadecimal with a count of 24. The 25th element, 19, is cut off when the
    // row is saved.
    QByteArray data;
    for (int k = 1; k <= 24; ++k)
        data.append(char(k));
    EXPECT_EQ(bus.PayloadsOf(0xE412), std::vector<QByteArray>{CBusCommandPayload(1, 1, 1, data)});
    page->pomnuitemRefresh->trigger();
    // The elements were built with lower-case digits and no comma at the end, while the page shows
    // upper case and a comma after each byte, so "0a" has to read "0A," here.
    EXPECT_EQ(page->strgrdCMD->Cells(5, 1), elements.mid(0, 24).join(QLatin1Char(',')).toUpper() + QLatin1Char(','));
    CloseEditor();
}

TEST_F(ConverterCommandDialogsBus, ASamsungCommandsBytesAreCheckedAndOnlyTheValidOnesWritten)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        PresetSimConverter(*bus.FindDevice(Sub, Samsung));
        TSumSungCommandPage* page = OpenCommandPage(language, Samsung);
        ASSERT_NE(page, nullptr);
        bus.Requests.clear();
        EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
            ChooseRow(d.strgrdCMD, 1);
            ASSERT_FALSE(d.editCMD1->isHidden());
            EXPECT_EQ(d.editCMD1->text(), QStringLiteral("0x10"));
            // "0" is no "0x" value yet; 0xC7 lies beyond 0xC6 and is not kept.
            Retype(d.editCMD1, QStringLiteral("0"));
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00700")});
            TypeText(d.editCMD1, QStringLiteral("xC7"));
            // After "0", the keys "x" and "C" make "0x" and "0xC", and neither brings a message.
            // Only the "7" makes 0xC7, 199 against a limit of 198, so the range message is the
            // second one.
            EXPECT_EQ(TestMessages().Messages.value(1), GetLanguageText("other", "00701"));
            QTest::keyClick(d.editCMD1, Qt::Key_Tab);
            // Leaving the box with a refused value puts back the old one in the grid and in the
            // box alike.
            EXPECT_EQ(d.strgrdCMD->Cells(4, 1), QStringLiteral("0x10"));
            EXPECT_EQ(d.editCMD1->text(), QStringLiteral("0x10"));
            TestMessages().Clear();
            ReplaceDigits(d.editCMD1, QStringLiteral("c2"));
            ReplaceDigits(d.editCMD3, QStringLiteral("5"));
            EXPECT_EQ(d.strgrdCMD->Cells(4, 1), QStringLiteral("0xC2"));
            // A single digit is accepted and stored as two, and "c2" is stored in upper case. Both
            // edits are valid, so they leave no message.
            EXPECT_EQ(d.strgrdCMD->Cells(6, 1), QStringLiteral("0x05"));
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
            // A command whose attribute is empty offers nothing to edit.
            d.strgrdCMD->SetCells(3, 2, QString());
            ChooseRow(d.strgrdCMD, 2);
            EXPECT_TRUE(d.editCMD1->isHidden());
            EXPECT_TRUE(d.cboAttribute->isHidden());
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        }));
        // The first byte is the command number. Of the three command bytes c2 20 05, the middle
        // one was never touched and goes out as it was read, because a write always carries the
        // whole command.
        EXPECT_EQ(bus.PayloadsOf(0xE403), std::vector<QByteArray>{QByteArray::fromHex("0101c22005000000")});
        EXPECT_EQ(bus.Requests.size(), 1u);
        // The page joins the three bytes in one cell, while the dialog keeps them apart in columns
        // 4 to 6.
        EXPECT_EQ(page->strgrdCMD->Cells(4, 1), QStringLiteral("0xC2,0x20,0x05"));

        // Edited again and closed without saving: asked once, No sends nothing.
        TestMessages().Answers = {false};
        bus.Requests.clear();
        EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDConfig>(page->btnEditConfig, [&](TfrmEditSumSungCMDConfig& d) {
            ChooseRow(d.strgrdCMD, 2);
            ReplaceDigits(d.editCMD2, QStringLiteral("77"));
        }));
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
        EXPECT_TRUE(bus.Requests.empty());

        page->strgrdCMD->SetCells(4, 1, QString());
        page->pomnuitemRefresh->trigger();
        EXPECT_EQ(page->strgrdCMD->Cells(4, 1), QStringLiteral("0xC2,0x20,0x05"));
        CloseEditor();
    }
}

TEST_F(ConverterCommandDialogsBus, ARemarkIsCutWhileTypingAndOnlyTheChangedOneWrittenAndReadBack)
{
    struct TCase {
        quint8 deviceID;
        quint16 write;   // the remark write of the command page's table
    };
    // Eleven two-byte characters: 22 bus bytes, of which ten characters fit.
    const QString typed(11, QChar(0x706F));
    // Ten characters take 20 bytes. The eleventh would need bytes 21 and 22, so it is dropped
    // whole and no half character is sent.
    const QString kept = typed.left(10);
    for (const quint8 language : {quint8(0), quint8(1)}) {
        // Both converters use the same dialog, but each type has its own operation code for the
        // remark, so a write with the other type's code would fail the payload check.
        for (const TCase& c : {TCase{Music, 0xE41A}, TCase{Samsung, 0xE40B}}) {
            SCOPED_TRACE(QStringLiteral("language %1, converter %2").arg(language).arg(c.deviceID).toStdString());
            TestMessages().Clear();
            // Each round changes the first remark to the same text. Without the preset, a later
            // round could find it already there and have nothing to write.
            PresetSimConverter(*bus.FindDevice(Sub, c.deviceID));
            TSumSungCommandPage* page = OpenCommandPage(language, c.deviceID);
            ASSERT_NE(page, nullptr);
            bus.Requests.clear();
            bool saveFocused = false;
            EXPECT_TRUE(ThroughDialog<TfrmEditSumSungCMDRemark>(page->btnEditRemark, [&](TfrmEditSumSungCMDRemark& d) {
                EXPECT_EQ(d.windowTitle(), GetLanguageText("frmSumSungConvertToZanBus", "00029"));
                ChooseRow(d.strgrdRemark, 1);
                ASSERT_FALSE(d.editRemark->isHidden());
                RetypeAndLeave(d.editRemark, typed);
                EXPECT_EQ(d.strgrdRemark->Cells(2, 1), kept);
                // The second remark passed over, unchanged; Enter on the last row goes to the save button.
                ChooseRow(d.strgrdRemark, 2);
                // Row 0 is the header, so the last command is at RowCount() - 1. Passing through
                // rows must not mark them as changed.
                ChooseRow(d.strgrdRemark, d.strgrdRemark->RowCount() - 1);
                GiveFocus(d.editRemark);
                QTest::keyClick(d.editRemark, Qt::Key_Return);
                // Noted before the click, which could itself move the focus to the button, and
                // checked once the dialog is closed.
                saveFocused = d.bitbtnModifyDevice->hasFocus();
                QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
                d.bitbtnModifyDeviceClick();   // a second save has nothing to send
            }));
            EXPECT_TRUE(saveFocused);
            // The command number 1 and then the 20 bytes of the shortened text, so what is sent
            // equals what the grid showed after the cut.
            EXPECT_EQ(bus.PayloadsOf(c.write), std::vector<QByteArray>{QByteArray(1, '\1') + TextToBusBytes(kept)});
            EXPECT_EQ(bus.Requests.size(), 1u);
            EXPECT_EQ(page->strgrdCMD->Cells(2, 1), kept);
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

            // Emptied so that the text can only come back through the refresh, from what the
            // converter stored.
            page->strgrdCMD->SetCells(2, 1, QString());
            page->pomnuitemRefresh->trigger();
            EXPECT_EQ(page->strgrdCMD->Cells(2, 1), kept);
            CloseEditor();
        }
    }
}

} // namespace

} // namespace test_ConverterCommandDialogsBus
