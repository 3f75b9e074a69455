#pragma once
// The device page of the HVAC window ("tabsheetDevice"): the shared device-information page (context 1805) and,
// for the broadcast type, the temperature-broadcast group gbBroadAir: on/off, target, compensation slider and
// the device's current temperature, read when the device is chosen and written by btnSaveBorad.

#include "devices/room/hvac/unitAirConditionHost.h"
#include "devices/room/pages/zanRoomDevicePage.h"

class QCheckBox;
class QSlider;

class TAirConditionDevicePage final : public TRoomDevicePage {
public:
    TAirConditionDevicePage(IAirConditionHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the device handed from the page left is chosen and read when it is another.
    void cboDeviceInDeviceClick() override;
    void btnSaveBoradClick();
    void TbTemChange(int position);
    void cbBroadFunClick();

    QGroupBox* gbBroadAir = nullptr;
    QCheckBox* cbBroadFun = nullptr;
    QLabel* lblBroadTarget = nullptr;
    QLineEdit* editBoradSubNetID = nullptr;
    QLineEdit* editBroadDeviceID = nullptr;
    QLabel* lblBroadHint = nullptr;
    QLabel* lblCompensate = nullptr;
    QSlider* TbTem = nullptr;
    QLineEdit* editGive = nullptr;
    QLabel* lbCurTemp = nullptr;
    QPushButton* btnSaveBorad = nullptr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // The broadcast settings read and shown (the broadcast type only). False when the read failed.
    bool ShowBroadcast(TDeviceAddress device, quint16 type);

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IAirConditionHost& host_;
};
