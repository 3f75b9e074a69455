#pragma once
// Where a panel backup's rows go: a key of a page, a key's target and an HVAC object each name one place, and
// the restore sends a page's key modes as one list and its remarks to the keys in row order, so the keys of a
// page it writes must run from 1 without a gap.

#include "backup/zanRestoreChecks.h"

#include <QSqlDatabase>
#include <QString>

// The key columns of the panel tables: a key by its page (remote address) and number, on the wired panels by
// its number alone (their restore reads every page's rows as one), a target by its key and function as well, an
// HVAC object by its kind and place.
std::vector<TBackupRowPlaces> PanelRowPlaces(bool paged);

// The first key below a page's highest that the page lacks (other/00431), on the pages the restore writes: 0 to 3
// on a paged type with state saving, else page 0, every page's rows taken as one on the wired panels. Without it
// every later key's mode and remark would go to the key before. An empty text when none lacks; may throw
// EZanError.
QString PanelKeyMissing(QSqlDatabase backup, const QString& key, quint16 deviceType);
