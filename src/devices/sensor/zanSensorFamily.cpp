#include "devices/sensor/zanSensorFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/sensor/UnitSenHRe.h"

void RegisterSensorFamily()
{
    // The family's values join the program-wide reset on their own (zanSensorState.cpp); the reply entry and
    // the windows register here as they are built.
    RegisterReplyEntry({30}, ReceiveUDPOfSensorsH);
}
