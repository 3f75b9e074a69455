/*
 * Holds caption lists in pairs, one Chinese and one English, and picks one of a pair by the
 * language in use. The lists of a pair have the same length and order, so an index means the same
 * in either; an entry added, removed or moved in one needs the same change in the other. They are
 * built during static initialisation, so initialisers of globals in other source files cannot
 * count on finding them filled.
 */
#include "foundation/zanConst.h"
#include "foundation/zanLanguageState.h"


// The first five kinds are detailed by the lists that follow, in the same order; sound adjustment
// takes two, one for what is adjusted and one for the direction. The sixth, "Specify Song", has no
// list here.
const QStringList AudioControlKindChn{"音源选择", "播放模式", "列表/频道", "播放控制", "声音调节", "歌曲播放"};
const QStringList AudioControlKindEng{"Music files source", "Play Mode", "PlayList/Channel", "Play Control", "Sound adjustment", "Specify Song"};

const QStringList AudioSourceChn{"SD卡", "外部音源输入", "FTP服务器播放", "Radio FM播放"};
const QStringList AudioSourceEng{"SD Card", "Network ", "FTP Server", "Radio FM Play"};

const QStringList AudioPlayModeChn{"单曲播放", "单曲循环", "列表播放", "列表循环"};
const QStringList AudioPlayModeEng{"Single Playing", "Single cycle", "List playing", "Loop the List"};

const QStringList AudioListCmdChn{"上一个列表", "下一个列表", "列表号", "上一频道", "下一频道", "频道号"};
const QStringList AudioListCmdEng{"Previous List", "Next List", "PlayList No", "Pre Channel", "Next Channel", "Vhannel No"};

const QStringList AudioPlayCmdChn{"上一首", "下一首", "播放", "停止"};
const QStringList AudioPlayCmdEng{"Previous", "Next", "Play", "Stop"};

const QStringList AudioSoundKindChn{"音量调节", "高音调节", "低音调节"};
const QStringList AudioSoundKindEng{"SOUND VOLUME", "l TREBLE ", "l BASS"};

const QStringList AudioSoundStepChn{"减少", "增加"};
const QStringList AudioSoundStepEng{"Turn Down", "Turn Up"};

const QStringList EIBObjectKindChn{"场景开关(1 byte)", "场景调光(4 bit)", "序列开关(1 byte)", "通用开关(1 bit)", "单回路开关(1 bit)",
     "单回路调光(4 bit)", "广播场景(1 byte)", "广播回路开关(1 bit)", "广播回路调光(4 bit)", "窗帘开(1 bit)",
     "窗帘关(1 bit)", "短信(1 byte)", "字符串转换(14 byte)"};
const QStringList EIBObjectKindEng{"Scene(1 byte)", "Scene Dimmer(4 bit)", "Sequence(1 byte)", "Universal switch(1 bit)",
     "Single channel switch(1 bit)", "Single channel Dimmer(4 bit)", "Broadcast scene(1 byte)",
     "Broadcast Channels Switch(1 bit)", "Broadcast Channels Dimmer(4 bit)", "Curtain switch on(1 bit)",
     "Curtain switch off(1 bit)", "Message(1 byte)", "String Conversion(14 byte)"};

// "Invalid" stands first here, at index 0, but last in the GPRSControlKind lists, at index 9, so
// no common index means "invalid".
const QStringList EIBDirectionChn{"无效", "Zan BUS-->EIB", "EIB-->Zan BUS"};
const QStringList EIBDirectionEng{"Invalid", "Zan BUS-->EIB", "EIB-->Zan BUS"};

const QStringList PanelPageChn{"按键页一", "按键页二", "按键页三", "按键页四", "空调", "音乐", "温度", "时钟"};
const QStringList PanelPageEng{"Key One", "Key Two", "Key Three", "Key Four", "AC", "Audio", "Temperature", "Clock"};

const QStringList GPRSControlKindChn{"场景", "序列", "通用开关", "单路调节", "广播场景", "广播回路", "红外控制", "面板控制", "消防模块", "无效"};
const QStringList GPRSControlKindEng{"Scene", "Sequence", "Universal switch", "Single channel lighting control", "Broadcast scene",
     "Broadcast channel", "Infrared control", "Panel control", "Security Module", "Invalid"};

const QStringList CardKindChn{"客人卡", "服务卡", "清洁卡", "维修卡", "管理员卡"};
const QStringList CardKindEng{"Visiter", "Waiter", "Purifler", "Mender", "Manager"};

const QStringList LogicResultChn{"无动作", "断电前状态", "强制为真", "强制为假"};
const QStringList LogicResultEng{"No Action", "Power-off status", "True", "False"};

// Entry i belongs to bit i-1 of a DALI device's status byte: "Set" when the bit is set, "Clear" when not.
const QStringList StateTextSetChn{"正常", "正常", "关", "范围内", "调光已完成", "否"};
const QStringList StateTextSetEng{"Work", "Work", "OFF", "In", "Dimming Over", "NO"};
// Positions match the StateTextSet lists: the third entries, "OFF" when set and "ON" when clear,
// are the two readings of one bit.
const QStringList StateTextClearChn{"损坏", "损坏", "开", "范围外", "调光中", "是"};
const QStringList StateTextClearEng{"Bad", "Bad", "ON", "Out", "Dimming", "YES"};

// Returns a reference to one of the arguments without copying it, so a temporary list passed in
// would be gone after the caller's statement. Any LanguageType other than 0 gives the English
// list.
const QStringList& ByLanguage(const QStringList& chn, const QStringList& eng)
{
    return LanguageType == 0 ? chn : eng;
}
