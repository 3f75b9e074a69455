// The HVAC options dialog against simulated panels: each group written with its own button in the bytes the
// panel keeps, the groups a model has, range pairs in the wrong order kept off the bus, the range re-read after a
// unit change, refused writes and the modify right.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/dialogs/unitAirOptionFor75.h"
#include "tests/support/ModalDialogShows.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <memory>

namespace test_AirOptionFor75Dialog {

namespace {

// OpenFor builds a dialog without showing it, and the tests press its buttons and compare the
// frame on the bus or the block in the panel's memory. The bus lives for the whole test, so frames
// of earlier cases stay in its lists and tests look at the last frame or at a difference in
// counts.
class TAirOptionFor75Test : public TPanelEditorTest {
protected:
    // A panel of `type` at device 50 (the dialog addresses it directly) or 51 (opened from the HVAC page).
    std::unique_ptr<TfrmAirOptionFor75> OpenFor(quint16 type,
                                                const std::map<QByteArray, QByteArray>& blocks = {})
    {
        // One panel answers at device 50: the one of an earlier case is switched off.
        if (panel_)
            panel_->Silent = true;
        // Kept as a pointer so that Kept always reads the panel of the latest OpenFor call.
        panel_ = &AddPanel(50, type);
        for (const auto& [slot, block] : blocks)
            panel_->Memory[slot] = block;
        auto dialog = std::make_unique<TfrmAirOptionFor75>();
        // The blocks must be in the panel's memory before this call, because it is here that the
        // dialog reads them.
        dialog->ReceiveValueFrmSrcForm(1, 50, type);
        // Messages from loading are dropped, so a test can compare the list with exactly what its
        // own action caused.
        TestMessages().Clear();
        return dialog;
    }
    // Needs an earlier OpenFor; before that there is no panel to look at.
    QByteArray Kept(const QByteArray& slot) { return panel_->Memory[slot]; }
    // A tag is the box's place in the array. The parameter is `auto` because the fan array has
    // four boxes and the mode array five.
    static void Check(const auto& boxes, std::initializer_list<int> tags)
    {
        // All boxes are cleared first, since the panel's block has already checked some of them on
        // loading.
        for (QCheckBox* box : boxes)
            box->setChecked(false);
        for (int tag : tags)
            boxes[std::size_t(tag)]->setChecked(true);
    }
    bool SavedMessageShown() const { return TestMessages().Messages.contains(Text("frmAmmeter", "00030")); }

    TSimDevice* panel_ = nullptr;
};

// Each group is sent as a count, then the checked tags in box order, filled up with zeros. For
// model 83, fans 1 and 3 give 02 01 03 00 00 and modes 0, 2 and 3 give 03 00 02 03 00. Model 86
// has a fifth mode place, so its frame is eleven bytes long.
TEST_F(TAirOptionFor75Test, FanSpeedsAndModesAreSentAsTheCheckedTagsInBoxOrder)
{
    const struct {
        quint16 Type;
        std::initializer_list<int> Fans;
        std::initializer_list<int> Modes;
        QByteArray Sent;
    } cases[] = {
        // The fifth mode is the dry models' alone: the others send ten bytes.
        {83, {1, 3}, {0, 2, 3}, QByteArray::fromHex("02010300000300020300")},
        {86, {0}, {0, 4}, QByteArray::fromHex("0100000000020004000000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto dialog = OpenFor(c.Type);
        // The panel's block checks every box it names.
        EXPECT_TRUE(dialog->FanBox(3)->isChecked());
        EXPECT_TRUE(dialog->ModeBox(3)->isChecked());
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // here, because the dialog is never shown.
        EXPECT_EQ(!dialog->ModeBox(4)->isHidden(), c.Type == 86);
        std::array<QCheckBox*, 4> fans{};
        std::array<QCheckBox*, 5> modes{};
        for (int i = 0; i < 5; ++i) {
            // There is one fan box fewer than mode boxes, so the last pass fills a mode only.
            if (i < 4)
                fans[std::size_t(i)] = dialog->FanBox(i);
            modes[std::size_t(i)] = dialog->ModeBox(i);
        }
        Check(fans, c.Fans);
        Check(modes, c.Modes);
        dialog->btnModifilyControl->click();
        ASSERT_FALSE(bus.PayloadsOf(0xE126).empty());
        EXPECT_EQ(bus.PayloadsOf(0xE126).back(), c.Sent);
        EXPECT_TRUE(dialog->IsHadSaved());
        EXPECT_TRUE(SavedMessageShown());
    }
}

// Model 75 has neither the extra tabs nor power save, 83 has them without the dry parts, and 87
// has both.
TEST_F(TAirOptionFor75Test, ModelsShowOnlyTheGroupsTheyHave)
{
    const struct {
        quint16 Type;
        bool AirPage;
        bool Dry;
    } cases[] = {{75, false, false}, {83, true, false}, {87, true, true}};
    // The bus remembers the requests of earlier cases, so model 75, which must not send 0x1900,
    // has to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // Both power save bytes are 1, so the second option, where it exists, has to come up
        // checked.
        auto dialog = OpenFor(c.Type, {{"airpowersave", QByteArray::fromHex("0101")}});
        EXPECT_EQ(dialog->pageOption->isTabVisible(2), c.AirPage);
        EXPECT_EQ(dialog->pageOption->isTabVisible(3), c.AirPage);
        EXPECT_EQ(!dialog->grpPowerSave->isHidden(), c.AirPage);
        EXPECT_EQ(!dialog->pandry->isHidden(), c.Dry);
        EXPECT_EQ(!dialog->ModeBox(4)->isHidden(), c.Dry);
        // On a model without the second option the accessor returns null rather than a hidden box,
        // so callers must test it before use.
        EXPECT_EQ(dialog->SecondPowerSave() != nullptr, c.Dry);
        if (c.Dry) {
            EXPECT_TRUE(dialog->SecondPowerSave()->isChecked());
        }
        // Nothing the model lacks is asked of it.
        EXPECT_EQ(bus.PayloadsOf(0x1900).empty(), !c.AirPage);
    }
}

// The block is three low and high pairs followed by the unit: 4B 50 is 75 to 80, 3C 46 is 60 to
// 70, 41 4B is 65 to 75, and 01 stands for Fahrenheit.
TEST_F(TAirOptionFor75Test, RangesInFahrenheitAndTheUnitByte)
{
    // Cooling 75..80, heating 60..70, auto 65..75, Fahrenheit.
    auto dialog = OpenFor(83, {{"airir", QByteArray::fromHex("4b503c46414b01")}});
    EXPECT_EQ(dialog->lbTemMode[0]->text(), QStringLiteral("F"));
    // 32 to 86 F is the same span as 0 to 30 C.
    EXPECT_EQ(dialog->barCoolTEM->minimum(), 32);
    EXPECT_EQ(dialog->barCoolTEM->maximum(), 86);
    EXPECT_EQ(dialog->barCoolTEM1->value(), 80);
    EXPECT_EQ(dialog->barValues[1]->text(), QStringLiteral("80"));
    // The unit byte is 1 only while the unit list says Fahrenheit too.
    for (const auto& [position, unit] : {std::pair{1, '\x01'}, std::pair{0, '\x00'}}) {
        dialog->cboAirTemType->setCurrentIndex(position);
        dialog->btnSaveArea->click();
        ASSERT_FALSE(bus.PayloadsOf(0x1902).empty());
        // The six range bytes are the same for both positions: moving the unit list converts
        // nothing by itself, it only decides the last byte. The unit is added as a char, so the
        // zero byte counts as well.
        EXPECT_EQ(bus.PayloadsOf(0x1902).back(), QByteArray::fromHex("4b503c46414b") + unit);
    }
    // Six range bytes and the unit; a model without dry mode has no further pair.
    EXPECT_EQ(Kept("airir").size(), 7);
}

// Each case sets the lowest bar to 24 and the highest to 20, and the save must stop with one
// message and no frame. The model 86 case reverses the cooling pair as well as the dry pair, and
// the dry pair's message is the one shown.
TEST_F(TAirOptionFor75Test, RangePairsInTheWrongOrderAreRefusedBeforeSending)
{
    using TBar = QSlider* TfrmAirOptionFor75::*;
    // The pair reversed (its lowest above its highest), and the dry pair too on a dry model.
    const struct {
        quint16 Type;
        bool DryReversed;
        const char* Key;
        // The cooling bars are the defaults, so a case names bars only when it tests another pair.
        TBar Lowest = &TfrmAirOptionFor75::barCoolTEM;
        TBar Highest = &TfrmAirOptionFor75::barCoolTEM1;
    } cases[] = {{83, false, "00103"},
                 {86, true, "00137"},
                 {83, false, "00104", &TfrmAirOptionFor75::BarHeat, &TfrmAirOptionFor75::BarHeat1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Key);
        auto dialog = OpenFor(c.Type);
        const int before = Sent(0x1902);
        ((*dialog).*c.Lowest)->setValue(24);
        ((*dialog).*c.Highest)->setValue(20);
        if (c.DryReversed) {
            dialog->trbarLow->setValue(22);
            dialog->trbarHigh->setValue(18);
        }
        dialog->btnSaveArea->click();
        // Comparing the whole list shows that the check ends at the first pair it refuses and does
        // not report a second one.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmNewAirSet", c.Key)});
        EXPECT_EQ(Sent(0x1902), before);
        EXPECT_FALSE(dialog->IsHadSaved());
    }
}

// The dry pair follows the unit byte. Here 12 1C is 18 to 28, and moving the upper bar to 26
// changes only the last byte, to 1A.
TEST_F(TAirOptionFor75Test, DryModelsSendNineRangeBytes)
{
    auto dialog = OpenFor(86, {{"airir", QByteArray::fromHex("101e101e101e00121c")}});
    dialog->trbarHigh->setValue(26);
    dialog->btnSaveArea->click();
    EXPECT_EQ(Kept("airir"), QByteArray::fromHex("101e101e101e00121a"));
}

// After its unit changes, model 83 has to be asked for its ranges again, as the numbers on the
// bars would otherwise belong to the old unit. Model 86 gets no second read.
TEST_F(TAirOptionFor75Test, AUnitWriteReReadsTheRangesOnTheModelsThatConvertThem)
{
    for (const auto& [type, rereads] : {std::pair{83, true}, std::pair{86, false}}) {
        SCOPED_TRACE(type);
        auto dialog = OpenFor(quint16(type));
        // Loading the dialog has already read the ranges once, so the test counts from here.
        const int reads = Sent(0x1900);
        dialog->cboAirTemType->setCurrentIndex(1);
        dialog->btnModifilyTemType->click();
        EXPECT_EQ(Kept("airtemtype"), QByteArray(1, '\x01'));
        EXPECT_EQ(Sent(0x1900) - reads, rereads ? 1 : 0);
    }
}

// The length of the frame depends on the model: two bytes on 86, which has the second option, and
// one byte on 88.
TEST_F(TAirOptionFor75Test, PowerSaveSendsTheSecondOptionOnlyWhereTheModelHasIt)
{
    for (const auto& [type, sent] : {std::pair{86, QByteArray::fromHex("0101")},
                                     std::pair{88, QByteArray::fromHex("01")}}) {
        SCOPED_TRACE(type);
        auto dialog = OpenFor(quint16(type));
        dialog->chbPowerSave->setChecked(true);
        // Null on model 88, where there is no second box to check.
        if (dialog->SecondPowerSave())
            dialog->SecondPowerSave()->setChecked(true);
        dialog->btnsaveForPower->click();
        ASSERT_FALSE(bus.PayloadsOf(0x1911).empty());
        EXPECT_EQ(bus.PayloadsOf(0x1911).back(), sent);
        // Power save alone does not make the page re-read.
        EXPECT_FALSE(dialog->IsHadSaved());
        EXPECT_TRUE(SavedMessageShown());
    }
}

// The block is a source byte and then eight rows of three bytes: in use, sub-net, device. In the
// block read here, 01 02 03 is a checked row for sub-net 2, device 3, and 00 04 05 an unchecked
// one.
TEST_F(TAirOptionFor75Test, TemperatureSourceRowsAndTheirChecks)
{
    const QByteArray read = QByteArray::fromHex("01" "010203" "000405") + QByteArray(18, '\0');
    auto dialog = OpenFor(79, {{"airsensors", read}});
    EXPECT_TRUE(dialog->RbtnOutside->isChecked());
    EXPECT_TRUE(dialog->chbTempSensor[0]->isChecked());
    // Row 1 is not in use, yet its address is still shown.
    EXPECT_EQ(dialog->edtSensorDev[1]->text(), QStringLiteral("5"));
    EXPECT_FALSE(dialog->edtSensorID[0]->isHidden());
    // Too low, too high and not a number: each puts the sub-net back to 1, the lowest value the
    // editor takes.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("x")}) {
        dialog->edtSensorID[2]->clear();
        QTest::keyClicks(dialog->edtSensorID[2], typed);
        EXPECT_EQ(dialog->edtSensorID[2]->text(), QStringLiteral("1")) << typed.toStdString();
    }
    dialog->edtSensorID[2]->setText(QStringLiteral("7"));
    dialog->edtSensorDev[2]->setText(QStringLiteral("9"));
    dialog->chbTempSensor[2]->setChecked(true);
    dialog->RbtnBoth->click();
    dialog->btnTempMode->click();
    // The source byte is now 2 for both sensors, and the third row reads 01 07 09. The two rows
    // before it and the five after it go back unchanged.
    QByteArray expected = QByteArray::fromHex("02" "010203" "000405" "010709") + QByteArray(15, '\0');
    EXPECT_EQ(Kept("airsensors"), expected);
    // With the panel's own sensor the rows are hidden and sent as they were read.
    dialog->rbtnInner->click();
    EXPECT_TRUE(dialog->edtSensorID[0]->isHidden());
    dialog->btnTempMode->click();
    // Only the source byte changes, to 0. The rows must survive although they are hidden, or
    // switching back later would find them lost.
    expected[0] = 0;
    EXPECT_EQ(Kept("airsensors"), expected);
}

// The first byte is 1 for the 12-hour clock and 0 for 24 hours; the second is the index of the
// checked date button. So 01 02 becomes 00 03.
TEST_F(TAirOptionFor75Test, TimeFormatIsReadAndWritten)
{
    auto dialog = OpenFor(79, {{"airtime", QByteArray::fromHex("0102")}});
    EXPECT_TRUE(dialog->rb12->isChecked());
    EXPECT_TRUE(dialog->rad[2]->isChecked());
    dialog->rb24->setChecked(true);
    dialog->rad[3]->setChecked(true);
    dialog->btnModifilyTimeType->click();
    EXPECT_EQ(Kept("airtime"), QByteArray::fromHex("0003"));
}

// Two ways for a write to come to nothing: the panel answers with a refusal, or the user lacks the
// modify right. In the second case no frame may leave at all.
TEST_F(TAirOptionFor75Test, ARefusedWriteOrNoModifyRightChangesNothing)
{
    auto dialog = OpenFor(79);
    bus.FindDevice(1, 50)->RefuseWrites = true;
    dialog->cboAirTemType->setCurrentIndex(1);
    dialog->btnModifilyTemType->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
    EXPECT_EQ(Sent(0xE122), 1);   // ended at the refusal, no second try
    EXPECT_FALSE(dialog->IsHadSaved());
    // The button has to be usable again, so the user can repeat the write.
    EXPECT_TRUE(dialog->btnModifilyTemType->isEnabled());

    // Both flags are cleared before the second dialog is opened, because it sets up its buttons
    // while loading.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    auto readOnly = OpenFor(79);
    EXPECT_FALSE(readOnly->btnTempMode->isEnabled());
    // A click on a disabled button does nothing, so the handlers are called directly to show that
    // they check the right themselves.
    readOnly->btnModifilyTemTypeClick();
    readOnly->btnTempModeClick();
    // Still the single write from the first dialog.
    EXPECT_EQ(Sent(0xE122), 1);
    EXPECT_EQ(Sent(0x1915), 0);
}

// The options saved in the dialog affect what the HVAC page shows, so the page must read its data
// again once the dialog reports a save.
TEST_F(TAirOptionFor75Test, TheHVACPageOpensTheDialogAndReReadsAfterASave)
{
    // At device 51, apart from the panel at device 50 that OpenFor uses.
    AddPanel(51, 79);
    TfrmPanel* editor = Open(51);
    editor->pagePanel->setCurrentWidget(editor->tabAirFun);
    // Opening the page has read this data already, so just the reads after this point count.
    const int pageReads = Sent(0xE0EC);
    ASSERT_TRUE(ThroughModalDialog<TfrmAirOptionFor75>(
        [editor] { editor->tabAirFun->btnAirOption->click(); },
        [](TfrmAirOptionFor75& dialog) { dialog.btnModifilyTimeType->click(); },
        [](TfrmAirOptionFor75& dialog) { dialog.btnExit->click(); }));
    EXPECT_EQ(Sent(0xE12A), 1);
    // A lower bound, because the number of reads one refresh takes is not what this test is about.
    EXPECT_GT(Sent(0xE0EC), pageReads);
}

} // namespace

} // namespace test_AirOptionFor75Dialog
