#include "foundation/database/zanSqliteFiles.h"

#include "foundation/program/zanChosenFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>

namespace {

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
        if (sqlite3_vfs* layer = sqlite3_vfs_find(nullptr); layer && layer->iVersion >= 3 && layer->xSetSystemCall)
            layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&CheckedSqliteOpen));
    });
}

} // namespace

QSqlDatabase AddSqliteConnection(const QString& connectionName)
{
    CheckSqliteOpens();
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}
