#pragma once
// What the waiting request asked (zanReplyWait keeps it): a family's reply unit compares the item a reply names
// with the item the request named, so that the answer for another item is not taken for this one.

#include <QByteArray>

// The payload the waiting request sent; empty when none waits.
QByteArray PendingRequestPayload();
