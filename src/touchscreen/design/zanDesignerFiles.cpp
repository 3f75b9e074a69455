#include "touchscreen/design/zanDesignerFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Characters a designer file name may not hold: separators and what the screens' file systems refuse, and ','
// which the screens' lists use between fields.
const QString DesignerNameForbidden = QStringLiteral("/\\:,|*?\"<>");

} // namespace

QStringList DesignerFolders()
{
    return {UserFile::DesignerRoomPictures, UserFile::DesignerIcons,          UserFile::DesignerRoomFiles,
            UserFile::DesignerTimer,        UserFile::DesignerScreenPictures, UserFile::DesignerIconList + "/TMP",
            UserFile::DesignerReceivedFiles};
}

namespace {

// Whether the file at `path` is a cut copy of the shipped one (empty, or its first bytes only), as a copy that was
// stopped part way left it: written again whole. A whole picture that differs is one the user or a screen put there.
// Only a file shorter than the shipped one is read: a whole copy, the one met at every call, is not.
bool IsCutCopyOf(const QString& path, const QFileInfo& shipped)
{
    if (QFileInfo(path).size() >= shipped.size())
        return false;
    const std::optional<QByteArray> there = ReadChosenFile(path, FileBound::ScreenFile);
    const std::optional<QByteArray> whole = ReadChosenFile(shipped.filePath(), FileBound::ScreenFile);
    return there && whole && there->size() < whole->size() && whole->startsWith(*there);
}

} // namespace

bool CopyMissingShippedFiles(const QString& folder, QString* error)
{
    const QString shipped = ShippedFilePath(folder);
    const QString target = UserFilePath(folder);
    if (!MakeFolder(target, error))
        return false;
    if (QDir(target).canonicalPath() == QDir(shipped).canonicalPath())
        return true;   // a portable run keeps its shipped and its own files in one folder
    const std::optional<QFileInfoList> files = ListFolder(shipped, TIfNoFolder::HoldsNothing, error);
    if (!files)
        return false;
    QStringList written;
    for (const QFileInfo& file : *files) {
        if (!file.isFile())
            continue;
        const std::optional<QString> existing = FindInFolder(target, file.fileName(), error);
        if (!existing)
            return false;
        if (!existing->isEmpty() && !IsCutCopyOf(*existing, file))
            continue;
        // Each written whole, the copy flushed to the disk at its end.
        const QString place = existing->isEmpty() ? target + '/' + file.fileName() : *existing;
        if (!CopyChosenFile(file.filePath(), place, FileBound::ScreenFile, error, {.Synced = false}))
            return false;
        written << place;
    }
    if (!written.isEmpty())
        written << target;
    return SyncWrittenFiles(written, error);
}

bool PrepareDesignerFolders(QString* error)
{
    for (const QString& folder : DesignerFolders()) {
        if (!MakeFolder(UserFilePath(folder), error))
            return false;
    }
    return CopyMissingShippedFiles(UserFile::DesignerIcons, error);
}

bool IsSafeDesignerFileName(const QString& name)
{
    if (name.isEmpty() || name.size() > DesignerFileNameMaxLength || name != name.trimmed() || name == "."
        || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name)
        if (DesignerNameForbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString FindDesignerFile(const QString& folder, const QString& name)
{
    if (!IsSafeDesignerFileName(name))
        return QString();
    return FindInFolder(UserFilePath(folder), name).value_or(QString());
}

QString DesignerFilePath(const QString& folder, const QString& name, QString* error)
{
    if (!IsSafeDesignerFileName(name)) {
        if (error)
            *error = QStringLiteral("\"%1\" is no safe file name").arg(name);
        return QString();
    }
    const std::optional<QString> existing = FindInFolder(UserFilePath(folder), name, error);
    if (!existing)
        return QString();
    return existing->isEmpty() ? UserFilePath(folder + '/' + name) : *existing;
}

QString IconPicturePath(const QString& pictureName)
{
    const QString found = pictureName.isEmpty() ? QString() : FindDesignerFile(UserFile::DesignerIcons, pictureName);
    return found.isEmpty() ? UserFilePath(UserFile::DesignerIcons + '/' + DefaultIconPicture) : found;
}
