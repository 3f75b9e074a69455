// The logic editor's system page against the simulated 1102 and 1106 over UDP on loopback: clock, location (with
// the prayer settings on the 1106) and broadcast flag as an installer reads, edits and saves them in both
// languages; the checks that keep a wrong field off the bus; the city list; and the conversions of the page's
// prayer controls and a city's location into what the device and the page take.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "devices/logic/pages/unitLogicCityPanel.h"
#include "devices/logic/pages/unitLogicSysSetupPage.h"
#include "devices/logic/pages/zanLogicSysSetupValues.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace test_LogicSysSetupPage {

namespace {

// Checks the system page from its value conversions up to the bytes it sends. Two plain tests feed
// numbers to the conversion functions; the fixture's tests run once per language, open the editor
// on the simulated device, work the widgets and then look at both the widgets and the payloads the
// bus recorded for an operation code. Showing the system page is what starts the reading, so
// language, user rights and a silenced device have to be set up before that.
TEST(LogicPrayerSettings, TheControlsBecomeTheFourteenBytesInTheirOrder)
{
    TLogicPrayerView controls;
    controls.MethodEnabled = true;
    controls.Method = 2;
    // The item counts from 0 and goes out counted from 1, so 5 becomes byte 6.
    controls.MethodItem = 5;
    // Angles are sent in tenths of a degree. The list starts at 10 and climbs in half degrees:
    // item 16 is 10 + 16 x 0.5 = 18, sent as 180, and item 17 is sent as 185.
    controls.AtanItems = {16, 17, 0};   // "18", "18.5", "10"
    // The fourth value is taken from its text and sent as it stands, 90 and not 900.
    controls.Atan4Text = QStringLiteral("90");
    controls.Asre1 = 3;
    controls.Aser2 = 4;
    controls.SaveTime = true;
    controls.Adjustments = {5, 6, 7, 8};
    // The bytes are the enable flag, method, item, three angles, the fourth value, the two Asr
    // choices, the save-time flag and four adjustments: 1 + 1 + 1 + 3 + 1 + 2 + 1 + 4 = 14.
    EXPECT_EQ(LogicPrayerSettingsOf(controls, {}),
              (TLogicPrayerSettings{1, 2, 6, 180, 185, 100, 90, 3, 4, 1, 5, 6, 7, 8}));

    // Neither method radio checked and angle lists with nothing chosen: those bytes stay what they were.
    controls.MethodEnabled = false;
    controls.Method = 0;
    // Only the middle angle is chosen: item 2 is 11 degrees, so 110 replaces 151, while 150 and
    // 152 stay. The emptied text below likewise leaves 60 in place.
    controls.AtanItems = {-1, 2, -1};
    controls.Atan4Text.clear();
    const TLogicPrayerSettings previous{1, 2, 3, 150, 151, 152, 60, 0, 0, 0, 0, 0, 0, 0};
    const TLogicPrayerSettings bytes = LogicPrayerSettingsOf(controls, previous);
    // Of the previous first three bytes 1, 2, 3, the flag becomes 0 because it is always taken
    // from its box, the method stays 2, and the item becomes 6 because it is still 5 in the
    // controls.
    EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 7), (std::vector<int>{0, 2, 6, 150, 110, 152, 60}));
}

// The sign is kept apart from the number because a whole degree of 0 cannot carry one: -0.12 has
// to become "-", 0 and 7.
TEST(LogicCityFields, DegreesBecomeSignsWholeMinutesAndTheZoneItsItem)
{
    // Minutes are rounded, not cut: 0.31 x 60 = 18.6 gives 19, and 0.87 x 60 = 52.2 gives 52. A
    // zone of -3.5 splits into "-03" and "30", and zone 0 is written "00" without a sign.
    const struct {
        double Latitude, Longitude, Zone;
        const char* LatSign;
        int Lat, LatMin;
        const char* LonSign;
        int Lon, LonMin;
        const char* ZoneText;
        const char* ZoneMinutes;
    } cases[] = {
        {0.31, 116.40, 8, "+", 0, 19, "+", 116, 24, "+08", "00"},
        {19.08, 72.88, 5.5, "+", 19, 5, "+", 72, 53, "+05", "30"},
        {-33.87, -58.38, -3.5, "-", 33, 52, "-", 58, 23, "-03", "30"},
        {51.5, -0.12, 0, "+", 51, 30, "-", 0, 7, "00", "00"},
        {-6.21, 151.21, 10, "-", 6, 13, "+", 151, 13, "+10", "00"},
    };
    for (const auto& c : cases) {
        const TLogicCityFields f = LogicCityFields(c.Latitude, c.Longitude, c.Zone);
        EXPECT_EQ(std::tuple(f.LatitudeSign, f.Latitude, f.LatitudeMinute),
                  std::tuple(QString(c.LatSign), c.Lat, c.LatMin)) << c.Latitude;
        EXPECT_EQ(std::tuple(f.LongitudeSign, f.Longitude, f.LongitudeMinute),
                  std::tuple(QString(c.LonSign), c.Lon, c.LonMin)) << c.Longitude;
        EXPECT_EQ(std::pair(f.TimeZoneText, f.TimeZoneMinuteText), std::pair(QString(c.ZoneText), QString(c.ZoneMinutes)))
            << c.Zone;
    }
}

// The test parameter is the language number, used both to open the language file and as
// LanguageType.
class LogicSysSetupTest : public TLogicEditorTest, public ::testing::WithParamInterface<int> {
protected:
    // The editor opened from the on-line list in the language, its system page shown (which reads the device).
    TLogicSysSetupPage* OpenSysPage(quint8 deviceID, quint16 type)
    {
        OpenLanguageFile(GetParam());
        LanguageType = GetParam();
        editor = OpenAsTheOnLineListDoes(deviceID, type);
        if (!editor)
            return nullptr;
        editor->page->setCurrentWidget(editor->tabsheetSysSetup);
        return editor->tabsheetSysSetup;
    }
    // Real key presses go through the field's validator and emit textEdited, which setText would
    // not do. Selecting everything first makes the new text replace the old.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The activated signal is emitted by hand because setCurrentIndex does not send it. A text
    // missing from the list ends only this helper, so the calling test records the failure and
    // carries on.
    static void Choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // A check box or radio takes a click on its box, not beyond its text.
    static void Tick(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Returns the latest payload sent under the operation code, or an empty array if there was
    // none, so that a comparison fails instead of reaching into an empty list.
    QByteArray LastPayload(quint16 op) const
    {
        const std::vector<QByteArray> sent = bus.PayloadsOf(op);
        return sent.empty() ? QByteArray() : sent.back();
    }
    TfrmLogicDevice* editor = nullptr;
};

TEST_P(LogicSysSetupTest, The1106LocationIsSavedWithItsPrayerSettingsAndReadBack)
{
    TLogicSysSetupPage* sys = OpenSysPage(92, 1106);
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->cboDeviceInSys->currentText(), CurLogicDeviceText);
    EXPECT_FALSE(sys->gbBroadCaseTime->isHidden()) << "clock and location were read";
    EXPECT_FALSE(sys->rgroupMethod->isHidden());
    EXPECT_FALSE(sys->btnSelectCity->isHidden());

    Choose(sys->cboSignLatitude, "-");
    Type(sys->editLatitude, "30");
    Type(sys->editLatitudeMinute, "15");
    Choose(sys->cboSignLongitude, "+");
    Type(sys->editLongitude, "95");
    Type(sys->editLongitudeMinute, "5");
    Choose(sys->cboTimeZone, "-05");
    Type(sys->editMinuteInTimeZone, "30");
    Tick(sys->chbMethodEnable);
    ASSERT_TRUE(sys->chbMethodEnable->isChecked());
    Tick(sys->rbtnMethod2);
    // Item 5 is method 6. It opens the first angle list and leaves the third disabled, which is
    // why no third angle is chosen below.
    Tick(sys->rgroupMethodItems[5]);
    EXPECT_TRUE(sys->seditAtan[0]->isEnabled());
    EXPECT_FALSE(sys->seditAtan[2]->isEnabled());
    Choose(sys->seditAtan[0], "18");
    Choose(sys->seditAtan[1], "18.5");
    Choose(sys->seditAtan[3], "90");
    // Opening the page has already read the location, so the reads are counted here to single out
    // the one that follows the save.
    const std::size_t readsBefore = bus.PayloadsOf(0xDA04).size();
    // A disabled button swallows mouse clicks, so this is asserted first to keep a missing payload
    // from being misread.
    ASSERT_TRUE(sys->bitbtnModifyLatitudeLongitude->isEnabled());
    QTest::mouseClick(sys->bitbtnModifyLatitudeLongitude, Qt::LeftButton);

    const QByteArray sent = LastPayload(0xDA06);
    // Seven location bytes are followed by the fourteen prayer bytes.
    ASSERT_EQ(sent.size(), 21);
    // A minus sign goes onto the minutes as well as the degrees: 30 and 15 south become -30 and
    // -15, and zone -05 with 30 minutes becomes -5 and -30.
    EXPECT_EQ(sent.left(7), BytesOf({quint8(-30), quint8(-15), 0, 95, 5, quint8(-5), quint8(-30)}));
    // The Isha angle of method 6 was not chosen: the device's own (0 in the simulator) goes back.
    EXPECT_EQ(sent.mid(7, 7), BytesOf({1, 2, 6, 180, 185, 0, 90}));
    EXPECT_EQ(bus.PayloadsOf(0xDA04).size(), readsBefore + 1) << "the location is read again";
    // After a successful save the button goes off again until something is edited.
    EXPECT_FALSE(sys->bitbtnModifyLatitudeLongitude->isEnabled());

    // The device chosen again shows what it keeps.
    emit sys->cboDeviceInSys->activated(sys->cboDeviceInSys->currentIndex());
    EXPECT_EQ(sys->cboSignLatitude->currentText(), "-");
    EXPECT_EQ(std::pair(sys->editLatitude->text(), sys->editLatitudeMinute->text()), std::pair(QString("30"), QString("15")));
    EXPECT_EQ(std::pair(sys->cboTimeZone->currentText(), sys->editMinuteInTimeZone->text()),
              std::pair(QString("-05"), QString("30")));
    EXPECT_TRUE(sys->chbMethodEnable->isChecked());
    EXPECT_TRUE(sys->rbtnMethod2->isChecked());
    EXPECT_TRUE(sys->rgroupMethodItems[5]->isChecked());
    EXPECT_EQ(std::pair(sys->seditAtan[0]->currentText(), sys->seditAtan[1]->currentText()),
              std::pair(QString("18"), QString("18.5")));
    EXPECT_EQ(sys->seditAtan[3]->currentText(), "90");
    EXPECT_FALSE(sys->lbTimeForPray->isHidden());
    EXPECT_TRUE(sys->lblSunriseValue->isHidden()) << "the prayer times are listed instead";
}

TEST_P(LogicSysSetupTest, The1102ClockAndBroadcastFlagAreSavedAndReadBack)
{
    TLogicSysSetupPage* sys = OpenSysPage(90, 1102);
    ASSERT_NE(sys, nullptr);
    EXPECT_TRUE(sys->rgroupMethod->isHidden());
    EXPECT_TRUE(sys->chbMethodEnable->isHidden());
    EXPECT_FALSE(sys->lblSunriseValue->isHidden());
    EXPECT_FALSE(sys->lblSunriseValue->text().isEmpty()) << "the device's sunrise";

    sys->dtpDate->setDate(QDate(2027, 3, 14));   // a Sunday
    // The weekday label follows the date at once. Sunday has the number 0, which is also the last
    // byte of the clock payload below.
    EXPECT_EQ(sys->lblWeekValue->text(), GetWeekNoteFrmWeekID(0));
    sys->spineditHour->setValue(21);
    sys->spineditMinute->setValue(5);
    sys->spineditSecond->setValue(9);
    QTest::mouseClick(sys->bitbtnModifyDate, Qt::LeftButton);
    // The year is sent as its last two digits, 27 for 2027, followed by month, day, hour, minute,
    // second and weekday.
    EXPECT_EQ(LastPayload(0xDA02), BytesOf({27, 3, 14, 21, 5, 9, 0}));
    EXPECT_FALSE(sys->bitbtnModifyDate->isEnabled());

    sys->chkBroadCaseTime->setChecked(true);
    QTest::mouseClick(sys->btnSave, Qt::LeftButton);
    EXPECT_EQ(LastPayload(0xDA42), BytesOf({1}));
    // Unlike the clock and location buttons, this one stays enabled after its save.
    EXPECT_TRUE(sys->btnSave->isEnabled());

    // The box is cleared without saving, so finding it checked further down proves that the flag
    // was read from the device.
    sys->chkBroadCaseTime->setChecked(false);
    emit sys->cboDeviceInSys->activated(sys->cboDeviceInSys->currentIndex());
    EXPECT_EQ(sys->dtpDate->date(), QDate(2027, 3, 14));
    EXPECT_EQ(sys->spineditHour->value(), 21);
    EXPECT_TRUE(sys->chkBroadCaseTime->isChecked());
}

// Two kinds of check are covered: fields that correct themselves while being typed in, and values
// that are let through and then stopped at saving.
TEST_P(LogicSysSetupTest, BadFieldsAreToldAndNothingIsSent)
{
    TLogicSysSetupPage* sys = OpenSysPage(90, 1102);
    ASSERT_NE(sys, nullptr);
    Type(sys->editLatitude, "95");
    // Degrees above the limit are pulled back to it, 95 to 90.
    EXPECT_EQ(sys->editLatitude->text(), "90");
    Type(sys->editLatitude, "-30");
    EXPECT_EQ(std::pair(sys->cboSignLatitude->currentText(), sys->editLatitude->text()),
              std::pair(QString("-"), QString("30"))) << "the sign moves to its list";
    Type(sys->editLongitudeMinute, "75");
    // Minutes out of range fall back to 0 and not to the nearest limit, so 75 does not become 59.
    EXPECT_EQ(sys->editLongitudeMinute->text(), "0");

    // "N/A" in the zone's minutes, as a device may report it, is refused at saving.
    Type(sys->editMinuteInTimeZone, "N/A");
    // Earlier messages are dropped, so that one found below belongs to this save.
    TestMessages().Clear();
    QTest::mouseClick(sys->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
    EXPECT_TRUE(bus.PayloadsOf(0xDA06).empty());
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    // The focus moves to the wrong field and the button stays on, so the installer can correct the
    // entry and save again.
    EXPECT_TRUE(sys->editMinuteInTimeZone->hasFocus());
    EXPECT_TRUE(sys->bitbtnModifyLatitudeLongitude->isEnabled());

    // An hour out of range is told and not sent.
    sys->spineditHour->setValue(24);
    TestMessages().Clear();
    QTest::mouseClick(sys->bitbtnModifyDate, Qt::LeftButton);
    EXPECT_TRUE(bus.PayloadsOf(0xDA02).empty());
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    EXPECT_TRUE(sys->bitbtnModifyDate->isEnabled());
}

TEST_P(LogicSysSetupTest, ACityFillsTheLocationAndEachCountryIsListedOnce)
{
    TLogicSysSetupPage* sys = OpenSysPage(92, 1106);
    ASSERT_NE(sys, nullptr);
    TLogicCityPanel* cities = sys->panelCityInfo;
    QTest::mouseClick(sys->btnSelectCity, Qt::LeftButton);
    // The second click shows that opening the chooser again neither lists the countries twice nor
    // closes it.
    QTest::mouseClick(sys->btnSelectCity, Qt::LeftButton);
    EXPECT_FALSE(cities->isHidden());
    ASSERT_EQ(cities->listCountry->findItems(QStringLiteral("China"), Qt::MatchExactly).size(), 1);
    // value(0) gives a null item when nothing matches, and the count of cities below then fails
    // rather than the lookup crashing.
    cities->listCountry->setCurrentItem(cities->listCountry->findItems(QStringLiteral("Iran"), Qt::MatchExactly).value(0));
    cities->listCountryClick();
    ASSERT_EQ(cities->listCity->count(), 1);
    cities->listCity->setCurrentRow(0);
    cities->listCityClick();
    // Tehran: 35.69, 51.39, zone 3.5.
    EXPECT_EQ(std::tuple(sys->cboSignLatitude->currentText(), sys->editLatitude->text(), sys->editLatitudeMinute->text()),
              std::tuple(QString("+"), QString("35"), QString("41")));
    EXPECT_EQ(std::pair(sys->editLongitude->text(), sys->editLongitudeMinute->text()), std::pair(QString("51"), QString("23")));
    EXPECT_EQ(std::pair(sys->cboTimeZone->currentText(), sys->editMinuteInTimeZone->text()),
              std::pair(QString("+03"), QString("30")));
    QTest::mouseClick(cities->btnOK, Qt::LeftButton);
    EXPECT_TRUE(cities->isHidden());
    EXPECT_EQ(sys->btnSelectCity->text(), "Tehran");
    QTest::mouseClick(sys->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
    // Picking a city only fills in the fields. The location reaches the device with this save, all
    // positive for north and east.
    EXPECT_EQ(LastPayload(0xDA06).left(7), BytesOf({35, 41, 0, 51, 23, 3, 30}));
}

// The city chooser lies over the location as a level of its own: Esc, wherever the focus is in the window, closes
// the chooser only, and the window keeps the location a city filled in, ready to save; the next Esc closes the
// window. Closed with no city chosen (Save or Esc), the city button keeps its caption.
TEST_P(LogicSysSetupTest, EscClosesOnlyTheCityChooserAndNoCityLeavesTheButtonItsCaption)
{
    TLogicSysSetupPage* sys = OpenSysPage(92, 1106);
    ASSERT_NE(sys, nullptr);
    // A QPointer turns null when its window is deleted, so the checks after each Esc can tell a
    // closed window without touching freed memory.
    QPointer<TfrmLogicDevice> window = editor;
    window->activateWindow();
    // Key presses are routed by focus, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    TLogicCityPanel* cities = sys->panelCityInfo;
    const QString caption = sys->btnSelectCity->text();
    ASSERT_FALSE(caption.isEmpty());
    // The key goes to the native window and not to a chosen widget, so Qt delivers it to whatever
    // has the focus, as it does with a real key press.
    const auto escape = [&] { QTest::keyClick(window->windowHandle(), Qt::Key_Escape); };
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "closed by Esc" : "closed by Save");
        QTest::mouseClick(sys->btnSelectCity, Qt::LeftButton);
        ASSERT_TRUE(cities->isVisible());
        if (byEscape)
            escape();
        else
            QTest::mouseClick(cities->btnOK, Qt::LeftButton);
        EXPECT_FALSE(cities->isVisible());
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_EQ(sys->btnSelectCity->text(), caption) << "no city was chosen";
    }
    QTest::mouseClick(sys->btnSelectCity, Qt::LeftButton);
    // A list view takes its mouse events on the viewport, so the click is aimed at the item's
    // rectangle there. A missing item ends only this lambda.
    const auto click = [](QListWidget* list, const QString& text) {
        QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    click(cities->listCountry, QStringLiteral("Iran"));
    click(cities->listCity, QStringLiteral("Tehran"));
    sys->editLatitudeMinute->setFocus();   // the focus anywhere in the window, beside the chooser
    escape();
    EXPECT_FALSE(cities->isVisible());
    ASSERT_TRUE(window && window->isVisible()) << "one Esc closed the window under the chooser";
    // Tehran: 35.69 north, 51.39 east, zone +3.5.
    EXPECT_EQ(std::tuple(sys->editLatitude->text(), sys->editLatitudeMinute->text(), sys->editLongitude->text(),
                         sys->editLongitudeMinute->text(), sys->cboTimeZone->currentText(), sys->editMinuteInTimeZone->text()),
              std::tuple(QString("35"), QString("41"), QString("51"), QString("23"), QString("+03"), QString("30")));
    EXPECT_TRUE(sys->bitbtnModifyLatitudeLongitude->isEnabled());
    EXPECT_EQ(sys->btnSelectCity->text(), "Tehran");
    escape();
    // The window may be hidden or deleted by closing, and either counts as closed.
    EXPECT_TRUE(!window || !window->isVisible()) << "the second Esc closes the window";
}

TEST_P(LogicSysSetupTest, WithoutTheModifyRightNothingCanBeSaved)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TLogicSysSetupPage* sys = OpenSysPage(90, 1102);
    ASSERT_NE(sys, nullptr);
    // These edits would otherwise enable the clock and location buttons.
    Type(sys->editLatitude, "12");
    sys->spineditHour->setValue(3);
    for (QPushButton* save : {sys->bitbtnModifyDate, sys->bitbtnModifyLatitudeLongitude, sys->btnSave})
        EXPECT_FALSE(save->isEnabled()) << save->objectName().toStdString();
    // A disabled button ignores clicks, so the handlers are called directly to show that they
    // refuse by themselves too.
    sys->btnSaveClick();
    sys->bitbtnModifyDateClick();
    EXPECT_TRUE(bus.PayloadsOf(0xDA42).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xDA02).empty());
}

TEST_P(LogicSysSetupTest, ADeviceWhoseClockIsNotReadKeepsTheBroadcastGroupHidden)
{
    OpenLanguageFile(GetParam());
    LanguageType = GetParam();
    editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    // The device goes silent only after the editor has opened, so the failure falls on the page's
    // own reading. OpenSysPage cannot be used here because it shows the page straight away.
    bus.FindDevice(1, 90)->Silent = true;
    editor->page->setCurrentWidget(editor->tabsheetSysSetup);
    TLogicSysSetupPage* sys = editor->tabsheetSysSetup;
    EXPECT_TRUE(sys->gbBroadCaseTime->isHidden());
    // The clock is read first and the location is asked for only when that succeeded.
    EXPECT_TRUE(bus.PayloadsOf(0xDA04).empty()) << "no location asked after the clock failed";
    EXPECT_TRUE(sys->editLatitude->text().isEmpty());
}

// Each TEST_P above runs twice, once for language 0 and once for 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LogicSysSetupTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_LogicSysSetupPage
