#include "touchscreen/design/zanDesignerFiles.h"

#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Characters a designer file name may not hold: separators and what the screens' file systems refuse, and ','
// which the screen's lists use between fields.
const QString DesignerNameForbidden = QStringLiteral("/\\:,|*?\"<>");

// Every folder the designer writes into, the icon list's scratch folder included.
QStringList DesignerFolders()
{
    return {UserFile::DesignerRoomPictures, UserFile::DesignerIcons,          UserFile::DesignerRoomFiles,
            UserFile::DesignerTimer,        UserFile::DesignerScreenPictures, UserFile::DesignerIconList + "/TMP",
            UserFile::DesignerReceivedFiles};
}

} // namespace

bool CopyMissingShippedFiles(const QString& folder, QString* error)
{
    const QDir shipped(ShippedFilePath(folder));
    const QString target = UserFilePath(folder);
    if (!QDir().mkpath(target)) {
        if (error)
            *error = target;
        return false;
    }
    if (QDir(target).canonicalPath() == shipped.canonicalPath())
        return true;   // a portable run keeps its shipped and its own files in one folder
    for (const QString& name : shipped.entryList(QDir::Files)) {
        if (!FindDesignerFile(folder, name).isEmpty())
            continue;
        if (!QFile::copy(shipped.filePath(name), target + '/' + name)) {
            if (error)
                *error = target + '/' + name;
            return false;
        }
    }
    return true;
}

bool PrepareDesignerFolders(QString* error)
{
    for (const QString& folder : DesignerFolders()) {
        const QString path = UserFilePath(folder);
        if (!QDir().mkpath(path)) {
            if (error)
                *error = path;
            return false;
        }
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
    const QDir dir(UserFilePath(folder));
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString DesignerFilePath(const QString& folder, const QString& name)
{
    if (!IsSafeDesignerFileName(name))
        return QString();
    const QString existing = FindDesignerFile(folder, name);
    return existing.isEmpty() ? UserFilePath(folder + '/' + name) : existing;
}

QString IconPicturePath(const QString& pictureName)
{
    const QString found = pictureName.isEmpty() ? QString() : FindDesignerFile(UserFile::DesignerIcons, pictureName);
    return found.isEmpty() ? UserFilePath(UserFile::DesignerIcons + '/' + DefaultIconPicture) : found;
}
