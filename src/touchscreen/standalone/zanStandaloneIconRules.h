#pragma once
// The rules of the stand-alone designer's icon property grid (rows 1 to 9: ID, tool, remark, sub-net, device,
// control type, parameter 1, parameter 2, run time): which rows an icon of each tool may edit and with which
// editor, how a changed grid is set right, and the icon the grid stands for when it is saved.

#include "touchscreen/standalone/zanStandaloneCellDelegate.h"

#include <QStringList>
#include <optional>

struct TRmIcon;

namespace StandaloneIconRules
{

enum TRow : int { IdRow = 1, ToolRow, RemarkRow, SubNetRow, DeviceRow, ControlRow, Param1Row, Param2Row, RunTimeRow };
inline constexpr int RowCount = 9;

// The labels of rows 1 to 9.
const QStringList& RowLabels();

// `cells` holds rows 1 to 9 (index row - 1). An empty grid (no icon loaded), rows 1 and 2, a cell showing
// "N/A" and the rows the icon's tool does not set are not editable.
TStandaloneCellEditor RowEditor(const QStringList& cells, int row);
// After an edit, by the control type of row 6: a light's level 0 to 100 (else 100) and a run time shown,
// a UV switch's OFF/ON (else OFF), a curtain's state (else Open), an air conditioner's or security's value 0 to
// 240 (else 0); every type but a light shows no run time.
void SetRight(QStringList& cells);
// The icon of room `room` the cells stand for; nothing, with the reason in *fault, when a number, the run time
// or a name does not read.
std::optional<TRmIcon> IconOfCells(const QString& room, const QStringList& cells, QString* fault);

} // namespace StandaloneIconRules
