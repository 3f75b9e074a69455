/*
 * Builds the text of the screen's INI files from database rows and writes them to the user's
 * folder. The functions that read rows into bytes give nothing when a read fails, and WriteFile,
 * the one way to disk, refuses such a result, so a failed read never replaces a file. Icons and
 * targets pass through a command lookup, and those without a command are dropped before anything
 * is counted. WriteAllFiles runs the whole set, with the room list last.
 */
#include "touchscreen/standalone/zanStandaloneRoomFiles.h"

#include "foundation/program/zanFolderListing.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenIni.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace StandaloneRoomFiles {

namespace {

using namespace StandaloneLists;

// The device section of an icon: what it controls and, by tool, its run time, the AC's fixed "255" or its UV
// switch list as 36 numbered items.
void WriteDevice(TScreenIniWriter& ini, const QString& section, const TRmIcon& icon, const QString& commandType)
{
    // Tools count from 0 and device types in the file from 1, so tool 9 is written as 10.
    ini.Write(section, QStringLiteral("DeviceType"), icon.LampIconToolID + 1);
    ini.Write(section, QStringLiteral("CommandType"), commandType);
    ini.Write(section, QStringLiteral("CHName"), icon.LampRemark);
    ini.Write(section, QStringLiteral("ENName"), icon.LampRemark);
    ini.Write(section, QStringLiteral("SubnetID"), icon.SubNetID);
    ini.Write(section, QStringLiteral("DeviceID"), icon.DeviceID);
    ini.Write(section, QStringLiteral("Object1"), icon.Param1);
    ini.Write(section, QStringLiteral("Object2"), icon.Param2);
    // Only a light has a run time here; the other tools get 0 whatever their row holds.
    ini.Write(section, QStringLiteral("Object3"), icon.LampIconToolID == Light ? icon.RunTime : 0);
    ini.Write(section, QStringLiteral("Object4"), 0);
    if (icon.LampIconToolID == AirConditioner)
        ini.Write(section, QStringLiteral("Object2"), QStringLiteral("255"));
    if (!HasUVSwitchList(icon.LampIconToolID))
        return;
    const QList<TUVSwitch> items = UVSwitchList::Parse(icon.Param4, UVSwitchList::MostFunctions);
    // Keys are numbered from 1: the third item gives ID3, ID3Name and ID3Value.
    for (int i = 1; i <= items.size(); ++i) {
        const TUVSwitch& item = items[i - 1];
        const QString key = QStringLiteral("ID%1").arg(i);
        ini.Write(section, key, i);
        ini.Write(section, key + QStringLiteral("Name"), item.Name.isEmpty() ? QStringLiteral("0") : item.Name);
        ini.Write(section, key + QStringLiteral("Value"), item.Number.isEmpty() ? QStringLiteral("0") : item.Number);
    }
}

// The scene's CommandCount and one element section per target the screen has a command for.
void WriteSceneTargets(TScreenIniWriter& ini, const QString& section, const QList<TSceneInfo>& targets)
{
    // The count goes into the scene's section before the elements are written, so the targets are
    // gone through twice. Both loops must use the same test, or CommandCount would differ from the
    // elements that follow.
    int count = 0;
    for (const TSceneInfo& target : targets)
        count += ElementCommandType(target.Type) ? 1 : 0;
    ini.Write(section, QStringLiteral("CommandCount"), count);
    for (const TSceneInfo& target : targets) {
        const std::optional<int> commandType = ElementCommandType(target.Type);
        if (!commandType)
            continue;
        // Elements keep the target's own number instead of a running one. When target 2 of 1 to 3
        // has no command, CommandCount is 2 and the sections are Element1 and Element3.
        const QString element = section + QStringLiteral("Element%1").arg(target.ObjNo);
        ini.Write(element, QStringLiteral("CommandType"), *commandType);
        ini.Write(element, QStringLiteral("SubnetID"), target.SubID);
        ini.Write(element, QStringLiteral("DeviceID"), target.DevID);
        ini.Write(element, QStringLiteral("Object1"), target.Param1);
        ini.Write(element, QStringLiteral("Object2"), target.Param2);
        ini.Write(element, QStringLiteral("Object3"), target.Type == SingleLight ? target.Param3 : 0);
        ini.Write(element, QStringLiteral("Object4"), 0);
        ini.Write(element, QStringLiteral("Sketch"), QString());
    }
}

// A file of the folder; why it could not be written in *error (nothing when its rows could not be read).
bool WriteFile(const QString& fileName, const std::optional<QByteArray>& bytes, QString* error)
{
    const QString path = FilePath(fileName);
    if (path.isEmpty())
        return FailWithReason(error, QStringLiteral("\"%1\" is no safe file name").arg(fileName));
    return bytes && MakeFolder(QFileInfo(path).absolutePath(), error) && WriteWholeFile(path, *bytes, error);
}

} // namespace

QStringList DefaultRooms()
{
    return {QStringLiteral("MasterRoom"), QStringLiteral("SaloonRoom"), QStringLiteral("ChildRoom")};
}

QByteArray RoomListBytes(const QStringList& rooms, const QList<TSpecialScene>& specialScenes)
{
    TScreenIniWriter ini;
    const QString room = QStringLiteral("Room");
    ini.Write(room, QStringLiteral("RoomCount"), int(rooms.size()));
    for (int n = 1; n <= rooms.size(); ++n)
        ini.Write(room, QStringLiteral("RoomName%1").arg(n), rooms[n - 1]);
    const QString mode = QStringLiteral("Mode");
    ini.Write(mode, QStringLiteral("ModeCount"), int(specialScenes.size()));
    for (int k = 1; k <= specialScenes.size(); ++k)
        ini.Write(mode, QStringLiteral("Mode%1").arg(k),
                  StandaloneStore::SpecialSceneName(specialScenes[k - 1].Number));
    return ini.Bytes();
}

std::optional<QByteArray> RoomFileBytes(const QString& room)
{
    const std::optional<QList<TRmIcon>> icons = StandaloneStore::RoomIcons(room);
    const std::optional<QList<TRoomScene>> scenes = StandaloneStore::RoomScenes(room);
    if (!icons || !scenes)
        return std::nullopt;
    TScreenIniWriter ini;
    const QString roomSection = QStringLiteral("Room");
    // Filtering comes before any writing, so DeviceCount matches the sections and their numbers
    // have no gap where an icon was left out.
    QList<std::pair<TRmIcon, QString>> devices;
    for (const TRmIcon& icon : *icons)
        if (const std::optional<QString> commandType = DeviceCommandType(icon.Type))
            devices.append({icon, *commandType});
    ini.Write(roomSection, QStringLiteral("RoomENName"), room);
    ini.Write(roomSection, QStringLiteral("DeviceCount"), int(devices.size()));
    ini.Write(roomSection, QStringLiteral("SceneCount"), int(scenes->size()));
    // Device numbers have at least two digits, Device03 or Device12, while the scene numbers below
    // are not padded.
    for (int a = 1; a <= devices.size(); ++a)
        WriteDevice(ini, QStringLiteral("Device%1").arg(a, 2, 10, QLatin1Char('0')), devices[a - 1].first,
                    devices[a - 1].second);
    for (int k = 1; k <= scenes->size(); ++k) {
        const TRoomScene& scene = (*scenes)[k - 1];
        // Targets are read by the scene's number in the room, but the section is named by its
        // place: scenes 2 and 5 become Scene1 and Scene2.
        const std::optional<QList<TSceneInfo>> targets = StandaloneStore::SceneTargets(room, scene.IDInRm);
        if (!targets)
            return std::nullopt;
        const QString section = QStringLiteral("Scene%1").arg(k);
        ini.Write(section, QStringLiteral("ENName"), scene.SceRemark);
        WriteSceneTargets(ini, section, *targets);
    }
    return ini.Bytes();
}

std::optional<QByteArray> SpecialSceneFileBytes(int number)
{
    // A special scene is read like a room of its own name, with its targets under scene number 1;
    // the section still carries the special scene's number, so special scene 3 gives Scene3.
    const std::optional<QList<TSceneInfo>> targets =
        StandaloneStore::SceneTargets(StandaloneStore::SpecialSceneName(number), 1);
    if (!targets)
        return std::nullopt;
    TScreenIniWriter ini;
    WriteSceneTargets(ini, QStringLiteral("Scene%1").arg(number), *targets);
    return ini.Bytes();
}

QString RoomFileName(const QString& room)
{
    return room + QStringLiteral(".ini");
}

QString FilePath(const QString& fileName)
{
    return DesignerFilePath(UserFile::StandaloneRoomFiles, fileName);
}

// A failed read of the special scenes stops before the file is touched and leaves *error as it
// was.
bool WriteRoomList(const QStringList& rooms, QString* error)
{
    const std::optional<QList<TSpecialScene>> specialScenes = StandaloneStore::StoredSpecialScenes();
    return specialScenes && WriteFile(RoomListName, RoomListBytes(rooms, *specialScenes), error);
}

// Files written before a failure stay written. The room list comes last, so by the time it names a
// room or special scene, that file has been written.
bool WriteAllFiles(const QStringList& rooms, QString* error)
{
    for (const QString& room : rooms)
        if (!WriteFile(RoomFileName(room), RoomFileBytes(room), error))
            return false;
    const std::optional<QList<TSpecialScene>> specialScenes = StandaloneStore::StoredSpecialScenes();
    if (!specialScenes)
        return false;
    // All the special scene numbers are visited, not just the stored ones, because a scene that
    // lost its targets may still have an old file to remove.
    for (int n = 1; n <= StandaloneStore::SpecialScenes; ++n) {
        const QString fileName = RoomFileName(StandaloneStore::SpecialSceneName(n));
        const bool stored = std::any_of(specialScenes->begin(), specialScenes->end(),
                                        [n](const TSpecialScene& scene) { return scene.Number == n; });
        const QString existing = FindDesignerFile(UserFile::StandaloneRoomFiles, fileName);
        if (!stored && !existing.isEmpty() && !QFile::remove(existing))
            return false;
        if (stored && !WriteFile(fileName, SpecialSceneFileBytes(n), error))
            return false;
    }
    // Uses the list read above rather than a new read, so the modes named here are the ones whose
    // files were just written.
    return WriteFile(RoomListName, RoomListBytes(rooms, *specialScenes), error);
}

} // namespace StandaloneRoomFiles
