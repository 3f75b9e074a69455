/*
 * Lists the lamps of a zone and copies levels and material details between rows of the working
 * tables. The pastes read their source rows into a list with ReadLevels and then write them one at
 * a time, inside RunInTransaction, where a false from the lambda reports the failure. SceneWhere
 * and SceneParams belong together, and further values are bound in the order of their placeholders
 * around them. Levels written here are marked IsHadUpdatedQtyBright=1, the mark HasEditedQueLevels
 * looks for.
 */
#include "devices/dimmer/dmx/zanDMXSceneLamps.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>

namespace {

// The (channel, level) rows of a select, in its order; false when it failed.
bool ReadLevels(const QString& sql, const TSqlParams& params, QList<std::pair<int, int>>& levels)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return false;
    // No rows is a success too and leaves the list as it was. Rows are appended, so callers pass
    // an empty list.
    while (query.next())
        levels << std::pair{query.value(0).toInt(), query.value(1).toInt()};
    return true;
}

// A level onto a channel of the scene; a channel without a row stays without one.
bool SetLevel(const TDMXSceneKey& scene, int channel, int level)
{
    // The level's placeholder stands before the scene condition and the channel's after it, so the
    // values are joined in that order.
    return ExecSQL(QStringLiteral("update tmpEditQueBright set QtyBright=?,IsHadUpdatedQtyBright=1") + SceneWhere
                       + QStringLiteral(" and ChnsIndex=?"),
                   TSqlParams{level} + SceneParams(scene) + TSqlParams{channel});
}

const QString LampWhere = QStringLiteral(" where DMXLampType=? and DMXLampSubType=? and DMXStartAddr=?");

bool CopyLampConfig(const TDMXLampOfScene& from, const TDMXLampOfScene& to)
{
    if (!ExecSQL(QStringLiteral("delete from tblCurLampConfig") + LampWhere, {to.LampType, to.LampSubType, to.StartAddr}))
        return false;
    // ReadLevels serves here as well, since it just reads two integer columns.
    QList<std::pair<int, int>> details;   // material, material detail
    if (!ReadLevels(QStringLiteral("select MaterialID,MaterialDtlID from tblCurLampConfig") + LampWhere
                        + QStringLiteral(" order by MaterialID"),
                    {from.LampType, from.LampSubType, from.StartAddr}, details))
        return false;
    // The column list names the start address before the sub-type and type, the reverse of
    // LampWhere, so the values follow this list.
    for (const auto& [material, detail] : details)
        if (!ExecSQL(QStringLiteral("insert into tblCurLampConfig(MaterialID,DMXStartAddr,DMXLampSubType,DMXLampType,"
                                    "MaterialDtlID) values(?,?,?,?,?)"),
                     {material, to.StartAddr, to.LampSubType, to.LampType, detail}))
            return false;
    return true;
}

} // namespace

QList<TDMXSceneLamp> LampsOfZone(const QString& dIndex, int zoneNo)
{
    QList<TDMXSceneLamp> lamps;
    TCachedQuery query;
    // "exists" keeps a lamp to one row even if several rows of tmpChns match its start address,
    // and the left join keeps a lamp whose type has no row in defDMXLampType, with an empty type
    // name. Just the start address is tested against the zone, not the lamp's further channels. A
    // failed select gives an empty list, the same as a zone without lamps.
    if (!RunStatement(query,
                      QStringLiteral("select s.DMXLampType,s.DMXLampSubType,s.Remark,s.QtyChns,a.DMXStartAddr,t.Remark "
                                     "from defDMXLampSubType s inner join defDMXStartAddr a on "
                                     "s.DMXLampType=a.DMXLampType and s.DMXLampSubType=a.DMXLampSubType "
                                     "left join defDMXLampType t on t.DMXLampType=s.DMXLampType "
                                     "where exists (select 1 from tmpChns c where c.ChnsIndex=a.DMXStartAddr and "
                                     "c.ZoneIndex=? and c.DIndex=?) "
                                     "order by s.DMXLampType,s.DMXLampSubType,a.DMXStartAddr"),
                      {zoneNo, DIndexParam(dIndex)}))
        return lamps;
    while (query.next())
        lamps << TDMXSceneLamp{.LampType = query.value(0).toInt(), .LampSubType = query.value(1).toInt(),
                               .SubTypeName = query.value(2).toString().trimmed(),
                               .LampTypeName = query.value(5).toString().trimmed(),
                               .QtyChns = query.value(3).toInt(), .StartAddr = query.value(4).toInt()};
    return lamps;
}

bool HasEditedQueLevels(const TDMXSceneKey& scene)
{
    return IsExsitData(QStringLiteral("select DIndex from tmpEditQueBright") + SceneWhere
                           + QStringLiteral(" and IsHadUpdatedQtyBright=1 limit 1"),
                       SceneParams(scene));
}

bool IsExistedQueBrightFrmTmp(const TDMXSceneKey& scene)
{
    // Uses the same filter as the insert in UpdateTmpQueBrightToTmpEdit. When this finds nothing,
    // that call would still delete the scene's edited rows and put none in their place.
    return IsExsitData(QStringLiteral("select DIndex from tmpQueBright") + SceneWhere
                           + QStringLiteral(" and IsHadUpdatedQtyBright=1 limit 1"),
                       SceneParams(scene));
}

bool UpdateTmpQueBrightToTmpEdit(const TDMXSceneKey& scene)
{
    return RunInTransaction([&] {
        // Removes rows without the loaded mark as well, so no channel of the earlier copy stays
        // beside the new ones.
        if (!ExecSQL(QStringLiteral("delete from tmpEditQueBright") + SceneWhere, SceneParams(scene)))
            return false;
        return ExecSQL(QStringLiteral("insert into tmpEditQueBright (ChnsIndex,QueIndex,ZoneIndex,DIndex,QtyBright,"
                                      "IsHadUpdatedQtyBright) select ChnsIndex,QueIndex,ZoneIndex,DIndex,QtyBright,1 "
                                      "from tmpQueBright")
                           + SceneWhere + QStringLiteral(" and IsHadUpdatedQtyBright=1 order by ChnsIndex"),
                       SceneParams(scene));
    });
}

bool PasteQueLevels(const TDMXSceneKey& from, const TDMXSceneKey& to)
{
    return RunInTransaction([&] {
        QList<std::pair<int, int>> levels;
        // The whole source is in the list before the first update, so the writes cannot change
        // what is being read.
        if (!ReadLevels(QStringLiteral("select ChnsIndex,QtyBright from tmpEditQueBright") + SceneWhere
                            + QStringLiteral(" order by ChnsIndex"),
                        SceneParams(from), levels))
            return false;
        for (const auto& [channel, level] : levels)
            if (!SetLevel(to, channel, level))
                return false;
        return true;
    });
}

bool PasteLamp(const TDMXSceneKey& fromScene, const TDMXLampOfScene& from, const TDMXSceneKey& toScene,
               const TDMXLampOfScene& to)
{
    return RunInTransaction([&] {
        QList<std::pair<int, int>> levels;
        // Both ends are included: start address 10 with 4 channels reads 10 to 13. Reading them
        // all first also lets the two ranges overlap within one scene.
        if (!ReadLevels(QStringLiteral("select ChnsIndex,QtyBright from tmpEditQueBright") + SceneWhere
                            + QStringLiteral(" and ChnsIndex>=? and ChnsIndex<=? order by ChnsIndex"),
                        SceneParams(fromScene) + TSqlParams{from.StartAddr, from.StartAddr + from.QtyChns - 1}, levels))
            return false;
        // Keeps the offset within the lamp: from start 10 to start 40, channel 12 goes to 40 + (12
        // - 10) = 42.
        for (const auto& [channel, level] : levels)
            if (!SetLevel(toScene, to.StartAddr + (channel - from.StartAddr), level))
                return false;
        // Part of the same transaction, so the levels are not kept if copying the details fails.
        return CopyLampConfig(from, to);
    });
}
