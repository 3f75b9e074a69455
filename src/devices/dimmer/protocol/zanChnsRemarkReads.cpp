/*
 * Fills in the channel remarks still missing for one device, one bus read after another. The
 * channels come from tmpChns, and each answer is stored before the caller hears of the progress.
 */
#include "devices/dimmer/protocol/zanChnsRemarkReads.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlRecord>

bool ReadUnknownChnsRemarks(const QString& dIndex, quint8 subNetID, quint8 deviceID, bool is512,
                            const std::function<bool(int n, int total)>& afterEach)
{
    // The list is fixed before the first read, so total stays steady during the run. With no
    // unread channel the loop is skipped and the result is true.
    const auto unread = ReadQueRecords(QStringLiteral("select ChnsIndex from tmpChns where DIndex=?"
                                                      " and IsHadUpdatedChnsName=0 order by ChnsIndex"),
                                       {DIndexParam(dIndex)});
    const int total = int(unread.size());
    for (int n = 1; n <= total; ++n) {
        const quint16 channel = quint16(unread[std::size_t(n - 1)].value(0).toUInt());
        if (!ReadChnsRemark(channel, subNetID, deviceID, StoreOnlyContext, is512))
            return false;
        // Takes the answer from the shared RecBuf, so it has to run before the next read. If
        // afterEach returns false at (2, 3), two remarks are already handed on and the third is
        // not requested.
        ShowChnsRemark(RecBuf);
        if (afterEach && !afterEach(n, total))
            return false;
    }
    return true;
}
