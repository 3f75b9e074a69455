#pragma once
// Where a sensor backup's rows go: the blocks and targets of a switch or linear sensor under the sensor type of
// its blocks, and the inputs of a 12-channel sensor, whose switch types and modes go out as one list.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>

// The blocks whose targets a switch sensor's restore writes (0 and 1), and a linear sensor's blocks (0 to 7).
int SensorBackupBlocks(bool switchSensor);

// The places of the sensor tables' rows and the places the model has for each key column: a type row by sensor
// type (the byte the sensor answers) and action type (0 or 1), a block by sensor type and block (SensorBackupBlocks),
// a target by sensor type, block and object (0 to the objects the backup reads less 1, SensorObjectLimit), or by
// block and object on the types with the short target record.
std::vector<TBackupRowPlaces> SensorRowPlaces(quint16 deviceType);
// A 12-channel sensor's input states by input and state, its targets by input, state and object: the on (1) and
// off (0) states of the inputs of its channels (0 to `channels` - 1) with their objects 0 to 98 (0 to 3 on type
// 113), and on the types 94 and 116 the analog inputs 4 to 13, whose row is state 2 and whose objects 0 to 9 are
// those of their off state.
std::vector<TBackupRowPlaces> TwelveSensorRowPlaces(quint16 deviceType, int channels);

// A block of another sensor type than the backup's lowest block, or a target of another one where the target
// record carries the sensor type the restore sends (not on 80 and 81): it would be passed over. The refusal
// (other/00403), or an empty text; may throw EZanError (zanDownloadRows).
QString SensorTypesDisagree(QSqlDatabase backup, const QString& key, quint16 deviceType);

// The first of a linear sensor's blocks 0 to 7 of its sensor type that the backup lacks (other/00431): the backup
// reads all eight, and a block left out would keep the level the target held. An empty text when none lacks.
QString LinearSensorLacksBlock(QSqlDatabase backup, const QString& key, quint16 deviceType);

// The first input of the target type (0 to its channel count - 1) without the row of its on state, which holds
// the switch type and mode the restore sends for every input (other/00431), or an empty text.
QString TwelveSensorLacksInput(QSqlDatabase backup, const QString& key, quint16 deviceType);
