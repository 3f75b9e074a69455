#pragma once
// The rules of the stand-alone designer's target grids (a room scene's and a special scene's), columns 1 to 8:
// index, remark, sub-net, device, control type, Param1, Param2, run time. A new target's cells, the column fill,
// and the target a row stands for when it is saved.

#include <QStringList>
#include <optional>

struct TSceneInfo;

namespace StandaloneTargetRules
{

enum TCol : int { IndexCol = 1, RemarkCol, SubNetCol, DeviceCol, ControlCol, Param1Col, Param2Col, RunTimeCol };
inline constexpr int ColCount = 8;

// The column titles of columns 1 to 8.
const QStringList& ColumnTitles();
// The control types a target grid offers.
const QStringList& TargetControlNames();
// The cells of a new target: the smallest index from 1 that `usedIndexes` lacks, an empty remark, sub-net 1,
// device `device`, a light at level 100, Param1 1 and run time 0:0.
QStringList NewTargetCells(const QStringList& usedIndexes, int device);
// How many targets a count adds to a grid of `targets`: the count, but never beyond the most a scene holds.
int TargetsToAdd(int targets, int count);
// The column fill of `column` from the current row `from` (index into `rows`, each rows 1 to 8 as index col - 1):
// kind 0 copies the row's value into every row, 1 writes into each following row the value above plus 1, 2
// minus 1 (kept within 0 to 255); a value that is not a number is copied as it is by 0 and not counted by 1, 2.
void FillColumn(QList<QStringList>& rows, int from, int column, int kind);
// The target of a row; nothing, with the reason in *fault, when a number, a name or the run time does not read.
std::optional<TSceneInfo> TargetOfCells(const QStringList& cells, QString* fault);

} // namespace StandaloneTargetRules
