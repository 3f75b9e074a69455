#pragma once
// The scenes chosen for the backup of dimmer, relay and show-controller modules, kept in the project tables
// tmpNeedBKDevice (one BKDIndex per device address and type) and tmpNeedBKQue (one row per scene of a zone that
// was ever ticked or unticked; a missing row counts as not chosen). The rows stay from run to run.

#include <QList>
#include <QtGlobal>

// The device's BKDIndex; a device seen for the first time gets the highest one + 1 (1 in an empty table).
// 0 when the table could not be read or written.
int FindOrAddBackupDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType);

// One scene of a zone chosen or not: its row is updated, or inserted when it is missing.
bool SetSceneChosen(int bkdIndex, int zone, int scene, bool chosen);
// Scenes first..last of a zone chosen, rows updated or inserted, in one transaction.
bool ChooseScenes(int bkdIndex, int zone, int first, int last);
// Every scene of a zone that has a row no longer chosen; no row is added.
bool UnchooseZone(int bkdIndex, int zone);
// The chosen scenes of a zone, in order.
QList<int> ChosenScenes(int bkdIndex, int zone);
