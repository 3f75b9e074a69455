#pragma once
// TfrmSetGroup ("frmSetGroup"): the controlled groups of an older timer (types 100, 101, 108) and the members
// of the chosen group. What the working tables lack is read from the timer (the group list, then a group's
// members). Groups are added, renumbered, deleted and given remarks, members added, edited in the control-target
// editor and deleted: each on the timer first, then in this timer's rows of tmpGroup and tmpGroupMember. Closing
// and the refresh drop those rows, so the next look reads the timer again. Only the device way is served.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanDialogFrame.h"

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;

class TfrmSetGroup final : public TZanDialogFrame,
                           public ITimerSetGroupEntry,
                           public ITimerGroupsChangedLink,
                           public ITimerGroupRenamedLink,
                           public ITimerGroupRemarkOpener,
                           public ITimerSetGroupMembersLink,
                           public ITargetCallerLink {
    Q_OBJECT
public:
    static constexpr int MaxGroupNumber = 9999;

    explicit TfrmSetGroup(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, const QString& unused) override;

    // The group list (read from the timer unless this timer's list is marked read) and the current group's
    // members.
    void LoadGroups();
    void ListGroups();
    void ShowMembersOfGroupRow(int row);

    void btnAddNewGroupClick();
    void btnEditGroupNameClick();
    void btnDeleteGroupClick();
    void btnEditGroupRemarkClick();
    void btnAddNewMemberClick();
    void btnEditMemberClick();
    void btnDeleteMemberClick();
    void mnuitemRefleshClick();

    // ITimerGroupsChangedLink (frmAddNewGroup)
    void SetGroupsChanged() override { IsGroupsChanged = true; }
    // ITimerGroupRenamedLink (frmAlterGroupName)
    void GroupRenamed(quint16 oldGroup, quint16 newGroup) override;
    // ITimerGroupRemarkOpener (frmEditGroupRemark)
    void GroupRemarkSaved(const QString& remark) override;
    // ITimerSetGroupMembersLink (frmAddNewGroupMember)
    void ShowCurrentGroupMembers() override;
    // ITargetCallerLink: the member grid.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    void done(int result) override;

    QLabel* lblCountGroup;
    QLabel* lblCountGroupValue;
    TZanStringGrid* strgrdGroup;
    QLabel* lblCurGroupName;
    QLabel* lblCurGroupNameValue;
    QLabel* lblCurGroupMember;
    QLabel* lblCurGroupMemberValue;
    QLabel* lblCountMember;
    QLabel* lblCountMemberValue;
    TZanStringGrid* strgrdMember;
    QPushButton* btnAddNewGroup;
    QPushButton* btnEditGroupName;
    QPushButton* btnDeleteGroup;
    QPushButton* btnEditGroupRemark;
    QPushButton* btnAddNewMember;
    QPushButton* btnEditMember;
    QPushButton* btnDeleteMember;
    QMenu* pomnuSetGroup;
    QAction* mnuitemReflesh;

    bool IsGroupsChanged = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    QList<QPushButton*> EditingButtons() const;
    void SetEditingEnabled(bool enabled);
    void ListMembers(quint16 group);
    // The current group's number (the first "-" field of its label); nothing when no group is shown.
    std::optional<quint16> CurrentGroup() const;
    // Drops this timer's groups and members from the working tables and marks its group list unread.
    void ForgetGroups();
    // Runs a handler with the busy cursor and the window busy (a close meanwhile is refused); errors are caught.
    void RunBusy(const char* name, const std::function<void()>& handler);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    QString model_;
    QString dIndex_;
    int busy_ = 0;
};

void RegisterSetGroupWindow();
