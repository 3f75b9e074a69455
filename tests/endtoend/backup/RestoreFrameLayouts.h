#pragma once
// The frames a restore sends, as the devices' protocol lays them out, written down here and never taken from the
// program: for each operation code and payload length the payload's fields in order, each with its width and, where
// it names one, the kind of place on the device. A walk decodes every frame a restore sends with these: a frame whose
// code and length the table lacks, or whose fields do not cover its payload, is one the walk cannot judge.

#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace frame_layouts {

// What a field names on the device: nothing (a value), or a place of one of these kinds.
enum class TPlace : quint8 {
    None,
    DayType,
    Weekday,
    LogicNumber,
    Block,
    Group,
    Member,
    Entry,
    Message,
    MessagePart,
    Channel,
};

struct TFrameField {
    const char* Name;
    int Bytes;   // high byte first; 0 for the rest of the payload
    TPlace Place = TPlace::None;
    // A place field that may hold 0 for none (a block's controlled group, a block list's free places).
    bool ZeroIsNone = false;
};

struct TFrameLayout {
    quint16 Code;
    int Length;   // the payload's bytes
    std::vector<TFrameField> Fields;
};

inline std::vector<TFrameField> Remark20()
{
    return {{"Remark", 20}};
}

// The logic controllers' writes. A block: logic number, block, relation, output, X, Y, delay, the two group rules,
// four controlled groups (0 none), then four inputs of six bytes (1101 to 1103) or eight (1104 to 1107). The block
// count: the logic number and the count, on the 1105 to 1107 followed by the 20 block numbers in use (0 after the
// last). A day type's dates, remark and weekday entries name the day type chosen in the restore window.
inline const std::vector<TFrameLayout>& LogicFrameLayouts()
{
    static const std::vector<TFrameLayout> layouts = [] {
        const TFrameField logicNo{"LogicNo", 2, TPlace::LogicNumber};
        const TFrameField dayType{"HolidayNo", 1, TPlace::DayType};
        std::vector<TFrameField> block{logicNo,
                                       {"LogicTableNo", 1, TPlace::Block},
                                       {"Relation", 1},
                                       {"OutputNo", 1},
                                       {"X", 2},
                                       {"Y", 2},
                                       {"DelayTime", 2},
                                       {"GroupLoopNumber", 1},
                                       {"GroupNowRunNumber", 1},
                                       {"Group1", 2, TPlace::Group, true},
                                       {"Group2", 2, TPlace::Group, true},
                                       {"Group3", 2, TPlace::Group, true},
                                       {"Group4", 2, TPlace::Group, true},
                                       {"Inputs", 0}};
        std::vector<TFrameField> listedSize{logicNo, {"Size", 1}};
        static const std::vector<std::string> blockNames = [] {
            std::vector<std::string> names;
            for (int k = 1; k <= 20; ++k)
                names.push_back("Block" + std::to_string(k));
            return names;
        }();
        for (const std::string& name : blockNames)
            listedSize.push_back({name.c_str(), 1, TPlace::Block, true});
        const auto with = [](std::vector<TFrameField> head, const std::vector<TFrameField>& tail) {
            head.insert(head.end(), tail.begin(), tail.end());
            return head;
        };
        return std::vector<TFrameLayout>{
            {0xF116, 2, {{"No", 1}, {"Flag", 1}}},
            {0xDA0A, 12, {dayType, {"Valid", 1}, {"Start", 5}, {"End", 5}}},
            {0xDA22, 21, with({dayType}, Remark20())},
            {0xDA0E, 5, {dayType, {"WeekIndex", 1, TPlace::Weekday}, {"Enable", 1}, logicNo}},
            {0xDA2E, 22, with({logicNo}, Remark20())},
            {0xDA16, 3, {logicNo, {"Size", 1}}},
            {0xDA16, 23, listedSize},
            {0xDA1A, 45, block},
            {0xDA1A, 53, block},
            {0xDA3A, 23, with({logicNo, {"BlockNo", 1, TPlace::Block}}, Remark20())},
            {0xDA1E, 10,
             {{"GroupNo", 2, TPlace::Group}, {"Index", 1, TPlace::Member}, {"Kind", 1}, {"SubNetID", 1},
              {"DeviceID", 1}, {"Para1", 1}, {"Para2", 1}, {"Time", 2}}},
        };
    }();
    return layouts;
}

// The EIB converters', the GPRS module's and the 96-channel modules' writes. An EIB entry: entry number, the group
// byte (main group shifted left 3 or middle group), sub group, then on the 254-entry models direction, target sub-net
// and device, kind, two parameters and the run time (2), on the 1000 target sub-net and device, bytes A and B and a
// check byte. A GPRS control group's record (871 bytes, its group index first) and a message part (the message, the
// part, 598 bytes), both long frames whose payload starts with its two length bytes. A 96-channel module's channel
// remark and group remark (the number, then 20 bytes), and a group's levels: its own two length bytes, the group,
// 96 levels, rise and fall time (2 each).
inline const std::vector<TFrameLayout>& IniKindFrameLayouts()
{
    static const std::vector<TFrameLayout> layouts = {
        {0xC082, 11,
         {{"EntryNo", 1, TPlace::Entry}, {"Group", 1}, {"SubGroup", 1}, {"Direction", 1}, {"SubNetID", 1},
          {"DeviceID", 1}, {"Kind", 1}, {"Param1", 1}, {"Param2", 1}, {"RunTime", 2}}},
        {0xF252, 8,
         {{"EntryNo", 1, TPlace::Entry}, {"Group", 1}, {"SubGroup", 1}, {"SubNetID", 1}, {"DeviceID", 1},
          {"ByteA", 1}, {"ByteB", 1}, {"Check", 1}}},
        {0xC019, 873, {{"Length", 2}, {"GroupNo", 1, TPlace::Group}, {"Record", 0}}},
        {0xC062, 602,
         {{"Length", 2}, {"MessageNo", 1, TPlace::Message}, {"PartNo", 1, TPlace::MessagePart}, {"Part", 0}}},
        {0xF010, 21, {{"ChannelNo", 1, TPlace::Channel}, {"Remark", 20}}},
        {0xF906, 21, {{"GroupNo", 1, TPlace::Group}, {"Remark", 20}}},
        {0xF902, 103,
         {{"Length", 2}, {"GroupNo", 1, TPlace::Group}, {"Levels", 96}, {"RiseTime", 2}, {"FallTime", 2}}},
    };
    return layouts;
}

// One field of a sent frame: "DA1A.Group1", its value and the kind of place it names.
struct TSentField {
    QString Name;
    int Value = 0;
    TPlace Place = TPlace::None;
};

// A frame the program sent (as the simulator's loop keeps it): its operation code and payload.
struct TSentFrame {
    quint16 Code = 0;
    QByteArray Payload;
};

inline TSentFrame SentFrameOf(const QByteArray& datagram)
{
    const QByteArray bytes = datagram.mid(2);
    const TFrameView frame(bytes);
    return {frame.OperationCode(), PayloadOf(frame)};
}

// A field's name in the walks: the code in hexadecimal, a dot and the field ("DA1A.Group1").
inline QString FieldName(quint16 code, const char* field)
{
    return QStringLiteral("%1.%2").arg(code, 4, 16, QLatin1Char('0')).toUpper().arg(QLatin1String(field));
}

// The layout of the frame by its code and length; nothing when the table lacks it.
inline const TFrameLayout* LayoutOf(const std::vector<TFrameLayout>& layouts, const TSentFrame& frame)
{
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const TFrameLayout& layout) {
        return layout.Code == frame.Code && layout.Length == frame.Payload.size();
    });
    return it == layouts.end() ? nullptr : &*it;
}

// The frame's fields by the layout; nothing when the fields do not cover the payload exactly.
inline std::optional<std::vector<TSentField>> SentFields(const TFrameLayout& layout, const TSentFrame& frame)
{
    std::vector<TSentField> fields;
    int at = 0;
    for (const TFrameField& field : layout.Fields) {
        const int bytes = field.Bytes ? field.Bytes : int(frame.Payload.size()) - at;
        if (bytes <= 0 || at + bytes > frame.Payload.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < bytes && bytes <= 4; ++i)
            value = value << 8 | quint8(frame.Payload[at + i]);
        at += bytes;
        if (field.Place != TPlace::None && field.ZeroIsNone && value == 0)
            continue;
        fields.push_back({FieldName(frame.Code, field.Name), value, field.Place});
    }
    if (at != frame.Payload.size())
        return std::nullopt;
    return fields;
}

} // namespace frame_layouts
