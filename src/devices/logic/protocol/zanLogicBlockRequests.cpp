/*
 * Builds and runs the requests that read and write logic numbers, their blocks and their remarks.
 * Each one hands RunLogicRequest an operation code, a function that makes the payload and the echo
 * expected in the answer. Range checks sit inside the payload functions, so a bad block number or
 * count is refused as part of the request and nothing is sent. Block writes take their bytes from
 * the block codec, and the two logic number remark requests also update the remark cache after
 * success.
 */
#include "devices/logic/protocol/zanLogicBlockRequests.h"

#include "comm/frames/zanFrame.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicRequest.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"

namespace {

quint8 CheckedBlock(quint8 blockNo)
{
    // Block numbers count from 1, so 0 is refused just as 25 is. Returning the number lets the
    // check stand inside a payload expression.
    if (blockNo < 1 || blockNo > LogicBlockCount)
        RefuseLogicRequest(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09109")).arg(blockNo));
    return blockNo;
}

quint8 CheckedBlockCount(quint8 count, const TLogicModel* model)
{
    // A device type without a model falls back to the general limit LogicBlockCount.
    if (count > (model ? model->MaxBlocks : LogicBlockCount))
        RefuseLogicRequest(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09111")).arg(count));
    return count;
}

QByteArray LogicAndBlock(quint16 logicNo, quint8 blockNo)
{
    return WordBytes(logicNo) + BytesOf({CheckedBlock(blockNo)});
}

} // namespace

bool zanReadLogicTableTotalSize(quint8 subNetID, quint8 deviceID, quint16 logicNo)
{
    // Cleared before asking, so a request that fails does not leave the previous logic number's
    // count standing.
    LogicTablePartCount = 0;
    return RunLogicRequest(subNetID, deviceID, 0xDA14, [logicNo] { return WordBytes(logicNo); },
                           "(zanReadLogicTableTotalSize)", EchoLogicObj(logicNo));
}

QByteArray LogicTableSizePayload(quint16 logicNo, quint8 size)
{
    const TLogicModel* model = FindLogicModel(CurLogicDeviceType);
    // An unknown device type takes the short form with the plain size.
    if (!model || !model->ListsBlocksInPartList)
        return WordBytes(logicNo) + BytesOf({CheckedBlockCount(size, model)});
    // Entry 0 is the count and the block numbers follow it. The count is checked first because it
    // bounds the loop below: with 3, entries 1 to 3 are checked.
    CheckedBlockCount(CurPartIndexList[0], model);
    for (int k = 1; k <= CurPartIndexList[0]; ++k)
        CheckedBlock(CurPartIndexList[std::size_t(k)]);
    // The whole list goes out at its fixed length, so entries past the count are sent as they
    // stand.
    return WordBytes(logicNo)
           + QByteArray(reinterpret_cast<const char*>(CurPartIndexList.data()), LogicPartListSize);
}

bool ModifyLogicTableSize(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 size)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA16, [=] { return LogicTableSizePayload(logicNo, size); },
                           "(ModifyLogicTableSize)", EchoLogicObj(logicNo));
}

bool zanReadLogicTablePart(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo, quint16 context)
{
    return RunLogicRequest(subNetID, deviceID,
                           {.Op = 0xDA18,
                            .Payload = [=] { return LogicAndBlock(logicNo, blockNo); },
                            .ErrorTag = "(zanReadLogicTableTotalSize)",
                            .Echo = EchoLogicObjAndSub(logicNo, blockNo),
                            .Context = context});
}

QByteArray LogicTablePartPayload(quint16 logicNo, quint8 blockNo, quint8 relation, quint8 outputNo, quint16 x,
                                 quint16 y, quint16 delayTime, const QByteArray& inputs, quint16 deviceType,
                                 const TLogicBlockGroups& groups)
{
    const TLogicModel& model = LogicModelOfReply(deviceType);
    // What remains after the 21-byte head: 45 - 21 = 24 bytes for 6-byte inputs, 53 - 21 = 32 for
    // 8-byte ones.
    const int inputBytes = LogicBlockWireSize(model) - LogicBlockHeadBytes;
    if (inputs.size() != inputBytes)
        RefuseLogicRequest(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09113")).arg(inputBytes));
    // A temporary record lets LogicBlockBytes lay out the head, so the field order stays in one
    // place. Its own blank inputs are cut off at the end and the caller's bytes put in their
    // stead.
    TLogicImageFor1102 head;
    head.LogicNO = logicNo;
    head.LogicTableNo = CheckedBlock(blockNo);
    head.Relation = relation;
    head.OutputNo = outputNo;
    head.X = x;
    head.Y = y;
    head.DelayTime = delayTime;
    head.GroupLoopNumber = groups.GroupLoopNumber;
    head.GroupNowRunNumber = groups.GroupNowRunNumber;
    head.Group1 = groups.Group1;
    head.Group2 = groups.Group2;
    head.Group3 = groups.Group3;
    head.Group4 = groups.Group4;
    return LogicBlockBytes(head, model).left(LogicBlockHeadBytes) + inputs;
}

bool ModifyLogicTablePart(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo, quint8 relation,
                          quint8 outputNo, quint16 x, quint16 y, quint16 delayTime, const QByteArray& inputs,
                          quint16 deviceType, const TLogicBlockGroups& groups)
{
    return RunLogicRequest(
        subNetID, deviceID, 0xDA1A,
        [&] {
            return LogicTablePartPayload(logicNo, blockNo, relation, outputNo, x, y, delayTime, inputs, deviceType,
                                         groups);
        },
        "(ModifyLogicTablePart)", EchoLogicObjAndSub(logicNo, blockNo));
}

QByteArray LogicBlockInputBytes(const TLogicImageFor1102& block, quint16 deviceType)
{
    // Everything after the head, which is the length LogicTablePartPayload asks for as long as
    // both are given the same deviceType.
    return LogicBlockBytes(block, LogicModelOfReply(deviceType)).mid(LogicBlockHeadBytes);
}

bool ModifyLogicTablePart(quint8 subNetID, quint8 deviceID, const TLogicImageFor1102& record, quint16 deviceType)
{
    // The record itself stays unchanged, its AnsweredBytes and KeptBytes included;
    // NoteLogicBlockWritten is what renews those after a write, and it is not called here.
    const TLogicImageFor1102 block = LogicImageAsDevice(record, LogicModelOfReply(deviceType));
    // LogicNO and OutputNo come through LogicImageAsDevice as the record has them, while unedited
    // fields carry the device's values again. DelayTime is narrowed to the two bytes it has on the
    // wire.
    return ModifyLogicTablePart(subNetID, deviceID, block.LogicNO, block.LogicTableNo, block.Relation,
                                block.OutputNo, block.X, block.Y, quint16(block.DelayTime),
                                LogicBlockInputBytes(block, deviceType), deviceType,
                                {.GroupLoopNumber = block.GroupLoopNumber,
                                 .GroupNowRunNumber = block.GroupNowRunNumber,
                                 .Group1 = block.Group1,
                                 .Group2 = block.Group2,
                                 .Group3 = block.Group3,
                                 .Group4 = block.Group4});
}

bool zanReadLogicTableRemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA38, [=] { return LogicAndBlock(logicNo, blockNo); },
                           "(TfrmMain.zanReadLogicTableRemark)", EchoLogicObjAndSub(logicNo, blockNo));
}

bool ModiflyLogicTableRemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint8 blockNo,
                             const QString& remark)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA3A,
                           [&] { return LogicAndBlock(logicNo, blockNo) + LogicRemarkField(remark); },
                           "(ModiflyLogicTableRemark)", EchoLogicObjAndSub(logicNo, blockNo));
}

bool zanReadLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 deviceType)
{
    const bool read = RunLogicRequest(subNetID, deviceID, 0xDA2C, [logicNo] { return WordBytes(logicNo); },
                                      "(zanReadLogicNORemark)", EchoLogicObj(logicNo));
    // While the program closes, a request can end as done without an answer, so LogicReplyText
    // must not be cached then. Otherwise the cache's result becomes the return value: false can
    // also mean that the device answered but the cache was not written.
    if (read && !IsAppClosing)
        return CacheLogicRemark(RenewLogicRemarkInCache, LogicNORemarkCacheOf(deviceType), logicNo, LogicReplyText,
                                "(zanReadLogicNORemark)");
    return read;
}

bool ModifyLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo, const QString& remark)
{
    const bool written = RunLogicRequest(subNetID, deviceID, 0xDA2E,
                                         [&] { return WordBytes(logicNo) + LogicRemarkField(remark); },
                                         "(ModifyLogicNORemark)", EchoLogicObj(logicNo));
    // What is cached is the text passed in, not anything from the answer, and only once the write
    // has succeeded. As with reading, a failed cache update makes the whole call false even though
    // the device has taken the remark.
    if (written && !IsAppClosing)
        return CacheLogicRemark(SetLogicRemarkInCache, TLogicRemarkCache::LogicNumbers, logicNo, remark,
                                "(ModifyLogicNORemark)");
    return written;
}
