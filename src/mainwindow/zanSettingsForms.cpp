#include "zanSettingsForms.h"

#include "unitAbout.h"
#include "unitAddNewDevice.h"
#include "unitEditDevice.h"
#include "unitModifyToolbarIcon.h"
#include "unitSetCommunicateWay.h"
#include "unitSetSysSubNetID.h"
#include "unitSetSystemCheckInfo.h"
#include "unitSubNetTable.h"
#include "unitUpdateDeviceType.h"
#include "zanFormRegistry.h"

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
