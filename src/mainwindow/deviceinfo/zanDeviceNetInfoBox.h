#pragma once
// The network settings group ("grpNetInfo") of a device page whose devices have an IP port: IP address, route
// (gateway) address, port and the six-byte IP MAC (three fixed letters, always disabled, and three numbers).
// It shows what the device's network reply or the working table holds, checks every field before anything is
// sent, writes the 14 bytes and the port to the device and then into the device's tmpDevice row. A family page
// adds it among its own controls (TDeviceInfoPage::AddOwnControls) and gives it the device's address.

#include "comm/requests/zanNetInfoRequests.h"
#include "mainwindow/zanDeviceInfoLinks.h"

#include <QGroupBox>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The 14 bytes of the settings from the shown texts: the dotted addresses (fields trimmed, as a mask shows
// " 10" for 10), the character code of the first letter of each letter field and the three numbers. Nothing
// when an address has not four fields in 0..255, a letter field is empty or not ASCII, or a number is not 0..255.
std::optional<TNetInfoBytes> NetInfoBytesOf(const QString& ip, const QString& routeIP,
                                            const std::array<QString, 3>& letters,
                                            const std::array<QString, 3>& numbers);

class TDeviceNetInfoBox final : public QGroupBox {
public:
    explicit TDeviceNetInfoBox(QWidget* parent);

    // The values of a network reply.
    void ShowNetInfo(const TDeviceNetInfo& info);
    // The values the working table keeps for the row when it has read them; false when it has not.
    bool ShowStoredNetInfo(const QString& dIndex);
    void Clear();
    // The editable fields, and the save button while `enabled` and a field holds an edit of the user's not yet
    // saved: what the box shows from the device or the working table is nothing to save. The letters stay
    // disabled, the port keeps its state.
    void SetControlsEnabled(bool enabled, bool numbersEnabled);

    // Every field checked in order, the first failing one named by its message (under `caption`) and focused:
    // the IP address (its own check's message), the route address (frmQueControl/00619), the port 0..65535
    // (00620), the letters not empty and the numbers 0..255 (00621).
    bool IsValidNetInfo(const QString& caption);
    // Checked, written to the device and then into its tmpDevice row. True when the device took them; the
    // fields then hold no edit to save.
    bool Save(quint8 subNetID, quint8 deviceID, const QString& caption);

    QLabel* lblIP;
    QLineEdit* maskeditIP;
    QLabel* lblRouteIP;
    QLineEdit* maskeditRouteIP;
    QLabel* lblPort;
    QLineEdit* editPort;
    QLabel* lblIPMAC;
    QLineEdit* editIPMAC1;
    QLineEdit* editIPMAC2;
    QLineEdit* editIPMAC3;
    QLineEdit* editIPMAC4;
    QLineEdit* editIPMAC5;
    QLineEdit* editIPMAC6;
    QPushButton* bitbtnModifyNetInfo;

private:
    // maskeditIPChange: any edit of a value field enables the save button, with the modify right only.
    void ValueEdited();
    // The value fields, whose edits a save writes.
    std::array<QLineEdit*, 6> ValueFields() const;
    bool HasUnsavedEdit() const;
    std::array<QString, 3> Letters() const;
    std::array<QString, 3> Numbers() const;
    std::optional<quint16> Port() const;
    bool SaveToTmp(quint8 subNetID, quint8 deviceID, quint16 port);
};
