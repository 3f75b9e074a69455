/*
 * Builds the universal switch's read and write requests; only the read carries a context code, and
 * sending and waiting are left to the caller.
 */
#include "comm/frames/zanSwitchStatusFrames.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"

TBusRequest SwitchStatusReadRequest(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint16 contextCode)
{
    return DeviceRequestWithContext(subNetID, deviceID, 0xE018, contextCode, BytesOf({switchNo}));
}

TBusRequest SwitchStatusWriteRequest(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status)
{
    return DeviceRequest(subNetID, deviceID, 0xE01C, BytesOf({switchNo, status}));
}
