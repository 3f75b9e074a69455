#include "zanDimmerFamily.h"

#include "unitRecQueDecoders.h"
#include "unitRecUDPconstDeviceAreaQue.h"
#include "unitSetAddressNew.h"
#include "unitUDPSentconstDeviceAreaQue.h"
#include "zanReplyRegistry.h"

void RegisterDimmerFamily()
{
    RegisterReplyEntry({1, 6, 7, 17, 23}, RecQueReply);
    SetQueReplyDecoders(&QueDecoders());
    // The main window's sub-module start-address window asks the modules through the family's requests.
    SubModuleAddressRequests() = {ReadNewAddress, ModifyNewAddress};
}
