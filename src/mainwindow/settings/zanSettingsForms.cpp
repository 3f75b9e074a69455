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
#include "ui/zanFormRegistry.h"

namespace {

template <typename TWindow>
void Register(const char* formName)
{
    RegisterFormFactory(QLatin1String(formName), [](QWidget* owner) -> QWidget* { return new TWindow(owner); });
}

} // namespace

void RegisterSettingsForms()
{
    Register<TfrmSetCommunicateWay>("frmSetCommunicateWay");
    Register<TfrmSetSysSubNetID>("frmSetSysSubNetID");
    Register<TfrmSetSystemCheckInfo>("frmSetSystemCheckInfo");
    Register<TfrmSubNetTable>("frmSubNetTable");
    Register<TfrmAddNewSubNetID>("frmAddNewSubNetID");
    Register<TfrmEditSubNetID>("frmEditSubNetID");
    Register<TfrmAddNewDevice>("frmAddNewDevice");
    Register<TfrmEditDevice>("frmEditDevice");
    Register<TfrmUpdateDeviceType>("frmUpdateDeviceType");
    Register<TfrmModifyToolbarIcon>("frmModifyToolbarIcon");
    Register<TfrmAbout>("frmAbout");
}
