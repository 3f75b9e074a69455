/*
 * Ties the form names of the settings windows to the code that builds them, so that other code can
 * open such a window knowing only its name. RegisterSettingsForms has to run before one of these
 * names is asked for.
 */
#include "mainwindow/zanSettingsForms.h"

#include "mainwindow/unitAbout.h"
#include "mainwindow/unitAddNewDevice.h"
#include "mainwindow/unitEditDevice.h"
#include "mainwindow/unitModifyToolbarIcon.h"
#include "mainwindow/unitSetCommunicateWay.h"
#include "mainwindow/unitSetSysSubNetID.h"
#include "mainwindow/unitSetSystemCheckInfo.h"
#include "mainwindow/unitSubNetTable.h"
#include "mainwindow/unitUpdateDeviceType.h"
#include "ui/zanFormRegistry.h"

namespace {

template <typename TWindow>
void Register(const char* formName)
{
    // The lambda captures nothing, so the factory doesn't depend on formName after this call. Each
    // run builds a new window with the given owner as its parent.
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
