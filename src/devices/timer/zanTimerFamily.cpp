#include "devices/timer/zanTimerFamily.h"

void RegisterTimerFamily()
{
    // The family's values join the program-wide reset on their own (zanTimerState.cpp); the reply entry and
    // the windows register here as they are built.
}
