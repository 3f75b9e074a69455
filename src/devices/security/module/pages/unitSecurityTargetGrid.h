#pragma once
// The target grids the arming, alarm-command, vacation and advanced pages of the basic security module editor
// share: eight columns (number, sub-net, device, kind, two parameters, run time) under one heading row, and the
// read of targets From..To into them, one request a target.
//
// The read stops at the first request that fails, so the grid keeps the rows read before it and never shows
// another module's rows. A page whose module may answer for another target first sends its request again while
// SecurityTargetInfo byte 4 is not the target asked for, at most SecurityTargetEchoTries times; then the read
// stops with public/99915.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <span>

class TZanStringGrid;

constexpr int SecurityTargetGridColumns = 8;
constexpr int SecurityTargetEchoTries = 4;

// The grid's columns and heading row (frmPanel/00285, frmSensorTouchPoint/03313-03317 and 03319).
void InitSecurityTargetGrid(TZanStringGrid* grid);
// The cells from row 1 and column 1 on emptied.
void ClearTargetGrid(TZanStringGrid* grid);

// Sends the page's read of one target (its index: number - 1); true when the module answered.
using TSecurityTargetRequest = std::function<bool(quint8 targetIndex)>;

// Where a module's target reply leaves the target: the record (bytes 4..11 the target, byte 4 its number) and
// whether byte 4 counts from 0 (the 3055: number - 1) or from 1 (the newer modules: the number itself).
struct TSecurityTargetRecord {
    std::span<quint8> Bytes;
    bool ZeroBased = true;
};

// Reads targets from..to (1-based) into the grid, each answer taken from `record`, as below.
int ReadTargetGridFrom(TZanStringGrid* grid, int from, int to, TSecurityTargetRecord record,
                       const TSecurityTargetRequest& request, bool repeatUntilEcho, const QString& caption);

// Reads targets from..to (1-based) into the grid emptied first, with to - from + 1 data rows (none when `to` is
// below `from`: nothing is sent). The number of targets read whole.
int ReadSecurityTargetGrid(TZanStringGrid* grid, int from, int to, const TSecurityTargetRequest& request,
                           bool repeatUntilEcho, const QString& caption);
