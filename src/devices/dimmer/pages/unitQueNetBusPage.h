#pragma once
// The editor's network-bus page ("tabNetBus") of the network control host: the host's table of 24 AC-panel
// entries, read into strACaddress, edited with editors laid over the current row and written back to the host
// the table was read from.

#include "devices/dimmer/pages/unitQueEditorHost.h"

#include <QWidget>
#include <optional>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

// The network control host: a module of area 1 with this page instead of zones.
inline constexpr quint16 QueNetworkControlHostType = 29;

class TQueNetBusPage final : public QWidget {
public:
    TQueNetBusPage(IQueEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    void Init();
    // The page entered: the hosts listed again, the module of the page left chosen (its handler runs).
    void Enter(const QString& deviceText);
    QString DeviceText() const;

    void cboDeviceInBUSClick();
    void strACaddressSelectCell(int row);
    // Lays the row editors over columns 2-5 of the current row (hidden without one).
    void strACaddressDrawCell();
    void SubNetIDChange(QLineEdit* edit);
    // The editors' exits write their text into `row` (the current row) of the grid.
    void SubNetIDExit(int row);
    void DeviceIDExit(int row);
    void cboValidExit(int row);
    void cboValid1Exit(int row);
    void cboValidChange();
    void btnSaveACNetClick();

    QGroupBox* grpSelDeviceInBUS;
    QLabel* lblDeviceInBUS;
    QComboBox* cboDeviceInBUS;
    QGroupBox* grpACaddress;
    TZanStringGrid* strACaddress;
    QComboBox* cboValid;
    QComboBox* cboValid1;
    QLineEdit* SubNetID;
    QLineEdit* DeviceID;
    QPushButton* btnSaveACNet;
    QPushButton* bitbtnCloseInBUS;

private:
    IQueEditorHost& host_;
    // The module whose table the grid shows (its item flags were read); nothing before a read succeeded.
    std::optional<std::pair<quint8, quint8>> ACNetDevice;
};
