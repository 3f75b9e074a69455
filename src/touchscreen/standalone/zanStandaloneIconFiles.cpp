/*
 * Gives a tool's on and off picture names, finds such a file in the user's icon folder and fills
 * that folder. The two names differ only in how far they are padded with zeros.
 */
#include "touchscreen/standalone/zanStandaloneIconFiles.h"

#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"

namespace StandaloneIconFiles {

QString OnPictureName(int tool)
{
    return QStringLiteral("%1.jpg").arg(tool + 1, 3, 10, QLatin1Char('0'));
}

QString OffPictureName(int tool)
{
    return QStringLiteral("%1.jpg").arg(tool + 1, 2, 10, QLatin1Char('0'));
}

QString PicturePath(const QString& fileName)
{
    return DesignerFilePath(UserFile::StandaloneIcons, fileName);
}

bool Prepare(QString* error)
{
    return CopyMissingShippedFiles(UserFile::StandaloneIcons, error);
}

} // namespace StandaloneIconFiles
