#pragma once
// The material details of the DMX lamp library as the material dialogs use them: the stored levels of a detail
// for a sub-type, their save in one transaction, the scene copies the dialogs work on (the scene editor's
// tmpEditQueBright and the material builder's scratch copy tmpQueBrightForDMX), a detail applied to a lamp of a
// scene, and the detail whose levels a lamp of a scene already has. Lamp channel n of a lamp with start address a
// is the scene's channel a + n - 1. Every value is bound.

#include "foundation/database/zanDBAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <utility>

// One scene of one zone of a device in a working table (the device by its working-table key).
struct TDMXSceneKey {
    QString DIndex;
    int ZoneNo = 0;
    int QueNo = 0;
};
// The scene's rows of a scene table: the condition on DIndex, zone and scene, and its values in that order.
inline const QString SceneWhere = QStringLiteral(" where DIndex=? and ZoneIndex=? and QueIndex=?");
TSqlParams SceneParams(const TDMXSceneKey& scene);

// One material detail of one lamp sub-type.
struct TDMXMaterialDtlKey {
    int LampType = 0;
    int LampSubType = 0;
    int MaterialID = 0;
    int MaterialDtlID = 0;
};

// The working tables that hold a scene's levels.
enum class TDMXSceneTable { EditCopy, MaterialScratch };

// The scene's levels by channel, in ascending channel order.
std::map<int, int> DMXSceneLevels(TDMXSceneTable table, const TDMXSceneKey& scene);
// The scene's level of one channel; nullopt when the scene has no row for it.
std::optional<int> DMXSceneLevelOf(TDMXSceneTable table, const TDMXSceneKey& scene, int channel);

// The scratch copy of the scene made again from the scene editor's rows that hold a level, in one transaction;
// false (nothing changed) when a statement failed.
bool InitDMXMaterialScratch(const TDMXSceneKey& scene);
// One level of the scratch copy; a channel without a row is left alone.
bool SetDMXScratchLevel(const TDMXSceneKey& scene, int channel, int level);

// Codes and names (ascending code) of the materials in use for the sub-type, and of a material's details stored
// for the sub-type.
QList<std::pair<int, QString>> MaterialsOfSubType(int lampType, int lampSubType);
QList<std::pair<int, QString>> MaterialDtlsOfSubType(int lampType, int lampSubType, int materialID);

// The stored levels (lamp channel, level) of the detail for the sub-type, by channel.
QList<std::pair<int, int>> MaterialDtlLevels(const TDMXMaterialDtlKey& detail);
// The detail has stored levels for the sub-type.
bool IsMaterialDtlStored(const TDMXMaterialDtlKey& detail);
// Stores the levels (lamp channel, level) as the detail's only levels for the sub-type, the material and the
// detail marked as in use for it; one transaction, false (nothing changed) when a statement failed.
bool SaveMaterialDtlLevels(const TDMXMaterialDtlKey& detail, const QList<std::pair<int, int>>& levels);

// The first detail (by stored channel, then code) of the material whose stored levels equal the scene's levels
// of the lamp at the start address on every stored channel the scene holds; nullopt when none does, or when the
// scene holds none of the material's channels.
std::optional<int> MatchingMaterialDtl(const TDMXSceneKey& scene, int lampType, int lampSubType, int materialID,
                                       int startAddr);
// Writes the detail's stored levels into the scene editor's rows of the lamp at the start address (marked as
// holding a level); a channel the scene has no row for is left out. Stops at the first failing statement: false.
bool ApplyMaterialDtl(const TDMXSceneKey& scene, const TDMXMaterialDtlKey& detail, int startAddr);
