/*
 * Reads and saves the basic settings of one area, and shows the targets of its buzzer events. The
 * settings travel as two records, one with the enable flag and remark, one with the delays; both
 * are read when the area changes, on refresh and when the page is shown, and saved in the same
 * order. Replies arrive in the shared buffer RecBuf, which has to be emptied before a request and
 * evaluated before the next one. Clicking a buzzer event reads its targets into the grid, and a
 * double click there opens the control-target editor.
 */
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuCaptions.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr quint16 AreaRead = 0x0248, AreaWrite = 0x024A, DelaysRead = 0x0250, DelaysWrite = 0x0252;
constexpr quint16 BuzzerTargetRead = 0x024C;
constexpr quint8 BuzzerList = 1;
constexpr int RemarkAt = 2;
// The area record is the area, the enable flag and the remark from offset 2, which leaves 20 bytes
// for the remark. The delay record is the area, five setting bytes and the restart flag.
constexpr int AreaRecordBytes = 22, DelaysRecordBytes = 7;

} // namespace

TNewSecuAreaPage::TNewSecuAreaPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet1")
{
    grpDeviceInBasic = NewControl<QGroupBox>("grpDeviceInBasic", this);
    NewControl<QLabel>("lblDeviceInBasic", grpDeviceInBasic);
    cboDeviceInBasic = NewControl<QComboBox>("cboDeviceInBasic", grpDeviceInBasic);
    cboDeviceInBasic->setEnabled(false);   // set by the page change only

    grpAreaBasic = NewControl<QGroupBox>("grpAreaBasic", this);
    NewControl<QLabel>("lblAreaNo", grpAreaBasic);
    cboAreaNo = NewSecurityAreaCombo("cboAreaNo", grpAreaBasic, false);
    chbEnable = NewControl<QCheckBox>("chbEnable", grpAreaBasic);
    NewControl<QLabel>("lblAreaRemark", grpAreaBasic);
    editAreaRemark = NewControl<QLineEdit>("editAreaRemark", grpAreaBasic);
    // Limits the number of characters typed; the number of bytes is limited separately when the
    // record is built.
    editAreaRemark->setMaxLength(RemarkBusBytes);

    grpDelayBasic = NewControl<QGroupBox>("grpDelayBasic", this);
    ChbSirenDelay = NewControl<QCheckBox>("ChbSirenDelay", grpDelayBasic);
    editSirenDelay = NewSecuRuledEdit("editSirenDelay", grpDelayBasic, TNewSecuEdit::Delay);
    NewControl<QLabel>("lblEntryDelay", grpDelayBasic);
    editEntryDelay = NewSecuRuledEdit("editEntryDelay", grpDelayBasic, TNewSecuEdit::Delay);
    NewControl<QLabel>("lblExitDelay", grpDelayBasic);
    editExitDelay = NewSecuRuledEdit("editExitDelay", grpDelayBasic, TNewSecuEdit::Delay);
    NewControl<QLabel>("lblResetAlam", grpDelayBasic);
    editResetAlam = NewSecuRuledEdit("editResetAlam", grpDelayBasic, TNewSecuEdit::ResetMinutes);
    chbExitRestart = NewControl<QCheckBox>("chbExitRestart", grpDelayBasic);
    btnRefreshBasic = NewControl<QPushButton>("btnRefreshBasic", this);
    btnSaveBasic = NewControl<QPushButton>("btnSaveBasic", this);

    grpBuzzer = NewControl<QGroupBox>("grpBuzzer", this);
    lvType1 = NewControl<QListWidget>("lvType1", grpBuzzer);
    for (const char* event : NewSecuBuzzerEvents)
        lvType1->addItem(QString::fromLatin1(event));
    asgCD1 = NewControl<TZanStringGrid>("asgCD1", grpBuzzer);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList1, asgCD1);

    // This signal also fires when the code changes the index, so choosing an area for the user
    // starts a read just as a click does. The refresh button shares the handler.
    connect(cboAreaNo, &QComboBox::currentIndexChanged, this, [this] { cboAreaNoChange(); });
    connect(btnRefreshBasic, &QPushButton::clicked, this, [this] { cboAreaNoChange(); });
    connect(btnSaveBasic, &QPushButton::clicked, this, [this] { btnSaveBasicClick(); });
    connect(lvType1, &QListWidget::itemClicked, this, [this] { lvType1Click(); });
    connect(asgCD1, &QTableWidget::cellDoubleClicked, this, [this] { asgCD1DblClick(); });
}

void TNewSecuAreaPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00001"));
    InitSecurityTargetGrid(asgCD1);
}

void TNewSecuAreaPage::SetControlsEnabled(bool enabled)
{
    btnRefreshBasic->setEnabled(enabled);
    // The right is checked here for the button's state and once more in btnSaveBasicClick, which
    // does not rely on the button being off.
    btnSaveBasic->setEnabled(enabled && CanModify());
    asgCD1->setEnabled(enabled);
}

void TNewSecuAreaPage::Enter()
{
    ChooseFirstSecurityAreaIfNone(cboAreaNo);
    // Called directly because an area that was already chosen emits no change signal, although the
    // module in the device list may be a different one by now.
    cboAreaNoChange();
}

// Reads both records of the chosen area and fills the fields from them. Without a module or an
// area nothing is sent. If the first read fails, the fields stay as they were; if the second
// fails, the enable flag and remark are already new while the delay fields keep their former
// values.
void TNewSecuAreaPage::cboAreaNoChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInBasic);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNo);
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    // The area list is off until the function ends, so the area cannot change between the two
    // requests.
    const TDisabledWhile<QComboBox> off(cboAreaNo);
    NewSecuAreaNo = *area;
    const QByteArray request(1, char(*area));
    // Cleared first, so that bytes left from an earlier reply cannot pass for part of this one.
    RecBuf.fill(0);
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, AreaRead, request, QString(), host_.Caption()))
        return;
    // Settings start at byte 1, matching the written record, where byte 0 is the area. The box is
    // ticked for exactly 1; any other value counts as off.
    chbEnable->setChecked(RecBuf[1] == 1);
    editAreaRemark->setText(GetBufferRemark(RecBuf, RemarkAt, RemarkBusBytes));
    // The buffer is reused for the second reply, so the enable flag and the remark must have been
    // taken out by now.
    RecBuf.fill(0);
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, DelaysRead, request, QString(),
                                  host_.Caption()))
        return;
    // The bytes stand in the order in which btnSaveBasicClick writes them. A reply of 2, 1, 5, 20,
    // 30, 10, 0 ticks the siren box, shows 5, 20, 30 and 10 in the four fields and leaves the
    // restart box empty.
    ChbSirenDelay->setChecked(RecBuf[1] == 1);
    editSirenDelay->setText(QString::number(RecBuf[2]));
    editEntryDelay->setText(QString::number(RecBuf[3]));
    editExitDelay->setText(QString::number(RecBuf[4]));
    editResetAlam->setText(QString::number(RecBuf[5]));
    chbExitRestart->setChecked(RecBuf[6] == 1);
}

// Writes the area record and then the delay record. The second goes out only if the first
// succeeded, so a failure at the start leaves the delays in the module unwritten.
void TNewSecuAreaPage::btnSaveBasicClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInBasic);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNo);
    if (!module || !area || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveBasic);
    NewSecuAreaNo = *area;
    // Starts with zeros in its 22 bytes; the area, the flag and the remark are then put in their
    // places.
    std::array<quint8, AreaRecordBytes> record{};
    record[0] = *area;
    record[1] = chbEnable->isChecked() ? 1 : 0;
    DecomposeRemark(StripQuoteChars(editAreaRemark->text()), record, RemarkAt, RemarkBusBytes);
    if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, AreaWrite,
                                  QByteArray(reinterpret_cast<const char*>(record.data()), AreaRecordBytes), QString(),
                                  host_.Caption()))
        return;
    // Each value is cast to char so that it is appended as one byte, giving seven in total. The
    // field texts pass through the same rules that are attached to the edits, so ResetMinutes must
    // stay with the reset field and Delay with the other three.
    const QByteArray delays = QByteArray(1, char(*area)) + char(ChbSirenDelay->isChecked() ? 1 : 0)
                              + char(NewSecuEditByte(TNewSecuEdit::Delay, editSirenDelay->text()))
                              + char(NewSecuEditByte(TNewSecuEdit::Delay, editEntryDelay->text()))
                              + char(NewSecuEditByte(TNewSecuEdit::Delay, editExitDelay->text()))
                              + char(NewSecuEditByte(TNewSecuEdit::ResetMinutes, editResetAlam->text()))
                              + char(chbExitRestart->isChecked() ? 1 : 0);
    static_assert(DelaysRecordBytes == 7);
    SendNewSecurityOperation(module->SubNetID, module->DeviceID, DelaysWrite, delays, QString(), host_.Caption());
}

// Reads the targets of the clicked buzzer event. Unlike the alarm page there are no range fields:
// the range runs from 1 to NewSecuShortListTargets, which is also passed as the limit.
void TNewSecuAreaPage::lvType1Click()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInBasic);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNo);
    const int event = lvType1->currentRow();
    if (!module || !area || event < 0)
        return;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QListWidget> off(lvType1);
    // The area byte followed by the event's number; asgCD1DblClick uses the same number as Mode,
    // so the editor opens on the list that was read.
    const QByteArray head = QByteArray(1, char(*area)) + char(NewSecuItemNumber(event));
    ReadNewSecuTargetGrid(asgCD1, *area, 1, NewSecuShortListTargets, NewSecuShortListTargets,
                          NewSecuOperationTargetRead(module->SubNetID, module->DeviceID, BuzzerTargetRead, head,
                                                     host_.Caption()),
                          host_.Caption());
}

// Opens the control-target editor on the chosen event's list. A row has to be chosen in lvType1
// first, because without it there is no event number to pass on.
void TNewSecuAreaPage::asgCD1DblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNo);
    const int event = lvType1->currentRow();
    if (!area || event < 0 || cboDeviceInBasic->currentText().trimmed().isEmpty())
        return;
    // The grid row is raised to at least 0 before the cast, since -1 would wrap to 65535 in a
    // quint16.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInBasic->currentText(),
                               .ListNo = BuzzerList,
                               .Area = *area,
                               .Mode = NewSecuItemNumber(event),
                               .RowToSelect = quint16(qMax(0, asgCD1->Row()))});
}
