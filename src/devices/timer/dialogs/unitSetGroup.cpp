/*
 * Shows an older timer's groups and the chosen group's members from the working tables, and asks
 * the timer only where a read mark is not set. Entry stores the address and the working index,
 * then LoadGroups fills the group grid and ShowMembersOfGroupRow the member grid; a row change in
 * the group grid joins at that second step. The current group is kept as label text, and
 * CurrentGroup turns it back into a number for the button handlers. Timer reads run inside
 * RunBusy, whose counter refuses a close meanwhile. The refresh and the close drop the rows
 * together with their marks.
 */
#include "devices/timer/dialogs/unitSetGroup.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/dialogs/unitTimerGroupGrids.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

TfrmSetGroup::TfrmSetGroup(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmSetGroup"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblCountGroup = NewControl<QLabel>("lblCountGroup", this);
    lblCountGroupValue = NewControl<QLabel>("lblCountGroupValue", this);
    strgrdGroup = NewControl<TZanStringGrid>("strgrdGroup", this);
    lblCurGroupName = NewControl<QLabel>("lblCurGroupName", this);
    lblCurGroupNameValue = NewControl<QLabel>("lblCurGroupNameValue", this);
    lblCurGroupMember = NewControl<QLabel>("lblCurGroupMember", this);
    lblCurGroupMemberValue = NewControl<QLabel>("lblCurGroupMemberValue", this);
    lblCountMember = NewControl<QLabel>("lblCountMember", this);
    lblCountMemberValue = NewControl<QLabel>("lblCountMemberValue", this);
    strgrdMember = NewControl<TZanStringGrid>("strgrdMember", this);
    btnAddNewGroup = NewControl<QPushButton>("btnAddNewGroup", this);
    btnEditGroupName = NewControl<QPushButton>("btnEditGroupName", this);
    btnDeleteGroup = NewControl<QPushButton>("btnDeleteGroup", this);
    btnEditGroupRemark = NewControl<QPushButton>("btnEditGroupRemark", this);
    btnAddNewMember = NewControl<QPushButton>("btnAddNewMember", this);
    btnEditMember = NewControl<QPushButton>("btnEditMember", this);
    btnDeleteMember = NewControl<QPushButton>("btnDeleteMember", this);
    // The grids and the menu action have to exist before SetFormCaptions runs, because it writes
    // into them without a null check.
    PrepareTimerGroupGrids(strgrdGroup, TimerGroupGridCols, strgrdMember, TimerMemberGridCols);
    pomnuSetGroup = new QMenu(this);
    mnuitemReflesh = pomnuSetGroup->addAction(QString());
    mnuitemReflesh->setObjectName(QStringLiteral("mnuitemReflesh"));
    CreateFrame();
    // The window writes through its buttons and dialogs only.
    bitbtnModifyDevice->hide();
    ApplyTimerDialogLook(this);
    Quietly([this] {
        // One figure for each data column: two for the groups, seven for the members. A column
        // added to either grid needs its own figure here and a caption in SetFormCaptions.
        LayOutGridColumns(strgrdGroup, std::vector<double>{0.28, 0.7});
        LayOutGridColumns(strgrdMember, std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.2, 0.2, 0.2});
    });

    // The signal also fires when only the column changes, so the rows are compared to avoid
    // listing the same group again. IsLoading keeps out the row changes that ListGroups causes
    // while it refills the grid.
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && row >= 0 && !IsLoading)
            RunBusy("strgrdGroupSelectCell", [&] { ShowMembersOfGroupRow(strgrdGroup->GridRow(row)); });
    });
    connect(strgrdMember, &QTableWidget::currentCellChanged, this, [this](int row, int, int) {
        if (row >= 0)
            lblCurGroupMemberValue->setText(strgrdMember->Cells(1, strgrdMember->GridRow(row)));
    });
    // A double click does not pass through the button's enabled state, so btnEditMemberClick
    // checks the user's right and the data way itself.
    connect(strgrdMember, &QTableWidget::cellDoubleClicked, this, [this] { btnEditMemberClick(); });
    PopUpOnRightClick(this, pomnuSetGroup);
    connect(mnuitemReflesh, &QAction::triggered, this, [this] { mnuitemRefleshClick(); });
    const std::pair<QPushButton*, void (TfrmSetGroup::*)()> buttons[] = {
        {btnAddNewGroup, &TfrmSetGroup::btnAddNewGroupClick},   {btnEditGroupName, &TfrmSetGroup::btnEditGroupNameClick},
        {btnDeleteGroup, &TfrmSetGroup::btnDeleteGroupClick},   {btnEditGroupRemark, &TfrmSetGroup::btnEditGroupRemarkClick},
        {btnAddNewMember, &TfrmSetGroup::btnAddNewMemberClick}, {btnEditMember, &TfrmSetGroup::btnEditMemberClick},
        {btnDeleteMember, &TfrmSetGroup::btnDeleteMemberClick}};
    // The handler is copied into the lambda, since the loop's binding is gone by the time a button
    // is clicked.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

// Row 0 holds the captions and texts start at column 1, so the first group or member stands in row
// 1. The other methods count rows the same way.
void TfrmSetGroup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetGroup", "00000"));
    mnuitemReflesh->setText(GetLanguageText("frmSetGroup", "00034"));
    strgrdGroup->SetCells(1, 0, GetLanguageText("frmSetGroup", "00026"));
    strgrdGroup->SetCells(2, 0, GetLanguageText("frmSetGroup", "00011"));
    strgrdMember->SetCells(1, 0, GetLanguageText("frmSetGroup", "00027"));
    strgrdMember->SetCells(2, 0, GetLanguageText("frmSetGroup", "00028"));
    strgrdMember->SetCells(3, 0, GetLanguageText("frmSetGroup", "00029"));
    strgrdMember->SetCells(4, 0, GetLanguageText("frmSetGroup", "00030"));
    strgrdMember->SetCells(5, 0, GetLanguageText("frmSetGroup", "00031"));
    strgrdMember->SetCells(6, 0, GetLanguageText("frmSetGroup", "00032"));
    strgrdMember->SetCells(7, 0, GetLanguageText("frmSetGroup", "00033"));
}

// The device type is stored before SetEditingEnabled, which tests it. On any way but the device
// way dIndex_ stays empty, which keeps the editing buttons off. The result is true even when the
// groups could not be read, because RunBusy reports the error and does not pass it on.
bool TfrmSetGroup::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                          quint16 deviceType, const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    model_ = model;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    SetEditingEnabled(false);
    FinishEntry();
    // The project database keeps no groups of these timers: only the device way lists anything.
    if (wayOfData != DeviceWay)
        return true;
    dIndex_ = HeaderWorkingDIndex();
    RunBusy("ReceiveValueFrmSrcForm", [this] { LoadGroups(); });
    return true;
}

QList<QPushButton*> TfrmSetGroup::EditingButtons() const
{
    return {btnAddNewGroup, btnEditGroupName, btnDeleteGroup, btnEditGroupRemark,
            btnAddNewMember, btnEditMember, btnDeleteMember};
}

// Passing true only permits editing: the buttons also need the device way, a working index and the
// user's right to modify. The grids follow the argument alone, so a user without that right can
// still look through groups and members.
void TfrmSetGroup::SetEditingEnabled(bool enabled)
{
    const bool mayEdit = enabled && WayOfGetData == DeviceWay && !dIndex_.isEmpty() && CanModify();
    for (QPushButton* button : EditingButtons())
        button->setEnabled(mayEdit);
    // Type 108 keeps no group remarks.
    if (deviceType_ == 108)
        btnEditGroupRemark->setEnabled(false);
    strgrdGroup->setEnabled(enabled);
    strgrdMember->setEnabled(enabled);
}

// Handlers can nest, for example when a button's handler moves the group row, so busy_ is a
// counter and not a flag. A standard exception is shown here and goes no further, so the count
// still comes down and the window can be closed afterwards.
void TfrmSetGroup::RunBusy(const char* name, const std::function<void()>& handler)
{
    const TWaitCursor hourglass;
    ++busy_;
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSetGroup.%1)").arg(QLatin1String(name)));
    }
    --busy_;
}

// A set mark means the list is already in tmpGroup and the timer is not asked. If the read fails,
// the method leaves before listing anything.
void TfrmSetGroup::LoadGroups()
{
    if (dIndex_.isEmpty())
        return;
    if (!IsExsitData(QStringLiteral("select DIndex from tmpDevice where DIndex=? and IsHadUpdatedCountGroup=1"),
                     {DIndexParam(dIndex_)})
        && !ReadAllGroupPages(subNetID_, deviceID_))
        return;
    ListGroups();
    // ListGroups mutes the row signal while it selects a row, so the members have to be requested
    // explicitly.
    ShowMembersOfGroupRow(strgrdGroup->Row());
}

// Rebuilds the group grid from tmpGroup alone and keeps the selection by group text, not by row
// number. With groups 3, 5 and 7 and 5 current, the grid gets 4 rows and row 2 is selected. If the
// current group is gone, row 1 is taken. The member grid is left empty, so callers follow up with
// ShowMembersOfGroupRow.
void TfrmSetGroup::ListGroups()
{
    const QString current = strgrdGroup->Cells(1, strgrdGroup->Row());
    // The former value is put back at the end, so a caller that was already loading stays so.
    const bool loading = std::exchange(IsLoading, true);
    ClearTimerGroupGrid(strgrdGroup);
    ClearTimerGroupGrid(strgrdMember);
    QStringList groups;
    QSqlQuery rows(PublicConnection);
    if (RunStatement(rows, QStringLiteral("select GroupName from tmpGroup where DIndex=? order by GroupName"),
                     {DIndexParam(dIndex_)}))
        while (rows.next())
            groups << rows.value(0).toString();
    lblCountGroupValue->setText(groups.isEmpty() ? QString() : QString::number(groups.size()));
    // At least one row remains below the captions, even without groups; it is blank and yields no
    // group number.
    strgrdGroup->SetRowCount(std::max(2, int(groups.size()) + 1));
    int currentRow = 1;
    for (int i = 0; i < groups.size(); ++i) {
        strgrdGroup->SetCells(1, i + 1, groups[i]);
        if (groups[i] == current)
            currentRow = i + 1;
    }
    strgrdGroup->SetRow(currentRow);
    IsLoading = loading;
}

// Reads the label and not the grid, so an action applies to the group whose members are shown.
// "12-Hall" gives 12, while an empty label, other text or a number above 9999 gives nothing. That
// limit also keeps the cast to 16 bits lossless.
std::optional<quint16> TfrmSetGroup::CurrentGroup() const
{
    bool numeric = false;
    const uint group = GetSubString(lblCurGroupNameValue->text(), 1, QStringLiteral("-")).toUInt(&numeric);
    if (!numeric || group > MaxGroupNumber)
        return std::nullopt;
    return quint16(group);
}

// Editing is off and the old member texts are gone before the timer may be asked, so nothing can
// be started on the previous group during the wait. A row outside the grid counts as no group. If
// the members cannot be read, the grid and the count stay blank.
void TfrmSetGroup::ShowMembersOfGroupRow(int row)
{
    SetEditingEnabled(false);
    ClearTimerGroupGrid(strgrdMember);
    lblCurGroupMemberValue->clear();
    lblCountMemberValue->clear();
    const QString groupText = row >= 1 && row < strgrdGroup->RowCount() ? strgrdGroup->Cells(1, row) : QString();
    lblCurGroupNameValue->setText(groupText);
    const QString number = GetSubString(groupText, 1, QStringLiteral("-"));
    // A timer without groups shows an empty row: nothing to list and nothing to complain about.
    if (!number.isEmpty() && IsNumeric(number, true, 0, MaxGroupNumber, true)) {
        const auto group = quint16(number.toUInt());
        // The mark is kept for each group, so a group's members are read from the timer once and
        // then served from tmpGroupMember until the rows are dropped.
        const bool membersRead =
            IsExsitData(QStringLiteral("select DIndex from tmpGroup where IsHadUpdatedMember=1 and DIndex=? and "
                                       "GroupName=?"),
                        {DIndexParam(dIndex_), group})
            || ReadTimerGroupMembers(subNetID_, deviceID_, group, deviceType_);
        if (membersRead) {
            ListMembers(group);
            // Set by hand because the row signal stays silent when the current row has not moved.
            lblCurGroupMemberValue->setText(strgrdMember->Cells(1, strgrdMember->Row()));
        }
    }
    SetEditingEnabled(true);
}

// Works on the tables only and never asks the timer, which lets btnDeleteMemberClick call it right
// after removing a row. A group not marked as read shows the count 0.
void TfrmSetGroup::ListMembers(quint16 group)
{
    ClearTimerGroupGrid(strgrdMember);
    // Only this timer's group counts: another timer in the working tables may use the same number.
    if (!IsExsitData(QStringLiteral("select DIndex from tmpGroup where IsHadUpdatedMember=1 and DIndex=? and "
                                    "GroupName=?"),
                     {DIndexParam(dIndex_), group})) {
        lblCountMemberValue->setText(QStringLiteral("0"));
        return;
    }
    const QList<TTimerMemberRow> members = ListTimerGroupMembers(dIndex_, group);
    lblCountMemberValue->setText(QString::number(members.size()));
    strgrdMember->SetRowCount(std::max(2, int(members.size()) + 1));
    for (int r = 0; r < members.size(); ++r) {
        const QStringList texts = OlderTimerMemberTexts(members[r]);
        for (int c = 0; c < texts.size(); ++c)
            strgrdMember->SetCells(c + 1, r + 1, texts[c]);
    }
    strgrdMember->SetRow(1);
}

// Changes only what is displayed. The row keeps its place even if the new number would sort
// elsewhere; the next ListGroups puts it in order.
void TfrmSetGroup::GroupRenamed(quint16 oldGroup, quint16 newGroup)
{
    const QString oldText = QString::number(oldGroup);
    for (int r = 1; r < strgrdGroup->RowCount(); ++r)
        if (strgrdGroup->Cells(1, r) == oldText) {
            strgrdGroup->SetCells(1, r, QString::number(newGroup));
            break;
        }
    // The member buttons take the group from this label.
    if (GetSubString(lblCurGroupNameValue->text(), 1, QStringLiteral("-")) == oldText)
        lblCurGroupNameValue->setText(QString::number(newGroup));
}

void TfrmSetGroup::GroupRemarkSaved(const QString& remark)
{
    if (const int row = strgrdGroup->Row(); row >= 1)
        strgrdGroup->SetCells(2, row, remark);
}

TTargetGridRows TfrmSetGroup::TargetGridRows(TTargetCallerGrid grid) const
{
    return grid == TTargetCallerGrid::GroupMembers ? GridRowTexts(strgrdMember) : TTargetGridRows();
}

// Each value goes to the column named at the same position in the columns list: with columns {4,
// 5}, the first row's two values land in cells 4 and 5 of grid row 1. Surplus rows or values and
// columns outside the grid are ignored, and column 0 is not written.
void TfrmSetGroup::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid != TTargetCallerGrid::GroupMembers)
        return;
    for (int i = 0; i < rows.size() && i + 1 < strgrdMember->RowCount(); ++i)
        for (int c = 0; c < rows[i].size() && c < columns.size(); ++c)
            if (columns[c] >= 1 && columns[c] < strgrdMember->ColCount())
                strgrdMember->SetCells(columns[c], i + 1, rows[i][c]);
}

void TfrmSetGroup::ShowCurrentGroupMembers()
{
    ShowMembersOfGroupRow(strgrdGroup->Row());
}

void TfrmSetGroup::RefreshTargets(TTargetCallerGrid grid)
{
    if (grid == TTargetCallerGrid::GroupMembers)
        ShowCurrentGroupMembers();
}

// The rows and the list mark go in one transaction. Were the rows deleted while the mark stayed at
// 1, LoadGroups would take the empty table for the timer's real list and not ask again.
void TfrmSetGroup::ForgetGroups()
{
    if (dIndex_.isEmpty())
        return;
    // Only this timer's rows: the other timers in the working tables keep what they read.
    RunInTransaction([this] {
        return ExecSQL(QStringLiteral("delete from tmpGroupMember where DIndex=?"), {DIndexParam(dIndex_)})
               && ExecSQL(QStringLiteral("delete from tmpGroup where DIndex=?"), {DIndexParam(dIndex_)})
               && ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0 where DIndex=?"),
                          {DIndexParam(dIndex_)});
    });
}

void TfrmSetGroup::mnuitemRefleshClick()
{
    if (WayOfGetData != DeviceWay || busy_)
        return;
    mnuitemReflesh->setEnabled(false);
    RunBusy("mnuitemRefleshClick", [this] {
        // With the grid cleared first, ListGroups finds no current group text to restore and
        // selects row 1.
        ClearTimerGroupGrid(strgrdGroup);
        ClearTimerGroupGrid(strgrdMember);
        ForgetGroups();
        LoadGroups();
    });
    mnuitemReflesh->setEnabled(true);
}

// Besides timer reads, busy_ covers the time a button's dialog is open, since those dialogs run
// inside RunBusy.
void TfrmSetGroup::done(int result)
{
    // A close during a wait would drop the rows the waiting handler is about to use.
    if (busy_)
        return;
    ForgetGroups();
    TZanDialogFrame::done(result);
}

void RegisterSetGroupWindow()
{
    RegisterFormFactory(QStringLiteral("frmSetGroup"),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetGroup(owner); });
}
