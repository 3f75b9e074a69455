#pragma once
// Scene levels and run times as the scene dialogs, the restore and the download hand them to a module: the level
// bytes of a scene write in row order, the 512-channel models' percent display, the relay states and the run-time
// texts of the scene grids.

#include "devices/dimmer/protocol/unitRecQueTexts.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The level bytes of a scene write: one byte a channel row of the zone, `rows` bytes in all, the k-th level
// (in channel order) as the k-th byte whatever its channel; levels beyond the rows are not sent and rows without
// a level carry 0. The module gives the k-th byte to the zone's k-th channel (its scene read then answers each
// level at its channel's place).
QByteArray QueLevelsInRowOrder(const std::vector<int>& levels, int rows);

// The preview payload of a show controller (the scene dialogs and the DMX material dialogs): the count of the
// bytes that follow (levels + 3, high byte first), the zone, the scene (high byte first) and the levels.
QByteArray ShowControllerPreviewPayload(int zoneNo, int queNo, const QByteArray& levels);

// A 512-channel model's level 0..255 shown as a percentage, and back; halves go to the even neighbour.
int QueLevelPercentOf(int level);
int QueLevelOfPercent(int percent);

// A relay channel's scene level: 0 off, 100 on, 50 (unchanged) for every other state or level.
int RelayLevelOfStatus(int status);

// A run time as the scene grids show it ("1:05", "1:05.3"; QueTimeText): the fields around ":" and ".", a
// missing or unreadable field 0.
TQueTime QueTimeOfText(const QString& text);
