#include "devices/remote/zanRemoteFamily.h"

#include "devices/remote/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "mainwindow/zanRemoteSensorLinks.h"

void RegisterRemoteFamily()
{
    RegisterRemoteSensorRequests({.ModifyRemark = ModifyRemoteRemark,
                                  .ModifySettings = Remote305InTotalDB04,
                                  .ReadTarget = ReadSensorBlockObjectInfoD814});
}
