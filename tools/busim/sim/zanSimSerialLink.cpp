/*
 * Joins the simulated bus to a pseudo-terminal. Bytes read from the master side go through the
 * assembler, which hands frames to Answer, and the bus's answers return through Write into a queue
 * that WritePending empties. Two notifiers drive this from the event loop, so the link needs a
 * running one.
 */
#include "tools/busim/sim/zanSimSerialLink.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Under /dev, where the program takes a port path, and on a file system of memory: nothing reaches a disk.
const QString PtyNameFolderTemplate = QStringLiteral("/dev/shm/tavix-pty-XXXXXX");

} // namespace

TPtyPair::TPtyPair()
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios settings{};
    if (tcgetattr(slave_, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(slave_, TCSANOW, &settings);
    }
    // ReadMaster reads until nothing is left and WritePending writes until the line is full; on a
    // blocking descriptor either would stall the event loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    slaveName_ = QString::fromLocal8Bit(name);
    auto folder = std::make_unique<QTemporaryDir>(PtyNameFolderTemplate);
    const QString link = folder->isValid() ? folder->filePath(QStringLiteral("line")) : QString();
    // The folder is kept only once the link exists. Otherwise it is removed again at the end of
    // the constructor, and the name stays the terminal's own.
    if (!link.isEmpty() && QFile::link(slaveName_, link)) {
        slaveName_ = link;
        nameFolder_ = std::move(folder);
    }
}

TPtyPair::~TPtyPair()
{
    Close();
}

int TPtyPair::UnreadBySlave() const
{
    int unread = 0;
    return slave_ >= 0 && ::ioctl(slave_, FIONREAD, &unread) == 0 ? unread : 0;
}

void TPtyPair::Close()
{
    if (slave_ >= 0)
        close(slave_);
    if (master_ >= 0)
        close(master_);
    // With both at -1 a second Close, as from the destructor after HangUp, closes nothing.
    slave_ = master_ = -1;
    nameFolder_.reset();
}

TSimSerialLink::TSimSerialLink(TSimBus& bus)
    : bus_(bus), assembler_([this](const QByteArray& frame) { Answer(frame); })
{
    if (!pty_.IsOpen())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(pty_.MasterFd(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TSimSerialLink::ReadMaster);
    writable_ = std::make_unique<QSocketNotifier>(pty_.MasterFd(), QSocketNotifier::Write);
    // A line with room is reported as writable again and again, so this notifier is on only while
    // bytes wait.
    writable_->setEnabled(false);
    connect(writable_.get(), &QSocketNotifier::activated, this, &TSimSerialLink::WritePending);
}

TSimSerialLink::~TSimSerialLink() = default;

void TSimSerialLink::Write(const QByteArray& bytes)
{
    if (!pty_.IsOpen())
        return;
    unwritten_ += bytes;
    WritePending();
}

void TSimSerialLink::WritePending()
{
    while (!unwritten_.isEmpty()) {
        const ssize_t n = ::write(pty_.MasterFd(), unwritten_.constData(), size_t(unwritten_.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            unwritten_.clear();   // the line is gone
        if (n <= 0)
            break;
        // A write may take only part of the queue; the rest stays in front of whatever is added
        // later.
        unwritten_.remove(0, n);
    }
    if (writable_)
        writable_->setEnabled(!unwritten_.isEmpty());
}

void TSimSerialLink::HangUp()
{
    // The notifiers go before the descriptors they watch are closed.
    notifier_.reset();
    writable_.reset();
    unwritten_.clear();
    pty_.Close();
}

void TSimSerialLink::ReadMaster()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(pty_.MasterFd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        assembler_.Feed(reinterpret_cast<const quint8*>(buffer), int(n));
    }
}

void TSimSerialLink::Answer(const QByteArray& frame)
{
    const std::vector<QByteArray> answers = bus_.Answer(frame);
    for (const QByteArray& answer : answers)
        Write(answer);
    // The timers belong to this link and end with it; after HangUp a late frame reaches Write,
    // which drops it because the pair is closed.
    for (TSimBus::TTimedFrame& later : bus_.TakeLaterFrames())
        QTimer::singleShot(later.DelayMs, this, [this, frame = std::move(later.Frame)] { Write(frame); });
    if (OnTraffic)
        OnTraffic(frame, int(answers.size()));
}
