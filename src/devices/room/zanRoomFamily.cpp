#include "devices/room/zanRoomFamily.h"

#include "comm/zanReplyRegistry.h"
#include "devices/room/audio/pages/unitTuvradio.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/audio/protocol/zanAudioReply.h"
#include "devices/room/card/unitCard.h"
#include "devices/room/card/zanCardAnswer.h"
#include "devices/room/division/zanRoomDivisionReply.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/hvac/unitAirCondition.h"
#include "devices/room/hvac/unitRecUDPCONST_DEVICE_AREA_AIRCONDITION.h"
#include "devices/room/protocol/zanCurtainCtrlReply.h"
#include "devices/room/switch/protocol/unitRecUDPconstDeviceAreaSwitch.h"
#include "devices/room/switch/dialogs/zanSwitchDialogs.h"
#include "devices/room/switch/pages/unitSwitch.h"
#include "devices/room/switch/pages/unitUniversalSwitch.h"
#include "devices/room/switch/pages/zanUniversalSwitch.h"
#include "devices/room/curtain/unitCurtainController.h"
#include "familylinks/zanTargetWriters.h"
#include "familylinks/zanUniversalSwitchStatus.h"

void RegisterRoomFamily()
{
    RegisterOpenWindowFrameHandler(UniversalSwitchFormName, HandleUniversalSwitchFrame);
    // The bus switches' entry takes area 3 over from the main window's start-up answer.
    RegisterReplyEntry({3}, ReceiveUDPOfSwitch);
    RegisterReplyEntry({5}, ReceiveUDPOfCurtainCtrl);
    RegisterReplyEntry({20}, ReceiveUDPOfRoomDivision);
    RegisterReplyEntry({21}, ReceiveUDPOfAirCondition);
    // The audio players' frames also go on to the default step, which lists a player not yet on line.
    RegisterReplyEntry({28}, ReceiveUDPOfTuvradio, TAfterReplyEntry::DefaultStep);
    RegisterAudioLogSecrets();
    // Answers the dispatcher takes itself: the family keeps their bytes for the request that waited on them.
    RegisterOwnAnswerKeeper(0x0201, KeepFileAck);
    RegisterOwnAnswerKeeper(0x20DC, KeepCardReaderType);
    RegisterTargetWriter(TargetWrite::ModifyDivisionKeyMember, ModifyDivisionKeyMember);
    RegisterCurtainEditor();
    RegisterRoomDivisionEditor();
    RegisterSwitchWindow();
    RegisterSwitchDialogs();
    RegisterUniversalSwitchTool();
    RegisterTuvradioEditor();
    RegisterAirConditionEditor();
    RegisterCardEditor();
}
