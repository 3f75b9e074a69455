#pragma once
// The remark of the switch itself ("frmEditSwitchRemark"): written to the switch as port 0, then kept in tmpSwitch.

#include "devices/room/switch/dialogs/zanSwitchDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

inline const QString EditSwitchRemarkFormName = QStringLiteral("frmEditSwitchRemark");

class TfrmEditSwitchRemark final : public TSwitchDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchRemark(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& switchID) override;
    void bitbtnModifyClick();

    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblRemark;
    QLineEdit* editRemark;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool Save() override;
};

// The remark kept for a switch (port 0) or one of its ports once the switch took it.
bool UpdateTmpSwitchRemark(quint8 switchID, const QString& remark);
bool UpdateTmpPortRemark(quint8 switchID, quint8 port, const QString& remark);
