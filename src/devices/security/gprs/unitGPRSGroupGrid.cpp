/*
 * Reads a range of groups into a grid part by part through the caller's two functions, and tells
 * which group a grid row stands for. Row 0 holds the captions, so groups begin at row 1.
 */
#include "devices/security/gprs/unitGPRSGroupGrid.h"

#include "foundation/text/zanConvert.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QScopeGuard>

int GPRSGroupNoOfRow(const TZanStringGrid* grid, int row, int groups)
{
    if (row < 1 || row >= grid->RowCount())
        return 0;
    const std::optional<int> group = TextToInt(grid->Cells(GPRSGroupNoCol, row));
    return group && *group >= 1 && *group <= groups ? *group : 0;
}

void PickGPRSGroupCells(TZanStringGrid* grid, int col)
{
    grid->setSelectionBehavior(col == GPRSGroupNoCol ? QAbstractItemView::SelectRows
                                                     : QAbstractItemView::SelectItems);
}

bool ReadGPRSGroupRows(TZanStringGrid* grid, TGauge* gauge, int first, int last, int parts,
                       const std::function<bool(int group, int part)>& readPart,
                       const std::function<void(int row, int group)>& showRow)
{
    // One row for the captions and one per group, both ends included: groups 3 to 5 need 4 rows.
    grid->SetRowCount(last - first + 2);
    ShowGauge(gauge, true);
    // The gauge goes away however the read ends, a part that fails included.
    const auto hideGauge = qScopeGuard([gauge] { ShowGauge(gauge, false); });
    // Groups 3 to 5 in 3 parts make 9 steps, so the first part moves the gauge to 11.
    const int steps = parts * (last - first + 1);
    int done = 0;
    for (int group = first; group <= last; ++group) {
        for (int part = 0; part < parts; ++part) {
            if (!readPart(group, part))
                return false;
            if (gauge)
                gauge->SetProgress(++done * 100 / steps);
        }
        // Rows count from the start of the range: with first 3, group 5 goes to row 3.
        showRow(group - first + 1, group);
    }
    if (grid->Row() < 1)
        grid->SetRow(1);
    return true;
}
