/*
 * Carries brightness levels between the scene working tables, keyed by device, zone, scene and
 * channel, and the stored material details, keyed by lamp type, sub-type, material, detail and
 * lamp channel. Shared where clauses are paired with functions that deliver their values in the
 * same order, and further conditions and values are added behind both. The scratch copy must be
 * filled by InitDMXMaterialScratch before SetDMXScratchLevel has rows to update. Matching and
 * applying a detail work on the scene editor's copy instead and convert lamp channels to scene
 * channels through the start address.
 */
#include "devices/dimmer/dmx/zanDMXMaterialStore.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>

namespace {

QString TableName(TDMXSceneTable table)
{
    return table == TDMXSceneTable::EditCopy ? QStringLiteral("tmpEditQueBright")
                                             : QStringLiteral("tmpQueBrightForDMX");
}

// DetailParams yields these three values in this order and then the detail code, so it fits this
// clause only when " and MaterialDtlID=?" is added.
const QString SubTypeMaterialWhere = QStringLiteral(" where DMXLampType=? and DMXLampSubType=? and MaterialID=?");

TSqlParams DetailParams(const TDMXMaterialDtlKey& detail)
{
    return {detail.LampType, detail.LampSubType, detail.MaterialID, detail.MaterialDtlID};
}

// Expects the code in the first column and the name in the second. A failed statement gives an
// empty list, just as no rows do.
QList<std::pair<int, QString>> CodesAndNames(const QString& sql, const TSqlParams& params)
{
    QList<std::pair<int, QString>> rows;
    TCachedQuery query;
    if (RunStatement(query, sql, params))
        while (query.next())
            rows << std::pair{query.value(0).toInt(), query.value(1).toString()};
    return rows;
}

} // namespace

// The order must stay that of the question marks in SceneWhere; callers put values for a set
// clause before these and values for extra conditions after them.
TSqlParams SceneParams(const TDMXSceneKey& scene)
{
    return {DIndexParam(scene.DIndex), scene.ZoneNo, scene.QueNo};
}

// A null level is read as 0 here, whereas DMXSceneLevelOf reports it as nullopt. A failed
// statement gives an empty map.
std::map<int, int> DMXSceneLevels(TDMXSceneTable table, const TDMXSceneKey& scene)
{
    std::map<int, int> levels;
    TCachedQuery query;
    if (RunStatement(query, "select ChnsIndex,QtyBright from " + TableName(table) + SceneWhere + " order by ChnsIndex",
                     SceneParams(scene)))
        while (query.next())
            levels[query.value(0).toInt()] = query.value(1).toInt();
    return levels;
}

// A null level and a failed statement count as no level too, which lets MatchingMaterialDtl pass
// over such a channel.
std::optional<int> DMXSceneLevelOf(TDMXSceneTable table, const TDMXSceneKey& scene, int channel)
{
    TCachedQuery query;
    TSqlParams params = SceneParams(scene);
    params << channel;
    if (!RunStatement(query, "select QtyBright from " + TableName(table) + SceneWhere + " and ChnsIndex=?", params)
        || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toInt();
}

bool InitDMXMaterialScratch(const TDMXSceneKey& scene)
{
    return RunInTransaction([&] {
        // Old rows go first, so that channels the scene editor no longer holds do not linger and
        // the others are not entered twice.
        if (!ExecSQL("delete from tmpQueBrightForDMX" + SceneWhere, SceneParams(scene)))
            return false;
        // Only channels whose level the scene editor holds; the rows keep the scene
        // editor's device key.
        return ExecSQL("insert into tmpQueBrightForDMX "
                       "(ChnsIndex,QueIndex,ZoneIndex,DIndex,QtyBright,"
                       "IsHadUpdatedQtyBright) select "
                       "ChnsIndex,QueIndex,ZoneIndex,DIndex,QtyBright,1 "
                       "from tmpEditQueBright"
                           + SceneWhere + " and IsHadUpdatedQtyBright=1",
                       SceneParams(scene));
    });
}

bool SetDMXScratchLevel(const TDMXSceneKey& scene, int channel, int level)
{
    // The level leads because the set clause precedes the where clause: level, device, zone,
    // scene, channel.
    TSqlParams params{level};
    params << SceneParams(scene) << channel;
    return ExecSQL(
        "update tmpQueBrightForDMX set QtyBright=?,IsHadUpdatedQtyBright=1" + SceneWhere + " and ChnsIndex=?", params);
}

// The names come from defMaterial through an inner join, so a material without an entry there is
// not listed.
QList<std::pair<int, QString>> MaterialsOfSubType(int lampType, int lampSubType)
{
    return CodesAndNames(QStringLiteral("select defMaterial.MaterialID,defMaterial.Remark from "
                                        "tblSubTypeMaterial "
                                        "inner join defMaterial on "
                                        "defMaterial.MaterialID=tblSubTypeMaterial.MaterialID "
                                        "where DMXLampSubType=? and DMXLampType=? order by "
                                        "defMaterial.MaterialID"),
                         {lampSubType, lampType});
}

// The join compares the material as well as the detail code, so when two materials both have a
// detail 1, the name is taken from the right one.
QList<std::pair<int, QString>> MaterialDtlsOfSubType(int lampType, int lampSubType, int materialID)
{
    return CodesAndNames(QStringLiteral("select tblSubTypeMaterialDtl.MaterialDtlID,defMaterialDtl.Remark "
                                        "from tblSubTypeMaterialDtl "
                                        "inner join defMaterialDtl on "
                                        "defMaterialDtl.MaterialDtlID=tblSubTypeMaterialDtl.MaterialDtlID "
                                        "and defMaterialDtl.MaterialID=tblSubTypeMaterialDtl.MaterialID "
                                        "where tblSubTypeMaterialDtl.DMXLampType=? and "
                                        "tblSubTypeMaterialDtl.DMXLampSubType=? "
                                        "and tblSubTypeMaterialDtl.MaterialID=? order by "
                                        "tblSubTypeMaterialDtl.MaterialDtlID"),
                         {lampType, lampSubType, materialID});
}

QList<std::pair<int, int>> MaterialDtlLevels(const TDMXMaterialDtlKey& detail)
{
    QList<std::pair<int, int>> levels;
    TCachedQuery query;
    if (RunStatement(query,
                     "select DMXChnsNO,LevelValue from tblDMXChnsOfMaterialDtl" + SubTypeMaterialWhere
                         + " and MaterialDtlID=? order by DMXChnsNO",
                     DetailParams(detail)))
        while (query.next())
            levels << std::pair{query.value(0).toInt(), query.value(1).toInt()};
    return levels;
}

// Looks for the detail's row in tblSubTypeMaterialDtl, not for its levels; SaveMaterialDtlLevels
// writes that row even when the list of levels is empty.
bool IsMaterialDtlStored(const TDMXMaterialDtlKey& detail)
{
    return IsExsitData("select MaterialDtlID from tblSubTypeMaterialDtl" + SubTypeMaterialWhere
                           + " and MaterialDtlID=? limit 1",
                       DetailParams(detail));
}

bool SaveMaterialDtlLevels(const TDMXMaterialDtlKey& detail, const QList<std::pair<int, int>>& levels)
{
    const TSqlParams material{detail.LampType, detail.LampSubType, detail.MaterialID};
    // A failure comes in two forms: ExecSQL returns false, while a failed select in HasRows throws
    // through RunInTransaction. Catching here turns both into false for the caller.
    try {
        return RunInTransaction([&] {
            // The material and detail rows are inserted only when absent, so saving the same
            // detail again does not double them.
            if (!HasRows("select MaterialID from tblSubTypeMaterial" + SubTypeMaterialWhere, material)
                && !ExecSQL(QStringLiteral("insert into "
                                           "tblSubTypeMaterial(MaterialID,DMXLampSubType,DMXLampType) "
                                           "values(?,?,?)"),
                            {detail.MaterialID, detail.LampSubType, detail.LampType}))
                return false;
            if (!HasRows("select MaterialDtlID from tblSubTypeMaterialDtl" + SubTypeMaterialWhere
                             + " and MaterialDtlID=?",
                         DetailParams(detail))
                && !ExecSQL(QStringLiteral("insert into tblSubTypeMaterialDtl"
                                           "(MaterialDtlID,MaterialID,DMXLampSubType,"
                                           "DMXLampType) values(?,?,?,?)"),
                            {detail.MaterialDtlID, detail.MaterialID, detail.LampSubType, detail.LampType}))
                return false;
            // Clearing the old levels makes the new list the complete one: with channels 1, 2 and
            // 3 stored and only 1 and 2 given, channel 3 is gone afterwards.
            if (!ExecSQL("delete from tblDMXChnsOfMaterialDtl" + SubTypeMaterialWhere + " and MaterialDtlID=?",
                         DetailParams(detail)))
                return false;
            for (const auto& [channel, level] : levels)
                if (!ExecSQL(
                        QStringLiteral("insert into tblDMXChnsOfMaterialDtl"
                                       "(DMXChnsNO,MaterialDtlID,MaterialID,"
                                       "DMXLampSubType,DMXLampType,LevelValue) "
                                       "values(?,?,?,?,?,?)"),
                        {channel, detail.MaterialDtlID, detail.MaterialID, detail.LampSubType, detail.LampType, level}))
                    return false;
            return true;
        });
    } catch (...) {
        return false; // a select that failed: rolled back
    }
}

// Collects the lamp channels used by any detail of the material, then asks for a detail that has
// the scene's level on each of them the scene holds. With start address 10, channels 1 to 3 and
// scene levels 100 on channel 10 and 50 on channel 12, a detail needs 100 on channel 1 and 50 on
// channel 3; channel 2 is not compared.
std::optional<int> MatchingMaterialDtl(const TDMXSceneKey& scene, int lampType, int lampSubType, int materialID,
                                       int startAddr)
{
    const TSqlParams material{lampType, lampSubType, materialID};
    QList<int> channels;
    {
        // The inner block ends this query before the loop below starts its own queries for the
        // levels.
        TCachedQuery query;
        if (!RunStatement(query,
                          "select distinct DMXChnsNO from tblDMXChnsOfMaterialDtl" + SubTypeMaterialWhere
                              + " order by DMXChnsNO",
                          material))
            return std::nullopt;
        while (query.next())
            channels << query.value(0).toInt();
    }
    QString conditions;
    TSqlParams params = material;
    for (const int channel : channels) {
        const std::optional<int> level = DMXSceneLevelOf(TDMXSceneTable::EditCopy, scene, channel + startAddr - 1);
        if (!level)
            continue;
        // Each channel gets its own subquery because a row holds just one channel; a plain "and"
        // over two channel numbers could not be true for any row. A detail with no row for a
        // compared channel drops out.
        conditions += " and MaterialDtlID in (select distinct MaterialDtlID from "
                      "tblDMXChnsOfMaterialDtl"
            + SubTypeMaterialWhere + " and DMXChnsNO=? and LevelValue=?)";
        // Five values per condition, behind the three of the outer clause: two compared channels
        // make 3 + 2 * 5 = 13.
        params << material << channel << *level;
    }
    // A lamp the scene holds nothing of equals no detail.
    if (conditions.isEmpty())
        return std::nullopt;
    TCachedQuery query;
    // When several details match, the lowest stored channel decides before the code: detail 7 with
    // a row for channel 1 comes ahead of detail 4 whose rows begin at channel 2.
    if (!RunStatement(query,
                      "select MaterialDtlID from tblDMXChnsOfMaterialDtl" + SubTypeMaterialWhere + conditions
                          + " order by DMXChnsNO,MaterialDtlID limit 1",
                      params)
        || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

// Opens no transaction of its own, so levels written before a failing statement stay unless the
// caller has one open. A detail without levels changes nothing and gives true.
bool ApplyMaterialDtl(const TDMXSceneKey& scene, const TDMXMaterialDtlKey& detail, int startAddr)
{
    for (const auto& [channel, level] : MaterialDtlLevels(detail)) {
        TSqlParams params{level};
        // With start address 10, lamp channel 3 is written to scene channel 3 + 10 - 1 = 12.
        params << SceneParams(scene) << channel + startAddr - 1;
        if (!ExecSQL("update tmpEditQueBright set QtyBright=?,IsHadUpdatedQtyBright=1" + SceneWhere
                         + " and ChnsIndex=?",
                     params))
            return false;
    }
    return true;
}
