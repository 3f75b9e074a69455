#pragma once
// TfrmEditGroupFor1102 ("frmEditGroupFor1102"): the output side of one block of a 1102-1104 logic number, opened
// from the graphical editor's block menu. The block's four controlled groups with their remarks on the device,
// its group run rule and start rule; each group's members open in the target grid ("frmEditMainObj"). Save
// changes only the block's record: the graphical editor writes the logic number.

#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEditGroupFor1102 : public TZanFormOf<QDialog>, public IEditGroupFor1102Entry {
    Q_OBJECT
public:
    static constexpr int GroupRows = 4;

    explicit TfrmEditGroupFor1102(QWidget* owner = nullptr);
    ~TfrmEditGroupFor1102() override;

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                quint8 dayType, const QString& dayTypeText, quint8 blockIndex) override;

    // Row k (0-3) of the four groups.
    struct TGroupRow {
        QLabel* Caption;
        QLineEdit* Group;
        QLineEdit* Remark;
        QLabel* RangeHint;
        QPushButton* ReadRemark;
        QPushButton* ModifyRemark;
        QPushButton* ViewMembers;
    };
    const TGroupRow& Row(int k) const { return rows_[std::size_t(k)]; }

    void editGroupChange(int k);
    void bitbtnReadGroupRemarkClick(int k);
    // True when the device took the remark.
    bool bitbtnModifyGroupRemarkClick(int k);
    // True when the target grid was shown.
    bool bitbtnViewGroupDtlClick(int k);
    void cboGroupRoolModeChange();
    // True when the block's record took the groups and rules.
    bool bitbtnSaveClick();

    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblDayType;
    QLabel* lblDayTypeValue;
    QGroupBox* grpGroups;
    QLabel* lblGroupRoolMode;
    QComboBox* cboGroupRoolMode;
    QLabel* lblCurRoolGroup;
    QComboBox* cboCurRoolGroup;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void done(int result) override;

private:
    void InitComboBoxes();
    void ShowGroupRangeHints();
    void ViewGroupMembers(quint16 groupNo);
    // The row's group number within 0-maximum; else the range message, the edit reset to "0" and chosen.
    std::optional<quint16> TypedGroup(int k, int maximum);
    // As TypedGroup, and group 0 is refused with its message.
    std::optional<quint16> ChosenGroup(int k, int maximum);
    int MaxTypedGroup() const;

    std::array<TGroupRow, GroupRows> rows_{};
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString model_;
    quint16 deviceType_ = 0;
    quint8 dayType_ = 0;
    int block_ = -1;
    quint8 spare_ = 0;   // handed to the target grid unchanged
};

void RegisterEditGroupFor1102Form();
