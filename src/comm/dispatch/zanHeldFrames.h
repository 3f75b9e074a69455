#pragma once
// Frames held back behind a reply that a waiting request has taken. The receive path hands over frames in batches
// (a pass of the event loop reads several datagrams; a serial block may carry several frames), and the wait looks
// at the reply state only between passes: a later frame of the same device (its search answer, a channel status, a
// copy of the reply) would mark over the reply and refill RecBuf before the wait saw them. So from the moment the
// waiting request has what ends its wait until that wait has returned, the frames of the devices it asked or expects
// its answer from are kept here, in the order they came; every other device's frames go on at once, so that
// reception never stops, also under a dialog opened inside the wait. The held frames go on to the dispatcher in their
// order on the next pass of the event loop, at the top of the next wait, or before the next request's send,
// whichever is first.

#include <QByteArray>

// Holds the frame when it comes from a device of the reply the waiting request has taken, or when frames are held
// and no reply is taken (so that the order is kept); false: the caller dispatches it now.
bool HoldBehindTakenReply(const QByteArray& frame, int len, bool isLong);
// Dispatches the held frames in order, but those that must still wait behind a taken reply. Frames dropped since
// the last release (more than the hold keeps) are written to the log with their count and times.
void ReleaseHeldFrames();
// After a wait has returned: the held frames go on at the next pass of the event loop.
void ScheduleHeldFramesRelease();
int HeldFrameCount();
// Before a request's send: the held frames, then what the line has already received, go on to the dispatcher, so
// that nothing that reached the program before the send is taken for its answer.
void HandOnReceivedFrames();
