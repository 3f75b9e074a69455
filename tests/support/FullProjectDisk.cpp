/*
 * Replaces SQLite's write, pwrite and pwrite64 calls with functions that fail with ENOSPC for one
 * database's files and pass other calls on to the function that was there before. The replacement
 * happens once, during static initialization, and stays for the whole run. A TFullProjectDisk only
 * sets the path that the functions compare against, and its destructor clears it. That path is one
 * shared variable, so one object at a time decides what is refused.
 */
#include "tests/support/FullProjectDisk.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using TWrite = ssize_t (*)(int, const void*, std::size_t);
using TPwrite = ssize_t (*)(int, const void*, std::size_t, off_t);
using TPwrite64 = ssize_t (*)(int, const void*, std::size_t, off64_t);
TWrite ownWrite = nullptr;
TPwrite ownPwrite = nullptr;
TPwrite64 ownPwrite64 = nullptr;

// The database whose files are refused, by its real path; empty while no TFullProjectDisk lives.
QByteArray refusedDatabase;

bool IsRefused(int descriptor)
{
    if (refusedDatabase.isEmpty())
        return false;
    char path[PATH_MAX] = {};
    const QByteArray own = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor);
    // The link under /proc/self/fd names the file the descriptor has open. readlink adds no
    // terminating zero, so the length it returns bounds the path below.
    const ssize_t length = ::readlink(own.constData(), path, sizeof path - 1);
    // Comparing only the beginning covers the side files: with /tmp/a/p.db refused,
    // /tmp/a/p.db-wal and /tmp/a/p.db-journal match too.
    return length > 0 && QByteArray(path, int(length)).startsWith(refusedDatabase);
}

ssize_t RefusingWrite(int descriptor, const void* data, std::size_t size)
{
    if (IsRefused(descriptor))
        return errno = ENOSPC, -1;
    return ownWrite(descriptor, data, size);
}

ssize_t RefusingPwrite(int descriptor, const void* data, std::size_t size, off_t offset)
{
    if (IsRefused(descriptor))
        return errno = ENOSPC, -1;
    return ownPwrite(descriptor, data, size, offset);
}

ssize_t RefusingPwrite64(int descriptor, const void* data, std::size_t size, off64_t offset)
{
    if (IsRefused(descriptor))
        return errno = ENOSPC, -1;
    return ownPwrite64(descriptor, data, size, offset);
}

template <typename TCall>
bool Interpose(sqlite3_vfs* layer, const char* name, TCall refusing, TCall* own)
{
    const auto call = layer->xGetSystemCall(layer, name);
    if (!call)
        return true;   // this layer does not make the call
    *own = reinterpret_cast<TCall>(call);
    // The former call is stored before this, so the refusing function can forward from the moment
    // it is in the table.
    return layer->xSetSystemCall(layer, name, reinterpret_cast<sqlite3_syscall_ptr>(refusing)) == SQLITE_OK;
}

// Before main: no database is open yet, so the program's watch, put in place at its first connection, wraps these.
const bool interposed = [] {
    sqlite3_vfs* layer = sqlite3_vfs_find(nullptr);
    // The system-call methods exist from version 3 of the VFS structure on.
    return layer && layer->iVersion >= 3 && Interpose(layer, "write", &RefusingWrite, &ownWrite)
           && Interpose(layer, "pwrite", &RefusingPwrite, &ownPwrite)
           && Interpose(layer, "pwrite64", &RefusingPwrite64, &ownPwrite64);
}();

} // namespace

TFullProjectDisk::TFullProjectDisk(const QString& database)
{
    const QFileInfo file(database);
    // Only the folder is resolved, as canonicalFilePath gives an empty string for a file that does
    // not exist yet.
    refusedDatabase = QFile::encodeName(QFileInfo(file.path()).canonicalFilePath() + '/' + file.fileName());
    full_ = interposed;
}

TFullProjectDisk::~TFullProjectDisk()
{
    refusedDatabase.clear();
}

QString TFullProjectDisk::Reason()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}
