#include "foundation/program/zanPrivateCopies.h"

#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanRemoveTree.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens the folder of copies, making it first when `make`: -1 when it is missing (errno ENOENT) or cannot be opened,
// and when it is a link or not a folder of this user's own that no one else may enter (with the reason).
int OpenCopiesFolder(bool make, QString* error)
{
    const QString path = PrivateCopiesFolder();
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

// Removes a copy's folder: what it holds first and its lock last, so that a run stopped on the way leaves a copy
// that is still known by its lock (a folder without one is only ever empty).
void RemoveCopyFolder(const QString& path)
{
    for (const QFileInfo& entry : ListFolder(path).value_or(QFileInfoList()))
        if (entry.fileName() != LockName)
            RemoveTree(entry.filePath());
    QFile::remove(path + QLatin1Char('/') + LockName);
    ::rmdir(QFile::encodeName(path).constData());
}

// The folder of copies goes when nothing is left in it (rmdir removes only an empty folder).
void RemoveCopiesFolderIfEmpty()
{
    ::rmdir(QFile::encodeName(PrivateCopiesFolder()).constData());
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
        const int folder = OpenCopiesFolder(true, &error_);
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
    RemoveCopyFolder(path_);
    ::close(lock_);
    RemoveCopiesFolderIfEmpty();
}

void RemoveLeftoverPrivateCopies()
{
    QString error;
    const int folder = OpenCopiesFolder(false, &error);
    if (folder < 0)
        return;
    DIR* entries = ::fdopendir(folder);   // owns the descriptor from here on
    if (!entries) {
        ::close(folder);
        RemoveCopiesFolderIfEmpty();
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.startsWith(CopyPrefix))
            continue;
        const QByteArray lockPath = QByteArray(entry->d_name) + '/' + QFile::encodeName(LockName);
        const int lock = ::openat(folder, lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (lock < 0) {
            // No lock yet (a folder being made) or none any more (a removal stopped on the way): an empty folder.
            if (errno == ENOENT)
                ::unlinkat(folder, entry->d_name, AT_REMOVEDIR);
            continue;
        }
        // Held while the copy goes, so that a second start at the same time leaves it to this one.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
            RemoveCopyFolder(PrivateCopiesFolder() + QLatin1Char('/') + name);
        ::close(lock);
    }
    ::closedir(entries);
    RemoveCopiesFolderIfEmpty();
}
