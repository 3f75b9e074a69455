// busim: simulated bus devices for trying the program without hardware. They answer on loopback (UDP, bus
// port 6000 by default, from 127.0.0.2) and, with --pty, on a pseudo-terminal whose name is printed for the
// program's serial settings. Stops on Ctrl+C or SIGTERM.
//
//   busim [--port N] [--pty] [--quiet] [--announce SECONDS] [--device SUBNET:DEVICE:TYPE[:REMARK[:MAC]]]...
//
// With --announce every device sends its search answer unasked every SECONDS seconds over UDP, so that a
// program that listens lists the devices it hears.
// TYPE is decimal or 0x-hexadecimal; MAC is eight bytes in hexadecimal ("0102030405060708").

#include "tools/busim/sim/zanSimAudio.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimAmmeter.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "tools/busim/sim/zanSimRoomHvac.h"
#include "tools/busim/sim/zanSimGprs.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "tools/busim/sim/zanSimUniversalSwitchTester.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

QByteArray RemarkBytes(const QString& text)
{
    QStringEncoder gbk("GBK");
    return gbk.isValid() ? QByteArray(gbk.encode(text)) : text.toLatin1();
}

bool AddDeviceFromText(TSimBus& bus, const QString& text, QString* error)
{
    const QStringList fields = text.split(':');
    bool okSub = false, okDev = false, okType = false;
    const int sub = fields.value(0).toInt(&okSub);
    const int dev = fields.value(1).toInt(&okDev);
    const uint type = fields.value(2).toUInt(&okType, 0);
    if (fields.size() < 3 || !okSub || !okDev || !okType || sub < 0 || sub > 254 || dev < 0 || dev > 254
        || type > 0xFFFF) {
        *error = QStringLiteral("bad --device '%1': expected SUBNET:DEVICE:TYPE[:REMARK[:MAC]]").arg(text);
        return false;
    }
    const QByteArray mac = QByteArray::fromHex(fields.value(4).toLatin1());
    bus.AddDevice(quint8(sub), quint8(dev), quint16(type), RemarkBytes(fields.value(3)), mac);
    return true;
}

constexpr quint16 BusSwitchType = 1300;

// A small installation: lighting modules (the 512- and 240-channel show controllers among them, load-monitoring
// relays of 6, 12 and 24 channels), a wall panel, a wireless receiver, a DMX input module, seven sensors, a curtain
// controller, two timers (an older and a newer type) and three logic controllers (1102, 1104, 1106) on two
// sub-nets, an input that works universal switches, and the bus switch that tells the PC its sub-net. The DALI gateway has 12 ballasts on its line, none
// addressed yet.
void AddDemoDevices(TSimBus& bus)
{
    bus.AddDevice(1, 10, 423, RemarkBytes(QStringLiteral("Hall relays")), QByteArray::fromHex("5A56000000000A01"));
    bus.AddDevice(1, 20, 603, RemarkBytes(QStringLiteral("Room 101")), QByteArray::fromHex("5A56000000001401"));
    TSimDevice& dali =
        bus.AddDevice(1, 30, 40, RemarkBytes(QStringLiteral("DALI gateway")), QByteArray::fromHex("5A56000000001E01"));
    SetSimDALILine(dali, 12);
    PresetSimZones(dali, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    bus.AddDevice(1, 40, 172, RemarkBytes(QStringLiteral("Entrance panel")), QByteArray::fromHex("5A56000000002801"));
    bus.AddDevice(1, 41, 2201, RemarkBytes(QStringLiteral("Garden remotes")), QByteArray::fromHex("5A56000000002901"));
    // A DMX input module with remarked channels and a few ON and OFF targets.
    PresetSimDMXInput(bus.AddDevice(1, 42, SimDMXInputType, RemarkBytes(QStringLiteral("Stage DMX input")),
                                    QByteArray::fromHex("5A56000000002A01")));
    // Panels with music, basic-settings and radio pages.
    bus.AddDevice(1, 43, 149, RemarkBytes(QStringLiteral("Living room panel")), QByteArray::fromHex("5A56000000002B01"));
    bus.AddDevice(1, 44, 79, RemarkBytes(QStringLiteral("Bedroom panel")), QByteArray::fromHex("5A56000000002C01"));
    bus.AddDevice(1, 45, 83, RemarkBytes(QStringLiteral("Hall voice panel")), QByteArray::fromHex("5A56000000002D01"));
    bus.AddDevice(1, 46, 274, RemarkBytes(QStringLiteral("Kitchen radio panel")), QByteArray::fromHex("5A56000000002E01"));
    AddSimDemoSensors(bus);
    bus.AddDevice(2, 6, 703, RemarkBytes(QStringLiteral("Bedroom curtains")), QByteArray::fromHex("5A56000000020601"));
    PresetSimRoomDevice(bus.AddDevice(2, 7, SimCurtainWithDelaysType, RemarkBytes(QStringLiteral("Study curtains")),
                                      QByteArray::fromHex("5A56000000020701")));
    // A fresh-air controller with the air-conditioning module, automatic run on: the curtain window's fresh-air
    // and module-control pages.
    PresetSimRoomDevice(bus.AddDevice(2, 8, SimFreshAirModuleType, RemarkBytes(QStringLiteral("Lobby fresh air")),
                                      QByteArray::fromHex("5A56000000020801")));
    // An HVAC controller, one that broadcasts its temperature to it, and a card reader with a card presented.
    PresetSimRoomHvacDevice(bus.AddDevice(2, 9, SimAirConditionType, RemarkBytes(QStringLiteral("Office HVAC")),
                                          QByteArray::fromHex("5A56000000020901")));
    PresetSimRoomHvacDevice(bus.AddDevice(2, 10, SimAirBroadcastType, RemarkBytes(QStringLiteral("Hall HVAC")),
                                          QByteArray::fromHex("5A56000000020A01")));
    PresetSimRoomHvacDevice(bus.AddDevice(2, 11, SimCardReaderType, RemarkBytes(QStringLiteral("Door card reader")),
                                          QByteArray::fromHex("5A56000000020B01")));
    // Two zones: channels 1-6 and 7-12.
    PresetSimZones(bus.AddDevice(1, 50, 7, RemarkBytes(QStringLiteral("Lounge dimmer")),
                                 QByteArray::fromHex("5A56000000003201")),
                   {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    bus.AddDevice(1, 60, 21, RemarkBytes(QStringLiteral("Stage controller")), QByteArray::fromHex("5A56000000003C01"));
    bus.AddDevice(1, 61, 20, RemarkBytes(QStringLiteral("Studio controller")), QByteArray::fromHex("5A56000000003D01"));
    PresetSimTimer(bus.AddDevice(1, 70, 101, RemarkBytes(QStringLiteral("Garden timer")),
                                 QByteArray::fromHex("5A56000000004601")));
    PresetSimTimer(bus.AddDevice(1, 71, 103, RemarkBytes(QStringLiteral("Building timer")),
                                 QByteArray::fromHex("5A56000000004701")));
    PresetSimTimer(bus.AddDevice(1, 72, 104, RemarkBytes(QStringLiteral("Lobby timer")),
                                 QByteArray::fromHex("5A56000000004801")));
    // A dry contact input that works universal switches: opening the universal switch tool sets some and asks one.
    PresetSimUniversalSwitchTester(bus.AddDevice(5, 70, 80, RemarkBytes(QStringLiteral("Switch input tester")),
                                                 QByteArray::fromHex("5A56000000054601")));
    AddSimDemoLogics(bus);
    AddSimDemoAudio(bus);
    AddSimDemoRoomDivisions(bus);
    AddSimDemoSecurity(bus);
    AddSimDemoGprs(bus);
    AddSimDemoAmmeters(bus);
    // Load-monitoring relays of 6, 12 and 24 channels for the load monitors.
    bus.AddDevice(1, 80, 424, RemarkBytes(QStringLiteral("Workshop relays")), QByteArray::fromHex("5A56000000005001"));
    bus.AddDevice(1, 81, 426, RemarkBytes(QStringLiteral("Kitchen relays")), QByteArray::fromHex("5A56000000005101"));
    bus.AddDevice(1, 82, 428, RemarkBytes(QStringLiteral("Plant room relays")), QByteArray::fromHex("5A56000000005201"));
    // An IR sender, an IR receiver and a remote sensor.
    bus.AddDevice(1, 100, 302, RemarkBytes(QStringLiteral("Lounge IR sender")), QByteArray::fromHex("5A56000000006401"));
    bus.AddDevice(1, 101, 303, RemarkBytes(QStringLiteral("Lounge IR receiver")),
                  QByteArray::fromHex("5A56000000006501"));
    bus.AddDevice(1, 102, 305, RemarkBytes(QStringLiteral("Hall remote sensor")),
                  QByteArray::fromHex("5A56000000006601"));
    // An IR sender plus: its IR function switch and memory use, and a control object switched by keys 3 and 4.
    bus.AddDevice(6, 30, 306, RemarkBytes(QStringLiteral("Lobby IR sender plus")), QByteArray::fromHex("5A56000000061E01"))
        .Memory["irctrlkeys"] = QByteArray::fromHex("0304");
    // A receiver panel, which keeps its keys' remarks as the panels do.
    bus.AddDevice(3, 60, SimIRReceiverPanelType, RemarkBytes(QStringLiteral("Porch IR receiver panel")),
                  QByteArray::fromHex("5A56000000033C01"));
    TSimDevice& firstSwitch = bus.AddDevice(1, 200, BusSwitchType, RemarkBytes(QStringLiteral("Bus switch")),
                                            QByteArray::fromHex("5A5600000000C801"));
    firstSwitch.Memory["ports"] = QByteArray::fromHex("0102000000000000");
    firstSwitch.Memory[QByteArray("swremark") + char(0)] = RemarkBytes(QStringLiteral("Main riser")).leftJustified(20, ' ');
    // A second switch with the room-division controllers behind its first two ports.
    TSimDevice& roomSwitch = bus.AddDevice(1, 122, BusSwitchType, RemarkBytes(QStringLiteral("Function rooms switch")),
                                           QByteArray::fromHex("5A56000000007A01"));
    roomSwitch.Memory["ports"] = QByteArray::fromHex("0101000000000000");
    roomSwitch.Memory[QByteArray("swremark") + char(0)] = RemarkBytes(QStringLiteral("Function rooms")).leftJustified(20, ' ');
    roomSwitch.Memory[QByteArray("swremark") + char(1)] = RemarkBytes(QStringLiteral("Ballroom")).leftJustified(20, ' ');
    roomSwitch.Memory[QByteArray("swremark") + char(2)] = RemarkBytes(QStringLiteral("Meeting rooms")).leftJustified(20, ' ');
    for (quint8 port : {1, 2}) {
        TSimDevice* controller = bus.FindDevice(1, quint8(119 + port));
        if (controller) {
            controller->SwitchID = 122;
            controller->SwitchPort = port;
        }
    }
}

QString Describe(const QByteArray& request, int answers)
{
    const TFrameView view(request);
    return QStringLiteral("%1/%2 -> %3/%4 op 0x%5: %6 answer(s)")
        .arg(view.SourceSubNetID())
        .arg(view.SourceDeviceID())
        .arg(view.TargetSubNetID())
        .arg(view.TargetDeviceID())
        .arg(view.OperationCode(), 4, 16, QLatin1Char('0'))
        .arg(answers);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("busim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated bus devices on loopback and a pty."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("UDP bus port (default 6000)."), QStringLiteral("N"),
                      QStringLiteral("6000")});
    parser.addOption({QStringLiteral("pty"), QStringLiteral("Also answer on a pseudo-terminal.")});
    parser.addOption({QStringLiteral("quiet"), QStringLiteral("Do not print the traffic.")});
    parser.addOption({QStringLiteral("announce"),
                      QStringLiteral("Every device sends its search answer unasked every SECONDS seconds."),
                      QStringLiteral("SECONDS")});
    parser.addOption({QStringLiteral("device"), QStringLiteral("A device SUBNET:DEVICE:TYPE[:REMARK[:MAC]]."),
                      QStringLiteral("device")});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    RegisterSimDeviceKind({BusSwitchType}, BusSwitchSimRules());
    RegisterSimDimmerKinds();
    RegisterSimSensorKinds();
    RegisterSimPanelKinds();
    RegisterSimTimerKinds();
    RegisterSimRemoteKinds();
    RegisterSimLogicKinds();
    RegisterSimRoomKinds();
    RegisterSimAudioKinds();
    RegisterSimTargetWriteKinds();
    RegisterSimSecurityKinds();
    RegisterSimGprsKinds();
    RegisterSimAmmeterKinds();
    TSimBus bus;
    for (const QString& text : parser.values(QStringLiteral("device"))) {
        QString error;
        if (!AddDeviceFromText(bus, text, &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }
    if (bus.Devices().empty())
        AddDemoDevices(bus);

    bool portOk = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portOk);
    if (!portOk || port == 0 || port > 0xFFFF) {
        err << "bad --port" << Qt::endl;
        return 2;
    }
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    const auto log = [&](const QByteArray& request, int answers) {
        if (!quiet)
            out << Describe(request, answers) << Qt::endl;
    };

    TSimUdpLink udp(bus, quint16(port));
    udp.OnTraffic = log;
    QString error;
    if (!udp.Start(&error)) {
        err << "cannot bind UDP port " << port << ": " << error << Qt::endl;
        return 1;
    }
    out << "busim: " << bus.Devices().size() << " device(s) on udp 127.0.0.2 port " << port << Qt::endl;

    QTimer announce;
    if (parser.isSet(QStringLiteral("announce"))) {
        bool secondsOk = false;
        const int seconds = parser.value(QStringLiteral("announce")).toInt(&secondsOk);
        if (!secondsOk || seconds < 1 || seconds > 3600) {
            err << "bad --announce: expected 1 to 3600 seconds" << Qt::endl;
            return 2;
        }
        QObject::connect(&announce, &QTimer::timeout, &udp, &TSimUdpLink::Announce);
        announce.start(seconds * 1000);
    }

    std::unique_ptr<TSimSerialLink> serial;
    if (parser.isSet(QStringLiteral("pty"))) {
        serial = std::make_unique<TSimSerialLink>(bus);
        if (!serial->IsOpen()) {
            err << "cannot open a pseudo-terminal" << Qt::endl;
            return 1;
        }
        serial->OnTraffic = log;
        out << "busim: serial port " << serial->PortName() << Qt::endl;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return app.exec();
}
