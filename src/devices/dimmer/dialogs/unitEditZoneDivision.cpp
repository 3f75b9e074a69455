/*
 * Keeps a module's division as one zone byte per channel, stored at index channel - 1, and works
 * out the zone count, the channel lists and the gaps from those bytes on each call, so no second
 * copy can fall out of step. The two byte layouts for the module are built from the same bytes.
 * The free functions at the end carry a division into the database: one clears and rebuilds the
 * project rows zone by zone, the other only clears the working rows. Both run the same delete
 * helper inside a transaction.
 */
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"

#include "foundation/database/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr int ListBytes240 = 240;
constexpr int ScenesOfZone = 100;   // scenes 0..99

// Dependants first, so that no row is left pointing at a zone that is gone.
const char* const ProjectDivisionTables[] = {"tblQueBright", "tblQue", "tblStep", "tblSeries", "tblChns", "tblZone"};
const char* const WorkingDivisionTables[] = {"tmpQueBright", "tmpQue", "tmpStep", "tmpSeries", "tmpChns", "tmpZone"};

// Stops at the first delete that fails and leaves the earlier ones done, so it has to run inside a
// transaction that can take them back. N comes from the array itself, so a table added to a list
// is picked up without a count to maintain.
template <std::size_t N>
bool DeleteRowsOfDevice(const char* const (&tables)[N], const QVariant& dIndex,
                        const std::function<void()>& afterEach = {})
{
    for (const char* table : tables) {
        // A placeholder cannot stand for a table name, so the name goes into the text; it comes
        // from the constant lists above, while the index is bound.
        if (!ExecSQL(QStringLiteral("delete from %1 where DIndex=?").arg(QLatin1String(table)), {dIndex}))
            return false;
        if (afterEach)
            afterEach();
    }
    return true;
}

} // namespace

// A count of 0 or less still gives one channel, because ZoneCount() dereferences the largest
// element and needs one to exist.
TZoneDivision::TZoneDivision(int channels)
    : zoneOfChns_(std::size_t(std::max(channels, 1)), 0)
{
    // RemarkOf() and SetRemark() index this list directly after HasChannel(), so it must be as
    // long as the zone vector.
    for (int i = 0; i < Channels(); ++i)
        remarkOfChns_ << QString();
}

int TZoneDivision::ZoneOf(int channel) const
{
    return HasChannel(channel) ? zoneOfChns_[std::size_t(channel - 1)] : 0;
}

QString TZoneDivision::RemarkOf(int channel) const
{
    return HasChannel(channel) ? remarkOfChns_.at(channel - 1) : QString();
}

void TZoneDivision::SetZone(int channel, int zone)
{
    // A zone outside the byte range is ignored, not cut down: 256 would otherwise be stored as 0
    // and take the channel out of its zone.
    if (HasChannel(channel) && zone >= 0 && zone <= 0xFF)
        zoneOfChns_[std::size_t(channel - 1)] = quint8(zone);
}

void TZoneDivision::SetRemark(int channel, const QString& remark)
{
    if (HasChannel(channel))
        remarkOfChns_[channel - 1] = remark;
}

void TZoneDivision::ClearZones()
{
    std::fill(zoneOfChns_.begin(), zoneOfChns_.end(), quint8(0));
}

int TZoneDivision::ZoneCount() const
{
    return *std::max_element(zoneOfChns_.begin(), zoneOfChns_.end());
}

std::vector<int> TZoneDivision::ChannelsOf(int zone) const
{
    std::vector<int> channels;
    for (int channel = 1; channel <= Channels(); ++channel)
        if (ZoneOf(channel) == zone)
            channels.push_back(channel);
    return channels;
}

int TZoneDivision::FirstEmptyZone() const
{
    // With channels in zones 1, 3, 3 the count is 3 and the result is 2. The highest zone has a
    // channel by definition, so a gap can only lie below it.
    for (int zone = 1; zone <= ZoneCount(); ++zone)
        if (std::find(zoneOfChns_.begin(), zoneOfChns_.end(), quint8(zone)) == zoneOfChns_.end())
            return zone;
    return 0;
}

QByteArray TZoneDivision::ZoneBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(zoneOfChns_.data()), qsizetype(zoneOfChns_.size()));
}

QByteArray TZoneDivision::Block240(quint8 subNetID, quint8 deviceID, quint8 zoneCount) const
{
    // The length counts its own two bytes: 2 for the length, 3 for sub-net, device and zone count,
    // 2 per zone, then the list. Twelve zones give 5 + 24 + 240 = 269, sent as 1 and 13.
    const int length = 5 + 2 * zoneCount + ListBytes240;
    QByteArray block;
    block.append(char(length >> 8)).append(char(length & 0xFF));
    block.append(char(subNetID)).append(char(deviceID)).append(char(zoneCount));
    QByteArray list;
    // Positions count from 0. If zone 1 has channels 1, 2, 5, zone 2 none and zone 3 channel 3,
    // the list is 1, 2, 5, 3 and the pairs are (0, 2), (3, 2), (3, 3).
    for (int zone = 1; zone <= zoneCount; ++zone) {
        const int first = int(list.size());
        // The cap keeps the list at the size announced in the length, since leftJustified() pads a
        // short list but does not shorten a long one.
        for (const int channel : ChannelsOf(zone))
            if (list.size() < ListBytes240)
                list.append(char(channel));
        const int count = int(list.size()) - first;
        if (count > 0) {
            block.append(char(first)).append(char(first + count - 1));
        } else {
            // A position before the first would not fit a byte for zone 1: the pair (1, 0) says "none" too.
            const int last = std::max(first - 1, 0);
            block.append(char(last + 1)).append(char(last));
        }
    }
    return block + list.leftJustified(ListBytes240, '\0');
}

int TZoneDivision::HighestZoneNumber(int deviceArea, int channels)
{
    if (deviceArea == 7)
        return channels == ListBytes240 ? 12 : 16;
    if (deviceArea == 23)
        return 16;
    return 48;
}

bool RewriteDivisionInProject(const TZoneDivision& division, const QVariant& dIndex,
                              const std::function<void(int zone, bool startsZone)>& progress)
{
    const auto step = [&](int zone) {
        if (progress)
            progress(zone, false);
    };
    // A division without any zone skips the loop, so the module's old project rows are deleted and
    // nothing replaces them. tblStep and tblSeries are emptied and get no new rows here.
    return RunInTransaction([&] {
        if (!DeleteRowsOfDevice(ProjectDivisionTables, dIndex, [&] { step(0); }))
            return false;
        for (int zone = 1; zone <= division.ZoneCount(); ++zone) {
            if (progress)
                progress(zone, true);
            const std::vector<int> channels = division.ChannelsOf(zone);
            if (!ExecSQL(QStringLiteral("insert into tblZone(ZoneIndex,DIndex,QtyChns) values(?,?,?)"),
                         {zone, dIndex, int(channels.size())}))
                return false;
            step(zone);
            int number = 0;
            // ChnsIndex is the module's channel, ChnsNO its place in the zone: channels 4 and 9
            // get 1 and 2.
            for (const int channel : channels) {
                if (!ExecSQL(QStringLiteral("insert into tblChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO) values(?,?,?,?)"),
                             {channel, zone, dIndex, ++number}))
                    return false;
                step(zone);
            }
            for (int scene = 0; scene < ScenesOfZone; ++scene) {
                if (!ExecSQL(QStringLiteral("insert into tblQue(QueIndex,ZoneIndex,DIndex) values(?,?,?)"),
                             {scene, zone, dIndex}))
                    return false;
                step(zone);
                // The numbering restarts for each scene so that a channel keeps the ChnsNO it has
                // in tblChns.
                number = 0;
                for (const int channel : channels)
                    if (!ExecSQL(QStringLiteral("insert into tblQueBright(ChnsIndex,QueIndex,ZoneIndex,DIndex,ChnsNO) "
                                                "values(?,?,?,?,?)"),
                                 {channel, scene, zone, dIndex, ++number}))
                        return false;
                // A scene's brightness rows count as one step together, so a zone of 12 channels
                // reports 1 + 12 + 2 * 100 = 213 steps after its start call.
                step(zone);
            }
        }
        return true;
    });
}

bool DeleteWorkingRowsOfDivision(const QVariant& dIndex)
{
    return RunInTransaction([&] { return DeleteRowsOfDevice(WorkingDivisionTables, dIndex); });
}
