/*
 * Prepares the local files of an upload and returns their paths, or nothing with a message for the
 * user. The room's configuration file is only named here and is written later through a callback,
 * once the screen's kind is known. The icon list is written as a draft, which replaces the kept
 * list only when KeepUploadedIconList is called after the transfer.
 */
#include "touchscreen/link/zanUploadFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanTimerFile.h"
#include "touchscreen/link/zanTouchScreenLink.h"


namespace {

const QString TimerName = QStringLiteral("TIMER");
const QString IconListName = QStringLiteral("light");
// A separate folder lets the draft carry the same file name as the kept list without overwriting
// it.
const QString IconListDraftFolder = UserFile::DesignerIconList + QStringLiteral("/TMP");

// other/00745: the file the upload needs is missing; nothing was sent.
QString MissingFile(const QString& name)
{
    return GetLanguageText("other", "00745").replace(QLatin1Char('%'), name);
}

// The file of that name in the folder, or nothing with what to say in *failed.
std::optional<QString> ExistingUploadFile(const QString& folder, const QString& name, QString* failed)
{
    const QString path = FindDesignerFile(folder, name);
    if (path.isEmpty()) {
        *failed = MissingFile(name);
        return std::nullopt;
    }
    return path;
}

} // namespace

std::optional<TRoomUpload> RoomUploadFiles(int roomID, const QString& roomPicName, QString* failed)
{
    const std::optional<QString> picture = ExistingUploadFile(UserFile::DesignerRoomPictures, roomPicName, failed);
    if (!picture)
        return std::nullopt;
    const QString configName = TTouchScreenLink::ConfigNameOf(roomPicName);
    // Unlike the picture, this file need not exist yet; only an empty path is refused.
    const QString configPath = DesignerFilePath(UserFile::DesignerRoomFiles, configName);
    if (configPath.isEmpty()) {
        *failed = MissingFile(configName);
        return std::nullopt;
    }
    // The callback runs after this function has returned, so it owns copies of the room ID and the
    // path.
    return TRoomUpload{.PicturePath = *picture,
                       .ConfigPath = configPath,
                       .WriteConfig = [roomID, configPath](bool isIniScreen, QString* error) {
                           return isIniScreen ? RoomConfigFile::WriteIniForm(roomID, configPath, error)
                                              : RoomConfigFile::WriteTextForm(roomID, configPath, error);
                       }};
}

std::optional<QString> WriteTimerForUpload(QString* failed)
{
    const QString path = DesignerFilePath(UserFile::DesignerTimer, TimerName);
    // An empty path skips the write and leaves `why` empty, so the message then falls back to the
    // name "TIMER".
    if (QString why; path.isEmpty() || !TimerFile::Write(path, &why)) {
        *failed = why.isEmpty() ? MissingFile(path.isEmpty() ? TimerName : path) : why;
        return std::nullopt;
    }
    return path;
}

std::optional<TIconUploadFiles> IconUploadFiles(QString* failed)
{
    // Each row adds two names, so icons 1 and 2 give on 1, off 1, on 2, off 2. The pictures are
    // sent in this order.
    QStringList names;
    const bool read = ForEachScreenRow(QStringLiteral("select * from defTouchScreenIcon where ID<>0 order by ID"), {},
                                       [&](const QSqlRecord& row) {
                                           names << TextOfRow(row, "BMPOnFileName").trimmed()
                                                 << TextOfRow(row, "BMPOffFileName").trimmed();
                                       });
    const std::optional<QByteArray> list = ScreenListFiles::IconList();
    const QString listPath = DesignerFilePath(IconListDraftFolder, IconListName);
    // The order of the tests matters: `*list` is read only after `!list` has ruled out a missing
    // list, and nothing is written without a path.
    if (QString why; !read || !list || listPath.isEmpty() || !WriteWholeFile(listPath, *list, &why)) {
        *failed = why.isEmpty() ? MissingFile(listPath.isEmpty() ? IconListName : listPath) : why;
        return std::nullopt;
    }
    TIconUploadFiles files{.Pictures = {}, .ListPath = listPath};
    // One missing picture gives up the whole set. The draft is already written by then, but the
    // kept list is untouched.
    for (const QString& name : names) {
        const std::optional<QString> path = ExistingUploadFile(UserFile::DesignerIcons, name, failed);
        if (!path)
            return std::nullopt;
        files.Pictures << *path;
    }
    return files;
}

bool KeepUploadedIconList(QString* failed)
{
    // The draft must already exist, whereas the kept list may be missing, as on a first upload,
    // and needs only a usable path.
    const QString draft = FindDesignerFile(IconListDraftFolder, IconListName);
    const QString kept = DesignerFilePath(UserFile::DesignerIconList, IconListName);
    if (draft.isEmpty() || kept.isEmpty()) {
        *failed = MissingFile(QStringLiteral("LampBitmap/light"));
        return false;
    }
    // The list kept before stays until its copy is whole.
    return CopyChosenFile(draft, kept, FileBound::ScreenFile, failed, {.ReplaceExisting = true});
}
