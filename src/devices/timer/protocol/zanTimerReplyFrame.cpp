/*
 * Finds the row of a reply's sender and ends a request's wait through shared reply state. The
 * day-mode handler shows the order: look up DIndex, store the rows, then call Seen, so that the
 * reply is not reported before its rows are stored.
 */
#include "devices/timer/protocol/zanTimerReplyFrame.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int RemarkBytes = 20;

} // namespace

QString TTimerReply::Remark(int offset) const
{
    return GetRemark(Bytes(), offset, RemarkBytes);
}

std::optional<qint64> TTimerReply::DIndex(bool byType) const
{
    TSqlParams params{View.SourceSubNetID(), View.SourceDeviceID()};
    QString sql = QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?");
    if (byType) {
        sql += QStringLiteral(" and DeviceType=?");
        params << View.SourceDeviceType();
    }
    TCachedQuery query;
    // A failed query, an unlisted sender and a NULL index all give nothing, which a caller can
    // tell from a real index of 0.
    if (!RunStatement(query, sql + QStringLiteral(" limit 1"), params) || !query.next() || query.value(0).isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 dIndex = query.value(0).toLongLong(&ok);
    return ok ? std::optional<qint64>(dIndex) : std::nullopt;
}

void TTimerReply::Seen() const
{
    LastReplyCommand = Op;
}

void TTimerReply::Refuse() const
{
    IsReplyFail = true;
}
