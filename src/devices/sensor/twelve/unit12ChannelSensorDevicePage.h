#pragma once
// The device page ("tabsheetDevice") of the 12-channel sensor editor: the device chosen in its list shows its
// address and model, its remark and MAC (from the working table when read before, else from the device with
// context 1800), its model's picture and, on type 116, the kinds (voltage or current) of its two analog inputs and
// two analog outputs. The remark and the analog kinds are saved, the address changed by MAC and the picture
// uploaded or deleted, each with the modify right only.

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/pages/unitSensorDevicePageBase.h"

// The reply context of the page's remark and MAC reads.
constexpr quint16 TwelveChannelSensorContext = 1800;

class T12ChannelSensorDevicePage final : public TSensorDevicePageBase {
public:
    T12ChannelSensorDevicePage(I12ChannelSensorHost& host, QTabWidget* pages);

    // The texts of the current language that no layout file holds: the analog kinds' items.
    void SetTexts();
    // The edits and buttons follow the user's modify right.
    void ApplyRights();
    // The device's remark and MAC marked unread, then the device chosen again.
    void Refresh();

    void cboDeviceInDeviceClick() override;
    void bibtnModifyAnalogClick();

    QGroupBox* gpAnaLogSet;
    QLabel* lblInputOne;
    QComboBox* cboInputOne;
    QLabel* lblInputTwo;
    QComboBox* cboInputTwo;
    QLabel* lblOutputOne;
    QComboBox* cboOutputOne;
    QLabel* lblOutputTwo;
    QComboBox* cboOutputTwo;
    QPushButton* bibtnModifyAnalog;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // The reads after the remark and MAC; a failed read ends them.
    void ReadDevice(const QString& dIndex, const QString& model);
    void ShowAnalogKinds();

    I12ChannelSensorHost& host_;
};
