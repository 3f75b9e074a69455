#include "touchscreen/standalone/zanStandaloneRoomCopy.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"
#include "touchscreen/standalone/zanStandaloneRooms.h"

#include <QFile>

bool CopyStandaloneRoom(TStandaloneRooms& rooms, const QString& from, const QString& to)
{
    if (!DModule().IsOpen())
        return false;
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
    if (!copied)
        return false;
    const QString file = FindDesignerFile(UserFile::StandaloneRoomFiles, StandaloneRoomFiles::RoomFileName(from));
    const QString copy = UserFilePath(UserFile::StandaloneRoomFiles + QLatin1Char('/') +
                                      StandaloneRoomFiles::RoomFileName(to));
    if (!file.isEmpty() && !QFile::exists(copy))
        CopyChosenFile(file, copy, FileBound::ScreenFile, nullptr);
    return true;
}
