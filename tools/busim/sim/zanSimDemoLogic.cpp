#include "tools/busim/sim/zanSimDemoLogic.h"

#include "comm/frames/zanFrame.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimItems.h"

#include <vector>

namespace {

constexpr int DemoRemarkBytes = 20;
constexpr quint8 NoBlock = 255;
constexpr quint8 DemoSwitchOn = 255;
// The sender of the preset writes: the PC's usual address.
constexpr TFrameSource DemoLogicWriter{1, 254, 0xFFFE};

// One input condition: its kind and the bytes after it (the 1102's inputs keep the first four and the action
// time, the others six).
struct TDemoInput {
    quint8 Kind = 0;
    std::vector<quint8> Params;
};

struct TDemoBlock {
    quint8 Relation = 1;   // 1 AND, 2 OR
    quint8 OutputNo = NoBlock;
    quint16 X = 0, Y = 0;
    quint16 Group = 0;     // the controlled group the block switches
    std::vector<TDemoInput> Inputs;
    const char* Remark = "";
};

struct TDemoLogicNumber {
    quint16 Number;
    const char* Remark;
    std::vector<TDemoBlock> Blocks;
};

bool IsFamilyB(quint16 deviceType)
{
    return deviceType >= 1105 && deviceType <= 1107;
}

QByteArray DemoRemark(const char* text)
{
    return QByteArray(text).leftJustified(DemoRemarkBytes, '\0', true);
}

// Two conditions feed block 3, which switches controlled group 1. Family-B models (1105-1107) name the kinds
// otherwise: the block output is 1 there and a time period is kind 5 with its mode.
std::vector<TDemoLogicNumber> DemoLogicNumbers(quint16 deviceType)
{
    const bool b = IsFamilyB(deviceType);
    const quint8 link = b ? 1 : 5;
    const auto period = [b](quint8 fromHour, quint8 toHour) {
        // Family A: from hour, minute, to hour, minute on the clock; family B: mode 2 (period), clock, from
        // hour, minute, clock, to hour, minute.
        return b ? TDemoInput{5, {2, 1, fromHour, 0, 1, toHour, 0}} : TDemoInput{4, {fromHour, 0, toHour, 0}};
    };
    const TDemoInput hallSwitch{6, {1, 40, 1, DemoSwitchOn}};      // universal switch 1 of the entrance panel on
    const TDemoInput relayChannel{11, {1, 10, 1, DemoSwitchOn}};   // channel 1 of the hall relays on
    const TDemoInput nightSwitch{6, {1, 40, 2, DemoSwitchOn}};
    return {
        {1,
         "Workday lights",
         {{1, 3, 30, 40, 0, {period(7, 19), hallSwitch}, "Office hours"},
          {2, 3, 30, 220, 0, {relayChannel, nightSwitch}, "Someone is in"},
          {1, NoBlock, 330, 130, 1, {{link, {1}}, {link, {2}}}, "Hall lights on"}}},
        {2,
         "Weekend lights",
         {{1, 2, 30, 60, 0, {period(18, 23)}, "Evening"},
          {2, NoBlock, 330, 60, 1, {{link, {1}}, nightSwitch}, "Hall lights on"}}},
    };
}

QByteArray InputBytes(const TDemoInput& input, int inputBytes)
{
    QByteArray bytes(inputBytes, '\0');
    bytes[0] = char(input.Kind);
    for (std::size_t i = 0; i < input.Params.size() && int(i) + 1 < inputBytes; ++i)
        bytes[int(i) + 1] = char(input.Params[i]);
    return bytes;
}

// The block as the block write sends it: logic number (2), block, relation, output, X (2), Y (2), delay (2),
// group loops, group running, groups 1-4 (2 each), then the four inputs.
QByteArray DemoBlockBytes(quint16 deviceType, quint16 logicNo, int blockNo, const TDemoBlock& block)
{
    const int inputBytes = deviceType == 1102 ? 6 : 8;
    QByteArray bytes = WordBytes(logicNo) + BytesOf({quint8(blockNo), block.Relation, block.OutputNo})
                       + WordBytes(block.X) + WordBytes(block.Y) + WordBytes(0)
                       + BytesOf({quint8(block.Group ? 1 : 0), 0}) + WordBytes(block.Group) + WordBytes(0)
                       + WordBytes(0) + WordBytes(0);
    for (std::size_t i = 0; i < 4; ++i)
        bytes += i < block.Inputs.size() ? InputBytes(block.Inputs[i], inputBytes) : QByteArray(inputBytes, '\0');
    return bytes;
}

class TDemoLogicWriter {
public:
    TDemoLogicWriter(TSimBus& bus, quint8 subNetID, quint8 deviceID) : bus_(bus), sub_(subNetID), dev_(deviceID) {}

    // Sends one write and keeps whether the device took it (its reply's first byte is the done status).
    void Write(quint16 op, const QByteArray& payload)
    {
        const QByteArray request = BuildFrameFrom(DemoLogicWriter, reinterpret_cast<const quint8*>(payload.constData()),
                                                  int(payload.size()), op, sub_, dev_, false)
                                       .mid(2);
        const std::vector<QByteArray> replies = bus_.Answer(request);
        taken_ = taken_ && replies.size() == 1 && TFrameView(replies.front().mid(2)).Payload(0) == SimDone;
    }
    bool AllTaken() const { return taken_; }

private:
    TSimBus& bus_;
    quint8 sub_, dev_;
    bool taken_ = true;
};

} // namespace

bool PresetSimDemoLogic(TSimBus& bus, quint8 subNetID, quint8 deviceID)
{
    const TSimDevice* device = bus.FindDevice(subNetID, deviceID);
    if (!device)
        return false;
    const quint16 type = device->DeviceType;
    TDemoLogicWriter writer(bus, subNetID, deviceID);
    for (const TDemoLogicNumber& logic : DemoLogicNumbers(type)) {
        const auto count = quint8(logic.Blocks.size());
        QByteArray size = WordBytes(logic.Number) + char(count);
        if (IsFamilyB(type)) {
            // These models also list the numbers of the blocks in use.
            for (quint8 block = 1; block <= 20; ++block)
                size += char(block <= count ? block : 0);
        }
        writer.Write(0xDA16, size);
        writer.Write(0xDA2E, WordBytes(logic.Number) + DemoRemark(logic.Remark));
        for (int b = 0; b < count; ++b) {
            const TDemoBlock& block = logic.Blocks[std::size_t(b)];
            writer.Write(0xDA1A, DemoBlockBytes(type, logic.Number, b + 1, block));
            writer.Write(0xDA3A, WordBytes(logic.Number) + char(b + 1) + DemoRemark(block.Remark));
        }
    }
    writer.Write(0xDA32, WordBytes(1) + DemoRemark("Hall lights"));
    if (IsFamilyB(type))
        return writer.AllTaken();   // these list their logic numbers themselves, without day types

    // Day type 1 all year from Monday to Friday logic number 1, at the weekend 2 (weekday 0 is Sunday); day type
    // 2 over Christmas every day 2.
    const struct {
        quint8 DayType;
        const char* Remark;
        std::vector<quint8> Dates;   // valid, start year, month, day, hour, minute, end year ... minute
        quint16 Weekdays[7];
    } dayTypes[] = {
        {1, "Workdays", {1, 26, 1, 1, 0, 0, 26, 12, 31, 23, 59}, {2, 1, 1, 1, 1, 1, 2}},
        {2, "Holidays", {1, 26, 12, 24, 0, 0, 26, 12, 26, 23, 59}, {2, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto& day : dayTypes) {
        writer.Write(0xDA22, QByteArray(1, char(day.DayType)) + DemoRemark(day.Remark));
        const QByteArray dates(reinterpret_cast<const char*>(day.Dates.data()), qsizetype(day.Dates.size()));
        writer.Write(0xDA0A, QByteArray(1, char(day.DayType)) + dates);
        for (quint8 weekday = 0; weekday < 7; ++weekday)
            writer.Write(0xDA0E, BytesOf({day.DayType, weekday, 1}) + WordBytes(day.Weekdays[weekday]));
    }
    return writer.AllTaken();
}
