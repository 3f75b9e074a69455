#pragma once
// The family's decoders behind the reply entry (IQueReplyDecoders), installed at the family's registration.
// The list decoders that the pages call with RecBuf after a wait are the functions of the unitRecQue* files:
// ShowQueCtrlConfig, ShowChnsRemark, ShowChnsLoadType, ShowChnsLimit, ShowChnsMaxLevel,
// ShowChnsTurnOnDelayTime, ShowChnsPowerOnDelayTime, ShowChnsChangeInfo, ShowChnsDistributeTable and
// ShowSeriesStatus.

#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQueDecoders.h"

// The decoders the entry calls; one instance for the program's life.
IQueReplyDecoders& QueDecoders();
