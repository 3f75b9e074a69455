#pragma once
// The simulation page ("tabtest", page 4) of the multi-function sensor editor: puts the sensor into its
// simulation state, in which the ticked measurements are replaced by the values set here (so that the logic
// blocks can be tried out), and takes it out again. Choosing a device reads the state (0x1620, shown by the reply
// unit through the window); both commands (0x1622) need the modify right, since they change what the sensor
// reports to the installation.

#include "devices/sensor/unitSensorsHEditorHost.h"
#include "devices/sensor/zanSensorHLinks.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

class TSensorsHSimulationPage final : public QWidget, public ISensorsHPage {
public:
    static constexpr int Sensors = 5;   // temperature, brightness, humidity, air level, gas
    static constexpr int CommandBytes = 12;

    TSensorsHSimulationPage(ISensorsHEditorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDevIntest; }
    // The simulate boxes unticked, the track bars at 0 (as near as their ranges allow).
    void ClearPage() override;
    void DeviceChosen() override { cboDevIntestClick(); }
    void ApplyRights();

    void ShowSimulation(const TSensorsHSimulation& simulation);
    // The command that enters the simulation with the controls as they stand.
    QByteArray SimulationPayload() const;

    void cboDevIntestClick();
    void btnTestClick();
    void bibtnStopTestClick();
    // The value of track bar `tag` (0..4) in its label stxt(12 + tag); the air level as its text.
    void trbtestChange(int tag);

    QGroupBox* grpDevIntest;
    QComboBox* cboDevIntest;
    QGroupBox* grpconIntest;
    std::array<QCheckBox*, Sensors> chbTest{};    // chbTest1..chbTest5
    std::array<QSlider*, Sensors> trbtest{};      // trbtest1..trbtest5
    std::array<QLabel*, Sensors> stxt{};          // stxt12..stxt16
    QLabel* lbIsTestMode;
    QPushButton* btnTest;
    QPushButton* bibtnStopTest;

private:
    bool IsDeviceChosen() const;
    // Sends the command; the label then shows `onSuccess`'s state, the other one on failure.
    void SendCommand(const QByteArray& payload, bool onSuccess, QPushButton* button);

    ISensorsHEditorHost& host_;
};
