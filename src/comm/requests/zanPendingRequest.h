#pragma once
// What the waiting request asked (zanReplyWait runs it): a reply unit compares the item an answer names with the
// item the request named, so that an answer for another item is not taken for the one awaited.

#include <QByteArray>

// The payload the waiting request sent; empty when none waits.
QByteArray PendingRequestPayload();
