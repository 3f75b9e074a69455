/*
 * Shows a timer's clock and location and writes the user's changes back to it. Choosing a device
 * clears the fields, makes it the window's current device and asks for the location, then the
 * date; the replies are shown through ShowDeviceClock and ShowLocation. Clock and location each
 * have a save button, which EnableSave turns on only if CanModify allows it and which goes off
 * again after a successful write. While showing_ is set, changes the page makes to the time fields
 * are not treated as typing.
 */
#include "devices/timer/pages/unitTimerSysSetupPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

namespace {

// Also the limit for the seconds and for the minutes of the time zone.
constexpr int MinuteMax = 59;
constexpr int HourMax = 23;

// A list that says when it is about to drop down (cboDeviceInSysDropDown).
class TDropDownCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> DroppingDown;
    void showPopup() override
    {
        // Runs before the base class opens the list, so items added by the hook are already in the
        // popup. Calling an empty std::function would throw, hence the test.
        if (DroppingDown)
            DroppingDown();
        QComboBox::showPopup();
    }
};

// Both limits are included, so with 0 and 255 the text "255" passes and "256" gives nothing. The
// callers rely on this before they narrow an address part to quint8.
std::optional<int> NumberIn(const QString& text, int minimum, int maximum)
{
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

// Connect comes last because it uses the controls and the menu item created by the steps before
// it. addTab makes the page a child within the tab widget, which from then on owns it.
TTimerSysSetupPage::TTimerSysSetupPage(ITimerEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetSysSetup"));
    pages->addTab(this, QString());
    grpSelDeviceInSys = NewControl<QGroupBox>("grpSelDeviceInSys", this);
    cboDeviceInSys = NewControl<TDropDownCombo>("cboDeviceInSys", grpSelDeviceInSys);
    MarkChoosesDevice(cboDeviceInSys);
    BuildDate();
    BuildLocation();
    bitbtnCloseInSys = NewControl<QPushButton>("bitbtnCloseInSys", this);
    pomnuitemSysSetup = new QMenu(this);
    pomnuitemSysSetup->setObjectName(QStringLiteral("pomnuitemSysSetup"));
    pomnuitemRefreshInSys = pomnuitemSysSetup->addAction(QString());
    pomnuitemRefreshInSys->setObjectName(QStringLiteral("pomnuitemRefreshInSys"));
    Connect();
}

void TTimerSysSetupPage::BuildDate()
{
    grpDate = NewControl<QGroupBox>("grpDate", this);
    BuildClockFields(grpDate);
    lblBatteryStatus = NewControl<QLabel>("lblBatteryStatus", grpDate);
    lblBatteryStatusValue = NewControl<QLabel>("lblBatteryStatusValue", grpDate);
    bitbtnRefreshDate = NewControl<QPushButton>("bitbtnRefreshDate", grpDate);
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpDate);
    LoadButtonGlyph(bitbtnRefreshDate, QStringLiteral("Refresh.bmp"));
    LoadButtonGlyph(bitbtnModifyDate, QStringLiteral("SAVE.bmp"));
    // Stays off until a clock reply or an edit calls EnableSave.
    bitbtnModifyDate->setEnabled(false);
}

void TTimerSysSetupPage::BuildLocation()
{
    grpLatitudeLongitude = NewControl<QGroupBox>("grpLatitudeLongitude", this);
    lblDegree = NewControl<QLabel>("lblDegree", grpLatitudeLongitude);
    lblMinute = NewControl<QLabel>("lblMinute", grpLatitudeLongitude);
    BuildLocationFields(grpLatitudeLongitude);
    bitbtnModifyLatitudeLongitude = NewControl<QPushButton>("bitbtnModifyLatitudeLongitude", grpLatitudeLongitude);
    LoadButtonGlyph(bitbtnModifyLatitudeLongitude, QStringLiteral("SAVE.bmp"));
    bitbtnModifyLatitudeLongitude->setEnabled(false);
}

void TTimerSysSetupPage::Connect()
{
    // The cast holds only because the constructor creates this list as a TDropDownCombo; creating
    // another kind of combo there would break it.
    static_cast<TDropDownCombo*>(cboDeviceInSys)->DroppingDown = [this] { cboDeviceInSysDropDown(); };
    connect(cboDeviceInSys, &QComboBox::activated, this, [this] { cboDeviceInSysClick(); });
    connect(bitbtnRefreshDate, &QPushButton::clicked, this, [this] { bitbtnRefreshDateClick(); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
    // dateChanged and the spin boxes' textChanged also fire when the program sets a value, unlike
    // the textEdited and activated signals used for the location.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    const std::pair<QSpinBox*, int> spins[] = {{spineditHour, HourMax}, {spineditMinute, MinuteMax},
                                               {spineditSecond, MinuteMax}};
    // The pointer and the limit are copied into the handler, since the array they come from is
    // gone once Connect returns.
    for (const auto& [spin, maximum] : spins)
        connect(spin, &QSpinBox::textChanged, this, [this, s = spin, m = maximum] { SpinEditChange(s, m); });
    // textEdited fires only for the user's typing, so filling these fields with setText neither
    // turns the save on nor runs the checks.
    for (QLineEdit* degrees : {editLatitude, editLongitude})
        connect(degrees, &QLineEdit::textEdited, this, [this, degrees] { DegreeEditChange(degrees); });
    for (QLineEdit* minute : {editLatitudeMinute, editLongitudeMinute})
        connect(minute, &QLineEdit::textEdited, this, [this, minute] { MinuteEditChange(minute); });
    connect(editMinuteInTimeZone, &QLineEdit::textEdited, this, [this] { editMinuteInTimeZoneChange(); });
    for (QComboBox* list : {cboSignLatitude, cboSignLongitude, cboTimeZone})
        connect(list, &QComboBox::activated, this, [this] { EnableSave(bitbtnModifyLatitudeLongitude); });
    connect(bitbtnModifyLatitudeLongitude, &QPushButton::clicked, this,
            [this] { bitbtnModifyLatitudeLongitudeClick(); });
    connect(bitbtnCloseInSys, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    PopUpOnRightClick(this, pomnuitemSysSetup);
    connect(pomnuitemRefreshInSys, &QAction::triggered, this, [this] { pomnuitemRefreshInSysClick(); });
}

void TTimerSysSetupPage::SetCaptions()
{
    pomnuitemRefreshInSys->setText(GetLanguageText("public", "99830"));
}

QString TTimerSysSetupPage::DeviceText() const
{
    return cboDeviceInSys->currentText().trimmed();
}

// Also turns the button off when CanModify says no, so callers need not test the right first.
void TTimerSysSetupPage::EnableSave(QPushButton* save)
{
    save->setEnabled(CanModify());
}

void TTimerSysSetupPage::SetControlsEnabled(bool enabled)
{
    // Qt keeps a child's own disabled setting while its parent is switched off and on, so a save
    // button that was off does not come on with the page.
    setEnabled(enabled);
    if (!CanModify()) {
        bitbtnModifyDate->setEnabled(false);
        bitbtnModifyLatitudeLongitude->setEnabled(false);
    }
}

// ---- The device ---------------------------------------------------------------------------------------------

void TTimerSysSetupPage::cboDeviceInSysDropDown()
{
    if (cboDeviceInSys->count() == 0) {
        cboDeviceInSys->addItems(host_.DevicePageItems());
        // Adding items to an empty combo selects the first one, which would look like a chosen
        // device although nothing was read for it.
        cboDeviceInSys->setCurrentIndex(-1);
    }
}

void TTimerSysSetupPage::Enter(const QString& deviceText)
{
    // The device handed on is taken over only while IsReadFrmDevice is 1; otherwise the page keeps
    // what it shows.
    if (host_.State().IsReadFrmDevice != 1)
        return;
    // The list must be filled before the comparison and the search below, which would find nothing
    // in an empty one.
    cboDeviceInSysDropDown();
    if (cboDeviceInSys->currentText().trimmed() == deviceText)
        return;
    cboDeviceInSys->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInSys, deviceText, true, 0));
    // Called directly because setCurrentIndex does not emit activated.
    cboDeviceInSysClick();
}

void TTimerSysSetupPage::ClearValues()
{
    // Emptying the spin boxes changes their text; the flag keeps SpinEditChange from taking that
    // for typing and turning the clock's save on.
    showing_ = true;
    ClearClockFields();
    showing_ = false;
    ClearLocationFields();
    bitbtnModifyLatitudeLongitude->setEnabled(false);
}

void TTimerSysSetupPage::cboDeviceInSysClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInSys->currentText().trimmed();
    if (text.isEmpty())
        return;
    try {
        // Done before the address is checked, so a malformed item does not leave the previous
        // device's values beside it.
        ClearValues();
        // The parts are counted from 1 here: 1 is the sub-net, 2 the device and 3 the model.
        const std::optional<int> subNetID = NumberIn(GetSubString(text, 1, QStringLiteral("-")), 0, 255);
        const std::optional<int> deviceID = NumberIn(GetSubString(text, 2, QStringLiteral("-")), 0, 255);
        if (!subNetID || !deviceID)
            return;
        const QString model = GetSubString(text, 3, QStringLiteral("-"), true);
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(*subNetID), QString::number(*deviceID), QString(),
                                           curSysDIndex_);
        TTimerWindowState& state = host_.State();
        // Model and type go into the shared state first, because ShowPagesByDeviceType takes no
        // argument and the caption is made from the type.
        state.CurModel = model;
        state.CurDeviceType = GetDeviceTypeFrmModel(model, quint8(*subNetID), quint8(*deviceID), true);
        host_.ShowPagesByDeviceType();
        host_.SetCaption(GetDescribeFrmDeviceType(state.CurDeviceType));
        // Lives to the end of the try block, so it spans both reads and is released even when one
        // of them throws.
        const TTimerHostBusy busy(host_);
        // The date is asked only of a timer that answered the location.
        if (ReadLatitudeAndLongitude(quint8(*subNetID), quint8(*deviceID)))
            ReadTimerDate(quint8(*subNetID), quint8(*deviceID), TimerDateContext, false);
    } catch (const std::exception&) {
        // The page stays as the reads left it; the requests have said what failed.
    }
}

void TTimerSysSetupPage::bitbtnRefreshDateClick()
{
    if (!host_.IsDeviceSelected(cboDeviceInSys))
        return;
    const TWaitCursor hourglass;
    bitbtnRefreshDate->setEnabled(false);
    // Runs the same path as a choice in the list. That handler catches standard exceptions from
    // its reads itself, so the button is turned on again afterwards.
    cboDeviceInSysClick();
    bitbtnRefreshDate->setEnabled(true);
    EnableSave(bitbtnModifyDate);
}

void TTimerSysSetupPage::pomnuitemRefreshInSysClick()
{
    if (!host_.IsDeviceSelected(cboDeviceInSys))
        return;
    const TWaitCursor hourglass;
    // Unlike the refresh button, this drops the device's tmpTimerInfo rows before reading again.
    // Without an index there are no rows to name, and only the reads are repeated.
    if (!curSysDIndex_.isEmpty())
        ExecSQL(QStringLiteral("delete from tmpTimerInfo where DIndex=?"), {DIndexParam(curSysDIndex_)});
    cboDeviceInSysClick();
}

// ---- What the replies show -------------------------------------------------------------------------------------

void TTimerSysSetupPage::ShowDeviceClock(const TTimerDeviceClock& clock)
{
    // Covers the time fields too, so the values of the reply do not go through the check meant for
    // typed text.
    showing_ = true;
    dtpDate->setDate(clock.Date);
    dtpDateChange();   // also when the date shown was the same
    ShowClockTime(clock.Hour, clock.Minute, clock.Second);
    showing_ = false;
    lblBatteryStatusValue->setText(clock.BatteryText);
    // A clock just read can be saved at once without an edit, unlike the location below.
    EnableSave(bitbtnModifyDate);
}

void TTimerSysSetupPage::ShowLocation(const TTimerLocationView& location)
{
    ShowLocationFields(location);
    // What the timer holds is nothing to save: only an edit of the user's is.
    bitbtnModifyLatitudeLongitude->setEnabled(false);
}

// ---- The clock -------------------------------------------------------------------------------------------------

void TTimerSysSetupPage::dtpDateChange()
{
    // showing_ is not looked at here, so a date set by a reply refreshes the weekday as well.
    ShowWeekDay();
    EnableSave(bitbtnModifyDate);
}

// Handles each change of a time field's text. An empty text is let through so that the user can
// clear the field and type a new number; one that IsNumeric refuses, with limits 0 to 23 for the
// hour, is replaced by 0.
void TTimerSysSetupPage::SpinEditChange(QSpinBox* edit, int maximum)
{
    if (showing_)
        return;
    EnableSave(bitbtnModifyDate);
    const QString text = edit->text();
    if (text.isEmpty() || IsNumeric(text, true, 0, maximum, true))
        return;
    // setValue changes the text and so comes back into this handler; the flag makes that inner
    // call return at once.
    showing_ = true;
    edit->setValue(0);
    showing_ = false;
    edit->setFocus();
    // With the 0 selected, the next digit typed replaces it instead of being added to it.
    edit->selectAll();
}

void TTimerSysSetupPage::bitbtnModifyDateClick()
{
    // The device is checked before the right to modify, and a refusal by either leaves the button
    // as it was.
    if (!host_.IsDeviceSelected(cboDeviceInSys) || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    bitbtnModifyDate->setEnabled(false);
    bool saved = false;
    try {
        // A time out of range is only focused here: its edit has told the user while it was typed.
        if (FocusFirstBadTime(false)) {
            // This return skips the last line of the method, so the button is turned on here for
            // another try once the time is corrected.
            bitbtnModifyDate->setEnabled(true);
            return;
        }
        const QString text = cboDeviceInSys->currentText().trimmed();
        const std::optional<int> subNetID = NumberIn(GetSubString(text, 1, QStringLiteral("-")), 0, 255);
        const std::optional<int> deviceID = NumberIn(GetSubString(text, 2, QStringLiteral("-")), 0, 255);
        const QDate date = dtpDate->date();
        if (subNetID && deviceID) {
            const TTimerHostBusy busy(host_);
            // The year goes out as one byte counted from TimerYearBase, not as the full year.
            saved = ModifyTimerDate(quint8(*subNetID), quint8(*deviceID), quint8(date.year() - TimerYearBase),
                                    quint8(date.month()), quint8(date.day()), quint8(spineditHour->value()),
                                    quint8(spineditMinute->value()), quint8(spineditSecond->value()));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.bitbtnModifyDateClick)"));
    }
    // saved is still false after an exception, a malformed address or a failed write, so the
    // button comes back for another try. After a success it stays off until EnableSave is called
    // again.
    bitbtnModifyDate->setEnabled(!saved);
}

// ---- The location ----------------------------------------------------------------------------------------------

void TTimerSysSetupPage::DegreeEditChange(QLineEdit* edit)
{
    // Only a sign moved to its list or a number in range makes the location one to save.
    const bool signMoved = MoveTypedSign(edit);
    // The sign has to be moved before the number is checked. The check stands left of the "or" so
    // that it runs even when a sign was moved; with the operands swapped it would then be skipped.
    if (CheckTypedDegrees(edit) == TTypedLocationNumber::InRange || signMoved)
        EnableSave(bitbtnModifyLatitudeLongitude);
}

void TTimerSysSetupPage::MinuteEditChange(QLineEdit* edit)
{
    // Any other result leaves the save button as it was: a bad number does not turn it off, since
    // an earlier edit may have turned it on.
    if (CheckTypedMinutes(edit) == TTypedLocationNumber::InRange)
        EnableSave(bitbtnModifyLatitudeLongitude);
}

void TTimerSysSetupPage::editMinuteInTimeZoneChange()
{
    // Comes before the check, so even a text that is then replaced by 0 counts as an edit to save.
    EnableSave(bitbtnModifyLatitudeLongitude);
    const QString text = editMinuteInTimeZone->text().trimmed();
    // An empty field is allowed while the user types. setText does not emit textEdited, so the
    // replacement does not call this handler again.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 0, MinuteMax, true))
        editMinuteInTimeZone->setText(QStringLiteral("0"));
}

bool TTimerSysSetupPage::IsValidLatitudeLongitude()
{
    return CheckLocationToSave(host_.Caption());
}

void TTimerSysSetupPage::bitbtnModifyLatitudeLongitudeClick()
{
    // The fields are checked last, only when a device is chosen and may be modified. All three
    // checks come before the button is turned off, so a refusal needs no restoring.
    if (!host_.IsDeviceSelected(cboDeviceInSys) || !MayModifyDevices(host_.Caption()) || !IsValidLatitudeLongitude())
        return;
    const TWaitCursor hourglass;
    bitbtnModifyLatitudeLongitude->setEnabled(false);
    bool saved = false;
    try {
        const QString text = cboDeviceInSys->currentText().trimmed();
        const std::optional<int> subNetID = NumberIn(GetSubString(text, 1, QStringLiteral("-")), 0, 255);
        const std::optional<int> deviceID = NumberIn(GetSubString(text, 2, QStringLiteral("-")), 0, 255);
        const std::optional<TTimerLocation> location = LocationToSave();
        // Nothing is sent unless both address parts and the whole location are there; saved then
        // stays false and the button comes on again.
        if (subNetID && deviceID && location) {
            // Ends with this block, before the save button gets its final state below.
            const TTimerHostBusy busy(host_);
            saved = ModifyTimerLatitudeLongitude(quint8(*subNetID), quint8(*deviceID), location->Latitude,
                                                 location->LatitudeMinute, location->Longitude,
                                                 location->LongitudeMinute, location->TimeZone,
                                                 location->TimeZoneMinute);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.bitbtnModifyLatitudeLongitudeClick)"));
    }
    bitbtnModifyLatitudeLongitude->setEnabled(!saved);
}
