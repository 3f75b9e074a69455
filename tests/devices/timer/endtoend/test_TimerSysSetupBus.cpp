// The timer's system-setup page against the simulated 101 and 104 over UDP on loopback: the clock and the location
// as an installer reads, edits and saves them in both languages, the checks that keep a wrong field from being
// sent, a save the timer refuses or leaves unanswered, and the conversion of what the page shows into what the
// timer gets.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <QDateEdit>
#include <QSpinBox>

#include <functional>

namespace test_TimerSysSetupBus {

namespace {

using namespace timer_bus;

// Drives the system-setup page with clicks and typed keys and compares what it shows, and what the
// simulated bus recorded under each op code, with expected values. Two plain tests at the top
// check the weekday and location conversions without a window. The others go through OpenSysPage,
// which leaves the editor pointer set and the page already read from the timer: 0xD04E and 0xD000
// are the reads, 0xD002 saves the clock and 0xD050 the location. The bus record and the message
// recorder both accumulate, so tests clear the messages or take a count before the step they
// measure.
class TimerSysSetupBus : public TTimerEditorBusTest {
protected:
    // The editor opened on the timer from the on-line list, its system page entered.
    TTimerSysSetupPage* OpenSysPage(quint8 language, quint8 deviceID)
    {
        editor = Open(language, deviceID);
        // A failed open comes back as null, so callers assert on the page before touching it.
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetSysSetup);
        return editor->tabsheetSysSetup;
    }
    static void Choose(QComboBox* list, int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the next line emits it by hand. An index of -1 from a failed findText would clear the
        // choice instead, so the text looked up has to be in the list.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    TfrmTimer* editor = nullptr;
};

TEST(TimerWeekDay, TheBusCountsFromSunday)
{
    // Qt numbers Monday 1 to Sunday 7, so only Sunday changes: 7 becomes 0, while Monday stays 1
    // and Saturday 6.
    EXPECT_EQ(BusWeekDayOf(QDate(2026, 12, 13)), 0);   // a Sunday
    EXPECT_EQ(BusWeekDayOf(QDate(2026, 12, 14)), 1);
    EXPECT_EQ(BusWeekDayOf(QDate(2026, 12, 12)), 6);   // a Saturday
}

TEST(TimerLocation, SignsGoWithTheirDegreesAndMinutesAndTheZoneWithItsMinutes)
{
    // Each row gives the texts as the page holds them and the six signed numbers expected. In the
    // second row 0 degrees 7 minutes west becomes 0 and -7: zero has no sign, so the minutes alone
    // carry the direction. In the third the zone "00" with "30" gives 0 and 30.
    const struct {
        const char* LatSign;
        const char* Lat;
        const char* LatMin;
        const char* LonSign;
        const char* Lon;
        const char* LonMin;
        const char* Zone;
        const char* ZoneMin;
        std::array<int, 6> Sent;   // latitude, its minutes, longitude, its minutes, zone, its minutes
    } cases[] = {
        {"-", "33", "52", "+", "151", "12", "+10", "00", {-33, -52, 151, 12, 10, 0}},
        {"+", "51", "30", "-", "0", "7", "-03", "30", {51, 30, 0, -7, -3, -30}},
        {"", "12", "5", "", "100", "9", "00", "30", {12, 5, 100, 9, 0, 30}},   // no sign chosen: positive
        {"-", "0", "0", "-", "180", "59", "+13", "45", {0, 0, -180, -59, 13, 45}},
    };
    for (const auto& c : cases) {
        const std::optional<TTimerLocation> location =
            TimerLocationOf(c.LatSign, c.Lat, c.LatMin, c.LonSign, c.Lon, c.LonMin, c.Zone, c.ZoneMin);
        ASSERT_TRUE(location.has_value()) << c.Lat;
        // The whole array is compared at once, and the extra parentheses keep the commas in its
        // braces from being read as macro arguments.
        EXPECT_EQ((std::array<int, 6>{location->Latitude, location->LatitudeMinute, location->Longitude,
                                       location->LongitudeMinute, location->TimeZone, location->TimeZoneMinute}),
                  c.Sent)
            << c.Lat;
    }
    // Minutes run to 59, so "60" is the first value too large; the other two are no numbers at
    // all. Everything else in the call is valid, so the zone's minutes alone cause the empty
    // result.
    for (const char* zoneMinutes : {"N/A", "60", ""})
        EXPECT_FALSE(TimerLocationOf("+", "1", "1", "+", "1", "1", "+01", zoneMinutes)) << zoneMinutes;
    EXPECT_FALSE(TimerLocationOf("+", "91", "1", "+", "1", "1", "+01", "0"));
    // An empty zone is refused, unlike an empty sign, which counts as plus.
    EXPECT_FALSE(TimerLocationOf("+", "1", "1", "+", "1", "1", "", "0")) << "no zone chosen";
}

TEST_F(TimerSysSetupBus, ClockAndLocationAreWrittenAndReadBackInBothLanguagesOnBothModels)
{
    // Each language is paired with the other model, so two passes cover both languages and both
    // models, though not every combination.
    const struct {
        quint8 Language;
        quint8 DeviceID;
    } cases[] = {{0, Newer}, {1, Older}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Language).arg(c.DeviceID).toStdString());
        TTimerSysSetupPage* page = OpenSysPage(c.Language, c.DeviceID);
        ASSERT_NE(page, nullptr);
        // The device page's timer, read from the device: 12 December 2026, 08:30:00, and London.
        EXPECT_EQ(page->cboDeviceInSys->currentText(), editor->tabsheetDevice->cboDeviceInDevice->currentText());
        EXPECT_EQ(page->dtpDate->date(), QDate(2026, 12, 12));
        // 12 December 2026 is a Saturday, day 6 in the bus count.
        EXPECT_EQ(page->lblWeekValue->text(), GetWeekNoteFrmWeekID(6));
        EXPECT_EQ(page->spineditHour->value(), 8);
        EXPECT_EQ(page->spineditMinute->value(), 30);
        EXPECT_EQ(page->cboSignLatitude->currentText(), "+");
        EXPECT_EQ(page->editLatitude->text() + "/" + page->editLatitudeMinute->text(), "51/30");
        EXPECT_EQ(page->cboSignLongitude->currentText(), "-") << "0 degrees show the minus";
        EXPECT_EQ(page->editLongitude->text() + "/" + page->editLongitudeMinute->text(), "0/7");
        EXPECT_EQ(page->cboTimeZone->currentText(), "00");
        EXPECT_EQ(page->editMinuteInTimeZone->text(), "00");
        EXPECT_TRUE(page->bitbtnModifyDate->isEnabled()) << "the time shown can be set again";
        EXPECT_FALSE(page->bitbtnModifyLatitudeLongitude->isEnabled()) << "the location shown is nothing to save";

        // The clock: the last day the year byte holds.
        page->dtpDate->setDate(QDate(2099, 12, 31));
        // The old hour is selected first so that the typed digits replace the 8 instead of joining
        // it.
        page->spineditHour->setFocus();
        page->spineditHour->selectAll();
        QTest::keyClicks(page->spineditHour, "17");
        QTest::mouseClick(page->bitbtnModifyDate, Qt::LeftButton);
        // The check for an empty list has to stop the test here, because back() on an empty
        // container is undefined.
        ASSERT_FALSE(bus.PayloadsOf(0xD002).empty());
        // The year goes as its distance from 2000, so 2099 is sent as 99. Hour 17 is the typed one
        // and minute 30 is still the value read from the timer. The record keeps growing over both
        // passes, so back() picks the latest save.
        EXPECT_EQ(bus.PayloadsOf(0xD002).back(), BytesOf({99, 12, 31, 0, 17, 30, 0, 0}));
        EXPECT_FALSE(page->bitbtnModifyDate->isEnabled());

        // The location: south 33 degrees 52, east 151 degrees 12, zone +10; the minus typed goes to the sign.
        Retype(page->editLatitude, "-33");
        EXPECT_EQ(page->cboSignLatitude->currentText(), "-");
        EXPECT_EQ(page->editLatitude->text(), "33");
        Retype(page->editLatitudeMinute, "52");
        // Index 0 is the plus; the page came up with the minus for London's 7 minutes west.
        Choose(page->cboSignLongitude, 0);
        Retype(page->editLongitude, "151");
        Retype(page->editLongitudeMinute, "12");
        Choose(page->cboTimeZone, page->cboTimeZone->findText("+10"));
        QTest::mouseClick(page->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
        ASSERT_FALSE(bus.PayloadsOf(0xD050).empty());
        // Negative values go as two's complement bytes: -33 is 256 - 33 = 223 = 0xDF and -52 is
        // 204 = 0xCC. The longitude takes two bytes, high one first, since 151 does not fit a
        // signed byte: 0x00 0x97. Then come 12 minutes, zone 10 and zone minutes 0.
        EXPECT_EQ(bus.PayloadsOf(0xD050).back(), BytesOf({0xDF, 0xCC, 0x00, 0x97, 0x0C, 0x0A, 0x00}));
        EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());

        // Read back with the refresh.
        QTest::mouseClick(page->bitbtnRefreshDate, Qt::LeftButton);
        // The refresh fills the fields from the timer again, so these values have made the full
        // trip out and back, the year byte 99 returning as 2099.
        EXPECT_EQ(page->dtpDate->date(), QDate(2099, 12, 31));
        EXPECT_EQ(page->spineditHour->value(), 17);
        EXPECT_EQ(page->cboSignLatitude->currentText(), "-");
        EXPECT_EQ(page->editLatitude->text() + "/" + page->editLatitudeMinute->text(), "33/52");
        EXPECT_EQ(page->cboSignLongitude->currentText(), "+");
        EXPECT_EQ(page->editLongitude->text() + "/" + page->editLongitudeMinute->text(), "151/12");
        EXPECT_EQ(page->cboTimeZone->currentText(), "+10");

        // Back on the device page: the same timer, nothing read again.
        const std::size_t remarkReads = bus.PayloadsOf(0x000E).size();
        // The count is taken before the tab changes, so one more 0x000E request caused by the
        // change would show as a difference.
        editor->pageTimer->setCurrentWidget(editor->tabsheetDevice);
        EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), page->cboDeviceInSys->currentText());
        EXPECT_EQ(bus.PayloadsOf(0x000E).size(), remarkReads);
        editor->close();
        // Deferred deletes wait for an event loop the test never returns to, so they are flushed
        // here before the next pass opens another editor. Neither page nor editor may be used
        // after this until OpenSysPage sets them again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TimerSysSetupBus, WhatIsTypedIsCheckedWhereItIsTyped)
{
    TTimerSysSetupPage* page = OpenSysPage(1, Newer);
    ASSERT_NE(page, nullptr);
    TestMessages().Clear();
    Retype(page->editLatitude, "-");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "a minus alone is the start of a number";
    EXPECT_EQ(page->cboSignLatitude->currentText(), "-");
    EXPECT_TRUE(page->editLatitude->text().isEmpty());

    // Left is what the field holds after the one message: degrees fall back to their limit,
    // minutes to 0. For "-91" the minus moves to the sign list and 91 becomes 90.
    const struct {
        QLineEdit* Edit;
        const char* Typed;
        const char* Left;
    } cases[] = {{page->editLatitude, "-91", "90"}, {page->editLongitude, "181", "180"},
                 {page->editLatitudeMinute, "60", "0"}, {page->editLongitudeMinute, "75", "0"},
                 {page->editMinuteInTimeZone, "61", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TestMessages().Clear();
        Retype(c.Edit, c.Typed);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_EQ(c.Edit->text(), c.Left);
    }
    TestMessages().Clear();
    page->spineditMinute->setFocus();
    page->spineditMinute->selectAll();
    QTest::keyClicks(page->spineditMinute, "60");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // The clock's minute follows the same rule as the location's minutes: 60 is told once and
    // becomes 0.
    EXPECT_EQ(page->spineditMinute->value(), 0);
}

TEST_F(TimerSysSetupBus, AWrongLocationFieldKeepsEverythingFromBeingSent)
{
    TTimerSysSetupPage* page = OpenSysPage(1, Newer);
    ASSERT_NE(page, nullptr);
    // Text set from code does not count as a user's edit in Qt (no textEdited), so the "x" gets in
    // without the check made while typing and is left for the save to find.
    for (QLineEdit* edit : {page->editLatitude, page->editLatitudeMinute, page->editLongitude,
                            page->editLongitudeMinute})
        edit->setText("x");
    Choose(page->cboTimeZone, page->cboTimeZone->findText("+01"));   // an edit: the Save comes on
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
    // One press, one box: the first field that is wrong, focused to be typed again.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00053")});
    EXPECT_TRUE(page->editLatitude->hasFocus());
    EXPECT_TRUE(bus.PayloadsOf(0xD050).empty());
    // With the latitude right, the next press stops at the following field, its minutes. The
    // checks run in field order and end at the first failure, so message and focus move on
    // together.
    page->editLatitude->setText("10");
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("other", "00054")});
    EXPECT_TRUE(page->editLatitudeMinute->hasFocus());
    EXPECT_TRUE(bus.PayloadsOf(0xD050).empty());

    // "N/A" as a device may report the zone's minutes is no value to send: told, nothing sent, the save kept on.
    QTest::mouseClick(page->bitbtnRefreshDate, Qt::LeftButton);
    // The refresh has just put valid values back in the other fields, so this text is the only
    // thing wrong when the save is pressed.
    page->editMinuteInTimeZone->setText("N/A");
    Choose(page->cboTimeZone, page->cboTimeZone->findText("+01"));
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnModifyLatitudeLongitude, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(bus.PayloadsOf(0xD050).empty());
    EXPECT_TRUE(page->bitbtnModifyLatitudeLongitude->isEnabled());
}

// A save the timer refuses or leaves unanswered is told and keeps its button lit for another try; once the timer
// takes it the button goes off.
TEST_F(TimerSysSetupBus, ARefusedOrUnansweredSaveKeepsItsButtonLit)
{
    TTimerSysSetupPage* page = OpenSysPage(1, Newer);
    ASSERT_NE(page, nullptr);
    TSimDevice* timer = bus.FindDevice(Sub, Newer);
    // The hour is typed rather than set, because later rounds start with 17 already there and
    // setValue with an unchanged value emits no change.
    const auto editClock = [page] {
        page->spineditHour->setFocus();
        page->spineditHour->selectAll();
        QTest::keyClicks(page->spineditHour, "17");
    };
    const auto editLocation = [page] { Retype(page->editLatitude, "12"); };
    const struct {
        const char* Name;
        // Each lambda has its own type; std::function lets both kinds of edit share one table.
        std::function<void()> Edit;
        QPushButton* Save;
        quint16 Op;
        bool Refuse;
        std::size_t Sent;   // a refusal ends the request; silence gets every try
    } cases[] = {
        {"clock refused", editClock, page->bitbtnModifyDate, 0xD002, true, 1},
        {"clock unanswered", editClock, page->bitbtnModifyDate, 0xD002, false, 4},
        {"location refused", editLocation, page->bitbtnModifyLatitudeLongitude, 0xD050, true, 1},
        {"location unanswered", editLocation, page->bitbtnModifyLatitudeLongitude, 0xD050, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Edit();
        ASSERT_TRUE(c.Save->isEnabled());
        timer->FailFrom(c.Op, 1, c.Refuse);
        // Earlier rounds have already sent under the same op code, so sends are counted from here.
        const std::size_t before = bus.PayloadsOf(c.Op).size();
        TestMessages().Clear();
        QTest::mouseClick(c.Save, Qt::LeftButton);
        // A refusal is an answer, so one send is enough; silence is met with four sends in all
        // before the page gives up. Either way the user sees one message, not one per try.
        EXPECT_EQ(bus.PayloadsOf(c.Op).size() - before, c.Sent);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(c.Save->isEnabled());

        // With the faults gone the second press succeeds without a new edit, which shows the first
        // one kept the values. It adds one send: 2 in all after a refusal, 5 after silence.
        timer->Faults.clear();
        QTest::mouseClick(c.Save, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(c.Op).size() - before, c.Sent + 1);
        EXPECT_FALSE(c.Save->isEnabled());
    }
}

TEST_F(TimerSysSetupBus, RefreshesAskAgainAndAFailedLocationReadAsksNoDate)
{
    TTimerSysSetupPage* page = OpenSysPage(1, Newer);
    ASSERT_NE(page, nullptr);
    // Opening the page has already asked for location and date once each, the base for the counts
    // below.
    ASSERT_EQ(bus.PayloadsOf(0xD04E).size(), 1u);
    ASSERT_EQ(bus.PayloadsOf(0xD000).size(), 1u);
    QTest::mouseClick(page->bitbtnRefreshDate, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD04E).size(), 2u) << "asked again though nothing changed";
    EXPECT_EQ(bus.PayloadsOf(0xD000).size(), 2u);

    // The menu's refresh forgets the timer's kept information first, by its own row only.
    QString dIndex;
    // The row number the device list gives this timer comes back through the last argument;
    // tmpTimerInfo is keyed by it.
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(Newer), QString(), dIndex);
    // Row 999 stands for some other timer and must survive, which a delete without a condition
    // would not allow.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpTimerInfo (DIndex) values (?), (?)"), {dIndex.toInt(), 999}));
    page->pomnuitemRefreshInSys->trigger();
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpTimerInfo where DIndex=?"), {dIndex.toInt()}));
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpTimerInfo where DIndex=999")));
    EXPECT_EQ(bus.PayloadsOf(0xD04E).size(), 3u);

    // A timer that does not answer: the page stays cleared and no date is asked.
    bus.FindDevice(Sub, Newer)->Silent = true;
    TestMessages().Clear();
    QTest::mouseClick(page->bitbtnRefreshDate, Qt::LeftButton);
    // Still 3, the date read of the menu's refresh being the last. The location is asked first,
    // and its failure ends the refresh before the date request.
    EXPECT_EQ(bus.PayloadsOf(0xD000).size(), 3u);
    EXPECT_TRUE(page->editLatitude->text().isEmpty() && page->editMinuteInTimeZone->text().isEmpty());
    // An index of -1 is Qt's empty choice, so no zone from the earlier read stays on show as if it
    // were current.
    EXPECT_EQ(page->cboTimeZone->currentIndex(), -1);
    EXPECT_TRUE(page->lblWeekValue->text().isEmpty());
}

TEST_F(TimerSysSetupBus, WithoutTheModifyRightNothingIsSaved)
{
    // Both flags go down before the page opens, so it is filled and its buttons are set without
    // the right.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TTimerSysSetupPage* page = OpenSysPage(1, Older);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->editLatitude->text().isEmpty()) << "the values are shown";
    EXPECT_FALSE(page->bitbtnModifyDate->isEnabled());
    EXPECT_FALSE(page->bitbtnModifyLatitudeLongitude->isEnabled());
    // An edit that would light the Save for a permitted user must leave it off here.
    Retype(page->editLatitude, "12");
    EXPECT_FALSE(page->bitbtnModifyLatitudeLongitude->isEnabled());
    // A disabled button ignores mouse clicks, so the handlers are called directly: they have to
    // refuse by themselves and not rely on the button's state.
    page->bitbtnModifyLatitudeLongitudeClick();
    page->bitbtnModifyDateClick();
    EXPECT_TRUE(bus.PayloadsOf(0xD050).empty() && bus.PayloadsOf(0xD002).empty());
}

} // namespace

} // namespace test_TimerSysSetupBus
