/*
 * Reads and writes the scenes of a room, their targets and the list of scene types in the
 * database. Rows are found by RoomID and QueID, and a target also by its ObjectID, which is
 * numbered within its scene. The list functions return an empty list when their statement fails.
 * Writes of several rows run inside RunInTransaction and stop at the first statement that fails.
 * New targets of both sorts, own-room and outside, are numbered by InsertNumberedTargets.
 */
#include "touchscreen/scenes/zanSceneStore.h"

#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "touchscreen/design/zanDesignerRows.h"
#include "touchscreen/scenes/zanSceneRules.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

const QString SceneTargetTable = QStringLiteral("tblGraphicsChnsInfoOfCurQue");
// The two placeholders take roomID and then queID. Further conditions may be appended only behind
// them, as OutsideTargetCount does, or the bound values would shift.
const QString SceneCondition = QStringLiteral(" where RoomID=? and QueID=?");

// Null and blank both mean that no value is there, which must stay apart from a stored 0.
std::optional<int> OptionalInt(const QSqlRecord& record, const char* field)
{
    const QVariant value = record.value(QLatin1String(field));
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toInt();
}

TSceneTarget SceneTargetOfRecord(const QSqlRecord& record)
{
    TSceneTarget target;
    target.ObjectID = record.value(QStringLiteral("ObjectID")).toInt();
    target.IsOwnCurRoom = record.value(QStringLiteral("IsOwnCurRoom")).toInt() != 0;
    target.SubNetID = OptionalInt(record, "SubNetID");
    target.DeviceID = OptionalInt(record, "DeviceID");
    target.Kind = OptionalInt(record, "Kind");
    target.FirstParameter = OptionalInt(record, "FirstParameter");
    target.SecondParameter = OptionalInt(record, "SecondParameter");
    target.RunTimeMinute = OptionalInt(record, "RunTimeMinute");
    target.RunTimeSecond = OptionalInt(record, "RunTimeSecond");
    return target;
}

QList<TSceneTarget> ReadSceneTargets(const QString& sql, const TSqlParams& params)
{
    QList<TSceneTarget> targets;
    TCachedQuery query;
    // A failed statement looks to the caller like a scene without targets.
    if (!RunStatement(query, sql, params))
        return targets;
    while (query.next())
        targets << SceneTargetOfRecord(query.record());
    return targets;
}

bool IsObjectTargetOfScene(const TRoomObjectTarget& object, const QList<TSceneTarget>& targets)
{
    for (const TSceneTarget& target : targets) {
        // SecondParameter is left out on purpose of the match: a lamp already in the scene at
        // level 40 is still the target that the object would add at level 100. An optional without
        // a value never equals a number, so a row without a device matches no object.
        if (target.SubNetID == object.SubNetID && target.DeviceID == object.DeviceID && target.Kind == object.Kind
            && target.FirstParameter == object.FirstParameter)
            return true;
    }
    return false;
}

int IconTypeOf(const QVariant& iconID)
{
    // An object without an icon is a lamp.
    if (iconID.isNull() || iconID.toString().trimmed().isEmpty())
        return 1;
    // A failed query or an unknown icon gives 0, for which OwnTargetOfObject finds no target, so
    // the object is not offered.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select Type from defTouchScreenIcon where ID=?"), {iconID.toInt()})
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Inserts rows numbered after the scene's largest ObjectID; `insertOne` binds the values of one row.
template <typename TInsert>
bool InsertNumberedTargets(int roomID, int queID, int count, TInsert insertOne)
{
    return RunInTransaction([&] {
        for (int i = 0; i < count; ++i) {
            // The number is asked for anew for each row, since the row just inserted has become
            // the largest; one number taken before the loop would be given to every row.
            const std::optional<qint64> next =
                NextDesignerNumber(SceneTargetTable, QStringLiteral("ObjectID"), SceneCondition, {roomID, queID});
            if (!next || !insertOne(i, int(*next)))
                return false;
        }
        return true;
    });
}

} // namespace

namespace SceneStore {

QList<TSceneRow> ListScenes(int roomID)
{
    QList<TSceneRow> scenes;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select QueID, Mode, Remark, RemarkOff from tblGraphicsQueInfo where RoomID=? "
                                     "order by QueID"),
                      {roomID}))
        return scenes;
    // The values are read by position, so the order of the selected columns must match the fields
    // of TSceneRow. A null mode becomes 0 and a null remark an empty text.
    while (query.next())
        scenes << TSceneRow{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                            query.value(3).toString()};
    return scenes;
}

QList<TSceneTarget> ListTargets(int roomID, int queID)
{
    // Own-room targets first, by an explicit order rather than by how the database stores the flag.
    return ReadSceneTargets(QStringLiteral("select * from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=? "
                                           "order by case when IsOwnCurRoom<>0 then 0 else 1 end, ObjectID"),
                            {roomID, queID});
}

QList<TSceneTarget> ListOwnTargets(int roomID, int queID)
{
    return ReadSceneTargets(QStringLiteral("select * from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=? "
                                           "and IsOwnCurRoom<>0 order by ObjectID"),
                            {roomID, queID});
}

bool DeleteTargets(int roomID, int queID, const QList<int>& objectIDs)
{
    // ObjectIDs repeat from scene to scene, so each delete also needs the room and the scene. An
    // empty list runs no delete.
    return RunInTransaction([&] {
        for (int objectID : objectIDs) {
            if (!ExecSQL(QStringLiteral("delete from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=? and "
                                        "ObjectID=?"),
                         {roomID, queID, objectID}))
                return false;
        }
        return true;
    });
}

// Lists the room's objects that could still be added as own targets. It reads all objects, gives
// each its icon type and target values, and keeps those that have a target and match none in the
// scene. roomHasObjects lets the caller tell a room without objects from one where nothing is left
// to add.
QList<TRoomObjectTarget> ObjectsNotInScene(int roomID, int queID, bool* roomHasObjects)
{
    QList<TRoomObjectTarget> objects;
    // Set before the query, so that a failed read also leaves a defined value.
    if (roomHasObjects)
        *roomHasObjects = false;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select SubNetID, DeviceID, ChnsID, SwitchID, LampIconToolID from "
                                     "tblGraphicsLampInfo where RoomID=? order by SubNetID,DeviceID,ChnsID,SwitchID"),
                      {roomID}))
        return objects;
    QList<TRoomObjectTarget> all;
    // Icon IDs are kept beside the objects at the same index, because their type is looked up only
    // after this query is finished.
    QList<QVariant> icons;
    while (query.next()) {
        TRoomObjectTarget object;
        object.SubNetID = query.value(0).toInt();
        object.DeviceID = query.value(1).toInt();
        object.ChnsID = query.value(2).toInt();
        object.SwitchID = query.value(3).toInt();
        all << object;
        icons << query.value(4);
    }
    // Ends the reading before ListTargets and IconTypeOf run queries of their own.
    query.finish();
    if (roomHasObjects)
        *roomHasObjects = !all.isEmpty();
    // Outside targets are in this list too, so one with the same device, kind and first parameter
    // also keeps an object from being offered.
    const QList<TSceneTarget> targets = ListTargets(roomID, queID);
    for (int i = 0; i < all.size(); ++i) {
        TRoomObjectTarget object = all[i];
        object.IconType = IconTypeOf(icons[i]);
        // The order matters: OwnTargetOfObject reads the icon type set above and fills Kind and
        // FirstParameter, which the comparison behind it needs.
        if (OwnTargetOfObject(object) && !IsObjectTargetOfScene(object, targets))
            objects << object;
    }
    return objects;
}

// The objects must already carry the values from OwnTargetOfObject, as those returned by
// ObjectsNotInScene do; they are written as they come, without another look for duplicates. Run
// times are not part of the insert and are set later by SaveOwnTargetValues.
bool AddOwnTargets(int roomID, int queID, const QList<TRoomObjectTarget>& objects)
{
    return InsertNumberedTargets(roomID, queID, int(objects.size()), [&](int i, int objectID) {
        const TRoomObjectTarget& o = objects[i];
        return ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(ObjectID,QueID,RoomID,SubNetID,"
                                      "DeviceID,Kind,FirstParameter,SecondParameter,IsOwnCurRoom) "
                                      "values(?,?,?,?,?,?,?,?,1)"),
                       {objectID, queID, roomID, o.SubNetID, o.DeviceID, o.Kind, o.FirstParameter,
                        o.SecondParameter});
    });
}

std::optional<int> OutsideTargetCount(int roomID, int queID)
{
    const std::optional<qint64> count =
        CountDesignerRows(SceneTargetTable, SceneCondition + QStringLiteral(" and IsOwnCurRoom=0"), {roomID, queID});
    // A failed count is passed on as no value, not as 0, which would look like a scene with all
    // places free.
    return count ? std::optional<int>(int(*count)) : std::nullopt;
}

// Checks the limit against the stored rows itself, so it does not depend on an earlier
// CheckOutsideTargetCount. With two places free, a count of 3 is refused as a whole and no row is
// inserted.
bool AddOutsideTargets(int roomID, int queID, int count)
{
    const std::optional<int> used = OutsideTargetCount(roomID, queID);
    if (!used || count < 1 || *used + count > MaxOutsideTargets)
        return false;
    // Only the keys and the flag 0 are written; device, kind and parameters are not given at this
    // point.
    return InsertNumberedTargets(roomID, queID, count, [&](int, int objectID) {
        return ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(ObjectID,QueID,RoomID,IsOwnCurRoom) "
                                      "values(?,?,?,0)"),
                       {objectID, queID, roomID});
    });
}

// Each kind has its own update, so columns that do not belong to the kind keep their values. The
// condition on IsOwnCurRoom keeps outside targets untouched even if their ObjectID is passed.
bool SaveOwnTargetValues(int roomID, int queID, const QList<TOwnTargetValues>& values)
{
    return RunInTransaction([&] {
        for (const TOwnTargetValues& v : values) {
            // Starts as true so that a kind without a branch writes nothing and does not make the
            // save of the other rows fail.
            bool written = true;
            // The first parameter of a lamp is its channel, which tells the lamps of a device
            // apart, so only level and run time are written.
            if (v.Kind == 4)
                written = ExecSQL(QStringLiteral("update tblGraphicsChnsInfoOfCurQue set SecondParameter=?,"
                                                 "RunTimeMinute=?,RunTimeSecond=? where RoomID=? and QueID=? and "
                                                 "ObjectID=? and IsOwnCurRoom<>0"),
                                  {v.SecondParameter, v.RunTimeMinute, v.RunTimeSecond, roomID, queID, v.ObjectID});
            else if (v.Kind == 7)
                written = ExecSQL(QStringLiteral("update tblGraphicsChnsInfoOfCurQue set SecondParameter=? where "
                                                 "RoomID=? and QueID=? and ObjectID=? and IsOwnCurRoom<>0"),
                                  {v.SecondParameter, roomID, queID, v.ObjectID});
            else if (v.Kind == 14)
                written = ExecSQL(QStringLiteral("update tblGraphicsChnsInfoOfCurQue set FirstParameter=?,"
                                                 "SecondParameter=? where RoomID=? and QueID=? and ObjectID=? and "
                                                 "IsOwnCurRoom<>0"),
                                  {v.FirstParameter, v.SecondParameter, roomID, queID, v.ObjectID});
            if (!written)
                return false;
        }
        return true;
    });
}

QList<TSceneType> SceneTypes()
{
    QList<TSceneType> types;
    TCachedQuery query;
    // The name of the text column depends on the language and is put into the statement directly,
    // since a placeholder can stand only for a value.
    if (!RunStatement(query,
                      QStringLiteral("select ID, %1 from defTSSceneType order by ID").arg(LanguageNoteColumn()), {}))
        return types;
    while (query.next())
        types << TSceneType{query.value(0).toInt(), query.value(1).toString()};
    return types;
}

bool SaveSceneRemarks(int roomID, const QList<TSceneRemarks>& remarks)
{
    // All remarks are checked before the first write, so one that is refused leaves every row as
    // it was. The check uses the cleaned text because that is what is stored; the commas and quote
    // characters taken out do not count.
    for (const TSceneRemarks& r : remarks) {
        if (!zanIsValidString(CleanSceneRemark(r.Open), MaxSceneRemarkBytes, true, LanguageType)
            || !zanIsValidString(CleanSceneRemark(r.Close), MaxSceneRemarkBytes, true, LanguageType))
            return false;
    }
    return RunInTransaction([&] {
        for (const TSceneRemarks& r : remarks) {
            // Cleaned here again, so a caller may pass text as typed; a second pass over text
            // without commas finds nothing more to join.
            if (!ExecSQL(QStringLiteral("update tblGraphicsQueInfo set Remark=?,RemarkOff=? where RoomID=? and "
                                        "QueID=?"),
                         {CleanSceneRemark(r.Open), CleanSceneRemark(r.Close), roomID, r.QueID}))
                return false;
        }
        return true;
    });
}

bool SaveSceneModes(int roomID, const QList<std::pair<int, int>>& modes)
{
    return RunInTransaction([&] {
        // Each pair is the scene number first and the type ID second. Both are plain ints, so
        // swapped values would compile and update the wrong scene.
        for (const auto& [queID, mode] : modes) {
            if (!ExecSQL(QStringLiteral("update tblGraphicsQueInfo set Mode=? where RoomID=? and QueID=?"),
                         {mode, roomID, queID}))
                return false;
        }
        return true;
    });
}

} // namespace SceneStore
