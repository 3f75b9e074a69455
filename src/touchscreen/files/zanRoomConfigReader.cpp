/*
 * Turns the two forms of a room file into one TReceivedRoom and hands it to WriteReceivedRoom,
 * which does the database work. Both entry points run the same course: cut up the bytes, read the
 * objects, read the scenes, ask TReceivedValues whether a value was refused, and write only if
 * none was. The numbers of an object go through that collector, so a bad one stops the whole file,
 * while a bad scene target is dropped and a bad time counts as 0. In the text form the objects
 * must be read first, because their count tells where the scene lines begin.
 */
#include "touchscreen/files/zanRoomConfigReader.h"

#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigRows.h"
#include "touchscreen/files/zanScreenFileValues.h"
#include "touchscreen/files/zanScreenIni.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <QStringList>

namespace {

constexpr int MaxByte = 255;
constexpr int MaxWord = 65535;
// Given to a target whose kind is missing or out of range; it is the kind that IsOwnTarget matches
// by ChnsID.
constexpr int DefaultTargetKind = 4;
// The older screens know the target kinds up to 6; any other kind reads as a channel.
constexpr int HighestOlderScreenKind = 6;

// Gathers the values of one received file; the first value that cannot be used names the refusal.
class TReceivedValues {
public:
    int Take(const QString& text, const QString& what, int highest = MaxByte)
    {
        const std::optional<int> value = ReceivedInt(text, 0, highest);
        // Only the first refusal is kept, for example "Lamp2/PointX=70000", and later goes into
        // the message.
        if (!value && refused.isEmpty())
            refused = what + QLatin1Char('=') + text;
        // The 0 only lets reading go on; after a refusal the entry points write nothing, so it
        // never reaches the tables.
        return value.value_or(0);
    }
    // True once a value could not be used: reading on can only find more.
    bool Failed() const { return !refused.isEmpty(); }
    // Shows the message on each call, so ask it once, after reading; the loops use Failed instead.
    bool Refused() const
    {
        if (!refused.isEmpty())
            ShowRefusedScreenFile(refused);
        return !refused.isEmpty();
    }

private:
    // Empty means nothing was refused; a refusal holds at least the '=' and so cannot be empty.
    QString refused;
};

// A received scene target, or nothing when its address or first parameter is no byte or its second parameter
// no whole number: such a target is skipped as the screen's own files may hold it.
std::optional<TReceivedTarget> ReceivedTarget(int queID, const QString& subNet, const QString& device,
                                              const QString& first, const QString& second)
{
    const std::optional<int> subNetID = ReceivedInt(subNet, 0, MaxByte);
    const std::optional<int> deviceID = ReceivedInt(device, 0, MaxByte);
    const std::optional<int> firstParameter = ReceivedInt(first, 0, MaxByte);
    const std::optional<int> secondParameter = ReceivedInt(second, 0, MaxWord);
    if (!subNetID || !deviceID || !firstParameter || !secondParameter)
        return std::nullopt;
    // Kind and RunSeconds stay 0 here because they lie in different places in the two forms; the
    // caller must fill both before storing the target.
    TReceivedTarget target;
    target.QueID = queID;
    target.SubNetID = *subNetID;
    target.DeviceID = *deviceID;
    target.FirstParameter = *firstParameter;
    target.SecondParameter = *secondParameter;
    return target;
}

// The kinds of object section of the INI form and the two columns their own keys fill.
struct TIniObjectSection {
    const char* Section;
    const char* CountKey;
    const char* SwitchKey;        // into SwitchID; nullptr for lamps
    const char* SwitchStatusKey;  // into SwitchStatus; nullptr when the kind has none
};
// The order of the rows decides the numbering, since INI objects carry no LampID: in a room
// without objects, two lamps and one curtain become 1, 2 and 3.
constexpr TIniObjectSection IniObjectSections[] = {
    {"Lamp", "LampCount", nullptr, nullptr},
    {"Curtain", "CurtainCount", "SwitchID", "work"},
    {"AC", "ACCount", "WorkType", "LParam"},
    {"Telecontrol", "TelecontrolCount", "SwitchID", nullptr},
};

void ReadIniObjects(const TScreenIniReader& ini, TReceivedValues& values, TReceivedRoom& room)
{
    for (const TIniObjectSection& kind : IniObjectSections) {
        const QString countText = ini.Value(QStringLiteral("AllCount"), QLatin1String(kind.CountKey));
        // A missing count means no objects of this kind, so a file that leaves a kind out is still
        // accepted.
        const int count = countText.isEmpty() ? 0 : values.Take(countText, QLatin1String(kind.CountKey), MaxWord);
        for (int n = 1; n <= count && !values.Failed(); ++n) {
            const QString section = QLatin1String(kind.Section) + QString::number(n);
            const auto take = [&](const char* key, int highest = MaxByte) {
                return values.Take(ini.Value(section, QLatin1String(key)),
                                   section + QLatin1Char('/') + QLatin1String(key), highest);
            };
            TReceivedObject object;
            object.X = take("PointX", MaxWord);
            object.Y = take("PointY", MaxWord);
            object.SubNetID = take("SubNetID");
            object.DeviceID = take("DeviceID");
            // A null SwitchKey marks the lamps: they fill channel, brightness and times, while the
            // other kinds leave those at 0 and fill the switch columns.
            if (kind.SwitchKey == nullptr) {
                object.ChnsID = take("LoopOrder");
                object.ChnsBright = take("Light");
                object.OnSeconds = ReceivedLampSeconds(ini.Value(section, QStringLiteral("StartTime")));
                object.OffSeconds = ReceivedLampSeconds(ini.Value(section, QStringLiteral("CloseTime")));
            } else {
                object.SwitchID = take(kind.SwitchKey);
                if (kind.SwitchStatusKey != nullptr)
                    object.SwitchStatus = take(kind.SwitchStatusKey);
            }
            object.IconID = take("IconID");
            object.Remark = ini.Value(section, QStringLiteral("Remark"));
            object.RemarkShow = take("RemarkShow", 1);
            room.Objects << object;
        }
    }
}

void ReadIniScenes(const TScreenIniReader& ini, TReceivedValues& values, TReceivedRoom& room)
{
    const QString countText = ini.Value(QStringLiteral("AllCount"), QStringLiteral("SceneCount"));
    // A count above ScenesOfRoom refuses the file here, whereas the text form passes over the
    // surplus scenes.
    const int count = countText.isEmpty() ? 0 : values.Take(countText, QStringLiteral("SceneCount"),
                                                             TRoomStore::ScenesOfRoom);
    for (int n = 1; n <= count && !values.Failed(); ++n) {
        const QString section = QStringLiteral("Scene%1").arg(n);
        room.SceneValues.append({n, "Remark", ini.Value(section, QStringLiteral("OpenRemark"))});
        room.SceneValues.append({n, "RemarkOff", ini.Value(section, QStringLiteral("CloseRemark"))});
        const QString mode = ini.Value(section, QStringLiteral("SceneMode"));
        // A missing mode is stored as null and empties the column; one that is present but
        // unusable refuses the file.
        room.SceneValues.append(
            {n, "Mode", mode.isEmpty() ? QVariant() : QVariant(values.Take(mode, section + QStringLiteral("/SceneMode")))});
        const QString commandsText = ini.Value(section, QStringLiteral("CommandCount"));
        const int commands =
            commandsText.isEmpty() ? 0 : values.Take(commandsText, section + QStringLiteral("/CommandCount"), MaxWord);
        for (int m = 1; m <= commands; ++m) {
            // Target 3 of scene 2 stands in the section "Scene2Element3".
            const QString element = section + QStringLiteral("Element%1").arg(m);
            const auto value = [&](const char* key) { return ini.Value(element, QLatin1String(key)); };
            std::optional<TReceivedTarget> target =
                ReceivedTarget(n, value("SubnetID"), value("DeviceID"), value("LParam"), value("CParam"));
            if (!target)
                continue;
            target->RunSeconds = ReceivedRunSeconds(value("RParam"));
            // A CommandType of 8 is stored as 14, a missing one as 4, and a 5 stays 5.
            const int kind = ReceivedInt(value("CommandType"), 0, MaxByte).value_or(DefaultTargetKind);
            target->Kind = kind == PanelControlKindOnScreen ? PanelControlKind : kind;
            room.Targets << *target;
        }
    }
}

// The object blocks of the text form: line 0 holds the count, then 12 lines per object. Returns the number of the
// first line after them.
int ReadTextObjects(const QStringList& lines, TReceivedValues& values, TReceivedRoom& room)
{
    constexpr int BlockLines = 12;
    const int count = values.Take(lines.value(0), QStringLiteral("count"), MaxWord);
    for (int k = 0; k < count && !values.Failed(); ++k) {
        const QStringList block = lines.mid(1 + k * BlockLines, BlockLines);
        if (block.size() < BlockLines || !block[0].contains(QLatin1String("#LightState"))
            || block[11] != QLatin1String("#EndLight"))
            continue;
        const QString what = QStringLiteral("#LightState*%1/").arg(k + 1);
        const auto take = [&](int line, int highest = MaxByte) {
            return values.Take(block[line], what + QString::number(line), highest);
        };
        TReceivedObject object;
        // The number follows the place in the file, so a skipped block leaves a gap: with the
        // second of three skipped, the objects are 1 and 3.
        object.LampID = k + 1;
        object.X = take(1, MaxWord);
        object.Y = take(2, MaxWord);
        object.SubNetID = take(3);
        object.DeviceID = take(4);
        object.ChnsID = take(5);
        object.ChnsBright = take(6);
        object.OnSeconds = ReceivedLampSeconds(block[7]);
        object.OffSeconds = ReceivedLampSeconds(block[8]);
        // Remark and show flag share one line, as in "Sofa,1".
        const QStringList remark = block[9].split(QLatin1Char(','));
        object.Remark = remark.value(0);
        object.RemarkShow = values.Take(remark.value(1), what + QStringLiteral("9"), 1);
        object.IconID = take(10);
        room.Objects << object;
    }
    // Skipped blocks count too: three objects put the scene lines at index 37 whether or not each
    // block could be used.
    return 1 + count * BlockLines;
}

// The scene blocks up to "#SceneType", then the scene types and the close remarks.
void ReadTextScenes(const QStringList& lines, TReceivedRoom& room)
{
    int line = 0;
    int scene = 0;
    // The inner loop leaves line on the end mark and the outer step moves past it. Without an end
    // mark line runs beyond the list, which is why the test after the loop is >= and not ==.
    for (; line < lines.size() && !lines[line].contains(QLatin1String("#SceneType")); ++line) {
        if (!lines[line].contains(QLatin1String("#ZoneState")))
            continue;
        ++scene;
        // Surplus scenes are still counted and walked through, so that the "#SceneType" mark
        // behind them is found, but nothing of them is stored.
        if (scene <= TRoomStore::ScenesOfRoom)
            room.SceneValues.append({scene, "Remark", lines.value(line + 1)});
        for (line += 3; line < lines.size() && !lines[line].contains(QLatin1String("#EndZone")); ++line) {
            const QStringList fields = lines[line].split(QLatin1Char(','));
            std::optional<TReceivedTarget> target =
                ReceivedTarget(scene, fields.value(0).trimmed(), fields.value(1).trimmed(), fields.value(2).trimmed(),
                               fields.value(3).trimmed());
            if (!target || scene > TRoomStore::ScenesOfRoom)
                continue;
            target->RunSeconds = ReceivedRunSeconds(fields.value(4).trimmed());
            // An 8 is out of range here and becomes 4, so the turn back to panel control made for
            // the INI form does not arise.
            target->Kind = ReceivedInt(fields.value(5).trimmed(), 0, HighestOlderScreenKind).value_or(DefaultTargetKind);
            room.Targets << *target;
        }
    }
    // Without a "#SceneType" line the scenes keep their remarks and targets, and types and close
    // remarks stay unset.
    if (line >= lines.size())
        return;
    // Types go by position: "3,x,5" sets scenes 1 and 3 and leaves scene 2 alone.
    const QStringList modes = lines.value(line + 1).split(QLatin1Char(','));
    for (int n = 1; n <= TRoomStore::ScenesOfRoom && n <= modes.size(); ++n) {
        const std::optional<int> mode = ReceivedInt(modes[n - 1].trimmed(), 0, MaxByte);
        if (mode)
            room.SceneValues.append({n, "Mode", *mode});   // a type that cannot be used leaves the type empty
    }
    int closeScene = 0;
    // Close remarks also go by position, the first one to scene 1. The end mark must be the whole
    // line, while the marks above need only be contained in theirs.
    for (int i = line + 2; i < lines.size() && lines[i] != QLatin1String("#EndSceneType")
                           && closeScene < TRoomStore::ScenesOfRoom;
         ++i)
        room.SceneValues.append({++closeScene, "RemarkOff", lines[i]});
}

} // namespace

namespace RoomConfigReader {

bool ReadIniForm(int roomID, const QByteArray& bytes)
{
    const TScreenIniReader ini(bytes);
    TReceivedValues values;
    TReceivedRoom room;
    ReadIniObjects(ini, values, room);
    ReadIniScenes(ini, values, room);
    // Refused stands first so that && keeps a refused file away from the tables.
    return !values.Refused() && WriteReceivedRoom(roomID, room);
}

bool ReadTextForm(int roomID, const QByteArray& bytes)
{
    const QStringList lines = ScreenTextLines(bytes);
    TReceivedValues values;
    TReceivedRoom room;
    const int scenesStart = ReadTextObjects(lines, values, room);
    // A count that reaches past the end of the file gives an empty list here, and then no scene
    // values or targets are read.
    ReadTextScenes(lines.mid(scenesStart), room);
    return !values.Refused() && WriteReceivedRoom(roomID, room);
}

} // namespace RoomConfigReader
