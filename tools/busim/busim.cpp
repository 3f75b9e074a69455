// busim: simulated bus devices for trying the program without hardware. They answer on loopback (UDP, bus
// port 6000 by default, from 127.0.0.2) and, with --pty, on a pseudo-terminal whose name is printed for the
// program's serial settings. With --touch-screen a simulated touch screen listens on a loopback address (TCP,
// port 9000 by default) with two sample rooms and an icon list, and for the stand-alone designer's own protocol a
// room list, two room files and icon pictures. Stops on Ctrl+C or SIGTERM.
//
//   busim [--port N] [--pty] [--quiet] [--announce SECONDS] [--device SUBNET:DEVICE:TYPE[:REMARK[:MAC]]]...
//         [--touch-screen 127.0.0.X[:PORT]]
//
// With --announce every device sends its search answer unasked every SECONDS seconds over UDP, as a search
// would have it answered: a listening program lists the devices among them that none of its families answers for.
// TYPE is decimal or 0x-hexadecimal; MAC is eight bytes in hexadecimal ("0102030405060708").

#include "foundation/program/zanProgramOptions.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDemo.h"
#include "tools/busim/sim/zanSimSerialLink.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "tools/busim/sim/zanSimUdpLink.h"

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

// Starts the simulated touch screen on "ADDRESS[:PORT]"; the screen itself refuses any address outside
// 127.0.0.0/8.
bool StartTouchScreenFromText(TSimTouchScreen& screen, const QString& text, QString* error)
{
    const QStringList parts = text.split(':');
    bool portOk = true;
    const uint port = parts.size() > 1 ? parts.at(1).toUInt(&portOk) : TSimTouchScreen::DefaultPort;
    const QHostAddress address(parts.value(0));
    if (parts.size() > 2 || address.isNull() || !portOk || port == 0 || port > 0xFFFF) {
        *error = QStringLiteral("bad --touch-screen '%1': expected 127.0.0.X[:PORT]").arg(text);
        return false;
    }
    screen.LoadSamples();
    return screen.Start(address, quint16(port), error);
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
    parser.addOption({QStringLiteral("touch-screen"),
                      QStringLiteral("Also run a simulated touch screen on a loopback address (TCP, port 9000 by "
                                     "default)."),
                      QStringLiteral("127.0.0.X[:PORT]")});
    ParseProgramOptions(parser, QCoreApplication::arguments(), 0);

    QTextStream out(stdout);
    QTextStream err(stderr);
    RegisterEverySimKind();
    TSimBus bus;
    for (const QString& text : parser.values(QStringLiteral("device"))) {
        QString error;
        if (!AddDeviceFromText(bus, text, &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }
    if (bus.Devices().empty())
        AddSimDemoDevices(bus);

    bool portOk = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portOk);
    if (!portOk || port == 0 || port > 0xFFFF)
        RefuseProgramOptions(parser, QStringLiteral("bad --port: expected 1 to 65535"));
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
        if (!secondsOk || seconds < 1 || seconds > 3600)
            RefuseProgramOptions(parser, QStringLiteral("bad --announce: expected 1 to 3600 seconds"));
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

    TSimTouchScreen touchScreen;
    if (parser.isSet(QStringLiteral("touch-screen"))) {
        if (!StartTouchScreenFromText(touchScreen, parser.value(QStringLiteral("touch-screen")), &error)) {
            err << error << Qt::endl;
            return 2;
        }
        if (!quiet)
            QObject::connect(&touchScreen, &TSimTouchScreen::TranscriptLine, &app,
                             [&out](const QString& line) { out << "touch screen: " << line << Qt::endl; });
        out << "busim: touch screen on tcp " << touchScreen.Address().toString() << " port " << touchScreen.Port()
            << Qt::endl;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return app.exec();
}
