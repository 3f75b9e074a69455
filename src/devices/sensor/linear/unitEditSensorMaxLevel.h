#pragma once
// TfrmEditSensorMaxLevel ("frmEditSensorMaxLevel"): a linear sensor's maximum level, 0 to 65535, editable on
// device types 81 and 91 only (the others show it); the field takes digits only. The refresh button asks the
// device for its current level, which the reply unit shows in lblCurLevelValue through this dialog's link. A
// saved maximum goes to the device, then to tmpDevice, then into the range of block 8 in the editor's grid.

#include "devices/sensor/linear/unitLinearSensorDialog.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmEditSensorMaxLevel final : public TLinearSensorDialog,
                                     public IEditSensorMaxLevelEntry,
                                     public IEditSensorMaxLevelLink {
    Q_OBJECT
public:
    explicit TfrmEditSensorMaxLevel(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint16 deviceType, quint8 sensorType,
                                quint8 deviceID, quint8 subNetID) override;
    void ShowCurLevel(int level) override;

    void editMaxLevelChange();
    void bitbtnRefreshClick();

    QGroupBox* grpMaxLevel;
    QLabel* lblMaxLevel;
    QLineEdit* editMaxLevel;
    QLabel* lblCurLevel;
    QLabel* lblCurLevelValue;
    QPushButton* bitbtnRefresh;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;

private:
    // The save button by the way; field and save off on the types whose maximum cannot be changed.
    void ApplyFieldRule();

    quint16 deviceType_ = 0;
    quint8 sensorType_ = 0;
};

// Registers frmEditSensorMaxLevel.
void RegisterEditSensorMaxLevelDialog();
