#include "foundation/program/zanWholeFile.h"

#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// What every temporary name of the target begins with: hidden, and telling what it is should it ever be seen.
QString TemporaryPrefixFor(const QFileInfo& target)
{
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".writing-");
}

// A name beside the target that nothing else uses.
QString TemporaryNameFor(const QString& target)
{
    const QFileInfo info(target);
    return info.path() + QLatin1Char('/') + TemporaryPrefixFor(info)
           + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// Removes the named temporary file at `path` when no writer holds it: one a killed program left. A writer holds its
// file locked from its first byte, and the lock goes with its process.
void RemoveIfAbandoned(const QByteArray& path)
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;   // a link, or a file the program may not read: not one of its own
    struct stat opened {};
    struct stat named {};
    // The name must still be that file's when it goes: a writer may have put it in place meanwhile.
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0
        && ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(path.constData());
    ::close(descriptor);
}

// Temporary files of the same target that a killed write left (between taking a name and the rename that puts it
// in place): they go before this write takes a name of its own, so that one is left at most, and only until the
// file is written again. Names are compared as bytes, not as a pattern: a file name may hold '*' or '['.
void RemoveAbandonedTemporaries(const QString& target)
{
    const QFileInfo info(target);
    DIR* folder = ::opendir(Encoded(info.path()).constData());
    if (!folder)
        return;
    const QByteArray prefix = Encoded(TemporaryPrefixFor(info));
    const QByteArray base = Encoded(info.path()) + '/';
    while (const dirent* entry = ::readdir(folder))
        if (QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name))).startsWith(prefix))
            RemoveIfAbandoned(base + entry->d_name);
    ::closedir(folder);
}

// Whether the open of a file without a name failed only because the system or the file system has none.
bool HasNoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Renames without replacing what stands at `to`; where the file system cannot, a link and an unlink do the same.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

QString CannotWriteFile(const QString& path, const QString& why)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06100")),
                         "The file % cannot be written (&). What stood there before is kept.")
        .replace(QLatin1Char('&'), why)
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

QString CannotWriteFile(const QString& path, int error)
{
    return CannotWriteFile(path, QString::fromLocal8Bit(std::strerror(error)));
}

TWholeFileWriter::TWholeFileWriter(QString target, TWholeFileOptions options)
    : target_(std::move(target)), options_(options)
{
}

TWholeFileWriter::~TWholeFileWriter()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!committed_ && !named_.isEmpty())
        ::unlink(Encoded(named_).constData());
}

bool TWholeFileWriter::Fail(int error)
{
    if (error_.isEmpty())
        error_ = CannotWriteFile(target_, error);
    return false;
}

bool TWholeFileWriter::Open()
{
    const QByteArray folder = Encoded(QFileInfo(target_).path());
    // Without a name, where the system can name it later (through /proc): a killed program leaves nothing.
    if (::access("/proc/self/fd", X_OK) == 0) {
        descriptor_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && !HasNoUnnamedFiles(errno))
            return Fail(errno);
    }
    if (descriptor_ < 0)
        RemoveAbandonedTemporaries(target_);
    while (descriptor_ < 0) {
        const QString name = TemporaryNameFor(target_);
        descriptor_ = ::open(Encoded(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ >= 0)
            named_ = name;
        else if (errno != EEXIST)
            return Fail(errno);
    }
    // Held while it is written, so that no other write of the target takes it for one a killed program left.
    ::flock(descriptor_, LOCK_EX | LOCK_NB);
    // A file replaced keeps its permissions.
    struct stat existing {};
    if (options_.ReplaceExisting && ::lstat(Encoded(target_).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(descriptor_, existing.st_mode & 07777);
    return true;
}

bool TWholeFileWriter::Write(const char* data, qint64 size)
{
    if (!error_.isEmpty() || committed_ || (descriptor_ < 0 && !Open()))
        return false;
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

bool TWholeFileWriter::Name()
{
    // A file without a name takes the target's at once where nothing stands there (or must not be replaced): no
    // name of its own is ever seen. Else it gets one beside the target, from which a rename puts it in place.
    RemoveAbandonedTemporaries(target_);
    const QByteArray own = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor_);
    struct stat existing {};
    const QByteArray target = Encoded(target_);
    if (!options_.ReplaceExisting || ::lstat(target.constData(), &existing) != 0) {
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
            committed_ = true;
            return true;
        }
        if (errno != EEXIST || !options_.ReplaceExisting)
            return Fail(errno);
    }
    for (;;) {
        const QString name = TemporaryNameFor(target_);
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, Encoded(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
}

bool TWholeFileWriter::Commit()
{
    if (committed_)
        return true;
    if (!error_.isEmpty() || (descriptor_ < 0 && !Open()))
        return false;
    if (options_.Synced && ::fdatasync(descriptor_) != 0)
        return Fail(errno);
    if (named_.isEmpty() && !Name())
        return false;
    // Some file systems report a failed write only when the file is closed.
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) {
        if (committed_ && named_.isEmpty())
            ::unlink(Encoded(target_).constData());   // it took the target's name, but is not sure to be whole
        committed_ = false;
        return Fail(errno);
    }
    if (committed_)
        return true;
    const QByteArray from = Encoded(named_);
    const QByteArray to = Encoded(target_);
    if (options_.ReplaceExisting) {
        if (::rename(from.constData(), to.constData()) != 0)
            return Fail(errno);
    } else if (const int failed = RenameNoReplace(from, to); failed != 0) {
        return Fail(failed);
    }
    committed_ = true;
    return true;
}

bool WriteWholeFile(const QString& target, const QByteArray& bytes, QString* error, TWholeFileOptions options)
{
    TWholeFileWriter file(target, options);
    if (file.Write(bytes) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}

bool CanWriteWholeFile(const QString& target, QString* error)
{
    // The temporary file is made at the first write, even of no bytes; it goes with the writer.
    TWholeFileWriter probe(target);
    if (probe.Write(nullptr, 0))
        return true;
    if (error)
        *error = probe.Error();
    return false;
}
