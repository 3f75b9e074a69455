#include "foundation/program/zanDataFolderLock.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether a lock failed because the file system keeps none (some network shares), not because anyone holds it.
bool KeepsNoLocks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

int LockWithoutWaiting(int descriptor)
{
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

// "<process id> <host>" of the program holding the lock; "?" for what its file does not tell.
std::pair<QString, QString> HolderOf(int descriptor)
{
    char bytes[256];
    const ssize_t read = ::pread(descriptor, bytes, sizeof bytes - 1, 0);
    const QString said = read > 0 ? QString::fromUtf8(bytes, int(read)).trimmed() : QString();
    const QString process = said.section(QLatin1Char(' '), 0, 0);
    const QString host = said.section(QLatin1Char(' '), 1).trimmed();
    return {process.isEmpty() ? QStringLiteral("?") : process, host.isEmpty() ? QStringLiteral("?") : host};
}

// other/06131: the start cannot use the lock file, and why (a sentence naming the file).
QString LockFileFails(const QString& folder, const QString& why)
{
    return FillPlaceholders(TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06131")),
                                          "The program does not start on the data folder %: its lock file cannot be "
                                          "used. &"),
                            {{QLatin1Char('%'), QDir::toNativeSeparators(QDir(folder).absolutePath())},
                             {QLatin1Char('&'), why}});
}

} // namespace

bool TDataFolderLock::Take(const QString& folder, QString* refusal)
{
    Release();
    const QString path = QDir(folder).filePath(DataFolderLockFile);
    const int descriptor =
        OpenCheckedDescriptor(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // A folder, a FIFO or a device standing there is named as such.
        const int error = errno;
        return FailWithReason(refusal,
                              LockFileFails(folder, error == ENXIO ? ChosenFileRefusal(path) : FileCannotBeRead(path, error)));
    }
    if (const int error = LockWithoutWaiting(descriptor); error != 0) {
        if (KeepsNoLocks(error)) {
            ::close(descriptor);
            return true;
        }
        const auto [process, host] = HolderOf(descriptor);
        ::close(descriptor);
        if (error != EWOULDBLOCK)
            return FailWithReason(refusal, LockFileFails(folder, FileCannotBeRead(path, error)));
        return FailWithReason(
            refusal, FillPlaceholders(TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06130")),
                                                    "Another program already works on the data folder % (process & "
                                                    "on *). This start opens nothing: close that program first, or "
                                                    "start this one on another data folder (--data-dir)."),
                                      {{QLatin1Char('%'), QDir::toNativeSeparators(QDir(folder).absolutePath())},
                                       {QLatin1Char('&'), process},
                                       {QLatin1Char('*'), host}}));
    }
    // Who holds it, for a second start's message; the lock holds whether or not this can be written.
    const QByteArray holder = QByteArray::number(qint64(::getpid())) + ' ' + QSysInfo::machineHostName().toUtf8() + '\n';
    const bool told = ::ftruncate(descriptor, 0) == 0
                      && ::pwrite(descriptor, holder.constData(), std::size_t(holder.size()), 0) == holder.size();
    Q_UNUSED(told)
    descriptor_ = descriptor;
    return true;
}

void TDataFolderLock::Release()
{
    if (descriptor_ < 0)
        return;
    ::close(descriptor_);
    descriptor_ = -1;
}
