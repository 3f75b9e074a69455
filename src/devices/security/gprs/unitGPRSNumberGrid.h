#pragma once
// The GPRS editor's number grids (the temporary numbers, the transfer numbers, the simple control's phones):
// column 1 the row number, column 2 the remark (at most 20 characters), column 3 the phone number (digits only,
// at most 16, whether typed or pasted: anything else is refused with the number check's message and emptied).

#include "devices/security/gprs/zanGPRSTypes.h"

#include <functional>
#include <QList>
#include <vector>

class TZanStringGrid;
class QWidget;

// `afterEdit` runs after every edit of a remark or number cell (the number checked first).
TZanStringGrid* NewGPRSNumberGrid(const char* name, QWidget* parent, int rows,
                                  std::function<void(int row)> afterEdit = {});
// Rows 1..n: the row number, the remark and the number of entries[first + r - 1].
void ShowGPRSNumbers(TZanStringGrid* grid, const std::vector<TPhoneInfo>& entries, int first);
// The rows' remarks and numbers, trimmed, row 1 first.
std::vector<TPhoneInfo> GPRSNumbersOf(const TZanStringGrid* grid);

// The copy boxes of a grid: the current row's text of each column into every row.
void CopyColumnsOfCurrentRow(TZanStringGrid* grid, const QList<int>& columns);

// The grid's remark and number columns.
constexpr int GPRSRemarkCol = 2;
constexpr int GPRSNumberCol = 3;
