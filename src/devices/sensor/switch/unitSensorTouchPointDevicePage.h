#pragma once
// The basic-information page ("tabsheetDeviceInfo") of the switch sensor editor: the device chosen in its list
// shows its model and address, its remark and MAC (from the working table when read before, else from the device
// with contexts 247 and 248), its local control (universal switch 255, context 251; type 80 has none), its
// sensitivity level and its re-trigger. Each of them is saved with its own button, the address is changed by MAC
// and the model's picture uploaded or deleted; every write needs the modify right.

#include "devices/sensor/pages/unitSensorDevicePageBase.h"
#include "devices/sensor/switch/unitSensorTouchPointHost.h"

#include <optional>

class QSpinBox;

class TSensorTouchPointDevicePage final : public TSensorDevicePageBase {
public:
    TSensorTouchPointDevicePage(ISensorTouchPointHost& host, QTabWidget* pages);

    // Remark, MAC, the local-control and re-trigger choices and the level emptied.
    void ClearPage() override;

    // What the replies show: the local control (251), the re-trigger; a note of defEnable selects its item (none
    // when the list does not hold it).
    void SelectDeviceEnable(const QString& note);
    void SelectTouchOffAgain(const QString& note);
    // The refresh: the device's remark, MAC and sensitivity are marked unread, then the device is read again.
    void Refresh();
    // The fields and buttons follow the user's modify right.
    void ApplyRights();

    void cboDeviceInDeviceClick() override;
    void bitbtnModifyDeviceEnableClick();
    void editSensitivityChange();
    void bitbtnSensitivityClick();
    void bitbtnTouchOffAgainClick();

    QGroupBox* grpEnable;
    QComboBox* cboDeviceEnable;
    QPushButton* bitbtnModifyDeviceEnable;
    QGroupBox* grpSensitivity;
    QSpinBox* editSensitivity;
    QPushButton* bitbtnSensitivity;
    QGroupBox* grpTouchOffAgain;
    QComboBox* cboTouchOffAgain;
    QPushButton* bitbtnTouchOffAgain;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void ConnectOwnControls();
    // The reads of a chosen device after its remark and MAC, in order; a failed read ends them (the request has
    // said why).
    void ReadDevice(const QString& dIndex);
    void ShowSensitivityFrmTmp(const QString& dIndex, bool& shown);
    // The chosen defEnable note's ID; nullopt without a choice.
    std::optional<quint8> EnableIDOf(const QComboBox* list) const;

    ISensorTouchPointHost& host_;
};
