#pragma once
// The frames a restore sends, as the devices' protocol lays them out, written down here and never taken from the
// program: for each operation code and payload length the payload's fields in order, each with its width and, where
// it names one, the kind of place on the device. A walk decodes every frame a restore sends with these: a frame whose
// code and length the table lacks, or whose fields do not cover its payload, is one the walk cannot judge.

#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimDevice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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
    Key,
    KeyFunction,
    Page,
    AirKind,
    AirItem,
    Station,
    SensorBlock,
    Object,
    Input,
    InputState,
    Switch,   // a universal switch the restore names itself, never the file
    IRKey,
    Half,
    Receiver,
    Function,
    Command,
    Zone,
    Scene,
    Sequence,
    DeviceSequence,   // a sequence the device reported, cleared before the file's are made
    Step,
    FireItem,
    Curtain,      // the curtain the restore names itself
    WiringPage,   // a page of the wiring table, each of which the restore writes
};

struct TFrameField {
    const char* Name;
    int Bytes;   // high byte first; 0 for the rest of the payload
    TPlace Place = TPlace::None;
    // Values of a place field that name no place (a block's controlled group 0, a block list's free places, a link's
    // 255).
    std::vector<int> None = {};
    // How often the field repeats: Count times, or with CountOf that earlier field's value times Count; Count 0 as
    // often as the rest of the payload holds fields of Bytes (a channel's zone, one a channel).
    int Count = 1;
    const char* CountOf = nullptr;
    // A place only where the earlier field PlaceWhen holds WhenIs (an input's link kind); a value elsewhere.
    const char* PlaceWhen = nullptr;
    int WhenIs = 0;
};

inline constexpr int AnyLength = -1;

struct TFrameLayout {
    quint16 Code;
    int Length;   // the payload's bytes; AnyLength where its fields say (a table of one byte a channel)
    std::vector<TFrameField> Fields;
};

inline std::vector<TFrameField> Remark20()
{
    return {{"Remark", 20}};
}

// The logic controllers' writes. A block: logic number, block, relation, output, X, Y, delay, the two group rules,
// four controlled groups (0 none), then four inputs of six bytes (1101 to 1103) or eight (1104 to 1107), each its kind
// first; an input of the model's link kind names in its next byte the block whose output feeds it (0 and 255 none),
// and on the 1102 the output names the block whose input it feeds (0, 210 and 255 none). The block count: the logic
// number and the count, on the 1105 to 1107 followed by the 20 block numbers in use (0 after the last). A day type's
// dates, remark and weekday entries name the day type chosen in the restore window.
inline std::vector<TFrameLayout> LogicFrameLayouts(quint16 type)
{
    static const std::vector<std::string> inputNames = [] {
        std::vector<std::string> names;
        for (int k = 1; k <= 4; ++k)
            for (const char* part : {"Type", "Link", "Rest"})
                names.push_back("Input" + std::to_string(k) + part);
        return names;
    }();
    static const std::vector<std::string> blockNames = [] {
        std::vector<std::string> names;
        for (int k = 1; k <= 20; ++k)
            names.push_back("Block" + std::to_string(k));
        return names;
    }();
    const device_model_counts::TLogicModelCounts* model = device_model_counts::LogicModelCountsOf(type);
    const int linkKind = model && model->LinkKind ? model->LinkKind : -1;   // -1: no input links
    const TFrameField logicNo{"LogicNo", 2, TPlace::LogicNumber};
    const TFrameField dayType{"HolidayNo", 1, TPlace::DayType};
    const auto block = [&](int inputBytes) {
        const TFrameField output = model && model->OutputLinks ? TFrameField{"OutputNo", 1, TPlace::Block, {0, 210, 255}}
                                                               : TFrameField{"OutputNo", 1};
        std::vector<TFrameField> fields{logicNo,
                                        {"LogicTableNo", 1, TPlace::Block},
                                        {"Relation", 1},
                                        output,
                                        {"X", 2},
                                        {"Y", 2},
                                        {"DelayTime", 2},
                                        {"GroupLoopNumber", 1},
                                        {"GroupNowRunNumber", 1},
                                        {"Group1", 2, TPlace::Group, {0}},
                                        {"Group2", 2, TPlace::Group, {0}},
                                        {"Group3", 2, TPlace::Group, {0}},
                                        {"Group4", 2, TPlace::Group, {0}}};
        for (std::size_t k = 0; k < 4; ++k) {
            const char* kind = inputNames[3 * k].c_str();
            fields.push_back({kind, 1});
            fields.push_back({inputNames[3 * k + 1].c_str(), 1, TPlace::Block, {0, 255}, 1, nullptr, kind, linkKind});
            fields.push_back({inputNames[3 * k + 2].c_str(), inputBytes - 2});
        }
        return fields;
    };
    std::vector<TFrameField> listedSize{logicNo, {"Size", 1}};
    for (const std::string& name : blockNames)
        listedSize.push_back({name.c_str(), 1, TPlace::Block, {0}});
    const auto with = [](std::vector<TFrameField> head, const std::vector<TFrameField>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    return {
        {0xF116, 2, {{"No", 1}, {"Flag", 1}}},
        {0xDA0A, 12, {dayType, {"Valid", 1}, {"Start", 5}, {"End", 5}}},
        {0xDA22, 21, with({dayType}, Remark20())},
        {0xDA0E, 5, {dayType, {"WeekIndex", 1, TPlace::Weekday}, {"Enable", 1}, logicNo}},
        {0xDA2E, 22, with({logicNo}, Remark20())},
        {0xDA16, 3, {logicNo, {"Size", 1}}},
        {0xDA16, 23, listedSize},
        {0xDA1A, 45, block(6)},
        {0xDA1A, 53, block(8)},
        {0xDA3A, 23, with({logicNo, {"BlockNo", 1, TPlace::Block}}, Remark20())},
        {0xDA1E, 10,
         {{"GroupNo", 2, TPlace::Group}, {"Index", 1, TPlace::Member}, {"Kind", 1}, {"SubNetID", 1},
          {"DeviceID", 1}, {"Para1", 1}, {"Para2", 1}, {"Time", 2}}},
    };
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

// The device remark every database restore writes first: 20 bytes.
inline TFrameLayout DeviceRemarkLayout()
{
    return {0x0010, 20, {{"Remark", 20}}};
}

// A dimmer, relay, show-controller or hotel module's writes (old layout 0xF0xx and 0x00xx, show controllers 0x10xx
// with their own two length bytes first). The zone table: the target's sub-net and device, the zone count and the
// zone of each channel (0 none); the 240-channel show controller's compact form: its length, sub-net, device, the
// zone count, a first and last offset a zone into its channel list, then the channels zone by zone (0 after the
// last). A zone's remark (zone, 20 bytes), the zones' power-on kinds (a byte a zone) and power-on scenes (a byte a
// zone, two on the 240- and 512-channel models; 0 none). A channel's remark (its number, two bytes on the
// 512-channel model, and 20 bytes); the tables of a byte a channel (load types, limits after their kind byte,
// maximum levels, delays, the hotel module's after their kind byte, change properties); the hotel curtain's delays
// and run time (curtain, seconds (2)) and its fire items (item, nine levels); a wiring page (page, the channel of
// each of its 64 outputs, 0 none). A scene's remark (zone, scene, 20 bytes) and levels (zone, scene, run time (2),
// a level a channel); a zone's sequences read, made, released and deleted (zone, sequence), a sequence's remark
// (zone, sequence, 20 bytes), its header (zone, sequence, mode, step count, run count) and a step (zone, sequence,
// step, scene, time (2)); the zone that keeps the sequences. Scenes are one byte in the old layout, two in the new.
// The sequences a zone's clearing releases and deletes are those the device reports, not the file's. The tables of a
// byte a channel are as long as the model's channels (`channels`), the scene writes of the old layout a level a
// channel.
inline std::vector<TFrameLayout> ModuleFrameLayouts(int channels)
{
    const bool twoBytePowerOnScenes = channels == 240 || channels == 512;
    const TFrameField length{"Length", 2};
    const TFrameField zone{"ZoneNo", 1, TPlace::Zone};
    const TFrameField scene{"SceneNo", 1, TPlace::Scene};
    const TFrameField wideScene{"SceneNo", 2, TPlace::Scene};
    const TFrameField sequence{"SeriesNo", 1, TPlace::Sequence};
    const TFrameField reported{"SeriesNo", 1, TPlace::DeviceSequence};
    const TFrameField time{"Time", 2};
    const TFrameField curtain{"CurtainNo", 1, TPlace::Curtain};
    const auto rest = [](const char* name) { return TFrameField{name, 0}; };   // values, a byte a zone or channel
    const auto with = [](std::vector<TFrameField> head, const std::vector<TFrameField>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<TFrameField> wiring{{"PageNo", 1, TPlace::WiringPage},
                                          {"ChannelNo", 1, TPlace::Channel, {0}, 64}};
    return {
        DeviceRemarkLayout(),
        {0x0006, 3 + channels,
         {{"SubNetID", 1}, {"DeviceID", 1}, {"ZoneCount", 1}, {"ZoneNo", 1, TPlace::Zone, {0}, 0}}},
        {0x100F, AnyLength,
         {length, {"SubNetID", 1}, {"DeviceID", 1}, {"ZoneCount", 1}, {"Offset", 1, TPlace::None, {}, 2, "ZoneCount"},
          {"ChannelNo", 1, TPlace::Channel, {0}, 0}}},
        {0xF00C, 21, with({zone}, Remark20())},
        {0xF053, AnyLength, {rest("Kind")}},
        {0xF057, AnyLength, {{"SceneNo", twoBytePowerOnScenes ? 2 : 1, TPlace::Scene, {0}, 0}}},
        {0xF010, 21, with({{"ChannelNo", 1, TPlace::Channel}}, Remark20())},
        {0xF010, 22, with({{"ChannelNo", 2, TPlace::Channel}}, Remark20())},
        {0xF014, channels, {rest("LoadType")}},
        {0x1003, 2 + channels, {length, rest("LoadType")}},
        {0xF018, 1 + channels, {{"Kind", 1}, rest("Limit")}},
        {0x1005, 3 + channels, {length, {"Kind", 1}, rest("Limit")}},
        {0xF022, channels, {rest("MaxLevel")}},
        {0x1007, 2 + channels, {length, rest("MaxLevel")}},
        {0xF04F, channels, {rest("Delay")}},
        {0xF041, channels, {rest("Delay")}},
        {0xE90A, 1 + channels, {{"Kind", 1}, rest("Delay")}},
        {0x1009, 2 + channels, {length, rest("Change")}},
        {0xE807, 3, {curtain, {"Seconds", 2}}},
        {0xE80B, 3, {curtain, {"Seconds", 2}}},
        {0xE802, 3, {curtain, {"Seconds", 2}}},
        {0xEA0C, 10, {{"ItemNo", 1, TPlace::FireItem}, {"Levels", 9}}},
        {0xF05B, 65, wiring},
        {0x100B, 65, wiring},
        {0xF026, 22, with({zone, scene}, Remark20())},
        {0xF026, 23, with({zone, wideScene}, Remark20())},
        {0x0008, 4 + channels, {zone, scene, time, rest("Level")}},
        {0x1001, AnyLength, {length, zone, wideScene, time, rest("Level")}},
        {0xF067, 1, {zone}},
        {0xF069, 2, {zone, sequence}},
        {0xF06B, 2, {zone, reported}},
        {0xF072, 2, {zone, reported}},
        {0xF030, 22, with({zone, sequence}, Remark20())},
        {0x0018, 5, {zone, sequence, {"Mode", 1}, {"StepCount", 1}, {"RunTimes", 1}}},
        {0x0016, 6, {zone, sequence, {"StepNo", 1, TPlace::Step}, scene, time}},
        {0x0016, 7, {zone, sequence, {"StepNo", 1, TPlace::Step}, wideScene, time}},
        {0x001E, 1, {zone}},
    };
}

// A panel's writes (`paged`: the wireless receiver's, which name the remote address). A key's target: key, function,
// kind, sub-net, device, two parameters, minutes, seconds, and the remote address or a last byte; a key's remark:
// key and 20 bytes (the address after them); the key modes, one a key (the address after them); an HVAC object:
// its kind, its item, then kind, sub-net, device and four parameters; the HVAC page's options; the voice panel's
// level and change value, a station's frequency and name; the device version read before a 79's key modes.
inline std::vector<TFrameLayout> PanelFrameLayouts(bool paged)
{
    const TFrameField page{"RemoteAddress", 1, TPlace::Page};
    const TFrameField last = paged ? page : TFrameField{"Last", 1};
    std::vector<TFrameLayout> layouts = {
        DeviceRemarkLayout(),
        {0xE002, 10,
         {{"KeyNo", 1, TPlace::Key}, {"FunIndex", 1, TPlace::KeyFunction}, {"Kind", 1}, {"SubNetID", 1},
          {"DeviceID", 1}, {"Para1", 1}, {"Para2", 1}, {"Minutes", 1}, {"Seconds", 1}, last}},
        {0xE006, 21, {{"KeyNo", 1, TPlace::Key}, {"Remark", 20}}},
        {0xE006, 22, {{"KeyNo", 1, TPlace::Key}, {"Remark", 20}, page}},
        {0xE00A, 8, {{"Modes", 8}}},
        {0xE00A, 17, {{"Modes", 16}, page}},
        {0xE0F6, 9,
         {{"Type", 1, TPlace::AirKind}, {"OrderID", 1, TPlace::AirItem}, {"ObjType", 1}, {"SubNetID", 1},
          {"DeviceID", 1}, {"Parms", 4}}},
        {0xE0E6, 6, {{"Base", 6}}},
        {0xE0E6, 4, {{"Base", 4}}},
        {0xE122, 1, {{"Unit", 1}}},
        {0xE126, 11, {{"Options", 11}}},
        {0xE126, 10, {{"Options", 10}}},
        {0xE12A, 2, {{"TimeType", 2}}},
        {0x1902, 9, {{"Areas", 9}}},
        {0xEFFD, 0, {}},
        {0x191B, 3, {{"MaxLevel", 1}, {"ChangeHigh", 1}, {"ChangeLow", 1}}},
        {0xE142, 3, {{"StationNo", 1, TPlace::Station}, {"Frequency", 2}}},
        {0xE146, 21, {{"StationNo", 1, TPlace::Station}, {"Name", 20}}},
    };
    return layouts;
}

// A sensor's writes: the universal switch of its local control (switch, status), its sensitivity, re-trigger,
// delays (2), maximum level (2), change value, jumpiness, a block's level (sensor type, block, 0, level (2)), a
// target (sensor type, block, object, sub-net, device, two parameters, run time (2), kind; 7 bytes on the 80 and
// 81: sensor type, block, object, sub-net, device, first parameter with the kind, second parameter); a 12-channel
// sensor's switch types and modes (one an input), an input's remark (input, state, 20 bytes), enable and limits
// (input, enable value, two limits), a target (input, state, object, sub-net, device, kind, two parameters, run time (2))
// and the 115's key masks.
inline std::vector<TFrameLayout> SensorFrameLayouts()
{
    const TFrameField block{"BlockID", 1, TPlace::SensorBlock};
    const TFrameField object{"ObjectID", 1, TPlace::Object};
    const TFrameField input{"InputNo", 1, TPlace::Input};
    const TFrameField state{"Status", 1, TPlace::InputState};
    return {
        DeviceRemarkLayout(),
        {0xE01C, 2, {{"SwitchNo", 1, TPlace::Switch}, {"Status", 1}}},
        {0xD826, 1, {{"Sensitivity", 1}}},
        {0xD82A, 1, {{"Retrigger", 1}}},
        {0xD822, 2, {{"ReportDelay", 2}}},
        {0xD80C, 2, {{"Delay", 2}}},
        {0xD816, 2, {{"MaxLevel", 2}}},
        {0xD81E, 1, {{"ChangeValue", 1}}},
        {0xD832, 1, {{"Jumpiness", 1}}},
        {0xD808, 5, {{"SensorType", 1}, block, {"Zero", 1}, {"LevelStart", 2}}},
        {0xD80A, 10,
         {{"SensorType", 1}, block, object, {"SubNetID", 1}, {"DeviceID", 1}, {"Para1", 1}, {"Para2", 1},
          {"RunTime", 2}, {"Kind", 1}}},
        {0xD80A, 7,
         {{"SensorType", 1}, block, object, {"SubNetID", 1}, {"DeviceID", 1}, {"Para1Kind", 1}, {"Para2", 1}}},
        {0xD207, 13, {{"SwitchTypes", 13}}},
        {0xD207, 12, {{"SwitchTypes", 12}}},
        {0xD232, 13, {{"Modes", 13}}},
        {0xD232, 12, {{"Modes", 12}}},
        {0xD220, 22, {input, state, {"Remark", 20}}},
        {0xD934, 4, {input, {"Enable", 1}, {"High", 1}, {"Low", 1}}},
        {0xD21E, 10,
         {input, state, object, {"SubNetID", 1}, {"DeviceID", 1}, {"ObjType", 1}, {"Para1", 1}, {"Para2", 1},
          {"RunTime", 2}}},
        {0x012A, 4, {{"KeyEnable", 4}}},
        {0x015A, 4, {{"Retrigger", 4}}},
    };
}

// An IR module's writes: a key made (key, code value (2)), a code packet (16 bytes), a half of a key's remark (key,
// half, 10 bytes), a receiver's remark (receiver, 20 bytes) and mode (receiver, mode), a receiver's target (the
// sensor's 10-byte record: sensor type, receiver, object, ...), a logic function's status (function, status), a half
// of its remark (0, function, half, 10 bytes), a part of its settings (part, function, 6 bytes) and a target
// (function, object, sub-net, device, two parameters, run time (2), kind), the sensitivity and the depart time (2).
inline const std::vector<TFrameLayout>& IRFrameLayouts()
{
    static const std::vector<TFrameLayout> layouts = {
        {0xD900, 3, {{"KeyNo", 1, TPlace::IRKey}, {"Code", 2}}},
        {0xD906, 16, {{"Packet", 16}}},
        {0xD90E, 12, {{"KeyNo", 1, TPlace::IRKey}, {"Half", 1, TPlace::Half}, {"Remark", 10}}},
        {0xD93C, 21, {{"ReceiverNo", 1, TPlace::Receiver}, {"Remark", 20}}},
        {0xD942, 2, {{"ReceiverNo", 1, TPlace::Receiver}, {"Mode", 1}}},
        {0xD80A, 10,
         {{"SensorType", 1}, {"ReceiverNo", 1, TPlace::Receiver}, {"ObjectID", 1, TPlace::Object}, {"SubNetID", 1},
          {"DeviceID", 1}, {"Para1", 1}, {"Para2", 1}, {"RunTime", 2}, {"Kind", 1}}},
        {0xDB30, 2, {{"FunctionNo", 1, TPlace::Function}, {"Status", 1}}},
        {0xD988, 13, {{"Zero", 1}, {"FunctionNo", 1, TPlace::Function}, {"Half", 1, TPlace::Half}, {"Remark", 10}}},
        {0xD984, 8, {{"Part", 1, TPlace::Half}, {"FunctionNo", 1, TPlace::Function}, {"Settings", 6}}},
        {0xD98C, 9,
         {{"FunctionNo", 1, TPlace::Function}, {"ObjectID", 1, TPlace::Object}, {"SubNetID", 1}, {"DeviceID", 1},
          {"Para1", 1}, {"Para2", 1}, {"RunTime", 2}, {"Kind", 1}}},
        {0xD826, 1, {{"Sensitivity", 1}}},
        {0xD80C, 2, {{"DepartTime", 2}}},
    };
    return layouts;
}

// A C-BUS converter's writes, each of its RS232 side (0xE4xx) and, on the 1013, its RS485 side (0xDAxx): a command's
// string (command, the valid byte and the string's bytes), a bus object (command, object, kind, sub-net, device, two
// parameters, run time (2)), a remark (command, 20 bytes), a trigger (command, kind, two parameters) and a serial
// string of an object (command, object, 27 bytes).
inline const std::vector<TFrameLayout>& CBusFrameLayouts()
{
    static const std::vector<TFrameLayout> layouts = [] {
        const TFrameField command{"CommandNo", 1, TPlace::Command};
        const TFrameField object{"ObjectNo", 1, TPlace::Object};
        std::vector<TFrameLayout> all;
        for (const quint16 base : {quint16(0xE412), quint16(0xDA53)}) {
            const bool rs485 = base == 0xDA53;
            all.push_back({base, 28, {command, {"String", 27}}});
            all.push_back({quint16(rs485 ? 0xDA57 : 0xE416), 9,
                           {command, object, {"Kind", 1}, {"SubNetID", 1}, {"DeviceID", 1}, {"Para1", 1},
                            {"Para2", 1}, {"RunTime", 2}}});
            for (const quint16 remark : rs485 ? std::vector<quint16>{0xDA5B, 0xDA6B} : std::vector<quint16>{0xE41A, 0xE42A})
                all.push_back({remark, 21, {command, {"Remark", 20}}});
            all.push_back({quint16(rs485 ? 0xDA63 : 0xE422), 4, {command, {"Kind", 1}, {"Par1", 1}, {"Par2", 1}}});
            all.push_back({quint16(rs485 ? 0xDA67 : 0xE426), 29, {command, object, {"String", 27}}});
        }
        return all;
    }();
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

// The layout of the frame by its code and length (or its code alone, where its fields say its length); nothing when
// the table lacks it.
inline const TFrameLayout* LayoutOf(const std::vector<TFrameLayout>& layouts, const TSentFrame& frame)
{
    const TFrameLayout* any = nullptr;
    for (const TFrameLayout& layout : layouts) {
        if (layout.Code != frame.Code)
            continue;
        if (layout.Length == frame.Payload.size())
            return &layout;
        if (layout.Length == AnyLength)
            any = &layout;
    }
    return any;
}

// The frame's fields by the layout, a repeated field once each time; nothing when the fields do not cover the
// payload exactly. A place field holding a value that names no place is left out.
inline std::optional<std::vector<TSentField>> SentFields(const TFrameLayout& layout, const TSentFrame& frame)
{
    std::vector<TSentField> fields;
    std::vector<std::pair<const char*, int>> read;   // the values of the fields read so far, by name
    const auto valueOf = [&read](const char* name) {
        for (const auto& [field, value] : read)
            if (std::string_view(field) == name)
                return value;
        return -1;
    };
    const qsizetype size = frame.Payload.size();
    int at = 0;
    for (const TFrameField& field : layout.Fields) {
        const int rest = int(size) - at;
        int bytes = field.Bytes ? field.Bytes : rest;
        int count = field.CountOf ? valueOf(field.CountOf) * field.Count : field.Count;
        if (field.Count == 0 && field.Bytes > 0) {
            if (rest % field.Bytes != 0)
                return std::nullopt;
            count = rest / field.Bytes;
        }
        if (bytes < 0 || count < 0 || (field.Bytes == 0 && field.Count != 1) || at + qint64(bytes) * count > size)
            return std::nullopt;
        const bool place = field.Place != TPlace::None
                           && (!field.PlaceWhen || valueOf(field.PlaceWhen) == field.WhenIs);
        for (int n = 0; n < count; ++n) {
            int value = 0;
            for (int i = 0; i < bytes && bytes <= 4; ++i)
                value = value << 8 | quint8(frame.Payload[at + i]);
            at += bytes;
            read.emplace_back(field.Name, value);
            if (place && std::find(field.None.begin(), field.None.end(), value) != field.None.end())
                continue;
            fields.push_back({FieldName(frame.Code, field.Name), value, place ? field.Place : TPlace::None});
        }
    }
    if (at != size)
        return std::nullopt;
    return fields;
}

} // namespace frame_layouts
