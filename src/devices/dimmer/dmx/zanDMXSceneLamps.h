#pragma once
// What the DMX scene editor keeps in the working tables besides the scene write: the lamps of the library placed
// in a zone, the scene copies it edits (tmpEditQueBright) filled from the device's working copy, scene and lamp
// levels pasted from one scene onto another, and a lamp's recorded material details (tblCurLampConfig) copied to
// another lamp. A scene is one of a zone of a device in tmpDevice (TDMXSceneKey). Every value is bound.

#include "devices/dimmer/dmx/zanDMXMaterialStore.h"

#include <QList>
#include <QString>

// A lamp of the library whose start address is a channel of the zone.
struct TDMXSceneLamp {
    int LampType = 0;
    int LampSubType = 0;
    QString SubTypeName;
    QString LampTypeName;
    int QtyChns = 0;
    int StartAddr = 0;
};

// The lamps of the library (every sub-type at each of its start addresses) that start on a channel of the zone in
// tmpChns, by lamp type, sub-type and start address.
QList<TDMXSceneLamp> LampsOfZone(const QString& dIndex, int zoneNo);

// The scene's copy holds loaded levels (IsHadUpdatedQtyBright) in tmpEditQueBright, resp. in tmpQueBright.
bool HasEditedQueLevels(const TDMXSceneKey& scene);
bool IsExistedQueBrightFrmTmp(const TDMXSceneKey& scene);
// The scene's loaded levels of tmpQueBright become its only rows in tmpEditQueBright; one transaction, false
// (nothing changed) when a statement failed.
bool UpdateTmpQueBrightToTmpEdit(const TDMXSceneKey& scene);

// The levels of the `from` scene's channels onto the same channels of the `to` scene, which keeps the channels it
// has no copied level for; one transaction, false (nothing changed) when a statement failed.
bool PasteQueLevels(const TDMXSceneKey& from, const TDMXSceneKey& to);

// A lamp of a scene: its sub-type, channel count and start address.
struct TDMXLampOfScene {
    int LampType = 0;
    int LampSubType = 0;
    int QtyChns = 0;
    int StartAddr = 0;
};
// Lamp channel n of `from` (channel from.StartAddr + n - 1 of `fromScene`) onto lamp channel n of `to` in
// `toScene` (rows the target scene lacks are not added), and the target lamp's recorded material details replaced
// by those of the copied lamp (removed when it has none); one transaction, false (nothing changed) when a
// statement failed.
bool PasteLamp(const TDMXSceneKey& fromScene, const TDMXLampOfScene& from, const TDMXSceneKey& toScene,
               const TDMXLampOfScene& to);
