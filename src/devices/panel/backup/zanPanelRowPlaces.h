#pragma once
// Where a panel backup's rows go: a key of a page, a key's target and an HVAC object each name one place, and
// the restore sends a page's key modes as one list and its remarks to the keys in row order, so the keys of a
// page it writes must run from 1 without a gap.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The key columns of the panel tables and the places the model has for each: a key by its page (remote address
// 0 to 3) and number, on the wired panels by its number alone (their restore reads every page's rows as one),
// numbered 1 to the keys the type's backup reads of a page; a target by its key and function as well, functions 1
// to 99 on the types with 99 key objects, else 1 to 8 on a key whose mode is a combination, 1 on the others, and
// 50 on the keys of modes 8 and 10; an HVAC object by its kind (1 to 6) and item (1 to 55 of kinds 1, 5 and 6, 1
// to 4 of kinds 2 and 3, 1 and 2 of kind 4).
std::vector<TBackupRowPlaces> PanelRowPlaces(quint8 deviceArea, quint16 deviceType, int capacity);

// The first key below a page's highest that the page lacks (other/00431), on the pages the restore writes: 0 to 3
// on a paged type with state saving, else page 0, every page's rows taken as one on the wired panels. Without it
// every later key's mode and remark would go to the key before. An empty text when none lacks; may throw
// EZanError.
QString PanelKeyMissing(QSqlDatabase backup, const QString& key, quint16 deviceType);
