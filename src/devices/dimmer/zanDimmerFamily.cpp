#include "zanDimmerFamily.h"

#include "unitRecQueDecoders.h"
#include "unitRecUDPconstDeviceAreaQue.h"
#include "zanReplyRegistry.h"

void RegisterDimmerFamily()
{
    RegisterReplyEntry({1, 6, 7, 17, 23}, RecQueReply);
    SetQueReplyDecoders(&QueDecoders());
}
