#include "comm/transport/zanSerialTransport.h"

#include "foundation/text/zanError.h"
#include "comm/transport/zanSerialAssembler.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

#include <poll.h>
#include <utility>

QString ResolveSerialPortName(int comPort, const QString& storedName, const QStringList& availablePorts)
{
    const QString stored = storedName.trimmed();
    if (!stored.isEmpty()) {
        const bool plainName = !stored.contains('/');
        const bool devicePath = stored.startsWith(QStringLiteral("/dev/")) && !stored.contains(QStringLiteral(".."));
        return plainName || devicePath ? stored : QString();
    }
    if (comPort < 1 || comPort > availablePorts.size())
        return {};
    return availablePorts[comPort - 1];
}

namespace {

std::function<QStringList()>& PortLister()
{
    static std::function<QStringList()> lister;
    return lister;
}

} // namespace

void SetSerialPortLister(std::function<QStringList()> lister)
{
    PortLister() = std::move(lister);
}

QStringList AvailableSerialPorts()
{
    if (PortLister())
        return PortLister()();
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

TSerialTransport::TSerialTransport(std::function<void(const QByteArray&)> receive, std::function<bool()> holdsUntaken)
    : port_(std::make_unique<QSerialPort>()),
      backstop_(std::make_unique<QTimer>()),
      receive_(std::move(receive)),
      holdsUntaken_(std::move(holdsUntaken))
{
    if (!receive_) {
        receive_ = [](const QByteArray& block) {
            SerDataProcess(int(block.size()), reinterpret_cast<const quint8*>(block.constData()));
        };
        if (!holdsUntaken_)
            holdsUntaken_ = SerDataUntaken;
    }
    if (!holdsUntaken_)
        holdsUntaken_ = [] { return false; };
    connect(port_.get(), &QSerialPort::readyRead, this, [this] {
        ++portEvents_;
        Schedule();
    });
    connect(port_.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        ++portEvents_;
        PortError(error);
    });
    backstop_->setInterval(500);
    connect(backstop_.get(), &QTimer::timeout, this, [this] {
        timerAsked_ = timerAsked_ || !scheduled_;
        Schedule();
    });
}

TSerialTransport::~TSerialTransport()
{
    Close();
}

void TSerialTransport::Open(const QString& portName)
{
    Close();
    lost_ = false;
    portEvents_ = 0;
    timerPasses_ = 0;
    if (portName.isEmpty())
        throw EZanError(QStringLiteral("No serial port to open"));
    port_->setPortName(portName);
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite))
        throw EZanError(port_->errorString());
    port_->setRequestToSend(false);
    port_->setDataTerminalReady(false);
    ++openings_;
    watching_ = true;
    backstop_->start();
}

void TSerialTransport::Close()
{
    watching_ = false;
    backstop_->stop();
    if (port_->isOpen())
        port_->close();
}

bool TSerialTransport::IsOpen() const
{
    return port_->isOpen() && !lost_;
}

void TSerialTransport::SendFrame(const QByteArray& frame)
{
    if (!IsOpen())
        return;
    port_->write(frame);
    // On the line now, not at the next pass of the event loop: a request's wait counts from its send.
    port_->flush();
}

void TSerialTransport::ReceivePending()
{
    if (IsOpen()) {
        // The port's own look with no time to wait reports a time-out error when nothing is there: it is asked only
        // when the system holds bytes (or the line has hung up, which the port then reports as the loss it is). It
        // takes them into the port's buffer (the readyRead it emits only asks for a pass).
        pollfd line{.fd = int(port_->handle()), .events = POLLIN, .revents = 0};
        if (::poll(&line, 1, 0) > 0)
            port_->waitForReadyRead(0);
    }
    // Also with nothing new: the receiver hands on what it still holds of the block being handed on.
    receive_(port_->isOpen() ? port_->readAll() : QByteArray());
}

void TSerialTransport::Schedule()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &TSerialTransport::Pass, Qt::QueuedConnection);
}

void TSerialTransport::Pass()
{
    scheduled_ = false;
    if (std::exchange(timerAsked_, false))
        ++timerPasses_;
    HandOn();
}

void TSerialTransport::HandOn()
{
    if (!port_->isOpen() || (port_->bytesAvailable() <= 0 && !holdsUntaken_()))
        return;
    // Every block is assembled, whatever its size: a busy line may deliver more than one frame at once. A handler of
    // one of its frames that runs the event loop (a wait, a box) gets the hand-on asked for here in that loop: it hands
    // on the rest of this block, and then what came meanwhile. Once nothing of the block is left, a hand-on asks for no
    // other, so a box open for long costs nothing. It is no pass the port's notifications wait for: where a loop run
    // deep inside the handling of posted calls does not deliver it until something else is posted, a notification
    // still asks for a pass of its own, which reads the line.
    QMetaObject::invokeMethod(this, &TSerialTransport::HandOn, Qt::QueuedConnection);
    receive_(port_->readAll());
}

void TSerialTransport::PortError(int error)
{
    switch (QSerialPort::SerialPortError(error)) {
    case QSerialPort::ResourceError:        // the device went away (hang-up, USB adapter pulled)
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ReadError:            // readable with nothing to read: the far end hung up
    case QSerialPort::WriteError:
        if (watching_ && !lost_)
            LoseLine();
        break;
    default:
        break;
    }
}

void TSerialTransport::LoseLine()
{
    lost_ = true;
    watching_ = false;
    backstop_->stop();
    // Closing the port from inside its own notification would pull the notifier from under it; the next pass
    // closes it, unless the port was opened again meanwhile.
    QTimer::singleShot(0, this, [this, opening = openings_] {
        if (opening == openings_ && port_->isOpen())
            port_->close();
    });
    if (lineLost_)
        lineLost_();
}
