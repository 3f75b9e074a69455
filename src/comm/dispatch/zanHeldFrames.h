#pragma once
// The order in which received frames are handled. A frame goes to the dispatcher as it arrives unless it must wait,
// and then it waits here, in the queue of its sender, in the order it came, until it may go on. A frame waits:
// - while a request takes in what the line holds before its send (TakeInReceivedFrames): what reached the program
//   before the send goes on after it, in its order and before anything that comes later, and cannot be the request's
//   answer (zanReplyWait hands it on as if before the send);
// - behind a reply the waiting request has taken, until its wait has returned, when its device could undo it (a later
//   frame of that device would mark over the reply or refill RecBuf before the wait saw it);
// - while a frame of the same device, or one that shares a subject with it (zanReplyRegistry: the reports of one
//   universal switch, whichever devices send them), is being handled (its handler waits, sends or opens a box), unless
//   the waiting request may take its answer from the frame's sender: a device's frames, and the frames of one
//   subject, are handled one after another, so what the handling of one does (its answers, what it shows and keeps)
//   goes out before what the next one does. A box the handling opens (a message, a question: zanUserBox) keeps back
//   only that device's own later frames while it is open: the other devices' reports of the subject go on at once,
//   and the installer sees them, rather than what was true when the box opened. A frame of the subject from a device
//   the waiting request may take its answer from goes on, and the subject's frames that came before it go on first;
// - behind a waiting frame of the same device or of a common subject, so that each keeps its order (a device's
//   answer too: it never passes its own device's earlier frames).
// Every other frame goes on at once, so reception never stops, also under a dialog opened inside a wait, and a
// device's waiting frames cost the others nothing: each device's queue has a bound of its own. Past it that device's
// oldest waiting frames make room for its newest, and once its queue has gone on the program says once, in the log
// and on the main window's status line, which device lost how many.
// The held frames go on, one after another in a loop, when they may: at the top of each pass of a wait or pause, when
// the handling of a frame that the line handed on ends, and on the next pass of the event loop after a request has
// ended.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// What a frame reports on that other devices' frames report on too (zanReplyRegistry's subject rules).
using TFrameSubjects = std::vector<quint32>;

// The number of frames received so far; NoteFrameArrival() numbers the next one (from 0), in the order they come.
quint64 FramesArrived();
quint64 NoteFrameArrival();
// Holds the frame (arrival: its number) when it must wait (above); false: the caller dispatches it now.
bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival, const TFrameSubjects& subjects);
// Dispatches the held frames that may go on, in the order they came, one after another. A frame it dispatches does
// not start another release when its handling ends: this loop goes on with the next one.
void ReleaseHeldFrames();
// After a wait has returned: the held frames go on at the next pass of the event loop.
void ScheduleHeldFramesRelease();
int HeldFrameCount();
// How many frames of one device a queue keeps.
constexpr int MaxHeldFramesOfDevice = 4096;
// Before a request's send: what the line has already received (the rest of a serial block being handed on, the
// bytes the port holds, the datagrams the socket holds) is read and held, without the event loop, so that it goes on
// after the send, known as having come before it.
void TakeInReceivedFrames();

// While it lives, a frame of the device, with these subjects, is being handled.
class TFrameInHand {
public:
    TFrameInHand(quint8 subNetID, quint8 deviceID, TFrameSubjects subjects);
    ~TFrameInHand();
    TFrameInHand(const TFrameInHand&) = delete;
    TFrameInHand& operator=(const TFrameInHand&) = delete;
};
// Whether a frame is being handled now (a request, a wait or a box started now runs inside a frame's handling), and
// how many frames of this device are.
bool IsFrameInHand();
int FramesInHandOf(quint8 subNetID, quint8 deviceID);
