#pragma once
// What the device models have, written down here from the devices' own documentation and never taken from the
// program's declarations: the tests that judge the restores' places and ranges hold the program to these.

#include <QtGlobal>
#include <vector>

namespace device_model_counts {

// A logic controller model: the logic numbers a weekday entry names (300, the 1104's 100, the 12 the 1105 to 1107
// list instead of day types), the blocks of a logic number (24, on the 1104 to 1107 20), the controlled groups a block
// names (500; the 1104's group editor takes 300; on the 1105 to 1107 block b of logic number n drives group
// (n - 1) x 20 + b, 240 in all) and the logic numbers an INI backup holds: those that keep a remark, 1 to 24, no more
// than the model keeps. A logic number of the INI backup drives the groups (n - 1) x 20 + block, so its blocks are
// the model's only where those are the model's groups: the 1104's numbers 16 to 24 hold none.
struct TLogicModelCounts {
    quint16 Type;
    int LogicNumbers;
    int Blocks;
    int Groups;
    int IniNumbers;
    bool ListsBlocks;   // the block count comes with the block numbers in use (1105 to 1107), else blocks 1 to n
};

inline const std::vector<TLogicModelCounts>& LogicModels()
{
    static const std::vector<TLogicModelCounts> models = {
        {1101, 300, 24, 500, 24, false}, {1102, 300, 24, 500, 24, false}, {1103, 300, 24, 500, 24, false},
        {1104, 100, 20, 300, 24, false}, {1105, 12, 20, 240, 12, true},   {1106, 12, 20, 240, 12, true},
        {1107, 12, 20, 240, 12, true},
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
