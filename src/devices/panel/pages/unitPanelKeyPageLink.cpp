// frmPanel's key page as the key dialogs read and refresh it (IPanelKeyPageLink).

#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QSignalBlocker>

// Lets the key dialogs read and refresh the key page without touching its widgets. Grid rows are
// used from 1 up, while the lists passed in and out start at 0, so list entry 0 belongs to row 1.
// Choosing a row or reloading is handed on to the page object; the paging and wireless answers
// come straight from state_.
std::vector<TPanelKeyRow> TfrmPanel::KeyRows() const
{
    const TZanStringGrid* grid = tabsheetKeyFun->strgrdKeyInKey;
    std::vector<TPanelKeyRow> rows;
    for (int row = 1; row < grid->RowCount(); ++row)
        rows.push_back({grid->Cells(1, row), grid->Cells(2, row), grid->Cells(3, row), grid->Cells(4, row)});
    return rows;
}

QString TfrmPanel::ShownKeyText() const
{
    return tabsheetKeyFun->lblKeyValueInKey->text();
}

void TfrmPanel::SelectKeyPageRow(int grid, int row)
{
    TZanStringGrid* strgrd = grid == PanelKeyPage ? tabsheetKeyFun->strgrdKeyInKey : tabsheetKeyFun->strgrdKeyFunInKey;
    if (row >= 1 && row < strgrd->RowCount()) {
        // The row is chosen quietly: the page's own reload follows once.
        const QSignalBlocker quiet(strgrd);
        strgrd->SetRow(row);
    }
    // Runs for an out-of-range row too, with the grid's own selection left as it was.
    tabsheetKeyFun->StrgrdOnSelectCell(grid, row);
}

void TfrmPanel::ReloadKeyListKeepingRow()
{
    tabsheetKeyFun->ReloadKeyListKeepingRow();
}

quint8 TfrmPanel::KeyPage() const
{
    return state_.PanelCurPage;
}

quint8 TfrmPanel::KeysPerPage() const
{
    return state_.PanelKeysPerPage;
}

int TfrmPanel::PageKeyOffset() const
{
    // A page range that starts at key 9 gives 8, the amount to add to a row number.
    return tabsheetKeyFun->PageKeyRange().first - 1;
}

bool TfrmPanel::IsWirelessKeyPage() const
{
    return state_.IsWirelessPanel;
}

quint8 TfrmPanel::KeyPageRemoteIndex() const
{
    return state_.IsWirelessPanel ? state_.PanelRemoteIndex : quint8(0);
}

void TfrmPanel::SetKeyColumn(int col, const QStringList& texts)
{
    TZanStringGrid* grid = tabsheetKeyFun->strgrdKeyInKey;
    // Stops at the shorter of grid and list, so rows beyond the list keep their text.
    for (int row = 1; row < grid->RowCount() && row <= texts.size(); ++row)
        grid->SetCells(col, row, texts.at(row - 1));
}
