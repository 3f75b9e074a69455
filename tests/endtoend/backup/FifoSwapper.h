#pragma once
// A regular file swapped for a FIFO and back as fast as a thread can: the two trade names by one atomic rename, so
// that one of them always stands at the path, and a reader that looks at the path and then opens it meets the FIFO
// now and then. The FIFO keeps a third name of its own, by which a watchdog opens its other end.
//
// It swaps in turns that the reader gives it, one a read: a turn begins once the swapping has begun (so every read
// runs while the names move, however busy the machine), swaps at most a given number of times and ends when the
// reader ends it, with the file at the path. The swaps and the reads of a test are so bounded by counts, not by time:
// on a busy machine neither side runs on while the other one waits for the processor.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

class TFifoSwapper {
public:
    // `path` holds the regular file already; a turn swaps at most `swapsPerTurn` times.
    TFifoSwapper(const QString& path, int swapsPerTurn);
    // Stops, leaves a regular file at the path and removes the FIFO's names.
    ~TFifoSwapper();
    TFifoSwapper(const TFifoSwapper&) = delete;
    TFifoSwapper& operator=(const TFifoSwapper&) = delete;

    bool IsValid() const { return valid_; }
    // The FIFO's own name, which no swap moves.
    const QString& Fifo() const { return fifo_; }
    // Lets the swapping go on, and returns once it has swapped.
    void BeginTurn();
    // Holds the swapping, and returns once it stands still with the file at the path.
    void EndTurn();
    // The swaps made so far.
    int Swaps();

private:
    void Swap();
    bool Exchange(const QByteArray& path, const QByteArray& other);
    void Stop();

    QString path_;
    QString other_;
    QString fifo_;
    int swapsPerTurn_;
    bool valid_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool turn_ = false;       // the reader lets it swap
    bool swapping_ = false;   // it swaps in the turn given
    bool stop_ = false;
    int swaps_ = 0;
    int swapsInTurn_ = 0;
    std::thread thread_;
};
