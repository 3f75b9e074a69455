#include "foundation/program/zanFolderListing.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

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
// none does.
QString WhatStandsInTheWay(const QString& folder)
{
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());; path = QFileInfo(path).path()) {
        if (IsAnythingAt(path))
            return QFileInfo(path).isDir() ? QString() : path;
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

std::optional<QFileInfoList> ListFolder(const QString& folder, QString* error)
{
    if (!IsAnythingAt(folder))
        return QFileInfoList();
    QFileInfoList entries;
    std::error_code failed;
    for (std::filesystem::directory_iterator it(PathOf(folder), failed), end; !failed && it != end;
         it.increment(failed))
        entries << QFileInfo(QFile::decodeName(QByteArray::fromStdString(it->path().native())));
    if (failed) {
        Fail(error, FolderCannotBeRead(folder, QString::fromLocal8Bit(failed.message())));
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });
    return entries;
}

bool WalkFolderTree(const QString& folder, const std::function<bool(const QFileInfo& entry)>& visit, QString* error)
{
    QString why;
    const std::optional<QFileInfoList> entries = ListFolder(folder, &why);
    if (!entries)
        return Fail(error, why);
    bool whole = true;
    for (const QFileInfo& entry : *entries)
        if (visit(entry) && entry.isDir() && !entry.isSymLink()
            && !WalkFolderTree(entry.filePath(), visit, whole ? error : nullptr))
            whole = false;
    return whole;
}

std::optional<QString> FindInFolder(const QString& folder, const QString& name, QString* error)
{
    const QString exact = QDir(folder).filePath(name);
    if (IsAnythingAt(exact))
        return exact;
    const std::optional<QFileInfoList> entries = ListFolder(folder, error);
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
