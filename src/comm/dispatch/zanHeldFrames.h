#pragma once
// Frames held back behind a reply that a waiting request has taken. The receive path hands over frames in batches
// (a pass of the event loop reads several datagrams; a serial block may carry several frames), and the wait looks
// at the reply state only between passes: a later frame of the same device (its search answer, a channel status)
// would mark over the reply and refill RecBuf before the wait saw them. So from the moment the waiting request has
// what ends its wait until that wait has returned, every frame is kept here, in the order it came; the frames go
// on to the dispatcher in that order on the next pass of the event loop, or of the next wait, whichever is first.

#include <QByteArray>

// Holds the frame when the waiting request has taken its reply, or when frames are held already (so that the order
// is kept); false: the caller dispatches it now.
bool HoldBehindTakenReply(const QByteArray& frame, int len, bool isLong);
// Dispatches the held frames in order, until none is left or a request has taken its reply again.
void ReleaseHeldFrames();
// After a wait has returned: the held frames go on at the next pass of the event loop.
void ScheduleHeldFramesRelease();
int HeldFrameCount();
