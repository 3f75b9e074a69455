/*
 * Holds paired Chinese and English captions for audio and GPRS control choices, and picks one list
 * of a pair by the current language. Both lists of a pair keep the same order, so an index means
 * the same choice in either.
 */
#include "foundation/catalogue/zanConst.h"
#include "foundation/state/zanLanguageState.h"


const QStringList AudioControlKindChn{"音源选择", "播放模式", "列表/频道", "播放控制", "声音调节", "歌曲播放"};
const QStringList AudioControlKindEng{"Music files source", "Play Mode", "PlayList/Channel", "Play Control", "Sound adjustment", "Specify Song"};

const QStringList AudioSourceChn{"SD卡", "外部音源输入", "FTP服务器播放", "Radio FM播放"};
const QStringList AudioSourceEng{"SD Card", "Network ", "FTP Server", "Radio FM Play"};

const QStringList AudioPlayModeChn{"单曲播放", "单曲循环", "列表播放", "列表循环"};
const QStringList AudioPlayModeEng{"Single Playing", "Single cycle", "List playing", "Loop the List"};

// Indexes 0 to 2 concern lists, 3 to 5 channels: 3 is the previous channel.
const QStringList AudioListCmdChn{"上一个列表", "下一个列表", "列表号", "上一频道", "下一频道", "频道号"};
const QStringList AudioListCmdEng{"Previous List", "Next List", "PlayList No", "Pre Channel", "Next Channel", "Vhannel No"};

const QStringList AudioPlayCmdChn{"上一首", "下一首", "播放", "停止"};
const QStringList AudioPlayCmdEng{"Previous", "Next", "Play", "Stop"};

const QStringList AudioSoundKindChn{"音量调节", "高音调节", "低音调节"};
const QStringList AudioSoundKindEng{"SOUND VOLUME", "l TREBLE ", "l BASS"};

const QStringList AudioSoundStepChn{"减少", "增加"};
const QStringList AudioSoundStepEng{"Turn Down", "Turn Up"};

// The invalid entry comes last, at index 9 in both lists.
const QStringList GPRSControlKindChn{"场景", "序列", "通用开关", "单路调节", "广播场景", "广播回路", "红外控制", "面板控制", "消防模块", "无效"};
const QStringList GPRSControlKindEng{"Scene", "Sequence", "Universal switch", "Single channel lighting control", "Broadcast scene",
     "Broadcast channel", "Infrared control", "Panel control", "Security Module", "Invalid"};

// Returns one of its arguments by reference, without copying, so both lists must outlive the
// result.
const QStringList& ByLanguage(const QStringList& chn, const QStringList& eng)
{
    // 0 selects Chinese; any other value gives English.
    return LanguageType == 0 ? chn : eng;
}
