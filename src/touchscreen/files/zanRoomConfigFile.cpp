/*
 * Turns one room of the project database into the bytes of a screen file, either as INI sections
 * or as plain lines. IniForm and TextForm each read the objects first and then the scenes with
 * their targets, through the same two scene queries, and give nothing as soon as one read fails.
 * WriteIniForm and WriteTextForm build the whole form in memory before they pass it to the disk,
 * so a failed read never starts a write.
 */
#include "touchscreen/files/zanRoomConfigFile.h"

#include "foundation/program/zanWholeFile.h"
#include "touchscreen/files/zanScreenFileRows.h"
#include "touchscreen/files/zanScreenFileValues.h"
#include "touchscreen/files/zanScreenIni.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <QStringList>

namespace {

// The icon types the INI form writes, in writing order, with their section names and object order.
struct TIniObjectKind {
    int IconType;
    const char* Section;
    // Put into the SQL text as a column name, which cannot be bound, so it must be a real column
    // of tblGraphicsLampInfo and must never come from input.
    const char* OrderColumn;
    const char* CountKey;
};
// The order of the entries decides the order of the count keys and of the object sections, which
// is why type 4 stands before type 3.
constexpr TIniObjectKind IniObjectKinds[] = {
    {1, "Lamp", "ChnsID", "LampCount"},
    {2, "Curtain", "SwitchID", "CurtainCount"},
    {4, "AC", "SwitchID", "ACCount"},
    {3, "Telecontrol", "SwitchID", "TelecontrolCount"},
};

// An empty remark goes out as the word NULL, so its key or line still carries a text.
QString OrNull(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("NULL") : text;
}

// Both forms use this query, so a scene gets the same number in each. That number is the position
// in QueID order, not the QueID: scenes with QueID 1, 2 and 4 become 1, 2 and 3.
const QString ScenesOfRoom = QStringLiteral("select * from tblGraphicsQueInfo where RoomID=? order by QueID");
const QString TargetsOfScene = QStringLiteral(
    "select * from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=? "
    "order by SubNetID,DeviceID,Kind,FirstParameter,SecondParameter");

// Writes one object's section: position and address first, then the keys that depend on the icon
// type, then remark and icon, which all types share.
void WriteIniObject(TScreenIniWriter& ini, const TIniObjectKind& kind, const QString& section, const QSqlRecord& row)
{
    ini.Write(section, QStringLiteral("PointX"), IntOfRow(row, "X"));
    ini.Write(section, QStringLiteral("PointY"), IntOfRow(row, "Y"));
    ini.Write(section, QStringLiteral("SubNetID"), IntOfRow(row, "SubNetID"));
    ini.Write(section, QStringLiteral("DeviceID"), IntOfRow(row, "DeviceID"));
    switch (kind.IconType) {
    case 1:
        ini.Write(section, QStringLiteral("LoopOrder"), IntOfRow(row, "ChnsID"));
        ini.Write(section, QStringLiteral("Light"), IntOfRow(row, "ChnsBright"));
        ini.Write(section, QStringLiteral("StartTime"),
                  SecondsOf(IntOfRow(row, "RunTimeMinuteOn"), IntOfRow(row, "RunTimeSecondOn")));
        ini.Write(section, QStringLiteral("CloseTime"),
                  SecondsOf(IntOfRow(row, "RunTimeMinuteOff"), IntOfRow(row, "RunTimeSecondOff")));
        break;
    case 2:
        ini.Write(section, QStringLiteral("SwitchID"), IntOfRow(row, "SwitchID"));
        ini.Write(section, QStringLiteral("work"), IntOfRow(row, "SwitchStatus"));
        break;
    // The same two columns that a curtain writes as SwitchID and work go out here under other
    // keys.
    case 4:
        ini.Write(section, QStringLiteral("WorkType"), IntOfRow(row, "SwitchID"));
        ini.Write(section, QStringLiteral("LParam"), IntOfRow(row, "SwitchStatus"));
        break;
    // Reached by type 3 alone among the table's entries; it has no status key.
    default:
        ini.Write(section, QStringLiteral("SwitchID"), IntOfRow(row, "SwitchID"));
        break;
    }
    ini.Write(section, QStringLiteral("Remark"), TextOfRow(row, "LampRemark"));
    ini.Write(section, QStringLiteral("RemarkShow"), IntOfRow(row, "IsShowChnsRemark") != 0 ? 1 : 0);
    ini.Write(section, QStringLiteral("IconID"), IntOfRow(row, "LampIconToolID"));
}

} // namespace

namespace RoomConfigFile {

std::optional<QByteArray> IniForm(int roomID)
{
    TScreenIniWriter ini;
    const QString allCount = QStringLiteral("AllCount");
    for (const TIniObjectKind& kind : IniObjectKinds) {
        // The count goes first so that [AllCount] leads the file whatever the kinds hold.
        ini.Write(allCount, QLatin1String(kind.CountKey), 0);
    }
    ini.Write(allCount, QStringLiteral("SceneCount"), 0);
    for (const TIniObjectKind& kind : IniObjectKinds) {
        int count = 0;
        // The inner join takes the type from the icon library, so an object whose icon is not in
        // the library, or has a type outside the table, gets no section and is not counted.
        // TextForm reads the objects without this join and lists them all.
        const QString sql = QStringLiteral(
            "select tblGraphicsLampInfo.* from tblGraphicsLampInfo inner join defTouchScreenIcon "
            "on defTouchScreenIcon.ID=tblGraphicsLampInfo.LampIconToolID "
            "where tblGraphicsLampInfo.RoomID=? and defTouchScreenIcon.Type=? "
            "order by tblGraphicsLampInfo.SubNetID,tblGraphicsLampInfo.DeviceID,tblGraphicsLampInfo.%1")
                                .arg(QLatin1String(kind.OrderColumn));
        // The count rises before the name is built, so sections start at 1 (Lamp1, Lamp2) and the
        // count ends as the number of the last one.
        const bool read = ForEachScreenRow(sql, {roomID, kind.IconType}, [&](const QSqlRecord& row) {
            WriteIniObject(ini, kind, QLatin1String(kind.Section) + QString::number(++count), row);
        });
        if (!read)
            return std::nullopt;
        ini.Write(allCount, QLatin1String(kind.CountKey), count);
    }

    // The scene rows are gathered before any target is read, so the scene query has ended when the
    // target queries run, and the number of scenes is known up front.
    QList<QSqlRecord> scenes;
    if (!ForEachScreenRow(ScenesOfRoom, {roomID}, [&](const QSqlRecord& row) { scenes << row; }))
        return std::nullopt;
    ini.Write(allCount, QStringLiteral("SceneCount"), int(scenes.size()));
    int sceneNo = 0;
    for (const QSqlRecord& scene : scenes) {
        const QString section = QStringLiteral("Scene%1").arg(++sceneNo);
        ini.Write(section, QStringLiteral("CloseRemark"), OrNull(TextOfRow(scene, "RemarkOff")));
        ini.Write(section, QStringLiteral("OpenRemark"), OrNull(TextOfRow(scene, "Remark")));
        ini.Write(section, QStringLiteral("SceneMode"), TextOfRow(scene, "Mode"));
        // Holds the key's place ahead of the element sections; the real number is written after
        // the targets have been read.
        ini.Write(section, QStringLiteral("CommandCount"), 0);
        int elementNo = 0;
        const bool read = ForEachScreenRow(TargetsOfScene, {roomID, IntOfRow(scene, "QueID")}, [&](const QSqlRecord& row) {
            // The element number starts again in each scene: the third target of the second scene
            // is Scene2Element3.
            const QString element = section + QStringLiteral("Element%1").arg(++elementNo);
            // The kind is converted for this form, while TextForm writes the stored number as it
            // is.
            ini.Write(element, QStringLiteral("CommandType"), KindForScreen(IntOfRow(row, "Kind")));
            ini.Write(element, QStringLiteral("SubnetID"), IntOfRow(row, "SubNetID"));
            ini.Write(element, QStringLiteral("DeviceID"), IntOfRow(row, "DeviceID"));
            ini.Write(element, QStringLiteral("LParam"), IntOfRow(row, "FirstParameter"));
            ini.Write(element, QStringLiteral("CParam"), IntOfRow(row, "SecondParameter"));
            ini.Write(element, QStringLiteral("RParam"),
                      RunTimeOf(IntOfRow(row, "RunTimeMinute"), IntOfRow(row, "RunTimeSecond")));
        });
        if (!read)
            return std::nullopt;
        ini.Write(section, QStringLiteral("CommandCount"), elementNo);
    }
    return ini.Bytes();
}

// Values have no keys in this form, so their meaning lies in their position: adding, dropping or
// moving a line shifts what follows it.
std::optional<QByteArray> TextForm(int roomID)
{
    QList<QSqlRecord> objects;
    if (!ForEachScreenRow(QStringLiteral("select * from tblGraphicsLampInfo where RoomID=? "
                                   "order by SubNetID,DeviceID,ChnsID,LampID"),
                    {roomID}, [&](const QSqlRecord& row) { objects << row; }))
        return std::nullopt;
    TScreenLines lines;
    lines.Add(QString::number(objects.size()));
    // A room without objects still gets one light block, numbered 0 and empty, after the count
    // line "0".
    if (objects.isEmpty()) {
        lines.Add(QStringLiteral("#LightState*0"));
        lines.Add(QStringLiteral("#EndLight"));
    }
    int objectNo = 0;
    for (const QSqlRecord& row : objects) {
        lines.Add(QStringLiteral("#LightState*%1").arg(++objectNo));
        for (const char* column : {"X", "Y", "SubNetID", "DeviceID", "ChnsID", "ChnsBright"})
            lines.Add(QString::number(IntOfRow(row, column)));
        lines.Add(QString::number(SecondsOf(IntOfRow(row, "RunTimeMinuteOn"), IntOfRow(row, "RunTimeSecondOn"))));
        lines.Add(QString::number(SecondsOf(IntOfRow(row, "RunTimeMinuteOff"), IntOfRow(row, "RunTimeSecondOff"))));
        // Remark and show flag share one line: the remark "Lamp" with the flag set gives "Lamp,1".
        lines.Add(TextOfRow(row, "LampRemark") + (IntOfRow(row, "IsShowChnsRemark") != 0 ? QStringLiteral(",1")
                                                                                   : QStringLiteral(",0")));
        lines.Add(QString::number(IntOfRow(row, "LampIconToolID")));
        lines.Add(QStringLiteral("#EndLight"));
    }

    QList<QSqlRecord> scenes;
    if (!ForEachScreenRow(ScenesOfRoom, {roomID}, [&](const QSqlRecord& row) { scenes << row; }))
        return std::nullopt;
    // Modes and close remarks are collected while the scenes are written, because they go out
    // together after the last scene; both lists keep the scene order, one entry per scene.
    QStringList modes;
    QStringList closeRemarks;
    int sceneNo = 0;
    for (const QSqlRecord& scene : scenes) {
        lines.Add(QStringLiteral("#ZoneState*%1").arg(++sceneNo));
        lines.Add(TextOfRow(scene, "Remark"));
        lines.Add(QStringLiteral("0"));
        const bool read = ForEachScreenRow(TargetsOfScene, {roomID, IntOfRow(scene, "QueID")}, [&](const QSqlRecord& row) {
            // One line per target: subnet, device, first parameter, second parameter, run time as
            // one number, kind.
            lines.Add(QStringList{QString::number(IntOfRow(row, "SubNetID")), QString::number(IntOfRow(row, "DeviceID")),
                                  QString::number(IntOfRow(row, "FirstParameter")),
                                  QString::number(IntOfRow(row, "SecondParameter")),
                                  QString::number(RunTimeOf(IntOfRow(row, "RunTimeMinute"), IntOfRow(row, "RunTimeSecond"))),
                                  QString::number(IntOfRow(row, "Kind"))}
                          .join(QLatin1Char(',')));
        });
        if (!read)
            return std::nullopt;
        lines.Add(QStringLiteral("#EndZone"));
        modes << TextOfRow(scene, "Mode").trimmed();
        closeRemarks << OrNull(TextOfRow(scene, "RemarkOff"));
    }
    lines.Add(QStringLiteral("#SceneType"));
    // All modes stand on one line, the close remarks below on a line each. Without scenes this
    // line is empty and no remark follows.
    lines.Add(modes.join(QLatin1Char(',')));
    for (const QString& remark : closeRemarks)
        lines.Add(remark);
    lines.Add(QStringLiteral("#EndSceneType"));
    return lines.Bytes();
}

bool WriteIniForm(int roomID, const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = IniForm(roomID);
    // The && stops before WriteWholeFile when the form could not be built, so the path is left
    // untouched.
    return bytes && WriteWholeFile(path, *bytes, error);
}

bool WriteTextForm(int roomID, const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = TextForm(roomID);
    return bytes && WriteWholeFile(path, *bytes, error);
}

} // namespace RoomConfigFile
