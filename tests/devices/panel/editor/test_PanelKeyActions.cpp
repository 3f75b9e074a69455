// The key page's actions against simulated panels: the dialog launchers with the reads before them (close delay by
// type, mutex), the combined-keys reload and the relation condition; the object range boxes; copy and paste of a
// key's targets on wired, 99-key and wireless panels; the wireless key list per remote address; and the device
// page's remote addresses.

#include "tests/devices/panel/editor/PanelDialogFakes.h"
#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/protocol/zanPanelCloseDelayPlan.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/state/zanUserState.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace test_PanelKeyActions {

namespace {

constexpr quint8 HotelPanel = 45;   // hotel card panel 3061 (8 keys)

// The key list and the mode label show a mode as this text and not as its number. ShowKey and the
// checks on the list therefore go through it.
QString Note(quint8 mode)
{
    return GetKeyModeNoteFrmID(mode);
}

class TPanelKeyActionsTest : public TPanelKeyPageTest {
protected:
    // The base fixture is set up first, then the fakes are registered. From then on a launcher's
    // dialog is written to the log with its arguments instead of being shown.
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        dialogs.Register();
        AddPanel(HotelPanel, 3061);
    }

    // The key shown as chosen, as a key row's selection leaves it (no read).
    static void ShowKey(TPanelKeyPage* keys, int keyOnPage, quint8 mode)
    {
        keys->lblKeyValueInKey->setText(QString::number(keyOnPage));
        keys->lblKeyModeValue->setText(Note(mode));
    }
    // Every key of a wired panel stored with its mode (page 1 of 8 keys).
    static void StoreKeys(quint8 deviceID, std::initializer_list<quint8> modes, int remote = 0)
    {
        // The place in the list is the key number, from 1 on: {10, 1} stores key 1 with mode 10
        // and key 2 with mode 1. This has to happen before the panel is chosen if the page is to
        // read these modes.
        int key = 1;
        for (quint8 mode : modes)
            StoreKey(deviceID, key++, mode, QString(), remote);
    }
    // A key-mode write's bytes as a list.
    std::vector<QByteArray> KeyModeWrites() const { return PayloadsSince(0xE00A); }
    // Builds a log entry as the fakes write it: the form name, a colon and a space, then the
    // arguments joined by bars.
    QString DialogCall(const char* form, const QString& args) const { return QString::fromLatin1(form) + ": " + args; }

    // The test framework makes a new fixture for each test, so the log and the pattern to save
    // start fresh each time.
    TPanelDialogFakes dialogs;
};

// ---- Close delay by type --------------------------------------------------------------------------------------------

TEST(PanelCloseDelayPlan, FollowsThePanelTypeTheKeyAndItsMode)
{
    // The plan is worked out from type, key and mode alone, so these cases need neither a bus nor
    // a window.
    struct TCase {
        quint16 Type;
        int Key;
        quint8 Mode;
        TCloseDelayPlan Plan;
    };
    // The same key number leads to different steps by type: key 2 has no delay on 3054, its own
    // delay on 3056, and makes type 249 go through the key list. Keys past the ones a type
    // supports, such as key 3 of 3056, give Nothing.
    const TCase cases[] = {
        {3054, 1, 2, {TCloseDelayStep::PanelDelay, 1}},
        {3059, 1, 1, {TCloseDelayStep::NotInMode2}},
        {3056, 2, 1, {TCloseDelayStep::KeyDelay, 2, false}},
        {3054, 2, 2, {TCloseDelayStep::Nothing}},
        {3056, 3, 2, {TCloseDelayStep::Nothing}},
        {3061, 1, 0, {TCloseDelayStep::PanelDelay, 1}},
        {3061, 3, 0, {TCloseDelayStep::KeyDelay, 3, true}},
        {249, 2, 1, {TCloseDelayStep::KeyList, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PlanCloseDelay(c.Type, c.Key, c.Mode), c.Plan) << c.Type << " key " << c.Key;
}

TEST_F(TPanelKeyActionsTest, HotelPanelReadsTheKeysDelayBeforeItsDialog)
{
    TSimDevice& panel = *bus.FindDevice(1, HotelPanel);
    // Slot 2 of the simulated delays is the one key 3 reads, as the 125 at the end of the dialog's
    // arguments shows. The request itself carries the key number 3.
    SetSimPanelCloseDelay(panel, 2, 125);
    StoreKeys(HotelPanel, {1, 1, 1, 1, 1, 1, 1, 1});
    TPanelKeyPage* keys = ChooseOnKeyPage(HotelPanel);
    ShowKey(keys, 3, 1);
    // PayloadsSince counts from this mark. It is moved here so that the reads made while choosing
    // the panel are left out.
    requestsBefore = bus.Requests.size();
    keys->bitbtnEditCloseDelayClick();
    EXPECT_EQ(PayloadsSince(0xDA73), std::vector<QByteArray>{Bytes({3})});
    const QString dIndex = DIndexOf(HotelPanel);
    EXPECT_EQ(dialogs.Log.Calls, QStringList{DialogCall(EditPanelCloseDelayFormName,
                                                        "3|" + ModelOf(HotelPanel) + "|1|45|1|8|" + dIndex + "=125")})
        << "key 3 is the dialog's mode; it shows the delay of the reply";

    // Key 1 is the panel's own delay, in tenths.
    dialogs.Log.Calls.clear();
    ShowKey(keys, 1, 1);
    requestsBefore = bus.Requests.size();
    keys->bitbtnEditCloseDelayClick();
    // The full list of operations is compared, so a read of a single key's delay sent along with
    // the panel's own would fail here.
    EXPECT_EQ(OpsSent(requestsBefore), std::vector<quint16>{0xDA45});
    ASSERT_EQ(dialogs.Log.Calls.size(), 1);
    EXPECT_TRUE(dialogs.Log.Calls[0].startsWith(DialogCall(EditPanelCloseDelayFormName, "1|")));

    // A silent panel: no dialog.
    dialogs.Log.Calls.clear();
    // The reads get no answer from here on. The launcher has to stop before the dialog, which
    // would otherwise open with a delay that was not read.
    panel.Silent = true;
    ShowKey(keys, 3, 1);
    keys->bitbtnEditCloseDelayClick();
    EXPECT_TRUE(dialogs.Log.Calls.isEmpty());
}

// ---- Launchers ------------------------------------------------------------------------------------------------------

TEST_F(TPanelKeyPageTest, LaunchersOfUnbuiltDialogsSayNotAvailableAfterTheirReads)
{
    // This test runs on the base fixture, without the fakes registered above, so the launcher
    // meets a form that cannot be opened and has to say so.
    StoreKey(PagedPanel, 1, 4);
    StoreKey(PagedPanel, 2, 5);
    StoreTargets(PagedPanel, 1, 8);
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel);
    const std::pair<const char*, std::function<void()>> launchers[] = {
        {"frmNewRemote", [keys] { keys->btnRemoteClick(); }},
    };
    for (const auto& [form, launch] : launchers) {
        TestMessages().Clear();
        launch();
        EXPECT_EQ(TestMessages().Messages, QStringList{FormNotAvailableText(QString::fromLatin1(form))}) << form;
    }
    // A launch that ends in a message must still give the page back: the button is enabled again
    // and the editor is no longer busy.
    EXPECT_TRUE(keys->btnMutex->isEnabled());
    EXPECT_FALSE(Editor()->IsBusy());
}

TEST_F(TPanelKeyActionsTest, LaunchersHandTheirDialogsThePanelThePageAndTheWay)
{
    // The combined modes 4 and 5 are on keys 5 and 6. These belong to page 2, while the four keys
    // of page 1 all have mode 1, and the relation check further down depends on that.
    StoreKeys(PagedPanel, {1, 1, 1, 1, 4, 5, 1, 1});
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    const QString model = ModelOf(PagedPanel);
    const QString dIndex = DIndexOf(PagedPanel);
    // The log is compared as one ordered list, so the five launches must stay in the order of the
    // expected entries. The leading 0 in four of them is the online way; the test frame gets no
    // arguments.
    keys->bitbtnEditKeyLockClick();
    keys->btnMutexClick();
    keys->bitbtnEditRelationClick();
    keys->btnTestPanelClick();
    keys->popuAdjustSaveClick();
    EXPECT_EQ(dialogs.Log.Calls,
              (QStringList{DialogCall(EditKeyLockFormName, "0|" + model + "|1|41|249|"),
                           DialogCall(EditPanelKeyMutexFormName, "0|" + model + "|1|41|" + dIndex + "|249|4|true|2"),
                           DialogCall(EditPanelKeyRelationFormName,
                                      "0|" + model + "|1|41|" + dIndex + "|249|4|true|2"),
                           QStringLiteral("frmTestPanel"),
                           DialogCall(AdjSaveFormName, "1|41|0|2|4|249|" + model + "|" + dIndex)}));
    // Five launches together send one such read. A second one would mean that a launcher repeats
    // it or that another has begun to ask for it too.
    EXPECT_EQ(PayloadsSince(0xE320).size(), 1u);

    // Page 1 has no combined keys: the relation dialog stays shut.
    dialogs.Log.Calls.clear();
    keys->spbtnPrePageClick();
    TestMessages().Clear();
    keys->bitbtnEditRelationClick();
    EXPECT_TRUE(dialogs.Log.Calls.isEmpty());
    // The stored text marks its line break with a percent sign, which the page replaces before
    // showing it. The expected text is treated in the same way.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelKeyRelation", "04606").replace('%', "\n")});

    // Without the modify right nothing that writes is opened.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TestMessages().Clear();
    keys->bitbtnEditKeyLockClick();
    keys->btnMutexClick();
    EXPECT_TRUE(dialogs.Log.Calls.isEmpty());
    EXPECT_EQ(TestMessages().Messages.size(), 2);
}

TEST_F(TPanelKeyActionsTest, DatabaseWayReachesTheDialogsAsTheProjectWayAndReadsNothing)
{
    // In the database way the panel comes from the stored tables, so the rows are put there and
    // not on the simulator. DIndex 7 is chosen freely and is looked for again in the dialog's
    // arguments.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                        "values (7, 1, 41, 249, 'stored')"));
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark, KeyMode) values (7, 1, 'Hall', 1)"));
    TfrmPanel* editor = Open(PagedPanel, false);
    ASSERT_NE(editor, nullptr);
    TPanelKeyPage* keys = editor->tabsheetKeyFun;
    // The entry starts with subnet and device number and goes on with more text, so it is matched
    // by its beginning. Setting the index does not run the click handler, which is why it is
    // called next.
    keys->cboDeviceInKey->setCurrentIndex(keys->cboDeviceInKey->findText(QStringLiteral("1-41"), Qt::MatchStartsWith));
    keys->cboDeviceInKeyClick();
    // The count is taken after the panel was chosen, so the equality below speaks for the two
    // launchers alone.
    const std::size_t sent = bus.Requests.size();
    keys->bitbtnEditKeyLockClick();
    keys->btnMutexClick();
    EXPECT_EQ(bus.Requests.size(), sent);
    ASSERT_EQ(dialogs.Log.Calls.size(), 2);
    // The first argument is the way: 1 here for the stored project, 0 in the online test above.
    EXPECT_TRUE(dialogs.Log.Calls[0].startsWith(DialogCall(EditKeyLockFormName, "1|")));
    EXPECT_TRUE(dialogs.Log.Calls[1].contains("|1|41|7|")) << "the stored panel's DIndex";
}

TEST_F(TPanelKeyActionsTest, ANewCombinedKeysPatternReloadsTheKeyList)
{
    StoreKeys(PagedPanel, {1, 1, 1, 1});
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel);
    // SavedPattern is what the fake dialog leaves behind as the user's choice. It is first set to
    // the pattern already in use, so closing the dialog changes nothing.
    dialogs.Log.SavedPattern = PanelAssembledType;
    requestsBefore = bus.Requests.size();
    keys->bitbtnEditAssembledClick();
    EXPECT_TRUE(PayloadsSince(0xE110).empty()) << "the same pattern: nothing to draw again";
    // Pattern 2 differs from the one shown, so the key list is loaded again. The request carries
    // page index 0, the first page.
    dialogs.Log.SavedPattern = 2;
    keys->bitbtnEditAssembledClick();
    EXPECT_EQ(PayloadsSince(0xE110), std::vector<QByteArray>{Bytes({0})});
    ASSERT_EQ(dialogs.Log.Calls.size(), 2);
    EXPECT_TRUE(dialogs.Log.Calls[0].endsWith("|0|0|=0")) << "page index 0 and the pattern shown";
}

// ---- Object range ----------------------------------------------------------------------------------------------------

TEST_F(TPanelKeyActionsTest, RangeBoxesCheckWhatIsTypedByTypeAndMode)
{
    // Each case types one text into the first range box, with the panel, the key's mode and the
    // side that decide the limit.
    struct TCase {
        quint8 Panel;
        quint8 Mode;
        bool OpenSide;
        QString Typed;
        QString Message;   // empty: accepted
    };
    const QString notOverMessage = Text("public", "99905") + "1-49";
    // On the paged panel a mode 10 key takes up to 49 on the close side and up to 99 on the open
    // side; with mode 1 the limit is 99. The large panel allows 99 in mode 10 on the close side
    // too, and accepts the text N/A.
    const TCase cases[] = {
        {PagedPanel, 10, false, "49", {}},
        {PagedPanel, 10, false, "50", Text("frmSensorTouchPoint", "03340").replace('%', "49")},
        {PagedPanel, 10, true, "99", {}},
        {PagedPanel, 10, true, "100", notOverMessage},
        {PagedPanel, 1, false, "100", Text("frmSensorTouchPoint", "03341").replace('%', "99")},
        {LargePanel, 10, false, "99", {}},
        {LargePanel, 10, false, "100", Text("frmSensorTouchPoint", "03340").replace('%', "99")},
        {LargePanel, 1, false, "N/A", {}},
    };
    for (const TCase& c : cases) {
        TPanelKeyPage* keys = ChooseOnKeyPage(c.Panel);
        // The mode is put straight into the editor's state, so the case does not depend on a key
        // with that mode having been read.
        Editor()->State().CurKeyModeID = c.Mode;
        (c.OpenSide ? keys->rbOpen : keys->rbClose)->setChecked(true);
        keys->editFrmObject->setText(c.Typed);
        TestMessages().Clear();
        keys->editFrmObjectChange(keys->editFrmObject);
        const QString what = QStringLiteral("%1 mode %2 %3").arg(c.Panel).arg(c.Mode).arg(c.Typed);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << what.toStdString();
            EXPECT_EQ(keys->editFrmObject->text(), c.Typed) << what.toStdString();
        } else {
            EXPECT_EQ(TestMessages().Messages.value(0), c.Message) << what.toStdString();
            // A refused number is replaced by 1 and not cut to the limit: 50 becomes 1, not 49.
            EXPECT_EQ(keys->editFrmObject->text(), QStringLiteral("1")) << what.toStdString();
        }
        // The closed window is deleted later through a posted event, and no event loop runs here
        // to deliver it. Sending the event by hand makes sure that the next case opens a new
        // window.
        Editor()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TPanelKeyActionsTest, CloseSideOfAModeTenKeyLocksTheBoxesAndEnterReads)
{
    StoreKeys(PagedPanel, {10, 1, 1, 1});
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel);
    ShowKey(keys, 1, 10);
    keys->editFrmObject->setText(QStringLiteral("7"));
    keys->editToObject->setText(QStringLiteral("60"));
    // setChecked changes the button without running its click handler, so the handler is called
    // right after it. The same pairing is used for the open side below.
    keys->rbClose->setChecked(true);
    keys->rbCloseClick();
    EXPECT_FALSE(keys->editFrmObject->isEnabled());
    // Locking the boxes also puts the range back to 1, so the 7 typed before does not stay in a
    // box that can no longer be edited.
    EXPECT_EQ(keys->editFrmObject->text(), QStringLiteral("1"));
    keys->rbOpen->setChecked(true);
    // 60 is above the limit of 49 for one side, so choosing the open side unlocks the box and sets
    // it to 1.
    keys->editToObject->setText(QStringLiteral("60"));
    keys->rbOpenClick();
    EXPECT_TRUE(keys->editToObject->isEnabled());
    EXPECT_EQ(keys->editToObject->text(), QStringLiteral("1")) << "each box keeps 1-49";

    // Leaving a box of a mode-9 key on an exit-checked type keeps 1-49.
    Editor()->State().CurKeyModeID = 9;
    Editor()->State().PanelHasAdjust = true;
    keys->rbClose->setChecked(true);
    keys->editToObject->setText(QStringLiteral("55"));
    TestMessages().Clear();
    keys->editFrmObjectExit(keys->editToObject);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSensorTouchPoint", "03340").replace('%', "49")});
    EXPECT_EQ(keys->editToObject->text(), QStringLiteral("1"));

    // Enter in the last box reads the range.
    requestsBefore = bus.Requests.size();
    // A real key event is sent so that the box's own handling of Enter is tested. sendEvent
    // delivers it at once, so the read can be checked on the line after it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(keys->editToObject, &enter);
    EXPECT_FALSE(PayloadsSince(0xE000).empty());
}

// ---- Copy and paste --------------------------------------------------------------------------------------------------

TEST_F(TPanelKeyActionsTest, CopyTakesTheTargetsOfTheKeysModeAndModeZeroCopiesNothing)
{
    // Key 1 gets mode 0, which has nothing to copy, and key 2 gets mode 4, a combined key. The
    // other keys just complete the page's list.
    StoreKeys(LedPanel, {0, 4, 1, 1, 1, 1, 1, 1});
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    ShowKey(keys, 2, 4);
    keys->pomnuitemCopyKeyFunClick();
    EXPECT_EQ(keys->KeyFunClip.SourceKey, 2);
    EXPECT_EQ(keys->KeyFunClip.SourceMode, 4);
    // First and last target are compared as a pair, so a failure prints the whole range. The range
    // boxes play no part here.
    EXPECT_EQ(std::pair(keys->KeyFunClip.FirstFunIndex, keys->KeyFunClip.LastFunIndex), std::pair(quint8(1), quint8(8)))
        << "a combined key of a panel without 99 targets copies its eight";
    EXPECT_TRUE(keys->pomnuitemPasteKeyFun->isEnabled());

    ShowKey(keys, 1, 0);
    TestMessages().Clear();
    keys->pomnuitemCopyKeyFunClick();
    // Mode 0 is refused with a message that has an empty caption. The refusal comes before the
    // clip is touched, so key 2 can still be pasted.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00295")});
    EXPECT_EQ(TestMessages().Captions, QStringList{QString()});
    EXPECT_EQ(keys->KeyFunClip.SourceKey, 2) << "the earlier copy stays";

    // An empty label means that the key's mode is not known. That is a different case from mode 0
    // and has a message of its own.
    keys->lblKeyModeValue->clear();
    TestMessages().Clear();
    keys->pomnuitemCopyKeyFunClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03339")});

    // The open side of a two-sided key of a 99-key panel: the boxes + 49.
    StoreKey(LargePanel, 1, 9);
    keys = ChooseOnKeyPage(LargePanel);
    ShowKey(keys, 1, 9);
    // The boxes count from 1 within a side. On the open side 49 is added: 2 to 4 in the boxes
    // becomes targets 51 to 53.
    keys->editFrmObject->setText(QStringLiteral("2"));
    keys->editToObject->setText(QStringLiteral("4"));
    keys->rbOpen->setChecked(true);
    keys->pomnuitemCopyKeyFunClick();
    EXPECT_EQ(std::pair(keys->KeyFunClip.FirstFunIndex, keys->KeyFunClip.LastFunIndex),
              std::pair(quint8(51), quint8(53)));
}

TEST_F(TPanelKeyActionsTest, PasteWritesTheModeAndEveryCopiedTargetAndReadsThemBack)
{
    TSimDevice& panel = *bus.FindDevice(1, LedPanel);
    const TKeyTarget scene{.Key = 1, .FunIndex = 1, .Type = 85, .SubNetID = 1, .DeviceID = 60, .FirstParameter = 2,
                           .SecondParameter = 7};
    SetSimPanelKeyTarget(panel, scene);
    // The simulator gets sixteen mode bytes: the panel's eight keys and zeros for the rest. Keys 2
    // to 8 have mode 3, so the mode 1 pasted onto key 3 stands out in the write.
    SetSimPanelKeyModes(panel, Bytes({1, 3, 3, 3, 3, 3, 3, 3}) + QByteArray(8, '\0'));
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    ASSERT_EQ(keys->lblKeyValueInKey->text(), QStringLiteral("1"));
    keys->pomnuitemCopyKeyFunClick();

    // Onto the copied key itself: refused.
    TestMessages().Clear();
    // Key 1 is still the chosen key, and it is also the source of the copy. The refusal comes
    // without a question and before anything is written.
    keys->pomnuitemPasteKeyFunClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03340")});

    // Key 3 is chosen through the list, as a user would do it, and not by ShowKey. Its own reads
    // come before the mark below and are not counted as part of the paste.
    keys->strgrdKeyInKeySelectCell(3);
    TestMessages().Clear();
    // One Yes is queued for the single question that the paste asks.
    TestMessages().Answers = {true};
    requestsBefore = bus.Requests.size();
    keys->pomnuitemPasteKeyFunClick();
    ASSERT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_TRUE(TestMessages().Questions[0].contains("\n"));
    // A mode cannot be written for one key alone: the whole page goes out, with the third byte
    // changed from 3 to 1 and the others as they were read. This is why a paste needs every mode
    // of the page.
    EXPECT_EQ(KeyModeWrites(), std::vector<QByteArray>{Bytes({1, 3, 1, 3, 3, 3, 3, 3})});
    TKeyTarget pasted = scene;
    // Apart from the key number and the last byte, the record must be the one copied from key 1.
    pasted.Key = 3;
    pasted.LastByte = 255;
    EXPECT_EQ(PayloadsSince(0xE002), std::vector<QByteArray>{EncodeKeyTargetRecord(pasted)})
        << "a wired panel without a chosen remote address sends 255 last";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03343")});
    EXPECT_TRUE(keys->pomnuitemCopyKeyFun->isEnabled());
    EXPECT_FALSE(Editor()->IsBusy());

    // The refresh read the page anew; key 3 now shows the pasted target from the panel.
    keys->strgrdKeyInKeySelectCell(3);
    // Columns come first in Cells: column 3 of row 3 is the mode of key 3. It is now read from the
    // panel, so it also proves that the write arrived.
    EXPECT_EQ(keys->strgrdKeyInKey->Cells(3, 3), Note(1));
    EXPECT_TRUE(keys->strgrdKeyFunInKey->Cells(3, 1).startsWith(QStringLiteral("1-60")))
        << keys->strgrdKeyFunInKey->Cells(3, 1).toStdString();
}

TEST_F(TPanelKeyActionsTest, PasteOfAKeyNeverReadWritesOnlyTheModeAndAMissingModeRefusesIt)
{
    StoreKeys(LedPanel, {1, 2, 1, 1, 1, 1, 1, 1});
    // Only key 1 gets a target. Key 2, the one copied below, has none, so its clip holds a mode
    // and nothing to write as a target.
    StoreTargets(LedPanel, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LedPanel);
    ShowKey(keys, 2, 2);
    keys->pomnuitemCopyKeyFunClick();
    ShowKey(keys, 4, 1);
    TestMessages().Clear();
    TestMessages().DefaultAnswer = true;
    requestsBefore = bus.Requests.size();
    keys->pomnuitemPasteKeyFunClick();
    EXPECT_EQ(KeyModeWrites(), std::vector<QByteArray>{Bytes({1, 2, 1, 2, 1, 1, 1, 1})});
    EXPECT_TRUE(PayloadsSince(0xE002).empty());
    // A paste without targets still counts as done and ends with the same message as a full one.
    EXPECT_EQ(TestMessages().Messages.value(0), Text("frmPanel", "03343"));

    // A key without a mode read makes the list incomplete.
    ASSERT_TRUE(ExecSQL("delete from tmpKey where DIndex=? and KeyIndex=5", {DIndexOf(LedPanel).toInt()}));
    // The paste before this one read the page anew, which can change the chosen key, so key 4 is
    // shown again.
    ShowKey(keys, 4, 1);
    TestMessages().Clear();
    TestMessages().DefaultAnswer = true;
    requestsBefore = bus.Requests.size();
    keys->pomnuitemPasteKeyFunClick();
    EXPECT_TRUE(KeyModeWrites().empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03348")});
}

TEST_F(TPanelKeyActionsTest, WirelessPasteTakesTheSameKeyOfAnotherRemoteAddress)
{
    // The two remote addresses get different modes, 1 and 3, so the bytes of a write tell which
    // address's list it was built from.
    StoreKeys(Receiver, {1, 1, 1, 1, 1, 1, 1, 1}, 0);
    StoreKeys(Receiver, {3, 3, 3, 3, 3, 3, 3, 3}, 1);
    StoreTargets(Receiver, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(Receiver);
    // The receiver's keys belong to a remote address, so one has to be chosen before there is a
    // key to copy.
    keys->cboRemoteAddr->setCurrentIndex(0);
    keys->cboRemoteAddrClick();
    ASSERT_EQ(keys->lblKeyValueInKey->text(), QStringLiteral("1"));
    keys->pomnuitemCopyKeyFunClick();
    // The clip keeps the remote index beside the key number. Without it key 1 of the next address
    // would look like the copied key and be refused.
    EXPECT_EQ(keys->KeyFunClip.RemoteIndex, 0);

    keys->cboRemoteAddr->setCurrentIndex(1);
    keys->cboRemoteAddrClick();
    TestMessages().Clear();
    TestMessages().DefaultAnswer = true;
    requestsBefore = bus.Requests.size();
    keys->pomnuitemPasteKeyFunClick();
    EXPECT_FALSE(TestMessages().Messages.contains(Text("frmPanel", "03340")));
    // The first eight bytes are the modes of remote index 1 with key 1 changed from 3 to 1. The
    // ninth is the remote index, which the wired panel's write does not have.
    EXPECT_EQ(KeyModeWrites(), std::vector<QByteArray>{Bytes({1, 3, 3, 3, 3, 3, 3, 3, 1})})
        << "remote index 1's modes, sent with its index";
    // The last byte of the target is the remote index as well, where a wired panel sends 255.
    const TKeyTarget pasted{.Key = 1, .FunIndex = 1, .Type = 85, .SubNetID = 1, .DeviceID = 60, .FirstParameter = 1,
                            .SecondParameter = 2, .LastByte = 1};
    EXPECT_EQ(PayloadsSince(0xE002), std::vector<QByteArray>{EncodeKeyTargetRecord(pasted)});
    EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(1, Receiver), 1, 1, 1), pasted);

    // The same key of the same remote address is the copied key.
    keys->cboRemoteAddr->setCurrentIndex(0);
    keys->cboRemoteAddrClick();
    TestMessages().Clear();
    keys->pomnuitemPasteKeyFunClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03340")});
}

TEST_F(TPanelKeyActionsTest, PasteOnALargePanelSendsTheRangeWithItsRunTimes)
{
    StoreKeys(LargePanel, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Three targets are put straight into the table of read targets, each with its own first
    // parameter and a run time of 2 minutes 5 seconds. The number in the first parameter shows
    // later which target a record came from.
    for (int fun = 1; fun <= 3; ++fun)
        ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, SubNetID, DeviceID, "
                            "FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond) "
                            "values (?, 1, ?, 88, 1, 60, ?, 1, 2, 5)",
                            {DIndexOf(LargePanel).toInt(), fun, fun}));
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel);
    ShowKey(keys, 1, 4);
    // The range leaves target 1 out. On this panel a combined key follows the boxes, while the
    // panel with eight targets copied all eight.
    keys->editFrmObject->setText(QStringLiteral("2"));
    keys->editToObject->setText(QStringLiteral("3"));
    keys->pomnuitemCopyKeyFunClick();
    ShowKey(keys, 2, 1);
    TestMessages().DefaultAnswer = true;
    requestsBefore = bus.Requests.size();
    keys->pomnuitemPasteKeyFunClick();
    std::vector<QByteArray> expected;
    // Targets 2 and 3 keep their numbers on the new key instead of being moved down to 1 and 2.
    // The order of the writes is checked too, since the lists are compared as a whole.
    for (quint8 fun = 2; fun <= 3; ++fun)
        expected.push_back(EncodeKeyTargetRecord({.Key = 2, .FunIndex = fun, .Type = 88, .SubNetID = 1, .DeviceID = 60,
                                                  .FirstParameter = fun, .SecondParameter = 1, .Minutes = 2,
                                                  .Seconds = 5, .LastByte = 255}));
    EXPECT_EQ(PayloadsSince(0xE002), expected);
}

// ---- Wireless key list and remote addresses --------------------------------------------------------------------------

TEST_F(TPanelKeyActionsTest, WirelessReceiverListsTheKeysOfTheChosenRemoteAddress)
{
    TSimDevice& receiver = *bus.FindDevice(1, Receiver);
    // The last argument is the remote index. Remarks and modes are stored for index 1, so the text
    // seen below cannot have come from index 0.
    for (quint8 key = 1; key <= 8; ++key)
        SetSimPanelKeyRemark(receiver, key, QByteArray("Remote2 ") + QByteArray::number(key), 1);
    SetSimPanelKeyModes(receiver, Bytes({2, 2, 2, 2, 2, 2, 2, 2}), 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(Receiver);
    EXPECT_TRUE(PayloadsSince(0xE004).empty()) << "nothing loads before a remote address is chosen";
    keys->cboRemoteAddr->setCurrentIndex(1);
    keys->cboRemoteAddrClick();
    EXPECT_EQ(Editor()->State().PanelRemoteIndex, 1);
    // The first remark request carries both a key number and the remote index, while the mode
    // request below it sends the remote index alone.
    EXPECT_EQ(PayloadsSince(0xE004).front(), Bytes({1, 1}));
    EXPECT_EQ(PayloadsSince(0xE008), std::vector<QByteArray>{Bytes({1})});
    // Rows are counted from 0, so row 7 is key 8, the last one given a remark.
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 2).value(7), QStringLiteral("Remote2 8"));
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 3).value(0), Note(2));
    ASSERT_FALSE(PayloadsSince(0xE000).empty());
    EXPECT_EQ(PayloadsSince(0xE000).front(), Bytes({1, 1, 1})) << "the chosen key's target of that address";
    EXPECT_FALSE(Editor()->IsBusy());

    // The next page loads through the remote address again.
    requestsBefore = bus.Requests.size();
    // The list is filled again from what was already read, so the remarks must be there although
    // no new remark request goes out.
    keys->spbtnNextPageClick();
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 2).value(0), QStringLiteral("Remote2 1"));
    EXPECT_TRUE(PayloadsSince(0xE004).empty()) << "what was read stays";
}

TEST_F(TPanelKeyActionsTest, RemoteAddressesAreReadAndWrittenWithTheLedBlock)
{
    TfrmPanel* editor = Open(Receiver);
    ASSERT_NE(editor, nullptr);
    TPanelDevicePage* device = editor->tabsheetPanel;
    device->bitbtnGetRemoteAddrClick();
    // The address read is one number made from the receiver's subnet and device: subnet 1 times
    // 256 plus the device number.
    EXPECT_EQ(device->lblCurRemoteAddr->text(), Text("frmPanel", "03349") + " " + QString::number(1 * 256 + Receiver));

    // 170 in the first box is reserved: said, and the save button stays off.
    device->bitbtnSaveRemote->setEnabled(false);
    device->editRemoteAddr1->setText(QStringLiteral("170"));
    TestMessages().Clear();
    device->editRemoteAddr1Change(device->editRemoteAddr1);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("2006-09-09", "00003")});
    EXPECT_EQ(TestMessages().Captions, QStringList{editor->Caption()});
    EXPECT_FALSE(device->bitbtnSaveRemote->isEnabled());
    device->editRemoteAddr1->setText(QStringLiteral("300"));
    device->editRemoteAddr1Change(device->editRemoteAddr1);
    EXPECT_TRUE(device->bitbtnSaveRemote->isEnabled());

    const std::size_t before = bus.Requests.size();
    // 65535 is one above the highest address accepted; 65534 in the fourth box is allowed and is
    // sent further down.
    device->editRemoteAddr2->setText(QStringLiteral("65535"));
    device->editRemoteAddr3->setText(QStringLiteral("3"));
    device->editRemoteAddr4->setText(QStringLiteral("65534"));
    TestMessages().Clear();
    device->bitbtnSaveRemoteClick();
    EXPECT_EQ(bus.Requests.size(), before) << "65535 is refused before anything is sent";
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    device->editRemoteAddr2->setText(QStringLiteral("2"));
    device->bitbtnSaveRemoteClick();
    // Three bytes of the LED block come first, then the four addresses with the high byte first:
    // 300 is 01 2C, 2 is 00 02, 3 is 00 03 and 65534 is FF FE.
    EXPECT_EQ(bus.PayloadsOf(0xE012).back(), Bytes({0, 0, 0, 0x01, 0x2C, 0, 2, 0, 3, 0xFF, 0xFE}));
    EXPECT_FALSE(device->bitbtnSaveRemote->isEnabled()) << "saved";
}

} // namespace

} // namespace test_PanelKeyActions
