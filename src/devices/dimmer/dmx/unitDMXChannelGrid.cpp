/*
 * Keeps a count box, a grid and two floating editors in step. A valid count lays out the rows,
 * selecting a row places both editors over it, and leaving an editor writes its value back to the
 * row held in editRow_. Until the owner collects the result with Rows(), the grid cells are the
 * only store of what was typed. To show stored channels, the count must be set first, because
 * ShowChannels fills only rows that exist.
 */
#include "devices/dimmer/dmx/unitDMXChannelGrid.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "foundation/text/zanCheck.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int LampChannelCol = 1;
constexpr int LevelCol = 2;
constexpr int PropertyCol = 3;
constexpr int MaxChannels = 512;

// Tests for a change level of 1 to 100; `show` decides whether IsNumeric reports a refusal itself.
bool IsLevel(const QString& text, bool show)
{
    return IsNumeric(text.trimmed(), true, 1, 100, show);
}

} // namespace

TDMXChannelGrid::TDMXChannelGrid(QLineEdit* countBox, TZanStringGrid* grid, const char* levelEditorName,
                                 const char* propertyListName, double levelWidth, std::function<QString()> badCount,
                                 std::function<QString()> caption)
    : QObject(grid), CountBox(countBox), Grid(grid), levelWidth_(levelWidth), badCount_(std::move(badCount)),
      caption_(std::move(caption))
{
    Grid->SetColCount(4);
    Grid->SetRowCount(2);
    Grid->SetEditing(false);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    LevelEditor = NewControl<QLineEdit>(levelEditorName, Grid->viewport());
    PropertyList = NewControl<QComboBox>(propertyListName, Grid->viewport());
    HideEditors();
    connect(CountBox, &QLineEdit::textChanged, this, [this] { CountChange(); });
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row) { SelectCell(Grid->GridRow(row)); });
    // Clicking the cell that is already current changes no current cell, so this second connection
    // brings hidden editors back.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int row) { SelectCell(Grid->GridRow(row)); });
    connect(LevelEditor, &QLineEdit::textEdited, this, [this] { LevelChange(); });
    new TEditorExitFilter(LevelEditor, [this] { LevelExit(); });
    new TEditorExitFilter(PropertyList, [this] { PropertyExit(); });
    // A property picked from the list is taken at once as well, so a click elsewhere in the grid cannot lose it.
    connect(PropertyList, &QComboBox::activated, this, [this] { PropertyExit(); });
}

void TDMXChannelGrid::LayOutColumns()
{
    // The shares of the grid's width leave a small rest: with a level width of 0.30 they add up to
    // 0.97.
    LayOutGridColumns(Grid, {0.20, levelWidth_, 0.47});
}

void TDMXChannelGrid::SetTitles(const QString& channelTitle, const QString& levelTitle, const QString& propertyTitle)
{
    Grid->SetCells(LampChannelCol, 0, channelTitle);
    Grid->SetCells(LevelCol, 0, levelTitle);
    Grid->SetCells(PropertyCol, 0, propertyTitle);
}

// Tests silently, since SelectCell also calls it just to learn whether the rows are valid;
// CountChange shows the message.
std::optional<int> TDMXChannelGrid::Count() const
{
    const QString text = CountBox->text().trimmed();
    if (!IsNumeric(text, true, 1, MaxChannels, false))
        return std::nullopt;
    return TextToInt(text);
}

void TDMXChannelGrid::CountChange()
{
    // An empty box is a normal step while retyping the count, so it gives no message and leaves
    // the rows alone.
    if (CountBox->text().trimmed().isEmpty())
        return;
    if (const std::optional<int> count = Count())
        SetRowCount(*count);
    else
        ShowMessageBox(badCount_(), caption_());
}

// Sets each level back to 1 but does not write the property column, so going from 4 channels to 6
// keeps the properties picked in rows 1 to 4. The editors are hidden first, because their row may
// disappear.
void TDMXChannelGrid::SetRowCount(int channels)
{
    HideEditors();
    Grid->SetRowCount(channels + 1);
    for (int row = 1; row <= channels; ++row) {
        Grid->SetCells(LampChannelCol, row, QString::number(row));
        Grid->SetCells(LevelCol, row, QStringLiteral("1"));
    }
}

void TDMXChannelGrid::SelectCell(int row)
{
    // The header row and a grid without a valid count offer nothing to edit.
    if (row < 1 || row >= Grid->RowCount() || !Count()) {
        HideEditors();
        return;
    }
    // From here on, both exit handlers write into this row.
    editRow_ = row;
    PlaceOverCell(LevelEditor, Grid, LevelCol, row);
    LevelEditor->setText(Grid->Cells(LevelCol, row).trimmed());
    LevelEditor->show();
    PlaceOverCell(PropertyList, Grid, PropertyCol, row);
    PropertyList->setCurrentIndex(GetItemIndexIncboCtrl(PropertyList, Grid->Cells(PropertyCol, row).trimmed(), true, 0));
    PropertyList->show();
}

void TDMXChannelGrid::LevelChange()
{
    const QString text = LevelEditor->text().trimmed();
    if (text.isEmpty() || IsLevel(text, true))
        return;
    LevelEditor->setFocus();
    LevelEditor->selectAll();
}

void TDMXChannelGrid::LevelExit()
{
    // Row 0 means that no cell is being edited, so there is nowhere to write.
    if (editRow_ < 1)
        return;
    // A refused level is replaced, not kept: leaving the editor with 150 shows the message and
    // stores 1.
    if (!IsLevel(LevelEditor->text(), true))
        LevelEditor->setText(QStringLiteral("1"));
    const QString level = LevelEditor->text().trimmed();
    if (Grid->Cells(LevelCol, editRow_) != level)
        Grid->SetCells(LevelCol, editRow_, level);
}

void TDMXChannelGrid::PropertyExit()
{
    if (editRow_ < 1)
        return;
    // With no property selected, the first in the list is taken, so leaving the editor gives the
    // row a property unless the list is empty.
    if (PropertyList->currentIndex() < 0 && PropertyList->count() > 0)
        PropertyList->setCurrentIndex(0);
    const QString property = PropertyList->currentText();
    if (Grid->Cells(PropertyCol, editRow_) != property)
        Grid->SetCells(PropertyCol, editRow_, property);
}

void TDMXChannelGrid::HideEditors()
{
    LevelEditor->hide();
    PropertyList->hide();
    editRow_ = 0;
}

void TDMXChannelGrid::Clear()
{
    HideEditors();
    CountBox->blockSignals(true);
    CountBox->clear();
    CountBox->blockSignals(false);
    for (int row = 1; row < Grid->RowCount(); ++row)
        for (int col = LampChannelCol; col <= PropertyCol; ++col)
            Grid->SetCells(col, row, QString());
}

void TDMXChannelGrid::ShowChannels(const QList<TDMXChannelShown>& channels)
{
    // Stops at the shorter of the two, the stored channels or the rows below the header.
    for (int i = 0; i < channels.size() && i + 1 < Grid->RowCount(); ++i) {
        Grid->SetCells(LampChannelCol, i + 1, QString::number(channels[i].ChnsNO));
        Grid->SetCells(LevelCol, i + 1, QString::number(channels[i].ChangeLevel));
        Grid->SetCells(PropertyCol, i + 1, channels[i].Property);
    }
}

int TDMXChannelGrid::FirstRowWithoutProperty() const
{
    for (int row = 1; row < Grid->RowCount(); ++row)
        if (Grid->Cells(PropertyCol, row).trimmed().isEmpty())
            return row;
    return 0;
}

// The channel number comes from the row's position, not from the text in column 1. A level that
// cannot be read as a number is stored as 1.
QList<TDMXChannelRow> TDMXChannelGrid::Rows() const
{
    QList<TDMXChannelRow> rows;
    for (int row = 1; row < Grid->RowCount(); ++row)
        rows.append({row, TextToInt(Grid->Cells(LevelCol, row).trimmed()).value_or(1),
                     DMXPropertyCodeOf(Grid->Cells(PropertyCol, row).trimmed())});
    return rows;
}
