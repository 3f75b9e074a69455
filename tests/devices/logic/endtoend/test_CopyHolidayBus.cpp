// The copy dialog against the simulated 1102 (1/90) and 1104 (1/91) over UDP on loopback: a weekday's entry
// copied to other weekdays, a whole day type copied to others and read back, and what each refuses.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/dialogs/unitCopyHoliday.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "tests/support/QStringPrinting.h"
#include "tools/busim/sim/zanSimLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_CopyHolidayBus {

namespace {

// Fixture that drives the real dialog against the simulated controllers. Tests judge it from three
// sides: the payloads the bus recorded, the messages the dialog raised, and the global
// HolidayModes records filled by reading the device.
class CopyHolidayBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
    }
    void TearDown() override
    {
        // The dialog goes before the base teardown, so it cannot outlive what the base takes down.
        dialog.reset();
        TEditorBusTest::TearDown();
    }
    // Day type `n` of the device as the page holds it after reading it.
    void ReadDayType(quint8 device, quint8 n)
    {
        // A failed ASSERT here leaves this helper alone, and the calling test runs on with
        // whatever was read so far.
        ASSERT_TRUE(zanReadLogicHolidayRemark(1, device, n));
        ASSERT_TRUE(zanReadLogicHolidayDate(1, device, n));
        for (quint8 week = 0; week < 7; ++week)
            ASSERT_TRUE(zanReadLogicHolidayMode(1, device, n, 0, 0, week));
    }
    // Shows a fresh dialog, then clears the recorded requests and messages, so a test counts just
    // what its own steps cause. Data the dialog needs in HolidayModes must be read before this
    // call. The dialog's entry takes weekday and day type first, in another order than this
    // helper.
    TfrmCopyHoliday& Open(quint8 device, quint16 type, quint8 holiday, quint8 week = 0)
    {
        dialog = std::make_unique<TfrmCopyHoliday>();
        dialog->ReceiveValueFrmSrcForm(week, holiday, device, 1, type);
        dialog->show();
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }
    static QStringList Lines(const QListWidget* list)
    {
        QStringList lines;
        // Keeps the text after the last colon, the day type's number; a line without a colon would
        // come through whole.
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text().section(':', -1);
        return lines;
    }
    std::unique_ptr<TfrmCopyHoliday> dialog;
};

TEST_F(CopyHolidayBusTest, AWeekdaysEntryIsCopiedToTheTickedDaysOnly)
{
    // The arguments after the day type are flag 1, weekday 0 and logic table 12, the entry
    // expected in the payloads below.
    ASSERT_TRUE(ModifyLogicHolidayMode(1, 90, 4, 1, 0, 12));
    ReadDayType(90, 4);
    Open(90, 1102, 4, 0);
    EXPECT_FALSE(dialog->chkWeekDays[0]->isEnabled()) << "the source day";
    EXPECT_FALSE(dialog->btnSaveClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCopyHoliday", "00010")});
    EXPECT_TRUE(bus.Requests.empty());

    dialog->chkWeekDays[1]->setChecked(true);
    dialog->chkWeekDays[2]->setChecked(true);
    ASSERT_TRUE(dialog->btnSaveClick());
    // Read bytewise, 04 is the day type, 01 or 02 the target weekday, 01 the flag and 000c table
    // 12, high byte first.
    EXPECT_EQ(bus.PayloadsOf(0xDA0E), (std::vector<QByteArray>{QByteArray::fromHex("040101000c"),
                                                               QByteArray::fromHex("040201000c")}));
    EXPECT_EQ(bus.PayloadsOf(0xDA2E).size(), 2u);
    EXPECT_TRUE(dialog->HolidayCopied());
    EXPECT_FALSE(dialog->HolidayListChanged());

    // The record is emptied first, so the values checked below can come from the device and not
    // from what the copy left in memory.
    HolidayModes[4] = {};
    ReadDayType(90, 4);
    EXPECT_EQ(HolidayModes[4].Weeks[2].LogicTableNo, 12);
    EXPECT_EQ(HolidayModes[4].Weeks[3].LogicTableNo, 0);
}

// Esc leaves the dialog as its close does: with days ticked and not copied it asks first; answered no, it goes and
// sends nothing.
TEST_F(CopyHolidayBusTest, EscWithDaysTickedAsksBeforeTheDialogGoes)
{
    ReadDayType(90, 4);
    Open(90, 1102, 4, 0);
    dialog->chkWeekDays[1]->setChecked(true);
    TestMessages().DefaultAnswer = false;
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmCopyHoliday", "00025")});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(CopyHolidayBusTest, TheDayTypesOfferedLeaveOutTheSource)
{
    // Twelve day types less the source 5 leave eleven lines.
    Open(91, 1104, 5);
    dialog->pageCopy->setCurrentWidget(dialog->tabCopyDay);
    EXPECT_EQ(Lines(dialog->listDayOne),
              (QStringList{"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12"}));
    // Nothing has been moved to the second list yet, so the start is refused with a message.
    EXPECT_FALSE(dialog->btnStarClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCopyHoliday", "00021")});
}

TEST_F(CopyHolidayBusTest, AWholeDayTypeIsCopiedToEachChosenOneAndReadBack)
{
    const TLogicHolidayDates dates{1, 26, 6, 1, 8, 30, 26, 8, 31, 22, 0};
    ASSERT_TRUE(ModifyLogicHolidayDate(1, 90, 3, dates));
    ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 3, QStringLiteral("Summer")));
    // Every weekday gets its own table and an alternating flag, so a shifted weekday would show:
    // weekday 5 holds flag 5 % 2 = 1 and table 6, as checked at the end.
    for (quint8 week = 0; week < 7; ++week)
        ASSERT_TRUE(ModifyLogicHolidayMode(1, 90, 3, week % 2, week, quint16(week + 1)));
    Open(90, 1102, 3);
    dialog->pageCopy->setCurrentWidget(dialog->tabCopyDay);
    for (int row : {5, 7})   // day types 7 and 9 (day type 3 is not listed)
        dialog->listDayOne->item(row)->setSelected(true);
    dialog->btnAddClick();
    EXPECT_EQ(Lines(dialog->listDayTwo), (QStringList{"7", "9"}));
    bus.Requests.clear();
    ASSERT_TRUE(dialog->btnStarClick());
    EXPECT_EQ(bus.PayloadsOf(0xDA08).size(), 1u) << "the source read once";
    EXPECT_EQ(bus.PayloadsOf(0xDA0A).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xDA22).size(), 2u);
    // Two targets times seven weekdays make 14 entry writes, against one write of dates and one of
    // the remark per target.
    EXPECT_EQ(bus.PayloadsOf(0xDA0E).size(), 14u);
    EXPECT_TRUE(dialog->HolidayCopied());
    EXPECT_TRUE(dialog->HolidayListChanged());
    EXPECT_EQ(dialog->listDayTwo->count(), 0);

    for (quint8 target : {7, 9}) {
        HolidayModes[target] = {};
        ReadDayType(90, target);
        EXPECT_EQ(HolidayModes[target].Remark.trimmed(), "Summer");
        EXPECT_EQ(HolidayModes[target].EndHour, 22);
        EXPECT_EQ(HolidayModes[target].Weeks[5].LogicTableNo, 6);
        EXPECT_EQ(HolidayModes[target].Weeks[5].Flag, 1);
    }
}

TEST_F(CopyHolidayBusTest, ASilentDeviceStopsTheCopyWhereItWas)
{
    ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 3, QStringLiteral("Autumn")));
    Open(90, 1102, 3);
    dialog->pageCopy->setCurrentWidget(dialog->tabCopyDay);
    dialog->listDayOne->item(0)->setSelected(true);
    dialog->btnAddClick();
    // The failure counts from the second 0xDA22 request: the first was the "Autumn" write above,
    // so the copy's own remark write is the one that gets no answer. By then the dates of day type
    // 1, row 0 of the list, are written.
    bus.FindDevice(1, 90)->FailFrom(0xDA22, 2);
    EXPECT_FALSE(dialog->btnStarClick());
    EXPECT_TRUE(dialog->HolidayListChanged()) << "the dates were written";
    EXPECT_EQ(HolidayModes[1].Remark, QString()) << "the remark was not";
    // A copy that breaks off must give the buttons back, or the user could neither retry nor
    // leave.
    EXPECT_TRUE(dialog->btnStar->isEnabled());
    EXPECT_TRUE(dialog->btnExit->isEnabled());
}

} // namespace

} // namespace test_CopyHolidayBus
