#pragma once
// The fixed name lists of the stand-alone designer: the stored numbers (tool, control type, on/off, curtain
// state, ...) are indexes into them. Also what each tool and control type means for the screen's room files.

#include <QString>
#include <QStringList>
#include <optional>

namespace StandaloneLists {

// The icon tools, by LampIconToolID 0 to 9.
enum TTool : int { Light, AirConditioner, Dvd, PublicAddress, Security, BackgroundMusic, Video, Curtain, Tv, Scene };
inline constexpr int ToolCount = 10;
// The control types, by Type 0 to 8.
enum TControl : int {
    SingleLight,
    AirConditionerSwitch,
    UVSwitch,
    CurtainSwitch,
    SecuritySwitch,
    BackgroundMusicSwitch,
    VideoSwitch,
    SceneSwitch,
    Sequence
};
inline constexpr int ControlCount = 9;

const QStringList& ToolNames();
const QStringList& ControlTypeNames();
const QStringList& OnOffNames();
const QStringList& CurtainStateNames();
const QStringList& AirConditionerModeNames();
const QStringList& FanSpeedNames();
// The command types of a room file's device sections (indexes 0 to 7).
const QStringList& RoomFileCommandTypes();

// The name at `index` of the list; empty when the index is outside it.
QString NameAt(const QStringList& names, int index);
// The index of `name` in the list (exact text); nothing when it is not there.
std::optional<int> IndexOf(const QStringList& names, const QString& name);

// The control type a new icon of the tool gets, and how many icons of the tool a room holds at most.
int NewIconControl(int tool);
int MostIconsOfTool(int tool);
// True for the tools whose icon carries a UV switch list (DVD, PA, TV).
bool HasUVSwitchList(int tool);

// The command-type text of a device section for an icon's control type; nothing for a control type the screen
// has no device command for (a sequence).
std::optional<QString> DeviceCommandType(int control);
// The CommandType number of a scene element for a target's control type; nothing for the control types a scene
// target cannot have (only a light, a UV switch, a curtain, a scene and a sequence can).
std::optional<int> ElementCommandType(int control);

// The longest run time the screen takes, in seconds (two bytes).
inline constexpr int MaxRunTimeSeconds = 65535;
// A run time in seconds as the grids show it, minutes ":" seconds ("1:30" for 90).
QString RunTimeText(int seconds);
// The seconds of a run time typed as minutes ":" seconds, seconds below 60 (a plain number is seconds); nothing
// when it is neither. The result may still lie beyond MaxRunTimeSeconds.
std::optional<int> RunTimeSeconds(const QString& text);

} // namespace StandaloneLists
