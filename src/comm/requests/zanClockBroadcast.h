#pragma once
// The PC's clock for every device on the bus (the command test window sends it every minute).

#include <QDateTime>

// 0xDA44 to sub-net 255, device 255, an ordinary frame, no wait and no change of the reply state:
// [year - 2000 (low byte), month, day, hour, minute, second].
void BroadcastPCClock(const QDateTime& now);
