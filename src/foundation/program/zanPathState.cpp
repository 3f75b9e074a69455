#include "foundation/program/zanPathState.h"

#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

TPathState WhatStandsAt(const QString& path, QString* untold)
{
    if (path.isEmpty())
        return TPathState::Absent;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return TPathState::Present;
    // ENOTDIR: a file stands where a folder on the way would be, so nothing can stand at the path.
    if (errno == ENOENT || errno == ENOTDIR)
        return TPathState::Absent;
    if (untold)
        *untold = CannotTellWhatStands(path, errno);
    return TPathState::Untold;
}

QString CannotTellWhatStands(const QString& path, int error)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("00487")),
                         "It cannot be told whether anything stands at % (&).")
        .replace(QLatin1Char('&'), QString::fromLocal8Bit(std::strerror(error)))
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}
