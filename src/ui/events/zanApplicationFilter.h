#pragma once
// An event filter that watches every object of the application (a rule for every widget of a kind, however and
// wherever it was built), installed once: a second installation finds the first by its name and adds none.

#include <QCoreApplication>
#include <QLatin1String>

// Installs a `TFilter` (a QObject built with its owner) on the application under `name`; nothing when the
// application does not exist yet or holds one already.
template <typename TFilter>
void InstallApplicationFilterOnce(const char* name)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TFilter(application);
    filter->setObjectName(QLatin1String(name));
    application->installEventFilter(filter);
}
