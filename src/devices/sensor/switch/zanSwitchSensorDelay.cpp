/*
 * Tells which device types show their delay in hours; 124 and 130 do not.
 */
#include "devices/sensor/switch/zanSwitchSensorDelay.h"

bool ShowsDelayInHours(quint16 type)
{
    return type == 122 || type == 123 || (type >= 125 && type <= 129) || (type >= 131 && type <= 133);
}
