/*
 * Lets one grid row at a time be edited through a frequency box and a name box laid over its
 * cells. Show picks the row and loads its texts, and Place lays the boxes over the cells again
 * after scrolling or a column resize. The page's exits hand edited text back through Take, which
 * writes the cell and marks the row. All of these share row_, where anything below 1 means no row,
 * since row 0 holds the titles.
 */
#include "ui/deviceviews/zanStationListBoxes.h"

#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

TStationListBoxes::TStationListBoxes(TZanStringGrid* grid, int stations, QLineEdit* frequency, QLineEdit* name,
                                     std::function<void()> frequencyExit, std::function<void()> nameExit)
    : QObject(grid),
      grid_(grid),
      frequency_(frequency),
      name_(name),
      frequencyExit_(std::move(frequencyExit)),
      nameExit_(std::move(nameExit))
{
    grid->SetColCount(4);
    grid->SetRowCount(stations + 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    frequency->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), frequency));
    name->setMaxLength(NameChars);
    frequency->hide();
    name->hide();
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
    new TEditorExitFilter(frequency, frequencyExit_);
    new TEditorExitFilter(name, nameExit_);
}

bool TStationListBoxes::IsEditing() const
{
    // isHidden() tells only whether the box itself was hidden, so an edit still counts while the
    // surrounding page is not on screen.
    return row_ >= 1 && !frequency_->isHidden();
}

void TStationListBoxes::RunExits()
{
    if (!IsEditing())
        return;
    frequencyExit_();
    nameExit_();
}

void TStationListBoxes::Show(int row)
{
    // Must come before row_ and the texts change: Take writes to row_, so a later exit would put
    // the old row's texts into the new row.
    RunExits();
    row_ = row;
    frequency_->setText(grid_->Cells(FrequencyCol, row).trimmed());
    name_->setText(grid_->Cells(NameCol, row).trimmed());
    frequency_->show();
    name_->show();
    Place();
}

void TStationListBoxes::Hide()
{
    frequency_->hide();
    name_->hide();
    row_ = -1;
}

void TStationListBoxes::Place()
{
    if (row_ < 1)
        return;
    PlaceOverCell(frequency_, grid_, FrequencyCol, row_);
    PlaceOverCell(name_, grid_, NameCol, row_);
}

bool TStationListBoxes::Take(int col, const QString& text)
{
    if (marks_.empty() || row_ < 1 || std::size_t(row_) > marks_.size() || text == grid_->Cells(col, row_))
        return false;
    // Marks count from 0 and rows from 1, so row 1 uses marks_[0].
    marks_[std::size_t(row_ - 1)] = 1;
    grid_->SetCells(col, row_, text);
    return true;
}

bool TStationListBoxes::IsMarked(int row) const
{
    return row >= 1 && std::size_t(row) <= marks_.size() && marks_[std::size_t(row - 1)] != 0;
}

void TStationListBoxes::Unmark(int row)
{
    if (row >= 1 && std::size_t(row) <= marks_.size())
        marks_[std::size_t(row - 1)] = 0;
}
