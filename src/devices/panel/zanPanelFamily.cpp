#include "devices/panel/zanPanelFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/panel/zanPanelAirObjStore.h"
#include "devices/panel/zanPanelDMXStore.h"
#include "devices/panel/zanPanelKeyModes.h"
#include "devices/panel/zanPanelKeyTargets.h"
#include "devices/panel/zanPanelReply.h"

void RegisterPanelFamily()
{
    RegisterReplyEntry({2, 14, 22}, ProcessPanelReply);
    TPanelReplyStores& stores = PanelReplyStores();
    stores.SaveKeyTargets = SaveKeyTargets;
    stores.SaveKeyMutex = SaveKeyMutex;
    stores.SaveKeyCloseDelay = SaveKeyCloseDelay;
    stores.SaveDMXStartAddrAndTarryValue = SaveDMXStartAddrAndTarryValue;
    stores.SaveAirObjInfo = [](const QByteArray& frame, quint16) { return SaveAirObjInfo(frame); };
}
