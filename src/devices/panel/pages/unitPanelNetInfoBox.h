#pragma once
// The network settings of panels with an Ethernet port ("grpNetInfo" on the device page): IP address, route
// (gateway) address, the six-byte IP MAC (three letters shown one a box, three numbers) and the port, shown from
// the panel's network reply and written back with the save button: the 14 bytes and the port to the panel, then
// into the panel's tmpDevice row. Every field is checked before anything is sent.

#include "comm/requests/zanNetInfoRequests.h"
#include "devices/panel/pages/unitPanelEditorHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"

#include <QGroupBox>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TPanelNetInfoBox final : public QGroupBox {
public:
    TPanelNetInfoBox(IPanelEditorHost& host, QWidget* parent);

    void SetCaptions();
    void Clear();
    // The save button follows the window's rules (enabled with the page and the modify right).
    void SetControlsEnabled(bool enable);
    void ShowNetInfo(const TDeviceNetInfo& info);

    void bitbtnModifyNetInfoClick();

    QLabel* lblIP;
    QLineEdit* maskeditIP;
    QLabel* lblRouteIP;
    QLineEdit* maskeditRouteIP;
    QLabel* lblIPMAC;
    QLineEdit* editIPMAC1;
    QLineEdit* editIPMAC2;
    QLineEdit* editIPMAC3;
    QLineEdit* editIPMAC4;
    QLineEdit* editIPMAC5;
    QLineEdit* editIPMAC6;
    QLabel* lblPort;
    QLineEdit* editPort;
    QPushButton* bitbtnModifyNetInfo;

private:
    void Save();
    std::array<QString, 3> Letters() const;
    std::array<QString, 3> Numbers() const;
    bool SaveToTmp(quint8 subNetID, quint8 deviceID, quint16 port);

    IPanelEditorHost& host_;
};
