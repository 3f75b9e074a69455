/*
 * Lets the user replace five measurements of a sensor with chosen values and end that again. One
 * index, the tag, ties together a tick box, a slider, its label, its range and its flag byte in
 * the command. Choosing a device sends the read request, and the state comes back through
 * ShowSimulation, which sets the controls. Start packs the controls into a 12-byte command and
 * stop sends the same length filled with zeros; both go through SendCommand, which sets the state
 * label from the outcome.
 */
#include "devices/sensor/unitSensorsHSimulationPage.h"

#include "devices/sensor/UnitSenHReShow.h"
#include "devices/sensor/unitSensorsHPageKit.h"
#include "devices/sensor/unitSensorsHSettingsPage.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace {

constexpr quint16 ReadSimulation = 0x1620;
constexpr quint16 WriteSimulation = 0x1622;
constexpr int AirTag = 3;

struct TSimulatedRange {
    int Minimum;
    int Maximum;
};
// Temperature (deg C), brightness (lux), humidity (%RH), air level, gas (%).
constexpr TSimulatedRange Ranges[TSensorsHSimulationPage::Sensors] = {{0, 60}, {0, 5000}, {20, 95}, {0, 3}, {0, 100}};
constexpr int TemperatureAtOpen = 10;

} // namespace

TSensorsHSimulationPage::TSensorsHSimulationPage(ISensorsHEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabtest");
    grpDevIntest = NewControl<QGroupBox>("grpDevIntest", this);
    cboDevIntest = NewControl<QComboBox>("cboDevIntest", grpDevIntest);
    grpconIntest = NewControl<QGroupBox>("grpconIntest", this);
    for (int tag = 0; tag < Sensors; ++tag) {
        const auto at = std::size_t(tag);
        const QByteArray number = QByteArray::number(tag + 1);
        chbTest[at] = NewControl<QCheckBox>(("chbTest" + number).constData(), grpconIntest);
        trbtest[at] = NewControl<QSlider>(("trbtest" + number).constData(), grpconIntest);
        trbtest[at]->setOrientation(Qt::Horizontal);
        trbtest[at]->setRange(Ranges[tag].Minimum, Ranges[tag].Maximum);
        stxt[at] = NewControl<QLabel>(("stxt" + QByteArray::number(12 + tag)).constData(), grpconIntest);
        connect(trbtest[at], &QSlider::valueChanged, this, [this, tag] { trbtestChange(tag); });
    }
    trbtest[0]->setValue(TemperatureAtOpen);
    // The labels are filled by hand because a slider emits valueChanged only on a change:
    // brightness stays at 0 and emits nothing, and humidity moved to 20 before its signal was
    // connected.
    for (int tag = 0; tag < Sensors; ++tag)
        trbtestChange(tag);
    lbIsTestMode = NewControl<QLabel>("lbIsTestMode", grpconIntest);
    btnTest = NewControl<QPushButton>("btnTest", grpconIntest);
    bibtnStopTest = NewControl<QPushButton>("bibtnStopTest", grpconIntest);

    // The activated signal comes only from a choice made by the user, so filling the list or
    // selecting in it from code starts no read.
    connect(cboDevIntest, &QComboBox::activated, this, [this] { cboDevIntestClick(); });
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(bibtnStopTest, &QPushButton::clicked, this, [this] { bibtnStopTestClick(); });
}

void TSensorsHSimulationPage::ClearPage()
{
    for (int tag = 0; tag < Sensors; ++tag) {
        chbTest[std::size_t(tag)]->setChecked(false);
        // Humidity's range starts at 20, so its slider stops there and not at 0.
        trbtest[std::size_t(tag)]->setValue(0);
        trbtestChange(tag);
    }
}

void TSensorsHSimulationPage::ApplyRights()
{
    btnTest->setEnabled(CanModify());
    bibtnStopTest->setEnabled(CanModify());
}

void TSensorsHSimulationPage::trbtestChange(int tag)
{
    if (tag < 0 || tag >= Sensors)
        return;
    const int value = trbtest[std::size_t(tag)]->value();
    stxt[std::size_t(tag)]->setText(tag == AirTag ? SensorsHAirLevelText(value) : QString::number(value));
}

void TSensorsHSimulationPage::ShowSimulation(const TSensorsHSimulation& simulation)
{
    lbIsTestMode->setText(simulation.StateText);
    for (int tag = 0; tag < Sensors; ++tag) {
        const auto at = std::size_t(tag);
        // A shorter array leaves the remaining controls as they are. A value outside a slider's
        // range is clamped, so a humidity of 10 shows as 20.
        if (at < simulation.Simulated.size())
            chbTest[at]->setChecked(simulation.Simulated[at]);
        if (at < simulation.Values.size())
            trbtest[at]->setValue(simulation.Values[at]);
        trbtestChange(tag);
    }
}

QByteArray TSensorsHSimulationPage::SimulationPayload() const
{
    // Byte 0 is 1 to start, bytes 1 to 5 are the tick flags, 6 is temperature, 7 and 8 brightness,
    // 9 humidity, 10 air level and 11 gas.
    QByteArray payload(CommandBytes, '\0');
    payload[0] = 1;
    for (int tag = 0; tag < Sensors; ++tag)
        payload[1 + tag] = char(chbTest[std::size_t(tag)]->isChecked() ? 1 : 0);
    const int brightness = trbtest[1]->value();
    payload[6] = char(trbtest[0]->value());
    // Brightness is the one value whose range exceeds a byte, so it takes two, high byte first:
    // 5000 is 0x1388 and sends 0x13, 0x88.
    payload[7] = char(brightness >> 8);
    payload[8] = char(brightness & 0xFF);
    payload[9] = char(trbtest[2]->value());
    payload[10] = char(trbtest[3]->value());
    payload[11] = char(trbtest[4]->value());
    return payload;
}

bool TSensorsHSimulationPage::IsDeviceChosen() const
{
    return !host_.DevText().isEmpty() && !cboDevIntest->currentText().trimmed().isEmpty();
}

void TSensorsHSimulationPage::cboDevIntestClick()
{
    ChooseSensorsHDevice(host_, cboDevIntest,
                         [this] { SensorsHRequest(host_, ReadSimulation, {}, grpconIntest->title()); });
}

void TSensorsHSimulationPage::SendCommand(const QByteArray& payload, bool onSuccess, QPushButton* button)
{
    RunSensorsHAction(host_, button, [this, payload, onSuccess] {
        // The empty text: a time-out says " Time out!" alone.
        const bool sent = SensorsHRequest(host_, WriteSimulation, payload, QString());
        // The argument is true for simulating. Start gives true on success and false on failure;
        // stop gives false on success and true on failure, since the sensor is then taken to be
        // still simulating.
        lbIsTestMode->setText(SensorsHSimulationStateText(sent == onSuccess));
    });
}

void TSensorsHSimulationPage::btnTestClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    // Starting with no box ticked sends nothing; stopping has no such condition.
    const bool anyTicked = std::any_of(chbTest.begin(), chbTest.end(), [](QCheckBox* box) { return box->isChecked(); });
    if (!anyTicked)
        return;
    SendCommand(SimulationPayload(), true, btnTest);
}

void TSensorsHSimulationPage::bibtnStopTestClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    SendCommand(QByteArray(CommandBytes, '\0'), false, bibtnStopTest);
}
