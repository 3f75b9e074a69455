#pragma once
// Where a module backup's rows go: a zone, channel, wiring position, fire target, scene, sequence and step each
// name one place, and a zone's channels and a sequence's steps are as many as their zone and sequence count.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>

// The key columns of the module tables whose rows go out by key (a scene's level rows: zanSceneLevelRows.h).
std::vector<TBackupRowPlaces> ModuleRowPlaces();

// The first row the writes need that the backup lacks (other/00431) or that lies beyond its count (other/00403):
// a zone's channels numbered (ChnsNO) from 1 to its channel count (QtyChns), as the zone configuration's read
// stores them (a channel left out would leave its zone and go out with no values), a sequence's steps from 1 to
// its step count, the scene of a level row (its levels would not go out). An empty text when nothing lacks; may
// throw EZanError.
QString ModuleRowsMissing(QSqlDatabase backup, const QString& key);
