#pragma once
// Which channels of a module form which zone, as the zone editor edits it: one zone number a channel (0: no
// zone), the channels' remarks, the zone count (the highest zone a channel carries), the first zone without
// channels, the highest zone number the module may have, and the division in the three layouts the modules take
// it in (the 240-channel show controller's compact block, one zone byte a channel otherwise).
//
// The project and working-table writes of a new division are here too: the project rows are rebuilt in one
// transaction, the module's working rows deleted in one.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

class TZoneDivision {
public:
    // At least one channel.
    explicit TZoneDivision(int channels = 1);

    int Channels() const { return int(zoneOfChns_.size()); }
    bool HasChannel(int channel) const { return channel >= 1 && channel <= Channels(); }
    // 0 for a channel outside 1..Channels().
    int ZoneOf(int channel) const;
    QString RemarkOf(int channel) const;
    // Channels outside 1..Channels() are ignored (a stored row of another model, a damaged reply).
    void SetZone(int channel, int zone);
    void SetRemark(int channel, const QString& remark);
    // Every channel without zone.
    void ClearZones();

    // The highest zone a channel carries; 0 when no channel has one.
    int ZoneCount() const;
    // The channels of the zone in channel order (zone 0: those without zone).
    std::vector<int> ChannelsOf(int zone) const;
    // The first zone of 1..ZoneCount() that no channel carries; 0 when there is none.
    int FirstEmptyZone() const;

    // The zone byte of every channel, channel 1 first.
    QByteArray ZoneBytes() const;
    // The 240-channel show controller's block: its length (2 bytes, high first), sub-net, device, the zone count
    // k, the first and last position of each zone 1..k in the channel list, then the 240-byte channel list
    // (zone 1's channels in order, then zone 2's ...; zeros after). An empty zone is sent as first = last + 1,
    // which the module reads as a zone of no position.
    QByteArray Block240(quint8 subNetID, quint8 deviceID, quint8 zoneCount) const;

    // The highest zone number a module of that area and channel count may have.
    static int HighestZoneNumber(int deviceArea, int channels);

private:
    std::vector<quint8> zoneOfChns_;
    QStringList remarkOfChns_;
};

// Deletes the module's project rows (tblQueBright, tblQue, tblStep, tblSeries, tblChns, tblZone) and writes the
// division in their place: per zone its tblZone row, its tblChns rows (ChnsNO 1..n), scenes 0..99 in tblQue and
// a tblQueBright row per scene and channel. All of it in one transaction: on the first failure nothing of it
// stays. `progress` runs after every statement (the zone's number before the zone's rows with `startsZone`).
bool RewriteDivisionInProject(const TZoneDivision& division, const QVariant& dIndex,
                              const std::function<void(int zone, bool startsZone)>& progress);

// Deletes the module's working rows (tmpQueBright, tmpQue, tmpStep, tmpSeries, tmpChns, tmpZone) in one
// transaction, so that the editor reads them again from the module.
bool DeleteWorkingRowsOfDivision(const QVariant& dIndex);
