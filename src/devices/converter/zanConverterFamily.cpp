#include "devices/converter/zanConverterFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/converter/zanConverterRequests.h"
#include "devices/converter/zanEibRequests.h"

void RegisterConverterFamily()
{
    RegisterReplyEntry({24, 34}, ReceiveUDPOfSumSung);
    TargetWriteRequests().ModifySumSungObject = ModifySumSungObject;
    TargetWriteRequests().StoreConverterObject = StoreConverterObject;
    // The newer EIB converter (area 27) opens only its editor otherwise; its entry write's answer comes here.
    RegisterReplyEntry({27}, ReceiveUDPOfEibNew, TAfterReplyEntry::DefaultStep);
    TargetWriteRequests().ModifyEIBObject = ModifyEIBObject;
}
