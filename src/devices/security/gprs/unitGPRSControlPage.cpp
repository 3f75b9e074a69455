/*
 * Shows and writes a module's SMS control groups, each with a remark, an SMS text, phones, targets
 * and two flags. A read fills one row of asdControl a group, while the full records lie in the
 * shared PhoneGroups; selecting a row copies its record into the phone and target grids. A save
 * gathers the row and both grids into a new record, sends it and reads the range again. Groups
 * count from 1 on the page and from 0 in requests and in PhoneGroups. The targets last shown are
 * remembered as records and as cell texts, so that untouched rows are written back as they came.
 */
#include "devices/security/gprs/unitGPRSControlPage.h"

#include "devices/security/gprs/unitGPRSDeviceChoice.h"
#include "devices/security/gprs/unitGPRSGroupGrid.h"
#include "devices/security/gprs/unitGPRSNumberGrid.h"
#include "devices/security/gprs/unitGPRSRangeEdits.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int GroupSMSTextCol = 3;
constexpr int GroupSMSTextMax = 15;
// The target grid: column 1 the target number, 2 to 8 the cells of one target.
constexpr int TargetFirstCellCol = 2;
// An exclusive end: the loops from column 2 up to 9 take seven cells, columns 2 to 8.
constexpr int TargetCols = 9;

// The order has to be the one GPRSTargetCells produces, because the result is compared with such a
// list; any difference would make an untouched row look edited.
QStringList TargetCellsOfRow(const TZanStringGrid* grid, int row)
{
    QStringList cells;
    for (int col = TargetFirstCellCol; col < TargetCols; ++col)
        cells << grid->Cells(col, row);
    return cells;
}

} // namespace

TGPRSControlPage::TGPRSControlPage(IGPRSHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabphone"));
    pages->addTab(this, QString());
    grpDevIncontrol = NewControl<QGroupBox>("grpDevIncontrol", this);
    lblDevIncontrol = NewControl<QLabel>("lblDevIncontrol", grpDevIncontrol);
    cboDevIncontrol = NewControl<QComboBox>("cboDevIncontrol", grpDevIncontrol);
    lblGroupNo = NewControl<QLabel>("lblGroupNo", this);
    edtFrmGrpNo = NewControl<QLineEdit>("edtFrmGrpNo", this);
    lblGroupTo = NewControl<QLabel>("lblGroupTo", this);
    edtToGrpNo = NewControl<QLineEdit>("edtToGrpNo", this);
    // Choosing a module reads this range at once, so with 1 to 3 left as it is a choice asks for
    // three groups.
    edtFrmGrpNo->setText(QStringLiteral("1"));
    edtToGrpNo->setText(QStringLiteral("3"));
    KeepGPRSGroupNumber(edtFrmGrpNo, GPRSControlGroups);
    KeepGPRSGroupNumber(edtToGrpNo, GPRSControlGroups);
    btnReadControl = NewControl<QPushButton>("btnReadControl", this);
    btnWPhone = NewControl<QPushButton>("btnWPhone", this);
    BitBtn4 = NewControl<QPushButton>("BitBtn4", this);

    grpControl = NewControl<QGroupBox>("grpControl", this);
    asdControl = NewControl<TZanStringGrid>("asdControl", grpControl);
    asdControl->SetFixedRows(1);
    asdControl->SetFixedCols(1);
    asdControl->SetColCount(4);
    // The caption row and one blank row, the same state Clear returns to.
    asdControl->SetRowCount(2);
    asdControl->SetColWidths(0, 12);
    asdControl->SetColWidths(GPRSGroupNoCol, 60);
    asdControl->SetColWidths(GPRSGroupRemarkCol, 130);
    asdControl->SetColWidths(GroupSMSTextCol, 120);
    auto* groupEditors = new TGridCellDelegate(asdControl);
    groupEditors->SetTextColumn(GPRSGroupRemarkCol, RemarkBusBytes);
    groupEditors->SetTextColumn(GroupSMSTextCol, GroupSMSTextMax);
    // The group number itself is never editable, and a row opens for typing only after a read has
    // put a number in it. The blank row of an empty grid therefore takes no text.
    groupEditors->MayEdit = [this](int col, int row) {
        return (col == GPRSGroupRemarkCol || col == GroupSMSTextCol)
               && !asdControl->Cells(GPRSGroupNoCol, row).isEmpty();
    };
    // An edit runs the same copy as a click on a tick box, so while a box is ticked the other rows
    // follow what is typed.
    groupEditors->Edited = [this](int, int) { ChkBoxSynNtRmkClick(); };
    asdControl->setItemDelegate(groupEditors);
    ChkBoxSynNtRmk = NewControl<QCheckBox>("ChkBoxSynNtRmk", grpControl);
    ChkBoxSynNtContent = NewControl<QCheckBox>("ChkBoxSynNtContent", grpControl);

    pageGroup = NewControl<QTabWidget>("pageGroup", this);
    TabSheet2 = NewControl<QWidget>("TabSheet2", pageGroup);
    pageGroup->addTab(TabSheet2, QString());
    grpPhones = NewControl<QGroupBox>("grpPhones", TabSheet2);
    adsPhone = NewGPRSNumberGrid("adsPhone", grpPhones, GPRSGroupPhones, [this](int) { chbRemarkPClick(); });
    adsPhone->SetColWidths(GPRSRemarkCol, 230);
    adsPhone->SetColWidths(GPRSNumberCol, 230);
    chbRemarkP = NewControl<QCheckBox>("chbRemarkP", grpPhones);
    chbContentP = NewControl<QCheckBox>("chbContentP", grpPhones);
    chbPhone = NewControl<QCheckBox>("chbPhone", grpPhones);
    chbFback = NewControl<QCheckBox>("chbFback", grpPhones);
    TabSheet3 = NewControl<QWidget>("TabSheet3", pageGroup);
    pageGroup->addTab(TabSheet3, QString());
    grpTargets = NewControl<QGroupBox>("grpTargets", TabSheet3);
    SGD_Ctrl = NewControl<TZanStringGrid>("SGD_Ctrl", grpTargets);
    SGD_Ctrl->SetFixedRows(1);
    SGD_Ctrl->SetFixedCols(1);
    SGD_Ctrl->SetColCount(TargetCols);
    // Fixed for good: one row a target under the captions, so target t is always in row t + 1.
    SGD_Ctrl->SetRowCount(GPRSGroupTargets + 1);
    SGD_Ctrl->SetColWidths(0, 12);
    // One width for each of the columns 1 to 8, hence col - 1 as the index. Raising TargetCols
    // needs a further entry here, or the loop reads past the end of the array.
    const int targetWidths[] = {44, 60, 60, 120, 90, 90, 92, 60};
    for (int col = 1; col < TargetCols; ++col)
        SGD_Ctrl->SetColWidths(col, targetWidths[col - 1]);
    // Targets are not typed into cells: a double click opens the target editor, which hands whole
    // rows back. SetControlsEnabled leaves this grid's triggers alone, so they stay off for every
    // user.
    SGD_Ctrl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGD_Ctrl->setSelectionBehavior(QAbstractItemView::SelectRows);

    // activated reports the user's choice only, even of the entry already shown. Filling the list
    // or setting its entry from code starts no read, and choosing the same module again reads it
    // afresh.
    connect(cboDevIncontrol, &QComboBox::activated, this, [this] { cboDevIncontrolClick(); });
    connect(btnReadControl, &QPushButton::clicked, this, [this] { btnReadControlClick(); });
    connect(btnWPhone, &QPushButton::clicked, this, [this] { btnWPhoneClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // The signal carries the table widget's own indexes; GridCol and GridRow turn them into the
    // grid's numbering, where row 0 holds the captions.
    connect(asdControl, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        asdControlSelectCell(asdControl->GridCol(column), asdControl->GridRow(row));
    });
    // clicked comes from the user only, so setChecked in code starts no copy. chbPhone and
    // chbFback are not connected at all: their state is picked up when the group is saved.
    connect(ChkBoxSynNtRmk, &QCheckBox::clicked, this, [this] { ChkBoxSynNtRmkClick(); });
    connect(ChkBoxSynNtContent, &QCheckBox::clicked, this, [this] { ChkBoxSynNtRmkClick(); });
    connect(chbRemarkP, &QCheckBox::clicked, this, [this] { chbRemarkPClick(); });
    connect(chbContentP, &QCheckBox::clicked, this, [this] { chbRemarkPClick(); });
    connect(SGD_Ctrl, &QTableWidget::cellDoubleClicked, this, [this] { SGD_CtrlDblClick(); });
}

void TGPRSControlPage::SetCaptions()
{
    pageGroup->setTabText(0, GetLanguageText("frmGPRS", "00010"));
    pageGroup->setTabText(1, GetLanguageText("frmGPRS", "00011"));
    asdControl->SetCells(GPRSGroupNoCol, 0, GetLanguageText("frmGPRS", "00006"));
    asdControl->SetCells(GPRSGroupRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    asdControl->SetCells(GroupSMSTextCol, 0, GetLanguageText("frmGPRS", "00008"));
    adsPhone->SetCells(1, 0, GetLanguageText("frmGPRS", "00012"));
    adsPhone->SetCells(GPRSRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    adsPhone->SetCells(GPRSNumberCol, 0, GetLanguageText("frmGPRS", "00013"));
    SGD_Ctrl->SetCells(1, 0, GetLanguageText("frmSensorTouchPoint", "03312"));
    SGD_Ctrl->SetCells(2, 0, GetLanguageText("frmSensorTouchPoint", "03313"));
    SGD_Ctrl->SetCells(3, 0, GetLanguageText("frmSensorTouchPoint", "03314"));
    SGD_Ctrl->SetCells(4, 0, GetLanguageText("frmSensorTouchPoint", "03315"));
    SGD_Ctrl->SetCells(5, 0, GetLanguageText("frmSensorTouchPoint", "03316"));
    SGD_Ctrl->SetCells(6, 0, GetLanguageText("frmSensorTouchPoint", "03317"));
    SGD_Ctrl->SetCells(7, 0, GetLanguageText("frmSensorTouchPoint", "03319"));
    SGD_Ctrl->SetCells(8, 0, GetLanguageText("frmGPRS", "00009"));
    // The target cells are made from texts fetched at the time, so the shown group is drawn again
    // after the captions change. This also renews shownCells_, keeping the later comparison with
    // the grid valid.
    const int shown = CurrentGroupNo();
    if (shown > 0)
        ShowGroupDetails(shown);
}

void TGPRSControlPage::SetControlsEnabled(bool enabled)
{
    // Choosing and reading need no right, only the absence of a running request. The save and the
    // tick boxes need both.
    const bool modify = CanModify();
    cboDevIncontrol->setEnabled(enabled);
    btnReadControl->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{btnWPhone, ChkBoxSynNtRmk, ChkBoxSynNtContent, chbRemarkP,
                                                             chbContentP, chbPhone, chbFback})
        control->setEnabled(enabled && modify);
    // Depends on the right alone: without it the groups can still be looked through, but no cell
    // editor opens.
    const auto triggers = modify ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    asdControl->setEditTriggers(triggers);
    adsPhone->setEditTriggers(triggers);
}

void TGPRSControlPage::Clear()
{
    ClearGridCells(asdControl);
    asdControl->SetRowCount(2);
    // An empty list of numbers blanks the phone grid.
    ShowGPRSNumbers(adsPhone, {}, 0);
    ClearGridCells(SGD_Ctrl);
    chbPhone->setChecked(false);
    chbFback->setChecked(false);
    // The remembered targets go together with the grid, so that rows of the next module are not
    // matched against those of the one left.
    shownTargets_ = {};
    shownCells_ = {};
}

int TGPRSControlPage::CurrentGroupNo() const
{
    // 0 stands for a row without a group. Callers test for it before they use the number minus 1
    // as an index.
    return GPRSGroupNoOfRow(asdControl, asdControl->Row(), GPRSControlGroups);
}

void TGPRSControlPage::cboDevIncontrolClick()
{
    // Tested before Clear, so an entry that names no module leaves the page as it is.
    if (!GPRSModuleOf(cboDevIncontrol))
        return;
    // If the first request fails, the page is then empty and does not show the old module's groups
    // under the new module's name.
    Clear();
    TakeGPRSModuleOf(host_, cboDevIncontrol);
    btnReadControlClick();
}

void TGPRSControlPage::btnReadControlClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevIncontrol);
    // Nothing is asked when a field holds no usable number or when the range runs backwards, such
    // as 5 to 2. The rows shown stay.
    const std::optional<std::pair<int, int>> range = GPRSGroupRange(edtFrmGrpNo, edtToGrpNo, GPRSControlGroups);
    if (!module || !range || range->second < range->first)
        return;
    const auto [first, last] = *range;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    // A group is one request; a group that did not come ends the range, the rows read before stay.
    const bool read = ReadGPRSGroupRows(
        asdControl, host_.Gauge(), first, last, 1,
        [&](int group, int) {
            // The request counts groups from 0: group 3 on the page is asked for as 2.
            return ReadGPRSControlGroup(module->SubNetID, module->DeviceID, quint8(group - 1), grpControl->title());
        },
        [this](int row, int group) {
            // The record is taken from PhoneGroups, where the reply has left it, and not from the
            // request's result, which tells only success or failure.
            const TPhoneGroup& shown = PhoneGroups[std::size_t(group - 1)];
            // This number is what ties the row to its record later: after a read of groups 5 to 7
            // the row's position does not tell which group it holds.
            asdControl->SetCells(GPRSGroupNoCol, row, QString::number(group));
            asdControl->SetCells(GPRSGroupRemarkCol, row, shown.Remark);
            asdControl->SetCells(GroupSMSTextCol, row, shown.SMSText);
        });
    // The page shows the grid's current group.
    if (read)
        asdControlSelectCell(asdControl->Col(), asdControl->Row());
    SetControlsEnabled(true);
}

// Runs on every change of the current cell and once more after a complete read, because refilling
// the grid without moving the current cell emits no signal and the details would stay those of the
// old record.
void TGPRSControlPage::asdControlSelectCell(int col, int row)
{
    const int group = GPRSGroupNoOfRow(asdControl, row, GPRSControlGroups);
    if (group == 0)
        return;
    PickGPRSGroupCells(asdControl, col);
    ShowGroupDetails(group);
}

void TGPRSControlPage::ShowGroupDetails(int groupNo)
{
    // Guards the index below: only 1 to GPRSControlGroups give a valid place in PhoneGroups.
    if (groupNo < 1 || groupNo > GPRSControlGroups)
        return;
    const TPhoneGroup& group = PhoneGroups[std::size_t(groupNo - 1)];
    ShowGPRSNumbers(adsPhone, {group.Phones.begin(), group.Phones.end()}, 0);
    chbPhone->setChecked(group.Verify);
    chbFback->setChecked(group.Feedback);
    const TGPRSTargetTexts texts = GPRSProjectTargetTexts();
    for (int t = 0; t < GPRSGroupTargets; ++t) {
        const int row = t + 1;
        // Record and cell texts are kept as a pair: TargetsOfGrid compares the texts to find out
        // whether a row was altered, and sends the record if it was not.
        shownTargets_[std::size_t(t)] = group.Targets[std::size_t(t)];
        shownCells_[std::size_t(t)] = GPRSTargetCells(group.Targets[std::size_t(t)], texts);
        SGD_Ctrl->SetCells(1, row, QString::number(row));
        for (int i = 0; i < shownCells_[std::size_t(t)].size(); ++i)
            SGD_Ctrl->SetCells(TargetFirstCellCol + i, row, shownCells_[std::size_t(t)][i]);
    }
}

TTargetGridRows TGPRSControlPage::TargetRows() const
{
    return GridRowTexts(SGD_Ctrl);
}

void TGPRSControlPage::TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns)
{
    // Only the grid's texts change. shownCells_ keeps the earlier ones, which is how TargetsOfGrid
    // recognises the rows the editor altered.
    TakeGridRowTexts(SGD_Ctrl, rows, columns);
    targetsHandedBack_ = true;
}

void TGPRSControlPage::SGD_CtrlDblClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevIncontrol);
    const int group = CurrentGroupNo();
    if (!module || group == 0 || !CanModify())
        return;
    // The window may still hold a module chosen on another page, and the editor works through the
    // window, so this page's module is handed over first.
    TakeGPRSModuleOf(host_, cboDevIncontrol);
    // Reset before each opening; a true left from an earlier save would make a cancelled editor
    // write to the module.
    targetsHandedBack_ = false;
    TTargetEditorEntry entry = ListedDeviceTargetEntry(cboDevIncontrol->currentText(), *module);
    entry.GroupNo = quint16(group);
    if (!OpenTargetEditor(host_.Window(), entry))
        return;
    // The editor hands its rows back only when the user saved; a cancelled editor leaves the module alone.
    if (targetsHandedBack_)
        btnWPhoneClick();
}

// Builds the targets to send from the grid, row by row. One row that cannot be understood ends the
// whole attempt with no result, so a group is never sent with part of its targets.
std::optional<std::array<TGPRSTarget, GPRSGroupTargets>> TGPRSControlPage::TargetsOfGrid() const
{
    const TGPRSTargetTexts texts = GPRSProjectTargetTexts();
    std::array<TGPRSTarget, GPRSGroupTargets> targets{};
    for (int t = 0; t < GPRSGroupTargets; ++t) {
        const QStringList cells = TargetCellsOfRow(SGD_Ctrl, t + 1);
        // An unaltered row skips the way back from text to record, so its target is sent exactly
        // as it was read.
        if (cells == shownCells_[std::size_t(t)]) {
            targets[std::size_t(t)] = shownTargets_[std::size_t(t)];
            continue;
        }
        const std::optional<TGPRSTarget> target = GPRSTargetOfCells(cells, texts);
        if (!target) {
            // Rows count from 1 for the user: the first target, t = 0, is reported as 1.
            ShowMessageBox(GetLanguageText("frmGPRS", "00040").arg(t + 1), host_.Caption());
            return std::nullopt;
        }
        targets[std::size_t(t)] = *target;
    }
    return targets;
}

void TGPRSControlPage::btnWPhoneClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevIncontrol);
    const int groupNo = CurrentGroupNo();
    if (!module || groupNo == 0 || !CanModify())
        return;
    // Checked before the controls are switched off, so the early return has nothing to restore.
    const std::optional<std::array<TGPRSTarget, GPRSGroupTargets>> targets = TargetsOfGrid();
    if (!targets)
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    const int row = asdControl->Row();
    TPhoneGroup group;
    // The remark loses its outer blanks, while the SMS text is sent exactly as typed, blanks
    // included.
    group.Remark = asdControl->Cells(GPRSGroupRemarkCol, row).trimmed();
    group.SMSText = asdControl->Cells(GroupSMSTextCol, row);
    const std::vector<TPhoneInfo> phones = GPRSNumbersOf(adsPhone);
    // The smaller count protects both sides: surplus numbers are dropped, and with fewer numbers
    // the remaining places keep their default values.
    std::copy_n(phones.begin(), std::min<std::size_t>(phones.size(), GPRSGroupPhones), group.Phones.begin());
    group.Targets = *targets;
    group.Verify = chbPhone->isChecked();
    group.Feedback = chbFback->isChecked();
    // A group the module refused is not read again: the page keeps what it showed.
    const bool written =
        ModifyGPRSControlGroup(module->SubNetID, module->DeviceID, EncodePhoneGroup(quint8(groupNo - 1), group),
                               grpControl->title())
        && FinishGPRSGroupWrite(module->SubNetID, module->DeviceID);
    // Switched on before the read back, which locks and frees the controls itself. After a refusal
    // this leaves the entries ready for another try.
    SetControlsEnabled(true);
    if (written) {
        // The read below covers the range in the two number fields, which may no longer include
        // this group. Without this line the record would then still hold the old targets.
        PhoneGroups[std::size_t(groupNo - 1)].Targets = group.Targets;
        btnReadControlClick();
    }
}

// Serves both tick boxes and every edit of the group grid. It changes cells of the grid only and
// sends nothing: a save takes just the current row's group.
void TGPRSControlPage::ChkBoxSynNtRmkClick()
{
    QList<int> columns;
    if (ChkBoxSynNtRmk->isChecked())
        columns << GPRSGroupRemarkCol;
    if (ChkBoxSynNtContent->isChecked())
        columns << GroupSMSTextCol;
    CopyColumnsOfCurrentRow(asdControl, columns);
}

// The same for the phone grid, with one difference: all its rows belong to one group, so a single
// save sends every copied remark and number.
void TGPRSControlPage::chbRemarkPClick()
{
    QList<int> columns;
    if (chbRemarkP->isChecked())
        columns << GPRSRemarkCol;
    if (chbContentP->isChecked())
        columns << GPRSNumberCol;
    CopyColumnsOfCurrentRow(adsPhone, columns);
}
