/*
 * Holds the name lists of the stand-alone designer and the tables that turn a tool or control type
 * into limits, defaults and room file types. An entry's place in its list is the number stored for
 * it, and IndexOf compares exact text, so neither order nor spelling can change without changing
 * what stored numbers and grid cells mean.
 */
#include "touchscreen/standalone/zanStandaloneLists.h"

#include <array>

namespace StandaloneLists {

namespace {

// An entry of ToolRules, which is indexed by the tool number and so has to keep the order of
// TTool.
struct TToolRule {
    int NewControl;
    int Most;
};

// By tool: the control type of a new icon and the most icons of the tool in one room.
constexpr std::array<TToolRule, ToolCount> ToolRules{{
    {SingleLight, 8},
    {AirConditionerSwitch, 2},
    {UVSwitch, 1},
    {UVSwitch, 1},
    {SecuritySwitch, 1},
    {BackgroundMusicSwitch, 1},
    {VideoSwitch, 1},
    {CurtainSwitch, 2},
    {UVSwitch, 1},
    {SceneSwitch, 8},
}};

bool IsTool(int tool)
{
    return tool >= 0 && tool < ToolCount;
}

} // namespace

const QStringList& ToolNames()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const QStringList names{"Light", "AC",      "DVD", "PA",   "Security", "Background music",
                                   "Vedio", "Curtain", "TV",  "Scene"};
    return names;
}

const QStringList& ControlTypeNames()
{
    static const QStringList names{"Single Light Control",  "AC Switch", "UV Switch", "Curtain Switch", "Security",
                                   "BackgroundMusicSwitch", "Vedio",     "Scene",     "Sequence"};
    return names;
}

const QStringList& OnOffNames()
{
    static const QStringList names{"OFF", "ON"};
    return names;
}

const QStringList& CurtainStateNames()
{
    static const QStringList names{"Stop", "Open", "Close"};
    return names;
}

const QStringList& AirConditionerModeNames()
{
    static const QStringList names{QStringLiteral("制冷"), QStringLiteral("制热"), QStringLiteral("通风"),
                                   QStringLiteral("自动"), QStringLiteral("除湿")};
    return names;
}

const QStringList& FanSpeedNames()
{
    static const QStringList names{QStringLiteral("自动"), QStringLiteral("高风"), QStringLiteral("中风"),
                                   QStringLiteral("低风")};
    return names;
}

const QStringList& RoomFileCommandTypes()
{
    static const QStringList names{"SingleWaySwitch", "ACSwitch", "CommonSwitch", "BackgroundMusicSwitch",
                                   "SenceSwitch",     "Security", "Video",        "CurtainSwitch"};
    return names;
}

QString NameAt(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

std::optional<int> IndexOf(const QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

int NewIconControl(int tool)
{
    // A number that is no tool gets the light's control type, so the result is always a valid
    // type.
    return IsTool(tool) ? ToolRules[size_t(tool)].NewControl : SingleLight;
}

int MostIconsOfTool(int tool)
{
    // A number that is no tool gets 0, which leaves no room for an icon of it.
    return IsTool(tool) ? ToolRules[size_t(tool)].Most : 0;
}

bool HasUVSwitchList(int tool)
{
    return tool == Dvd || tool == PublicAddress || tool == Tv;
}

std::optional<QString> DeviceCommandType(int control)
{
    // The room file's list is in another order than the control types.
    static constexpr std::array<int, ControlCount> commandOfControl{0, 1, 2, 7, 5, 3, 6, 4, -1};
    // The range is tested before the table is read. A curtain, control type 3, leads to entry 7,
    // "CurtainSwitch"; a sequence holds -1 and gives nothing.
    if (control < 0 || control >= ControlCount || commandOfControl[size_t(control)] < 0)
        return std::nullopt;
    return RoomFileCommandTypes()[commandOfControl[size_t(control)]];
}

std::optional<int> ElementCommandType(int control)
{
    // Scene elements have a numbering of their own: a curtain is 3 as a control type, 7 in the
    // room file's list and 2 here.
    switch (control) {
    case SingleLight: return 4;
    case UVSwitch: return 3;
    case CurtainSwitch: return 2;
    case SceneSwitch: return 0;
    case Sequence: return 1;
    default: return std::nullopt;
    }
}

QString RunTimeText(int seconds)
{
    // Seconds are not padded: 65 gives "1:5", which RunTimeSeconds reads back as 65.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

std::optional<int> RunTimeSeconds(const QString& text)
{
    // Text without a colon stays one part and counts as plain seconds; empty text is one empty
    // part and fails the number test below.
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() > 2)
        return std::nullopt;
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        // The limit on each part also keeps the sum below within an int: at most 65535 * 60 + 59 =
        // 3932159.
        if (!ok || value < 0 || value > MaxRunTimeSeconds)
            return std::nullopt;
        values << value;
    }
    if (values.size() == 1)
        return values[0];
    // With minutes given, the seconds must stay below 60: "1:75" is refused, while "75" alone was
    // already taken as 75 seconds.
    if (values[1] >= 60)
        return std::nullopt;
    return values[0] * 60 + values[1];
}

} // namespace StandaloneLists
