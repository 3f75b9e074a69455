/*
 * Duplicates a room in two stages that no single transaction covers: its file on disk, then its
 * icon rows, scene rows and list entry in the database. The file goes first and is deleted again
 * when the database stage fails, so the two end up done or undone together. RunInTransaction ties
 * the database steps, each of which runs only when the one before it succeeded.
 */
#include "touchscreen/standalone/zanStandaloneRoomCopy.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"

#include <QFile>

bool CopyStandaloneRoom(TStandaloneRooms& rooms, const QString& from, const QString& to)
{
    if (!DModule().IsOpen())
        return false;
    // The room's file is copied first, whole or not at all: a room is listed (and later sent) only with its file.
    const QString file = FindDesignerFile(UserFile::StandaloneRoomFiles, StandaloneRoomFiles::RoomFileName(from));
    const QString copy = UserFilePath(UserFile::StandaloneRoomFiles + QLatin1Char('/') +
                                      StandaloneRoomFiles::RoomFileName(to));
    // A room without a file has nothing to copy, and a file already under the new name is left as
    // it is. The flag also records whether this call made the copy.
    const bool copying = !file.isEmpty() && !QFile::exists(copy);
    if (QString why; copying && !CopyChosenFile(file, copy, FileBound::ScreenFile, &why)) {
        ShowMessageBox(why);
        return false;
    }
    const bool copied = DModule().RunInTransaction([&] {
        return DModule().ExecSQL(
                   QStringLiteral("insert into RmIcons(RoomID,LampID,SubNetID,DeviceID,Type,Param1,Param2,RunTime,"
                                  "Param4,LampIconToolID,LampRemark,LampIconName) select ?,LampID,SubNetID,DeviceID,"
                                  "Type,Param1,Param2,RunTime,Param4,LampIconToolID,LampRemark,LampIconName from "
                                  "RmIcons where RoomID=?"),
                   {to, from})
               && DModule().ExecSQL(
                   QStringLiteral("insert into SceneInfos(RmName,IDInRm,SceNo,SceRemark,ObjNo,ObjRemark,SubID,DevID,"
                                  "Type,Param1,Param2,Param3,Param4) select ?,IDInRm,SceNo,SceRemark,ObjNo,ObjRemark,"
                                  "SubID,DevID,Type,Param1,Param2,Param3,Param4 from SceneInfos where RmName=?"),
                   {to, from})
               && rooms.Add(to);
    });
    // Only a copy made by this call is removed; a file that was there before stays.
    if (!copied && copying)
        QFile::remove(copy);
    return copied;
}
