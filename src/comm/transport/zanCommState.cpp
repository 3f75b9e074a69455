/*
 * Holds the shared values of the communication way; the reset also clears the lost-line mark but
 * closes no port or socket.
 */
#include "comm/transport/zanCommState.h"

#include "comm/transport/zanLineLoss.h"

TCommunicateWay CommunicateWay = TCommunicateWay::UDP;
QString PCIPAddr;
TIPv4Bytes PCIPBytes{};
bool IsWayOpen = false;
quint16 CurFrameDeviceType = 0;
qint32 AllFrameCount = 0;

void ResetCommState()
{
    CommunicateWay = TCommunicateWay::UDP;
    PCIPAddr.clear();
    PCIPBytes = {};
    IsWayOpen = false;
    CurFrameDeviceType = 0;
    AllFrameCount = 0;
    ClearLineLost();
}
