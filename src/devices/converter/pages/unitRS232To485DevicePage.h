#pragma once
// The device page of the RS232/RS485 converter window ("tabsheetDevice"): the shared device-information page
// (remark and MAC replies under contexts 300 and 301) with the converter's transform type (grpBus232), which
// decides whether the switch pages are offered.

#include "devices/converter/pages/unitRS232To485Host.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TRs485DevicePage final : public TDeviceInfoPage {
public:
    TRs485DevicePage(IRs485EditorHost& host, QTabWidget* pages);

    QGroupBox* grpBus232 = nullptr;
    QLabel* lblCurType = nullptr;
    QComboBox* cboCurType = nullptr;
    QPushButton* bitbtnSaveCurType = nullptr;

    void SetCaptions();
    // The transform type texts in the active language.
    void FillTransformTypes();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText) { EnterDevice(deviceText); }
    void cboDeviceInDeviceClick() override;
    // The transform type chosen is written after the converter's 2-second pause; the switch pages follow it.
    void bitbtnSaveCurTypeClick();

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    // The transform type of a switch converter's row shown; another converter's group disabled.
    void ShowTransformType(const QString& dIndex);

    IRs485EditorHost& host_;
};
