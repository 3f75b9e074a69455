#include "foundation/program/zanPrivateCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString CopyPrefix = QStringLiteral("copy-");
const QString LockName = QStringLiteral(".lock");

QString Reason(const QString& path, const QString& why)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
}

QString SystemReason(const QString& path, int error)
{
    return Reason(path, QString::fromLocal8Bit(std::strerror(error)));
}

// Opens the folder of copies at `path`, making it first when `make`: -1 when it is missing (errno ENOENT) or cannot be opened,
// and when it is a link or not a folder of this user's own that no one else may enter (with the reason).
int OpenCopiesFolder(const QString& path, bool make, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    if (make && ::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *error = SystemReason(path, errno);
        return -1;
    }
    const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        *error = SystemReason(path, errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(folder, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        ::close(folder);
        *error = Reason(path, QStringLiteral("not a folder of this user's own that no one else may enter"));
        errno = EPERM;
        return -1;
    }
    return folder;
}

QString RandomName()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = CopyPrefix;
    for (int i = 0; i < 8; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

// Makes the folder `name` in the folder of copies with its lock file in it, locked: the lock's descriptor, or -1
// (errno EEXIST, ENOENT or EAGAIN when another try may do, after a clash of names or with a start that swept the
// new folder away).
int MakeLockedCopyFolder(int folder, const QString& name)
{
    const QByteArray copy = QFile::encodeName(name);
    if (::mkdirat(folder, copy.constData(), 0700) != 0)
        return -1;
    const QByteArray lockPath = copy + '/' + QFile::encodeName(LockName);
    const int lock = ::openat(folder, lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) {
        const int error = errno;
        ::unlinkat(folder, copy.constData(), AT_REMOVEDIR);
        errno = error;
        return -1;
    }
    // A start that found the lock before it was taken holds it and removes the folder: the lock counts only when
    // it is this one and still stands in the folder.
    struct stat held {}, there {};
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 || ::fstat(lock, &held) != 0
        || ::fstatat(folder, lockPath.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || held.st_dev != there.st_dev
        || held.st_ino != there.st_ino) {
        ::close(lock);
        errno = EAGAIN;
        return -1;
    }
    return lock;
}

// Removes what the folder open at `descriptor` holds, but the entry named `kept` (when given): every entry through
// the descriptor of the folder that holds it, a link as a link, so that nothing is reached through a link, wherever
// one stands.
void RemoveEntriesOf(int descriptor, const char* kept)
{
    std::vector<std::string> names;
    if (const int listing = ::dup(descriptor); listing >= 0) {
        DIR* entries = ::fdopendir(listing);   // owns the copy of the descriptor from here on
        if (!entries) {
            ::close(listing);
            return;
        }
        ::rewinddir(entries);
        while (const dirent* entry = ::readdir(entries))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
                && (!kept || std::strcmp(entry->d_name, kept) != 0))
                names.emplace_back(entry->d_name);
        ::closedir(entries);
    }
    for (const std::string& name : names) {
        if (::unlinkat(descriptor, name.c_str(), 0) == 0 || errno == ENOENT)
            continue;
        // A folder: emptied through a descriptor of its own, opened without following a link.
        const int inner = ::openat(descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            continue;
        RemoveEntriesOf(inner, nullptr);
        ::close(inner);
        ::unlinkat(descriptor, name.c_str(), AT_REMOVEDIR);
    }
}

// Removes the copy's folder `name` from the folder of copies open at `folder`: what it holds first and its lock
// last, so that a run stopped on the way leaves a copy that is still known by its lock (a folder without one is only
// ever empty). The copy's folder is opened itself, never through a link: a link in its place is left as it is, and
// nothing it names is touched.
void RemoveCopyFolder(int folder, const QByteArray& name)
{
    const int copy = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (copy < 0)
        return;
    const QByteArray lock = QFile::encodeName(LockName);
    RemoveEntriesOf(copy, lock.constData());
    ::unlinkat(copy, lock.constData(), 0);
    ::close(copy);
    ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
}

// The folder of copies at `path` goes when nothing is left in it (rmdir removes only an empty folder).
void RemoveCopiesFolderIfEmpty(const QString& path)
{
    ::rmdir(QFile::encodeName(path).constData());
}

} // namespace

QString PrivateCopiesFolder()
{
    return QDir::tempPath() + QStringLiteral("/tavix-copies-") + QString::number(::geteuid());
}

TPrivateCopyFolder::TPrivateCopyFolder()
{
    // Another try follows a clash of names, and a start or a copy that went meanwhile removing what this one had
    // just made (the folder of copies when it was empty, the new folder before its lock was taken).
    for (int attempt = 0; attempt < 20 && lock_ < 0; ++attempt) {
        const int folder = OpenCopiesFolder(PrivateCopiesFolder(), true, &error_);
        if (folder < 0) {
            if (errno == ENOENT)
                continue;
            return;
        }
        const QString name = RandomName();
        lock_ = MakeLockedCopyFolder(folder, name);
        const int failure = errno;
        ::close(folder);
        if (lock_ >= 0) {
            path_ = PrivateCopiesFolder() + QLatin1Char('/') + name;
            error_.clear();
            return;
        }
        error_ = SystemReason(PrivateCopiesFolder() + QLatin1Char('/') + name, failure);
        if (failure != EEXIST && failure != ENOENT && failure != EAGAIN)
            return;
    }
}

TPrivateCopyFolder::~TPrivateCopyFolder()
{
    if (lock_ < 0)
        return;
    // In the folder of copies it was made in, whatever the temporary folder is now.
    const QString copies = QFileInfo(path_).path();
    QString error;
    if (const int folder = OpenCopiesFolder(copies, false, &error); folder >= 0) {
        RemoveCopyFolder(folder, QFile::encodeName(QFileInfo(path_).fileName()));
        ::close(folder);
    }
    ::close(lock_);
    RemoveCopiesFolderIfEmpty(copies);
}

void RemoveLeftoverPrivateCopies()
{
    QString error;
    const QString copies = PrivateCopiesFolder();
    const int folder = OpenCopiesFolder(copies, false, &error);
    if (folder < 0)
        return;
    DIR* entries = ::fdopendir(folder);   // owns the descriptor from here on
    if (!entries) {
        ::close(folder);
        RemoveCopiesFolderIfEmpty(copies);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.startsWith(CopyPrefix))
            continue;
        // The copy's own folder, never a link in its place (O_NOFOLLOW guards the last part of a path only: the lock
        // is looked for under this descriptor, not by a path through the entry).
        const int copy = ::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (copy < 0)
            continue;
        const int lock = ::openat(copy, QFile::encodeName(LockName).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const int lockError = errno;
        ::close(copy);
        if (lock < 0) {
            // No lock yet (a folder being made) or none any more (a removal stopped on the way): an empty folder.
            if (lockError == ENOENT)
                ::unlinkat(folder, entry->d_name, AT_REMOVEDIR);
            continue;
        }
        // Held while the copy goes, so that a second start at the same time leaves it to this one.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
            RemoveCopyFolder(folder, QByteArray(entry->d_name));
        ::close(lock);
    }
    ::closedir(entries);
    RemoveCopiesFolderIfEmpty(copies);
}
