// The replies about logic numbers, their blocks, controlled groups and objects: block counts and blocks into
// LogicImages, remarks into the family's texts, members and object states into the working tables.
#include "devices/logic/protocol/unitReceiveUDPForLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicReplyFrame.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"

#include <algorithm>

namespace {

constexpr int ListedCountAndBlocks = 21;   // the count, then 20 block numbers

} // namespace

// Payload: status, logic number (2), block count, and on 1105-1107 the 20 block numbers in use.
void ShowLogicBlockCount(const TLogicReply& r)
{
    const int last = r.Model.ListsBlocksInPartList ? 3 + ListedCountAndBlocks - 1 : 3;
    if (!r.Has(last) || !r.EchoesWord())
        return;
    LogicTablePartCount = r.P(3);
    StoreLogicBlockCount(r.Model, r.PayloadFrom(3).first(std::size_t(last - 2)));
    r.Ack();
}

// Payload: status, then the block (zanLogicBlockCodec.h) from its LogicNO on.
void ShowLogicBlock(const TLogicReply& r)
{
    if (!r.EchoesWordAndSub())
        return;
    if (IsLogicRawReply) {
        // The backups read a whole block of the model from RecBuf: a shorter reply would leave old bytes there.
        const std::span<const quint8> block = r.PayloadFrom(1);
        if (int(block.size()) < LogicBlockWireSize(r.Model))
            return;
        std::copy_n(block.begin(), std::min(block.size(), RecBuf.size()), RecBuf.begin());
        r.Ack();
        return;
    }
    const quint8 blockNo = r.P(3);
    if (blockNo < 1 || blockNo > LogicBlockCount)
        return;
    if (DecodeLogicBlock(r.PayloadFrom(1), r.Model, LogicImages[blockNo]))
        r.Ack();
}

// Payload: status, group (2), member, then the member's bytes (SaveLogicGroupMember).
void ShowLogicGroupMember(const TLogicReply& r)
{
    if (!r.Has(10) || !r.EchoesWordAndSub())
        return;
    if (SaveLogicGroupMember(r, r.Word(1), r.P(3), IsLogicRawReply))
        r.Ack();
}

// Payload: status, logic number (2), remark (20).
void ShowLogicNORemark(const TLogicReply& r)
{
    if (!r.Has(22) || !r.EchoesWord())
        return;
    LogicReplyText = r.Remark(3);
    LogicNORemarks[r.Word(1)] = LogicReplyText;
    r.Ack();
}

// Payload: status, group (2), remark (20).
void ShowLogicGroupRemark(const TLogicReply& r)
{
    if (!r.Has(22) || !r.EchoesWord())
        return;
    LogicReplyText = r.Remark(3);
    LogicGroupRemarks[r.Word(1)] = LogicReplyText;
    r.Ack();
}

// Payload: status, object (2), on some models one byte more, remark (20).
void ShowLogicObjectRemark(const TLogicReply& r)
{
    const int offset = r.Model.ObjectRemarkOffset;
    if (!r.Has(offset + 19) || !r.EchoesWord())
        return;
    LogicReplyText = r.Remark(offset);
    r.Ack();
}

// Payload: status, logic number (2), block, remark (20).
void ShowLogicBlockRemark(const TLogicReply& r)
{
    if (!r.Has(23) || !r.EchoesWordAndSub() || CurSubObjNo < 1 || CurSubObjNo > LogicBlockCount)
        return;
    LogicImages[CurSubObjNo].PartRemark = r.Remark(4);
    r.Ack();
}

// 1105-1107: payload status, then the logic number and the marked inputs of blocks 1-20 (22 bytes). The older
// models: status, then one object's state (10 bytes in all, SaveLogicObjectState) or, in a reply of at most
// 5 bytes, the object count in bytes 3-4; a reply between the two is cut short.
void ShowLogicObjects(const TLogicReply& r)
{
    if (r.Model.ReportsInputMarks) {
        if (!r.Has(int(LogicInputMarks.size())))
            return;
        const std::span<const quint8> marks = r.PayloadFrom(1);
        std::copy_n(marks.begin(), LogicInputMarks.size(), LogicInputMarks.begin());
        r.Ack();
        return;
    }
    if (r.Has(5)) {
        if (SaveLogicObjectState(r))
            r.Ack();
        return;
    }
    if (!r.Has(4))
        return;
    LogicObjectCount = r.Word(3);
    r.Ack();
}

// Payload: status, flag.
void ShowLogicBroadcastTime(const TLogicReply& r)
{
    if (!r.Has(1))
        return;
    LogicBroadcastTimeFlag = r.P(1);
    r.Ack();
}
