#pragma once
// The order in which received frames are handled. A frame goes to the dispatcher as it arrives unless it must wait,
// and then it waits here, in the order it came, until it may go on. A frame waits:
// - while a request takes in what the line holds before its send (TakeInReceivedFrames): what reached the program
//   before the send goes on after it, in its order and before anything that comes later, and cannot be the request's
//   answer (zanReplyWait hands it on as if before the send);
// - behind a reply the waiting request has taken, until its wait has returned, when its device could undo it (a later
//   frame of that device would mark over the reply or refill RecBuf before the wait saw it);
// - while a frame of the same device is being handled (its handler waits, sends or opens a box), unless the waiting
//   request may take its answer from that device: a device's frames are handled one after another, so what the
//   handler of one does (its answers, what it shows) goes out before what the next one does;
// - behind a frame of the same device that waits, so that each device's frames keep their order.
// Every other device's frames go on at once, so reception never stops, also under a dialog opened inside a wait.
// The held frames go on when they may, at the top of each pass of a wait or pause, when the handling of their
// device ends, and on the next pass of the event loop after a request has ended.

#include <QByteArray>
#include <QtGlobal>

// The number of frames received so far; NoteFrameArrival() numbers the next one (from 0), in the order they come.
quint64 FramesArrived();
quint64 NoteFrameArrival();
// Holds the frame (arrival: its number) when it must wait (above); false: the caller dispatches it now.
bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival);
// Dispatches the held frames that may go on, in order. Frames dropped since the last release (more than the hold
// keeps) are written to the log with their count and times.
void ReleaseHeldFrames();
// After a wait has returned: the held frames go on at the next pass of the event loop.
void ScheduleHeldFramesRelease();
int HeldFrameCount();
// Before a request's send: what the line has already received (the rest of a serial block being handed on, the
// bytes the port holds, the datagrams the socket holds) is read and held, without the event loop, so that it goes on
// after the send, known as having come before it.
void TakeInReceivedFrames();

// While it lives, a frame of the device is being handled. When the last one of a device ends, the frames that waited
// for it go on.
class TFrameInHand {
public:
    TFrameInHand(quint8 subNetID, quint8 deviceID);
    ~TFrameInHand();
    TFrameInHand(const TFrameInHand&) = delete;
    TFrameInHand& operator=(const TFrameInHand&) = delete;

private:
    quint16 device_;
};
// Whether a frame is being handled now (a request, a wait or a box started now runs inside a frame's handling), and
// how many frames of this device are.
bool IsFrameInHand();
int FramesInHandOf(quint8 subNetID, quint8 deviceID);
