#pragma once
// A block of a logic number as the device stores it, in one place: the block write sends these bytes, the block
// read answers them after its status byte and the block cache keeps the same fields in the same order.
//
//   LogicNO (2) | LogicTableNo | Relation | OutputNo | X (2) | Y (2) | DelayTime (2) | GroupLoopNumber |
//   GroupNowRunNumber | Group1..Group4 (2 each) | four inputs of 6 bytes (InputType, Para2..Para5, bytActionTime)
//   or 8 bytes (InputType, Para2..Para7, bytActionTime) as the model's InputBytes says
//
// 45 or 53 bytes in all; two-byte fields high byte first.

#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRecords.h"

#include <QByteArray>
#include <array>
#include <span>
#include <vector>

inline constexpr int LogicBlockHeadBytes = 21;   // LogicNO through Group4
inline constexpr quint8 LogicMaxGroupLoopNumber = 4;      // group run rules 0-4
inline constexpr quint8 LogicMaxGroupNowRunNumber = 3;    // group start rules 0-3
inline constexpr quint8 LogicMaxRelation = 4;             // 1 AND, 2 OR, 3 NAND, 4 NOR, 0 none
inline constexpr quint8 LogicNoLink = 255;                // an input or output linked to no block
inline constexpr quint8 LogicOutputToNoBlock = 210;       // the device's mark for an output that feeds no block

// A value of a block that a restore holds to what the model takes before it sends the block: its name (the day-type
// backup's column of the same name), where it lies in the block's bytes (LogicNO at 0), its width and its values.
struct TLogicBlockField {
    const char* Name;
    int Offset;
    int Bytes;
    int First;
    int Last;
    int Input = 0;   // 1 to 4 for a value of an input, else 0
    // A link to another block: held only where the byte at KindOffset is Kind (an input of the model's link kind;
    // -1 always), and the marks of no block (NoBlock, -1 unused) pass as they stand.
    int KindOffset = -1;
    int Kind = 0;
    std::array<int, 3> NoBlock = {-1, -1, -1};
};

// The one rule for a block's values, whichever backup it comes from: Relation 0-4, on the 1102 OutputNo one of
// the model's blocks or no block (0, 210, 255), GroupLoopNumber 0-4, GroupNowRunNumber 0-3, Group1 to Group4 each
// 0 (none) or one of the model's controlled groups, for each input of the model's link kind Para2 one of the
// model's blocks or none (0, 255), and each input's last byte, its action time, 0-250. Ordered as the block's bytes.
const std::vector<TLogicBlockField>& LogicBlockHeldFields(const TLogicModel& model);

// The first field of `fields` whose value in `block` (a block's bytes in the model's wire form, from LogicNO on)
// lies outside it; nullptr when every one holds, or when the block is too short to hold the field.
const TLogicBlockField* LogicBlockFieldOutside(std::span<const quint8> block,
                                              const std::vector<TLogicBlockField>& fields);

// The block's bytes on the wire for the model, 21 + 4 x InputBytes.
int LogicBlockWireSize(const TLogicModel& model);

// Hands the fields after LogicNO to `take(field, wireBytes)` in their wire order; stops at the first false.
template <typename TImage, typename TTake>
bool ForEachLogicBlockField(TImage& image, const TLogicModel& model, TTake take)
{
    bool ok = take(image.LogicTableNo, 1) && take(image.Relation, 1) && take(image.OutputNo, 1) && take(image.X, 2)
              && take(image.Y, 2) && take(image.DelayTime, 2) && take(image.GroupLoopNumber, 1)
              && take(image.GroupNowRunNumber, 1) && take(image.Group1, 2) && take(image.Group2, 2)
              && take(image.Group3, 2) && take(image.Group4, 2);
    for (auto& input : image.Inputs) {
        ok = ok && take(input.InputType, 1) && take(input.Para2, 1) && take(input.Para3, 1) && take(input.Para4, 1)
             && take(input.Para5, 1);
        if (model.InputBytes == 8)
            ok = ok && take(input.Para6, 1) && take(input.Para7, 1);
        ok = ok && take(input.bytActionTime, 1);
    }
    return ok;
}

// The block as the block write sends it.
QByteArray LogicBlockBytes(const TLogicImageFor1102& image, const TLogicModel& model);

// The bytes of a block read as far as the model reads them: the head alone on a model whose blocks carry no
// inputs (1101), the whole block otherwise.
int LogicBlockBytesRead(const TLogicModel& model);

// Decodes a block read into `image`, keeping only what the device may hold: GroupLoopNumber 0-4,
// GroupNowRunNumber 0-3, groups 0-500, bytActionTime 0-250, Para2 of a kind-5 input 1-24 where the model says
// so; anything else becomes 0. OutputNo and the inputs as the model reads them (TLogicModel). The bytes read and
// the bytes of what was kept go to AnsweredBytes and KeptBytes. False, with `image` untouched, when `bytes` is
// shorter than LogicBlockBytesRead.
bool DecodeLogicBlock(std::span<const quint8> bytes, const TLogicModel& model, TLogicImageFor1102& image);

// The block as the device is to hold it after a write: every field still as the read kept it (the installer did
// not edit it) takes the device's own value again, so a group 501 the read showed as 0 stays 501; edited fields,
// LogicNO, OutputNo (the save decides it) and a block never read are as the record holds them.
TLogicImageFor1102 LogicImageAsDevice(const TLogicImageFor1102& image, const TLogicModel& model);

// The block as `image` holds it is what the device holds (a line of the block cache): the values its read would not
// keep become 0 as after a read, the device's own kept for the write as DecodeLogicBlock keeps them.
void TakeLogicBlockAsDevice(TLogicImageFor1102& image, const TLogicModel& model);

// After the block was written from `image`: the device holds LogicImageAsDevice(image), and a later write compares
// against the record as it is now.
void NoteLogicBlockWritten(TLogicImageFor1102& image, const TLogicModel& model);
