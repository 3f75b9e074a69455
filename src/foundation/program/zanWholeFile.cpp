#include "foundation/program/zanWholeFile.h"

#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A name beside the target that nothing else uses: hidden, and telling what it is should it ever be seen.
QString TemporaryNameFor(const QString& target)
{
    const QFileInfo info(target);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".writing-")
           + QString::number(QRandomGenerator::global()->generate64(), 36);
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
    while (descriptor_ < 0) {
        const QString name = TemporaryNameFor(target_);
        descriptor_ = ::open(Encoded(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ >= 0)
            named_ = name;
        else if (errno != EEXIST)
            return Fail(errno);
    }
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
