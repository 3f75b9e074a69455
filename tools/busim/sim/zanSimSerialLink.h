#pragma once
// The simulated bus on a serial line: a pseudo-terminal pair whose slave side the program opens as its
// serial port, while the simulator reads and writes the master side.

#include "comm/transport/zanSerialAssembler.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTemporaryDir;

// An openpty pair in raw mode (no echo, no line editing, bytes passed unchanged). The program opens its slave side
// by a name of the pair's own: a serial port's lock file is named after the name it is opened by, and a pty number
// one process has just freed is soon another's, whose lock would then stand in the way.
class TPtyPair {
public:
    TPtyPair();
    ~TPtyPair();
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    bool IsOpen() const { return master_ >= 0; }
    int MasterFd() const { return master_; }
    // The serial port name: a link to /dev/pts/N in a temporary folder of the pair's own under /dev (the program
    // takes a stored port path only there), or /dev/pts/N itself where no such folder can be made.
    QString SlaveName() const { return slaveName_; }
    // The bytes written on the master side that the program's port has not read yet.
    int UnreadBySlave() const;
    // Closes both sides here and removes the name: the program's open port sees a hang-up, as when a far end goes
    // away.
    void Close();

private:
    int master_ = -1;
    int slave_ = -1;   // kept open so that the master never sees a hang-up between program runs
    QString slaveName_;
    std::unique_ptr<QTemporaryDir> nameFolder_;
};

class TSimSerialLink final : public QObject {
    Q_OBJECT
public:
    explicit TSimSerialLink(TSimBus& bus);
    ~TSimSerialLink() override;

    bool IsOpen() const { return pty_.IsOpen(); }
    QString PortName() const { return pty_.SlaveName(); }

    // Writes bytes to the program's side as a device would (tests use it for raw streams). What the line cannot take
    // now (the program has not read what came before) goes when it can, in order: nothing is dropped.
    void Write(const QByteArray& bytes);
    // The simulator goes away: the program's port is hung up and nobody answers any more.
    void HangUp();

    std::function<void(const QByteArray& request, int answers)> OnTraffic;

private:
    void ReadMaster();
    void WritePending();
    void Answer(const QByteArray& frame);

    TSimBus& bus_;
    TPtyPair pty_;
    TSerialFrameAssembler assembler_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QSocketNotifier> writable_;
    QByteArray unwritten_;
};
