/*
 * Shows and edits one area's vacation times and the control targets that belong to each of them. A
 * change of area or a refresh reads the times into the list; a click on a row copies it into the
 * edits and reads the targets for the checked ON or OFF button. Answers arrive in shared buffers,
 * so each one is used before the next request goes out. Saving builds its own record from the
 * edits and the chosen row. The page's device list must be set before Enter, because the target
 * reads take their module from it.
 */
#include "devices/security/module/pages/unitSecurityVacationPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanClockText.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanColumnWidths.h"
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
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

constexpr quint8 VacationCommands = 4;   // the control-target editor's list of vacation commands
// Upper limit of both range edits, so a read covers at most targets 1..20.
constexpr int VacationTargetsMax = 20;
constexpr quint8 OnValue = 0;             // the ON/OFF value the module's lists are keyed by
constexpr quint8 OffValue = 1;

// SecurityVacationTime: status, area, time index, enabled, ON hour, ON minute, OFF hour, OFF minute.
constexpr int TimeAreaAt = 1;
constexpr int TimeIndexAt = 2;
// Holds SecurityFlagOn or SecurityFlagOff, not 1 or 0.
constexpr int TimeEnableAt = 3;
// The hour is at this position and the minute at the next one; the same goes for the OFF time.
constexpr int TimeOnAt = 4;
constexpr int TimeOffAt = 6;

// The columns follow the status column: index 1, ON time 2, OFF time 3. The header labels in
// SetCaptions must keep this order.
enum TimeColumn { IndexColumn = SecurityStatusColumn + 1, OnColumn, OffColumn };

} // namespace

TSecurityVacationPage::TSecurityVacationPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet6", TSecurityPageKind::Vacation)
{
    grpDeviceInvacation = NewControl<QGroupBox>("grpDeviceInvacation", this);
    NewControl<QLabel>("lblDeviceInvacation", grpDeviceInvacation);
    cboDeviceInvacation = NewControl<QComboBox>("cboDeviceInvacation", grpDeviceInvacation);
    cboDeviceInvacation->setEnabled(false);   // set by the page change only
    grpAreavacation = NewControl<QGroupBox>("grpAreavacation", this);
    NewControl<QLabel>("lblAreaNovacation", grpAreavacation);
    cboAreaNovacation = NewSecurityAreaCombo("cboAreaNovacation", grpAreavacation, false);
    BuildTimeBox();
    BuildCommandBox();

    // `activated` comes only from a choice by the user, so setting the area in code does not start
    // a read here.
    connect(cboAreaNovacation, &QComboBox::activated, this, [this] { cboAreaNovacationClick(); });
    connect(bibtnRefreshTime, &QPushButton::clicked, this, [this] {
        // The button stays disabled until the whole read has returned, so a second click cannot
        // start another one inside it.
        const TDisabledWhile<QPushButton> off(bibtnRefreshTime);
        ReadVacationTimes();
    });
    connect(ListView3, &QTreeWidget::itemClicked, this, [this] { ListView3Click(); });
    connect(bibtnSaveTimeVacation, &QPushButton::clicked, this, [this] { bibtnSaveTimeVacationClick(); });
    // `clicked` is not sent by setChecked, so the places that check the ON button in code have to
    // call ReadCheckedCommands themselves.
    connect(rbtnStatusOn, &QRadioButton::clicked, this, [this] { ReadCommands(false); });
    connect(rbtnStatusOff, &QRadioButton::clicked, this, [this] { ReadCommands(true); });
    connect(strVacation, &QTableWidget::cellDoubleClicked, this, [this] { strVacationDblClick(); });
    // `textEdited` reports typing only. The "1" that the check puts back with setText therefore
    // does not set off the check again.
    for (QLineEdit* edit : {editFromVa, editToVa})
        connect(edit, &QLineEdit::textEdited, this,
                [edit] { CheckedSecurityNumber(edit, 1, VacationTargetsMax, QStringLiteral("1")); });
}

void TSecurityVacationPage::BuildTimeBox()
{
    grpTimes = NewControl<QGroupBox>("grpTimes", this);
    ListView3 = NewControl<QTreeWidget>("ListView3", grpTimes);
    ListView3->setRootIsDecorated(false);
    ListView3->setColumnCount(4);
    ListView3->setSelectionBehavior(QAbstractItemView::SelectRows);
    chbTimeVacation = NewControl<QCheckBox>("chbTimeVacation", grpTimes);
    NewControl<QLabel>("lblTimeOn", grpTimes);
    TimeVaH1 = NewControl<QSpinBox>("TimeVaH1", grpTimes);
    TimeVaM1 = NewControl<QSpinBox>("TimeVaM1", grpTimes);
    NewControl<QLabel>("lblTimeOff", grpTimes);
    TimeVaH2 = NewControl<QSpinBox>("TimeVaH2", grpTimes);
    TimeVaM2 = NewControl<QSpinBox>("TimeVaM2", grpTimes);
    // The ranges keep every value saved from these boxes within a valid time of day, and setValue
    // pulls a read value outside them to the nearest limit.
    for (QSpinBox* hour : {TimeVaH1, TimeVaH2})
        hour->setRange(0, 23);
    for (QSpinBox* minute : {TimeVaM1, TimeVaM2})
        minute->setRange(0, 59);
    bibtnRefreshTime = NewControl<QPushButton>("bibtnRefreshTime", grpTimes);
    bibtnSaveTimeVacation = NewControl<QPushButton>("bibtnSaveTimeVacation", grpTimes);
}

void TSecurityVacationPage::BuildCommandBox()
{
    grpVacationCommands = NewControl<QGroupBox>("grpVacationCommands", this);
    MarkChoosesNoSetting(grpVacationCommands);
    rbtnStatusOn = NewControl<QRadioButton>("rbtnStatusOn", grpVacationCommands);
    rbtnStatusOff = NewControl<QRadioButton>("rbtnStatusOff", grpVacationCommands);
    NewControl<QLabel>("lblFromVa", grpVacationCommands);
    editFromVa = NewControl<QLineEdit>("editFromVa", grpVacationCommands);
    editFromVa->setText(QStringLiteral("1"));
    NewControl<QLabel>("lblToVa", grpVacationCommands);
    editToVa = NewControl<QLineEdit>("editToVa", grpVacationCommands);
    ReadsLeaveAlone({editFromVa, editToVa});   // the range the page reads
    editToVa->setText(QStringLiteral("10"));
    strVacation = NewControl<TZanStringGrid>("strVacation", grpVacationCommands);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList4, strVacation);
}

void TSecurityVacationPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00128"));
    ListView3->setHeaderLabels({GetLanguageText("frmsecurityModule", "00180"),
                                GetLanguageText("frmsecurityModule", "00181"),
                                GetLanguageText("frmsecurityModule", "00182"),
                                GetLanguageText("frmsecurityModule", "00183")});
    // The shares are in column order, status, index, ON and OFF time, and add up to 1.
    KeepListColumnsFitted(ListView3, {0.25, 0.2, 0.275, 0.275});
    InitSecurityTargetGrid(strVacation);
}

void TSecurityVacationPage::SetControlsEnabled(bool enabled)
{
    cboAreaNovacation->setEnabled(enabled);
    bibtnRefreshTime->setEnabled(enabled);
    // Saving also needs the right to modify; the save handler checks that right again before it
    // writes.
    bibtnSaveTimeVacation->setEnabled(enabled && CanModify());
}

void TSecurityVacationPage::Enter(const QString& areaText)
{
    // A text that matches no item leaves the list without an area. ReadVacationTimes then returns
    // at once and the times already shown stay.
    ChooseSecurityAreaText(cboAreaNovacation, areaText);
    ReadVacationTimes();
}

int TSecurityVacationPage::ChosenTimeIndex() const
{
    // A row can be current without being selected, so both are asked for. The first row gives 1,
    // which leaves 0 free to mean no choice.
    QTreeWidgetItem* row = ListView3->currentItem();
    return row && row->isSelected() ? ListView3->indexOfTopLevelItem(row) + 1 : 0;
}

// ---- Vacation times -----------------------------------------------------------------------------------------------

void TSecurityVacationPage::cboAreaNovacationClick()
{
    ReadVacationTimes();
    if (ChosenTimeIndex() > 0)
        ListView3Click();
}

void TSecurityVacationPage::ReadVacationTimes()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    // Without a module or an area nothing is cleared or sent.
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    {
        // The busy guard covers the time reads only. The block ends before ReadCheckedCommands,
        // which takes a guard of its own.
        const TSecurityHostBusy busy(host_);
        ListView3->clear();
        SecurityAreaNo = *area;   // the times' answers must echo it
        for (quint8 index = 1; index <= VacationTimes; ++index) {
            std::fill(SecurityVacationTime.begin(), SecurityVacationTime.end() - 1, 0);
            if (!ReadSecurity0112(module->SubNetID, module->DeviceID, *area, index))
                return;   // the list keeps the times read so far; no commands are read
            auto* row = new QTreeWidgetItem(ListView3);
            // The index is the one in the answer, and the save later takes it from this text.
            row->setText(IndexColumn, QString::number(SecurityVacationTime[TimeIndexAt]));
            row->setText(OnColumn, ClockText(SecurityVacationTime[TimeOnAt], SecurityVacationTime[TimeOnAt + 1]));
            row->setText(OffColumn,
                         ClockText(SecurityVacationTime[TimeOffAt], SecurityVacationTime[TimeOffAt + 1]));
            // Only 0xF8 counts as enabled; any other value, not just 0xF5, shows the row as
            // disabled.
            ShowSecurityRowEnabled(row, SecurityVacationTime[TimeEnableAt] == SecurityFlagOn);
        }
    }
    // On the first read neither button is checked, and ReadCheckedCommands would do nothing; ON is
    // the default.
    if (!rbtnStatusOn->isChecked() && !rbtnStatusOff->isChecked())
        rbtnStatusOn->setChecked(true);
    // The rebuilt rows start unselected, so this normally just empties the target grid; the
    // targets follow when a time is clicked.
    ReadCheckedCommands();
}

void TSecurityVacationPage::ListView3Click()
{
    const QTreeWidgetItem* row = ListView3->currentItem();
    if (!row || ChosenTimeIndex() == 0)
        return;
    chbTimeVacation->setChecked(IsSecurityRowEnabled(row));
    // The edits are filled from the row's texts and not from SecurityVacationTime, which holds
    // only the last answer. "6:30" gives 6 and 30, and a part that is missing or does not convert
    // becomes 0.
    const QStringList on = row->text(OnColumn).split(u':');
    const QStringList off = row->text(OffColumn).split(u':');
    TimeVaH1->setValue(TextToInt(on.value(0)).value_or(0));
    TimeVaM1->setValue(TextToInt(on.value(1)).value_or(0));
    TimeVaH2->setValue(TextToInt(off.value(0)).value_or(0));
    TimeVaM2->setValue(TextToInt(off.value(1)).value_or(0));
    if (!rbtnStatusOn->isChecked() && !rbtnStatusOff->isChecked())
        rbtnStatusOn->setChecked(true);
    ReadCheckedCommands();
}

void TSecurityVacationPage::bibtnSaveTimeVacationClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    if (!CanModify() || !module || !area)
        return;
    // Equal ON and OFF times, such as 8:00 and 8:00, are refused before anything is sent, also for
    // a time that is being switched off.
    if (TimeVaH1->value() == TimeVaH2->value() && TimeVaM1->value() == TimeVaM2->value()) {
        ShowMessageBox(GetLanguageText("frmsecurityModule", "00129"));
        return;
    }
    QTreeWidgetItem* row = ListView3->currentItem();
    if (!row || ChosenTimeIndex() == 0)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(bibtnSaveTimeVacation);
    const bool enabled = chbTimeVacation->isChecked();
    // Area 3, time 2, enabled, 18:30 to 6:00 gives 0, 3, 2, 0xF8, 18, 30, 6, 0. The status byte
    // stays 0. The times in the edits are sent for a disabled time too, although its row keeps the
    // old ones.
    TBytes<8> record{};
    record[TimeAreaAt] = *area;
    // The row's own index text goes first; the row's position is used only when that text is not a
    // number.
    record[TimeIndexAt] = quint8(TextToInt(row->text(IndexColumn)).value_or(ChosenTimeIndex()));
    record[TimeEnableAt] = SecurityFlagOf(enabled);
    record[TimeOnAt] = quint8(TimeVaH1->value());
    record[TimeOnAt + 1] = quint8(TimeVaM1->value());
    record[TimeOffAt] = quint8(TimeVaH2->value());
    record[TimeOffAt + 1] = quint8(TimeVaM2->value());
    // The row takes the new state before the write goes out. Reading the times again shows what
    // the module holds.
    ShowSecurityRowEnabled(row, enabled);
    // A time switched off keeps showing the times it had: the module does not run it.
    if (enabled) {
        row->setText(OnColumn, ClockText(record[TimeOnAt], record[TimeOnAt + 1]));
        row->setText(OffColumn, ClockText(record[TimeOffAt], record[TimeOffAt + 1]));
    }
    ModifySecurity0114(module->SubNetID, module->DeviceID, record);
}

// ---- Commands of a time -------------------------------------------------------------------------------------------

void TSecurityVacationPage::ReadCheckedCommands()
{
    // With neither button checked nothing is read and the grid is left as it is.
    if (rbtnStatusOn->isChecked())
        ReadCommands(false);
    else if (rbtnStatusOff->isChecked())
        ReadCommands(true);
}

void TSecurityVacationPage::ReadCommands(bool offList)
{
    // Emptied before any check, so that each early return below leaves an empty grid and not the
    // targets of another time.
    ClearTargetGrid(strVacation);
    // Two empty edits mean no read and no message. If just one is empty, the range checks below
    // deal with it.
    if (editFromVa->text().isEmpty() && editToVa->text().isEmpty())
        return;
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInvacation);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    const int timeIndex = ChosenTimeIndex();
    if (!module || !area || timeIndex == 0)
        return;
    const std::optional<int> from = CheckedSecurityNumber(editFromVa, 1, VacationTargetsMax, QStringLiteral("1"));
    // The second edit is checked only when the first was in range, so the user gets one message at
    // a time and the focus stays in the first wrong edit.
    const std::optional<int> to = from ? CheckedSecurityNumber(editToVa, 1, VacationTargetsMax, QStringLiteral("1"))
                                       : std::nullopt;
    // A range such as 5 to 3 passes here, since both numbers are valid; the grid read then sends
    // nothing and returns 0.
    if (!from || !to)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    QRadioButton* clicked = offList ? rbtnStatusOff : rbtnStatusOn;
    // Disables only the button of the list being read until the read is over.
    const TDisabledWhile<QRadioButton> off(clicked);
    const quint8 onOff = offList ? OffValue : OnValue;
    // Both lists ask again while the module answers for another target (a bounded number of times).
    ReadSecurityTargetGrid(
        strVacation, *from, *to,
        [&](quint8 index) {
            // The grid read passes the target's index from 0, while the time index counts from 1.
            // A false result ends the read and keeps the rows shown so far.
            return ReadVacationSetting(module->SubNetID, module->DeviceID, *area, onOff, quint8(timeIndex), index);
        },
        true, host_.Caption());
}

void TSecurityVacationPage::strVacationDblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    const int timeIndex = ChosenTimeIndex();
    if (!area || timeIndex == 0)
        return;
    // Opens the list of the chosen time as a whole, whichever cell was clicked: time 4 with OFF
    // checked goes out as Mode 4 and OnList 1. ON is taken when the OFF button is not checked.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInvacation->currentText(),
                               .ListNo = VacationCommands,
                               .Area = *area,
                               .Mode = quint8(timeIndex),
                               .OnList = rbtnStatusOff->isChecked() ? OffValue : OnValue});
}
