#pragma once
// The device page of the EIB converter window ("tabsheetDevice"): the shared device-information page (remark
// and MAC replies under context 1807, the address change by MAC) with the converter's EIB physical address, read
// when a device is chosen and written from its three edits, and the addend of model 1000's check byte, a value
// of the project that must match the converter's firmware.

#include "devices/converter/pages/unitEIBHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class QLineEdit;

class TEIBDevicePage final : public TDeviceInfoPage {
public:
    TEIBDevicePage(IEIBEditorHost& host, QTabWidget* pages);

    QGroupBox* grpPhysicalAddress = nullptr;
    QLabel* lblZoneAddr = nullptr;
    QLineEdit* editZoneAddr = nullptr;
    QLabel* lblLineAddr = nullptr;
    QLineEdit* editLineAddr = nullptr;
    QLabel* lblDeviceAddr = nullptr;
    QLineEdit* editDeviceAddr = nullptr;
    QPushButton* bitbtnSavePhysicalAddress = nullptr;
    QGroupBox* grpCheckAddend = nullptr;
    QLabel* lblCheckAddend = nullptr;
    QLineEdit* editCheckAddend = nullptr;
    QPushButton* bitbtnSaveCheckAddend = nullptr;

    void SetCaptions();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText) { EnterDevice(deviceText); }
    void cboDeviceInDeviceClick() override;
    // What the converter answered to the physical address read.
    void ShowPhysicalAddress(quint8 zone, quint8 line, quint8 deviceAddress);
    // A physical address field typed (zone and line 1..15, device address 1..255): checked, the save on.
    void PhysicalAddressEdited(QLineEdit* edit);
    void bitbtnSavePhysicalAddressClick();
    void bitbtnSaveCheckAddendClick();

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    void ClearPhysicalAddress();

    IEIBEditorHost& host_;
    quint16 deviceType_ = 0;
};
