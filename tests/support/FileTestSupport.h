#pragma once
// Files in tests: a file's bytes for comparing what was written, and a disk that is full.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>

// The bytes of a file, empty when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While armed, no file of this process grows past a few bytes, as on a full disk: a write past that fails (its
// signal ignored rather than ending the process).
class TFullDisk {
public:
    TFullDisk() = default;
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;
    ~TFullDisk() { Disarm(); }
    void Arm()
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = 16;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        armed_ = setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    void Disarm()
    {
        if (!armed_)
            return;
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
        armed_ = false;
    }
    bool Armed() const { return armed_; }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool armed_ = false;
};
