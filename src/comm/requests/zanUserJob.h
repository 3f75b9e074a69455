#pragma once
// The requests that one click or key of the user starts (a page entered, a button pressed, a dialog's entry) make
// one job (a request a frame's handling starts is that handling's, zanReceiveOrder, and no part of any job): from the first of them until the program is back in its event loop with no request waiting and no pause
// running. A device that does not answer keeps the user waiting for seconds, four tries of each request: once such a
// job has waited UserJobNoticeMs, the watch the main window installs (zanPageReadNotice) shows in the window the job
// started in what it reads, and the user can stop it there; Esc in that window stops it before the notice shows too.
// The request being waited for and every later one of the job then end as Abandoned, sending nothing more, and the
// job stays stopped until the program waits for the user again (the event loop about to sleep with nothing running,
// or the user's next click or key; not the OK of a message box, which only closes what the job says): the rest of
// the handler that began it, a read in steps, asks nothing more of the device. A job whose request ran out of tries
// ends the same way once the time-out has been told (the first message box after it): a read in steps ends whole at
// its first time-out, with one box, and what its later steps would say is held back. A time-out the handler goes on
// from without a word (a quiet probe) ends nothing. Requests that watch a cancel of their own (a search's) and questions to many devices (an address part
// 255) are no read of one device and show nothing. A job that runs inside a stop scope (an editor's opening read, a
// backup, the search's single address) has a notice and a cancel of its own and gets no other. What the notice names
// a time-out names too (zanReadName).

#include <QtGlobal>

constexpr int UserJobNoticeMs = 1000;

class IUserJobWatch {
public:
    virtual ~IUserJobWatch() = default;
    // A job begins (the user's first request since the event loop was last free): the window it is for is the one
    // the user works in now.
    virtual void Started() = 0;
    // The job has waited UserJobNoticeMs; its request waits for this device.
    virtual void Waiting(quint8 subNetID, quint8 deviceID) = 0;
    // Whether the user stopped the job (by the notice, or by Esc before it showed).
    virtual bool IsStopped() const = 0;
    // The job ended (after Waiting or not); `failed`: it did not go through (HasUserJobFailed).
    virtual void Ended(bool failed) = 0;
    // Each request of the job begins (after Started for the first), asking this device, to write or to read
    // (zanRequestKind), and ends answered or not (timed out, refused, stopped, not sent): what the windows show meanwhile is what its
    // answers brought. A watch that says the job is stopped once a request began (IsStopped) stops that request too.
    virtual void RequestBegins(quint8 /*subNetID*/, quint8 /*deviceID*/, bool /*writes*/) {}
    virtual void RequestEnded(bool /*answered*/) {}
};
// nullptr: no watch (the default; a job still ends and begins, unseen).
void SetUserJobWatch(IUserJobWatch* watch);
// The watch goes: no watch, unless another was installed since (a second main window made before the first goes);
// the job it watched is over.
void RemoveUserJobWatch(const IUserJobWatch* watch);
// The user clicked or pressed a key (the watch tells): outside every request and pause, the job before it has ended
// (it ends anyway once the event loop runs free, but a click handled before that begins a job of its own).
void NoteUserInput();

// ---- For the request wait (zanReplyWait) --------------------------------------------------------------------------

// A user's request of the device begins: a job begins with it unless one runs.
void NoteUserRequestBegins(quint8 subNetID, quint8 deviceID, bool writes);
// It ended: answered (or the program closing), or not.
void NoteUserRequestEnded(bool answered);
// When the job that runs falls due to be shown (the wait wakes for it); the largest time when no notice is due.
qint64 UserJobNoticeDueMs();
// A user's request of one device that shows no notice of its own waits for the device (for its life): Esc in the
// job's window then stops the job, before its notice shows too.
class TUserReadWait {
public:
    TUserReadWait();
    ~TUserReadWait();
    TUserReadWait(const TUserReadWait&) = delete;
    TUserReadWait& operator=(const TUserReadWait&) = delete;
};
// Such a request has waited (after a pass of its wait) for the device, at `nowMs` of the wait clock.
void NoteUserRequestWaited(quint8 subNetID, quint8 deviceID, qint64 nowMs);
// Such a request ran out of tries: once the next message box has told it, the job is over.
void NoteUserRequestTimedOut();
// Such a request was refused by its device: the job did not go through, though it goes on.
void NoteUserRequestRefused();
// A request or a pause ended, or began (`running`): the job ends once the event loop runs with neither.
void NoteRequestOrPause(bool running);
// Whether the job that runs is over before its end: the user stopped it, or its time-out was told.
bool IsUserJobStopped();
// Whether a job runs (from its first request until it ended).
bool IsUserJobRunning();
// Whether the job that runs did not go through: it was stopped, a time-out of it was told, or a device refused one
// of its requests. What a Save of it was to write is not written.
bool HasUserJobFailed();
// The jobs begun so far, a number that only grows. Taken as the user presses or chooses something, it tells
// afterwards whether what he did began a job and whether that went through, though the job may have ended before the
// handler returned (a message box's loop lets it end).
quint64 UserJobsBegun();
// Whether a job begun since UserJobsBegun() was `begun` did not go through (HasUserJobFailed while it ran or as it
// ended).
bool HasUserJobFailedSince(quint64 begun);
// Whether a request waits or a pause runs now (a read's Esc stops only what waits).
bool IsRequestOrPauseRunning();
// Whether a request or pause of a job that waits for one device runs now: Esc stops that job.
bool IsUserReadWaiting();
