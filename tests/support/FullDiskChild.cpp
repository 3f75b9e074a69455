#include "tests/support/FullDiskChild.h"

#include "tests/support/OwnTestChild.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const FullDiskFolderVariable = "TAVIX_FULL_DISK_FOLDER";
const char* const FullDiskWayVariable = "TAVIX_FULL_DISK_WAY";
const QString SizeBoundWay = QStringLiteral("size-bound");
// The file system's size: room for what a case makes before it fills the rest.
const char* const FileSystemOptions = "size=4m,mode=0700";

bool IsSizeBound()
{
    return qEnvironmentVariable(FullDiskWayVariable) == SizeBoundWay;
}

// What a user namespace maps: the id to itself.
using TIdMap = std::array<char, 64>;
TIdMap IdMap(unsigned id)
{
    TIdMap map{};
    std::snprintf(map.data(), map.size(), "%u %u 1", id, id);
    return map;
}

bool WriteProcFile(const char* path, const char* text)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const auto length = ssize_t(std::strlen(text));
    const bool written = ::write(file, text, std::size_t(length)) == length;
    ::close(file);
    return written;
}

// Between fork and exec, or in a forked child: only system calls. A mount namespace of the process's own (inside a
// user namespace of its own unless it is root) with a tmpfs on `disk`; false when the system allows it none.
bool MountOwnFileSystem(const char* disk, bool asRoot, const TIdMap& users, const TIdMap& groups)
{
    if (asRoot) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProcFile("/proc/self/setgroups", "deny")
               || !WriteProcFile("/proc/self/uid_map", users.data())
               || !WriteProcFile("/proc/self/gid_map", groups.data())) {
        return false;
    }
    // Nothing mounted here reaches the machine's own mounts.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", disk, "tmpfs", MS_NOSUID | MS_NODEV, FileSystemOptions) == 0;
}

QString DiskOf(const QString& folder)
{
    return folder + QStringLiteral("/disk");
}

} // namespace

QString FullDiskFolder()
{
    const QString folder = qEnvironmentVariable(FullDiskFolderVariable);
    return folder.isEmpty() ? QString() : DiskOf(folder);
}

QString TFullDisk::Reason()
{
    return QString::fromLocal8Bit(std::strerror(IsSizeBound() ? EFBIG : ENOSPC));
}

TFullDisk::TFullDisk()
{
    if (IsSizeBound()) {
        // A write past the bound fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, RLIM_INFINITY};
        ::getrlimit(RLIMIT_FSIZE, &none);
        none.rlim_cur = 0;
        full_ = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        return;
    }
    // Filled up to its last page by a file of its own: the next file written there finds no room.
    const int filler = ::open(QFile::encodeName(FullDiskFolder() + QStringLiteral("/.filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (filler < 0)
        return;
    static const std::array<char, 65536> zeros{};
    for (std::size_t chunk = zeros.size(); chunk > 0; chunk /= 16)
        while (::write(filler, zeros.data(), chunk) == ssize_t(chunk)) {
        }
    full_ = errno == ENOSPC;
    ::close(filler);
}

TFullDisk::~TFullDisk()
{
    if (IsSizeBound()) {
        rlimit bound{};
        ::getrlimit(RLIMIT_FSIZE, &bound);
        bound.rlim_cur = bound.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &bound);
        return;
    }
    QFile::remove(FullDiskFolder() + QStringLiteral("/.filler"));
}

bool CanMountOwnFileSystem()
{
    const QByteArray disk = QFile::encodeName(QDir::tempPath());
    const bool asRoot = ::geteuid() == 0;
    const TIdMap users = IdMap(::getuid());
    const TIdMap groups = IdMap(::getgid());
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(MountOwnFileSystem(disk.constData(), asRoot, users, groups) ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunFullDiskChild(const QString& childTests, TFullDiskWay way, const QString& folder, QString* output)
{
    for (const char* made : {"/disk", "/home", "/tmp"})
        if (!QDir().mkpath(folder + QLatin1String(made)))
            return -1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FullDiskFolderVariable), folder);
    environment.insert(QString::fromLatin1(FullDiskWayVariable),
                       way == TFullDiskWay::SizeBound ? SizeBoundWay : QStringLiteral("file-system"));
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    environment.insert(QStringLiteral("TMPDIR"), folder + QStringLiteral("/tmp"));
    std::function<void()> mount;
    if (way == TFullDiskWay::FileSystem) {
        const QByteArray disk = QFile::encodeName(DiskOf(folder));
        const bool asRoot = ::geteuid() == 0;
        const TIdMap users = IdMap(::getuid());
        const TIdMap groups = IdMap(::getgid());
        mount = [disk, asRoot, users, groups] {
            if (!MountOwnFileSystem(disk.constData(), asRoot, users, groups))
                ::_exit(125);
        };
    }
    return RunOwnTestsAsChild(childTests, environment, mount, output);
}
