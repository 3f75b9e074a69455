#pragma once
// The simulation page ("tabtest") of both area-30 sensor editors: puts the sensor into its simulation state, in
// which the ticked measurements are replaced by the values set here (so that the logic blocks can be tried out),
// and takes it out again. Choosing a device reads the state (shown by the reply unit through the window); both
// commands need the modify right, since they change what the sensor reports to the installation. The model says
// which measurements the sensor simulates and how their values read.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

struct TSensorsHSimulatedRange {
    int Minimum;
    int Maximum;
};

// What differs between the sensors' simulation pages. The command is byte 0 (1 enter, 0 leave), one flag a
// measurement, then the values: the first as one byte, the second (brightness) as two, big-endian, the rest one
// byte each.
struct TSensorsHSimulationModel {
    quint16 ReadState = 0;
    quint16 WriteState = 0;
    std::vector<TSensorsHSimulatedRange> Ranges;   // one a measurement, temperature first, brightness second
    int TemperatureAtOpen = 0;
    bool UntickOnLeave = false;                    // leaving unticks the simulate boxes
    int FirstLabel = 0;                            // the number in the name of the first value label
    std::function<QString(int sensor, int value)> ValueText;
};

// Temperature, brightness, humidity, air level and gas (0x1620 / 0x1622).
TSensorsHSimulationModel MultiFunctionSensorSimulationModel();
// Temperature (bar position - 20 deg C), brightness, IR state and ultrasonic state (0x1662 / 0x1664).
TSensorsHSimulationModel UltrasonicSensorSimulationModel();

class TSensorsHSimulationPage final : public QWidget, public ISensorsHPage {
public:
    TSensorsHSimulationPage(ISensorsHEditorHost& host, QTabWidget* pages, TSensorsHSimulationModel model);

    int Sensors() const { return int(model_.Ranges.size()); }
    int CommandBytes() const { return 2 * Sensors() + 2; }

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
    // The value of track bar `tag` in its value label as the model reads it.
    void trbtestChange(int tag);

    QGroupBox* grpDevIntest;
    QComboBox* cboDevIntest;
    QGroupBox* grpconIntest;
    std::vector<QCheckBox*> chbTest;   // chbTest1..
    std::vector<QSlider*> trbtest;     // trbtest1..
    std::vector<QLabel*> stxt;         // the value labels, stxt(FirstLabel)..
    QLabel* lbIsTestMode;
    QPushButton* btnTest;
    QPushButton* bibtnStopTest;
    QPushButton* bitbtnCloseIntest;

private:
    bool IsDeviceChosen() const;
    // Sends the command; the label then shows `onSuccess`'s state, the other one on failure.
    void SendCommand(const QByteArray& payload, bool onSuccess, QPushButton* button);

    ISensorsHEditorHost& host_;
    TSensorsHSimulationModel model_;
};
