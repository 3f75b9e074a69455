#pragma once
// What the waiting request asked (zanReplyWait runs it): a reply unit compares the item an answer names with the
// item the request named, so that an answer for another item is not taken for the one awaited.

#include <QByteArray>

// The payload the waiting request sent; empty when none waits.
QByteArray PendingRequestPayload();

class TFrameView;
// Whether the frame is the confirmation of the waiting write that declares a RefusalEcho, read as the dispatcher
// reads it (StopsAtPendingWrite): a reply unit that takes 0xF5 in front for a refusal leaves it alone there, since
// the item itself may be 0xF5.
bool ConfirmsPendingWrite(const TFrameView& frame);
