#pragma once

#include "ui/zanForm.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The requests of a dimmer or relay module's sub-module start address. They belong to the dimmer family, which
// fills them when it registers; while they are empty the window says that the tool is not available yet.
// ReadNewAddress leaves the start address the module reported in NewAddrReplyNo; ModifyNewAddress sets
// IsNewAddrDone when the module confirmed it.
struct TSubModuleAddressRequests {
    std::function<bool(quint8 subNetID, quint8 deviceID)> ReadNewAddress;
    std::function<bool(quint8 subNetID, quint8 deviceID, quint8 startAddress)> ModifyNewAddress;
};
TSubModuleAddressRequests& SubModuleAddressRequests();

// The start address (1 to 48) of the sub-modules of one dimmer or relay module, opened by the dimmer editor with
// the module. It frees itself when closed. Setting needs the modify right.
class TfrmSetAddressNew : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetAddressNew(QWidget* owner = nullptr);

    // The module: its address and model.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

    void btnReadClick();
    void btnModifilyClick();
    void btnCloseClick();
    void editStatAddressChange();

    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblStatAddress;
    QLineEdit* editStatAddress;
    QPushButton* btnRead;
    QPushButton* btnModifily;
    QPushButton* btnClose;

protected:
    void SetFormCaptions() override;

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
};
