/*
 * Runs the registration function of each part of the program in one fixed sequence; nothing is
 * returned or checked. main calls it after the language choice is read and before the main window
 * is constructed, so what is registered here is already in place then. A new family needs its
 * include and its call here.
 */
#include "app/families/zanFamilies.h"

#include "backup/zanBackupForms.h"
#include "mainwindow/zanBusSwitchAnswer.h"
#include "devices/converter/zanConverterFamily.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/logic/zanLogicFamily.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/room/zanRoomFamily.h"
#include "devices/security/zanSecurityFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/targets/zanTargetsFamily.h"
#include "devices/timer/zanTimerFamily.h"
#include "mainwindow/zanMainWindowForms.h"
#include "touchscreen/zanTouchScreenForms.h"

void RegisterAllFamilies()
{
    RegisterMainWindowForms();
    RegisterBusSwitchAnswer();
    RegisterDimmerFamily();
    RegisterTargetsFamily();
    RegisterRemoteFamily();
    RegisterSensorFamily();
    RegisterPanelFamily();
    RegisterTimerFamily();
    RegisterRoomFamily();
    RegisterConverterFamily();
    RegisterLogicFamily();
    RegisterSecurityFamily();
    RegisterTouchScreenForms();
    RegisterBackupForms();
}
