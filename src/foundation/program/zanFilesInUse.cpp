#include "foundation/program/zanFilesInUse.h"

#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct TInUseId {
    dev_t Device;
    ino_t Inode;
    bool operator==(const TInUseId&) const = default;
};

// Where a file is or would be: its folder's identity and its name.
struct TInUsePlace {
    TInUseId Folder;
    QByteArray Name;
    bool operator==(const TInUsePlace&) const = default;
};

struct TFileInUse {
    QString Path;                    // as the refusal names it
    std::optional<TInUseId> Id;      // what stands there, when anything does
    std::optional<TInUsePlace> Place;
};

std::optional<TInUseId> InUseIdAt(const QByteArray& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return TInUseId{info.st_dev, info.st_ino};
}

// The place a path names once the links at its end are followed (to a name that may not be there yet).
std::optional<TInUsePlace> InUsePlaceOf(QByteArray path)
{
    for (int links = 0; links < 40; ++links) {
        struct stat own {};
        char target[PATH_MAX];
        if (::lstat(path.constData(), &own) != 0 || !S_ISLNK(own.st_mode))
            break;
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length <= 0)
            break;
        const QByteArray named(target, length);
        const qsizetype slash = path.lastIndexOf('/');
        path = named.startsWith('/') || slash < 0 ? named : path.left(slash + 1) + named;
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    const std::optional<TInUseId> folder = InUseIdAt(slash < 0 ? QByteArray(".") : slash == 0 ? "/" : path.left(slash));
    if (!folder || name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    return TInUsePlace{*folder, name};
}

TFileInUse FileInUseAt(const QByteArray& path)
{
    return {QFile::decodeName(path), InUseIdAt(path), InUsePlaceOf(path)};
}

// What SQLite keeps or may make beside a database file at `path`.
void AddCompanionsInUse(std::vector<TFileInUse>& files, const QByteArray& path)
{
    for (const char* ending : {"-journal", "-wal", "-shm"})
        files.push_back(FileInUseAt(path + ending));
}

// Every regular file this process holds open for writing, but for those its writers build.
void AddFilesOpenForWriting(std::vector<TFileInUse>& files)
{
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return;
    const int own = ::dirfd(descriptors);
    while (const dirent* entry = ::readdir(descriptors)) {
        char* end = nullptr;
        const long descriptor = std::strtol(entry->d_name, &end, 10);
        struct stat info {};
        if (end == entry->d_name || *end != '\0' || descriptor == own || ::fstat(int(descriptor), &info) != 0
            || !S_ISREG(info.st_mode) || IsHeldByAWriterHere(info.st_dev, info.st_ino))
            continue;
        const int flags = ::fcntl(int(descriptor), F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
            continue;
        char target[PATH_MAX];
        const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + entry->d_name;
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        const QByteArray path = length > 0 ? QByteArray(target, length) : QByteArray();
        // A file removed meanwhile still counts by what it is; only a name that is a path brings a place and
        // companions.
        const bool named = path.startsWith('/') && !path.endsWith(" (deleted)");
        files.push_back({QFile::decodeName(path.isEmpty() ? link : path), TInUseId{info.st_dev, info.st_ino},
                         named ? InUsePlaceOf(path) : std::nullopt});
        if (named)
            AddCompanionsInUse(files, path);
    }
    ::closedir(descriptors);
}

} // namespace

QString FileInUseRefusal(const QString& target)
{
    if (target.isEmpty())
        return {};
    const QByteArray encoded = QFile::encodeName(target);
    const std::optional<TInUseId> id = InUseIdAt(encoded);
    const std::optional<TInUsePlace> place = InUsePlaceOf(encoded);
    std::vector<TFileInUse> files;
    const QByteArray backupTemplate = QFile::encodeName(UserFilePath(UserFile::BackupTemplate));
    files.push_back(FileInUseAt(backupTemplate));
    AddCompanionsInUse(files, backupTemplate);
    AddFilesOpenForWriting(files);
    for (const TFileInUse& file : files) {
        if ((id && file.Id == id) || (place && file.Place == place))
            return FillPlaceholders(
                TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06120")),
                              "The file % was not written: it is &, which the program has in use (the open "
                              "project, a file SQLite keeps beside it, the backup template or another file the "
                              "program holds open). Choose another file; nothing was written."),
                {{QLatin1Char('%'), QDir::toNativeSeparators(target)},
                 {QLatin1Char('&'), QDir::toNativeSeparators(file.Path)}});
    }
    return {};
}
