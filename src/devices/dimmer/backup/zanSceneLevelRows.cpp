/*
 * Compares the level rows of the scenes in tmpQueBright with the channels that tmpChns gives their
 * zone, and returns a text for the first difference. SceneLevelRowsRefusal builds two maps,
 * channels by zone and row counts by scene and channel, and passes the scenes one after another to
 * SceneMismatch, which picks the text that Mismatch fills in. The scenes come in order of zone and
 * then scene number, because that pair is the map key.
 */
#include "devices/dimmer/backup/zanSceneLevelRows.h"

#include "backup/zanDownloadRows.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanLanguage.h"

#include <map>
#include <set>
#include <utility>

namespace {

using TScene = std::pair<int, int>;   // zone, scene

// The rows a scene holds for each of its channels.
using TRowsOfChannel = std::map<int, int>;

// The text with the table, the scene, its zone, the channel and its row count put in.
QString Mismatch(QString text, const TScene& scene, int channel, int rows)
{
    // The marks are replaced one after another in the same text; this works because neither the
    // table name nor a number holds one of the later marks.
    return text.replace(QLatin1Char('%'), QStringLiteral("tmpQueBright"))
        .replace(QLatin1Char('&'), QString::number(scene.second))
        .replace(QLatin1Char('#'), QString::number(scene.first))
        .replace(QLatin1Char('*'), QString::number(channel))
        .replace(QLatin1Char('$'), QString::number(rows));
}

// The first channel, in channel order, whose rows do not make the one a channel the zone takes.
QString SceneMismatch(const TScene& scene, const TRowsOfChannel& rows, const std::set<int>& zoneChannels)
{
    // The union of both sides, so that a channel without rows and a row without a zone channel
    // both turn up. With zone channels 1, 2, 3 and rows for 1, 2, 2, 5, channel 2 has count 2 and
    // is refused with 00415 before 3 and 5 are looked at.
    std::set<int> channels = zoneChannels;
    for (const auto& [channel, count] : rows)
        channels.insert(channel);
    for (const int channel : channels) {
        const auto found = rows.find(channel);
        const int count = found == rows.end() ? 0 : found->second;
        // Tested before the count, since a channel outside the zone with exactly one row would
        // pass the test below.
        if (!zoneChannels.contains(channel))
            return Mismatch(GetLanguageText(QStringLiteral("other"), QStringLiteral("00416")), scene, channel, count);
        if (count != 1)
            return Mismatch(GetLanguageText(QStringLiteral("other"), QStringLiteral("00415")), scene, channel, count);
    }
    return {};
}

} // namespace

QString SceneLevelRowsRefusal(QSqlDatabase backup, const QString& key)
{
    const QVariantList device{DIndexParam(key)};
    std::map<int, std::set<int>> channelsOfZone;
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select ZoneIndex, ChnsIndex from tmpChns where DIndex=?"), device))
        channelsOfZone[row.value(0).toInt()].insert(row.value(1).toInt());
    std::map<TScene, TRowsOfChannel> scenes;
    for (const QSqlRecord& row : BackupRows(
             backup,
             QStringLiteral("select ZoneIndex, QueIndex, ChnsIndex from tmpQueBright where DIndex=? and exists "
                            "(select 1 from tmpQue where tmpQue.DIndex=? and tmpQue.ZoneIndex=tmpQueBright.ZoneIndex "
                            "and tmpQue.QueIndex=tmpQueBright.QueIndex)"),
             device + device))
        ++scenes[{row.value(0).toInt(), row.value(1).toInt()}][row.value(2).toInt()];
    // A zone without tmpChns rows gets an empty set here, so the lowest channel of its first scene
    // is refused with 00416.
    for (const auto& [scene, rows] : scenes)
        if (QString refusal = SceneMismatch(scene, rows, channelsOfZone[scene.first]); !refusal.isEmpty())
            return refusal;
    return {};
}
