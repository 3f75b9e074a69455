#pragma once
// The six scenes of a room (tblGraphicsQueInfo) and their targets (tblGraphicsChnsInfoOfCurQue) in the project
// database. Own-room targets stand for objects of the room's picture; outside targets are free targets, made
// empty and filled in with the control-target editor. Every value is bound; a write of several rows runs in one
// transaction, so a failed statement leaves the tables as they were.

#include <QList>
#include <QString>
#include <optional>

// One scene row of a room.
struct TSceneRow {
    int QueID = 0;
    int Mode = 0;            // an ID of defTSSceneType; an empty column reads as 0
    QString Remark;          // open remark
    QString RemarkOff;       // close remark
};

// One target of a scene. The columns an outside target gets only from the control-target editor stay empty
// (nothing) until then.
struct TSceneTarget {
    int ObjectID = 0;
    bool IsOwnCurRoom = false;
    std::optional<int> SubNetID;
    std::optional<int> DeviceID;
    std::optional<int> Kind;
    std::optional<int> FirstParameter;
    std::optional<int> SecondParameter;
    std::optional<int> RunTimeMinute;
    std::optional<int> RunTimeSecond;
};

// An object of the room as the own-room target it gives (see OwnTargetOfObject).
struct TRoomObjectTarget {
    int SubNetID = 0;
    int DeviceID = 0;
    int IconType = 0;        // defTouchScreenIconType: 1 lamp, 2 curtain, 3 IR appliance, 4 air conditioner
    int ChnsID = 0;
    int SwitchID = 0;
    int Kind = 0;
    int FirstParameter = 0;
    int SecondParameter = 0;
};

// The values of an own-room target that the value dialog edits.
struct TOwnTargetValues {
    int ObjectID = 0;
    int Kind = 0;
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
};

// The remarks of one scene, as typed (SaveSceneRemarks cleans them).
struct TSceneRemarks {
    int QueID = 0;
    QString Open;
    QString Close;
};

// A scene type of defTSSceneType in the current language.
struct TSceneType {
    int ID = 0;
    QString Text;
};

namespace SceneStore {

// Outside targets a scene may hold; own-room targets are not counted.
inline constexpr int MaxOutsideTargets = 100;

// The room's scenes in QueID order.
QList<TSceneRow> ListScenes(int roomID);
// The scene's targets: own-room targets first, then outside targets, each group by ObjectID.
QList<TSceneTarget> ListTargets(int roomID, int queID);
// Only the own-room targets, by ObjectID.
QList<TSceneTarget> ListOwnTargets(int roomID, int queID);
// Deletes exactly these targets of the scene, in one transaction.
bool DeleteTargets(int roomID, int queID, const QList<int>& objectIDs);

// The room's objects that may become own-room targets of the scene: those of icon types 1 to 4 that the scene
// has no target for yet (same sub-net, device, kind and first parameter), in sub-net, device, channel and switch
// order. `roomHasObjects` tells an empty room from a room whose objects are all targets already.
QList<TRoomObjectTarget> ObjectsNotInScene(int roomID, int queID, bool* roomHasObjects = nullptr);
// Adds the objects as own-room targets numbered after the scene's largest ObjectID, in one transaction.
bool AddOwnTargets(int roomID, int queID, const QList<TRoomObjectTarget>& objects);

// The number of outside targets of the scene; nothing when the read fails.
std::optional<int> OutsideTargetCount(int roomID, int queID);
// Adds `count` empty outside targets numbered after the scene's largest ObjectID, in one transaction. Refused
// (false, nothing written) when the scene would hold more than MaxOutsideTargets or the count is below 1.
bool AddOutsideTargets(int roomID, int queID, int count);

// Writes the values of own-room targets (level and run time of kind 4, status of kind 7, control type and value
// of kind 14), in one transaction. Rows of other kinds are not written.
bool SaveOwnTargetValues(int roomID, int queID, const QList<TOwnTargetValues>& values);

// The defTSSceneType rows in ID order, in the current language.
QList<TSceneType> SceneTypes();
// Writes the remarks of the scenes, in one transaction. Each remark is cleaned (CleanSceneRemark) and must fit
// MaxSceneRemarkBytes; a remark too long is refused with a message and nothing is written.
bool SaveSceneRemarks(int roomID, const QList<TSceneRemarks>& remarks);
// Writes the type (an ID of defTSSceneType) of each scene: pairs of QueID and Mode, in one transaction.
bool SaveSceneModes(int roomID, const QList<std::pair<int, int>>& modes);

} // namespace SceneStore
