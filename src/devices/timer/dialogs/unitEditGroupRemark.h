#pragma once
// TfrmEditGroupRemark ("frmEditGroupRemark"): the remark of one controlled group of a timer, written to the
// device (0xD080) and then into the group's tmpGroup row. When it closes after a save, the window that opened
// it (ITimerGroupRemarkOpener) takes the remark.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QLabel;

class TfrmEditGroupRemark final : public TZanDialogFrame, public ITimerGroupRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditGroupRemark(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& groupText, const QString& remark, const QString& dIndex) override;
    void editRemarkChange();
    void bitbtnModifyDeviceSave();

    QLabel* lblGroup;
    QLabel* lblGroupValue;
    QLineEdit* editRemark;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    // After a save: the opener takes the remark.
    void RefreshEditor() override;

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 group_ = 0;
    QString dIndex_;
    QString savedRemark_;
};

void RegisterEditGroupRemarkDialog();
