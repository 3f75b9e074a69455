// The IR editor's sender page as an installer uses it: the editor opened from the main window's on-line list
// against the simulated 302 over UDP on loopback, in both languages: a key range shows which keys hold a code and
// their remarks as the sender keeps them; a remark edited in its dialog and a deleted key are what the sender keeps
// and shows after a refresh.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitRemoteEditKeyRemark.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "devices/remote/pages/unitRemoteReceiverPage.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_IRSenderPageBus {

namespace {

// Works the sender page's widgets with clicks and keystrokes, then compares what the grid and
// labels show, what the simulated device holds in Memory and which payloads the bus logged for a
// command. SetUp seeds one 302 before an editor opens; OpenSenderPage opens the editor on it and
// turns to the sender tab. The bus log grows through a test, so where earlier traffic matters a
// count is taken before the action. Key numbers on screen start at 1 and indexes on the bus at 0:
// key 2 is index 1 in Memory and in payloads.
constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;

// Pads to the 20 bytes the device stores, so "TV on" gets 15 spaces. leftJustified does not cut by
// default: a longer text would come back longer than 20.
QByteArray Remark20(const QByteArray& text)
{
    return text.leftJustified(20, ' ');
}

class IRSenderPageBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sender = &bus.AddDevice(Sub, Sender, 302, "Lounge IR");
        // Keys 2 and 4 hold codes (indexes 1 and 3 on the bus).
        sender->Memory["irkeys"] = BytesOf({1, 3});
        // The Memory key ends in the raw index byte, not in a digit: char(1) is 0x01, which stands
        // for key 2.
        sender->Memory[QByteArray("irkeyremark") + char(1)] = Remark20("TV on");
        sender->Memory[QByteArray("irkeyremark") + char(3)] = Remark20("Fan");
    }

    // Returns nullptr when the editor did not open, so callers must assert on the result before
    // they use it. The page belongs to the editor and is gone once that window is deleted.
    TRemoteSenderPage* OpenSenderPage(quint8 language)
    {
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sender, 302, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
        return editor->tabsheetSender;
    }
    // Skips header row 0, so the first entry is the first key of the range. Trimming drops the
    // padding of a 20-byte remark, and a blank cell compares as "".
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row).trimmed();
        return cells;
    }
    // Takes the row as Cells counts it, header included, and lets TableRow turn it into the
    // model's row. visualRect answers in viewport coordinates, so the click goes to the viewport
    // and the row has to be in view.
    static void ChooseRow(TZanStringGrid* grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Looks the text up without naming a language, so expected texts are fetched after the editor
    // has been opened in the language of the pass.
    static QString Text(const char* key) { return GetLanguageText("frmRemoteSender", key); }

    TSimDevice* sender = nullptr;
};

TEST_F(IRSenderPageBus, ARangeShowsTheKeysWithCodesAndWhatIsEditedIsReadBack)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // The pass before renamed key 2 and deleted key 4 on this same device. Without a fresh
        // seed the second language would start from those leftovers.
        sender->Memory["irkeys"] = BytesOf({1, 3});
        sender->Memory[QByteArray("irkeyremark") + char(1)] = Remark20("TV on");
        sender->Memory[QByteArray("irkeyremark") + char(3)] = Remark20("Fan");
        TRemoteSenderPage* page = OpenSenderPage(language);
        ASSERT_NE(page, nullptr);
        // Compares the first two dash-separated fields, subnet and device, and leaves out whatever
        // text follows them.
        ASSERT_EQ(page->cboDeviceInKey->currentText().section('-', 0, 1), QStringLiteral("1-100"));
        EXPECT_TRUE(page->chbEnable->isHidden()) << "only a 306 has the IR function switch";
        EXPECT_TRUE(bus.PayloadsOf(0xE017).empty());
        const std::size_t remarkReads = bus.PayloadsOf(0xD90C).size();
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        TZanStringGrid* grid = page->strgrdKey;
        // The range fields are left untouched, so these five rows are the page's own default
        // range.
        EXPECT_EQ(Column(grid, 1), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Column(grid, 2), (QStringList{"", "TV on", "", "Fan", ""}));
        const QString code = Text("00051");
        const QString none = Text("00060");
        EXPECT_EQ(Column(grid, 3), (QStringList{none, code, none, code, none}));
        // Two keys with codes at two reads each make 4; the three keys without a code cost no
        // remark read.
        EXPECT_EQ(bus.PayloadsOf(0xD90C).size(), remarkReads + 4) << "two halves of keys 2 and 4";
        EXPECT_EQ(page->lblCountKeyCodeValue->text(), "2");
        EXPECT_EQ(page->lblCountKeyNoCodeValue->text(), "3");
        EXPECT_TRUE(page->bitbtnEnter->isEnabled());

        // The remark of key 2, typed in its dialog.
        ChooseRow(grid, 2);
        ASSERT_TRUE(ThroughModalDialog<TfrmRemoteEditKeyRemark>(page->bitbtnEditKeyRemark, [](auto& dialog) {
            // Selecting the old remark first makes the typing replace it. The apostrophe would
            // break an SQL statement that had the remark pasted into its text.
            dialog.editRemark->selectAll();
            QTest::keyClicks(dialog.editRemark, QStringLiteral("Bob's TV"));
            QTest::keyClick(dialog.editRemark, Qt::Key_Return);
        }));
        EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("Bob's TV"));
        // The device must hold the full padded field: 8 characters and 12 spaces.
        EXPECT_EQ(sender->Memory[QByteArray("irkeyremark") + char(1)], Remark20("Bob's TV"));

        // Key 4's code deleted; key 3 has none to delete.
        TestMessages().Clear();
        // Messages were cleared just before, so the two compared further down come from the two
        // delete clicks.
        TestMessages().Answers = {true};
        ChooseRow(grid, 4);
        QTest::mouseClick(page->bitbtnDeleteKey, Qt::LeftButton);
        // Key 4 goes out as index 3.
        EXPECT_EQ(bus.PayloadsOf(0xD904).back(), BytesOf({3}));
        EXPECT_EQ(grid->Cells(3, 4), none);
        EXPECT_EQ(page->lblCountKeyCodeValue->text(), "1");
        ChooseRow(grid, 3);
        const std::size_t deletes = bus.PayloadsOf(0xD904).size();
        QTest::mouseClick(page->bitbtnDeleteKey, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xD904).size(), deletes);
        EXPECT_EQ(TestMessages().Messages, (QStringList{Text("00063"), Text("00087")}));

        // The refresh reads the device again, quote characters and all.
        page->pomnuitemRefreshKey->trigger();
        // Key 4's remark leaves the list together with its code.
        EXPECT_EQ(Column(grid, 2), (QStringList{"", "Bob's TV", "", "", ""}));
        EXPECT_EQ(Column(grid, 3), (QStringList{none, code, none, none, none}));
        // Leftover windows are removed so that the next pass opens its editor afresh in the other
        // language.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(IRSenderPageBus, ARemoteSensorNamesItsKeysWithoutACodeByTheirItemRemarks)
{
    TSimDevice& remote = bus.AddDevice(Sub, 102, 305, "Remote sensor");
    remote.Memory["irkeys"] = BytesOf({1});
    remote.Memory[QByteArray("irkeyremark") + char(1)] = Remark20("Scene");
    // Index 0 is key 1, which has no code; key 3 is left without an item remark and so must show
    // an empty cell.
    remote.Memory[QByteArray("iritemremark") + char(0)] = Remark20("Light");
    auto* editor = OpenFromOnlineList<TfrmRemoteSender>(0, Sub, 102, 305, QStringLiteral("frmRemoteSender"));
    ASSERT_NE(editor, nullptr);
    editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
    TRemoteSenderPage* page = editor->tabsheetSender;
    page->editToKey->setText(QStringLiteral("3"));
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    EXPECT_EQ(Column(page->strgrdKey, 2), (QStringList{"Light", "Scene", ""}));
    // Item remarks are asked for indexes 0 and 2 alone: key 2 has a code and shows its key remark
    // instead.
    EXPECT_EQ(bus.PayloadsOf(0xDB0A), (std::vector<QByteArray>{BytesOf({0}), BytesOf({2})}));
}

TEST_F(IRSenderPageBus, TheKeyListIsReadInBatchesOfElevenWhereTheLastEnded)
{
    TRemoteSenderPage* page = OpenSenderPage(1);
    ASSERT_NE(page, nullptr);
    // A range of key 1 alone keeps the seeded codes, which start at index 2, out of the rows
    // shown.
    page->editToKey->setText(QStringLiteral("1"));
    const struct {
        int Keys;
        // The start is a key index, not a count of keys read: eleven keys from index 2 end at 22,
        // so the next batch starts at 24 and the one after at 46. With 22 keys the second batch is
        // full and no empty third one may follow.
        std::vector<QByteArray> Batches;   // start index, size
    } cases[] = {{23, {BytesOf({2, 11}), BytesOf({24, 11}), BytesOf({46, 1})}},
                 {22, {BytesOf({2, 11}), BytesOf({24, 11})}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        QByteArray keys;
        for (int n = 0; n < c.Keys; ++n)
            keys += char(2 + 2 * n);   // every other key from index 2: a batch starts where the last one ended
        sender->Memory["irkeys"] = keys;
        const std::size_t before = bus.PayloadsOf(0xD916).size();
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        // Kept in one variable so that both iterators below come from the same vector.
        const std::vector<QByteArray> sent = bus.PayloadsOf(0xD916);
        EXPECT_EQ(std::vector<QByteArray>(sent.begin() + std::ptrdiff_t(before), sent.end()), c.Batches);
    }
}

TEST_F(IRSenderPageBus, AFailedRemarkReadKeepsTheRowsDoneAndTheCountsAsTheyWere)
{
    TRemoteSenderPage* page = OpenSenderPage(1);
    ASSERT_NE(page, nullptr);
    // Key 4's first remark half is the third remark read: the device does not answer it.
    sender->FailFrom(0xD90C, 3);
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    const QString code = Text("00051");
    const QString none = Text("00060");
    // Rows 4 and 5 stay blank, even though key 5 has no code and needs no remark read: filling
    // stops at the failure.
    EXPECT_EQ(Column(page->strgrdKey, 3), (QStringList{none, code, none, "", ""}));
    EXPECT_EQ(Column(page->strgrdKey, 2), (QStringList{"", "TV on", "", "", ""}));
    // Three rows were done, yet the labels still show 0, so the counts must not be updated from a
    // partly read range.
    EXPECT_EQ(page->lblCountKeyCodeValue->text(), "0");
    EXPECT_EQ(page->lblCountKeyNoCodeValue->text(), "0");
    EXPECT_TRUE(page->bitbtnEnter->isEnabled());
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the failed read says so once";
}

TEST_F(IRSenderPageBus, TheRefreshForgetsOnlyTheChosenDevicesKeys)
{
    TRemoteSenderPage* page = OpenSenderPage(1);
    ASSERT_NE(page, nullptr);
    // Another device's key with a code, as an earlier read of it left it.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpRemoteKeyInfo(DIndex, KeyIndex, Remark) values(?, 7, 'Other')"),
                        {99999}));
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    // The list read by the click still has key 4, while the device now keeps the code of key 2
    // alone.
    sender->Memory["irkeys"] = BytesOf({1});
    page->pomnuitemRefreshKey->trigger();
    EXPECT_EQ(Column(page->strgrdKey, 3), (QStringList{Text("00060"), Text("00051"), Text("00060"), Text("00060"),
                                                       Text("00060")}))
        << "key 4 is gone from the device and from the list";
    // Rows of different devices share this table, so the refresh has to delete by DIndex; a plain
    // delete of the table would lose this row.
    EXPECT_TRUE(HasRows(QStringLiteral("select KeyIndex from tmpRemoteKeyInfo where DIndex=? and KeyIndex=7"),
                        {99999}));
}

// The IR function of a 306 is its universal switch 255: read when the device is chosen, written by a click, and the
// key group usable only while the function is on.
TEST_F(IRSenderPageBus, A306sIRFunctionIsReadWhenChosenAndSwitchedByTheBox)
{
    TSimDevice& sender306 = bus.AddDevice(Sub, 103, 306, "Hall IR");
    const QByteArray functionSwitch = QByteArray("irswitch") + char(0xFF);
    sender306.Memory[functionSwitch] = BytesOf({0});
    auto* editor = OpenFromOnlineList<TfrmRemoteSender>(0, Sub, 103, 306, QStringLiteral("frmRemoteSender"));
    ASSERT_NE(editor, nullptr);
    editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
    TRemoteSenderPage* page = editor->tabsheetSender;
    ASSERT_EQ(page->cboDeviceInKey->currentText().section('-', 0, 1), QStringLiteral("1-103"));
    EXPECT_FALSE(page->chbEnable->isHidden());
    EXPECT_EQ(bus.PayloadsOf(0xE017), (std::vector<QByteArray>{BytesOf({0xFF})}));
    EXPECT_FALSE(page->chbEnable->isChecked());
    EXPECT_FALSE(page->grpKey->isEnabled());
    EXPECT_TRUE(bus.PayloadsOf(0xE01C).empty()) << "the box set from the device's answer writes nothing";

    // click() toggles the box and emits clicked as a user's click does; setChecked would not emit
    // clicked.
    page->chbEnable->click();
    // The payload is the switch number and then the value: 255 and 0xFF for on.
    EXPECT_EQ(bus.PayloadsOf(0xE01C), (std::vector<QByteArray>{BytesOf({0xFF, 0xFF})}));
    EXPECT_EQ(sender306.Memory[functionSwitch], BytesOf({0xFF}));
    EXPECT_TRUE(page->grpKey->isEnabled());
    EXPECT_TRUE(page->chbEnable->isEnabled());

    // A switch-off the device never answers leaves the function on, and the box says so.
    sender306.FailFrom(0xE01C, 2);
    TestMessages().Clear();
    // The switch-on above was this device's first 0xE01C, so the failure set from the second one
    // hits this switch-off.
    page->chbEnable->click();
    EXPECT_EQ(bus.PayloadsOf(0xE01C).back(), BytesOf({0xFF, 0x00}));
    // The click itself unticks the box, so a ticked box here means the page put it back after the
    // failure.
    EXPECT_TRUE(page->chbEnable->isChecked());
    EXPECT_TRUE(page->grpKey->isEnabled());
    EXPECT_TRUE(page->chbEnable->isEnabled());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(IRSenderPageBus, ARangeBackwardsOrOutOfRangeReadsNothing)
{
    TRemoteSenderPage* page = OpenSenderPage(1);
    ASSERT_NE(page, nullptr);
    const std::size_t counts = bus.PayloadsOf(0xD914).size();
    page->editFrmKey->setText(QStringLiteral("9"));
    page->editToKey->setText(QStringLiteral("3"));
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    // The lower field still holds 9, so this range runs forwards and fails for its upper end, one
    // past the largest byte value.
    page->editToKey->setText(QStringLiteral("256"));
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD914).size(), counts);
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_EQ(TestMessages().Messages[0], Text("00046"));
}

TEST_F(IRSenderPageBus, CtrlTabShowsOnlyTheSendersPagesAndAsksNothingOfAReceiver)
{
    auto* editor = OpenFromOnlineList<TfrmRemoteSender>(1, Sub, Sender, 302, QStringLiteral("frmRemoteSender"));
    ASSERT_NE(editor, nullptr);
    QTabWidget* pages = editor->pageRemote;
    ASSERT_FALSE(pages->isTabVisible(pages->indexOf(editor->tabsheetReveiver))) << "a sender offers no receiver page";
    pages->setFocus();
    // Round all the pages and once more: each shown is one whose tab the sender offers.
    QStringList shown;
    // One press more than there are pages, so the round also covers the step from the last page
    // back to the first.
    for (int i = 0; i <= pages->count(); ++i) {
        // Showing a page can move the focus into it, so the key goes to whichever widget has it
        // now, or to the tab widget when none has.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : pages;
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        shown << pages->currentWidget()->objectName();
        EXPECT_TRUE(pages->isTabVisible(pages->currentIndex())) << "shown: " << shown.back().toStdString();
    }
    // Guards against a Ctrl+Tab that never gets to the sender page, which the visibility check
    // alone would let pass.
    EXPECT_TRUE(shown.contains(editor->tabsheetSender->objectName())) << shown.join(", ").toStdString();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

} // namespace

} // namespace test_IRSenderPageBus
