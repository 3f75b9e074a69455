#pragma once
// A regular file swapped for a FIFO and back as fast as a thread can: the two trade names by one atomic rename, so
// that one of them always stands at the path, and a reader that looks at the path and then opens it meets the FIFO
// now and then. The FIFO keeps a third name of its own, by which a watchdog opens its other end.
//
// It swaps in turns that the reader gives it, one a read, and at most a given number of times a turn, so that the
// swaps and the reads of a test are bounded by counts, not by time. The reader never waits for the swapping thread:
// a turn begins and ends by a change of one atomic number, which the thread looks at between its rounds. The thread
// stays awake between turns for a bounded number of looks (giving way to other threads between them), so that on a
// quiet machine it swaps as soon as a read begins, and sleeps on the number after them; on a busy one the reads go
// on at their own pace and the swaps at theirs, and no read pays for the other thread's wait for a processor.

#include <QByteArray>
#include <QString>
#include <atomic>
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
    // Lets the swapping go on, at once.
    void BeginTurn();
    // Holds the swapping after the round it is in, at once.
    void EndTurn();
    // The swaps made so far.
    int Swaps() const { return swaps_; }

private:
    void Swap();
    bool Exchange(const QByteArray& path, const QByteArray& other);
    void Stop();

    QString path_;
    QString other_;
    QString fifo_;
    int swapsPerTurn_;
    bool valid_ = false;
    // Odd while a turn runs: each begin and each end adds one; a stop adds two.
    std::atomic<int> turn_{0};
    std::atomic<bool> stop_{false};
    std::atomic<int> swaps_{0};
    std::thread thread_;
};
