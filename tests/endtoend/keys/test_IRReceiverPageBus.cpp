// The IR editor's receiver page as an installer uses it: the editor opened from the main window's on-line list
// against the simulated receiver 303 and receiver panel 310 over UDP on loopback, in both languages: the eight
// keys' remarks and modes as the receiver keeps them, the modes changed in the key-mode dialog read back from the
// receiver when it closes, the chosen key's targets read, shown by kind and edited in the control-target editor.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/remote/dialogs/unitSetModeNew.h"
#include "devices/remote/pages/unitRemoteReceiverPage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_IRReceiverPageBus {

namespace {

// Each test opens the editor through the on-line list, works its widgets, and then compares three
// things: the payloads the bus logged per command, the bytes in the simulated device's Memory, and
// the text in the page's grids. The fixture fills that Memory before a window opens, so the
// expected cells follow from it. The payload logs grow over a whole test, so a check either takes
// a count before the action or knows the running total. Where a test opens an editor again, it
// first resets mainWindow and deletes the forms that are left.
constexpr quint8 Sub = 1;
// Address of the main simulated device. The target-writing test puts a second device at Receiver +
// 1, that is 105, so that address has to stay free.
constexpr quint8 Receiver = 104;

class IRReceiverPageBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        RegisterSimTargetWriteKinds();
        // The address of the returned reference is kept, so that tests can look into the device's
        // Memory and change it while the editor is open.
        receiver = &bus.AddDevice(Sub, Receiver, 303, "Hall receiver");
        for (int key = 0; key < 8; ++key) {
            // The key index goes into the Memory name as a raw byte, not as a digit: key 1 is
            // under byte 0. The text is padded to the 20 bytes of a remark, so "Key 1" is followed
            // by 15 spaces.
            receiver->Memory[QByteArray("irrkremark") + char(key)] = QByteArray("Key ").append(char('1' + key)).leftJustified(20, ' ');
            // The modes go round 0, 1, 2: keys 1, 4 and 7 get mode 0, keys 2, 5 and 8 mode 1, keys
            // 3 and 6 mode 2. The target test relies on key 2 having mode 1 and key 4 mode 0.
            receiver->Memory[QByteArray("irrkmode") + char(key)] = BytesOf({quint8(key % 3)});
        }
    }

    // Returns null when the editor did not open, so callers assert on the result before they use
    // it. The page is part of the editor window, and the pointer must not be used once the forms
    // are deleted. An address and type passed here have to match a device on the bus.
    TRemoteReceiverPage* OpenReceiverPage(quint8 language, quint8 deviceID = Receiver, quint16 deviceType = 303)
    {
        auto* editor =
            OpenFromOnlineList<TfrmRemoteSender>(language, Sub, deviceID, deviceType, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        // The tests click, move the focus and check visibility on this page, which needs its tab
        // to be the current one.
        editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
        return editor->tabsheetReveiver;
    }
    // Row 0 is the header and is left out, so entry n of the list is grid row n + 1. Cells are
    // trimmed because a remark read from the device may carry its padding. Note that Cells takes
    // the column first and then the row.
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row).trimmed();
        return cells;
    }
    // The expected text is looked up by mode number rather than written out, so the same check
    // holds in both languages.
    static QString ModeText(int mode) { return GetNoteFrmID(PublicQuery1, QStringLiteral("defNewKeyMode"), quint8(mode)); }
    // A target the receiver keeps for key index `key`, object index `object`: [sub, dev, first, second, kind].
    void KeepTarget(quint8 key, quint8 object, quint8 subNetID, quint8 deviceID, quint8 first, quint8 second,
                    quint8 kind)
    {
        // These three bytes are used twice, at the end of the Memory name and at the start of the
        // stored value. For key index 0 and object index 1 they are 0, 0, 1.
        const QByteArray head = BytesOf({0, key, object});
        // The name contains D8 0A, the command that target writes are sent with, so a target
        // placed here looks to the simulator like one written earlier. The value has ten bytes:
        // the head, the address, the two parameters, two zeros, and the kind last.
        receiver->Memory[SimTargetWriteSlot + BytesOf({0xD8, 0x0A}) + head] =
            head + BytesOf({subNetID, deviceID, first, second, 0, 0, kind});
    }
    // The count covers the whole test, not the latest action. In the test of the chosen key's
    // targets it goes 10, 11, 12.
    std::size_t TargetReads() const { return bus.PayloadsOf(0xD814).size(); }

    TSimDevice* receiver = nullptr;
};

// The number of 0xD93A requests tells whether the page read its keys: one reading costs eight, one
// for each key, and an unchanged count means that nothing was read.
TEST_F(IRReceiverPageBus, TheKeysAreReadWhenChosenAndReadAgainAfterTheModesChanged)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // Taken before the page opens, because in the second language's pass the log still holds
        // the reads of the first.
        const std::size_t remarkReads = bus.PayloadsOf(0xD93A).size();
        TRemoteReceiverPage* page = OpenReceiverPage(language);
        ASSERT_NE(page, nullptr);
        TZanStringGrid* keys = page->strgrdRemoterKey;
        ASSERT_EQ(bus.PayloadsOf(0xD93A).size(), remarkReads + 8);
        // Key indices are sent from 0, so the request for the eighth key carries 7.
        EXPECT_EQ(bus.PayloadsOf(0xD940).back(), BytesOf({7}));
        EXPECT_EQ(Column(keys, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(Column(keys, 2).first(), QStringLiteral("Key 1"));
        EXPECT_EQ(Column(keys, 2).last(), QStringLiteral("Key 8"));
        QStringList modes;
        for (int key = 0; key < 8; ++key)
            modes << ModeText(key % 3);
        EXPECT_EQ(Column(keys, 3), modes);

        // Key 1's mode one down in the dialog, saved: the receiver keeps it and the page reads the keys again.
        const std::size_t readsBefore = bus.PayloadsOf(0xD93A).size();
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(page->bitbtnSetModeNew, [](TfrmSetModeNew& dialog) {
            // The combo box needs the focus so that the Down key moves its choice, as it does for
            // a user. Key 1 starts at mode 0, and one step down gives mode 1.
            dialog.cboKeyMode[0]->setFocus();
            QTest::keyClick(dialog.cboKeyMode[0], Qt::Key_Down);
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        }));
        // The device is checked apart from the grid, since a grid that just echoed the dialog
        // would prove nothing about what was saved.
        EXPECT_EQ(Kept(receiver, QByteArray("irrkmode") + char(0)), BytesOf({1}));
        EXPECT_EQ(bus.PayloadsOf(0xD93A).size(), readsBefore + 8) << "read again on closing";
        EXPECT_EQ(keys->Cells(3, 1), ModeText(1));
        // Closed without a change: nothing is read.
        const std::size_t readsAfter = bus.PayloadsOf(0xD93A).size();
        ASSERT_TRUE(ThroughModalDialog<TfrmSetModeNew>(page->bitbtnSetModeNew, [](TfrmSetModeNew&) {}));
        EXPECT_EQ(bus.PayloadsOf(0xD93A).size(), readsAfter);
        // The simulated device outlives the window, so key 1 is put back to mode 0 by hand.
        // Otherwise the second pass would find mode 1 where its list of expected modes starts with
        // 0.
        receiver->Memory[QByteArray("irrkmode") + char(0)] = BytesOf({0});
        // The next pass needs a new editor in its own language. The remaining forms are asked for
        // after the main window is gone, so that the loop holds no pointer to a form that went
        // with it.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

// Follows one remark along its whole way: from the dialog into the write request, into the
// device's Memory, back to the page's grid, and once more through a fresh read.
TEST_F(IRReceiverPageBus, AKeyRemarkEditedInItsDialogIsWhatTheReceiverKeepsAndThePageShows)
{
    TRemoteReceiverPage* page = OpenReceiverPage(1);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPanelKeyRemark>(page->bitbtnEditKeyRemarkInReceiver,
                                                           [](TfrmEditPanelKeyRemark& dialog) {
        // A failed ASSERT in here leaves this lambda and not the test, so the expectations after
        // the dialog still run.
        ASSERT_EQ(dialog.strgrdRemark->Cells(2, 2).trimmed(), QStringLiteral("Key 2"));
        dialog.SelectCell(2);
        dialog.editRemark->setText(QStringLiteral("Fan"));
        // Setting the text from code is neither typing nor leaving the field, so the dialog's two
        // handlers are called by hand, in the order a user would cause them.
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // The request is 21 bytes long: the index byte 1, then "Fan" with 17 spaces.
    EXPECT_EQ(bus.PayloadsOf(0xD93C).back(), BytesOf({1}) + QByteArray("Fan").leftJustified(20, ' ')) << "key 2 is index 1";
    EXPECT_EQ(Kept(receiver, QByteArray("irrkremark") + char(1)), QByteArray("Fan").leftJustified(20, ' '));
    // Before the refresh the cell holds the text as it was edited, so it is compared as it stands.
    // After the refresh it comes from the padded bytes and is trimmed for the check.
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2), QStringLiteral("Fan"));
    page->pomnuitemRefreshInReceiver->trigger();
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2).trimmed(), QStringLiteral("Fan")) << "read back";
}

TEST_F(IRReceiverPageBus, TheChosenKeysTargetsAreReadAndShownByKindAndASingleTargetModeReadsOne)
{
    // The targets are placed before the page opens, because opening it already reads those of the
    // first key.
    KeepTarget(0, 0, 1, 9, 4, 70, 14);    // HVAC control: a set temperature in Fahrenheit
    KeepTarget(0, 1, 1, 9, 3, 255, 2);    // universal switch 3 on
    TRemoteReceiverPage* page = OpenReceiverPage(1);
    ASSERT_NE(page, nullptr);
    // Key 1 (mode 0) is chosen with the device: the range 1..10, one read each.
    const auto reads = bus.PayloadsOf(0xD814);
    ASSERT_EQ(reads.size(), 10u);
    // The request is a zero byte, the key index and the object index, both from 0. Targets 1 to 10
    // of key 1 are therefore asked for as 0, 0, 0 up to 0, 0, 9.
    EXPECT_EQ(reads.front(), BytesOf({0, 0, 0}));
    EXPECT_EQ(reads.back(), BytesOf({0, 0, 9}));
    TZanStringGrid* objects = page->strgrdObject;
    ASSERT_EQ(objects->RowCount(), 11);
    EXPECT_EQ(objects->Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(objects->Cells(3, 1), QStringLiteral("9"));
    // The kind decides how the second parameter is worded: 70 under kind 14 is shown as a
    // temperature with its label, 255 under kind 2 as the catalogue's name for that switch state.
    EXPECT_EQ(objects->Cells(6, 1), "70F(" + GetLanguageText("frmPanel", "03357") + ")");
    EXPECT_EQ(objects->Cells(6, 2),
              GetNoteFrmID(PublicQuery1, QStringLiteral("defUniversalSwitchStatus"), 255) + "("
                  + GetLanguageText("public", "99844") + ")");
    EXPECT_EQ(objects->Cells(7, 2), QStringLiteral("N/A"));
    EXPECT_EQ(objects->Cells(1, 10), QStringLiteral("10")) << "a target the receiver has not set is shown too";

    // Key 2 has mode 1, a single target: the range becomes 1..1, fixed, and one target is read.
    page->strgrdRemoterKey->SetRow(2);
    EXPECT_EQ(page->lblCurKeyValueInReceiver->text(), QStringLiteral("2"));
    EXPECT_EQ(page->editFrmObject->text(), QStringLiteral("1"));
    EXPECT_EQ(page->editToObject->text(), QStringLiteral("1"));
    EXPECT_FALSE(page->editFrmObject->isEnabled());
    // Ten reads from opening the page and one for key 2. Had the old range of 1 to 10 been kept,
    // the total would be 20.
    ASSERT_EQ(TargetReads(), 11u);
    EXPECT_EQ(bus.PayloadsOf(0xD814).back(), BytesOf({0, 1, 0}));
    EXPECT_EQ(objects->RowCount(), 2);
    // Key 4 (mode 0) may have many: the edits are free again.
    page->strgrdRemoterKey->SetRow(4);
    EXPECT_TRUE(page->editFrmObject->isEnabled());
    EXPECT_TRUE(page->editToObject->isEnabled());
    // Freeing the edits does not bring the range 1 to 10 back. It is still 1 to 1 from key 2, so
    // key 4 costs a single read and the total becomes 12.
    EXPECT_EQ(bus.PayloadsOf(0xD814).back(), BytesOf({0, 3, 0}));
    // Choosing a target row reads nothing and keeps the key.
    objects->SetRow(1);
    EXPECT_EQ(TargetReads(), 12u);
    EXPECT_EQ(page->lblCurKeyValueInReceiver->text(), QStringLiteral("4"));
    // The page fills the range edits itself when the key changes, and that must not bring up a
    // range message.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// The step for each target is 100 divided by their number, with the remainder dropped. The test
// takes a count that divides evenly, the smallest count that shows the bar, and one below it.
TEST_F(IRReceiverPageBus, AReadOfFifteenOrMoreTargetsShowsItsProgress)
{
    TRemoteReceiverPage* page = OpenReceiverPage(0);
    ASSERT_NE(page, nullptr);
    // The visibility is noted together with each value, because the bar is hidden again by the
    // time the read returns.
    struct Shown {
        int Value;
        bool Visible;
    };
    std::vector<Shown> shown;
    // isVisibleTo asks whether the bar itself is shown within the page, whatever the state of the
    // window around it. Qt sends valueChanged only when the value differs from the one before, and
    // the counts expected below depend on that.
    QObject::connect(page->probarReceiver, &QProgressBar::valueChanged, page,
                     [&](int value) { shown.push_back({value, page->probarReceiver->isVisibleTo(page)}); });
    // The record is emptied first, so that each range is counted on its own. The click returns
    // when the read is over, and the record can be checked at once.
    const auto readRange = [&](const char* from, const char* to) {
        shown.clear();
        page->editFrmObject->setText(QLatin1String(from));
        page->editToObject->setText(QLatin1String(to));
        page->bitbtnOKInReceiver->click();
    };
    readRange("1", "20");
    // One step a target while shown, then the bar is emptied and hidden.
    ASSERT_EQ(shown.size(), 21u);
    // The twentieth step reaches 20 * 5 = 100 by itself, so there is no further signal for filling
    // the bar, just the final 0: 21 in all.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(shown[i].Value, int(i + 1) * 5) << "100 div 20 a target";
        EXPECT_TRUE(shown[i].Visible);
    }
    EXPECT_EQ(shown.back().Value, 0);
    EXPECT_FALSE(shown.back().Visible);
    EXPECT_EQ(page->strgrdObject->Cells(1, 20), QStringLiteral("20"));
    readRange("1", "15");
    // 100 div 15 is 6, and 15 * 6 is just 90, so one more signal fills the bar to 100 before it is
    // emptied: 15 + 1 + 1 = 17.
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_EQ(shown.front().Value, 6);
    EXPECT_EQ(shown[14].Value, 90);
    EXPECT_EQ(shown[15].Value, 100) << "the end fills the bar";
    // The range has 16 - 3 + 1 = 14 targets. Its end is above 15, which shows that the count
    // decides and not the last number.
    readRange("3", "16");
    EXPECT_TRUE(shown.empty()) << "14 targets show no progress";
}

TEST_F(IRReceiverPageBus, ARangeThatIsNoRangeIsSaidAndReadsNothing)
{
    TRemoteReceiverPage* page = OpenReceiverPage(1);
    ASSERT_NE(page, nullptr);
    // The count of reads and the first cell are noted before any bad range is tried. Both must
    // stay the same, so the page has to check the range before it sends a request or clears a row.
    const std::size_t reads = TargetReads();
    const QString shownFirst = page->strgrdObject->Cells(1, 1);
    struct Case {
        const char* From;
        const char* To;
        QString Message;
    };
    // Text that is no number, an end one past the limit of 100, and a start behind the end are
    // told apart by their messages. "x" and "N/A" share one.
    const Case cases[] = {
        {"x", "10", GetLanguageText("public", "99904")},
        {"N/A", "10", GetLanguageText("public", "99904")},
        {"1", "101", GetLanguageText("public", "99905") + " 1-100"},
        {"5", "3", GetLanguageText("frmRemoteSender", "00046")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From);
        // The list is emptied for each case, since the comparison below wants exactly one message.
        // Setting the edits from code must therefore not raise one of its own.
        TestMessages().Clear();
        page->editFrmObject->setText(QLatin1String(c.From));
        page->editToObject->setText(QLatin1String(c.To));
        page->bitbtnOKInReceiver->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        EXPECT_EQ(TargetReads(), reads);
        EXPECT_EQ(page->strgrdObject->Cells(1, 1), shownFirst) << "the rows shown stay";
    }
    // Typed, a number is checked against the same range as the read.
    TestMessages().Clear();
    // The edit is emptied and then typed into, so 1, 10 and 100 each pass through its own check.
    // 100 is the upper limit and must still be accepted.
    page->editToObject->clear();
    QTest::keyClicks(page->editToObject, QStringLiteral("100"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(IRReceiverPageBus, ATargetWrittenInTheTargetEditorIsWhatTheReceiverKeepsAndIsReadBack)
{
    // The remote sensor's receiver keys keep their targets as the receiver's do.
    bus.AddDevice(Sub, Receiver + 1, 305, "Hall remote sensor");
    // 305 comes first and its window is removed at the end of its pass. The window of 303 is left
    // open, because the checks on closing after the loop need it.
    for (const quint16 type : {305, 303}) {
        SCOPED_TRACE(type);
        const quint8 deviceID = type == 303 ? Receiver : Receiver + 1;
        TRemoteReceiverPage* page = OpenReceiverPage(1, deviceID, type);
        ASSERT_NE(page, nullptr);
        const std::size_t writes = bus.PayloadsOf(0xD80A).size();
        ASSERT_TRUE(WriteSceneAsFirstTarget(page->bitbtnEditObjectInReceiver, 9));
        ASSERT_EQ(bus.PayloadsOf(0xD80A).size(), writes + 1);
        // After the zero byte and the two indices come the target's subnet 1, its device 9 and the
        // parameters 1 and 2. The rest of the payload is not compared.
        EXPECT_EQ(bus.PayloadsOf(0xD80A).back().left(7), BytesOf({0, 0, 0, 1, 9, 1, 2})) << "key 1, object 1";
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("9")) << "the editor's rows came back";
        // The cell is blanked so that the 9 seen after the refresh must have come from the device
        // and not from the rows the editor handed back.
        page->strgrdObject->SetCells(3, 1, QString());
        page->pomnuitemRefreshInReceiver->trigger();
        EXPECT_EQ(page->strgrdObject->Cells(2, 1), QStringLiteral("1"));
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("9")) << "read back from the device";
        EXPECT_EQ(page->strgrdObject->Cells(5, 1), "1(" + GetLanguageText("public", "99840") + ")");
        if (type == 305) {
            mainWindow.reset();
            for (QWidget* window : OpenForms())
                delete window;
        }
    }

    // Closing the window empties the receiver's targets, not a sensor's.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) "
                                       "values (9999, 0, 0, 0)")));
    // Proves that the table holds a row other than 9999 before the window closes. Without this the
    // later check that such rows are gone could pass on a table that never had any.
    ASSERT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo where DIndex<>9999")));
    ASSERT_TRUE(FindFormAs<TfrmRemoteSender>(QStringLiteral("frmRemoteSender"))->close());
    // Lets events queued by the close run before the table is looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo where DIndex<>9999")));
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo where DIndex=9999")));
}

TEST_F(IRReceiverPageBus, AReceiverPanelsRemarksComeFromThePanelsReadAndItHasNoTargets)
{
    TSimDevice* panel = &bus.AddDevice(3, 60, SimIRReceiverPanelType, "Porch panel");
    // The panel numbers its keys from 1, both in the Memory name and in the request, where the
    // receiver starts at 0. Byte 3 holds "Panel 3".
    for (int key = 1; key <= 8; ++key)
        panel->Memory[QByteArray("irpanelremark") + char(key)] = QByteArray("Panel ").append(char('0' + key)).leftJustified(20, ' ');
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        const std::size_t remarkReads = bus.PayloadsOf(0xE004).size();
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, 3, 60, SimIRReceiverPanelType,
                                                            QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
        TRemoteReceiverPage* page = editor->tabsheetReveiver;
        const auto remarkPayloads = bus.PayloadsOf(0xE004);
        ASSERT_EQ(remarkPayloads.size(), remarkReads + 8);
        EXPECT_EQ(remarkPayloads.back(), BytesOf({8})) << "keys numbered from 1";
        EXPECT_EQ(page->strgrdRemoterKey->ColCount(), 3) << "no mode column";
        EXPECT_EQ(Column(page->strgrdRemoterKey, 2).at(2), QStringLiteral("Panel 3"));
        page->strgrdRemoterKey->SetRow(3);
        EXPECT_EQ(page->lblCurKeyValueInReceiver->text(), QStringLiteral("3"));
        // The fixture's receiver is on the bus too, but this test does not open it, so a single
        // 0xD814 or 0xD93A request would mean that the page treated the panel like a receiver.
        EXPECT_TRUE(bus.PayloadsOf(0xD814).empty()) << "it keeps no targets";
        EXPECT_TRUE(bus.PayloadsOf(0xD93A).empty());
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
    // A remark edited in its dialog goes out as the panels write theirs (key from 1).
    TRemoteReceiverPage* page = nullptr;
    {
        // The loop deleted its editors, so the dialog part opens one of its own.
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(1, 3, 60, SimIRReceiverPanelType,
                                                            QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
        page = editor->tabsheetReveiver;
    }
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPanelKeyRemark>(page->bitbtnEditKeyRemarkInReceiver,
                                                           [](TfrmEditPanelKeyRemark& dialog) {
        dialog.SelectCell(2);
        dialog.editRemark->setText(QStringLiteral("Door"));
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    // Key 2 is kept under byte 2 here, whereas the receiver keeps it under byte 1.
    EXPECT_EQ(Kept(panel, QByteArray("irpanelremark") + char(2)), QByteArray("Door").leftJustified(20, ' '));
    page->pomnuitemRefreshInReceiver->trigger();
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2).trimmed(), QStringLiteral("Door")) << "read back";
}

// Tab leaves the key grid for the control after it and Shift+Tab comes back, as with any grid of the program,
// and neither chooses another key.
TEST_F(IRReceiverPageBus, TabLeavesTheKeyGridForTheNextControl)
{
    bus.AddDevice(3, 60, SimIRReceiverPanelType, "Porch panel");
    // The same steps run for both kinds of device, since their key grids differ: the panel's has
    // no mode column.
    const struct {
        quint8 SubNetID, DeviceID;
        quint16 Type;
    } receivers[] = {{Sub, Receiver, 303}, {3, 60, SimIRReceiverPanelType}};
    for (const auto& r : receivers) {
        SCOPED_TRACE(r.Type);
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(1, r.SubNetID, r.DeviceID, r.Type,
                                                            QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
        // Qt gives a widget the focus only in the active window, so the test waits for the
        // activation. Otherwise the focus checks below would fail for a reason that has nothing to
        // do with Tab.
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        TRemoteReceiverPage* page = editor->tabsheetReveiver;
        TZanStringGrid* keys = page->strgrdRemoterKey;
        // Row 2 is chosen so that a Tab which moved the row, or set it back to the first, would be
        // noticed at the end.
        keys->SetRow(2);
        keys->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(keys->hasFocus());
        QTest::keyClick(keys, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), page->bitbtnEditKeyRemarkInReceiver);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), keys);
        QTest::keyClick(keys, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), page->cboDeviceInReceiver);
        EXPECT_EQ(keys->Row(), 2) << "Tab chose no other key";
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

} // namespace

} // namespace test_IRReceiverPageBus
