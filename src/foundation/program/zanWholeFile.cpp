#include "foundation/program/zanWholeFile.h"

#include "foundation/program/zanFilesInUse.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// What the name of a file being built holds after its target's name, and what SQLite keeps beside a database file.
const QString BuildingMark = QStringLiteral(".writing-");
const char* const SqliteCompanions[] = {"-journal", "-wal", "-shm"};

// What every building file's name of the target begins with: hidden, and telling what it is should it ever be seen.
QString BuildingPrefixFor(const QFileInfo& target)
{
    return QStringLiteral(".") + target.fileName() + BuildingMark;
}

// The building files this process holds, by file: the sweep never opens one (closing that descriptor would drop the
// locks SQLite keeps on it), and never takes one for abandoned.
struct TFileId {
    dev_t Device;
    ino_t Inode;
    bool operator==(const TFileId&) const = default;
};
std::mutex heldMutex;
std::vector<TFileId>& HeldHere()
{
    static std::vector<TFileId> held;
    return held;
}

std::optional<TFileId> IdOf(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return std::nullopt;
    return TFileId{info.st_dev, info.st_ino};
}

void NoteHeld(int descriptor, bool held)
{
    const std::optional<TFileId> id = IdOf(descriptor);
    if (!id)
        return;
    const std::lock_guard lock(heldMutex);
    std::vector<TFileId>& files = HeldHere();
    if (held)
        files.push_back(*id);
    else if (const auto found = std::find(files.begin(), files.end(), *id); found != files.end())
        files.erase(found);
}

bool IsHeldHere(const struct stat& info)
{
    const std::lock_guard lock(heldMutex);
    const std::vector<TFileId>& files = HeldHere();
    return std::find(files.begin(), files.end(), TFileId{info.st_dev, info.st_ino}) != files.end();
}

std::map<QString, std::function<bool(const QString&)>>& Keepers()
{
    static std::map<QString, std::function<bool(const QString&)>> keepers;
    return keepers;
}

bool IsKept(const QString& path)
{
    for (const auto& [journal, keeps] : Keepers())
        if (keeps(path))
            return true;
    return false;
}

// Takes the lock a writer holds on its file, waiting for a sweep that looks at it (it holds it only for a moment).
bool Lock(int descriptor, int how)
{
    for (;;) {
        if (::flock(descriptor, how) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Whether `path` still names the file open on `descriptor`.
bool StillNames(const QByteArray& path, int descriptor)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0
           && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void RemoveSqliteCompanions(const QByteArray& path)
{
    for (const char* ending : SqliteCompanions)
        ::unlink((path + ending).constData());
}

// Removes the building file or folder at `path` when no writer holds it: one a killed program left. A writer holds
// its file locked from its first byte, and the lock goes with its process.
bool RemoveIfAbandoned(const QByteArray& path)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0 || IsHeldHere(named)
        || (!S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)))
        return false;   // gone, this process's own, or a link or anything else: not one of a writer's
    const bool folder = S_ISDIR(named.st_mode);
    const int descriptor =
        ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (descriptor < 0)
        return false;   // a file the program may not read: not one of its own
    bool removed = false;
    // The name must still be that file's when it goes: a writer may have put it in place meanwhile.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && StillNames(path, descriptor)
        && !IsKept(QFile::decodeName(path))) {
        if (folder) {
            removed = RemoveTree(QFile::decodeName(path));
        } else {
            removed = ::unlink(path.constData()) == 0;
            RemoveSqliteCompanions(path);
        }
    }
    ::close(descriptor);
    return removed;
}

// What SQLite keeps beside a database (its file's name and one of SQLite's endings): never held by a lock of ours,
// it goes only with its file.
bool IsCompanion(const QByteArray& path)
{
    for (const char* ending : SqliteCompanions)
        if (path.endsWith(ending))
            return true;
    return false;
}

// What SQLite left beside a building file that is gone.
bool IsOrphanedCompanion(const QByteArray& path)
{
    for (const char* ending : SqliteCompanions) {
        if (!path.endsWith(ending))
            continue;
        struct stat main {};
        struct stat companion {};
        const QByteArray mainPath = path.chopped(qsizetype(std::strlen(ending)));
        return ::lstat(mainPath.constData(), &main) != 0 && errno == ENOENT
               && ::lstat(path.constData(), &companion) == 0 && S_ISREG(companion.st_mode) && !IsKept(QFile::decodeName(mainPath));
    }
    return false;
}

// Whether the open of a file without a name failed only because the system or the file system has none.
bool HasNoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Whether a link() failed because the file system makes no links (a FAT disk, many network shares).
bool HasNoLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Renames without replacing what stands at `to`; where the file system cannot, a link and an unlink do the same,
// and where it makes no links either, a rename once nothing stands there.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (!HasNoLinks(errno))
        return errno;
    struct stat there {};
    if (::lstat(to.constData(), &there) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// The file a settings file's link names, when it is a regular file of the user's own; else the target itself.
QString PlaceOf(const QString& target, bool throughLink)
{
    const QByteArray path = Encoded(target);
    struct stat named {};
    if (!throughLink || ::lstat(path.constData(), &named) != 0 || !S_ISLNK(named.st_mode))
        return target;
    char resolved[PATH_MAX];
    struct stat file {};
    if (!::realpath(path.constData(), resolved) || ::stat(resolved, &file) != 0 || !S_ISREG(file.st_mode)
        || file.st_uid != ::geteuid())
        return target;
    return QFile::decodeName(resolved);
}

} // namespace

bool IsHeldByAWriterHere(dev_t device, ino_t inode)
{
    struct stat info {};
    info.st_dev = device;
    info.st_ino = inode;
    return IsHeldHere(info);
}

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

QString BuildingNameBeside(const QString& place)
{
    // A name that nothing else uses.
    const QFileInfo info(place);
    return info.path() + QLatin1Char('/') + BuildingPrefixFor(info)
           + QString::number(QRandomGenerator::global()->generate64(), 36);
}

TBuildingFolderHold::TBuildingFolderHold(const QString& folder)
{
    const QByteArray path = Encoded(folder);
    const int opened = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return;
    if (!Lock(opened, LOCK_EX) || !StillNames(path, opened)) {
        ::close(opened);
        return;
    }
    descriptor_ = opened;
    NoteHeld(descriptor_, true);
}

TBuildingFolderHold::~TBuildingFolderHold()
{
    if (descriptor_ < 0)
        return;
    NoteHeld(descriptor_, false);
    ::close(descriptor_);
}

bool IsBuildingFileName(const QString& name)
{
    return name.startsWith(QLatin1Char('.')) && name.indexOf(BuildingMark, 1) > 1;
}

void RemoveAbandonedBuildingFiles(const QString& target)
{
    // Names are compared as bytes, not as a pattern: a file name may hold '*' or '['.
    const QFileInfo info(target);
    DIR* folder = ::opendir(Encoded(info.path()).constData());
    if (!folder)
        return;
    const QByteArray prefix = Encoded(BuildingPrefixFor(info));
    const QByteArray base = Encoded(info.path()) + '/';
    std::vector<QByteArray> found;
    while (const dirent* entry = ::readdir(folder))
        if (QByteArray::fromRawData(entry->d_name, qsizetype(std::strlen(entry->d_name))).startsWith(prefix))
            found.push_back(base + entry->d_name);
    ::closedir(folder);
    // The files first, then what SQLite left beside those that are gone.
    for (const QByteArray& path : found)
        if (!IsCompanion(path))
            RemoveIfAbandoned(path);
    for (const QByteArray& path : found)
        if (IsOrphanedCompanion(path))
            ::unlink(path.constData());
}

bool RemoveIfAbandonedBuildingFile(const QString& path)
{
    const QByteArray encoded = Encoded(path);
    if (IsCompanion(encoded))
        return IsOrphanedCompanion(encoded) && ::unlink(encoded.constData()) == 0;
    return RemoveIfAbandoned(encoded);
}

void KeepBuildingFilesWhere(const QString& journal, std::function<bool(const QString& path)> keeps)
{
    Keepers()[journal] = std::move(keeps);
}

QString PlaceNameOfBuildingFile(const QString& name)
{
    return IsBuildingFileName(name) ? name.mid(1, name.lastIndexOf(BuildingMark) - 1) : QString();
}

bool SyncWrittenFiles(const QStringList& paths, QString* error)
{
    for (const QString& path : paths) {
        const int descriptor = ::open(Encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool synced = descriptor >= 0 && ::fdatasync(descriptor) == 0;
        const int failed = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        if (!synced) {
            if (error)
                *error = CannotWriteFile(path, failed);
            return false;
        }
    }
    return true;
}

TWholeFileWriter::TWholeFileWriter(QString target, TWholeFileOptions options)
    : target_(std::move(target)), place_(PlaceOf(target_, options.ThroughLink)), options_(options)
{
}

TWholeFileWriter::~TWholeFileWriter()
{
    // The name goes while the file is still held, so that no sweep meets it unlocked.
    if (!committed_ && !handedOver_ && !named_.isEmpty()) {
        const QByteArray named = Encoded(named_);
        ::unlink(named.constData());
        RemoveSqliteCompanions(named);
    }
    Close();
}

void TWholeFileWriter::Close()
{
    if (descriptor_ < 0)
        return;
    NoteHeld(descriptor_, false);
    ::close(descriptor_);
    descriptor_ = -1;
}

bool TWholeFileWriter::Fail(int error)
{
    if (error_.isEmpty())
        error_ = CannotWriteFile(target_, error);
    return false;
}

bool TWholeFileWriter::RefusesFileInUse()
{
    if (options_.OwnFileInUse || !error_.isEmpty())
        return !error_.isEmpty();
    error_ = FileInUseRefusal(target_);
    return !error_.isEmpty();
}

bool TWholeFileWriter::Open()
{
    // Before anything is made beside it.
    if (RefusesFileInUse())
        return false;
    const QByteArray folder = Encoded(QFileInfo(place_).path());
    // Without a name, where the system can name it later (through /proc): a killed program leaves nothing. Nobody
    // else can reach it, so it is held before it has a name.
    if (::access("/proc/self/fd", X_OK) == 0) {
        descriptor_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && !HasNoUnnamedFiles(errno))
            return Fail(errno);
        if (descriptor_ >= 0)
            Lock(descriptor_, LOCK_EX);
    }
    if (descriptor_ < 0)
        RemoveAbandonedBuildingFiles(place_);
    while (descriptor_ < 0) {
        const QString name = BuildingNameBeside(place_);
        const QByteArray encoded = Encoded(name);
        const int made = ::open(encoded.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (made < 0 && errno == EEXIST)
            continue;
        if (made < 0)
            return Fail(errno);
        // Held before anything is written; a sweep that looked at it between the open and the lock may have taken it
        // for abandoned: then another one is made.
        if (!Lock(made, LOCK_EX) || !StillNames(encoded, made)) {
            ::close(made);
            continue;
        }
        descriptor_ = made;
        named_ = name;
    }
    NoteHeld(descriptor_, true);
    // A file replaced keeps its permissions.
    struct stat existing {};
    if (options_.ReplaceExisting && ::lstat(Encoded(place_).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(descriptor_, existing.st_mode & 07777);
    return true;
}

bool TWholeFileWriter::Write(const char* data, qint64 size)
{
    if (!error_.isEmpty() || committed_ || (descriptor_ < 0 && !Open()))
        return false;
    if (size > 0)
        staged_ = false;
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

bool TWholeFileWriter::Name(bool mayTakePlace)
{
    // What killed writes of this target left goes before this one takes a name: one is left at most, and only until
    // the target is written again. A file without a name takes the target's at once where nothing stands there (or
    // must not be replaced): no name of its own is ever seen. Else it gets one beside the target, from which a rename
    // puts it in place.
    RemoveAbandonedBuildingFiles(place_);
    const QByteArray own = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor_);
    struct stat existing {};
    const QByteArray place = Encoded(place_);
    if (mayTakePlace && (!options_.ReplaceExisting || ::lstat(place.constData(), &existing) != 0)) {
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, place.constData(), AT_SYMLINK_FOLLOW) == 0) {
            committed_ = true;
            return true;
        }
        if (errno != EEXIST || !options_.ReplaceExisting)
            return Fail(errno);
    }
    for (;;) {
        const QString name = BuildingNameBeside(place_);
        if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, Encoded(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
}

QString TWholeFileWriter::BuildingPath()
{
    if (!error_.isEmpty() || committed_ || (descriptor_ < 0 && !Open()) || (named_.isEmpty() && !Name(false)))
        return QString();
    return named_;
}

bool TWholeFileWriter::Stage()
{
    if (!error_.isEmpty() || committed_ || (descriptor_ < 0 && !Open()))
        return false;
    if (options_.Synced && ::fdatasync(descriptor_) != 0)
        return Fail(errno);
    staged_ = !BuildingPath().isEmpty();
    return staged_;
}

bool TWholeFileWriter::Commit()
{
    if (committed_)
        return true;
    // Checked once more before it takes the place: a file the program opened since the first byte is kept too.
    if (!error_.isEmpty() || handedOver_ || (descriptor_ < 0 && !Open()) || RefusesFileInUse())
        return false;
    // A staged file is on the disk already.
    if (options_.Synced && !staged_ && ::fdatasync(descriptor_) != 0)
        return Fail(errno);
    if (named_.isEmpty() && !Name(true))
        return false;
    // Some file systems report a failed write only when the file is closed: the descriptor written through is closed
    // before the rename, the file staying held through another one until the rename has put it in place.
    const int holding = committed_ ? -1 : ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (!committed_ && holding < 0)
        return Fail(errno);
    NoteHeld(descriptor_, false);
    const int closed = ::close(descriptor_);
    const int closeError = errno;
    descriptor_ = holding;
    if (descriptor_ >= 0)
        NoteHeld(descriptor_, true);
    if (closed != 0) {
        if (committed_ && named_.isEmpty())
            ::unlink(Encoded(place_).constData());   // it took the target's name, but is not sure to be whole
        committed_ = false;
        return Fail(closeError);
    }
    if (committed_)
        return true;
    const QByteArray from = Encoded(named_);
    const QByteArray to = Encoded(place_);
    if (options_.ReplaceExisting) {
        if (::rename(from.constData(), to.constData()) != 0)
            return Fail(errno);
    } else if (const int failed = RenameNoReplace(from, to); failed != 0) {
        return Fail(failed);
    }
    committed_ = true;
    Close();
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
    // The building file is made at the first write, even of no bytes; it goes with the writer.
    TWholeFileWriter probe(target);
    if (probe.Write(nullptr, 0))
        return true;
    if (error)
        *error = probe.Error();
    return false;
}
