#pragma once
// TfrmRemoteEditKeyRemark ("frmRemoteEditKeyRemark"): the remark of one key of an IR sender, written to the
// device in its two ten-byte halves (0xD90E) and, once both were taken, into the key's tmpRemoteKeyInfo row.
// Enter in the remark saves.

#include "ui/forms/zanDialogFrame.h"

class QLabel;

class TfrmRemoteEditKeyRemark final : public TZanDialogFrame {
    Q_OBJECT
public:
    explicit TfrmRemoteEditKeyRemark(QWidget* owner = nullptr);

    // `keyNo` counts from 0 (shown from 1); `dIndex` is the device's working row.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& remark, quint8 keyNo,
                                const QString& dIndex, quint16 deviceType);
    void bitbtnSaveClick();

    QLabel* lblCurKeyID;
    QLabel* lblCurKeyIDValue;
    QLineEdit* editRemark;
    QPushButton* bitbtnSave;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 keyNo_ = 0;
    quint16 deviceType_ = 0;
    QString dIndex_;
};

void RegisterRemoteEditKeyRemarkDialog();
