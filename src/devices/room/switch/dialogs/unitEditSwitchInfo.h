#pragma once
// A switch's identity ("frmEditSwitchInfo"): a new ID, its MAC and the sub-net of each of its ports, written in
// one request; once the switch confirms from its new ID, the working tables and the devices found behind it
// follow it to that ID in one transaction.

#include "devices/room/switch/dialogs/zanSwitchDialog.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

inline const QString EditSwitchInfoFormName = QStringLiteral("frmEditSwitchInfo");

class TfrmEditSwitchInfo final : public TSwitchDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchInfo(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& switchID) override;
    void editSwitchIDChange(QLineEdit* box);
    void bitbtnModifyClick();
    bool IsInputValid();
    int PortCount() const { return portCount_; }

    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblSwitchRemark;
    QLabel* lblSwitchRemarkValue;
    QLabel* lblNewSwitchID;
    QLineEdit* editSwitchID;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    std::array<QLabel*, SwitchPorts> lblPortSubNetID{};
    std::array<QLineEdit*, SwitchPorts> editPortSubNetID{};
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool Save() override;

private:
    void ShowPortEdits();
    bool UpdateTmpSwitchInfo(quint8 oldID, quint8 newID);

    int portCount_ = 0;
};

// Whether another switch of the working table already has that ID.
bool IsSwitchIDUsed(quint8 switchID);
// The eight "."-separated fields of a switch MAC; none unless each is a number 0..255.
std::optional<TSwitchMAC> SwitchMACOf(const QString& text);
