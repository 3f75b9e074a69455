/*
 * Ties form names to window classes for the form registry, so that a window can be created from
 * its name.
 */
#include "mainwindow/settings/zanSettingsForms.h"

#include "mainwindow/unitAbout.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/settings/unitModifyToolbarIcon.h"
#include "mainwindow/settings/unitSetCommunicateWay.h"
#include "mainwindow/settings/unitSetSysSubNetID.h"
#include "mainwindow/settings/unitSetSystemCheckInfo.h"
#include "mainwindow/tools/unitSubNetTable.h"
#include "mainwindow/tools/unitUpdateDeviceType.h"
#include "ui/forms/zanFormRegistry.h"

// The string for TfrmSetSystemCheckInfo is the same one its constructor hands to TZanFormOf, so a
// renamed form has to change in both places. A further window of this group needs its header
// included above and its own line here.
void RegisterSettingsForms()
{
    RegisterFormOf<TfrmSetCommunicateWay>("frmSetCommunicateWay");
    RegisterFormOf<TfrmSetSysSubNetID>("frmSetSysSubNetID");
    RegisterFormOf<TfrmSetSystemCheckInfo>("frmSetSystemCheckInfo");
    RegisterFormOf<TfrmSubNetTable>("frmSubNetTable");
    RegisterFormOf<TfrmAddNewSubNetID>("frmAddNewSubNetID");
    RegisterFormOf<TfrmEditSubNetID>("frmEditSubNetID");
    RegisterFormOf<TfrmAddNewDevice>("frmAddNewDevice");
    RegisterFormOf<TfrmEditDevice>("frmEditDevice");
    RegisterFormOf<TfrmUpdateDeviceType>("frmUpdateDeviceType");
    RegisterFormOf<TfrmModifyToolbarIcon>("frmModifyToolbarIcon");
    RegisterFormOf<TfrmAbout>("frmAbout");
}
