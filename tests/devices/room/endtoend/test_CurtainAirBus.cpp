// The curtain window's fresh-air and module-control pages against the simulated 109, 112 and 117 over UDP on
// loopback: what a page shows is what the device keeps, what is chosen and saved is exactly what the device gets,
// and a list without a choice or a value that is no number sends nothing.
#include "tests/devices/room/endtoend/CurtainEditorBusTest.h"
#include "tests/support/QStringPrinting.h"

#include "devices/room/protocol/zanCurtainRecords.h"
#include "comm/frames/zanFrame.h"
#include "ui/controls/zanUnreadSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace test_CurtainAirBus {

using namespace curtain_bus;

namespace {

// Adds to the shared editor fixture the steps these tests repeat: opening a page with a fresh
// request log, choosing list items, and counting the writes. A test opens a page, works its
// controls, then compares the logged payloads and the simulated device's memory with literal
// bytes.
class CurtainAirBus : public CurtainEditorBus {
protected:
    // The log is cleared between opening the window and turning to the page, so afterwards it
    // holds what entering the page sent and not the reads of the window itself. Returns null when
    // the window did not open, so callers assert on it before use.
    TCurtainAirPage* OpenAir(quint8 language, quint8 deviceID)
    {
        TfrmCurtainController* editor = Open(language, deviceID);
        if (!editor)
            return nullptr;
        bus.Requests.clear();
        editor->pageCurtain->setCurrentWidget(editor->tabAirCon);
        return editor->tabAirCon;
    }
    // Opens the Module device's control page. The page depends on the automatic-run flag the
    // module reports, so ShownPages is asked first, and null comes back when the page is not
    // offered.
    TCurtainModulePage* OpenModule(quint8 language)
    {
        TfrmCurtainController* editor = Open(language, Module);
        if (!editor || !editor->ShownPages().ModuleControl)
            return nullptr;
        bus.Requests.clear();
        editor->pageCurtain->setCurrentWidget(editor->tabACAutoSet);
        return editor->tabACAutoSet;
    }
    // A list item chosen as the user does.
    static void Pick(QComboBox* list, const QString& text)
    {
        // findText gives -1 for a text that is not in the list. The fatal assertion leaves this
        // helper alone, not the calling test, which goes on with the old choice and a failure
        // already recorded.
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is emitted by hand for the handlers that listen to it.
        emit list->activated(index);
    }
    // Chooses by place, for lists whose texts depend on the language. The index is not checked
    // here: one outside the list leaves no choice.
    static void Pick(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Gives the item texts in list order, so a comparison also catches a wrong order or a surplus
    // item.
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    // Counts the writes of both pages: state, times, levels, relay, output kind, module settings
    // and module status. A new write operation must join this list, or the checks that nothing was
    // sent will not see it.
    std::size_t Writes() const
    {
        std::size_t writes = 0;
        for (quint16 op : {0xE3F0, 0xE3F6, 0xE3FA, 0xE3FE, 0x0186, 0x017E, 0x0182})
            writes += Sent(quint16(op));
        return writes;
    }
};

TEST_F(CurtainAirBus, TheStateOnlyControllerIsAskedItsStateAlone)
{
    TCurtainAirPage* page = OpenAir(1, FreshAir);
    ASSERT_NE(page, nullptr);
    // Comparing the whole vector checks the count as well as the content: exactly one state read,
    // carrying the byte 1.
    EXPECT_EQ(bus.PayloadsOf(0xE3F2), std::vector<QByteArray>{QByteArray(1, '\1')});
    for (quint16 op : {0xE3F4, 0xE3F8, 0xE3FC, 0x0184})
        EXPECT_EQ(Sent(op), 0u) << std::hex << op;
    // Preset 0x12: mode 1, state 2.
    EXPECT_EQ(page->cboAirMode->currentIndex(), 1);
    // The mode is the high four bits of the byte and the state the low four, so 0x12 gives 1 and
    // 2.
    EXPECT_EQ(page->cboAirModeState->currentIndex(), 2);
    // isVisibleTo asks whether the control would show if the page did, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(page->GrpSetModeOfPanel->isVisibleTo(page));
    EXPECT_FALSE(page->rbtnOutputCur->isVisibleTo(page));
    EXPECT_TRUE(page->gbAirState->isEnabled());
}

TEST_F(CurtainAirBus, EnteringTheModulesPageShowsWhatItKeepsAndWritesNothing)
{
    // Set before the page opens, because entering it is what reads them. The third byte carries
    // its unit in bit 7: 0x85 is 0x80 for seconds plus 5.
    Device(Module).Memory[SimAirTime] = BytesOf({2, 3, 0x85, 10});
    TCurtainAirPage* page = OpenAir(1, Module);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cboWindTime->currentText(), QStringLiteral("2"));
    EXPECT_EQ(page->cboWindClose->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(page->RbtnSecond->isChecked());
    // Seconds and minutes have a list each, and the unit decides which of the two is shown. Both
    // conditions are checked so that a page showing both lists fails.
    EXPECT_TRUE(page->cboModeTime1->isVisibleTo(page));
    EXPECT_FALSE(page->cboModeTime->isVisibleTo(page));
    EXPECT_EQ(page->cboModeTime1->currentText(), QStringLiteral("5"));
    EXPECT_EQ(page->lblTimeValue1->text(), QStringLiteral("(S)"));
    EXPECT_EQ(page->cboModeClose->currentText(), QStringLiteral("10"));
    // The module reports voltage output: 0 to 10 V, its levels 10, 6, 3.
    EXPECT_TRUE(page->rbtnOutputVol->isChecked());
    // The unit label follows the output kind the module reports; the same labels read (MA) once
    // current output is chosen.
    EXPECT_EQ(page->lblWindEleValues[0]->text(), QStringLiteral("(V)"));
    for (std::size_t level = 0; level < 3; ++level)
        EXPECT_EQ(page->WindCombos[level]->currentText(), QString::number(std::array{10, 6, 3}[level]));
    // Relay k runs function k with steps 10, 20, 30, 40; functions 0 and 3 have no step minutes.
    for (int relay = 0; relay < 3; ++relay) {
        // Relays counts from 0 while the preset functions start at 1, so the first relay shows
        // function 1 and the third shows function 3.
        const auto& controls = page->Relays[std::size_t(relay)];
        EXPECT_EQ(controls.Function->currentIndex(), relay + 1);
        for (int step = 0; step < 4; ++step)
            EXPECT_EQ(controls.Steps[std::size_t(step)]->currentText(), QString::number((step + 1) * 10));
    }
    // The third relay runs function 3, which has no step minutes, so its label is the plain one.
    // The first runs function 1 and takes its label from the language table.
    EXPECT_EQ(page->Relays[2].StepLabels[0]->text(), QStringLiteral("Step 1:"));
    EXPECT_EQ(page->Relays[0].StepLabels[0]->text(), GetLanguageText("frmAirObjInfo", "00049"));
    EXPECT_EQ(Sent(0x0184), 1u);
    // Showing the reported kind checks a radio button by code. That must not count as a choice by
    // the user, or each visit to the page would write to the module.
    EXPECT_EQ(Writes(), 0u) << "the output kind is not written back on entering";

    // The times saved unchanged go out as they came; then 127 seconds and 4 minutes.
    const struct {
        bool Seconds;
        const char* Text;
        // The expected third byte: seconds set bit 7, so 5 gives 0x85 and 127, the largest value
        // seven bits hold, gives 0xFF. Minutes leave the bit clear, so 4 stays 0x04.
        quint8 Byte;
    } modeTimes[] = {{true, "5", 0x85}, {true, "127", 0xFF}, {false, "4", 0x04}};
    for (const auto& c : modeTimes) {
        SCOPED_TRACE(c.Text);
        // The unit is clicked before the value is picked, since it decides which of the two lists
        // is in use.
        QTest::mouseClick(c.Seconds ? page->RbtnSecond : page->RbtnMinute, Qt::LeftButton);
        Pick(c.Seconds ? page->cboModeTime1 : page->cboModeTime, QString::fromLatin1(c.Text));
        QTest::mouseClick(page->btnSaveTime, Qt::LeftButton);
        // Fatal on purpose: back() on an empty vector is undefined, so the test must stop here if
        // nothing was sent.
        ASSERT_FALSE(bus.PayloadsOf(0xE3F6).empty());
        // The log grows through the loop, so the last payload is the one of this round. The other
        // three bytes must go out unchanged each time.
        EXPECT_EQ(bus.PayloadsOf(0xE3F6).back(), BytesOf({2, 3, c.Byte, 10}));
        EXPECT_EQ(Kept(&Device(Module), SimAirTime), BytesOf({2, 3, c.Byte, 10}));
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(CurtainAirBus, StateLevelsAndARelayAreWrittenAndReadBackInBothLanguages)
{
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TCurtainAirPage* page = OpenAir(language, Relays);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->GrpSetModeOfPanel->isVisibleTo(page));

        Pick(page->cboAirMode, 2);
        Pick(page->cboAirModeState, 1);
        QTest::mouseClick(page->btnSave, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xE3F0).size(), 1u);
        // Mode 2 goes into the high four bits and state 1 into the low four, giving 0x21. Only the
        // first two bytes of the payload are compared.
        EXPECT_EQ(bus.PayloadsOf(0xE3F0).back().left(2), BytesOf({1, 0x21}));

        Pick(page->WindCombos[0], QStringLiteral("8"));
        Pick(page->WindCombos[1], QStringLiteral("5"));
        Pick(page->WindCombos[2], QStringLiteral("2"));
        QTest::mouseClick(page->btnSaveEle, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xE3FA), std::vector<QByteArray>{BytesOf({8, 5, 2})});

        // The second relay in the array. On the wire relays count from 1, so its payload below
        // carries the number 2.
        auto& relay = page->Relays[1];
        Pick(relay.Function, 1);
        // Function 1 has step minutes, so the label of the fourth step comes from the language
        // table as soon as the function is picked.
        EXPECT_EQ(relay.StepLabels[3]->text(), GetLanguageText("frmAirObjInfo", "00052"));
        for (int step = 0; step < 4; ++step)
            Pick(relay.Steps[std::size_t(step)], QString::number(5 + step * 10));
        QTest::mouseClick(relay.Save, Qt::LeftButton);
        // After the leading 0xF8 come the relay number 2, function 1, and the four steps 5, 15, 25
        // and 35 in order.
        EXPECT_EQ(bus.PayloadsOf(0xE3FE), std::vector<QByteArray>{BytesOf({0xF8, 2, 1, 5, 15, 25, 35})});
        EXPECT_EQ(Writes(), 3u) << "each button sends its own values only";

        // Read again: the device kept what was written.
        for (QComboBox* list : {page->cboAirMode, page->WindCombos[0], relay.Steps[2]})
            list->setCurrentIndex(-1);
        // Three lists were emptied just before, so the checks below cannot pass on what was left
        // on the page: the values must come from this new read.
        page->popAirClick();
        EXPECT_EQ(page->cboAirMode->currentIndex(), 2);
        EXPECT_EQ(page->cboAirModeState->currentIndex(), 1);
        EXPECT_EQ(page->WindCombos[0]->currentText(), QStringLiteral("8"));
        EXPECT_EQ(relay.Function->currentIndex(), 1);
        EXPECT_EQ(relay.Steps[2]->currentText(), QStringLiteral("25"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        QTest::keyClick(page->btnSave, Qt::Key_Escape);
        // Deletion is posted and would otherwise wait for an event loop. Carrying it out here lets
        // FindForm prove the window gone and gives the next language a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(CurtainControllerFormName), nullptr);
        // Still the three writes from above: closing with Esc saves nothing by itself.
        EXPECT_EQ(Writes(), 3u);
        bus.Requests.clear();
    }
}

TEST_F(CurtainAirBus, ChoosingCurrentOutputRefillsTheLevelsWritesTheKindAndReadsTheLevelsAgain)
{
    TCurtainAirPage* page = OpenAir(1, Module);
    ASSERT_NE(page, nullptr);
    // Entering the page has already read the levels once. With the log emptied, the single 0xE3F8
    // below can come from the click alone.
    bus.Requests.clear();
    QTest::mouseClick(page->rbtnOutputCur, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0x0186), std::vector<QByteArray>{QByteArray(1, '\1')});
    EXPECT_EQ(Sent(0xE3F8), 1u);
    // The current levels run from 4 to 20, so the old voltage items must be gone from the refilled
    // list.
    EXPECT_EQ(Items(page->WindCombos[1]).first(), QStringLiteral("4"));
    EXPECT_EQ(Items(page->WindCombos[1]).last(), QStringLiteral("20"));
    EXPECT_EQ(page->lblWindEleValues[2]->text(), QStringLiteral("(MA)"));
    // 10 and 6 are current levels too; 3 is not, so the module's list shows its first item.
    EXPECT_EQ(page->WindCombos[0]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(page->WindCombos[2]->currentText(), QStringLiteral("4"));
    // The module's memory is checked too, so the write is known to have been taken and not merely
    // sent.
    EXPECT_EQ(Kept(&Device(Module), SimOutputKind), QByteArray(1, '\1'));
}

TEST_F(CurtainAirBus, ARelayAnswerAboutAnotherRelayShowsNothingAndTheReadGoesOn)
{
    // Asked for relay 2, this controller answers about relay 3.
    Device(Relays).AddRule({.Request = 0xE3FC,
                            .Reply = 0xE3FD,
                            .Build = [](TSimDevice&, const TFrameView& frame) -> std::optional<QByteArray> {
                                // The second byte of the request is the relay asked for, counted
                                // from 1.
                                const quint8 relay = quint8(PayloadOf(frame).at(1));
                                // Requests for relays 1 and 3 get their own number back and a
                                // request for 2 gets 3. Each answer carries function 2 and steps 1
                                // to 4, so a wrongly placed answer would be visible on the second
                                // relay.
                                return BytesOf({0xF8, quint8(relay == 2 ? 3 : relay), 2, 1, 2, 3, 4});
                            }});
    TCurtainAirPage* page = OpenAir(1, Relays);
    ASSERT_NE(page, nullptr);
    // One request for each relay: the mismatched answer is neither asked for again nor does it end
    // the read.
    EXPECT_EQ(Sent(0xE3FC), 3u);
    EXPECT_EQ(page->Relays[0].Function->currentIndex(), 2);
    EXPECT_EQ(page->Relays[1].Function->currentIndex(), -1);
    EXPECT_EQ(page->Relays[1].Steps[0]->currentIndex(), -1);
    // The stray answer holds the same values as the third relay's own, so these two checks do not
    // tell them apart; the count of three requests shows that the third was asked.
    EXPECT_EQ(page->Relays[2].Function->currentIndex(), 2);
    EXPECT_EQ(page->Relays[2].Steps[3]->currentText(), QStringLiteral("4"));
}

TEST_F(CurtainAirBus, AListWithoutAChoiceIsNamedAndNothingIsSent)
{
    TCurtainAirPage* page = OpenAir(1, Relays);
    ASSERT_NE(page, nullptr);
    // One list from each of the four kinds of saved group. A list emptied in one round stays empty
    // in the next, which does no harm because each round presses the Save of another group.
    const struct {
        QComboBox* List;
        QPushButton* Save;
        QString Field;
    } cases[] = {
        {page->cboAirModeState, page->btnSave, QStringLiteral("State")},
        {page->cboWindClose, page->btnSaveTime, QStringLiteral("Fan close time")},
        {page->WindCombos[1], page->btnSaveEle, QStringLiteral("Middle speed")},
        {page->Relays[0].Steps[2], page->Relays[0].Save, QStringLiteral("Step 3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field.toStdString());
        c.List->setCurrentIndex(-1);
        TestMessages().Clear();
        QTest::mouseClick(c.Save, Qt::LeftButton);
        // Compares the whole list of messages, so the missing field must be named once and no
        // second message may follow.
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("frmCurtainController", "00032").arg(c.Field)});
    }
    EXPECT_EQ(Writes(), 0u);
}

// Settings 0x05, 0x03, C, ranges 16-30, 18-28, 20-26; status sensor 1/50, set 24, 22, 23, speed 2, mode 1,
// 25 degrees, running at speed 0 and mode 1.
class CurtainModuleBus : public CurtainAirBus {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the presets below stay on top of whatever it stores
        // for the module.
        CurtainAirBus::SetUp();
        // The first byte is a bit mask of the speeds offered, the second of the modes: 0x05 is
        // bits 0 and 2, high and low; 0x03 is bits 0 and 1, cooling and heating.
        Device(Module).Memory[SimAutoSetting] = BytesOf({0x05, 0x03, 1, 16, 30, 18, 28, 20, 26});
        // The set speed and mode count from 1 and the running ones from 0. With high and low
        // offered, set speed 2 shows as low, while running speed 0 shows as high.
        Device(Module).Memory[SimNowStatus] = BytesOf({1, 50, 24, 22, 23, 2, 1, 25, 0, 1});
    }
};

TEST_F(CurtainModuleBus, ThePageShowsTheSettingsAndTheStatusAndTheUnitRefillsTheRanges)
{
    TCurtainModulePage* page = OpenModule(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cboDeviceInKey->currentText().startsWith(QStringLiteral("2-11-")));
    const struct {
        QCheckBox* Box;
        bool Checked;
    } boxes[] = {{page->chbHigh, true},  {page->chbMedium, false}, {page->chbLow, true},     {page->chbAuto, false},
                 {page->chbCool, true},  {page->chbHeat, true},    {page->chbventil, false}, {page->chbRAuto, false}};
    for (const auto& b : boxes)
        EXPECT_EQ(b.Box->isChecked(), b.Checked) << b.Box->objectName().toStdString();
    EXPECT_EQ(page->cboTempType->currentText(), QStringLiteral("C"));
    // The choice lists hold the ticked speeds and modes and no others, so the place of an item
    // depends on which boxes are ticked.
    EXPECT_EQ(Items(page->cboWindSpeed), (QStringList{page->chbHigh->text(), page->chbLow->text()}));
    EXPECT_EQ(Items(page->cboMode), (QStringList{page->chbCool->text(), page->chbHeat->text()}));
    const int ranges[] = {16, 30, 18, 28, 20, 26};
    for (std::size_t range = 0; range < 6; ++range)
        EXPECT_EQ(page->RangeCombos[range]->currentText(), QString::number(ranges[range]));
    EXPECT_EQ(page->edtSensorID1->text(), QStringLiteral("1"));
    EXPECT_EQ(page->edtSensorID2->text(), QStringLiteral("50"));
    const int set[] = {24, 22, 23};
    for (std::size_t bar = 0; bar < 3; ++bar) {
        EXPECT_EQ(page->Bars[bar]->value(), set[bar]);
        // The six ranges are pairs of lowest and highest, so the bar with index 1 starts at
        // ranges[2], which is 18.
        EXPECT_EQ(page->Bars[bar]->minimum(), ranges[2 * bar]);
        EXPECT_EQ(page->BarValues[bar]->text(), QStringLiteral("%1C").arg(set[bar]));
    }
    EXPECT_EQ(page->cboWindSpeed->currentText(), page->chbLow->text());
    EXPECT_EQ(page->cboMode->currentText(), page->chbCool->text());
    EXPECT_EQ(page->lblCurTem->text(), QStringLiteral("25"));
    EXPECT_EQ(page->lblRealModeValue->text(), page->chbHigh->text() + QLatin1Char(',') + page->chbHeat->text());

    Pick(page->cboTempType, QStringLiteral("F"));
    // Counted in single degrees, 55 items from 32 reach 86, the Fahrenheit value of 30 C.
    EXPECT_EQ(page->RangeCombos[3]->count(), 55);
    EXPECT_EQ(page->RangeCombos[3]->itemText(0), QStringLiteral("32"));
    // In this array the unit stands at place 3, though it is the third byte of the payload, at
    // index 2. The value 2 is F, as 1 is C.
    EXPECT_EQ(CurtainAutoSetting[3], 2) << "the unit is set before any write";
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(CurtainModuleBus, SettingsAndStatusAreWrittenAsChosenAndTheStatusKeepsTheModulesOwnBytes)
{
    TCurtainModulePage* page = OpenModule(0);
    ASSERT_NE(page, nullptr);
    // Low speed no longer offered; cooling from 17 (the highest follows) to 29.
    QTest::keyClick(page->chbLow, Qt::Key_Space);
    Pick(page->RangeCombos[0], QStringLiteral("17"));
    // Choosing the lowest value moves the highest to it, so the highest has to be picked
    // afterwards or its choice would be lost.
    EXPECT_EQ(page->RangeCombos[1]->currentText(), QStringLiteral("17"));
    Pick(page->RangeCombos[1], QStringLiteral("29"));
    // Entering the page has already read the status, so the check after saving compares against
    // this count and not against zero.
    const std::size_t statusReads = Sent(0x0180);
    QTest::mouseClick(page->btnDetailSet, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0x017E), std::vector<QByteArray>{BytesOf({0x01, 0x03, 1, 17, 29, 18, 28, 20, 26})});
    EXPECT_EQ(Sent(0x0180), statusReads + 1) << "the status is read again";
    // Saving narrows the status lists to what the new settings offer: with low cleared, high is
    // the single speed left.
    EXPECT_EQ(Items(page->cboWindSpeed), QStringList{page->chbHigh->text()});
    EXPECT_EQ(page->Bars[0]->maximum(), 29);

    // A sensor typed as 255 becomes 1; the status write sends its 7 bytes.
    RetypeAndLeave(page->edtSensorID2, QStringLiteral("255"));
    EXPECT_EQ(page->edtSensorID2->text(), QStringLiteral("1"));
    page->Bars[0]->setValue(25);
    Pick(page->cboWindSpeed, 0);
    Pick(page->cboMode, 1);
    QTest::mouseClick(page->btnSignINMode, Qt::LeftButton);
    // Sensor 1 and 1, temperatures 25, 22 and 23, then speed and mode as list places counted from
    // 1: index 0 becomes 1 and index 1 becomes 2.
    EXPECT_EQ(bus.PayloadsOf(0x0182), std::vector<QByteArray>{BytesOf({1, 1, 25, 22, 23, 1, 2})});
    // The module keeps ten status bytes and the write covers the first seven. The last three,
    // temperature 25 and running values 0 and 1, must stay as they were.
    EXPECT_EQ(Kept(&Device(Module), SimNowStatus), BytesOf({1, 1, 25, 22, 23, 1, 2, 25, 0, 1}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

    // Nothing chosen or no number: nothing goes out.
    const std::size_t writes = Writes();
    page->cboMode->setCurrentIndex(-1);
    QTest::mouseClick(page->btnSignINMode, Qt::LeftButton);
    page->RangeCombos[4]->setCurrentIndex(-1);
    QTest::mouseClick(page->btnDetailSet, Qt::LeftButton);
    EXPECT_EQ(Writes(), writes);
    // No message was waiting before these two clicks, so two in all means one for each refused
    // save.
    EXPECT_EQ(TestMessages().Messages.size(), 2);
}

// A status the module did not report shows no value: its write names the first setting still to set and sends
// nothing, and once the installer has set them all it sends exactly those.
TEST_F(CurtainModuleBus, AStatusNotReadShowsNoValueAndItsWriteAsksForItFirst)
{
    // Failing from the first request on means that the status is not obtained at all, while the
    // settings still arrive and give the bars their ranges.
    Device(Module).FailFrom(0x0180, 1, true);
    TCurtainModulePage* page = OpenModule(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->edtSensorID1->text().isEmpty() && page->edtSensorID2->text().isEmpty());
    EXPECT_EQ(page->cboWindSpeed->currentIndex(), -1);
    EXPECT_TRUE(page->lblCurTem->text().isEmpty()) << "no temperature from before";
    for (std::size_t bar = 0; bar < page->Bars.size(); ++bar) {
        // A slider holds some number at all times, so being unset is kept apart from its value and
        // asked of TUnreadSettings.
        EXPECT_TRUE(TUnreadSettings::IsWithoutPlace(page->Bars[bar])) << "no set temperature at the least of its range";
        EXPECT_TRUE(page->BarValues[bar]->text().isEmpty()) << page->BarValues[bar]->text().toStdString();
    }
    TestMessages().Clear();
    QTest::mouseClick(page->btnSignINMode, Qt::LeftButton);
    // The message names the setting by its label on the page, taken up to the colon and without
    // surrounding spaces.
    const QString sensor = page->lblSensor->text().section(':', 0, 0).trimmed();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99967").arg(sensor)});
    EXPECT_EQ(Writes(), 0u);

    RetypeAndLeave(page->edtSensorID1, QStringLiteral("3"));
    RetypeAndLeave(page->edtSensorID2, QStringLiteral("40"));
    // triggerAction emits actionTriggered even if the slider's number stays the same, whereas
    // setValue with the number already held emits nothing. This way a bar can be set to the very
    // minimum it stands on.
    for (QSlider* bar : page->Bars)
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    Pick(page->cboWindSpeed, 1);
    Pick(page->cboMode, 0);
    QTest::mouseClick(page->btnSignINMode, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0x0182), std::vector<QByteArray>{BytesOf({3, 40, 16, 18, 20, 2, 1})})
        << "each set temperature at the low end of its range, the second speed, the first mode";
}

// Settings the module did not report show no value, the boxes of the speeds and modes neither ticked nor clear: the
// write names the first setting still to set and sends nothing, and once the installer has set each it sends exactly
// those (a box clicked once is ticked, the others of its setting clear: bit 0 of the speeds and of the modes).
TEST_F(CurtainModuleBus, SettingsNotReadShowNoValueAndTheirWriteAsksForEachFirst)
{
    Device(Module).FailFrom(0x017C, 1, true);
    TCurtainModulePage* page = OpenModule(0);
    ASSERT_NE(page, nullptr);
    for (QCheckBox* box : {page->chbHigh, page->chbMedium, page->chbLow, page->chbAuto, page->chbCool, page->chbHeat,
                           page->chbventil, page->chbRAuto})
        EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << box->objectName().toStdString();
    EXPECT_EQ(page->cboTempType->currentIndex(), -1);
    // Presses Save and returns the messages of that one click. An empty result means that the page
    // found nothing left to ask for.
    const auto asked = [&] {
        TestMessages().Clear();
        QTest::mouseClick(page->btnDetailSet, Qt::LeftButton);
        return TestMessages().Messages;
    };
    const auto askedFor = [](const QLabel* label) {
        return QStringList{GetLanguageText("public", "99967").arg(label->text().section(':', 0, 0).trimmed())};
    };
    EXPECT_EQ(asked(), askedFor(page->lblFanSpeeds));
    // One ticked box settles the whole group of speeds, so the next thing asked for is the modes,
    // then the unit, then the ranges.
    QTest::keyClick(page->chbHigh, Qt::Key_Space);
    EXPECT_EQ(asked(), askedFor(page->lblModes));
    QTest::keyClick(page->chbCool, Qt::Key_Space);
    EXPECT_EQ(asked(), askedFor(page->lblTempType));
    Pick(page->cboTempType, QStringLiteral("C"));
    EXPECT_EQ(asked(), askedFor(page->lblRanges[0]));
    EXPECT_EQ(Writes(), 0u);
    // In each pair the lowest comes first, because picking it can move the highest.
    Pick(page->RangeCombos[0], QStringLiteral("17"));
    Pick(page->RangeCombos[1], QStringLiteral("27"));
    Pick(page->RangeCombos[2], QStringLiteral("18"));
    Pick(page->RangeCombos[3], QStringLiteral("28"));
    Pick(page->RangeCombos[4], QStringLiteral("19"));
    Pick(page->RangeCombos[5], QStringLiteral("29"));
    EXPECT_TRUE(asked().isEmpty());
    // High speed and cooling give bit 0 in each mask, C gives 1, and the three pairs follow as
    // picked.
    EXPECT_EQ(bus.PayloadsOf(0x017E), std::vector<QByteArray>{BytesOf({0x01, 0x01, 1, 17, 27, 18, 28, 19, 29})});
}

} // namespace

} // namespace test_CurtainAirBus
