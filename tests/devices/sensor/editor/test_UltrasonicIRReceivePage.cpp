// The ultrasonic sensor's IR receiver page against the simulated sensor: a key page's modes, remarks and switch,
// the key selection and its target range, the echo test of the targets, the page buttons' bounds, the receive
// switch written only by a click, and the three dialogs as recording stand-ins that use the window's links as the
// dialogs do (the real ones over UDP: tests/endtoend/keys/test_UltrasonicReceiverBus).
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "comm/frames/zanFrame.h"
#include "devices/sensor/ultrasonic/unitsonicIRReceivePage.h"
#include "foundation/database/zanDBAccess.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "foundation/state/zanUserState.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QDialog>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

namespace test_UltrasonicIRReceivePage {

namespace {

// Index of the receiver page in the window's pageCurtain. ShowReceiver switches to it, and
// entering the page is what starts its first read.
constexpr int ReceiverPage = 2;

// Builds the payloads and memory keys that the tests compare. Each value is narrowed to one byte,
// so 249 and 255 keep their bit pattern even where char is signed.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// Looks the mode's text up in defKeyMode through the public connection, so the expectations follow
// the database the page is checked against and not a text fixed here.
QString ModeNote(int mode)
{
    QSqlQuery query(PublicConnection);
    return GetNoteFrmID(query, QStringLiteral("defKeyMode"), mode);
}

// The simulated bus, except that the key-target read of one target asks the sensor for the next target, so that
// the reply names another target than the page asked for.
class TMisroutingTransport final : public IBusTransport {
public:
    // Keeps only a reference, so the wrapped transport must outlive this one.
    explicit TMisroutingTransport(IBusTransport& next) : next_(next) {}
    void SendFrame(const QByteArray& frame) override
    {
        // Drops the first two bytes, because the frame view starts at the length. The shortened
        // copy is held in a local so that its bytes stay alive while the view reads them.
        const QByteArray fromLength = frame.mid(2);
        const TFrameView view(fromLength);
        // In a key-target read, payload byte 0 is the key and byte 1 the target. Other operations,
        // and reads of other targets, pass through unchanged.
        if (view.OperationCode() == 0x1676 && view.Payload(1) == MisroutedTarget) {
            const quint8 payload[] = {view.Payload(0), quint8(MisroutedTarget + 1)};
            // With MisroutedTarget 2, a read of key 10, target 2 (payload 10, 2) leaves as 10, 3
            // to the same device. The return keeps the original frame from being sent as well.
            next_.SendFrame(BuildFrame(payload, 2, 0x1676, view.TargetSubNetID(), view.TargetDeviceID(), false));
            return;
        }
        next_.SendFrame(frame);
    }
    // Targets are numbered from 1 in these tests, so 0 redirects none of their reads until a test
    // sets another number.
    int MisroutedTarget = 0;

private:
    IBusTransport& next_;
};

// The key-mode dialog as the page meets it: it takes the entry, sets the page's modes through the window's link as
// the dialog does after a save, and closes.
class TRecordingModeDialog final : public TZanFormOf<QDialog>, public ISetModeNewEntry {
public:
    // Takes the registered form name, the same one the factory in the test is registered under.
    explicit TRecordingModeDialog(QWidget* owner) : TZanFormOf<QDialog>(owner, SetModeNewFormName) {}
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 page, quint16 deviceType,
                                const QString& model) override
    {
        // The recorded values are static because the dialog closes during the click, while the
        // test reads them afterwards.
        Entry = {subNetID, deviceID, page, deviceType};
        Model = model;
        // The dialog knows the window only by its name and this link interface; without such a
        // window it just records its entry and closes.
        if (auto* opener = FindFormAs<IKeyModePageLink>(UltrasonicEditorName)) {
            PageModes = opener->PageKeyModes();
            Caption = opener->KeyModeButtonCaption();
            QByteArray modes = opener->AllKeyModes();
            // The array covers all pages with eight keys each, so this is the first key of the
            // given page: page 3 gives index (3 - 1) * 8 = 16, which is key 17.
            modes[(page - 1) * 8] = char(5);
            opener->SetAllKeyModes(modes);
            ModesSet = opener->AllKeyModes();
            // Queued so that the reload runs after this entry has returned. With the dialog as
            // context, the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, this, [opener] { opener->ReloadKeyPage(); });
        }
        // Closing is also left to the event loop, so the dialog is not rejected while the caller
        // is still inside this call.
        QTimer::singleShot(0, this, [this] { reject(); });
        return true;
    }
    static inline std::vector<int> Entry;
    static inline QString Model;
    static inline QByteArray PageModes;
    static inline QString Caption;
    static inline QByteArray ModesSet;
};

// The key-remark dialog as the page meets it: the entry and the caller's keys, then the remark of row 2 given back
// as the dialog does after a save.
class TRecordingRemarkDialog final : public TZanFormOf<QDialog>, public IEditPanelKeyRemarkEntry {
public:
    explicit TRecordingRemarkDialog(QWidget* owner)
        : TZanFormOf<QDialog>(owner, QString::fromLatin1(EditPanelKeyRemarkFormName))
    {
    }
    // The flag is stored as 1 or 0 so that the whole entry can be compared as one list of
    // integers. The two unnamed arguments are not recorded.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString&, quint8 deviceKind, bool multiPage, quint8 page, quint8) override
    {
        Entry = {wayOfData, subNetID, deviceID, deviceKind, multiPage ? 1 : 0, page};
        Model = model;
        if (auto* opener = FindFormAs<IRemoterKeyGridLink>(UltrasonicEditorName)) {
            Rows = opener->RemoterKeyRows();
            Title = opener->RemoterCaption() + opener->KeyRemarkButtonCaption();
            // Works on a copy, so Rows keeps what the page handed over. The rows have no heading,
            // so index 1 is grid row 2, and at least two rows must have been given.
            std::vector<TRemoterKeyRow> back = Rows;
            back[1].Remark = QStringLiteral("Blinds");
            // The rows are captured by value because the local copy is gone by the time the queued
            // call runs.
            QTimer::singleShot(0, this, [opener, back] { opener->SetRemoterKeyRows(back); });
        }
        QTimer::singleShot(0, this, [this] { reject(); });
        return true;
    }
    static inline std::vector<int> Entry;
    static inline QString Model;
    static inline std::vector<TRemoterKeyRow> Rows;
    static inline QString Title;
};

// The control-target editor as the page meets it: the entry, the caller's key-target rows and title.
class TRecordingTargetEditor final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TRecordingTargetEditor(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    // Reads the caller's rows first and replaces them afterwards. In that order Rows still holds
    // the sensor's target, while the page's grid ends up with the new one.
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entry = entry;
        if (auto* caller = FindFormAs<ITargetCallerLink>(UltrasonicEditorName)) {
            // Row 0 of the result is the heading, so the first target is Rows[1].
            Rows = caller->TargetGridRows(TTargetCallerGrid::KeyTargets);
            // What the editor copies back after a save: its columns 1..7 into the caller's.
            caller->TakeTargetGridRows(TTargetCallerGrid::KeyTargets,
                                       {{"1", "7", "8", "Scene", "2", "3", "N/A"}}, {1, 2, 3, 4, 5, 6, 7});
        }
        if (auto* texts = FindFormAs<ITargetCallerTexts>(UltrasonicEditorName))
            Title = texts->TargetCallerText(TTargetCallerText::TargetButton);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    // The interface demands this override; these tests have no use for a division context, so it
    // is ignored.
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}

    static inline TTargetEditorEntry Entry;
    static inline TTargetGridRows Rows;
    static inline QString Title;
};

// Gives each test a simulated sensor with known modes, one remark and the receive switch on. The
// tests open the page with ShowReceiver, drop the requests of that opening with ForgetRequests,
// and then check only what their own step sends.
class UltrasonicIRReceiver : public TUltrasonicTest {
protected:
    void SetUp() override
    {
        TUltrasonicTest::SetUp();
        // Forty modes are five pages of eight keys. Key n lies at index n - 1, so row r of page p
        // is at (p - 1) * 8 + r - 1; page 2, row 2 gives 9, which is key 10.
        QByteArray modes(40, char(0));
        modes[16] = char(7);   // key 17: page 3, row 1
        modes[17] = char(6);   // key 18: not a mode of this sensor
        modes[18] = char(2);   // key 19
        modes[9] = char(4);    // key 10: page 2, row 2
        ultra->Memory["keymodes"] = modes;
        // Remarks are stored under the key number as 20 bytes padded with spaces. Key 20 is page
        // 3, row 4.
        ultra->Memory["keyremark" + Bytes({20})] = QByteArray("Hall light").leftJustified(20, ' ');
        // The receive switch is kept under switch number 249, and 1 is one of the values that
        // count as on.
        ultra->Memory["uvswitch" + Bytes({249})] = Bytes({1});
    }
    // The page shown for the sensor 1/31 (its page 1 is read as the page is entered).
    TUltrasonicIRReceivePage* ShowReceiver()
    {
        TfrmUltrasonic* window = Open(UltraID);
        // Must come after Open: the change of the current page makes the receiver page read the
        // sensor.
        window->pageCurtain->setCurrentIndex(ReceiverPage);
        return window->tabReceive;
    }
    // Page numbers start at 1 and the box's indexes at 0. Setting the index from code does not
    // emit activated, which Qt keeps for a choice by the user, so the signal is emitted by hand.
    void ChoosePage(TUltrasonicIRReceivePage* page, int number)
    {
        page->cboPage->setCurrentIndex(number - 1);
        emit page->cboPage->activated(number - 1);
    }
    // Clears the requests, the recorded frames with their times, and the messages together, so
    // that later counts and payload lists start from nothing.
    void ForgetRequests()
    {
        bus.Requests.clear();
        loop.Frames.clear();
        loop.SentAt.clear();
        TestMessages().Clear();
    }
    // Moving the grid's row counts as choosing a key: the page then shows the key's number and
    // reads its targets.
    static void SelectRow(TUltrasonicIRReceivePage* page, int row) { page->strgrdRemoterKey->SetRow(row); }
    // Types both bounds before the click, since the click is what checks the range and starts the
    // reads.
    static void ReadRange(TUltrasonicIRReceivePage* page, int from, int to)
    {
        page->editFrmObject->setText(QString::number(from));
        page->editToObject->setText(QString::number(to));
        page->bitbtnOKInReceiver->click();
    }
};

TEST_F(UltrasonicIRReceiver, APageReadsItsKeysModesRemarksAndTheSwitch)
{
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ForgetRequests();
    ChoosePage(page, 3);

    EXPECT_EQ(page->spbtnPage->text(), "3");
    // The switch is asked for once per page read, under its own number 249.
    EXPECT_EQ(bus.PayloadsOf(0xE018), std::vector<QByteArray>{Bytes({249})});
    // One request brings the modes, whereas the remarks below take one request for each key.
    EXPECT_EQ(Sent(0x1672), 1);
    std::vector<QByteArray> keys;
    // Page 3 starts at key (3 - 1) * 8 + 1 = 17 and ends at key 24.
    for (int key = 17; key <= 24; ++key)
        keys.push_back(Bytes({key}));
    EXPECT_EQ(bus.PayloadsOf(0x167A), keys);
    // Eight keys and the heading row.
    ASSERT_EQ(page->strgrdRemoterKey->RowCount(), 9);
    // The grid numbers the keys within the page, 1 to 8, and not 17 to 24 as the sensor does.
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(page->strgrdRemoterKey->Cells(1, row), QString::number(row));
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 4), "Hall light");
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 3), "");
    EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 1), ModeNote(7));
    // Key 18 holds mode 6, which this sensor does not have, so the page shows it as mode 0.
    EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 2), ModeNote(0));
    EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 3), ModeNote(2));
    // Guards the three checks above: if both notes were the same text, for instance both empty,
    // they could not tell a shown mode from the fallback.
    EXPECT_NE(ModeNote(7), ModeNote(0));
    EXPECT_TRUE(page->chbIRRev->isChecked());
    // The selected key's targets were read; key 17 has mode 7 and so its range.
    EXPECT_EQ(page->lblCurKeyValueInReceiver->text(), "1");
    EXPECT_TRUE(page->editToObject->isEnabled());
    // Row 1 is selected after the page read, so the only target read is target 1 of key 17.
    EXPECT_EQ(bus.PayloadsOf(0x1676), std::vector<QByteArray>{Bytes({17, 1})});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(UltrasonicIRReceiver, ShowingASwitchStateOtherThanOffTicksTheBoxAndWritesNothing)
{
    // 255 is the value the page itself writes for on, 1 is another value that is not off, and 0 is
    // off.
    for (const int state : {255, 1, 0}) {
        SCOPED_TRACE(state);
        ultra->Memory["uvswitch" + Bytes({249})] = Bytes({state});
        TUltrasonicIRReceivePage* page = ShowReceiver();
        ForgetRequests();
        // Emptying the page first makes the box's state come from the refresh and not from the
        // read on opening.
        page->ClearPage();
        Window()->N1->trigger();
        EXPECT_EQ(page->chbIRRev->isChecked(), state != 0);
        // Ticking the box from code while showing the sensor's state must not count as a click, or
        // a mere read would write to the sensor.
        EXPECT_EQ(Sent(0xE01C), 0);
        // The next round needs a new window, which reads the next state as it opens.
        delete Window();
    }
}

TEST_F(UltrasonicIRReceiver, AClickWritesTheReceiveSwitchWhichReadsBack)
{
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ASSERT_TRUE(page->chbIRRev->isChecked());
    ForgetRequests();
    page->chbIRRev->click();
    // The box was ticked, so the first click unticks it and writes 0; the second one below ticks
    // it again and writes 255.
    EXPECT_EQ(bus.PayloadsOf(0xE01C), std::vector<QByteArray>{Bytes({249, 0})});
    EXPECT_TRUE(page->chbIRRev->isEnabled());
    page->chbIRRev->click();
    EXPECT_EQ(bus.PayloadsOf(0xE01C), (std::vector<QByteArray>{Bytes({249, 0}), Bytes({249, 255})}));
    // setChecked emits no click, so nothing is written and the box now differs from the sensor,
    // which still holds 255. The refresh has to tick it again.
    page->chbIRRev->setChecked(false);
    Window()->N1->trigger();
    EXPECT_TRUE(page->chbIRRev->isChecked());

    // A write the sensor refuses leaves the box as the sensor has it.
    ultra->RefuseWrites = true;
    // The click unticks the box before the write is tried, so the refusal must lead the page to
    // put the tick back.
    page->chbIRRev->click();
    EXPECT_TRUE(page->chbIRRev->isChecked());
}

TEST_F(UltrasonicIRReceiver, WithoutTheModifyRightTheSwitchAndTheDialogsAreOff)
{
    // Set before the window opens, so that the page is built and shown without the right.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TUltrasonicIRReceivePage* page = ShowReceiver();
    for (QWidget* control : std::initializer_list<QWidget*>{page->chbIRRev, page->bitbtnEditKeyRemarkInReceiver,
                                                            page->bitbtnSetModeNew, page->bitbtnEditObjectInReceiver})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    ForgetRequests();
    // Called directly because click() does nothing on a disabled button. This checks that the
    // handlers themselves send nothing without the right.
    page->chbIRRevClick();
    page->bitbtnEditObjectInReceiverClick();
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(UltrasonicIRReceiver, AKeyOfASingleTargetModeReadsOneTarget)
{
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 3);
    // Bounds other than 1 are put in first, so that the reset to 1 by the key selection can be
    // seen.
    page->editFrmObject->setText("4");
    page->editToObject->setText("9");
    ForgetRequests();
    // Page 3 starts at key 17, so row 3 is key 19. Its mode allows one target, which is why both
    // bounds are locked at 1.
    SelectRow(page, 3);   // key 19, mode 2
    EXPECT_EQ(page->lblCurKeyValueInReceiver->text(), "3");
    EXPECT_EQ(page->editFrmObject->text(), "1");
    EXPECT_EQ(page->editToObject->text(), "1");
    EXPECT_FALSE(page->editFrmObject->isEnabled());
    EXPECT_FALSE(page->editToObject->isEnabled());
    EXPECT_EQ(bus.PayloadsOf(0x1676), std::vector<QByteArray>{Bytes({19, 1})});
    // The heading and one target row.
    EXPECT_EQ(page->strgrdObject->RowCount(), 2);
    // The grid and the button must be usable again once the targets have been read.
    EXPECT_TRUE(page->strgrdRemoterKey->isEnabled());
    EXPECT_TRUE(page->bitbtnOKInReceiver->isEnabled());
}

TEST_F(UltrasonicIRReceiver, TargetsFiveToTwentyOfKeyTwoOnPageTwo)
{
    // Target 7 of key 10. The second and third bytes, 5 and 6, are what the grid shows in columns
    // 2 and 3.
    ultra->Memory["keytarget" + Bytes({10, 7})] = Bytes({1, 5, 6, 7, 8, 0, 0});
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 2);
    SelectRow(page, 2);   // key 10, mode 4: a range
    ASSERT_TRUE(page->editFrmObject->isEnabled());
    bool gaugeShown = false;
    // The gauge is visible only during the read, so the hook looks at it each time the fake clock
    // passes and remembers whether it was ever seen.
    clock.OnPass = [&] { gaugeShown = gaugeShown || Window()->gauge->isVisibleTo(Window()); };
    ForgetRequests();
    ReadRange(page, 5, 20);
    // The hook refers to a local of this test, so it is removed as soon as the read is over.
    clock.OnPass = nullptr;

    std::vector<QByteArray> asked;
    for (int target = 5; target <= 20; ++target)
        asked.push_back(Bytes({10, target}));
    EXPECT_EQ(bus.PayloadsOf(0x1676), asked);
    // Targets 5 to 20 are 16 rows, and the heading makes 17.
    ASSERT_EQ(page->strgrdObject->RowCount(), 17);
    // Row 1 shows target 5, so a target's number is its row plus 4, and target 7 is found in row 3
    // below.
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(page->strgrdObject->Cells(1, row), QString::number(row + 4));
    EXPECT_EQ(page->strgrdObject->Cells(2, 3), "5");
    EXPECT_EQ(page->strgrdObject->Cells(3, 3), "6");
    EXPECT_TRUE(gaugeShown);
    EXPECT_FALSE(Window()->gauge->isVisibleTo(Window()));

    // Ten targets or fewer go without the gauge; a range typed wrong becomes 1.
    gaugeShown = false;
    clock.OnPass = [&] { gaugeShown = gaugeShown || Window()->gauge->isVisibleTo(Window()); };
    // From 25 to 3 runs backwards, so the lower bound becomes 1. Targets 1 to 3 are then read,
    // which gives three rows and the heading.
    ReadRange(page, 25, 3);
    clock.OnPass = nullptr;
    EXPECT_FALSE(gaugeShown);
    EXPECT_EQ(page->editFrmObject->text(), "1");
    EXPECT_EQ(page->strgrdObject->RowCount(), 4);
}

TEST_F(UltrasonicIRReceiver, ATargetReplyForAnotherTargetLeavesAnEmptyTarget)
{
    ultra->Memory["keytarget" + Bytes({10, 2})] = Bytes({1, 5, 6, 7, 8, 0, 0});
    // Target 3 holds 9 where target 2 holds 5, so a reply for target 3 wrongly accepted for target
    // 2 would show as 9 in row 2.
    ultra->Memory["keytarget" + Bytes({10, 3})] = Bytes({1, 9, 9, 7, 8, 0, 0});
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 2);
    SelectRow(page, 2);
    TMisroutingTransport misrouting(silencing);
    misrouting.MisroutedTarget = 2;
    // Installed only for the range read, so opening the page and selecting the key run over the
    // normal transport. It is taken out again before the checks, as a failed ASSERT leaves the
    // test and destroys the local transport.
    SetBusTransport(&misrouting);
    ReadRange(page, 1, 3);
    SetBusTransport(&silencing);
    ASSERT_EQ(page->strgrdObject->RowCount(), 4);
    // The row keeps the number that was asked for, and its values are zero instead of those from
    // the foreign reply.
    EXPECT_EQ(page->strgrdObject->Cells(1, 2), "2");
    EXPECT_EQ(page->strgrdObject->Cells(2, 2), "0");
    EXPECT_EQ(page->strgrdObject->Cells(3, 2), "0");
    // One mismatched reply does not end the read: target 3 is still asked for and shown with its
    // own values.
    EXPECT_EQ(page->strgrdObject->Cells(2, 3), "9");
}

TEST_F(UltrasonicIRReceiver, ThePageButtonsStopAtTheFirstAndTheLastPage)
{
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ForgetRequests();
    page->spbtnPrePage->click();
    EXPECT_EQ(page->cboPage->currentIndex(), 0);
    // At the first page the button does not even read the current page again.
    EXPECT_TRUE(bus.Requests.empty());
    page->spbtnNextPage->click();
    EXPECT_EQ(page->cboPage->currentIndex(), 1);
    EXPECT_EQ(page->spbtnPage->text(), "2");
    // Page 2 begins with key 9, so its remark is the first one asked for.
    EXPECT_EQ(bus.PayloadsOf(0x167A).front(), Bytes({9}));
    // Page 5 is the last one, since 40 keys make five pages of eight.
    ChoosePage(page, 5);
    ForgetRequests();
    page->spbtnNextPage->click();
    EXPECT_EQ(page->cboPage->currentIndex(), 4);
    EXPECT_EQ(page->spbtnPage->text(), "5");
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(UltrasonicIRReceiver, TheKeyModeDialogIsNotAvailableUntilItsFamilyRegistersIt)
{
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 3);
    TestMessages().Clear();
    // No factory is registered under the dialog's name yet, so the click ends in a message and the
    // button stays enabled.
    page->bitbtnSetModeNew->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{FormNotAvailableText(QString::fromLatin1(SetModeNewFormName))});
    EXPECT_TRUE(page->bitbtnSetModeNew->isEnabled());

    // Registered, it gets the page and reaches the window's modes; the page is read again after it.
    RegisterFormFactory(SetModeNewFormName, [](QWidget* owner) { return new TRecordingModeDialog(owner); });
    ForgetRequests();
    page->bitbtnSetModeNew->click();
    EXPECT_EQ(TRecordingModeDialog::Entry, (std::vector<int>{1, UltraID, 3, 308}));
    EXPECT_EQ(TRecordingModeDialog::Model, ModelOf(UltraID));
    // The dialog gets the eight modes of page 3 only, and key 18's unknown mode 6 already reaches
    // it as 0.
    EXPECT_EQ(TRecordingModeDialog::PageModes, Bytes({7, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TRecordingModeDialog::Caption, page->bitbtnSetModeNew->text());
    ASSERT_EQ(TRecordingModeDialog::ModesSet.size(), 40);
    // The link takes the modes of all pages, and the change at index 16 can be read back through
    // it at once.
    EXPECT_EQ(TRecordingModeDialog::ModesSet[16], char(5));
    // The page read again: the sensor's own modes are shown.
    EXPECT_EQ(Sent(0x1672), 1);
    // The dialog changed the window's modes and wrote nothing to the sensor, so reading the page
    // again replaces its 5 by the sensor's 7.
    EXPECT_EQ(page->strgrdRemoterKey->Cells(3, 1), ModeNote(7));
}

TEST_F(UltrasonicIRReceiver, TheTargetEditorGetsTheKeyAndItsTargetsAndGivesThemBack)
{
    ultra->Memory["keytarget" + Bytes({19, 1})] = Bytes({1, 5, 6, 7, 8, 0, 0});
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TRecordingTargetEditor(owner); });
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 3);
    SelectRow(page, 3);
    page->bitbtnEditObjectInReceiver->click();

    const TTargetEditorEntry& entry = TRecordingTargetEditor::Entry;
    EXPECT_EQ(entry.DeviceType, 308);
    EXPECT_EQ(entry.SubNetID, 1);
    EXPECT_EQ(entry.DeviceID, UltraID);
    EXPECT_EQ(entry.ModelText, ModelOf(UltraID));
    // Key 19 is passed as page 3 and row 3, not as its number on the sensor.
    EXPECT_EQ(entry.Page, 3);
    EXPECT_EQ(entry.BlockNo, 3);
    EXPECT_EQ(entry.KeyNo, 1);
    EXPECT_EQ(entry.KeyModeText, ModeNote(2));
    EXPECT_EQ(page->CurIRKeyNo, 3);
    // The heading and the one target that a key of mode 2 has.
    ASSERT_EQ(TRecordingTargetEditor::Rows.size(), 2);
    EXPECT_EQ(TRecordingTargetEditor::Rows[1].value(2), "5");
    EXPECT_EQ(TRecordingTargetEditor::Title, page->bitbtnEditObjectInReceiver->text());
    // The seven values given back went into columns 1 to 7 of the page's own grid, so its second
    // column changed from 5 to 7.
    EXPECT_EQ(page->strgrdObject->Cells(2, 1), "7");
    EXPECT_EQ(page->strgrdObject->Cells(4, 1), "Scene");
    EXPECT_TRUE(page->bitbtnEditObjectInReceiver->isEnabled());
}

TEST_F(UltrasonicIRReceiver, TheKeyRemarkDialogGetsThePageAndGivesTheRemarksBack)
{
    RegisterFormFactory(QString::fromLatin1(EditPanelKeyRemarkFormName),
                        [](QWidget* owner) { return new TRecordingRemarkDialog(owner); });
    TUltrasonicIRReceivePage* page = ShowReceiver();
    ChoosePage(page, 3);
    page->bitbtnEditKeyRemarkInReceiver->click();

    // In the order recorded: way 0, subnet 1, the device, the kind of device, several pages, and
    // page 3.
    EXPECT_EQ(TRecordingRemarkDialog::Entry, (std::vector<int>{0, 1, UltraID, KeyRemarkUltrasonic, 1, 3}));
    EXPECT_EQ(TRecordingRemarkDialog::Model, ModelOf(UltraID));
    // Unlike the target rows, these come without a heading, so Rows[3] is the key in grid row 4.
    ASSERT_EQ(TRecordingRemarkDialog::Rows.size(), 8u);
    EXPECT_EQ(TRecordingRemarkDialog::Rows[3].Key, "4");
    EXPECT_EQ(TRecordingRemarkDialog::Rows[3].Remark, "Hall light");
    EXPECT_EQ(TRecordingRemarkDialog::Title, Window()->windowTitle() + page->bitbtnEditKeyRemarkInReceiver->text());
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 2), "Blinds");
    // All eight rows are given back, so the remarks the dialog left alone must survive the
    // replacement.
    EXPECT_EQ(page->strgrdRemoterKey->Cells(2, 4), "Hall light");
    EXPECT_TRUE(page->bitbtnEditKeyRemarkInReceiver->isEnabled());
}

} // namespace

} // namespace test_UltrasonicIRReceivePage
