/*
 * Runs the simulation tab for two kinds of sensor from one class, with the differences held in a
 * model passed to the constructor. The length of the model's range list decides how many boxes,
 * bars and labels are made and how long the command is. These three vectors share one index, the
 * tag, which also sets the byte positions in the command. Bars hold raw wire values, and the
 * model's ValueText turns them into what the user reads. Answers reach the controls through
 * ShowSimulation, and commands leave through SendCommand.
 */
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"

#include "devices/sensor/area30/protocol/UnitSenHReShow.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/pages/unitSensorsHSettingsPage.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// These are positions in a model's Ranges. Two of them are 3 because each belongs to a different
// model.
constexpr int AirTag = 3;
constexpr int IRTag = 2;
constexpr int UltrasonicTag = 3;
// The ultrasonic sensor's temperature byte is the temperature + 20.
constexpr int TemperatureOffset = 20;

} // namespace

// Five ranges make a command of 12 bytes: the state, five flags, one temperature byte, two for
// brightness and three more values.
TSensorsHSimulationModel MultiFunctionSensorSimulationModel()
{
    // Temperature (deg C), brightness (lux), humidity (%RH), air level, gas (%).
    return {.ReadState = 0x1620,
            .WriteState = 0x1622,
            .Ranges = {{0, 60}, {0, 5000}, {20, 95}, {0, 3}, {0, 100}},
            .TemperatureAtOpen = 10,
            .UntickOnLeave = false,
            .FirstLabel = 12,
            .ValueText = [](int sensor, int value) {
                return sensor == AirTag ? SensorsHAirLevelText(value) : QString::number(value);
            }};
}

// Four ranges make a command of 10 bytes. The temperature bar holds the shifted byte, so 25 deg C
// is position 45, and the opening position 0 reads as -20.
TSensorsHSimulationModel UltrasonicSensorSimulationModel()
{
    // Temperature -20..60 deg C, brightness (lux), IR and ultrasonic states 0 or 1.
    return {.ReadState = 0x1662,
            .WriteState = 0x1664,
            .Ranges = {{0, 80}, {0, 5000}, {0, 1}, {0, 1}},
            .TemperatureAtOpen = 0,
            .UntickOnLeave = true,
            .FirstLabel = 11,
            .ValueText = [](int sensor, int value) {
                if (sensor == IRTag)
                    return value == 0 ? GetLanguageText("frmDevice305", "00059")
                                      : GetLanguageText("frmDevice305", "00060");
                if (sensor == UltrasonicTag)
                    return value == 0 ? GetLanguageText("frmDevice305", "00061")
                                      : GetLanguageText("frmDevice305", "00062");
                return QString::number(sensor == 0 ? value - TemperatureOffset : value);
            }};
}

TSensorsHSimulationPage::TSensorsHSimulationPage(ISensorsHEditorHost& host, QTabWidget* pages,
                                                 TSensorsHSimulationModel model)
    : host_(host), model_(std::move(model))
{
    AddSensorsHPage(pages, this, "tabtest");
    grpDevIntest = NewControl<QGroupBox>("grpDevIntest", this);
    cboDevIntest = NewControl<QComboBox>("cboDevIntest", grpDevIntest);
    grpconIntest = NewControl<QGroupBox>("grpconIntest", this);
    // The vectors must grow in tag order, since later code indexes them by tag.
    for (int tag = 0; tag < Sensors(); ++tag) {
        const auto at = std::size_t(tag);
        const QByteArray number = QByteArray::number(tag + 1);
        chbTest.push_back(NewControl<QCheckBox>(("chbTest" + number).constData(), grpconIntest));
        trbtest.push_back(NewControl<QSlider>(("trbtest" + number).constData(), grpconIntest));
        trbtest[at]->setOrientation(Qt::Horizontal);
        trbtest[at]->setRange(model_.Ranges[at].Minimum, model_.Ranges[at].Maximum);
        // With FirstLabel 12 the five labels are stxt12 to stxt16; with 11 the four are stxt11 to
        // stxt14.
        stxt.push_back(NewControl<QLabel>(("stxt" + QByteArray::number(model_.FirstLabel + tag)).constData(),
                                          grpconIntest));
        connect(trbtest[at], &QSlider::valueChanged, this, [this, tag] { trbtestChange(tag); });
    }
    trbtest[0]->setValue(model_.TemperatureAtOpen);
    // Bars that did not move since being connected have raised no signal, so the labels are filled
    // once by hand.
    for (int tag = 0; tag < Sensors(); ++tag)
        trbtestChange(tag);
    lbIsTestMode = NewControl<QLabel>("lbIsTestMode", grpconIntest);
    btnTest = NewControl<QPushButton>("btnTest", grpconIntest);
    bibtnStopTest = NewControl<QPushButton>("bibtnStopTest", grpconIntest);
    bitbtnCloseIntest = NewCloseButton(host_.Window(), this, "bitbtnCloseIntest");

    connect(cboDevIntest, &QComboBox::activated, this, [this] { cboDevIntestClick(); });
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(bibtnStopTest, &QPushButton::clicked, this, [this] { bibtnStopTestClick(); });
}

// Humidity, with range 20 to 95, stops at 20, and the ultrasonic temperature reads -20 at position
// 0. The state label is not touched.
void TSensorsHSimulationPage::ClearPage()
{
    for (int tag = 0; tag < Sensors(); ++tag) {
        chbTest[std::size_t(tag)]->setChecked(false);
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
    if (tag < 0 || tag >= Sensors())
        return;
    stxt[std::size_t(tag)]->setText(model_.ValueText(tag, trbtest[std::size_t(tag)]->value()));
}

// Entries absent from either list leave their control as it was. Moving the bars here only
// rewrites labels and sends nothing.
void TSensorsHSimulationPage::ShowSimulation(const TSensorsHSimulation& simulation)
{
    lbIsTestMode->setText(simulation.StateText);
    for (int tag = 0; tag < Sensors(); ++tag) {
        const auto at = std::size_t(tag);
        if (at < simulation.Simulated.size())
            chbTest[at]->setChecked(simulation.Simulated[at]);
        if (at < simulation.Values.size())
            trbtest[at]->setValue(simulation.Values[at]);
        trbtestChange(tag);
    }
}

// Multi-function example: temperature alone ticked at 25, brightness 1000, humidity 50, air level
// 1, gas 10 gives 1, then 1 0 0 0 0, then 25, then 3 232, then 50 1 10. Values of unticked
// measurements are sent too. The model must have at least two ranges.
QByteArray TSensorsHSimulationPage::SimulationPayload() const
{
    const int sensors = Sensors();
    QByteArray payload(CommandBytes(), '\0');
    payload[0] = 1;
    for (int tag = 0; tag < sensors; ++tag)
        payload[1 + tag] = char(chbTest[std::size_t(tag)]->isChecked() ? 1 : 0);
    const int brightness = trbtest[1]->value();
    int at = 1 + sensors;
    payload[at++] = char(trbtest[0]->value());
    // Brightness reaches 5000, too much for one byte; 1000 is 0x03E8 and splits into 3 and 232.
    // The other ranges end at 100 or less.
    payload[at++] = char(brightness >> 8);
    payload[at++] = char(brightness & 0xFF);
    for (int tag = 2; tag < sensors; ++tag)
        payload[at++] = char(trbtest[std::size_t(tag)]->value());
    return payload;
}

bool TSensorsHSimulationPage::IsDeviceChosen() const
{
    return !host_.DevText().isEmpty() && !cboDevIntest->currentText().trimmed().isEmpty();
}

void TSensorsHSimulationPage::cboDevIntestClick()
{
    // The read is passed as a closure to run once the device is chosen; its answer arrives later
    // through ShowSimulation.
    ChooseSensorsHDevice(host_, cboDevIntest,
                         [this] { SensorsHRequest(host_, model_.ReadState, {}, grpconIntest->title()); });
}

void TSensorsHSimulationPage::SendCommand(const QByteArray& payload, bool onSuccess, QPushButton* button)
{
    RunSensorsHAction(host_, button, [this, payload, onSuccess] {
        // The empty text: a time-out says " Time out!" alone.
        const bool sent = SensorsHRequest(host_, model_.WriteState, payload, QString());
        // Equality covers both commands: a failed enter shows the state as off, and a failed leave
        // shows it as still on. If the request throws, the label keeps its text.
        lbIsTestMode->setText(SensorsHSimulationStateText(sent == onSuccess));
    });
}

void TSensorsHSimulationPage::btnTestClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    // With no box ticked there is nothing to replace, so no command is sent.
    const bool anyTicked = std::any_of(chbTest.begin(), chbTest.end(), [](QCheckBox* box) { return box->isChecked(); });
    if (!anyTicked)
        return;
    SendCommand(SimulationPayload(), true, btnTest);
}

void TSensorsHSimulationPage::bibtnStopTestClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    // The boxes are cleared before sending, so they stay clear even if the command fails.
    if (model_.UntickOnLeave)
        for (QCheckBox* box : chbTest)
            box->setChecked(false);
    // Leaving uses the full command length with each byte 0, flags and values included.
    SendCommand(QByteArray(CommandBytes(), '\0'), false, bibtnStopTest);
}
