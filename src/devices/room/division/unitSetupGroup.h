#pragma once
// The panel grouping dialog ("frmSetupGroup") of the room-division window: the wall panels of one combination
// (type 200, 12 panels of tmpDivisionGroupNEWTemp) or of the device (other types, 8 panels of
// tmpDivisionGroupDtl), each with its remark, address and group, edited with editors laid over the chosen row.
// The synchronise boxes make an address or group edit apply to every row. The save sends the grouping record
// when a group, an address or the group count changed, then each changed remark, and keeps in the working
// tables (and the combination's panel remarks) only what the device took.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmSetupGroup final : public TZanFormOf<QDialog> {
    Q_OBJECT

public:
    enum TColumn { NumberCol = 1, RemarkCol, SubNetCol, DeviceCol, GroupCol };

    explicit TfrmSetupGroup(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, const QString& dIndex,
                                int groupCount, quint16 deviceType, quint8 combination);

    // Handlers.
    void strgrdSelectCell(int row);
    void editRemarkChange();
    void editRemarkExit();
    void AddressChange(QLineEdit* edit);
    void AddressExit(QLineEdit* edit);
    void cboGroupChange();
    void cboGroupExit();
    void cboCountGroupChange();
    void bitbtnModifyDeviceClick();

    // Set when anything was written to the device; the opener clears it before showing the dialog.
    bool IsHadSaved = false;
    bool IsRemarkChanged(int row) const;
    bool IsGroupingChanged() const { return groupingChanged_; }

    QGroupBox* grpSetGroup;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblCountGroup;
    QComboBox* cboCountGroup;
    TZanStringGrid* strgrd;
    QLineEdit* editRemark;
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QComboBox* cboGroup;
    QCheckBox* chkSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynGroup;
    QPushButton* bitbtnModifyDevice;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    bool IsCombination() const;
    int DataRows() const { return int(remarkChanged_.size()); }
    QString NoGroupText() const;
    void FillGroupList(int groupCount);
    void FillGrid();
    void HideEditors();
    // What the editors hold goes to the row they stand over.
    void CommitEditors();
    // The cell takes the text; a change marks the grouping.
    void SetGroupingCell(int col, int row, const QString& text);
    // The group a cell names: its number, 0 for the no-group text; -1 for anything else.
    int GroupOf(int row) const;
    // Every address 0-254 and every group known (with the range message); false: nothing may be sent.
    bool CheckRows();
    QByteArray GroupingRecord(int groupCount) const;
    bool SaveGrouping(int groupCount);
    bool StoreGrouping(int groupCount);
    bool SaveRemarks();
    bool StoreRemark(int row, const QString& remark);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    QString dIndex_;
    quint8 combination_ = 0;
    int curRow_ = 0;
    std::vector<bool> remarkChanged_;
    bool groupingChanged_ = false;
};

inline const QString SetupGroupFormName = QStringLiteral("frmSetupGroup");
