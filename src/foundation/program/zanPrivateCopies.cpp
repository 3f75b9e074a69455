#include "foundation/program/zanPrivateCopies.h"

#include "foundation/program/zanRemoveTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PrivateCopyPrefix = QStringLiteral("tavix-copy-");

// Whether a process of that id runs (one of another user counts too: it cannot be asked, so it is left alone).
bool IsRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

TPrivateCopyFolder::TPrivateCopyFolder()
    : folder_(QDir::tempPath() + QLatin1Char('/') + PrivateCopyPrefix
              + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"))
{
}

void RemoveLeftoverPrivateCopies()
{
    static const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(PrivateCopyPrefix)
                                         + QStringLiteral("([0-9]+)-[^/]+$"));
    const QDir temporary(QDir::tempPath());
    const QStringList entries = temporary.entryList(QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch() || IsRunning(match.captured(1).toLongLong()))
            continue;
        const QString path = temporary.filePath(entry);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid != ::getuid())
            continue;
        RemoveTree(path);
    }
}
