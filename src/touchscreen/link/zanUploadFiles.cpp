#include "touchscreen/link/zanUploadFiles.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanRoomConfigFile.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanScreenTextFile.h"
#include "touchscreen/files/zanTimerFile.h"
#include "touchscreen/link/zanTouchScreenLink.h"


namespace {

const QString TimerName = QStringLiteral("TIMER");
const QString IconListName = QStringLiteral("light");
const QString IconListDraftFolder = UserFile::DesignerIconList + QStringLiteral("/TMP");

// The file of that name in the folder, or nothing with the name in *failed.
std::optional<QString> ExistingUploadFile(const QString& folder, const QString& name, QString* failed)
{
    const QString path = FindDesignerFile(folder, name);
    if (path.isEmpty()) {
        *failed = name;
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
    const QString configPath = DesignerFilePath(UserFile::DesignerRoomFiles, configName);
    if (configPath.isEmpty()) {
        *failed = configName;
        return std::nullopt;
    }
    return TRoomUpload{.PicturePath = *picture,
                       .ConfigPath = configPath,
                       .WriteConfig = [roomID, configPath](bool isIniScreen) {
                           return isIniScreen ? RoomConfigFile::WriteIniForm(roomID, configPath)
                                              : RoomConfigFile::WriteTextForm(roomID, configPath);
                       }};
}

std::optional<QString> WriteTimerForUpload(QString* failed)
{
    const QString path = DesignerFilePath(UserFile::DesignerTimer, TimerName);
    if (!TimerFile::Write(path)) {
        *failed = path;
        return std::nullopt;
    }
    return path;
}

std::optional<TIconUploadFiles> IconUploadFiles(QString* failed)
{
    QStringList names;
    const bool read = ForEachScreenRow(QStringLiteral("select * from defTouchScreenIcon where ID<>0 order by ID"), {},
                                       [&](const QSqlRecord& row) {
                                           names << TextOfRow(row, "BMPOnFileName").trimmed()
                                                 << TextOfRow(row, "BMPOffFileName").trimmed();
                                       });
    const std::optional<QByteArray> list = ScreenListFiles::IconList();
    const QString listPath = DesignerFilePath(IconListDraftFolder, IconListName);
    if (!read || !list || !WriteScreenFile(listPath, *list)) {
        *failed = listPath;
        return std::nullopt;
    }
    TIconUploadFiles files{.Pictures = {}, .ListPath = listPath};
    for (const QString& name : names) {
        const std::optional<QString> path = ExistingUploadFile(UserFile::DesignerIcons, name, failed);
        if (!path)
            return std::nullopt;
        files.Pictures << *path;
    }
    return files;
}

bool KeepUploadedIconList()
{
    const QString draft = FindDesignerFile(IconListDraftFolder, IconListName);
    const QString kept = DesignerFilePath(UserFile::DesignerIconList, IconListName);
    if (draft.isEmpty() || kept.isEmpty())
        return false;
    const std::optional<QByteArray> list = ReadChosenFile(draft, FileBound::ScreenFile);
    // Written whole under a temporary name: the list kept before stays until the copy is complete.
    return list && WriteScreenFile(kept, *list);
}
