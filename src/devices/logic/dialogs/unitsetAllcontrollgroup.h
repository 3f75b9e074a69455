#pragma once
// TfrmsetAllcontrollgroup ("frmsetAllcontrollgroup"): the controlled groups of a logic controller 1105-1107 in
// bulk. Lists a range of groups (1-240) with their remarks, edits a group's remark in place, reads a range of
// the selected group's members and opens the target grid ("frmEditMainObj") on the group. Shown beside the
// logic window, one at a time; closing frees it.
//
// Group g of these models is block ((g - 1) mod 20) + 1 of logic number ((g - 1) div 20) + 1. A group holds
// 20 members, so every member range is 1-20; the member grid's row of a member is its member number.

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "devices/logic/targets/zanMainObjBulkLink.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

inline constexpr int BulkGroupCount = 240;
inline constexpr int BulkMemberCount = 20;

// Where group g lies: its logic number (1-12) and its block in that logic number (1-20).
struct TBulkGroupPlace {
    int LogicNo = 0;
    int TableNo = 0;
};
constexpr TBulkGroupPlace BulkGroupPlace(int group)
{
    return group % 20 != 0 ? TBulkGroupPlace{group / 20 + 1, group % 20} : TBulkGroupPlace{group / 20, 20};
}

class TfrmsetAllcontrollgroup : public TZanFormOf<QWidget>,
                                public IAllControlGroupsEntry,
                                public IAllControlGroupsMemberGrid {
    Q_OBJECT
public:
    explicit TfrmsetAllcontrollgroup(QWidget* owner = nullptr);

    // ---- IAllControlGroupsEntry ----
    void AddAndSelectDevice(const QString& deviceText) override;
    // ---- IAllControlGroupsMemberGrid: the target grid's save copies its rows here ----
    int MemberRowCount() const override;
    void SetMemberCell(int col, int row, const QString& text) override;

    void cboDeviceInSeriesClick();
    // Lists the groups of the range with their remarks; false when a range edit was refused.
    bool bitbtnOKInSeriesClick();
    void strgrdSeriesInSeriesSelectCell(int row);
    void editRemarkExit();
    // Reads the member range of the selected group and shows it; false when refused or a read failed.
    bool bitbtnEnterClick();
    void strgrdStepInSeriesDblClick();

    QString GetGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo) const;
    void ShowGroupMembers(quint16 groupNo);
    quint16 SelectedGroup() const { return selectedGroup_; }

    QLabel* lblDevice;
    QComboBox* cboDeviceInSeries;
    QLabel* lblFrmSeries;
    QLineEdit* editFrmSeries;
    QLabel* lblToSeries;
    QLineEdit* editToSeries;
    QPushButton* bitbtnOKInSeries;
    TZanStringGrid* strgrdSeriesInSeries;
    QLineEdit* editRemark;
    QLabel* lblLogicNo;
    QComboBox* cboLogicNo;
    QLabel* lblTableNo;
    QComboBox* cboTableNo;
    QLabel* lblFrmQue;
    QLineEdit* editFrmQue;
    QLabel* lblToQue;
    QLineEdit* editToQue;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdStepInSeries;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitGrids();
    void LayOutGrids();
    // Sub-net, device and model from the chosen device text; false when no device is chosen.
    bool ChosenDevice(quint8& subNetID, quint8& deviceID, QString& model) const;
    // Both edits a number of min..max, else the range message, the failing edit focused and its text selected.
    bool RangeAccepted(QLineEdit* from, QLineEdit* to, int min, int max, const char* resetTo = nullptr);
    void SizeMemberGrid();

    quint16 selectedGroup_ = 0;
    int remarkRow_ = 0;  // the group row the remark edit was loaded from
};

void RegisterAllControlGroupsForm();
