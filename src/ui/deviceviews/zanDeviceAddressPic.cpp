#include "ui/deviceviews/zanDeviceAddressPic.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace {

// The picture's path in pic/ for a file to be written or deleted: a folder that cannot be read to look for the
// file in another letter case throws, naming it.
QString WrittenPicturePath(const QString& picName)
{
    QString why;
    const QString path = PictureFilePath(picName, &why);
    if (path.isEmpty() && !why.isEmpty())
        throw EZanError(why);
    return path;
}

// A name in pic/ that no file has yet, case ignored.
QString FreePictureName(const QString& wanted)
{
    const QFileInfo info(wanted);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString name = wanted;
    for (int n = 1; QFileInfo::exists(WrittenPicturePath(name)); ++n)
        name = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix);
    return name;
}

// Another address or a model still shows the file.
bool IsPictureNamedElsewhere(const QString& picName, quint8 subNetID, quint8 deviceID)
{
    return HasRows(QStringLiteral("select PicName from tblPic where lower(PicName)=lower(?) and "
                                  "not (SubNetID=? and DeviceID=?) limit 1"),
                   {picName, subNetID, deviceID})
           || HasRows(QStringLiteral("select DeviceType from defDeviceType where lower(PicName)=lower(?) limit 1"),
                      {picName});
}

bool StorePicName(quint8 subNetID, quint8 deviceID, const QString& name)
{
    return RunInTransaction([&] {
        if (HasRows(QStringLiteral("select SubNetID from tblPic where SubNetID=? and DeviceID=?"), {subNetID, deviceID}))
            return ExecSQL(QStringLiteral("update tblPic set PicName=? where SubNetID=? and DeviceID=?"),
                           {name, subNetID, deviceID});
        return ExecSQL(QStringLiteral("insert into tblPic (SubNetID, DeviceID, PicName) values (?, ?, ?)"),
                       {subNetID, deviceID, name});
    });
}

} // namespace

QString AddressPicName(quint8 subNetID, quint8 deviceID)
{
    QString picName;
    GetSearchResultFrmDB(QStringLiteral("select PicName from tblPic where SubNetID=? and DeviceID=?"),
                         QStringLiteral("PicName"), QString(), picName, {subNetID, deviceID});
    return picName;
}

void ShowAddressPic(QLabel* image, QLabel* title, quint8 subNetID, quint8 deviceID)
{
    image->clear();
    title->clear();
    const QString picName = AddressPicName(subNetID, deviceID);
    const QString path = PictureFilePath(picName);
    if (picName.isEmpty() || path.isEmpty())
        return;
    const QPixmap picture = ReadPixmapFor(path, image);   // none for a missing file
    if (picture.isNull())
        return;
    title->setText(picName);
    image->setPixmap(picture);
}

bool UpLoadAddressPic(QWidget* owner, quint8 subNetID, quint8 deviceID)
{
    const QString source = ChoosePictureFile(owner, QStringLiteral("All (*.jpg *.jpeg *.bmp *.png *.ico);;*.jpg;;"
                                                                   "*.jpeg;;*.bmp;;*.png;;*.ico"));
    if (source.isEmpty())
        return false;
    const QString wanted = QFileInfo(source).fileName();
    if (!IsSafeFileName(wanted))
        return false;
    if (QString why; !MakeFolder(PictureFolder(), &why))
        throw EZanError(why);
    const QString former = AddressPicName(subNetID, deviceID);
    const QString name = FreePictureName(wanted);
    const QString target = WrittenPicturePath(name);
    if (QString why; !CopyPictureFile(source, target, &why))
        throw EZanError(why);
    if (!StorePicName(subNetID, deviceID, name)) {
        QFile::remove(target);
        return false;
    }
    if (!former.isEmpty() && IsSafeFileName(former) && !IsPictureNamedElsewhere(former, subNetID, deviceID))
        QFile::remove(WrittenPicturePath(former));
    return true;
}

bool DeleteAddressPic(quint8 subNetID, quint8 deviceID)
{
    const QString picName = AddressPicName(subNetID, deviceID);
    if (picName.isEmpty() || !IsSafeFileName(picName))
        return false;
    if (IsPictureNamedElsewhere(picName, subNetID, deviceID))
        return ExecSQL(QStringLiteral("update tblPic set PicName='' where SubNetID=? and DeviceID=?"),
                       {subNetID, deviceID});
    const QString path = WrittenPicturePath(picName);
    return !QFileInfo::exists(path) || QFile::remove(path);
}
