/*
 * Makes the bus tool windows creatable by form name and hooks the automatic check up to the main
 * window. RegisterBusTools has to run before a window is asked for by name or a hook is called; it
 * creates no window itself.
 */
#include "mainwindow/zanBusToolForms.h"

#include "mainwindow/unitAddressManagement.h"
#include "mainwindow/unitMACManage.h"
#include "mainwindow/unitModifyAddressByMAC.h"
#include "mainwindow/unitModifyMAC.h"
#include "mainwindow/unitSearchDevice.h"
#include "mainwindow/unitSetAddress.h"
#include "mainwindow/unitSetAddressNew.h"
#include "ui/zanFormRegistry.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "mainwindow/zanSystemAutoCheck.h"

namespace {

template <typename TWindow>
void Register(const QString& formName)
{
    // The lambda captures nothing: the window type is fixed at compile time, and formName serves
    // only as the key.
    RegisterFormFactory(formName, [](QWidget* owner) -> QWidget* { return new TWindow(owner); });
}

} // namespace

void RegisterBusTools()
{
    Register<TfrmSearchDevice>(QStringLiteral("frmSearchDevice"));
    Register<TfrmAddressManagement>(QStringLiteral("frmAddressManagement"));
    Register<TfrmModifyAddressByMAC>(QStringLiteral("frmModifyAddressByMAC"));
    Register<TfrmSetAddress>(QStringLiteral("frmSetAddress"));
    Register<TfrmSetAddressNew>(QStringLiteral("frmSetAddressNew"));
    Register<TfrmMACManage>(QStringLiteral("frmMACManage"));
    Register<TfrmModifyMAC>(QStringLiteral("frmModifyMAC"));
    // Plain assignment: a later one would replace these functions.
    MainWindowHooks().StartSystemAutoCheck = StartSystemAutoCheck;
    MainWindowHooks().StopSystemAutoCheck = StopSystemAutoCheck;
}
