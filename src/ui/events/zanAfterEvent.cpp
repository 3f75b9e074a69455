/*
 * Queues a job for a later event loop pass, even when called from the context's own thread.
 */
#include "ui/events/zanAfterEvent.h"

#include <QMetaObject>
#include <QObject>

void RunAfterEvent(QObject* context, std::function<void()> job)
{
    QMetaObject::invokeMethod(context, std::move(job), Qt::QueuedConnection);
}
