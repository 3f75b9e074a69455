#include "devices/panel/zanPanelFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/panel/zanPanelReply.h"
#include "devices/panel/zanPanelAirObjStore.h"
#include "devices/panel/zanPanelDMXStore.h"

void RegisterPanelFamily()
{
    RegisterReplyEntry({2, 14, 22}, ProcessPanelReply);
    PanelReplyStores().SaveDMXStartAddrAndTarryValue = SaveDMXStartAddrAndTarryValue;
    PanelReplyStores().SaveAirObjInfo = [](const QByteArray& frame, quint16) { return SaveAirObjInfo(frame); };
}
