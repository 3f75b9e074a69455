#include "zanUserRights.h"

#include "unitMainZanVelmora.h"
#include "zanCommWindows.h"
#include "zanFormRegistry.h"
#include "zanLanguage.h"
#include "zanMessage.h"
#include "zanPublicVariant.h"

void SetUserRight(const QString& userName, bool isAdmin, bool isLogIn, bool canModify, bool /*canRead*/)
{
    CurUserName = userName;
    CurUserIsAdmin = isAdmin;
    IsLogIn = isLogIn;
    CurUserIsCanModify = canModify;
    if (auto* main = FindFormAs<TfrmMainZanVelmora>(MainFormName))
        main->ApplyUserRights();
}

bool CanModify()
{
    return CurUserIsAdmin || CurUserIsCanModify;
}

bool CanModifyOrSay(const QString& caption)
{
    if (CanModify())
        return true;
    ShowMessageBox(GetLanguageText("public", "99960"), caption);
    return false;
}
