// The 12-channel sensor editor's analog test page and its limits dialog against simulated sensors 94 and 116 in
// this process (fake clock): the channel list with its units, the targets of a channel, the dialogs opened from
// the page and what they write to the device, the working table and the page.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/area30/dialogs/UnitEnableHighLow.h"
#include "devices/sensor/twelve/unit12ChannelSensorAnalogPage.h"
#include "devices/sensor/twelve/unitEdit12SensorOnOffRemark.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorAnalogChannels.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/database/zanTargetCells.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/controls/zanRunTimeSpinBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace test_12ChannelAnalogPage {

namespace {

// Drives the analog channel list and its limits dialog through their own widgets and handlers,
// then compares the requests reaching the simulated sensors with what the grids and the working
// table show. Opening the editor on its analog tab already performs the first read of the
// channels. Grid row r stands for bus input r + 3: rows 1 to 5 are analog input 1, rows 6 to 10
// analog input 2. Dialogs hand their changes back to the page on closing, and several tests blank
// cells before a refresh so that a match proves a new read.
TEST(TwelveSensorAnalogChannels, LimitsShowTheirUnitAndRowsTheirChannel)
{
    // Limits are whole numbers of tenths: 45 becomes 4.5 and 200 becomes 20.0, so the decimal is
    // shown even when it is zero.
    EXPECT_EQ(AnalogLimitText(45, T12SensorAnalogKind::Current), "4.5(mA)");
    EXPECT_EQ(AnalogLimitText(45, T12SensorAnalogKind::Voltage), "4.5(V)");
    EXPECT_EQ(AnalogLimitText(200, T12SensorAnalogKind::Current), "20.0(mA)");
    EXPECT_EQ(AnalogLimitNumber("12.5(mA)"), "12.5");
    // Both parts start at -1, so an output left unset cannot add up to 100; for 10.0 they come
    // back as 10 and 0.
    int whole = -1;
    int digit = -1;
    SplitAnalogLimit("10.0(V)", whole, digit);
    EXPECT_EQ(whole * 10 + digit, 100);
    struct TCase {
        int Row, Analog, Channel;
    };
    // The edges of the two blocks matter most: row 5 still belongs to input 1, while row 6 starts
    // input 2 at channel 1 again.
    for (const TCase c : {TCase{1, 1, 1}, {5, 1, 5}, {6, 2, 1}, {7, 2, 2}, {10, 2, 5}})
        EXPECT_EQ(std::pair(AnalogInputOfRow(c.Row), AnalogChannelOfRow(c.Row)), std::pair(c.Analog, c.Channel))
            << c.Row;
    // The kinds come from a global buffer: position 1 holds 1, which makes input 1 current, and
    // position 2 holds 0, which makes input 2 voltage.
    MultiSensorSettingBuf = {0xF8, 1, 0, 1, 1};
    EXPECT_EQ(AnalogKindOfInput(116, 1), T12SensorAnalogKind::Current);
    EXPECT_EQ(AnalogKindOfInput(116, 2), T12SensorAnalogKind::Voltage) << "positions 3 and 4 are the outputs";
    EXPECT_EQ(AnalogKindOfInput(94, 1), T12SensorAnalogKind::Voltage) << "a 94 keeps no kinds";
    // Emptied again because the buffer outlives this test and would pass its kinds on to later
    // ones.
    MultiSensorSettingBuf = {};
}

// Two sensors with analog channels share one bus: the 116 that reports a kind per input, and a 94
// that has to fall back to voltage. Their remarks begin with different names, Boiler and Tank, so
// a test can tell which device a row came from.
class TwelveSensorAnalogPageTest : public TTwelveSensorInputsTest {
protected:
    static constexpr quint8 Tank = 25;   // a 94: no analog kinds of its own

    void SetUp() override
    {
        // The base has to run first, since the next lines already use its bus and its 116.
        TTwelveSensorInputsTest::SetUp();
        PresetSimSensorAnalogChannels(Sensor(Analog), "Boiler");
        TSimDevice& tank = bus.AddDevice(Sub, Tank, 94);
        PresetSimSensorInputs(tank, "In");
        PresetSimSensorAnalogChannels(tank, "Tank");
        SaveSearchedDevice(Sub, Tank, 94, 0, 0, false, QString(), true);
    }

    // The editor as the on-line list opens it for the device, with its analog test page shown (which lists the
    // channels of the device).
    T12ChannelSensorAnalogPage* OpenAnalog(quint8 deviceID, quint16 type)
    {
        // The opening function returns a result and not the form, so the editor is looked up by
        // its form name afterwards.
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = 16;
        device.Model = ModelOf(deviceID);
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        auto* editor = FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
        // A failed lookup is passed on as null; the tests that use the page stop on it with
        // ASSERT_NE.
        if (!editor)
            return nullptr;
        // Showing the tab sends the channel reads before this method returns. A simulated failure
        // must therefore be armed before the call, and the sent requests can be checked right
        // after it.
        editor->pageSensor->setCurrentWidget(editor->tabTestModule);
        return editor->tabTestModule;
    }


    static QString Field(const char* field, const QString& dIndex, int input)
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query,
                                 QStringLiteral("select %1 from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? "
                                                "and Status=2")
                                     .arg(QLatin1String(field)),
                                 {dIndex, input}));
        return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
    }

    // The limits dialog opened on the page's device, its row chosen.
    static void ChooseRow(TfrmEnableHighLow& dialog, int row)
    {
        // Both calls must name the same row, as the boxes set afterwards are meant for that
        // channel.
        dialog.strgrdRemark->SetRow(row);
        dialog.SelectCell(row);
    }
};

TEST_F(TwelveSensorAnalogPageTest, The116ListsItsTenChannelsWithTheUnitsOfItsAnalogKinds)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    // One limit read and one remark read go out per row, for inputs 4 to 13; the last is 2 x 5 + 5
    // - 2 = 13, hex 0D.
    EXPECT_EQ(Sent(0xD932).size(), 10u);
    ASSERT_EQ(Sent(0xD210).size(), 10u);
    EXPECT_EQ(Sent(0xD210).front(), QByteArray::fromHex("0402")) << "input 4, the analog state";
    EXPECT_EQ(Sent(0xD932).back(), QByteArray::fromHex("0D"));
    // Input one reports current, input two voltage.
    EXPECT_EQ(Row(page->sgridSwitchInfoInTest, 1, 6),
              (QStringList{"1", "1", "Boiler A1-1", "Valid", "4.5(mA)", "18.0(mA)"}));
    EXPECT_EQ(Row(page->sgridSwitchInfoInTest, 5, 6),
              (QStringList{"1", "5", "Boiler A1-5", "Invalid", "4.5(mA)", "18.0(mA)"}));
    EXPECT_EQ(Row(page->sgridSwitchInfoInTest, 8, 6),
              (QStringList{"2", "3", "Boiler A2-3", "Valid", "4.5(V)", "18.0(V)"}));
    EXPECT_EQ(page->lbAnalogNoValue->text(), "1");
    EXPECT_EQ(page->lbAnalogSwitchNo->text(), "1");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(TwelveSensorAnalogPageTest, ChoosingAChannelReadsTheTargetsOfItsInput)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    // Set before the row is chosen, because choosing the row starts the read with the range as it
    // then stands.
    page->editAnalogTo->setText("3");
    page->sgridSwitchInfoInTest->SetRow(8);   // analog input 2, channel 3
    EXPECT_EQ(page->lbAnalogNoValue->text(), "2");
    EXPECT_EQ(page->lbAnalogSwitchNo->text(), "3");
    const std::vector<QByteArray> reads = Sent(0xD21C);
    // Targets 1 to 3 need one request each. They count from 0 on the bus, so the third ends in 02,
    // and the grid ends up with a header and three rows.
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0], QByteArray::fromHex("0B0000")) << "input 11, state 0, target 1";
    EXPECT_EQ(reads[2], QByteArray::fromHex("0B0002"));
    EXPECT_EQ(page->sgridObjectTest->Cells(TargetCol::Number, 1), "1");
    EXPECT_EQ(page->sgridObjectTest->Cells(TargetCol::Device, 1), "41");
    EXPECT_EQ(page->sgridObjectTest->RowCount(), 4);

    // A range whose last number lies below the first reads nothing.
    page->editAnalogFrm->setText("5");
    page->editAnalogTo->setText("4");
    page->bibtnAnalogEnterClick();
    // The total is still three, so no request went out, and the grid is cut back to its header.
    EXPECT_EQ(Sent(0xD21C).size(), 3u);
    EXPECT_EQ(page->sgridObjectTest->RowCount(), 1);
}

TEST_F(TwelveSensorAnalogPageTest, AnUnansweredRemarkEndsTheListWithTheRowsReadSoFar)
{
    // Armed before the editor opens, since opening does the reading. Remark reads begin at input
    // 4, so the fourth one belongs to row 4.
    Sensor(Analog).FailFrom(0xD210, 4);   // input 7
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    // Rows 1 to 3 were answered and stay; row 4 is left blank even in its first column.
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(3, 3), "Boiler A1-3");
    EXPECT_TRUE(page->sgridSwitchInfoInTest->Cells(1, 4).isEmpty());
    EXPECT_TRUE(page->lbAnalogNoValue->text().isEmpty()) << "the labels are not set";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99915")});
}

TEST_F(TwelveSensorAnalogPageTest, ThePageShowsTheRowsOfTheDeviceChosenOnIt)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    // The 94 chosen on this page's own list, while the device page still shows the 116.
    page->cboDeviceInTest->setCurrentIndex(page->cboDeviceInTest->findText(
        QStringLiteral("%1-%2-%3").arg(Sub).arg(Tank).arg(ModelOf(Tank))));
    // The index is set in code, so the handler is called by hand. It moves the global current
    // sensor to the 94 and lists that device's channels.
    page->cboDeviceInTestClick();
    EXPECT_EQ(Cur12SensorDIndex, DIndexOf(Tank));
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(3, 1), "Tank A1-1");
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(5, 1), "4.5(V)") << "not the kinds the 116 reported";

    // A module without analog channels lists nothing and hides the page.
    auto* editor = FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
    // Counted before the switch, so that an equal count afterwards shows no limit read was sent.
    const std::size_t reads = Sent(0xD932).size();
    page->cboDeviceInTest->setCurrentIndex(page->cboDeviceInTest->findText(
        QStringLiteral("%1-%2-%3").arg(Sub).arg(Security).arg(ModelOf(Security))));
    page->cboDeviceInTestClick();
    EXPECT_EQ(Sent(0xD932).size(), reads);
    EXPECT_FALSE(editor->pageSensor->isTabVisible(editor->pageSensor->indexOf(page)));
}

TEST_F(TwelveSensorAnalogPageTest, AChannelsTargetsAreEditedInTheTargetEditorUnderItsInput)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    // Two targets are listed and one is edited, so a single write is expected after the dialog
    // closes.
    page->editAnalogTo->setText("2");
    page->sgridSwitchInfoInTest->SetRow(8);
    page->sgridObjectTest->SetRow(1);
    const QString scene = "(" + GetLanguageText("public", "99841") + ")";
    ASSERT_TRUE(ThroughModalDialog<TfrmEditGroupMember>(page->bibtnEditObject, [&](TfrmEditGroupMember& editor) {
        // This global flag is 1 while a dialog opened from the analog page is up, and has to be 0
        // again once it closes.
        EXPECT_EQ(Is12SensorAnalogCaller, 1);
        EXPECT_EQ(editor.strgrdMember->Cells(TargetCol::Device, 1), "41");
        editor.strgrdMember->SetCells(TargetCol::Second, 1, "7" + scene);
        // Marks count from 0 while target rows start at 1 below the header, so row 1 is mark 0.
        // The mark and the button are updated by hand because the cell is changed in code, not
        // typed.
        editor.MutableState().RowModified[0] = 1;
        editor.UpdateSaveButton();
        editor.bitbtnModifyDevice->click();
    }));
    EXPECT_EQ(Is12SensorAnalogCaller, 0);
    ASSERT_EQ(Sent(0xD21E).size(), 1u);
    EXPECT_EQ(Sent(0xD21E).back().left(3), QByteArray::fromHex("0B0000")) << "analog 2 x 5 + channel 3 - 2 = 11";
    EXPECT_EQ(page->sgridObjectTest->Cells(TargetCol::Second, 1), "7" + scene) << "copied back";

    // The match above came from the dialog copying its rows back; with the cell blanked, the next
    // one has to come from the device.
    page->sgridObjectTest->SetCells(TargetCol::Second, 1, QString());
    page->bibtnAnalogEnterClick();
    EXPECT_EQ(page->sgridObjectTest->Cells(TargetCol::Second, 1), "7" + scene) << "read back";
}

TEST_F(TwelveSensorAnalogPageTest, RemarksFromThePageAreWrittenForTheChannelAndReadBackAfterTheRefresh)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOnOffRemark>(page->bibtnAnalogRemark, [&](TfrmEdit12SensorOnOffRemark& d) {
        EXPECT_EQ(Is12SensorAnalogCaller, 1);
        ASSERT_EQ(d.strgrdValue->RowCount(), 11);
        // Row 6 is analog input 2, channel 1, thus input 2 x 5 + 1 - 2 = 9. That is why the write
        // below begins with 09, followed by 02 for the analog state.
        d.strgrdValue->SetRow(6);
        d.SelectCell(6);
        d.editRemark->setText("Flow low");
        d.ValueEditorChange();
        d.ValueEditorExit();
        d.bitbtnModifyDevice->click();
    }));
    EXPECT_EQ(Is12SensorAnalogCaller, 0);
    ASSERT_EQ(Sent(0xD220).size(), 1u);
    EXPECT_EQ(Sent(0xD220).back().left(2), QByteArray::fromHex("0902"));
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(3, 6), "Flow low");
    page->sgridSwitchInfoInTest->SetCells(3, 6, QString());
    page->popAnalogClick();
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(3, 6), "Flow low") << "read back from the device";
}

TEST_F(TwelveSensorAnalogPageTest, LimitsOfACurrentInputStayWithin4And20mA)
{
    // Just opens the editor on the sensor; the dialog is then built directly, so its boxes can be
    // driven without a modal loop.
    OpenAnalog(Analog, 116);
    TfrmEnableHighLow dialog(nullptr);
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(Analog), Analog, Sub));
    ASSERT_EQ(dialog.strgrdRemark->RowCount(), 11);
    EXPECT_EQ(Row(dialog.strgrdRemark, 1, 5), (QStringList{"1", "1", "Valid", "4.5(mA)", "18.0(mA)"}));
    ChooseRow(dialog, 1);
    ASSERT_TRUE(dialog.panRunTime->isVisibleTo(&dialog));
    const QString beyond = GetLanguageText("frm12ChannelSensor", "00035");

    // The range is checked as the box changes, without waiting for it to be left: one message
    // appears and both low boxes fall back to 0.
    dialog.spinLow->setValue(21);   // 21.0 typed
    EXPECT_EQ(TestMessages().Messages, QStringList{beyond});
    EXPECT_EQ(TestMessages().Captions, QStringList{QString()});
    EXPECT_EQ(dialog.spinLow->value() * 10 + dialog.spinlower->value(), 0);

    TestMessages().Clear();
    dialog.SpinHigh->setValue(20);
    dialog.SpinHigher->setValue(0);
    // The refusal left the low boxes at 0, so an allowed low value is needed again before the high
    // limit can be accepted.
    dialog.spinLow->setValue(5);
    dialog.SpinHigherExit();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_EQ(dialog.strgrdRemark->Cells(5, 1), "20.0(mA)");

    // Leaving the high limit stored that column alone. The low cell therefore still reads 4.5
    // although its box held 5 in between.
    dialog.spinLow->setValue(3);
    dialog.spinlowerExit();
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(GetLanguageText("public", "99905")));
    EXPECT_EQ(dialog.strgrdRemark->Cells(4, 1), "4.5(mA)") << "a whole part of 3 is refused";
}

TEST_F(TwelveSensorAnalogPageTest, LimitsOfAVoltageInputStayWithin10VAndTheHighLimitAboveTheLow)
{
    OpenAnalog(Analog, 116);
    TfrmEnableHighLow dialog(nullptr);
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(Analog), Analog, Sub));
    ChooseRow(dialog, 6);
    // Row 6 is the first voltage channel; 10.0 is the highest value accepted there, and 10.1 below
    // is reported as soon as the digit changes.
    dialog.SpinHigh->setValue(10);
    dialog.SpinHigherExit();
    EXPECT_EQ(dialog.strgrdRemark->Cells(5, 6), "10.0(V)");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    dialog.SpinHigher->setValue(1);   // 10.1
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frm12ChannelSensor", "00035")});

    TestMessages().Clear();
    ChooseRow(dialog, 7);
    // The digit is cleared first, because the preset 4.5 would otherwise turn into 10.5 and raise
    // the range message instead.
    dialog.spinlower->setValue(0);
    dialog.spinLow->setValue(10);   // 10.0 is no value beyond the range: the whole part is refused on leaving
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    dialog.spinlowerExit();
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(GetLanguageText("public", "99905")));

    TestMessages().Clear();
    // With whole parts 4 and 3 the high limit is below the low one whatever the digits are, as
    // even 3.9 is under 4.0.
    dialog.spinLow->setValue(4);
    dialog.SpinHigh->setValue(3);
    dialog.SpinHigherExit();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frm12ChannelSensor", "00036")});
    EXPECT_EQ(Row(dialog.strgrdRemark, 7, 5), (QStringList{"2", "2", "Valid", "4.5(V)", "18.0(V)"}))
        << "the cells stay";
    // Row 6 was accepted earlier and is marked; the refused entries in row 7 leave no mark.
    EXPECT_EQ(dialog.MarkedRows(), QList<int>{6});
}

TEST_F(TwelveSensorAnalogPageTest, SavingAChannelWritesItsInputTheTableInBothLanguagesAndThePage)
{
    T12ChannelSensorAnalogPage* page = OpenAnalog(Analog, 116);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Analog);
    ASSERT_TRUE(ThroughModalDialog<TfrmEnableHighLow>(page->bibtnLimitInTest, [&](TfrmEnableHighLow& dialog) {
        ChooseRow(dialog, 7);   // analog input 2, channel 2
        dialog.Cboenable->setCurrentIndex(dialog.Cboenable->findText("Invalid"));
        dialog.CboenableExit();
        dialog.spinLow->setValue(2);
        dialog.spinlower->setValue(5);
        // One exit handler takes both boxes together: 2 and 5 become 2.5, sent as 25, hex 19.
        dialog.spinlowerExit();
        EXPECT_EQ(dialog.MarkedRows(), QList<int>{7});
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    // The dialog lists ten channels, but just the marked one is written.
    ASSERT_EQ(Sent(0xD934).size(), 1u);
    EXPECT_EQ(Sent(0xD934).back(), QByteArray::fromHex("0AF519B4")) << "input 10, invalid, 2.5 and 18.0";
    // The table gets the state in Chinese and in English although the page runs in one language,
    // and the limit as bare tenths without a unit.
    EXPECT_EQ(Field("EnableChn", dIndex, 10), QStringLiteral("无效"));
    EXPECT_EQ(Field("EnableEng", dIndex, 10), "Invalid");
    EXPECT_EQ(Field("LowLimite", dIndex, 10), "25");
    EXPECT_EQ(Row(page->sgridSwitchInfoInTest, 7, 6),
              (QStringList{"2", "2", "Boiler A2-2", "Invalid", "2.5(V)", "18.0(V)"}))
        << "handed back on closing";

    ClearGridCells(page->sgridSwitchInfoInTest);
    page->popAnalogClick();
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(5, 7), "2.5(V)") << "read back from the device";
    EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(4, 7), "Invalid");
}

TEST_F(TwelveSensorAnalogPageTest, TheProjectWayShowsNothingAndTheSaveNeedsTheModifyRight)
{
    OpenAnalog(Analog, 116);
    TfrmEnableHighLow project(nullptr);
    // The first argument picks the source: 1 is the project way, which fills no rows and leaves
    // saving disabled, while 0 below lists the device's channels.
    project.ReceiveValueFrmSrcForm(1, ModelOf(Analog), Analog, Sub);
    EXPECT_TRUE(project.strgrdRemark->Cells(1, 1).isEmpty());
    EXPECT_FALSE(project.bitbtnModifyDevice->isEnabled());

    TfrmEnableHighLow device(nullptr);
    device.ReceiveValueFrmSrcForm(0, ModelOf(Analog), Analog, Sub);
    ChooseRow(device, 2);
    device.SpinHigh->setValue(19);
    device.SpinHigherExit();
    // The rights are withdrawn after the edit, so a marked row is waiting and the refusal comes
    // from the save itself. The mark survives, which keeps the edit pending.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    device.bitbtnModifyDevice->click();
    EXPECT_TRUE(Sent(0xD934).empty());
    EXPECT_EQ(device.MarkedRows(), QList<int>{2});
}

TEST_F(TwelveSensorAnalogPageTest, ThePageAndTheLimitsDialogAreLaidOutInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The language is switched before the editor and the dialog are created, so that both are
        // built with its texts.
        OpenLanguageFile(language);
        LanguageType = language;
        T12ChannelSensorAnalogPage* page = OpenAnalog(Tank, 94);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->sgridSwitchInfoInTest->Cells(3, 1), "Tank A1-1");
        QWidget* editor = page->window();
        // The form is shown and pending events are processed before the checks, so that they
        // measure the final geometry.
        editor->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(CheckFormLayout(editor), QStringList());
        EXPECT_EQ(CheckLayoutFiles(editor), QStringList());
        TfrmEnableHighLow dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, ModelOf(Tank), Tank, Sub);
        dialog.show();
        // Choosing a row brings up the value boxes, which are then part of the layout that is
        // checked.
        ChooseRow(dialog, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(CheckFormLayout(&dialog), QStringList());
        EXPECT_EQ(CheckLayoutFiles(&dialog), QStringList());
        dialog.hide();
        // The next pass looks its editor up by the same form name, so this one has to be gone by
        // then.
        delete editor;
    }
}

} // namespace

} // namespace test_12ChannelAnalogPage
