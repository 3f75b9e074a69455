#include "ui/deviceviews/zanDevicePic.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFileDialog.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/database/zanPublicConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QSqlQuery>
#include <QWidget>

namespace {

QString ChooseWithDialog(QWidget* owner, const QString& filter)
{
    return ChooseOpenFileName(owner, QString(), TFileKind::Picture, filter);
}

TPictureChooser pictureChooser = ChooseWithDialog;

// The file of that name in the folder, matched without regard to case; empty when there is none or the name is
// not a plain file name. A folder that cannot be read throws: a picture it may hold is neither replaced nor
// deleted blindly.
QString ExistingFileInFolder(const QString& folder, const QString& name)
{
    if (!IsSafeFileName(name))
        return {};
    QString why;
    const std::optional<QString> found = FindInFolder(folder, name, &why);
    if (!found)
        throw EZanError(why);
    return *found;
}

bool IsPictureOfAnotherModel(const QString& picName, const QString& model)
{
    return HasRows(QStringLiteral("select DeviceType from defDeviceType where Model<>? and ifnull(ModelEng, '')<>?"
                                  " and lower(PicName)=lower(?) limit 1"),
                   {model, model, picName});
}

// Removes the model's picture file unless another model shows the same file or it is the file being uploaded.
void DeleteUnsharedPicture(const QString& picName, const QString& model, const QString& keptFile)
{
    const QString path = ExistingFileInFolder(PictureFolder(), picName);
    if (path.isEmpty() || IsPictureOfAnotherModel(picName, model))
        return;
    if (!keptFile.isEmpty() && QFileInfo(path).canonicalFilePath() == QFileInfo(keptFile).canonicalFilePath())
        return;
    if (!QFile::remove(path))
        throw EZanError(QStringLiteral("Cannot delete the picture %1").arg(path));
}

// Names the picture in the model's row (PicName), found by its Chinese or its English name.
bool StorePicName(QSqlQuery& query, const QString& model, const QString& picName)
{
    return ExecSQLOnQuery(query, QStringLiteral("update defDeviceType set PicName=? where Model=? or ModelEng=?"),
                          {picName, model, model});
}

} // namespace

void SetPictureChooser(TPictureChooser chooser)
{
    pictureChooser = chooser ? std::move(chooser) : TPictureChooser(ChooseWithDialog);
}

QString ChoosePictureFile(QWidget* owner, const QString& filter)
{
    // A picture is read as soon as it is chosen: a FIFO would hold the window for ever. It is decoded whole before
    // anything takes it, so that no place keeps a picture it cannot show.
    const QString chosen = pictureChooser(owner, filter);
    if (!IsUsableChoice(chosen.trimmed()))
        return {};
    if (const QString refusal = NotWholePictureRefusal(chosen.trimmed()); !refusal.isEmpty()) {
        ShowMessageBox(refusal);
        return {};
    }
    return chosen;
}

QString PictureFolder()
{
    return UserFilePath(UserFile::Pictures);
}

QString PictureFilePath(const QString& picName, QString* error)
{
    if (!IsSafeFileName(picName))
        return {};
    const std::optional<QString> existing = FindInFolder(PictureFolder(), picName, error);
    if (!existing)
        return {};
    return existing->isEmpty() ? QDir(PictureFolder()).filePath(picName) : *existing;
}

bool UpLoadPic(QSqlQuery& query, QWidget* owner, const QString& model, const QString& currentPicName)
{
    try {
        const QString filter = QStringLiteral("All (*.jpg *.jpeg *.bmp *.png *.ico);;*.jpg;;*.jpeg;;*.bmp;;*.png;;*.ico");
        const QString source = ChoosePictureFile(owner, filter);
        if (source.isEmpty())
            return false;
        const QString name = QFileInfo(source).fileName();
        if (!IsSafeFileName(name))
            return false;
        if (!ConfirmSharedPicName(owner, owner ? owner->windowTitle() : QString(), name, model))
            return false;
        if (QString why; !MakeFolder(PictureFolder(), &why))
            throw EZanError(why);
        // The chosen picture replaces the file of its name (in any letter case, another model's too once the installer
        // said so), whole or not at all: written beside it first, named by the model's row, and then put in its
        // place, so that the picture shown is the one chosen.
        QString why;
        const QString target = PictureFilePath(name, &why);
        if (target.isEmpty())
            throw EZanError(why);
        TWholeFileWriter picture(target);
        if (!CopyPictureFileInto(source, picture, &why) || !picture.Stage())
            throw EZanError(why.isEmpty() ? picture.Error() : why);
        if (!StorePicName(query, model, name))
            return false;
        if (!picture.Commit()) {
            StorePicName(query, model, currentPicName);
            throw EZanError(picture.Error());
        }
        // The picture it showed goes only once the new one stands and the model names it.
        if (!currentPicName.isEmpty())
            DeleteUnsharedPicture(currentPicName, model, target);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(UpLoadPic)"));
        return false;
    }
}

bool ConfirmSharedPicName(QWidget* owner, const QString& caption, const QString& fileName, const QString& model)
{
    try {
        if (!IsPictureOfAnotherModel(fileName, model))
            return true;
    } catch (const std::exception&) {
        return true;
    }
    return AskYesNo(owner, GetLanguageText("public", "99923"), caption);
}

bool zanDeletePic(QSqlQuery& query, const QString& model, const QString& picName)
{
    try {
        if (!picName.isEmpty()) {
            if (!IsSafeFileName(picName))
                throw EZanError(QStringLiteral("'%1' is not a picture file name").arg(picName));
            DeleteUnsharedPicture(picName, model, QString());
        }
        return ExecSQLOnQuery(query, QStringLiteral("update defDeviceType set PicName='' where Model=? or ModelEng=?"),
                              {model, model});
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(zanDeletePic)"));
        return false;
    }
}

bool AskAndDeleteModelPic(QWidget* owner, const QString& caption, const QString& model, QLabel* image, QLabel* title)
{
    if (!AskYesNo(owner, GetLanguageText("frmQueControl", "00631"), caption))
        return false;
    TCachedQuery pictures;
    if (!zanDeletePic(pictures, model, title->text()))
        return false;
    image->clear();
    title->clear();
    return true;
}

void zanShowPic(QSqlQuery& query, QLabel* image, QLabel* label, const QString& model)
{
    image->clear();
    label->clear();
    try {
        QString picName;
        GetSearchResultFrmDBOnQuery(query,
                                    QStringLiteral("select PicName from defDeviceType where Model=? or ModelEng=?"),
                                    QStringLiteral("PicName"), QString(), picName, {model, model});
        const QString path = ExistingFileInFolder(PictureFolder(), picName);
        if (path.isEmpty())
            return;
        const QPixmap picture = ReadPixmapFor(path, image);
        if (picture.isNull())
            throw EZanError(QStringLiteral("Cannot show the picture %1").arg(path));
        image->setPixmap(picture);
        label->setText(picName);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(zanShowPic)"));
    }
}

void LoadFormIconIfExists(QWidget* window, const QString& fileName)
{
    LoadFormIcon(window, fileName);
}

QString GetAppIconPath(int)
{
    return IconFilePath(QStringLiteral("32By32/Tavix.ico"));
}

QString GetLogicRelationBmp(quint8 relation)
{
    switch (relation) {
    case 1:
        return QStringLiteral("AND.bmp");
    case 2:
        return QStringLiteral("OR.bmp");
    case 3:
        return QStringLiteral("NAND.bmp");
    case 4:
        return QStringLiteral("NOR.bmp");
    default:
        return QStringLiteral("NoRelation.bmp");
    }
}
