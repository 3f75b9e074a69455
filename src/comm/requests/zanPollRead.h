#pragma once
// A read a page makes by itself to refresh what it shows (a status poll), not one the user asked for: one try of its
// time-out, no message and no notice when the device is silent (the page says so), sent only while no other request
// waits, and giving way to a read the user starts while it waits (that read runs, and the poll's ends).

#include "comm/requests/zanReplyWait.h"

// What a poll's read came to.
enum class TPollRead {
    Answered,
    Silent,        // the device did not answer (or the line is gone)
    Interrupted,   // it gave way to the user's read, was stopped or found another request waiting, or the program
                   // closes: nothing is known of the device
};

// Runs the request as a poll (one try, skipped while another waits, giving way to the user's).
TPollRead RunPollRead(TBusRequest request);
