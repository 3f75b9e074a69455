#pragma once
// A regular file swapped for a FIFO and back as fast as a thread can: the two trade names by one atomic rename, so
// that one of them always stands at the path, and a reader that looks at the path and then opens it meets the FIFO
// now and then. The FIFO keeps a third name of its own, by which a watchdog opens its other end.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

class TFifoSwapper {
public:
    // `path` holds the regular file already.
    explicit TFifoSwapper(const QString& path);
    // Stops, leaves a regular file at the path and removes the FIFO's names.
    ~TFifoSwapper();
    TFifoSwapper(const TFifoSwapper&) = delete;
    TFifoSwapper& operator=(const TFifoSwapper&) = delete;

    bool IsValid() const { return valid_; }
    // The FIFO's own name, which no swap moves.
    const QString& Fifo() const { return fifo_; }
    int Swaps() const { return swaps_; }

private:
    void Swap();
    bool Exchange(const QByteArray& path, const QByteArray& other);
    void Stop();

    QString path_;
    QString other_;
    QString fifo_;
    bool valid_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> swaps_{0};
    std::thread thread_;
};
