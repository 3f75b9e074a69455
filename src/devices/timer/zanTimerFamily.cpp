#include "devices/timer/zanTimerFamily.h"

#include "devices/timer/zanTimerState.h"
#include "foundation/zanSharedValuesReset.h"

void RegisterTimerFamily()
{
    RegisterSharedValuesReset(ResetTimerState);
}
