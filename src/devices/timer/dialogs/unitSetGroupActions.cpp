// TfrmSetGroup's seven buttons: groups added, renumbered, deleted and given remarks, members added, edited in the
// control-target editor and deleted. Every write goes to the timer first; the working rows follow only what the
// timer confirmed.

#include "devices/timer/dialogs/unitSetGroup.h"

#include "devices/timer/dialogs/unitTimerGroupGrids.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QPushButton>

// The dialog reports back through SetGroupsChanged, so the flag is cleared before it opens and
// tested once it returns. Without a change the grids keep their contents and selection.
void TfrmSetGroup::btnAddNewGroupClick()
{
    btnAddNewGroup->setEnabled(false);
    IsGroupsChanged = false;
    RunBusy("btnAddNewGroupClick", [this] {
        RunFamilyDialog<ITimerAddNewGroupEntry>("frmAddNewGroup", this, [&](ITimerAddNewGroupEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(WayOfGetData, model_, subNetID_, deviceID_, QString());
        });
        if (!IsGroupsChanged)
            return;
        ListGroups();
        strgrdGroup->SetRow(1);
        // Called directly so that the members are listed even if row 1 was already current and no
        // row change is signalled.
        ShowMembersOfGroupRow(1);
        // The older mode-content editor offers this timer's groups in its pickers.
        if (auto* content = FindFormAs<ITimerGroupsChangedLink>(TimerModeContentFormName))
            content->SetGroupsChanged();
    });
    IsGroupsChanged = false;
    // Needed for the path without a change, where ShowMembersOfGroupRow has not run to switch the
    // button back on.
    btnAddNewGroup->setEnabled(CanModify() && WayOfGetData == DeviceWay);
}

// Nothing is relisted after the dialog, because it announces a new number through GroupRenamed,
// which corrects the grid and the label in place.
void TfrmSetGroup::btnEditGroupNameClick()
{
    if (!CurrentGroup()) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05247"));
        return;
    }
    RunBusy("btnEditGroupNameClick", [this] {
        RunFamilyDialog<ITimerAlterGroupNameEntry>("frmAlterGroupName", this, [&](ITimerAlterGroupNameEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(WayOfGetData, model_, subNetID_, deviceID_,
                                                 lblCurGroupNameValue->text(), QString());
        });
    });
}

// The group number is taken before the question and used to the end, so the timer, the tables and
// the closing message all mean the same group. A refusal by the timer or a failed transaction ends
// the handler before the grids change.
void TfrmSetGroup::btnDeleteGroupClick()
{
    const std::optional<quint16> group = CurrentGroup();
    if (!group) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05247"));
        return;
    }
    const QString groupText = QString::number(*group);
    if (!AskYesNo(this, GetLanguageText("frmSetGroup", "00017") + QStringLiteral("\r\n")
                            + GetLanguageText("frmSetGroup", "00018") + QLatin1Char(' ') + groupText
                            + GetLanguageText("frmSetGroup", "00019")))
        return;
    btnDeleteGroup->setEnabled(false);
    RunBusy("btnDeleteGroupClick", [&] {
        if (!DeleteTimerGroupName(subNetID_, deviceID_, *group))
            return;
        // Members and group leave together; a half-done delete would leave members whose group is
        // no longer listed.
        const bool deleted = RunInTransaction([&] {
            return ExecSQL(QStringLiteral("delete from tmpGroupMember where GroupName=? and DIndex=?"),
                           {*group, DIndexParam(dIndex_)})
                   && ExecSQL(QStringLiteral("delete from tmpGroup where GroupName=? and DIndex=?"),
                              {*group, DIndexParam(dIndex_)});
        });
        if (!deleted)
            return;
        // The deleted group is no longer found, so ListGroups falls back to row 1. The label still
        // names the deleted group until ShowMembersOfGroupRow replaces it, hence this order.
        ListGroups();
        ShowMembersOfGroupRow(strgrdGroup->Row());
        ShowMessageBox(GetLanguageText("frmSetGroup", "00020") + QLatin1Char(' ') + groupText + QLatin1Char(' ')
                       + GetLanguageText("frmSetGroup", "00021"));
    });
    // Stands outside the handler so that the button also comes back after an early return or a
    // caught error.
    SetEditingEnabled(true);
}

// Takes the group from the grid row, since the dialog needs the remark in column 2 as well.
// GroupRemarkSaved later writes the new remark into the current row.
void TfrmSetGroup::btnEditGroupRemarkClick()
{
    const int row = strgrdGroup->Row();
    if (row < 1 || strgrdGroup->Cells(1, row).isEmpty()) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05247"));
        return;
    }
    RunBusy("btnEditGroupRemarkClick", [&] {
        RunFamilyDialog<ITimerGroupRemarkEntry>("frmEditGroupRemark", this, [&](ITimerGroupRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DeviceWay, model_, subNetID_, deviceID_, strgrdGroup->Cells(1, row),
                                                 strgrdGroup->Cells(2, row), dIndex_);
        });
    });
}

// The count label supplies the number of members already present; a blank label converts to 0. The
// dialog has the grid refreshed through ShowCurrentGroupMembers.
void TfrmSetGroup::btnAddNewMemberClick()
{
    const std::optional<quint16> group = CurrentGroup();
    if (!group) {
        ShowMessageBox(GetLanguageText("frmGroupManage", "05247"));
        return;
    }
    RunBusy("btnAddNewMemberClick", [&] {
        RunFamilyDialog<ITimerAddNewGroupMemberEntry>(
            "frmAddNewGroupMember", this, [&](ITimerAddNewGroupMemberEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(WayOfGetData, model_, subNetID_, deviceID_, *group,
                                                     lblCountMemberValue->text().toInt(), deviceType_, QString());
            });
    });
}

// A blank count, left when the members could not be read, converts to 0 and is treated like an
// empty group. The right and the data way are tested again because a double click in the grid also
// leads here. The editor gets at the member grid through TargetGridRows and RefreshTargets.
void TfrmSetGroup::btnEditMemberClick()
{
    const std::optional<quint16> group = CurrentGroup();
    if (!group || lblCountMemberValue->text().toInt() == 0) {
        ShowMessageBox(GetLanguageText("frmSetGroup", "00025"));
        return;
    }
    if (!CanModify() || WayOfGetData != DeviceWay)
        return;
    const TTargetEditorEntry entry = TimerGroupMemberTargetEntry(model_, subNetID_, deviceID_, deviceType_, *group, 0);
    RunBusy("btnEditMemberClick", [&] { OpenTargetEditor(this, entry); });
}

// Two numbers identify the member. The working row is found by the index shown in column 1, while
// the timer is given the zero-based place in the grid, so grid row 3 is sent as 2.
void TfrmSetGroup::btnDeleteMemberClick()
{
    const std::optional<quint16> group = CurrentGroup();
    const int row = strgrdMember->Row();
    if (lblCurGroupMemberValue->text().isEmpty() || !group || row < 1) {
        ShowMessageBox(GetLanguageText("frmSetGroup", "00023"));
        return;
    }
    const QString indexText = lblCurGroupMemberValue->text();
    if (!AskYesNo(this, GetLanguageText("frmSetGroup", "00017") + QLatin1Char(' ') + indexText
                            + GetLanguageText("frmSetGroup", "00019")))
        return;
    btnDeleteMember->setEnabled(false);
    RunBusy("btnDeleteMemberClick", [&] {
        // The member's values as stored, not as the cells word them: a curtain's state or a switch's ON text
        // would not read back as its number.
        const int index = indexText.toInt();
        const QList<TTimerMemberRow> members = ListTimerGroupMembers(dIndex_, *group);
        const auto found = std::find_if(members.begin(), members.end(),
                                        [&](const TTimerMemberRow& m) { return m.Index == index; });
        // If the index is no longer in the working tables, nothing is sent to the timer.
        if (found == members.end())
            return;
        TTargetBytes member;
        member.Kind = found->Kind;
        member.SubNetID = quint8(found->SubNetID.toUInt());
        member.DeviceID = quint8(found->DeviceID.toUInt());
        // All zones and all channels show no first value, and the timer is told none.
        member.First = found->Kind == 5 || found->Kind == 6 ? 0 : found->First;
        member.Second = found->Second;
        // Only a single channel carries its run time on the types that send one.
        const bool withRunTime = (deviceType_ == 100 || deviceType_ == 108) && found->Kind == 4;
        // On type 108 a member of kind 4 running 2 minutes 30 seconds is sent with 2 and 30; on
        // type 101 the same member is sent with 0 and 0.
        member.Third = withRunTime ? found->Minutes : 0;
        member.Fourth = withRunTime ? found->Seconds : 0;
        if (!DeleteGroupMember(subNetID_, deviceID_, *group, quint8(row - 1), member, deviceType_, false))
            return;
        // Reached only after the timer has accepted the deletion, so a refused one leaves the
        // working row in place.
        if (!ExecSQL(QStringLiteral("delete from tmpGroupMember where DIndex=? and GroupMemberIndex=? and GroupName=?"),
                     {DIndexParam(dIndex_), index, *group}))
            return;
        // The group is still marked as read, so the remaining members come from the tables without
        // another request to the timer.
        ListMembers(*group);
        ShowMessageBox(GetLanguageText("frmSetGroup", "00022"));
        strgrdMember->SetRow(1);
        // The label must follow the new first row, because the next deletion takes its index from
        // it. When no member is left it becomes empty, and a further click only shows the message.
        lblCurGroupMemberValue->setText(strgrdMember->Cells(1, 1));
    });
    SetEditingEnabled(true);
}
