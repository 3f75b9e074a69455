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
    // Looks at the turn between turns before the thread sleeps on it: enough to span the gap between two reads.
    constexpr int LooksBeforeSleep = 2000;
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray other = QFile::encodeName(other_);
    const QByteArray fifo = QFile::encodeName(fifo_);
    const auto stand = [](std::chrono::steady_clock::duration time) {
        for (const auto from = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - from < time;) {
        }
    };
    int seenTurn = 0;
    int swapsInTurn = 0;
    int looks = 0;
    for (int round = 0; !stop_;) {
        const int turn = turn_.load();
        if (turn != seenTurn) {
            seenTurn = turn;
            swapsInTurn = 0;
            looks = 0;
        }
        if (turn % 2 == 0 || swapsInTurn >= swapsPerTurn_) {
            // No turn, or this one's swaps are made: awake a while, then asleep until the turn changes.
            if (++looks < LooksBeforeSleep)
                std::this_thread::yield();
            else
                turn_.wait(turn);
            continue;
        }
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
        ++round;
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
        swaps_ += swapped;
        swapsInTurn += std::max(swapped, 1);   // a turn ends after its count of tries too
    }
}

void TFifoSwapper::BeginTurn()
{
    turn_.fetch_add(1);
    turn_.notify_one();
}

void TFifoSwapper::EndTurn()
{
    turn_.fetch_add(1);
}

void TFifoSwapper::Stop()
{
    stop_ = true;
    turn_.fetch_add(2);
    turn_.notify_one();
    if (thread_.joinable())
        thread_.join();
    if (!valid_)
        return;
    // The file takes the path back, wherever a round or a repair left it.
    const QByteArray path = QFile::encodeName(path_);
    const QByteArray other = QFile::encodeName(other_);
    if (IsFifo(path))
        Exchange(path, other);
    ::unlink(other.constData());
    ::unlink(QFile::encodeName(fifo_).constData());
}
