#pragma once
// Windows of device families that the main menu and the device record dialogs drive beyond showing them. The
// families are built after this layer, so each window implements the small link below; the caller finds the
// window by its name in the form registry and dynamic_casts it. A window without the link is only shown.

#include <QString>

// frmSwitch, the bus-switch window: the main menu fills it before showing it the first time.
class IBusSwitchWindowLink {
public:
    virtual ~IBusSwitchWindowLink() = default;
    // The broadcast read of every switch, of their remarks and of their network settings; false on failure.
    virtual bool ReadSwitchConfig() = 0;
    virtual bool ReadAllSwitchRemark() = 0;
    virtual bool ReadAllSwitchNetInfo() = 0;
    // Rebuilds the tree of switches and ports from tmpSwitch and tmpSwitchPort.
    virtual void ShowSwitchInTreeView() = 0;
    // Set while the menu fills the window: the window refuses to close meanwhile.
    virtual void SetFilling(bool filling) = 0;
};

// frmQueControl, the dimmer and relay editor: after the device record dialogs added, changed or deleted a stored
// device it reads its stored devices again.
class IStoredDevicesLink {
public:
    virtual ~IStoredDevicesLink() = default;
    // The text of its stored-device combo (cboDeviceInDevice), "SubNetID-DeviceID-Model"; empty when none.
    virtual QString SelectedStoredDevice() const = 0;
    // Reads its device list from the database (rdobtnReadFrmDBInDevice), selects and loads `deviceText` (its
    // first device when the text is empty or no longer listed), then reruns the database read of each page
    // whose database way is chosen (zones, channels, scenes, sequences).
    virtual void RefreshStoredDevices(const QString& deviceText) = 0;
};
