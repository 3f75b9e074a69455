#pragma once
// The basic-information page ("tabsheetDevice") of both area-30 sensor editors: the device chosen in its list is
// read (remark and MAC, context 30, then the model's picture); its remark is saved, its address changed by MAC
// (1..254), and its model's picture uploaded or deleted. Every write needs the modify right; its buttons stay
// disabled without it.

#include "devices/sensor/pages/unitSensorDevicePageBase.h"

class TSensorsHDevicePage final : public TSensorDevicePageBase {
public:
    TSensorsHDevicePage(ISensorsHEditorHost& host, QTabWidget* pages);

    // The window's device in the address labels.
    void ShowDevice(const TSensorsHDevice& device);
    // The edit buttons follow the user's modify right.
    void ApplyRights();

    void cboDeviceInDeviceClick() override;

private:
    // The list shows a device and it is the window's; otherwise nothing is done.
    bool IsDeviceChosen() override;

    ISensorsHEditorHost& host_;
};
