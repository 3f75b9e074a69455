/*
 * Resolves paths against two roots, one for shipped files and one for the user's. Each root is a
 * text in memory that stays empty until a setter or the first request fills it, and the path
 * helpers ask for it on every call. Changing a root therefore affects later look-ups only, not
 * paths already handed out.
 */
#include "foundation/program/zanProgramDir.h"

#include "foundation/program/zanFolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Empty means undecided; afterwards it holds either a chosen folder or the remembered default.
QString shippedOverride;
QString userOverride;

// Installed, the executable is <prefix>/bin/tavix and its files are in <prefix>/share/tavix.
const QString InstalledDataFromBin = QStringLiteral("../share/tavix");
// Every shipped tree has the schema: it tells a data folder from any other.
const QString ShippedMarker = QStringLiteral("Database/schema");

bool HoldsShippedFiles(const QString& dir)
{
    return QFileInfo(QDir(dir).filePath(ShippedMarker)).isDir();
}

QString DefaultShippedDir()
{
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(QDir(binDir).filePath(InstalledDataFromBin));
    // With the binary in /usr/bin this tests /usr/share/tavix/Database/schema; without that
    // folder, /usr/bin itself is the root.
    return HoldsShippedFiles(installed) ? installed : binDir;
}

} // namespace

QString ShippedDir()
{
    // Looked up once: every window's layout and text goes through here.
    if (shippedOverride.isEmpty())
        shippedOverride = DefaultShippedDir();
    return shippedOverride;
}

QString ProgramShippedDir()
{
    return DefaultShippedDir();
}

QString UserDir()
{
    if (userOverride.isEmpty())
        userOverride = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return userOverride;
}

void SetShippedDir(const QString& dir)
{
    // Made absolute now, so a later change of working directory cannot move the root. Empty is
    // kept apart because QDir("") means the current directory.
    shippedOverride = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

void SetUserDir(const QString& dir)
{
    userOverride = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

void UseDataDir(const QString& dir)
{
    SetUserDir(dir);
    // Without the schema folder, the shipped root stays as it was.
    if (!dir.isEmpty() && HoldsShippedFiles(dir))
        SetShippedDir(dir);
}

QString ShippedFilePath(const QString& relative)
{
    return QDir(ShippedDir()).filePath(relative);
}

QString UserFilePath(const QString& relative)
{
    return QDir(UserDir()).filePath(relative);
}

bool PrepareUserDir(QString* error)
{
    for (const QString& file : {UserFile::ProjectDatabase, UserFile::LanguageChoice}) {
        if (!MakeFolder(QFileInfo(UserFilePath(file)).path(), error))
            return false;
    }
    return true;
}

QString IconFilePath(const QString& relative)
{
    const QString chosen = UserFilePath(UserFile::Icons + '/' + relative);
    return QFileInfo::exists(chosen) ? chosen : ShippedFilePath(QStringLiteral("Icon/") + relative);
}

bool IsSafeFileName(const QString& name)
{
    // Refusing ".." anywhere also turns down harmless names such as "a..b".
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..")
           && name != ".";
}
