#pragma once
// The dimmer family's answers that the dispatcher takes before it routes by device area, as it takes its own codes
// (RegisterOwnCodeStep in RegisterDimmerFamily): each marks what it takes and tells whether the frame goes on to
// the family's entry.

#include "comm/dispatch/zanReplyRegistry.h"

// 0xF00F, a channel remark, from the expected source while the load output test is open (else routing): when the
// window's channel field is no number from 1 to 255, nothing more (end). Where it names the answer's channel, the
// window shows the remark. Marks, QueReplyChnsNo := the channel, and the frame goes on to routing as well.
TOwnCodeResult TakeLoadViewChannelRemark(const TDispatchFrame& frame);
// 0xF011, a channel remark write's answer: marked from the expected source while the load output test is open,
// whatever it holds. Its refusal never gets here while the write waits: the dispatcher reads it first, beside the
// channel or alone (ModifyChnsRemark).
TOwnCodeResult TakeLoadViewRemarkWrite(const TDispatchFrame& frame);
// 0xF052 and 0xF056, the power-on restore answers, from the expected source (else routing): marked, then stored
// with the context code (SavePowerOnResumeType, SavePowerOnResumeQue).
TOwnCodeResult TakePowerOnResumeType(const TDispatchFrame& frame);
TOwnCodeResult TakePowerOnResumeQue(const TDispatchFrame& frame);
