#pragma once
// A scene's levels go out one byte a level row in channel order, and the module lays them on its zone's channels
// in turn: a scene of the backup whose rows do not match its zone's channels one to one would put levels on
// other channels, so the restore refuses it before anything is written.

#include <QSqlDatabase>
#include <QString>

// The refusal (other/00415 or 00416) of the first scene the restore sends (a tmpQue row with level rows) that
// lacks a level row for a channel of its zone, holds one twice or holds one of a channel outside the zone; an
// empty text when every such scene matches. May throw EZanError like every backup select (zanDownloadRows).
QString SceneLevelRowsRefusal(QSqlDatabase backup, const QString& key);
