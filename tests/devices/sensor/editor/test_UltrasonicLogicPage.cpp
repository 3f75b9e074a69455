// The ultrasonic sensor's logic page against the simulated sensor: the block list, a block's conditions shown with
// the corrections of what a sensor may hold, the save byte for byte and its checks, the universal switch
// conditions, and the target lists handed to the control-target editor (a recording stand-in here).
#include "foundation/state/zanUserState.h"
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QDialog>
#include <QSpinBox>
#include <QTimer>

namespace test_UltrasonicLogicPage {

namespace {

// The tab's position in pageCurtain, not an ID: it has to follow the tabs if their order changes,
// or the tests would enter another page and the logic page's read would not run.
constexpr int LogicPage = 4;

// A remark is 20 bytes on the wire, filled up with spaces: "Exit" is 4 letters and 16 spaces.
// leftJustified does not cut a longer text, so callers keep within 20 bytes.
QByteArray RemarkBytes(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// The control-target editor as the page meets it: it takes the entry and the caller's rows and title, then
// closes.
class TRecordingTargetEditor final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TRecordingTargetEditor(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    // Rows and title are asked of the open ultrasonic form while the entry is being handed over,
    // since the caller's lists are what the entry refers to. If the form is not found, Rows and
    // Title keep what an earlier entry left in them.
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        if (auto* caller = FindFormAs<ITargetCallerLink>(UltrasonicFormName))
            Rows = caller->TargetGridRows(TTargetCallerGrid::Objects);
        if (auto* texts = FindFormAs<ITargetCallerTexts>(UltrasonicFormName))
            Title = texts->TargetCallerText(TTargetCallerText::TargetButton);
        // The close waits for the next turn of the event loop. A reject made right here would come
        // before any modal loop started after this call, and nothing would then end that loop.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}

    // Static because the form is made by the registered factory and the tests hold no pointer to
    // it; the record has to outlive the form. A test that counts entries clears this list itself.
    static inline std::vector<TTargetEditorEntry> Entries;
    static inline TTargetGridRows Rows;
    static inline QString Title;
};

// Fixture for the page: a test first fills the simulated sensor's memory with Keep, then shows the
// page, whose read on entry picks those bytes up. What is kept after ShowLogic appears only with a
// further read.
class UltrasonicLogic : public TUltrasonicTest {
protected:
    void SetUp() override
    {
        // The base goes first, as Keep below writes through the simulated sensor that this class
        // uses but does not create. The entries are static and would otherwise carry over from the
        // test before.
        TUltrasonicTest::SetUp();
        TRecordingTargetEditor::Entries.clear();
        RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TRecordingTargetEditor(owner); });
        // All eight sensors are enabled by default, since a condition whose sensor is off has its
        // box disabled and is dropped from a save.
        Keep("enable", QByteArray(8, char(1)));
    }
    void Keep(const QByteArray& slot, const QByteArray& bytes) { ultra->Memory[slot] = bytes; }
    void KeepConditions(int block, const TUltrasonicConditionBlock& conditions)
    {
        // The slot name ends in the block number as a raw byte, not as a digit: block 1 is
        // "conditions" followed by 0x01.
        Keep("conditions" + QByteArray(1, char(block)),
             QByteArray(reinterpret_cast<const char*>(conditions.data()), int(conditions.size())));
    }
    // Builds a stored block by offset: the encoding of default conditions with single bytes
    // replaced. This can express values that the page itself would not save. The offsets are not
    // checked and must lie within the block; a value is cut to its low byte, so a word is given as
    // two pairs, high byte first.
    static TUltrasonicConditionBlock Conditions(std::initializer_list<std::pair<int, int>> bytes)
    {
        TUltrasonicConditions plain;
        TUltrasonicConditionBlock block = EncodeUltrasonicConditions(plain);
        for (const auto& [at, value] : bytes)
            block[std::size_t(at)] = quint8(value);
        return block;
    }

    // The page shown for the sensor 1/31 (its read runs as the page is entered).
    TUltrasonicLogicPage* ShowLogic()
    {
        TfrmUltrasonic* window = Open(UltraID);
        // The change of tab is what starts the read, so all that the sensor is to answer must be
        // in its memory by now.
        window->pageCurtain->setCurrentIndex(LogicPage);
        return window->tabLogic;
    }
    // The requests and the timed frames are forgotten together, so that checks of order and of
    // time gaps cover the same stretch of traffic.
    void ForgetRequests()
    {
        bus.Requests.clear();
        loop.Frames.clear();
        loop.SentAt.clear();
    }
    // The condition block the last 0x1652 carried.
    QByteArray SentConditions() const
    {
        // The payload starts with the block number, which mid(1, ...) skips, and has further bytes
        // behind the conditions, which the length cuts off. With no write the result is empty, so
        // tests assert its size before they index it.
        const std::vector<QByteArray> writes = bus.PayloadsOf(0x1652);
        return writes.empty() ? QByteArray() : writes.back().mid(1, UltrasonicConditionBytes);
    }
    // Stands for a user's edit of a cell. The text is set first because CellEdited gets just the
    // column and row and has to find the new text in the grid.
    static void Edit(TUltrasonicLogicPage* page, int col, int row, const QString& text)
    {
        page->strgdLogicInfo->SetCells(col, row, text);
        page->CellEdited(col, row);
    }
};

TEST_F(UltrasonicLogic, EnteringThePageReadsTheStatusEnablesAndTheBlockList)
{
    Keep("blockremark" + QByteArray(1, 2), RemarkBytes("Corridor"));
    // One flag for each of the 24 blocks: block 1 is valid, block 2 is not, the other 22 are.
    Keep("valid", QByteArray(1, 1) + QByteArray(1, 0) + QByteArray(22, char(1)));
    // 24 power-on states and, as byte 25, the power-on delay of 45. State 7 for block 2 is outside
    // the known states 0 to 3.
    Keep("poweron", BytesOf({2, 7}) + QByteArray(22, '\0') + char(45));
    TfrmUltrasonic* window = Open(UltraID);
    // Opening the window sends requests of its own; they are dropped so that the first op seen
    // below is the page's.
    ForgetRequests();
    window->pageCurtain->setCurrentIndex(LogicPage);
    TUltrasonicLogicPage* page = window->tabLogic;

    const std::vector<quint16> ops = SentOps();
    // A lower bound, because loading the first row adds requests after these nine. The nine are
    // four single reads and then one 0x1648 for each of the five blocks listed.
    ASSERT_GE(ops.size(), 9u);
    EXPECT_EQ(std::vector<quint16>(ops.begin(), ops.begin() + 9),
              (std::vector<quint16>{0x1645, 0x165E, 0x165A, 0x169E, 0x1648, 0x1648, 0x1648, 0x1648, 0x1648}));
    EXPECT_EQ(bus.PayloadsOf(0x1650), (std::vector<QByteArray>{BytesOf({1})})) << "the first row is loaded";
    // The heading and five blocks: the page starts with the range 1 to 5, and row n shows block n.
    ASSERT_EQ(page->strgdLogicInfo->RowCount(), 6);
    EXPECT_EQ(page->strgdLogicInfo->Cells(1, 5), "5");
    EXPECT_EQ(page->strgdLogicInfo->Cells(2, 2), "Corridor");
    EXPECT_EQ(page->strgdLogicInfo->Cells(3, 1), "Valid");
    EXPECT_EQ(page->strgdLogicInfo->Cells(3, 2), "Invalid");
    EXPECT_EQ(page->strgdLogicInfo->Cells(4, 1), "True");
    EXPECT_EQ(page->strgdLogicInfo->Cells(4, 2), "No Action") << "a state above 3 is no action";
    // SensorLogics is indexed by block number, so this is block 2. The 7 read is corrected in the
    // stored state too, not just in the text shown.
    EXPECT_EQ(SensorLogics[2].PowerOnState, 0);
    EXPECT_EQ(page->edtPonDelay->text(), "45");
    EXPECT_TRUE(page->lbStatusInlogic->text().contains("25 C"));
    EXPECT_TRUE(page->lbStatusInlogic2->text().contains(page->chbLogic[4]->text()));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(UltrasonicLogic, TheRangeOfBlocksDecidesTheRows)
{
    TUltrasonicLogicPage* page = ShowLogic();
    struct TCase {
        const char *From, *To;
        int Rows;   // -1: nothing read
        const char *FromAfter, *ToAfter;
    };
    // 3 to 3 is one block and the heading, 2 rows. A reversed range such as 5 to 2 is left as
    // typed and not read. Numbers outside 1 to 24 become 1, so 0 to 30 turns into 1 to 1; "x"
    // becomes 1 as well, but with 24 it gives all 24 blocks. 13 to 24 is 12 blocks, 13 rows.
    for (const TCase& c : {TCase{"3", "3", 2, "3", "3"}, TCase{"5", "2", -1, "5", "2"}, TCase{"0", "30", 2, "1", "1"},
                           TCase{"x", "24", 25, "1", "24"}, TCase{"13", "24", 13, "13", "24"}}) {
        SCOPED_TRACE(std::string(c.From) + ".." + c.To);
        ForgetRequests();
        page->edtFrm->setText(c.From);
        page->edtTo->setText(c.To);
        page->btnReadInlogic->click();
        EXPECT_EQ(page->edtFrm->text(), c.FromAfter);
        EXPECT_EQ(page->edtTo->text(), c.ToAfter);
        if (c.Rows < 0) {
            // The grid still shows the range of the case before, so the row checks below would not
            // apply.
            EXPECT_TRUE(bus.Requests.empty());
            continue;
        }
        EXPECT_EQ(page->strgdLogicInfo->RowCount(), c.Rows);
        // One remark read for each block listed; the heading row accounts for the 1.
        EXPECT_EQ(Sent(0x1648), c.Rows - 1);
        // Column 1 holds the block number, not the row number: with 13 to 24, row 1 shows 13.
        EXPECT_EQ(page->strgdLogicInfo->Cells(1, 1), c.FromAfter);
    }
}

TEST_F(UltrasonicLogic, ABlockIsShownWithWhatTheSensorMayHoldCorrected)
{
    // Relation 2, mask 0x0101, delays 36001 and 3725, temperature items 90 and 30, brightness 100 to 6000,
    // IR 1, ultrasonic 5, switch numbers 0 and 230, block state of block 30.
    KeepConditions(1, Conditions({{0, 2}, {1, 0x01}, {2, 0x01}, {3, 0x8C}, {4, 0xA1}, {5, 90}, {6, 30}, {7, 0},
                                  {8, 100}, {9, 0x17}, {10, 0x70}, {11, 1}, {12, 5}, {15, 0}, {17, 230},
                                  {19, 0x0E}, {20, 0x8D}, {21, 30}, {22, 1}}));
    TUltrasonicLogicPage* page = ShowLogic();
    EXPECT_TRUE(page->RagRelationItems[0]->isChecked()) << "a relation above 1 is OR";
    std::vector<bool> ticked;
    for (const QCheckBox* box : page->chbLogic)
        ticked.push_back(box->isChecked());
    // Bit n of the mask ticks box n: 0x0101 has bits 0 and 8, the first and the ninth box.
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, false, false, false, false, false, false, true}));
    // A condition's fields follow its box: temperature is ticked, brightness is not.
    EXPECT_TRUE(page->cbologic11->isEnabled());
    EXPECT_FALSE(page->cbologic21->isEnabled());
    // 0x8CA1 is 36001 s, one above the 36000 s (10 hours) that a delay may hold, and so reads as
    // none.
    EXPECT_EQ(QList<int>({page->speH->value(), page->speM->value(), page->speS->value()}), QList<int>({0, 0, 0}));
    // 0x0E8D is 3725 s: 3600 + 2 * 60 + 5.
    EXPECT_EQ(QList<int>({page->speh1->value(), page->spem1->value(), page->spes1->value()}), QList<int>({1, 2, 5}));
    EXPECT_EQ(page->cbologic11->currentText(), "0") << "an item the list lacks is 0 deg C";
    // Temperatures are stored as list items with an offset of 20: item 30 is 10 degrees.
    EXPECT_EQ(page->cbologic12->currentText(), "10");
    EXPECT_EQ(page->cbologic21->currentText(), "100");
    // 0x1770 is 6000; the 100 of the lower bound is in range and is shown as stored.
    EXPECT_EQ(page->cbologic22->currentText(), "0") << "a brightness above 5000 is the first item";
    EXPECT_EQ(page->cbologic31->currentIndex(), 1);
    // The stored 5 is no item of this list and falls back to the first, while the 1 of the IR
    // condition above is taken as it is.
    EXPECT_EQ(page->cbologic41->currentIndex(), 0);
    // Switch number 0 means none was set and is shown as 201, the first switch; 230 is kept.
    EXPECT_EQ(page->edtNo1Inlogic->text(), "201");
    EXPECT_EQ(page->edtNo2Inlogic->text(), "230");
    // Block 30 does not exist, as blocks run from 1 to 24, so block 1 is shown; the state stored
    // beside it is kept.
    EXPECT_EQ(page->cbologic91->currentText(), "1");
    EXPECT_EQ(page->cbologic92->currentIndex(), 1);
    // Both switches were read for their records and states.
    EXPECT_EQ(bus.PayloadsOf(0x164C), (std::vector<QByteArray>{BytesOf({201}), BytesOf({230})}));
    EXPECT_EQ(Sent(0xE018), 2);
}

TEST_F(UltrasonicLogic, SavingSendsExactlyTheConditionsTickedAndEnabled)
{
    struct TCase {
        const char* Name;
        quint16 StoredMask;
        std::vector<int> Tick;      // boxes ticked before the save (from 0)
        std::vector<int> Disabled;  // sensor enables switched off (1..8) before the block is shown
        quint16 SentMask;
    };
    // 0x0101 with box 1 ticked gains bit 1 (0x0002) and becomes 0x0103. 0x0200 is bit 9, while the
    // nine conditions use bits 0 to 8, so nothing remains. 0x0013 has bits 0, 1 and 4; with sensor
    // 2 off, bit 1 goes and 0x0011 is sent.
    const TCase cases[] = {
        {"brightness added", 0x0101, {1}, {}, 0x0103},
        {"a mask beyond the nine conditions", 0x0200, {}, {}, 0x0000},
        {"a sensor switched off drops its condition", 0x0013, {}, {2}, 0x0011},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set anew for each case, because the sensor's memory lasts through the loop and a sensor
        // switched off would stay off.
        QByteArray enables(8, char(1));
        for (int sensor : c.Disabled)
            enables[sensor - 1] = 0;
        Keep("enable", enables);
        // The mask is stored high byte first, at offsets 1 and 2.
        KeepConditions(1, Conditions({{1, c.StoredMask >> 8}, {2, c.StoredMask & 0xFF}}));
        TUltrasonicLogicPage* page = ShowLogic();
        for (int sensor : c.Disabled)
            EXPECT_FALSE(page->chbLogic[std::size_t(sensor - 1)]->isEnabled());
        for (int box : c.Tick) {
            // click() toggles, so a box listed in Tick must be clear in the stored mask, or it
            // would be unticked here.
            page->chbLogic[std::size_t(box)]->click();
            // cbologic21 belongs to box 1, the one box the table ticks; a case ticking another box
            // needs its own field checked here.
            EXPECT_TRUE(page->cbologic21->isEnabled());
        }
        ForgetRequests();
        page->btnSaveInLogic->click();
        const QByteArray sent = SentConditions();
        ASSERT_EQ(sent.size(), UltrasonicConditionBytes);
        EXPECT_EQ(quint16(quint8(sent[1]) << 8 | quint8(sent[2])), c.SentMask);
        // The next case needs a new window: its page reads the sensor again on entry and carries
        // over no ticks.
        delete Window();
    }
}

TEST_F(UltrasonicLogic, DelaysAreSentAsTypedAndReadBackAsTheSensorKeepsThem)
{
    TUltrasonicLogicPage* page = ShowLogic();
    // Ten hours and thirty minutes are above the 36000 s accepted on reading, yet the fields take
    // them and the save does not cut them down.
    page->speH->setValue(10);
    page->speM->setValue(30);
    page->speS->setValue(0);
    page->speh1->setValue(0);
    page->spem1->setValue(1);
    page->spes1->setValue(5);
    page->btnSaveInLogic->click();
    const QByteArray sent = SentConditions();
    ASSERT_EQ(sent.size(), UltrasonicConditionBytes);
    EXPECT_EQ(sent.mid(3, 2), BytesOf({0x93, 0xA8})) << "10:30:00 is 37800 s";
    // 0:01:05 is 65 s, 0x0041.
    EXPECT_EQ(sent.mid(19, 2), BytesOf({0x00, 0x41}));

    // Selecting the row reads the block back from the sensor, which has stored the write above.
    // 37800 s now meets the limit applied to what is read, while the 65 s delay comes back whole.
    page->strgdLogicInfoSelectCell(1, 1);
    EXPECT_EQ(QList<int>({page->speH->value(), page->speM->value(), page->speS->value()}), QList<int>({0, 0, 0}))
        << "more than 36000 s reads as none";
    EXPECT_EQ(page->spes1->value(), 5);
}

TEST_F(UltrasonicLogic, AnUnsetSwitchIsShownAndSavedAsTheFirstSwitch)
{
    // Offsets 15 and 17 are the two switch numbers.
    KeepConditions(1, Conditions({{15, 0}, {17, 0}}));
    TUltrasonicLogicPage* page = ShowLogic();
    EXPECT_EQ(page->edtNo1Inlogic->text(), "201");
    page->btnSaveInLogic->click();
    const QByteArray sent = SentConditions();
    ASSERT_EQ(sent.size(), UltrasonicConditionBytes);
    EXPECT_EQ(quint8(sent[15]), 201);
    // Both numbers are now 201 and the save still goes out: equal switches stop it just when both
    // switch conditions are ticked, as the next test shows.
    EXPECT_EQ(quint8(sent[17]), 201);
}

TEST_F(UltrasonicLogic, RangesAndEqualSwitchesStopTheSaveBeforeAnythingIsSent)
{
    struct TCase {
        const char* Name;
        // Applied to a freshly shown page, so a case sets just what differs from the sensor's
        // defaults.
        std::function<void(TUltrasonicLogicPage*)> Set;
        QString Message;   // empty: the save goes out
    };
    // Makes a setter for one pair of temperatures in degrees; the offset turns degrees into list
    // items, as the list starts below zero. from and to are captured by value because the setter
    // runs long after this call has returned.
    const auto temperatures = [](int from, int to) {
        return [from, to](TUltrasonicLogicPage* p) {
            p->cbologic11->setCurrentIndex(from + UltrasonicTemperatureOffset);
            p->cbologic12->setCurrentIndex(to + UltrasonicTemperatureOffset);
        };
    };
    // Equal bounds are a valid range, so 10 to 10 is saved while 11 to 10 is stopped. The last two
    // cases differ in the second switch box: the same number twice is an error with both ticked
    // and passes with one.
    const TCase cases[] = {
        {"equal temperatures", temperatures(10, 10), {}},
        {"temperature from above to", temperatures(11, 10), "Temperature (C) " + GetLanguageText("other", "00093")},
        {"brightness from above to",
         [](TUltrasonicLogicPage* p) {
             // The items rise with brightness, so item 3000 over item 2000 is a reversed range.
             p->cbologic21->setCurrentIndex(3000);
             p->cbologic22->setCurrentIndex(2000);
         },
         "Brightness (Lux) " + GetLanguageText("other", "00094")},
        {"both switches the same",
         [](TUltrasonicLogicPage* p) {
             p->chbLogic[6]->click();
             p->chbLogic[7]->click();
             // The first switch is not typed, as it already shows 201.
             p->edtNo2Inlogic->setText("201");
         },
         GetLanguageText("other", "00097")},
        {"the same switch, one condition unticked", [](TUltrasonicLogicPage* p) { p->chbLogic[6]->click(); }, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TUltrasonicLogicPage* page = ShowLogic();
        c.Set(page);
        // Goes after Set, since typing a switch number sends reads of its own, which would spoil
        // the check that a stopped save sends nothing.
        ForgetRequests();
        TestMessages().Messages.clear();
        page->btnSaveInLogic->click();
        if (c.Message.isEmpty()) {
            // No 0x164A among them, because no remark was changed. The conditions go last, after
            // the power-on states and the valid flags of all blocks.
            EXPECT_EQ(SentOps(), (std::vector<quint16>{0x16A0, 0x165C, 0x1652}));
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        } else {
            // The checks run ahead of the whole sequence, so a bad range holds back the states and
            // flags as well.
            EXPECT_TRUE(bus.Requests.empty());
            EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        }
        delete Window();
    }
}

TEST_F(UltrasonicLogic, TheGridsStatesGoForAllBlocksAndOnlyChangedRemarksAreWritten)
{
    Keep("valid", QByteArray(24, char(1)));
    // Block 4 has state 0, and the delay, the last byte, is 0. Block 6 has a state of its own, 2,
    // so that a block beyond the five rows can be seen to keep its value.
    Keep("poweron", BytesOf({1, 2, 3, 0, 1, 2}) + QByteArray(18, char(3)) + char(0));
    Keep("blockremark" + QByteArray(1, 4), RemarkBytes("Stairs"));
    TUltrasonicLogicPage* page = ShowLogic();
    // Edits alone write nothing; they wait for the save below.
    Edit(page, TUltrasonicLogicPage::ColValid, 2, "Invalid");
    Edit(page, TUltrasonicLogicPage::ColPowerOn, 4, "False");
    Edit(page, TUltrasonicLogicPage::ColRemark, 4, "stairs");   // the same but for case: not written
    Edit(page, TUltrasonicLogicPage::ColRemark, 5, "Exit");
    page->edtPonDelay->setText("90");
    ForgetRequests();
    page->btnSaveInLogic->click();

    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x16A0, 0x165C, 0x164A, 0x1652}));
    // Changed against what was read: block 4 from 0 to 3, which is "False", and the delay to 90.
    // Block 6 still has its 2.
    EXPECT_EQ(bus.PayloadsOf(0x16A0),
              (std::vector<QByteArray>{BytesOf({1, 2, 3, 3, 1, 2}) + QByteArray(18, char(3)) + char(90)}))
        << "blocks the grid does not list keep what was read";
    EXPECT_EQ(bus.PayloadsOf(0x165C), (std::vector<QByteArray>{BytesOf({1, 0}) + QByteArray(22, char(1))}));
    // One write for block 5; block 4's edit differs from "Stairs" in case alone.
    EXPECT_EQ(bus.PayloadsOf(0x164A), (std::vector<QByteArray>{BytesOf({5}) + RemarkBytes("Exit")}));
    EXPECT_EQ(bus.PayloadsOf(0x1652).at(0).size(), 33);
    // The bytes after the conditions are filled with zeros up to the fixed length of 33.
    EXPECT_EQ(bus.PayloadsOf(0x1652).at(0).right(9), QByteArray(9, '\0'));
    // The first sending of each op, in the order checked above; the sensor gets at least 200 ms
    // between one write and the next.
    const std::vector<qint64> at = {SentAt(0x16A0)[0], SentAt(0x165C)[0], SentAt(0x164A)[0], SentAt(0x1652)[0]};
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 200) << i;

    // The synchronise box gives every row the power-on state chosen.
    page->chbEable->setChecked(true);
    // One edit, in row 1, has to reach all five rows listed.
    Edit(page, TUltrasonicLogicPage::ColPowerOn, 1, "Power-off status");
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(page->strgdLogicInfo->Cells(4, row), "Power-off status") << row;
}

TEST_F(UltrasonicLogic, TheValidFlagIsTheIDOfTheNoteShownWhateverTheTextsSay)
{
    // All flags start at 0, so the single 1 sent below can come from row 1's edit alone.
    Keep("valid", QByteArray(24, '\0'));
    TUltrasonicLogicPage* page = ShowLogic();
    Edit(page, TUltrasonicLogicPage::ColValid, 1, "Valid");
    // The flag is found by matching the cell's text with the known notes. This one matches none,
    // so block 3 is sent with the 0 that was read.
    Edit(page, TUltrasonicLogicPage::ColValid, 3, "not a note");
    ForgetRequests();
    page->btnSaveInLogic->click();
    EXPECT_EQ(bus.PayloadsOf(0x165C), (std::vector<QByteArray>{BytesOf({1}) + QByteArray(23, '\0')}))
        << "a text that is no note keeps the flag read";
}

TEST_F(UltrasonicLogic, WithoutTheModifyRightNothingIsWritten)
{
    // The page opens with the right in place; the right is then withdrawn and ApplyRights brings
    // the button in line.
    TUltrasonicLogicPage* page = ShowLogic();
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    page->ApplyRights();
    EXPECT_FALSE(page->btnSaveInLogic->isEnabled());
    ForgetRequests();
    // The handler is called directly, since click() does nothing on a disabled button and the
    // handler's own check would go untried.
    page->btnSaveInLogicClick();
    page->edtmark1Inlogic->setText("Night");
    // Leaving a switch condition after an edit would normally write its record with 0x164E; here
    // the changed remark must stay unsent.
    page->SwitchRecordExit(1);
    EXPECT_TRUE(bus.PayloadsOf(0x1652).empty());
    EXPECT_TRUE(bus.PayloadsOf(0x164E).empty());
}

TEST_F(UltrasonicLogic, ASwitchConditionReadsItsRecordAndStateAndWritesItWhenLeft)
{
    // The record is the switch number, 20 bytes of remark, one more byte and the delay as a word:
    // 0x012C is 300.
    Keep("switchrecord" + QByteArray(1, char(210)), BytesOf({210}) + RemarkBytes("Night mode") + BytesOf({1, 0x01, 0x2C}));
    Keep("uvswitch" + QByteArray(1, char(210)), BytesOf({1}));
    TUltrasonicLogicPage* page = ShowLogic();
    ForgetRequests();
    // Typing 210 passes through "21", which is below the first switch, 201, so the page must wait
    // rather than ask for it.
    page->edtNo2Inlogic->setText("21");
    EXPECT_TRUE(bus.Requests.empty()) << "no switch yet";
    page->edtNo2Inlogic->setText("210");
    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x164C, 0xE018}));
    EXPECT_EQ(page->edtmark2Inlogic->text(), "Night mode");
    EXPECT_TRUE(page->chbUVswitch2->isChecked());
    EXPECT_EQ(page->edtUVdelay2->text(), "300");
    EXPECT_EQ(page->lbUVstatus2->text(), "Switch No.210 ON");

    // Changing the fields sends nothing; the record goes out whole when the condition is left, for
    // which SwitchRecordExit stands here.
    page->edtmark2Inlogic->setText("Evening");
    page->edtUVdelay2->setText("60");
    page->SwitchRecordExit(2);
    EXPECT_EQ(bus.PayloadsOf(0x164E), (std::vector<QByteArray>{BytesOf({210}) + RemarkBytes("Evening") + BytesOf({1, 0, 60})}));
    // A delay beyond an hour is put back and not written.
    page->edtUVdelay2->setText("3601");
    page->SwitchRecordExit(2);
    // 3601 is one above the limit of 3600 s. The field falls to 1, not back to the 60 written
    // before, and the count of 1 is that earlier write.
    EXPECT_EQ(page->edtUVdelay2->text(), "1");
    EXPECT_EQ(Sent(0x164E), 1);
}

TEST_F(UltrasonicLogic, TheTargetButtonsHandTheBlocksListsToTheTargetEditor)
{
    // Lists 1 to 24 are the blocks' true lists and the false list lies 24 higher, so 48 is the
    // false list of block 24. This fills its slot 3.
    Keep("target" + BytesOf({48, 3}), BytesOf({85, 1, 9, 4, 5, 0, 0}));
    TUltrasonicLogicPage* page = ShowLogic();
    // With 24 as both ends, block 24 is the one row listed and therefore the block loaded.
    page->edtFrm->setText("24");
    page->edtTo->setText("24");
    page->btnReadInlogic->click();
    struct TCase {
        QPushButton* Button;
        int List;
    };
    // The title is compared with the caption of the button pressed; equal captions could not show
    // which button it came from.
    ASSERT_NE(page->Button1->text(), page->btnTargetInlogic->text());
    for (const TCase& c : {TCase{page->Button1, 48}, TCase{page->btnTargetInlogic, 24}}) {
        SCOPED_TRACE(c.List);
        ForgetRequests();
        // SetUp clears the entries once for the test, but each button has to give exactly one.
        TRecordingTargetEditor::Entries.clear();
        c.Button->click();
        const std::vector<QByteArray> reads = bus.PayloadsOf(0x1654);
        // The list has 20 slots and is read completely, from slot 1 to slot 20, for the list
        // number and not for the block number.
        ASSERT_EQ(reads.size(), 20u);
        EXPECT_EQ(reads.front(), BytesOf({quint8(c.List), 1}));
        EXPECT_EQ(reads.back(), BytesOf({quint8(c.List), 20}));
        ASSERT_EQ(TRecordingTargetEditor::Entries.size(), 1u);
        const TTargetEditorEntry& entry = TRecordingTargetEditor::Entries.front();
        EXPECT_EQ(entry.BlockNo, c.List);
        EXPECT_EQ(entry.DeviceType, SimUltrasonicSensorType);
        EXPECT_EQ(entry.DeviceID, UltraID);
        EXPECT_EQ(entry.WayOfData, TWayOfData::Device);
        // Captioned after the button that opened it: "False targets" for the false list.
        EXPECT_EQ(TRecordingTargetEditor::Title, c.Button->text());
        // A heading and 20 slots, so row 3 is slot 3. Columns 1 to 3 show the slot number and then
        // the second and third stored bytes, 1 and 9.
        ASSERT_EQ(TRecordingTargetEditor::Rows.size(), 21);
        if (c.List == 48)
            EXPECT_EQ(TRecordingTargetEditor::Rows[3].mid(1, 3), (QStringList{"3", "1", "9"}));
        else
            EXPECT_EQ(TRecordingTargetEditor::Rows[3].at(2), "0") << "the true list's slot is empty";
        EXPECT_TRUE(c.Button->isEnabled());
    }
}

} // namespace

} // namespace test_UltrasonicLogicPage
