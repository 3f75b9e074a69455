/*
 * Takes a DMX module's reply apart and stores its start address and thresholds in the database.
 * The frame's length is tested first, then the sending module is looked up by the source address
 * and device type in the frame, and only then does the transaction write the device row and the
 * eight key rows. One query object serves the lookup and every write. Each failure, a thrown one
 * included, comes out as false.
 */
#include "devices/panel/protocol/zanPanelDMXStore.h"

#include "comm/frames/zanFrame.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

namespace {

constexpr int FirstThresholdByte = 2;
constexpr int DefaultThreshold = 50;
constexpr int HighestThreshold = 99;

int StoredThreshold(quint8 value)
{
    // 0 and 100 both become 50, while 1 and 99 are kept as they are.
    return value == 0 || value > HighestThreshold ? DefaultThreshold : value;
}

} // namespace

bool SaveDMXStartAddrAndTarryValue(const QByteArray& frame, quint16 /*contextCode*/)
{
    try {
        const TFrameView view(frame);
        // The last byte needed is 2 + 8 - 1 = 9, so testing that one index covers every Payload
        // call below.
        if (!view.HasPayload(FirstThresholdByte + DMXInputChannelCount - 1))
            return false;
        TCachedQuery query;
        QString dIndex;
        GetDIndexFrmDeviceType(query, view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType(), true,
                               dIndex);
        if (dIndex.isEmpty())
            return false;
        const int device = dIndex.toInt();
        return RunInTransaction([&] {
            // The address comes high byte first: bytes 1 and 44 give 1 * 256 + 44 = 300.
            if (!ExecSQLOnQuery(query,
                                QStringLiteral("update tmpDevice set DMXChannelStartAddr=?, "
                                               "IsHadUpdatedChannelStartAddr=1 where DIndex=?"),
                                {view.Payload(0) * 256 + view.Payload(1), device}))
                return false;
            for (int channel = 1; channel <= DMXInputChannelCount; ++channel) {
                const int threshold = StoredThreshold(view.Payload(FirstThresholdByte + channel - 1));
                // A key row that already exists keeps its other columns, as the conflict branch
                // sets just these two. The insert names no RemodeAddrIndex, so it meets only a row
                // that holds that column's default.
                if (!ExecSQLOnQuery(query,
                                    QStringLiteral("insert into tmpKey (DIndex, KeyIndex, TarryValue, "
                                                   "IsHadUpdatedTarryValue) values (?, ?, ?, 1) "
                                                   "on conflict (DIndex, KeyIndex, RemodeAddrIndex) do update set "
                                                   "TarryValue=excluded.TarryValue, IsHadUpdatedTarryValue=1"),
                                    {device, channel, threshold}))
                    return false;
            }
            return true;
        });
    } catch (...) {
        // A database error leaves the read unreleased, so it asks again.
        return false;
    }
}
