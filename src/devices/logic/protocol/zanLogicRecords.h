#pragma once
// The records in which the logic controller's pages and dialogs keep the device being edited (device area 51,
// types 1101 to 1107). The reply unit fills them, the pages and the graphical editor change them, the requests
// send them back. Pictures of the drawing are not kept here: the drawing views own their widgets and mark a
// block drawn with IsShown.
//
// Words: a logic number (LogicNO) is one numbered logic programme of the device; it holds up to 24 blocks
// (LogicTableNo 1 to 24), each combining four inputs with a relation, waiting a delay and driving up to four
// controlled groups. A day type is a dated period that chooses the logic number of each weekday.

#include "foundation/catalogue/zanArray1.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <map>

// One input condition of a block. InputType is a code of defLogicType (models up to 1104) or of
// defLogicType1105 (1105 to 1107). Models 1101 to 1103 carry six bytes (InputType, Para2..Para5,
// bytActionTime; Para6 and Para7 stay 0), the others all eight.
struct LogicInput {
    quint8 InputType = 0;
    quint8 Para2 = 0; // on 1102 an input of kind 5 (1 on 1105-1107) names here the block (1-24) feeding it
    quint8 Para3 = 0;
    quint8 Para4 = 0;
    quint8 Para5 = 0;
    quint8 Para6 = 0;
    quint8 Para7 = 0;
    quint8 bytActionTime = 0;   // at most 250
    qint32 InputLink = 0;       // link line drawn into this input
};

inline constexpr quint8 LogicMaxActionTime = 250;
// The highest logic number a weekday of a day type runs.
inline constexpr quint16 LogicMaxWeekLogicNo = 300;
inline constexpr int LogicBlockInputs = 4;
inline constexpr int LogicBlockCount = 24;
inline constexpr int LogicPartListSize = 21;   // the count, then up to 20 block numbers
// What OutputNo, an input's Para2 and a link line hold for "no block".
inline constexpr quint8 LogicNoBlock = 255;
// Years travel as year - 2000 in one byte.
inline constexpr int LogicYearBase = 2000;

// A block's place in LogicImages counted from 0.
inline bool IsLogicBlockIndex(int index)
{
    return index >= 0 && index < LogicBlockCount;
}

// A value read from the device, or 0 when it lies above what the record may hold.
template <typename T> T LogicZeroAbove(T value, T limit)
{
    return value > limit ? T(0) : value;
}

// One block of the logic number in work; LogicImages[n] is block n.
struct TLogicImageFor1102 {
    quint16 LogicNO = 0;        // the logic number loaded; 0 when loading failed
    quint8 LogicTableNo = 0;    // block number 1 to 24
    quint8 Relation = 0;        // 1 AND, 2 OR, 3 NAND, 4 NOR (defLogicRelation); other values: no relation
    quint8 OutputNo = 0;        // 1102: the block whose input takes this output, 255 none
    qint32 OutputLink = 0;      // link line drawn from the output, -1 none
    quint16 X = 0;              // place on the drawing, pixels
    quint16 Y = 0;
    qint32 DelayTime = 0;       // seconds (16 bits on the wire)
    quint16 Group1 = 0;         // controlled groups the block drives, 0 none
    quint16 Group2 = 0;
    quint16 Group3 = 0;
    quint16 Group4 = 0;
    QString GroupText1{};
    QString GroupText2{};
    QString GroupText3{};
    QString GroupText4{};
    quint8 GroupLoopNumber = 0;   // group run rule 0-4 (tmpLogicRool)
    quint8 GroupNowRunNumber = 0; // group start rule 0-3 (tmpGroupStartRool)
    TArray1<LogicInput, 4> Inputs{};
    QString PartRemark{};
    QString RelationBmp{};        // file name of the relation picture in use
    // Element 0: the block count of the logic number. On 1105-1107 the device lists its blocks in use: element k
    // of that list is kept in record k + 1 (see zanLogicBlockList.h).
    std::array<quint8, LogicPartListSize> PartList{};
    quint8 IsShown = 0;           // 1 while the drawing shows the block
    // The block's bytes as the device answered its read and as the read kept them (zanLogicBlockCodec.h); empty
    // for a block the device did not answer. A field the installer leaves as the read kept it is written back
    // with the device's own bytes.
    QByteArray AnsweredBytes{};
    QByteArray KeptBytes{};
};

// The logic number run on one weekday of a day type.
struct TarayWeekTypeFor1102 {
    quint8 Reserved = 0;
    quint8 WeekNo = 0;         // weekday 0 (Sunday) to 6
    quint8 Flag = 0;           // 0 or 1: image of the weekday's node
    qint32 LogicTableNo = 0;   // logic number 0 to 300; 1 to 24 have a remark on the device
    quint8 IsRead = 0;
    QString LogicRemark;
};

inline constexpr int LogicWeekdays = 7;

// One day type (holiday mode): its dated period and the logic number of each weekday.
struct THolidayModeFor1102 {
    quint8 SubNetID = 0;       // the device it was read from
    quint8 DeviceID = 0;
    quint8 Flag = 0;           // 0 or 1: image of the day type in lists
    quint8 StarYear = 0;       // year - 2000
    quint8 StarMonth = 0;
    quint8 StarDay = 0;
    quint8 StarHour = 0;
    quint8 StarMinute = 0;
    quint8 EndYear = 0;
    quint8 EndMonth = 0;
    quint8 EndDay = 0;
    quint8 EndHour = 0;
    quint8 EndMinute = 0;
    QString Remark;            // 20 bytes on the wire
    quint8 IsDateRead = 0;
    quint8 IsRemarkRead = 0;
    std::array<TarayWeekTypeFor1102, LogicWeekdays> Weeks{};   // [0..6] = defWeek ID
};

// The older models' mode logic, filled by the reply unit and cleared by the editor window.
struct TModeLogic {
    quint8 Enable = 0;                    // 0 or 1
    quint8 Index = 0;                     // the weekday or holiday the mode belongs to
    std::array<quint16, 5> Values{};      // each at most 1000
    QString Remark;
    quint8 IsRemarkRead = 0;
    quint8 IsContentRead = 0;
};

inline constexpr int LogicModesPerDay = 12;
using TModeLogicDay = TArray1<TModeLogic, LogicModesPerDay>;

struct TWeekLogic {
    std::array<quint8, 4> Bytes{};
    QString Remark;
    quint8 IsRead = 0;
    TModeLogicDay Modes;
};

struct THolidayLogic {
    std::array<quint8, 8> Bytes{};
    QString Remark;
    quint8 IsRead = 0;
    quint8 IsRemarkRead = 0;
    TModeLogicDay Modes;
};

// Model 1101: a holiday with twelve modes for each weekday.
struct THolidayLogicForNew {
    std::array<quint8, 16> Bytes{};
    QString Remark;
    quint8 IsRead = 0;
    quint8 IsRemarkRead = 0;
    std::array<TModeLogicDay, LogicWeekdays> Days{};   // [0..6] = weekday
};

// One member (1 to 20) of the controlled group in work, as the control-target editor writes it; members read
// from the device go to the table tmpLogicGroupFor1102 instead.
struct TLogicGroupMember {
    quint16 GroupNo = 0;   // 0xFFFF when the buffer is reset
    quint8 ObjectNo = 0;
    quint8 Kind = 0;       // defGroupMemberType
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Para1 = 0;
    quint8 Para2 = 0;
    quint8 ObjMinute = 0;
    quint8 ObjSecond = 0;
    quint8 Flag = 0;       // 1 once the control-target editor wrote the member
};

inline constexpr int LogicGroupMemberSlots = 20;

// A line of the drawing from one block's output to another block's input.
struct TLogicLinkLine {
    quint8 FromBlock = 0;   // block number - 1 of the output; 255 none
    quint8 Kind = 0;        // always 5
    quint8 ToBlock = 0;     // block number - 1 of the input; 255 none
    quint8 ToInput = 0;     // input 1 to 4; 255 none
    qint16 Left = 0;
    qint16 FromY = 0;
    qint16 Right = 0;
    qint16 ToY = 0;
    quint8 IsUsed = 0;
};

inline constexpr int LogicHolidayModes = 40;
inline constexpr int LogicOlderHolidays = 60;

using TLogicImages = TArray1<TLogicImageFor1102, LogicBlockCount>;
using THolidayModes = TArray1<THolidayModeFor1102, LogicHolidayModes>;
using TWeekLogics = std::array<TWeekLogic, LogicWeekdays>;          // [0..6] = weekday
using THolidayLogics = TArray1<THolidayLogic, LogicOlderHolidays>;
using THolidayLogicsForNew = TArray1<THolidayLogicForNew, LogicHolidayModes>;
using TLogicGroupMemberBuffer = TArray1<TLogicGroupMember, LogicGroupMemberSlots>;
using TLogicLinkLines = TArray1<TLogicLinkLine, LogicBlockCount>;
using TLogicInputTexts = TArray1<QString, 4>;
using TLogicInputMarks = std::array<quint8, 22>;      // logic number (2 bytes), then one byte per block 1-20
using TLogicPrayerSettings = std::array<quint8, 14>;
using TLogicPartIndexList = std::array<quint8, LogicBlockCount>; // [0] the count, then the block numbers
// Remarks by number: group numbers reach 6004 on 1105-1107 ((n - 1) x 20 + b) and 1000 in the group dialogs,
// so they are kept by number rather than in an array of 500.
using TLogicRemarks = std::map<quint16, QString>;

// The remark kept for a number; empty when none is (reading never adds an entry).
inline QString LogicRemarkOf(const TLogicRemarks& remarks, quint16 number)
{
    const auto it = remarks.find(number);
    return it == remarks.end() ? QString() : it->second;
}
