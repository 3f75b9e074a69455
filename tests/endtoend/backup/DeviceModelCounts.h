#pragma once
// What the device models have, written down here from the devices' own documentation and never taken from the
// program's declarations: the tests that judge the restores' places and ranges hold the program to these.

#include <QtGlobal>
#include <string_view>
#include <vector>

namespace device_model_counts {

// A logic controller model: the logic numbers a weekday entry names (300, the 1104's 100, the 12 the 1105 to 1107
// list instead of day types), the blocks of a logic number (24, on the 1104 to 1107 20), the controlled groups a block
// names (500; the 1104's group editor takes 300; on the 1105 to 1107 block b of logic number n drives group
// (n - 1) x 20 + b, 240 in all) and the logic numbers an INI backup holds: those that keep a remark, 1 to 24, no more
// than the model keeps. A logic number of the INI backup drives the groups (n - 1) x 20 + block, so its blocks are
// the model's only where those are the model's groups: the 1104's numbers 16 to 24 hold none. A block's input of
// the link kind (5 on the 1102 to 1104, 1 on the 1105 to 1107; the 1101 links none) names the block whose output
// feeds it, and on the 1102 a block's output names the block whose input it feeds.
struct TLogicModelCounts {
    quint16 Type;
    int LogicNumbers;
    int Blocks;
    int Groups;
    int IniNumbers;
    bool ListsBlocks;   // the block count comes with the block numbers in use (1105 to 1107), else blocks 1 to n
    int LinkKind;       // 0: no input links
    bool OutputLinks;
};

inline const std::vector<TLogicModelCounts>& LogicModels()
{
    static const std::vector<TLogicModelCounts> models = {
        {1101, 300, 24, 500, 24, false, 0, false}, {1102, 300, 24, 500, 24, false, 5, true},
        {1103, 300, 24, 500, 24, false, 5, false}, {1104, 100, 20, 300, 24, false, 5, false},
        {1105, 12, 20, 240, 12, true, 1, false},   {1106, 12, 20, 240, 12, true, 1, false},
        {1107, 12, 20, 240, 12, true, 1, false},
    };
    return models;
}

inline const TLogicModelCounts* LogicModelCountsOf(quint16 type)
{
    for (const TLogicModelCounts& model : LogicModels())
        if (model.Type == type)
            return &model;
    return nullptr;
}

// The controlled group of block t of logic number n in a logic controller's INI backup.
constexpr int LogicIniGroupOf(int logicNo, int blockNo)
{
    return (logicNo - 1) * 20 + blockNo;
}

// The values a block holds: relation 0 to 4 (1 AND, 2 OR, 3 NAND, 4 NOR, 0 none), the group run rule 0 to 4, the
// group start rule 0 to 3, an input's action time 0 to 250.
inline constexpr int LogicRelations = 4;
inline constexpr int LogicGroupRunRules = 4;
inline constexpr int LogicGroupStartRules = 3;
inline constexpr int LogicLongestActionTime = 250;

// A dimmer, relay, show-controller or hotel module kind of the walks: its zones (the highest zone number the zone
// editor gives the area, 48, on the show controllers 16 and 12 with 240 channels, and no more than the channels: a
// zone is the channels that carry its number), channels (the model's channel count), highest scene (99; 1024 on the
// show controller 21, 500 on the others; 2 x channels on the relays 423 to 437; 48 on the hotel module; 12 on the
// small modules), sequences a zone (1 to 99; the relays' two) and steps a sequence (99; 255 on the show controllers;
// the channel count on the relays 423 to 437).
struct TModuleModel {
    const char* Kind;
    int Zones;
    int Channels;
    int HighestScene;
    int Sequences;
    int Steps;
};

inline const std::vector<TModuleModel>& ModuleModels()
{
    static const std::vector<TModuleModel> models = {{"dimmer 7", 12, 12, 99, 99, 99},
                                                     {"relay 429", 4, 4, 8, 2, 4},
                                                     {"show controller 20", 12, 240, 500, 99, 255},
                                                     {"hotel module 603", 9, 9, 48, 99, 99}};
    return models;
}

inline const TModuleModel* ModuleModelOf(const char* kind)
{
    for (const TModuleModel& model : ModuleModels())
        if (std::string_view(model.Kind) == kind)
            return &model;
    return nullptr;
}

// The last number of the range the backup window takes for a device of the type, 0 for a kind without one: a
// sensor's objects 1 to 99 (1 to 8 on the 81 and 91), a converter's command rows 1 to 99 (1 to 200 on the 1016), a
// logic controller's numbers that keep a remark (LogicModels). `area` is the type's device area.
inline int BackupRangeLast(quint8 area, quint16 type)
{
    switch (area) {
    case 8:
    case 15:
        return type == 81 || type == 91 ? 8 : 99;
    case 24:
        return type == 1016 ? 200 : 99;
    case 51:
        return LogicModelCountsOf(type) ? LogicModelCountsOf(type)->IniNumbers : 0;
    default:
        return 0;
    }
}

} // namespace device_model_counts
