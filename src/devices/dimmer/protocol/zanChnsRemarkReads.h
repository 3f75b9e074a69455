#pragma once
// Reading the channel remarks a module's working rows do not know yet, before a dialog shows them.

#include <QString>
#include <QtGlobal>
#include <functional>

// Reads the remark of every channel of the working device `dIndex` whose tmpChns row has none yet, in channel
// order, and stores it there (no window shows it). `afterEach(n, total)` runs after the n-th remark and may
// return false to stop. False when a read went unanswered or was stopped.
bool ReadUnknownChnsRemarks(const QString& dIndex, quint8 subNetID, quint8 deviceID, bool is512,
                            const std::function<bool(int n, int total)>& afterEach = {});
