#pragma once
// The SMS control page of the GPRS module editor ("tabphone"): the module's 99 control groups, read as a range
// (0xC017), each with its SMS text, 12 verified phones and 48 control targets; the targets are edited in the
// control-target editor, which hands its rows back into the target grid; one group is written at a time
// (0xC019, then 0xC01B) and the range read again.

#include "devices/security/gprs/unitGPRSHost.h"
#include "devices/security/gprs/zanGPRSTargetCells.h"
#include "devices/security/gprs/zanGPRSTypes.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TGPRSControlPage final : public QWidget {
public:
    TGPRSControlPage(IGPRSHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void Clear();

    void cboDevIncontrolClick();
    void btnReadControlClick();
    // The group of the row: its phones and targets shown.
    void asdControlSelectCell(int col, int row);
    void ShowGroupDetails(int groupNo);
    // Opens the control-target editor on the shown group; the group is written when the editor saved.
    void SGD_CtrlDblClick();
    void btnWPhoneClick();
    // The copy boxes: the current row's column into every row.
    void ChkBoxSynNtRmkClick();
    void chbRemarkPClick();

    // What the control-target editor reads and hands back.
    TTargetGridRows TargetRows() const;
    void TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns);

    QGroupBox* grpDevIncontrol;
    QLabel* lblDevIncontrol;
    QComboBox* cboDevIncontrol;
    QLabel* lblGroupNo;
    QLineEdit* edtFrmGrpNo;
    QLabel* lblGroupTo;
    QLineEdit* edtToGrpNo;
    QPushButton* btnReadControl;
    QPushButton* btnWPhone;
    QPushButton* BitBtn4;
    QGroupBox* grpControl;
    TZanStringGrid* asdControl;
    QCheckBox* ChkBoxSynNtRmk;
    QCheckBox* ChkBoxSynNtContent;
    QTabWidget* pageGroup;
    QWidget* TabSheet2;
    QGroupBox* grpPhones;
    TZanStringGrid* adsPhone;
    QCheckBox* chbRemarkP;
    QCheckBox* chbContentP;
    QCheckBox* chbPhone;
    QCheckBox* chbFback;
    QWidget* TabSheet3;
    QGroupBox* grpTargets;
    TZanStringGrid* SGD_Ctrl;

private:
    // The group number in the current row of the group grid; 0 without one.
    int CurrentGroupNo() const;
    // The targets of the target grid: a row as it was shown keeps its bytes, an edited row is converted from
    // its cells. Nothing, after saying which row, when an edited row does not convert.
    std::optional<std::array<TGPRSTarget, GPRSGroupTargets>> TargetsOfGrid() const;

    IGPRSHost& host_;
    // The shown group's targets as read, and the cells they were shown as.
    std::array<TGPRSTarget, GPRSGroupTargets> shownTargets_{};
    std::array<QStringList, GPRSGroupTargets> shownCells_{};
    bool targetsHandedBack_ = false;
};
