/*
 * Packs one QDateTime into six single-byte fields, date and time cut from the same value so both
 * halves describe one instant.
 */
#include "comm/requests/zanClockBroadcast.h"

#include "comm/frames/zanFrame.h"
#include "comm/transport/zanSendAddBuf.h"

void BroadcastPCClock(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    SendAddBuf(BytesOf({quint8((date.year() - 2000) & 0xFF), quint8(date.month()), quint8(date.day()),
                        quint8(time.hour()), quint8(time.minute()), quint8(time.second())}),
               0xDA44, 255, 255);
}
