// The panel editor's HVAC page against simulated panels: what is read by the base block's state, the objects
// numbered from the temperatures, the read marks kept and forgotten, the forced fan speed of dehumidifying, the
// field rules and the writes back to the panel.

#include "tests/devices/panel/editor/PanelDialogFakes.h"
#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/support/LayoutScreen.h"

#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSlider>
#include <QTest>

namespace test_PanelAirPage {

namespace {

// Device addresses on sub-net 1. SetUp gives them the types 79, 86 and 149, and the tests pick a
// panel by the behaviour of its type.
enum : quint8 { LcdPanel = 60, LongPanel = 61, ThermoPanel = 62 };

class TPanelAirPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        // The base fixture provides AddPanel and the bus, so its own SetUp goes before the panels
        // are added.
        TPanelEditorTest::SetUp();
        AddPanel(LcdPanel, 79);
        AddPanel(LongPanel, 86);
        AddPanel(ThermoPanel, 149);
    }

    // Making the tab current is what starts the page's reads. A test therefore puts its bytes into
    // the panel's Memory before calling this; bytes set afterwards would miss the first read.
    TPanelAirPage* EnterAir(quint8 panel)
    {
        TfrmPanel* editor = Open(panel);
        EXPECT_TRUE(editor->IsPageShown(editor->tabAirFun));
        editor->pagePanel->setCurrentWidget(editor->tabAirFun);
        return editor->tabAirFun;
    }
    // The address must have been added with AddPanel before, because the result of the search is
    // dereferenced without a check.
    TSimDevice& Panel(quint8 id) { return *bus.FindDevice(1, id); }
    // Type and number are appended as raw bytes, not as digits: Key(1, 17) is "airobj" followed by
    // the bytes 01 and 11 hex, eight bytes in all.
    static QByteArray Key(quint8 type, quint8 order) { return QByteArray("airobj") + char(type) + char(order); }
};

TEST(AirObjectNumbers, FollowTheTemperaturesOnTheNewerModels)
{
    // Both ends are included, so range(17, 31) holds 15 numbers.
    const auto range = [](int from, int to) {
        std::vector<quint8> numbers;
        for (int n = from; n <= to; ++n)
            numbers.push_back(quint8(n));
        return numbers;
    };
    // For types 1 and 7 the limits decide how many objects there are: 16 to 30 gives 15 numbers,
    // 61 to 86 Fahrenheit gives 26, from 61 - 31 = 30 to 86 - 31 = 55. The rows for types 2, 3 and
    // 8 pass 0 and 0 as limits, and their count follows from the object type and the device type.
    const struct {
        quint16 DeviceType;
        quint8 Type;
        int Minimum, Maximum;
        bool Fahrenheit;
        std::vector<quint8> Expected;
    } cases[] = {
        {86, 1, 16, 30, false, range(17, 31)},   // newer model, Celsius: temperature + 1
        {86, 1, 61, 86, true, range(30, 55)},    // Fahrenheit: temperature - 31
        {75, 1, 0, 30, false, range(1, 31)},     // older model: counted from 1
        {75, 7, 16, 18, false, range(17, 19)},   // the dry objects always by temperature
        {79, 3, 0, 0, false, range(1, 4)},
        {149, 3, 0, 0, false, range(1, 5)},      // five modes on the long HVAC panels
        {79, 2, 0, 0, false, range(1, 4)},
        {79, 8, 0, 0, false, range(1, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.DeviceType << "/" << int(c.Type));
        EXPECT_EQ(AirObjectNumbers(c.DeviceType, c.Type, c.Minimum, c.Maximum, c.Fahrenheit), c.Expected);
    }
}

TEST_F(TPanelAirPageTest, BaseBlockOffReadsOnlyTheBaseAndDisablesTheRest)
{
    // The first byte 00 switches the base block off, and 0a is the device number 10 expected
    // below. With the base off, the mode, board and route requests must stay unsent.
    Panel(LcdPanel).Memory["airbase"] = QByteArray::fromHex("00010a0a");
    TPanelAirPage* page = EnterAir(LcdPanel);
    EXPECT_EQ(Sent(0xE0E4), 1);
    EXPECT_EQ(Sent(0xE0EC), 0);
    EXPECT_EQ(Sent(0xE0F8), 0);
    EXPECT_EQ(Sent(0xE0F0), 0);
    EXPECT_FALSE(page->chAirStateInBase->isChecked());
    EXPECT_EQ(page->editDeviceID->text(), QStringLiteral("10"));
    EXPECT_EQ(page->editGive->text(), QStringLiteral("0"));
    // The controls are of different classes, so the list type is spelled out to bring them to
    // QWidget pointers; a plain braced list could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{page->btnSignINMode, page->cboAirMode, page->cbMoreNo,
                                                            page->cbBoradFun, page->cboAirType})
        EXPECT_FALSE(control->isEnabled());
}

TEST_F(TPanelAirPageTest, PageShowsTheBlocksAndReadsThemOnlyOnce)
{
    // Byte 18 is the cooling temperature 24. Byte 21 holds two values, mode 2 in the high half and
    // fan speed 1 in the low half. Byte 17 is the current temperature 23 and byte 16 the dry
    // temperature 22. The final 01 ticks the wind box.
    Panel(LongPanel).Memory["airmode"] = QByteArray::fromHex("01" "18" "21" "01" "17" "14" "32" "15" "16" "01");
    Panel(LongPanel).Memory["airboard"] = QByteArray::fromHex("010207");
    Panel(LongPanel).Memory["airpowersave"] = QByteArray::fromHex("0001");
    TPanelAirPage* page = EnterAir(LongPanel);
    EXPECT_TRUE(page->chAirStateInBase->isChecked());
    EXPECT_EQ(page->editDeviceID->text(), QStringLiteral("50"));
    EXPECT_EQ(page->edtACNo->text(), QStringLiteral("1"));
    EXPECT_EQ(page->cbocontrolType->currentText(), QStringLiteral("NEW"));
    EXPECT_EQ(page->barCoolTEM->minimum(), 16);
    EXPECT_EQ(page->barCoolTEM->maximum(), 30);
    EXPECT_EQ(page->lblCoolTEM->text(), QStringLiteral("24"));
    EXPECT_EQ(page->lblCurTem->text(), QStringLiteral("23"));
    EXPECT_EQ(page->cboAirMode->currentIndex(), 2);
    EXPECT_EQ(page->cboWindSpeed->currentIndex(), 1);
    EXPECT_EQ(page->lbDryTemp->text(), QStringLiteral("22"));
    EXPECT_FALSE(page->chbWind->isHidden());
    EXPECT_TRUE(page->chbWind->isChecked());
    EXPECT_EQ(page->lblRealModeValue->text(), QStringLiteral("Wind sweep,Medium"));
    EXPECT_TRUE(page->cbBoradFun->isChecked());
    EXPECT_EQ(page->editBroadDeviceID->text(), QStringLiteral("7"));
    EXPECT_EQ(page->cboAirType->count(), 8);

    // A second visit shows what was read; the route state is asked every time.
    Editor()->pagePanel->setCurrentWidget(Editor()->tabsheetKeyFun);
    // The counts are taken after the key page has been entered, so the comparison covers just what
    // coming back to the HVAC page sends.
    const int modeReads = Sent(0xE0EC);
    const int routeReads = Sent(0xE0F0);
    Editor()->pagePanel->setCurrentWidget(page);
    EXPECT_EQ(Sent(0xE0EC), modeReads);
    EXPECT_EQ(Sent(0xE0F0), routeReads + 1);
}

// Object 17 belongs to 16 degrees and lands in grid row 1, object 31 belongs to 30 degrees and
// lands in row 15. Filling both ends shows that number and row stay in step over the whole list.
TEST_F(TPanelAirPageTest, CoolingObjectsAreNumberedFromTheTemperatureAndReadOnce)
{
    TSimDevice& panel = Panel(LongPanel);
    panel.Memory[Key(1, 17)] = QByteArray::fromHex("550107" "0203" "0000");
    panel.Memory[Key(1, 31)] = QByteArray::fromHex("590108" "0550" "0105");
    TPanelAirPage* page = EnterAir(LongPanel);
    // The list index counts from 0 and the object type from 1, so index 0 asks for type 1, which
    // is the first byte of each request checked below.
    page->cboAirType->setCurrentIndex(0);
    page->cboAirTypeChange();
    std::vector<quint8> asked;
    for (const QByteArray& payload : bus.PayloadsOf(0xE0F4)) {
        EXPECT_EQ(quint8(payload[0]), 1);
        asked.push_back(quint8(payload[1]));
    }
    // The limits 16 to 30 make 15 objects. The check is an ASSERT because front and back on an
    // empty vector are undefined.
    ASSERT_EQ(asked.size(), 15u);
    EXPECT_EQ(asked.front(), 17);
    EXPECT_EQ(asked.back(), 31);
    // Row 0 holds the titles, which makes 15 objects into 16 rows. The time in row 15 comes from
    // the last two bytes 0105, high byte first: 256 + 5 = 261 seconds, shown as 4:21.
    EXPECT_EQ(page->strgrd->RowCount(), 16);
    EXPECT_EQ(page->strgrd->Cells(0, 1), QStringLiteral("16C"));
    EXPECT_EQ(page->strgrd->Cells(2, 1), QStringLiteral("1"));
    EXPECT_EQ(page->strgrd->Cells(3, 1), QStringLiteral("7"));
    EXPECT_EQ(page->strgrd->Cells(5, 1), QStringLiteral("2(Zone)"));
    EXPECT_EQ(page->strgrd->Cells(6, 1), QStringLiteral("3(Scene)"));
    EXPECT_EQ(page->strgrd->Cells(7, 15), QStringLiteral("4:21"));
    EXPECT_TRUE(page->cboAirType->isEnabled());

    // The same type again is shown from the working table.
    page->cboAirTypeChange();
    EXPECT_EQ(bus.PayloadsOf(0xE0F4).size(), 15u);
}

TEST_F(TPanelAirPageTest, ObjectRowsAndTitlesAreShownWhole)
{
    TPanelAirPage* page = EnterAir(ThermoPanel);
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The page was opened in the earlier language, so its captions are set again after the
        // language file changes and before any width is measured.
        OpenLanguageFile(language);
        page->SetCaptions();
        page->ShowAirObjsOfType(3);   // the modes, "Dehumidify" the longest name
        const QHeaderView* rows = page->strgrd->verticalHeader();
        // Type 3 has five objects on a type 149 panel, the same count AirObjectNumbers gives. The
        // header counts its rows from 0 while the grid keeps row 0 for titles, hence the row + 1
        // in the failure text.
        ASSERT_EQ(rows->count(), 5);
        for (int row = 0; row < rows->count(); ++row)
            EXPECT_GE(rows->width(), HeaderCaptionWidth(rows, row)) << page->strgrd->Cells(0, row + 1).toStdString();
        const QHeaderView* titles = page->strgrd->horizontalHeader();
        for (int col = 0; col < titles->count(); ++col)
            EXPECT_GE(titles->sectionSize(col), HeaderCaptionWidth(titles, col)) << col;
    }
}

// On a 1280x800 screen, in both languages, the HVAC page of the panels with options keeps its groups apart: the
// options group stands in the right column beside the mode group on the voice panels as on the others.
TEST_F(TPanelAirPageTest, TheGroupsOfTheHVACPageDoNotOverlapAt1280x800)
{
    // The screen size has to be in place before the window is opened and laid out, and it lasts
    // until the end of the test.
    const TLayoutScreenScope screen(QSize(1280, 800));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        for (const quint16 type : {78, 83, 79, 149}) {
            SCOPED_TRACE(testing::Message() << "language " << int(language) << ", type " << type);
            TfrmPanel* editor = OpenFromMenu(2);
            ASSERT_NE(editor, nullptr);
            // The window is opened without a panel and given its type by hand, so types 78 and 83
            // can be laid out although the fixture adds no panel of those types.
            editor->ApplyTypeRules(type);
            editor->pagePanel->setCurrentWidget(editor->tabAirFun);
            editor->show();
            // A hidden options group could not overlap anything, and the layout check would then
            // pass without testing it.
            ASSERT_FALSE(editor->tabAirFun->gbAirOption->isHidden());
            EXPECT_EQ(CheckFormLayout(editor), QStringList());
            // The next round starts with a new window, so neither the captions nor the positions
            // of this type and language carry over.
            delete editor;
        }
    }
}

TEST_F(TPanelAirPageTest, RereadForgetsConnectionsOneToFourOnly)
{
    // The last byte is the device number, 5 for connection 2 and 6 for connection 6, so the text
    // in the box tells which entry is shown. One entry lies inside the range that is forgotten and
    // one outside it.
    TSimDevice& panel = Panel(LongPanel);
    panel.Memory[QByteArray("airconn") + char(2)] = QByteArray::fromHex("010305");
    panel.Memory[QByteArray("airconn") + char(6)] = QByteArray::fromHex("010306");
    TPanelAirPage* page = EnterAir(LongPanel);
    ASSERT_EQ(page->cbMoreNo->count(), 9);
    for (int n : {2, 6}) {
        page->cbMoreNo->setCurrentIndex(n);
        page->ShowAirConnState();
    }
    EXPECT_EQ(page->editConnDeviceID->text(), QStringLiteral("6"));
    EXPECT_EQ(Sent(0xE0E8), 2);

    // Two reads have been sent so far. The re-read drops the marks of connections 1 to 4, so
    // choosing entry 2 raises the count to 3, while entry 6 is still marked as read and leaves it
    // there.
    page->popMenuReClick();
    // The re-read shows the chosen entry 6 from what was read; entry 2 is asked again.
    EXPECT_EQ(Sent(0xE0E8), 2);
    page->cbMoreNo->setCurrentIndex(2);
    page->ShowAirConnState();
    EXPECT_EQ(Sent(0xE0E8), 3);
    EXPECT_EQ(page->editConnDeviceID->text(), QStringLiteral("5"));
    page->cbMoreNo->setCurrentIndex(6);
    page->ShowAirConnState();
    EXPECT_EQ(Sent(0xE0E8), 3);
    EXPECT_EQ(page->editConnDeviceID->text(), QStringLiteral("6"));
}

TEST_F(TPanelAirPageTest, DehumidifyingForcesTheLowFanSpeedOnTheLongPanels)
{
    // Two fan speeds only (auto, high): low is not in the panel's list.
    Panel(LongPanel).Memory["aircontrol"] = QByteArray::fromHex("0200010000050001020304");
    Panel(LongPanel).Memory["airmode"] = QByteArray::fromHex("01" "18" "01" "00" "17" "14" "00" "15" "16" "00");
    TPanelAirPage* page = EnterAir(LongPanel);
    ASSERT_EQ(page->cboWindSpeed->count(), 2);
    // Index 4 is the dehumidifying mode. The handler is called directly after the index is set,
    // and it adds the missing "Low" to the speed list, chooses it and locks the list.
    page->cboAirMode->setCurrentIndex(4);
    page->cboAirModeChange();
    EXPECT_FALSE(page->cboWindSpeed->isEnabled());
    EXPECT_EQ(page->cboWindSpeed->currentText(), QStringLiteral("Low"));
    // The flag remembers that the list holds a speed the panel did not report, so that leaving the
    // mode can take it out again. Otherwise the count would stay at 3.
    EXPECT_TRUE(page->AirExtraFanSpeedAdded);

    page->cboAirMode->setCurrentIndex(0);
    page->cboAirModeChange();
    EXPECT_TRUE(page->cboWindSpeed->isEnabled());
    EXPECT_EQ(page->cboWindSpeed->count(), 2);
    EXPECT_EQ(page->cboWindSpeed->currentIndex(), 1);   // the panel's speed

    // A panel without the long block changes nothing.
    TPanelAirPage* lcd = EnterAir(LcdPanel);
    const int speeds = lcd->cboWindSpeed->count();
    lcd->cboAirMode->setCurrentIndex(lcd->cboAirMode->count() - 1);
    lcd->cboAirModeChange();
    EXPECT_EQ(lcd->cboWindSpeed->count(), speeds);
}

TEST_F(TPanelAirPageTest, HVACNumberAndControlTypeRules)
{
    TPanelAirPage* page = EnterAir(LongPanel);
    // The two values lie just outside the range 1 to 128. Each puts the field back to 1 with one
    // message, and 128 is accepted as the upper limit.
    for (const char* text : {"0", "129"}) {
        SCOPED_TRACE(text);
        TestMessages().Messages.clear();
        page->edtACNo->setText(QLatin1String(text));
        page->edtACNoChange();
        EXPECT_EQ(page->edtACNo->text(), QStringLiteral("1"));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    page->edtACNo->setText(QStringLiteral("128"));
    page->edtACNoChange();
    EXPECT_EQ(page->edtACNo->text(), QStringLiteral("128"));
    // Control type 0 allows no number of its own: the 128 entered before goes back to 1 and the
    // field is locked.
    page->cbocontrolType->setCurrentIndex(0);
    page->cbocontrolTypeChange();
    EXPECT_EQ(page->edtACNo->text(), QStringLiteral("1"));
    EXPECT_FALSE(page->edtACNo->isEnabled());

    page->editSubNetID->setText(QStringLiteral("300"));
    page->editSubNetIDChange(page->editSubNetID);
    EXPECT_EQ(page->editSubNetID->text(), QStringLiteral("1"));
    page->BarAuto->setValue(25);
    EXPECT_EQ(page->lbAutoTemp->text(), QStringLiteral("25"));
}

TEST_F(TPanelAirPageTest, WritesGoBackToThePanelAndAreReadAgain)
{
    TPanelAirPage* page = EnterAir(LongPanel);
    page->edtACNo->setText(QStringLiteral("9"));
    page->editDeviceID->setText(QStringLiteral("60"));
    TestMessages().Messages.clear();
    page->btnSignINBase->click();
    ASSERT_FALSE(bus.PayloadsOf(0xE0E6).empty());
    // 3c is the device number 60 and 09 the HVAC number, the two fields changed above; the other
    // bytes go back as they were read.
    EXPECT_EQ(bus.PayloadsOf(0xE0E6).back(), QByteArray::fromHex("0101" "3c" "0a" "0901"));
    EXPECT_TRUE(TestMessages().Messages.contains(Text("frmAmmeter", "00030")));
    EXPECT_EQ(page->edtACNo->text(), QStringLiteral("9"));   // read back from the panel

    page->cbMoreNo->setCurrentIndex(3);
    page->chConnState->setChecked(true);
    page->editConnSubNetID->setText(QStringLiteral("2"));
    page->editConnDeviceID->setText(QStringLiteral("8"));
    page->btnConnSaveInfo->click();
    // Connection number, on flag, sub-net and device, in that order: 3, 1, 2, 8.
    EXPECT_EQ(bus.PayloadsOf(0xE0EA).back(), QByteArray::fromHex("03010208"));

    page->chbRunMode->setChecked(true);
    page->chbRunModeClick();
    page->chbRemoteControl->setChecked(true);
    page->btnsaveset->click();
    // The two ticked boxes share one byte, one bit in each half.
    EXPECT_EQ(bus.PayloadsOf(0x1908).back(), QByteArray::fromHex("11"));

    // Without the modify right nothing is sent.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    const std::size_t writes = bus.PayloadsOf(0xE0FA).size();
    page->btnSaveBorad->click();
    EXPECT_EQ(bus.PayloadsOf(0xE0FA).size(), writes);
}

// The voice panels' HVAC page opens the IR functions of the panel shown: its model, sub-net, device and type, with
// the way of data "device".
TEST_F(TPanelAirPageTest, TheVoicePanelsOpenTheIRFunctionsOfThePanelShown)
{
    const struct {
        quint8 Panel;
        quint16 Type;
    } voicePanels[] = {{63, 78}, {64, 83}};
    for (const auto& voice : voicePanels) {
        SCOPED_TRACE(voice.Type);
        AddPanel(voice.Panel, voice.Type);
        TPanelAirPage* page = EnterAir(voice.Panel);
        ASSERT_TRUE(page->Button1->isVisible());
        // The fakes must be in place before the click. They record the call as text instead of
        // opening the dialog; for the first panel the text ends in |1|63|78.
        TPanelDialogFakes dialogs;
        QTest::mouseClick(page->Button1, Qt::LeftButton);
        EXPECT_EQ(dialogs.Log.Calls, QStringList{QStringLiteral("frmNewRemote: 0|%1|1|%2|%3")
                                                     .arg(ModelOf(voice.Panel))
                                                     .arg(voice.Panel)
                                                     .arg(voice.Type)});
    }
}

TEST_F(TPanelAirPageTest, ClosingForgetsTheObjects)
{
    TPanelAirPage* page = EnterAir(ThermoPanel);
    TestMessages().Messages.clear();
    // No object type has been chosen yet, so the button brings a message.
    page->btnReadObjInfo->click();
    EXPECT_TRUE(TestMessages().Messages.contains(Text("frmNewAirSet", "00081")));
    page->cboAirType->setCurrentIndex(3);
    page->cboAirTypeChange();
    EXPECT_EQ(Rows("select count(*) from tmpAirObjInfo").value(0), QStringLiteral("2"));
    Editor()->close();
    EXPECT_EQ(Rows("select count(*) from tmpAirObjInfo").value(0), QStringLiteral("0"));
    // The read marks live outside the window. A mark that outlived the emptied table would make
    // the next window show missing objects as already read.
    EXPECT_EQ(AirSignInMode[5], 0);
}

} // namespace

} // namespace test_PanelAirPage
