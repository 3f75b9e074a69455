#include "devices/panel/zanPanelFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/panel/zanPanelReply.h"

void RegisterPanelFamily()
{
    RegisterReplyEntry({2, 14, 22}, ProcessPanelReply);
}
