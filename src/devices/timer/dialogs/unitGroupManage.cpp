/*
 * Lists a range of a timer's groups with their remarks and, for the current group, its members.
 * Values come from the local table store first; what the store lacks is read from the device and
 * then taken from the store, so both grids show stored data. ReceiveValueFrmSrcForm has to run
 * first, since the reads and edits use the address and index it keeps. The current row of the
 * group grid drives the member grid and names the group to edit. Editing happens in other dialogs,
 * the change flags record that something was altered, and closing the window passes them to the
 * host.
 */
#include "devices/timer/dialogs/unitGroupManage.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/dialogs/unitTimerGroupGrids.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// A whole number 0-3000, or nothing.
std::optional<int> GroupNumberOf(const QString& text)
{
    // N/A gets a test of its own because the number check can accept it; toInt would turn it into
    // 0, which is a valid group number.
    if (!IsNumericOrNA(text, true, 0, TfrmGroupManage::MaxGroupNumber, true) || text == QLatin1String("N/A"))
        return std::nullopt;
    return text.toInt();
}

} // namespace

TfrmGroupManage::TfrmGroupManage(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmGroupManage"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblFrmGroup = NewControl<QLabel>("lblFrmGroup", this);
    editFrmGroup = NewControl<QLineEdit>("editFrmGroup", this);
    lblToGroup = NewControl<QLabel>("lblToGroup", this);
    editToGroup = NewControl<QLineEdit>("editToGroup", this);
    ReadsLeaveAlone({editFrmGroup, editToGroup});   // the range the dialog reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", this);
    lblGroup = NewControl<QLabel>("lblGroup", this);
    editGroup = NewControl<QLineEdit>("editGroup", this);
    bitbtnAddOne = NewControl<QPushButton>("bitbtnAddOne", this);
    strgrdGroup = NewControl<TZanStringGrid>("strgrdGroup", this);
    strgrdMember = NewControl<TZanStringGrid>("strgrdMember", this);
    PrepareTimerGroupGrids(strgrdGroup, TimerGroupGridCols, strgrdMember, TimerMemberGridCols);
    pomnuGroup = new QMenu(this);
    pomnuitemEditGroupRemark = pomnuGroup->addAction(QString());
    pomnuitemEditGroupRemark->setObjectName(QStringLiteral("pomnuitemEditGroupRemark"));
    pomnuMember = new QMenu(this);
    pomnuitemEditGroupMember = pomnuMember->addAction(QString());
    pomnuitemEditGroupMember->setObjectName(QStringLiteral("pomnuitemEditGroupMember"));
    CreateFrame();
    // The overview saves nothing itself: the remark dialog and the target editor write.
    bitbtnModifyDevice->hide();
    ApplyTimerDialogLook(this);
    Quietly([this] {
        // One share per filled column, starting at column 1: two for the groups and seven for the
        // members, matching the captions set in SetFormCaptions.
        LayOutGridColumns(strgrdGroup, std::vector<double>{0.3, 0.7});
        LayOutGridColumns(strgrdMember, std::vector<double>{0.13, 0.1, 0.1, 0.12, 0.2, 0.19, 0.19});
    });

    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(bitbtnAddOne, &QPushButton::clicked, this, [this] { bitbtnAddOneClick(); });
    // textEdited fires for typing only, not for setText or clear, so CheckGroupField can empty the
    // field without calling itself and the numbers filled in on entry aren't checked here.
    for (QLineEdit* field : {editFrmGroup, editToGroup, editGroup})
        connect(field, &QLineEdit::textEdited, this, [this, field] { CheckGroupField(field); });
    // Moving between columns of one row keeps the row number and must not load the members again.
    // Row is -1 when the grid loses its current cell.
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && row >= 0)
            ShowGroupMembers(strgrdGroup->GridRow(row));
    });
    connect(strgrdGroup, &QTableWidget::cellDoubleClicked, this, [this] { EditGroupRemark(); });
    connect(strgrdMember, &QTableWidget::cellDoubleClicked, this, [this] { EditGroupMember(); });
    PopUpOnRightClick(strgrdGroup, pomnuGroup);
    PopUpOnRightClick(strgrdMember, pomnuMember);
    connect(pomnuitemEditGroupRemark, &QAction::triggered, this, [this] { EditGroupRemark(); });
    connect(pomnuitemEditGroupMember, &QAction::triggered, this, [this] { EditGroupMember(); });
}

void TfrmGroupManage::SetFormCaptions()
{
    // SetCells takes the column first, then the row; row 0 holds the captions, so data starts at
    // row 1 in both grids.
    setWindowTitle(GetLanguageText("frmGroupManage", "05230"));
    pomnuitemEditGroupRemark->setText(GetLanguageText("frmGroupManage", "05240"));
    pomnuitemEditGroupMember->setText(GetLanguageText("frmGroupManage", "05241"));
    strgrdGroup->SetCells(1, 0, GetLanguageText("frmGroupManage", "05242"));
    strgrdGroup->SetCells(2, 0, GetLanguageText("public", "99821"));
    strgrdMember->SetCells(1, 0, GetLanguageText("frmTimer", "04740"));
    strgrdMember->SetCells(2, 0, GetLanguageText("frmSensorTouchPoint", "03313"));
    strgrdMember->SetCells(3, 0, GetLanguageText("frmSensorTouchPoint", "03314"));
    strgrdMember->SetCells(4, 0, GetLanguageText("frmSensorTouchPoint", "03315"));
    strgrdMember->SetCells(5, 0, GetLanguageText("frmSensorTouchPoint", "03316"));
    strgrdMember->SetCells(6, 0, GetLanguageText("frmSensorTouchPoint", "03317"));
    strgrdMember->SetCells(7, 0, GetLanguageText("frmSensorTouchPoint", "03319"));
}

// Takes over the device's address and index, clears the change flags of an earlier use and, if a
// group is given, lists it at once. The result is true even when the way of data isn't served; the
// controls are merely disabled then.
bool TfrmGroupManage::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                             quint16 deviceType, quint16 group, const QString& dIndex)
{
    // These must be set before bitbtnEnterClick runs below, because ShowRange opens the store with
    // dIndex_ and reads from the device with the two address parts.
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    model_ = model;
    dIndex_ = dIndex;
    IsRemarkChanged = false;
    IsMembersChanged = false;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    FinishEntry();
    // Only the device way is served: the project database keeps no groups of these models.
    const bool served = wayOfData == DeviceWay;
    for (QWidget* control : std::initializer_list<QWidget*>{bitbtnEnter, bitbtnAddOne, editFrmGroup, editToGroup, editGroup})
        control->setEnabled(served);
    // A given group becomes a range of one: group 12 puts 12 in both fields, and the listing has a
    // single row.
    if (served && group != NoGroup) {
        editFrmGroup->setText(QString::number(group));
        editToGroup->setText(QString::number(group));
        bitbtnEnterClick();
    }
    return true;
}

// Runs after each edit, so a number is judged while still incomplete: 300 and 3000 stay, but one
// more digit empties the whole field. An empty field is left alone so that the user can start
// over.
void TfrmGroupManage::CheckGroupField(QLineEdit* field)
{
    if (!field->text().isEmpty() && !GroupNumberOf(field->text()))
        field->clear();
}

// Lists the groups between the two fields, both ends included. A field without a valid number is
// cleared and ends the call with no message; a reversed or too long range gets a message and
// leaves the grids as they are.
void TfrmGroupManage::bitbtnEnterClick()
{
    const std::optional<int> from = GroupNumberOf(editFrmGroup->text());
    if (!from) {
        editFrmGroup->clear();
        return;
    }
    const std::optional<int> to = GroupNumberOf(editToGroup->text());
    if (!to) {
        editToGroup->clear();
        return;
    }
    if (*to < *from) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05243"));
        return;
    }
    // The range holds one group more than the difference, so >= allows exactly MaxGroupsShown
    // groups and refuses the next one.
    if (*to - *from >= MaxGroupsShown) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05244"));
        return;
    }
    const TWaitCursor hourglass;
    // Off while the device is being read, so that a second click can't start another listing.
    // Every refusal above returns before this point, and a failed read or a caught exception still
    // reaches the line that turns it on again.
    bitbtnEnter->setEnabled(false);
    try {
        ShowRange(*from, *to);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmGroupManage.bitbtnEnterClick)"));
    }
    bitbtnEnter->setEnabled(true);
}

void TfrmGroupManage::ShowRange(int from, int to)
{
    ClearMemberGrid();
    // The row count includes the caption row: groups 5 to 9 give 9 - 5 + 2 = 6 rows, one for
    // captions and five for groups.
    ClearTimerGroupGrid(strgrdGroup, to - from + 2);
    const TTimerTableStore store(dIndex_);
    for (int g = from, row = 1; g <= to; ++g, ++row) {
        strgrdGroup->SetCells(1, row, QString::number(g));
        const auto group = quint16(g);
        std::optional<QString> remark = store.GetGroupRemark(group);
        // No value means the store has no entry for this group yet. An empty remark is a value, so
        // it doesn't cause a read from the device.
        if (!remark) {
            // A failed read ends the listing: the later rows stay empty and no members are shown.
            if (!ReadGroupRemark(subNetID_, deviceID_, group))
                return;
            remark = store.GetGroupRemark(group);
        }
        // If the store still has no entry after a successful read, the remark is shown as empty
        // and the listing goes on.
        strgrdGroup->SetCells(2, row, remark.value_or(QString()));
    }
    strgrdGroup->SetRow(1);
    // Called directly because row 1 may already be the current row, in which case the row-change
    // handler has nothing to react to.
    ShowGroupMembers(1);
}

// Appends one group to the list without reading its remark or members; the members load once its
// row becomes current.
void TfrmGroupManage::bitbtnAddOneClick()
{
    const std::optional<int> number = GroupNumberOf(editGroup->text());
    if (!number) {
        editGroup->clear();
        return;
    }
    // Writing the number out again drops leading zeros, so 007 is found as a duplicate of a listed
    // 7.
    const QString text = QString::number(*number);
    for (int r = 1; r < strgrdGroup->RowCount(); ++r)
        if (strgrdGroup->Cells(1, r) == text) {
            ShowMessageBox(GetLanguageText("2006-09-09", "00001"));
            return;
        }
    // The grid's only row may be the empty one an empty overview keeps.
    int row = strgrdGroup->RowCount();
    // RowCount includes the caption row, so 2 means one data row. Otherwise the old count is the
    // new row's index: a grid of 4 rows grows to 5 and the group goes into row 4.
    if (row == 2 && strgrdGroup->Cells(1, 1).isEmpty())
        row = 1;
    else
        strgrdGroup->SetRowCount(row + 1);
    strgrdGroup->SetCells(1, row, text);
}

void TfrmGroupManage::ClearMemberGrid()
{
    ClearTimerGroupGrid(strgrdMember, 2);
}

// Fills the member grid for one row of the group grid, fetching from the device whatever the store
// lacks. The caption row, a row outside the grid and a row without a group number are ignored.
void TfrmGroupManage::ShowGroupMembers(int groupRow)
{
    if (groupRow < 1 || groupRow >= strgrdGroup->RowCount() || strgrdGroup->Cells(1, groupRow).isEmpty())
        return;
    const auto group = quint16(strgrdGroup->Cells(1, groupRow).toUInt());
    const TWaitCursor hourglass;
    // Keeps the user from choosing another group, and so starting a second load, while this one is
    // running.
    strgrdGroup->setEnabled(false);
    ClearMemberGrid();
    const TTimerTableStore store(dIndex_);
    bool allRead = true;
    // Members are checked one by one, and the first failure ends the loop. The list is built only
    // when all of them are available; otherwise the grid stays empty instead of showing part of a
    // group.
    for (int i = 0; i < Members && allRead; ++i)
        allRead = ReadThrough([&] { return store.IsGroupMemberRead(group, quint8(i)); },
                              [&] { return ReadGroupMemberNew(subNetID_, deviceID_, group, quint8(i)); });
    if (allRead) {
        const QList<TTimerMemberRow> members = ListTimerGroupMembers(dIndex_, group);
        // At least one data row remains under the captions: 3 members give 4 rows, none gives 2.
        strgrdMember->SetRowCount(std::max(2, int(members.size()) + 1));
        for (int r = 0; r < members.size(); ++r) {
            const QStringList texts = NewerTimerMemberTexts(members[r]);
            // Shifted by one both ways: the first text of the first member goes to column 1, row
            // 1.
            for (int c = 0; c < texts.size(); ++c)
                strgrdMember->SetCells(c + 1, r + 1, texts[c]);
        }
    }
    strgrdGroup->setEnabled(true);
}

void TfrmGroupManage::EditGroupRemark()
{
    const int row = strgrdGroup->Row();
    if (row < 1 || strgrdGroup->Cells(1, row).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05247"));
        return;
    }
    // Without the right to modify, or when the data doesn't come from the device, the request ends
    // here with no message. EditGroupMember applies the same rule.
    if (!CanModify() || WayOfGetData != DeviceWay)
        return;
    RunFamilyDialog<ITimerGroupRemarkEntry>("frmEditGroupRemark", this, [&](ITimerGroupRemarkEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DeviceWay, model_, subNetID_, deviceID_, strgrdGroup->Cells(1, row),
                                             strgrdGroup->Cells(2, row), dIndex_);
    });
}

// Puts the saved remark into the current row, which spares a new listing, and sets the flag that
// done reports to the host.
void TfrmGroupManage::GroupRemarkSaved(const QString& remark)
{
    IsRemarkChanged = true;
    const int row = strgrdGroup->Row();
    if (row >= 1)
        strgrdGroup->SetCells(2, row, remark);
}

// Needs a chosen row in both grids: column 1 of the group grid gives the group number, and column
// 1 of the member grid the member's number within it.
void TfrmGroupManage::EditGroupMember()
{
    const int groupRow = strgrdGroup->Row();
    if (groupRow < 1 || strgrdGroup->Cells(1, groupRow).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05245"));
        return;
    }
    const int memberRow = strgrdMember->Row();
    if (memberRow < 1 || strgrdMember->Cells(1, memberRow).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05246"));
        return;
    }
    if (!CanModify() || WayOfGetData != DeviceWay)
        return;
    OpenTargetEditor(this, TimerGroupMemberTargetEntry(model_, subNetID_, deviceID_, deviceType_,
                                                       quint16(strgrdGroup->Cells(1, groupRow).toUInt()),
                                                       quint8(strgrdMember->Cells(1, memberRow).toUInt())));
}

// Only the member grid is offered to a caller; a request for another grid gets an empty result.
TTargetGridRows TfrmGroupManage::TargetGridRows(TTargetCallerGrid grid) const
{
    return grid == TTargetCallerGrid::GroupMembers ? GridRowTexts(strgrdMember) : TTargetGridRows();
}

// Loads the current group's members again through ShowGroupMembers, so the remarks and the list of
// groups stay untouched.
void TfrmGroupManage::RefreshGroupManage()
{
    ShowGroupMembers(strgrdGroup->Row());
}

void TfrmGroupManage::RefreshTargets(TTargetCallerGrid grid)
{
    if (grid == TTargetCallerGrid::GroupMembers)
        RefreshGroupManage();
}

// Tells the host, if there is one, what was changed before the frame finishes the dialog. With
// neither flag set the host isn't called. The inner block ends the wait cursor before the base
// class takes over.
void TfrmGroupManage::done(int result)
{
    {
        const TWaitCursor hourglass;
        if (ITimerDialogHost* host = FindTimerDialogHost(); host && (IsMembersChanged || IsRemarkChanged))
            host->GroupManageClosed(IsMembersChanged, IsRemarkChanged);
    }
    TZanDialogFrame::done(result);
}

// Makes the window available under its form name; it has to run before anything asks the registry
// for that name.
void RegisterGroupManageWindow()
{
    RegisterFormFactory(QStringLiteral("frmGroupManage"),
                        [](QWidget* owner) -> QWidget* { return new TfrmGroupManage(owner); });
}
