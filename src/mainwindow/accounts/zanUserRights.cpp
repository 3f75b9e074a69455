/*
 * Keeps the logged-in user's name and rights in shared variables, which CanModify reads.
 */
#include "mainwindow/accounts/zanUserRights.h"

#include "foundation/state/zanUserState.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "comm/dispatch/zanCommWindows.h"
#include "ui/forms/zanFormRegistry.h"

void SetUserRight(const QString& userName, bool isAdmin, bool isLogIn, bool canModify, bool /*canRead*/)
{
    CurUserName = userName;
    CurUserIsAdmin = isAdmin;
    IsLogIn = isLogIn;
    CurUserIsCanModify = canModify;
    // ApplyUserRights takes no arguments, so the variables must be set before it runs.
    if (auto* main = FindFormAs<TfrmMainZanVelmora>(MainFormName))
        main->ApplyUserRights();
}

bool CanModify()
{
    return CurUserIsAdmin || CurUserIsCanModify;
}

