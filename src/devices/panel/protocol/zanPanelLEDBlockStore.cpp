/*
 * Decodes the panel's LED block and splits it for storage: levels and lock go into the tmpDevice
 * row, the remote addresses into a map in memory. Reading back joins both halves and gives nothing
 * when either is missing, so a caller never gets a block with made-up addresses. Forgetting clears
 * only the row's mark; the map entry stays, but it is not handed out until a later store marks the
 * row again.
 */
#include "devices/panel/protocol/zanPanelLEDBlockStore.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>
#include <algorithm>
#include <map>

namespace {

constexpr int LEDBlockBytes = 11;
constexpr quint8 MaxLEDLevel = 100;

// Keyed by sub-net and device. The map is built on first use and returned by reference, so a store
// and a later read work on the same entries.
std::map<std::pair<quint8, quint8>, std::array<quint16, 4>>& KnownRemoteAddrs()
{
    static std::map<std::pair<quint8, quint8>, std::array<quint16, 4>> addrs;
    return addrs;
}

} // namespace

std::optional<TPanelLEDBlock> DecodePanelLEDBlock(const QByteArray& payload)
{
    if (payload.size() < LEDBlockBytes)
        return std::nullopt;
    const auto at = [&](int i) { return quint8(payload[i]); };
    TPanelLEDBlock block{std::min(at(0), MaxLEDLevel), std::min(at(1), MaxLEDLevel), at(2), {}};
    // High byte first: bytes 3 and 4 holding 0x12 and 0x34 give 0x1234. The fourth address takes
    // bytes 9 and 10, the last of the 11 checked above.
    for (int i = 0; i < 4; ++i)
        block.RemoteAddrs[size_t(i)] = quint16(at(3 + 2 * i) << 8 | at(4 + 2 * i));
    return block;
}

bool StorePanelLEDBlock(quint8 subNetID, quint8 deviceID, const TPanelLEDBlock& block)
{
    KnownRemoteAddrs()[{subNetID, deviceID}] = block.RemoteAddrs;
    return ExecSQL(QStringLiteral("update tmpDevice set QtyRedLevel=?, QtyGreenLevel=?, KeyLock=?, "
                                  "IsHadUpdatedKeyLock=1 where SubNetID=? and DeviceID=?"),
                   {block.RedLevel, block.GreenLevel, block.KeyLock, subNetID, deviceID});
}

std::optional<TPanelLEDBlock> KnownPanelLEDBlock(quint8 subNetID, quint8 deviceID)
{
    const auto addrs = KnownRemoteAddrs().find({subNetID, deviceID});
    if (addrs == KnownRemoteAddrs().end())
        return std::nullopt;
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, QStringLiteral("select QtyRedLevel, QtyGreenLevel, KeyLock from tmpDevice where "
                                            "SubNetID=? and DeviceID=? and IsHadUpdatedKeyLock=1"),
                      {subNetID, deviceID})
        || !query.next())
        return std::nullopt;
    const auto level = [&](int col) { return quint8(std::clamp(query.value(col).toInt(), 0, int(MaxLEDLevel))); };
    // A lock value in the row other than 1 comes back as 0.
    return TPanelLEDBlock{level(0), level(1), quint8(query.value(2).toInt() == 1 ? 1 : 0), addrs->second};
}

bool ForgetPanelLEDBlock(quint8 subNetID, quint8 deviceID)
{
    return ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedKeyLock=0 where SubNetID=? and DeviceID=?"),
                   {subNetID, deviceID});
}
