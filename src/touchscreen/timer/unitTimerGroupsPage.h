#pragma once
// The controlled-groups page of the touch-screen timer window ("tabsht1"): the groups with their remarks, and the
// members of the chosen group in strgrdMember. Groups and members are added and deleted at once; a member's target
// is edited in the control-target editor, which takes its rows from this grid (through the window) and writes
// tblGraphicsMember itself; the grid is read again when it saved.

#include "mainwindow/zanTargetCallerGrids.h"
#include "touchscreen/timer/unitEditTouchScreenHost.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TTimerGroupsPage final : public QWidget, public ITouchScreenTimerPage, public ITargetCallerLink {
public:
    TTimerGroupsPage(ITouchScreenTimerHost& host, QTabWidget* pages);

    // ITouchScreenTimerPage
    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::Groups; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    void ShowGroupList() override;

    // ITargetCallerLink (GroupMembers only): the member grid's rows, header included.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid grid) override;

    // The chosen group's number; nothing when no group is chosen.
    std::optional<int> ChosenGroup() const;
    // ShowMemberTS: the members of the group in the grid (one empty row when it has none).
    void ShowMemberTS(int groupID);

    // Handlers.
    void cboGroupClick();
    void bitbtnAddNewGroupClick();
    void bitbtnDeleteGroupClick();
    void bitbtnEditGroupRemarkClick();
    void bitbtnAddNewMemberClick();
    void bitbtnDeleteMemberClick();
    void bitbtnEditGroupMemberClick();

    QGroupBox* grpGroup;
    QLabel* lblGroup;
    QComboBox* cboGroup;
    QPushButton* bitbtnAddNewGroup;
    QPushButton* bitbtnDeleteGroup;
    QPushButton* bitbtnEditGroupRemark;
    QGroupBox* grpMember;
    TZanStringGrid* strgrdMember;
    QPushButton* bitbtnAddNewMember;
    QPushButton* bitbtnDeleteMember;
    QPushButton* bitbtnEditGroupMember;
    QPushButton* bitbtnCloseInGroup;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls(QWidget* window);
    void Connect();
    void ClearMembers();
    void LayOutMemberGrid();
    QString ChosenGroupRemark() const;
    void ShowMessage(const QString& text) const;
    bool Ask(const QString& text) const;

    ITouchScreenTimerHost& host_;
};
