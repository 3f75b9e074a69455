// The switch sensor editor: its sensitivity levels, and the window as an installer uses it over UDP on loopback
// against the simulated dry contact sensor 80, the motion sensors 124 and 125, opened from the sensor menu and
// from the on-line list, in both languages.
#include "tests/devices/sensor/protocol/SensorFamilyBusSupport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/sensor/area30/dialogs/UnitSetTime.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "devices/sensor/switch/unitSensorTouchPointDevicePage.h"
#include "devices/sensor/switch/unitSensorTouchPointSecurityPage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/switch/zanSensorSensitivity.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

namespace test_SensorTouchPointEditor {

namespace {

// Checks the conversion in both directions with the same pairs, so the two functions must stay
// exact inverses of each other within a type's range.
TEST(SensorSensitivity, LevelsAndBytesByType)
{
    struct Case {
        quint16 type;
        int level;
        quint8 stored;
    };
    // The stored byte falls as the level rises. Types 124 and 80 use 251 less the level, so level
    // 100 gives 151; types 120, 125 and 133 use 115 less the level, so level 101 gives 14.
    for (const Case& c : {Case{124, 1, 250}, Case{124, 100, 151}, Case{80, 50, 201}, Case{125, 1, 114},
                          Case{125, 101, 14}, Case{125, 114, 1}, Case{120, 10, 105}, Case{133, 57, 58}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        EXPECT_EQ(SensitivityByteOfLevel(c.type, c.level), c.stored);
        EXPECT_EQ(SensitivityLevelOfByte(c.type, c.stored), c.level);
    }
    // The highest level is the one whose stored byte is still at least 1 in the 115 group: 115 -
    // 114 = 1. The 251 group stops at 100, which is byte 151.
    EXPECT_EQ(MaxSensitivityLevel(124), 100);
    EXPECT_EQ(MaxSensitivityLevel(121), 100);
    EXPECT_EQ(MaxSensitivityLevel(123), 114);
    EXPECT_EQ(MaxSensitivityLevel(125), 114);
    // A byte above 250 on an ordinary type wraps round as the device's byte arithmetic does.
    EXPECT_EQ(SensitivityLevelOfByte(124, 251), 256);
}

constexpr quint8 Sub = TSensorFamilyBusTest::SensorSubNetID;
constexpr quint8 ContactID = 5;
constexpr quint8 MotionID = 7;
constexpr quint8 SingleZoneID = 8;

// Gives each test three simulated sensors, one for each kind of behaviour in this window: type 80
// with fewer settings, type 125 with delays in hours, and type 124 with delays in seconds.
class SensorTouchPointEditorTest : public TSensorFamilyBusTest {
protected:
    void SetUp() override
    {
        TSensorFamilyBusTest::SetUp();
        // A fatal failure inside a called function does not stop its caller by itself. This
        // wrapper ends SetUp before simSensors is indexed when the sensors did not start.
        ASSERT_NO_FATAL_FAILURE(
            StartSensors({{ContactID, 80, "Garden"}, {MotionID, 125, "Hall"}, {SingleZoneID, 124, "Porch"}}));
        // The indexes follow the order of the list given to StartSensors; whoever changes that
        // order must change these three lines too.
        contact = simSensors[0];
        motion = simSensors[1];
        singleZone = simSensors[2];
    }

    // Opens a sensor through the same entry as the on-line list and returns the window found by
    // its form name. The expectation does not stop the test, so callers check the result for null
    // before using it.
    TfrmSensorTouchPoint* OpenAsTheOnLineListDoes(quint8 deviceID, quint16 type)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = 8;
        device.Model = ModelOf(deviceID);
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
    }

    // The table name is joined into the statement because names cannot be bound, so callers pass
    // fixed names; the device index is bound. A result that is empty or no number counts as 0.
    static int RowsOf(const QString& table, const QString& dIndex)
    {
        QString count;
        GetSearchResultFrmDB("select count(*) as N from " + table + " where DIndex=?", QStringLiteral("N"), QString(),
                             count, {dIndex.toInt()});
        return count.toInt();
    }

    // The tests change a sensor's Memory or Silent through these to decide what it answers next,
    // and read Memory to see what a write left in it.
    TSimDevice* contact = nullptr;
    TSimDevice* motion = nullptr;
    TSimDevice* singleZone = nullptr;
};

TEST_F(SensorTouchPointEditorTest, FromTheMenuNothingIsChosenOrSentUntilADeviceIsChosen)
{
    TMenuWindow how;
    how.FormName = QStringLiteral("frmSensorTouchPoint");
    how.Mode = TWindowOpenMode::New;
    TDeviceToOpen device;
    device.DeviceArea = 8;
    // No address is filled in, only the area. FromDevice false must arrive in the window's state
    // as the database way, which is checked below.
    device.FromDevice = false;
    how.Entry = device;
    ASSERT_TRUE(OpenMenuWindow(how));
    auto* editor = FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(editor->pageSensor->currentWidget(), basic);
    EXPECT_EQ(basic->cboDeviceInDevice->count(), 3);
    // The list is filled with the three sensors but none is preselected, so nobody changes a
    // device that was not picked.
    EXPECT_EQ(basic->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(editor->State().WayOfGetData, TWayOfData::Database) << "the way the entry received is kept";

    // A save without a device says so and sends nothing.
    basic->bitbtnModifyDeviceRemarkClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99839")});
    EXPECT_TRUE(bus.Requests.empty());

    // The items read subnet, device and model joined by hyphens, so the text is built the same way
    // to find the motion sensor.
    basic->cboDeviceInDevice->setCurrentIndex(basic->cboDeviceInDevice->findText(QStringLiteral("%1-%2-%3")
                                                                                  .arg(Sub).arg(MotionID)
                                                                                  .arg(ModelOf(MotionID))));
    // Setting the index from code does not emit Qt's activated signal, so the test calls the
    // handler itself.
    basic->cboDeviceInDeviceClick();
    // The simulated sensor's own remark is Hall. Seeing the other text shows that the page took
    // the remark from the table, though the switch was still asked from the device.
    EXPECT_EQ(basic->editDeviceRemark->text(), "found") << "the remark the search kept";
    EXPECT_EQ(SentOf(0xE018), 1u);
    EXPECT_EQ(editor->DevType(), 125);
}

TEST_F(SensorTouchPointEditorTest, LocalControlOnlyForTypesOtherThan80)
{
    // This has to come before the window opens, since opening the sensor is what reads the switch.
    PresetSimSensorSwitch(*motion, 255, 255);
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(basic->maskeditMAC->text(), "5A.56.00.00.00.02.05.01");
    // isHidden tells whether the widget itself was hidden. isVisible would also be false when only
    // a parent or the tab page is not showing, and would prove nothing here.
    EXPECT_TRUE(basic->grpEnable->isHidden());
    EXPECT_TRUE(basic->grpSensitivity->isHidden());
    EXPECT_TRUE(basic->grpTouchOffAgain->isHidden());
    EXPECT_EQ(SentOf(0xE018), 0u);

    // The page pointer from the first opening is used on, so this test relies on the second
    // opening reusing the same window. It also shows that groups hidden for type 80 come back for
    // type 125.
    editor = OpenAsTheOnLineListDoes(MotionID, 125);
    EXPECT_FALSE(basic->grpEnable->isHidden());
    EXPECT_FALSE(basic->grpSensitivity->isHidden());
    EXPECT_FALSE(basic->grpTouchOffAgain->isHidden());
    // One request with one byte, the number of the switch asked for. The comparison of the whole
    // list also rules out a second request.
    ASSERT_EQ(bus.PayloadsOf(0xE018), std::vector<QByteArray>{QByteArray(1, char(255))});
    EXPECT_EQ(basic->cboDeviceEnable->currentIndex(), 1) << "switch 255 on: enabled";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(SensorTouchPointEditorTest, RemarkAndMACAlreadyReadAreShownWithoutARequest)
{
    // Texts and flags are set before the window opens. The flags mark the values as already read,
    // and the texts differ from what the sensor would answer, so the source of a shown value is
    // plain.
    ExecSQL(QStringLiteral("update tmpDevice set Remark='Kept', IsHadUpdatedRemark=1, MAC='01.02.03.04.05.06.07.08',"
                           " IsHadUpdatedMAC=1 where DeviceID=?"),
            {ContactID});
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->tabsheetDeviceInfo->editDeviceRemark->text(), "Kept");
    EXPECT_EQ(editor->tabsheetDeviceInfo->maskeditMAC->text(), "01.02.03.04.05.06.07.08");
    EXPECT_EQ(SentOf(0x000E), 0u);
    EXPECT_EQ(SentOf(0xF003), 0u);

    // The refresh asks the device again.
    editor->pomnuitemRefreshInDeviceClick();
    EXPECT_EQ(editor->tabsheetDeviceInfo->editDeviceRemark->text(), "Garden");
    EXPECT_EQ(editor->tabsheetDeviceInfo->maskeditMAC->text(), "5A.56.00.00.00.02.05.01");
}

TEST_F(SensorTouchPointEditorTest, SensitivityLevelsFollowTheDeviceType)
{
    // Level 1 and byte 250 belong together: 251 - 250 = 1.
    singleZone->Memory["sensitivity"] = QByteArray(1, char(250));
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(SingleZoneID, 124);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(basic->editSensitivity->value(), 1) << "a stored 250 is level 1";

    // A spin box cuts a value to its own range, so its maximum must stay above 100 for this step
    // to reach the handler. The limit by device type is checked when saving.
    basic->editSensitivity->setValue(101);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(SentOf(0xD826), 0u) << "101 is out of an ordinary type's range";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The refusal's message is taken out, so the check for no messages further down speaks only of
    // the saves that should succeed.
    TestMessages().Clear();
    basic->editSensitivity->setValue(1);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(bus.PayloadsOf(0xD826).back(), QByteArray(1, char(250)));

    editor = OpenAsTheOnLineListDoes(MotionID, 125);
    // The same 101 is now valid, because type 125 goes up to 114. It is sent as 115 - 101 = 14,
    // and level 1 below as 115 - 1 = 114.
    basic->editSensitivity->setValue(101);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(bus.PayloadsOf(0xD826).back(), QByteArray(1, char(14)));
    basic->editSensitivity->setValue(1);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(bus.PayloadsOf(0xD826).back(), QByteArray(1, char(114)));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

    // A level typed outside the range goes back to 1.
    basic->editSensitivity->setValue(200);
    basic->editSensitivityChange();
    EXPECT_EQ(basic->editSensitivity->value(), 1);
}

TEST_F(SensorTouchPointEditorTest, WithoutTheModifyRightNothingCanBeSaved)
{
    // The rights are taken away before the window opens, so its first state is covered as well as
    // what later edits do.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(MotionID, 125);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    // The change handlers are run as an edit would run them, to show that editing does not bring a
    // save button back to life.
    basic->editDeviceRemarkChange();
    basic->NewAddressChange(basic->NewSubNetEdit);
    basic->editSensitivityChange();
    for (QPushButton* button : {basic->bitbtnModifyDeviceRemark, basic->MoveButton,
                                basic->bitbtnModifyDeviceEnable, basic->bitbtnSensitivity, basic->bitbtnTouchOffAgain,
                                basic->bitbtnUpLoadPic, basic->bitbtnDeletePic})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // Opening the window already sent its read requests, so the count is taken here and compared
    // after the saves.
    const std::size_t sent = bus.Requests.size();
    // Calling the handlers directly goes past the disabled buttons. Each handler must refuse by
    // itself, since the button state alone would not stop another way in.
    basic->bitbtnModifyDeviceEnableClick();
    basic->bitbtnSensitivityClick();
    basic->bitbtnTouchOffAgainClick();
    EXPECT_EQ(bus.Requests.size(), sent);
}

TEST_F(SensorTouchPointEditorTest, AnAddressOutOfRangeIsRefusedBeforeAnythingIsSent)
{
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    // The device number 6 is acceptable, so the subnet 255 alone causes the refusal.
    basic->NewSubNetEdit->setText("255");
    basic->NewDeviceIDEdit->setText("6");
    basic->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(SentOf(0xF005), 0u);
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // A valid one moves the device; the page shows the new address.
    basic->NewSubNetEdit->setText("3");
    basic->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(SentOf(0xF005), 1u);
    EXPECT_EQ(basic->lblSubNetIDValue->text(), "3");
    EXPECT_EQ(basic->lblDeviceIDValue->text(), "6");
    // The text that names the device in the window must follow the move, or later actions would
    // show the old address.
    EXPECT_EQ(editor->DevText(), "3-6-" + basic->ModelValue->text());
}

TEST_F(SensorTouchPointEditorTest, ClosingEmptiesOnlyTheSwitchSensorsWorkingRows)
{
    // A listed device that is no switch sensor, on the same subnet, serves as the control.
    SaveSearchedDevice(Sub, 30, 1, 0, 0, true, QStringLiteral("Dimmer"), true);
    const QString sensorRow = DIndexOf(MotionID);
    const QString otherRow = DIndexOf(30);
    ASSERT_FALSE(otherRow.isEmpty());
    // Both devices get equal rows in both tables, so what decides about their removal is the
    // device they belong to.
    for (const QString& dIndex : {sensorRow, otherRow}) {
        ExecSQL(QStringLiteral("insert into tmpSensorTypeInfo (DIndex, SensorType, ActionType, DelayTime,"
                               " IsHadUpdatedDelayTime) values (?, 0, 1, 5, 1)"),
                {dIndex.toInt()});
        ExecSQL(QStringLiteral("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID)"
                               " values (?, 0, 0, 0)"),
                {dIndex.toInt()});
    }
    // The window is opened on the contact sensor, yet the rows to be cleared belong to the motion
    // sensor. Closing covers the switch sensors as a group and not just the one on show.
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(RowsOf("tmpSensorTypeInfo", sensorRow), 0);
    EXPECT_EQ(RowsOf("tmpSensorObjectInfo", sensorRow), 0);
    EXPECT_EQ(RowsOf("tmpSensorTypeInfo", otherRow), 1);
    EXPECT_EQ(RowsOf("tmpSensorObjectInfo", otherRow), 1);
    EXPECT_FALSE(DIndexOf(MotionID).isEmpty()) << "the device's own row stays";
}

TEST_F(SensorTouchPointEditorTest, WritesTheBasicSettingsAndReadsThemBackInBothLanguages)
{
    // One full round of writing and reading back per language. Remark, level and both choices
    // differ between the rounds, so values left in the sensor by the first cannot make the second
    // succeed.
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        // The language is set before the window opens, because its title is compared with the
        // type's description in that language.
        OpenLanguageFile(language);
        LanguageType = language;
        const QString remark = language == 0 ? QStringLiteral("门厅") : QStringLiteral("Hall east");
        const int level = language == 0 ? 30 : 90;
        const int enableItem = language == 0 ? 0 : 1;

        TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(MotionID, 125);
        ASSERT_NE(editor, nullptr);
        TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
        EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(125));
        ReplaceByTyping(basic->editDeviceRemark, remark);
        // A click on a disabled button does nothing in Qt, so this real click also shows that the
        // typed remark left the button usable.
        basic->bitbtnModifyDeviceRemark->click();
        basic->cboDeviceEnable->setCurrentIndex(enableItem);
        basic->bitbtnModifyDeviceEnableClick();
        basic->editSensitivity->setValue(level);
        basic->bitbtnSensitivityClick();
        // The opposite of the choice above, so that two settings swapped on the way out or back
        // would be noticed.
        basic->cboTouchOffAgain->setCurrentIndex(1 - enableItem);
        basic->bitbtnTouchOffAgainClick();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        // The byte in the sensor is 115 less the level: 85 for level 30 and 25 for level 90.
        EXPECT_EQ(motion->Memory["sensitivity"], QByteArray(1, char(115 - level)));

        // Emptying the page first makes sure that what is compared below came from the refresh and
        // was not simply still standing there.
        basic->ClearPage();
        editor->pomnuitemRefreshInDeviceClick();
        EXPECT_EQ(basic->editDeviceRemark->text(), remark);
        EXPECT_EQ(basic->cboDeviceEnable->currentIndex(), enableItem);
        EXPECT_EQ(basic->editSensitivity->value(), level);
        EXPECT_EQ(basic->cboTouchOffAgain->currentIndex(), 1 - enableItem);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        // The next round must build a new window, so that nothing made in the first language is
        // carried over.
        delete editor;
    }
}


// ---- Configuration page -----------------------------------------------------------------------------------------

TEST_F(SensorTouchPointEditorTest, SecondsDelayIsRangeCheckedAndWritesTheBlockRecordByItsValue)
{
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(SingleZoneID, 124);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
    editor->pageSensor->setCurrentWidget(config);
    config->cboActionType->setCurrentIndex(1);
    config->cboDeviceInSetupClick();
    EXPECT_EQ(editor->State().CurActionType, 1);
    EXPECT_FALSE(config->grpSetDelay->isHidden());
    EXPECT_FALSE(config->editDelay->isHidden()) << "type 124 enters seconds";
    EXPECT_TRUE(config->spHour->isHidden());
    // Choosing the action reads two values, one request each. The counts are the base for the
    // refresh at the end of this test.
    EXPECT_EQ(SentOf(0xD818), 1u);
    EXPECT_EQ(SentOf(0xD824), 1u);
    // The security tab is not offered for type 124.
    EXPECT_FALSE(editor->pageSensor->isTabVisible(editor->pageSensor->indexOf(editor->tabSecu)));

    // One second above the limit of 3600. The refusal must come before the delay is sent, not
    // after.
    config->editDelay->setText(QStringLiteral("3601"));
    config->btnSaveDelayClick();
    EXPECT_EQ(SentOf(0xD80C), 0u) << "above an hour is refused";
    EXPECT_FALSE(TestMessages().Messages.isEmpty());

    struct Case {
        const char* delay;
        char mode;
    };
    // The third byte of the block record depends on the delay: 0xC0 for a delay of 0 and 0xD0 for
    // a delay of 5, which is the same byte with bit 0x10 added.
    for (const Case& c : {Case{"0", char(0xC0)}, Case{"5", char(0xD0)}}) {
        config->editDelay->setText(QLatin1String(c.delay));
        config->btnSaveDelayClick();
        ASSERT_FALSE(bus.PayloadsOf(0xD808).empty()) << c.delay;
        EXPECT_EQ(bus.PayloadsOf(0xD808).back().at(2), c.mode) << c.delay;
    }
    // The delay travels as two bytes with the high byte first, so 5 becomes 00 05.
    EXPECT_EQ(bus.PayloadsOf(0xD80C).back(), QByteArray::fromHex("0005"));

    // Read again after the refresh: the action delay from the device, the report delay from the table.
    editor->pomnuitemRefreshInDeviceClick();
    // The refresh repeats one of the two reads: 0xD818 goes from 1 to 2 while 0xD824 stays at 1.
    EXPECT_EQ(SentOf(0xD818), 2u);
    EXPECT_EQ(SentOf(0xD824), 1u);
    EXPECT_EQ(config->editDelay->text(), "5");
}

TEST_F(SensorTouchPointEditorTest, HoursGroupDelayUpToEighteenHoursWithoutBlockRecord)
{
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(MotionID, 125);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointConfigPage* config = editor->tabsheetConfig;
    editor->pageSensor->setCurrentWidget(config);
    config->cboActionType->setCurrentIndex(1);
    config->cboDeviceInSetupClick();
    ASSERT_FALSE(config->grpSetDelay->isHidden());
    EXPECT_TRUE(config->editDelay->isHidden());
    EXPECT_FALSE(config->spHour->isHidden());

    // 18:00:01 is 64801 seconds, one more than allowed. It would still fit into two bytes, so the
    // field width does not catch it and the page has to check.
    config->spHour->setValue(18);
    config->spMinute->setValue(0);
    config->spSecond->setValue(1);
    // Messages from opening and choosing are dropped, because the whole list is compared next.
    TestMessages().Clear();
    config->btnSaveDelayClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSensorTouchPoint", "03402")});
    EXPECT_EQ(SentOf(0xD80C), 0u);

    config->spSecond->setValue(0);
    config->btnSaveDelayClick();
    // 18 hours are 64800 seconds, which is 0xFD20, again with the high byte first. Comparing the
    // complete list shows that the refused attempt sent nothing.
    ASSERT_EQ(bus.PayloadsOf(0xD80C), std::vector<QByteArray>{QByteArray::fromHex("FD20")});
    EXPECT_EQ(SentOf(0xD808), 0u) << "the hours group has no block record";

    // The confirmed delay is kept: choosing the action again shows it without asking the device.
    config->cboActionTypeClick();
    EXPECT_EQ(SentOf(0xD818), 1u);
    EXPECT_EQ(config->spHour->value(), 18);

    // Action 0 hides the delays and the ready-mode button.
    config->cboActionType->setCurrentIndex(0);
    config->cboActionTypeClick();
    EXPECT_TRUE(config->grpSetDelay->isHidden());
    EXPECT_TRUE(config->grpSetReportDelay->isHidden());
    EXPECT_TRUE(config->btnSetReadyMode->isHidden());
}

// The light-on hold time dialog as the configuration page's button opens it, on the simulated 125.
TEST_F(SensorTouchPointEditorTest, HoldTimeIsReadOnlyWhenValidAndWrittenWithItsStatus)
{
    // Creates a fresh dialog each time and lets it read the sensor as it is handed the address.
    // The test owns the dialog through the pointer; on reassignment the new one is opened before
    // the old one is destroyed.
    const auto open = [] {
        auto* dialog = dynamic_cast<TfrmSetTime*>(CreateRegisteredForm(QStringLiteral("frmSetTime")));
        EXPECT_NE(dialog, nullptr);
        dialog->ReceiveValueFrmSrcForm(Sub, MotionID, QStringLiteral("model"));
        return std::unique_ptr<TfrmSetTime>(dialog);
    };
    // The two choices are looked up in the note table, so the test does not depend on the language
    // in use.
    QString validNote, invalidNote;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), 1, validNote);
    GetNoteFrmIDInTable(QStringLiteral("defValid"), 0, invalidNote);

    // 0x85 has its top bit set and counts as valid. The 0x05 used further down has the same low
    // bits without the top one and counts as not valid, so only that bit decides.
    motion->Memory["shorttimestatus"] = BytesOf({0x85});
    motion->Memory["shorttime"] = BytesOf({42});
    auto dialog = open();
    EXPECT_EQ(dialog->cboStatus->currentText(), validNote.trimmed());
    EXPECT_FALSE(dialog->editSetShortTime->isHidden());
    EXPECT_EQ(dialog->editSetShortTime->text(), "42");
    EXPECT_EQ(SentOf(0xD946), 1u);

    motion->Memory["shorttimestatus"] = BytesOf({0x05});
    dialog = open();
    EXPECT_EQ(dialog->cboStatus->currentText(), invalidNote.trimmed());
    EXPECT_TRUE(dialog->editSetShortTime->isHidden());
    EXPECT_EQ(SentOf(0xD946), 1u) << "no time read while not valid";

    // Not valid: the status 0 and no time.
    TestMessages().Clear();
    dialog->btnSaveClick();
    // The status was read as 0x05, but plain 0 is written: the low bits are not carried back.
    EXPECT_EQ(bus.PayloadsOf(0xD948), std::vector<QByteArray>{BytesOf({0})});
    EXPECT_EQ(SentOf(0xD944), 0u);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetMainSubTable", "00015")});

    // Valid with 30: 0x80 and then 30; a typed 256 becomes 0; a time that is no number sends nothing.
    dialog->cboStatus->setCurrentIndex(dialog->cboStatus->findText(validNote.trimmed()));
    dialog->cboStatusChange();
    EXPECT_FALSE(dialog->editSetShortTime->isHidden());
    // One above what a single byte holds; the change handler turns it into 0 before any save can
    // see it.
    dialog->editSetShortTime->setText(QStringLiteral("256"));
    dialog->editSetShortTimeChange();
    EXPECT_EQ(dialog->editSetShortTime->text(), "0");
    dialog->editSetShortTime->setText(QStringLiteral("N/A"));
    dialog->btnSaveClick();
    // The count still stands at 1 from the save before. The time is therefore checked before the
    // status is sent; otherwise the sensor would become valid without a new time.
    EXPECT_EQ(SentOf(0xD948), 1u) << "nothing sent without a time";
    dialog->editSetShortTime->setText(QStringLiteral("30"));
    dialog->btnSaveClick();
    EXPECT_EQ(bus.PayloadsOf(0xD948).back(), BytesOf({0x80}));
    EXPECT_EQ(bus.PayloadsOf(0xD944), std::vector<QByteArray>{BytesOf({30})});
    dialog = open();
    EXPECT_EQ(dialog->editSetShortTime->text(), "30");

    // Without the modify right nothing is written.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    dialog->btnSaveClick();
    // Two saves went out above, the not valid one and the valid one with 30; this third press adds
    // none.
    EXPECT_EQ(SentOf(0xD948), 2u);
}

// The light-on hold time of a sensor that did not answer as the dialog opened: the dialog shows neither choice,
// and a Save (the sensor answering again) asks for it by name and sends nothing, so the sensor keeps its Valid, 30 s;
// what the installer then sets is what is written.
TEST_F(SensorTouchPointEditorTest, AHoldTimeTheSensorDidNotReportIsAskedForAndNotWritten)
{
    QString validNote;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), 1, validNote);
    // The sensor holds a real setting before it falls silent, so there is something that a
    // careless save could overwrite.
    motion->Memory["shorttimestatus"] = BytesOf({0x80});
    motion->Memory["shorttime"] = BytesOf({30});
    motion->Silent = true;
    TestMessages().Clear();
    std::unique_ptr<TfrmSetTime> dialog(dynamic_cast<TfrmSetTime*>(CreateRegisteredForm(QStringLiteral("frmSetTime"))));
    ASSERT_NE(dialog, nullptr);
    dialog->ReceiveValueFrmSrcForm(Sub, MotionID, QStringLiteral("model"));
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the failed read is told";
    // No item is selected, which keeps a failed read apart from a sensor that reported not valid.
    // Falling back to either choice would let a save write a setting nobody chose.
    EXPECT_EQ(dialog->cboStatus->currentIndex(), -1);
    EXPECT_TRUE(dialog->editSetShortTime->isHidden());

    motion->Silent = false;
    // Counted after the failed read, so the requests of that attempt do not enter the comparison.
    const std::size_t before = bus.Requests.size();
    TestMessages().Clear();
    dialog->btnSaveClick();
    EXPECT_EQ(bus.Requests.size(), before) << "nothing sent";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    // The message must carry the group's own title, so the user can find the missing entry. Taking
    // the title from the dialog keeps the check right in either language.
    EXPECT_TRUE(TestMessages().Messages[0].contains(dialog->grpSetTime->title())) << "named as the dialog shows it: "
                                                                                   << TestMessages().Messages[0].toStdString();
    EXPECT_EQ(motion->Memory["shorttimestatus"], BytesOf({0x80}));

    // Valid chosen: the time, not read either, is asked for next; 45 typed, both are written.
    const int valid = dialog->cboStatus->findText(validNote.trimmed());
    dialog->cboStatus->setCurrentIndex(valid);
    // The signal stands in for the user's choice, because setting the index from code does not
    // emit it.
    emit dialog->cboStatus->activated(valid);
    dialog->cboStatusChange();
    TestMessages().Clear();
    dialog->btnSaveClick();
    EXPECT_EQ(bus.Requests.size(), before) << "nothing sent without the time";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    // The label may end with a colon that the message leaves out, so it is removed before the
    // comparison.
    EXPECT_TRUE(TestMessages().Messages[0].contains(dialog->lblSetShortTime->text().remove(QLatin1Char(':')).trimmed()))
        << TestMessages().Messages[0].toStdString();
    dialog->editSetShortTime->setText(QStringLiteral("45"));
    dialog->btnSaveClick();
    // The list holds one status, 0x80, sent with the time 45 below. Neither of the two refused
    // saves left a request behind.
    EXPECT_EQ(bus.PayloadsOf(0xD948), std::vector<QByteArray>{BytesOf({0x80})});
    EXPECT_EQ(bus.PayloadsOf(0xD944), std::vector<QByteArray>{BytesOf({45})});
}

// ---- Security page ------------------------------------------------------------------------------------------------

TEST_F(SensorTouchPointEditorTest, SecurityPageShowsTheRecordAndSavesItsNineBytes)
{
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointSecurityPage* security = editor->tabSecu;

    // In the sixth byte, 0 selects the second mode. 0x05 then ticks vacation and night but not
    // away, and 0x82 turns the delay on with its second item.
    security->ShowSecurity(DecodeSensorSecurity(std::vector<quint8>{3, 2, 1, 40, 4, 0, 0x05, 0x82, 18}));
    EXPECT_EQ(security->cboMode->currentIndex(), 1);
    EXPECT_TRUE(security->vacation->isChecked());
    EXPECT_TRUE(security->Night->isChecked());
    EXPECT_FALSE(security->away->isChecked());
    EXPECT_TRUE(security->Delay->isChecked());
    EXPECT_TRUE(security->rgbDelayItems[1]->isChecked()) << "2X";
    EXPECT_TRUE(security->rgp24securityMode->isHidden());
    // The second byte drops to 0 and 0x82 becomes 0x83. The delay must go off and its items must
    // be hidden, although the previous record had shown them.
    security->ShowSecurity(DecodeSensorSecurity(std::vector<quint8>{3, 0, 1, 40, 4, 0, 0x05, 0x83, 18}));
    EXPECT_FALSE(security->Delay->isChecked());
    EXPECT_TRUE(security->rgbDelay->isHidden());
    // A sixth byte other than 0 selects the first mode. The 4 marks the third item, as bit 2
    // stands for index 2.
    security->ShowSecurity(DecodeSensorSecurity(std::vector<quint8>{3, 0, 1, 40, 4, 4, 0, 0, 18}));
    EXPECT_EQ(security->cboMode->currentIndex(), 0);
    EXPECT_TRUE(security->rgp24securityModeItems[2]->isChecked()) << "panic";

    std::vector<QByteArray> records;
    QStringList remarks;
    // The page reaches the security module through registered functions. These stand-alone ones
    // note what they are asked to write and report success, so the test sees the exact remark and
    // record.
    RegisterRemoteSensorRequests(
        {.ModifyRemark = [&](quint8, quint8, quint8 item, const QString& remark, quint16 type) {
             remarks << QStringLiteral("%1/%2/%3").arg(item).arg(remark).arg(type);
             return true;
         },
         .ModifySettings = [&](quint8, quint8, const QByteArray& record) {
             records.push_back(record);
             return true;
         }});
    security->cboSelectDev->setCurrentIndex(0);
    security->editRemarkOfSecurityModule->setText(QStringLiteral("Kitchen"));
    security->chbSecurityModule->setChecked(true);
    security->editSubIDSM->setText(QStringLiteral("1"));
    security->editDevIDSM->setText(QStringLiteral("40"));
    security->CboAreaNo->setCurrentIndex(1);
    security->rgp24securityModeItems[1]->setChecked(true);   // gas
    security->Button4Click();
    EXPECT_EQ(remarks, QStringList{QStringLiteral("3/Kitchen/309")});
    ASSERT_EQ(records.size(), 1u);
    // 01 28 is the module address 1 and 40, the next 02 is the second area, and the 02 after it is
    // gas, bit 1 for index 1. The leading 03 and the closing 12, which is 18, come from the record
    // shown last.
    EXPECT_EQ(records[0], QByteArray::fromHex("030201280202000012"));

    // A module address outside 0..254 sends nothing, the remark neither.
    security->editDevIDSM->setText(QStringLiteral("255"));
    security->Button4Click();
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(remarks.size(), 1);
    // The registered functions refer to local lists of this test, so they are taken out before
    // those lists cease to exist.
    RegisterRemoteSensorRequests({});
}

} // namespace

} // namespace test_SensorTouchPointEditor
