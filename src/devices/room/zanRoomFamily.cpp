#include "devices/room/zanRoomFamily.h"

#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/dispatch/zanReplyRegistry.h"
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
#include "devices/room/protocol/zanRoomOwnCodes.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/room/switch/protocol/unitRecUDPconstDeviceAreaSwitch.h"
#include "devices/room/switch/dialogs/zanSwitchDialogs.h"
#include "devices/room/switch/pages/unitSwitch.h"
#include "devices/room/switch/pages/unitUniversalSwitch.h"
#include "devices/room/switch/pages/zanUniversalSwitch.h"
#include "devices/room/curtain/unitCurtainController.h"
#include "familylinks/zanTargetWriters.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "devices/room/protocol/zanRoomWriteCodes.h"

void RegisterRoomFamily()
{
    RegisterRoomWriteCodes();
    RegisterOpenWindowFrameHandler(UniversalSwitchFormName, HandleUniversalSwitchFrame);
    // A switch change reports on its switch, a state question asks about it (zanReceiveOrder).
    RegisterFrameSubjectRule({0xE01C}, TSubjectRole::Reports, UniversalSwitchFrameSubjects);
    RegisterFrameSubjectRule({0xE018}, TSubjectRole::Asks, UniversalSwitchFrameSubjects);
    // The bus switches' entry takes area 3 over from the main window's start-up answer.
    RegisterReplyEntry({3}, ReceiveUDPOfSwitch);
    RegisterReplyEntry({5}, ReceiveUDPOfCurtainCtrl);
    RegisterReplyEntry({20}, ReceiveUDPOfRoomDivision);
    RegisterReplyEntry({21}, ReceiveUDPOfAirCondition);
    // The audio players' frames also go on to the default step, which lists a player not yet on line.
    RegisterReplyEntry({28}, ReceiveUDPOfTuvradio, TAfterReplyEntry::DefaultStep);
    RegisterAudioLogSecrets();
    // Answers taken before the device area is looked at (the card reader has no entry): the card answer, the
    // reader's type and the audio players' file block acknowledgements.
    RegisterOwnCodeStep({0x20D8}, CopyWholeFrame);
    RegisterOwnCodeStep({0x20DC}, TakeCardReaderType);
    RegisterOwnCodeStep({0x0201}, TakeFileBlockAck);
    RegisterOwnCodeStep({0xE01A}, TakeUniversalSwitchAnswerConfirmation);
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
