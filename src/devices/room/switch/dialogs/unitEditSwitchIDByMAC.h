#pragma once
// A new ID for the switch of a given MAC ("frmEditSwitchIDByMAC"): the switch that holds the MAC takes the ID,
// and the working tables and the devices found behind it follow it there in one transaction.

#include "devices/room/switch/dialogs/zanSwitchDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

inline const QString EditSwitchIDByMACFormName = QStringLiteral("frmEditSwitchIDByMAC");

class TfrmEditSwitchIDByMAC final : public TSwitchDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchIDByMAC(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& switchID) override;
    void editModifySwitchIDChange();
    void bitbtnModifyClick();
    bool IsInputValid();

    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblRemark;
    QLabel* lblRemarkValue;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    QLabel* lblModifySwitchID;
    QLineEdit* editModifySwitchID;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool Save() override;
};

// The switch's rows and the devices behind it moved from the old ID to the new one, all or none.
bool UpdateTmpSwitchIDByMAC(quint8 oldID, quint8 newID);
