/*
 * Decides by source type whether the target grid has a valid column, and sets its titles and
 * widths to match. LayOutTargetGrid sets the column count first and sizes the columns last,
 * because SizeTargetColumns reads that count back from the grid.
 */
#include "devices/targets/pages/zanTargetGridLayout.h"

#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"

#include <array>
#include <cmath>

bool HasValidColumn(quint16 sourceType)
{
    return sourceType == 33 || sourceType == 120 || sourceType == 122 || sourceType == 123
           || (sourceType >= 125 && sourceType <= 133);
}

bool HasValidInThirdColumn(quint16 sourceType)
{
    return sourceType == 86 || sourceType == 87 || sourceType == 149 || (sourceType >= 275 && sourceType <= 281);
}

void LayOutTargetGrid(TZanStringGrid* grid, quint16 sourceType)
{
    const bool withValid = HasValidColumn(sourceType);
    grid->SetColCount(withValid ? 9 : 8);
    grid->SetFixedRows(1);
    grid->SetRowCount(2);
    grid->SetCells(1, 0, GetLanguageText("frmSensorTouchPoint", "03312"));
    grid->SetCells(2, 0, GetLanguageText("frmSensorTouchPoint", "03313"));
    grid->SetCells(3, 0, GetLanguageText("frmSensorTouchPoint", "03314"));
    grid->SetCells(4, 0, GetLanguageText("frmSensorTouchPoint", "03315"));
    grid->SetCells(5, 0, GetLanguageText("frmSensorTouchPoint", "03316"));
    grid->SetCells(6, 0, GetLanguageText("frmSensorTouchPoint", "03317"));
    if (withValid) {
        grid->SetCells(7, 0, GetLanguageText("frmQueControl", "00646"));
        grid->SetCells(8, 0, GetLanguageText("frmSensorTouchPoint", "03320"));
    } else {
        // Without the valid column the last title moves up from column 8 to column 7.
        grid->SetCells(7, 0, GetLanguageText("frmSensorTouchPoint", "03319"));
    }
    SizeTargetColumns(grid, sourceType);
}

void SizeTargetColumns(TZanStringGrid* grid, quint16 sourceType)
{
    static constexpr std::array<double, 8> validParts{8, 10, 10, 20, 10, 17, 15, 10};
    static constexpr std::array<double, 7> plainParts{12, 10, 10, 17, 16, 15, 19};
    // The count is checked too, so the nine-column shares are used only on a grid that really has
    // nine columns.
    const bool withValid = HasValidColumn(sourceType) && grid->ColCount() == 9;
    // Shares are percentages of this room: with 800 pixels a share of 12 gives 96. Each width is
    // rounded on its own, so the sum can differ from the room by a few pixels.
    const int room = grid->width() - grid->ColWidths(0) - 4;
    for (int col = 1; col < grid->ColCount() && col <= (withValid ? 8 : 7); ++col) {
        const double part = withValid ? validParts[col - 1] : plainParts[col - 1];
        grid->SetColWidths(col, int(std::lround(room * part / 100.0)));
    }
}
