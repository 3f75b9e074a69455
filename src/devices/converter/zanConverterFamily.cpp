#include "devices/converter/zanConverterFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/converter/zanConverterRequests.h"

void RegisterConverterFamily()
{
    RegisterReplyEntry({24, 34}, ReceiveUDPOfSumSung);
    TargetWriteRequests().ModifySumSungObject = ModifySumSungObject;
    TargetWriteRequests().StoreConverterObject = StoreConverterObject;
}
