#include "foundation/program/zanChosenFile.h"

#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString NotRegularFile(const QString& path)
{
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00480")),
                  "The file % was not opened: it is no plain file but a pipe, a socket, a device or a folder.")
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

} // namespace

QString FileCannotBeRead(const QString& path, int error)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00481")),
                         "The file % cannot be read (&).")
        .replace(QLatin1Char('&'), QString::fromLocal8Bit(std::strerror(error)))
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

QString FileTooLarge(const QString& path, qint64 size, qint64 maxBytes)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00488")),
                         "The file % was not read: it holds # bytes, more than the & bytes a file of its kind may "
                         "hold.")
        .replace(QLatin1Char('#'), QString::number(size))
        .replace(QLatin1Char('&'), QString::number(maxBytes))
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

bool IsNoRegularFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool IsSpecialFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)
           && !S_ISDIR(info.st_mode);
}

QString ChosenFileRefusal(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileCannotBeRead(path, path.isEmpty() ? ENOENT : errno);
    if (!S_ISREG(info.st_mode))
        return NotRegularFile(path);
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0 ? QString() : FileCannotBeRead(path, errno);
}

int OpenCheckedDescriptor(const char* path, int flags, mode_t mode, bool folders)
{
    const auto isTaken = [folders](const struct stat& info) {
        return S_ISREG(info.st_mode) || (folders && S_ISDIR(info.st_mode));
    };
    // The open of a device may act on it: what stands there is looked at first.
    struct stat info {};
    if (::stat(path, &info) == 0 && !isTaken(info)) {
        errno = ENXIO;
        return -1;
    }
    // Without blocking, and never as the program's terminal: what stands there now is looked at once more.
    const int descriptor = ::open(path, flags | O_NONBLOCK | O_NOCTTY, mode);
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &info) != 0 || !isTaken(info)) {
        ::close(descriptor);
        errno = ENXIO;
        return -1;
    }
    if (!(flags & O_NONBLOCK))
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

QString OpenChosenFile(const QString& path, QFile& file, qint64 maxBytes)
{
    if (QString refusal = ChosenFileRefusal(path); !refusal.isEmpty())
        return refusal;
    const int descriptor = OpenCheckedDescriptor(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return errno == ENXIO ? NotRegularFile(path) : FileCannotBeRead(path, errno);
    // The size of what was opened, not of what stands at the path now: a file swapped in after the look is bounded too.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || info.st_size > maxBytes) {
        const int error = errno;
        ::close(descriptor);
        return info.st_size > maxBytes ? FileTooLarge(path, info.st_size, maxBytes) : FileCannotBeRead(path, error);
    }
    // Named, so that what is said about it later names the file.
    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileCannotBeRead(path, EIO);
    }
    return {};
}

std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes, QString* refusal)
{
    QFile file;
    QString why = OpenChosenFile(path, file, maxBytes);
    QByteArray bytes;
    if (why.isEmpty()) {
        try {
            // No further than the size looked at, should the file grow while it is read.
            const qint64 size = file.size();
            if (size > maxBytes)
                why = FileTooLarge(path, size, maxBytes);
            else if (bytes = file.read(size); file.error() != QFileDevice::NoError)
                why = FileCannotBeRead(path, EIO);
        } catch (const std::bad_alloc&) {
            bytes.clear();
            why = FileCannotBeRead(path, ENOMEM);
        }
    }
    if (why.isEmpty())
        return bytes;
    if (refusal)
        *refusal = why;
    return std::nullopt;
}

QString ChosenBackupRefusal(const QString& why)
{
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00482")),
                  "The backup file cannot be restored: % Nothing was written.").replace(QLatin1Char('%'), why);
}

QString LinkInPlaceOfOwnFile(const QString& path)
{
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00483")),
                  "The file % was not opened: it is a link, where the program keeps a file of its own beside "
                           "the project.")
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

bool CopyOpenedFileInto(QFile& from, TWholeFileWriter& to, QString* error)
{
    char buffer[1 << 16];
    // Read by offset from the descriptor, which tells why a read failed.
    for (off_t offset = 0;;) {
        const ssize_t read = ::pread(from.handle(), buffer, sizeof buffer, offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return FailWithReason(error, FileCannotBeRead(from.fileName(), errno));
        // The file is made even for no bytes.
        if (!to.Write(buffer, read))
            return FailWithReason(error, to.Error());
        if (read == 0)
            return true;
        offset += read;
    }
}

bool CopyOpenedFile(QFile& from, const QString& to, QString* error, TWholeFileOptions options)
{
    TWholeFileWriter copy(to, options);
    return CopyOpenedFileInto(from, copy, error) && (copy.Commit() || FailWithReason(error, copy.Error()));
}

bool CopyChosenFile(const QString& from, const QString& to, qint64 maxBytes, QString* error,
                    TWholeFileOptions options)
{
    QFile source;
    if (QString refusal = OpenChosenFile(from, source, maxBytes); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    return CopyOpenedFile(source, to, error, options);
}
