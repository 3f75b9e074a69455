#include "mainwindow/zanMainWindowForms.h"
#include "mainwindow/zanWindowCaptions.h"

#include "mainwindow/unitAddNewUser.h"
#include "mainwindow/unitLogIn.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/unitModifyUserPassword.h"
#include "mainwindow/unitTest.h"
#include "mainwindow/unitTestPanel.h"
#include "mainwindow/zanBusToolForms.h"
#include "ui/zanFormRegistry.h"
#include "mainwindow/zanSettingsForms.h"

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
    RegisterNotBuiltWindowCaptions();
    RegisterSettingsForms();
}
