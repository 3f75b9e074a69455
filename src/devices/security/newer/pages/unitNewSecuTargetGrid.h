#pragma once
// The target grids of the newer security module editor's pages (asgCD1 buzzer, asgCD2 dial, asgCD3 arming,
// asgCD4 alarm, asgCD5 vacation, asgCD6 defence): the read of targets From..To, one request a target, each answer
// left by the reply entry in SecurityTargetBuffer (byte 4 the target's number) and shown in row number - From + 1.
// The read stops at the first request that fails, so the grid keeps the rows read before it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

class TZanStringGrid;

// The highest target a page's grid holds: the buzzer and dial lists have 8 targets, the other lists 32.
constexpr int NewSecuShortListTargets = 8;
constexpr int NewSecuLongListTargets = 32;

// Sends the page's read of one target (its number, 1-based); true when the module answered.
using TNewSecuTargetRequest = std::function<bool(quint8 targetNumber)>;

// The read of one target by the newer module's operation `op`: the payload is `head` (the area, and the item the
// list belongs to where it has one) followed by the target's number.
TNewSecuTargetRequest NewSecuOperationTargetRead(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& head,
                                                 const QString& caption);

// Reads targets from..to of `area` into the grid (NewSecuAreaNo set first, as the reply entry takes only that
// area's answers). A range the list cannot hold (from below 1, to above `lastTarget`, to below from) is refused
// with nothing sent and the grid left as it was: -1. Otherwise the number of targets read whole.
int ReadNewSecuTargetGrid(TZanStringGrid* grid, quint8 area, int from, int to, int lastTarget,
                          const TNewSecuTargetRequest& request, const QString& caption);
