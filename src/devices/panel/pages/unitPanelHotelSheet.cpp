/*
 * Shows and changes the hotel identity of a panel and, on type 3061, its clock and card history.
 * Enter reads the identity and then the clock; the history waits for its own buttons. Requests
 * leave their answer in the shared RecBuf, so each reply is decoded before the next request
 * overwrites it. The bus handlers refuse to start while the window is busy, and TPanelHostBusy is
 * held around the exchange. Writes check their input before they ask MayModifyDevices, and then
 * collect the boxes into one identity or clock record.
 */
#include "devices/panel/pages/unitPanelHotelSheet.h"

#include "devices/panel/protocol/zanPanelHotelFrames.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanQuestion.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTime>
#include <QTreeWidget>

namespace {

// These limits match the types of the identity fields, so the casts in BitBtnHotelInfoClick lose
// nothing.
constexpr int MaxBuildingOrFloor = 0xFF;
constexpr int MaxRoom = 0xFFFF;
constexpr int FirstColumnWidth = 2;

// A box that takes hexadecimal digits only, at most `digits` of them.
void MakeHexBox(QLineEdit* box, int digits)
{
    box->setMaxLength(digits);
    // The box owns the validator. The pattern also accepts no digits at all, so that a box can be
    // cleared while typing; BitBtnHotelInfoClick therefore tests for empty boxes itself.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(digits)), box));
}

} // namespace

TPanelHotelSheet::TPanelHotelSheet(IPanelEditorHost& host, QWidget* sheet) : QObject(sheet), host_(host)
{
    grpHotelPanelInfos = NewControl<QGroupBox>("grpHotelPanelInfos", sheet);
    lblHotelID = NewControl<QLabel>("lblHotelID", grpHotelPanelInfos);
    EditHotelID = NewControl<QLineEdit>("EditHotelID", grpHotelPanelInfos);
    lblbuildingID = NewControl<QLabel>("lblbuildingID", grpHotelPanelInfos);
    EditbuildingID = NewControl<QLineEdit>("EditbuildingID", grpHotelPanelInfos);
    lblFloorID = NewControl<QLabel>("lblFloorID", grpHotelPanelInfos);
    EditFloorID = NewControl<QLineEdit>("EditFloorID", grpHotelPanelInfos);
    lblRoomID = NewControl<QLabel>("lblRoomID", grpHotelPanelInfos);
    EditRoomID = NewControl<QLineEdit>("EditRoomID", grpHotelPanelInfos);
    rbtnCardCheck = NewControl<QCheckBox>("rbtnCardCheck", grpHotelPanelInfos);
    BitBtnHotelInfo = NewControl<QPushButton>("BitBtnHotelInfo", grpHotelPanelInfos);
    bibtnHotel = NewControl<QPushButton>("bibtnHotel", grpHotelPanelInfos);
    grpDateInSys = NewControl<QGroupBox>("grpDateInSys", sheet);
    lblDate = NewControl<QLabel>("lblDate", grpDateInSys);
    dtpDate = NewControl<QDateEdit>("dtpDate", grpDateInSys);
    lblWeek = NewControl<QLabel>("lblWeek", grpDateInSys);
    lblWeekValue = NewControl<QLabel>("lblWeekValue", grpDateInSys);
    lblTime = NewControl<QLabel>("lblTime", grpDateInSys);
    spineditHour = NewControl<QSpinBox>("spineditHour", grpDateInSys);
    spineditMinute = NewControl<QSpinBox>("spineditMinute", grpDateInSys);
    spineditSecond = NewControl<QSpinBox>("spineditSecond", grpDateInSys);
    bitbtnPCTime = NewControl<QPushButton>("bitbtnPCTime", grpDateInSys);
    bitbtnRefreshDate = NewControl<QPushButton>("bitbtnRefreshDate", grpDateInSys);
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpDateInSys);
    GroupBox1 = NewControl<QGroupBox>("GroupBox1", sheet);
    lblDateStart = NewControl<QLabel>("lblDateStart", GroupBox1);
    DateStart = NewControl<QDateEdit>("DateStart", GroupBox1);
    lblDateEnd = NewControl<QLabel>("lblDateEnd", GroupBox1);
    DateEnd = NewControl<QDateEdit>("DateEnd", GroupBox1);
    BitBtnReadHistory = NewControl<QPushButton>("BitBtnReadHistory", GroupBox1);
    bibtnnew = NewControl<QPushButton>("bibtnnew", GroupBox1);
    BitBtnClearAll = NewControl<QPushButton>("BitBtnClearAll", GroupBox1);
    listHistory = NewControl<QTreeWidget>("listHistory", GroupBox1);

    // The name is 8 bus bytes; building and floor one byte each (two digits), the room a word.
    EditHotelID->setMaxLength(HotelNameBytes);
    MakeHexBox(EditbuildingID, 2);
    MakeHexBox(EditFloorID, 2);
    MakeHexBox(EditRoomID, 4);
    // The history's years go out as two BCD digits, the clock's as one byte.
    for (QDateEdit* date : {DateStart, DateEnd}) {
        date->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
        date->setCalendarPopup(true);
        date->setDate(QDate::currentDate());
    }
    // The top year follows from the one-byte year: 2000 + 255 = 2255. A later date could not be
    // sent by bitbtnModifyDateClick.
    dtpDate->setDateRange(QDate(2000, 1, 1), QDate(2255, 12, 31));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    spineditHour->setRange(0, 23);
    spineditMinute->setRange(0, 59);
    spineditSecond->setRange(0, 59);
    BitBtnReadHistory->setProperty("Tag", 1);
    bibtnnew->setProperty("Tag", 0);

    connect(bibtnHotel, &QPushButton::clicked, this, [this] { bibtnHotelClick(); });
    connect(BitBtnHotelInfo, &QPushButton::clicked, this, [this] { BitBtnHotelInfoClick(); });
    // Both history buttons share one handler: 1 asks for the records between the two dates, 0 for
    // the newest one.
    connect(BitBtnReadHistory, &QPushButton::clicked, this, [this] { bibtnnewClick(1); });
    connect(bibtnnew, &QPushButton::clicked, this, [this] { bibtnnewClick(0); });
    connect(BitBtnClearAll, &QPushButton::clicked, this, [this] { BitBtnClearAllClick(); });
    // Connected after the date range is set, so preparing the box does not already look up a
    // week-day text.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    connect(bitbtnRefreshDate, &QPushButton::clicked, this, [this] { bitbtnRefreshDateClick(); });
    connect(bitbtnPCTime, &QPushButton::clicked, this, [this] { bitbtnPCTimeClick(); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
}

// Column 0 has no title and is made almost invisible; AddHistoryRow fills columns 1 to 5 in the
// order of these titles.
void TPanelHotelSheet::SetCaptions()
{
    SetUpListView(listHistory, {QString(), GetLanguageText("frmPanel", "03420"), GetLanguageText("frmPanel", "03421"),
                                GetLanguageText("frmPanel", "03422"), GetLanguageText("frmPanel", "03423"),
                                GetLanguageText("frmPanel", "03424")});
    listHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    listHistory->setColumnWidth(0, FirstColumnWidth);
    // Only a week day already shown follows a language switch: the label stays empty until a date is picked
    // or read, and the window may be built before any database is open.
    if (!lblWeekValue->text().isEmpty())
        ShowWeekDay();
}

// The identity group stays visible for every type; what varies is its card check box and the two
// groups for 3061.
void TPanelHotelSheet::ApplyDeviceType(quint16 deviceType)
{
    const bool hotelCard = deviceType == 3061;
    grpDateInSys->setVisible(hotelCard);
    GroupBox1->setVisible(hotelCard);
    rbtnCardCheck->setVisible(HasCardCheck(deviceType));
}

bool TPanelHotelSheet::Enter(quint16 deviceType)
{
    ApplyDeviceType(deviceType);
    // A type without an identity has nothing to read here, which counts as success and not as a
    // failed entry.
    if (!HasHotelIdentity(deviceType))
        return true;
    RecBuf.fill(0);
    if (!ReadIdentity(deviceType))
        return false;
    if (deviceType != 3061)
        return true;
    return ReadClock();
}

// ---- Identity -------------------------------------------------------------------------------------------------

void TPanelHotelSheet::ShowIdentity(quint16 deviceType)
{
    const THotelIdentity identity = HotelIdentityOfFrame(deviceType, RecBuf);
    EditHotelID->setText(identity.Name);
    EditbuildingID->setText(HexText(identity.Building, 2));
    EditFloorID->setText(HexText(identity.Floor, 2));
    EditRoomID->setText(HexText(identity.Room, 4));
    if (HasCardCheck(deviceType))
        rbtnCardCheck->setChecked(identity.CardCheck);
}

// Takes its own busy hold, so Enter can call it directly, while bibtnHotelClick tests IsBusy
// beforehand.
bool TPanelHotelSheet::ReadIdentity(quint16 deviceType)
{
    const TPanelHostBusy busy(host_);
    if (!ReadHotelIdentity(host_.State().PanelSubNetID, host_.State().PanelDeviceID, deviceType))
        return false;
    ShowIdentity(deviceType);
    return true;
}

void TPanelHotelSheet::bibtnHotelClick()
{
    if (host_.IsBusy() || !HasHotelIdentity(Type()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(bibtnHotel);
    RecBuf.fill(0);
    if (!ReadIdentity(Type())) {
        // Only a failed read enables the controls of the device and key pages; after a success
        // they are left as they are.
        host_.SetCtrlsEnable(PanelDevicePage, true);
        host_.SetCtrlsEnable(PanelKeyPage, true);
    }
}

// An empty or unreadable box ends the click silently, before the permission question, so the user
// is asked only when a write can follow.
void TPanelHotelSheet::BitBtnHotelInfoClick()
{
    for (const QLineEdit* box : {EditHotelID, EditbuildingID, EditFloorID, EditRoomID})
        if (box->text().isEmpty())
            return;
    const std::optional<int> building = HexValueOf(EditbuildingID->text(), MaxBuildingOrFloor);
    const std::optional<int> floor = HexValueOf(EditFloorID->text(), MaxBuildingOrFloor);
    // The text is read as hexadecimal: "012C" means room 300, not 12 or a decimal number.
    const std::optional<int> room = HexValueOf(EditRoomID->text(), MaxRoom);
    if (!building || !floor || !room || !HasHotelIdentity(Type()) || host_.IsBusy()
        || !MayModifyDevices(host_.Caption()))
        return;
    THotelIdentity identity;
    identity.Name = EditHotelID->text();
    identity.Building = quint8(*building);
    identity.Floor = quint8(*floor);
    identity.Room = quint16(*room);
    identity.CardCheck = rbtnCardCheck->isChecked();
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(BitBtnHotelInfo);
    {
        const TPanelHostBusy busy(host_);
        ModifyHotelIdentity(host_.State().PanelSubNetID, host_.State().PanelDeviceID, Type(), identity);
    }
}

// ---- Card history -------------------------------------------------------------------------------------------------

void TPanelHotelSheet::AddHistoryRow(quint16 record)
{
    const TCardRecordTexts texts = CardRecordTexts(RecBuf, LanguageType == 1);
    auto* item = new QTreeWidgetItem(listHistory);
    item->setText(1, QString::number(record));
    item->setText(2, texts.CardNumber);
    item->setText(3, texts.Time);
    item->setText(4, texts.CardType);
    item->setText(5, texts.DoorState);
}

// First asks the panel which record numbers match, then fetches those records one by one. A failed
// query leaves `first` empty, and so no record is requested.
void TPanelHotelSheet::bibtnnewClick(int tag)
{
    if (host_.IsBusy())
        return;
    QPushButton* button = tag == 1 ? BitBtnReadHistory : bibtnnew;
    // The old rows go before the query, so after a failure the list is empty and does not show the
    // result of an earlier search.
    listHistory->clear();
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(button);
    {
        const TPanelHostBusy busy(host_);
        const quint8 subNetID = host_.State().PanelSubNetID;
        const quint8 deviceID = host_.State().PanelDeviceID;
        RecBuf.fill(0);
        const QByteArray query = tag == 1 ? CardHistoryQuery(DateStart->date(), DateEnd->date()) : QByteArray(10, '\0');
        std::optional<quint16> first;
        // Both bounds are copied out of RecBuf here, because the loop below clears and refills
        // that buffer for each record.
        quint16 last = 0;
        if (QueryCardHistory(subNetID, deviceID, query)) {
            // Two bytes with the high one first: 3 and 232 give 3 * 256 + 232 = 1000.
            const auto word = [](int i) { return quint16(RecBuf[std::size_t(i)] << 8 | RecBuf[std::size_t(i + 1)]); };
            if (tag == 0) {
                first = NewestCardRecord(word(0), word(2));
                // With the same first and last number the loop runs once, so this button lists one
                // record at most.
                last = first.value_or(0);
            } else if (word(2) != 0 || word(4) != 0) {
                // Two zero words mean that no record lies between the dates. The range includes
                // both ends: 5 and 8 read four records, and a first number above the last reads
                // none.
                first = word(2);
                last = word(4);
            }
        }
        // A record that does not come ends the reading; the rows already read stay.
        for (int record = first.value_or(1); first && record <= last; ++record) {
            // Keeps bytes of the previous record from showing up in this one.
            RecBuf.fill(0);
            if (!ReadCardRecord(subNetID, deviceID, quint16(record)))
                break;
            // The counter is an int and is narrowed only here: with a last record of 65535, a
            // quint16 counter would wrap to 0 and the loop would not end.
            AddHistoryRow(quint16(record));
        }
    }
}

void TPanelHotelSheet::BitBtnClearAllClick()
{
    if (host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(BitBtnClearAll);
    {
        const TPanelHostBusy busy(host_);
        // The list is emptied only after the panel's history was cleared; on failure the rows
        // stay.
        if (ClearCardHistory(host_.State().PanelSubNetID, host_.State().PanelDeviceID))
            listHistory->clear();
    }
}

// ---- Clock ------------------------------------------------------------------------------------------------------

void TPanelHotelSheet::dtpDateChange()
{
    ShowWeekDay();
    bitbtnModifyDate->setEnabled(true);
}

// The week day is worked out from the date box; it is neither read from the panel nor sent to it.
void TPanelHotelSheet::ShowWeekDay()
{
    // Qt counts Monday 1 .. Sunday 7; the week notes are numbered from 0 = Sunday.
    lblWeekValue->setText(GetWeekNoteFrmWeekID(quint8(dtpDate->date().dayOfWeek() % 7)));
}

// Puts this computer's time into the three time boxes. The date box stays as it is and nothing
// goes to the panel until bitbtnModifyDateClick.
void TPanelHotelSheet::bitbtnRefreshDateClick()
{
    bitbtnModifyDate->setEnabled(true);
    const QTime now = QTime::currentTime();
    spineditHour->setValue(now.hour());
    spineditMinute->setValue(now.minute());
    spineditSecond->setValue(now.second());
}

// Returns false only when the request fails. A reply with an impossible value still counts as
// read, so Enter does not report a failure for a panel whose clock is not set.
bool TPanelHotelSheet::ReadClock()
{
    const TPanelHostBusy busy(host_);
    RecBuf.fill(0);
    if (!ReadPanelClock(host_.State().PanelSubNetID, host_.State().PanelDeviceID))
        return false;
    // An impossible date leaves the boxes as they were.
    const QDate date(2000 + RecBuf[0], RecBuf[1], RecBuf[2]);
    // All six values are tested before a box is touched, so the boxes cannot end up half old and
    // half new. For example 24, 2, 30 would be 30 February 2024 and is passed over.
    if (!date.isValid() || RecBuf[3] > 23 || RecBuf[4] > 59 || RecBuf[5] > 59)
        return true;
    dtpDate->setDate(date);
    // Called by hand because dateChanged stays silent when the date read equals the one shown, and
    // the week day would then remain empty.
    dtpDateChange();
    spineditHour->setValue(RecBuf[3]);
    spineditMinute->setValue(RecBuf[4]);
    spineditSecond->setValue(RecBuf[5]);
    return true;
}

// Reads date and time from the panel into the boxes; the computer's own time comes from
// bitbtnRefreshDateClick.
void TPanelHotelSheet::bitbtnPCTimeClick()
{
    if (host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(bitbtnPCTime);
    ReadClock();
}

void TPanelHotelSheet::bitbtnModifyDateClick()
{
    if (host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const QDate date = dtpDate->date();
    // Starting from a QByteArray makes each + append a byte, where adding plain chars would sum
    // them. 15 March 2024, 10:30:00 becomes 24, 3, 15, 10, 30, 0, the order in which ReadClock
    // takes them apart.
    const QByteArray record = QByteArray(1, char(date.year() - 2000)) + char(date.month()) + char(date.day())
                              + char(spineditHour->value()) + char(spineditMinute->value())
                              + char(spineditSecond->value());
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(bitbtnModifyDate);
    // The record is built before the question, so what goes out is what the boxes held at the
    // click. The window becomes busy only after Yes; any other answer sends nothing.
    if (AskYesNoCancel(host_.Window(), GetLanguageText("frmPanel", "03384"), host_.Caption()) == TAnswer::Yes) {
        const TPanelHostBusy busy(host_);
        ModifyPanelClock(host_.State().PanelSubNetID, host_.State().PanelDeviceID, record);
    }
}
