#include "comm/requests/zanUserJob.h"

#include "comm/requests/zanReplyWait.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

IUserJobWatch* installedWatch = nullptr;

struct TUserJob {
    bool Active = false;
    qint64 StartMs = 0;    // on the wait clock
    bool Waited = false;   // the watch was told that it waits
};
TUserJob job;
int running = 0;           // requests and pauses
bool endCheckPosted = false;


void EndJob()
{
    job = {};
    if (installedWatch)
        installedWatch->Ended();
}

// Runs from the event loop: a request or pause that runs now lets it run from its own loop, and posts it again
// when it ends.
void CheckJobEnd()
{
    endCheckPosted = false;
    if (running == 0 && job.Active)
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

} // namespace

void SetUserJobWatch(IUserJobWatch* watch)
{
    installedWatch = watch;
}

void RemoveUserJobWatch(const IUserJobWatch* watch)
{
    if (installedWatch == watch)
        installedWatch = nullptr;
}

void NoteUserInput()
{
    if (running == 0 && job.Active)
        EndJob();
}

void NoteUserRequestBegins()
{
    if (job.Active)
        return;
    job = {.Active = true, .StartMs = ReplyWaitClock().NowMs()};
    if (installedWatch)
        installedWatch->Started();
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
    return job.Active && job.Waited && installedWatch && installedWatch->IsStopped();
}
