/*
 * Shows and edits the alarm of one panel key, addressed by page and key number. The entry method
 * turns page and key into an alarm index, reads the panel's record and spreads it over the fields;
 * saving collects the fields into a new record and sends it with that index. The chosen mode
 * decides which detail fields are visible, and the month spin box doubles as the number field of
 * the third mode. Programmatic changes run under showing_ or IsLoading so that they don't count as
 * edits, while busy_ keeps the dialog open as long as a request is waiting.
 */
#include "devices/panel/dialogs/unitClocksetting.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/controls/zanSettingControls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

constexpr double OnceMonthWidthPart = 0.4;   // the month beside the day, both under the time field

} // namespace

TfrmClocksetting::TfrmClocksetting(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(ClocksettingFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true})
{
    lblCurRemodeAddr = NewControl<QLabel>("lblCurRemodeAddr", grpDeviceInfo);
    lblCurRemodeAddrValue = NewControl<QLabel>("lblCurRemodeAddrValue", grpDeviceInfo);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    grpMode = NewControl<QGroupBox>("grpMode", this);
    rbtnOnce = NewControl<QRadioButton>("rbtnOnce", grpMode);
    rbtnDays = NewControl<QRadioButton>("rbtnDays", grpMode);
    RbtnMulti = NewControl<QRadioButton>("RbtnMulti", grpMode);
    lblTime = NewControl<QLabel>("lblTime", this);
    dtpTime = NewControl<QTimeEdit>("dtpTime", this);
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm"));
    panDetail = NewControl<QFrame>("panDetail", this);
    lbDate = NewControl<QLabel>("lbDate", panDetail);
    spinMonth = NewControl<QSpinBox>("spinMonth", panDetail);
    lblabel1 = NewControl<QLabel>("lblabel1", panDetail);
    spinDay = NewControl<QSpinBox>("spinDay", panDetail);
    spinMonth->setRange(1, 12);
    spinDay->setRange(1, 31);
    chbDays = NewControl<QListWidget>("chbDays", panDetail);
    // The rows are made without text, and SetFormCaptions fills them by index, so all of them must
    // exist before it runs. Row number and index into OnWeekday are the same.
    for (int day = 0; day < TAlarmClock::Weekdays; ++day) {
        auto* item = new QListWidgetItem(chbDays);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The weekday list lies where the date fields lie: only one of them is shown for a mode.
    for (QWidget* date : std::initializer_list<QWidget*>{lbDate, spinMonth, lblabel1, spinDay})
        DeclareOverlap(date, chbDays);
    // The third mode's number takes the time field's width, over the day it does not show.
    for (QWidget* day : std::initializer_list<QWidget*>{lblabel1, spinDay})
        DeclareOverlap(spinMonth, day);
    CreateFrame();
    LoadFormIcon(this, QStringLiteral("RemoteSender.ico"));
    panDetail->hide();

    // The signals are connected last, so the ranges and check states set above reach no handler.
    // The modes use clicked, which setChecked does not emit: only the user's choice counts as a
    // change.
    for (QRadioButton* mode : {rbtnOnce, rbtnDays, RbtnMulti})
        connect(mode, &QRadioButton::clicked, this, [this] { RbtnMultiClick(); });
    connect(dtpTime, &QTimeEdit::timeChanged, this, [this] { dtpTimeChange(); });
    for (QSpinBox* spin : {spinMonth, spinDay})
        connect(spin, &QSpinBox::valueChanged, this, [this] { dtpTimeChange(); });
    connect(chbDays, &QListWidget::itemChanged, this, [this] { dtpTimeChange(); });
}

void TfrmClocksetting::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmPanelKeyRemark", "00350"));
    const QString names[TAlarmClock::Weekdays] = {
        GetLanguageText("frmClocksetting", "00001"), GetLanguageText("frmClocksetting", "00002"),
        GetLanguageText("frmClocksetting", "00003"), GetLanguageText("frmClocksetting", "00004"),
        GetLanguageText("frmClocksetting", "00005"), GetLanguageText("frmClocksetting", "00006"),
        GetLanguageText("frmClocksetting", "00007")};
    // Setting an item's text emits itemChanged, which would otherwise mark the alarm as modified.
    const QScopedValueRollback quiet(showing_, true);
    for (int day = 0; day < TAlarmClock::Weekdays; ++day)
        chbDays->item(day)->setText(names[day]);
    // The text of lbDate depends on both language and mode, so it is set again here.
    ArrangeDetail(ChosenMode());
}

bool TfrmClocksetting::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint8 key,
                                              quint8 page)
{
    // A page and key without an alarm index are refused before anything is read, and keyIndex_
    // stays as it was.
    const std::optional<quint8> index = AlarmKeyIndex(page, key);
    if (!index) {
        ShowMessageBox(GetLanguageText("frmClocksetting", "00008"), windowTitle());
        return false;
    }
    keyIndex_ = *index;
    IsLoading = true;
    std::optional<TAlarmClock> alarm;
    Quietly([&] {
        FillDeviceHeader(DeviceWay, 0, model, subNetID, deviceID);
        lblCurRemodeAddrValue->setText(QString::number(key));
        lblCurPageValue->setText(QString::number(page));
        // The dialog can be neither closed nor escaped during the read; the flag falls back when
        // the lambda ends.
        const QScopedValueRollback waiting(busy_, true);
        alarm = ReadClockSetting1922(subNetID, deviceID, key, page);
    });
    if (alarm)
        ShowAlarm(*alarm);
    // The button is set after this call, so that the state chosen below is the one that stands.
    FinishEntry();
    // Without the panel's record there is nothing to write back until the installer chooses a mode.
    bitbtnModifyDevice->setEnabled(alarm.has_value());
    // A failed read still returns true; the fields then keep what they had.
    return true;
}

quint8 TfrmClocksetting::ChosenMode() const
{
    if (rbtnOnce->isChecked())
        return AlarmOnce;
    if (rbtnDays->isChecked())
        return AlarmWeekdays;
    if (RbtnMulti->isChecked())
        return AlarmMulti;
    return AlarmNoMode;
}

// Lays out the detail panel for a mode. Changing the spin box range can change its value, as when
// a number above 12 drops to 12 on the way to the once mode, so the handlers are kept quiet
// throughout.
void TfrmClocksetting::ArrangeDetail(quint8 mode)
{
    const QScopedValueRollback quiet(showing_, true);
    panDetail->setVisible(mode != AlarmNoMode);
    const bool once = mode == AlarmOnce;
    const bool multi = mode == AlarmMulti;
    const bool weekdays = mode == AlarmWeekdays;
    chbDays->setVisible(weekdays);
    lbDate->setVisible(once || multi);
    spinMonth->setVisible(once || multi);
    lblabel1->setVisible(once);
    spinDay->setVisible(once);
    lbDate->setText(multi ? GetLanguageText("public", "99936") : GetLanguageText("public", "99937"));
    // Only the two modes that show spinMonth need its position, width and range.
    if (!once && !multi)
        return;
    // The month (or the number) lines up under the time field.
    const int left = dtpTime->x() - panDetail->x();
    // With a time field 99 wide, the once mode gives int(39.6) = 39 and the third mode the full
    // 99.
    const int width = multi ? dtpTime->width() : int(dtpTime->width() * OnceMonthWidthPart);
    spinMonth->setGeometry(left, spinMonth->y(), width, spinMonth->height());
    if (multi)
        spinMonth->setRange(0, TAlarmClock::MaxMultiNumber);
    else
        spinMonth->setRange(1, 12);
}

void TfrmClocksetting::ShowAlarm(const TAlarmClock& alarm)
{
    const QScopedValueRollback quiet(showing_, true);
    // Hour and minute are judged together: in the weekday and third modes one bad half keeps the
    // whole time from being shown.
    const bool timeValid = alarm.Hour <= TAlarmClock::MaxHour && alarm.Minute <= TAlarmClock::MaxMinute;
    switch (alarm.Mode) {
    case AlarmWeekdays:
        rbtnDays->setChecked(true);
        ArrangeDetail(AlarmWeekdays);
        for (int day = 0; day < TAlarmClock::Weekdays; ++day)
            chbDays->item(day)->setCheckState(alarm.OnWeekday[std::size_t(day)] ? Qt::Checked : Qt::Unchecked);
        // A time the panel cannot hold is not shown: the field keeps what it had.
        if (timeValid)
            ShowReadTime(dtpTime, QTime(alarm.Hour, alarm.Minute));
        break;
    case AlarmMulti:
        RbtnMulti->setChecked(true);
        // The layout comes before the value: under the once mode's range of 1 to 12 the spin box
        // would cut a larger number to 12.
        ArrangeDetail(AlarmMulti);
        if (timeValid) {
            ShowReadTime(dtpTime, QTime(alarm.Hour, alarm.Minute));
            spinMonth->setValue(alarm.DayOrNumber);
        }
        break;
    default: {
        // Once, and whatever else the panel sent, with the date and time brought into their ranges.
        rbtnOnce->setChecked(true);
        ArrangeDetail(AlarmOnce);
        // One bad half resets both: month 13 with day 15 shows 1 and 1. Month 0 with day 15
        // passes, and the spin box raises the month to its minimum, giving 1 and 15.
        const bool dateValid = alarm.Month <= 12 && alarm.DayOrNumber <= 31;
        // Here each half is corrected on its own: an hour past MaxHour with minute 30 shows 00:30.
        ShowReadTime(dtpTime, QTime(alarm.Hour <= TAlarmClock::MaxHour ? alarm.Hour : 0,
                                    alarm.Minute <= TAlarmClock::MaxMinute ? alarm.Minute : 0));
        spinMonth->setValue(dateValid ? alarm.Month : 1);
        spinDay->setValue(dateValid ? alarm.DayOrNumber : 1);
        break;
    }
    }
}

// Builds the record to send from the fields alone; nothing of the record read earlier is kept.
// Month is filled in the once mode only.
TAlarmClock TfrmClocksetting::ShownAlarm() const
{
    TAlarmClock alarm;
    alarm.KeyIndex = keyIndex_;
    alarm.Mode = ChosenMode();
    alarm.Hour = quint8(dtpTime->time().hour());
    alarm.Minute = quint8(dtpTime->time().minute());
    if (alarm.Mode == AlarmOnce) {
        alarm.Month = quint8(spinMonth->value());
        alarm.DayOrNumber = quint8(spinDay->value());
    } else if (alarm.Mode == AlarmMulti) {
        // The third mode's number is typed into spinMonth, since spinDay is hidden then.
        alarm.DayOrNumber = quint8(spinMonth->value());
    }
    // The ticks go along in every mode, also while the list is hidden.
    for (int day = 0; day < TAlarmClock::Weekdays; ++day)
        alarm.OnWeekday[std::size_t(day)] = chbDays->item(day)->checkState() == Qt::Checked;
    return alarm;
}

// Serves all three mode buttons. A click also enables the save button after a failed read, because
// a mode is now chosen.
void TfrmClocksetting::RbtnMultiClick()
{
    if (showing_ || IsLoading)
        return;
    IsModified = true;
    ArrangeDetail(ChosenMode());
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmClocksetting::dtpTimeChange()
{
    if (showing_ || IsLoading)
        return;
    IsModified = true;
    // Without a mode there is nothing to save, so a changed time alone leaves the button as it is.
    if (ChosenMode() != AlarmNoMode)
        bitbtnModifyDevice->setEnabled(true);
}

// The modify right and a chosen mode are checked first; if either is lacking, it returns false and
// nothing is sent.
bool TfrmClocksetting::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    if (ChosenMode() == AlarmNoMode) {
        ShowMessageBox(GetLanguageText("frmClocksetting", "00009"), windowTitle());
        return false;
    }
    const QScopedValueRollback waiting(busy_, true);
    return ModifyClockSetting1924(HeaderSubNetID(), HeaderDeviceID(), ShownAlarm());
}

void TfrmClocksetting::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, busy_, windowTitle());
    // The base class sees the event only once the close is accepted, so a refused close leaves the
    // dialog untouched.
    if (event->isAccepted())
        TZanDialogFrame::closeEvent(event);
}

// QDialog handles Esc through reject and not through a close event, so the busy test is needed
// here as well.
void TfrmClocksetting::reject()
{
    // Esc while the request waits: the handler that waits still needs the dialog.
    if (!busy_)
        TZanDialogFrame::reject();
}

void RegisterClocksettingDialog()
{
    RegisterFormFactory(QString::fromLatin1(ClocksettingFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmClocksetting(owner); });
}
