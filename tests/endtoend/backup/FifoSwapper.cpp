#include "tests/endtoend/backup/FifoSwapper.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

bool IsFifo(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

TFifoSwapper::TFifoSwapper(const QString& path, int swapsPerTurn)
    : path_(path), other_(path + QStringLiteral(".swap")), fifo_(path + QStringLiteral(".fifo")),
      swapsPerTurn_(swapsPerTurn)
{
    const QByteArray other = QFile::encodeName(other_);
    valid_ = Exists(QFile::encodeName(path_)) && ::mkfifo(other.constData(), 0600) == 0
             && ::link(other.constData(), QFile::encodeName(fifo_).constData()) == 0;
    if (valid_)
        thread_ = std::thread([this] { Swap(); });
}

TFifoSwapper::~TFifoSwapper()
{
    Stop();
}

bool TFifoSwapper::Exchange(const QByteArray& path, const QByteArray& other)
{
    return ::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0;
}

void TFifoSwapper::Swap()
{
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray other = QFile::encodeName(other_);
    const QByteArray fifo = QFile::encodeName(fifo_);
    const auto stand = [](std::chrono::steady_clock::duration time) {
        for (const auto from = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - from < time;) {
        }
    };
    std::unique_lock lock(mutex_);
    for (int round = 0;; ++round) {
        changed_.wait(lock, [this] { return stop_ || (turn_ && swapsInTurn_ < swapsPerTurn_); });
        if (stop_)
            return;
        swapping_ = true;
        lock.unlock();
        // The FIFO stands at the path for the time a rename takes, the file for one to six times as long, round by
        // round: a reader that opens it once meets the FIFO most often in the short rounds, one that looks at the
        // path several times before it opens it gets past its looks in the long ones. (A lookup during a rename waits
        // for it: each stands between the renames.)
        int swapped = 0;
        const auto start = std::chrono::steady_clock::now();
        if (Exchange(path, other)) {
            ++swapped;
            const auto renameTime = std::chrono::steady_clock::now() - start;
            stand(renameTime);
            if (Exchange(path, other)) {
                ++swapped;
                stand((1 + round % 6) * renameTime);
            }
        }
        if (swapped < 2) {
            // The reader removed what stood at one of the names (SQLite removes a log it has taken in): the FIFO
            // takes that name again when it lost it, a new empty file when the file went.
            struct stat info {};
            for (const QByteArray& name : {path, other}) {
                if (Exists(name))
                    continue;
                if (::stat(fifo.constData(), &info) == 0 && info.st_nlink < 2)
                    ::link(fifo.constData(), name.constData());
                else if (const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                         made >= 0)
                    ::close(made);
            }
        }
        lock.lock();
        swaps_ += swapped;
        swapsInTurn_ += std::max(swapped, 1);   // a turn ends after its count of tries too
        swapping_ = false;
        changed_.notify_all();
    }
}

void TFifoSwapper::BeginTurn()
{
    std::unique_lock lock(mutex_);
    turn_ = true;
    swapsInTurn_ = 0;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !valid_ || stop_ || swapsInTurn_ > 0; });
}

void TFifoSwapper::EndTurn()
{
    std::unique_lock lock(mutex_);
    turn_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !swapping_; });
    // After a repair the FIFO may hold the path: the file takes it back while nothing swaps.
    if (const QByteArray path = QFile::encodeName(path_); valid_ && IsFifo(path))
        Exchange(path, QFile::encodeName(other_));
}

int TFifoSwapper::Swaps()
{
    const std::lock_guard lock(mutex_);
    return swaps_;
}

void TFifoSwapper::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    if (!valid_)
        return;
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray other = QFile::encodeName(other_);
    if (IsFifo(path))
        Exchange(path, other);
    ::unlink(other.constData());
    ::unlink(QFile::encodeName(fifo_).constData());
}
