/*
 * Takes in the group replies of the 96-channel DMX module and keeps them both in the working
 * tables and in DMX96GroupInfo. A level reply must name the pending group; its tables are written
 * first, and memory follows only when that succeeded. A remark reply is accepted for whatever
 * group it names and goes to memory first, then to the group's table row.
 */
#include "devices/dimmer/protocol/unitRecQueGroup96.h"

#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanMessage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int MaxRunSeconds = 1800; // 30:00
// With 96 channels the levels fill bytes 3..98, so the two-byte times follow directly.
constexpr int UpTimeByte = 99;
constexpr int DownTimeByte = 101;

// The module numbers its groups from 0 (remarks up to 95); DMX96GroupInfo keeps the groups 1..48 only. The
// working tables take every group the module names.
bool HasGroupInfo(int group)
{
    // Guards the indexing of DMX96GroupInfo: group 0 or 49 would fall outside the array.
    return group >= int(DMX96GroupInfo.Low()) && group <= int(DMX96GroupInfo.High());
}

TQueTime RunTimeOf(int seconds)
{
    // 95 seconds become 1:35, and 4000 are held at 30:00.
    seconds = std::min(seconds, MaxRunSeconds);
    return {seconds / 60, seconds % 60, 0};
}

// Opens no transaction itself; the caller must wrap it, because a failure halfway has already
// changed rows.
bool WriteGroup(const QVariant& device, int group, const TQueTime& up, const TQueTime& down,
                const std::vector<int>& levels)
{
    const TQueColumns groupKey{{"DIndex", device}, {"GroupIndex", group}};
    if (!UpsertQueRow("tmp96ChannelDMXGroup", groupKey,
                      {{"UpTimeMinute", up.Minute},
                       {"UpTimeSecond", up.Second},
                       {"DownTimeMinute", down.Minute},
                       {"DownTimeSecond", down.Second},
                       {"IsHadUpdatedRunTime", 1}}))
        return false;
    const std::vector<QVariantList> stored = ReadQueRows(
        QStringLiteral("select count(*) from tmp96ChannelDMXBright where DIndex=? and GroupIndex=?"), {device, group});
    // An empty query result counts as a different number, so the rows are then rebuilt. With an
    // equal count the upserts below overwrite the rows in place.
    const bool sameCount = !stored.empty() && stored.front().value(0).toInt() == int(levels.size());
    // A group whose channel count changed gets a new set of rows.
    if (!sameCount &&
        !ExecSQL(QStringLiteral("delete from tmp96ChannelDMXBright where DIndex=? and GroupIndex=?"), {device, group}))
        return false;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!UpsertQueRow("tmp96ChannelDMXBright", {{"DIndex", device}, {"GroupIndex", group}, {"ChnsIndex", int(i + 1)}},
                          {{"QtyBright", levels[i]}, {"IsHadUpdatedQtyBright", 1}}))
            return false;
    return true;
}

} // namespace

bool Save96ChannelDMXGroupLevel(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        const int group = f.B(2);
        // A reply for another group is refused, and the false result keeps the entry from ending
        // the read.
        if (!f.Has(2) || group != DMX96GroupNo)
            return false;
        const int channels = f.MaxValue();
        // Both the levels and the times must be present: 96 channels end at byte 98, so byte 102
        // decides; 120 channels would need byte 122.
        if (!f.Has(std::max(2 + channels, DownTimeByte + 1)))
            return false;
        const QVariant device = f.Device();
        if (device.isNull())
            return false;
        const TQueTime up = RunTimeOf(f.W(UpTimeByte));
        const TQueTime down = RunTimeOf(f.W(DownTimeByte));
        std::vector<int> levels;
        QString levelsText;
        for (int i = 1; i <= channels; ++i) {
            levels.push_back(std::min<int>(f.B(2 + i), MaxPercent));
            levelsText += QString::number(levels.back()) + ',';
        }
        // Memory is touched only after this succeeds, so it never shows levels from a write that
        // failed.
        if (!RunInTransaction([&] { return WriteGroup(device, group, up, down, levels); }))
            return false;
        // Still a success: the tables hold the group, though memory has no place for it.
        if (!HasGroupInfo(group))
            return true;
        TGroupInfo& info = DMX96GroupInfo[std::size_t(group)];
        info.UpTime = QueTimeText(up, false);
        info.DownTime = QueTimeText(down, false);
        info.Levels = levelsText;
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QString());
        return false;
    }
}

void Save96ChannelDMXGroupRemark(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        const std::optional<QString> remark = f.Remark(1);
        const int group = f.B(0);
        // The remark reaches to byte 20, so a frame that passes also carries the group byte.
        if (!remark)
            return;
        // Done before the device lookup, so the remark is kept in memory even when the device has
        // no row.
        if (HasGroupInfo(group))
            DMX96GroupInfo[std::size_t(group)].Remark = *remark;
        const QVariant device = f.Device();
        if (device.isNull())
            return;
        // The flag is set on an existing row as well: the remark has been read either way.
        UpsertQueRow("tmp96ChannelDMXGroup", {{"DIndex", device}, {"GroupIndex", group}},
                     {{"Remark", *remark}, {"IsHadUpdatedRemark", 1}});
    } catch (const std::exception& e) {
        ShowErrorBox(e, QString());
    }
}
