#include "devices/timer/zanTimerFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/timer/unitRecUDPconstDeviceAreaTimer.h"

void RegisterTimerFamily()
{
    // The family's values join the program-wide reset on their own (zanTimerState.cpp); the windows register
    // here as they are built.
    RegisterReplyEntry({4}, ReceiveUDPOfTimer);
}
