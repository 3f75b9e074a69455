/*
 * Writes a room gathered by the readers into the project tables and holds the lenient conversions
 * for times. WriteReceivedRoom wraps WriteRoomRows, which works in one transaction: scenes are
 * made anew, then objects, scene values and targets follow. That order matters, because scene
 * values update the new scene rows and each target is compared with the objects already inserted.
 * Scenes are cleared first but objects are not, so the room should hold no objects beforehand.
 */
#include "touchscreen/files/zanRoomConfigRows.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenFileValues.h"

namespace {

constexpr int LongestLampSeconds = 3600;
constexpr int LongestRunSeconds = 65535;
constexpr int SwitchKindCurtain = 2;
constexpr int SwitchKindStatus = 7;
constexpr int ChannelKind = 4;

// The new rows carry only their numbers. They must exist before the scene values are written,
// since an update that finds no row changes nothing and still succeeds.
bool ResetScenes(int roomID)
{
    if (!ExecSQL(QStringLiteral("delete from tblGraphicsChnsInfoOfCurQue where RoomID=?"), {roomID})
        || !ExecSQL(QStringLiteral("delete from tblGraphicsQueInfo where RoomID=?"), {roomID}))
        return false;
    for (int scene = 1; scene <= TRoomStore::ScenesOfRoom; ++scene) {
        if (!ExecSQL(QStringLiteral("insert into tblGraphicsQueInfo(QueID,RoomID) values(?,?)"), {scene, roomID}))
            return false;
    }
    return true;
}

// The select must name its result NextNumber. Its coalesce turns the maximum of no rows into 0, so
// numbering starts at 1.
int NextNumber(const QString& sql, const TSqlParams& params)
{
    return GetIntFrmSQL(sql, QStringLiteral("NextNumber"), params);
}

bool InsertObject(int roomID, const TReceivedObject& object)
{
    // A number from the text form is kept; an INI object gets the one after the highest in the
    // room.
    const int lampID = object.LampID.value_or(NextNumber(
        QStringLiteral("select coalesce(max(LampID),0)+1 as NextNumber from tblGraphicsLampInfo where RoomID=?"),
        {roomID}));
    QString iconPicture;   // the icon's on-picture name as the library holds it; empty without such an icon
    ForEachScreenRow(QStringLiteral("select BMPOnFileName from defTouchScreenIcon where ID=?"), {object.IconID},
                     [&](const QSqlRecord& row) { iconPicture = TextOfRow(row, "BMPOnFileName"); });
    // Times are split over two columns: 150 seconds become 2 minutes and 30 seconds.
    return ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(LampID,RoomID,X,Y,SubNetID,DeviceID,ChnsID,"
                                  "ChnsBright,RunTimeMinuteOn,RunTimeSecondOn,RunTimeMinuteOff,RunTimeSecondOff,"
                                  "SwitchID,SwitchStatus,CurLampIconName,LampIconToolID,LampRemark,"
                                  "IsShowChnsRemark) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {lampID, roomID, object.X, object.Y, object.SubNetID, object.DeviceID, object.ChnsID,
                    object.ChnsBright, object.OnSeconds / 60, object.OnSeconds % 60, object.OffSeconds / 60,
                    object.OffSeconds % 60, object.SwitchID, object.SwitchStatus, iconPicture, object.IconID,
                    object.Remark, object.RemarkShow});
}

// Tells whether an object of this room has the target's address and its first parameter as channel
// (kind 4) or switch number (kinds 2 and 7). Other kinds give false without a query.
bool IsOwnTarget(int roomID, const TReceivedTarget& target)
{
    const char* column = target.Kind == ChannelKind ? "ChnsID"
                         : (target.Kind == SwitchKindCurtain || target.Kind == SwitchKindStatus) ? "SwitchID"
                                                                                                 : nullptr;
    if (column == nullptr)
        return false;
    // A column name cannot be bound, so one of the two fixed names above is put into the text; the
    // values stay bound.
    return HasRows(QStringLiteral("select 1 from tblGraphicsLampInfo where RoomID=? and SubNetID=? and DeviceID=? "
                                  "and %1=?")
                       .arg(QLatin1String(column)),
                   {roomID, target.SubNetID, target.DeviceID, target.FirstParameter});
}

bool InsertTarget(int roomID, const TReceivedTarget& target)
{
    // Numbers run within one scene, so each scene's targets start at 1 and keep the order of the
    // file.
    const int objectID = NextNumber(QStringLiteral("select coalesce(max(ObjectID),0)+1 as NextNumber "
                                                   "from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=?"),
                                    {roomID, target.QueID});
    return ExecSQL(QStringLiteral("insert into tblGraphicsChnsInfoOfCurQue(ObjectID,QueID,RoomID,SubNetID,DeviceID,"
                                  "Kind,FirstParameter,SecondParameter,RunTimeMinute,RunTimeSecond,IsOwnCurRoom) "
                                  "values(?,?,?,?,?,?,?,?,?,?,?)"),
                   {objectID, target.QueID, roomID, target.SubNetID, target.DeviceID, target.Kind,
                    target.FirstParameter, target.SecondParameter, target.RunSeconds / 60, target.RunSeconds % 60,
                    IsOwnTarget(roomID, target) ? 1 : 0});
}

} // namespace

namespace {

bool WriteRoomRows(int roomID, const TReceivedRoom& room)
{
    return RunInTransaction([&] {
        if (!ResetScenes(roomID))
            return false;
        // Objects go in before the targets because IsOwnTarget looks them up; in the other order
        // it would not find them and IsOwnCurRoom would be 0.
        for (const TReceivedObject& object : room.Objects) {
            if (!InsertObject(roomID, object))
                return false;
        }
        for (const TReceivedSceneValue& value : room.SceneValues) {
            // The readers set Column to Remark, RemarkOff or Mode, which must be real column names
            // since they become part of the statement.
            if (!ExecSQL(QStringLiteral("update tblGraphicsQueInfo set %1=? where RoomID=? and QueID=?")
                             .arg(QLatin1String(value.Column)),
                         {value.Value, roomID, value.QueID}))
                return false;
        }
        for (const TReceivedTarget& target : room.Targets) {
            if (!InsertTarget(roomID, target))
                return false;
        }
        return true;
    });
}

} // namespace

bool WriteReceivedRoom(int roomID, const TReceivedRoom& room)
{
    // A failure can arrive as false or as an exception; callers see false for both.
    try {
        return WriteRoomRows(roomID, room);
    } catch (const std::exception&) {
        return false;   // the transaction was rolled back
    }
}

int ReceivedLampSeconds(const QString& text)
{
    // Nothing is clamped and the file is not refused: 4000 gives 0, not 3600.
    return ReceivedInt(text, 0, LongestLampSeconds).value_or(0);
}

int ReceivedRunSeconds(const QString& text)
{
    return ReceivedInt(text, 0, LongestRunSeconds).value_or(0);
}

void ShowRefusedScreenFile(const QString& what)
{
    // The value takes the place of each '%' in the language text.
    ShowMessageBox(GetLanguageText("other", "00661").replace(QLatin1Char('%'), what));
}
