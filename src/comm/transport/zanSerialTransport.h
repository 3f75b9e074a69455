#pragma once
// The serial way: the bare bus frames at 9600 baud, 8 data bits, no parity, one stop bit, no handshake, RTS
// and DTR off. Received bytes go to the frame assembler (SerDataProcess) in a pass of the event loop that the port's
// notification (or a 500 ms timer, for whatever a missed notification left behind) asks for, never inside the
// notification itself: a frame's handler that waits or opens a box runs the event loop, in which the port notifies
// again and the next pass reads the line, as the UDP way's passes do. A pass that hands a block on asks for one more,
// so that the rest of the block goes on in such a loop at once, as the UDP way's next datagrams do, not only once new
// bytes come.
//
// A line that goes away (the far end hangs up, a USB adapter is pulled, reads or writes fail) is lost for good:
// a hung-up port keeps reporting itself readable with nothing to read, so polling it on would spin a core.
// The transport closes the port once, stops reading and tells its owner; only a new Open() brings it back.

#include "comm/transport/zanBusTransport.h"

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
// The names of the serial ports this machine has (QSerialPortInfo), or what a test lists in their place.
QStringList AvailableSerialPorts();
// Replaces the machine's list (tests); an empty function restores it.
void SetSerialPortLister(std::function<QStringList()> lister);

class TSerialTransport final : public QObject, public IBusTransport {
    Q_OBJECT
public:
    // The received bytes go to `receive`, by default the main window's assembler. It is called again from inside
    // itself when a frame's handler runs the event loop or sends a request, and must then take the new block (or none)
    // behind the rest of the one it is handing on, as the assembler does; `holdsUntaken` says whether it has such a
    // rest (by default the main window's assembler's, SerDataUntaken; with a receiver of its own, never).
    explicit TSerialTransport(std::function<void(const QByteArray&)> receive = {},
                              std::function<bool()> holdsUntaken = {});
    ~TSerialTransport() override;

    // Closes the port if it is open, applies the settings and opens it. Throws with the port's error text.
    void Open(const QString& portName);
    void Close();
    bool IsOpen() const;

    // Writes the frame as one block, at once; a closed port drops it without a word.
    void SendFrame(const QByteArray& frame) override;
    // Reads what the port holds now and hands it to the receiver, without the event loop, with nothing new too: called
    // while a frame of a block is being handed on (a request its handler starts), the receiver hands on the rest of
    // that block, then the new bytes.
    void ReceivePending() override;

    // Called once when the open line is lost, at once (the port is closed on the next event-loop pass, outside
    // the port's own notification).
    void SetLineLostHandler(std::function<void()> handler) { lineLost_ = std::move(handler); }
    bool IsLineLost() const { return lost_; }
    // How many times the port has woken the transport (data or an error) since it was opened: what a
    // spinning line would drive up.
    qint64 PortEvents() const { return portEvents_; }
    // How many passes its 500 ms timer asked for have run since the port was opened: what neither a notification of
    // the port nor the hand-on of a block had taken before it.
    qint64 TimerPasses() const { return timerPasses_; }

private:
    void Schedule();
    void Pass();
    void HandOn();
    void PortError(int error);
    void LoseLine();

    std::unique_ptr<QSerialPort> port_;
    std::unique_ptr<QTimer> backstop_;
    std::function<void(const QByteArray&)> receive_;
    std::function<bool()> holdsUntaken_;
    std::function<void()> lineLost_;
    bool watching_ = false;  // open and set up: errors from now on mean the line is gone
    bool lost_ = false;
    bool scheduled_ = false;   // a pass is asked for
    bool timerAsked_ = false;  // by the timer
    quint64 openings_ = 0;   // tells a close queued for a lost line from a port opened again since
    qint64 portEvents_ = 0;
    qint64 timerPasses_ = 0;
};
