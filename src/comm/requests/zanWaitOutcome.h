#pragma once
// How a request's wait ended (RunBusRequest, zanReplyWait): a header of its own, so that what only reads an outcome
// (a failure watch, a request's report) does not take in the whole request/wait.

enum class TWaitOutcome {
    Replied,    // the reply (or the echoed item number) was recorded
    Closing,    // the program began closing; requests count this as success and show nothing
    TimedOut,   // every try ran out of time
    Refused,    // IsReplyFail was set while the request watched it
    Cancelled,  // IsCancelRead or IsStopSearch was set while the request watched it
    Busy,       // another request was waiting; nothing was sent
    LineLost,   // the line went away before or during the wait (zanLineLoss); nothing more was sent
    Abandoned,  // the installer's job that sent it was stopped (TRequestStopScope, zanUserJob); nothing more was sent
    StoreFailed,  // the device answered, but the project could not store the answer (zanReplyStoreFailure): told once
};
