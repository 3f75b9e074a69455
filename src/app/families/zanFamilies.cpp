#include "app/families/zanFamilies.h"

#include "mainwindow/zanBusSwitchAnswer.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "mainwindow/zanMainWindowForms.h"
#include "mainwindow/zanPanelTestReplies.h"
#include "devices/room/zanRoomFamily.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
    RegisterBusSwitchAnswer();
    RegisterDimmerFamily();
    RegisterSensorFamily();
    RegisterPanelTestReplies();
    RegisterRoomFamily();
}
