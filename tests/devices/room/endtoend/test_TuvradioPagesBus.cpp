// The audio window's radio, speech and FTP pages as an installer drives them against the simulated 902 over UDP
// on loopback, in Chinese and in English: exactly what was edited is sent, and the player's memory shows it when
// the page reads it back.
#include "tests/devices/room/endtoend/TuvradioBusTest.h"
#include "devices/room/audio/pages/unitTuvradioFTPPage.h"
#include "devices/room/audio/pages/unitTuvradioRadioPage.h"
#include "devices/room/audio/pages/unitTuvradioSpeechPage.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>

namespace test_TuvradioPagesBus {

namespace {

using namespace tuvradio_bus;
using TuvradioPagesBus = TuvradioBusTest;

// Columns of sgridPlayList. Its rows count from 1, so row n holds station n, while the flags of
// RadioChanged() count from 0: station 4 is row 4 but flag 3.
enum { FrequencyCol = 2, NameCol = 3 };

// Hands out the simulated player itself, not a copy, so a test can change its Memory, Faults or
// RefuseWrites in place. The result of FindDevice is dereferenced unchecked: a 902 must be on the
// bus at Sub.
TSimDevice& Sim902(TSimBus& bus)
{
    return *bus.FindDevice(Sub, Player902);
}

// The radio page entered on the opened 902 (its stations read).
TTuvradioRadioPage* EnterRadio(TfrmTuvradio* editor)
{
    // Showing the tab is what starts the read of the stations, so memory contents and faults a
    // test relies on have to be set before this call.
    editor->pageTuvvideo->setCurrentWidget(editor->tabRadio);
    return editor->tabRadio;
}

// Typed as an installer would with an input method: pasted (the key simulation knows Latin-1 keys only), then Tab.
void PasteInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Select all and delete first, so that the pasted text replaces the old content instead of
    // being added to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // The clipboard belongs to the whole application: whatever it held before is overwritten.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void ChooseRow(TTuvradioRadioPage* page, int row)
{
    page->sgridPlayList->SetRow(row);
}

// Both passes run on the same simulated player, so the second one meets the function switches as
// the first one left them. That is why the expected bits are fetched from the player in each pass
// rather than fixed.
TEST_F(TuvradioPagesBus, AStationAndTheFunctionSwitchesAreWrittenAndReadBackInBothLanguages)
{
    // Tenths is the number expected on the bus: "108.5" becomes 1085 and "88", typed without a
    // decimal, becomes 880. The first name carries quote characters to show that they are dropped
    // on the way to the player.
    const struct {
        quint8 Language;
        int Row;
        QString Frequency;
        QString Name;
        quint16 Tenths;
    } cases[] = {
        {0, 5, QStringLiteral("108.5"), QStringLiteral("音乐\"台\""), 1085},
        {1, 3, QStringLiteral("88"), QStringLiteral("Jazz FM"), 880},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        TfrmTuvradio* editor = Open(c.Language, Player902);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->pageTuvvideo->isTabVisible(editor->pageTuvvideo->indexOf(editor->tabRadio)));
        // Drops the requests made while the window opened, so the 25 counted below, one per
        // station, come from entering the page.
        bus.Requests.clear();
        TTuvradioRadioPage* page = EnterRadio(editor);
        EXPECT_EQ(Sent(0xE140), 25u);
        EXPECT_EQ(page->sgridPlayList->Cells(FrequencyCol, 1), QStringLiteral("97.5"));
        EXPECT_EQ(page->sgridPlayList->Cells(NameCol, 1), QStringLiteral("Classic FM"));
        const quint8 bits = SimAudioFunctions(Sim902(bus));
        // Bit i belongs to check box i: a value of 0x41 would tick the first and the seventh.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(page->chbFunctons[std::size_t(i)]->isChecked(), bool(bits & (1 << i))) << i;
        // The function switches speak the window's language (Chinese names in Chinese, English ones in English).
        for (const QCheckBox* function : page->chbFunctons) {
            const QString caption = function->text();
            // The range 0x4E00 to 0x9FFF covers the common Chinese characters. One of them makes a
            // caption Chinese, so an English caption must contain none at all.
            const bool chinese = std::any_of(caption.cbegin(), caption.cend(),
                                             [](QChar ch) { return ch.unicode() >= 0x4E00 && ch.unicode() < 0xA000; });
            EXPECT_EQ(chinese, c.Language == 0) << caption.toStdString();
        }

        ChooseRow(page, c.Row);
        ASSERT_TRUE(page->editFrequence->isVisible());
        RetypeAndLeave(page->editFrequence, c.Frequency);
        PasteInto(page->editRadio, c.Name);
        QTest::mouseClick(page->bibtnRadio, Qt::LeftButton);
        // Has to stop the test on failure, because front() on the next line needs at least one
        // payload.
        ASSERT_EQ(Sent(0xE142), 1u) << "only the edited station";
        const QByteArray written = bus.PayloadsOf(0xE142).front();
        EXPECT_EQ(quint8(written[0]), c.Row);
        // The frequency follows the row number, high byte first: 1085 travels as 0x04 0x3D, which
        // is 4 * 256 + 61.
        EXPECT_EQ((quint8(written[1]) << 8) | quint8(written[2]), c.Tenths);
        EXPECT_EQ(page->RadioChanged()[std::size_t(c.Row - 1)], 0);

        // Flips the seventh switch, whichever way it stood, so the check works in both passes.
        page->chbFunctons[6]->setChecked(!page->chbFunctons[6]->isChecked());
        QTest::mouseClick(page->btnModify, Qt::LeftButton);
        ASSERT_EQ(Sent(0x0224), 1u);
        // All switches travel together in one byte: only bit 6 may differ from what was read, as
        // in 0x05 becoming 0x45.
        EXPECT_EQ(quint8(bus.PayloadsOf(0x0224).front()[0]), bits ^ 0x40);

        QTest::mouseClick(page->SpbtnPlay, Qt::LeftButton);
        // The command may reach the player after the click has returned, so the comparison is
        // repeated until it matches or times out. Row 5 gives "*S5LIST5,SONG0\r".
        QTRY_COMPARE(SimAudioLastCommand(Sim902(bus)), QStringLiteral("*S5LIST%1,SONG0\r").arg(c.Row).toLatin1());
        EXPECT_TRUE(page->lbStatus->text().startsWith(c.Frequency));
        // The slider works with negative values, the command carries the number without its sign:
        // -30 is sent as VOL30.
        page->trbarVoice->setValue(-30);
        QTRY_COMPARE(SimAudioLastCommand(Sim902(bus)), QByteArray("*Z1VOL30\r"));
        QTest::mouseClick(page->SpbtnPause, Qt::LeftButton);
        QTRY_COMPARE(SimAudioLastCommand(Sim902(bus)), QByteArray("*S5STOP\r"));

        // F5 reads the player again: it keeps what was written (the name without its quote characters).
        QTest::keyClick(editor, Qt::Key_F5);
        // The grid shows one decimal whatever was typed: 880 / 10.0 gives "88.0" for the station
        // entered as "88".
        EXPECT_EQ(page->sgridPlayList->Cells(FrequencyCol, c.Row), QString::number(c.Tenths / 10.0, 'f', 1));
        EXPECT_EQ(page->sgridPlayList->Cells(NameCol, c.Row), QString(c.Name).remove(QLatin1Char('"')));
        EXPECT_EQ(page->chbFunctons[6]->isChecked(), bool((bits ^ 0x40) & 0x40));
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        CloseAndForget(editor);
    }
}

// A refused value must leave three things alone: the grid cell, the changed flag and the bus.
TEST_F(TuvradioPagesBus, ARefusedFrequencyKeepsTheFocusAndSendsNothing)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioRadioPage* page = EnterRadio(editor);
    ChooseRow(page, 2);
    // 86.0 and 109 lie below and above the frequencies accepted elsewhere in these tests; 97.10
    // lies between them and is refused for its second decimal.
    for (const QString& typed : {QStringLiteral("86.0"), QStringLiteral("97.10"), QStringLiteral("109")}) {
        SCOPED_TRACE(typed.toStdString());
        // Messages and requests are cleared for each value, so that a message left by the previous
        // one cannot satisfy the check.
        TestMessages().Clear();
        bus.Requests.clear();
        RetypeAndLeave(page->editFrequence, typed);
        EXPECT_FALSE(TestMessages().Messages.isEmpty());
        EXPECT_EQ(page->sgridPlayList->Cells(FrequencyCol, 2), QStringLiteral("101.1"));
        EXPECT_EQ(page->RadioChanged()[1], 0);
        // Saving is tried all the same: with no station marked as changed, it must send nothing.
        QTest::mouseClick(page->bibtnRadio, Qt::LeftButton);
        EXPECT_EQ(Sent(0xE142), 0u);
    }
}

TEST_F(TuvradioPagesBus, AStationThatCannotBeReadKeepsTheRowsBeforeItAndLeavesTheSwitches)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    // 0x7F has bits 0 to 6 set, so a switch that is still off at the end proves the byte was never
    // applied to the page.
    Sim902(bus).Memory["audiofunctions"] = QByteArray(1, char(0x7F));
    // The first eleven station requests are answered and the twelfth is refused.
    Sim902(bus).Faults.push_back({.Request = 0xE140, .FromNth = 12, .Refuse = true});
    TTuvradioRadioPage* page = EnterRadio(editor);
    // A station that was read but holds no frequency shows "0.0", whereas a row that was never
    // read stays empty. This difference marks where reading stopped.
    EXPECT_EQ(page->sgridPlayList->Cells(FrequencyCol, 11), QStringLiteral("0.0"));
    EXPECT_TRUE(page->sgridPlayList->Cells(FrequencyCol, 12).isEmpty());
    EXPECT_FALSE(page->chbFunctons[6]->isChecked()) << "the switches wait for all 25 stations";
    // A read that breaks off must still leave the installer able to change tabs.
    EXPECT_TRUE(editor->pageTuvvideo->tabBar()->isEnabled());
}

TEST_F(TuvradioPagesBus, SpeechSettingsAreReadSentWhenMovedAndTheTextIsSpokenInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmTuvradio* editor = Open(language, Player902);
        ASSERT_NE(editor, nullptr);
        bus.Requests.clear();
        editor->pageTuvvideo->setCurrentWidget(editor->tabSentence);
        TTuvradioSpeechPage* page = editor->tabSentence;
        // The player keeps speaker 0, speed 5, volume 6 and tone 3: the two that moved are told to it.
        ASSERT_EQ(Sent(0x0226), 1u);
        EXPECT_EQ(page->trbVoice->value(), 6);
        EXPECT_EQ(page->trbStrong->value(), 3);
        ASSERT_EQ(Sent(0x0220), 2u);

        // Forgets the two settings sent while the page loaded, so the list below holds just the
        // two changes made here, in their order.
        bus.Requests.clear();
        page->cboSpeaker->setCurrentIndex(1);
        page->trbspeed->setValue(8);
        const std::vector<QByteArray> sent = bus.PayloadsOf(0x0220);
        ASSERT_EQ(sent.size(), 2u);
        // The first five bytes are skipped. Choosing the second speaker yields "[m51]", and moving
        // the speed to 8 yields "[s8]".
        EXPECT_EQ(sent[0].mid(5), QByteArray("[m51]")) << "behind the frame count and the speech header";
        EXPECT_EQ(sent[1].mid(5), QByteArray("[s8]"));

        const QString text = language == 0 ? QStringLiteral("欢迎光临") : QStringLiteral("Welcome");
        page->memostr->setPlainText(text);
        QTest::mouseClick(page->bibtnSend, Qt::LeftButton);
        // Only the end of the stored speech is compared, and in bus bytes rather than characters,
        // since the length of the text differs between the two.
        EXPECT_EQ(SimAudioSpeech(Sim902(bus)).right(TextToBusBytes(text).size()), TextToBusBytes(text));
        QTest::mouseClick(page->bibtnClear, Qt::LeftButton);
        EXPECT_TRUE(page->memostr->toPlainText().isEmpty());
        CloseAndForget(editor);
    }
}

TEST_F(TuvradioPagesBus, FTPSettingsAreWrittenInOrderAndReadBackInBothLanguages)
{
    const struct {
        quint8 Language;
        QString Address;
        QString User;
        QString Password;
    } cases[] = {
        {0, QStringLiteral("127.0.0.9"), QStringLiteral("音乐"), QStringLiteral("p&ss\"word")},
        {1, QStringLiteral("127.0.0.10"), QStringLiteral("installer"), QStringLiteral("n3w")},
    };
    QString shownAddress = QStringLiteral("10.0.0.1");
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        TfrmTuvradio* editor = Open(c.Language, Player902);
        ASSERT_NE(editor, nullptr);
        editor->pageTuvvideo->setCurrentWidget(editor->tabFTP);
        TTuvradioFTPPage* page = editor->tabFTP;
        EXPECT_EQ(page->MaskEdit1->text(), shownAddress);
        EXPECT_EQ(page->edtPassword->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(page->btnFTpsave->isEnabled()) << "nothing edited yet";

        bus.Requests.clear();
        RetypeAndLeave(page->MaskEdit1, c.Address);
        PasteInto(page->edtUser, c.User);
        PasteInto(page->edtPassword, c.Password);
        page->cboFileCode->setCurrentIndex(1);
        ASSERT_TRUE(page->btnFTpsave->isEnabled());
        QTest::mouseClick(page->btnFTpsave, Qt::LeftButton);
        const std::vector<QByteArray> items = bus.PayloadsOf(0x022C);
        ASSERT_EQ(items.size(), 3u);
        // The items are numbered from 1 and have a fixed size: even the three characters of "n3w"
        // travel in 33 bytes, the item number included.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(quint8(items[std::size_t(i)][0]), i + 1);
            EXPECT_EQ(items[std::size_t(i)].size(), 33);
        }
        // Item 3 is the password. It is longer than the text it holds, so only its beginning is
        // compared.
        EXPECT_EQ(SimAudioFTPItem(Sim902(bus), 3).left(TextToBusBytes(c.Password).size()),
                  TextToBusBytes(c.Password));
        const std::vector<QByteArray> settings = bus.PayloadsOf(0x0226);
        ASSERT_EQ(settings.size(), 2u);
        // The order counts here: the request starting with 03 has to go out before the one
        // starting with 01.
        EXPECT_EQ(settings[0], QByteArray::fromHex("03010D"));
        EXPECT_EQ(settings[1], QByteArray::fromHex("01010D"));
        EXPECT_FALSE(page->btnFTpsave->isEnabled());

        // Read back exactly as stored: quote characters and "&" of a password included.
        page->MaskEdit1->clear();
        // Emptied on screen first, so that the text found after F5 can only have come from the
        // player.
        page->edtPassword->clear();
        QTest::keyClick(editor, Qt::Key_F5);
        EXPECT_EQ(page->MaskEdit1->text(), c.Address);
        EXPECT_EQ(page->edtUser->text(), c.User);
        EXPECT_EQ(page->edtPassword->text(), c.Password);
        shownAddress = c.Address;
        CloseAndForget(editor);
    }
}

TEST_F(TuvradioPagesBus, ABadFTPAddressOrAnOverlongUserSendsNothing)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    editor->pageTuvvideo->setCurrentWidget(editor->tabFTP);
    TTuvradioFTPPage* page = editor->tabFTP;
    // One address has a part above 255, the next has five parts. The user name is 16 Chinese
    // characters; an item has 32 bytes left for text after its number, and this name is refused.
    for (const auto& [edit, text] : {std::pair{page->MaskEdit1, QStringLiteral("127.0.0.300")},
                                     std::pair{page->MaskEdit1, QStringLiteral("127.0.0.1.5")},
                                     std::pair{page->edtUser, QString(16, QChar(0x97F3))}}) {
        SCOPED_TRACE(text.toStdString());
        const QString before = edit->text();
        TestMessages().Clear();
        bus.Requests.clear();
        PasteInto(edit, text);
        QTest::mouseClick(page->btnFTpsave, Qt::LeftButton);
        EXPECT_EQ(Sent(0x022C), 0u);
        EXPECT_FALSE(TestMessages().Messages.isEmpty());
        // Puts the valid text back, so the next entry is refused for its own error and not for
        // this one.
        RetypeAndLeave(edit, before);
    }
}

TEST_F(TuvradioPagesBus, AStationThePlayerRefusesStaysMarkedUntilItIsWritten)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioRadioPage* page = EnterRadio(editor);
    ChooseRow(page, 4);
    RetypeAndLeave(page->editFrequence, QStringLiteral("92.3"));
    // Set after the page was read and the station edited, so the refusal meets the write alone.
    Sim902(bus).RefuseWrites = true;
    bus.Requests.clear();
    QTest::mouseClick(page->bibtnRadio, Qt::LeftButton);
    EXPECT_EQ(Sent(0xE142), 1u);
    EXPECT_EQ(page->RadioChanged()[3], 1) << "refused: still to be written";

    Sim902(bus).RefuseWrites = false;
    TestMessages().Clear();
    QTest::mouseClick(page->bibtnRadio, Qt::LeftButton);
    // Requests were not cleared in between, so two means one refused write and one repeat. The
    // repeat needs no new edit: the flag that stayed set is enough.
    EXPECT_EQ(Sent(0xE142), 2u);
    EXPECT_EQ(page->RadioChanged()[3], 0);
    // 92.3 is stored as 923 tenths, high byte first: 0x039B is 3 * 256 + 155.
    EXPECT_EQ(SimAudioStation(Sim902(bus), 4).left(2), QByteArray::fromHex("039B"));
}

} // namespace

} // namespace test_TuvradioPagesBus
