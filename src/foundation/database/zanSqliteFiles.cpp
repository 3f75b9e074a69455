#include "foundation/database/zanSqliteFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// A write SQLite's files failed on: the file and the system's error (ENOSPC for a write that took nothing).
struct TSqliteWriteFailure {
    QString Path;
    int Error = 0;
};
// The last one of this thread since a fill began, and how many there were on it.
thread_local std::optional<TSqliteWriteFailure> lastWriteFailure;
thread_local quint64 writeFailureCount = 0;

// Notes the failure of a write of `size` bytes on the descriptor that gave `written`; gives `written` back. A write
// cut short is tried again with the rest (which then fails, or not): only a write of nothing is a failure.
ssize_t NoteWrite(int descriptor, ssize_t written, std::size_t size)
{
    if (written > 0 || size == 0)
        return written;
    const int error = written < 0 ? errno : ENOSPC;
    if (error == EINTR || error == EAGAIN)
        return written;
    char path[PATH_MAX] = {};
    const QByteArray own = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(own.constData(), path, sizeof path - 1);
    lastWriteFailure = TSqliteWriteFailure{length > 0 ? QFile::decodeName(QByteArray(path, length)) : QString(), error};
    ++writeFailureCount;
    errno = error;
    return written;
}

using TWrite = ssize_t (*)(int, const void*, std::size_t);
using TPwrite = ssize_t (*)(int, const void*, std::size_t, off_t);
using TPwrite64 = ssize_t (*)(int, const void*, std::size_t, off64_t);
TWrite sqliteWrite = nullptr;
TPwrite sqlitePwrite = nullptr;
TPwrite64 sqlitePwrite64 = nullptr;

ssize_t WatchedWrite(int descriptor, const void* data, std::size_t size)
{
    return NoteWrite(descriptor, sqliteWrite(descriptor, data, size), size);
}

ssize_t WatchedPwrite(int descriptor, const void* data, std::size_t size, off_t offset)
{
    return NoteWrite(descriptor, sqlitePwrite(descriptor, data, size, offset), size);
}

ssize_t WatchedPwrite64(int descriptor, const void* data, std::size_t size, off64_t offset)
{
    return NoteWrite(descriptor, sqlitePwrite64(descriptor, data, size, offset), size);
}

// Puts `watched` in place of the system call SQLite's Unix layer makes under `name`, keeping the one it made in *own.
template <typename TCall>
void Watch(sqlite3_vfs* layer, const char* name, TCall watched, TCall* own)
{
    if (auto call = layer->xGetSystemCall(layer, name)) {
        *own = reinterpret_cast<TCall>(call);
        layer->xSetSystemCall(layer, name, reinterpret_cast<sqlite3_syscall_ptr>(watched));
    }
}

// Whether the last failure was a write of `file` or of what SQLite keeps beside it.
bool WriteFailedOn(const QString& file)
{
    if (!lastWriteFailure)
        return false;
    // The failure names the file as the system does: by its folder's real path.
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return lastWriteFailure->Path.startsWith(folder + QLatin1Char('/') + info.fileName());
}

// SQLite's open as its Unix layer calls it: its flags always ask for a blocking open.
int CheckedSqliteOpen(const char* path, int flags, int mode)
{
    if (std::strcmp(path, "/dev/urandom") == 0)
        return ::open(path, flags, mode);
    return OpenCheckedDescriptor(path, flags, mode_t(mode), true);
}

void CheckSqliteOpens()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // The Unix layers ("unix", "unix-excl", ...) share one table of system calls: setting it on one sets it for
        // all. The Qt driver links this same SQLite library, so its connections open through it too.
        sqlite3_vfs* layer = sqlite3_vfs_find(nullptr);
        if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall || !layer->xGetSystemCall)
            return;
        layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&CheckedSqliteOpen));
        Watch(layer, "write", &WatchedWrite, &sqliteWrite);
        Watch(layer, "pwrite", &WatchedPwrite, &sqlitePwrite);
        Watch(layer, "pwrite64", &WatchedPwrite64, &sqlitePwrite64);
    });
}

} // namespace

QSqlDatabase AddSqliteConnection(const QString& connectionName)
{
    CheckSqliteOpens();
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

quint64 SqliteWriteFailureCount()
{
    return writeFailureCount;
}

std::optional<TSqliteWriteFailureOn> SqliteWriteFailureOn(const QString& file, quint64 mark)
{
    if (writeFailureCount == mark || !WriteFailedOn(file))
        return std::nullopt;
    return TSqliteWriteFailureOn{lastWriteFailure->Path, QString::fromLocal8Bit(std::strerror(lastWriteFailure->Error))};
}

bool FillBuildingDatabase(TWholeFileWriter& building, const std::function<bool(const QString& path)>& fill,
                          QString* error)
{
    const QString path = building.BuildingPath();
    if (path.isEmpty())
        return FailWithReason(error, building.Error());
    lastWriteFailure.reset();
    if (fill(path))
        return true;
    if (WriteFailedOn(path))
        FailWithReason(error, CannotWriteFile(building.Target(), lastWriteFailure->Error));
    return false;
}
