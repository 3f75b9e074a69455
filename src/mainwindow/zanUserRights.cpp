/*
 * Keeps the current user's rights in globals, which CanModify reads.
 */
#include "zanUserRights.h"

#include "unitMainZanVelmora.h"
#include "zanCommWindows.h"
#include "zanFormRegistry.h"
#include "zanPublicVariant.h"

void SetUserRight(const QString& userName, bool isAdmin, bool isLogIn, bool canModify, bool /*canRead*/)
{
    // Set before ApplyUserRights runs, and kept even when no main window is found.
    CurUserName = userName;
    CurUserIsAdmin = isAdmin;
    IsLogIn = isLogIn;
    CurUserIsCanModify = canModify;
    if (auto* main = FindFormAs<TfrmMainZanVelmora>(MainFormName))
        main->ApplyUserRights();
}

bool CanModify()
{
    // An administrator passes even with canModify false.
    return CurUserIsAdmin || CurUserIsCanModify;
}

