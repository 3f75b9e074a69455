// The 12-channel sensor's input dialogs opened from the inputs page (and, for the remarks, from an analog grid)
// against simulated sensors in this process (fake clock): what each save sends, what it keeps in
// tmp12SensorOnOffInfo and what it hands back to the page.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/devices/sensor/endtoend/TwelveSensorInputsTestSupport.h"
#include "devices/sensor/twelve/unitEdit12SensorOffDelay.h"
#include "devices/sensor/twelve/unitEdit12SensorOnOffRemark.h"
#include "devices/sensor/area30/dialogs/unitEditPoweronResumeMultiSensor.h"
#include "devices/sensor/switch/unitEditSensorMode.h"
#include "devices/sensor/area30/dialogs/unitEditSwitchTypeOfMultiSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanRunTimeSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace test_12ChannelSensorInputDialogs {

namespace {

// Checks how the 12-channel sensor's dialogs turn grid rows into device inputs. This first test
// covers the number mappings alone; the later ones open a dialog, edit rows as a user would and
// save. A save is then followed to the request the sensor received, the rows of
// tmp12SensorOnOffInfo and the inputs page behind the dialog. Checks inside a dialog's callback
// run while it is open, and those after it see what closing copied back. Refused or unanswered
// writes show that the table and page change only after confirmation.
TEST(TwelveSensorDialogNumbers, MapShownNumbersAndAnalogChannelsToDeviceInputs)
{
    // The two functions must undo each other: a shown number turned into an input and back has to
    // be the same, whether or not the type lists its inputs in reverse.
    for (const quint16 type : {92, 93, 94, 113, 114, 115, 116})
        for (int shown = 1; shown <= 4; ++shown)
            EXPECT_EQ(ListShownNumber(type, ListInputIndex(type, shown)), shown) << type;
    // Shown 1 of a 93 is its last input, 3. The next line shows that the list's order must not be
    // assumed for a 92's switch types.
    EXPECT_EQ(SwitchTypeInputIndex(93, 1), 3);
    EXPECT_EQ(SwitchTypeInputIndex(92, 1), 0) << "the switch types of a 92 go in order";
    struct TCase {
        int Analog, Channel, Input;
    };
    // Each analog has five channels, starting at input 4: analog 2, channel 5 is 4 + 5 + 4 = 13. A
    // channel outside 1 to 5 or a third analog gives -1.
    for (const TCase c : {TCase{1, 1, 4}, {1, 5, 8}, {2, 1, 9}, {2, 5, 13}, {1, 0, -1}, {1, 6, -1}, {3, 1, -1}})
        EXPECT_EQ(AnalogChannelInput(c.Analog, c.Channel), c.Input) << c.Analog << "/" << c.Channel;
}

class TwelveSensorInputDialogsTest : public TTwelveSensorInputsTest {
protected:
    // Types into the remark edit of the row as the user does, and leaves it.
    static void TypeRemark(TfrmEdit12SensorOnOffRemark& dialog, int row, const QString& text)
    {
        // The current row is set before SelectCell, and the text only after it, so that the edit
        // belongs to the row meant.
        dialog.strgrdValue->SetRow(row);
        dialog.SelectCell(row);
        dialog.editRemark->setText(text);
        // Called by hand, since setText does not emit textEdited as typing does.
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    static QString Field(const char* field, const QString& dIndex, int input, int status)
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query,
                                 QStringLiteral("select %1 from tmp12SensorOnOffInfo where DIndex=? and OnOffID=? "
                                                "and Status=?")
                                     .arg(QLatin1String(field)),
                                 {dIndex, input, status}));
        return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
    }
    // A remark travels as 20 bytes filled up with spaces. Longer text would not be cut here, so
    // the tests keep theirs short.
    static QByteArray Remark20(const QByteArray& text) { return text.leftJustified(20, ' '); }
};

// Only the edited row is sent, although the dialog lists every row of the page.
TEST_F(TwelveSensorInputDialogsTest, RemarksOfA93GoToTheReversedInputAndBackIntoTheInputList)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Keys4);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Keys4);
    ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOnOffRemark>(page->bitbtnEditOnOffRemark, [&](auto& dialog) {
        ASSERT_EQ(dialog.strgrdValue->RowCount(), page->strgrdOnOffInfo->RowCount());
        EXPECT_EQ(dialog.strgrdValue->Cells(1, 1), "1");
        EXPECT_TRUE(dialog.lblDeviceRemark->isVisibleTo(&dialog));
        // An apostrophe reaches the statement bound; quote characters are left out of the remark as before.
        TypeRemark(dialog, 1, "Hall's light");
        // A complete save disables the button again and shows the remark as it was sent, without
        // the apostrophe.
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        EXPECT_EQ(dialog.strgrdValue->Cells(3, 1), "Halls light");
    }));
    const std::vector<QByteArray> sent = Sent(0xD220);
    ASSERT_EQ(sent.size(), 1u);
    // The first byte is the input, the second the state (1 for ON), then the remark.
    EXPECT_EQ(sent[0], QByteArray::fromHex("0301") + Remark20("Halls light")) << "shown 1 of a 93 is input 3";
    EXPECT_EQ(Field("Remark", dIndex, 3, 1), "Halls light");
    // The save also marks the row's remark as updated, beside storing the text.
    EXPECT_EQ(Field("IsHadUpdatedRemark", dIndex, 3, 1), "1");
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(5, 1), "Halls light") << "copied back on closing";
}

// Two edited rows, of which the device takes the first. The written row must be settled, while the
// failed one stays marked so that a second save can send it.
TEST_F(TwelveSensorInputDialogsTest, ARemarksSaveStopsAtTheFirstRowTheDeviceDoesNotTake)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Dry4);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Dry4);
    // The first remark write is answered and those from the second on are not.
    Sensor(Dry4).FailFrom(0xD220, 2);
    ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOnOffRemark>(page->bitbtnEditOnOffRemark, [&](auto& dialog) {
        // Rows 3 and 6: shown 3 ON (input 1, the list's numbering of a 92) and shown 4 OFF (input 0).
        TypeRemark(dialog, 3, "Door");
        TypeRemark(dialog, 6, "Window");
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.IsRowModified(3)) << "written";
        EXPECT_TRUE(dialog.IsRowModified(6)) << "still to write";
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    const std::vector<QByteArray> sent = Sent(0xD220);
    // At least two, as a repeated send of the unanswered request would also be recorded.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], QByteArray::fromHex("0101") + Remark20("Door"));
    EXPECT_EQ(sent[1], QByteArray::fromHex("0000") + Remark20("Window"));
    EXPECT_EQ(Field("Remark", dIndex, 1, 1), "Door");
    EXPECT_EQ(Field("Remark", dIndex, 0, 0), "In 1 OFF") << "the failed row keeps what the device holds";
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(5, 6), "In 1 OFF") << "nothing copied back without a complete save";
}

// The analog test page's grid as the remarks dialog reads and writes it.
class TFakeAnalogWindow final : public TZanFormOf<QWidget>, public I12SensorAnalogLink {
public:
    // The dialog below is given no pointer to this window, so the window carries the sensor
    // editor's form name.
    TFakeAnalogWindow() : TZanFormOf<QWidget>(nullptr, TwelveChannelSensorFormName) {}
    QList<QStringList> AnalogGridRows() const override { return rows; }
    void SetAnalogGridCell(int col, int row, const QString& text) override { rows[row][col] = text; }
    // Row 0 holds the titles and column 0 is empty, so the analog, channel and remark are columns
    // 1 to 3.
    QList<QStringList> rows{{"", "Analog", "Channel", "Remark"}, {"", "1", "1", "Low"}, {"", "2", "1", "High"}};
};

// The same dialog serves the analog grid: rows are named by analog and channel, and their remarks
// belong to state 2 instead of ON or OFF.
TEST_F(TwelveSensorInputDialogsTest, RemarksFromTheAnalogGridGoToTheChannelsInputsInState2)
{
    // Declared outside the inner block so that it outlives the dialog, which writes its remarks
    // back here when it closes.
    TFakeAnalogWindow analog;   // the editor with its analog test page
    {
        TfrmEdit12SensorOnOffRemark dialog(nullptr);
        // The first argument 0 means the device is edited directly; the third, 1, marks the analog
        // grid as the caller, where the inputs page's case uses 0.
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, ModelOf(Analog), 1, Sub, Analog));
        EXPECT_EQ(Is12SensorAnalogCaller, 1);
        ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
        TypeRemark(dialog, 2, "Boiler top");
        dialog.bitbtnModifyDevice->click();
        dialog.done(QDialog::Rejected);   // closing, as the close button does
    }
    const std::vector<QByteArray> sent = Sent(0xD220);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], QByteArray::fromHex("0902") + Remark20("Boiler top")) << "analog 2, channel 1: input 9";
    // Row 2 was edited and is copied back; row 1 was not and keeps its text.
    EXPECT_EQ(analog.rows[2][3], "Boiler top");
    EXPECT_EQ(analog.rows[1][3], "Low");
}

// The inputs page of a 116 lists its analog inputs beside its contacts: a contact's remark goes with its switch
// state, an analog input's (shown 5 on: input 4 on) with state 2 whatever its row shows.
TEST_F(TwelveSensorInputDialogsTest, RemarksFromTheInputListKeepAnAnalogInputInState2)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Analog);
    ASSERT_NE(page, nullptr);
    const int contactOff = InputRow(page, 1, "OFF");
    // Finds the first row showing number 5. It stays -1 if there is none, which the assertion
    // against contactOff then catches.
    int analog = -1;
    for (int row = 1; row < page->strgrdOnOffInfo->RowCount() && analog < 0; ++row)
        if (page->strgrdOnOffInfo->Cells(1, row) == "5")
            analog = row;
    ASSERT_GT(contactOff, 0);
    // The order matters too: the requests are compared as a sequence, and the save goes through
    // the rows from the top.
    ASSERT_GT(analog, contactOff);
    ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOnOffRemark>(page->bitbtnEditOnOffRemark, [&](auto& dialog) {
        TypeRemark(dialog, contactOff, "Door");
        TypeRemark(dialog, analog, "Boiler");
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    // Shown 1 OFF goes out as input 00, state 00; shown 5 as input 04, state 02.
    EXPECT_EQ(Sent(0xD220), (std::vector<QByteArray>{QByteArray::fromHex("0000") + Remark20("Door"),
                                                     QByteArray::fromHex("0402") + Remark20("Boiler")}));
}

// The inputs page is opened first, so the device's rows have been read, and dialogs that stay
// empty show that the project way does not load them.
TEST_F(TwelveSensorInputDialogsTest, ProjectWayLoadsNothingAndSavesNeedTheModifyRight)
{
    OpenInputs(Keys4);
    TfrmEdit12SensorOnOffRemark remarks(nullptr);
    remarks.ReceiveValueFrmSrcForm(1, ModelOf(Keys4), 0, Sub, Keys4);
    EXPECT_TRUE(remarks.strgrdValue->Cells(1, 1).isEmpty());
    EXPECT_FALSE(remarks.bitbtnModifyDevice->isEnabled());
    TfrmEdit12SensorOffDelay delays(nullptr);
    delays.ReceiveValueFrmSrcForm(1, ModelOf(Keys4), Sub, Keys4);
    EXPECT_TRUE(delays.strgrdValue->Cells(1, 1).isEmpty());
    EXPECT_FALSE(delays.bitbtnModifyDevice->isEnabled());

    // The same remarks dialog on the device way, with the first argument 0, so a row can be edited
    // and the right is the one thing lacking.
    TfrmEdit12SensorOnOffRemark device(nullptr);
    device.ReceiveValueFrmSrcForm(0, ModelOf(Keys4), 0, Sub, Keys4);
    TypeRemark(device, 1, "Hall");
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TestMessages().Clear();
    device.bitbtnModifyDevice->click();
    EXPECT_TRUE(Sent(0xD220).empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the user is told";
    // The edit is not lost: the row stays marked for a save once the right is there.
    EXPECT_TRUE(device.IsRowModified(1));
}

// Covers the upper limit of the delay, the copying to other rows, and the way from minutes and
// seconds to the seconds sent.
TEST_F(TwelveSensorInputDialogsTest, CloseDelaysStopAt60MinutesAndTheSyncBoxSetsEveryRow)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Dry4);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Dry4);
    // Cleared because the limit's message is compared as the whole list below.
    TestMessages().Clear();
    ASSERT_TRUE(ThroughModalDialog<TfrmEdit12SensorOffDelay>(page->bitbtnCloseDelay, [&](auto& dialog) {
        // The OFF rows: shown 3 (input 1) and 4 (input 0).
        ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
        EXPECT_EQ(dialog.strgrdValue->Cells(4, 1), "2:30");
        dialog.chkSyn->setChecked(true);
        dialog.strgrdValue->SetRow(1);
        dialog.SelectCell(1);
        ASSERT_TRUE(dialog.panRunTime->isVisibleTo(&dialog));
        dialog.spineditSecond->setValue(5);
        // The minutes stay at 2 from the stored 2:30, and the seconds are written without a
        // leading zero.
        EXPECT_EQ(dialog.strgrdValue->Cells(4, 2), "2:5") << "synchronised";
        // 60 is the limit itself: it is accepted with a message, and the seconds drop to 0 so that
        // the delay does not pass 60 minutes.
        dialog.spineditMinute->setValue(60);
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("frmEditQueBright", "01812").replace('%', "60")});
        EXPECT_EQ(dialog.spineditSecond->value(), 0);
        EXPECT_EQ(dialog.strgrdValue->Cells(4, 1), "60:0");
        EXPECT_EQ(dialog.strgrdValue->Cells(4, 2), "60:0");
        dialog.bitbtnModifyDevice->click();
    }));
    const std::vector<QByteArray> sent = Sent(0xD20C);
    ASSERT_EQ(sent.size(), 2u);
    // Input 01, then the delay in seconds, high byte first: 0E10 is 3600, or 60 times 60. The OFF
    // rows go in the order shown, so input 1 precedes input 0.
    EXPECT_EQ(sent[0], QByteArray::fromHex("010E10"));
    EXPECT_EQ(sent[1], QByteArray::fromHex("000E10"));
    // The table keeps minutes and seconds apart, unlike the request.
    EXPECT_EQ(Field("CloseDelayMinute", dIndex, 0, 0), "60");
    EXPECT_EQ(Field("CloseDelaySecond", dIndex, 0, 0), "0");
    // Rows 4 and 6 are the OFF rows of shown 3 and 4; ON rows have no place in this dialog.
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(6, 4), "60:0");
    EXPECT_EQ(page->strgrdOnOffInfo->Cells(6, 6), "60:0");
}

// The refused round runs first, so the table is still untouched when the second round's confirmed
// save changes it.
TEST_F(TwelveSensorInputDialogsTest, SwitchTypesGoInOneRequestAndTheTableChangesOnlyWhenConfirmed)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const QString dIndex = DIndexOf(Security);
    const QString pushButton = GetNoteFrmID(PublicQuery1, "defSwitchTypeOfMultiSensor", 1);
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse);
        Sensor(Security).RefuseWrites = refuse;
        // Counted before the dialog opens, because each round compares against it: a refused save
        // adds no read, a confirmed one adds exactly one.
        const std::size_t reads = Sent(0xD205).size();
        ASSERT_TRUE(ThroughModalDialog<TfrmEditSwitchTypeOfMultiSensor>(page->bitbtnEditSwitchType, [&](auto& dialog) {
            // A title row and twelve inputs; each input has one row here, without separate ON and
            // OFF rows.
            ASSERT_EQ(dialog.strgrdValue->RowCount(), 13);
            dialog.chkSyn->setChecked(true);
            dialog.strgrdValue->SetRow(1);
            dialog.SelectCell(1);
            ASSERT_TRUE(dialog.cboSwitchType->isVisibleTo(&dialog));
            dialog.cboSwitchType->setCurrentIndex(dialog.cboSwitchType->findText(pushButton));
            dialog.cboValueChange();
            // With the box ticked, one choice fills all rows, which gives the twelve equal bytes
            // sent below.
            for (int row = 1; row <= 12; ++row)
                EXPECT_EQ(dialog.strgrdValue->Cells(2, row), pushButton);
            dialog.bitbtnModifyDevice->click();
            EXPECT_EQ(dialog.bitbtnModifyDevice->isEnabled(), refuse);
        }));
        ASSERT_FALSE(Sent(0xD207).empty());
        EXPECT_EQ(Sent(0xD207).back(), QByteArray(12, char(1)));
        // Before the first confirmed save only the inputs' state-1 rows carry a switch type (inputs 0 and 1 are
        // switches); the save writes both states of every input.
        EXPECT_EQ(Rows("select count(*) from tmp12SensorOnOffInfo where DIndex=? and SwitchType=0", {dIndex}),
                  refuse ? 2 : 0);
        EXPECT_EQ(Rows("select count(*) from tmp12SensorOnOffInfo where DIndex=? and SwitchType is null", {dIndex}) > 0,
                  refuse)
            << "the OFF rows keep no switch type until a save is confirmed";
        EXPECT_EQ(Sent(0xD205).size(), refuse ? reads : reads + 1) << "the inputs are read again after a save";
    }
}

// This type takes its names from the language texts, not from the lookup table used for the 114,
// and its last entry does not go out as its list position.
TEST_F(TwelveSensorInputDialogsTest, The113NamesItsSwitchTypesAndSends255ForNotUsed)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Dimming);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSwitchTypeOfMultiSensor>(page->bitbtnEditSwitchType, [&](auto& dialog) {
        ASSERT_EQ(dialog.cboSwitchType->count(), 8);
        EXPECT_EQ(dialog.strgrdValue->Cells(2, 1), GetLanguageText("switchType", "00000"));
        // Row 3 is the third input, so the changed byte is the one at index 2.
        dialog.strgrdValue->SetRow(3);
        dialog.SelectCell(3);
        dialog.cboSwitchType->setCurrentIndex(7);
        dialog.cboValueChange();
        dialog.bitbtnModifyDevice->click();
    }));
    ASSERT_EQ(Sent(0xD207).size(), 1u);
    // The whole set is sent even for one change: inputs 0 and 1 stay switches (0), the others keep
    // type 1, and item 7 becomes 255.
    QByteArray expected(12, char(1));
    expected[0] = expected[1] = 0;
    expected[2] = char(255);
    EXPECT_EQ(Sent(0xD207)[0], expected);
}

TEST_F(TwelveSensorInputDialogsTest, ModesOfAFourInputModuleSendZeroForTheInputsNotListed)
{
    // Must be set before the page opens and reads it. Inputs 1 and 3 get type 1, and only those
    // are listed in the mode dialog.
    Sensor(Keys4).Memory["switchtypes"] = QByteArray::fromHex("00010001");
    Sensor(Keys4).Memory["modes"] = QByteArray::fromHex("00000000");
    T12ChannelSensorInputsPage* page = OpenInputs(Keys4);
    ASSERT_NE(page, nullptr);
    const QString single = GetNoteFrmID(PublicQuery1, "defMultSensorMode", 1);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditSensorMode>(page->bitbtnEditSwitchMode, [&](auto& dialog) {
        // Inputs 1 and 3 of a 93: shown 3 and 1.
        ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
        EXPECT_EQ(dialog.strgrdValue->Cells(1, 1), "1");
        EXPECT_EQ(dialog.strgrdValue->Cells(1, 2), "3");
        // Row 1 is shown 1, which on a 93 is input 3, so the mode belongs in the last of the four
        // bytes.
        dialog.strgrdValue->SetRow(1);
        dialog.SelectCell(1);
        dialog.cboSwitchType->setCurrentIndex(dialog.cboSwitchType->findText(single));
        dialog.cboValueChange();
        dialog.bitbtnModifyDevice->click();
    }));
    ASSERT_EQ(Sent(0xD232).size(), 1u);
    // One byte per input in device order. Inputs 0 and 2 are not listed and send 0; input 1 is
    // listed but unchanged and still has mode 0.
    EXPECT_EQ(Sent(0xD232)[0], QByteArray::fromHex("00000001"));
    EXPECT_EQ(Rows("select Mode from tmp12SensorOnOffInfo where DIndex=? and OnOffID=3 and Status=1",
                   {DIndexOf(Keys4)}),
              1);
}

// Opens the dialog twice: what the first one wrote must appear in the second, so the states have
// to be kept outside the dialog.
TEST_F(TwelveSensorInputDialogsTest, PowerOnStatesShowWhatTheDialogLastWrote)
{
    T12ChannelSensorInputsPage* page = OpenInputs(Security);
    ASSERT_NE(page, nullptr);
    const QString off = GetNoteFrmID(PublicQuery1, "defMultiSensorPoweron", 0);
    const QString on = GetNoteFrmID(PublicQuery1, "defMultiSensorPoweron", 1);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPoweronResumeMultiSensor>(page->bitbtnPoweronResume, [&](auto& dialog) {
        // Only the inputs of switch type 0.
        ASSERT_EQ(dialog.strgrdValue->RowCount(), 3);
        EXPECT_EQ(dialog.strgrdValue->Cells(3, 1), off) << "the first state until one was written";
        // Row 2 is the second switch, input 1, which is why the byte at index 1 is set below.
        dialog.strgrdValue->SetRow(2);
        dialog.SelectCell(2);
        dialog.cboPoweronResume->setCurrentIndex(dialog.cboPoweronResume->findText(on));
        dialog.cboValueChange();
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    EXPECT_EQ(Sent(0xD201).size(), 1u);
    ASSERT_EQ(Sent(0xD203).size(), 1u);
    // Twelve bytes go out although only two inputs are listed; the others are sent as 0.
    QByteArray expected(12, char(0));
    expected[1] = 1;
    EXPECT_EQ(Sent(0xD203)[0], expected);
    ASSERT_TRUE(ThroughModalDialog<TfrmEditPoweronResumeMultiSensor>(page->bitbtnPoweronResume, [&](auto& dialog) {
        // The row left alone still shows the first state, so the save did not spread the change to
        // its neighbour.
        EXPECT_EQ(dialog.strgrdValue->Cells(3, 1), off);
        EXPECT_EQ(dialog.strgrdValue->Cells(3, 2), on);
    }));
}

} // namespace

} // namespace test_12ChannelSensorInputDialogs
