#include "devices/logic/protocol/zanLogicBlockCodec.h"

namespace {

constexpr quint16 MaxGroupNo = 500;
constexpr quint8 HourInputKind = 5;
constexpr quint8 MaxHour = 24;

} // namespace

int LogicBlockWireSize(const TLogicModel& model)
{
    return LogicBlockHeadBytes + LogicBlockInputs * model.InputBytes;
}

int LogicBlockBytesRead(const TLogicModel& model)
{
    return model.DecodesBlockInputs ? LogicBlockWireSize(model) : LogicBlockHeadBytes;
}

QByteArray LogicBlockBytes(const TLogicImageFor1102& image, const TLogicModel& model)
{
    QByteArray bytes;
    bytes.reserve(LogicBlockWireSize(model));
    bytes.append(char(image.LogicNO >> 8)).append(char(image.LogicNO & 0xFF));
    ForEachLogicBlockField(image, model, [&bytes](const auto& field, int wireBytes) {
        const quint32 value = quint32(field);
        for (int shift = 8 * (wireBytes - 1); shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xFF));
        return true;
    });
    return bytes;
}

bool DecodeLogicBlock(std::span<const quint8> bytes, const TLogicModel& model, TLogicImageFor1102& image)
{
    if (int(bytes.size()) < LogicBlockBytesRead(model))
        return false;
    TLogicImageFor1102 read = image;
    read.LogicNO = quint16(bytes[0] << 8 | bytes[1]);
    std::size_t at = 2;
    const int readUpTo = LogicBlockBytesRead(model);
    ForEachLogicBlockField(read, model, [&](auto& field, int wireBytes) {
        if (int(at) + wireBytes > readUpTo)
            return false;   // the inputs of a model that has none on the wire for us
        quint32 value = 0;
        for (int i = 0; i < wireBytes; ++i)
            value = value << 8 | bytes[at++];
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        return true;
    });

    switch (model.OutputOnRead) {
    case TBlockOutputOnRead::Kept: read.OutputNo = image.OutputNo; break;
    case TBlockOutputOnRead::Cleared: read.OutputNo = 0; break;
    case TBlockOutputOnRead::FromWire: break;
    }
    read.GroupLoopNumber = LogicZeroAbove(read.GroupLoopNumber, LogicMaxGroupLoopNumber);
    read.GroupNowRunNumber = LogicZeroAbove(read.GroupNowRunNumber, LogicMaxGroupNowRunNumber);
    for (quint16* group : {&read.Group1, &read.Group2, &read.Group3, &read.Group4})
        *group = LogicZeroAbove(*group, MaxGroupNo);
    if (model.DecodesBlockInputs)
        for (LogicInput& input : read.Inputs) {
            input.bytActionTime = LogicZeroAbove(input.bytActionTime, LogicMaxActionTime);
            if (model.LimitsKindFivePara2 && input.InputType == HourInputKind
                && (input.Para2 < 1 || input.Para2 > MaxHour))
                input.Para2 = 0;
        }
    else
        read.Inputs = image.Inputs;
    image = read;
    return true;
}
