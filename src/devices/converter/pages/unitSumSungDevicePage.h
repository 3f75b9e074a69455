#pragma once
// The device page of the area-24 converter window ("tabsheetPanel"): the shared device-information page (remark
// and MAC under context 1806, the address change by MAC, the picture, the refresh) with the converter's network
// settings (type 1013, context 29), its working mode (the types with a mode) and the buttons of its serial ports.
// Choosing a converter sets the window's pages and controls by its type and mode.

#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class QComboBox;

class TSumSungDevicePage final : public TDeviceInfoPage, public IConverterPage {
public:
    TSumSungDevicePage(IConverterEditorHost& host, QTabWidget* pages);

    QGroupBox* grpMode = nullptr;
    QLabel* lblMode = nullptr;
    QComboBox* cboMode = nullptr;
    QPushButton* bitbtnSaveMode = nullptr;
    QGroupBox* gbRs232Option = nullptr;
    QPushButton* btnModifyOption = nullptr;
    QPushButton* btn485option = nullptr;

    void SetCaptions();
    // IConverterPage
    TConverterPageRole Role() const override { return TConverterPageRole::Device; }
    void EnterPage(const QString& deviceText) override { EnterDevice(deviceText); }
    std::optional<QString> LeftDeviceText() const override;

    void cboDeviceInDeviceClick() override;
    // The controls of the type: the mode group, the network group and the serial-port buttons.
    void ShowControlsOfType(quint16 deviceType);
    // The mode the converter reported: the cboMode item of that note (or whose first "-" field it is) chosen,
    // none when no item is; only while the mode group is shown.
    void ShowReportedMode(const QString& modeText);
    void bitbtnSaveModeClick();
    void bitbtnModifyNetInfoClick();
    // The serial settings dialog for the RS232 port (0) or the 1013's RS485 port (1).
    void OpenSerialSettings(quint8 port);

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    void FillModes(quint16 deviceType);
    // The remark and MAC, the mode and the network settings read in turn; false at the first that failed.
    bool ReadConverter(const TConverterChoice& converter);

    IConverterEditorHost& host_;
};
