/*
 * The bus tool windows are made known to the form registry by name, and the automatic check is
 * plugged into the main window's hooks. Code that opens a window by such a name needs this to have
 * run first.
 */
#include "mainwindow/tools/zanBusToolForms.h"

#include "mainwindow/tools/unitAddressManagement.h"
#include "mainwindow/tools/unitMACManage.h"
#include "mainwindow/tools/unitModifyAddressByMAC.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "mainwindow/tools/unitSearchDevice.h"
#include "mainwindow/tools/unitSetAddress.h"
#include "ui/forms/zanFormRegistry.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "mainwindow/zanSystemAutoCheck.h"

void RegisterBusTools()
{
    RegisterFormOf<TfrmSearchDevice>(QStringLiteral("frmSearchDevice"));
    RegisterFormOf<TfrmAddressManagement>(QStringLiteral("frmAddressManagement"));
    RegisterFormOf<TfrmModifyAddressByMAC>(QStringLiteral("frmModifyAddressByMAC"));
    RegisterFormOf<TfrmSetAddress>(QStringLiteral("frmSetAddress"));
    RegisterFormOf<TfrmMACManage>(QStringLiteral("frmMACManage"));
    RegisterFormOf<TfrmModifyMAC>(QStringLiteral("frmModifyMAC"));
    // The hooks let the main window start and stop the check through function pointers.
    MainWindowHooks().StartSystemAutoCheck = StartSystemAutoCheck;
    MainWindowHooks().StopSystemAutoCheck = StopSystemAutoCheck;
}
