#pragma once
// The first page ("tabsheetDeviceInfo") of the linear sensor editor: the device chosen in its list shows its model
// and address, its remark and MAC (from the working table when read before, else from the device with contexts 249
// and 250), its local control (universal switch 1, context 252; type 81 has none) and the model's picture. The
// remark and the local control are saved with their own buttons and the picture is uploaded or deleted; every
// write needs the modify right.

#include "devices/sensor/linear/unitSensorLinearityHost.h"
#include "devices/sensor/pages/unitSensorDevicePageBase.h"

class TSensorLinearityDevicePage final : public TSensorDevicePageBase {
public:
    TSensorLinearityDevicePage(ISensorLinearityHost& host, QTabWidget* pages);

    void ClearPage() override;

    // What the local-control reply (252) shows.
    void SelectDeviceEnable(const QString& note);
    // The page's controls on or off; the writes follow the modify right.
    void SetEnabled(bool on);

    void cboDeviceInDeviceClick() override;
    // The refresh: the device's sensor rows are emptied (its type rows kept) and the device chosen again.
    void pomnuitemRefleshDeviceClick() override;
    void cboDeviceEnableChange();
    void bitbtnModifyDeviceEnableClick();

    QGroupBox* grpEnable;
    QComboBox* cboDeviceEnable;
    QPushButton* bitbtnModifyDeviceEnable;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // Steps 2 to 5 of the choice: the enable group, remark and MAC, the local control.
    void ReadDevice(const QString& dIndex, quint16 type);
    // The model's picture, or none for no model.
    void ShowPicture(const QString& model);

    ISensorLinearityHost& host_;
};
