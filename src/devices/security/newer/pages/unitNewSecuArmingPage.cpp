/*
 * Shows and saves one area's arming settings: the leave option and target list of a chosen arming
 * type, and three automatic times of a chosen mode. An area change leads to cboArmModeChange,
 * which reads the slots into the row controls, while a click on a type takes its own path through
 * lvType2Click. Slot and option reads clear RecBuf, send a request and then take their fields from
 * that shared buffer, so no other read may come in between. btnSaveASClick turns the controls back
 * into requests; targets are edited through the host instead.
 */
#include "devices/security/newer/pages/unitNewSecuArmingPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuCaptions.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanChoiceKind.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

constexpr quint16 LeaveOptionRead = 0x0264, LeaveOptionWrite = 0x0266, ArmingTargetRead = 0x0268;
constexpr quint8 ArmingList = 3;
constexpr int TypesWithLeaveOption = 5;   // arming types 1-5; disarm and error have none
constexpr quint8 LeaveOptionOff = 1;      // the module's byte: 1 = not triggered when leaving
// Offsets of one slot's fields in RecBuf after ReadAutoSetting. The record built in btnSaveASClick
// holds the same fields one place further on (enable at 3, hour at 4, minute at 5, modes at 6), so
// the two layouts must not be mixed.
constexpr int SlotEnabledAt = 2, SlotHourAt = 3, SlotMinuteAt = 4, SlotModesAt = 5;
constexpr int ArmingView = 0;
// Added to the row index: while disarming, rows 0, 1 and 2 stand for slots 4, 5 and 6.
constexpr quint8 FirstDisarmSlot = 4;

// The order matters: IsDisarming takes index 1 as disarming, and ArmingView selects index 0.
const char* const ArmModeTexts[] = {"Auto Arming", "Auto DisArming"};

// The TargetRange rule attached here is applied once more in lvType2Click, before the text is
// turned into a number.
QLineEdit* NewRangeEdit(const char* name, QWidget* parent, const QString& text)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    edit->setText(text);
    AttachNewSecuEditRule(edit, TNewSecuEdit::TargetRange);
    return edit;
}

} // namespace

// Signals are connected last, so filling the lists and resetting the mode here cannot start a read
// from the module.
TNewSecuArmingPage::TNewSecuArmingPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet4")
{
    grpDeviceInAS = NewControl<QGroupBox>("grpDeviceInAS", this);
    NewControl<QLabel>("lblDeviceInAS", grpDeviceInAS);
    cboDeviceInAS = NewControl<QComboBox>("cboDeviceInAS", grpDeviceInAS);
    cboDeviceInAS->setEnabled(false);   // set by the page change only
    grpAreaAS = NewControl<QGroupBox>("grpAreaAS", this);
    NewControl<QLabel>("lblAreaNoAS", grpAreaAS);
    cboAreaNoAS = NewSecurityAreaCombo("cboAreaNoAS", grpAreaAS, false);

    grpTargetsAS = NewControl<QGroupBox>("grpTargetsAS", this);
    lvType2 = NewControl<QListWidget>("lvType2", grpTargetsAS);
    for (const char* type : NewSecuArmingTypes)
        lvType2->addItem(QString::fromLatin1(type));
    chbArmDelay = NewControl<QCheckBox>("chbArmDelay", grpTargetsAS);
    chbArmDelay->hide();
    NewControl<QLabel>("lblFromAS", grpTargetsAS);
    Edit6 = NewRangeEdit("Edit6", grpTargetsAS, QStringLiteral("1"));
    NewControl<QLabel>("lblToAS", grpTargetsAS);
    Edit7 = NewRangeEdit("Edit7", grpTargetsAS, QStringLiteral("10"));
    btnReadAS = NewControl<QPushButton>("btnReadAS", grpTargetsAS);
    asgCD3 = NewControl<TZanStringGrid>("asgCD3", grpTargetsAS);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList3, asgCD3);

    grpAutoAS = NewControl<QGroupBox>("grpAutoAS", this);
    cboArmMode = NewControl<QComboBox>("cboArmMode", grpAutoAS);
    MarkChoosesNoSetting(cboArmMode);   // arming or disarming: the slots the page reads
    for (const char* mode : ArmModeTexts)
        cboArmMode->addItem(QString::fromLatin1(mode));
    // Qt selects the first item added to an empty combo box. Going back to -1 keeps "no mode yet",
    // which cboAreaNoASChange needs in order to start the first read.
    cboArmMode->setCurrentIndex(-1);
    MarkChoosesNoSetting(cboArmMode);   // which slots the page shows: arming or disarming
    // Each row gets both a radio group for arming and a check box group for disarming;
    // ShowModeControls leaves one of them visible.
    for (int row = 0; row < AutoSlots; ++row) {
        chbAuto[row] = NewControl<QCheckBox>(SecurityControlName("chbAuto", row).constData(), grpAutoAS);
        dtAuto[row] = NewControl<QTimeEdit>(SecurityControlName("dtAuto", row).constData(), grpAutoAS);
        dtAuto[row]->setDisplayFormat(QStringLiteral("HH:mm"));
        rbtnMode[row] = NewControl<QGroupBox>(SecurityControlName("rbtnMode", row).constData(), grpAutoAS);
        chbDisArm[row] = NewControl<QGroupBox>(SecurityControlName("chbDisArm", row).constData(), grpAutoAS);
        for (int item = 0; item < Modes; ++item) {
            rbtnModeItem[row][item] =
                NewControl<QRadioButton>(SecurityControlName("rbtnMode", row, "Item", item).constData(), rbtnMode[row]);
            chbDisArmItem[row][item] =
                NewControl<QCheckBox>(SecurityControlName("chbDisArm", row, "Item", item).constData(), chbDisArm[row]);
        }
    }
    btnRefreshAS = NewControl<QPushButton>("btnRefreshAS", this);
    btnSaveAS = NewControl<QPushButton>("btnSaveAS", this);
    ShowModeControls();

    connect(cboAreaNoAS, &QComboBox::currentIndexChanged, this, [this] { cboAreaNoASChange(); });
    connect(cboArmMode, &QComboBox::currentIndexChanged, this, [this] { cboArmModeChange(); });
    connect(lvType2, &QListWidget::itemClicked, this, [this] { lvType2Click(); });
    connect(btnReadAS, &QPushButton::clicked, this, [this] { lvType2Click(); });
    connect(btnRefreshAS, &QPushButton::clicked, this, [this] { cboAreaNoASChange(); });
    connect(btnSaveAS, &QPushButton::clicked, this, [this] { btnSaveASClick(); });
    connect(asgCD3, &QTableWidget::cellDoubleClicked, this, [this] { asgCD3DblClick(); });
}

void TNewSecuArmingPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00003"));
    InitSecurityTargetGrid(asgCD3);
}

// Reading stays possible without the right to modify; just the save button depends on it as well.
void TNewSecuArmingPage::SetControlsEnabled(bool enabled)
{
    btnRefreshAS->setEnabled(enabled);
    btnReadAS->setEnabled(enabled);
    btnSaveAS->setEnabled(enabled && CanModify());
    asgCD3->setEnabled(enabled);
}

// No choice (-1) counts as arming, so callers that need a real mode test the index themselves.
bool TNewSecuArmingPage::IsDisarming() const
{
    return cboArmMode->currentIndex() == 1;
}

// Changes visibility and captions without reading anything, so the constructor can call it before
// a device or area is known.
void TNewSecuArmingPage::ShowModeControls()
{
    const bool disarming = IsDisarming();
    const QString caption = cboArmMode->currentText();
    for (int row = 0; row < AutoSlots; ++row) {
        chbAuto[row]->setText(caption);
        rbtnMode[row]->setVisible(!disarming);
        chbDisArm[row]->setVisible(disarming);
    }
}

// The direct call covers a return to the page with the area unchanged, when the combo box sends no
// index change.
void TNewSecuArmingPage::Enter()
{
    ChooseFirstSecurityAreaIfNone(cboAreaNoAS);
    cboAreaNoASChange();
}

// Starts exactly one read of the slots: setting the first mode fires currentIndexChanged, which
// runs cboArmModeChange, and with a mode already set that method is called directly. Doing both
// would read the slots twice.
void TNewSecuArmingPage::cboAreaNoASChange()
{
    if (cboAreaNoAS->currentIndex() < 0)
        return;
    if (cboArmMode->currentIndex() < 0)
        cboArmMode->setCurrentIndex(ArmingView);   // reads through the mode's change
    else
        cboArmModeChange();
}

// Packs the row's visible choice into a byte, bit n for item n. Disarming with items 1 and 3
// ticked gives 2 + 8 = 10; an arming row yields one bit at most, or 0 when no button is chosen.
quint8 TNewSecuArmingPage::SlotModeBits(int row) const
{
    quint8 bits = 0;
    for (int item = 0; item < Modes; ++item) {
        const bool chosen = IsDisarming() ? chbDisArmItem[row][item]->isChecked()
                                          : rbtnModeItem[row][item]->isChecked();
        if (chosen)
            bits |= quint8(1 << item);
    }
    return bits;
}

void TNewSecuArmingPage::ShowSlotModeBits(int row, quint8 bits)
{
    // An arming slot names one mode: the lowest bit set is the one shown (none: no button chosen).
    int armed = -1;
    // Runs downwards so that the lowest set bit is stored last. For bits 6 (items 1 and 2) both
    // check boxes are ticked, armed becomes 2 and then 1, and radio button 1 is chosen.
    for (int item = Modes - 1; item >= 0; --item) {
        const bool set = (bits >> item & 1) != 0;
        chbDisArmItem[row][item]->setChecked(set);
        if (set)
            armed = item;
    }
    // An auto-exclusive radio button that is checked cannot be unchecked by itself, so exclusivity
    // is lifted first. Otherwise a slot with no mode would go on showing the previous button.
    for (int item = 0; item < Modes; ++item)
        rbtnModeItem[row][item]->setAutoExclusive(false);
    for (int item = 0; item < Modes; ++item) {
        rbtnModeItem[row][item]->setChecked(item == armed);
        rbtnModeItem[row][item]->setAutoExclusive(true);
    }
}

// Reads the three slots of the chosen mode into the rows. It also serves area changes and the
// refresh button, through cboAreaNoASChange.
void TNewSecuArmingPage::cboArmModeChange()
{
    ShowModeControls();
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInAS);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    if (!module || !area || cboArmMode->currentIndex() < 0)
        return;
    // These guards are locals, so their destructors run on each way out, including the early
    // return after a failed read.
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboArmMode);
    NewSecuAreaNo = *area;
    const quint8 firstSlot = IsDisarming() ? FirstDisarmSlot : 1;
    for (int row = 0; row < AutoSlots; ++row) {
        RecBuf.fill(0);
        if (!ReadAutoSetting(module->SubNetID, module->DeviceID, *area, quint8(firstSlot + row), 0))
            return;
        chbAuto[row]->setChecked(RecBuf[SlotEnabledAt] == 1);
        // Hour or minute bytes out of range, such as hour 30, make an invalid QTime, which is
        // shown as 00:00.
        const QTime time(RecBuf[SlotHourAt], RecBuf[SlotMinuteAt]);
        ShowReadTime(dtAuto[row], time.isValid() ? time : QTime(0, 0));
        ShowSlotModeBits(row, RecBuf[SlotModesAt]);
    }
}

// Reads the leave option, where the type has one, and then the targets in the chosen range. The
// read button comes here too, so reading another range also replaces an unsaved tick in
// chbArmDelay with the module's value.
void TNewSecuArmingPage::lvType2Click()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInAS);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    const int type = lvType2->currentRow();
    if (!module || !area || type < 0)
        return;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QListWidget> off(lvType2);
    NewSecuAreaNo = *area;
    const bool hasLeaveOption = type < TypesWithLeaveOption;
    chbArmDelay->setVisible(hasLeaveOption);
    if (hasLeaveOption) {
        RecBuf.fill(0);
        // Starting from a one-byte QByteArray makes + append bytes; two plain chars would be added
        // up as integers.
        const QByteArray request = QByteArray(1, char(*area)) + char(NewSecuItemNumber(type));
        if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, LeaveOptionRead, request, QString(),
                                      host_.Caption()))
            return;
        // The byte is the reverse of the tick: 1 clears the box and any other value ticks it.
        // btnSaveASClick writes 0 for ticked and 1 for unticked to match.
        chbArmDelay->setChecked(RecBuf[2] != LeaveOptionOff);
    }
    const int from = NewSecuEditText(TNewSecuEdit::TargetRange, Edit6->text().trimmed()).toInt();
    const int to = NewSecuEditText(TNewSecuEdit::TargetRange, Edit7->text().trimmed()).toInt();
    const QByteArray head = QByteArray(1, char(*area)) + char(NewSecuItemNumber(type));
    ReadNewSecuTargetGrid(asgCD3, *area, from, to, NewSecuLongListTargets,
                          NewSecuOperationTargetRead(module->SubNetID, module->DeviceID, ArmingTargetRead, head,
                                                     host_.Caption()),
                          host_.Caption());
}

// Writes the selected type's leave option first and then the three slots of the mode on show; the
// other mode's slots are not touched. The first failed request ends the save, and what was sent
// before it is not taken back.
void TNewSecuArmingPage::btnSaveASClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInAS);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    if (!module || !area || cboArmMode->currentIndex() < 0 || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveAS);
    NewSecuAreaNo = *area;
    const int type = lvType2->currentRow();
    // With no type selected (-1), or a type that has no leave option, the save goes straight on to
    // the slots.
    if (type >= 0 && type < TypesWithLeaveOption) {
        const QByteArray option = QByteArray(1, char(*area)) + char(NewSecuItemNumber(type))
                                  + char(chbArmDelay->isChecked() ? 0 : LeaveOptionOff);
        if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, LeaveOptionWrite, option, QString(),
                                      host_.Caption()))
            return;
    }
    const quint8 firstSlot = IsDisarming() ? FirstDisarmSlot : 1;
    for (int row = 0; row < AutoSlots; ++row) {
        const QTime time = dtAuto[row]->time();
        // For area 2, disarming, row 1, enabled at 07:30 with items 0 and 3 ticked, the record is
        // 0, 2, 5, 1, 7, 30, 9.
        const TBytes<7> record{0, *area, quint8(firstSlot + row), quint8(chbAuto[row]->isChecked() ? 1 : 0),
                               quint8(time.hour()), quint8(time.minute()), SlotModeBits(row)};
        if (!ModifySecurity0110(module->SubNetID, module->DeviceID, record))
            return;
    }
}

void TNewSecuArmingPage::asgCD3DblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    const int type = lvType2->currentRow();
    if (!area || type < 0 || cboDeviceInAS->currentText().trimmed().isEmpty())
        return;
    // Row() may be negative when no row is current; qMax stops it from wrapping to a large number
    // in the unsigned field, where -1 would become 65535.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInAS->currentText(),
                               .ListNo = ArmingList,
                               .Area = *area,
                               .Mode = NewSecuItemNumber(type),
                               .RowToSelect = quint16(qMax(0, asgCD3->Row()))});
}
