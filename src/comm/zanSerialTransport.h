#pragma once
// The serial way: the bare bus frames at 9600 baud, 8 data bits, no parity, one stop bit, no handshake, RTS
// and DTR off. Received bytes go to the frame assembler (SerDataProcess) as they arrive; a 500 ms timer reads
// whatever a missed notification left behind.

#include "comm/zanBusTransport.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QSerialPort;
class QTimer;

// The port to open: a port name stored in the settings overrides COM n, which is the n-th port the system
// lists (counted from 1). A stored name is a device name ("ttyUSB0") or a path under /dev/; anything else,
// or a COM number without such a port, gives an empty name.
QString ResolveSerialPortName(int comPort, const QString& storedName, const QStringList& availablePorts);
QStringList AvailableSerialPorts();

class TSerialTransport final : public QObject, public IBusTransport {
    Q_OBJECT
public:
    // The received bytes go to `receive`, by default the main window's assembler.
    explicit TSerialTransport(std::function<void(const QByteArray&)> receive = {});
    ~TSerialTransport() override;

    // Closes the port if it is open, applies the settings and opens it. Throws with the port's error text.
    void Open(const QString& portName);
    void Close();
    bool IsOpen() const;

    // Writes the frame as one block; a closed port drops it without a word.
    void SendFrame(const QByteArray& frame) override;

private:
    void ReadReceived();

    std::unique_ptr<QSerialPort> port_;
    std::unique_ptr<QTimer> backstop_;
    std::function<void(const QByteArray&)> receive_;
};
