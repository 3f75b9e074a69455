#pragma once
// Where a module backup's rows go: a zone, channel, wiring position, fire target, scene, sequence and step each
// name one place, and a zone's channels and a sequence's steps are as many as their zone and sequence count.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The output positions the wiring table places channels on, and the hotel module's fire targets (0 to 3).
inline constexpr int ModuleWiredPositions = 512;
inline constexpr int HotelFireTargets = 4;

// The zones a module has: the highest zone number its zone editor gives the model, and no more than its channels
// (a zone is there when a channel carries it).
int ModuleZonePlaces(quint8 deviceArea, int channels);
// The sequences a zone has: 1 and 2 on the relays, the model's places on the types that keep their sequences in
// one zone (6 on the 602, one a channel on the others), the 99 places of a zone otherwise.
int ModuleSequencePlaces(quint8 deviceArea, quint16 deviceType, int channels);

// The key columns of the module tables and the places the model has for each: zones, channels (a zone's channels
// numbered from 1), wiring positions 1 to 512, the hotel module's fire targets 0 to 3, scenes 0 to the highest,
// a scene's levels by channel, sequences and their steps.
std::vector<TBackupRowPlaces> ModuleRowPlaces(quint8 deviceArea, quint16 deviceType, int channels);

// The first row the writes need that the backup lacks (other/00431) or that lies beyond its count (other/00403):
// a zone's channels numbered (ChnsNO) from 1 to its channel count (QtyChns), as the zone configuration's read
// stores them (a channel left out would leave its zone and go out with no values), a sequence's steps from 1 to
// its step count, the scene of a level row (its levels would not go out). An empty text when nothing lacks; may
// throw EZanError.
QString ModuleRowsMissing(QSqlDatabase backup, const QString& key);
