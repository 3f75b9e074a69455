#pragma once
// The device header the circuit monitor and its dialogs share: sub-net ID, device ID and model of the module.

#include <QString>

class QGroupBox;
class QLabel;
class QWidget;
class TfrmModifilyHuilu;

struct TCircuitDeviceHeader {
    // The controls on the window, under the names its layout file gives them.
    explicit TCircuitDeviceHeader(QWidget* window);
    void ShowDevice(quint8 subNetID, quint8 deviceID, const QString& model);

    QGroupBox* grpDeviceInfo;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
};

// The open circuit monitor, whose grids the dialogs copy and fill; nullptr when it is not open.
TfrmModifilyHuilu* OpenCircuitMonitor();
