#include "devices/logic/protocol/zanLogicTableLoad.h"

#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"

#include <algorithm>
#include <array>

namespace {

bool ReadFromDevice(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 context,
                    const std::function<void(int)>& step)
{
    LogicTablePartCount = 0;
    // The block list is the one this read reports: an empty logic number lists none.
    CurPartIndexList = {};
    if (!zanReadLogicTableTotalSize(subNetID, deviceID, logicNo))
        return false;
    const bool listed = ListsLogicBlockNumbers(CurLogicDeviceType);
    int count = LogicTablePartCount;
    // The block list the size reply reported (1105-1107) is kept before the records are reset.
    std::array<quint8, LogicBlockCount> numbers{};
    for (int k = 1; k < LogicBlockCount; ++k)
        numbers[std::size_t(k)] = LogicListedBlock(k);
    if (count == 0) {
        ClearLogicImages();
        return true;
    }
    if (CurLogicDeviceType == 1104 && count >= 20)
        count = 20;
    count = std::min(count, listed ? LogicBlockCount - 1 : LogicBlockCount);
    for (TLogicImageFor1102& block : LogicImages) {
        block.LogicNO = logicNo;
        block.OutputLink = -1;
        block.OutputNo = 255;
    }
    LogicImages[1].PartList[0] = quint8(count);
    CurPartIndexList[0] = quint8(count);
    for (int k = 1; k <= count; ++k) {
        const quint8 blockNo = listed ? numbers[std::size_t(k)] : quint8(k);
        if (listed)
            CurPartIndexList[std::size_t(k)] = blockNo;
        if (!zanReadLogicTablePart(subNetID, deviceID, logicNo, blockNo, context))
            return false;
        if (step)
            step(100 / count);
    }
    // The block cache keeps records 1..count, so only the models that number their blocks from 1 in order are
    // cached; the 1105-1107 read their listed blocks again.
    return listed || SaveLogicNOToCache(count, logicNo);
}

} // namespace

bool LoadLogicTable(quint8 subNetID, quint8 deviceID, quint16 logicNo, quint16 context,
                    const std::function<void(int)>& step)
{
    // The cache never holds the listed models' blocks: a section of that number is another device's.
    const bool loaded = (!ListsLogicBlockNumbers(CurLogicDeviceType) && LoadLogicNOFromCache(logicNo)) ||
                        ReadFromDevice(subNetID, deviceID, logicNo, context, step);
    if (!loaded)
        for (TLogicImageFor1102& block : LogicImages)
            block.LogicNO = 0;
    return loaded;
}
