/*
 * Builds and fills the controls the editor's pages have in common, and turns combo items and grid
 * clicks into modules and row choices. A page creates its grid with NewQueStringGrid, sizes it
 * with LayOutQueStringGrid, which passes the widths to SetGridColumnWidths, and attaches its
 * handler with ConnectQueRowChoice. That handler is held back while the host is busy, so a
 * program's own refill does not count as a choice.
 */
#include "devices/dimmer/unitQuePageKit.h"

#include "ui/zanComboHelpers.h"
#include "foundation/zanConvert.h"
#include "ui/zanForm.h"
#include "ui/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cmath>

void SetGridColumnWidths(TZanStringGrid* grid, const std::vector<std::pair<int, double>>& widths)
{
    // Column 0 is taken off first: a grid 500 wide with a column 0 of 20 leaves 480, and a
    // fraction of 0.25 gives 120.
    const int room = grid->width() - grid->ColWidths(0);
    for (const auto& [col, fraction] : widths) {
        if (col >= grid->ColCount())
            continue;
        if (fraction < 0) {
            grid->setColumnHidden(grid->TableCol(col), true);
            continue;
        }
        // An earlier call may have hidden the column, so it is shown again before it gets its
        // width.
        grid->setColumnHidden(grid->TableCol(col), false);
        grid->SetColWidths(col, int(std::nearbyint(room * fraction)));
    }
}

TQueModule ParseQueModule(const QString& comboText)
{
    const QString text = comboText.trimmed();
    TQueModule module;
    // A missing or non-numeric part gives 0.
    module.SubNetID = quint8(GetSubString(text, 1, "-").toUInt());
    module.DeviceID = quint8(GetSubString(text, 2, "-").toUInt());
    module.Model = GetSubString(text, 3, "-");
    return module;
}

void ChooseModuleOnPage(QComboBox* combo, const QString& deviceText)
{
    combo->setCurrentIndex(GetItemIndexIncboCtrl(combo, deviceText, false, 2));
    // setCurrentIndex does not emit activated, so it is emitted by hand; the handler then runs
    // even if this item was already chosen.
    emit combo->activated(combo->currentIndex());
}

void AddComboItemKeepingChoice(QComboBox* combo, const QString& item)
{
    // Qt selects the first item added to an empty combo; restoring the old index, -1 in that case,
    // keeps it without a choice.
    const int shown = combo->currentIndex();
    combo->addItem(item);
    combo->setCurrentIndex(shown);
}

void AddQuePage(QTabWidget* pages, QWidget* page, const char* name)
{
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, QString());
}

TZanStringGrid* NewQueStringGrid(const char* name, QGroupBox* box)
{
    auto* grid = NewControl<TZanStringGrid>(name, box);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void LayOutQueStringGrid(TZanStringGrid* grid, QGroupBox* box, const QStringList& titles,
                         const std::vector<double>& widths, int heightCut)
{
    grid->setGeometry(8, 20, box->width() - 16, box->height() - heightCut);
    grid->SetColCount(int(titles.size()) + 1);
    grid->SetRowCount(2);
    for (int col = 1; col <= titles.size(); ++col)
        grid->SetCells(col, 0, titles[col - 1]);
    std::vector<std::pair<int, double>> byColumn;
    int col = 0;
    for (double fraction : widths)
        byColumn.emplace_back(++col, fraction);
    // Comes last, because columns beyond ColCount are skipped and the fractions need the grid's
    // final width.
    SetGridColumnWidths(grid, byColumn);
}

IQueDataPageHost::TPageDevice ParsePageDevice(const QString& comboText)
{
    const TQueModule module = ParseQueModule(comboText);
    return {module.SubNetID, module.DeviceID, module.Model};
}

void ConnectQueRowChoice(QObject* context, const IQueEditorHost& host, TZanStringGrid* grid,
                         const std::function<void(int row)>& choose)
{
    // A click chooses on release; the keyboard moves the current cell while no mouse button is down.
    QObject::connect(grid, &QTableWidget::cellClicked, context, [&host, grid, choose](int row, int) {
        if (!host.IsBusy())
            choose(grid->GridRow(row));
    });
    // Passes on keyboard moves to another row only: a sideways move keeps the row, a lost current
    // cell gives -1, and a pressed button means cellClicked will follow.
    QObject::connect(grid, &QTableWidget::currentCellChanged, context,
                     [&host, grid, choose](int row, int, int previousRow, int) {
                         if (!host.IsBusy() && row >= 0 && row != previousRow && grid->hasFocus()
                             && QApplication::mouseButtons() == Qt::NoButton)
                             choose(grid->GridRow(row));
                     });
}

QString QueRecordText(const QTableView* grid, int col)
{
    const QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0)
        return QString();
    // Without a current row the index is -1, so the first record is read.
    const int row = std::max(grid->currentIndex().row(), 0);
    return model->index(row, col).data().toString();
}
