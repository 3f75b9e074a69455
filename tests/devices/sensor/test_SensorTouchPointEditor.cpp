// The switch sensor editor: its sensitivity levels, and the window as an installer uses it over UDP on loopback
// against the simulated dry contact sensor 80, the motion sensors 124 and 125, opened from the sensor menu and
// from the on-line list, in both languages.
#include "tests/support/SimLoopbackSupport.h"
#include "comm/zanReplyRegistry.h"
#include "comm/zanUDPDatagram.h"
#include "devices/sensor/unitSensorTouchPoint.h"
#include "devices/sensor/unitSensorTouchPointDevicePage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/zanSensorSensitivity.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanPublicVariant.h"
#include "foundation/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "ui/zanFormRegistry.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

namespace {

// Tests the conversion between sensitivity levels and stored bytes, then drives the editor window
// through its own handlers against three simulated sensors. The fixture puts the sensors on a
// simulated bus, joins it to the program over UDP and enters them in tmpDevice as a search would.
// Tests then open the editor, call its handlers and compare three places: the widgets, the
// requests the bus recorded and the messages shown. Rights, language and registered editors are
// shared global state, which is why the fixture sets most of it again for each test.
TEST(SensorSensitivity, LevelsAndBytesByType)
{
    struct Case {
        quint16 type;
        int level;
        quint8 stored;
    };
    // The scale is reversed, so a higher level is stored as a lower byte. Types 80 and 124 store
    // 251 - level, as in 251 - 100 = 151. Types 120, 125 and 133 store 115 - level, as in 115 -
    // 101 = 14. Each pair is checked in both directions.
    for (const Case& c : {Case{124, 1, 250}, Case{124, 100, 151}, Case{80, 50, 201}, Case{125, 1, 114},
                          Case{125, 101, 14}, Case{125, 114, 1}, Case{120, 10, 105}, Case{133, 57, 58}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        EXPECT_EQ(SensitivityByteOfLevel(c.type, c.level), c.stored);
        EXPECT_EQ(SensitivityLevelOfByte(c.type, c.stored), c.level);
    }
    // The upper limit goes with the scale: 100 levels for ordinary types, 114 for those counted
    // down from 115.
    EXPECT_EQ(MaxSensitivityLevel(124), 100);
    EXPECT_EQ(MaxSensitivityLevel(121), 100);
    EXPECT_EQ(MaxSensitivityLevel(123), 114);
    EXPECT_EQ(MaxSensitivityLevel(125), 114);
    // A byte above 250 on an ordinary type wraps round as the device's byte arithmetic does.
    EXPECT_EQ(SensitivityLevelOfByte(124, 251), 256);
}

// The same numbers appear in the MAC bytes given in SetUp, where the sixth byte is the sub-net and
// the seventh the device.
constexpr quint8 Sub = 2;
constexpr quint8 ContactID = 5;
constexpr quint8 MotionID = 7;
constexpr quint8 SingleZoneID = 8;

// Each test gets a new bus, so counts of recorded requests start from zero.
class SensorTouchPointEditorTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        // The rights are globals and one test takes them away, so they are granted again here
        // before each test.
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        ScreenScaleX = ScreenScaleY = 1.0f;
        // TearDown clears the registered editors and reply entries, so the family has to be
        // registered for each test and not once for the whole run.
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        // The pointers are kept while more devices are added, so the bus must not move a device
        // once it has been handed out.
        contact = &bus.AddDevice(Sub, ContactID, 80, "Garden", QByteArray::fromHex("5A56000000020501"));
        motion = &bus.AddDevice(Sub, MotionID, 125, "Hall", QByteArray::fromHex("5A56000000020701"));
        singleZone = &bus.AddDevice(Sub, SingleZoneID, 124, "Porch", QByteArray::fromHex("5A56000000020801"));
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // a working link.
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        // These rows stand for a finished search. The editor's device list, ModelOf and DIndexOf
        // depend on them, and the remark "found" differs from the names on the bus, so a test can
        // tell which source was shown.
        for (auto [id, type] : {std::pair{ContactID, 80}, std::pair{MotionID, 125}, std::pair{SingleZoneID, 124}})
            SaveSearchedDevice(Sub, id, quint16(type), 0, 0, true, QStringLiteral("found"), true);
    }
    void TearDown() override
    {
        // Most tests leave their window open and rely on this. The windows go first, while the
        // registries and the link they may use still exist.
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        // The link was built on the bus and is released here, while the bus, a member of the
        // fixture, still exists.
        udp.reset();
        TSimLoopbackTest::TearDown();
    }

    // Reads the model from the search row, so that the tests need no model names of their own to
    // build a list entry.
    static QString ModelOf(quint8 deviceID)
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, deviceID});
        return model;
    }

    // DIndex is the key that ties the rows in the sensor working tables to a device. The closing
    // test also uses an empty result as the sign that the device has no row.
    static QString DIndexOf(quint8 deviceID)
    {
        QString dIndex;
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("DIndex"), QString(), dIndex, {Sub, deviceID});
        return dIndex;
    }

    // Goes through OpenDeviceEditor and then looks the window up by its form name. Some tests call
    // this twice and go on using the page pointer from the first call, so a second open must load
    // the new device into the same window instead of building another.
    TfrmSensorTouchPoint* OpenAsTheOnLineListDoes(quint8 deviceID, quint16 type)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = 8;
        device.Model = ModelOf(deviceID);
        // A fatal assertion can't be used in a function that returns a value, so callers check the
        // returned pointer themselves.
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
    }

    // A placeholder can't stand for a table name, so the name is joined into the statement and
    // just the index is bound.
    static int RowsOf(const QString& table, const QString& dIndex)
    {
        QString count;
        GetSearchResultFrmDB("select count(*) as N from " + table + " where DIndex=?", QStringLiteral("N"), QString(),
                             count, {dIndex.toInt()});
        return count.toInt();
    }

    std::size_t SentOf(quint16 op) const { return bus.PayloadsOf(op).size(); }

    TSimBus bus;
    TSimDevice* contact = nullptr;
    TSimDevice* motion = nullptr;
    TSimDevice* singleZone = nullptr;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(SensorTouchPointEditorTest, FromTheMenuNothingIsChosenOrSentUntilADeviceIsChosen)
{
    TMenuWindow how;
    how.FormName = QStringLiteral("frmSensorTouchPoint");
    how.Mode = TWindowOpenMode::New;
    TDeviceToOpen device;
    device.DeviceArea = 8;
    // No address is given and FromDevice is false, so the window opens with nothing to load,
    // unlike an open from the on-line list.
    device.FromDevice = false;
    how.Entry = device;
    ASSERT_TRUE(OpenMenuWindow(how));
    auto* editor = FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(editor->pageSensor->currentWidget(), basic);
    // The three searched devices are offered, but index -1 means none is preselected. A
    // preselected device could be changed by mistake.
    EXPECT_EQ(basic->cboDeviceInDevice->count(), 3);
    EXPECT_EQ(basic->cboDeviceInDevice->currentIndex(), -1);
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(editor->State().WayOfGetData, TWayOfData::Database) << "the way the entry received is kept";

    // A save without a device says so and sends nothing.
    basic->bitbtnModifyDeviceRemarkClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99839")});
    EXPECT_TRUE(bus.Requests.empty());

    // List entries read sub-net, device and model, here "2-7-" and the model. If the text did not
    // match, findText would give -1, nothing would be selected and the checks below would fail.
    basic->cboDeviceInDevice->setCurrentIndex(basic->cboDeviceInDevice->findText(QStringLiteral("%1-%2-%3")
                                                                                  .arg(Sub).arg(MotionID)
                                                                                  .arg(ModelOf(MotionID))));
    basic->cboDeviceInDeviceClick();
    EXPECT_EQ(basic->editDeviceRemark->text(), "found") << "the remark the search kept";
    // One request for the switch state goes out for type 125, while the remark comes from the
    // search row.
    EXPECT_EQ(SentOf(0xE018), 1u);
    EXPECT_EQ(editor->DevType(), 125);
}

TEST_F(SensorTouchPointEditorTest, LocalControlOnlyForTypesOtherThan80)
{
    // Switch 255 is preset to on, so the enable box showing item 1 later proves that the state
    // came from the device.
    PresetSimSensorSwitch(*motion, 255, 255);
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(ContactID, 80);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(basic->maskeditMAC->text(), "5A.56.00.00.00.02.05.01");
    // Type 80 comes first and type 125 second on the same page, so the groups have to be shown
    // again after being hidden. Setting their visibility once, when the page is built, would fail
    // here.
    EXPECT_TRUE(basic->grpEnable->isHidden());
    EXPECT_TRUE(basic->grpSensitivity->isHidden());
    EXPECT_TRUE(basic->grpTouchOffAgain->isHidden());
    EXPECT_EQ(SentOf(0xE018), 0u);

    editor = OpenAsTheOnLineListDoes(MotionID, 125);
    EXPECT_FALSE(basic->grpEnable->isHidden());
    EXPECT_FALSE(basic->grpSensitivity->isHidden());
    EXPECT_FALSE(basic->grpTouchOffAgain->isHidden());
    // The single payload byte is the number of the switch asked for, not its state.
    ASSERT_EQ(bus.PayloadsOf(0xE018), std::vector<QByteArray>{QByteArray(1, char(255))});
    EXPECT_EQ(basic->cboDeviceEnable->currentIndex(), 1) << "switch 255 on: enabled";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(SensorTouchPointEditorTest, RemarkAndMACAlreadyReadAreShownWithoutARequest)
{
    // The two flags mark the remark and MAC as already read. The values differ from those the
    // simulated device holds, so the text on the page shows which source was used.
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
    // Puts the raw byte into the device: 251 - 250 = 1, the lowest level.
    singleZone->Memory["sensitivity"] = QByteArray(1, char(250));
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(SingleZoneID, 124);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    EXPECT_EQ(basic->editSensitivity->value(), 1) << "a stored 250 is level 1";

    // The entry field itself has to accept 101, since the same field serves types with 114 levels.
    // The refusal therefore has to come from the save handler.
    basic->editSensitivity->setValue(101);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(SentOf(0xD826), 0u) << "101 is out of an ordinary type's range";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // Messages accumulate, so the expected one is removed here, and the check further down then
    // covers just the saves in between.
    TestMessages().Clear();
    basic->editSensitivity->setValue(1);
    basic->bitbtnSensitivityClick();
    EXPECT_EQ(bus.PayloadsOf(0xD826).back(), QByteArray(1, char(250)));

    // The level refused for type 124 is valid for type 125 and is stored as 115 - 101 = 14, so the
    // limit has to follow the device now open.
    editor = OpenAsTheOnLineListDoes(MotionID, 125);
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
    // The rights are withdrawn before the window opens, so they already apply while the page
    // loads.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(MotionID, 125);
    ASSERT_NE(editor, nullptr);
    TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
    // Editing is what could enable a save button, so the change handlers run first and the buttons
    // must still be disabled afterwards.
    basic->editDeviceRemarkChange();
    basic->editObjAddressChange();
    basic->editSensitivityChange();
    for (QPushButton* button : {basic->bitbtnModifyDeviceRemark, basic->bitbtnModifySubNetIDAndDeviceID,
                                basic->bitbtnModifyDeviceEnable, basic->bitbtnSensitivity, basic->bitbtnTouchOffAgain,
                                basic->bitbtnUpLoadPic, basic->bitbtnDeletePic})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // Opening the editor already sends read requests, so the count is taken here and compared,
    // instead of expecting none.
    const std::size_t sent = bus.Requests.size();
    // Calling the handlers directly gets past the disabled buttons, so each handler has to check
    // the right by itself.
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
    // 255 is refused as a sub-net number. The device number 6 is valid and stays in its field for
    // the second attempt, where just the sub-net changes.
    basic->editObjSubNetID->setText("255");
    basic->editObjDeviceID->setText("6");
    basic->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(SentOf(0xF005), 0u);
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // A valid one moves the device; the page shows the new address.
    basic->editObjSubNetID->setText("3");
    basic->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(SentOf(0xF005), 1u);
    EXPECT_EQ(basic->lblSubNetIDValue->text(), "3");
    EXPECT_EQ(basic->lblDeviceIDValue->text(), "6");
    // The editor's own text for the device must follow the move too, not just the two labels.
    EXPECT_EQ(editor->DevText(), "3-6-" + basic->lblDeviceTypeValue->text());
}

TEST_F(SensorTouchPointEditorTest, ClosingEmptiesOnlyTheSwitchSensorsWorkingRows)
{
    // A device of another type, whose rows must survive the closing.
    SaveSearchedDevice(Sub, 30, 1, 0, 0, true, QStringLiteral("Dimmer"), true);
    const QString sensorRow = DIndexOf(MotionID);
    const QString otherRow = DIndexOf(30);
    // An empty index would turn into 0 below and the rows would belong to no device, so the test
    // stops here if the row is missing.
    ASSERT_FALSE(otherRow.isEmpty());
    for (const QString& dIndex : {sensorRow, otherRow}) {
        ExecSQL(QStringLiteral("insert into tmpSensorTypeInfo (DIndex, SensorType, ActionType, DelayTime,"
                               " IsHadUpdatedDelayTime) values (?, 0, 1, 5, 1)"),
                {dIndex.toInt()});
        ExecSQL(QStringLiteral("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID)"
                               " values (?, 0, 0, 0)"),
                {dIndex.toInt()});
    }
    // The window opens for device 5 although the rows belong to device 7. Closing therefore has to
    // clear the rows of switch sensors in general, not just those of the device shown.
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
    // Both passes use the same sensor, with a different remark, level and pair of settings. What
    // the first pass left in the device can't satisfy the second.
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        // The language is switched before the window opens, because its title and texts are
        // compared in that language.
        OpenLanguageFile(language);
        LanguageType = language;
        const QString remark = language == 0 ? QStringLiteral("门厅") : QStringLiteral("Hall east");
        const int level = language == 0 ? 30 : 90;
        const int enableItem = language == 0 ? 0 : 1;

        TfrmSensorTouchPoint* editor = OpenAsTheOnLineListDoes(MotionID, 125);
        ASSERT_NE(editor, nullptr);
        TSensorTouchPointDevicePage* basic = editor->tabsheetDeviceInfo;
        EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(125));
        basic->editDeviceRemark->setText(remark);
        basic->editDeviceRemarkChange();
        // click() does nothing on a disabled button, so this also checks that editing the remark
        // left the button enabled.
        basic->bitbtnModifyDeviceRemark->click();
        basic->cboDeviceEnable->setCurrentIndex(enableItem);
        basic->bitbtnModifyDeviceEnableClick();
        basic->editSensitivity->setValue(level);
        basic->bitbtnSensitivityClick();
        // This setting gets the opposite of the enable setting, so mixing up the two when writing
        // or reading would show.
        basic->cboTouchOffAgain->setCurrentIndex(1 - enableItem);
        basic->bitbtnTouchOffAgainClick();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        // The byte is checked in the device's memory: 115 - 30 = 85 in the first pass and 115 - 90
        // = 25 in the second.
        EXPECT_EQ(motion->Memory["sensitivity"], QByteArray(1, char(115 - level)));

        // Without clearing the page, the values just typed would still be there and the comparison
        // would pass even if nothing was read back.
        basic->ClearPage();
        editor->pomnuitemRefreshInDeviceClick();
        EXPECT_EQ(basic->editDeviceRemark->text(), remark);
        EXPECT_EQ(basic->cboDeviceEnable->currentIndex(), enableItem);
        EXPECT_EQ(basic->editSensitivity->value(), level);
        EXPECT_EQ(basic->cboTouchOffAgain->currentIndex(), 1 - enableItem);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        // Removes the window, so the next pass builds a new one in its own language.
        delete editor;
    }
}

} // namespace
