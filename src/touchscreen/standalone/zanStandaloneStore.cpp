/*
 * Reads and writes the icon rows (RmIcons) and scene target rows (SceneInfos) of the stand-alone
 * designer. Reads go through `ForEachRow`, which turns each record into a struct, and give nothing
 * on failure so that an empty result stays distinct from it. Saves first run the fault functions,
 * which return the reason as text or an empty string, and reach the database only when there is
 * none. The two tables are tied by a rule kept in code: the scene of the icon in slot n has IDInRm
 * n + 1, so deleting or renaming has to treat both tables together. A scene has no row of its own;
 * it exists through its targets, each of which repeats its name.
 */
#include "touchscreen/standalone/zanStandaloneStore.h"

#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace StandaloneStore {

namespace {

using namespace StandaloneLists;

constexpr int MostByte = 255;
constexpr int MostLightLevel = 100;
const QString RoomListStem = QStringLiteral("RoomList");

bool Refuse(const QString& reason)
{
    ShowMessageBox(reason);
    return false;
}

std::optional<TRmIcon> RefuseIcon(const QString& reason)
{
    Refuse(reason);
    return std::nullopt;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A name or remark stored and written into the screen's files: short, and no control character (a line break
// would start a new line of the file).
QString TextFault(const QString& what, const QString& text)
{
    // The limit itself is allowed: 100 characters pass, 101 do not.
    if (text.size() > MostNameLength)
        return QStringLiteral("%1 is longer than %2 characters: %3").arg(what).arg(MostNameLength).arg(text);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("%1 may not hold a control character").arg(what);
    return QString();
}

// Runs the select and hands each row to `take`; false when it fails.
bool ForEachRow(const QString& sql, const TSqlParams& params, const std::function<void(const QSqlRecord&)>& take)
{
    // On a false return `take` has not been called, so callers must look at the result before they
    // treat an empty list as "no rows".
    if (!DModule().IsOpen())
        return false;
    QSqlQuery query(DModule().Database());
    if (!RunStatement(query, sql, params))
        return false;
    while (query.next())
        take(query.record());
    return true;
}

// A null, a missing column or a text that is no number gives 0, so a misspelt field name shows up
// as zeros and not as an error.
int IntOf(const QSqlRecord& row, const char* field)
{
    return row.value(QLatin1String(field)).toInt();
}

QString TextOf(const QSqlRecord& row, const char* field)
{
    return row.value(QLatin1String(field)).toString();
}

TRmIcon IconOfRow(const QSqlRecord& row)
{
    TRmIcon icon;
    icon.RoomID = TextOf(row, "RoomID");
    icon.LampID = IntOf(row, "LampID");
    icon.SubNetID = IntOf(row, "SubNetID");
    icon.DeviceID = IntOf(row, "DeviceID");
    icon.Type = IntOf(row, "Type");
    icon.Param1 = IntOf(row, "Param1");
    icon.Param2 = IntOf(row, "Param2");
    icon.RunTime = IntOf(row, "RunTime");
    icon.Param4 = TextOf(row, "Param4");
    icon.LampIconToolID = IntOf(row, "LampIconToolID");
    icon.LampRemark = TextOf(row, "LampRemark");
    icon.LampIconName = TextOf(row, "LampIconName");
    return icon;
}

// Why the second parameter does not fit the control type: an on/off or curtain-state index, a light's level.
QString ParameterFault(int type, int param2)
{
    // The allowed values are the indexes of the name list, so a name added there widens the range
    // here, while the message text has to be changed by hand. Types not named in this function
    // have no limit of their own; their callers check the byte range.
    if (type == UVSwitch && !InRange(param2, 0, int(OnOffNames().size()) - 1))
        return QStringLiteral("A UV switch is OFF (0) or ON (1), not %1").arg(param2);
    if (type == CurtainSwitch && !InRange(param2, 0, int(CurtainStateNames().size()) - 1))
        return QStringLiteral("A curtain is Stop (0), Open (1) or Close (2), not %1").arg(param2);
    if (type == SingleLight && !InRange(param2, 0, MostLightLevel))
        return QStringLiteral("A light's level is from 0 to %1, not %2").arg(MostLightLevel).arg(param2);
    return QString();
}

// Gives the first fault found. Param4 is not looked at here, since `SaveUVSwitches` checks the
// entries of that list before it stores them.
QString IconFault(const TRmIcon& icon)
{
    if (const QString fault = RoomNameFault(icon.RoomID); !fault.isEmpty())
        return fault;
    if (!InRange(icon.LampID, 0, Slots - 1))
        return QStringLiteral("An icon's slot is from 0 to %1, not %2").arg(Slots - 1).arg(icon.LampID);
    if (!InRange(icon.LampIconToolID, 0, ToolCount - 1))
        return QStringLiteral("No icon tool %1").arg(icon.LampIconToolID);
    if (!DeviceCommandType(icon.Type))
        return QStringLiteral("An icon cannot have the control type %1").arg(icon.Type);
    if (!InRange(icon.SubNetID, 0, MostByte) || !InRange(icon.DeviceID, 0, MostByte) ||
        !InRange(icon.Param1, 0, MostByte) || !InRange(icon.Param2, 0, MostByte))
        return QStringLiteral("Sub-net, device and parameters are numbers from 0 to %1").arg(MostByte);
    if (!InRange(icon.RunTime, 0, MaxRunTimeSeconds))
        return QStringLiteral("A run time is from 0 to %1 seconds").arg(MaxRunTimeSeconds);
    // Comes after the byte check and narrows it by type: a level of 150 is a valid byte but is
    // refused for a single light.
    if (const QString fault = ParameterFault(icon.Type, icon.Param2); !fault.isEmpty())
        return fault;
    return TextFault(QStringLiteral("An icon's name"), icon.LampRemark);
}

QString SceneKeyFault(const TSceneKey& key)
{
    // Special scenes must be sorted out first, because `RoomNameFault` below refuses their names.
    // They have no icon, so their key is fixed: "Mode3" goes with 1 and 0.
    if (SpecialSceneNumber(key.RmName)) {
        if (key.IDInRm != 1 || key.SceNo != 0)
            return QStringLiteral("A special scene is scene 1 at place 0");
        return QString();
    }
    if (const QString fault = RoomNameFault(key.RmName); !fault.isEmpty())
        return fault;
    if (!InRange(key.IDInRm, 1, Slots))
        return QStringLiteral("A room's scene is numbered from 1 to %1, not %2").arg(Slots).arg(key.IDInRm);
    // Place 8 stands for a scene whose icon is not among the room's scene icons.
    if (!InRange(key.SceNo, 0, MostScenesOfRoom))
        return QStringLiteral("A scene's place is from 0 to %1, not %2").arg(MostScenesOfRoom).arg(key.SceNo);
    return QString();
}

// Scene targets take their control types from a different check than icons do, so a type accepted
// here need not be accepted by `IconFault`.
QString TargetFault(const TSceneInfo& target)
{
    if (!InRange(target.ObjNo, 1, MostTargets))
        return QStringLiteral("A target is numbered from 1 to %1, not %2").arg(MostTargets).arg(target.ObjNo);
    if (!ElementCommandType(target.Type))
        return QStringLiteral("A scene target cannot have the control type %1").arg(target.Type);
    if (!InRange(target.SubID, 0, MostByte) || !InRange(target.DevID, 0, MostByte) ||
        !InRange(target.Param1, 0, MostByte) || !InRange(target.Param2, 0, MostByte))
        return QStringLiteral("Sub-net, device and parameters are numbers from 0 to %1").arg(MostByte);
    // Param3 is a run time for a single light alone; for other types it is not checked, as
    // `InsertTarget` stores 0 in its place.
    if (target.Type == SingleLight && !InRange(target.Param3, 0, MaxRunTimeSeconds))
        return QStringLiteral("A run time is from 0 to %1 seconds").arg(MaxRunTimeSeconds);
    if (const QString fault = ParameterFault(target.Type, target.Param2); !fault.isEmpty())
        return fault;
    return TextFault(QStringLiteral("A target's name"), target.ObjRemark);
}

// The text columns are "not null": a null string (a remark never typed) is stored as an empty one.
QString StoredText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Writes the scene's name and place into each target's row, which is where `RoomScenes` and
// `StoredSpecialScenes` read the name back. The twelve bound values must stay in the order of the
// columns; the thirteenth, Param4, is the literal 0.
bool InsertTarget(const TSceneKey& key, const QString& sceneName, const TSceneInfo& target)
{
    const int runTime = target.Type == SingleLight ? target.Param3 : 0;
    return DModule().ExecSQL(QStringLiteral("insert into SceneInfos(RmName,IDInRm,SceNo,SceRemark,ObjNo,ObjRemark,"
                                            "SubID,DevID,Type,Param1,Param2,Param3,Param4) "
                                            "values(?,?,?,?,?,?,?,?,?,?,?,?,0)"),
                             {key.RmName, key.IDInRm, key.SceNo, StoredText(sceneName), target.ObjNo,
                              StoredText(target.ObjRemark),
                              target.SubID, target.DevID, target.Type, target.Param1, target.Param2, runTime});
}

} // namespace

QString SpecialSceneName(int number)
{
    return QStringLiteral("Mode%1").arg(number);
}

// Compares whole names instead of parsing a number: "mode3" gives 3, but "Mode03" and "Mode9"
// match none of the eight and give nothing.
std::optional<int> SpecialSceneNumber(const QString& rmName)
{
    for (int n = 1; n <= SpecialScenes; ++n)
        if (rmName.compare(SpecialSceneName(n), Qt::CaseInsensitive) == 0)
            return n;
    return std::nullopt;
}

QString RoomNameFault(const QString& name)
{
    if (!IsSafeDesignerFileName(name))
        return QStringLiteral("\"%1\" cannot name a room: a room's name is one file name").arg(name);
    // Letter case is ignored, so "roomlist" and "MODE1" are refused too.
    if (SpecialSceneNumber(name) || name.compare(RoomListStem, Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"%1\" is the name of one of the screen's own files").arg(name);
    return QString();
}

std::optional<QList<TRmIcon>> RoomIcons(const QString& room)
{
    QList<TRmIcon> icons;
    const bool read = ForEachRow(QStringLiteral("select * from RmIcons where RoomID=? order by LampID"), {room},
                                 [&](const QSqlRecord& row) { icons << IconOfRow(row); });
    return read ? std::optional(icons) : std::nullopt;
}

// Gives nothing both when the slot is empty and when the read fails; a caller that must tell these
// apart can use `RoomIcons`.
std::optional<TRmIcon> RoomIcon(const QString& room, int slot)
{
    std::optional<TRmIcon> icon;
    ForEachRow(QStringLiteral("select * from RmIcons where RoomID=? and LampID=?"), {room, slot},
               [&](const QSqlRecord& row) { icon = IconOfRow(row); });
    return icon;
}

// Example: with icons in slots 0, 1 and 3 the new one gets slot 2, the name "Device 3" and device
// 4, since the name follows the slot and the device number follows the count.
std::optional<TRmIcon> AddIcon(const QString& room, int tool)
{
    if (const QString fault = RoomNameFault(room); !fault.isEmpty())
        return RefuseIcon(fault);
    if (!InRange(tool, 0, ToolCount - 1))
        return RefuseIcon(QStringLiteral("No icon tool %1").arg(tool));
    const std::optional<QList<TRmIcon>> icons = RoomIcons(room);
    if (!icons)
        return RefuseIcon(QStringLiteral("The designer's database cannot be read"));
    // One pass collects the used slots and counts the icons of this tool; the tool's own limit is
    // tested before the room's.
    QSet<int> taken;
    int ofTool = 0;
    for (const TRmIcon& icon : *icons) {
        taken.insert(icon.LampID);
        ofTool += icon.LampIconToolID == tool ? 1 : 0;
    }
    if (ofTool >= MostIconsOfTool(tool))
        return RefuseIcon(QStringLiteral("A room holds at most %1 icons of the tool %2")
                              .arg(MostIconsOfTool(tool))
                              .arg(NameAt(ToolNames(), tool)));
    // The first gap is filled, so slots freed by a delete are used again. With slots 0 to 25 all
    // taken the search stops at 26, which the test below refuses.
    int slot = 0;
    while (taken.contains(slot))
        ++slot;
    if (slot >= Slots)
        return RefuseIcon(QStringLiteral("A room holds at most %1 icons").arg(Slots));

    TRmIcon icon;
    icon.RoomID = room;
    icon.LampID = slot;
    icon.SubNetID = 1;
    icon.DeviceID = int(icons->size()) + 1;
    icon.Type = NewIconControl(tool);
    icon.LampIconToolID = tool;
    icon.LampRemark = QStringLiteral("Device %1").arg(slot + 1);
    icon.LampIconName = NameAt(ToolNames(), tool);
    // `SaveIcon` has already shown its message when it refuses a value, so none is added here.
    if (!SaveIcon(icon))
        return std::nullopt;
    return icon;
}

// Updates the row when the slot holds an icon and inserts one otherwise. LampIconName is taken
// from the tool and not from the struct, so the two columns cannot drift apart.
bool SaveIcon(const TRmIcon& icon)
{
    if (const QString fault = IconFault(icon); !fault.isEmpty())
        return Refuse(fault);
    // The order serves both statements: the room and slot stand last because they fill the
    // update's where clause, and the insert names its columns in the same order with Param4 added
    // at the end. A new column has to be put in the same place in all three.
    const TSqlParams values{
        icon.SubNetID,       icon.DeviceID, icon.Type,       icon.Param1,
        icon.Param2,         icon.RunTime,  icon.LampRemark, NameAt(ToolNames(), icon.LampIconToolID),
        icon.LampIconToolID, icon.RoomID,   icon.LampID};
    // The update leaves Param4 alone, so saving an icon from a struct with an outdated switch list
    // does not overwrite what `SaveUVSwitches` stored.
    if (RoomIcon(icon.RoomID, icon.LampID))
        return DModule().ExecSQL(QStringLiteral("update RmIcons set SubNetID=?,DeviceID=?,Type=?,Param1=?,Param2=?,"
                                                "RunTime=?,LampRemark=?,LampIconName=?,LampIconToolID=? "
                                                "where RoomID=? and LampID=?"),
                                 values);
    // An empty switch list is stored as "0", the same value a new `TRmIcon` starts with.
    return DModule().ExecSQL(QStringLiteral("insert into RmIcons(SubNetID,DeviceID,Type,Param1,Param2,RunTime,"
                                            "LampRemark,LampIconName,LampIconToolID,RoomID,LampID,Param4) "
                                            "values(?,?,?,?,?,?,?,?,?,?,?,?)"),
                             values + TSqlParams{icon.Param4.isEmpty() ? QStringLiteral("0") : icon.Param4});
}

bool SaveUVSwitches(const QString& room, int slot, const QList<TUVSwitch>& items)
{
    // The tool is taken from the stored row, so the icon must have been saved with its DVD, PA or
    // TV tool before its switches can be.
    const std::optional<TRmIcon> icon = RoomIcon(room, slot);
    if (!icon || !HasUVSwitchList(icon->LampIconToolID))
        return Refuse(QStringLiteral("Only a DVD, PA or TV icon has UV switches"));
    if (items.size() > UVSwitchList::MostFunctions)
        return Refuse(QStringLiteral("An icon has at most %1 functions").arg(UVSwitchList::MostFunctions));
    // All entries are checked before the write, because the list is stored as one text and
    // replaces the former one as a whole.
    for (const TUVSwitch& item : items)
        if (const QString fault = UVSwitchList::Fault(item); !fault.isEmpty())
            return Refuse(fault);
    return DModule().ExecSQL(QStringLiteral("update RmIcons set Param4=? where RoomID=? and LampID=?"),
                             {UVSwitchList::Text(items), room, slot});
}

bool DeleteIcon(const QString& room, int slot)
{
    return DModule().RunInTransaction([&] {
        // The targets go first: the exists clause reads the icon's row to see that it is a scene,
        // and would find nothing once that row is gone. The icon in slot 3 takes the targets with
        // IDInRm 4; for another tool this statement removes nothing.
        return DModule().ExecSQL(QStringLiteral("delete from SceneInfos where RmName=? and IDInRm=? and exists "
                                                "(select 1 from RmIcons where RoomID=? and LampID=? and "
                                                "LampIconToolID=?)"),
                                 {room, slot + 1, room, slot, int(Scene)}) &&
               DModule().ExecSQL(QStringLiteral("delete from RmIcons where RoomID=? and LampID=?"), {room, slot});
    });
}

// Supplies the transaction that `DeleteRoomRows` expects from its caller; the room itself stays in
// the room list.
bool DeleteAllIcons(const QString& room)
{
    return DModule().RunInTransaction([&] { return DeleteRoomRows(room); });
}

std::optional<QList<TSceneInfo>> SceneTargets(const QString& rmName, int idInRm)
{
    QList<TSceneInfo> targets;
    const bool read =
        ForEachRow(QStringLiteral("select * from SceneInfos where RmName=? and IDInRm=? order by ObjNo"),
                   {rmName, idInRm}, [&](const QSqlRecord& row) {
                       // Filled by position, so the values must follow the field order of
                       // `TSceneInfo`; a field put in the middle of the struct would shift those
                       // after it.
                       targets << TSceneInfo{IntOf(row, "ObjNo"),  TextOf(row, "ObjRemark"), IntOf(row, "SubID"),
                                             IntOf(row, "DevID"),  IntOf(row, "Type"),       IntOf(row, "Param1"),
                                             IntOf(row, "Param2"), IntOf(row, "Param3")};
                   });
    return read ? std::optional(targets) : std::nullopt;
}

// The scene's name stands in each of its target rows; grouping makes one entry per scene, and min
// picks one name should the rows differ. A scene icon without targets does not appear.
std::optional<QList<TRoomScene>> RoomScenes(const QString& room)
{
    QList<TRoomScene> scenes;
    const bool read =
        ForEachRow(QStringLiteral("select IDInRm,min(SceRemark) as SceRemark from SceneInfos where RmName=? "
                                  "group by IDInRm order by IDInRm"),
                   {room}, [&](const QSqlRecord& row) {
                       scenes << TRoomScene{IntOf(row, "IDInRm"), TextOf(row, "SceRemark")};
                   });
    return read ? std::optional(scenes) : std::nullopt;
}

std::optional<QList<TSpecialScene>> StoredSpecialScenes()
{
    QList<TSpecialScene> scenes;
    for (int n = 1; n <= SpecialScenes; ++n) {
        const bool read =
            ForEachRow(QStringLiteral("select count(*) as Targets,min(SceRemark) as SceRemark from SceneInfos "
                                      "where RmName=?"),
                       {SpecialSceneName(n)}, [&](const QSqlRecord& row) {
                           // An aggregate without "group by" gives one row even when nothing
                           // matches, so the count decides whether the scene exists.
                           if (IntOf(row, "Targets") > 0)
                               scenes << TSpecialScene{n, TextOf(row, "SceRemark")};
                       });
        if (!read)
            return std::nullopt;
    }
    return scenes;
}

// All checks run before the transaction starts, so a refusal leaves the stored targets as they
// were. An empty target list passes and removes the scene together with its name, as the name is
// stored in the target rows alone.
bool SaveScene(const TSceneKey& key, const QString& sceneName, const QList<TSceneInfo>& targets)
{
    if (const QString fault = SceneKeyFault(key); !fault.isEmpty())
        return Refuse(fault);
    if (const QString fault = TextFault(QStringLiteral("A scene's name"), sceneName); !fault.isEmpty())
        return Refuse(fault);
    if (targets.size() > MostTargets)
        return Refuse(QStringLiteral("A scene holds at most %1 targets").arg(MostTargets));
    // Target numbers need not be in order or without gaps, but each may occur once: 1, 5, 3 is
    // accepted, 1, 5, 5 is refused.
    QSet<int> numbers;
    for (const TSceneInfo& target : targets) {
        if (const QString fault = TargetFault(target); !fault.isEmpty())
            return Refuse(fault);
        if (numbers.contains(target.ObjNo))
            return Refuse(QStringLiteral("Two targets are numbered %1").arg(target.ObjNo));
        numbers.insert(target.ObjNo);
    }
    return DModule().RunInTransaction([&] {
        // SceNo is left out of the condition on purpose of replacement: a scene whose place among
        // the room's scene icons has changed still replaces its old rows instead of standing
        // beside them.
        if (!DModule().ExecSQL(QStringLiteral("delete from SceneInfos where RmName=? and IDInRm=?"),
                               {key.RmName, key.IDInRm}))
            return false;
        for (const TSceneInfo& target : targets)
            if (!InsertTarget(key, sceneName, target))
                return false;
        return true;
    });
}

// The other targets keep their numbers, so a gap can remain; deleting the last one makes the scene
// vanish from `RoomScenes`.
bool DeleteSceneTarget(const QString& rmName, int idInRm, int objNo)
{
    return DModule().ExecSQL(QStringLiteral("delete from SceneInfos where RmName=? and IDInRm=? and ObjNo=?"),
                             {rmName, idInRm, objNo});
}

bool DeleteScene(const QString& rmName, int idInRm)
{
    return DModule().ExecSQL(QStringLiteral("delete from SceneInfos where RmName=? and IDInRm=?"), {rmName, idInRm});
}

// The second update is skipped when the first fails. The caller must roll back on false, or the
// icons would carry the new name and the scene targets the old one.
bool RenameRoomRows(const QString& oldName, const QString& newName)
{
    return DModule().ExecSQL(QStringLiteral("update RmIcons set RoomID=? where RoomID=?"), {newName, oldName}) &&
           DModule().ExecSQL(QStringLiteral("update SceneInfos set RmName=? where RmName=?"), {newName, oldName});
}

// Deletes targets by room name alone, whatever their IDInRm, so rows whose scene icon no longer
// exists go too. A false result may follow a finished first delete, which is why a transaction is
// needed around it.
bool DeleteRoomRows(const QString& room)
{
    return DModule().ExecSQL(QStringLiteral("delete from RmIcons where RoomID=?"), {room}) &&
           DModule().ExecSQL(QStringLiteral("delete from SceneInfos where RmName=?"), {room});
}

} // namespace StandaloneStore
