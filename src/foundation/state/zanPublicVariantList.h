#pragma once
// Every program-wide value in one list, for the file that defines and resets them (zanPublicVariant.cpp) and
// the test that checks the reset. Other files include only the topic header of the values they use.

#include "foundation/state/zanBlockTransferState.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"

#define ZAN_PUBLIC_VARIANTS(X)                                                                                 \
    ZAN_REPLY_STATE(X) ZAN_TRANSPORT_STATE(X) ZAN_PC_IDENTITY(X) ZAN_LANGUAGE_STATE(X) ZAN_USER_STATE(X)       \
    ZAN_PROGRAM_STATE(X) ZAN_HAND_BACK_STATE(X) ZAN_BLOCK_TRANSFER_STATE(X) ZAN_BUS_TOOL_STATE(X)
