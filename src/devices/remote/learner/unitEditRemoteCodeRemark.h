#pragma once
// TfrmEditRemoteCodeRemark ("frmEditRemoteCodeRemark"): renames one code of the IR code library. The name is at
// most 20 bus bytes and no other code of the same appliance's; IsCodeRemarkSaved tells the learner to fill its
// code list again.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr const char* EditRemoteCodeRemarkFormName = "frmEditRemoteCodeRemark";

class TfrmEditRemoteCodeRemark final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditRemoteCodeRemark(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int codeID, const QString& remark, const QString& applianceName);
    void bitbtnSaveClick();

    bool IsCodeRemarkSaved = false;
    int CurCodeApplianceID = 0;

    QGroupBox* grpCodeRemark;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblCodeID;
    QLabel* lblCodeIDValue;
    QLabel* lblCodeRemark;
    QLineEdit* editCodeRemark;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};

void RegisterEditRemoteCodeRemarkDialog();
