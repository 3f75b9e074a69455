/*
 * Adds a clock and a daylight-saving group to the shared device page and fills them when a module
 * is chosen. The base page supplies the address, remark and MAC parts and calls back through the
 * overrides for the extra controls, the busy state and a changed address. The clock does not come
 * back as a return value: its reply is shown by ShowSecurityDateTime, whereas the daylight-saving
 * bytes are taken straight from the shared RecBuf. Edits enable the clock's save button, and a
 * successful write leaves it disabled until the next edit.
 */
#include "devices/security/module/pages/unitSecurityDevicePage.h"

#include "comm/requests/zanSharedClockRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>

namespace {

// A security module's remark read answers with context 0, its MAC read with 1811 (the reply display routes both
// to the editor of the module's type).
constexpr quint16 SecurityRemarkContext = 0;
constexpr quint16 SecurityMACContext = 1811;
// RecBuf after the daylight-saving read: the frame from its length byte on, payload from byte 9.
constexpr int DaylightSavingFlagAt = 10;

// The shared device page with a refresh menu, under the names this layout gives its model value, new address and
// menu.
const TDeviceInfoShape SecurityDeviceShape = [] {
    // The shape is filled in by a lambda that runs once, so the finished object can be const.
    TDeviceInfoShape shape = MenuRefreshDeviceShape(SecurityRemarkContext, "N1", ReadMarkRemark | ReadMarkMAC);
    shape.ModelValue = "lblDeviceTypeValue";
    shape.NewSubNetEdit = "editObjSubNetID";
    shape.NewDeviceIDEdit = "editObjDeviceID";
    shape.MoveButton = "bitbtnModifySubNetIDAndDeviceID";
    shape.Menu = "PrefreshBI";
    shape.MACContext = SecurityMACContext;
    // Moving a module leaves the picture rows where they are.
    shape.MoveTakesModelPicture = false;
    return shape;
}();

QSpinBox* NewSpin(const char* name, QWidget* parent, int minimum, int maximum)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    // QSpinBox moves a value outside the range to the nearest limit, so a 0 read from the module
    // shows as 1 in a box that starts at 1.
    spin->setRange(minimum, maximum);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return spin;
}

} // namespace

quint8 SecurityWeekDayOf(const QDate& date)
{
    // Sunday, 7 % 7, becomes 0, while Monday to Saturday keep 1 to 6. An invalid date also gives
    // 0, since Qt returns 0 for its day of the week.
    return quint8(date.dayOfWeek() % 7);
}

TSecurityDevicePage::TSecurityDevicePage(ISecurityModuleHost& host, QTabWidget* pages,
                                         TDaylightSavingFlags daylightSaving)
    : TDeviceInfoPage(pages, SecurityDeviceShape, host), host_(host), daylightSaving_(daylightSaving)
{
    // Called here and not from the base constructor, where a virtual call would not yet reach this
    // class's AddOwnControls. ConnectOwnControls has to follow, because it needs the controls to
    // exist.
    BuildPage();
    bitbtnModifyMAC->hide();
    ConnectOwnControls();
}

void TSecurityDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The own groups are added once, directly after the address part; the calls for other parts
    // add nothing.
    if (after != TDeviceInfoPart::Address)
        return;
    grpDateTime = NewControl<QGroupBox>("grpDateTime", this);
    BuildClockFields(grpDateTime);
    // The date is set before ConnectOwnControls links dateChanged. Otherwise dtpDateChange could
    // run here, while bitbtnModifyDate is still null.
    dtpDate->setDate(QDate::currentDate());
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpDateTime);
    bitbtnPCTime = NewControl<QPushButton>("bitbtnPCTime", grpDateTime);
    bitbtnRefreshDate = NewControl<QPushButton>("bitbtnRefreshDate", grpDateTime);
    // There is nothing to save yet; an edit of the date or time enables the button through
    // EnableSave.
    bitbtnModifyDate->setEnabled(false);

    grpSaveTime = NewControl<QGroupBox>("grpSaveTime", this);
    chbSaveTime = NewControl<QCheckBox>("chbSaveTime", grpSaveTime);
    lblStart = NewControl<QLabel>("lblStart", grpSaveTime);
    // The limits are those of a month and a day, for the start and again for the end below.
    sahead1 = NewSpin("sahead1", grpSaveTime, 1, 12);
    sahead2 = NewSpin("sahead2", grpSaveTime, 1, 31);
    lblEnd = NewControl<QLabel>("lblEnd", grpSaveTime);
    safter1 = NewSpin("safter1", grpSaveTime, 1, 12);
    safter2 = NewSpin("safter2", grpSaveTime, 1, 31);
    btnSaveTime = NewControl<QPushButton>("btnSaveTime", grpSaveTime);
    // Brings the four boxes in line with the check box, which starts unticked, so they start
    // disabled.
    chbSaveTimeClick();
}

void TSecurityDevicePage::ConnectOwnControls()
{
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    // textChanged also reports a field that was emptied or is half typed, which valueChanged need
    // not do.
    for (QSpinBox* spin : {spineditHour, spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::textChanged, this, [this] { EnableSave(bitbtnModifyDate); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
    connect(bitbtnPCTime, &QPushButton::clicked, this, [this] { bitbtnPCTimeClick(); });
    connect(bitbtnRefreshDate, &QPushButton::clicked, this, [this] { bitbtnRefreshDateClick(); });
    connect(chbSaveTime, &QCheckBox::clicked, this, [this] { chbSaveTimeClick(); });
    connect(btnSaveTime, &QPushButton::clicked, this, [this] { btnSaveTimeClick(); });
}

void TSecurityDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TSecurityDevicePage::EnableSave(QPushButton* save)
{
    // Takes CanModify rather than true, so an edit by a user without the right leaves the button
    // disabled.
    save->setEnabled(CanModify());
}

void TSecurityDevicePage::SetControlsEnabled(bool enabled)
{
    EnableDeviceControls(enabled);
    const bool modify = CanModify();
    btnSaveTime->setEnabled(enabled && modify);
    bitbtnPCTime->setEnabled(enabled && modify);
    // The clock's save button is only ever switched off here. Enabling it is left to the edit
    // handlers, so that it stands for an unsaved change.
    if (!modify)
        bitbtnModifyDate->setEnabled(false);
}

// ---- Device read ------------------------------------------------------------------------------------------------

void TSecurityDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TSecurityHostBusy busy(host_);
    try {
        SetControlsEnabled(false);
        // The old values go before the first request, so a failed read does not leave those of the
        // previous module on show.
        ClearDeviceFields();
        // A text that matches no listed device skips every read and goes straight to enabling the
        // page again.
        if (const std::optional<TListedDevice> listed = ShowListedDevice(text)) {
            const TDeviceAddress device = listed->Address;
            // The host is told of the new module before the first request for it goes out.
            host_.TakeDevice(text, device.SubNetID, device.DeviceID);
            // A failed read has said why and ends the reads: nothing after it is asked.
            if (ShowRemarkAndMAC(device, listed->DIndex) && ReadClockAndDaylightSaving(device))
                ShowModelPicture(listed->Model);
        }
    } catch (const std::exception&) {
        // The reads show what they could; the page is enabled again below.
    }
    // Reached after success, a failed read and a caught exception alike. The early return for an
    // empty text comes before the page is disabled, so it needs no counterpart.
    SetControlsEnabled(true);
}

bool TSecurityDevicePage::ReadClockAndDaylightSaving(TDeviceAddress device)
{
    if (!zanReadLogicTimer(device.SubNetID, device.DeviceID))
        return false;
    // RecBuf is shared by the requests, so the bytes below have to be picked up right after this
    // read, before another one replaces them.
    if (!ReadSecurityDA04(device.SubNetID, device.DeviceID))
        return false;
    // Bytes 10 to 14 are the flag, sahead1, sahead2, safter1 and safter2. A flag other than this
    // module's On byte leaves the box unticked.
    chbSaveTime->setChecked(RecBuf[DaylightSavingFlagAt] == daylightSaving_.On);
    sahead1->setValue(RecBuf[DaylightSavingFlagAt + 1]);
    sahead2->setValue(RecBuf[DaylightSavingFlagAt + 2]);
    safter1->setValue(RecBuf[DaylightSavingFlagAt + 3]);
    safter2->setValue(RecBuf[DaylightSavingFlagAt + 4]);
    // setChecked does not emit clicked, so the handler is called by hand to enable or disable the
    // four boxes.
    chbSaveTimeClick();
    return true;
}

bool TSecurityDevicePage::ForgetReads(const QString& entry)
{
    // clear empties the text and leaves the field blank, so a time that was not read is not
    // mistaken for 00.
    spineditHour->clear();
    spineditMinute->clear();
    spineditSecond->clear();
    return TDeviceInfoPage::ForgetReads(entry);
}

// ---- Clock ------------------------------------------------------------------------------------------------------

void TSecurityDevicePage::ShowSecurityDateTime(const TSecurityDateTime& clock)
{
    dtpDate->setDate(clock.Date);
    // Qt emits dateChanged only when the date differs from the one shown. The direct call updates
    // the day of the week for an equal date too.
    dtpDateChange();
    ShowClockTime(clock.Hour, clock.Minute, clock.Second);
}

void TSecurityDevicePage::dtpDateChange()
{
    ShowWeekDay();
    EnableSave(bitbtnModifyDate);
}

void TSecurityDevicePage::bitbtnModifyDateClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !MayWrite())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    bitbtnModifyDate->setEnabled(false);
    // A bad time ends the save before anything is sent, and the button comes back so that the user
    // can correct the field and try again.
    if (FocusFirstBadTime(true)) {
        bitbtnModifyDate->setEnabled(true);
        return;
    }
    const QDate date = dtpDate->date();
    // The year travels as its distance from 2000: 2024 is sent as 24.
    const bool written = ModifyLogicTimer(device->SubNetID, device->DeviceID, quint8(date.year() - 2000),
                                          quint8(date.month()), quint8(date.day()), quint8(spineditHour->value()),
                                          quint8(spineditMinute->value()), quint8(spineditSecond->value()),
                                          SecurityWeekDayOf(date), 0);
    // Success leaves the button disabled until the next edit; after a failure it can be pressed
    // again.
    bitbtnModifyDate->setEnabled(!written && CanModify());
}

void TSecurityDevicePage::bitbtnPCTimeClick()
{
    // Only the fields change here: the date stays as it is, and nothing is sent until
    // bitbtnModifyDateClick.
    const QTime now = QTime::currentTime();
    spineditHour->setValue(now.hour());
    spineditMinute->setValue(now.minute());
    spineditSecond->setValue(now.second());
    // Needed when the fields already showed the current time, since setValue with an equal value
    // emits no change.
    EnableSave(bitbtnModifyDate);
}

void TSecurityDevicePage::bitbtnRefreshDateClick()
{
    if (!IsDeviceChosen())
        return;
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device)
        return;
    const TWaitCursor hourglass;
    // Reading the clock changes nothing in the module, so neither MayWrite nor CanModify is asked.
    const TSecurityHostBusy busy(host_);
    zanReadLogicTimer(device->SubNetID, device->DeviceID);
}

// ---- Daylight saving ----------------------------------------------------------------------------------------------

void TSecurityDevicePage::chbSaveTimeClick()
{
    for (QSpinBox* edit : {sahead1, sahead2, safter1, safter2})
        edit->setEnabled(chbSaveTime->isChecked());
}

void TSecurityDevicePage::btnSaveTimeClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !MayWrite())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    btnSaveTime->setEnabled(false);
    try {
        // The same tick is sent as 0xF8 to one kind of module and as 1 to another, depending on
        // the flags given to the constructor.
        ModifySecurityDA06(device->SubNetID, device->DeviceID,
                           chbSaveTime->isChecked() ? daylightSaving_.On : daylightSaving_.Off, quint8(sahead1->value()),
                           quint8(sahead2->value()), quint8(safter1->value()), quint8(safter2->value()));
    } catch (const std::exception&) {
        // The request has said what went wrong.
    }
    // Also reached after an exception, so a failed write does not leave the button disabled.
    btnSaveTime->setEnabled(CanModify());
}

// ---- What the shared page asks ------------------------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TSecurityDevicePage::HoldBusy(QWidget*)
{
    // The base page receives the hold as a shared pointer, so the host stays busy until the last
    // copy is released.
    return std::make_shared<TSecurityHostBusy>(host_);
}

void TSecurityDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // ShowMovedInList runs first, as an argument, and its result is the device text under which
    // the host takes over the new address.
    host_.TakeDevice(ShowMovedInList(to, model), to.SubNetID, to.DeviceID);
}
