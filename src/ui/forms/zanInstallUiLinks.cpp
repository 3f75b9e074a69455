/*
 * Hands the message boxes and device list functions to the lower layers, which thus reach them
 * without naming them.
 */
#include "ui/forms/zanInstallUiLinks.h"

#include "foundation/text/zanMessage.h"
#include "foundation/state/zanUiLinks.h"
#include "ui/forms/zanMessageBoxes.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "ui/forms/zanPageKeys.h"
#include "ui/grids/zanGridTabKeys.h"

void InstallUiLinks()
{
    SetDefaultMessageSink(&PlatformMessageSink());
    SetYesNoCancelAsker(AskPlatformYesNoCancel);
    SetYesToAllAsker(AskPlatformYesNoCancelYesToAll);
    // Held by reference: the slots are filled in the shared object, not in a copy.
    TUiLinks& links = UiLinks();
    links.IsDeviceInOnlineList = IsDeviceInOnlineList;
    links.UpdateDeviceInOnlineList = UpdateDeviceInOnlineList;
    links.EditDeviceInfoForCtrl = EditDeviceInfoForCtrl;
    InstallPageKeys();
    InstallGridTabKeys();
}
