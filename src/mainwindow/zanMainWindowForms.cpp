/*
 * Ties window names to factories, so that callers can open these windows by name without including
 * their classes. No window is built here: each lambda runs only when its form is requested. The
 * bus tools and settings windows come in through their own registration functions.
 */
#include "mainwindow/zanMainWindowForms.h"

#include "mainwindow/accounts/unitAddNewUser.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/accounts/unitModifyUserPassword.h"
#include "mainwindow/tools/unitTest.h"
#include "mainwindow/tools/zanBusToolForms.h"
#include "ui/forms/zanFormRegistry.h"
#include "mainwindow/settings/zanSettingsForms.h"

void RegisterMainWindowForms()
{
    // The name must match what callers pass to CreateRegisteredForm, or they get no window.
    RegisterFormFactory(QStringLiteral("frmMainZanVelmora"),
                        [](QWidget* owner) -> QWidget* { return new TfrmMainZanVelmora(owner); });
    RegisterFormFactory(QStringLiteral("frmLogIn"), [](QWidget* owner) -> QWidget* { return new TfrmLogIn(owner); });
    RegisterFormFactory(QStringLiteral("frmAddNewUser"),
                        [](QWidget* owner) -> QWidget* { return new TfrmAddNewUser(owner); });
    RegisterFormFactory(QStringLiteral("frmModifyUserPassword"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifyUserPassword(owner); });
    RegisterFormFactory(QStringLiteral("frmTest"), [](QWidget* owner) -> QWidget* { return new TfrmTest(owner); });
    RegisterBusTools();
    RegisterSettingsForms();
}
