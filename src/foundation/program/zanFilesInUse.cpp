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

namespace {

struct TInUseId {
    dev_t Device;
    ino_t Inode;
    bool operator==(const TInUseId&) const = default;
};

std::optional<TInUseId> InUseIdAt(const QByteArray& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return TInUseId{info.st_dev, info.st_ino};
}

// A path's folder and its own name.
std::pair<QByteArray, QByteArray> SplitInUsePath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return {slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// What a write to `target` would replace: what stands there (through its links), and where the file is or would be
// once the links at the path's end are followed (to a name that may not be there yet): its folder's identity and
// its name.
struct TWriteTarget {
    std::optional<TInUseId> Id;
    std::optional<TInUseId> Folder;
    QByteArray Name;

    explicit TWriteTarget(QByteArray path) : Id(InUseIdAt(path))
    {
        for (int links = 0; links < 40; ++links) {
            struct stat own {};
            char named[PATH_MAX];
            if (::lstat(path.constData(), &own) != 0 || !S_ISLNK(own.st_mode))
                break;
            const ssize_t length = ::readlink(path.constData(), named, sizeof named);
            if (length <= 0)
                break;
            const QByteArray link(named, length);
            path = link.startsWith('/') || !path.contains('/') ? link : SplitInUsePath(path).first + '/' + link;
        }
        const auto [folder, name] = SplitInUsePath(path);
        if (!name.isEmpty() && name != "." && name != "..") {
            Folder = InUseIdAt(folder);
            Name = name;
        }
    }

    // The file it is when it is the file at `path` (a database's path, as the system names it, of identity `id`) or
    // a file SQLite keeps or may make beside it: told by what stands there, or by its name in that folder. Empty when
    // it is neither.
    QByteArray FileInUse(const QByteArray& path, const std::optional<TInUseId>& id) const
    {
        if (Id && id == Id)
            return path;
        const auto [folder, name] = SplitInUsePath(path);
        const bool named = Name == name || Name == name + "-journal" || Name == name + "-wal" || Name == name + "-shm";
        return named && Folder && InUseIdAt(folder) == Folder ? folder + '/' + Name : QByteArray();
    }
};

// The file this process holds open for writing that `target` is (or lies beside), by the name the system gives it;
// empty when none. A file its own writers build is left out.
QString OpenFileAt(const TWriteTarget& target)
{
    DIR* descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return {};
    const int own = ::dirfd(descriptors);
    QString found;
    while (const dirent* entry = found.isEmpty() ? ::readdir(descriptors) : nullptr) {
        char* end = nullptr;
        const long descriptor = std::strtol(entry->d_name, &end, 10);
        struct stat info {};
        if (end == entry->d_name || *end != '\0' || descriptor == own || ::fstat(int(descriptor), &info) != 0
            || !S_ISREG(info.st_mode) || IsHeldByAWriterHere(info.st_dev, info.st_ino))
            continue;
        const int flags = ::fcntl(int(descriptor), F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
            continue;
        char named[PATH_MAX];
        const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + entry->d_name;
        const ssize_t length = ::readlink(link.constData(), named, sizeof named);
        // A file removed meanwhile is told by what it is only.
        QByteArray path = length > 0 ? QByteArray(named, length) : link;
        if (!path.startsWith('/') || path.endsWith(" (deleted)"))
            path = link;
        found = QFile::decodeName(target.FileInUse(path, TInUseId{info.st_dev, info.st_ino}));
    }
    ::closedir(descriptors);
    return found;
}

} // namespace

QString FileInUseRefusal(const QString& target)
{
    if (target.isEmpty())
        return {};
    const TWriteTarget write(QFile::encodeName(target));
    const QByteArray backupTemplate = QFile::encodeName(UserFilePath(UserFile::BackupTemplate));
    QString inUse = QFile::decodeName(write.FileInUse(backupTemplate, InUseIdAt(backupTemplate)));
    if (inUse.isEmpty())
        inUse = OpenFileAt(write);
    if (inUse.isEmpty())
        return {};
    return FillPlaceholders(TextOrEnglish(GetLanguageText(QStringLiteral("other"), QStringLiteral("06120")),
                                          "The file % was not written: it is &, which the program has in use (the "
                                          "open project, a file SQLite keeps beside it, the backup template or "
                                          "another file the program holds open). Choose another file; nothing was "
                                          "written."),
                            {{QLatin1Char('%'), QDir::toNativeSeparators(target)},
                             {QLatin1Char('&'), QDir::toNativeSeparators(inUse)}});
}
