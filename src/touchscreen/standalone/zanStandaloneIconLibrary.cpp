/*
 * Swaps one picture of the icon library for a file the installer picks. The file is read, checked
 * for the JPEG start bytes, decoded and measured before the folder is touched, and the first check
 * that fails returns its reason.
 */
#include "touchscreen/standalone/zanStandaloneIconLibrary.h"

#include "touchscreen/design/zanDesignerPictureReader.h"
#include "foundation/program/zanWholeFile.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"

#include <QImage>

namespace StandaloneIconLibrary {

QString SizeFault(const QImage& picture)
{
    // Only one reason is given: a picture 80 wide and 90 high is told about its height alone, and
    // 77 by 87 passes.
    if (picture.height() > MostPictureHeight)
        return QStringLiteral("The Height of Picture can not be more than %1pix").arg(MostPictureHeight);
    if (picture.width() != PictureWidth)
        return QStringLiteral("The width of Picture must be %1pix").arg(PictureWidth);
    return {};
}

QString ReplacePicture(int tool, bool isOn, const QString& chosenPath)
{
    const std::optional<QByteArray> read = ReadDesignerPictureBytes(chosenPath);
    if (!read)
        return QStringLiteral("%1 can not be read").arg(chosenPath);
    const QByteArray& bytes = *read;
    // The screen reads JPEG pictures only, whatever the file is called.
    if (!bytes.startsWith("\xFF\xD8"))
        return QStringLiteral("%1 is no JPEG picture").arg(chosenPath);
    QString reason;
    const QImage picture = DecodeDesignerPicture(bytes, &reason);
    if (picture.isNull())
        return reason;
    if (const QString fault = SizeFault(picture); !fault.isEmpty())
        return fault;
    using namespace StandaloneIconFiles;
    QString error;
    if (!Prepare(&error))
        return error;
    const QString target = PicturePath(isOn ? OnPictureName(tool) : OffPictureName(tool));
    if (target.isEmpty())
        return QStringLiteral("%1 can not be written").arg(target);
    QString why;
    // The bytes of the chosen file are stored as they were read; the decoded picture served only
    // for the checks, so no second JPEG compression takes place.
    WriteWholeFile(target, bytes, &why);
    return why;
}

} // namespace StandaloneIconLibrary
