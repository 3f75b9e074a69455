#include "comm/requests/zanUserJob.h"

#include "comm/requests/zanReplyWaitClock.h"
#include "foundation/text/zanMessage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

IUserJobWatch* installedWatch = nullptr;

struct TUserJob {
    bool Active = false;
    quint64 Number = 0;        // its place among the jobs begun (UserJobsBegun)
    qint64 StartMs = 0;        // on the wait clock
    bool Waited = false;       // the watch was told that it waits
    bool ReadsADevice = false; // a request of it has waited for one device (TUserReadWait)
    bool IdleSeen = false;     // the program waited for the user since it was stopped
    // A request of it ran out of tries when MessageBoxesShown() was this: a box shown since has told the time-out.
    std::optional<quint64> TimedOutAtBox;
    bool Refused = false;      // a device refused a request of it
};
TUserJob job;
quint64 jobsBegun = 0;
quint64 lastFailedJob = 0;  // the number of the last job that ended without going through
int running = 0;           // requests and pauses
int readWaits = 0;         // TUserReadWait living
bool endCheckPosted = false;


void EndJob()
{
    const bool failed = HasUserJobFailed();
    if (failed)
        lastFailedJob = job.Number;
    job = {};
    if (installedWatch)
        installedWatch->Ended(failed);
}

// Runs from the event loop: a request or pause that runs now lets it run from its own loop, and posts it again
// when it ends. A job the user stopped ends only once the program has waited for the user: the handler that began
// it goes on after the stopped request, and a pass of the event loop it makes on the way (a step of a read in
// steps) must not let what follows begin a job of its own, which would ask the device again.
void CheckJobEnd()
{
    endCheckPosted = false;
    if (running == 0 && job.Active && (!IsUserJobStopped() || job.IdleSeen))
        EndJob();
}

void PostJobEndCheck()
{
    if (!job.Active || endCheckPosted)
        return;
    if (!QCoreApplication::instance()) {
        EndJob();
        return;
    }
    endCheckPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), CheckJobEnd);
}

// Whether the job's time-out has been told: a message box showed since.
bool IsTimeOutTold()
{
    return job.TimedOutAtBox && MessageBoxesShown() > *job.TimedOutAtBox;
}

// The event loop is about to sleep: with nothing running, the program waits for the user (the handler has returned,
// or a dialog waits for an answer). Not in a message box: the handler that showed it goes on once it is closed.
void NoteIdle()
{
    if (running != 0 || !IsUserJobStopped() || IsMessageBoxOpen())
        return;
    job.IdleSeen = true;
    PostJobEndCheck();
}

void WatchIdle()
{
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched)
        return;
    watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, NoteIdle);
}

} // namespace

void SetUserJobWatch(IUserJobWatch* watch)
{
    installedWatch = watch;
}

void RemoveUserJobWatch(const IUserJobWatch* watch)
{
    if (installedWatch != watch)
        return;
    installedWatch = nullptr;
    job = {};   // nothing watches it any more: a job stopped there stops nothing after
}

void NoteUserInput()
{
    if (running == 0 && job.Active && !IsMessageBoxOpen())
        EndJob();
}

void NoteUserRequestBegins(quint8 subNetID, quint8 deviceID, bool writes)
{
    if (job.Active) {
        // A time-out the handler went on from without telling it: a probe, or a step whose failure it tells later.
        if (!IsTimeOutTold())
            job.TimedOutAtBox.reset();
    } else {
        job = {.Active = true, .Number = ++jobsBegun, .StartMs = ReplyWaitClock().NowMs()};
        WatchIdle();
        if (installedWatch)
            installedWatch->Started();
    }
    if (installedWatch)
        installedWatch->RequestBegins(subNetID, deviceID, writes);
}

void NoteUserRequestEnded(bool answered)
{
    if (job.Active && installedWatch)
        installedWatch->RequestEnded(answered);
}

qint64 UserJobNoticeDueMs()
{
    if (!job.Active || job.Waited || !installedWatch)
        return std::numeric_limits<qint64>::max();
    return job.StartMs + UserJobNoticeMs;
}

void NoteUserRequestWaited(quint8 subNetID, quint8 deviceID, qint64 nowMs)
{
    if (!job.Active || job.Waited || !installedWatch || nowMs - job.StartMs < UserJobNoticeMs)
        return;
    job.Waited = true;
    installedWatch->Waiting(subNetID, deviceID);
}

void NoteUserRequestTimedOut()
{
    if (job.Active && installedWatch)
        job.TimedOutAtBox = MessageBoxesShown();
}

void NoteUserRequestRefused()
{
    if (job.Active)
        job.Refused = true;
}

void NoteRequestOrPause(bool runs)
{
    if (runs) {
        ++running;
        return;
    }
    running = std::max(0, running - 1);
    PostJobEndCheck();
}

bool IsRequestOrPauseRunning()
{
    return running > 0;
}

bool IsUserJobStopped()
{
    return job.Active && installedWatch && (installedWatch->IsStopped() || IsTimeOutTold());
}

bool IsUserJobRunning()
{
    return job.Active;
}

bool HasUserJobFailed()
{
    return job.Active && (job.Refused || IsUserJobStopped());
}

quint64 UserJobsBegun()
{
    return jobsBegun;
}

bool HasUserJobFailedSince(quint64 begun)
{
    return lastFailedJob > begun || (job.Number > begun && HasUserJobFailed());
}

TUserReadWait::TUserReadWait()
{
    ++readWaits;
    if (job.Active)
        job.ReadsADevice = true;
}

TUserReadWait::~TUserReadWait()
{
    --readWaits;
}

bool IsUserReadWaiting()
{
    // A pause between two reads of the job counts: Esc then stops what would follow it.
    return job.Active && (readWaits > 0 || (job.ReadsADevice && running > 0));
}
