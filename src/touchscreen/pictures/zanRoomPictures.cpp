#include "touchscreen/pictures/zanRoomPictures.h"

#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/pictures/zanDesignerPictureFiles.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

const QString RoomPictureFilter = QStringLiteral("BMP, JPG (*.bmp *.BMP *.jpg *.JPG)");

// The file the installer chose: the trimmed path, its file name and that name without its extension.
struct TChosenRoomPicture {
    QString Path;
    QString FileName;
    QString Base;
};

std::optional<TChosenRoomPicture> ChooseRoomPicture(TfrmEditImage& designer)
{
    const QString path = ChoosePictureFile(&designer, RoomPictureFilter).trimmed();
    if (path.isEmpty())
        return std::nullopt;
    const QString fileName = QFileInfo(path).fileName();
    return TChosenRoomPicture{path, fileName, QFileInfo(fileName).completeBaseName()};
}

// The checks of the chosen name that both commands make, each with its message: a file name with a base name
// (".bmp" has none), that base in 14 bus bytes, a known kind, and a stored name that is a safe file name.
bool IsRoomPictureNameFit(const TChosenRoomPicture& chosen, TPictureKind kind, const QString& storedName,
                          const QString& noNameMessage)
{
    if (chosen.Base.isEmpty()) {
        ShowMessageBox(noNameMessage);
        return false;
    }
    if (!IsValidString(chosen.Base, TRoomStore::MaxPictureBaseName, false)) {
        ShowMessageBox(GetLanguageText("2006-10-26", "00001")
                           .replace('%', QString::number(TRoomStore::MaxPictureBaseName)));
        return false;
    }
    if (kind == TPictureKind::Unknown) {
        ShowMessageBox(GetLanguageText("other", "00580"));
        return false;
    }
    if (!IsSafeDesignerFileName(storedName)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return false;
    }
    return true;
}

// True when another room than `exceptRoom` has the picture name, in any letter case (the files are found so).
bool IsRoomPictureNameTaken(const QString& storedName, int exceptRoom)
{
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select 1 from tblGraphicsRoomInfo where RoomPicName=? collate nocase "
                                     "and RoomID<>? limit 1"),
                      {storedName, exceptRoom})
        || query.next()) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05335"));
        return true;
    }
    return false;
}

// The chosen picture as the room's JPEG, checked against the size limit; empty after the message.
QByteArray RoomPictureJpeg(const TChosenRoomPicture& chosen, TPictureKind kind)
{
    QString error;
    const QByteArray jpeg = ConvertPictureFile(chosen.Path, kind, RoomPictureSize, &error);
    if (jpeg.isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00581").replace('%', error));
        return jpeg;
    }
    if (jpeg.size() > MaxRoomPictureBytes) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05336"));
        return QByteArray();
    }
    return jpeg;
}

QString WriteRoomPicture(const QString& storedName, const QByteArray& jpeg)
{
    QString error;
    const QString path = WriteDesignerPicture(UserFile::DesignerRoomPictures, storedName, jpeg, &error);
    if (path.isEmpty())
        ShowMessageBox(GetLanguageText("other", "00581").replace('%', error));
    return path;
}

// Shows every room and opens the one given, as selecting it in the list does.
void OpenRoomInList(TfrmEditImage& designer, int roomID)
{
    designer.editRoomPicName->clear();
    designer.bitbtnSearchRoomClick();
    QTreeWidget* rooms = designer.lsvRooms;
    for (int row = 0; row < rooms->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = rooms->topLevelItem(row);
        if (item->text(1) != QString::number(roomID))
            continue;
        rooms->setCurrentItem(item);
        rooms->scrollToItem(item);
        // The same row kept selected by the refill does not signal a change: open it again by hand.
        if (designer.OpenRoomID() != roomID)
            designer.lsvRoomsSelectItem();
        return;
    }
}

} // namespace

void NewRoomFromPicture(TfrmEditImage& designer)
{
    const std::optional<TChosenRoomPicture> chosen = ChooseRoomPicture(designer);
    if (!chosen)
        return;
    const TPictureKind kind = PictureKindOfName(chosen->FileName, false);
    const QString storedName = chosen->Base + QStringLiteral(".jpg");
    if (!IsRoomPictureNameFit(*chosen, kind, storedName, GetLanguageText("frmEditImage", "05334"))
        || IsRoomPictureNameTaken(storedName, -1))
        return;
    if (QFileInfo(chosen->Path).size() > MaxRoomPictureBytes) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05336"));
        return;
    }
    const QByteArray jpeg = RoomPictureJpeg(*chosen, kind);
    if (jpeg.isEmpty())
        return;
    const QString written = WriteRoomPicture(storedName, jpeg);
    if (written.isEmpty())
        return;
    const std::optional<int> roomID = TRoomStore::NewRoom(storedName);
    if (!roomID) {
        // No room holds the picture: it does not stay behind.
        QFile::remove(written);
        return;
    }
    OpenRoomInList(designer, *roomID);
}

void NewPictureForRoom(TfrmEditImage& designer)
{
    const std::optional<int> roomID = designer.OpenRoomID();
    if (!roomID)
        return;
    const std::optional<TChosenRoomPicture> chosen = ChooseRoomPicture(designer);
    if (!chosen)
        return;
    // This command takes the extension only as "bmp", "BMP", "jpg" or "JPG".
    const QString extension = QFileInfo(chosen->FileName).suffix();
    const bool exactCase = extension == extension.toLower() || extension == extension.toUpper();
    const TPictureKind kind = exactCase ? PictureKindOfName(chosen->FileName, false) : TPictureKind::Unknown;
    const QString storedName = (kind == TPictureKind::Jpeg ? chosen->FileName.section('.', 0, 0) : chosen->Base)
                               + QStringLiteral(".jpg");
    if (!IsRoomPictureNameFit(*chosen, kind, storedName, GetLanguageText("frmEditImage", "05342"))
        || IsRoomPictureNameTaken(storedName, *roomID))
        return;
    const QByteArray jpeg = RoomPictureJpeg(*chosen, kind);
    if (jpeg.isEmpty())
        return;
    QString oldName;
    GetSearchResultFrmDB(QStringLiteral("select RoomPicName from tblGraphicsRoomInfo where RoomID=%1").arg(*roomID),
                         QStringLiteral("RoomPicName"), QString(), oldName);
    const QString oldPath = FindDesignerFile(UserFile::DesignerRoomPictures, oldName);
    const QString written = WriteRoomPicture(storedName, jpeg);
    if (written.isEmpty())
        return;
    if (!ExecSQL(QStringLiteral("update tblGraphicsRoomInfo set RoomPicName=? where RoomID=?"),
                 {storedName, *roomID})) {
        if (written != oldPath)
            QFile::remove(written);
        return;
    }
    // The former picture goes only once the room names the new one, and never when the new one replaced it.
    if (!oldPath.isEmpty() && oldPath != written)
        QFile::remove(oldPath);
    OpenRoomInList(designer, *roomID);
}
