#pragma once
// What sets the logic controller models apart, in one table: every rule that depends on the model is read from
// here instead of comparing device types where the rule is used.

#include <QtGlobal>

// What a block read does with the block's OutputNo.
enum class TBlockOutputOnRead : quint8 {
    Kept,       // left as it was (the block carries no output link the program uses)
    FromWire,   // taken from the reply
    Cleared,    // set to 0: the block's output is linked through an input kind instead
};

struct TLogicModel {
    quint16 DeviceType = 0;
    quint8 DayTypes = 0;            // day types listed (1105-1107: logic numbers listed in their place)
    quint8 InputBytes = 0;          // bytes of one block input on the wire and in the block cache: 6 or 8
    quint8 MaxBlocks = 0;           // blocks a logic number can hold; a larger reported count is taken as this
    bool HasDrawing = false;        // blocks are drawn and edited graphically
    quint8 LinkKind = 0;            // input kind of an input fed by another block's output; 0 when none
    bool LinksByOutputNo = false;   // a block's OutputNo names the block its output feeds (1102)
    bool ListsBlocksInPartList = false;   // the size reply lists the block numbers in use (1105-1107)
    bool HasPrayerTimes = false;    // the location carries the prayer-time settings
    bool HasWeekAndHolidayLogic = false;  // 1101: holidays with modes per weekday, no blocks drawn
    // Highest controlled-group number a block names: 500, the 1104's 300, and on the 1105-1107, whose block b of
    // logic number n drives group (n - 1) x 20 + b, 240.
    quint16 MaxGroupNo = 0;
    // Highest logic number the model keeps: the 12 listed on 1105-1107, the 100 a weekday entry of the 1104 may
    // name, the 300 a weekday entry names on the others.
    quint16 HighestLogicNo = 0;
    // Reply decoding:
    TBlockOutputOnRead OutputOnRead = TBlockOutputOnRead::Kept;
    bool DecodesBlockInputs = false;     // a block read fills the four inputs
    bool LimitsKindFivePara2 = false;    // Para2 of an input of kind 5 is an hour 1-24 (else read as 0)
    bool HasNewerMemberKinds = false;    // group members of kinds 12-18 exist (8-11 do not)
    quint8 ObjectRemarkOffset = 3;       // payload byte where an object remark reply's 20 bytes start
    bool ReportsInputMarks = false;      // the object read answers the marked inputs of the logic number
    bool HasUVSwitchRemarks = false;     // remark 0xDA29 is a universal switch's, not a week mode's
};

// The model of a device type; nullptr for a type that is no logic controller.
const TLogicModel* FindLogicModel(quint16 deviceType);

// True for the models whose devices list the block numbers in use (ListsBlocksInPartList, 1105-1107).
bool ListsLogicBlockNumbers(quint16 deviceType);

// The model whose rules read a reply of that device type: its own, or for a type no model lists, the oldest
// model's (1101), whose rules are the plain ones.
const TLogicModel& LogicModelOfReply(quint16 deviceType);

// Values of one block line in the block cache: twelve of the block, then the four inputs.
int LogicCacheValuesPerBlock(const TLogicModel& model);

// A block count a device reported, as far as the model holds blocks.
int UsableLogicBlockCount(const TLogicModel& model, int reported);
