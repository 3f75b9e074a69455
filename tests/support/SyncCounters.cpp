/*
 * Each flush call is noted first, in an atomic counter and a mutex-guarded list of names, then
 * handed to the next definition of the same function, whose result is returned unchanged. The
 * counter only grows, while the list can be emptied.
 */
#include "tests/support/SyncCounters.h"

#include <QFile>
#include <QMutex>
#include <atomic>
#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<qint64> syncs{0};
QMutex syncedMutex;
QStringList synced;

template <typename TCall>
TCall SystemCall(const char* name)
{
    // RTLD_NEXT skips the definitions below; finding those again would recurse without end.
    return reinterpret_cast<TCall>(dlsym(RTLD_NEXT, name));
}

void Note(int descriptor)
{
    ++syncs;
    char path[PATH_MAX] = {};
    const QByteArray own = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor);
    // readlink adds no terminator, so the length bounds the path; on failure (-1) an empty entry
    // is still added.
    const ssize_t length = ::readlink(own.constData(), path, sizeof path - 1);
    const QMutexLocker lock(&syncedMutex);
    synced << (length > 0 ? QFile::decodeName(QByteArray(path, length)) : QString());
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("fsync");
    // Noting before the real call counts failed flushes too and leaves that call's errno for the
    // caller.
    Note(descriptor);
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("fdatasync");
    Note(descriptor);
    return real(descriptor);
}

extern "C" int syncfs(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("syncfs");
    ++syncs;
    {
        const QMutexLocker lock(&syncedMutex);
        synced << QStringLiteral("syncfs");
    }
    return real(descriptor);
}

qint64 SyncCount()
{
    return syncs;
}

QStringList SyncedFiles()
{
    const QMutexLocker lock(&syncedMutex);
    // The copy is made before the lock is released.
    return synced;
}

void ForgetSyncedFiles()
{
    const QMutexLocker lock(&syncedMutex);
    synced.clear();
}
