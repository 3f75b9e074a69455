#pragma once
// The rows of the stand-alone designer's database as the code handles them: an icon of a room (RmIcons) and a
// target of a scene (SceneInfos).

#include <QString>

struct TRmIcon {
    QString RoomID; // the room's name
    int LampID = 0; // slot 0 to 25
    int SubNetID = 0;
    int DeviceID = 0;
    int Type = 0; // control type
    int Param1 = 0;
    int Param2 = 0;
    int RunTime = 0;                      // seconds
    QString Param4 = QStringLiteral("0"); // UV switch list "name-number," of a DVD, PA or TV icon
    int LampIconToolID = 0;               // tool
    QString LampRemark;
    QString LampIconName; // the tool's name
};

// Which scene a target belongs to: a room's scene (the room's name, the scene icon's slot + 1 and its place among
// the room's scene icons) or special scene n ("Mode" n, 1, 0).
struct TSceneKey {
    QString RmName;
    int IDInRm = 1;
    int SceNo = 0;
};

struct TSceneInfo {
    int ObjNo = 1; // 1 to 100
    QString ObjRemark;
    int SubID = 0;
    int DevID = 0;
    int Type = 0; // control type
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0; // run time in seconds of a light, else 0
};
