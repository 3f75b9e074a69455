#pragma once
// TfrmGroupManage ("frmGroupManage"): the controlled groups of a newer timer model, shown for a range of at most
// 20 group numbers with their remarks, and the 26 members of the chosen group. What the working tables lack is
// read from the timer (remarks, then members one by one). Members are edited in the control-target editor,
// which shows them again here (IGroupManageLink); remarks in frmEditGroupRemark. On closing, the timer editor's
// mode tree shows what changed. Only the device way is served.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QAction;
class QLabel;
class QMenu;

class TfrmGroupManage final : public TZanDialogFrame,
                              public ITimerGroupManageEntry,
                              public IGroupManageLink,
                              public ITargetCallerLink,
                              public ITimerGroupRemarkOpener {
    Q_OBJECT
public:
    static constexpr int MaxGroupNumber = 3000;
    static constexpr int MaxGroupsShown = 20;
    static constexpr int Members = 26;
    static constexpr quint16 NoGroup = 0xFFFF;

    explicit TfrmGroupManage(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, quint16 group, const QString& dIndex) override;

    void bitbtnEnterClick();
    void bitbtnAddOneClick();
    void ShowGroupMembers(int groupRow);
    void EditGroupMember();
    void EditGroupRemark();

    // IGroupManageLink
    void SetMembersChanged() override { IsMembersChanged = true; }
    void RefreshGroupManage() override;
    // ITargetCallerLink: the member grid.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid, const TTargetGridRows&, const QList<int>&) override { }
    void RefreshTargets(TTargetCallerGrid grid) override;
    // ITimerGroupRemarkOpener
    void GroupRemarkSaved(const QString& remark) override;

    void done(int result) override;

    QLabel* lblFrmGroup;
    QLineEdit* editFrmGroup;
    QLabel* lblToGroup;
    QLineEdit* editToGroup;
    QPushButton* bitbtnEnter;
    QLabel* lblGroup;
    QLineEdit* editGroup;
    QPushButton* bitbtnAddOne;
    TZanStringGrid* strgrdGroup;
    TZanStringGrid* strgrdMember;
    QMenu* pomnuGroup;
    QAction* pomnuitemEditGroupRemark;
    QMenu* pomnuMember;
    QAction* pomnuitemEditGroupMember;

    bool IsRemarkChanged = false;
    bool IsMembersChanged = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void ShowRange(int from, int to);
    void ClearMemberGrid();
    // A field that holds something other than a whole number 0-3000 is emptied (with the range message).
    void CheckGroupField(QLineEdit* field);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    QString model_;
    QString dIndex_;
};

void RegisterGroupManageWindow();
