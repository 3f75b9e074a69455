/*
 * Plugs the ui's message boxes, on-line list functions and page keys into the foundation's hooks,
 * so that foundation code reaches them without including ui headers.
 */
#include "ui/zanInstallUiLinks.h"

#include "foundation/zanMessage.h"
#include "foundation/zanUiLinks.h"
#include "ui/zanMessageBoxes.h"
#include "ui/zanOnlineList.h"
#include "ui/zanPageKeys.h"

void InstallUiLinks()
{
    SetDefaultMessageSink(&PlatformMessageSink());
    SetYesNoCancelAsker(AskPlatformYesNoCancel);
    SetYesToAllAsker(AskPlatformYesNoCancelYesToAll);
    TUiLinks& links = UiLinks();
    links.IsDeviceInOnlineList = IsDeviceInOnlineList;
    links.UpdateDeviceInOnlineList = UpdateDeviceInOnlineList;
    links.EditDeviceInfoForCtrl = EditDeviceInfoForCtrl;
    InstallPageKeys();
}
