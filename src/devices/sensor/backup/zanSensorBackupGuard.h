#pragma once
// The sensor backup reads and restore writes end with false on an error, shown in the error box under their name,
// as every other request of the program does.

#include "foundation/text/zanMessage.h"

#include <QString>
#include <exception>
#include <utility>

template <typename TBody>
bool GuardedSensorBackupStep(const char* name, TBody&& body)
{
    try {
        return std::forward<TBody>(body)();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QLatin1String(name));
        return false;
    }
}
