/*
 * Builds the link's uploads in memory and stores its downloads. Each upload builder first brings
 * its folder up to date, then passes every file through AddTransferFile, which checks the name and
 * the caps and appends to one set, so the file list and the bytes keep the same order. The first
 * failure drops the whole set. The way back cuts the received bytes by the listed sizes in that
 * same order, stages each file and commits once at the end.
 */
#include "touchscreen/standalone/link/zanStandaloneTransferFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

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
    // A ';' in a name would end its item early in the upload header, so a bad name stops the
    // upload before the file is opened.
    if (!StandaloneWire::IsWireFileName(name) || path.isEmpty())
        return fail(QStringLiteral("\"%1\" cannot be sent: it is no safe file name").arg(name));
    QFile file;
    if (const QString refusal = OpenChosenFile(path, file, maxFile); !refusal.isEmpty())
        return fail(refusal);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    // Checked before the append, so the set never grows past maxTotal, while reaching it exactly
    // is allowed: with a cap of 1000 and 900 bytes held, a file of 100 bytes fits and one of 101
    // is refused.
    if (set.Data.size() + bytes.size() > maxTotal)
        return fail(QStringLiteral("the files add up to more than %1 bytes").arg(maxTotal));
    // The size is that of the bytes just read, not of the folder entry, so the header built from
    // this list agrees with Data.
    set.Files.append(StandaloneWire::TWireFile{kind, name, bytes.size()});
    set.Data += bytes;
    return true;
}

} // namespace

std::optional<TUploadSet> RoomUpload(const QStringList& rooms, qint64 maxFile, qint64 maxTotal, QString* error)
{
    // The files are written before any is read, so the upload carries what the database holds now.
    // The reason is caught in a local text because it may come back empty, and then a general one
    // stands in.
    if (QString why; !StandaloneRoomFiles::WriteAllFiles(rooms, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("the room files cannot be written into %1")
                                         .arg(UserFile::StandaloneRoomFiles)
                                   : why;
        return std::nullopt;
    }
    TUploadSet set;
    // The list file goes first and the rooms follow in the caller's order. With no rooms the list
    // file is still sent alone.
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
    // Must run before the folder is listed, or the pictures it copies in would be left out of this
    // upload.
    if (!StandaloneIconFiles::Prepare(error))
        return std::nullopt;
    const std::optional<QFileInfoList> entries = ListFolder(UserFilePath(UserFile::StandaloneIcons), TIfNoFolder::HoldsNothing, error);
    // No value means the listing failed. A listing without pictures is no error: it gives an empty
    // set.
    if (!entries)
        return std::nullopt;
    QFileInfoList pictures;
    for (const QFileInfo& entry : *entries)
        if (entry.isFile() && !entry.isHidden()
            && entry.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0)
            pictures << entry;
    // Sorting without letter case makes the upload order independent of how the folder was listed:
    // "A.JPG" goes before "b.jpg".
    std::sort(pictures.begin(), pictures.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    TUploadSet set;
    for (const QFileInfo& picture : pictures)
        if (!AddTransferFile(set, 1, picture.fileName(), picture.filePath(), maxFile, maxTotal, error))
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
    // Too few bytes end the call before the folder is made or a file staged. Surplus bytes are
    // ignored: sizes 3 and 5 need 8 bytes, and of 10 received the last 2 stay unused.
    qint64 total = 0;
    for (const StandaloneWire::TWireFile& file : files)
        total += file.Size;
    if (bytes.size() < total)
        return fail(QStringLiteral("%1 of %2 bytes arrived").arg(bytes.size()).arg(total));
    if (QString why; !MakeFolder(UserFilePath(folder), &why))
        return fail(why);
    // Every file is staged first; the files take their names together, also after a stop at any point (the next
    // start finishes what the journal recorded).
    TStagedFiles staged;
    QStringList paths;
    qint64 offset = 0;
    for (const StandaloneWire::TWireFile& file : files) {
        // ParseFileList checks names too, but this function takes a list from any caller. A bad
        // name returns before Commit is reached.
        if (!StandaloneWire::IsWireFileName(file.Name))
            return fail(QStringLiteral("\"%1\" is no safe file name").arg(file.Name));
        QString why;
        const QString path = DesignerFilePath(folder, file.Name, &why);
        // The slice starts at the sum of the sizes before it: for sizes 3 and 5 the calls are
        // mid(0, 3) and mid(3, 5).
        if (path.isEmpty() || !staged.Add(folder, file.Name, bytes.mid(offset, file.Size), &why))
            return fail(why);
        offset += file.Size;
        paths << path;
    }
    // When Commit gives no reason, Committed() tells the two failures apart: moves already
    // recorded but not all carried out, and moves that were never recorded.
    if (QString why; !staged.Commit(&why)) {
        if (why.isEmpty())
            why = staged.Committed()
                      ? QStringLiteral("the files could not all be put in place: they wait for the next start")
                      : QStringLiteral("the files' moves cannot be recorded in the project database");
        return fail(why);
    }
    // Set only after the commit, so on failure the caller's list keeps its old content.
    if (written)
        *written = paths;
    return true;
}

} // namespace StandaloneTransferFiles
