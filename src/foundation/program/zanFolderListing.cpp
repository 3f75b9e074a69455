#include "foundation/program/zanFolderListing.h"

#include "foundation/program/zanPathState.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path PathOf(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The nearest of the folder and its parents that stands there and is no folder (nor a link to one); empty when
// none does, and when what stands at one cannot be told (the failed make's own reason then says why).
QString WhatStandsInTheWay(const QString& folder)
{
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());; path = QFileInfo(path).path()) {
        switch (WhatStandsAt(path, nullptr)) {
        case TPathState::Present:
            return QFileInfo(path).isDir() ? QString() : path;
        case TPathState::Untold:
            return QString();
        case TPathState::Absent:
            break;
        }
        if (QFileInfo(path).isRoot() || QFileInfo(path).path() == path)
            return QString();
    }
}

// other/00484: the folder cannot be read, with the reason.
QString FolderCannotBeRead(const QString& folder, const QString& reason)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    return TextOrEnglish(GetLanguageText("other", "00484"), "The folder % cannot be read (&).")
        .replace(QLatin1Char('&'), reason)
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(folder));
}

} // namespace

std::optional<QFileInfoList> ListFolder(const QString& folder, TIfNoFolder ifNone, QString* error)
{
    const auto cannotRead = [&](int reason) {
        Fail(error, FolderCannotBeRead(folder, QString::fromLocal8Bit(std::strerror(reason))));
        return std::nullopt;
    };
    QString untold;
    switch (WhatStandsAt(folder, &untold)) {
    case TPathState::Untold:
        Fail(error, untold);
        return std::nullopt;
    case TPathState::Absent:
        if (ifNone == TIfNoFolder::HoldsNothing)
            return QFileInfoList();
        return cannotRead(ENOENT);
    case TPathState::Present:
        break;
    }
    // Each entry is looked at where it was listed, through the folder's descriptor: a folder that may be listed but
    // not searched gives its names and nothing about them, which the caller would take for entries that are neither
    // a file nor a folder, and pass over.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return cannotRead(errno);
    DIR* listing = ::fdopendir(descriptor);   // owns the descriptor from here on
    if (!listing) {
        const int reason = errno;
        ::close(descriptor);
        return cannotRead(reason);
    }
    const QDir parent(folder);
    QFileInfoList entries;
    int failure = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            failure = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info {};
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;   // removed since it was listed
            failure = errno;
            break;
        }
        entries << QFileInfo(parent.filePath(QFile::decodeName(entry->d_name)));
    }
    ::closedir(listing);
    if (failure != 0)
        return cannotRead(failure);
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });
    return entries;
}

bool WalkFolderTree(const QString& folder, TIfNoFolder ifNone,
                    const std::function<bool(const QFileInfo& entry)>& visit, QString* error)
{
    QString why;
    const std::optional<QFileInfoList> entries = ListFolder(folder, ifNone, &why);
    if (!entries)
        return Fail(error, why);
    bool whole = true;
    for (const QFileInfo& entry : *entries)
        if (visit(entry) && entry.isDir() && !entry.isSymLink()
            && !WalkFolderTree(entry.filePath(), TIfNoFolder::HoldsNothing, visit, whole ? error : nullptr))
            whole = false;
    return whole;
}

std::optional<QString> FindInFolder(const QString& folder, const QString& name, QString* error)
{
    const QString exact = QDir(folder).filePath(name);
    QString untold;
    switch (WhatStandsAt(exact, &untold)) {
    case TPathState::Present:
        return exact;
    case TPathState::Untold:
        Fail(error, untold);
        return std::nullopt;
    case TPathState::Absent:
        break;
    }
    const std::optional<QFileInfoList> entries = ListFolder(folder, TIfNoFolder::HoldsNothing, error);
    if (!entries)
        return std::nullopt;
    for (const QFileInfo& entry : *entries)
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    return QString();
}

bool MakeFolder(const QString& folder, QString* error)
{
    std::error_code failed;
    std::filesystem::create_directories(PathOf(folder), failed);
    if (!failed && QFileInfo(folder).isDir())
        return true;
    if (const QString inTheWay = WhatStandsInTheWay(folder); !inTheWay.isEmpty())
        return Fail(error, TextOrEnglish(GetLanguageText("other", "00485"),
                                         "The folder cannot be made: % stands in its way and is no folder. Remove "
                                         "or rename it.")
                               .replace(QLatin1Char('%'), QDir::toNativeSeparators(inTheWay)));
    return Fail(error, TextOrEnglish(GetLanguageText("other", "00486"), "The folder % cannot be made (&).")
                           .replace(QLatin1Char('&'), QString::fromLocal8Bit(failed.message()))
                           .replace(QLatin1Char('%'), QDir::toNativeSeparators(folder)));
}
