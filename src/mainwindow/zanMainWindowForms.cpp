#include "zanMainWindowForms.h"

#include "unitAddNewUser.h"
#include "unitLogIn.h"
#include "unitMainZanVelmora.h"
#include "unitModifyUserPassword.h"
#include "unitTest.h"
#include "unitTestPanel.h"
#include "zanBusToolForms.h"
#include "zanFormRegistry.h"
#include "zanSettingsForms.h"

void RegisterMainWindowForms()
{
    RegisterFormFactory(QStringLiteral("frmMainZanVelmora"),
                        [](QWidget* owner) -> QWidget* { return new TfrmMainZanVelmora(owner); });
    RegisterFormFactory(QStringLiteral("frmLogIn"), [](QWidget* owner) -> QWidget* { return new TfrmLogIn(owner); });
    RegisterFormFactory(QStringLiteral("frmAddNewUser"),
                        [](QWidget* owner) -> QWidget* { return new TfrmAddNewUser(owner); });
    RegisterFormFactory(QStringLiteral("frmModifyUserPassword"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifyUserPassword(owner); });
    RegisterFormFactory(QStringLiteral("frmTest"), [](QWidget* owner) -> QWidget* { return new TfrmTest(owner); });
    RegisterFormFactory(QStringLiteral("frmTestPanel"),
                        [](QWidget* owner) -> QWidget* { return new TfrmTestPanel(owner); });
    RegisterBusTools();
    RegisterSettingsForms();
}
