/*
 * Reads the SMS report groups of a module, shows the messages of the current one and writes that
 * group back. A read goes through the range in the two edits and, once a group's parts have come,
 * takes its remark from the shared cache PhoneReports into the group grid. Selecting a row there
 * fills the message grid from the same cache. A write takes the opposite way: it gathers the group
 * from the cells of both grids, not from the cache, encodes it as one record, sends that in parts
 * and then reads the range again.
 */
#include "devices/security/gprs/unitGPRSReportPage.h"

#include "devices/security/gprs/unitGPRSDeviceChoice.h"
#include "devices/security/gprs/unitGPRSGroupGrid.h"
#include "devices/security/gprs/unitGPRSNumberGrid.h"
#include "devices/security/gprs/unitGPRSRangeEdits.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The message grid: row number, remark and number as every number grid, then the SMS text and the switch.
constexpr int SMSTextCol = 4;
constexpr int SendCol = 5;
constexpr int SMSTextMax = 70;

// The same two words fill the switch list, show a message's switch and decode it again on a write,
// so all three must come from here.
QString SendText(bool send)
{
    return send ? GetLanguageText("frmGPRS", "00015") : GetLanguageText("frmGPRS", "00016");
}

} // namespace

// The signals are connected last, after every control exists, so no handler can meet a grid or
// label that has not been created yet.
TGPRSReportPage::TGPRSReportPage(IGPRSHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabDevice"));
    pages->addTab(this, QString());
    grpDevReport = NewControl<QGroupBox>("grpDevReport", this);
    lblDevReport = NewControl<QLabel>("lblDevReport", grpDevReport);
    cboDevReport = NewControl<QComboBox>("cboDevReport", grpDevReport);
    lblReportNo = NewControl<QLabel>("lblReportNo", this);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", this);
    lblReportTo = NewControl<QLabel>("lblReportTo", this);
    editToQue = NewControl<QLineEdit>("editToQue", this);
    editFrmQue->setText(QStringLiteral("1"));
    editToQue->setText(QStringLiteral("1"));
    KeepGPRSGroupNumber(editFrmQue, GPRSReportGroups);
    KeepGPRSGroupNumber(editToQue, GPRSReportGroups);
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", this);
    btnwReport = NewControl<QPushButton>("btnwReport", this);
    BitBtn2 = NewControl<QPushButton>("BitBtn2", this);

    grpReports = NewControl<QGroupBox>("grpReports", this);
    asdReport = NewControl<TZanStringGrid>("asdReport", grpReports);
    asdReport->SetFixedRows(1);
    asdReport->SetFixedCols(1);
    asdReport->SetColCount(3);
    asdReport->SetRowCount(2);
    asdReport->SetColWidths(0, 12);
    asdReport->SetColWidths(GPRSGroupNoCol, 60);
    asdReport->SetColWidths(GPRSGroupRemarkCol, 170);
    auto* groupEditors = new TGridCellDelegate(asdReport);
    groupEditors->SetTextColumn(GPRSGroupRemarkCol, RemarkBusBytes);
    // The remark can be edited only in a row with a group number; the empty row that stands there
    // before the first read takes no text.
    groupEditors->MayEdit = [this](int col, int row) {
        return col == GPRSGroupRemarkCol && !asdReport->Cells(GPRSGroupNoCol, row).isEmpty();
    };
    asdReport->setItemDelegate(groupEditors);

    grpGroup = NewControl<QGroupBox>("grpGroup", this);
    lbGroupNo = NewControl<QLabel>("lbGroupNo", grpGroup);
    lbGroupNovalue = NewControl<QLabel>("lbGroupNovalue", grpGroup);
    lbGroupRemark = NewControl<QLabel>("lbGroupRemark", grpGroup);
    lbGroupRemarkvalue = NewControl<QLabel>("lbGroupRemarkvalue", grpGroup);
    lbHint4 = NewControl<QLabel>("lbHint4", grpGroup);

    grpReportset = NewControl<QGroupBox>("grpReportset", this);
    // The hook ignores which row was edited: the copy boxes take their text from the grid's
    // current row.
    asdReportset =
        NewGPRSNumberGrid("asdReportset", grpReportset, GPRSReportEntries, [this](int) { ChkBoxTogetherRemarkClick(); });
    // Two columns more than the plain number grid has, for the SMS text and the switch.
    asdReportset->SetColCount(6);
    asdReportset->SetColWidths(GPRSRemarkCol, 110);
    asdReportset->SetColWidths(GPRSNumberCol, 120);
    asdReportset->SetColWidths(SMSTextCol, 290);
    asdReportset->SetColWidths(SendCol, 90);
    // The number grid's editors, with the SMS text and the switch list beside its remark and number.
    auto* editors = static_cast<TGridCellDelegate*>(asdReportset->itemDelegate());
    editors->SetTextColumn(SMSTextCol, SMSTextMax);
    editors->SetListColumn(SendCol, [] { return QStringList{SendText(true), SendText(false)}; });
    // This replaces the number grid's own rule, which allowed only remark and number. Its Edited
    // hook is left in place, so numbers are still checked here and the copy boxes still run after
    // an edit.
    editors->MayEdit = [](int col, int) { return col >= GPRSRemarkCol && col <= SendCol; };
    ChkBoxTogetherRemark = NewControl<QCheckBox>("ChkBoxTogetherRemark", grpReportset);
    ChkBoxTogetherNumber = NewControl<QCheckBox>("ChkBoxTogetherNumber", grpReportset);
    ChkBoxSynEdtMsg = NewControl<QCheckBox>("ChkBoxSynEdtMsg", grpReportset);
    ChkBoxTogetherAlarm = NewControl<QCheckBox>("ChkBoxTogetherAlarm", grpReportset);

    connect(cboDevReport, &QComboBox::activated, this, [this] { cboDevReportClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(btnwReport, &QPushButton::clicked, this, [this] { btnwReportClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // The signal hands over the row first, in the table's indexes; the handler takes the column
    // first, in the grid's.
    connect(asdReport, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        asdReportSelectCell(asdReport->GridCol(column), asdReport->GridRow(row));
    });
    // One handler serves all four boxes, because it looks up for itself which of them are ticked.
    for (QCheckBox* box : {ChkBoxTogetherRemark, ChkBoxTogetherNumber, ChkBoxSynEdtMsg, ChkBoxTogetherAlarm})
        connect(box, &QCheckBox::clicked, this, [this] { ChkBoxTogetherRemarkClick(); });
}

void TGPRSReportPage::SetCaptions()
{
    asdReport->SetCells(GPRSGroupNoCol, 0, GetLanguageText("frmGPRS", "00006"));
    asdReport->SetCells(GPRSGroupRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    asdReportset->SetCells(1, 0, GetLanguageText("frmGPRS", "00012"));
    asdReportset->SetCells(GPRSRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    asdReportset->SetCells(GPRSNumberCol, 0, GetLanguageText("frmGPRS", "00013"));
    asdReportset->SetCells(SMSTextCol, 0, GetLanguageText("frmGPRS", "00008"));
    asdReportset->SetCells(SendCol, 0, GetLanguageText("frmGPRS", "00014"));
    // The switch cells hold words of the interface language, and a write compares them with the
    // current one. The shown group is therefore filled again, or its "on" cells would be written
    // as off after a change of language.
    if (CurrentGroupNo() > 0)
        asdReportSelectCell(asdReport->Col(), asdReport->Row());
}

void TGPRSReportPage::SetControlsEnabled(bool enabled)
{
    // Reading needs no right to modify; the write button, the copy boxes and editing in the grids
    // do.
    const bool modify = CanModify();
    cboDevReport->setEnabled(enabled);
    bitbtnEnter->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{btnwReport, ChkBoxTogetherRemark, ChkBoxTogetherNumber,
                                                             ChkBoxSynEdtMsg, ChkBoxTogetherAlarm})
        control->setEnabled(enabled && modify);
    // Cell editing follows the user's right alone and does not change with `enabled`.
    const auto triggers = modify ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    asdReport->setEditTriggers(triggers);
    asdReportset->setEditTriggers(triggers);
}

// Only the controls are emptied. PhoneReports stays as it is, so a change of module has to reset
// it separately.
void TGPRSReportPage::Clear()
{
    ClearGridCells(asdReport);
    // The captions and one row without a group number remain, so there is no current group until
    // the next read.
    asdReport->SetRowCount(2);
    ClearGridCells(asdReportset);
    lbGroupNovalue->clear();
    lbGroupRemarkvalue->clear();
}

int TGPRSReportPage::CurrentGroupNo() const
{
    return GPRSGroupNoOfRow(asdReport, asdReport->Row(), GPRSReportGroups);
}

void TGPRSReportPage::cboDevReportClick()
{
    // A text that names no module leaves the shown groups and the cache untouched.
    if (!GPRSModuleOf(cboDevReport))
        return;
    Clear();
    // Groups read from the module chosen before must not show as this module's.
    PhoneReports = {};
    // The window takes the module before the read starts, so the other pages are already brought
    // to it while the groups come in.
    TakeGPRSModuleOf(host_, cboDevReport);
    bitbtnEnterClick();
}

void TGPRSReportPage::bitbtnEnterClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevReport);
    const std::optional<std::pair<int, int>> range = GPRSGroupRange(editFrmQue, editToQue, GPRSReportGroups);
    // A reversed range such as 5 to 3 reads nothing, as does "N/A" in either edit.
    // ReadGPRSGroupRows counts on this, since it sizes the grid by last - first + 2.
    if (!module || !range || range->second < range->first)
        return;
    const auto [first, last] = *range;
    const TWaitCursor hourglass;
    // Both guards end with the method, so the cursor and the busy state are restored after a
    // failed read too.
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    // A group travels in parts; a part that did not come ends the range, the groups read before stay.
    const bool read = ReadGPRSGroupRows(
        asdReport, host_.Gauge(), first, last, GPRSReportParts,
        [&](int group, int part) {
            // Groups are counted from 1 on the page but from 0 in the request: group 24 is asked
            // for as 23. Parts already count from 0.
            return ReadGPRSReportPart(module->SubNetID, module->DeviceID, quint8(group - 1), quint8(part),
                                      grpReports->title());
        },
        [this](int row, int group) {
            asdReport->SetCells(GPRSGroupNoCol, row, QString::number(group));
            // Runs only after the last part of the group, when its cache entry is complete enough
            // to show the remark.
            asdReport->SetCells(GPRSGroupRemarkCol, row, PhoneReports[std::size_t(group - 1)].Remark);
        });
    // The page shows the grid's current group.
    if (read)
        asdReportSelectCell(asdReport->Col(), asdReport->Row());
    SetControlsEnabled(true);
}

// Also called directly after a read and after a change of captions, since the current cell may not
// have moved then and no signal would come.
void TGPRSReportPage::asdReportSelectCell(int col, int row)
{
    const int group = GPRSGroupNoOfRow(asdReport, row, GPRSReportGroups);
    // The caption row and a row without a number change nothing: the group shown before stays.
    if (group == 0)
        return;
    PickGPRSGroupCells(asdReport, col);
    lbGroupNovalue->setText(asdReport->Cells(GPRSGroupNoCol, row));
    // Taken from the grid, so a remark edited but not yet written shows here as it was typed.
    lbGroupRemarkvalue->setText(asdReport->Cells(GPRSGroupRemarkCol, row));
    const TphoneReport& report = PhoneReports[std::size_t(group - 1)];
    // Ten messages and the caption row; entry e, counted from 0, stands in row e + 1.
    asdReportset->SetRowCount(GPRSReportEntries + 1);
    for (int e = 0; e < GPRSReportEntries; ++e) {
        const TSMSReprot& entry = report.Entries[std::size_t(e)];
        asdReportset->SetCells(1, e + 1, QString::number(e + 1));
        asdReportset->SetCells(GPRSRemarkCol, e + 1, entry.Remark);
        asdReportset->SetCells(GPRSNumberCol, e + 1, entry.Number);
        asdReportset->SetCells(SMSTextCol, e + 1, entry.SMSText);
        asdReportset->SetCells(SendCol, e + 1, SendText(entry.Send));
    }
}

// Writes the current group only; remarks edited in other rows are not sent.
void TGPRSReportPage::btnwReportClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevReport);
    const int groupNo = CurrentGroupNo();
    if (!module || groupNo == 0 || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    // Starts empty and is filled from the grids, so the cache keeps what was last read until the
    // module is read again.
    TphoneReport report;
    report.Remark = asdReport->Cells(GPRSGroupRemarkCol, asdReport->Row()).trimmed();
    for (int e = 0; e < GPRSReportEntries; ++e) {
        TSMSReprot& entry = report.Entries[std::size_t(e)];
        entry.Remark = asdReportset->Cells(GPRSRemarkCol, e + 1).trimmed();
        entry.Number = asdReportset->Cells(GPRSNumberCol, e + 1).trimmed();
        // A message without a number keeps no text: the module sends nothing for it.
        entry.SMSText = entry.Number.isEmpty() ? QString() : asdReportset->Cells(SMSTextCol, e + 1);
        // Anything other than the "on" word, an empty cell included, is written as off; letter
        // case does not matter.
        entry.Send = asdReportset->Cells(SendCol, e + 1).trimmed().compare(SendText(true), Qt::CaseInsensitive) == 0;
    }
    // The whole group is encoded once and then cut up: with parts of 598 bytes, part 0 starts at
    // byte 0, part 1 at 598 and part 2 at 1196.
    const QByteArray record = EncodePhoneReport(report);
    bool written = true;
    // The first part that fails ends the loop, and the parts sent before it are not taken back.
    for (int part = 0; part < GPRSReportParts && written; ++part)
        written = ModifyGPRSReportPart(module->SubNetID, module->DeviceID, quint8(groupNo - 1), quint8(part),
                                       record.mid(part * GPRSReportPartSize, GPRSReportPartSize),
                                       grpReports->title());
    SetControlsEnabled(true);
    // The read covers the range in the edits, not just the written group. It runs while this
    // method's busy guard still stands, so EnterBusy and LeaveBusy are called nested here and the
    // host has to allow that.
    if (written)
        bitbtnEnterClick();
}

// Runs on a click on a box and after every edit in the message grid, so a ticked column stays the
// same in all ten messages. With remark and text ticked the columns are 2 and 4; with none ticked
// nothing is copied.
void TGPRSReportPage::ChkBoxTogetherRemarkClick()
{
    QList<int> columns;
    for (const auto& [box, col] : {std::pair{ChkBoxTogetherRemark, GPRSRemarkCol},
                                   std::pair{ChkBoxTogetherNumber, GPRSNumberCol},
                                   std::pair{ChkBoxSynEdtMsg, SMSTextCol}, std::pair{ChkBoxTogetherAlarm, SendCol}})
        if (box->isChecked())
            columns << col;
    CopyColumnsOfCurrentRow(asdReportset, columns);
}
