#pragma once
// A switch's network settings ("frmEditSwitchNetInfo"): IP, route IP and the last three bytes of the IP MAC,
// whose first three are always the maker's letters; the IP port is shown and sent back as it was read.

#include "devices/room/switch/dialogs/zanSwitchDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

inline const QString EditSwitchNetInfoFormName = QStringLiteral("frmEditSwitchNetInfo");
// Bytes 1-3 of every switch's IP MAC.
inline constexpr std::array<quint8, 3> SwitchIPMACPrefix{'Z', 'A', 'N'};

class TfrmEditSwitchNetInfo final : public TSwitchDialog {
    Q_OBJECT
public:
    explicit TfrmEditSwitchNetInfo(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& switchID) override;
    void bitbtnModifySwitchNetInfoClick();
    bool IsInputValid();
    void SetModifyEnabled(bool on);

    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblSwitchRemark;
    QLabel* lblSwitchRemarkValue;
    QLabel* lblIPPort;
    QLineEdit* editIPPort;
    QLabel* lblIP;
    QLineEdit* maskeditIP;
    QLabel* lblRouteIP;
    QLineEdit* maskeditRouteIP;
    QLabel* lblIPMAC;
    std::array<QLineEdit*, 6> editIPMAC{};   // editIPMAC1 .. editIPMAC6
    QPushButton* bitbtnModifySwitchNetInfo;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool Save() override;

private:
    bool UpdateTmpSwitchNetInfo(quint8 switchID);
};
