/*
 * Turns a chosen picture file into a JPEG held in memory and, as a separate step, puts bytes under
 * a checked name into a designer folder. ConvertScreenPicture chains the two: it settles kind and
 * name first, then converts, then writes, so a refused name or a picture that does not decode
 * leaves the folder untouched. Each step signals failure by an empty result, and the caller's
 * error string is handed down to the step that fails.
 */
#include "touchscreen/pictures/zanDesignerPictureFiles.h"

#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerPictureReader.h"

#include <QFileInfo>

QByteArray ConvertPictureFile(const QString& sourcePath, TPictureKind kind, QSize size, QString* error)
{
    const std::optional<QByteArray> bytes = ReadDesignerPictureBytes(sourcePath, error);
    if (!bytes)
        return QByteArray();
    const QImage picture = DecodePictureOfKind(*bytes, kind, error);
    if (picture.isNull())
        return QByteArray();
    return BitmapToJPEG(StretchPictureToSize(picture, size), error);
}

QString WriteDesignerPicture(const QString& folder, const QString& name, const QByteArray& bytes, QString* error)
{
    const QString path = DesignerFilePath(folder, name);
    // A link would carry the write out of the folder: only plain files are replaced.
    if (path.isEmpty() || QFileInfo(path).isSymLink()) {
        if (error)
            *error = QStringLiteral("the name cannot be used as a file name");
        return QString();
    }
    // The folder has to exist before the write; if it cannot be made, the write is not tried.
    if (!MakeFolder(UserFilePath(folder), error) || !WriteWholeFile(path, bytes, error))
        return QString();
    return path;
}

std::optional<TScreenPicture> ConvertScreenPicture(const QString& chosenPath, QString* error)
{
    const QString fileName = QFileInfo(chosenPath.trimmed()).fileName();
    const TPictureKind kind = PictureKindOfName(fileName, true);
    if (kind == TPictureKind::Unknown) {
        if (error)
            *error = QStringLiteral("only BMP and JPEG pictures can be used");
        return std::nullopt;
    }
    // Cut at the first dot: "hall.v2.bmp" gives "hall" and is stored as "hall.jpg", while ".bmp"
    // gives an empty base and is refused below.
    const QString base = fileName.section('.', 0, 0);
    const QString name = base + QStringLiteral(".jpg");
    if (base.isEmpty() || !IsSafeDesignerFileName(name)) {
        if (error)
            *error = QStringLiteral("the name cannot be used as a file name");
        return std::nullopt;
    }
    const QByteArray jpeg = ConvertPictureFile(chosenPath.trimmed(), kind, ScreenPictureSize, error);
    if (jpeg.isEmpty())
        return std::nullopt;
    const QString path = WriteDesignerPicture(UserFile::DesignerScreenPictures, name, jpeg, error);
    if (path.isEmpty())
        return std::nullopt;
    // The name comes from the path that was written, not from `name`, so it matches the file on
    // disk.
    return TScreenPicture{path, QFileInfo(path).fileName(), qint64(jpeg.size())};
}
