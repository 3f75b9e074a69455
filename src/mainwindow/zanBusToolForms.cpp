#include "zanBusToolForms.h"

#include "unitAddressManagement.h"
#include "unitMACManage.h"
#include "unitModifyAddressByMAC.h"
#include "unitModifyMAC.h"
#include "unitSearchDevice.h"
#include "unitSetAddress.h"
#include "unitSetAddressNew.h"
#include "zanFormRegistry.h"
#include "zanMainWindowHooks.h"
#include "zanSystemAutoCheck.h"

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
    Register<TfrmSetAddressNew>(QStringLiteral("frmSetAddressNew"));
    Register<TfrmMACManage>(QStringLiteral("frmMACManage"));
    Register<TfrmModifyMAC>(QStringLiteral("frmModifyMAC"));
    MainWindowHooks().StartSystemAutoCheck = StartSystemAutoCheck;
    MainWindowHooks().StopSystemAutoCheck = StopSystemAutoCheck;
}
