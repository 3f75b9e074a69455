#pragma once
// Whether a timer reply names the item its request asked for: the channel, season, day, mode, position, group or
// member the request's payload named, where the reply repeats it. A reply that names another item answers a
// question nobody waits for.

#include <QByteArray>

struct TTimerReply;

bool NamesAskedItem(const TTimerReply& reply, const QByteArray& asked);
