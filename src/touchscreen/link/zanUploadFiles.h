#pragma once
// The project's files that an upload hands the screen link, made or found in the designer's folders: a room's
// picture and configuration file, the timer file, the icon pictures with the icon list, and the list kept as
// the screen's once it has taken it. Each says which file failed and why (missing, or cannot be written), so that
// nothing is sent after a failure.

#include <QString>
#include <QStringList>
#include <optional>

struct TRoomUpload;

// The room's picture in RoomPic and its configuration file "<picture name without its extension>.ini" in CFG,
// written in the form the screen reads once the link has asked it. Nothing, with what to say in *failed, when the
// picture is missing or its name is not safe.
std::optional<TRoomUpload> RoomUploadFiles(int roomID, const QString& roomPicName, QString* failed);

// Writes Timer/TIMER from the timer tables; its path, or nothing with what to say in *failed.
std::optional<QString> WriteTimerForUpload(QString* failed);

// Every icon picture but icon 0's, by icon ID, on picture then off picture, and the icon list written to
// LampBitmap/TMP/light. Nothing, with what to say in *failed, when a picture is missing or the list cannot be
// written.
struct TIconUploadFiles {
    QStringList Pictures;
    QString ListPath;
};
std::optional<TIconUploadFiles> IconUploadFiles(QString* failed);

// After the screen took the icon list: LampBitmap/light becomes a copy of LampBitmap/TMP/light. False, with what to
// say in *failed, when it cannot.
bool KeepUploadedIconList(QString* failed);
