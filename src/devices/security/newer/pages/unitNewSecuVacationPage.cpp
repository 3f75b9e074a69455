/*
 * Shows one area's vacation periods in lvType4 and the targets of the selected period in asgCD5.
 * Choosing an area or refreshing reads all periods; clicking a period or an ON/OFF button reads
 * its targets; saving writes the periods back, while a double click on a target hands over to the
 * host's target editor. The period reads go through the shared RecBuf, and NewSecuAreaNo is set
 * before each exchange with the module. Period cells hold their times as text, which
 * NewSecuPeriodTime turns back into a time for the cell editor and for saving.
 */
#include "devices/security/newer/pages/unitNewSecuVacationPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanClockText.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTimeEdit>

namespace {

constexpr quint16 PeriodWrite = 0x0114;
constexpr quint8 VacationList = 5;
// Positions in RecBuf after a period read: the enable byte, then hour, minute and second of the
// start (3 to 5) and of the end (6 to 8). The record written on saving places these values at the
// same offsets.
constexpr int EnabledAt = 2, StartAt = 3, EndAt = 6;

// The start and end cells are edited with a time spin editor, which offers only times of a day.
class TPeriodTimeDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QTimeEdit(parent);
        editor->setDisplayFormat(QStringLiteral("H:mm:ss"));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const std::optional<QTime> time = NewSecuPeriodTime(index.data().toString());
        // An empty or unreadable cell opens at midnight. The cast holds because createEditor makes
        // nothing but a QTimeEdit.
        static_cast<QTimeEdit*>(editor)->setTime(time.value_or(QTime(0, 0)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QTime time = static_cast<QTimeEdit*>(editor)->time();
        // Stored as text, the form the period read also puts in the cell. The inherited method
        // would store the editor's QTime value instead.
        model->setData(index, ClockText(time.hour(), time.minute(), time.second()));
    }
};

} // namespace

std::optional<QTime> NewSecuPeriodTime(const QString& text)
{
    // "7:05:30" splits into 7, 5 and 30 and gives a time. "7:05" has two parts and an empty cell
    // one, so both give none.
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool isNumber = false;
        numbers[i] = parts[i].trimmed().toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    // QTime does the range check: 24:00:00 or a minute of 60 makes it invalid, and so none.
    const QTime time(numbers[0], numbers[1], numbers[2]);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

TNewSecuVacationPage::TNewSecuVacationPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet6")
{
    grpDeviceInvacation = NewControl<QGroupBox>("grpDeviceInvacation", this);
    NewControl<QLabel>("lblDeviceInvacation", grpDeviceInvacation);
    cboDeviceInvacation = NewControl<QComboBox>("cboDeviceInvacation", grpDeviceInvacation);
    cboDeviceInvacation->setEnabled(false);   // set by the page change only
    grpAreaVacation = NewControl<QGroupBox>("grpAreaVacation", this);
    NewControl<QLabel>("lblAreaNovacation", grpAreaVacation);
    cboAreaNovacation = NewSecurityAreaCombo("cboAreaNovacation", grpAreaVacation, false);

    lvType4 = NewControl<TZanStringGrid>("lvType4", this);
    lvType4->SetColCount(ColumnCount);
    lvType4->SetFixedRows(1);
    // Row 0 carries the headings, so period n sits in row n and no conversion is needed between
    // the two.
    lvType4->SetRowCount(Periods + 1);
    for (int period = 1; period <= Periods; ++period) {
        // The empty text is written before SetPeriodEnabled below, which passes over a cell that
        // has no item.
        lvType4->SetCells(EnableCol, period, QString());
        lvType4->SetCells(NumberCol, period, QString::number(period));
        if (QTableWidgetItem* number = lvType4->item(lvType4->TableRow(period), lvType4->TableCol(NumberCol)))
            number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        SetPeriodEnabled(period, false);
    }
    // The view does not take ownership of a column delegate; the parent given here deletes it.
    // Both time columns share the one object.
    auto* times = new TPeriodTimeDelegate(lvType4);
    lvType4->setItemDelegateForColumn(lvType4->TableCol(StartCol), times);
    lvType4->setItemDelegateForColumn(lvType4->TableCol(EndCol), times);
    lvType4->SetEditing(true);

    grpTargetsVacation = NewControl<QGroupBox>("grpTargetsVacation", this);
    rbtnStatusOn = NewControl<QRadioButton>("rbtnStatusOn", grpTargetsVacation);
    MarkChoosesNoSetting(rbtnStatusOn);
    rbtnStatusOn->setChecked(true);
    rbtnStatusOff = NewControl<QRadioButton>("rbtnStatusOff", grpTargetsVacation);
    MarkChoosesNoSetting(rbtnStatusOff);
    NewControl<QLabel>("lblFromVa", grpTargetsVacation);
    editFromVa = NewControl<QLineEdit>("editFromVa", grpTargetsVacation);
    editFromVa->setText(QStringLiteral("1"));
    AttachNewSecuEditRule(editFromVa, TNewSecuEdit::TargetRange);
    NewControl<QLabel>("lblToVa", grpTargetsVacation);
    editToVa = NewControl<QLineEdit>("editToVa", grpTargetsVacation);
    editToVa->setText(QStringLiteral("10"));
    AttachNewSecuEditRule(editToVa, TNewSecuEdit::TargetRange);
    asgCD5 = NewControl<TZanStringGrid>("asgCD5", grpTargetsVacation);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList5, asgCD5);
    btnRefreshVacation = NewControl<QPushButton>("btnRefreshVacation", this);
    btnSaveVacation = NewControl<QPushButton>("btnSaveVacation", this);

    // Connected after the area list is built, so filling it reads nothing from the module.
    connect(cboAreaNovacation, &QComboBox::currentIndexChanged, this, [this] { cboAreaNovacationChange(); });
    connect(btnRefreshVacation, &QPushButton::clicked, this, [this] { cboAreaNovacationChange(); });
    connect(btnSaveVacation, &QPushButton::clicked, this, [this] { btnSaveVacationClick(); });
    // clicked comes only from the button the user pressed, so a change of state reads once;
    // toggled would fire for both buttons of the pair. Pressing the button already chosen reads
    // again.
    connect(rbtnStatusOn, &QRadioButton::clicked, this, [this] { ReadVacationTargets(); });
    connect(rbtnStatusOff, &QRadioButton::clicked, this, [this] { ReadVacationTargets(); });
    connect(lvType4, &QTableWidget::cellClicked, this, [this] { ReadVacationTargets(); });
    connect(asgCD5, &QTableWidget::cellDoubleClicked, this, [this] { asgCD5DblClick(); });
}

void TNewSecuVacationPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00005"));
    lvType4->SetCells(EnableCol, 0, GetLanguageText("frmNewSecu", "00130"));
    lvType4->SetCells(NumberCol, 0, GetLanguageText("frmGPRS", "00012"));
    lvType4->SetCells(StartCol, 0, GetLanguageText("frmNewSecu", "00131"));
    lvType4->SetCells(EndCol, 0, GetLanguageText("frmNewSecu", "00132"));
    InitSecurityTargetGrid(asgCD5);
}

void TNewSecuVacationPage::SetControlsEnabled(bool enabled)
{
    btnRefreshVacation->setEnabled(enabled);
    btnSaveVacation->setEnabled(enabled && CanModify());
    asgCD5->setEnabled(enabled);
}

bool TNewSecuVacationPage::IsPeriodEnabled(int period) const
{
    const QTableWidgetItem* cell = lvType4->item(lvType4->TableRow(period), lvType4->TableCol(EnableCol));
    // A cell without an item counts as not enabled.
    return cell && cell->checkState() == Qt::Checked;
}

void TNewSecuVacationPage::SetPeriodEnabled(int period, bool enabled)
{
    QTableWidgetItem* cell = lvType4->item(lvType4->TableRow(period), lvType4->TableCol(EnableCol));
    if (!cell)
        return;
    // The cell offers a check mark but no text editor, since the grid as a whole is open for
    // editing.
    cell->setFlags((cell->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    cell->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
}

std::optional<int> TNewSecuVacationPage::ChosenPeriod() const
{
    const int row = lvType4->Row();
    // The heading row 0 and a grid with no current row both give none, so a caller never sends a
    // period outside 1 to 8.
    return row >= 1 && row <= Periods ? std::optional<int>(row) : std::nullopt;
}

void TNewSecuVacationPage::Enter()
{
    ChooseFirstSecurityAreaIfNone(cboAreaNovacation);
    // Called directly because an area that was already chosen changes no index and would bring no
    // signal, yet the module may be another one by now.
    cboAreaNovacationChange();
}

void TNewSecuVacationPage::cboAreaNovacationChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInvacation);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    // Keeps the user from choosing another area while this one's eight answers are coming in.
    const TDisabledWhile<QComboBox> off(cboAreaNovacation);
    NewSecuAreaNo = *area;
    // All rows are blanked before the first request, so a read that breaks off leaves blanks and
    // not the times of the area shown before. Blank times also stop btnSaveVacationClick, so a
    // half-read page cannot be written back.
    for (int period = 1; period <= Periods; ++period) {
        SetPeriodEnabled(period, false);
        lvType4->SetCells(StartCol, period, QString());
        lvType4->SetCells(EndCol, period, QString());
    }
    for (int period = 1; period <= Periods; ++period) {
        // Cleared for each period, so a byte the answer does not fill reads as 0 and not as the
        // previous period's value.
        RecBuf.fill(0);
        if (!ReadSecurity0112(module->SubNetID, module->DeviceID, *area, quint8(period)))
            return;
        // Only the value 1 ticks the period; any other byte shows it as off. Start bytes 7, 5, 30
        // are the time 7:05:30.
        SetPeriodEnabled(period, RecBuf[EnabledAt] == 1);
        lvType4->SetCells(StartCol, period, ClockText(RecBuf[StartAt], RecBuf[StartAt + 1], RecBuf[StartAt + 2]));
        lvType4->SetCells(EndCol, period, ClockText(RecBuf[EndAt], RecBuf[EndAt + 1], RecBuf[EndAt + 2]));
    }
}

void TNewSecuVacationPage::ReadVacationTargets()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInvacation);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    const std::optional<int> period = ChosenPeriod();
    if (!module || !area || !period)
        return;
    // Text that is no number turns into 0 here, which ReadNewSecuTargetGrid refuses as a start
    // below 1 without sending anything.
    const int from = NewSecuEditText(TNewSecuEdit::TargetRange, editFromVa->text().trimmed()).toInt();
    const int to = NewSecuEditText(TNewSecuEdit::TargetRange, editToVa->text().trimmed()).toInt();
    // 0 asks for the targets of the period's start (ON), 1 for those of its end (OFF).
    // asgCD5DblClick passes the same coding to the editor.
    const quint8 state = rbtnStatusOff->isChecked() ? 1 : 0;
    const TSecurityHostBusy busy(host_);
    ReadNewSecuTargetGrid(asgCD5, *area, from, to, NewSecuLongListTargets,
                          [&](quint8 target) {
                              return ReadVacationSetting(module->SubNetID, module->DeviceID, *area, quint8(*period),
                                                         state, target);
                          },
                          host_.Caption());
}

void TNewSecuVacationPage::btnSaveVacationClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInvacation);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    if (!module || !area || !CanModify())
        return;
    // Every period's times are checked before the first write: a cell that is no time of a day is reported and the
    // module is left as it was.
    std::vector<QByteArray> records;
    for (int period = 1; period <= Periods; ++period) {
        // Periods that are not ticked are checked as well, because all eight records are sent and
        // each carries both times.
        const std::optional<QTime> start = NewSecuPeriodTime(lvType4->Cells(StartCol, period));
        const std::optional<QTime> end = NewSecuPeriodTime(lvType4->Cells(EndCol, period));
        if (!start || !end) {
            ShowMessageBox(GetLanguageText("frmNewSecu", "00133"), host_.Caption());
            // The selection moves to the first faulty cell: the start when it is bad, otherwise
            // the end.
            lvType4->SetRow(period);
            lvType4->SetCol(start ? EndCol : StartCol);
            return;
        }
        // Nine bytes. Area 2, period 3, ticked, from 7:05:30 to 22:00:00 gives 2, 3, 1, 7, 5, 30,
        // 22, 0, 0.
        records.push_back(QByteArray(1, char(*area)) + char(period) + char(IsPeriodEnabled(period) ? 1 : 0)
                          + char(start->hour()) + char(start->minute()) + char(start->second())
                          + char(end->hour()) + char(end->minute()) + char(end->second()));
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveVacation);
    NewSecuAreaNo = *area;
    // Sent in period order, ending at the first failure. The periods written before it stay
    // changed in the module, and the grid keeps what the user typed, so saving again sends all
    // eight anew.
    for (const QByteArray& record : records)
        if (!SendNewSecurityOperation(module->SubNetID, module->DeviceID, PeriodWrite, record, QString(),
                                      host_.Caption()))
            return;
}

void TNewSecuVacationPage::asgCD5DblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNovacation);
    const std::optional<int> period = ChosenPeriod();
    if (!area || !period || cboDeviceInvacation->currentText().trimmed().isEmpty())
        return;
    // The chosen period travels as Mode and the ON/OFF state as OnList. With no row selected the
    // negative row number is raised to 0, as the field is unsigned.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInvacation->currentText(),
                               .ListNo = VacationList,
                               .Area = *area,
                               .Mode = quint8(*period),
                               .OnList = quint8(rbtnStatusOff->isChecked() ? 1 : 0),
                               .RowToSelect = quint16(qMax(0, asgCD5->Row()))});
}
