// The doorbell and hotel sheets of the basic-settings page against simulated door and hotel panels: what entering
// reads by type, the doorbell save, the card record, the hotel identity, the indicator linkage and sensitivity,
// the card history and the panel clock.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/pages/unitPanelDoorbellSheet.h"
#include "devices/panel/pages/unitPanelHotelSheet.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanQuestion.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanelHotel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTreeWidget>

namespace test_PanelHotelPages {

namespace {

// Device numbers on subnet 1 of the simulated bus. SetUp pairs each with the panel type that
// decides which sheets it shows and which records it reads and writes. The quint8 base lets the
// values pass to AddPanel, EnterBasic and Device without a cast.
enum : quint8 { DoorPanel = 80, CardDoorPanel = 81, IdentityPanel = 82, CheckLastPanel = 83, HotelCardPanel = 84 };

class TPanelHotelPagesTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(DoorPanel, 3054);
        AddPanel(CardDoorPanel, 3056);
        AddPanel(IdentityPanel, 3060);
        AddPanel(CheckLastPanel, 3064);
        AddPanel(HotelCardPanel, 3061);
    }
    void TearDown() override
    {
        // ClockWrittenOnlyAfterYes installs an asker that holds a reference to a list local to the
        // test. Clearing it here keeps that callback from being run by a later test, after the
        // list is gone.
        SetYesNoCancelAsker({});
        TPanelEditorTest::TearDown();
    }

    // Opens the panel's editor and makes the basic-settings page current, which starts the reads
    // for the panel's type. Anything a test wants shown by these reads must be in the device's
    // memory before this call.
    TPanelBasicPage* EnterBasic(quint8 panel)
    {
        TfrmPanel* editor = Open(panel);
        EXPECT_TRUE(editor->IsPageShown(editor->tabBasicSetting));
        editor->pagePanel->setCurrentWidget(editor->tabBasicSetting);
        return editor->tabBasicSetting;
    }
    // The number must be one that SetUp added, because the result of FindDevice is dereferenced
    // unchecked. The reference is to the bus's own device, so a change to Memory is what the next
    // read answers.
    TSimDevice& Device(quint8 panel) { return *bus.FindDevice(1, panel); }
    // Gives the bytes of the latest request with this operation. If none was sent it returns an
    // empty array, so a comparison fails cleanly instead of calling back() on an empty list.
    QByteArray LastPayload(quint16 op) const
    {
        const auto payloads = bus.PayloadsOf(op);
        return payloads.empty() ? QByteArray() : payloads.back();
    }
};

TEST_F(TPanelHotelPagesTest, HotelCardPanelEnteringShowsItsSheetsAndReadsEverything)
{
    // The key ends in the indicator (01) and the side (01 for ON, 00 for OFF); the value has one
    // state byte for each of the six rows. It is laid down before the window opens because
    // entering the page already reads it.
    Device(HotelCardPanel).Memory[QByteArrayLiteral("ledlinkage") + QByteArray::fromHex("0101")] =
        QByteArray::fromHex("000105020300");
    TPanelBasicPage* page = EnterBasic(HotelCardPanel);
    EXPECT_TRUE(page->IsSheetShown(page->tabDoorbell));
    EXPECT_TRUE(page->IsSheetShown(page->tabhotelCard));
    EXPECT_FALSE(page->IsSheetShown(page->tabTime));
    EXPECT_FALSE(page->IsSheetShown(page->tabShowPage));
    TPanelDoorbellSheet* door = page->doorbell;
    EXPECT_TRUE(door->chbControlAll->isHidden());
    EXPECT_FALSE(door->grpLEDLights->isHidden());
    EXPECT_EQ(door->editDoorbell->text(), QStringLiteral("30"));
    EXPECT_EQ(door->editSensitivity->value(), 4);
    // The first indicator was chosen and its ON linkage read: a state of 5 is shown as 3; its own row is fixed.
    EXPECT_EQ(LastPayload(0x2018), QByteArray::fromHex("0101"));
    EXPECT_EQ(door->IndicatorState(1), 1);
    EXPECT_EQ(door->IndicatorState(2), 3);
    EXPECT_EQ(door->IndicatorState(3), 2);
    EXPECT_FALSE(door->IsIndicatorRowEditable(0));
    EXPECT_TRUE(door->IsIndicatorRowEditable(1));
    TPanelHotelSheet* hotel = page->hotel;
    EXPECT_EQ(hotel->EditHotelID->text(), QStringLiteral("Sunrise"));
    EXPECT_EQ(hotel->EditbuildingID->text(), QStringLiteral("01"));
    EXPECT_EQ(hotel->EditFloorID->text(), QStringLiteral("02"));
    EXPECT_EQ(hotel->EditRoomID->text(), QStringLiteral("0105"));
    EXPECT_TRUE(hotel->rbtnCardCheck->isHidden());
    // The date shown comes from the panel's clock. 15 June 2015 is a Monday, which is what the
    // week-day checks below rely on.
    EXPECT_EQ(hotel->dtpDate->date(), QDate(2015, 6, 15));
    EXPECT_EQ(hotel->spineditHour->value(), 12);
    // The read date's week day, which follows a language switch.
    OpenLanguageFile(1);
    // Opening a language file does not by itself redraw the sheet, so SetCaptions is called after
    // each switch. It has to work the week day out again from the date, not just the fixed
    // captions.
    hotel->SetCaptions();
    EXPECT_EQ(hotel->lblWeekValue->text(), QStringLiteral("Monday"));
    OpenLanguageFile(0);
    hotel->SetCaptions();
    EXPECT_EQ(hotel->lblWeekValue->text(), QStringLiteral("星期一"));
    OpenLanguageFile(1);
    EXPECT_FALSE(hotel->GroupBox1->isHidden());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // Saving the linkage sends every row's state, the chosen row's too; the sensitivity goes out as (8 - s) * 17.
    door->btnSaveLEDClick();
    // The panel gave 00 01 05 02 03 00 and gets back 00 01 03 02 03 00. The state 5 was turned
    // into 3 when it was read, so a save without any edit still changes that byte.
    EXPECT_EQ(LastPayload(0x201A), QByteArray::fromHex("0101" "000103020300"));
    // The OFF side has a linkage of its own: read and written with the side byte 0.
    Device(HotelCardPanel).Memory[QByteArrayLiteral("ledlinkage") + QByteArray::fromHex("0100")] =
        QByteArray::fromHex("020001000000");
    door->rbtnOFF->click();
    EXPECT_EQ(LastPayload(0x2018), QByteArray::fromHex("0100"));
    EXPECT_EQ(door->IndicatorState(0), 2);
    EXPECT_EQ(door->IndicatorState(2), 1);
    door->btnSaveLEDClick();
    EXPECT_EQ(LastPayload(0x201A), QByteArray::fromHex("0100" "020001000000"));
    door->rbtnON->click();
    door->editSensitivity->setValue(4);
    door->bitbtnSensitivityClick();
    // With a sensitivity of 4 the byte is (8 - 4) * 17 = 68, which is 0x44.
    EXPECT_EQ(LastPayload(0x2012), QByteArray::fromHex("44"));
    // With neither side checked, choosing an indicator reads nothing.
    const int reads = Sent(0x2018);
    // Qt does not let the checked button of an auto-exclusive group be unchecked by
    // setChecked(false). Exclusivity is switched off first to reach the state where neither ON nor
    // OFF is checked.
    door->rbtnON->setAutoExclusive(false);
    door->rbtnON->setChecked(false);
    door->cboLEDlight->setCurrentIndex(2);
    door->cboLEDlightChange();
    EXPECT_EQ(Sent(0x2018), reads);
    // The chosen indicator's own row is locked even though no linkage was read, so the lock
    // depends on the choice and not on a reply.
    EXPECT_FALSE(door->IsIndicatorRowEditable(2));
}

TEST_F(TPanelHotelPagesTest, DoorbellSaveByType)
{
    // RoomWrites is how many room records (0xE482) one save must send: none for type 3054, one for
    // 3056 and 3061. The doorbell time goes out for all three.
    const struct {
        quint8 Panel;
        int RoomWrites;
    } cases[] = {{DoorPanel, 0}, {CardDoorPanel, 1}, {HotelCardPanel, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Panel);
        TPanelBasicPage* page = EnterBasic(c.Panel);
        TPanelDoorbellSheet* door = page->doorbell;
        // The bus keeps its requests over the whole test, so the count before the save is
        // subtracted to judge each panel by itself.
        const int roomWrites = Sent(0xE482);
        TestMessages().Clear();
        door->editDoorbell->setText(QStringLiteral("300"));
        door->btnRoomInfoClick();
        // The time travels as two bytes, high byte first: 300 seconds is 0x012C.
        EXPECT_EQ(LastPayload(0xDA4F), QByteArray::fromHex("012c"));
        EXPECT_EQ(Sent(0xE482) - roomWrites, c.RoomWrites);
        // One message is expected for the whole save, also on the panels where it writes both the
        // time and the room.
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAmmeter", "00030")});
        // The window is destroyed at the end of each pass so that the next panel gets a new one
        // and the last check cannot be met by text left in an old box.
        delete Editor();
    }
    // Written, then read back by a new window.
    TPanelBasicPage* page = EnterBasic(DoorPanel);
    EXPECT_EQ(page->doorbell->editDoorbell->text(), QStringLiteral("300"));
}

TEST_F(TPanelHotelPagesTest, DoorbellTimeOutOfRangeIsSaidAndNotSent)
{
    TPanelBasicPage* page = EnterBasic(DoorPanel);
    page->window()->show();
    TPanelDoorbellSheet* door = page->doorbell;
    page->pageOption->setCurrentWidget(page->tabDoorbell);
    // Messages are cleared before the text is set, so one raised by the typing would be counted
    // together with one from the direct call. The two together may give a single message.
    TestMessages().Clear();
    door->editDoorbell->setText(QStringLiteral("4000"));
    EXPECT_FALSE(door->editDoorbellChange());
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].contains(QStringLiteral("0-3600")));
    const int writes = Sent(0xDA4B);
    door->btnRoomInfoClick();
    EXPECT_EQ(Sent(0xDA4B), writes);
}

TEST_F(TPanelHotelPagesTest, CardRecordOfTheCardDoorPanel)
{
    // The record is a kind byte followed by the room text padded with a space to five characters.
    // The literal is split because a hex escape takes every hex digit after it, so \x03A101 would
    // be read as one number.
    Device(CardDoorPanel).Memory[QByteArrayLiteral("hotelcard")] = QByteArray("\x03" "A101 ", 6);
    TPanelBasicPage* page = EnterBasic(CardDoorPanel);
    TPanelDoorbellSheet* door = page->doorbell;
    EXPECT_FALSE(door->grpsendCards->isHidden());
    EXPECT_FALSE(door->cboCardKind->isEnabled());
    door->btnReadCardInfoClick();
    // Kind byte 3 is the second entry of the box, index 1, and the save below turns that entry
    // back into 3. The padding space is dropped from the room text.
    EXPECT_EQ(door->cboCardKind->currentIndex(), 1);
    EXPECT_EQ(door->editRoomNo->text(), QStringLiteral("A101"));
    TestMessages().Clear();
    door->bibtnSaveClick();
    EXPECT_EQ(LastPayload(0xE488).left(1), QByteArray::fromHex("03"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAmmeter", "00030")});
    // Checking "send the card" frees the boxes and sends the card.
    door->chbsendCard->setChecked(true);
    door->chbsendCardClick();
    EXPECT_TRUE(door->cboCardKind->isEnabled());
    EXPECT_EQ(Sent(0xE484), 1);
}

TEST_F(TPanelHotelPagesTest, IdentityWrittenInTheTypesRecord)
{
    TPanelBasicPage* page = EnterBasic(HotelCardPanel);
    TPanelHotelSheet* hotel = page->hotel;
    hotel->EditHotelID->setText(QStringLiteral("AB"));
    hotel->EditbuildingID->setText(QStringLiteral("0A"));
    hotel->EditFloorID->setText(QStringLiteral("3"));
    hotel->EditRoomID->setText(QStringLiteral("1F2"));
    TestMessages().Clear();
    hotel->BitBtnHotelInfoClick();
    // The name fills eight bytes, padded with zeros. The other boxes are read as hex: building 0A
    // and floor 3 take a byte each, and room 1F2 takes two bytes, high byte first, as 01 F2.
    EXPECT_EQ(LastPayload(0x2002), QByteArray::fromHex("4142000000000000" "0a0301f2"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    // An empty box sends nothing; a building above FF cannot be typed.
    hotel->EditFloorID->clear();
    hotel->BitBtnHotelInfoClick();
    EXPECT_EQ(Sent(0x2002), 1);
    hotel->EditbuildingID->setText(QStringLiteral("100"));
    EXPECT_EQ(hotel->EditbuildingID->text(), QStringLiteral("10"));
    // Read back as the panel keeps it; a building byte 0x10 shows "10" and goes out again as 0x10.
    hotel->bibtnHotelClick();
    EXPECT_EQ(hotel->EditRoomID->text(), QStringLiteral("01F2"));
    hotel->EditbuildingID->setText(QStringLiteral("10"));
    hotel->BitBtnHotelInfoClick();
    hotel->bibtnHotelClick();
    EXPECT_EQ(hotel->EditbuildingID->text(), QStringLiteral("10"));
    // The building is at offset 8, right after the name. The text "10" must give 0x10; taken as
    // decimal it would give 0x0A.
    EXPECT_EQ(LastPayload(0x2002).at(8), char(0x10));
    delete Editor();

    // 3060: card check first; 3064: last.
    page = EnterBasic(IdentityPanel);
    EXPECT_TRUE(page->IsSheetShown(page->tabhotelCard));
    EXPECT_FALSE(page->IsSheetShown(page->tabDoorbell));
    EXPECT_TRUE(page->hotel->GroupBox1->isHidden());
    EXPECT_TRUE(page->hotel->rbtnCardCheck->isChecked());
    page->hotel->BitBtnHotelInfoClick();
    // Nothing was edited, so the boxes still hold what entering read. The card-check byte leads
    // the record here, while type 3064 below sends the same name and room bytes with that byte at
    // the end.
    EXPECT_EQ(LastPayload(0xDA71), QByteArray::fromHex("01" "53756e7269736500" "01020105"));
    delete Editor();
    page = EnterBasic(CheckLastPanel);
    EXPECT_FALSE(page->hotel->rbtnCardCheck->isChecked());
    page->hotel->rbtnCardCheck->setChecked(true);
    page->hotel->BitBtnHotelInfoClick();
    EXPECT_EQ(LastPayload(0x2016), QByteArray::fromHex("53756e7269736500" "01020105" "01"));
}

TEST_F(TPanelHotelPagesTest, CardHistoryByDatesNewestAndClear)
{
    TPanelBasicPage* page = EnterBasic(HotelCardPanel);
    TPanelHotelSheet* hotel = page->hotel;
    hotel->DateStart->setDate(QDate(2012, 3, 5));
    hotel->DateEnd->setDate(QDate(2012, 3, 6));
    hotel->bibtnnewClick(1);
    // Each end of the range is year, month, day, hour and minute, with the decimal digits packed
    // as hex: 2012-3-5 becomes 12 03 05. The start is taken at 00:00 and the end at 23:59, so both
    // days are covered whole.
    EXPECT_EQ(LastPayload(0x2004), QByteArray::fromHex("1203050000" "1203062359"));
    ASSERT_EQ(hotel->listHistory->topLevelItemCount(), 3);
    const QTreeWidgetItem* first = hotel->listHistory->topLevelItem(0);
    EXPECT_EQ(first->text(1), QStringLiteral("1"));
    EXPECT_EQ(first->text(2), QStringLiteral("001AFF"));
    EXPECT_EQ(first->text(3), QStringLiteral("2012-3-5 9:7"));
    EXPECT_EQ(first->text(4), QStringLiteral("Visiter"));
    EXPECT_EQ(first->text(5), QStringLiteral("Open the Door"));
    EXPECT_EQ(hotel->listHistory->topLevelItem(1)->text(4), QStringLiteral("Purifler"));

    hotel->bibtnnewClick(0);
    // Argument 0 asks for the newest record and sends ten zero bytes in place of the two dates.
    // The reply replaces the three rows instead of being added to them.
    EXPECT_EQ(LastPayload(0x2004), QByteArray(10, '\0'));
    ASSERT_EQ(hotel->listHistory->topLevelItemCount(), 1);
    EXPECT_EQ(hotel->listHistory->topLevelItem(0)->text(1), QStringLiteral("3"));

    hotel->BitBtnClearAllClick();
    EXPECT_EQ(Sent(0x2008), 1);
    EXPECT_EQ(hotel->listHistory->topLevelItemCount(), 0);
    // The list on screen and the records in the simulated panel are checked separately, since
    // emptying the list alone would look the same to the user.
    EXPECT_TRUE(SimCardHistory(Device(HotelCardPanel)).isEmpty());
    const int recordReads = Sent(0x2006);
    hotel->bibtnnewClick(0);
    EXPECT_EQ(Sent(0x2006), recordReads) << "counter 1 and word 0: nothing to read";
    EXPECT_EQ(hotel->listHistory->topLevelItemCount(), 0);
}

TEST_F(TPanelHotelPagesTest, ClockWrittenOnlyAfterYes)
{
    TPanelBasicPage* page = EnterBasic(HotelCardPanel);
    TPanelHotelSheet* hotel = page->hotel;
    hotel->dtpDate->setDate(QDate(2015, 12, 31));
    hotel->spineditHour->setValue(23);
    hotel->spineditMinute->setValue(59);
    hotel->spineditSecond->setValue(58);
    // Cancel must hold the write back just as No does, so both answers are tried before the count
    // is checked once.
    for (const TAnswer answer : {TAnswer::No, TAnswer::Cancel}) {
        SetYesNoCancelAsker([answer](QWidget*, const QString&, const QString&) { return answer; });
        hotel->bitbtnModifyDateClick();
    }
    EXPECT_EQ(Sent(0x200C), 0);
    QStringList asked;
    // The lambda uses the comma operator: it first adds the question's text to the list, then
    // returns Yes.
    SetYesNoCancelAsker([&asked](QWidget*, const QString& text, const QString&) { return asked << text, TAnswer::Yes; });
    hotel->bitbtnModifyDateClick();
    EXPECT_EQ(asked, QStringList{Text("frmPanel", "03384")});
    // The clock bytes are plain binary, unlike the packed digits of the history dates: year 15
    // (2015 - 2000), month 12, day 31, then 23, 59 and 58.
    EXPECT_EQ(LastPayload(0x200C), QByteArray::fromHex("0f0c1f173b3a"));
    EXPECT_TRUE(hotel->bitbtnModifyDate->isEnabled());
    // The panel keeps it: reading its clock shows it again.
    hotel->dtpDate->setDate(QDate(2001, 1, 1));
    hotel->bitbtnPCTimeClick();
    EXPECT_EQ(hotel->dtpDate->date(), QDate(2015, 12, 31));
    EXPECT_EQ(hotel->spineditSecond->value(), 58);
}

TEST_F(TPanelHotelPagesTest, KeyPageDoorbellButtonReadsTheKeyPagesPanel)
{
    TfrmPanel* editor = Open(CardDoorPanel);
    TPanelKeyPage* keys = editor->tabsheetKeyFun;
    keys->cboDeviceInKey->setCurrentIndex(keys->cboDeviceInKey->findText(DeviceText(CardDoorPanel)));
    keys->cboDeviceInKeyClick();
    // The values are stored after the panel was chosen, so they can reach the boxes only through
    // the read that the button starts. 0x0258 is 600.
    Device(CardDoorPanel).Memory[QByteArrayLiteral("doortime")] = QByteArray::fromHex("0258");
    Device(CardDoorPanel).Memory[QByteArrayLiteral("roomno")] = QByteArrayLiteral("B2 07");
    const int flagReads = Sent(0xDA49);
    keys->btnKeyLightingClick();
    EXPECT_EQ(Sent(0xDA49), flagReads + 1);
    // The button belongs to the key page but fills the doorbell sheet of the basic-settings page,
    // which this test never makes current.
    TPanelDoorbellSheet* door = editor->tabBasicSetting->doorbell;
    EXPECT_EQ(door->editDoorbell->text(), QStringLiteral("600"));
    EXPECT_EQ(door->editRoomNum->text(), QStringLiteral("B2 07"));
    EXPECT_FALSE(door->grpsendCards->isHidden());
    EXPECT_TRUE(keys->btnKeyLighting->isEnabled());
}

} // namespace

} // namespace test_PanelHotelPages
