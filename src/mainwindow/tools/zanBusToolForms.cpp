#include "mainwindow/tools/zanBusToolForms.h"

#include "mainwindow/tools/unitAddressManagement.h"
#include "mainwindow/tools/unitMACManage.h"
#include "mainwindow/tools/unitModifyAddressByMAC.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "mainwindow/tools/unitSearchDevice.h"
#include "mainwindow/tools/unitSetAddress.h"
#include "ui/zanFormRegistry.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "mainwindow/zanSystemAutoCheck.h"

namespace {

template <typename TWindow>
void Register(const QString& formName)
{
    RegisterFormFactory(formName, [](QWidget* owner) -> QWidget* { return new TWindow(owner); });
}

} // namespace

void RegisterBusTools()
{
    Register<TfrmSearchDevice>(QStringLiteral("frmSearchDevice"));
    Register<TfrmAddressManagement>(QStringLiteral("frmAddressManagement"));
    Register<TfrmModifyAddressByMAC>(QStringLiteral("frmModifyAddressByMAC"));
    Register<TfrmSetAddress>(QStringLiteral("frmSetAddress"));
    Register<TfrmMACManage>(QStringLiteral("frmMACManage"));
    Register<TfrmModifyMAC>(QStringLiteral("frmModifyMAC"));
    MainWindowHooks().StartSystemAutoCheck = StartSystemAutoCheck;
    MainWindowHooks().StopSystemAutoCheck = StopSystemAutoCheck;
}
