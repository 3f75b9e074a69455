#pragma once
// A reply handler whose store the project refuses (the disk is full or gives an I/O error: zanDBAccess's store
// failures) fails the request it answers, with the disk's reason, instead of leaving it to time out as if the device
// were silent. The failure is the waiting request's when, after its send, it is met in the own code of the handling of
// a frame that may answer it (its target's or its expected source's), or in the commit of the store batch that holds
// its read's answers; any other store failure stays with its caller. The wait then ends as StoreFailed at once.

#include <QString>

// Has the project's store failures told to the waiting request (SetStoreFailureListener); what RunBusRequest calls
// before its first request.
void ListenForReplyStoreFailures();
// The request ended as StoreFailed: an installer's request says so in one message box (other/06106, the project and
// the reason) and its job ends as after a told time-out, so that a read in steps asks nothing more; a poller's or a
// frame's handling's request only logs it (category tavix.db.store), as it comes again with every try.
void TellReplyStoreFailure(const QString& text, bool installers);
