/*
 * Shows and saves the dial-out settings of one area: the delay, the GPRS address, the message
 * slots of one alarm mode and the dial targets. Choosing an area or entering the page reads the
 * delay, then the address, then the targets; the message slots have their own read, started by a
 * change of alarm mode. Answers arrive in the shared RecBuf, which is cleared before each settings
 * request and must be taken over into the controls before the next one. A save sends up to three
 * records in a fixed order and stops at the first that fails.
 */
#include "devices/security/newer/pages/unitNewSecuDialPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuCaptions.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

constexpr quint16 DelayRead = 0x0254, DelayWrite = 0x0256, GprsRead = 0x0258, GprsWrite = 0x025A;
constexpr quint16 MessagesRead = 0x025C, MessagesWrite = 0x025E, DialTargetRead = 0x0260;
constexpr quint8 DialList = 2;
// Two head bytes (area and alarm mode number) plus four slots of SlotBytes each: 2 + 4 * 6 = 26.
// It has to grow with MessageSlots.
constexpr int MessagesRecordBytes = 26;
constexpr int SlotBytes = 6;
// NewSecuAlarmTypes has 14 entries with the reset as its last, so taking the first 13 leaves it
// out and keeps position + 1 valid as the item number.
constexpr int AlarmModes = 13;   // the alarm types but the reset

// Slot n (0-based) of a messages record: used, message number, from hour, minute, to hour, minute.
constexpr int SlotAt(int slot)
{
    // Slots start at 2, 8, 14 and 20, after the two head bytes: slot 0 gives 6 * 1 - 4 = 2, and
    // slot 3 starts at 20 and ends at 25, the last byte of the record.
    return SlotBytes * (slot + 1) - 4;
}

QTimeEdit* NewSlotTime(const QByteArray& name, QWidget* parent)
{
    auto* time = NewControl<QTimeEdit>(name.constData(), parent);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    return time;
}

} // namespace

TNewSecuDialPage::TNewSecuDialPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet3")
{
    grpDeviceInDial = NewControl<QGroupBox>("grpDeviceInDial", this);
    NewControl<QLabel>("lblDeviceInDial", grpDeviceInDial);
    cboDeviceInDial = NewControl<QComboBox>("cboDeviceInDial", grpDeviceInDial);
    cboDeviceInDial->setEnabled(false);   // set by the page change only

    grpAreaDial = NewControl<QGroupBox>("grpAreaDial", this);
    NewControl<QLabel>("lblAreaNoDial", grpAreaDial);
    cboAreaNoDial = NewSecurityAreaCombo("cboAreaNoDial", grpAreaDial, false);
    chbEnableDial = NewControl<QCheckBox>("chbEnableDial", grpAreaDial);
    EditADDelay = NewSecuRuledEdit("EditADDelay", grpAreaDial, TNewSecuEdit::Delay, QStringLiteral("10"));
    NewControl<QLabel>("lblGprsAddress", grpAreaDial);
    GprsSubID = NewSecuRuledEdit("GprsSubID", grpAreaDial, TNewSecuEdit::Address, QStringLiteral("1"));
    GprsDevID = NewSecuRuledEdit("GprsDevID", grpAreaDial, TNewSecuEdit::Address, QStringLiteral("1"));

    grpTargetsDial = NewControl<QGroupBox>("grpTargetsDial", this);
    NewControl<QLabel>("lblDialFrm", grpTargetsDial);
    DialFrm = NewSecuRuledEdit("DialFrm", grpTargetsDial, TNewSecuEdit::DialRange, QStringLiteral("1"));
    NewControl<QLabel>("lblDialTo", grpTargetsDial);
    DialTo = NewSecuRuledEdit("DialTo", grpTargetsDial, TNewSecuEdit::DialRange, QStringLiteral("8"));
    btnReadDial = NewControl<QPushButton>("btnReadDial", grpTargetsDial);
    asgCD2 = NewControl<TZanStringGrid>("asgCD2", grpTargetsDial);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList2, asgCD2);

    grpMessages = NewControl<QGroupBox>("grpMessages", this);
    NewControl<QLabel>("lblModeSelect", grpMessages);
    cboModeSelect = NewControl<QComboBox>("cboModeSelect", grpMessages);
    MarkChoosesNoSetting(cboModeSelect);
    for (int mode = 0; mode < AlarmModes; ++mode)
        cboModeSelect->addItem(QString::fromLatin1(NewSecuAlarmTypes[std::size_t(mode)]));
    // The first addItem makes entry 0 current, so the choice is cleared to start with no alarm
    // mode. The handler is connected further down, so neither step sends a request.
    cboModeSelect->setCurrentIndex(-1);
    for (int slot = 0; slot < MessageSlots; ++slot) {
        chbMsn[slot] = NewControl<QCheckBox>(SecurityControlName("chbMsn", slot).constData(), grpMessages);
        MSn[slot] = NewSecuRuledEdit(SecurityControlName("MSn", slot).constData(), grpMessages, TNewSecuEdit::Address,
                                     QString::number(slot + 1));
        DtFrom[slot] = NewSlotTime(SecurityControlName("Dt", slot, "1"), grpMessages);
        NewControl<QLabel>(SecurityControlName("lblDtTo", slot).constData(), grpMessages);
        DtTo[slot] = NewSlotTime(SecurityControlName("Dt", slot, "2"), grpMessages);
    }
    btnRefreshDial = NewControl<QPushButton>("btnRefreshDial", this);
    btnSaveDial = NewControl<QPushButton>("btnSaveDial", this);

    connect(cboAreaNoDial, &QComboBox::activated, this, [this] { cboAreaNoDialClick(); });
    connect(btnRefreshDial, &QPushButton::clicked, this, [this] { cboAreaNoDialClick(); });
    connect(btnReadDial, &QPushButton::clicked, this, [this] { btnReadDialClick(); });
    // Unlike activated on the area list, currentIndexChanged also fires when code changes the
    // index, so setting the mode from code reads the slots too. Picking the mode already chosen
    // does not read again.
    connect(cboModeSelect, &QComboBox::currentIndexChanged, this, [this] { cboModeSelectChange(); });
    connect(btnSaveDial, &QPushButton::clicked, this, [this] { btnSaveDialClick(); });
    connect(asgCD2, &QTableWidget::cellDoubleClicked, this, [this] { asgCD2DblClick(); });
}

void TNewSecuDialPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00002"));
    InitSecurityTargetGrid(asgCD2);
}

void TNewSecuDialPage::SetControlsEnabled(bool enabled)
{
    btnRefreshDial->setEnabled(enabled);
    btnReadDial->setEnabled(enabled);
    // Of these controls only saving depends on the right to modify.
    btnSaveDial->setEnabled(enabled && CanModify());
    asgCD2->setEnabled(enabled);
}

std::optional<quint8> TNewSecuDialPage::ChosenArea() const
{
    return ChosenSecurityArea(cboAreaNoDial);
}

void TNewSecuDialPage::Enter()
{
    // Choosing an area from code does not emit activated, so the read is started by the call that
    // follows.
    ChooseFirstSecurityAreaIfNone(cboAreaNoDial);
    cboAreaNoDialClick();
}

void TNewSecuDialPage::cboAreaNoDialClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenArea();
    if (!module || !area)
        return;
    {
        // The inner braces limit the hourglass, the busy guard and the disabled area list to the
        // two settings reads; btnReadDialClick then sets its own guards.
        const TWaitCursor hourglass;
        const TSecurityHostBusy busy(host_);
        const TDisabledWhile<QComboBox> off(cboAreaNoDial);
        NewSecuAreaNo = *area;
        const QByteArray request(1, char(*area));
        RecBuf.fill(0);
        // A failure leaves the whole method, so neither the address nor the targets are requested
        // after it.
        if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, DelayRead, request, QString(),
                                      host_.Caption()))
            return;
        // The flag and the delay are at the same positions as in the record btnSaveDialClick
        // sends, where byte 0 is the area. A flag other than 1 shows as off.
        chbEnableDial->setChecked(RecBuf[1] == 1);
        EditADDelay->setText(QString::number(RecBuf[2]));
        // Cleared again because the second answer uses the same buffer, which still holds the
        // delay answer.
        RecBuf.fill(0);
        if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, GprsRead, request, QString(),
                                      host_.Caption()))
            return;
        GprsSubID->setText(QString::number(RecBuf[1]));
        GprsDevID->setText(QString::number(RecBuf[2]));
    }
    btnReadDialClick();
}

void TNewSecuDialPage::btnReadDialClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenArea();
    if (!module || !area)
        return;
    // Text that fails the 1 to 8 check counts as 1, so the numbers passed on stay within the list.
    const int from = NewSecuEditText(TNewSecuEdit::DialRange, DialFrm->text().trimmed()).toInt();
    const int to = NewSecuEditText(TNewSecuEdit::DialRange, DialTo->text().trimmed()).toInt();
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnReadDial);
    // The request head is the area alone, as the dial targets have no level within an area.
    ReadNewSecuTargetGrid(asgCD2, *area, from, to, NewSecuShortListTargets,
                          NewSecuOperationTargetRead(module->SubNetID, module->DeviceID, DialTargetRead,
                                                     QByteArray(1, char(*area)), host_.Caption()),
                          host_.Caption());
}

void TNewSecuDialPage::cboModeSelectChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenArea();
    const int mode = cboModeSelect->currentIndex();
    // An index of -1 means no alarm mode is chosen; without this check it would be sent as item
    // number 0.
    if (!module || !area || mode < 0)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboModeSelect);
    NewSecuAreaNo = *area;
    RecBuf.fill(0);
    // Area and alarm number: area 2 with "FIRE ALARM", at position 8, sends the bytes 2, 9.
    const QByteArray request = QByteArray(1, char(*area)) + char(NewSecuItemNumber(mode));
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, MessagesRead, request, QString(),
                                  host_.Caption()))
        return;
    for (int slot = 0; slot < MessageSlots; ++slot) {
        const int at = SlotAt(slot);
        chbMsn[slot]->setChecked(RecBuf[at] == 1);
        MSn[slot]->setText(QString::number(RecBuf[at + 1]));
        // A time the module holds out of range shows as midnight rather than keeping the last slot's.
        const QTime from(RecBuf[at + 2], RecBuf[at + 3]);
        // QTime accepts hours 0 to 23 only, so an end held as 24:00 is invalid and shows as 00:00;
        // a later save then sends 0, 0 for it.
        const QTime to(RecBuf[at + 4], RecBuf[at + 5]);
        ShowReadTime(DtFrom[slot], from.isValid() ? from : QTime(0, 0));
        ShowReadTime(DtTo[slot], to.isValid() ? to : QTime(0, 0));
    }
}

// Writes the delay, the address and, with an alarm mode chosen, the message slots. There is no
// undo: when a later write fails, the earlier ones have already been sent.
void TNewSecuDialPage::btnSaveDialClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInDial);
    const std::optional<quint8> area = ChosenArea();
    if (!module || !area || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveDial);
    NewSecuAreaNo = *area;
    // Three bytes: area 1, dialling on and a delay of 30 give 1, 1, 30.
    const QByteArray delay = QByteArray(1, char(*area)) + char(chbEnableDial->isChecked() ? 1 : 0)
                             + char(NewSecuEditByte(TNewSecuEdit::Delay, EditADDelay->text()));
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, DelayWrite, delay, QString(), host_.Caption()))
        return;
    const QByteArray gprs = QByteArray(1, char(*area))
                            + char(NewSecuEditByte(TNewSecuEdit::Address, GprsSubID->text()))
                            + char(NewSecuEditByte(TNewSecuEdit::Address, GprsDevID->text()));
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, GprsWrite, gprs, QString(), host_.Caption()))
        return;
    const int mode = cboModeSelect->currentIndex();
    if (mode < 0)
        return;
    // The full size is set at the start because the loop assigns by index and does not append.
    QByteArray messages(MessagesRecordBytes, '\0');
    messages[0] = char(*area);
    messages[1] = char(NewSecuItemNumber(mode));
    for (int slot = 0; slot < MessageSlots; ++slot) {
        const int at = SlotAt(slot);
        messages[at] = char(chbMsn[slot]->isChecked() ? 1 : 0);
        messages[at + 1] = char(NewSecuEditByte(TNewSecuEdit::Address, MSn[slot]->text()));
        // The window is sent as entered, without comparing its ends: 22:30 to 06:15 gives 22, 30,
        // 6, 15.
        messages[at + 2] = char(DtFrom[slot]->time().hour());
        messages[at + 3] = char(DtFrom[slot]->time().minute());
        messages[at + 4] = char(DtTo[slot]->time().hour());
        messages[at + 5] = char(DtTo[slot]->time().minute());
    }
    SendNewSecurityOperation(module->SubNetID, module->DeviceID, MessagesWrite, messages, QString(), host_.Caption());
}

void TNewSecuDialPage::asgCD2DblClick()
{
    const std::optional<quint8> area = ChosenArea();
    if (!area || cboDeviceInDial->currentText().trimmed().isEmpty())
        return;
    // Mode is 0 because this list is chosen by area only. A negative row is raised to 0, as it
    // would wrap in the unsigned field.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInDial->currentText(),
                               .ListNo = DialList,
                               .Area = *area,
                               .Mode = 0,
                               .RowToSelect = quint16(qMax(0, asgCD2->Row()))});
}
