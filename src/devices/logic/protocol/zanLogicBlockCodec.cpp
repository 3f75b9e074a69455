/*
 * Translates a logic block between its record and its wire bytes, and remembers what the device
 * really holds where the record shows something else. A decoded block keeps two byte strings:
 * AnsweredBytes as the device sent them and KeptBytes as the record encoded right after
 * out-of-range values became 0. Before a write the record is encoded again and compared with
 * KeptBytes field by field; equal fields go back to the device's own bytes. Both strings must
 * therefore be renewed together after each read, cache load or write.
 */
#include "devices/logic/protocol/zanLogicBlockCodec.h"

#include <algorithm>
#include <map>

namespace {

// The read's ceiling for groups on every model; the restore rule in LogicBlockHeldFields takes the
// model's own MaxGroupNo instead.
constexpr quint16 MaxGroupNo = 500;
constexpr quint8 HourInputKind = 5;
constexpr quint8 MaxHour = 24;

} // namespace

const std::vector<TLogicBlockField>& LogicBlockHeldFields(const TLogicModel& model)
{
    // One list a model, made once: the restores ask for it for every block they check.
    static std::map<quint16, std::vector<TLogicBlockField>> lists;
    // Map nodes stay in place when others are added, so the reference returned for one model
    // remains valid while lists for further models are made.
    auto [it, made] = lists.try_emplace(model.DeviceType);
    if (!made)
        return it->second;
    const int groups = model.MaxGroupNo;
    std::vector<TLogicBlockField>& fields = it->second;
    fields = {{"Relation", 3, 1, 0, LogicMaxRelation}};
    // The 1102's output names the block whose input it feeds.
    if (model.LinksByOutputNo)
        fields.push_back({"OutputNo", 4, 1, 1, model.MaxBlocks, 0, -1, 0, {0, LogicOutputToNoBlock, LogicNoLink}});
    // The offsets jump from 4 to 11 because X, Y and DelayTime (bytes 5 to 10) are not held to a
    // range.
    fields.insert(fields.end(), {{"GroupLoopNumber", 11, 1, 0, LogicMaxGroupLoopNumber},
                                 {"GroupNowRunNumber", 12, 1, 0, LogicMaxGroupNowRunNumber},
                                 {"Group1", 13, 2, 0, groups},
                                 {"Group2", 15, 2, 0, groups},
                                 {"Group3", 17, 2, 0, groups},
                                 {"Group4", 19, 2, 0, groups}});
    for (int input = 1; input <= LogicBlockInputs; ++input) {
        // With 6-byte inputs, input 2 starts at 21 + 6 = 27, so its Para2 lies at 28 and its
        // action time at 32.
        const int kindOffset = LogicBlockHeadBytes + (input - 1) * model.InputBytes;
        // An input of the link kind names in Para2 the block whose output feeds it.
        if (model.LinkKind != 0)
            fields.push_back({"Para2", kindOffset + 1, 1, 1, model.MaxBlocks, input, kindOffset, model.LinkKind,
                              {0, LogicNoLink, -1}});
        fields.push_back({"bytActionTime", kindOffset + model.InputBytes - 1, 1, 0, LogicMaxActionTime, input});
    }
    return fields;
}

const TLogicBlockField* LogicBlockFieldOutside(std::span<const quint8> block,
                                              const std::vector<TLogicBlockField>& fields)
{
    for (const TLogicBlockField& field : fields) {
        // The fields are ordered by offset, so nothing after this one would fit either. A block of
        // 21 bytes is checked through Group4 (19 + 2) and ends at the first input field.
        if (std::size_t(field.Offset + field.Bytes) > block.size())
            return nullptr;
        if (field.KindOffset >= 0 && block[std::size_t(field.KindOffset)] != field.Kind)
            continue;
        int value = 0;
        // High byte first: the bytes 1 and 245 give 1 * 256 + 245 = 501.
        for (int i = 0; i < field.Bytes; ++i)
            value = value << 8 | block[std::size_t(field.Offset + i)];
        // The value is never negative, so the unused -1 entries cannot match.
        const bool noBlock = std::find(field.NoBlock.begin(), field.NoBlock.end(), value) != field.NoBlock.end();
        if (!noBlock && (value < field.First || value > field.Last))
            return &field;
    }
    return nullptr;
}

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
    // LogicNO is written here by hand because ForEachLogicBlockField starts after it.
    bytes.append(char(image.LogicNO >> 8)).append(char(image.LogicNO & 0xFF));
    ForEachLogicBlockField(image, model, [&bytes](const auto& field, int wireBytes) {
        const quint32 value = quint32(field);
        // Only the lowest wireBytes bytes go out, highest first: 501 in two bytes becomes 1, 245.
        for (int shift = 8 * (wireBytes - 1); shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xFF));
        return true;
    });
    return bytes;
}

namespace {

// The fields of `bytes` into `image` as they are, as far as `readUpTo` bytes reach.
void ParseLogicBlockFields(std::span<const quint8> bytes, int readUpTo, const TLogicModel& model,
                           TLogicImageFor1102& image)
{
    image.LogicNO = quint16(bytes[0] << 8 | bytes[1]);
    std::size_t at = 2;
    // The walk's result is dropped on purpose: false only means that the bytes ended, and the
    // remaining fields keep what the image already held.
    ForEachLogicBlockField(image, model, [&](auto& field, int wireBytes) {
        if (int(at) + wireBytes > readUpTo)
            return false;   // the inputs of a model that has none on the wire for us
        quint32 value = 0;
        for (int i = 0; i < wireBytes; ++i)
            value = value << 8 | bytes[at++];
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        return true;
    });
}

// Brings every value the device may hold but the read does not keep down to 0 (DecodeLogicBlock).
void KeepLogicReadRanges(TLogicImageFor1102& image, const TLogicModel& model)
{
    image.GroupLoopNumber = LogicZeroAbove(image.GroupLoopNumber, LogicMaxGroupLoopNumber);
    image.GroupNowRunNumber = LogicZeroAbove(image.GroupNowRunNumber, LogicMaxGroupNowRunNumber);
    for (quint16* group : {&image.Group1, &image.Group2, &image.Group3, &image.Group4})
        *group = LogicZeroAbove(*group, MaxGroupNo);
    if (!model.DecodesBlockInputs)
        return;
    for (LogicInput& input : image.Inputs) {
        input.bytActionTime = LogicZeroAbove(input.bytActionTime, LogicMaxActionTime);
        if (model.LimitsKindFivePara2 && input.InputType == HourInputKind && (input.Para2 < 1 || input.Para2 > MaxHour))
            input.Para2 = 0;
    }
}

// A view without a copy: the array must outlive the span and stay unchanged while it is used.
std::span<const quint8> BytesOfArray(const QByteArray& bytes)
{
    return {reinterpret_cast<const quint8*>(bytes.constData()), std::size_t(bytes.size())};
}

} // namespace

bool DecodeLogicBlock(std::span<const quint8> bytes, const TLogicModel& model, TLogicImageFor1102& image)
{
    const int readUpTo = LogicBlockBytesRead(model);
    if (int(bytes.size()) < readUpTo)
        return false;
    // Starting from a copy carries over whatever the record holds outside the wire fields.
    TLogicImageFor1102 read = image;
    ParseLogicBlockFields(bytes, readUpTo, model, read);

    // Parsing has already put the wire's OutputNo into the record, so the model's choice has to be
    // applied after it and before KeptBytes is made.
    switch (model.OutputOnRead) {
    case TBlockOutputOnRead::Kept: read.OutputNo = image.OutputNo; break;
    case TBlockOutputOnRead::Cleared: read.OutputNo = 0; break;
    case TBlockOutputOnRead::FromWire: break;
    }
    if (!model.DecodesBlockInputs)
        read.Inputs = image.Inputs;
    KeepLogicReadRanges(read, model);
    read.AnsweredBytes = QByteArray(reinterpret_cast<const char*>(bytes.data()), readUpTo);
    // Must come after the ranges are applied: for a group 501, AnsweredBytes has 1, 245 and
    // KeptBytes 0, 0. Cutting to readUpTo gives both the same length, which LogicImageAsDevice
    // requires.
    read.KeptBytes = LogicBlockBytes(read, model).left(readUpTo);
    image = read;
    return true;
}

TLogicImageFor1102 LogicImageAsDevice(const TLogicImageFor1102& image, const TLogicModel& model)
{
    const QByteArray& answered = image.AnsweredBytes;
    QByteArray bytes = LogicBlockBytes(image, model);
    // Without a matching pair of byte strings, or with one longer than this model's block, there
    // is nothing to compare field by field, so the record goes out as it stands.
    if (answered.isEmpty() || answered.size() != image.KeptBytes.size() || answered.size() > bytes.size())
        return image;
    // Field by field after LogicNO: a field's bytes compared whole, so an edited two-byte group is never half
    // the device's. OutputNo is the save's own (its mark for a block feeding no block, PlanLogicSave).
    std::size_t at = 2;
    // This blank record only drives the walk: it supplies the widths and the address by which
    // OutputNo is recognised, and its values are not used.
    TLogicImageFor1102 fields;
    ForEachLogicBlockField(fields, model, [&](const auto& field, int wireBytes) {
        const qsizetype from = qsizetype(at);
        at += std::size_t(wireBytes);
        if (from + wireBytes > answered.size())
            return false;
        const bool savesOwn = static_cast<const void*>(&field) == static_cast<const void*>(&fields.OutputNo);
        // A group read as 501 and kept as 0 goes out as 501 while the record still says 0; edited
        // to 7, it differs from KeptBytes and stays 7.
        if (!savesOwn && bytes.mid(from, wireBytes) == image.KeptBytes.mid(from, wireBytes))
            bytes.replace(from, wireBytes, answered.mid(from, wireBytes));
        return true;
    });
    TLogicImageFor1102 device = image;
    ParseLogicBlockFields(BytesOfArray(bytes), int(bytes.size()), model, device);
    device.LogicNO = image.LogicNO;
    return device;
}

void TakeLogicBlockAsDevice(TLogicImageFor1102& image, const TLogicModel& model)
{
    // The order matters: these bytes must be taken before the ranges are applied, or the device's
    // own values would be lost.
    image.AnsweredBytes = LogicBlockBytes(image, model);
    KeepLogicReadRanges(image, model);
    image.KeptBytes = LogicBlockBytes(image, model);
}

void NoteLogicBlockWritten(TLogicImageFor1102& image, const TLogicModel& model)
{
    // Has to be worked out while KeptBytes still describes the last read. If KeptBytes were
    // renewed first, a group edited from 501 to 7 would look unedited and be noted as 501,
    // although 7 was written.
    const QByteArray sent = LogicBlockBytes(LogicImageAsDevice(image, model), model);
    image.KeptBytes = LogicBlockBytes(image, model);
    image.AnsweredBytes = sent;
}
