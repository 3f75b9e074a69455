// frmDMX's channel page as the key remark and threshold dialogs read and refresh it (IPanelKeyPageLink).

#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QSignalBlocker>

// Row 0 is the header, so entry i of the result belongs to grid row i + 1, the same mapping
// SetKeyColumn uses to write texts back.
std::vector<TPanelKeyRow> TfrmDMX::KeyRows() const
{
    const TZanStringGrid* grid = tabsheetKeyFun->strgrdKeyInKey;
    std::vector<TPanelKeyRow> rows;
    for (int row = 1; row < grid->RowCount(); ++row)
        rows.push_back({grid->Cells(1, row), grid->Cells(2, row), grid->Cells(3, row), QString()});
    return rows;
}

QString TfrmDMX::ShownKeyText() const
{
    return tabsheetKeyFun->lblKeyValueInKey->text();
}

quint8 TfrmDMX::KeysPerPage() const
{
    return DMXEditorState().DMXChannelCount;
}

void TfrmDMX::SelectKeyPageRow(int /*grid*/, int row)
{
    TZanStringGrid* grid = tabsheetKeyFun->strgrdKeyInKey;
    if (row < 1 || row >= grid->RowCount())
        return;
    {
        // Chosen quietly: the page's own selection handler follows once.
        const QSignalBlocker quiet(grid);
        grid->SetRow(row);
    }
    // Called directly, so the handler runs even when the row was already the current one and
    // SetRow changed nothing.
    tabsheetKeyFun->strgrdKeyInKeySelectCell(row);
}

void TfrmDMX::ReloadKeyListKeepingRow()
{
    // Taken before the reload, which can change the current row. If the new list is shorter,
    // SelectKeyPageRow ignores a row beyond its end.
    const int row = tabsheetKeyFun->strgrdKeyInKey->Row();
    tabsheetKeyFun->cboDeviceInKeyClick();
    SelectKeyPageRow(0, row);
}

void TfrmDMX::SetKeyColumn(int col, const QStringList& texts)
{
    TZanStringGrid* grid = tabsheetKeyFun->strgrdKeyInKey;
    for (int row = 1; row < grid->RowCount() && row <= texts.size(); ++row)
        grid->SetCells(col, row, texts.at(row - 1));
}
