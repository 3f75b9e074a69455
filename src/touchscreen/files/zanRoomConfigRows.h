#pragma once
// The rows a received room configuration file gives, checked and ready to be written into a room.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

struct TReceivedObject {
    std::optional<int> LampID;   // nothing: the next number of the room
    int X = 0;
    int Y = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int ChnsID = 0;
    int ChnsBright = 0;
    int OnSeconds = 0;
    int OffSeconds = 0;
    int SwitchID = 0;
    int SwitchStatus = 0;
    int IconID = 0;
    QString Remark;
    int RemarkShow = 0;
};

// One column of one scene set from the file; a null value empties the column.
struct TReceivedSceneValue {
    int QueID = 0;
    const char* Column = "";
    QVariant Value;
};

struct TReceivedTarget {
    int QueID = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunSeconds = 0;
};

struct TReceivedRoom {
    QList<TReceivedObject> Objects;
    QList<TReceivedSceneValue> SceneValues;
    QList<TReceivedTarget> Targets;
};

// Makes the room's six scenes anew (their targets deleted), then writes the objects, the scene values and the
// targets, all in one transaction: false, with the tables as they were, when a statement fails.
bool WriteReceivedRoom(int roomID, const TReceivedRoom& room);
// A start or close time of a received lamp in seconds: 0 to 3600, any other value counts as 0.
int ReceivedLampSeconds(const QString& text);
// A received run time: 0 to 65535 seconds, any other value counts as 0.
int ReceivedRunSeconds(const QString& text);
// Shows that a received file was refused for the value named.
void ShowRefusedScreenFile(const QString& what);
