#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"

#include <QDir>
#include <QFile>

namespace StandaloneTransferFiles {

namespace {

// Adds one file to an upload; false, with the reason, when it cannot be sent.
bool AddTransferFile(TUploadSet& set, int kind, const QString& name, const QString& path, qint64 maxFile,
                     qint64 maxTotal, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!StandaloneWire::IsWireFileName(name) || path.isEmpty())
        return fail(QStringLiteral("\"%1\" cannot be sent: it is no safe file name").arg(name));
    QFile file;
    if (const QString refusal = OpenChosenFile(path, file); !refusal.isEmpty())
        return fail(refusal);
    if (file.size() > maxFile)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxFile));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    if (set.Data.size() + bytes.size() > maxTotal)
        return fail(QStringLiteral("the files add up to more than %1 bytes").arg(maxTotal));
    set.Files.append(StandaloneWire::TWireFile{kind, name, bytes.size()});
    set.Data += bytes;
    return true;
}

} // namespace

std::optional<TUploadSet> RoomUpload(const QStringList& rooms, qint64 maxFile, qint64 maxTotal, QString* error)
{
    if (!StandaloneRoomFiles::WriteAllFiles(rooms)) {
        if (error)
            *error = QStringLiteral("the room files cannot be written into %1").arg(UserFile::StandaloneRoomFiles);
        return std::nullopt;
    }
    TUploadSet set;
    QStringList names{StandaloneRoomFiles::RoomListName};
    for (const QString& room : rooms)
        names << StandaloneRoomFiles::RoomFileName(room);
    for (const QString& name : names)
        if (!AddTransferFile(set, 0, name, StandaloneRoomFiles::FilePath(name), maxFile, maxTotal, error))
            return std::nullopt;
    return set;
}

std::optional<TUploadSet> IconUpload(qint64 maxFile, qint64 maxTotal, QString* error)
{
    if (!StandaloneIconFiles::Prepare(error))
        return std::nullopt;
    const QDir folder(UserFilePath(UserFile::StandaloneIcons));
    TUploadSet set;
    const QStringList names = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (!AddTransferFile(set, 1, name, folder.filePath(name), maxFile, maxTotal, error))
            return std::nullopt;
    return set;
}

bool StoreDownload(const QString& folder, const QList<StandaloneWire::TWireFile>& files, const QByteArray& bytes,
                   QStringList* written, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    qint64 total = 0;
    for (const StandaloneWire::TWireFile& file : files)
        total += file.Size;
    if (bytes.size() < total)
        return fail(QStringLiteral("%1 of %2 bytes arrived").arg(bytes.size()).arg(total));
    if (!QDir().mkpath(UserFilePath(folder)))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(UserFilePath(folder)));
    // Every file is staged first; the files take their names together, also after a stop at any point (the next
    // start finishes what the journal recorded).
    TStagedFiles staged;
    QStringList paths;
    qint64 offset = 0;
    for (const StandaloneWire::TWireFile& file : files) {
        const QString path = DesignerFilePath(folder, file.Name);
        if (path.isEmpty() || !StandaloneWire::IsWireFileName(file.Name))
            return fail(QStringLiteral("\"%1\" is no safe file name").arg(file.Name));
        if (!staged.Add(folder, file.Name, bytes.mid(offset, file.Size)))
            return fail(QStringLiteral("%1 cannot be written").arg(path));
        offset += file.Size;
        paths << path;
    }
    if (!staged.Commit())
        return fail(staged.Committed()
                        ? QStringLiteral("the files could not all be put in place: they wait for the next start")
                        : QStringLiteral("the files' moves cannot be recorded in the project database"));
    if (written)
        *written = paths;
    return true;
}

} // namespace StandaloneTransferFiles
